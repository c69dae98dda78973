// The quiz and QCM editors on real question files in a temporary application folder: browsing,
// edit/new/cancel/validate with the keys they write, the deletion shifts and their marks, the
// compaction at close (bytes, CR LF, the file's own name), the go-to box, the QCM checks in their
// order and the split/join of the options.
#include "editors/EditeurQuestions.h"

#include "core/Ini.h"
#include "core/Texte.h"
#include "platform/Cp1252.h"
#include "platform/Dialogues.h"
#include "support/AppliTemp.h"
#include "support/PassesFichiers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

using namespace zq;

namespace {

using Textes = std::vector<std::string>;

// Quiz builds a CR LF quiz file with n questions "Qi" and answers "Ri" keyed 1..n, a
// Derniere/Numero of 3 and any extra text appended; Quiz(2), for example, holds 1=Q1 and 2=Q2
// under Question and 1=R1 and 2=R2 under the answer section, with Nombre=2 first.
std::string Quiz(int n, const std::string& extra = {}) {
    std::string s = "[NbQuestions]\r\nNombre=" + std::to_string(n) + "\r\n[Derniere]\r\nNumero=3\r\n[Question]\r\n";
    for (int i = 1; i <= n; ++i) s += std::to_string(i) + "=Q" + std::to_string(i) + "\r\n";
    // The answer section name is written as cp1252 bytes, the same form the fixture's Lit reaches
    // through Utf8VersCp1252, so whole-file byte comparisons line up with what the editor writes.
    s += "[R\xE9ponse]\r\n";
    for (int i = 1; i <= n; ++i) s += std::to_string(i) + "=R" + std::to_string(i) + "\r\n";
    return s + extra;
}

// Each test gets its own temporary application folder, a dialog recorder and a quiz editor. The
// editor is built before any file exists, so Form_Load is what reads the file.
struct EditeurQuizTest : ::testing::Test {
    // A fatal ASSERT inside this void helper only returns from the helper, so a failed load is
    // reported but the calling test goes on.
    void Ouvre(const std::string& contenu, const std::string& nom = "Quiz.txt") {
        appli.Ecrit(nom, contenu);
        ASSERT_TRUE(editeur.Form_Load());
    }
    // The section name is converted to cp1252 here, so tests can write "Réponse" in UTF-8 and
    // still read the key the editor stored.
    std::string Lit(const std::string& section, long n) const {
        return LitIni(Utf8VersCp1252(section), std::to_string(n), appli.Fichier("Quiz.txt"));
    }
    // Gives the count key as the file holds it, as a raw string, unlike editeur.Nombre(), which is
    // the editor's own number.
    std::string Nombre() const { return LitIni("NbQuestions", "Nombre", appli.Fichier("Quiz.txt")); }
    // The dialog texts are cp1252; they are converted back to UTF-8 so expectations can be written
    // with accented letters.
    std::vector<std::string> Messages() const {
        std::vector<std::string> m;
        for (const auto& a : dialogues.Affiches()) m.push_back(Cp1252VersUtf8(a.texte));
        return m;
    }

