/*
 * Tests window and message box placement in two layers. Parameter tables check the pure arithmetic
 * of PositionCentree, PositionEnBasAGauche, DecalageInterieur, LitPlacementBoite and PositionBoite
 * with worked numbers. The second layer runs real Qt widgets on the offscreen platform, where
 * windows have no frame. There the PlacementWidgets fixture checks CentreFenetre and
 * MsgBoxPositionne. Since the box's modal loop blocks the test, RepondraAvec must be called first.
 * It starts a polling timer that runs inside that loop, records the box into vue and clicks a
 * button so that MsgBoxPositionne returns.
 */
#include "desktop/Placement.h"
#include "platform/Cp1252.h"
#include "platform/Dialogues.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <functional>
#include <optional>

namespace zq {
namespace {

// ---------------------------------------------------------------------------------------------
// The arithmetic.

struct CasCentre {
    const char* cas;
    QSize a;
    QRect b;
    // Added to the computed point: in the shifted case {200, 150} plus {8, 30} gives {208, 180}.
    QPoint decalage;
    QPoint attendu;
};

class PositionCentreeTable : public ::testing::TestWithParam<CasCentre> {};

TEST_P(PositionCentreeTable, Calcule) {
    const auto& c = GetParam();
    EXPECT_EQ(PositionCentree(c.a, c.b, c.decalage), c.attendu) << c.cas;
}

// First case: 100 + (400 - 200) / 2 = 200 and 50 + (300 - 100) / 2 = 150. Odd differences lose the
// half: (400 - 201) / 2 = 99. In the negative case, -300 + (200 - 100) / 2 = -250 and -50 + 50 =
// 0.
INSTANTIATE_TEST_SUITE_P(
    Cas, PositionCentreeTable,
    ::testing::Values(
        CasCentre{"smaller both ways", {200, 100}, {100, 50, 400, 300}, {}, {200, 150}},
        CasCentre{"odd differences round down", {201, 101}, {0, 0, 400, 300}, {}, {99, 99}},
        CasCentre{"same size", {400, 300}, {10, 20, 400, 300}, {}, {10, 20}},
        CasCentre{"wider: left edges aligned, centred vertically", {500, 100}, {100, 50, 400, 300}, {}, {100, 150}},
        CasCentre{"taller: top edges aligned, centred horizontally", {200, 400}, {100, 50, 400, 300}, {}, {200, 50}},
        CasCentre{"larger both ways", {500, 400}, {100, 50, 400, 300}, {}, {100, 50}},
        CasCentre{"shifted to an inner area", {200, 100}, {100, 50, 400, 300}, {8, 30}, {208, 180}},
        CasCentre{"wider and shifted", {500, 100}, {100, 50, 400, 300}, {8, 30}, {108, 180}},
        CasCentre{"negative reference position", {100, 100}, {-300, -50, 200, 200}, {}, {-250, 0}}),
    [](const auto& cas) { return "Cas" + std::to_string(cas.index); });

// The settings window's size and the screens are fixed numbers. The test checks that the
// bottom-left window stays inside each available area and that its last 60 rows never overlap the
// centred window. The areas include one with its top at 27 and one on a second screen starting at
// x 1920.
TEST(PositionEnBasAGauche, LaLigneDeSaisieResteHorsDeLaFenetreCentree) {
    // The stand-in (640x520, its typing row in the bottom 60 pixels) and the settings window
    // (1228x559) centred on the same screen, on common screens' available areas.
    const QSize client(640, 520);
    const QSize reglages(1228, 559);
    const QRect ecrans[] = {{0, 0, 1600, 1000}, {0, 0, 1920, 1080}, {0, 0, 1366, 768},   {0, 0, 1280, 720},
                            {0, 0, 1280, 1024}, {0, 0, 1024, 768},  {0, 27, 1920, 1053}, {1920, 0, 1600, 900}};
    for (const QRect& ecran : ecrans) {
        const QRect placee(PositionEnBasAGauche(client, ecran), client);
        EXPECT_TRUE(ecran.contains(placee)) << ecran.x() << "," << ecran.y() << " " << ecran.width();
        // QRect::bottom() is the last row inside, so bottom() - 59 starts a 60-row band that ends
        // on it.
        const QRect ligneSaisie(placee.left(), placee.bottom() - 59, client.width(), 60);
        const QRect centree(PositionCentree(reglages, ecran), reglages);
        EXPECT_FALSE(ligneSaisie.intersects(centree)) << ecran.width() << "x" << ecran.height();
    }
    // Taller than the area: its top stays in view.
    EXPECT_EQ(PositionEnBasAGauche({640, 900}, {0, 20, 800, 600}), QPoint(0, 20));
}

TEST(DecalageInterieur, BordsAjoutesALaPosition) {
    // The result is the position plus the size difference: 10 + (300 - 290) = 20 and 20 + (200 -
    // 170) = 50.
    EXPECT_EQ(DecalageInterieur({10, 20, 300, 200}, {290, 170}), QPoint(20, 50));
    // With no difference in size, the result is the position itself.
    EXPECT_EQ(DecalageInterieur({10, 20, 300, 200}, {300, 200}), QPoint(10, 20));
}

struct CasTexte {
    const char* x;
    const char* y;
    bool centrerX, centrerY;
    long posX, posY;
};

class LitPlacementTable : public ::testing::TestWithParam<CasTexte> {};

TEST_P(LitPlacementTable, Lit) {
    const auto& c = GetParam();
    const PlacementBoite p = LitPlacementBoite(c.x, c.y);
    EXPECT_EQ(p.centrerX, c.centrerX) << c.x;
    EXPECT_EQ(p.centrerY, c.centrerY) << c.y;
    EXPECT_EQ(p.posX, c.posX) << c.x;
    EXPECT_EQ(p.posY, c.posY) << c.y;
}

// "center" matches in any case and leaves the position at 0. Otherwise the leading integer is
// read, so "12abc" gives 12, " 7" gives 7 and "2.5" gives 2. "Center " with a trailing blank,
// "Centre" and "" all give 0 without centring.
INSTANTIATE_TEST_SUITE_P(
    Cas, LitPlacementTable,
    ::testing::Values(CasTexte{"Center", "Center", true, true, 0, 0}, CasTexte{"center", "CENTER", true, true, 0, 0},
                      CasTexte{"cEnTeR", "25", true, false, 0, 25}, CasTexte{"-10", "center", false, true, -10, 0},
                      CasTexte{"12abc", " 7", false, false, 12, 7}, CasTexte{"", "Centre", false, false, 0, 0},
                      CasTexte{"Center ", "2.5", false, false, 0, 2}),
    [](const auto& cas) { return "Cas" + std::to_string(cas.index); });

struct CasBoite {
    const char* cas;
    QRect reference;
    QSize boite;
    PlacementBoite p;
    QPoint attendu;
};

class PositionBoiteTable : public ::testing::TestWithParam<CasBoite> {};

TEST_P(PositionBoiteTable, Calcule) {
    const auto& c = GetParam();
    EXPECT_EQ(PositionBoite(c.reference, c.boite, c.p), c.attendu) << c.cas;
}

// Centred: 100 + (600 - 201) / 2 = 299 and 80 + (400 - 101) / 2 = 229. Offsets add to the
// reference corner: 100 + 30 = 130 and 80 - 5 = 75. Mixed: 100 + 200 = 300 and 80 + 12 = 92.
INSTANTIATE_TEST_SUITE_P(
    Cas, PositionBoiteTable,
    ::testing::Values(CasBoite{"centred", {100, 80, 600, 400}, {201, 101}, {true, true, 0, 0}, {299, 229}},
                      CasBoite{"offsets", {100, 80, 600, 400}, {200, 100}, {false, false, 30, -5}, {130, 75}},
                      CasBoite{"mixed", {100, 80, 600, 400}, {200, 100}, {true, false, 0, 12}, {300, 92}},
                      // (600 - 603) / 2 rounds toward zero: -1, not -2.
                      CasBoite{
                          "box larger than the reference", {0, 0, 600, 400}, {603, 405}, {true, true, 0, 0}, {-1, -2}}),
    [](const auto& cas) { return "Cas" + std::to_string(cas.index); });

// ---------------------------------------------------------------------------------------------
// Real widgets under the offscreen platform.

class PlacementWidgets : public ::testing::Test {
protected:
    // What the box looked like once open.
    struct BoiteVue {
        // frameGeometry, so the position includes any frame the platform draws.
        QRect cadre;
        QString titre;
        QString texte;
        QMessageBox::StandardButtons boutons;
        QStringList textes; // the buttons' texts, in the box's order
    };
    // Empty until a box is seen. Tests reset it before each box they expect, so a stale record
    // cannot pass.
    std::optional<BoiteVue> vue;

