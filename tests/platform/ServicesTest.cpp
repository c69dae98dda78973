#include "platform/Dialogues.h"
#include "platform/Services.h"

#include <gtest/gtest.h>

using namespace zq;

TEST(Services, SommeilVirtuelAvanceLHorloge) {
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
    EXPECT_EQ(s.Tirage(), 0.25);
    EXPECT_LT(s.Tirage(), 1.0);
}

TEST(Services, DialoguesScriptesRepondentEtEnregistrent) {
    DialoguesScriptes d;
    EXPECT_EQ(d.MsgBox("x", vbYesNo | vbQuestion, "t"), vbYes);
    d.Repond(vbNo);
    EXPECT_EQ(d.MsgBox("y", vbYesNoCancel), vbNo);
    d.Notifie("z");
    ASSERT_EQ(d.Affiches().size(), 3u);
    EXPECT_EQ(d.Affiches()[0].titre, "t");
    EXPECT_FALSE(d.Affiches()[2].modal);
    EXPECT_EQ(PremierBouton(vbRetryCancel), vbRetry);
}
