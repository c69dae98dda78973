// The end of the program, once decided, cuts short what the engine's thread waits on: its sleeps,
// its message boxes and its FTP transfers. The engine's thread is a thread of the test's; the
// test's thread is the GUI thread. A wait that the end fails to cut is reported after 30 s, a bound
// far beyond the moment it takes.
#include "platform/FinProgramme.h"

#include "desktop/DialoguesQt.h"
#include "platform/ClientFtp.h"
#include "platform/Dialogues.h"
#include "platform/Services.h"

#include <QApplication>
#include <QHostAddress>
#include <QMessageBox>
#include <QPushButton>
#include <QTcpServer>
#include <QTest>
#include <QTimer>
#include <functional>
#include <future>
#include <gtest/gtest.h>
#include <initializer_list>

using namespace zq;

namespace {

constexpr int kBorneMs = 30000;

template <typename T>
bool Pret(const std::future<T>& f) {
    return f.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

QMessageBox* BoiteOuverte() {
    auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    return boite && boite->isVisible() ? boite : nullptr;
}

TEST(FinProgramme, DecideeUneFoisEtCoupeLesPauses) {
    FinProgramme fin;
    SommeilReel sommeil(&fin);
    // An hour-long pause on another thread ends with the decision.
    auto pause = std::async(std::launch::async, [&] { sommeil.Dors(3600 * 1000); });
    EXPECT_TRUE(fin.Attends(std::chrono::milliseconds(1)));
    EXPECT_TRUE(fin.Decide());
    EXPECT_FALSE(fin.Decide());
    EXPECT_EQ(pause.wait_for(std::chrono::milliseconds(kBorneMs)), std::future_status::ready);
    // Once decided, nothing waits.
    sommeil.Dors(3600 * 1000);
    EXPECT_FALSE(fin.Attends(std::chrono::hours(1)));
}

// Once the end is decided, no box shows: each takes the answer that changes nothing.
TEST(FinProgramme, LesBoitesPrennentLaReponseQuiNeChangeRien) {
    FinProgramme fin;
    DialoguesScriptes dialogues(&fin);
    dialogues.Repond(vbYes);
    EXPECT_EQ(dialogues.MsgBox("Avant", vbYesNo), vbYes);
    fin.Decide();
    struct Cas {
        int style;
        int reponse;
    };
    for (const Cas& c : std::initializer_list<Cas>{
             {vbYesNo | vbQuestion, vbNo},
             {vbYesNo | vbDefaultButton1, vbNo},
             {vbOKCancel | vbDefaultButton1, vbCancel},
             {vbYesNoCancel, vbCancel},
             {vbRetryCancel, vbCancel},
             {vbAbortRetryIgnore, vbAbort},
             {vbOKOnly | vbCritical, vbOK},
         }) {
        dialogues.Repond(vbYes);
        EXPECT_EQ(dialogues.MsgBox("Après", c.style), c.reponse) << "style " << c.style;
    }
    dialogues.Notifie("Après");
    ASSERT_EQ(dialogues.Affiches().size(), 1u);
    EXPECT_EQ(dialogues.Affiches()[0].texte, "Avant");
}

// Acts once on the next box that opens; the box runs its own event loop, where the timer fires.
class SurLaBoite {
public:
    explicit SurLaBoite(std::function<void(QMessageBox&)> action) : action_(std::move(action)) {
        QObject::connect(&minuterie_, &QTimer::timeout, [this] {
            QMessageBox* boite = BoiteOuverte();
            if (!boite) return;
            minuterie_.stop();
            action_(*boite);
        });
        minuterie_.start(5);
    }

private:
    std::function<void(QMessageBox&)> action_;
    QTimer minuterie_;
};

// A box the engine waits for: the operator's answer comes back; the end decided meanwhile frees the
// engine with the answer that changes nothing and closes the box; after the end, none shows.
TEST(FinProgramme, LeMoteurNAttendPlusUneBoiteApresLaFin) {
    FinProgramme fin;
    DialoguesQt dialogues(&fin);
    {
        SurLaBoite oui([](QMessageBox& b) { b.button(QMessageBox::Yes)->click(); });
        auto repondue = std::async(std::launch::async, [&] { return dialogues.MsgBox("Question", vbYesNo); });
        ASSERT_TRUE(QTest::qWaitFor([&] { return Pret(repondue); }, kBorneMs));
        EXPECT_EQ(repondue.get(), vbYes);
    }
    {
        // Decided while the box is open: the engine is free without the GUI thread's help (the
        // GUI thread waits for it here), then the box closes by itself.
        std::future<int> coupee;
        bool libreSansGui = false;
        SurLaBoite finDecidee([&](QMessageBox&) {
            fin.Decide();
            libreSansGui = coupee.wait_for(std::chrono::milliseconds(kBorneMs)) == std::future_status::ready;
        });
        coupee = std::async(std::launch::async, [&] { return dialogues.MsgBox("Question", vbYesNo); });
        ASSERT_TRUE(QTest::qWaitFor([&] { return fin.Decidee() && BoiteOuverte() == nullptr; }, kBorneMs));
        EXPECT_TRUE(libreSansGui);
        EXPECT_EQ(coupee.get(), vbNo);
    }
    auto apres = std::async(std::launch::async, [&] {
        dialogues.Notifie("Info");
        return dialogues.MsgBox("Question", vbOKCancel);
    });
    EXPECT_EQ(apres.wait_for(std::chrono::milliseconds(kBorneMs)), std::future_status::ready);
    EXPECT_EQ(apres.get(), vbCancel);
    QApplication::processEvents();
    for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_FALSE(qobject_cast<QMessageBox*>(w) && w->isVisible());
}

// A server that accepts and never speaks: the session waits for its greeting until the end.
TEST(FinProgramme, UnTransfertFtpSArreteALaFin) {
    QTcpServer muet;
    ASSERT_TRUE(muet.listen(QHostAddress::LocalHost, 0));
    FinProgramme fin;
    ClientFtp ftp(&fin);
    ParametresFtp p{"127.0.0.1", muet.serverPort(), "u", "p", 600000, 600000, 600000};
    auto session = std::async(std::launch::async, [&] { return ftp.Ouvre(p); });
    ASSERT_TRUE(muet.waitForNewConnection(kBorneMs));
    fin.Decide();
    ASSERT_EQ(session.wait_for(std::chrono::milliseconds(kBorneMs)), std::future_status::ready);
    EXPECT_FALSE(session.get());
    // After the end no session starts.
    EXPECT_FALSE(ftp.Ouvre(p));
    EXPECT_FALSE(muet.waitForNewConnection(100));
}

} // namespace
