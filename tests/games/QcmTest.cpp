/*
 * Tests the multiple-choice game, reading an INI-style QCM.txt written for each test and driven by
 * one qcm_Timer call per tick. The fixture writes three questions, the third without options,
 * marks the game running and prepares it. Tours then records each queued line with its tick. The
 * number of the last question asked is kept in the file's [Derniere] Numero key, and answers
 * collect in TabReponsesQcm until the results are computed.
 */
#include "games/BancJeux.h"

#include "core/Ini.h"

#include <gtest/gtest.h>

using namespace zq;

namespace {

// Question 3 has a right letter but no propositions entry, which makes it incomplete.
const std::string kQcm = "[NbQuestions]\r\nNombre=3\r\n[Questions]\r\n1=Capitale du Pérou ?\r\n2=Fleuve ?\r\n"
                         "3=Sans options ?\r\n[propositions]\r\n1=Lima # Cuzco#Quito\r\n2=Nil#Amazone\r\n"
                         "[Bonnerep]\r\n1=A\r\n2=B\r\n3=A\r\n"_cp;
// A question is shown as its number and text, a padded blank line, then options lettered from A
// with their outer blanks trimmed.
const std::string kQuestion1 = "N° 1 - Capitale du Pérou ?\r\n       \r\nA) Lima\r\nB) Cuzco\r\nC) Quito"_cp;
const std::string kQuestion2 = "N° 2 - Fleuve ?\r\n       \r\nA) Nil\r\nB) Amazone"_cp;
const std::string kFin = "(*) (*) Fin du temps ! Prochaine question dans 30 secondes (*) (*)";
const std::string kPersonne = "(*) Personne n'a donné la bonne réponse :-( (*)"_cp;

std::string Bonne(const std::string& lettre) {
    // Opens every result line that names the right letter. It ends with a line break and ten
    // blanks.
    return "(*) La bonne réponse était : "_cp + lettre + " (*)\r\n" + std::string(10, ' ');
}

struct QcmTest : ::testing::Test {
    QcmTest() {
        b.appli.Ecrit("QCM.txt", kQcm);
        b.qcm.MetQcmEnCours(true);
        b.qcm.NbQuestionsQcm = 3;
        b.qcm.Prepare(30, 30);
    }
    // Each pass adds one to tick before the timer call and drains the queue, so every line carries
    // the tick in which it was queued.
    std::vector<std::pair<int, std::string>> Tours(int n) {
        std::vector<std::pair<int, std::string>> lignes;
        for (int i = 0; i < n; ++i) {
            ++tick;
            b.qcm.qcm_Timer();
            for (auto& l : b.File()) lignes.emplace_back(tick, l);
        }
        return lignes;
    }
    // Asks question 1 and leaves it open.
    void Question1() {
        Tours(2);
        b.File();
    }
    test::BancJeux b;
    int tick = 0;
};

} // namespace

TEST(PropositionsQcm, LettresEtBlancs) {
    // Several options each get a line break and a letter, up to E, and anything past the fifth
    // stays inside E. A single option gets no leading break, keeps its blanks and ends with a
    // break. Empty options are still lettered.
    const std::pair<std::string, std::string> cas[] = {
        {"Lima # Cuzco#Quito", "\r\nA) Lima\r\nB) Cuzco\r\nC) Quito"},
        {" Seule ", "A)  Seule \r\n"},
        {"a#b#c#d#e#f", "\r\nA) a\r\nB) b\r\nC) c\r\nD) d\r\nE) e#f"},
        {"a#b##d#", "\r\nA) a\r\nB) b\r\nC) \r\nD) d\r\nE) "},
    };
    for (const auto& [texte, attendu] : cas) EXPECT_EQ(Qcm::FormatePropositions(texte), attendu) << texte;
}

TEST(PropositionsQcm, DecoupageCommunAuJeuEtALEditeur) {
    // Blanks are trimmed only when the text is split. The fifth part keeps every later "#": " e #
    // f #" gives "e # f #".
    const std::pair<std::string, std::vector<std::string>> cas[] = {
        {"", {""}},
        {" seule ", {" seule "}},
        {"a#b", {"a", "b"}},
        {" a # b # c ", {"a", "b", "c"}},
        {"a#b#", {"a", "b", ""}},
        {"#", {"", ""}},
        {"a#b##d#", {"a", "b", "", "d", ""}},
        {"a#b#c#d#e", {"a", "b", "c", "d", "e"}},
        {"a#b#c#d#e#f", {"a", "b", "c", "d", "e#f"}},
        {"a#b#c#d# e # f #", {"a", "b", "c", "d", "e # f #"}},
    };
    for (const auto& [texte, attendu] : cas) EXPECT_EQ(OptionsQcm(texte), attendu) << texte;
}

