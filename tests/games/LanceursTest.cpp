/*
 * Tests Lanceurs, which starts and stops the standard and personal quiz and QCM: game flags,
 * clocks, the standard and personal launch buttons in the view, announcements and refusals.
 * Launches read their question files from the bench's application folder. The tests rewrite those
 * files to cover sizes, wrong counts and missing parts, while a counter of file reads checks that
 * a launch reads its file at most twice. A refused launch must send only its error and leave every
 * value that Photo captures as it was.
 */
#include "games/BancJeux.h"

#include "core/Ini.h"
#include "support/PassesFichiers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>

using namespace zq;

namespace {

// Button looks as label, colour and enabled flag: the "Lancer" ones for a stopped game, the "Stop"
// ones for a running game.
const AspectBouton kLancerStandard{"Lancer standard", CouleurJeuArrete, true};
const AspectBouton kLancerPerso{"Lancer perso", CouleurJeuArrete, true};
const AspectBouton kStopStandard{"Stop standard", CouleurJeuEnCours, true};
const AspectBouton kStopPerso{"Stop perso", CouleurJeuEnCours, true};

struct Lanceurs_ : ::testing::Test {
    Lanceurs_() { b.CopieQuestionsLivrees(); }
    // Everything a launch may change, to compare before and after a refusal.
    struct Etat {
        bool quiz, quizPerso, qcm, qcmPerso, minuterieQuiz, minuterieQcm, aleatoire;
        std::string cleQuiz, cleQcm;
        std::size_t persoQuiz, persoQcm;
        int compteurQuiz, compteurQcm, ordre;
        AspectBouton c5, quizPersoB, c4, qcmPersoB;
        std::string reponse1;
        // The defaulted comparison checks every field, so one changed value makes two snapshots
        // unequal.
        bool operator==(const Etat&) const = default;
    };
    // Built by aggregate order, so the values must follow Etat's field order. ordre is the size of
    // the random QCM order, and reponse1 is the player name in the second QCM answer slot.
    Etat Photo() {
        return {b.quiz.QuizEnCours(),
                b.quiz.QuizPersoEnCours(),
                b.qcm.QcmEnCours(),
                b.qcm.QcmPersoEnCours(),
                b.quiz.quiz().Enabled(),
                b.qcm.qcm().Enabled(),
                b.questions.QcmAleatoire,
                b.quiz.CleFichierQuizPerso,
                b.qcm.CleFichierQcmPerso,
                b.quiz.QuestionsQuizPerso.size(),
                b.qcm.QuestionsQcmPerso.size(),
                b.quiz.CompteurQuiz,
                b.qcm.CompteurQcm,
                static_cast<int>(b.aleatoire.OrdreQuestions.size()),
                b.vue.Command5,
                b.vue.BoutonLancementQuizPerso,
                b.vue.Command4,
                b.vue.BoutonLancementQcmPerso,
                b.qcm.TabReponsesQcm[1].Pseudo};
    }
    test::BancJeux b;
};

} // namespace

// The extension is removed without regard to case, and only when it is the one asked for; a name
// without a dot is kept whole.
TEST(NomAffiche, SansLExtension) {
    EXPECT_EQ(Lanceurs::NomAffiche("Animaux.quiz", ".quiz"), "Animaux");
    EXPECT_EQ(Lanceurs::NomAffiche("Animaux.QUIZ", ".quiz"), "Animaux");
    EXPECT_EQ(Lanceurs::NomAffiche("Films.qcm", ".quiz"), "Films.qcm");
    EXPECT_EQ(Lanceurs::NomAffiche("qcm", ".qcm"), "qcm");
}

