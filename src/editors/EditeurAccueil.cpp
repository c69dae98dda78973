#include "editors/EditeurAccueil.h"

#include "core/Ini.h"
#include "editors/FichiersContenu.h"
#include "platform/Fichiers.h"

#include <utility>

namespace zq {

EditeurAccueil::EditeurAccueil(GenreAccueil genre, ReglagesAccueil& reglages, std::function<void()> decocheCase)
    : genre_(genre), reglages_(reglages), decocheCase_(std::move(decocheCase)) {}

std::string EditeurAccueil::NomFichier() const {
    return genre_ == GenreAccueil::Public ? "msgaccueil.txt" : "msgperso.txt";
}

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

void EditeurAccueil::Valider(const std::string& texte) {
    const std::string fichier = FichierContenu(NomFichier());
    texte_ = texte;
    if (texte.empty()) SupprimeFichier(fichier);
    else EcritFichier(fichier, SectionIni("Texte", {{"1", texte}}));
    TexteCourant() = texte;
    if (texte.empty()) {
        if (decocheCase_) decocheCase_();
        if (genre_ == GenreAccueil::Public) {
            reglages_.AvecAccueilPublic = false;
            ecrini("AccGenPub", "0");
        } else {
            reglages_.AvecAccueilPrive = false;
            ecrini("AccGenPerso", "0");
        }
    }
    verrouille_ = true;
    editionEnCours_ = false;
}

} // namespace zq
