#pragma once
// Small helpers shared by the tests.
#include "platform/ClientChat.h"
#include "platform/Cp1252.h"
#include "platform/SondeHote.h"

#include <string>
#include <vector>

namespace zq::test {

using Strings = std::vector<std::string>;

// Expected texts are written in UTF-8 in the tests; the robot speaks cp1252.
inline Strings Cp(const Strings& utf8) {
    Strings r;
    for (const auto& s : utf8) r.push_back(Utf8VersCp1252(s));
    return r;
}

// A host probe that never connects: no test reaches the network.
struct SondeMuette final : SondeHote {
    void Demarre(const std::string&, int, std::function<void(const std::string&)>) override {}
};

// The stand-in as the integration tests use it: the robot is "Robot", lines are time-stamped.
inline ReglagesClientChat Client(LangueClient langue) {
    ReglagesClientChat r;
    r.pseudoRobot = "Robot";
    r.horodatage = true;
    r.langue = langue;
    return r;
}

} // namespace zq::test