TEST_F(Lanceurs_, LanceQuizStandard) {
    b.lanceurs.LanceQuiz();
    EXPECT_TRUE(b.quiz.QuizEnCours());
    EXPECT_FALSE(b.quiz.QuizPersoEnCours());
    EXPECT_EQ(b.vue.Command5, kStopStandard);
    EXPECT_FALSE(b.vue.BoutonLancementQuizPerso.Enabled);
    // 256 is the question count of the shipped Quiz.txt; the launch sleeps once, for 500.
    EXPECT_EQ(b.File(), std::vector<std::string>{"Quiz lancé - 256 questions. Commandes: !top  !scores  !q  !rep "_cp});
    EXPECT_EQ(b.banc.sommeil.Pauses(), std::vector<int>{500});
    EXPECT_TRUE(b.quiz.quiz().Enabled());
    EXPECT_EQ(b.quiz.TempsAvantIndice, 45);
    EXPECT_EQ(b.quiz.TempsEntreQuestions, 50);
    EXPECT_EQ(b.quiz.TempsApresIndice, 25);
    // The first question is asked at the first tick.
    b.quiz.quiz_Timer(); // first question at the first tick
    EXPECT_EQ(b.File(), std::vector<std::string>{"N° 1 - Quelle est la capitale de l'Australie ?"_cp});
}

TEST_F(Lanceurs_, LanceQuizPersoPuisArrets) {
    ASSERT_TRUE(b.questions.VerifEtLitFicPerso("exemple.quiz", "quiz"));
    const auto n = b.questions.QuestionsQuizPerso.size();
    // Set beforehand to show that the stop clears it.
    b.vue.NomQuizPersoEnCours = "exemple";
    b.lanceurs.LanceQuizPerso("exemple.quiz");
    EXPECT_TRUE(b.quiz.QuizPersoEnCours());
    EXPECT_EQ(b.quiz.CleFichierQuizPerso, "exemple.quiz");
    // While a personal quiz runs, the standard button stays stopped and disabled.
    EXPECT_EQ(b.vue.Command5, (AspectBouton{"Lancer standard", CouleurJeuArrete, false}));
    EXPECT_EQ(b.vue.BoutonLancementQuizPerso, kStopPerso);
    EXPECT_EQ(b.File(), std::vector<std::string>{"Quiz perso exemple lancé - "_cp + std::to_string(n) +
                                                 " questions. Commandes: !top  !scores  !q  !rep "});
    b.quiz.quiz_Timer();
    EXPECT_EQ(b.File(), std::vector<std::string>{"N° 1 - Comment appelle-t-on le petit de l'ours ?"_cp});

    b.lanceurs.ArreteQuizPerso();
    EXPECT_EQ(b.Envoyes(), std::vector<std::string>{"(*) Quiz perso arrêté (*)"_cp});
    EXPECT_FALSE(b.quiz.QuizPersoEnCours() || b.quiz.QuizEnCours() || b.quiz.quiz().Enabled());
    EXPECT_EQ(b.vue.Command5, kLancerStandard);
    EXPECT_EQ(b.vue.BoutonLancementQuizPerso, kLancerPerso);
    EXPECT_EQ(b.vue.NomQuizPersoEnCours, "");

    b.lanceurs.LanceQuiz();
    b.lanceurs.AuteurArretJeu = "Paul";
    b.lanceurs.ArreteQuiz();
    // The stop line names whoever AuteurArretJeu holds when ArreteQuiz runs.
    EXPECT_EQ(b.Envoyes(), std::vector<std::string>{"(*) Quiz " + b.Q(26) + " Paul (*)"});
    EXPECT_FALSE(b.quiz.QuizEnCours() || b.quiz.quiz().Enabled());
    EXPECT_EQ(b.vue.Command5, kLancerStandard);
    EXPECT_EQ(b.vue.BoutonLancementQuizPerso, kLancerPerso);
}

