/*
 * Tests the question files used by the games. Personal .quiz and .qcm files are parsed into
 * QuestionsQuizPerso and QuestionsQcmPerso, and the standard Quiz.txt and QCM.txt are counted and
 * checked for completeness. The per-file "Derniere" counters are written to INI files, the QCM
 * order is drawn at random, and question numbers can be shown or hidden. Each TEST_F gets a fresh
 * Questions fixture whose QuestionsFichiers works with the fixture's settings, recorded view and
 * scripted random source. Files live in a temporary application folder. The usual order is to
 * write a file with appli.Ecrit, call the reader, then inspect the public members or read the INI
 * values back with LitIni.
 */
#include "games/BancJeux.h"
#include "games/QuestionsFichiers.h"

#include "core/Ini.h"
#include "core/Texte.h"
#include "platform/Cp1252.h"
#include "support/AppliTemp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

using namespace zq;

namespace {

using test::Donnee;

// Members are built in declaration order, so hasard exists before aleatoire, and reglages, vue and
// aleatoire all exist before questions is constructed from them.
struct Questions : ::testing::Test {
    // Temporary application folder: Ecrit writes a file into it, Lit reads one back and Fichier
    // gives a file's full path.
    test::AppliTemp appli;
    ReglagesJeux reglages;
    test::VueEnregistree vue;
    HasardScripte hasard;
    Aleatoire aleatoire{hasard};
    QuestionsFichiers questions{reglages, vue, aleatoire};
};

} // namespace

// The expected results follow one rule: dernier + 1 while that stays within 1..nombre, otherwise
// 1. So 9 of 10 gives 10, 10 of 10 wraps to 1, the out-of-range 12 and -4 both give 1, and a count
// of 0 still yields 1.
TEST(NumeroSuivant, RevientAUnApresLaDerniereEtHorsLimites) {
    const struct {
        long dernier, nombre, attendu;
    } cas[] = {
        {0, 10, 1}, {3, 10, 4}, {9, 10, 10}, {10, 10, 1}, {12, 10, 1}, {-4, 10, 1}, {0, 0, 1},
    };
    // The streamed "dernier/nombre" names the failing case in the test output.
    for (const auto& c : cas) EXPECT_EQ(NumeroSuivant(c.dernier, c.nombre), c.attendu) << c.dernier << "/" << c.nombre;
}

// The first six files are accepted: the three line-end styles, blanks, an empty line in the
// answer's place and a trailing question left without answer. The last four are refused as a
// whole: lowercase prefixes, a leading empty line, a title line and a leading byte-order mark.
TEST_F(Questions, FichiersQuizPersonnels) {
    const struct {
        const char* nom;
        std::string contenu;
        bool accepte;
        std::vector<QuestionPerso> attendu;
    } cas[] = {
        {"cinq.quiz", "Q:Un ?\r\nR:1\r\n\r\nQ:Deux ?\r\nR:2\r\n", true, {{"Un ?", "1", ""}, {"Deux ?", "2", ""}}},
        {"lf.quiz", "Q:Un ?\nR:1\n\n\nQ:Deux ?\nR:2", true, {{"Un ?", "1", ""}, {"Deux ?", "2", ""}}},
        {"cr.quiz", "Q:Un ?\rR:1\rQ:Deux ?\rR:2\r", true, {{"Un ?", "1", ""}, {"Deux ?", "2", ""}}},
        // The answer is trimmed so that a trimmed room line can match; the question is kept as is.
        {"blancs.quiz", "Q: Capitale ?\r\nR:  Paris \r\n", true, {{" Capitale ?", "Paris", ""}}},
        // An empty line where the answer is expected takes the answer's place: the pair is dropped.
        {"decale.quiz", "Q:Un ?\r\n\r\nQ:Deux ?\r\nR:2\r\n", true, {{"Deux ?", "2", ""}}},
        {"queue.quiz", "Q:Un ?\r\nR:1\r\nQ:Sans reponse ?\r\n", true, {{"Un ?", "1", ""}}},
        {"minuscule.quiz", "Q:Un ?\r\nr:1\r\nq:Deux ?\r\nR:2\r\n", false, {}},
        {"blanc.quiz", "\r\nQ:Un ?\r\nR:1\r\n", false, {}},
        {"titre.quiz", "Mon quiz\r\nQ:Un ?\r\nR:1\r\n", false, {}},
        {"bom.quiz", "\xEF\xBB\xBFQ:Un ?\r\nR:1\r\n", false, {}},
    };
    for (const auto& c : cas) {
        appli.Ecrit(c.nom, c.contenu);
        // Seeding an old entry before each read shows that an accepted file replaces the previous
        // list instead of appending to it.
        questions.QuestionsQuizPerso = {{"ancienne", "x", ""}};
        EXPECT_EQ(questions.VerifEtLitFicPerso(c.nom, "quiz"), c.accepte) << c.nom;
        // Only accepted files have their list compared; what a refused file leaves in
        // QuestionsQuizPerso is not checked.
        if (c.accepte) {
            EXPECT_EQ(questions.QuestionsQuizPerso, c.attendu) << c.nom;
        }
    }
}

