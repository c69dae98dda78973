/*
 * Fills both lists from the scores table, then handles one change at a time. A double click picks
 * a nick. Entree keeps the typed digits and fixes the change in confirmee_. Oui writes it to the
 * table and rewrites that one line. Non, and any later pick, drop the pending change through
 * MasqueSaisie. The wipe runs DemandeEffacement, then AnnuleEffacement or ConfirmeEffacement,
 * which turn both buttons off and back on; a refused write is told to the operator and leaves the
 * editor open.
 */
#include "editors/EditeurScores.h"

#include "core/Texte.h"

namespace zq {

EditeurScores::EditeurScores(Scores& scores, Dialogues& dialogues) : scores_(scores), dialogues_(dialogues) {}

void EditeurScores::Charge() {
    std::vector<std::string> scores;
    std::vector<std::string> scoresMot;
    const std::vector<LigneScores> lignes = scores_.LignesScores();
    for (const LigneScores& l : lignes) {
        // Only positive scores get a line, so a player may appear in one list and not the other.
        if (l.score > 0) scores.push_back(l.Pseudo + "\t" + std::to_string(l.score));
        if (l.ScoreMotus > 0) scoresMot.push_back(l.Pseudo + "\t" + std::to_string(l.ScoreMotus));
    }
    if (!lignes.empty()) {
        command10Actif_ = true;
        reyCommand4Actif_ = true;
    } else {
        // These placeholder lines hold no TAB, so DoubleClic refuses them.
        scores = {"  ", "  ", kListeVide};
        scoresMot = scores;
        command10Actif_ = false;
    }
    lignesScores_.Remplit(std::move(scores));
    lignesScoresMot_.Remplit(std::move(scoresMot));
}

ChangementsListe EditeurScores::PrendChangements(Liste liste) {
    if (liste == Liste::Aucune) return {};
    return ListeDe(liste).PrendChangements();
}

bool EditeurScores::DoubleClic(Liste liste, int ligne) {
    if (liste == Liste::Aucune || !ListeDe(liste).Contient(ligne)) return false;
    const std::string texte = ListeDe(liste)[ligne];
    // As used here, 0 means no TAB and the nick is everything before it: "Bob\t12" gives tab 4 and
    // Left 3, "Bob".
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
    // Anything but a digit is dropped, and at most LongueurMaxScore digits are kept: "12a345"
    // becomes "12345".
    for (char c : saisie)
        if (c >= '0' && c <= '9' && static_cast<int>(saisie_.size()) < LongueurMaxScore) saisie_ += c;
    // A value reading as zero, such as "000", is announced as an erasure.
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
    const bool ecrit =
        motus ? scores_.EnregistreScoreMotus(c.pseudo, valeur) : scores_.EnregistreScore(c.pseudo, valeur);
    // The line shows the text as typed ("007" stays so), or the bound where it was applied; when
    // the table refused it, what the table holds.
    std::string affiche = Val(c.saisie) > 2147483647.0 ? Str(valeur) : c.saisie;
    if (!ecrit) {
        SignaleEcritureAnnulee(dialogues_, kNomBase);
        affiche = Str(motus ? scores_.LitScoreMotus(c.pseudo) : scores_.LitScore(c.pseudo));
    }
    ListeDe(c.liste).Remplace(c.ligne, c.pseudo + "\t" + affiche);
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
    // The frame hides and the buttons come back whether or not the wipe succeeds; ferme_ is set
    // only on success.
    AnnuleEffacement();
    if (!scores_.EffaceScores()) {
        SignaleEcritureAnnulee(dialogues_, kNomBase);
        return;
    }
    ferme_ = true;
}

void EditeurScores::Exporte() { scores_.ExporteScoresTxt(); }

} // namespace zq
