// The program as main() assembles it, in real time: the engine on its own thread, the windows on
// this one.
#include "support/ProgrammeBanc.h"

#include <gtest/gtest.h>

namespace zq::banc {
namespace {

TEST(Programme, LesFenetresNeFigentPasPendantLesPausesDuRobot) {
    SondeGui sonde;
    ProgrammeBanc banc;
    ASSERT_TRUE(banc.Attache());
    EXPECT_GE(banc.DelaiScores(10000), 0);

    // Two seconds of pauses on the engine's thread: the GUI thread keeps ticking meanwhile, and the
    // room can be typed into.
    sonde.Phase("pause");
    banc.programme().SurMoteur([](Robot& r) { r.services.sommeil.Dors(2000); });
    Attends(300);
    banc.client().DitPublic("Bob", "bonjour");
    Attends(2000);
    EXPECT_LT(sonde.Pire("pause"), 1000);
    // Each pause of the robot's happens in order: the line typed during the pause is read after it.
    EXPECT_GE(banc.DelaiScores(10000), 0);
}

} // namespace
} // namespace zq::banc