TEST_F(Questions, FichiersQcmPersonnels) {
    const std::string triple1 = "Q:Un ?\r\nR:B\r\nP:a # b#c\r\n";
    const std::string triple2 = "Q:Deux ?\r\nR: C\r\nP:x#y#z\r\n";
    // The comma expression writes a.qcm first and then passes its name, so the file exists before
    // VerifEtLitFicPerso opens it.
    EXPECT_TRUE(questions.VerifEtLitFicPerso((appli.Ecrit("a.qcm", triple1 + triple2), "a.qcm"), "qcm"));
    // Options are kept as they stand in the file; the letter without its blanks.
    EXPECT_EQ(questions.QuestionsQcmPerso,
              (std::vector<QuestionPerso>{{"Un ?", "B", "a # b#c"}, {"Deux ?", "C", "x#y#z"}}));

    // One empty line shifts every later triple: they all fail their prefixes.
    appli.Ecrit("b.qcm", triple1 + "\r\n" + triple2 + triple2);
    // The file is still accepted even though only the first triple survives the shift.
    EXPECT_TRUE(questions.VerifEtLitFicPerso("b.qcm", "qcm"));
    EXPECT_EQ(questions.QuestionsQcmPerso.size(), 1u);

    // A final triple with no P: line is dropped, leaving one question.
    appli.Ecrit("c.qcm", triple1 + "Q:Trois ?\r\nR:A\r\n");
    EXPECT_TRUE(questions.VerifEtLitFicPerso("c.qcm", "qcm"));
    EXPECT_EQ(questions.QuestionsQcmPerso.size(), 1u);

    // Here the P: line comes before R:, and the whole file is refused rather than just that
    // triple.
    appli.Ecrit("d.qcm", "Q:Un ?\r\nP:a#b\r\nR:A\r\n");
    EXPECT_FALSE(questions.VerifEtLitFicPerso("d.qcm", "qcm"));
}

// The lookup ignores case (Animaux.QUIZ is found as animaux.quiz). A missing file, a name with a
// parent-folder part and a kind that does not match the file's extension are all refused.
TEST_F(Questions, NomsDeFichiersPersonnels) {
    appli.Ecrit("Animaux.QUIZ", "Q:Un ?\r\nR:1\r\n");
    EXPECT_TRUE(questions.VerifEtLitFicPerso("animaux.quiz", "quiz"));
    EXPECT_FALSE(questions.VerifEtLitFicPerso("absent.quiz", "quiz"));
    EXPECT_FALSE(questions.VerifEtLitFicPerso("../Animaux.QUIZ", "quiz"));
    EXPECT_FALSE(questions.VerifEtLitFicPerso("Animaux.QUIZ", "autre"));
}

