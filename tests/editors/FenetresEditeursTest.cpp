// One wiring test per window under the offscreen platform: the controls named as the model's
// handlers reach the logic, and the window shows what the logic holds.
#include "editorsui/FenetreDroits.h"
#include "editorsui/FenetreModParticipative.h"
#include "editorsui/FenetreQuestions.h"
#include "editorsui/FenetreVotes.h"

#include "core/Ini.h"
#include "platform/BaseDonnees.h"
#include "platform/Cp1252.h"
#include "platform/SchemaBases.h"
#include "support/AppliTemp.h"
#include "support/BancSalle.h"
#include "support/Controles.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <optional>

#include <filesystem>
#include <unistd.h>

using namespace zq;

namespace {

using test::Clic;
using test::Enfant;

TEST(FenetreDroits, Wiring) {
    test::AppliTemp appli;
    appli.Ecrit("rights.txt", "[Owners]\r\n1=Paul\r\n[Oprs]\r\n1=Bob\r\n");
    Droits droits;
    droits.LitDroits();
    QWidget parametres;
    DialoguesScriptes dialogues;
    // Ouvre builds and shows the window under the given parent, reading the rights through the
    // editor's logic.
    QPointer<FenetreDroits> f = FenetreDroits::Ouvre(droits, dialogues, parametres);
    EXPECT_EQ(f->windowTitle(), "Droits");
    auto* owners = Enfant<QListWidget>(*f, "Listowners");
    auto* boite = Enfant<QLineEdit>(*f, "nom_owner_ajout");
    // The hint "Nom à ajouter" is held as real text, and the first mouse click in the box clears
    // it.
    EXPECT_EQ(boite->text(), QString::fromUtf8("Nom à ajouter"));
    ASSERT_EQ(owners->count(), 1);
    EXPECT_EQ(Enfant<QListWidget>(*f, "listoprs")->item(0)->text(), "Bob");

    QTest::mouseClick(boite, Qt::LeftButton);
    EXPECT_TRUE(boite->text().isEmpty());
    // " Zoé " is stored trimmed, as "Zoé", at the end of the list, and the box is emptied after
    // adding.
    boite->setText(QString::fromUtf8(" Zoé "));
    Clic(*f, "ajouter_owner");
    EXPECT_TRUE(boite->text().isEmpty());
    ASSERT_EQ(owners->count(), 2);
    EXPECT_EQ(owners->item(1)->text(), QString::fromUtf8("Zoé"));

    // Row 0 is Paul, so deleting leaves only Zoé among the owners.
    owners->setCurrentRow(0);
    Clic(*f, "supprimer_owner");
    ASSERT_EQ(owners->count(), 1);

    // Command3 opens the help window. Aide() gives it back so its title and visibility can be
    // checked.
    Clic(*f, "Command3");
    ASSERT_TRUE(f->Aide());
    EXPECT_EQ(f->Aide()->windowTitle(), "Aide sur les droits");
    EXPECT_TRUE(f->Aide()->isVisible());

    // Edits stay in the window until it closes. Paul is still at level 1 here, and after the close
    // he has the level 3 that a name outside the lists gets.
    EXPECT_EQ(droits.NiveauDroits("Paul"), 1);
    f->close();
    EXPECT_EQ(droits.NiveauDroits("Paul"), 3);
    EXPECT_EQ(droits.NiveauDroits(Utf8VersCp1252("Zoé")), 1);
    // On close the file is rewritten in Windows-1252, with the operators before the owners and the
    // owners numbered from 1 again.
    EXPECT_EQ(appli.Lit("rights.txt"), Utf8VersCp1252("[Oprs]\r\n1=Bob\r\n[Owners]\r\n1=Zoé\r\n"));
}

TEST(FenetreDroits, UneEcritureRateeRameneLaFenetreAvecLesModifications) {
    test::AppliTemp appli;
    appli.Ecrit("rights.txt", "[Owners]\r\n1=Paul\r\n");
    Droits droits;
    droits.LitDroits();
    QWidget parametres;
    DialoguesScriptes dialogues;
    QPointer<FenetreDroits> f = FenetreDroits::Ouvre(droits, dialogues, parametres);
    auto* boite = Enfant<QLineEdit>(*f, "nom_owner_ajout");
    boite->setText("Zoe");
    Clic(*f, "ajouter_owner");
    // A folder where the new copy would go makes the write fail, as a full disk does.
    const std::string bouchon = appli.Fichier("rights.txt.tmp" + std::to_string(::getpid()));
    std::filesystem::create_directory(bouchon);
    // The close cannot write, so the window survives the deletion flush. It is shown again with
    // both owners and one message, and "Zoe" keeps level 3 because nothing was applied.
    f->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(Enfant<QListWidget>(*f, "Listowners")->count(), 2);
    ASSERT_EQ(dialogues.Affiches().size(), 1u);
    EXPECT_EQ(droits.NiveauDroits("Zoe"), 3);

    // With the blocker gone, the next close writes the lists, applies them and lets the window
    // delete itself.
    std::filesystem::remove(bouchon);
    f->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(f.isNull());
    EXPECT_EQ(droits.NiveauDroits("Zoe"), 1);
}

// Records the first argument of the last EtatVote call and ignores the second. An empty optional
// means the button was never told.
struct BoutonMuet final : BoutonAccesVote {
    std::optional<bool> existe;
    void EtatVote(bool e, bool) override { existe = e; }
};

TEST(FenetreVotes, Wiring) {
    test::AppliTemp appli;
    test::BancSalle banc;
    // A fresh database file gets the vote schema before the poll uses it.
    auto ouverture = BaseDonnees::Cree(appli.Fichier("Votes.mdb"));
    ASSERT_TRUE(ouverture.base);
    schema::CreeSchemaVotes(*ouverture.base);
    BaseDonnees& base = *ouverture.base;
    Sondage sondage(base, banc.sortie, banc.services);
    BoutonMuet bouton;
    DialoguesScriptes dialogues;

    QWidget parametres;
    QPointer<FenetreVotes> saisie = FenetreVotes::Ouvre(base, sondage, bouton, dialogues, parametres);
    EXPECT_EQ(saisie->windowTitle(), "Module de vote");
    // In entry mode the results frame is hidden, and the question box accepts at most 60
    // characters.
    EXPECT_TRUE(Enfant<QGroupBox>(*saisie, "Frame1")->isHidden());
    EXPECT_EQ(Enfant<QLineEdit>(*saisie, "Text1")->maxLength(), 60);
    // Text4 stays empty. The value put in Text5 comes back as the fourth choice, AffChoix4.
    const char* textes[] = {"Text1", "Text2", "Text3", "Text5"};
    const char* valeurs[] = {"Quel jeu ?", "Quiz", "Motus", "QCM"};
    for (int i = 0; i < 4; ++i) Enfant<QLineEdit>(*saisie, textes[i])->setText(valeurs[i]);
    Clic(*saisie, "ValiderVote");
    // Validating starts the vote and tells the button a vote exists. saisie is tested first since
    // the window may already be deleted.
    EXPECT_FALSE(saisie && saisie->isVisible());
    EXPECT_TRUE(sondage.VoteEnCours);
    EXPECT_EQ(bouton.existe, true);

    // Three voters pick choice 1 through bound parameters, and one picks choice 4 with a literal
    // key. That gives 3 of 4 votes (75 %) and 1 of 4 (25 %) over 4 voters.
    for (const char* p : {"a", "b", "c"})
        base.Execute("INSERT INTO Votants(Pseudo, PseudoCle, choix) VALUES(?1, ?2, 1)",
                     {std::string(p), CleDuPseudo(p)});
    base.Execute("INSERT INTO Votants(Pseudo, PseudoCle, choix) VALUES('d', 'D', 4)");
    // Built directly rather than through Ouvre, so that with a vote running it opens on the
    // results, Frame1 shown.
    QPointer<FenetreVotes> resultats = new FenetreVotes(base, sondage, bouton, dialogues);
    resultats->show();
    EXPECT_FALSE(Enfant<QGroupBox>(*resultats, "Frame1")->isHidden());
    EXPECT_EQ(Enfant<QLabel>(*resultats, "AffQuestion")->text(), "Quel jeu ?");
    EXPECT_EQ(Enfant<QLabel>(*resultats, "AffChoix4")->text(), "QCM");
    EXPECT_EQ(Enfant<QLabel>(*resultats, "AffResulChoix1")->text(), "3");
    EXPECT_EQ(Enfant<QLabel>(*resultats, "PourCent1")->text(), "(75 %)");
    EXPECT_EQ(Enfant<QLabel>(*resultats, "PourCent4")->text(), "(25 %)");
    EXPECT_EQ(Enfant<QLabel>(*resultats, "AffNbVotants")->text(), "4");
    auto* arret = Enfant<QPushButton>(*resultats, "ArretVote");
    EXPECT_TRUE(arret->isEnabled());
    // ArretVote stops the vote and disables itself, and Continuer resumes it.
    Clic(*resultats, "ArretVote");
    EXPECT_FALSE(sondage.VoteEnCours);
    EXPECT_FALSE(arret->isEnabled());
    Clic(*resultats, "Continuer");
    EXPECT_TRUE(sondage.VoteEnCours);
    // Scripts a Yes for the confirmation Editer asks for. Editer then returns the window to entry
    // mode with the results hidden.
    dialogues.Repond(vbYes);
    Clic(*resultats, "Editer");
    EXPECT_TRUE(Enfant<QGroupBox>(*resultats, "Frame1")->isHidden());
    // FermerSansValider drops the vote object, tells the button no vote exists and writes
    // AvecVote=0 to config.ini.
    Clic(*resultats, "FermerSansValider");
    EXPECT_FALSE(sondage.LitObjetVote());
    EXPECT_EQ(bouton.existe, false);
    EXPECT_EQ(LitIni("Paramètres"_cp, "AvecVote", appli.Fichier("config.ini")), "0");
}

TEST(FenetreModParticipative, Wiring) {
    test::AppliTemp appli;
    test::BancSalle banc;
    ReglagesModPart reglages;
    VueModParticipative journal;
    // The journal is filled before the window opens, and List1 shows its single line.
    journal.List1.push_back("12:00:00 : /Kick Paul");
    ModerationParticipative mod(reglages, journal, banc.sortie, banc.services);
    QWidget parametres;
    QPointer<FenetreModParticipative> f =
        FenetreModParticipative::Ouvre(mod, reglages, journal, banc.dialogues, parametres);
    // The default settings check option 1 of the vote count, option 3 of the action, and option 1
    // of the punishment and blank-vote groups.
    EXPECT_TRUE(Enfant<QRadioButton>(*f, "OptionNbVote1")->isChecked());
    EXPECT_TRUE(Enfant<QRadioButton>(*f, "OptionAction3")->isChecked());
    EXPECT_TRUE(Enfant<QRadioButton>(*f, "OptionPunish1")->isChecked());
    EXPECT_TRUE(Enfant<QRadioButton>(*f, "OptionVoteNoir1")->isChecked());
    EXPECT_EQ(Enfant<QListWidget>(*f, "List1")->count(), 1);
    // Showing the settings wrote nothing.
    EXPECT_FALSE(FichierExiste(appli.Fichier("config.ini")));

    // A radio button answers a mouse press on its indicator and text only: click() stands for it.
    Enfant<QRadioButton>(*f, "OptionAction1")->click();
    // Each click sets its setting at once: OptionAction1 gives "BlockMic", OptionVoteNoir2 makes
    // blank votes not count, and OptionNbVote4 gives 5 votes.
    EXPECT_EQ(reglages.SanctionModPart, "BlockMic");
    Enfant<QRadioButton>(*f, "OptionVoteNoir2")->click();
    EXPECT_FALSE(reglages.VotesNoirsComptent);
    Enfant<QRadioButton>(*f, "OptionNbVote4")->click();
    EXPECT_EQ(reglages.NbVotesSanction, 5);
    // The new count is written to config.ini straight away, unlike the display at opening.
    EXPECT_EQ(LitIni("Paramètres"_cp, "NbVoteModPart", appli.Fichier("config.ini")), "5");

    // A setting changed elsewhere shows after Actualise; a stored count out of range checks nothing.
    reglages.NbVotesSanction = 9;
    f->Actualise();
    for (const char* o : {"OptionNbVote1", "OptionNbVote2", "OptionNbVote3", "OptionNbVote4"})
        EXPECT_FALSE(Enfant<QRadioButton>(*f, o)->isChecked()) << o;

    // An owner's command and a sanction show while the window is open.
    banc.Attache();
    // With participative moderation on and a threshold of 2, the owner's "ACTION 2" checks
    // OptionAction2 in the open window.
    reglages.AvecModPart = true;
    reglages.NbVotesSanction = 2;
    mod.Action("Owner", "ACTION 2");
    EXPECT_TRUE(Enfant<QRadioButton>(*f, "OptionAction2")->isChecked());
    // Two votes against Paul reach the threshold of 2. The sanction adds a second line to List1
    // while the window is open.
    mod.TraiteVote("Paul, vote", "Bob", true);
    mod.TraiteVote("Paul, vote", "Ann", true);
    EXPECT_EQ(Enfant<QListWidget>(*f, "List1")->count(), 2);

    // The spy counts emissions of InstructionsDemandees, which ReyCommand1 raises once instead of
    // opening a window itself.
    QSignalSpy instructions(f.data(), &FenetreModParticipative::InstructionsDemandees);
    Clic(*f, "ReyCommand1");
    EXPECT_EQ(instructions.count(), 1);
    // Image1 closes the window. The pointer is checked first since the window may already be
    // deleted.
    Clic(*f, "Image1");
    EXPECT_FALSE(f && f->isVisible());
}

TEST(FenetreQuestions, QuizWiring) {
    test::AppliTemp appli;
    // Nine questions Q1 to Q9 with an empty answers section.
    std::string quiz = "[NbQuestions]\r\nNombre=9\r\n[Question]\r\n";
    for (int i = 1; i <= 9; ++i) quiz += std::to_string(i) + "=Q" + std::to_string(i) + "\r\n";
    appli.Ecrit("Quiz.txt", quiz + "[R\xE9ponse]\r\n");
    DialoguesScriptes dialogues;
    QWidget parametres;
    QPointer<FenetreQuestions> f = FenetreQuestions::Ouvre(FenetreQuestions::Genre::Quiz, dialogues, parametres);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->windowTitle(), "Editeur des questions Quiz ");
    auto* question = Enfant<QLineEdit>(*f, "Question");
    auto* aller = Enfant<QLineEdit>(*f, "Text1");
    EXPECT_EQ(question->text(), "Q1");
    EXPECT_TRUE(question->isReadOnly());
    // In read mode the question is read-only and drawn in red. Modifier switches it to editable
    // and blue (0, 0, 192).
    EXPECT_EQ(question->palette().color(QPalette::Text), QColor(255, 0, 0));

