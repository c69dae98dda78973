#include "editors/EditeurScores.h"

#include "core/Texte.h"

namespace zq {

EditeurScores::EditeurScores(Scores& scores) : scores_(scores) {}

void EditeurScores::Charge() {
    lignesScores_.clear();
    lignesScoresMot_.clear();
    const std::vector<LigneScores> lignes = scores_.LignesScores();
    for (const LigneScores& l : lignes) {
        if (l.score > 0) lignesScores_.push_back(l.Pseudo + "\t" + std::to_string(l.score));
        if (l.ScoreMotus > 0) lignesScoresMot_.push_back(l.Pseudo + "\t" + std::to_string(l.ScoreMotus));
    }
    if (!lignes.empty()) {
        command10Actif_ = true;
        reyCommand4Actif_ = true;
    } else {
        lignesScores_ = {"  ", "  ", kListeVide};
        lignesScoresMot_ = lignesScores_;
        command10Actif_ = false;
    }
}

bool EditeurScores::DoubleClic(Liste liste, int ligne) {
    const std::vector<std::string>& lignes = liste == Liste::ScoresMot ? lignesScoresMot_ : lignesScores_;
    if (liste == Liste::Aucune || ligne < 0 || ligne >= static_cast<int>(lignes.size())) return false;
    const std::string& texte = lignes[static_cast<std::size_t>(ligne)];
    const long tab = InStr(texte, "\t");
    if (tab == 0) return false;
    pseudo_ = Left(texte, tab - 1);
    liste_ = liste;
    ligne_ = ligne;
    saisieVisible_ = true;
    return true;
}

bool EditeurScores::TouchePermise(char c) {
    const auto u = static_cast<unsigned char>(c);
    return (c >= '0' && c <= '9') || u < 32 || u == 127;
}

void EditeurScores::Entree(const std::string& saisie) {
    if (!saisieVisible_) return;
    saisie_.clear();
    for (char c : saisie)
        if (c >= '0' && c <= '9' && static_cast<int>(saisie_.size()) < LongueurMaxScore) saisie_ += c;
    const bool zero = CLng(Val(saisie_)) == 0;
    confirmationVisible_ = true;
    label12_ = pseudo_;
    msg_ = zero ? "Vous allez effacer le score de" : "Vous allez changer le score de";
}

void EditeurScores::Oui() {
    if (!confirmationVisible_ || liste_ == Liste::Aucune) return;
    // CLng holds a number past the 32-bit range at its bound instead of failing.
    const long valeur = CLng(Val(saisie_));
    std::vector<std::string>* lignes = &lignesScores_;
    if (liste_ == Liste::Scores) {
        scores_.EnregistreScore(pseudo_, valeur);
    } else {
        scores_.EnregistreScoreMotus(pseudo_, valeur);
        lignes = &lignesScoresMot_;
    }
    // The line shows the text as typed ("007" stays so), or the bound where it was applied.
    const std::string affiche = Val(saisie_) > 2147483647.0 ? Str(valeur) : saisie_;
    if (ligne_ >= 0 && ligne_ < static_cast<int>(lignes->size())) (*lignes)[static_cast<std::size_t>(ligne_)] = pseudo_ + "\t" + affiche;
    confirmationVisible_ = false;
    MasqueSaisie();
}

void EditeurScores::Non() {
    confirmationVisible_ = false;
    MasqueSaisie();
}

void EditeurScores::MasqueSaisie() {
    label12_.clear();
    msg_.clear();
    saisie_.clear();
    saisieVisible_ = false;
    liste_ = Liste::Aucune;
    ligne_ = -1;
}

void EditeurScores::DemandeEffacement() {
    effacementVisible_ = true;
    command10Actif_ = false;
    reyCommand4Actif_ = false;
}

void EditeurScores::AnnuleEffacement() {
    effacementVisible_ = false;
    command10Actif_ = true;
    reyCommand4Actif_ = true;
}

void EditeurScores::ConfirmeEffacement() {
    AnnuleEffacement();
    scores_.EffaceScores();
    ferme_ = true;
}

void EditeurScores::Exporte() { scores_.ExporteScoresTxt(); }

} // namespace zq