TEST_F(Lanceurs_, LanceQcmStandardEnOrdreAleatoire) {
    b.lanceurs.LanceQcm();
    EXPECT_TRUE(b.qcm.QcmEnCours());
    EXPECT_TRUE(b.questions.QcmAleatoire);
    // The view records its calls; the standard QCM gets a random order.
    EXPECT_EQ(b.vue.calculs, (std::vector<bool>{true, false}));
    // The order holds one entry more than the 234 questions announced.
    EXPECT_EQ(b.aleatoire.OrdreQuestions.size(), 235u);
    EXPECT_EQ(b.vue.Command4, kStopStandard);
    EXPECT_EQ(b.vue.BoutonLancementQcmPerso, (AspectBouton{"Lancer perso", CouleurJeuArrete, false}));
    EXPECT_EQ(b.qcm.TempsRepQcm, 45);
    EXPECT_EQ(b.File(), std::vector<std::string>{"QCM lancé - 234 questions. Commandes: !top  !scores  !q "_cp});
    EXPECT_TRUE(b.qcm.qcm().Enabled());
    b.qcm.qcm_Timer();
    EXPECT_TRUE(b.File().empty());
    // The QCM asks nothing at its first tick; the second tick asks the question at index 1 of the
    // order.
    b.qcm.qcm_Timer(); // first question at the second tick
    EXPECT_EQ(b.qcm.NumQuestionQcm, b.aleatoire.OrdreQuestions[1]);
    EXPECT_EQ(b.File().size(), 1u);

    b.lanceurs.AuteurArretJeu = "Anne";
    b.lanceurs.ArreteQcm();
    // FinQcm adds the end and thanks lines after the stop line.
    b.lanceurs.FinQcm();
    EXPECT_EQ(b.Envoyes(), (std::vector<std::string>{"(*) QCM arrêté par Anne (*)"_cp, "Fin du QCM !",
                                                     " :-) Merci d'avoir joué avec Zenquil :-)"_cp}));
    EXPECT_FALSE(b.qcm.QcmEnCours() || b.qcm.qcm().Enabled());
    EXPECT_EQ(b.vue.Command4, kLancerStandard);
    EXPECT_EQ(b.vue.BoutonLancementQcmPerso, kLancerPerso);
}

// Up to 1999 questions the QCM is shuffled; from 2000 on it keeps the file order and the view
// records no call.
TEST_F(Lanceurs_, GrandQcmEnOrdreDuFichier) {
    const struct {
        int nombre;
        bool aleatoire;
    } cas[] = {{1999, true}, {2000, false}, {2500, false}};
    for (const auto& c : cas) {
        b.vue.calculs.clear();
        b.appli.Ecrit("QCM.txt", test::FichierQcm(c.nombre, std::to_string(c.nombre)));
        b.lanceurs.LanceQcm();
        EXPECT_EQ(b.questions.QcmAleatoire, c.aleatoire) << c.nombre;
        EXPECT_EQ(b.vue.calculs.empty(), !c.aleatoire) << c.nombre;
        EXPECT_EQ(b.qcm.NbQuestionsQcm, c.nombre);
    }
}

