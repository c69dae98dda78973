/*
 * Tests the four timed chat games (riddles, maths questions, mixed-up words and jokes) through the
 * BancMiniJeux bench. The bench writes their data files, runs their timer callbacks and collects
 * what they post in two lists, File and Envoyes, each emptied when read. Each test writes the file
 * a game reads, sets any m.reglages values or scripted draws in b.banc.hasard before the call that
 * reads them, and starts the game with its On method. It then either ticks the game through Tours,
 * which returns each posted line with the tick it came at, or calls the send and answer-checking
 * methods directly. The last groups check that pause and resume act alike through JeuPausable,
 * that an oversized count wraps over real entries, and that the shipped data can be fully played.
 */
#include "games/BancMiniJeux.h"

#include "core/Ini.h"
#include "core/Texte.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

using namespace zq;
using Lignes = std::vector<std::pair<int, std::string>>;

namespace {

// The riddle file keeps its count under [nombre]/nbquestions and the last riddle posed under
// [Derniere]/Numero, starting at 0. Riddles and answers are keyed 1 to 3, and the £ in riddle 1
// comes out as a line break in the posted text.
const std::string kFouras = "[nombre]\r\nnbquestions=3\r\n[Derniere]\r\nNumero=0\r\n[Enigme]\r\n"
                            "1=Je brille la nuit£sans être une lampe.\r\n2=On m'assiège et je résiste.\r\n"
                            "3=Troisième\r\n[Reponse]\r\n1=étoile\r\n2=château\r\n3=trois\r\n"_cp;
// The maths file keeps its count under a differently named section and key, [NbQuestions]/Nombre,
// and its answers under the accented [Réponse]. Here 7 x 6 = 42 and 100 - 1 = 99.
const std::string kMaths = "[NbQuestions]\r\nNombre=2\r\n[Derniere]\r\nNumero=0\r\n[Question]\r\n1=7 x 6\r\n"
                           "2=100 - 1\r\n[Réponse]\r\n1=42\r\n2=99\r\n"_cp;
// The joke file has its count under [Nombre]/nb and no [Derniere] section. The £ in joke 1 again
// becomes a line break.
const std::string kHumour = "[Nombre]\r\nnb=2\r\n[Texte]\r\n1=Première£Deuxième ligne\r\n2=Blague deux\r\n"_cp;

// gtest builds a new fixture for each test, so every test starts with fresh games, clocks, scores
// and empty output lists. b is a shorthand for the bench inside m, and T(n) fetches entry n of the
// bench's text table, so expectations follow that table instead of copying its wording.
struct MiniJeuxTest : ::testing::Test {
    test::BancMiniJeux m;
    test::BancJeux& b = m.b;
    const std::string& T(int n) const { return b.banc.textes.T(n); }
};

} // namespace

// ---- Riddles ----

TEST_F(MiniJeuxTest, FourasEnigmesEspaceesSelonLaPeriodeEtLeTempsDeReponse) {
    b.appli.Ecrit("fouras.txt", kFouras);
    // With a period of 120 and an answer time of 30, the 151-tick gap between unanswered riddles
    // below equals 120 + 30 + 1. The 121-tick gap after a solve equals 120 + 1.
    m.reglages.PeriodeFouras = 120;
    m.reglages.TempsRepFouras = 30;
    m.fouras.FourasOn("Anne");
    // Starting posts one announcement, enables the clock, puts Stop on the button and refreshes
    // the view at least once.
    EXPECT_EQ(b.File(), std::vector<std::string>{"Jeu du père fouras lancé par Anne."_cp});
    EXPECT_TRUE(m.fouras.Fouras().Enabled());
    EXPECT_EQ(m.vue.Command1Caption, "Stop");
    EXPECT_GT(m.vue.actualisations, 0);

    auto tick = [&] { m.fouras.Fouras_Timer(); };
    // The first riddle two ticks after the start, the next 151 ticks later when nobody answers.
    const Lignes attendu = {{3, "Enigme du Père Fouras: Je brille la nuit\r\nsans être une lampe."_cp},
                            {154, "Enigme du Père Fouras: On m'assiège et je résiste."_cp}};
    // Tours(154, tick) runs the callback 154 times and keeps only the ticks that posted.
    EXPECT_EQ(m.Tours(154, tick), attendu);
    EXPECT_TRUE(m.fouras.EnigmePosee());
    EXPECT_EQ(m.fouras.NumEnigme, 2);
    // Progress is written back to the file: Numero holds the last riddle posed, so it reads 2
    // after the second one.
    EXPECT_EQ(LitIni("Derniere", "Numero", b.appli.Fichier("fouras.txt")), "2");

    // Solved at once: the next one 121 ticks after the answer.
    m.fouras.TraitementFouras("chateau", "Paul");
    // "chateau" typed without its accent counts as found, because the stored answer is
    // accent-folded before the comparison.
    EXPECT_TRUE(m.fouras.EnigmeTrouvee());
    // Drains the congratulation so the next check sees only the riddle.
    b.File();
    // 154 + 121 = 275.
    EXPECT_EQ(m.Tours(121, tick), (Lignes{{275, "Enigme du Père Fouras: Troisième"_cp}}));
    // The last riddle of the file is followed by riddle 1.
    m.fouras.EnvoiEnigmeFouras();
    // Riddle 3 is the last of nbquestions=3, so the next send wraps to riddle 1 and clears the
    // found state.
    EXPECT_EQ(m.fouras.NumEnigme, 1);
    EXPECT_FALSE(m.fouras.EnigmeTrouvee());
}

