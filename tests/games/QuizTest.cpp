/*
 * Tests drive the Quiz game tick by tick through a BancJeux bench. Each quiz_Timer call is one
 * tick, and the lines the game queues are collected with the tick that produced them. The fixture
 * writes a three-question Quiz.txt, turns the standard quiz on and calls Prepare(45, 50, 25). With
 * those times the first question comes at tick 1, its hint at 46, its close at 71 and the next
 * question at 122. Answers are then sent through Traitementquiz, and the tests check the queued
 * lines, the scores and the INI counters.
 */
#include "games/BancJeux.h"

#include "core/Ini.h"

#include <gtest/gtest.h>

using namespace zq;

namespace {

// Question 2's answer repeats the question's text, and question 3's answer has an accent; later
// tests rely on both.
const std::string kQuiz = "[NbQuestions]\r\nNombre=3\r\n[Question]\r\n1=Capitale de la Suisse ?\r\n2=Le Havre ?\r\n"
                          "3=Rivière ?\r\n[Réponse]\r\n1=Berne\r\n2=Le Havre\r\n3=Genève\r\n"_cp;

struct QuizTest : ::testing::Test {
    // The file is written before MetQuizEnCours and Prepare, so the first tick finds it.
    QuizTest() {
        b.appli.Ecrit("Quiz.txt", kQuiz);
        b.quiz.MetQuizEnCours(true);
        b.quiz.Prepare(45, 50, 25);
    }
    // Runs n ticks; each queued line comes with the number of its tick since the launch.
    std::vector<std::pair<int, std::string>> Tours(int n) {
        std::vector<std::pair<int, std::string>> lignes;
        for (int i = 0; i < n; ++i) {
            // The counter is raised before the timer call, so the first tick is numbered 1.
            ++tick;
            b.quiz.quiz_Timer();
            // The queue is read after every tick, so each line carries the tick that queued it.
            for (auto& l : b.File()) lignes.emplace_back(tick, l);
        }
        return lignes;
    }
    // Expected win line: the answer as typed and the winner with the points text, then on a second
    // line, indented 15 spaces, the player's total score.
    std::string Gagne(const std::string& texte, const std::string& pseudo, const std::string& points, long score) {
        return "(*) " + texte + "(*) " + b.Q(8) + " " + pseudo + " !  - " + points + ".\r\n" + std::string(15, ' ') +
               b.Q(7) + " " + pseudo + " : " + std::to_string(score);
    }
    std::string Trouve() { return "(*) " + b.Q(22) + " 50 " + b.Q(19) + " (*) (*)"; }
    // The close line when nobody found the answer; it differs from Trouve by a second space after
    // the first marker.
    std::string PasTrouve() { return "(*)  " + b.Q(21) + " 50 " + b.Q(19) + " (*) (*)"; }

    test::BancJeux b;
    int tick = 0;
};

} // namespace

// The first and last characters stay visible and the letters between become " _ ", while
// apostrophes, hyphens, commas and guillemets stay in place. An answer of three characters, such
// as "Loi", gets no mask at all.
TEST(MasqueIndice, PremiereEtDerniereLettresGardees) {
    const std::pair<std::string, std::string> cas[] = {
        {"Le Havre", "L _       _  _  _  _ e"},
        {"Lion", "L _  _ n"},
        {"Loi", ""},
        {"l'a-b,c", "l  '   _   -   _   ,  c"},
        {"«xy»"_cp, "«"_cp + " _  _ " + "»"_cp},
        {"a«b»c"_cp, "a  «  "_cp + " _ " + "  »  "_cp + "c"},
    };
    for (const auto& [reponse, masque] : cas) EXPECT_EQ(Quiz::MasqueIndice(reponse), masque) << reponse;
}

// Nobody answers during 122 ticks, so the run shows the whole cycle: question, hint, close and the
// next question. Numero then holds 2.
TEST_F(QuizTest, CycleSansReponseAvecLesTempsParDefaut) {
    const auto lignes = Tours(122);
    const std::vector<std::pair<int, std::string>> attendu = {
        {1, "N° 1 - Capitale de la Suisse ?"_cp},
        {46, " " + b.Q(20) + " : B _  _  _ e"},
        {71, PasTrouve()},
        {122, "N° 2 - Le Havre ?"_cp},
    };
    EXPECT_EQ(lignes, attendu);
    EXPECT_EQ(LitIni("Derniere", "Numero", b.appli.Fichier("Quiz.txt")), "2");
    EXPECT_EQ(b.quiz.NumQuestionQuiz, 2);
    EXPECT_EQ(b.quiz.NbQuestionsQuiz, 3);
}

