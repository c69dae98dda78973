#include "editors/EditeurSalutsPerso.h"

#include "core/Ini.h"
#include "core/Texte.h"
#include "editors/FichiersContenu.h"
#include "platform/Cp1252.h"
#include "platform/Fichiers.h"

#include <utility>

namespace zq {

namespace {

// "=" would end the ini key's name: the file keeps it as "µ".
std::string FormeFichier(const std::string& pseudo) { return Replace(pseudo, "=", "µ"_cp); }
std::string FormeEditeur(const std::string& pseudo) { return Replace(pseudo, "µ"_cp, "="); }

} // namespace

EditeurSalutsPerso::EditeurSalutsPerso(Dialogues& dialogues, std::function<void()> litSalutsPerso)
    : dialogues_(dialogues), litSalutsPerso_(std::move(litSalutsPerso)) {}

std::string EditeurSalutsPerso::Fichier() { return FichierContenu("salutperso.txt"); }

void EditeurSalutsPerso::Boites(bool verrouillees, bool actives) {
    verrouillees_ = verrouillees;
    actives_ = actives;
}

void EditeurSalutsPerso::Vide() {
    text1_.clear();
    annonce_.clear();
}

void EditeurSalutsPerso::Charge() {
    saluts_.clear();
    selection_ = -1;
    Vide();
    nouveau_ = false;
    label4_ = false;
    enModification_ = false;
    const std::string fichier = Fichier();
    if (!FichierExiste(fichier)) {
        Boites(false, true);
        modifier_ = supprimer_ = false;
        annuler_ = valider_ = true;
        cliquez_ = false;
        label4_ = true;
        enCreation_ = true;
        return;
    }
    for (int i = 1; i <= Capacite; ++i) {
        const std::string cle = Str(i);
        const std::string pseudo = LitIni("Pseudo", cle, fichier);
        if (pseudo.empty()) break;
        saluts_.push_back({FormeEditeur(pseudo), LitIni("Annonce", cle, fichier), LitIni("Mode", cle, fichier)});
    }
    Boites(true, true);
    modifier_ = annuler_ = valider_ = supprimer_ = false;
    cliquez_ = true;
    nouveau_ = true;
    enCreation_ = false;
}

void EditeurSalutsPerso::Choisit(int position) {
    if (!ListeActive() || position < 0 || position >= NbSaluts()) return;
    selection_ = position;
    const Salut& s = saluts_[static_cast<std::size_t>(position)];
    text1_ = s.Pseudo;
    annonce_ = s.Annonce;
    if (s.Mode == "Perso") option1_ = true, option2_ = false;
    else if (s.Mode == "Public") option1_ = false, option2_ = true;
    modifier_ = nouveau_ = supprimer_ = true;
    actives_ = true;
    annuler_ = valider_ = false;
    cliquez_ = false;
}

void EditeurSalutsPerso::Nouveau() {
    if (!NouveauActif()) return;
    Vide();
    Boites(false, true);
    option1_ = option2_ = false;
    modifier_ = nouveau_ = supprimer_ = false;
    annuler_ = valider_ = true;
    cliquez_ = false;
    enCreation_ = true;
}

void EditeurSalutsPerso::Modifier() {
    if (selection_ < 0 || selection_ >= NbSaluts()) return;
    Boites(false, true);
    modifier_ = nouveau_ = supprimer_ = false;
    annuler_ = valider_ = true;
    cliquez_ = false;
    label4_ = true;
    indexEnModification_ = selection_;
    enModification_ = true;
}

void EditeurSalutsPerso::EcritEntree(int i, const Salut& s) const {
    const std::string fichier = Fichier();
    const std::string cle = Str(i);
    EcritIni("Pseudo", cle, FormeFichier(s.Pseudo), fichier);
    EcritIni("Annonce", cle, s.Annonce, fichier);
    EcritIni("Mode", cle, s.Mode, fichier);
}

void EditeurSalutsPerso::Valider(const std::string& pseudo, const std::string& annonce, bool option1, bool option2) {
    text1_ = pseudo;
    annonce_ = annonce;
    option1_ = option1;
    option2_ = option2;
    const char* erreur = nullptr;
    if (InStr(pseudo, " ") > 0) erreur = "Espaces interdits dans le pseudo !";
    else if (pseudo.empty()) erreur = "Champ User vide ! ";
    else if (annonce.empty()) erreur = "Champ annonce vide ! ";
    else if (!option1 && !option2) erreur = "Option type de message non choisie ";
    if (erreur) {
        dialogues_.MsgBox(erreur, vbCritical + vbOKOnly, "Erreur");
        return;
    }
    const Salut salut{pseudo, annonce, option1 ? "Perso" : "Public"};
    if (enCreation_ && NbSaluts() < Capacite) {
        saluts_.push_back(salut);
        EcritEntree(NbSaluts(), salut);
    }
    enCreation_ = false;
    if (enModification_ && indexEnModification_ >= 0 && indexEnModification_ < NbSaluts()) {
        saluts_[static_cast<std::size_t>(indexEnModification_)] = salut;
        EcritEntree(indexEnModification_ + 1, salut);
    }
    enModification_ = false;
    Vide();
    Boites(true, actives_);
    modifier_ = annuler_ = valider_ = supprimer_ = false;
    nouveau_ = true;
    cliquez_ = true;
}

void EditeurSalutsPerso::ReecritFichier() const {
    const std::string fichier = Fichier();
    if (saluts_.empty()) {
        SupprimeFichier(fichier);
        return;
    }
    std::vector<std::pair<std::string, std::string>> pseudos, annonces, modes;
    for (int i = 1; i <= NbSaluts(); ++i) {
        const Salut& s = saluts_[static_cast<std::size_t>(i - 1)];
        pseudos.emplace_back(Str(i), FormeFichier(s.Pseudo));
        annonces.emplace_back(Str(i), s.Annonce);
        modes.emplace_back(Str(i), s.Mode);
    }
    EcritFichier(fichier, SectionIni("Pseudo", pseudos) + SectionIni("Annonce", annonces) + SectionIni("Mode", modes));
}

void EditeurSalutsPerso::Supprimer() {
    if (selection_ < 0 || selection_ >= NbSaluts()) return;
    const std::string& pseudo = saluts_[static_cast<std::size_t>(selection_)].Pseudo;
    const int reponse = dialogues_.MsgBox("Vous confirmez la suppression de " + pseudo + " ?",
                                          vbOKCancel + vbQuestion + vbDefaultButton2, "Confirmation demandée"_cp);
    if (reponse != vbOK) return;
    saluts_.erase(saluts_.begin() + selection_);
    selection_ = -1;
    Vide();
    modifier_ = annuler_ = valider_ = supprimer_ = false;
    cliquez_ = true;
    ReecritFichier();
    nouveau_ = true;
}

void EditeurSalutsPerso::Annuler() {
    cliquez_ = true;
    annuler_ = valider_ = modifier_ = false;
    nouveau_ = true;
    Boites(true, actives_);
    Vide();
    enCreation_ = enModification_ = false;
}

void EditeurSalutsPerso::Referme() {
    // Also without a file: the greeter then drops the greetings deleted here.
    if (litSalutsPerso_) litSalutsPerso_();
}

std::vector<std::string> EditeurSalutsPerso::Listusers() const {
    std::vector<std::string> lignes;
    for (const Salut& s : saluts_) lignes.push_back(s.Pseudo);
    return lignes;
}

} // namespace zq