TEST_F(MiniJeuxTest, FourasFichierAbsentOuSansNombre) {
    // With no fouras.txt nothing is posted and no riddle counts as open. Reading the missing file
    // does not create it either.
    m.fouras.EnvoiEnigmeFouras();
    EXPECT_TRUE(b.File().empty());
    EXPECT_FALSE(m.fouras.EnigmePosee());
    EXPECT_FALSE(FichierExiste(b.appli.Fichier("fouras.txt")));

    // No count: riddle 1, whatever the last number.
    b.appli.Ecrit("fouras.txt", "[Derniere]\r\nNumero=5\r\n[Enigme]\r\n1=Seule\r\n[Reponse]\r\n1=une\r\n");
    // Without a [nombre] section riddle 1 is asked, even though Numero holds 5, and its answer is
    // loaded.
    m.fouras.EnvoiEnigmeFouras();
    EXPECT_EQ(b.File(), std::vector<std::string>{"Enigme du Père Fouras: Seule"_cp});
    EXPECT_EQ(m.fouras.ReponseFouras, "une");
}

// Lower-case é è ê à â ï î ù ô ç are folded on both sides; nothing else is, and the case is ignored.
TEST_F(MiniJeuxTest, FourasComparaisonDesReponses) {
    struct Cas {
        const char* attendue;
        const char* tapee;
        bool juste;
    };
    // Each row gives the expected answer, the typed text and whether it must be found; both
    // strings are converted from UTF-8 before use.
    const Cas cas[] = {
        {"etoile", "étoile", true},
        {"etoile", "ETOILE", true},
        {"etoile", "ÉTOILE", false},
        {"étoile", "etoile", true},
        {"étoile", "Étoile", false},
        {"noel", "noël", false},
        {"chateau", "château", true},
        {"chateau", "CHÂTEAU", false},
        {"garcon", "garçon", true},
        {"ile", "île", true},
        {"mais", "maïs", true},
        {"ou", "où", true},
        {"tete", "tête", true},
        {"pere", "père", true},
        {"role", "rôle", true},
        {"a", "à", true},
        {"", "", false},
        {"rien", "rien ", false},
    };
    // Each case uses its own bench, so scores and found flags start at zero. A correct answer is
    // worth 3 points; a wrong one leaves the score at 0.
    for (const auto& c : cas) {
        test::BancMiniJeux mm;
        mm.fouras.ReponseFouras = Utf8VersCp1252(c.attendue);
        mm.fouras.TraitementFouras(Utf8VersCp1252(c.tapee), "Paul");
        EXPECT_EQ(mm.fouras.EnigmeTrouvee(), c.juste) << c.attendue << " / " << c.tapee;
        EXPECT_EQ(mm.b.scores->LitScore("Paul"), c.juste ? 3 : 0) << c.tapee;
        // After any attempt, right or wrong, ReponseFouras holds the folded form of the expected
        // answer. The folding is applied to the stored answer in place.
        EXPECT_EQ(mm.fouras.ReponseFouras, PereFouras::SansAccentsFouras(Utf8VersCp1252(c.attendue)));
    }
}

TEST_F(MiniJeuxTest, FourasBonneReponseCrediteEtAnnonceLaReponseTapee) {
    // Paul starts with 4 points, so a riddle worth 3 brings him to 7.
    b.scores->EnregistreScore("Paul", 4);
    m.fouras.ReponseFouras = "étoile"_cp;
    // A nonzero starting counter shows that a correct answer resets CompteurFouras to
    // TempsRepFouras.
    m.fouras.CompteurFouras = 77;
    m.fouras.TraitementFouras("étoile"_cp, "Paul");
    // The announcement quotes the answer as typed, accent included, while ReponseFouras afterwards
    // holds the folded "etoile".
    EXPECT_EQ(b.File(), std::vector<std::string>{test::Felicitations(b, "(*) étoile(*) "_cp, "Paul", b.Q(29), 7)});
    EXPECT_EQ(b.scores->LitScore("Paul"), 7);
    // A correct answer also sets inactivite back to 0.
    EXPECT_EQ(b.inactivite, 0);
    EXPECT_EQ(m.fouras.ReponseFouras, "etoile");
    EXPECT_EQ(m.fouras.CompteurFouras, m.reglages.TempsRepFouras);
}

