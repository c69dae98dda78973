// The editor windows with the engine on a thread of its own, as the program runs them: the models
// act on the engine's thread, the window never waits for them, and their news come back as events.
#include "editorsui/FenetreScores.h"
#include "editorsui/FenetresContenus.h"
#include "editorsui/FenetresSalle.h"
#include "games/BancJeux.h"
#include "support/AppliTemp.h"
#include "support/BancSalle.h"
#include "support/MoteurSepare.h"

#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <gtest/gtest.h>

#include <mutex>

namespace zq::test {
namespace {

// Records the thread of every pause.
class SommeilTemoin final : public Sommeil {
public:
    // Called from whichever thread pauses, possibly the engine's while the test thread reads,
    // hence the lock; the length of the pause is ignored and nothing actually sleeps.
    void Dors(int) override {
        std::lock_guard verrou(mutex_);
        fils_.push_back(QThread::currentThread());
    }
    // Returns a copy taken under the lock, so the caller holds a stable list even if the engine is
    // still recording.
    std::vector<QThread*> Fils() {
        std::lock_guard verrou(mutex_);
        return fils_;
    }

private:
    std::mutex mutex_;
    std::vector<QThread*> fils_;
};

// Looks a child up by object name; when none is found it records a non-fatal failure naming the
// control and returns nullptr.
template <typename T = QWidget>
T* Controle(QWidget& fenetre, const char* nom) {
    T* c = fenetre.findChild<T*>(nom);
    EXPECT_NE(c, nullptr) << nom;
    return c;
}

TEST(FenetresMoteurSepare, ConsoleEtSupportDormentSurLeMoteurSansFaireAttendreLaFenetre) {
    BancSalle banc;
    banc.Attache();
    SommeilTemoin sommeil;
    // The bench's services with the witness put in place of the pause, so every pause the console
    // and the support window make is recorded along with its thread.
    Services services{banc.horloge, sommeil, banc.hasard, banc.dialogues, banc.ordonnanceur, banc.fenetres};
    SortieSalle sortie{services, banc.poignees, banc.textes};
    MoteurSepare moteur;

    // Held busy before the windows exist, so whatever they hand to the passerelle waits until
    // Libere and the checks in between see each window before the engine has acted.
    moteur.Occupe();
    FenetreMessageEnRoom console(sortie, nullptr, moteur.passerelle);
    console.show();
    auto* ligne = Controle<QLineEdit>(console, "ligne");
    ASSERT_TRUE(ligne);
    ligne->setText("/kick Bob");
    QTest::keyClick(ligne, Qt::Key_Return);
    // Return accepts the dialog at once, while the command has not been sent yet, as the next line
    // checks.
    EXPECT_EQ(console.result(), QDialog::Accepted) << "the console closes without waiting for the engine";
    EXPECT_TRUE(banc.TextesEnvoyes().empty());

    std::vector<QThread*> filsEnvoi;
    // The send callback records the thread it runs on; once the engine is done it must have run
    // exactly once, on the engine's thread.
    FenetreMessage support(sommeil, banc.ordonnanceur,
                           {[&](const std::string&) { filsEnvoi.push_back(QThread::currentThread()); }, {}}, nullptr,
                           moteur.passerelle);
    support.show();
    for (const char* nom : {"Pseudo", "Visio", "Email"}) Controle<QLineEdit>(support, nom)->setText("x");
    Controle<QPlainTextEdit>(support, "Texte")->setPlainText("x");
    QTest::mouseClick(Controle<QPushButton>(support, "Envoi"), Qt::LeftButton);
    auto* Label7 = Controle<QLabel>(support, "Label7");
    // Still empty because the send has not run; the label is only filled from the engine's news.
    EXPECT_TRUE(Label7->text().isEmpty()) << "the window shows what the engine did, once it did it";

    // Libere lets the held work run, and Termine is waited on before any result is read.
    moteur.Libere();
    moteur.Termine();
    EXPECT_EQ(banc.TextesEnvoyes(), std::vector<std::string>{"/kick Bob"});
    EXPECT_EQ(filsEnvoi, std::vector<QThread*>{moteur.Fil()});
    // The console's 150 ms after its line, then the support message's second.
    EXPECT_EQ(sommeil.Fils(), (std::vector<QThread*>{moteur.Fil(), moteur.Fil()}));
    // Only after the engine's turn does the label carry the in-progress text.
    EXPECT_EQ(Label7->text(), VersQString(MessageSupport::kEnCours));
}

TEST(FenetresMoteurSepare, AnnoncesFermeesAvantLaReponseDuMoteur) {
    AppliTemp appli;
    BancSalle banc;
    ReglagesAnnonces reglages;
    bool bascule = false;
    Annonces annonces(banc.ordonnanceur, banc.sortie, banc.etat, reglages, bascule);
    MoteurSepare moteur;

    moteur.Occupe();
    auto* fenetre =
        new FenetreAnnonces(annonces, banc.dialogues, {[] { return true; }, {}}, nullptr, moteur.passerelle);
    fenetre->setAttribute(Qt::WA_DeleteOnClose);
    // QPointer turns null when the window is destroyed, so deletion can be checked at the end
    // without touching a dangling pointer.
    QPointer<FenetreAnnonces> garde(fenetre);
    fenetre->show();
    Controle<QLineEdit>(*fenetre, "Nouvannonce")->setText("Bonjour");
    QTest::mouseClick(Controle<QPushButton>(*fenetre, "ajout_annonce"), Qt::LeftButton);
    // The list is empty because neither the load nor the added line has run yet.
    EXPECT_EQ(Controle<QListWidget>(*fenetre, "Listedesannonces")->count(), 0);
    fenetre->close();
    EXPECT_FALSE(fenetre->isVisible()) << "the window goes without waiting for the engine";

    // The load, the added line and the close run after the window is out of sight; it is deleted
    // once the list is written.
    moteur.Libere();
    moteur.Termine();
    EXPECT_EQ(annonces.TabAnnonces(), std::vector<std::string>{"Bonjour"});
    // The written file holds a Texte section with the one announcement under key 1, each line
    // ending in CRLF.
    EXPECT_EQ(appli.Lit("annonces.txt"), "[Texte]\r\n1=Bonjour\r\n");
    EXPECT_TRUE(annonces.annonce().Enabled());
    // A close with WA_DeleteOnClose posts a deferred delete; until those posted events are sent
    // the window still exists and the guard would not be null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(garde.isNull());
}

// The scores window over a separate engine: the rows' news cross the threads and leave the
// window's lists as the editor's, a changed score touching its row only.
TEST(FenetresMoteurSepare, LesScoresArriventParLigne) {
    AppliTemp appli;
    BancSalle banc;
    auto scores = ScoresNeufs(appli, banc);
    for (const char* p : {"Anne", "Bruno", "Cathy"}) scores->EnregistreScore(p, 5);
    scores->EnregistreScoreMotus("Bruno", 3);
    MoteurSepare moteur;
    auto* fenetre = new FenetreScores(*scores, banc.dialogues, nullptr, nullptr, moteur.passerelle);
    // Deletion on close is turned off so the test owns the window and deletes it itself at the
    // end.
    fenetre->setAttribute(Qt::WA_DeleteOnClose, false);
    fenetre->show();
    // Waiting here lets the initial load cross back to the window before its lists are read.
    moteur.Termine();
    auto* liste = Controle<QListView>(*fenetre, "scores");
    auto* motus = Controle<QListView>(*fenetre, "scoresmot");
    ASSERT_TRUE(liste && motus);
    // Reads column 0 of every row; simplified() turns the editor's tab into one space, so a stored
    // "Anne\t5" reads "Anne 5".
    const auto lignes = [](QListView* l) {
        QStringList r;
        for (int i = 0; i < l->model()->rowCount(); ++i) r << l->model()->index(i, 0).data().toString().simplified();
        return r;
    };
    EXPECT_EQ(lignes(liste), (QStringList{"Anne 5", "Bruno 5", "Cathy 5"}));
    EXPECT_EQ(lignes(motus), QStringList{"Bruno 3"});

    // The spies start after the load, so they count only the signals caused by the edit below.
    QSignalSpy changees(liste->model(), &QAbstractItemModel::dataChanged);
    QSignalSpy remises(liste->model(), &QAbstractItemModel::modelReset);
    // Row 2 is Cathy, the rows being Anne, Bruno, Cathy in that order.
    const QModelIndex cathy = liste->model()->index(2, 0);
    liste->setCurrentIndex(cathy);
    emit liste->doubleClicked(cathy);
    // Each wait lets the engine handle one step before the next action on the window.
    moteur.Termine();
    auto* score = Controle<QLineEdit>(*fenetre, "score");
    QTest::keyClicks(score, "12");
    QTest::keyClick(score, Qt::Key_Return);
    moteur.Termine();
    QTest::mouseClick(Controle<QPushButton>(*fenetre, "Command6"), Qt::LeftButton);
    moteur.Termine();
    EXPECT_EQ(lignes(liste), (QStringList{"Anne 5", "Bruno 5", "Cathy 12"}));
    EXPECT_EQ(lignes(motus), QStringList{"Bruno 3"});
    // Exactly one dataChanged, for row 2, and no reset: the new score reached the view as a
    // single-row update.
    ASSERT_EQ(changees.size(), 1);
    EXPECT_EQ(changees[0][0].toModelIndex().row(), 2);
    EXPECT_TRUE(remises.empty());
    delete fenetre;
    moteur.Termine();
}

} // namespace
} // namespace zq::test
