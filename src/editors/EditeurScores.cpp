#include "editors/EditeurScores.h"

#include "core/Texte.h"

namespace zq {

EditeurScores::EditeurScores(Scores& scores, Dialogues& dialogues) : scores_(scores), dialogues_(dialogues) {}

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
    // Another nick picked while a change waits for OUI: that change is dropped, as with NON.
    if (confirmationVisible_) Non();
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
    confirmee_ = {pseudo_, liste_, ligne_, saisie_};
    msg_ = zero ? "Vous allez effacer le score de" : "Vous allez changer le score de";
}

void EditeurScores::Oui() {
    // What the confirmation names, whatever was picked or typed since.
    const Confirmee& c = confirmee_;
    if (!confirmationVisible_ || c.liste == Liste::Aucune) return;
    // CLng holds a number past the 32-bit range at its bound instead of failing.
    const long valeur = CLng(Val(c.saisie));
    const bool motus = c.liste == Liste::ScoresMot;
    std::vector<std::string>* lignes = motus ? &lignesScoresMot_ : &lignesScores_;
    const bool ecrit =
        motus ? scores_.EnregistreScoreMotus(c.pseudo, valeur) : scores_.EnregistreScore(c.pseudo, valeur);
    // The line shows the text as typed ("007" stays so), or the bound where it was applied; when
    // the table refused it, what the table holds.
    std::string affiche = Val(c.saisie) > 2147483647.0 ? Str(valeur) : c.saisie;
    if (!ecrit) {
        SignaleEcritureAnnulee(dialogues_, kNomBase);
        affiche = Str(motus ? scores_.LitScoreMotus(c.pseudo) : scores_.LitScore(c.pseudo));
    }
    if (c.ligne >= 0 && c.ligne < static_cast<int>(lignes->size()))
        (*lignes)[static_cast<std::size_t>(c.ligne)] = c.pseudo + "\t" + affiche;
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
    confirmee_ = {};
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
    if (!scores_.EffaceScores()) {
        SignaleEcritureAnnulee(dialogues_, kNomBase);
        return;
    }
    ferme_ = true;
}

void EditeurScores::Exporte() { scores_.ExporteScoresTxt(); }

} // namespace zq
