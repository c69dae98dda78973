/*
 * Three small editors, each writing the typed setting to its file before touching the value held
 * in memory. When the write fails, SignaleEcritureRatee tells the operator which file it was,
 * Valide returns false, and the value in memory keeps its old content.
 */
#include "editors/PetitsReglages.h"

#include "core/Ini.h"
#include "core/Texte.h"
#include "editors/FichiersContenu.h"
#include "platform/Cp1252.h"
#include "platform/Dialogues.h"
#include "platform/Fichiers.h"
#include "settings/MotsDePasseReglages.h"

#include <utility>
#include <vector>

namespace zq {

EditeurRaisonKick::EditeurRaisonKick(TextesLangue& textes, std::string fichierLangue, Dialogues& dialogues)
    : textes_(textes), fichierLangue_(std::move(fichierLangue)), dialogues_(dialogues) {}

// Text NumeroRaison (33) of section Quiz is read again on every call, so the file's current
// content is what shows.
std::string EditeurRaisonKick::Charge() const { return LitIni("Quiz", Str(NumeroRaison), fichierLangue_); }

bool EditeurRaisonKick::Valide(const std::string& raison) {
    // The emptiness test runs on the text after SurUneLigne.
    const std::string texte = SurUneLigne(raison);
    if (texte.empty()) return true;
    // The running text changes only after this write succeeds, so memory never holds a reason the
    // file lacks.
    if (!EcritIni("Quiz", Str(NumeroRaison), texte, fichierLangue_)) {
        SignaleEcritureRatee(dialogues_, "francais.lng");
        return false;
    }
    textes_.ChangeTexteQuiz(NumeroRaison, texte);
    return true;
}

EditeurCommandesDem::EditeurCommandesDem(std::array<std::string, 3>& CommandesDemarrage, Dialogues& dialogues)
    : commandes_(CommandesDemarrage), dialogues_(dialogues) {}

bool EditeurCommandesDem::Valide(const std::array<std::string, 3>& boites) {
    std::array<std::string, 3> commandes;
    std::vector<CleIni> cles;
    for (std::size_t k = 0; k < boites.size(); ++k) {
        // Each command is one line sent into the room.
        commandes[k] = SurUneLigne(boites[k]);
        // Index k gives key Commande(k+1) of section Paramètres, so index 0 is written as
        // Commande1.
        cles.push_back({"Paramètres"_cp, "Commande" + Str(static_cast<long>(k + 1)), commandes[k]});
    }
    // All three keys go through a single EcritIniCles call. On failure commandes_ is left
    // untouched, so the running commands stay as they were.
    if (!EcritIniCles(cles, CheminAppli() + "/config.ini")) {
        SignaleEcritureRatee(dialogues_, "config.ini");
        return false;
    }
    commandes_ = commandes;
    return true;
}

EditeurMotPasseSysteme::EditeurMotPasseSysteme(MotsDePasseReglages& motsDePasse, Dialogues& dialogues)
    : motsDePasse_(motsDePasse), dialogues_(dialogues) {}

bool EditeurMotPasseSysteme::Valide(const std::string& texte) {
    // A password is typed on one line in the room and in the companion program: one holding a line
    // break could never be given.
    if (texte.find_first_of("\r\n") != std::string::npos) {
        // Only carriage returns and line feeds are refused. An empty text passes on and clears the
        // password.
        dialogues_.MsgBox("Erreur ! Le mot de passe ne peut pas contenir de retour à la ligne."_cp,
                          vbCritical + vbOKOnly, "Erreur !");
        return false;
    }
    // A false return is treated as a failed write of config.ini.
    if (!motsDePasse_.EnregistreSysteme(texte)) {
        SignaleEcritureRatee(dialogues_, "config.ini");
        return false;
    }
    return true;
}

} // namespace zq
