#include "editors/EditeurAnnonces.h"

#include "core/Ini.h"
#include "core/Texte.h"
#include "editors/FichiersContenu.h"
#include "platform/Cp1252.h"
#include "platform/Fichiers.h"

namespace zq {

EditeurAnnonces::EditeurAnnonces(Annonces& annonces, Dialogues& dialogues, AppelsAnnonces appels)
    : annonces_(annonces), dialogues_(dialogues), appels_(std::move(appels)) {}

namespace {

const char* const kNomFichier = "annonces.txt";

// The announcements the file holds, as the loader reads them.
std::vector<std::string> LignesDuFichier(const std::string& fichier) {
    std::vector<std::string> lignes;
    if (!FichierExiste(fichier)) return lignes;
    const IniLu lu(fichier);
    for (int i = 1; i <= EditeurAnnonces::MaxLignes; ++i) {
        std::string texte = lu.Lit("Texte", Str(i));
        if (texte.empty()) break;
        lignes.push_back(std::move(texte));
    }
    return lignes;
}

} // namespace

void EditeurAnnonces::Charge() {
    lignes_ = annonces_.TabAnnonces();
    if (static_cast<int>(lignes_.size()) > MaxLignes) lignes_.resize(MaxLignes);
    chargees_ = lignes_;
    contenuCharge_ = LitFichier(FichierContenu(kNomFichier));
    modifie_ = false;
    annonces_.annonce().SetEnabled(false);
}

bool EditeurAnnonces::Ajoute(const std::string& texte) {
    if (Pleine()) return false;
    // A pasted line break cannot be kept by the file ("$" is how an announcement breaks its lines).
    lignes_.push_back(Trim(SurUneLigne(texte)));
    modifie_ = true;
    return true;
}

void EditeurAnnonces::Supprime(int ligne) {
    const int reponse = dialogues_.MsgBox("Vous confirmez l'effacement de cette ligne ?", vbYesNo + vbDefaultButton2,
                                          "Confirmation effacement");
    if (reponse != vbYes || ligne < 0 || ligne >= static_cast<int>(lignes_.size())) return;
    lignes_.erase(lignes_.begin() + ligne);
    modifie_ = true;
}

std::optional<std::string> EditeurAnnonces::Modifie(int ligne) {
    if (ligne < 0 || ligne >= static_cast<int>(lignes_.size())) return std::nullopt;
    std::string texte = std::move(lignes_[static_cast<std::size_t>(ligne)]);
    lignes_.erase(lignes_.begin() + ligne);
    modifie_ = true;
    return texte;
}

bool EditeurAnnonces::Ferme() {
    if (modifie_) {
        const std::string fichier = FichierContenu(kNomFichier);
        // Replaced elsewhere while the window was open (the remote control, the example file):
        // what was removed there goes, what was added there stays.
        std::vector<std::string> lignes = lignes_;
        if (LitFichier(fichier) != contenuCharge_) lignes = FusionneListe(lignes, chargees_, LignesDuFichier(fichier));
        std::vector<std::pair<std::string, std::string>> cles;
        for (const std::string& ligne : lignes)
            if (!ligne.empty() && static_cast<int>(cles.size()) < MaxLignes)
                cles.emplace_back(Str(static_cast<long>(cles.size() + 1)), ligne);
        // Replaced in one step: a failed write leaves the old file, never none.
        if (cles.empty() ? !SupprimeFichier(fichier) : !EcritFichier(fichier, SectionIni("Texte", cles))) {
            // The running list stays the file's, the clock stays off, the window keeps the edit.
            SignaleEcritureRatee(dialogues_, kNomFichier);
            return false;
        }
        if (cles.empty()) {
            // The file is gone and the clock stays off; the running list goes too, so that the
            // deleted announcements are not posted when the clock is switched on again.
            if (appels_.VideAnnonces) appels_.VideAnnonces();
            modifie_ = false;
            return true;
        }
        annonces_.LitAnnonces();
        modifie_ = false;
    }
    if (appels_.Check3 && appels_.Check3()) annonces_.annonce().SetEnabled(true);
    return true;
}

} // namespace zq
