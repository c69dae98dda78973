/*
 * Tests the commands that start and stop the quiz and the QCM and that send scores and tops to a
 * player. The commands are built on the bench's launchers, games, scores, output and texts, so the
 * effect of each command can be checked twice: in the lines read back from the bench and in the
 * game flags and buttons. The bench's Envoyes returns the lines sent at once and File the lines
 * queued, and each call empties its list, so tests drain both before the step they check.
 */
#include "games/CommandesJeux.h"
#include "games/BancJeux.h"

#include <gtest/gtest.h>

#include <functional>

using namespace zq;

namespace {

struct CommandesJeuxTest : ::testing::Test {
    // Copies the shipped question files into the bench first, so that each test launches from the
    // same questions.
    CommandesJeuxTest() { b.CopieQuestionsLivrees(); }
    // An ASSERT inside a void helper returns from the helper only; the calling test goes on and
    // fails later, on its own checks.
    void LanceQuizPerso() {
        ASSERT_TRUE(b.questions.VerifEtLitFicPerso("exemple.quiz", "quiz"));
        b.lanceurs.LanceQuizPerso("exemple.quiz");
    }
    void LanceQcmPerso() {
        ASSERT_TRUE(b.questions.VerifEtLitFicPerso("exemple.qcm", "qcm"));
        b.lanceurs.LanceQcmPerso("exemple.qcm");
    }
    // A game counts as running if its standard flag, its personal flag or its clock is still on,
    // so a stop that leaves any one of the three behind fails the check.
    bool UnQuizTourne() { return b.quiz.QuizEnCours() || b.quiz.QuizPersoEnCours() || b.quiz.quiz().Enabled(); }
    bool UnQcmTourne() { return b.qcm.QcmEnCours() || b.qcm.QcmPersoEnCours() || b.qcm.qcm().Enabled(); }

    test::BancJeux b;
    CommandesJeux commandes{b.lanceurs, b.quiz, b.qcm, *b.scores, b.banc.sortie, b.banc.textes};
};

} // namespace

// A command for a game already in the asked state only answers; the running game goes on.
TEST_F(CommandesJeuxTest, DejaDansLEtatDemande) {
    const std::string quizLance = "(st) Paul, " + b.banc.textes.T(11) + " ! (st)";
    const std::string qcmLance = "(st) Paul" + b.banc.textes.T(12) + " ! (st)";
    struct Cas {
        const char* nom;
        std::function<void()> prepare;
        std::function<void()> commande;
        std::string reponse;
        bool quizTourne, qcmTourne;
    };
    // Each case puts the games in a state (one game running, or none) and then sends the command
    // for that same state: on for a game that runs, off when nothing runs.
    const std::vector<Cas> cas = {
        {"quiz on, standard", [&] { b.lanceurs.LanceQuiz(); }, [&] { commandes.QuizOn("Paul"); }, quizLance, true,
         false},
        {"quiz on, perso", [&] { LanceQuizPerso(); }, [&] { commandes.QuizOn("Paul"); }, quizLance, true, false},
        {"qcm on, standard", [&] { b.lanceurs.LanceQcm(); }, [&] { commandes.QcmOn("Paul"); }, qcmLance, false, true},
        {"qcm on, perso", [&] { LanceQcmPerso(); }, [&] { commandes.QcmOn("Paul"); }, qcmLance, false, true},
        {"quiz off", [] {}, [&] { commandes.QuizOff("Paul"); }, "(st) Erreur, Paul, aucun quiz n'est lancé ! (st)"_cp,
         false, false},
        {"qcm off", [] {}, [&] { commandes.QcmOff("Paul"); }, "Paul : Le qcm n'est pas lancé ! Commande annulée !"_cp,
         false, false},
    };
    for (const Cas& c : cas) {
        c.prepare();
        // Both lists are drained so that only the command's answer is compared.
        b.File();
        b.Envoyes();
        // A marker value: a command that only answers must not touch the stop author.
        b.lanceurs.AuteurArretJeu = "Avant";
        c.commande();
        EXPECT_EQ(b.Envoyes(), std::vector<std::string>{c.reponse}) << c.nom;
        EXPECT_TRUE(b.File().empty()) << c.nom;
        EXPECT_EQ(UnQuizTourne(), c.quizTourne) << c.nom;
        EXPECT_EQ(UnQcmTourne(), c.qcmTourne) << c.nom;
        EXPECT_EQ(b.lanceurs.AuteurArretJeu, "Avant") << c.nom;
        // Back to no game for the next case.
        b.lanceurs.ArreteQuizPerso();
        // Both stops are called whatever the case, so a case that launched nothing also goes
        // through them.
        b.lanceurs.ArreteQcmPerso();
    }
}

