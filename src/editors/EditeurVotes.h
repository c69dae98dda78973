#pragma once
// The poll editor: creates the poll of Votes.mdb, shows its results, stops, continues or replaces it.
// A poll is replaced in one transaction, when the new one is validated.
#include "room/Sondage.h"

#include <array>
#include <optional>
#include <string>

namespace zq {

class BaseDonnees;
class Dialogues;

// The settings window's poll controls: the button's caption says whether a poll exists, and the
// "Vote en cours" box shows while one exists, ticked while it runs.
class BoutonAccesVote {
public:
    virtual ~BoutonAccesVote() = default;
    virtual void EtatVote(bool existe, bool enCours) = 0;
};

// The results frame.
struct ResultatsVote {
    ObjetVote objet;
    std::array<long, 6> comptes{}; // votes for answers 1..5; [0] unused
    long total = 0;                // every voter
};

class EditeurVotes {
public:
    // baseVotes: the open Votes.mdb; sondage: the running poll (VoteEnCours, TexteVote).
    EditeurVotes(BaseDonnees& baseVotes, Sondage& sondage, BoutonAccesVote& bouton, Dialogues& dialogues);

    // "(n %)": the whole percent of the voters; "(0 %)" while nobody has voted.
    static std::string PourCent(long compte, long total);

    // Form_Load: the results when a poll exists, none for the entry layout.
    std::optional<ResultatsVote> Form_Load();
    // ArretVote is available only while the poll runs.
    bool ArretVoteDisponible() const { return sondage_.VoteEnCours; }

    // textes: Text1 (question) to Text6 (answer 5); a line break in one becomes a blank. True when
    // the poll was stored: the window closes. Otherwise the operator was told why.
    bool ValiderVote_Click(const std::array<std::string, 6>& textes);
    // A new poll, once the operator confirms: the current one stops, and goes with its votes when
    // the new one is validated (or when the window closes without one). True when confirmed (the
    // entry layout is then shown).
    bool Editer_Click();
    void ArretVote_Click();
    void Continuer_Click();
    // Stops the poll (kept with its votes, unless a new poll was asked for); the window closes.
    void FermerSansValider_Click();

private:
    // AvecVote of config.ini; false (the operator was told) when it could not be written.
    bool EcritAvecVote(const char* valeur);

    BaseDonnees& base_;
    Sondage& sondage_;
    BoutonAccesVote& bouton_;
    Dialogues& dialogues_;
    bool remplacement_ = false; // "Nouveau vote" confirmed: the current poll goes at validation
};

} // namespace zq
