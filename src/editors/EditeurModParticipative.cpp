/*
 * Maps the running participative-moderation settings onto the window's four option groups and
 * sends each option click to the matching setter of ModerationParticipative. Form_Load only reads
 * the settings. Each click handler ignores indexes outside its group and passes the setter's
 * boolean result to Verifie, which tells the operator when config.ini was not written. The
 * constructor subscribes the optional quandChange callback to the log view and keeps the returned
 * handle in suivi_ for as long as the editor lives.
 */
#include "editors/EditeurModParticipative.h"

#include <utility>

namespace zq {

EditeurModParticipative::EditeurModParticipative(ModerationParticipative& moderation, const ReglagesModPart& reglages,
                                                 const VueModParticipative& journal, Dialogues& dialogues,
                                                 std::function<void()> quandChange)
    : moderation_(moderation), reglages_(reglages), journal_(journal), dialogues_(dialogues) {
    // With an empty callback nothing is subscribed and suivi_ stays null.
    if (quandChange) suivi_ = journal_.Suit(std::move(quandChange));
}

CochesModParticipative EditeurModParticipative::Form_Load() const {
    CochesModParticipative c;
    const int n = reglages_.NbVotesSanction;
    // The vote count maps to its option as count minus one: 3 votes checks option 2, while 1 or 6
    // votes checks none.
    c.OptionNbVote = n >= 2 && n <= 5 ? n - 1 : 0;
    const std::string& s = reglages_.SanctionModPart;
    // Any sanction text other than the three known ones checks no action option.
    c.OptionAction = s == "BlockMic" ? 1 : s == "Punish" ? 2 : s == "Kick" ? 3 : 0;
    c.OptionPunish = reglages_.AvecRecidive ? 1 : 2;
    c.OptionVoteNoir = reglages_.VotesNoirsComptent ? 1 : 2;
    return c;
}

void EditeurModParticipative::Verifie(bool ecrit) {
    // A false result means the setter did not write the file; the operator is told.
    if (!ecrit) SignaleEcritureAnnulee(dialogues_, "config.ini");
}

void EditeurModParticipative::OptionNbVote_Click(int index) {
    // The option index is one less than the vote count: option 2 asks for 3 votes.
    if (index >= 1 && index <= 4) Verifie(moderation_.RegleNbVotes(index + 1));
}

// The index goes to RegleAction as it stands, with no range check here.
void EditeurModParticipative::OptionAction_Click(int index) { Verifie(moderation_.RegleAction(index)); }

void EditeurModParticipative::OptionPunish_Click(int index) {
    if (index == 1 || index == 2) Verifie(moderation_.RegleRecidive(index == 1));
}

void EditeurModParticipative::OptionVoteNoir_Click(int index) {
    if (index == 1 || index == 2) Verifie(moderation_.RegleVotesNoirs(index == 1));
}

} // namespace zq