// The example files come from the test data through Donnee, so a change to those files shows up
// here.
TEST_F(Questions, ExemplesLivresAvecLeRobot) {
    appli.Ecrit("exemple.quiz", Donnee("exemple.quiz"));
    appli.Ecrit("exemple.qcm", Donnee("exemple.qcm"));
    ASSERT_TRUE(questions.VerifEtLitFicPerso("exemple.quiz", "quiz"));
    ASSERT_TRUE(questions.VerifEtLitFicPerso("exemple.qcm", "qcm"));
    EXPECT_EQ(questions.QuestionsQuizPerso.front(),
              (QuestionPerso{"Comment appelle-t-on le petit de l'ours ?", "Ourson", ""}));
    EXPECT_EQ(questions.QuestionsQcmPerso.front(),
              (QuestionPerso{"Quelle est la capitale de la Colombie ?", "C", "Carthagène#Medellín#Bogota#Cali"_cp}));
    EXPECT_TRUE(ContientQuestionQuizComplete(questions.QuestionsQuizPerso));
    EXPECT_TRUE(ContientQuestionQcmComplete(questions.QuestionsQcmPerso));
    // Every QCM question in the example must be complete, not just the first.
    for (const auto& q : questions.QuestionsQcmPerso) EXPECT_TRUE(QuestionQcmComplete(q)) << q.Question;
}

// The standard quiz hands out 1, 2, 3 and then wraps to 1. Each number is written to [Derniere]
// Numero as soon as it is drawn, without losing the file's other keys.
TEST_F(Questions, QuestionSuivanteEnOrdreDuFichierEcriteAussitot) {
    appli.Ecrit("quiz.txt", "[NbQuestions]\r\nNombre=3\r\n");
    // FichierQuizStandard resolves to the quiz.txt written just above; the test reads that same
    // file back through appli.Lit.
    const std::string fichier = FichierQuizStandard();
    std::vector<long> suite;
    for (int i = 0; i < 4; ++i) suite.push_back(questions.ProchaineQuestionStandard(fichier, 3));
    EXPECT_EQ(suite, (std::vector<long>{1, 2, 3, 1}));
    EXPECT_EQ(LitIni("Derniere", "Numero", fichier), "1");
    EXPECT_NE(appli.Lit("quiz.txt").find("Nombre=3\r\n"), std::string::npos); // rest of the file kept

    // A stored 12 is beyond the count of 10, so NumeroSuivant sends the next question back to 1.
    EcritIni("Derniere", "Numero", "12", fichier);
    EXPECT_EQ(questions.ProchaineQuestionStandard(fichier, 10), 1);

    // Personal counters go to QuestPers.txt under the file name, so Films.qcm and Autre.quiz count
    // separately.
    EXPECT_EQ(questions.ProchaineQuestionPerso("Films.qcm", 5), 1);
    EXPECT_EQ(questions.ProchaineQuestionPerso("films.qcm", 5), 2); // keys match without regard to case
    EXPECT_EQ(questions.ProchaineQuestionPerso("Autre.quiz", 5), 1);
    // The static reader returns 2 for Films.qcm after its two draws, whatever case was used for
    // the name.
    EXPECT_EQ(QuestionsFichiers::DerniereQuestionPerso("Films.qcm"), 2);
    EXPECT_EQ(LitIni("Derniere", "Autre.quiz", appli.Fichier("QuestPers.txt")), "1");
}