    // Once the next message box is open, records it and clicks `bouton`.
    void RepondraAvec(QMessageBox::StandardButton bouton) {
        // Parented to qApp so it survives the stack frame, and polled every 10 ms until the box
        // appears.
        auto* minuterie = new QTimer(qApp);
        minuterie->setInterval(10);
        QObject::connect(minuterie, &QTimer::timeout, minuterie, [this, minuterie, bouton, essais = 0]() mutable {
            auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!boite || !boite->isVisible()) {
                // After 500 empty polls, about five seconds, a failure is recorded and the timer
                // stops instead of polling forever.
                if (++essais > 500) {
                    ADD_FAILURE() << "no message box opened";
                    minuterie->stop();
                    minuterie->deleteLater();
                }
                return;
            }
            minuterie->stop();
            minuterie->deleteLater();
            QStringList textes;
            for (QAbstractButton* b : boite->buttons()) textes << b->text();
            // Sorted so the comparison does not depend on the order in which the platform lays out
            // the buttons.
            textes.sort();
            vue =
                BoiteVue{boite->frameGeometry(), boite->windowTitle(), boite->text(), boite->standardButtons(), textes};
            // If the box has no such button, rejecting it still ends its modal loop so the test
            // does not hang.
            if (QAbstractButton* b = boite->button(bouton)) b->click();
            else boite->reject();
        });
        minuterie->start();
    }
};

TEST_F(PlacementWidgets, CentreFenetreDeplaceA) {
    QWidget a, b, c;
    a.resize(200, 100);
    b.setGeometry(100, 50, 400, 300);
    c.setGeometry(10, 20, 300, 200);
    // 100 + (400 - 200) / 2 = 200 and 50 + (300 - 100) / 2 = 150.
    CentreFenetre(a, b);
    EXPECT_EQ(a.frameGeometry().topLeft(), QPoint(200, 150));
    // Offscreen windows have no frame, so C's inner area starts at its position.
    CentreFenetre(a, b, &c);
    // C sits at 10,20, so the same point moves by 10,20.
    EXPECT_EQ(a.frameGeometry().topLeft(), QPoint(210, 170));
    a.resize(500, 100);
    CentreFenetre(a, b);
    // At 500 wide the window is wider than 400, so its left edge aligns at 100 while it stays
    // centred vertically at 150.
    EXPECT_EQ(a.frameGeometry().topLeft(), QPoint(100, 150));
}

TEST_F(PlacementWidgets, CentreFenetrePrendLaTailleDOuvertureDeA) {
    QWidget b;
    b.setGeometry(100, 50, 800, 600);
    // Windows of different sizes, placed before they are shown, centre on their own size.
    QWidget petite, grande;
    QVBoxLayout lp(&petite), lg(&grande);
    auto* champ = new QLineEdit(&petite);
    lp.addWidget(champ);
    auto* texte = new QPlainTextEdit(&grande);
    texte->setMinimumSize(500, 400);
    lg.addWidget(texte);
    // Both are placed before show(). A match within 6 pixels of B's centre shows that each used
    // its own layout size, not a shared default.
    for (QWidget* a : {&petite, &grande}) {
        CentreFenetre(*a, b);
        a->show();
        // Within the frame the platform adds at show.
        const QPoint ecart = a->frameGeometry().center() - b.frameGeometry().center();
        EXPECT_LE(ecart.manhattanLength(), 6) << ecart.x() << "," << ecart.y();
    }
    // Confirms the two windows really had different sizes, so the check above is not trivial.
    EXPECT_NE(petite.pos(), grande.pos());
}

TEST_F(PlacementWidgets, BoitePlaceeSurSonProprietaire) {
    QWidget proprietaire;
    proprietaire.setGeometry(100, 80, 600, 400);
    proprietaire.show();
    const QRect ref = proprietaire.frameGeometry();

    RepondraAvec(QMessageBox::No);
    // The fifth argument 0 places the box on its owner: "center" centres it horizontally in the
    // owner's frame, and "30" puts it 30 pixels below the owner's top. The title and text are
    // given in cp1252 and must show as the UTF-8 QStrings checked below.
    const int r = MsgBoxPositionne("Écraser les scores ?"_cp, vbYesNo + vbQuestion, "Scores é"_cp, &proprietaire, 0,
                                   "center", "30");
    EXPECT_EQ(r, vbNo);
    ASSERT_TRUE(vue);
    EXPECT_EQ(vue->titre, QString::fromUtf8("Scores é"));
    EXPECT_EQ(vue->texte, QString::fromUtf8("Écraser les scores ?"));
    EXPECT_EQ(vue->boutons, QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(vue->cadre.topLeft(), QPoint(ref.x() + (ref.width() - vue->cadre.width()) / 2, ref.y() + 30));

    vue.reset();
    RepondraAvec(QMessageBox::Ok);
    // Here x is the fixed offset, 15, and y is centred in the owner's height.
    EXPECT_EQ(MsgBoxPositionne("x", vbOKOnly, "t", &proprietaire, 0, "15", "CENTER"), vbOK);
    ASSERT_TRUE(vue);
    EXPECT_EQ(vue->cadre.topLeft(), QPoint(ref.x() + 15, ref.y() + (ref.height() - vue->cadre.height()) / 2));
}

// Each style must show French button texts and map the clicked button to its vb constant.
TEST_F(PlacementWidgets, LesBoutonsParlentFrancais) {
    const struct {
        int style;
        QMessageBox::StandardButton clic;
        int reponse;
        QStringList textes; // sorted
    } cas[] = {
        {vbYesNoCancel, QMessageBox::No, vbNo, {"Annuler", "Non", "Oui"}},
        {vbYesNo, QMessageBox::Yes, vbYes, {"Non", "Oui"}},
        {vbOKCancel, QMessageBox::Cancel, vbCancel, {"Annuler", "OK"}},
        {vbOKOnly, QMessageBox::Ok, vbOK, {"OK"}},
        {vbAbortRetryIgnore, QMessageBox::Ignore, vbIgnore, {"Abandonner", "Ignorer", QString::fromUtf8("Réessayer")}},
    };
    QWidget proprietaire;
    proprietaire.show();
    for (const auto& c : cas) {
        SCOPED_TRACE(c.style);
        vue.reset();
        RepondraAvec(c.clic);
        EXPECT_EQ(MsgBoxPositionne("x", c.style, "t", &proprietaire, 0, "0", "0"), c.reponse);
        ASSERT_TRUE(vue);
        EXPECT_EQ(vue->textes, c.textes);
    }
}

TEST_F(PlacementWidgets, BoitePlaceeSurLeBureau) {
    QWidget proprietaire;
    proprietaire.setGeometry(300, 200, 200, 100);
    proprietaire.show();
    const QScreen* ecran = QGuiApplication::primaryScreen();
    ASSERT_NE(ecran, nullptr);
    const QRect bureau = ecran->geometry();

    RepondraAvec(QMessageBox::Retry);
    // With 1 as the fifth argument, the box centres on the primary screen's geometry and ignores
    // its owner at 300,200.
    EXPECT_EQ(MsgBoxPositionne("x", vbRetryCancel, "t", &proprietaire, 1, "Center", "Center"), vbRetry);
    ASSERT_TRUE(vue);
    EXPECT_EQ(vue->cadre.topLeft(), QPoint(bureau.x() + (bureau.width() - vue->cadre.width()) / 2,
                                           bureau.y() + (bureau.height() - vue->cadre.height()) / 2));
}

TEST_F(PlacementWidgets, SansProprietaireLaPositionNEstPasUtilisee) {
    const QRect bureau = QGuiApplication::primaryScreen()->geometry();
    RepondraAvec(QMessageBox::Cancel);
    // With no owner, the offsets 3 and 4 are not applied, and an empty title shows the
    // application's display name.
    EXPECT_EQ(MsgBoxPositionne("x", vbOKCancel, "", nullptr, 1, "3", "4"), vbCancel);
    ASSERT_TRUE(vue);
    EXPECT_NE(vue->cadre.topLeft(), bureau.topLeft() + QPoint(3, 4));
    EXPECT_EQ(vue->titre, QGuiApplication::applicationDisplayName());
}

} // namespace
} // namespace zq