TEST_F(MiniJeuxTest, FourasArretEtRefus) {
    // Stopping a game that is not running sends a /msg to the caller and posts nothing.
    m.fouras.FourasOff("Paul");
    EXPECT_EQ(b.Envoyes(), std::vector<std::string>{"/msg Paul Erreur ! Le jeu du père Fouras n'est pas lancé!"_cp});
    m.fouras.FourasOn("Paul");
    b.File();
    // A second FourasOn must be refused without restarting the game, which the untouched value 12
    // proves.
    m.fouras.CompteurFouras = 12;
    m.fouras.FourasOn("Anne");
    EXPECT_EQ(b.Envoyes(), std::vector<std::string>{"/msg Anne Erreur ! Le jeu du père Fouras est déjà lancé!"_cp});
    EXPECT_TRUE(b.File().empty());
    EXPECT_EQ(m.fouras.CompteurFouras, 12);

    // Stopping posts one line, turns the clock off and puts Lancer back on the button.
    m.fouras.FourasOff("Anne");
    EXPECT_EQ(b.File(), std::vector<std::string>{"Jeu du père fouras arrêté par Anne."_cp});
    EXPECT_FALSE(m.fouras.FourasEnCours());
    EXPECT_FALSE(m.fouras.Fouras().Enabled());
    EXPECT_EQ(m.vue.Command1Caption, "Lancer");
}

// ---- Maths ----

TEST_F(MiniJeuxTest, MathsQuestionsEspaceesEtPauseApresUneBonneReponse) {
    b.appli.Ecrit("maths.txt", kMaths);
    // MathsOn reads the count from the file, so NbQuestionsMaths is 2 right after the start.
    m.maths.MathsOn("Anne");
    EXPECT_EQ(b.File(), std::vector<std::string>{"Anne " + T(41) + "."});
    EXPECT_EQ(m.maths.NbQuestionsMaths, 2);
    EXPECT_TRUE(m.maths.Maths().Enabled());

    auto tick = [&] { m.maths.Maths_Timer(); };
    // First question at the next tick, the next 61 ticks later when nobody answers.
    const Lignes attendu = {{1, T(34) + " : 7 x 6"}, {62, T(34) + " : 100 - 1"}};
    // The first maths question comes at tick 1, whereas riddles wait until tick 3.
    EXPECT_EQ(m.Tours(62, tick), attendu);
    // ReponseMaths follows the question just posted, and Numero records 2 in the file.
    EXPECT_EQ(m.maths.ReponseMaths, "99");
    EXPECT_EQ(LitIni("Derniere", "Numero", b.appli.Fichier("maths.txt")), "2");

    // A correct maths answer scores 1 point. It closes the question and sets MathsEnAttente until
    // the next question is posted.
    m.maths.TraitementMaths("99", "Paul");
    EXPECT_EQ(b.File(),
              std::vector<std::string>{test::Felicitations(b, "(*) " + T(34) + " : 99 (y) ", "Paul", b.Q(5), 1)});
    EXPECT_FALSE(m.maths.MathsPosee());
    EXPECT_TRUE(m.maths.MathsEnAttente);
    // Solved: the next question 62 ticks after the answer, and it wraps to question 1.
    EXPECT_EQ(m.Tours(62, tick), (Lignes{{124, T(34) + " : 7 x 6"}}));
    EXPECT_FALSE(m.maths.MathsEnAttente);
}

TEST_F(MiniJeuxTest, MathsComparaisonExacte) {
    // Only the exact string counts. Nothing is trimmed and values are not compared as numbers, so
    // "42.0" and "042" fail though equal in value.
    const std::pair<const char*, bool> cas[] = {{"42", true},   {"42 ", false}, {" 42", false}, {"42.0", false},
                                                {"042", false}, {"", false},    {"4", false}};
    for (const auto& [tapee, juste] : cas) {
        test::BancMiniJeux mm;
        mm.maths.ReponseMaths = "42";
        mm.maths.TraitementMaths(tapee, "Paul");
        EXPECT_EQ(mm.maths.MathsTrouvee(), juste) << '"' << tapee << '"';
        EXPECT_EQ(mm.b.scores->LitScore("Paul"), juste ? 1 : 0) << tapee;
    }
    // An empty expected result is never found by an empty line.
    test::BancMiniJeux mm;
    // ReponseMaths is left empty on this fresh bench.
    mm.maths.TraitementMaths("", "Paul");
    EXPECT_FALSE(mm.maths.MathsTrouvee());
}

TEST_F(MiniJeuxTest, MathsMarcheArretEtFichierAbsent) {
    // Without maths.txt the error goes to Envoyes without a /msg prefix, and the game and its
    // clock stay off.
    m.maths.MathsOn("Anne");
    EXPECT_EQ(b.Envoyes(), std::vector<std::string>{"Erreur ! Fichier de maths non trouvé !"_cp});
    EXPECT_FALSE(m.maths.MathsEnCours());
    EXPECT_FALSE(m.maths.Maths().Enabled());
    // Stopping while stopped answers the caller privately with text 42.
    m.maths.MathsOff("Anne");
    EXPECT_EQ(b.Envoyes(), std::vector<std::string>{"/msg Anne " + T(42) + " !"});

    b.appli.Ecrit("maths.txt", kMaths);
    m.maths.MathsOn("Anne");
    b.File();
    // A second start is refused privately with text 40. The game keeps running until Paul stops
    // it.
    m.maths.MathsOn("Paul");
    EXPECT_EQ(b.Envoyes(), std::vector<std::string>{"/msg Paul " + T(40) + " !"});
    m.maths.MathsOff("Paul");
    EXPECT_EQ(b.File(), std::vector<std::string>{"Paul " + T(43) + "."});
    EXPECT_FALSE(m.maths.MathsEnCours());
    EXPECT_FALSE(m.maths.Maths().Enabled());
    // Stopping sends nothing privately, only the public line.
    EXPECT_TRUE(b.Envoyes().empty());
}