// An answer at tick 10 comes before the hint, so it earns 2 points and resets inactivite.
TEST_F(QuizTest, BonneReponseALaDixiemeSeconde) {
    Tours(10);
    b.quiz.Traitementquiz("berne", "Paul");
    EXPECT_EQ(b.File(), (std::vector<std::string>{Gagne("berne", "Paul", b.Q(6), 2)}));
    EXPECT_EQ(b.scores->LitScore("Paul"), 2);
    EXPECT_EQ(b.inactivite, 0);
    // A second right answer and the answer after the close are ignored.
    b.quiz.Traitementquiz("Berne", "Anne");
    EXPECT_TRUE(b.File().empty());
    // The close comes one tick after the find (tick 11), and the next question comes 51 ticks
    // later.
    const auto lignes = Tours(52);
    const std::vector<std::pair<int, std::string>> attendu = {{11, Trouve()}, {62, "N° 2 - Le Havre ?"_cp}};
    EXPECT_EQ(lignes, attendu); // no hint ever
    EXPECT_TRUE(b.quiz.QuizActif == false && b.quiz.QuizTrouve == false);
    EXPECT_EQ(b.scores->LitScore("Anne"), 0);
}

TEST_F(QuizTest, ReponsesAcceptees) {
    // Setting Numero to 2 makes question 3, whose answer is Genève, the next one asked.
    EcritIni("Derniere", "Numero", "2", b.appli.Fichier("Quiz.txt")); // next: "Genève"
    Tours(1);
    const struct {
        std::string texte;
        bool juste;
    } cas[] = {
        {"", false},      {"Geneve ", false},  {"Gen eve", false},  {"Genèves"_cp, false},
        {"GENEVE", true}, {"genève"_cp, true}, {"GENÈVE"_cp, true},
    };
    for (const auto& c : cas) {
        // QuizTrouve is cleared before each case so every text is judged against an open question.
        b.quiz.QuizTrouve = false;
        b.quiz.Traitementquiz(c.texte, "Paul");
        EXPECT_EQ(b.quiz.QuizTrouve, c.juste) << c.texte;
        EXPECT_EQ(b.File().size(), c.juste ? 1u : 0u) << c.texte;
    }
}

TEST_F(QuizTest, ApresLIndiceLaQuestionNeVautPlusQuUnPoint) {
    // The hint comes at tick 46, so an answer at tick 50 is worth only 1 point.
    Tours(50);
    b.quiz.Traitementquiz("Berne", "Paul");
    EXPECT_EQ(b.File(), (std::vector<std::string>{Gagne("Berne", "Paul", b.Q(5), 1)}));
    b.scores->EnregistreScore("Anne", 10);
    // The next question's answer has three letters: no mask, and it stays worth two points.
    EcritIni("Derniere", "Numero", "2", b.appli.Fichier("Quiz.txt"));
    // Replacing answer 3 with a three-letter word means question 3 gets no mask; its hint tick
    // (147) queues a different line.
    EcritIni("Réponse"_cp, "3", "Aar", b.appli.Fichier("quiz.txt"));
    const std::vector<std::pair<int, std::string>> attendu = {
        {51, Trouve()}, {102, "N° 3 - Rivière ?"_cp}, {147, " " + b.Q(17) + " ;-) "}};
    EXPECT_EQ(Tours(100), attendu);
    b.quiz.Traitementquiz("aar", "Anne");
    // Anne's 10 becomes 12, which shows the unmasked question kept its 2 points.
    EXPECT_EQ(b.scores->LitScore("Anne"), 12);
}

