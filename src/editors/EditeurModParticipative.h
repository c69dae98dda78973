#pragma once
// The participative-moderation settings window's logic: which options show the running settings,
// and the option clicks, which go to the same setters as the owners' "!" commands.
#include "platform/Dialogues.h"
#include "room/ModerationParticipative.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zq {

// The checked option of each group; 0 when none matches the setting.
struct CochesModParticipative {
    int OptionNbVote = 0;   // 1..4 for 2..5 votes
    int OptionAction = 0;   // 1 BlockMic, 2 Punish, 3 Kick
    int OptionPunish = 0;   // 1 "oui", 2 "non"
    int OptionVoteNoir = 0; // 1 "oui", 2 "non"
    bool operator==(const CochesModParticipative&) const = default;
};

class EditeurModParticipative {
public:
    // quandChange: called at every change of the settings or of the log while the editor lives,
    // whoever made it (a room command, a sanction, this window), on the thread that made it. A
    // setting that config.ini refuses is told to the operator and stays as the file holds it.
    EditeurModParticipative(ModerationParticipative& moderation, const ReglagesModPart& reglages,
                            const VueModParticipative& journal, Dialogues& dialogues,
                            std::function<void()> quandChange = {});

    // Form_Load: reads the settings and writes nothing. A vote count outside 2..5 checks no option.
    CochesModParticipative Form_Load() const;

    void OptionNbVote_Click(int index);   // 1..4
    void OptionAction_Click(int index);   // 1..3
    void OptionPunish_Click(int index);   // 1 oui, 2 non
    void OptionVoteNoir_Click(int index); // 1 oui, 2 non

    // "Derniers votes et actions", oldest first.
    const std::vector<std::string>& List1() const { return journal_.List1; }

private:
    void Verifie(bool ecrit);

    ModerationParticipative& moderation_;
    const ReglagesModPart& reglages_;
    const VueModParticipative& journal_;
    Dialogues& dialogues_;
    std::shared_ptr<void> suivi_;
};

} // namespace zq