// ---- Mixed words ----

TEST_F(MiniJeuxTest, MotsLectureDuFichier) {
    // The file mixes cases: a line without |, a line with two |, an empty clue, a bare \n line
    // ending and a last line with no line break.
    b.appli.Ecrit("words.txt", "Fruit rouge|fraise\r\nsans barre\r\nDeux|barres|ici\r\n|vide\nLegume|pomme de terre\r\n"
                               "Fin sans saut|kiwi");
    // The line without | is dropped, so six lines give five entries.
    ASSERT_TRUE(m.mots.PrepareMots());
    const std::vector<std::pair<std::string, std::string>> attendu = {{"Fruit rouge", "fraise"},
                                                                      {"Deux", "barres|ici"},
                                                                      {"", "vide"},
                                                                      {"Legume", "pomme de terre"},
                                                                      {"Fin sans saut", "kiwi"}};
    ASSERT_EQ(m.mots.NbMots, 5);
    // ListeMots is indexed from 1 to NbMots, hence attendu[i - 1]. Only the first | splits a line;
    // the rest stays in the answer.
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(m.mots.ListeMots[static_cast<std::size_t>(i)].Indice, attendu[static_cast<std::size_t>(i - 1)].first);
        EXPECT_EQ(m.mots.ListeMots[static_cast<std::size_t>(i)].Reponse,
                  attendu[static_cast<std::size_t>(i - 1)].second);
    }
    // CompteMots counts space-separated words: "pomme de terre" gives 3.
    EXPECT_EQ(MotsMeles::CompteMots("pomme de terre"), 3);
    EXPECT_EQ(MotsMeles::CompteMots("kiwi"), 1);
}

TEST_F(MiniJeuxTest, MotsFichierInutilisable) {
    // Without words.txt AnagOn reports the problem and leaves the game and its clock off.
    m.mots.AnagOn("Anne");
    EXPECT_EQ(b.Envoyes(), std::vector<std::string>{"Le fichier words.txt n'est pas au bon format ! ou inexistant !"});
    EXPECT_FALSE(m.mots.MotsEnCours());
    EXPECT_FALSE(m.mots.mots().Enabled());

    b.appli.Ecrit("words.txt", "fraise\r\nkiwi\r\n");
    // Lines that all lack | give zero entries, and PrepareMots returns false.
    EXPECT_FALSE(m.mots.PrepareMots());
    EXPECT_EQ(m.mots.NbMots, 0);
    // A clock that still runs on an emptied list shows nothing and does not fail.
    m.mots.EnvoiMotMelange();
    EXPECT_TRUE(b.File().empty());
}

TEST_F(MiniJeuxTest, MotsTroisEntreesToutesAvantDeRepeter) {
    b.appli.Ecrit("words.txt", "Un|alpha\r\nDeux|beta\r\nTrois|gamma\r\n");
    // The order is random, so the check runs ten times. Each time the first three sends cover all
    // three entries once, and the next three repeat them in the same order.
    for (int essai = 0; essai < 10; ++essai) {
        ASSERT_TRUE(m.mots.PrepareMots());
        std::vector<std::string> vus;
        for (int i = 0; i < 6; ++i) {
            m.mots.EnvoiMotMelange();
            vus.push_back(m.mots.MotMelange);
        }
        EXPECT_EQ(std::set<std::string>(vus.begin(), vus.begin() + 3),
                  (std::set<std::string>{"alpha", "beta", "gamma"}));
        EXPECT_TRUE(std::equal(vus.begin(), vus.begin() + 3, vus.begin() + 3));
    }
}

TEST_F(MiniJeuxTest, MotsGrandeListeEnOrdreDuFichierDepuisUnDepartAuHasard) {
    std::string contenu;
    for (int i = 1; i <= 1500; ++i) contenu += "Indice " + std::to_string(i) + "|mot" + std::to_string(i) + "\r\n";
    b.appli.Ecrit("words.txt", contenu);
    b.banc.hasard.Ajoute(0.4664); // start: Int(1500 x r) + 1 = 700
    ASSERT_TRUE(m.mots.PrepareMots());
    // IndexMot holds the start, and each send moves to the next entry first. So the first word
    // shown is mot701, not mot700 (1500 x 0.4664 = 699.6, truncated to 699, plus 1).
    EXPECT_EQ(m.mots.IndexMot, 700);
    for (const char* attendu : {"mot701", "mot702", "mot703"}) {
        m.mots.EnvoiMotMelange();
        EXPECT_EQ(m.mots.MotMelange, attendu);
    }
    // From the last index, 1500, the next send wraps to entry 1.
    m.mots.IndexMot = 1500;
    m.mots.EnvoiMotMelange();
    EXPECT_EQ(m.mots.MotMelange, "mot1");
}

