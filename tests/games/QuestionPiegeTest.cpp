/*
 * Tests the trap question. A one-minute timer counts played minutes up to a drawn period, then
 * arms a flag shared with the question games. A game that finds the flag armed kicks the author of
 * the next right answer, using quiz text 33, and disarms it. The configured period is read from
 * text with a floor and a default, and each drawn period differs from it by a non-zero random
 * step.
 */
#include "games/QuestionPiege.h"
#include "games/BancMiniJeux.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

using namespace zq;

namespace {

struct QuestionPiegeTest : ::testing::Test {
    // Advances the virtual scheduler by n whole minutes, firing the minute timer once per minute.
    void Minutes(int n) { b.banc.ordonnanceur.Avance(60000LL * n); }

    test::BancMiniJeux m;
    // Aliases the bench inside m, so the trap and m's mini games share one b.piege flag.
    test::BancJeux& b = m.b;
    ReglagesSalle reglagesSalle;
    VeilleSalle veille;
    QuestionPiege piege{b.banc.ordonnanceur, b.banc.hasard, reglagesSalle, veille, b.piege};
};

// Runs 100 first draws against four second draws on a separate scheduler and collects every period
// that comes out.
std::set<int> Periodes(int configuree) {
    HorlogeVirtuelle horloge;
    OrdonnanceurVirtuel ordonnanceur{horloge};
    HasardScripte hasard;
    ReglagesSalle reglages;
    VeilleSalle veille;
    bool armee = false;
    QuestionPiege p{ordonnanceur, hasard, reglages, veille, armee};
    std::set<int> vues;
    for (int k = 0; k < 100; ++k) {
        for (double r2 : {0.0, 0.485, 0.495, 0.99}) {
            hasard.Ajoute(k / 100.0);
            hasard.Ajoute(r2);
            p.TirePeriode(configuree);
            vues.insert(p.PeriodeQuestionInterdite);
        }
    }
    return vues;
}

} // namespace

TEST(QuestionPiegePeriode, ValeurConfiguree) {
    // An empty text gives 30, while values under 15 and non-numbers give 15. "20.5" keeps its
    // whole part, and large values are kept.
    const std::pair<const char*, int> cas[] = {{"", 30},   {"30", 30},  {"10", 15},   {"14", 15},  {"15", 15},
                                               {"45", 45}, {"abc", 15}, {"20.5", 20}, {"240", 240}};
    for (const auto& [texte, attendu] : cas) EXPECT_EQ(QuestionPiege::PeriodeConfiguree(texte), attendu) << texte;
}

TEST(QuestionPiegePeriode, EcartAuHasardJamaisNul) {
    // Around 30 the step reaches 6, giving 24 to 36 without 30. Around 15 it reaches 3.
    std::set<int> p30, p15, p32;
    for (int i = 24; i <= 36; ++i)
        if (i != 30) p30.insert(i);
    p15 = {12, 13, 14, 16, 17, 18};
    // Real division: 32 / 5 x 0.99 gives a spread of 7.
    for (int i = 25; i <= 39; ++i)
        if (i != 32) p32.insert(i);
    EXPECT_EQ(Periodes(QuestionPiege::PeriodeConfiguree("30")), p30);
    EXPECT_EQ(Periodes(QuestionPiege::PeriodeConfiguree("")), p30);
    EXPECT_EQ(Periodes(QuestionPiege::PeriodeConfiguree("10")), p15);
    EXPECT_EQ(Periodes(32), p32);
}

TEST_F(QuestionPiegeTest, TirageVersLeHautOuLeBas) {
    // r = Int(r2 x 100) + 1: 49 goes down, 50 goes up.
    b.banc.hasard.Ajoute(0.0);
    b.banc.hasard.Ajoute(0.485);
    // The first draw sets the size of the step: 0.0 gives 1, so the period is 29. With 0.999 the
    // step is 6, so the period is 36.
    piege.TirePeriode(30);
    EXPECT_EQ(piege.PeriodeQuestionInterdite, 29);
    b.banc.hasard.Ajoute(0.999);
    b.banc.hasard.Ajoute(0.495);
    piege.TirePeriode(30);
    EXPECT_EQ(piege.PeriodeQuestionInterdite, 36);
}