TEST_F(QcmTest, CycleDeSoixanteEtUneSecondes) {
    const std::vector<std::pair<int, std::string>> attendu = {
        {2, kQuestion1}, {32, kFin}, {32, kPersonne}, {63, kQuestion2}};
    EXPECT_EQ(Tours(63), attendu);
    EXPECT_EQ(LitIni("Derniere", "Numero", b.appli.Fichier("QCM.txt")), "2");
    EXPECT_FALSE(b.qcm.QcmQuestionClose);
}

TEST_F(QcmTest, PremiereReponseParJoueurEtGagnantsDansLOrdre) {
    b.reglages.RappelScoresQcm = true;
    // Before this question, Anne has 4 points and Paul has 2.
    b.scores->EnregistreScore("Anne", 4);
    b.scores->EnregistreScore("Paul", 2);
    b.dernierRepondant = "Zoe";
    // Asking a question clears the last answerer.
    Question1();
    EXPECT_EQ(b.dernierRepondant, "");
    b.qcm.traitementqcm("a", "Anne");
    b.qcm.traitementqcm("c", "Marc");
    b.qcm.traitementqcm("B", "Anne"); // Anne's first letter stands
    b.qcm.traitementqcm("a", "paul"); // another answer: nicknames compare exactly (one score row though)
    b.qcm.traitementqcm("A", "Paul");
    // Anne's lowercase "a" is stored as "A" in slot 1. Only four players answered, so slot 5 stays
    // empty.
    EXPECT_EQ(b.qcm.TabReponsesQcm[1].Reponse, "A");
    EXPECT_TRUE(b.qcm.TabReponsesQcm[5].Pseudo.empty());
    EXPECT_EQ(b.inactivite, 0);
    EXPECT_TRUE(b.File().empty()); // nothing said while answers come in
    const auto lignes = Tours(30);
    ASSERT_EQ(lignes.size(), 2u);
    // The winners are listed in answer order. paul and Paul share one score row: it goes from 2 to
    // 3 for paul and then to 4 for Paul.
    EXPECT_EQ(lignes[1].second, Bonne("A") + "(*) Bonne réponse donnée par :   Anne  paul  Paul (*)\r\n\r\n"_cp +
                                    "   (*) Scores : Anne : 5 - paul : 3 - Paul : 4   (*)"); // the cut leaves one blank
    EXPECT_EQ(b.scores->LitScore("Anne"), 5);
    EXPECT_EQ(b.scores->LitScore("Marc"), 0);
    // Computing the results empties the answer table and closes the question.
    EXPECT_TRUE(b.qcm.TabReponsesQcm[1].Pseudo.empty());
    EXPECT_TRUE(b.qcm.QcmQuestionClose);
}

TEST_F(QcmTest, ResultatsSansGagnant) {
    const struct {
        bool afficheRep;
        bool rappel;
        std::string attendu;
    } cas[] = {
        {false, false, kPersonne},
        {true, false, Bonne("A") + kPersonne},
        {true, true, Bonne("A") + kPersonne},
    };
    // Without a winner the letter is given only when AfficheRepQcm is set, and scores are never
    // listed.
    for (const auto& c : cas) {
        b.reglages.AfficheRepQcm = c.afficheRep;
        b.reglages.RappelScoresQcm = c.rappel;
        b.qcm.BonneReponseQcm = "A";
        b.qcm.VideReponses();
        b.qcm.traitementqcm("B", "Marc");
        b.qcm.calculeetafficheresultats();
        EXPECT_EQ(b.File(), std::vector<std::string>{c.attendu});
    }
    // With a winner the letter is given whatever the setting; no scores unless asked.
    b.reglages.AfficheRepQcm = false;
    b.reglages.RappelScoresQcm = false;
    b.qcm.VideReponses();
    b.qcm.traitementqcm("a", "Anne");
    b.qcm.calculeetafficheresultats();
    EXPECT_EQ(b.File(), std::vector<std::string>{Bonne("A") + "(*) Bonne réponse donnée par :   Anne (*)"_cp});
}

TEST_F(QcmTest, LePiegePrendLePremierQuiARepondu) {
    b.piege = true;
    Question1();
    // Tours(30) reaches tick 32: the question ends without answers and the trap is not used up.
    // Tours(31) then asks question 2, whose right letter is B.
    Tours(30); // nobody answered: the trap stays armed
    EXPECT_TRUE(b.piege);
    Tours(31);
    b.qcm.traitementqcm("A", "Marc");
    b.qcm.traitementqcm("B", "Anne");
    const auto lignes = Tours(30);
    ASSERT_EQ(lignes.size(), 3u);
    // The kick goes to Marc, the first to answer, though his letter was wrong. Anne still scores.
    EXPECT_EQ(lignes[1].second, "/kick Marc " + b.Q(33));
    EXPECT_EQ(lignes[2].second, Bonne("B") + "(*) Bonne réponse donnée par :   Anne (*)"_cp);
    EXPECT_FALSE(b.piege);
    EXPECT_EQ(b.scores->LitScore("Anne"), 1);
}