TEST_F(MiniJeuxTest, MotsMelangeDesLettres) {
    // Words of 0 or 1 letters come back unchanged, and two letters are always swapped. The two
    // accented letters also swap as whole characters.
    EXPECT_EQ(m.mots.CreeMelangeMot(""), "");
    EXPECT_EQ(m.mots.CreeMelangeMot("a"), "a");
    EXPECT_EQ(m.mots.CreeMelangeMot("ab"), "ba");
    EXPECT_EQ(m.mots.CreeMelangeMot("éç"_cp), "çé"_cp);
    // Scripted draws: positions 3, 2, 1 then 2, 3, 1.
    b.banc.hasard.Ajoute(0.0);
    b.banc.hasard.Ajoute(0.0);
    EXPECT_EQ(m.mots.CreeMelangeMot("abc"), "bca");
    // Unscripted draws are random, so fifty runs compare the sorted result with the sorted word: a
    // shuffle never adds, drops or changes a letter.
    for (int i = 0; i < 50; ++i) {
        std::string melange = m.mots.CreeMelangeMot("bonjour");
        std::sort(melange.begin(), melange.end());
        std::string lettres = "bonjour";
        std::sort(lettres.begin(), lettres.end());
        EXPECT_EQ(melange, lettres);
    }
}

TEST_F(MiniJeuxTest, MotsPlusieursMotsMelangesChacunASaPlace) {
    b.appli.Ecrit("words.txt", "Legume|pomme de terre\r\n");
    ASSERT_TRUE(m.mots.PrepareMots());
    m.mots.EnvoiMotMelange();
    // Each word is shuffled on its own and the spaces stay in place, so the display splits into 3
    // words. "de" has two letters and therefore always comes out "ed".
    const auto mots = Split(m.mots.MotMelangeAffiche, " ");
    ASSERT_EQ(mots.size(), 3u);
    EXPECT_EQ(mots[1], "ed");
    auto trie = [](std::string s) {
        std::sort(s.begin(), s.end());
        return s;
    };
    EXPECT_EQ(trie(mots[0]), trie("pomme"));
    EXPECT_EQ(trie(mots[2]), trie("terre"));
    // The posted line is text 35, the clue and the shuffled display, while MotMelange keeps the
    // answer unshuffled.
    EXPECT_EQ(b.File(), std::vector<std::string>{T(35) + " : Legume : " + m.mots.MotMelangeAffiche});
    EXPECT_EQ(m.mots.MotMelange, "pomme de terre");
}

// Too long to show: skipped without a word, the next entry tried four ticks later.
TEST_F(MiniJeuxTest, MotsEntreeTropLongueSautee) {
    // A 30-letter clue is shown and 31 is skipped; a 40-letter answer is shown and 41 is skipped.
    // Spaces count toward the 40: 20 + 1 + 19 = 40 is shown, 20 + 1 + 20 = 41 is not. An answer
    // holding a | is skipped as well.
    const std::string indice30(30, 'i');
    const std::string mot40(40, 'm');
    struct Cas {
        std::string ligne;
        bool montre;
    };
    const Cas cas[] = {
        {indice30 + "|" + mot40, true},
        {indice30 + "i|mot", false},
        {"Indice|" + mot40 + "m", false},
        {"Indice|" + std::string(20, 'a') + " " + std::string(19, 'b'), true},
        {"Indice|" + std::string(20, 'a') + " " + std::string(20, 'b'), false},
        {"Indice|a|b", false},
    };
    for (const auto& c : cas) {
        test::BancMiniJeux mm;
        mm.b.appli.Ecrit("words.txt", c.ligne + "\r\n");
        mm.mots.AnagOn("Anne");
        // Drains the start message so that lignes holds only what the nine ticks post.
        mm.b.File();
        const auto lignes = mm.Tours(9, [&] { mm.mots.mots_Timer(); });
        EXPECT_EQ(mm.mots.MotPose(), c.montre) << c.ligne;
        if (c.montre) {
            EXPECT_EQ(lignes.size(), 1u) << c.ligne;
        } else {
            EXPECT_TRUE(lignes.empty()) << c.ligne;
            EXPECT_EQ(mm.mots.CompteurMots, 57) << c.ligne; // tried again at ticks 5 and 9
        }
    }
}

