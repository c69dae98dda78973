// The question and rights editors with their models on an engine thread of their own, as the
// program runs them: the window never waits for the engine, the model and its boxes run on the
// engine's thread, and a window closed while its call is on the way loses neither the call nor
// anything the close must do, and gets no late answer.
#include "editorsui/FenetreDroits.h"
#include "editorsui/FenetreQuestions.h"

#include "platform/Cp1252.h"
#include "platform/Dialogues.h"
#include "support/AppliTemp.h"
#include "support/Controles.h"
#include "support/MoteurSepare.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <mutex>
#include <vector>

namespace zq::test {
namespace {

void SupprimeFermees() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// Answers every box with its first button and records the thread that showed it.
class DialoguesTemoins final : public Dialogues {
public:
    std::vector<QThread*> Fils() const {
        const std::lock_guard verrou(mutex_);
        return fils_;
    }

protected:
    int MontreModal(const std::string&, int style, const std::string&) override {
        const std::lock_guard verrou(mutex_);
        fils_.push_back(QThread::currentThread());
        return PremierBouton(style);
    }
    void MontreSansBloquer(const std::string&, int, const std::string&) override {}

private:
    mutable std::mutex mutex_;
    std::vector<QThread*> fils_;
};

TEST(FenetresEditeursMoteurSepare, QuestionsSuiventLeMoteurEtSaFermeture) {
    AppliTemp appli;
    appli.Ecrit("Quiz.txt", "[NbQuestions]\r\nNombre=3\r\n[Question]\r\n1=Q1\r\n2=Q2\r\n3=Q3\r\n"
                            "[R\xE9ponse]\r\n1=R1\r\n2=R2\r\n3=R3\r\n");
    DialoguesTemoins dialogues;
    QWidget parametres;
    MoteurSepare moteur;

    moteur.Occupe();
    QPointer<FenetreQuestions> f =
        FenetreQuestions::Ouvre(FenetreQuestions::Genre::Quiz, dialogues, parametres, moteur.passerelle);
    ASSERT_TRUE(f);
    EXPECT_FALSE(f->isVisible()) << "shown once its file is read";
    moteur.Libere();
    moteur.Termine();
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->isVisible());
    auto* numquest = Enfant<QLabel>(*f, "numquest");
    auto* question = Enfant<QLineEdit>(*f, "Question");
    EXPECT_EQ(question->text(), "Q1");

    moteur.Occupe();
    Clic(*f, "Suivante");
    EXPECT_EQ(numquest->text(), "1") << "the click returns while the engine sleeps";
    moteur.Libere();
    moteur.Termine();
    EXPECT_EQ(numquest->text(), "2");
    EXPECT_EQ(question->text(), "Q2");

    Clic(*f, "Command1");
    moteur.Termine();
    EXPECT_EQ(dialogues.Fils(), std::vector<QThread*>{moteur.Fil()}) << "the deletion is confirmed from the engine";
    EXPECT_EQ(Enfant<QLabel>(*f, "nombreq")->text(), "2");

    // Closed with a call on the way: the window goes at once; the call, then the compaction, run.
    moteur.Occupe();
    Clic(*f, "Suivante");
    f->close();
    SupprimeFermees();
    EXPECT_TRUE(f.isNull());
    moteur.Libere();
    moteur.Termine();
    EXPECT_EQ(appli.Lit("Quiz.txt").find("****"), std::string::npos);

    // A missing file: the message, then the window deletes itself without showing.
    QPointer<FenetreQuestions> qcm =
        FenetreQuestions::Ouvre(FenetreQuestions::Genre::Qcm, dialogues, parametres, moteur.passerelle);
    ASSERT_TRUE(qcm) << "the file is read later, on the engine's thread";
    moteur.Termine();
    SupprimeFermees();
    EXPECT_TRUE(qcm.isNull());
    EXPECT_EQ(dialogues.Fils().size(), 2u);
}

TEST(FenetresEditeursMoteurSepare, DroitsAjoutesAvantLaFermetureSontEcrits) {
    AppliTemp appli;
    appli.Ecrit("rights.txt", "[Owners]\r\n1=Paul\r\n");
    Droits droits;
    droits.LitDroits();
    QWidget parametres;
    MoteurSepare moteur;
    DialoguesTemoins dialogues;
    QPointer<FenetreDroits> f = FenetreDroits::Ouvre(droits, dialogues, parametres, moteur.passerelle);
    moteur.Termine();
    auto* owners = Enfant<QListWidget>(*f, "Listowners");
    ASSERT_EQ(owners->count(), 1);

    moteur.Occupe();
    auto* boite = Enfant<QLineEdit>(*f, "nom_owner_ajout");
    boite->setText(QString::fromUtf8("Zoé"));
    Clic(*f, "ajouter_owner");
    EXPECT_EQ(owners->count(), 1) << "the list waits for the engine";
    f->close();
    EXPECT_FALSE(f->isVisible()) << "the window goes without waiting for the engine";
    moteur.Libere();
    moteur.Termine();
    EXPECT_EQ(droits.NiveauDroits(Utf8VersCp1252("Zoé")), 1);
    EXPECT_EQ(droits.NiveauDroits("Paul"), 1);
    SupprimeFermees();
    EXPECT_TRUE(f.isNull()) << "deleted once the lists are written";
}

} // namespace
} // namespace zq::test