// The real Quiz.txt and QCM.txt from the test data must count more than 100 quiz questions. The
// QCM count must equal the file's own NbQuestions Nombre. Small files then show that incomplete
// entries leave nothing to ask.
TEST_F(Questions, FichiersStandardsEtQuestionsCompletes) {
    appli.Ecrit("Quiz.txt", Donnee("Quiz.txt"));
    appli.Ecrit("QCM.txt", Donnee("QCM.txt"));
    const ContenuStandard quiz = ContenuQuizStandard();
    EXPECT_GT(quiz.nombre, 100);
    EXPECT_TRUE(quiz.uneComplete);
    EXPECT_EQ(ContenuQcmStandard().nombre, CInt(Val(LitIni("NbQuestions", "Nombre", FichierQcmStandard()))));
    EXPECT_EQ(QuestionQuizStandard(1).Question, "Quelle est la capitale de l'Australie ?");
    // The answer is read from the accented answer section, so an empty string here would mean the
    // section name was not matched.
    EXPECT_FALSE(QuestionQuizStandard(1).Reponse.empty()); // [Réponse], accented section name
    const QuestionPerso qcm1 = QuestionQcmStandard(1);
    EXPECT_TRUE(QuestionQcmComplete(qcm1));
    // A QCM answer is a single letter naming the right option.
    EXPECT_EQ(qcm1.Reponse.size(), 1u);

    // Entries without an answer or options, or no entry at all, leave nothing to ask.
    appli.Ecrit("Quiz.txt", "[NbQuestions]\r\nNombre=2\r\n[Question]\r\n1=Un ?\r\n2=Deux ?\r\n[R\xE9ponse]\r\n1=\r\n");
    EXPECT_FALSE(ContenuQuizStandard().uneComplete);
    // Both QCM questions have their letter, but the options are empty for 1 and absent for 2.
    appli.Ecrit("QCM.txt", "[NbQuestions]\r\nNombre=2\r\n[Questions]\r\n1=Un ?\r\n2=Deux ?\r\n[Bonnerep]\r\n1=A\r\n"
                           "2=B\r\n[propositions]\r\n1=\r\n");
    EXPECT_FALSE(ContenuQcmStandard().uneComplete);
    // The second argument of FichierQcm is the Nombre text; a count of "0" leaves no question to
    // ask.
    appli.Ecrit("QCM.txt", test::FichierQcm(3, "0"));
    EXPECT_FALSE(ContenuQcmStandard().uneComplete);
}

// The count goes no further than the questions the file holds; a question beyond the count is
// not asked, so it does not count either.
TEST_F(Questions, CompteBorneParCeQueLeFichierContient) {
    // Header shared by the hand-written cases below; each case appends its count and sections.
    const std::string quiz = "[NbQuestions]\r\nNombre=";
    const struct {
        const char* nom;
        std::string contenu;
        long nombre;
        bool complete;
    } cas[] = {
        {"compte juste", test::FichierQuiz(3, "3"), 3, true},
        {"compte immense", test::FichierQuiz(2, "2147483647"), 2, true},
        {"compte au-dela de 32 bits", test::FichierQuiz(2, "99999999999"), 2, true},
        {"compte plus court", test::FichierQuiz(5, "2"), 2, true},
        {"sans compte", test::FichierQuiz(2, ""), 0, false},
        {"compte negatif", test::FichierQuiz(2, "-3"), 0, false},
        {"trou puis question sans reponse", quiz + "10\r\n[Question]\r\n1=Un\r\n7=Sept\r\n[R\xE9ponse]\r\n1=un\r\n", 7,
         true},
        {"reponse sans question", quiz + "10\r\n[Question]\r\n[R\xE9ponse]\r\n4=quatre\r\n", 4, false},
        {"complete seulement au-dela du compte",
         quiz + "1\r\n[Question]\r\n1=Un\r\n2=Deux\r\n[R\xE9ponse]\r\n2=deux\r\n", 1, false},
        {"valeurs vides", quiz + "3\r\n[Question]\r\n1=Un\r\n3=\r\n[R\xE9ponse]\r\n1=un\r\n3=\r\n", 1, true},
        {"cles que les numeros ne nomment pas",
         quiz + "9\r\n[Question]\r\n01=Un\r\n2a=Deux\r\n+3=Trois\r\n[R\xE9ponse]\r\n01=un\r\n2a=deux\r\n+3=trois\r\n",
         0, false},
        {"sections en casse melangee", quiz + "2\r\n[QUESTION]\r\n2=Deux\r\n[r\xC9PONSE]\r\n2=deux\r\n", 2, true},
    };
    // The same Quiz.txt is overwritten on each pass, so every case is read from scratch.
    for (const auto& c : cas) {
        appli.Ecrit("Quiz.txt", c.contenu);
        const ContenuStandard contenu = ContenuQuizStandard();
        EXPECT_EQ(contenu.nombre, c.nombre) << c.nom;
        EXPECT_EQ(contenu.uneComplete, c.complete) << c.nom;
    }
    // The QCM's count is a 16-bit number: a question numbered past it is not asked.
    appli.Ecrit("QCM.txt", "[NbQuestions]\r\nNombre=2147483647\r\n[Questions]\r\n1=Un ?\r\n40000=Loin ?\r\n"
                           "[propositions]\r\n1=a#b\r\n40000=a#b\r\n[Bonnerep]\r\n1=A\r\n40000=A\r\n");
    // With Nombre far above 40000, only question 1 is counted.
    EXPECT_EQ(ContenuQcmStandard().nombre, 1);
    appli.Ecrit("QCM.txt", "[NbQuestions]\r\nNombre=40000\r\n[Questions]\r\n40000=Loin ?\r\n[propositions]\r\n"
                           "40000=a#b\r\n[Bonnerep]\r\n40000=A\r\n");
    // Even a count of exactly 40000 leaves the lone question 40000 unasked.
    EXPECT_FALSE(ContenuQcmStandard().uneComplete);
}