TEST_F(MiniJeuxTest, MotsHorlogeEtBonneReponse) {
    b.appli.Ecrit("words.txt", "Fruit|fraise\r\nAgrume|citron\r\n");
    m.mots.AnagOn("Anne");
    EXPECT_EQ(b.File(), std::vector<std::string>{"Anne " + T(37) + "."});
    EXPECT_TRUE(m.mots.mots().Enabled());
    auto tick = [&] { m.mots.mots_Timer(); };
    // The words come at ticks 1 and 62. With two entries both are posted, so MotMelange holds the
    // second answer.
    auto lignes = m.Tours(62, tick);
    ASSERT_EQ(lignes.size(), 2u);
    EXPECT_EQ(lignes[0].first, 1);
    EXPECT_EQ(lignes[1].first, 62);
    const std::string reponse = m.mots.MotMelange;

    // An answer typed in capitals still counts. The congratulation repeats it as typed, with 1
    // point.
    m.mots.TraitementMotsMel(UCase(reponse), "Paul");
    EXPECT_EQ(b.File(), std::vector<std::string>{test::Felicitations(
                            b, "(*) " + T(35) + " : " + UCase(reponse) + " (y) ", "Paul", b.Q(5), 1)});
    EXPECT_FALSE(m.mots.MotPose());
    // The next word comes 62 ticks after the solve, at tick 124.
    lignes = m.Tours(62, tick);
    ASSERT_EQ(lignes.size(), 1u);
    EXPECT_EQ(lignes[0].first, 124);
}

TEST_F(MiniJeuxTest, MotsComparaisonSansReplierLesAccents) {
    // Case is ignored even for accented capitals, so CHÂTEAU and Château pass. A missing accent
    // fails, unlike riddles, where accents fold but É does not match é.
    const std::pair<const char*, bool> cas[] = {{"château", true},  {"CHÂTEAU", true},   {"Château", true},
                                                {"chateau", false}, {"château ", false}, {"", false}};
    for (const auto& [tapee, juste] : cas) {
        test::BancMiniJeux mm;
        mm.mots.MotMelange = "château"_cp;
        mm.mots.TraitementMotsMel(Utf8VersCp1252(tapee), "Paul");
        EXPECT_EQ(mm.mots.MotTrouve(), juste) << tapee;
    }
}

TEST_F(MiniJeuxTest, MotsMarcheArret) {
    // Stopping while stopped answers privately with text 38.
    m.mots.AnagOff("Anne");
    EXPECT_EQ(b.Envoyes(), std::vector<std::string>{"/msg Anne " + T(38) + " !"});
    b.appli.Ecrit("words.txt", "Fruit|fraise\r\n");
    m.mots.AnagOn("Anne");
    b.File();
    // A second start is refused privately with text 36.
    m.mots.AnagOn("Paul");
    EXPECT_EQ(b.Envoyes(), std::vector<std::string>{"/msg Paul " + T(36) + " !"});
    m.mots.AnagOff("Paul");
    EXPECT_EQ(b.File(), std::vector<std::string>{"Paul " + T(39) + "."});
    EXPECT_FALSE(m.mots.MotsEnCours());
    EXPECT_FALSE(m.mots.mots().Enabled());
}

// ---- Jokes ----

TEST_F(MiniJeuxTest, BlaguesDansLOrdreDuFichier) {
    b.appli.Ecrit("humour.txt", kHumour);
    m.reglages.PeriodeHumour = 240;
    // Reinitialise starts the countdown at half the period, 240 / 2 = 120. So the first joke comes
    // at tick 121 and the next ones every 241 ticks: 121 + 241 = 362, and 362 + 241 = 603.
    m.blagues.Reinitialise();
    EXPECT_EQ(m.blagues.CompteurHumour, 120);
    const auto lignes = m.Tours(121 + 241 + 241, [&] { m.blagues.Humour_Timer(); });
    // Each joke is wrapped in :D on both sides. After joke 2, the last of nb=2, the order wraps to
    // joke 1.
    const Lignes attendu = {{121, ":D Première\r\nDeuxième ligne:D"_cp},
                            {362, ":D Blague deux:D"},
                            {603, ":D Première\r\nDeuxième ligne:D"_cp}};
    EXPECT_EQ(lignes, attendu);
    // Reinitialise also restarts the order at joke 1.
    m.blagues.Reinitialise();
    m.blagues.EnvoiBlague();
    EXPECT_EQ(b.File(), std::vector<std::string>{":D Première\r\nDeuxième ligne:D"_cp});
}

TEST_F(MiniJeuxTest, BlaguesFichierAbsent) {
    // Without humour.txt nothing is posted, yet the number still advances with each send.
    m.blagues.EnvoiBlague();
    m.blagues.EnvoiBlague();
    EXPECT_TRUE(b.File().empty());
    EXPECT_EQ(m.blagues.NumBlague, 2);
    b.appli.Ecrit("humour.txt", kHumour);
    m.blagues.EnvoiBlague(); // 3 is past the count: joke 1
    EXPECT_EQ(m.blagues.NumBlague, 1);
}

TEST_F(MiniJeuxTest, BlaguesMarcheArretSansTest) {
    // The joke switches check no state: stopping while stopped and starting twice each post their
    // public line. Nothing is sent privately, and the four lines show that each call posted
    // exactly once.
    m.blagues.HumourOff("Anne");
    m.blagues.HumourOn("Anne");
    EXPECT_TRUE(m.blagues.Humour().Enabled());
    m.blagues.HumourOn("Paul");
    m.blagues.HumourOff("Paul");
    EXPECT_FALSE(m.blagues.Humour().Enabled());
    EXPECT_EQ(b.File(), (std::vector<std::string>{"Anne " + T(8) + ".", "Anne " + T(9) + ".", "Paul " + T(9) + ".",
                                                  "Paul " + T(8) + "."}));
    EXPECT_TRUE(b.Envoyes().empty());
}