    test::AppliTemp appli;
    DialoguesScriptes dialogues;
    // Members are built in declaration order, so dialogues already exists when the editor takes
    // it.
    EditeurQuiz editeur{dialogues};
};

// Without a quiz file, loading fails with a single OK-only message and the editor records the file
// as absent. Unloading afterwards must not create anything, not even the compaction output, so the
// folder stays empty.
TEST_F(EditeurQuizTest, MissingFileIsReportedAndNothingIsCreated) {
    EXPECT_FALSE(editeur.Form_Load());
    EXPECT_TRUE(editeur.FichierEditeurAbsent());
    EXPECT_EQ(Messages(), (Textes{"Erreur ! fichier Quiz non trouvé !"}));
    EXPECT_EQ(dialogues.Affiches()[0].style, vbOKOnly);
    editeur.Form_Unload();
    EXPECT_TRUE(std::filesystem::is_empty(appli.Chemin()));
}

// Browsing is clamped to 1..count: precedente on question 1 stays on 1, and three Suivante clicks
// from 1 stop at 3 of 3. The enabled state of each button follows the position.
TEST_F(EditeurQuizTest, BrowsesWithinTheCount) {
    Ouvre(Quiz(3));
    const VueQuestions& v = editeur.Vue();
    EXPECT_FALSE(editeur.FichierEditeurAbsent());
    EXPECT_EQ(v.boites, (Textes{"Q1", "R1"}));
    EXPECT_EQ(v.numquest, 1);
    EXPECT_EQ(v.nombreq, 3);
    EXPECT_FALSE(v.modeEdition);
    EXPECT_FALSE(v.precedenteActif);
    EXPECT_TRUE(v.suivanteActif);
    editeur.precedente_Click();
    EXPECT_EQ(editeur.Courante(), 1);
    editeur.Suivante_Click();
    editeur.Suivante_Click();
    editeur.Suivante_Click();
    EXPECT_EQ(editeur.Courante(), 3);
    EXPECT_EQ(v.boites, (Textes{"Q3", "R3"}));
    EXPECT_TRUE(v.precedenteActif);
    EXPECT_FALSE(v.suivanteActif);
}

// Modifier enters edit mode and turns off the delete button. Valider then rewrites key 1 in both
// sections and leaves edit mode. The last check compares the whole file: only the two values
// change, written in cp1252 with CR LF.
TEST_F(EditeurQuizTest, ModifyThenValidateRewritesTheShownQuestion) {
    Ouvre(Quiz(3));
    editeur.Modifier_Click();
    EXPECT_TRUE(editeur.Vue().modeEdition);
    EXPECT_FALSE(editeur.Commande1Active());
    // The texts handed to Valider are cp1252 bytes, which is the form the boxes hold.
    ASSERT_TRUE(editeur.Valider_Click({Utf8VersCp1252("Où ?"), Utf8VersCp1252("Là")}));
    EXPECT_FALSE(editeur.Vue().modeEdition);
    EXPECT_EQ(Lit("Question", 1), Utf8VersCp1252("Où ?"));
    EXPECT_EQ(Lit("Réponse", 1), Utf8VersCp1252("Là"));
    EXPECT_EQ(Lit("Question", 2), "Q2");
    // cp1252 bytes and CR LF, every other line kept.
    EXPECT_EQ(appli.Lit("Quiz.txt"), Replace(Replace(Quiz(3), "1=Q1", "1=Où ?"_cp), "1=R1", "1=Là"_cp));
}

// For each refused pair, Valider returns false, shows exactly one message, and keeps both edit
// mode and the typed boxes. An empty question is reported ahead of an empty answer, as the second
// case shows. The file must end byte-identical.
TEST_F(EditeurQuizTest, RefusalsKeepTheEditOpenAndWriteNothing) {
    Ouvre(Quiz(3));
    const std::string avant = appli.Lit("Quiz.txt");
    const struct {
        Textes boites;
        const char* message;
    } cas[] = {{{"", ""}, "Erreur ! pas de question !!"},
               {{"", "R"}, "Erreur ! pas de question !!"},
               {{"Q", ""}, "Erreur ! pas de réponse !!"}};
    editeur.Modifier_Click();
    for (const auto& c : cas) {
        // Clearing the record means each case sees only its own message.
        dialogues.Efface();
        EXPECT_FALSE(editeur.Valider_Click(c.boites));
        EXPECT_EQ(Messages(), (Textes{c.message}));
        EXPECT_TRUE(editeur.Vue().modeEdition);
        EXPECT_EQ(editeur.Vue().boites, c.boites);
    }
    EXPECT_EQ(appli.Lit("Quiz.txt"), avant);
}

// nouvelle raises the editor's count to 4 at once, shows blank boxes and hides the count display.
// Annuler must take the count back to 3, return to question 2 as it was shown before, and write
// nothing.
TEST_F(EditeurQuizTest, NewThenCancelRestoresEverythingAndWritesNothing) {
    Ouvre(Quiz(3));
    editeur.Suivante_Click();
    const std::string avant = appli.Lit("Quiz.txt");
    editeur.nouvelle_Click();
    EXPECT_EQ(editeur.Nombre(), 4);
    EXPECT_EQ(editeur.Vue().numquest, 4);
    EXPECT_EQ(editeur.Vue().boites, (Textes{"", ""}));
    EXPECT_FALSE(editeur.Vue().nombreqVisible);
    editeur.Annuler_Click();
    EXPECT_EQ(editeur.Nombre(), 3);
    EXPECT_EQ(editeur.Courante(), 2);
    EXPECT_EQ(editeur.Vue().numquest, 2);
    EXPECT_EQ(editeur.Vue().nombreq, 3);
    EXPECT_EQ(editeur.Vue().boites, (Textes{"Q2", "R2"}));
    EXPECT_TRUE(editeur.Vue().nombreqVisible);
    EXPECT_FALSE(editeur.Vue().modeEdition);
    EXPECT_EQ(appli.Lit("Quiz.txt"), avant);
}

// Validating a new question writes key 4 in both sections and Nombre=4, then shows it as the last
// question: Suivante off, precedente on.
TEST_F(EditeurQuizTest, NewThenValidateAppendsAQuestion) {
    Ouvre(Quiz(3));
    editeur.nouvelle_Click();
    ASSERT_TRUE(editeur.Valider_Click({"Q4", "R4"}));
    EXPECT_EQ(Nombre(), "4");
    EXPECT_EQ(Lit("Question", 4), "Q4");
    EXPECT_EQ(Lit("Réponse", 4), "R4");
    EXPECT_EQ(editeur.Vue().numquest, 4);
    EXPECT_EQ(editeur.Vue().nombreq, 4);
    EXPECT_TRUE(editeur.Vue().nombreqVisible);
    EXPECT_FALSE(editeur.Vue().suivanteActif);
    EXPECT_TRUE(editeur.Vue().precedenteActif);
}

// With ten questions, deleting question k shifts keys k+1..10 down by one, marks key 10 with
// "****" in both sections, writes Nombre=9, leaves Derniere alone and shows k-1, or 1 when k is 1.
// For k=5: key 5 holds Q6, key 9 holds Q10, and question 4 is shown.
TEST_F(EditeurQuizTest, DeleteShiftsMarksAndShowsThePreviousQuestion) {
    const struct {
        long supprimee;
        long montree;
        Textes questions; // keys 1..9 after the deletion
    } cas[] = {
        {5, 4, {"Q1", "Q2", "Q3", "Q4", "Q6", "Q7", "Q8", "Q9", "Q10"}},
        {1, 1, {"Q2", "Q3", "Q4", "Q5", "Q6", "Q7", "Q8", "Q9", "Q10"}},
        {10, 9, {"Q1", "Q2", "Q3", "Q4", "Q5", "Q6", "Q7", "Q8", "Q9"}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.supprimee);
        dialogues.Efface();
        // A fresh editor and a rewritten file for each case, so nothing from an earlier deletion
        // carries over.
        EditeurQuiz e{dialogues};
        appli.Ecrit("Quiz.txt", Quiz(10));
        ASSERT_TRUE(e.Form_Load());
        // Clicking Suivante k-1 times moves from question 1 to question k.
        for (long i = 1; i < c.supprimee; ++i) e.Suivante_Click();
        // Command1 is the delete. No answer is scripted here, and the deletion goes ahead; the
        // recorded prompt is checked just below.
        e.Command1_Click();
        ASSERT_EQ(dialogues.Affiches().size(), 1u);
        EXPECT_EQ(Cp1252VersUtf8(dialogues.Affiches()[0].texte),
                  "Vous allez supprimer cette question !\nVous Confirmez ?");
        EXPECT_EQ(dialogues.Affiches()[0].titre, "Confirmation de suppression");
        EXPECT_EQ(dialogues.Affiches()[0].style, vbOKCancel | vbQuestion | 256);
        for (long i = 1; i <= 9; ++i) {
            EXPECT_EQ(Lit("Question", i), c.questions[static_cast<std::size_t>(i - 1)]) << i;
            // Each answer follows its question: "R" plus the question's digits, so "Q6" pairs with
            // "R6".
            EXPECT_EQ(Lit("Réponse", i), "R" + c.questions[static_cast<std::size_t>(i - 1)].substr(1)) << i;
        }
        EXPECT_EQ(Lit("Question", 10), "****");
        EXPECT_EQ(Lit("Réponse", 10), "****");
        EXPECT_EQ(Nombre(), "9");
        EXPECT_EQ(LitIni("Derniere", "Numero", appli.Fichier("Quiz.txt")), "3");
        EXPECT_EQ(e.Courante(), c.montree);
        EXPECT_EQ(e.Vue().numquest, c.montree);
        EXPECT_EQ(e.Vue().nombreq, 9);
        EXPECT_EQ(e.Vue().boites[0], Lit("Question", c.montree));

        // Closing compacts the file: the marks go, key 10 disappears, key 9 keeps its value, and
        // no quiznettoyage.txt is left in the folder.
        e.Form_Unload();
        EXPECT_EQ(appli.Lit("Quiz.txt").find("****"), std::string::npos);
        EXPECT_EQ(Lit("Question", 10), "");
        EXPECT_EQ(Lit("Question", 9), c.questions[8]);
        EXPECT_FALSE(FichierExiste(appli.Fichier("quiznettoyage.txt")));
    }
}

// Deleting the last of three questions and then closing must give the original bytes minus key 3
// in both sections, with Nombre=2 and every other line, Derniere included, in place.
TEST_F(EditeurQuizTest, CompactionKeepsEveryOtherByte) {
    Ouvre(Quiz(3));
    editeur.Suivante_Click();
    editeur.Suivante_Click();
    editeur.Command1_Click();
    editeur.Form_Unload();
    EXPECT_EQ(appli.Lit("Quiz.txt"),
              "[NbQuestions]\r\nNombre=2\r\n[Derniere]\r\nNumero=3\r\n[Question]\r\n1=Q1\r\n2=Q2\r\n"
              "[R\xE9ponse]\r\n1=R1\r\n2=R2\r\n");
}

// With Cancel scripted, the confirmation is shown but nothing is written. Afterwards, delete
// clicks during a new question and during a modification show no prompt at all, so the dialog
// count stays at 1.
TEST_F(EditeurQuizTest, DeclinedOrImpossibleDeletionsChangeNothing) {
    Ouvre(Quiz(3));
    const std::string avant = appli.Lit("Quiz.txt");
    dialogues.Repond(vbCancel);
    editeur.Command1_Click();
    EXPECT_EQ(dialogues.Affiches().size(), 1u);
    // During an edit the delete button is off.
    editeur.nouvelle_Click();
    editeur.Command1_Click();
    // Annuler ends the new question, so Modifier starts a second, separate edit.
    editeur.Annuler_Click();
    editeur.Modifier_Click();
    editeur.Command1_Click();
    EXPECT_EQ(dialogues.Affiches().size(), 1u);
    EXPECT_EQ(appli.Lit("Quiz.txt"), avant);
    EXPECT_EQ(editeur.Nombre(), 3);
}

// This file has no Derniere section and its texts contain "****". Deleting question 2 and closing
// must remove only that entry's marks.
TEST_F(EditeurQuizTest, QuestionsThatContainTheMarkSurviveTheClose) {
    Ouvre("[NbQuestions]\r\nNombre=2\r\n[Question]\r\n1=Qui a dit ****?\r\n2=Q2\r\n[R\xE9ponse]\r\n1=****\r\n2=R2\r\n");
    editeur.Suivante_Click();
    editeur.Command1_Click();
    editeur.Form_Unload();
    // Only the deleted entry's marks go; a text holding or being "****" stays.
    EXPECT_EQ(Lit("Question", 1), "Qui a dit ****?");
    EXPECT_EQ(Lit("Réponse", 1), "****");
    EXPECT_EQ(appli.Lit("Quiz.txt"),
              "[NbQuestions]\r\nNombre=1\r\n[Question]\r\n1=Qui a dit ****?\r\n[R\xE9ponse]\r\n1=****\r\n");
}

TEST_F(EditeurQuizTest, CompactionReplacesTheFileUnderItsOwnName) {
    // Loading succeeds under the lower-case name, and the compaction must write back to that same
    // name.
    Ouvre(Quiz(2), "quiz.txt");
    editeur.Command1_Click();
    editeur.Form_Unload();
    EXPECT_TRUE(std::filesystem::exists(appli.Chemin() + "/quiz.txt"));
    EXPECT_FALSE(std::filesystem::exists(appli.Chemin() + "/Quiz.txt"));
    EXPECT_FALSE(std::filesystem::exists(appli.Chemin() + "/quiznettoyage.txt"));
    EXPECT_EQ(appli.Lit("quiz.txt").find("****"), std::string::npos);
}

// With the count key absent, unreadable or negative, the editor's count is taken as the cases
// list. For example, "abc" with one question gives 1, and -4 gives 0. A new question then goes to
// count+1, and the file's Nombre follows.
TEST_F(EditeurQuizTest, AbsentOrUnreadableCountComesFromTheQuestionsHeld) {
    const struct {
        const char* nom;
        std::string fichier;
        long nombre; // as the editor counts; a new question takes the next number
    } cas[] = {
        {"no count, two questions", "[Question]\r\n1=Q1\r\n2=Q2\r\n[R\xE9ponse]\r\n1=R1\r\n", 2},
        {"count not a number", "[NbQuestions]\r\nNombre=abc\r\n[Question]\r\n1=Q1\r\n", 1},
        {"no count, no question", "[NbQuestions]\r\n", 0},
        {"negative count", "[NbQuestions]\r\nNombre=-4\r\n[Question]\r\n1=Q1\r\n", 0},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        dialogues.Efface();
        EditeurQuiz e{dialogues};
        appli.Ecrit("Quiz.txt", c.fichier);
        ASSERT_TRUE(e.Form_Load());
        EXPECT_EQ(e.Nombre(), c.nombre);
        const std::string premiere = Lit("Question", 1);
        e.nouvelle_Click();
        ASSERT_TRUE(e.Valider_Click({"Q", "R"}));
        const long n = c.nombre + 1;
        EXPECT_EQ(Nombre(), std::to_string(n));
        EXPECT_EQ(Lit("Question", n), "Q");
        // Question 1 can only be compared when the new number is above 1, because at 1 the new
        // question is itself written to key 1.
        if (n > 1) {
            EXPECT_EQ(Lit("Question", 1), premiere) << "a new question never overwrites question 1";
        }
        // Each editor is unloaded before the next case rewrites the file.
        e.Form_Unload();
    }
}

// With a count of 0, delete has nothing to act on: not even the confirmation appears.
TEST_F(EditeurQuizTest, WithNoQuestionDeleteDoesNothing) {
    Ouvre("[NbQuestions]\r\nNombre=0\r\n");
    editeur.Command1_Click();
    EXPECT_TRUE(dialogues.Affiches().empty());
}

// Every line break form (CR LF, LF alone, CR alone) becomes a single blank, both in the boxes and
// in the file, for a new question and for a modification alike. An INI value has to stay on one
// line.
TEST_F(EditeurQuizTest, PastedLineBreaksBecomeBlanksAndTheCountGoesWithItsQuestion) {
    Ouvre(Quiz(2));
    editeur.nouvelle_Click();
    ASSERT_TRUE(editeur.Valider_Click({"Deux\r\nlignes\nici", "a\rb"}));
    EXPECT_EQ(editeur.Vue().boites, (Textes{"Deux lignes ici", "a b"}));
    EXPECT_EQ(Nombre(), "3");
    EXPECT_EQ(Lit("Question", 3), "Deux lignes ici");
    EXPECT_EQ(Lit("Réponse", 3), "a b");
    editeur.Modifier_Click();
    ASSERT_TRUE(editeur.Valider_Click({"Une\nligne", "R"}));
    EXPECT_EQ(Lit("Question", 3), "Une ligne");
}

// Valider fails with one critical message, leaves the file untouched, and keeps edit mode and the
// typed texts. Annuler restores the count. A delete then shows its confirmation and the failure,
// and changes neither the file, the count nor the current question. Once the blocking folder is
// removed, the same new question saves.
TEST_F(EditeurQuizTest, AFailedWriteIsToldKeepsTheEditAndTheFile) {
    Ouvre(Quiz(3));
    const std::string avant = appli.Lit("Quiz.txt");
    // A folder where the new copy would go makes every write fail, as a full disk does.
    const std::string bouchon = appli.Fichier("Quiz.txt.tmp" + std::to_string(::getpid()));
    std::filesystem::create_directory(bouchon);

    editeur.nouvelle_Click();
    EXPECT_FALSE(editeur.Valider_Click({"Q4", "R4"}));
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_TRUE(Messages()[0].starts_with("Erreur ! Le fichier Quiz.txt n'a pas pu être enregistré")) << Messages()[0];
    EXPECT_EQ(dialogues.Affiches()[0].style, vbCritical + vbOKOnly);
    EXPECT_EQ(appli.Lit("Quiz.txt"), avant) << "neither the count nor the question";
    EXPECT_TRUE(editeur.Vue().modeEdition);
    EXPECT_EQ(editeur.Vue().boites, (Textes{"Q4", "R4"}));
    editeur.Annuler_Click();
    EXPECT_EQ(editeur.Nombre(), 3);

    dialogues.Efface();
    editeur.Command1_Click();
    // The delete shows its confirmation first, then the save failure.
    EXPECT_EQ(Messages().size(), 2u) << "the confirmation, then the failure";
    EXPECT_EQ(appli.Lit("Quiz.txt"), avant);
    EXPECT_EQ(editeur.Nombre(), 3);
    EXPECT_EQ(editeur.Courante(), 1);

    std::filesystem::remove(bouchon);
    editeur.nouvelle_Click();
    ASSERT_TRUE(editeur.Valider_Click({"Q4", "R4"}));
    EXPECT_EQ(Nombre(), "4");
    EXPECT_EQ(Lit("Question", 4), "Q4");
}

// The editor checks before every write whether the file changed since it was read. A delete then
// rereads the file (count 5), keeps position 2 and deletes nothing. A second delete acts on the
// new content: key 2 gets Q3 and key 4 gets Q5.
TEST_F(EditeurQuizTest, AFileReplacedElsewhereIsReadAgainBeforeAnyWrite) {
    Ouvre(Quiz(3));
    editeur.Suivante_Click(); // question 2
    // A remote replacement while the window is open.
    appli.Ecrit("Quiz.txt", Quiz(5));
    const std::string remplace = appli.Lit("Quiz.txt");

    // The shown number may now hold another question: shown again, nothing deleted.
    editeur.Command1_Click();
    EXPECT_EQ(appli.Lit("Quiz.txt"), remplace);
    // The delete confirmation comes first, then the notice that the file changed elsewhere.
    ASSERT_EQ(Messages().size(), 2u);
    EXPECT_TRUE(Messages()[1].starts_with("Le fichier Quiz.txt a été modifié ailleurs")) << Messages()[1];
    EXPECT_EQ(editeur.Nombre(), 5);
    EXPECT_EQ(editeur.Vue().nombreq, 5);
    EXPECT_EQ(editeur.Courante(), 2);
    // Deleting again works on the file as it now is.
    editeur.Command1_Click();
    EXPECT_EQ(Nombre(), "4");
    EXPECT_EQ(Lit("Question", 2), "Q3");
    EXPECT_EQ(Lit("Question", 4), "Q5");

    // A new question goes after the file's last one.
    appli.Ecrit("Quiz.txt", Quiz(6));
    // The file was replaced again, with six questions, so the new question is numbered 7 from the
    // file rather than 5 from the editor's last count.
    editeur.nouvelle_Click();
    ASSERT_TRUE(editeur.Valider_Click({"Neuve", "R"}));
    EXPECT_EQ(Nombre(), "7");
    EXPECT_EQ(Lit("Question", 6), "Q6");
    EXPECT_EQ(Lit("Question", 7), "Neuve");
    // The new question becomes the current one.
    EXPECT_EQ(editeur.Courante(), 7);

    // A change asks before overwriting what the number now holds.
    appli.Ecrit("Quiz.txt", Replace(Quiz(7), "7=Q7", "7=Autre"));
    editeur.Modifier_Click();
    dialogues.Efface();
    // The No answer is scripted after the record is cleared, so only this overwrite question is
    // recorded, and it declines the overwrite.
    dialogues.Repond(vbNo);
    EXPECT_FALSE(editeur.Valider_Click({"Mienne", "R"}));
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_NE(Messages()[0].find("est maintenant : Autre"), std::string::npos) << Messages()[0];
    // vbDefaultButton2 makes No the default, so pressing Enter keeps the other text.
    EXPECT_EQ(dialogues.Affiches()[0].style, vbYesNo + vbQuestion + vbDefaultButton2);
    EXPECT_EQ(Lit("Question", 7), "Autre");
    EXPECT_TRUE(editeur.Vue().modeEdition);
    // Asked once: validating again writes.
    ASSERT_TRUE(editeur.Valider_Click({"Mienne", "R"}));
    // The second Valider asks nothing and overwrites "Autre".
    EXPECT_EQ(Lit("Question", 7), "Mienne");
}

// Writing Derniere/Numero must not trigger the changed-elsewhere path: the delete shows only its
// confirmation and goes through.
TEST_F(EditeurQuizTest, TheGamesOwnWritesDoNotCountAsAChange) {
    Ouvre(Quiz(3));
    // The running quiz writes the last number asked into the file it reads.
    ASSERT_TRUE(EcritIni("Derniere", "Numero", "2", appli.Fichier("Quiz.txt")));
    editeur.Command1_Click();
    EXPECT_EQ(Messages().size(), 1u) << "the confirmation only";
    // A count of 2 proves the deletion happened despite the key write.
    EXPECT_EQ(Nombre(), "2");
}

// Key by key, a delete in a large file rewrote it once per key and took minutes: it is one
// rewrite, in as many passes over the file as a delete in a small one.
TEST_F(EditeurQuizTest, ADeleteInALargeFileIsOneLinearRewrite) {
    // Loads the given file into the fixture's editor and spies on the folder only around the
    // delete. It returns how many times Quiz.txt was read and written during that delete.
    const auto passes = [this](const std::string& fichier) {
        Ouvre(fichier);
        // The spy is built after Ouvre, so the reads done by the load are not meant to be counted.
        test::PassesFichiers espion(appli.Chemin());
        editeur.Command1_Click();
        return std::pair{espion.Lectures("Quiz.txt"), espion.Ecritures("Quiz.txt")};
    };
    const auto [lecturesPetit, ecrituresPetit] = passes(Quiz(3));
    EXPECT_EQ(ecrituresPetit, 1);
    EXPECT_GE(lecturesPetit, 1);

    // 20000 questions and no Derniere section. Deleting question 1 must take one write and the
    // same number of reads as the three-question file, so the number of passes does not grow with
    // the keys shifted.
    std::string fichier = "[NbQuestions]\r\nNombre=20000\r\n[Question]\r\n";
    for (int i = 1; i <= 20000; ++i) fichier += std::to_string(i) + "=Question " + std::to_string(i) + "\r\n";
    fichier += "[R\xE9ponse]\r\n";
    for (int i = 1; i <= 20000; ++i) fichier += std::to_string(i) + "=R" + std::to_string(i) + "\r\n";
    const auto [lectures, ecritures] = passes(fichier);
    EXPECT_EQ(ecritures, 1);
    // Equal, not merely bounded: the read count must not depend on the file's size.
    EXPECT_EQ(lectures, lecturesPetit);
    EXPECT_EQ(Nombre(), "19999");
    EXPECT_EQ(Lit("Question", 1), "Question 2");
    EXPECT_EQ(Lit("Réponse", 19999), "R20000");
    // No close has run yet, so the old last key still carries the mark.
    EXPECT_EQ(Lit("Question", 20000), "****");
}

// Enter moves only to a number within 1..10: 0, 11, letters and empty text leave the current
// question where it was. "3x" goes to 3, so leading digits are taken. Every Enter press returns
// true.
TEST_F(EditeurQuizTest, GoToBox) {
    Ouvre(Quiz(10));
    const struct {
        const char* texte;
        long courante;
    } cas[] = {{"7", 7}, {"0", 7}, {"11", 7}, {"abc", 7}, {"", 7}, {"2", 2}, {"10", 10}, {"3x", 3}};
    for (const auto& c : cas) {
        EXPECT_TRUE(editeur.Text1_KeyDown(kToucheEntree, c.texte)) << c.texte;
        EXPECT_EQ(editeur.Courante(), c.courante) << c.texte;
        EXPECT_EQ(editeur.Vue().numquest, c.courante) << c.texte;
    }
    // Any other key code returns false and moves nothing, so the current question stays 3.
    EXPECT_FALSE(editeur.Text1_KeyDown(55, "7"));
    EXPECT_EQ(editeur.Courante(), 3);
    // Text1_KeyUp is static. It returns false at 96, 100 and 105 and true at their outer
    // neighbours 95 and 106 and at the other codes tried, which pins both ends of the range
    // 96..105.
    for (int code : {96, 100, 105}) EXPECT_FALSE(EditeurQuestions::Text1_KeyUp(code)) << code;
    for (int code : {0, 13, 16, 55, 95, 106}) EXPECT_TRUE(EditeurQuestions::Text1_KeyUp(code)) << code;
}

// --- QCM ---

std::string Qcm(const std::vector<std::array<std::string, 3>>& entrees) {
    // Qcm builds a QCM file from triples of question, correct letter and stored options. Each
    // section is keyed 1..n in input order, with Nombre equal to the number of triples and no
    // other section.
    std::string q = "[Questions]\r\n", b = "[Bonnerep]\r\n", p = "[propositions]\r\n";
    for (std::size_t i = 0; i < entrees.size(); ++i) {
        const std::string k = std::to_string(i + 1) + "=";
        q += k + entrees[i][0] + "\r\n";
        b += k + entrees[i][1] + "\r\n";
        p += k + entrees[i][2] + "\r\n";
    }
    return "[NbQuestions]\r\nNombre=" + std::to_string(entrees.size()) + "\r\n" + q + b + p;
}

// The same shape as the quiz fixture, on QCM.txt. The section names here are plain ASCII, so Lit
// passes them through unconverted.
struct EditeurQcmTest : ::testing::Test {
    void Ouvre(const std::string& contenu) {
        appli.Ecrit("QCM.txt", contenu);
        ASSERT_TRUE(editeur.Form_Load());
    }
    std::string Lit(const char* section, long n) const {
        return LitIni(section, std::to_string(n), appli.Fichier("QCM.txt"));
    }
    test::AppliTemp appli;
    DialoguesScriptes dialogues;
    EditeurQcm editeur{dialogues};
};

// DecoupePropositions always gives five fields. Text with no "#" is kept as one untrimmed field ("
// seule "), but once a "#" appears every field is trimmed. Empty fields between hashes stay empty,
// and anything past the fifth stays joined in the fifth ("e#f").
TEST(Propositions, SplitAsTheQcmClock) {
    using O = std::array<std::string, 5>;
    const struct {
        std::string stockee;
        O options;
    } cas[] = {
        {"", {"", "", "", "", ""}},
        {" seule ", {" seule ", "", "", "", ""}},
        {"a#b", {"a", "b", "", "", ""}},
        {" a # b # c ", {"a", "b", "c", "", ""}},
        {"a#b##d#", {"a", "b", "", "d", ""}},
        {"a#b#c#d#e", {"a", "b", "c", "d", "e"}},
        {"a#b#c#d#e#f", {"a", "b", "c", "d", "e#f"}},
    };
    for (const auto& c : cas) EXPECT_EQ(DecoupePropositions(c.stockee), c.options) << c.stockee;
}

// JointPropositions joins with "#" and drops an empty tail when no gap precedes it, so a,b,c,d,""
// gives "a#b#c#d". Once an empty option sits between filled ones, all five fields are written, so
// a,b,"",d,"" gives "a#b##d#" and every option keeps its position. Each stored string splits back
// to the same five options.
TEST(Propositions, JoinAndRoundTrip) {
    using O = std::array<std::string, 5>;
    const struct {
        O options;
        std::string stockee;
    } cas[] = {
        {{"a", "b", "", "", ""}, "a#b"},       {{"a", "b", "c", "", ""}, "a#b#c"},
        {{"a", "b", "c", "d", ""}, "a#b#c#d"}, {{"a", "b", "c", "d", "e"}, "a#b#c#d#e"},
        {{"a", "b", "", "d", ""}, "a#b##d#"},  {{"a", "b", "c", "", "e"}, "a#b#c##e"},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(JointPropositions(c.options), c.stockee);
        EXPECT_EQ(DecoupePropositions(c.stockee), c.options) << c.stockee;
    }
}

// Without QCM.txt, loading fails with one message naming Qcmperso.
TEST_F(EditeurQcmTest, MissingFileMessage) {
    EXPECT_FALSE(editeur.Form_Load());
    ASSERT_EQ(dialogues.Affiches().size(), 1u);
    EXPECT_EQ(Cp1252VersUtf8(dialogues.Affiches()[0].texte), "Erreur ! fichier Qcmperso non trouvé !");
}

// " un # deux#trois" shows trimmed in the option boxes. Showing a question with empty stored
// options raises a warning naming its number while still displaying blanks; question 1 raises
// none.
TEST_F(EditeurQcmTest, ShowsTheSplitOptionsAndWarnsWhenThereAreNone) {
    Ouvre(Qcm({{"Q1", "B", "un # deux#trois"}, {"Q2", "A", ""}}));
    EXPECT_EQ(editeur.Vue().boites, (Textes{"Q1", "B", "un", "deux", "trois", "", ""}));
    EXPECT_TRUE(dialogues.Affiches().empty());
    editeur.Suivante_Click();
    ASSERT_EQ(dialogues.Affiches().size(), 1u);
    EXPECT_EQ(dialogues.Affiches()[0].texte, "Erreur dans le fichier ! La question 2 n'a pas de propositions !");
    EXPECT_EQ(editeur.Vue().boites, (Textes{"Q2", "A", "", "", "", "", ""}));
}

// The cases together fix the order in which Valider tries its checks, and the state of the letter
// box after each.
TEST_F(EditeurQcmTest, ValidationChecksInOrder) {
    const char* kLettre = "Erreur ! La réponse ne peut-être que A B C D ou E !!";
    const char* kVide = "Erreur ! Le champ correspondant à votre réponse est vide !";
    const char* kQuestion = "Erreur ! pas de question !!";
    const char* kReponse = "Erreur ! pas de réponse !!";
    const char* kDeux = "Erreur ! Au moins deux propositions !!";
    const char* kDiese = "Erreur ! Le caractère # est interdit dans les propositions !!";
    // The order is: a letter other than one of A to E (in any case) is refused and emptied, even
    // before an empty question; the option under a valid letter must be filled; then the question;
    // then the letter must be present, and an empty letter never reaches the option check; then
    // options A and B are both needed; then "#" is refused. A valid letter is upper-cased.
    const struct {
        const char* nom;
        Textes boites;
        const char* message; // null: accepted
        std::string lettre;  // the letter box afterwards
        std::string stockee;
    } cas[] = {
        {"lower-case letter", {"Q", "c", "a", "b", "c", "", ""}, nullptr, "C", "a#b#c"},
        {"two letters", {"Q", "AB", "a", "b", "", "", ""}, kLettre, "", ""},
        {"letter F before an empty question", {"", "f", "a", "b", "", "", ""}, kLettre, "", ""},
        {"letter on an empty option", {"Q", "D", "a", "b", "c", "", ""}, kVide, "D", ""},
        {"empty option before empty question", {"", "C", "a", "b", "", "", ""}, kVide, "C", ""},
        {"empty question", {"", "A", "a", "b", "", "", ""}, kQuestion, "A", ""},
        {"empty letter skips the option check", {"Q", "", "", "", "", "", ""}, kReponse, "", ""},
        {"empty question before empty letter", {"", "", "a", "b", "", "", ""}, kQuestion, "", ""},
        {"option B missing", {"Q", "A", "a", "", "c", "", ""}, kDeux, "A", ""},
        {"gap keeps five fields", {"Q", "d", "a", "b", "", "d", ""}, nullptr, "D", "a#b##d#"},
        {"all five", {"Q", "e", "a", "b", "c", "d", "e"}, nullptr, "E", "a#b#c#d#e"},
        {"hash inside an option", {"Q", "A", "a", "b#c", "", "", ""}, kDiese, "A", ""},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        dialogues.Efface();
        EditeurQcm e{dialogues};
        // Each case starts from one question stored as "x#y", which must stay as it is when the
        // case is refused.
        appli.Ecrit("QCM.txt", Qcm({{"Q1", "A", "x#y"}}));
        ASSERT_TRUE(e.Form_Load());
        e.Modifier_Click();
        const bool accepte = e.Valider_Click(c.boites);
        EXPECT_EQ(accepte, c.message == nullptr);
        // The letter box is checked after Valider: emptied when invalid, upper-cased when valid,
        // even if a later check refuses.
        EXPECT_EQ(e.Vue().boites[1], c.lettre);
        if (c.message) {
            ASSERT_EQ(dialogues.Affiches().size(), 1u);
            EXPECT_EQ(Cp1252VersUtf8(dialogues.Affiches()[0].texte), c.message);
            EXPECT_TRUE(e.Vue().modeEdition);
            EXPECT_EQ(Lit("propositions", 1), "x#y");
        } else {
            EXPECT_TRUE(dialogues.Affiches().empty());
            EXPECT_EQ(Lit("Questions", 1), "Q");
            EXPECT_EQ(Lit("Bonnerep", 1), c.lettre);
            EXPECT_EQ(Lit("propositions", 1), c.stockee);
        }
    }
}

// A sixth option held in the file shows joined in the fifth box as "e#f". Validating that same
// text is accepted and stores six options again. A newly typed "e#g" is refused, and for a new
// question even "e#f" is refused, because its number holds nothing yet.
TEST_F(EditeurQcmTest, ASixthOptionTheFileHoldsCanBeValidatedAgain) {
    Ouvre(Qcm({{"Q1", "A", "a#b#c#d#e#f"}}));
    EXPECT_EQ(editeur.Vue().boites[6], "e#f");
    editeur.Modifier_Click();
    ASSERT_TRUE(editeur.Valider_Click({"Q1 revue", "A", "a", "b", "c", "d", "e#f"}));
    EXPECT_EQ(Lit("Questions", 1), "Q1 revue");
    EXPECT_EQ(Lit("propositions", 1), "a#b#c#d#e#f");
    // A "#" typed anew is still refused.
    editeur.Modifier_Click();
    EXPECT_FALSE(editeur.Valider_Click({"Q1", "A", "a", "b", "c", "d", "e#g"}));
    // Annuler leaves the refused modification before the new question starts.
    editeur.Annuler_Click();
    editeur.nouvelle_Click();
    EXPECT_FALSE(editeur.Valider_Click({"Q2", "A", "a", "b", "c", "d", "e#f"})) << "a new question holds nothing yet";
    EXPECT_EQ(Lit("propositions", 1), "a#b#c#d#e#f");
}

// Deleting question 2 of 3 shifts key 3 down in all three sections and blanks the old key 3
// instead of marking it, sets the count to 2 and shows question 1. Closing leaves exactly the
// bytes Qcm builds for the two remaining entries.
TEST_F(EditeurQcmTest, DeleteBlanksTheOldLastEntryAndCloseDropsIt) {
    Ouvre(Qcm({{"Q1", "A", "a#b"}, {"Q2", "B", "c#d"}, {"Q3", "A", "e#f"}}));
    editeur.Suivante_Click();
    editeur.Command1_Click();
    EXPECT_EQ(Lit("Questions", 2), "Q3");
    EXPECT_EQ(Lit("propositions", 2), "e#f");
    // A running QCM skips a blank entry instead of asking "****".
    for (const char* s : {"Questions", "Bonnerep", "propositions"}) EXPECT_EQ(Lit(s, 3), "") << s;
    EXPECT_EQ(LitIni("NbQuestions", "Nombre", appli.Fichier("QCM.txt")), "2");
    EXPECT_EQ(editeur.Courante(), 1);
    editeur.Form_Unload();
    EXPECT_EQ(appli.Lit("QCM.txt"), Qcm({{"Q1", "A", "a#b"}, {"Q3", "A", "e#f"}}));
    EXPECT_FALSE(std::filesystem::exists(appli.Chemin() + "/qcm.txt"));
    EXPECT_FALSE(std::filesystem::exists(appli.Chemin() + "/qcmnettoyage.txt"));
}

// Out-of-range go-to texts leave question 2 in place: 40000 is beyond 32767, 32767 and 65538
// exceed the count, and "1e9" does not go to question 1. Unlike "3x" in the quiz box, "1e9" is
// read as a whole number with its exponent rather than by its leading digit.
TEST_F(EditeurQcmTest, GoToBoxStaysWithinSixteenBits) {
    Ouvre(Qcm({{"Q1", "A", "a#b"}, {"Q2", "B", "c#d"}}));
    EXPECT_TRUE(editeur.Text1_KeyDown(kToucheEntree, "2"));
    EXPECT_EQ(editeur.Courante(), 2);
    for (const char* t : {"40000", "32767", "65538", "1e9"}) {
        EXPECT_TRUE(editeur.Text1_KeyDown(kToucheEntree, t));
        EXPECT_EQ(editeur.Courante(), 2) << t;
    }
}

} // namespace
