// The program as main() assembles it, in real time: the engine on its own thread, the windows on
// this one.
#include "support/ProgrammeBanc.h"

#include <gtest/gtest.h>

namespace zq::banc {
namespace {

// The longest gap between two ticks of a 10 ms timer on the GUI thread.
class Sonde {
public:
    Sonde() {
        chrono_.start();
        QObject::connect(&minuterie_, &QTimer::timeout, [this] {
            const qint64 t = chrono_.elapsed();
            if (dernier_ >= 0) pire_ = std::max(pire_, t - dernier_);
            dernier_ = t;
        });
        minuterie_.start(10);
    }
    qint64 Pire() const { return pire_; }
    void Remet() { pire_ = 0; }

private:
    QTimer minuterie_;
    QElapsedTimer chrono_;
    qint64 dernier_ = -1;
    qint64 pire_ = 0;
};

TEST(Programme, LesFenetresNeFigentPasPendantLesPausesDuRobot) {
    Sonde sonde;
    ProgrammeBanc banc;
    ASSERT_TRUE(banc.Attache());
    EXPECT_GE(banc.DelaiScores(10000), 0);

    // Two seconds of pauses on the engine's thread: the GUI thread keeps ticking meanwhile, and the
    // room can be typed into.
    sonde.Remet();
    banc.programme().SurMoteur([](Robot& r) { r.services.sommeil.Dors(2000); });
    Attends(300);
    banc.client().DitPublic("Bob", "bonjour");
    Attends(2000);
    EXPECT_LT(sonde.Pire(), 1000);
    // Each pause of the robot's happens in order: the line typed during the pause is read after it.
    EXPECT_GE(banc.DelaiScores(10000), 0);
}

} // namespace
} // namespace zq::banc