// ---- Pause of all games ----

TEST_F(MiniJeuxTest, PauseEtReprise) {
    b.appli.Ecrit("fouras.txt", kFouras);
    b.appli.Ecrit("maths.txt", kMaths);
    b.appli.Ecrit("words.txt", "Fruit|fraise\r\n");
    // All four games are started, then ticked just enough to open an item: three ticks for the
    // riddle and one each for maths and words.
    m.fouras.FourasOn("A");
    m.maths.MathsOn("A");
    m.mots.AnagOn("A");
    m.blagues.HumourOn("A");
    m.fouras.Fouras_Timer();
    m.fouras.Fouras_Timer();
    m.fouras.Fouras_Timer();
    m.maths.Maths_Timer();
    m.mots.mots_Timer();
    // Drains the start and item lines so later checks see only new output.
    b.File();
    const std::vector<JeuPausable*> jeux = {&m.fouras, &m.maths, &m.mots, &m.blagues};
    const std::vector<Minuterie*> horloges = {&m.fouras.Fouras(), &m.maths.Maths(), &m.mots.mots(),
                                              &m.blagues.Humour()};

    // QuestionOuverte repeats the open item after a leading line break. The word line also ends
    // with one, and jokes never have an open item.
    EXPECT_EQ(m.fouras.QuestionOuverte(), "\r\nPère Fouras : Je brille la nuit\r\nsans être une lampe."_cp);
    EXPECT_EQ(m.maths.QuestionOuverte(), "\r\n" + T(34) + " : 7 x 6");
    EXPECT_EQ(m.mots.QuestionOuverte(), "\r\n" + T(35) + " : " + m.mots.MotMelangeAffiche + "\r\n");
    EXPECT_EQ(m.blagues.QuestionOuverte(), "");

    // Suspend turns every clock off, but each game still counts as running.
    for (auto* j : jeux) j->Suspend();
    for (std::size_t i = 0; i < jeux.size(); ++i) {
        EXPECT_FALSE(horloges[i]->Enabled()) << i;
        EXPECT_TRUE(jeux[i]->EnCours()) << i;
    }
    m.maths.MathsEnAttente = true;
    // Reprend(false) turns the clocks back on without touching the countdowns. The riddle counter
    // stays 0 and the forced MathsEnAttente stays set.
    for (auto* j : jeux) j->Reprend(false);
    for (auto* h : horloges) EXPECT_TRUE(h->Enabled());
    EXPECT_EQ(m.fouras.CompteurFouras, 0);
    EXPECT_TRUE(m.maths.MathsEnAttente);

    for (auto* j : jeux) j->Suspend();
    // Reprend(true) sets each countdown two ticks short of its full wait (the period plus the
    // answer time for riddles) and clears MathsEnAttente.
    for (auto* j : jeux) j->Reprend(true);
    EXPECT_EQ(m.fouras.CompteurFouras, m.reglages.PeriodeFouras + m.reglages.TempsRepFouras - 2);
    EXPECT_EQ(m.maths.CompteurMaths, m.reglages.PeriodeMaths - 2);
    EXPECT_FALSE(m.maths.MathsEnAttente);
    EXPECT_EQ(m.mots.CompteurMots, m.reglages.PeriodeMots - 2);

    // A solved item is not shown any more.
    m.maths.TraitementMaths("42", "Paul");
    // 42 answers the 7 x 6 still open. After that, maths shows no open question.
    EXPECT_EQ(m.maths.QuestionOuverte(), "");
}

TEST_F(MiniJeuxTest, PauseDesJeuxArretes) {
    const std::vector<JeuPausable*> jeux = {&m.fouras, &m.maths, &m.mots, &m.blagues};
    // On stopped games, Suspend and Reprend(true) leave them stopped with their clocks off.
    for (auto* j : jeux) j->Suspend();
    for (auto* j : jeux) j->Reprend(true);
    for (auto* j : jeux) EXPECT_FALSE(j->EnCours());
    EXPECT_FALSE(m.fouras.Fouras().Enabled());
    EXPECT_FALSE(m.maths.Maths().Enabled());
    EXPECT_FALSE(m.mots.mots().Enabled());
    EXPECT_FALSE(m.blagues.Humour().Enabled());
}

// ---- Counts ----