// Whatever its count says, a question file launches or is refused at once (from a fixed number of
// whole reads, never one per question or per number counted), and the game goes round the
// questions the file holds.
TEST_F(Lanceurs_, UnCompteDemesureLanceOuRefuseAussitot) {
    const std::string sansQuestion =
        "Erreur ! Aucune question complète dans le fichier QCM.txt ! Lancement impossible ..."_cp;
    const std::string commandesQcm = " questions. Commandes: !top  !scores  !q ";
    std::string grosPerso;
    // A personal quiz of 20000 questions, far beyond the standard sizes.
    for (int i = 1; i <= 20000; ++i) grosPerso += "Q:Question " + std::to_string(i) + " ?\r\nR:r\r\n";
    b.appli.Ecrit("gros.quiz", grosPerso);
    auto& l = b.lanceurs;
    const struct {
        const char* nom;
        const char* fichier;
        std::string contenu;
        std::function<void()> lance;
        std::string refus;   // "" when it launches
        std::string annonce; // the launch announcement
        int ordreAleatoire;  // size of the QCM's random order, 0 for file order
    } cas[] = {
        {"quiz vide au compte maximal", "Quiz.txt", "[NbQuestions]\r\nNombre=2147483647\r\n", [&] { l.LanceQuiz(); },
         b.Q(1), "", 0},
        {"quiz sans reponses", "Quiz.txt", test::FichierQuiz(2000, "20000", false), [&] { l.LanceQuiz(); }, b.Q(1), "",
         0},
        {"quiz de 2000 en disant 20000", "Quiz.txt", test::FichierQuiz(2000, "20000"), [&] { l.LanceQuiz(); }, "",
         "Quiz lancé - 2000 questions. Commandes: !top  !scores  !q  !rep "_cp, 0},
        {"quiz de 2000 au compte maximal", "Quiz.txt", test::FichierQuiz(2000, "2147483647"), [&] { l.LanceQuiz(); },
         "", "Quiz lancé - 2000 questions. Commandes: !top  !scores  !q  !rep "_cp, 0},
        {"qcm vide au compte maximal", "QCM.txt", "[NbQuestions]\r\nNombre=2147483647\r\n", [&] { l.LanceQcm(); },
         sansQuestion, "", 0},
        {"qcm sans options", "QCM.txt", test::FichierQcm(2000, "20000", false), [&] { l.LanceQcm(); }, sansQuestion, "",
         0},
        {"qcm de 2000 au compte maximal", "QCM.txt", test::FichierQcm(2000, "2147483647"), [&] { l.LanceQcm(); }, "",
         "QCM lancé - 2000"_cp + commandesQcm, 0},
        {"qcm de 1500 en disant 20000", "QCM.txt", test::FichierQcm(1500, "20000"), [&] { l.LanceQcm(); }, "",
         "QCM lancé - 1500"_cp + commandesQcm, 1500},
        {"quiz perso de 20000", "gros.quiz", grosPerso,
         [&] {
             ASSERT_TRUE(b.questions.VerifEtLitFicPerso("gros.quiz", "quiz"));
             l.LanceQuizPerso("gros.quiz");
         },
         "", "Quiz perso gros lancé - 20000 questions. Commandes: !top  !scores  !q  !rep "_cp, 0},
    };
    for (const auto& c : cas) {
        // The file is rewritten and the order cleared, so what is checked belongs to this launch
        // only.
        b.appli.Ecrit(c.fichier, c.contenu);
        b.aleatoire.OrdreQuestions.clear();
        // Counts the reads of each file in the folder from here on.
        test::PassesFichiers passes(b.appli.Chemin());
        c.lance();
        // At most two reads, whether the declared count is 0, 20000 or the int maximum.
        EXPECT_LE(passes.Lectures(c.fichier), 2) << c.nom;
        // A refusal is sent at once, an announcement is queued.
        EXPECT_EQ(b.Envoyes(), c.refus.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.refus})
            << c.nom;
        EXPECT_EQ(b.File(), c.refus.empty() ? std::vector<std::string>{c.annonce} : std::vector<std::string>{})
            << c.nom;
        if (c.refus.empty() && c.fichier == std::string("QCM.txt")) {
            EXPECT_EQ(b.questions.QcmAleatoire, c.ordreAleatoire > 0) << c.nom;
            // The 1500-question file said 20000 yet was shuffled, so the real count, below 2000,
            // decides; its order holds 1500 + 1 = 1501 entries.
            EXPECT_EQ(b.aleatoire.OrdreQuestions.size(), c.ordreAleatoire > 0 ? c.ordreAleatoire + 1u : 0u) << c.nom;
        }
    }

    // After the last question the file holds comes question 1, whatever the count says.
    b.appli.Ecrit("Quiz.txt", test::FichierQuiz(3, "2147483647") + "[Derniere]\r\nNumero=3\r\n");
    l.LanceQuiz();
    b.File();
    b.quiz.quiz_Timer();
    EXPECT_EQ(b.File(), std::vector<std::string>{"N° 1 - Question 1 ?"_cp});
    // The same for the QCM: after question 2000 the second tick asks question 1.
    b.appli.Ecrit("QCM.txt", test::FichierQcm(2000, "20000") + "[Derniere]\r\nNumero=2000\r\n");
    l.LanceQcm();
    b.File();
    b.qcm.qcm_Timer();
    b.qcm.qcm_Timer();
    EXPECT_EQ(b.qcm.NumQuestionQcm, 1);
}