TEST_F(QuestionPiegeTest, ArmeApresLaPeriodeEnMinutesDeJeu) {
    // The timer runs from construction, every 60000 ms.
    EXPECT_TRUE(piege.TimerQuestionInterdite().Enabled());
    EXPECT_EQ(piege.TimerQuestionInterdite().Interval(), 60000);
    reglagesSalle.AvecQuestionInterdite = true;
    piege.PeriodeQuestionInterdite = 3;
    Minutes(2);
    EXPECT_FALSE(b.piege);
    EXPECT_EQ(piege.CompteurQuestionInterdite, 2);

    // Paused minutes and minutes with the feature off are not counted.
    veille.JeuxEnPause = true;
    Minutes(10);
    veille.JeuxEnPause = false;
    reglagesSalle.AvecQuestionInterdite = false;
    Minutes(10);
    EXPECT_EQ(piege.CompteurQuestionInterdite, 2);
    EXPECT_FALSE(b.piege);

    reglagesSalle.AvecQuestionInterdite = true;
    // The third counted minute reaches the period of 3, arms the trap and restarts the count from
    // 0.
    Minutes(1);
    EXPECT_TRUE(b.piege);
    EXPECT_EQ(piege.CompteurQuestionInterdite, 0);
    // Armed, the count goes on; arming again changes nothing.
    Minutes(5);
    EXPECT_TRUE(b.piege);
    EXPECT_EQ(piege.CompteurQuestionInterdite, 2);
    // Switching the feature off leaves an armed trap armed.
    reglagesSalle.AvecQuestionInterdite = false;
    Minutes(5);
    EXPECT_TRUE(b.piege);

    piege.Reinitialise();
    EXPECT_FALSE(b.piege);
    EXPECT_EQ(piege.CompteurQuestionInterdite, 0);
}

// Each question game kicks the author of the right answer that finds the trap armed, after its
// announcement, once; the player keeps the points.
TEST_F(QuestionPiegeTest, LesJeuxDeclenchentLePiege) {
    // pose sets up a question with a known answer, and repond gives the right answer as Paul.
    // points is what one right answer earns in that game.
    struct Cas {
        const char* jeu;
        std::function<void(test::BancMiniJeux&)> pose;
        std::function<void(test::BancMiniJeux&)> repond;
        long points;
    };
    const Cas cas[] = {
        {"fouras", [](auto& mm) { mm.fouras.ReponseFouras = "lune"; },
         [](auto& mm) { mm.fouras.TraitementFouras("Lune", "Paul"); }, 3},
        {"maths", [](auto& mm) { mm.maths.ReponseMaths = "42"; },
         [](auto& mm) { mm.maths.TraitementMaths("42", "Paul"); }, 1},
        {"mots", [](auto& mm) { mm.mots.MotMelange = "kiwi"; },
         [](auto& mm) { mm.mots.TraitementMotsMel("KIWI", "Paul"); }, 1},
    };
    for (const auto& c : cas) {
        // Each game gets a fresh bench, so the flag, queue, pauses and scores start clean.
        test::BancMiniJeux mm;
        mm.b.piege = true;
        c.pose(mm);
        c.repond(mm);
        const auto file = mm.b.File();
        // The answer's announcement comes first, then the kick. One pause of 300 is recorded.
        ASSERT_EQ(file.size(), 2u) << c.jeu;
        EXPECT_EQ(file[1], "/kick Paul " + mm.b.Q(33)) << c.jeu;
        EXPECT_FALSE(mm.b.piege) << c.jeu;
        EXPECT_EQ(mm.b.banc.sommeil.Pauses(), std::vector<int>{300}) << c.jeu;
        EXPECT_EQ(mm.b.scores->LitScore("Paul"), c.points) << c.jeu;

        // Disarmed: the next right answer only scores.
        c.pose(mm);
        c.repond(mm);
        EXPECT_EQ(mm.b.File().size(), 1u) << c.jeu;
        EXPECT_EQ(mm.b.scores->LitScore("Paul"), 2 * c.points) << c.jeu;
    }
}

TEST_F(QuestionPiegeTest, ResteArmeSurLesQuestionsSansReponse) {
    b.appli.Ecrit("maths.txt",
                  "[NbQuestions]\r\nNombre=2\r\n[Question]\r\n1=1 + 1\r\n2=2 + 2\r\n[Réponse]\r\n1=2\r\n2=4\r\n"_cp);
    reglagesSalle.AvecQuestionInterdite = true;
    piege.PeriodeQuestionInterdite = 1;
    Minutes(1);
    ASSERT_TRUE(b.piege);
    m.maths.MathsOn("Anne");
    // Three wrong answers to three maths questions leave the trap armed.
    for (int i = 0; i < 3; ++i) {
        m.maths.EnvoieQuizMaths();
        m.maths.TraitementMaths("5", "Paul");
    }
    EXPECT_TRUE(b.piege);
    b.File();
    // Only the right answer, here Anne's, triggers the kick.
    m.maths.TraitementMaths(m.maths.ReponseMaths, "Anne");
    const auto file = b.File();
    ASSERT_EQ(file.size(), 2u);
    EXPECT_EQ(file[1], "/kick Anne " + b.Q(33));
}

TEST_F(QuestionPiegeTest, MotifVide) {
    b.banc.textes.ChangeTexteQuiz(33, "");
    b.piege = true;
    m.mots.MotMelange = "kiwi";
    m.mots.TraitementMotsMel("kiwi", "Paul");
    // With quiz text 33 empty, the kick line ends on the blank after the nickname.
    EXPECT_EQ(b.File().back(), "/kick Paul ");
}
