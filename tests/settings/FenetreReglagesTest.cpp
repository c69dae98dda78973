#include "settings/BancReglages.h"
#include "settings/FenetreReglages.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace zq {
namespace {

TEST(FenetreReglagesTest, LesWidgetsSuiventLeModele) {
    test::BancReglages banc;
    auto& m = banc.Modele();
    m.Charge();
    FenetreReglages fenetre(m);
    fenetre.show();
    ASSERT_EQ(fenetre.objectName(), "Reglages");

    auto* check10 = fenetre.findChild<QCheckBox*>("Check10");
    ASSERT_NE(check10, nullptr);
    QTest::mouseClick(check10, Qt::LeftButton);
    EXPECT_TRUE(m.Controle("Check10").Value);
    EXPECT_EQ(banc.Config("RappelScoresQCM"), "1");

    // Ticking a welcome box unticks the standard greeting on screen too.
    auto* check21 = fenetre.findChild<QCheckBox*>("Check21");
    ASSERT_TRUE(check21->isChecked());
    QTest::mouseClick(fenetre.findChild<QCheckBox*>("Check5"), Qt::LeftButton);
    EXPECT_FALSE(check21->isChecked());

    auto* text3 = fenetre.findChild<QLineEdit*>("Text3");
    ASSERT_NE(text3, nullptr);
    QTest::mouseClick(text3, Qt::LeftButton);
    EXPECT_TRUE(text3->text().isEmpty());
    EXPECT_EQ(text3->palette().color(QPalette::Text), QColor(Qt::red));
    QTest::keyClicks(text3, "44.5");
    QTest::keyClick(text3, Qt::Key_Return);
    EXPECT_EQ(banc.m.b.quiz.TempsAvantIndice, 44);
    EXPECT_EQ(banc.Config("TempsAvantIndiceQuiz"), "44.5");
    EXPECT_EQ(text3->palette().color(QPalette::Text), QColor(Qt::black));
    ASSERT_NE(fenetre.findChild<QLineEdit*>("Text6"), nullptr);

    auto* command1 = fenetre.findChild<QPushButton*>("Command1");
    QTest::mouseClick(command1, Qt::LeftButton);
    EXPECT_EQ(command1->text(), "Stop");
    EXPECT_TRUE(command1->styleSheet().contains("#ff8080"));

    auto* fac = fenetre.findChild<QAction*>("FACscores");
    ASSERT_NE(fac, nullptr);
    fac->trigger();
    EXPECT_EQ(banc.Config("EffaceScoresDébutDeMois"_cp), "1");
    fac->trigger();
    EXPECT_EQ(banc.Config("EffaceScoresDébutDeMois"_cp), "0");

    banc.Dialogues().Repond(vbNo);
    fenetre.close();
    EXPECT_TRUE(fenetre.isVisible());
    banc.Dialogues().Repond(vbYes);
    fenetre.close();
    EXPECT_FALSE(fenetre.isVisible());
    EXPECT_EQ(banc.termine, 1);
}

} // namespace
} // namespace zq