TEST_F(Lanceurs_, LanceQcmPersoPuisArret) {
    ASSERT_TRUE(b.questions.VerifEtLitFicPerso("exemple.qcm", "qcm"));
    const auto n = b.questions.QuestionsQcmPerso.size();
    // Set to 0 to show that the launch moves the frame to 10000.
    b.vue.FrameLanceQCMPersoLeft = 0;
    b.lanceurs.LanceQcmPerso("exemple.qcm");
    EXPECT_TRUE(b.qcm.QcmPersoEnCours());
    // A personal QCM keeps its file order.
    EXPECT_FALSE(b.questions.QcmAleatoire);
    EXPECT_EQ(b.vue.Command4, (AspectBouton{"Lancer standard", CouleurJeuArrete, false}));
    EXPECT_EQ(b.vue.BoutonLancementQcmPerso, kStopPerso);
    EXPECT_EQ(b.vue.FrameLanceQCMPersoLeft, 10000);
    // The launch sets the focus once.
    EXPECT_EQ(b.vue.focusBidon, 1);
    EXPECT_EQ(b.File(), std::vector<std::string>{"QCM Perso exemple lancé - "_cp + std::to_string(n) +
                                                 " questions. Commandes: !top  !scores  !q "});
    b.vue.NomQCMPersoEnCours = "exemple";
    b.lanceurs.ArreteQcmPerso();
    EXPECT_EQ(b.Envoyes(), std::vector<std::string>{"(*) QCM perso arrêté (*)"_cp});
    EXPECT_FALSE(b.qcm.QcmPersoEnCours() || b.qcm.qcm().Enabled());
    EXPECT_EQ(b.vue.Command4, kLancerStandard);
    EXPECT_EQ(b.vue.BoutonLancementQcmPerso, kLancerPerso);
    EXPECT_EQ(b.vue.NomQCMPersoEnCours, "");
}

