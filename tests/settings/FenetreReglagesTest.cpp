/*
 * Drives the Qt settings window over a model loaded from a test bench. Each test builds the bench,
 * loads the model, builds FenetreReglages on that model and shows it. It then finds widgets by
 * object name and clicks or types into them through QTest. Effects are checked on both sides: on
 * the widgets, and on the model's controls, the running settings and config.ini as the bench reads
 * them back. The later tests cover centring on the first activation, and a start-up that still
 * runs when the window is never activated.
 */
#include "settingsui/FenetreReglages.h"
#include "settings/BancReglages.h"

#include "desktop/Placement.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <gmock/gmock.h>

namespace zq {
namespace {

// With a folder in place of config.ini, a ticked box shows unticked again once told.
TEST(FenetreReglagesTest, UneCaseQueLeFichierRefuseSeDecocheALEcran) {
    // A directory created under the name config.ini lets the load read nothing and makes every
    // later write of the file fail.
    test::BancReglages banc;
    std::filesystem::create_directory(Cp1252VersUtf8(banc.m.b.appli.Fichier("config.ini")));
    auto& m = banc.Modele();
    m.Charge();
    // Reading the messages here takes the one the load tells about the unwritable file, so the
    // count below covers the click alone.
    banc.Messages();
    FenetreReglages fenetre(m);
    fenetre.show();
    auto* check27 = fenetre.findChild<QCheckBox*>("Check27");
    ASSERT_NE(check27, nullptr);
    // The click ticks the box on screen, but the model's refused write puts it back, so the box
    // reads unticked right after the click.
    QTest::mouseClick(check27, Qt::LeftButton);
    EXPECT_FALSE(check27->isChecked());
    EXPECT_EQ(banc.Messages().size(), 1u);
}

TEST(FenetreReglagesTest, LesWidgetsSuiventLeModele) {
    test::BancReglages banc;
    auto& m = banc.Modele();
    m.Charge();
    FenetreReglages fenetre(m);
    fenetre.show();
    ASSERT_EQ(fenetre.objectName(), "Reglages");

    auto* check10 = fenetre.findChild<QCheckBox*>("Check10");
    ASSERT_NE(check10, nullptr);
    // One click on screen reaches the model's control and writes its key at once, with no separate
    // save step.
    QTest::mouseClick(check10, Qt::LeftButton);
    EXPECT_TRUE(m.Controle("Check10").Value);
    EXPECT_EQ(banc.Config("RappelScoresQCM"), "1");

    // Ticking a welcome box unticks the standard greeting on screen too.
    auto* check21 = fenetre.findChild<QCheckBox*>("Check21");
    // Check21 is ticked by default after a load without a file, so this checks the starting state
    // before Check5 changes it.
    ASSERT_TRUE(check21->isChecked());
    QTest::mouseClick(fenetre.findChild<QCheckBox*>("Check5"), Qt::LeftButton);
    EXPECT_FALSE(check21->isChecked());

    auto* text3 = fenetre.findChild<QLineEdit*>("Text3");
    ASSERT_NE(text3, nullptr);
    // Clicking a timing box empties it and turns its text red while it is being edited.
    QTest::mouseClick(text3, Qt::LeftButton);
    EXPECT_TRUE(text3->text().isEmpty());
    EXPECT_EQ(text3->palette().color(QPalette::Text), QColor(Qt::red));
    // 44.5 becomes 44 in the running setting, while the key keeps the text exactly as typed;
    // Return validates it and turns the text black again.
    QTest::keyClicks(text3, "44.5");
    QTest::keyClick(text3, Qt::Key_Return);
    EXPECT_EQ(banc.m.b.quiz.TempsAvantIndice, 44);
    EXPECT_EQ(banc.Config("TempsAvantIndiceQuiz"), "44.5");
    EXPECT_EQ(text3->palette().color(QPalette::Text), QColor(Qt::black));
    // Text6 must exist: after a valid timing entry the model moves the focus to it.
    ASSERT_NE(fenetre.findChild<QLineEdit*>("Text6"), nullptr);

    auto* command1 = fenetre.findChild<QPushButton*>("Command1");
    // Clicking Command1 starts a game, so the button turns into a stop button and its style sheet
    // carries the running colour.
    QTest::mouseClick(command1, Qt::LeftButton);
    EXPECT_EQ(command1->text(), "Stop");
    EXPECT_TRUE(command1->styleSheet().contains("#ff8080"));

    auto* fac = fenetre.findChild<QAction*>("FACscores");
    ASSERT_NE(fac, nullptr);
    // Each trigger flips the monthly erasing key, so two triggers in a row come back to 0.
    fac->trigger();
    EXPECT_EQ(banc.Config("EffaceScoresDébutDeMois"_cp), "1");
    fac->trigger();
    EXPECT_EQ(banc.Config("EffaceScoresDébutDeMois"_cp), "0");

    // Closing asks for confirmation. A No answer keeps the window shown, and a Yes hides it and
    // ends the run exactly once.
    banc.Dialogues().Repond(vbNo);
    fenetre.close();
    EXPECT_TRUE(fenetre.isVisible());
    banc.Dialogues().Repond(vbYes);
    fenetre.close();
    EXPECT_FALSE(fenetre.isVisible());
    EXPECT_EQ(banc.termine, 1);
}

TEST(FenetreReglagesTest, LesControlesDisentCeQuIlsFont) {
    test::BancReglages banc;
    auto& m = banc.Modele();
    m.Charge();
    FenetreReglages fenetre(m);
    fenetre.show();

    const struct {
        const char* nom;
        QString legende;
    } boutons[] = {
        {"Command10", "Mot de passe"},
        {"Command11", "?"},
        {"Command3", "?"},
        {"Command6", "Annonces"},
        {"ReyCommand2", "Phrase de kick"},
        {"ReyCommand3", "Configurer"},
        {"salutations", "Configurer"},
        {"VoirRep", QString::fromUtf8("Voir réponses")},
        {"Enlever", "Enlever la pause"},
        {"Command14", "Test"},
        {"Command4", "Lancer standard"},
        {"BoutonLancementQuizPerso", "Lancer perso"},
        {"ReyCommand1", "Codes de connexion"},
    };
    // Each listed button must exist under its object name and show the expected caption.
    for (const auto& b : boutons) {
        auto* w = fenetre.findChild<QPushButton*>(b.nom);
        ASSERT_NE(w, nullptr) << b.nom;
        EXPECT_EQ(w->text(), b.legende) << b.nom;
    }
    auto* pause = fenetre.findChild<QGroupBox*>("Frame1");
    ASSERT_NE(pause, nullptr);
    // The double space in the title is part of the expected text.
    EXPECT_EQ(pause->title(), "Jeux en  pause !");
    bool aleatoire = false;
    for (auto* l : fenetre.findChildren<QLabel*>())
        aleatoire = aleatoire || l->text() == QString::fromUtf8("( + ou - 20 % aléatoirement )");
    EXPECT_TRUE(aleatoire);

    // No control shows its name, every box says what it sets, and all sit in a group by topic.
    for (const std::string& nom : m.NomsControles()) {
        auto* b = fenetre.findChild<QAbstractButton*>(QString::fromStdString(nom));
        // Names with no button widget are skipped, and so is Bidon, the focus target after some
        // timing entries.
        if (!b || nom == "Bidon") continue;
        EXPECT_FALSE(b->text().trimmed().isEmpty()) << b->objectName().toStdString();
        EXPECT_NE(b->text(), b->objectName());
        QWidget* p = b->parentWidget();
        while (p && !qobject_cast<QGroupBox*>(p)) p = p->parentWidget();
        EXPECT_NE(p, nullptr) << b->objectName().toStdString() << " is in no group";
    }
    QStringList sansLibelle;
    for (auto* e : fenetre.findChildren<QLineEdit*>()) {
        // Text6 is the only line edit exempt from needing a label.
        if (e->objectName() == "Text6") continue;
        bool libelle = false;
        // A line edit counts as labelled when some label names it as its buddy.
        for (auto* l : fenetre.findChildren<QLabel*>()) libelle = libelle || l->buddy() == e;
        if (!libelle) sansLibelle << e->objectName();
    }
    EXPECT_TRUE(sansLibelle.isEmpty()) << sansLibelle.join(' ').toStdString();

    // A caption the model sets wins over the one at design.
    auto* vote = fenetre.findChild<QPushButton*>("CmdAccesVote");
    EXPECT_EQ(vote->text(), QString::fromUtf8("  Accéder  "));
    // Active pushes the model's caption, and it replaces the caption the button had when it was
    // built.
    m.Active();
    EXPECT_EQ(vote->text(), QString::fromUtf8("Créer nouveau"));

    // With the answers panel and both personal lists open, the panel still fits a 1280x800 screen.
    for (const char* bouton : {"VoirRep", "BoutonLancementQcmPerso", "BoutonLancementQuizPerso"})
        QTest::mouseClick(fenetre.findChild<QPushButton*>(bouton), Qt::LeftButton);
    for (const char* cadre : {"FrameReponses", "FrameLanceQCMPerso", "FrameLanceQuizPerso"})
        EXPECT_TRUE(fenetre.findChild<QGroupBox*>(cadre)->isVisible()) << cadre;
    // The scroll area's content hint, plus the menu bar's height, is compared with the screen size
    // less fixed margins.
    const QSize contenu = fenetre.findChild<QScrollArea*>()->widget()->sizeHint();
    EXPECT_LE(contenu.width(), 1280 - 16);
    EXPECT_LE(contenu.height() + fenetre.menuBar()->sizeHint().height(), 800 - 48);
}

TEST(FenetreReglagesTest, LaPremiereActivationCentreLaFenetreSurLEcran) {
    test::BancReglages banc;
    auto& m = banc.Modele();
    m.Charge();
    FenetreReglages fenetre(m);
    // A small window moved to the origin makes sure centring has to move it somewhere else.
    fenetre.resize(400, 300);
    fenetre.show();
    fenetre.move(0, 0);
    m.Active();
    const QRect ecran = fenetre.screen()->availableGeometry();
    // The expected spot comes from PositionCentree on the frame size, which includes the
    // decorations, within the screen's available area.
    EXPECT_EQ(fenetre.pos(), PositionCentree(fenetre.frameGeometry().size(), ecran));
    EXPECT_NE(fenetre.pos(), QPoint(0, 0));
    // Only once: a window the operator has moved stays where it is.
    fenetre.move(10, 20);
    m.Active();
    // Neither a second activation nor showing the window again by its name moves it back to the
    // centre.
    fenetre.Montre("Reglages");
    EXPECT_EQ(fenetre.pos(), QPoint(10, 20));
}

TEST(FenetreReglagesTest, LeBoutonDesCodesOuvreLaFenetreDesCodes) {
    test::BancReglages banc;
    auto& m = banc.Modele();
    m.Charge();
    FenetreReglages fenetre(m);
    fenetre.show();
    QTest::mouseClick(fenetre.findChild<QPushButton*>("ReyCommand1"), Qt::LeftButton);
    // The codes button opens exactly one window, numtelec, with its flag false.
    EXPECT_THAT(banc.ouvertes, ::testing::ElementsAre(std::pair<std::string, bool>{"numtelec", false}));
}

// Without a window manager no window is ever activated.
class SansActivation : public QObject {
protected:
    // Returning true swallows both kinds of activation event, so the window never sees them.
    bool eventFilter(QObject*, QEvent* e) override {
        return e->type() == QEvent::WindowActivate || e->type() == QEvent::ActivationChange;
    }
};

TEST(FenetreReglagesTest, LeDemarrageSuitLAffichageSansActivation) {
    test::BancReglages banc;
    auto& m = banc.Modele();
    m.Charge();
    FenetreReglages fenetre(m);
    SansActivation filtre;
    // The filter is installed before show so that not even the first activation gets through.
    fenetre.installEventFilter(&filtre);
    fenetre.show();
    // Showing the window does not run the first activation by itself.
    ASSERT_FALSE(m.PremiereActivation());
    // The window's start-up timer was started by show: one started now with a longer delay falls
    // due after it however late the loop runs, and what it posts is then done in a pass or two.
    QTimer apres;
    // A precise timer keeps its full second, so it cannot fall due before the window's own timer.
    apres.setTimerType(Qt::PreciseTimer);
    apres.setSingleShot(true);
    apres.start(1000);
    while (apres.isActive() && !m.PremiereActivation()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    for (int passe = 0; passe < 3 && !m.PremiereActivation(); ++passe) QCoreApplication::processEvents();
    EXPECT_TRUE(m.PremiereActivation());
    // Shown again later, nothing starts twice.
    const auto envoyes = banc.m.b.Envoyes();
    fenetre.hide();
    fenetre.show();
    QTest::qWait(700);
    EXPECT_EQ(banc.m.b.Envoyes(), envoyes);
}

} // namespace
} // namespace zq