TEST_F(QuizTest, ReponseDonneeQuandPersonneNATrouve) {
    // With AfficheRepQuiz the close line adds a second line, indented 17 spaces, that gives the
    // answer.
    b.reglages.AfficheRepQuiz = true;
    const auto lignes = Tours(71);
    ASSERT_EQ(lignes.size(), 3u);
    EXPECT_EQ(lignes[2].second, "(*) " + b.Q(21) + " 50 " + b.Q(19) + " (*)\r\n" + std::string(17, ' ') + "(*) " +
                                    b.Q(28) + " : Berne (*)");
    EXPECT_TRUE(b.quiz.QuizQuestionClose);
}

TEST_F(QuizTest, QuestionPiegeBonneReponsePuisKick) {
    // On a trap question the right answer still scores 2 points, then a /kick line for the winner
    // follows and piege is cleared. A 300 pause is recorded.
    b.piege = true;
    Tours(3);
    b.quiz.Traitementquiz("Berne", "Paul");
    EXPECT_EQ(b.File(), (std::vector<std::string>{Gagne("Berne", "Paul", b.Q(6), 2), "/kick Paul " + b.Q(33)}));
    EXPECT_FALSE(b.piege);
    EXPECT_EQ(b.scores->LitScore("Paul"), 2);
    EXPECT_EQ(b.banc.sommeil.Pauses().back(), 300);
}

TEST_F(QuizTest, QuizPersonnelSansNumeros) {
    // SansNumQuestion drops the "N° n - " prefix.
    b.reglages.SansNumQuestion = true;
    b.appli.Ecrit("villes.quiz", "Q:Capitale de la France ?\r\nR: Paris\r\nQ:Capitale de l'Italie ?\r\nR:Rome\r\n");
    ASSERT_TRUE(b.questions.VerifEtLitFicPerso("villes.quiz", "quiz"));
    b.quiz.MetQuizEnCours(false);
    b.quiz.MetQuizPersoEnCours(true);
    // The game gets its own copy of the parsed list.
    b.quiz.QuestionsQuizPerso = b.questions.QuestionsQuizPerso;
    b.quiz.CleFichierQuizPerso = "villes.quiz";
    const auto lignes = Tours(1);
    EXPECT_EQ(lignes, (std::vector<std::pair<int, std::string>>{{1, "Capitale de la France ?"}}));
    // "Paris" matches the trimmed " Paris" from the file.
    b.quiz.Traitementquiz("Paris", "Paul");
    EXPECT_EQ(b.scores->LitScore("Paul"), 2);
    // The personal counter is stored in QuestPers.txt under CleFichierQuizPerso, and the standard
    // Numero is left empty.
    EXPECT_EQ(LitIni("Derniere", "villes.quiz", b.appli.Fichier("QuestPers.txt")), "1");
    EXPECT_EQ(LitIni("Derniere", "Numero", b.appli.Fichier("Quiz.txt")), "");
}

TEST_F(QuizTest, ReprendreApresUnePause) {
    Tours(5);
    // This call only empties the queue of the first five ticks.
    b.File();
    b.quiz.quiz().SetEnabled(false);
    // Resuming turns the timer back on and moves CompteurQuiz to 115. That is why the hint and the
    // close come in the next ticks and the next question at tick 12.
    b.quiz.ReprendApresPause();
    EXPECT_TRUE(b.quiz.quiz().Enabled());
    EXPECT_EQ(b.quiz.CompteurQuiz, 115);
    // The open question gets its hint and its close at once, the next question within seconds.
    const auto lignes = Tours(7);
    ASSERT_EQ(lignes.size(), 3u);
    EXPECT_EQ(lignes[0].second.substr(0, b.Q(20).size() + 1), " " + b.Q(20));
    EXPECT_EQ(lignes[1].second, PasTrouve());
    EXPECT_EQ(lignes[2], (std::pair<int, std::string>{12, "N° 2 - Le Havre ?"_cp}));
}

TEST_F(QuizTest, LAncienneReponseNeCompteQuAvecLaQuestion) {
    Tours(1);
    // A second Prepare starts a new launch, so the answer to the question shown before is ignored:
    // nothing is queued and nothing is scored.
    b.quiz.Prepare(45, 50, 25); // a new launch
    b.quiz.Traitementquiz("Berne", "Paul");
    EXPECT_TRUE(b.File().empty());
    EXPECT_EQ(b.scores->LitScore("Paul"), 0);
}
