// The program as main() assembles it, in real time: the engine on its own thread, the windows on
// this one.
#include "support/ProgrammeBanc.h"

#include <QAbstractButton>
#include <QAction>
#include <QMessageBox>
#include <QPushButton>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <thread>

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

// Runs the program's event loop as main() does, then ends the program; a program that has not
// ended within a bound no load can reach (30 s, against a fraction of a second) fails the test.
int ExecuteJusquALaFin(std::unique_ptr<ProgrammeBanc>& banc) {
    std::atomic<bool> fini{false};
    std::thread garde([&fini] {
        for (int i = 0; i < 300 && !fini; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(100));
        if (fini) return;
        std::fputs("the program did not end within 30 s\n", stderr);
        std::abort();
    });
    const int code = QApplication::exec();
    banc.reset();
    fini = true;
    garde.join();
    return code;
}

// The end confirmed while the engine is busy, with more work queued behind the confirmation that
// would show boxes: the program ends, and nothing shows after the operator's Yes.
TEST(Programme, LaFinConfirmeePendantQueLeRobotTravailleTermineLeProgramme) {
    auto banc = std::make_unique<ProgrammeBanc>();
    ASSERT_TRUE(banc->Attache());
    ASSERT_TRUE(banc->SurMoteur([](Robot& r) { return r.premierOwner.ValidePseudoOwner("Boss"); }));
    // Fourteen orders: seconds of the robot's pauses.
    for (int i = 1; i <= 14; ++i) banc->client().DitPrive("Boss", "Nick" + std::to_string(i) + ", blocmic");
    Attends(1500);

    FenetreReglages* reglages = banc->programme().FenetrePrincipale()->Reglages();
    auto* quitter = reglages->findChild<QAction*>("Quitter");
    auto* lanceQuiz = reglages->findChild<QAbstractButton*>("Command5");
    auto* repertoire = reglages->findChild<QAction*>("repactif");
    ASSERT_TRUE(quitter && lanceQuiz && repertoire);
    quitter->trigger();
    lanceQuiz->click();
    repertoire->trigger();

    // The operator answers Yes to the confirmation; any box after it is noted, and answered.
    std::vector<QString> apres;
    bool confirme = false;
    QTimer repondeur;
    QObject::connect(&repondeur, &QTimer::timeout, [&] {
        auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!boite || !boite->isVisible()) return;
        if (confirme) apres.push_back(boite->text());
        confirme = confirme || boite->text().contains(QStringLiteral("refermer le Bot"));
        QAbstractButton* bouton = boite->button(QMessageBox::Yes);
        if (!bouton) bouton = boite->defaultButton();
        if (bouton) bouton->click();
    });
    repondeur.start(5);

    EXPECT_EQ(ExecuteJusquALaFin(banc), 0);
    EXPECT_TRUE(confirme);
    EXPECT_TRUE(apres.empty()) << apres.front().toStdString();
}

} // namespace
} // namespace zq::banc
