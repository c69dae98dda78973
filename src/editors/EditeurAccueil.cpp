/*
 * Edits one welcome message held in the running settings and saves it as a one-line [Texte] file.
 * Charge and Annuler copy the running text and lock the editor, Modifier unlocks it, and Valider
 * writes the file before updating the settings.
 */
#include "editors/EditeurAccueil.h"

#include "core/Ini.h"
#include "editors/FichiersContenu.h"
#include "platform/Dialogues.h"
#include "platform/Fichiers.h"

#include <utility>

namespace zq {

EditeurAccueil::EditeurAccueil(GenreAccueil genre, ReglagesAccueil& reglages, Dialogues& dialogues,
                               std::function<void()> decocheCase)
    : genre_(genre), reglages_(reglages), dialogues_(dialogues), decocheCase_(std::move(decocheCase)) {}

std::string EditeurAccueil::NomFichier() const {
    return genre_ == GenreAccueil::Public ? "msgaccueil.txt" : "msgperso.txt";
}

// A reference into the settings, so assigning through it changes the running message.
std::string& EditeurAccueil::TexteCourant() {
    return genre_ == GenreAccueil::Public ? reglages_.TexteAccueilPublic : reglages_.TexteAccueilPrive;
}

void EditeurAccueil::Charge() {
    texte_ = TexteCourant();
    verrouille_ = true;
    editionEnCours_ = false;
}

void EditeurAccueil::Modifier() {
    verrouille_ = false;
    editionEnCours_ = true;
}

void EditeurAccueil::Annuler() { Charge(); }

bool EditeurAccueil::Valider(const std::string& texte) {
    // The file keeps one line, and the greeting sends what the file would give back.
    const std::string ligne = SurUneLigne(texte);
    texte_ = ligne;
    const std::string fichier = FichierContenu(NomFichier());
    // An empty line deletes the file instead. On failure the settings and the lock stay unchanged,
    // while texte_ already holds the new line.
    if (ligne.empty() ? !SupprimeFichier(fichier) : !EcritFichier(fichier, SectionIni("Texte", {{"1", ligne}}))) {
        SignaleEcritureRatee(dialogues_, NomFichier());
        return false;
    }
    TexteCourant() = ligne;
    if (ligne.empty()) {
        if (decocheCase_) decocheCase_();
        const bool publique = genre_ == GenreAccueil::Public;
        (publique ? reglages_.AvecAccueilPublic : reglages_.AvecAccueilPrive) = false;
        // A failed config.ini write is reported, but Valider still returns true.
        if (!ecrini(publique ? "AccGenPub" : "AccGenPerso", "0")) SignaleEcritureRatee(dialogues_, "config.ini");
    }
    verrouille_ = true;
    editionEnCours_ = false;
    return true;
}

} // namespace zq
