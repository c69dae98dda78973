#pragma once
// The scores editor: both scores of every player side by side, one score changed or erased, all
// scores wiped after a confirmation, and the export to the desktop. It works on the scores table
// itself and keeps only what its two lists show. A write the database refuses is told to the
// operator, and the list shows what the table holds.
#include "editors/ListeSuivie.h"
#include "games/Scores.h"
#include "platform/Dialogues.h"

#include <string>
#include <vector>

namespace zq {

class EditeurScores {
public:
    enum class Liste { Aucune, Scores, ScoresMot };
    // The longest value the box takes; larger numbers are held at the 32-bit bound anyway.
    static constexpr int LongueurMaxScore = 10;

    EditeurScores(Scores& scores, Dialogues& dialogues);

    // Fills both lists from the table (Form_Load).
    void Charge();

    // Double click on line `ligne` of a list: picks the nick before the TAB. False (nothing
    // changes) without a selected line or on a line that holds no TAB. A change waiting for OUI
    // is dropped.
    bool DoubleClic(Liste liste, int ligne);
    // The value box keeps digits and control characters only.
    static bool TouchePermise(char c);
    // Enter in the value box: the change confirmation.
    void Entree(const std::string& saisie);
    void Oui(); // Command6: writes what the confirmation names
    void Non(); // Command7

    void DemandeEffacement(); // Command10
    void AnnuleEffacement();  // Command44
    // Command55: wipes every score and closes the editor; when the table refuses, the operator is
    // told and the editor stays open on the scores it still holds.
    void ConfirmeEffacement();
    void Exporte(); // ReyCommand4

    // What the window shows. Lines are "Pseudo" TAB value.
    const std::vector<std::string>& LignesScores() const { return lignesScores_.Lignes(); }
    const std::vector<std::string>& LignesScoresMot() const { return lignesScoresMot_.Lignes(); }
    // What changed in a list since the window last asked (Aucune: nothing).
    ChangementsListe PrendChangements(Liste liste);
    const std::string& PseudoChoisi() const { return pseudo_; }
    Liste ListeChoisie() const { return liste_; }
    bool SaisieVisible() const { return saisieVisible_; } // score, Label71, Label72, Label73
    const std::string& Saisie() const { return saisie_; }
    bool ConfirmationVisible() const { return confirmationVisible_; } // Frame3
    const std::string& Msg() const { return msg_; }
    const std::string& Label12() const { return label12_; }
    bool EffacementVisible() const { return effacementVisible_; } // FrameRAZ
    bool Command10Actif() const { return command10Actif_; }
    bool ReyCommand4Actif() const { return reyCommand4Actif_; }
    bool Ferme() const { return ferme_; }

    static inline const std::string kListeVide = " Liste vide ";
    static inline const std::string kNomBase = "Scores.qzd";

private:
    // The change the confirmation shows, fixed when it was asked for.
    struct Confirmee {
        std::string pseudo;
        Liste liste = Liste::Aucune;
        int ligne = -1;
        std::string saisie;
    };
    void MasqueSaisie();

    Scores& scores_;
    ListeSuivie& ListeDe(Liste liste) { return liste == Liste::ScoresMot ? lignesScoresMot_ : lignesScores_; }

    Dialogues& dialogues_;
    ListeSuivie lignesScores_;
    ListeSuivie lignesScoresMot_;
    std::string pseudo_;
    Liste liste_ = Liste::Aucune;
    int ligne_ = -1; // the line picked by the double click, rewritten on OUI
    std::string saisie_;
    bool saisieVisible_ = false;
    bool confirmationVisible_ = false;
    Confirmee confirmee_;
    std::string msg_;
    std::string label12_;
    bool effacementVisible_ = false;
    bool command10Actif_ = true;
    bool reyCommand4Actif_ = true;
    bool ferme_ = false;
};

} // namespace zq
