#pragma once
// A robot without any owner asks the person at the PC for their nickname and makes it the first
// owner (level 1).
#include "platform/Dialogues.h"
#include "room/Droits.h"

#include <string>

namespace zq {

class PremierOwner {
public:
    PremierOwner(Droits& droits, Dialogues& dialogues) : droits_(droits), dialogues_(dialogues) {}

    // rights.txt names no owner: its [Owners] 1 is empty, or the file is missing.
    static bool OwnerManquant();

    // The validation of the nickname box: the nickname, without its leading and trailing blanks,
    // becomes the first owner and the rights lists are reloaded. False, with nothing written,
    // when it is empty, only blanks or not a name the lists can keep.
    bool ValidePseudoOwner(const std::string& pseudoowner);

    // When no owner is named: asks with an input box until a nickname is accepted (true) or the
    // box is cancelled (false). Nothing is asked when an owner exists (false).
    bool InterrogeOwner();

    // The question as the input box shows it.
    static std::string TexteQuestion();

private:
    Droits& droits_;
    Dialogues& dialogues_;
};

} // namespace zq