// Building the order for 7 questions calls the view twice, true then false, and puts CurseurOrdre
// back at 1. The first seven draws are a permutation of 1..7, and the next seven repeat it in the
// same order.
TEST_F(Questions, OrdreAleatoireChaqueQuestionUneFoisPuisLeMemeOrdre) {
    questions.CreationTableauAleatoireQcm(7);
    EXPECT_EQ(vue.calculs, (std::vector<bool>{true, false}));
    EXPECT_EQ(questions.CurseurOrdre, 1);
    std::vector<int> premier, second;
    for (int i = 0; i < 7; ++i) premier.push_back(questions.ProchaineQuestionAleatoire());
    for (int i = 0; i < 7; ++i) second.push_back(questions.ProchaineQuestionAleatoire());
    EXPECT_EQ(premier, second);
    std::vector<int> tries = premier;
    std::sort(tries.begin(), tries.end());
    EXPECT_EQ(tries, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
}

// PrefixeNumero gives "N° 12 - " while numbers are shown and an empty string once they are hidden.
// Each switch updates the setting, sets the view's label to offer the opposite choice, writes
// SansNumQuest to config.ini and refreshes the view once.
TEST_F(Questions, NumerosAffichesOuCaches) {
    EXPECT_EQ(questions.PrefixeNumero(12), "N° 12 - "_cp);
    questions.PasseSansNumQuest();
    EXPECT_TRUE(reglages.SansNumQuestion);
    EXPECT_EQ(vue.QuestionsAvecOuSansNum, "Avec affichage des n° de questions"_cp);
    EXPECT_EQ(LitIni("Paramètres"_cp, "SansNumQuest", appli.Fichier("config.ini")), "1");
    EXPECT_EQ(questions.PrefixeNumero(12), "");
    questions.PasseAvecNumQuest();
    EXPECT_FALSE(reglages.SansNumQuestion);
    EXPECT_EQ(vue.QuestionsAvecOuSansNum, "Sans affichage des n° de questions"_cp);
    EXPECT_EQ(LitIni("Paramètres"_cp, "SansNumQuest", appli.Fichier("config.ini")), "0");
    EXPECT_EQ(vue.actualisations, 2);

    // config.ini can no longer be replaced: nothing changes.
    std::filesystem::remove(Cp1252VersUtf8(appli.Fichier("config.ini")));
    // A folder now stands where config.ini was, so writing the file fails.
    std::filesystem::create_directory(Cp1252VersUtf8(appli.Fichier("config.ini")));
    EXPECT_FALSE(questions.PasseSansNumQuest());
    EXPECT_FALSE(reglages.SansNumQuestion);
    EXPECT_EQ(vue.QuestionsAvecOuSansNum, "Sans affichage des n° de questions"_cp);
    // The unchanged refresh count shows the view is not refreshed when the switch fails.
    EXPECT_EQ(vue.actualisations, 2);
}