// A count above what the file holds goes round the entries the file holds, never an empty one.
TEST_F(MiniJeuxTest, UnCompteDemesureTourneSurCeQueLeFichierContient) {
    // Each file claims the largest int as its count; Replace changes only the count line.
    b.appli.Ecrit("fouras.txt", Replace(kFouras, "nbquestions=3", "nbquestions=2147483647"));
    b.appli.Ecrit("maths.txt", Replace(kMaths, "Nombre=2", "Nombre=2147483647"));
    b.appli.Ecrit("humour.txt", Replace(kHumour, "nb=2", "nb=2147483647"));
    // Only maths is started, since MathsOn is where its count is loaded. The riddle and joke
    // senders are called directly, and the start line is drained.
    m.maths.MathsOn("Anne");
    b.File();
    std::vector<int> enigmes, maths, blagues;
    for (int i = 0; i < 5; ++i) {
        m.fouras.EnvoiEnigmeFouras();
        enigmes.push_back(m.fouras.NumEnigme);
        m.maths.EnvoieQuizMaths();
        maths.push_back(m.maths.NumQuestionMaths);
        m.blagues.EnvoiBlague();
        blagues.push_back(m.blagues.NumBlague);
    }
    // Riddles cycle through the 3 that exist, maths and jokes through their 2, each starting at 1.
    EXPECT_EQ(enigmes, (std::vector<int>{1, 2, 3, 1, 2}));
    EXPECT_EQ(maths, (std::vector<int>{1, 2, 1, 2, 1}));
    EXPECT_EQ(blagues, (std::vector<int>{1, 2, 1, 2, 1}));
    const std::vector<std::string> vides = {"Enigme du Père Fouras: "_cp, T(34) + " : ", ":D :D"};
    // No posted line is a riddle, question or joke with an empty text.
    for (const auto& ligne : b.File()) EXPECT_EQ(std::count(vides.begin(), vides.end(), ligne), 0) << ligne;
}

// ---- Delivered content ----

// Every riddle, question, word and joke of data/ can be asked, and every answer is found.
TEST_F(MiniJeuxTest, ContenuLivre) {
    // Copies each shipped data file into the bench so the games read the real content.
    for (const char* nom : {"fouras.txt", "maths.txt", "words.txt", "humour.txt"})
        b.appli.Ecrit(nom, test::Donnee(nom));

    // The riddle count is read straight from the shipped file and must be at least 40.
    const int enigmes = CInt(Val(LitIni("nombre", "nbquestions", PereFouras::Fichier())));
    EXPECT_GE(enigmes, 40);
    std::set<std::string> vues;
    for (int i = 1; i <= enigmes; ++i) {
        m.fouras.EnvoiEnigmeFouras();
        EXPECT_EQ(m.fouras.NumEnigme, i);
        EXPECT_FALSE(m.fouras.EnigmeFouras.empty()) << i;
        vues.insert(m.fouras.EnigmeFouras);
        // The loaded answer is fed back as typed text, so every riddle must be solvable. The set
        // then checks that all riddle texts differ.
        m.fouras.TraitementFouras(m.fouras.ReponseFouras, "Paul");
        EXPECT_TRUE(m.fouras.EnigmeTrouvee()) << i;
    }
    EXPECT_EQ(vues.size(), static_cast<std::size_t>(enigmes));

    m.maths.MathsOn("Anne");
    EXPECT_GE(m.maths.NbQuestionsMaths, 60);
    vues.clear();
    for (int i = 1; i <= m.maths.NbQuestionsMaths; ++i) {
        m.maths.EnvoieQuizMaths();
        EXPECT_EQ(m.maths.NumQuestionMaths, i);
        vues.insert(m.maths.QuestionMaths);
        // The line processor hands a maths checker only "0" or a line with a numeric value.
        const std::string& r = m.maths.ReponseMaths;
        EXPECT_TRUE(r == "0" || Val(r) != 0) << i << " " << r;
        // Each shipped answer must be found, and the question texts must all differ.
        m.maths.TraitementMaths(r, "Paul");
        EXPECT_TRUE(m.maths.MathsTrouvee()) << i;
    }
    EXPECT_EQ(vues.size(), static_cast<std::size_t>(m.maths.NbQuestionsMaths));

    // At least 100 word entries are expected, each one shown, solved by its own answer and
    // distinct from the others.
    ASSERT_TRUE(m.mots.PrepareMots());
    EXPECT_GE(m.mots.NbMots, 100);
    vues.clear();
    for (int i = 1; i <= m.mots.NbMots; ++i) {
        m.mots.EnvoiMotMelange();
        EXPECT_TRUE(m.mots.MotPose()) << m.mots.MotMelange;
        // Answers are compared as typed: a ligature no keyboard gives could never be found.
        EXPECT_EQ(m.mots.MotMelange.find_first_of("\x8c\x9c"), std::string::npos) << m.mots.MotMelange;
        vues.insert(m.mots.MotMelange);
        m.mots.TraitementMotsMel(m.mots.MotMelange, "Paul");
        EXPECT_TRUE(m.mots.MotTrouve()) << i;
    }
    EXPECT_EQ(vues.size(), static_cast<std::size_t>(m.mots.NbMots));

    const int blagues = CInt(Val(LitIni("Nombre", "nb", Blagues::Fichier())));
    EXPECT_GE(blagues, 40);
    b.File();
    vues.clear();
    // Each send posts one line. Collecting them all in a set checks that every joke differs and
    // that none of them is empty.
    for (int i = 0; i < blagues; ++i) {
        m.blagues.EnvoiBlague();
        for (const auto& l : b.File()) vues.insert(l);
    }
    EXPECT_EQ(vues.size(), static_cast<std::size_t>(blagues));
    EXPECT_EQ(vues.count(":D :D"), 0u);
}
