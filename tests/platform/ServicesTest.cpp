#include "platform/Services.h"
#include "desktop/BoiteMessage.h"
#include "platform/Dialogues.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include <initializer_list>

using namespace zq;

TEST(Services, SommeilVirtuelAvanceLHorloge) {
    // The clock starts at 23:59:59. The sleeps of 150 and 1000 ms add up to 1150 ms, which lands
    // at 00:00:00.150 the next day, so the date rolls over to 1 February and 0.15 s have passed
    // since midnight.
    HorlogeVirtuelle horloge(QDateTime(QDate(2026, 1, 31), QTime(23, 59, 59)));
    SommeilVirtuel sommeil(&horloge);
    sommeil.Dors(150);
    sommeil.Dors(1000);
    EXPECT_EQ(sommeil.Pauses(), (std::vector<int>{150, 1000}));
    EXPECT_EQ(horloge.Date(), QDate(2026, 2, 1));
    EXPECT_EQ(horloge.MonotoneMs(), 1150);
    EXPECT_NEAR(horloge.SecondesDepuisMinuit(), 0.15, 1e-9);
}

TEST(Services, HasardDansLIntervalle) {
    HasardReel h;
    for (int i = 0; i < 10000; ++i) {
        const double r = h.Tirage();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
    }
    HasardScripte s;
    s.Ajoute(0.25);
    // The queued 0.25 comes back once. The following draw, with nothing left in the queue, is only
    // required to stay below 1.
    EXPECT_EQ(s.Tirage(), 0.25);
    EXPECT_LT(s.Tirage(), 1.0);
}

TEST(Services, DialoguesScriptesRepondentEtEnregistrent) {
    DialoguesScriptes d;
    // With no scripted answer, MsgBox returns the first button of the style, vbYes for vbYesNo.
    // Repond queues the answer for the next box.
    EXPECT_EQ(d.MsgBox("x", vbYesNo | vbQuestion, "t"), vbYes);
    d.Repond(vbNo);
    EXPECT_EQ(d.MsgBox("y", vbYesNoCancel), vbNo);
    d.Notifie("z");
    // Three records: the two boxes plus the notification, which is recorded as not modal.
    ASSERT_EQ(d.Affiches().size(), 3u);
    EXPECT_EQ(d.Affiches()[0].titre, "t");
    EXPECT_FALSE(d.Affiches()[2].modal);
    EXPECT_EQ(PremierBouton(vbRetryCancel), vbRetry);
}

TEST(Services, BoutonParDefautDuStyle) {
    struct Cas {
        int style;
        int attendu;
    };
    for (const Cas& c : std::initializer_list<Cas>{
             {vbOKOnly, vbOK},
             {vbYesNo, vbYes},
             {vbYesNo | vbQuestion | vbDefaultButton2, vbNo},
             {vbOKCancel | vbDefaultButton2, vbCancel},
             {vbYesNoCancel | vbDefaultButton3, vbCancel},
             {vbAbortRetryIgnore | vbCritical | vbDefaultButton2, vbRetry},
             {vbAbortRetryIgnore | vbDefaultButton3, vbIgnore},
             // A button the style does not have: the first stays the default.
             {vbOKOnly | vbDefaultButton2, vbOK},
             {vbYesNo | vbDefaultButton3, vbYes},
             {vbRetryCancel | 768, vbRetry},
         }) {
        EXPECT_EQ(BoutonParDefaut(c.style), c.attendu) << "style " << c.style;
    }
}

// The real box: its default button is the one the style names.
TEST(Services, LaBoiteQtPrendLeBoutonParDefaut) {
    for (const int style : {int{vbYesNo}, vbYesNo | vbDefaultButton2, vbYesNoCancel | vbDefaultButton3}) {
        QMessageBox boite(QMessageBox::Question, "t", "x");
        // The zero-delay timer runs once the box's own event loop is running. It clicks whichever
        // button ExecuteBoite made the default, so the returned value shows which one was chosen.
        QTimer::singleShot(0, &boite, [&boite] {
            ASSERT_NE(boite.defaultButton(), nullptr);
            boite.defaultButton()->click();
        });
        EXPECT_EQ(ExecuteBoite(boite, style), BoutonParDefaut(style)) << "style " << style;
    }
}