    // A plain 7 is refused and only keypad digits are taken. Keypad Enter then jumps to question 7
    // and empties the box.
    QTest::keyClick(aller, Qt::Key_7);
    EXPECT_TRUE(aller->text().isEmpty());
    QTest::keyClick(aller, Qt::Key_7, Qt::KeypadModifier);
    EXPECT_EQ(aller->text(), "7");
    QTest::keyClick(aller, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_TRUE(aller->text().isEmpty());
    EXPECT_EQ(Enfant<QLabel>(*f, "numquest")->text(), "7");
    EXPECT_EQ(question->text(), "Q7");

    // The size is saved before editing to check that validating brings the window back to it.
    const QSize taille = f->size();
    Clic(*f, "Modifier");
    EXPECT_FALSE(question->isReadOnly());
    EXPECT_EQ(question->palette().color(QPalette::Text), QColor(0, 0, 192));
    // While editing, Valider shows, Suivante hides and Command1 is disabled.
    EXPECT_FALSE(Enfant<QPushButton>(*f, "Valider")->isHidden());
    EXPECT_TRUE(Enfant<QPushButton>(*f, "Suivante")->isHidden());
    EXPECT_FALSE(Enfant<QPushButton>(*f, "Command1")->isEnabled());
    question->setText("Sept");
    Enfant<QLineEdit>(*f, "reponse")->setText("7");
    Clic(*f, "Valider");
    // Validating writes the edited question as key 7 of section Question in Quiz.txt.
    EXPECT_EQ(LitIni("Question", "7", appli.Fichier("Quiz.txt")), "Sept");
    // Back to reading, the window has the size it had.
    EXPECT_EQ(f->size(), taille);

    // Command1 deletes the current question, taking the count from 9 to 8.
    Clic(*f, "Command1");
    EXPECT_EQ(Enfant<QLabel>(*f, "nombreq")->text(), "8");
    f->close();
    // Closing compacts the file, so no "****" marker remains in it.
    EXPECT_EQ(appli.Lit("Quiz.txt").find("****"), std::string::npos);

    // A missing file: the message, and no window.
    EXPECT_FALSE(FenetreQuestions::Ouvre(FenetreQuestions::Genre::Qcm, dialogues, parametres));
    EXPECT_EQ(dialogues.Affiches().back().texte, Utf8VersCp1252("Erreur ! fichier Qcmperso non trouvé !"));
}

TEST(FenetreQuestions, QcmBoxes) {
    test::AppliTemp appli;
    appli.Ecrit("QCM.txt", "[NbQuestions]\r\nNombre=1\r\n[Questions]\r\n1=Q\r\n[Bonnerep]\r\n1=B\r\n"
                           "[propositions]\r\n1=un#deux#trois#quatre#cinq\r\n");
    DialoguesScriptes dialogues;
    // Built directly, the QCM window reads QCM.txt at construction. The '#'-separated propositions
    // fill propA to propE in order, putting "trois" third and "cinq" fifth.
    FenetreQuestions f(FenetreQuestions::Genre::Qcm, dialogues);
    EXPECT_EQ(f.objectName(), "QcmEdit");
    EXPECT_EQ(Enfant<QLineEdit>(f, "reponse")->text(), "B");
    EXPECT_EQ(Enfant<QLineEdit>(f, "propC")->text(), "trois");
    EXPECT_EQ(Enfant<QLineEdit>(f, "propE")->text(), "cinq");
    // CodeToucheVB gives a keypad digit a code other than the same main-row digit, and a lone
    // modifier key gives 0.
    EXPECT_EQ(CodeToucheVB(Qt::Key_3, Qt::KeypadModifier), 99);
    EXPECT_EQ(CodeToucheVB(Qt::Key_3, Qt::NoModifier), 51);
    EXPECT_EQ(CodeToucheVB(Qt::Key_Return, Qt::NoModifier), 13);
    EXPECT_EQ(CodeToucheVB(Qt::Key_Shift, Qt::ShiftModifier), 0);
}

} // namespace
