#pragma once
// A robot without any owner asks the person at the PC for their nickname and makes it the first
// owner (level 1).
#include "room/Droits.h"

#include <string>

namespace zq {

class PremierOwner {
public:
    explicit PremierOwner(Droits& droits) : droits_(droits) {}

    // rights.txt names no owner: its [Owners] 1 is empty, or the file is missing.
    static bool OwnerManquant();

    // The validation of the nickname box: the nickname, without its leading and trailing blanks,
    // is written as [Owners] 1 of rights.txt, every other line staying as it is, and the rights
    // lists are reloaded. False, with nothing written, when it is empty, only blanks or not a
    // name the lists can keep.
    bool ValidePseudoOwner(const std::string& pseudoowner);

private:
    Droits& droits_;
};

} // namespace zq