TEST_F(Lanceurs_, UnLancementRefuseNeChangeRien) {
    const std::string manque = "Erreur ! Au moins une des tempos est manquante ! Lancement impossible ...";
    const std::string vingt =
        "Erreur ! Les tempos ne peuvent être inférieures à 20 secondes ! Lancement impossible ..."_cp;
    const std::string manqueQcm = "Erreur ! Une au moins des temporisations est manquante ! Lancement impossible ...";
    const std::string incompletes = "Erreur ! Aucune question complète dans le fichier "_cp;
    const std::string qcmIncomplet =
        "[NbQuestions]\r\nNombre=2\r\n[Questions]\r\n1=Un ?\r\n2=Deux ?\r\n[Bonnerep]\r\n1=A\r\n";
    struct Cas {
        std::string nom;
        std::function<void()> prepare;
        std::function<void()> lance;
        std::string refus;
    };
    auto& l = b.lanceurs;
    const std::vector<Cas> cas = {
        {"quiz absent", [&] { std::remove(b.appli.Fichier("Quiz.txt").c_str()); }, [&] { l.LanceQuiz(); }, b.Q(1)},
        {"quiz vide", [&] { b.appli.Ecrit("Quiz.txt", "[NbQuestions]\r\nNombre=0\r\n"); }, [&] { l.LanceQuiz(); },
         b.Q(1)},
        {"quiz sans reponses",
         [&] { b.appli.Ecrit("Quiz.txt", "[NbQuestions]\r\nNombre=1\r\n[Question]\r\n1=Un ?\r\n"); },
         [&] { l.LanceQuiz(); }, b.Q(1)},
        {"tempo vide", [&] { b.reglages.Text4 = ""; }, [&] { l.LanceQuiz(); }, manque},
        {"tempo 19", [&] { b.reglages.Text5 = "19"; }, [&] { l.LanceQuiz(); }, vingt},
        {"tempo 19.6", [&] { b.reglages.Text3 = "19.6"; }, [&] { l.LanceQuiz(); }, vingt},
        {"perso absent", [] {}, [&] { l.LanceQuizPerso("absent.quiz"); }, b.Q(1)},
        {"perso hors du dossier", [] {}, [&] { l.LanceQuizPerso("../exemple.quiz"); }, b.Q(1)},
        {"perso tempo 19", [&] { b.reglages.Text3 = "19"; }, [&] { l.LanceQuizPerso("exemple.quiz"); }, vingt},
        {"perso sans reponse",
         [&] {
             b.appli.Ecrit("vide.quiz", "Q:Un ?\r\nR: \r\n");
             ASSERT_TRUE(b.questions.VerifEtLitFicPerso("vide.quiz", "quiz"));
         },
         [&] { l.LanceQuizPerso("vide.quiz"); }, b.Q(1)},
        {"qcm absent", [&] { std::remove(b.appli.Fichier("QCM.txt").c_str()); }, [&] { l.LanceQcm(); },
         "Erreur ! Fichier de questions QCM non trouvé !"_cp},
        {"qcm tempo vide", [&] { b.reglages.Text2 = ""; }, [&] { l.LanceQcm(); }, manqueQcm},
        {"qcm vide", [&] { b.appli.Ecrit("QCM.txt", "[NbQuestions]\r\n"); }, [&] { l.LanceQcm(); },
         incompletes + "QCM.txt ! Lancement impossible ..."},
        {"qcm sans options", [&] { b.appli.Ecrit("QCM.txt", qcmIncomplet); }, [&] { l.LanceQcm(); },
         incompletes + "QCM.txt ! Lancement impossible ..."},
        {"qcm perso absent", [] {}, [&] { l.LanceQcmPerso("absent.qcm"); },
         "Erreur ! Fichier de questions absent.qcm non trouvé !"_cp},
        {"qcm perso tempo vide", [&] { b.reglages.Text1 = ""; }, [&] { l.LanceQcmPerso("exemple.qcm"); }, manqueQcm},
        {"qcm perso sans options",
         [&] {
             b.appli.Ecrit("vide.qcm", "Q:Un ?\r\nR:A\r\nP:\r\n");
             ASSERT_TRUE(b.questions.VerifEtLitFicPerso("vide.qcm", "qcm"));
         },
         [&] { l.LanceQcmPerso("vide.qcm"); }, incompletes + "vide.qcm ! Lancement impossible ..."},
    };
    // A personal quiz and a personal QCM run while the refused launches come.
    ASSERT_TRUE(b.questions.VerifEtLitFicPerso("exemple.quiz", "quiz"));
    ASSERT_TRUE(b.questions.VerifEtLitFicPerso("exemple.qcm", "qcm"));
    l.LanceQuizPerso("exemple.quiz");
    l.LanceQcmPerso("exemple.qcm");
    // Ticks and one answer give the counters and the answer slots values that a refused launch
    // would have to keep.
    b.quiz.quiz_Timer();
    b.qcm.qcm_Timer();
    b.qcm.qcm_Timer();
    b.qcm.traitementqcm("A", "Anne");
    b.File();
    b.Envoyes();
    // Saved once, so that each case starts from the same settings and files and changes only one
    // thing in prepare.
    const ReglagesJeux reglages = b.reglages;
    const std::string quizTxt = b.appli.Lit("Quiz.txt");
    const std::string qcmTxt = b.appli.Lit("QCM.txt");
    const std::string questPers = b.appli.Lit("QuestPers.txt");
    const auto questionQuiz = b.quiz.QuestionsQuizPerso;
    const auto questionQcm = b.qcm.QuestionsQcmPerso;
    for (const auto& c : cas) {
        b.reglages = reglages;
        // Cases delete or overwrite these files, so they are written back before every case.
        b.appli.Ecrit("Quiz.txt", quizTxt);
        b.appli.Ecrit("QCM.txt", qcmTxt);
        c.prepare();
        const Etat avant = Photo();
        c.lance();
        EXPECT_EQ(b.Envoyes(), std::vector<std::string>{c.refus}) << c.nom;
        EXPECT_TRUE(b.File().empty()) << c.nom;
        EXPECT_TRUE(Photo() == avant) << c.nom;
        EXPECT_EQ(b.quiz.QuestionsQuizPerso, questionQuiz) << c.nom;
        EXPECT_EQ(b.qcm.QuestionsQcmPerso, questionQcm) << c.nom;
        // A refused launch leaves QuestPers.txt as it was.
        EXPECT_EQ(b.appli.Lit("QuestPers.txt"), questPers) << c.nom;
    }
    const auto& pauses = b.banc.sommeil.Pauses();
    // Sleeps of 500 come from launches only, so a second one would mean that a refused launch got
    // as far as starting.
    EXPECT_EQ(std::count(pauses.begin(), pauses.end(), 500), 1); // the one launch of the personal quiz
}