TEST_F(QcmTest, QuestionIncompletePasseeALaSeconde) {
    // Starting after question 2 makes question 3 next. It is skipped with a direct message, and
    // the following tick wraps round to question 1.
    EcritIni("Derniere", "Numero", "2", b.appli.Fichier("QCM.txt"));
    Tours(2);
    EXPECT_EQ(b.Envoyes(), std::vector<std::string>{"Question n° 3 incomplète. Je passe à la suivante ... "_cp});
    EXPECT_TRUE(b.qcm.QcmActif);
    EXPECT_EQ(Tours(1), (std::vector<std::pair<int, std::string>>{{3, kQuestion1}}));
}

TEST_F(QcmTest, CinquanteJoueursAuPlus) {
    Question1();
    for (int i = 1; i <= 60; ++i) b.qcm.traitementqcm("A", "J" + std::to_string(i));
    // Slot n holds the nth player, and slot 50 stays empty, so J50 and later are neither recorded
    // nor scored.
    EXPECT_EQ(b.qcm.TabReponsesQcm[49].Pseudo, "J49");
    EXPECT_TRUE(b.qcm.TabReponsesQcm[50].Pseudo.empty());
    b.qcm.calculeetafficheresultats();
    EXPECT_EQ(b.scores->LitScore("J49"), 1);
    EXPECT_EQ(b.scores->LitScore("J50"), 0);
}

TEST_F(QcmTest, OrdreAleatoireEtQcmPersonnel) {
    b.questions.QcmAleatoire = true;
    b.banc.hasard.Ajoute(0.0); // the draws of the permutation of 1..3
    b.banc.hasard.Ajoute(0.0);
    b.questions.CreationTableauAleatoireQcm(3);
    // Slot 1 of the drawn order gives the first question asked, which is also the one recorded in
    // QCM.txt.
    const int premier = b.aleatoire.OrdreQuestions[1];
    Tours(2);
    EXPECT_EQ(b.qcm.NumQuestionQcm, premier);
    EXPECT_EQ(LitIni("Derniere", "Numero", b.appli.Fichier("QCM.txt")), std::to_string(premier));

    b.appli.Ecrit("perso.qcm", "Q:Combien ?\r\nR:B\r\nP:un#deux\r\n");
    ASSERT_TRUE(b.questions.VerifEtLitFicPerso("perso.qcm", "qcm"));
    b.qcm.MetQcmEnCours(false);
    b.qcm.MetQcmPersoEnCours(true);
    b.qcm.QuestionsQcmPerso = b.questions.QuestionsQcmPerso;
    b.qcm.CleFichierQcmPerso = "perso.qcm";
    // Without numbers, the personal question shows only its text. Progress in the personal file is
    // stored in QuestPers.txt under the file's key.
    b.reglages.SansNumQuestion = true;
    b.qcm.Prepare(30, 30);
    b.File();
    EXPECT_EQ(Tours(2).back().second, "Combien ?\r\n       \r\nA) un\r\nB) deux");
    EXPECT_EQ(LitIni("Derniere", "perso.qcm", b.appli.Fichier("QuestPers.txt")), "1");
}

TEST_F(QcmTest, LettreDuQcmPersonnelEcriteAvecDesBlancs) {
    // The blanks around the personal answer letter are trimmed, and a lowercase "b" still wins.
    b.appli.Ecrit("perso.qcm", "Q:Combien ?\r\nR: B \r\nP:un#deux\r\n");
    ASSERT_TRUE(b.questions.VerifEtLitFicPerso("perso.qcm", "qcm"));
    b.qcm.MetQcmEnCours(false);
    b.qcm.MetQcmPersoEnCours(true);
    b.qcm.QuestionsQcmPerso = b.questions.QuestionsQcmPerso;
    b.qcm.CleFichierQcmPerso = "perso.qcm";
    Question1();
    b.qcm.traitementqcm("b", "Anne");
    const auto lignes = Tours(30);
    ASSERT_EQ(lignes.size(), 2u);
    EXPECT_EQ(lignes[1].second, Bonne("B") + "(*) Bonne réponse donnée par :   Anne (*)"_cp);
    EXPECT_EQ(b.scores->LitScore("Anne"), 1);
}

TEST_F(QcmTest, ReprendreApresUnePause) {
    Question1();
    b.qcm.traitementqcm("A", "Anne");
    b.qcm.qcm().SetEnabled(false);
    // Resuming re-enables the timer and sets the counter to 55, leaving the open question
    // unscored.
    b.qcm.ReprendApresPause();
    EXPECT_TRUE(b.qcm.qcm().Enabled());
    EXPECT_EQ(b.qcm.CompteurQcm, 55);
    // The open question is never scored; a new one comes within six seconds.
    const auto lignes = Tours(7);
    EXPECT_EQ(lignes, (std::vector<std::pair<int, std::string>>{{9, kQuestion2}}));
    EXPECT_EQ(b.scores->LitScore("Anne"), 0);
}