// On stores the caller as AuteurArretJeu, and Off writes the name it is given into the stop line.
TEST_F(CommandesJeuxTest, LancementsEtArretsNommentLeurAuteur) {
    commandes.QuizOn("Anne");
    EXPECT_TRUE(b.quiz.QuizEnCours() && b.quiz.quiz().Enabled());
    EXPECT_EQ(b.lanceurs.AuteurArretJeu, "Anne");
    commandes.QcmOn("Marc");
    EXPECT_TRUE(b.qcm.QcmEnCours() && b.qcm.qcm().Enabled());
    // Drains the launch announcements so that only the stop lines are compared.
    b.File();
    b.Envoyes();

    commandes.QuizOff("Paul");
    EXPECT_EQ(b.Envoyes(), std::vector<std::string>{"(*) Quiz " + b.Q(26) + " Paul (*)"});
    EXPECT_FALSE(UnQuizTourne());
    commandes.QcmOff("Zoe");
    // A QCM stop sends three lines: the stop with its author, the end of the QCM and the closing
    // thanks.
    EXPECT_EQ(b.Envoyes(), (std::vector<std::string>{"(*) QCM arrêté par Zoe (*)"_cp, "Fin du QCM !",
                                                     " :-) Merci d'avoir joué avec Zenquil :-)"_cp}));
    EXPECT_FALSE(UnQcmTourne());
}

// Personal games stop with their own texts and no author, and both standard buttons go back to
// enabled "Lancer standard".
TEST_F(CommandesJeuxTest, ArretDesJeuxPersonnels) {
    LanceQuizPerso();
    LanceQcmPerso();
    b.Envoyes();
    commandes.QuizOff("Paul");
    EXPECT_EQ(b.Envoyes(), std::vector<std::string>{"(*) Quiz perso arrêté (*)"_cp});
    EXPECT_FALSE(UnQuizTourne());
    commandes.QcmOff("Paul");
    EXPECT_EQ(b.Envoyes(), (std::vector<std::string>{"(*) QCM perso arrêté (*)"_cp, "Fin du QCM !",
                                                     " :-) Merci d'avoir joué avec Zenquil :-)"_cp}));
    EXPECT_FALSE(UnQcmTourne());
    EXPECT_EQ(b.vue.Command4, (AspectBouton{"Lancer standard", CouleurJeuArrete, true}));
    EXPECT_EQ(b.vue.Command5, (AspectBouton{"Lancer standard", CouleurJeuArrete, true}));
}

TEST_F(CommandesJeuxTest, ScoresEtTopPourLeDemandeur) {
    b.scores->EnregistreScore("Anne", 4);
    // The score was saved as "Anne" and is asked for as "anne", yet the line reports 4; the
    // private message goes to the name as typed.
    commandes.Envoiscores("anne");
    commandes.AfficheTopJeux("Bob");
    commandes.AfficheTopMotus("Bob");
    const auto envoyes = b.Envoyes();
    ASSERT_EQ(envoyes.size(), 3u);
    EXPECT_EQ(envoyes[0], "/msg anne Score général : 4  - Score Motus : 0"_cp);
    EXPECT_EQ(envoyes[1], "/msg Bob  \r\nTop jeux : Anne:4   \r\n\r\n\r\n\r\n\r\n");
    // A row with no Motus point: the list is not empty, it shows nobody.
    EXPECT_EQ(envoyes[2], "/msg Bob  \r\nTop Motus : \r\n\r\n\r\n\r\n\r\n");
    // EffaceScores brings a saved score back to 0.
    commandes.EffaceScores();
    EXPECT_EQ(b.scores->LitScore("Anne"), 0);
}
