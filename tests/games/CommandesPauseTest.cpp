/*
 * Tests the pause commands: an administrator's pause and resume, the automatic idle pause and
 * !PLAY, the answers to !rep and !q, the listing and launching of personal question files, and the
 * help texts. Test games built on JeuPausable, each with a clock on the bench's scheduler, are
 * registered with the pause next to the real quiz and QCM; they record their suspends and resumes,
 * so a test can see which games were resumed and with which flag. VeilleSalle holds the paused
 * flag and the idle counter that the pause, the watchdog and the tests all read and write.
 */
#include "games/CommandesPause.h"
#include "games/BancJeux.h"
#include "room/Attachement.h"
#include "room/Veille.h"

#include <gtest/gtest.h>

using namespace zq;

namespace {

using Lignes = std::vector<std::string>;

// A game with a clock and a running flag, as riddles, maths, mixed words and Motus are.
struct JeuFactice final : JeuPausable {
    // The clock is created on the bench's scheduler, the one that the quiz and the QCM tick on, so
    // a call to Avance moves all of them together.
    explicit JeuFactice(OrdonnanceurVirtuel& o) : horloge(o.Cree(1000)) {}
    void Lance() {
        enCours = true;
        horloge->SetEnabled(true);
    }
    bool EnCours() const override { return enCours; }
    // Counts its calls, so a test can prove that a second pause does not suspend the game again.
    void Suspend() override {
        ++suspensions;
        horloge->SetEnabled(false);
    }
    // Records the flag it gets; the clock restarts only if the game was launched, which is why
    // maths, never launched, stays off after a resume.
    void Reprend(bool relance) override {
        reprises.push_back(relance);
        if (enCours) horloge->SetEnabled(true);
    }
    std::string QuestionOuverte() const override { return question; }

    std::unique_ptr<Minuterie> horloge;
    bool enCours = false;
    std::string question;
    int suspensions = 0;
    std::vector<bool> reprises;
};

// The jokes: they run while their clock is on, which the pause has to note.
struct BlaguesFactices final : JeuPausable {
    explicit BlaguesFactices(OrdonnanceurVirtuel& o) : horloge(o.Cree(1000)) {}
    // During a pause the clock is off, and avantPause keeps the jokes counted as running until the
    // resume.
    bool EnCours() const override { return horloge->Enabled() || avantPause; }
    void Suspend() override {
        // Notes whether the clock ran. A second Suspend would find the clock already off and
        // overwrite the note with false, which DeuxiemePauseGardeLesBlagues guards against.
        avantPause = horloge->Enabled();
        horloge->SetEnabled(false);
    }
    // Ignores the flag, restarts only what ran before the pause and then clears the note, so a
    // later resume brings nothing back.
    void Reprend(bool) override {
        if (avantPause) horloge->SetEnabled(true);
        avantPause = false;
    }
    std::string QuestionOuverte() const override { return {}; }

    std::unique_ptr<Minuterie> horloge;
    bool avantPause = false;
};

struct VuePauseEnregistree final : VuePause {
    // Joins the author and the time into one string, so a whole pause event compares in one check.
    void MontrePause(const std::string& parQui, const std::string& heure) override {
        evenements.push_back("pause " + parQui + " " + heure);
    }
    void FinPause() override { evenements.push_back("fin"); }
    Lignes evenements;
};

struct CommandesPauseTest : ::testing::Test {
    // The games are registered in the order riddles, maths, jokes; !q lists the open questions of
    // the other games in this order.
    CommandesPauseTest() {
        b.CopieQuestionsLivrees();
        pause.AjouteJeu(fouras);
        pause.AjouteJeu(maths);
        pause.AjouteJeu(blagues);
    }
    const std::string& T(int n) const { return b.banc.textes.T(n); }
    // The time of day from the bench clock, in the HH:mm:ss form that the pause event carries.
    std::string Heure() const { return b.banc.horloge.HeureDuJour().toString("HH:mm:ss").toStdString(); }
    // Lines sent at once and queued, each list emptied.
    Lignes Envoyes() { return b.Envoyes(); }
    Lignes File() { return b.File(); }
    // Starts the quiz, the QCM, the riddles and the jokes (maths stays stopped), lets the
    // scheduler run until the first questions are asked, then drains both lists so that each test
    // sees only its own lines.
    void LanceQuizEtQcm() {
        b.lanceurs.LanceQuiz();
        b.lanceurs.LanceQcm();
        fouras.Lance();
        blagues.horloge->SetEnabled(true);
        b.banc.ordonnanceur.Avance(3000); // the first questions are asked
        File();
        Envoyes();
    }

    test::BancJeux b;
    VeilleSalle veille;
    FichiersPerso fichiers;
    VuePauseEnregistree vue;
    // Declared after b, so the bench's scheduler already exists when these clocks are created on
    // it.
    JeuFactice fouras{b.banc.ordonnanceur};
    JeuFactice maths{b.banc.ordonnanceur};
    BlaguesFactices blagues{b.banc.ordonnanceur};
    // The pause shares its VeilleSalle and its FichiersPerso with the tests, which set and read
    // them directly.
    CommandesPause pause{b.banc.services, b.banc.sortie, b.banc.textes, veille,   b.quiz,
                         b.qcm,           b.lanceurs,    b.questions,   fichiers, vue};
};

} // namespace

// A pause stops every clock but keeps the running flags; its announcement is queued, not sent, and
// the view gets the author and the time.
TEST_F(CommandesPauseTest, PauseArreteLesHorlogesEtGardeLesJeux) {
    LanceQuizEtQcm();
    pause.Pause("Anne");
    EXPECT_TRUE(veille.JeuxEnPause);
    EXPECT_TRUE(pause.JeuxPausesParAdmin());
    EXPECT_FALSE(b.quiz.quiz().Enabled());
    EXPECT_FALSE(b.qcm.qcm().Enabled());
    EXPECT_FALSE(fouras.horloge->Enabled());
    EXPECT_FALSE(blagues.horloge->Enabled());
    EXPECT_TRUE(b.quiz.QuizEnCours() && b.qcm.QcmEnCours() && fouras.enCours);
    EXPECT_EQ(File(), Lignes{"Anne " + T(56) + "."});
    EXPECT_TRUE(Envoyes().empty());
    EXPECT_EQ(vue.evenements, Lignes{"pause Anne " + Heure()});

    // Nothing moves while paused.
    const int compteurQuiz = b.quiz.CompteurQuiz;
    // If any quiz clock still ticked, the counter would move over this long stretch of scheduler
    // time.
    b.banc.ordonnanceur.Avance(120000);
    EXPECT_EQ(b.quiz.CompteurQuiz, compteurQuiz);
}

// "!PLAY" after "!PAUSE" answers the administrator text and resumes nothing; "!REPRISE" does.
TEST_F(CommandesPauseTest, PlayNeLevePasUnePauseDAdmin) {
    LanceQuizEtQcm();
    pause.Pause("Anne");
    File();
    // Under an administrator's pause, !PLAY only answers at once; nothing is queued and no game is
    // resumed.
    pause.Play("Paul");
    EXPECT_EQ(
        Envoyes(),
        Lignes{"(st) Paul, les jeux ont été arrêtés par un admin du robot, seul un admin peut le relancer. (st)"_cp});
    EXPECT_TRUE(File().empty());
    EXPECT_TRUE(veille.JeuxEnPause);
    EXPECT_FALSE(b.quiz.quiz().Enabled());
    EXPECT_TRUE(maths.reprises.empty());

    // Set beforehand to show that Reprise clears it.
    b.quiz.QuizQuestionClose = true;
    pause.Reprise("Anne");
    EXPECT_FALSE(veille.JeuxEnPause);
    EXPECT_FALSE(pause.JeuxPausesParAdmin());
    EXPECT_EQ(File(), Lignes{"Anne " + T(57) + "."});
    EXPECT_TRUE(b.quiz.quiz().Enabled());
    EXPECT_TRUE(b.qcm.qcm().Enabled());
    EXPECT_TRUE(fouras.horloge->Enabled());
    EXPECT_TRUE(blagues.horloge->Enabled());
    EXPECT_FALSE(maths.horloge->Enabled()); // it did not run
    // Reprise passes false to Reprend, while !PLAY after the automatic pause passes true.
    EXPECT_EQ(fouras.reprises, std::vector<bool>{false});
    // The quiz and the QCM always come back with a new question cycle close to its end.
    EXPECT_FALSE(b.quiz.QuizQuestionClose);
    // With the quiz times of 25, 45 and 50 seen in LanceursTest, this is 25 + 45 + 50 - 5 = 115.
    EXPECT_EQ(b.quiz.CompteurQuiz, b.quiz.TempsApresIndice + b.quiz.TempsAvantIndice + b.quiz.TempsEntreQuestions - 5);
    EXPECT_EQ(b.qcm.CompteurQcm, b.qcm.TempsPauseQcm + b.qcm.TempsRepQcm - 5);
    EXPECT_EQ(vue.evenements.back(), "fin");
}

// The idle pause is lifted by anyone with "!PLAY", which re-seeds every game.
TEST_F(CommandesPauseTest, PlayLeveLaPauseAutomatique) {
    LanceQuizEtQcm();
    // The shared flag is raised before PauseAutomatique is called, as it is when the watchdog
    // raises it in the last test.
    veille.JeuxEnPause = true;
    pause.PauseAutomatique();
    EXPECT_FALSE(pause.JeuxPausesParAdmin());
    EXPECT_FALSE(b.quiz.quiz().Enabled());
    // The automatic pause is not marked as an administrator's pause, and the view shows "pause
    // automatique" where an author would be.
    EXPECT_EQ(vue.evenements, Lignes{"pause  pause automatique " + Heure()});

    // A non-zero idle count, to check that !PLAY resets it together with the flag.
    veille.CompteurInactivite = 42;
    pause.Play("Paul");
    EXPECT_FALSE(veille.JeuxEnPause);
    EXPECT_EQ(veille.CompteurInactivite, 0);
    EXPECT_EQ(File(), Lignes{"Paul " + T(57) + "."});
    EXPECT_TRUE(Envoyes().empty());
    EXPECT_TRUE(b.quiz.quiz().Enabled());
    EXPECT_TRUE(b.qcm.qcm().Enabled());
    EXPECT_TRUE(blagues.horloge->Enabled());
    // !PLAY passes true to Reprend, the re-seeding of every game.
    EXPECT_EQ(fouras.reprises, std::vector<bool>{true});
    EXPECT_EQ(b.qcm.CompteurQcm, b.qcm.TempsPauseQcm + b.qcm.TempsRepQcm - 5);
    EXPECT_EQ(vue.evenements.back(), "fin");

    // Not paused any more.
    pause.Play("Paul");
    // Once the games run, !PLAY only queues the already-running text, and no second Reprend
    // reaches the riddles.
    EXPECT_EQ(File(), Lignes{"(st) Paul, les jeux sont déjà lancés ! Tapez !q pour les questions en cours. (st)"_cp});
    EXPECT_EQ(fouras.reprises.size(), 1u);
}

// A second pause must not note the games again: the jokes would be lost, the games suspended twice.
TEST_F(CommandesPauseTest, DeuxiemePauseGardeLesBlagues) {
    struct Cas {
        const char* nom;
        bool premiereAutomatique;
    };
    // Both cases run on one fixture; the Reprise at the end of the first case leaves the games
    // running again for the second.
    for (const Cas c : {Cas{"pause puis pause", false}, Cas{"pause automatique puis pause", true}}) {
        // The jokes and the riddles are switched back on and the suspend count reset, so each case
        // starts from running games.
        blagues.horloge->SetEnabled(true);
        fouras.Lance();
        fouras.suspensions = 0;
        if (c.premiereAutomatique) {
            veille.JeuxEnPause = true;
            pause.PauseAutomatique();
        } else {
            pause.Pause("Anne");
        }
        // Marc's pause comes on top of the first one; it turns the pause into an administrator's
        // pause without noting or suspending the games a second time.
        pause.Pause("Marc");
        EXPECT_EQ(fouras.suspensions, 1) << c.nom;
        EXPECT_TRUE(pause.JeuxPausesParAdmin()) << c.nom; // now an administrator's pause
        pause.Reprise("Marc");
        EXPECT_TRUE(blagues.horloge->Enabled()) << c.nom;
        EXPECT_TRUE(fouras.horloge->Enabled()) << c.nom;
    }
}

// Outside a pause "!REPRISE" only answers: resuming would cut the questions short and bring back
// jokes stopped since the last pause.
TEST_F(CommandesPauseTest, RepriseHorsPauseNeToucheAucunJeu) {
    LanceQuizEtQcm();
    pause.Pause("Anne");
    // A full pause and resume, after which the jokes are stopped by hand as "!HUMOUR OFF" would
    // do.
    pause.Reprise("Anne");
    blagues.horloge->SetEnabled(false); // "!HUMOUR OFF"
    b.banc.ordonnanceur.Avance(4000);
    // Captured after the scheduler has run for a while, so any restart of the question cycle by
    // the second Reprise would change it.
    const int compteurQuiz = b.quiz.CompteurQuiz;
    File();
    // With no pause on, Reprise still queues its text but resets no counter and resumes no game.
    pause.Reprise("Anne");
    EXPECT_EQ(File(), Lignes{"Anne " + T(57) + "."});
    EXPECT_EQ(b.quiz.CompteurQuiz, compteurQuiz);
    EXPECT_FALSE(blagues.horloge->Enabled());
    EXPECT_EQ(fouras.reprises.size(), 1u);
}

// Rep answers for each game whose personal flag is on: "question en cours" while the question is
// open and the right answer once it is closed, the QCM before the quiz. Each sent line comes with
// sleeps of 250 and 500.
TEST_F(CommandesPauseTest, RepDonneLesReponsesDesQuestionsCloses) {
    struct Cas {
        const char* nom;
        bool qcm, qcmClose, quiz, quizClose;
        Lignes attendues;
    };
    const std::string reponse = " : " + T(7) + " : ";
    const std::vector<Cas> cas = {
        {"aucun jeu", false, false, false, false, {}},
        {"qcm ouvert", true, false, false, false, {"/msg Paul  QCM : question en cours ..."}},
        {"qcm clos", true, true, false, false, {"/msg Paul  QCM" + reponse + "B ."}},
        {"quiz ouvert", false, false, true, false, {"/msg Paul  QUIZZ : question en cours ..."}},
        {"les deux clos",
         true,
         true,
         true,
         true,
         {"/msg Paul  QCM" + reponse + "B .", "/msg Paul  QUIZZ" + reponse + "Ourson ."}},
    };
    for (const Cas& c : cas) {
        // The flags are set directly, without loading any file, since Rep only reads them and the
        // answers.
        b.quiz.MetQuizPersoEnCours(c.quiz);
        b.qcm.MetQcmPersoEnCours(c.qcm);
        b.quiz.QuizQuestionClose = c.quizClose;
        b.qcm.QcmQuestionClose = c.qcmClose;
        b.quiz.ReponseQuiz = "Ourson";
        b.qcm.BonneReponseQcm = "B";
        // Cleared for each case, so Pauses lists only the sleeps of this Rep.
        b.banc.sommeil.Efface();
        pause.Rep("Paul");
        EXPECT_EQ(Envoyes(), c.attendues) << c.nom;
        std::vector<int> pauses;
        // Two lines give {250, 500, 250, 500}, and no line gives no sleep.
        for (std::size_t i = 0; i < c.attendues.size(); ++i) pauses.insert(pauses.end(), {250, 500});
        EXPECT_EQ(b.banc.sommeil.Pauses(), pauses) << c.nom;
    }
}

TEST_F(CommandesPauseTest, QMontreLesQuestionsOuvertes) {
    // No game: the "no question" text, queued.
    pause.Q("Paul");
    EXPECT_EQ(File(), Lignes{"/msg Paul " + T(16) + "  ! ..."});

    LanceQuizEtQcm();
    ASSERT_FALSE(b.quiz.QuestionQuiz.empty());
    ASSERT_FALSE(b.qcm.QuestionQcm.empty());
    fouras.question = "\r\nPère Fouras : devinette"_cp;
    maths.question = "\r\nMaths : 2 + 2";
    // The quiz question, else the QCM one, then the other games in their order.
    pause.Q("Paul");
    // The open quiz question comes first, followed by CRLF, then the riddle and maths questions,
    // which begin with their own CRLF.
    EXPECT_EQ(File(), Lignes{"/msg Paul " + b.quiz.QuestionQuiz + "\r\n" + fouras.question + maths.question});
    b.quiz.QuizQuestionClose = true;
    pause.Q("Paul");
    EXPECT_EQ(File(), Lignes{"/msg Paul " + b.qcm.QuestionQcm + "\r\n" + fouras.question + maths.question});
    b.qcm.QcmQuestionClose = true;
    pause.Q("Paul");
    // With both questions closed, only the other games' questions are left.
    EXPECT_EQ(File(), Lignes{"/msg Paul " + fouras.question + maths.question});
    EXPECT_TRUE(Envoyes().empty());

    pause.Pause("Anne");
    File();
    pause.Q("Paul");
    // During a pause !q answers at once and queues nothing.
    EXPECT_EQ(Envoyes(), Lignes{"/msg Paul (y) Les jeux sont en pause, tapez !PLAY pour les relancer (y)"});
    EXPECT_TRUE(File().empty());
}

// Lists the personal files found by LitFichiersQuestionsPerso, quizzes then QCMs, without their
// extensions and each followed by " - ". The extension is matched without regard to case, and
// files with any other extension are left out. The help line shows the first quiz, or the first
// QCM if there is no quiz, and it is missing when there is no file at all.
TEST_F(CommandesPauseTest, ListeDesFichiersPersonnels) {
    const std::string CR = "\r";
    const std::string tete = CR + "<b>Liste des Quiz et QCM persos : </b>" + CR + "- Quiz : ";
    const std::string aide = CR + "<b>Pour lancer tapez la commande !PERSO nomduquizdésiré (exemple : !PERSO "_cp;
    struct Cas {
        const char* nom;
        Lignes fichiers;
        std::string attendu;
    };
    const std::vector<Cas> cas = {
        {"aucun",
         {"notes.txt", "quiz.txt"},
         tete + "Aucun quizz perso trouvé !"_cp + CR + "- QCM : " + "Aucun qcm perso trouvé !"_cp + CR + CR},
        {"quiz seuls",
         {"b.quiz", "A.QUIZ"},
         tete + "A - b - " + CR + "- QCM : " + "Aucun qcm perso trouvé !"_cp + CR + aide + "b)</b>" + CR},
        {"qcm seuls",
         {"x.qcm", "y.qcm"},
         tete + "Aucun quizz perso trouvé !"_cp + CR + "- QCM : x - y - " + aide + "x)</b>" + CR},
        {"les deux", {"y.qcm", "a.quiz", "x.qcm"}, tete + "a - " + CR + "- QCM : x - y - " + aide + "a)</b>" + CR},
    };
    for (const Cas& c : cas) {
        // Each case writes its files into its own AppliTemp, and the list is read again after the
        // writing.
        test::AppliTemp appli;
        for (const auto& f : c.fichiers) appli.Ecrit(f, "Q:q\r\nR:r\r\n");
        fichiers.LitFichiersQuestionsPerso();
        EXPECT_EQ(pause.ListeFichiersPerso(), c.attendu) << c.nom;
        // ListePerso sends the same text as a private message.
        pause.ListePerso("Paul");
        EXPECT_EQ(Envoyes(), Lignes{"/msg Paul " + c.attendu}) << c.nom;
    }
}

// 30 QCM files, 30 quiz files with a mixed-case extension and ".quiz", which has no name before
// its extension.
TEST(FichiersPerso, QuizPuisQcmEtCinquanteAuPlus) {
    test::AppliTemp appli;
    for (int i = 10; i < 40; ++i) appli.Ecrit("q" + std::to_string(i) + ".qcm", "Q:");
    for (int i = 10; i < 40; ++i) appli.Ecrit("z" + std::to_string(i) + ".Quiz", "Q:");
    appli.Ecrit(".quiz", "Q:"); // no name before the extension
    FichiersPerso f;
    f.LitFichiersQuestionsPerso();
    // Quizzes fill the list first: 30 of them, then 50 - 30 = 20 QCMs, q10 to q29. Had ".quiz"
    // been kept, 31 quizzes would leave room for QCMs up to q28 only.
    ASSERT_EQ(f.TabFichiersPerso.size(), FichiersPerso::MaxFichiersPerso);
    // The kind is stored as "quiz" while the file name keeps its own case.
    EXPECT_EQ(f.TabFichiersPerso.front(), (FichierPerso{"quiz", "z10.Quiz", "z10"}));
    EXPECT_EQ(f.TabFichiersPerso[29], (FichierPerso{"quiz", "z39.Quiz", "z39"}));
    EXPECT_EQ(f.TabFichiersPerso[30], (FichierPerso{"qcm", "q10.qcm", "q10"}));
    EXPECT_EQ(f.TabFichiersPerso.back(), (FichierPerso{"qcm", "q29.qcm", "q29"}));
}

TEST_F(CommandesPauseTest, PersoLanceLeFichierNommeSansEgardALaCasse) {
    b.appli.Ecrit("Test.quiz", test::Donnee("exemple.quiz"));
    b.appli.Ecrit("Test.qcm", test::Donnee("exemple.qcm"));
    b.appli.Ecrit("Capitales.QCM", test::Donnee("exemple.qcm"));
    // Holds no question or answer line.
    b.appli.Ecrit("vide.quiz", "rien\r\n");
    fichiers.LitFichiersQuestionsPerso();

    // The name comes after "PERSO "; when nothing matches, the error repeats the name in capitals
    // as typed.
    pause.Perso("Paul", "PERSO INCONNU");
    EXPECT_EQ(Envoyes(), Lignes{"/msg Paul Erreur ! Aucun QCM ou QUIZ INCONNU trouvé !"_cp});

    // "VIDE" finds vide.quiz whatever the case, but the file is refused and no personal quiz
    // starts.
    pause.Perso("Paul", "PERSO VIDE");
    EXPECT_EQ(Envoyes(), Lignes{"(st) PaulErreur, le fichier vide.quiz n'est pas au format requis ! (st)"});
    EXPECT_FALSE(b.quiz.QuizPersoEnCours());

    // The quiz of that name is listed first and wins over the QCM.
    b.lanceurs.LanceQuiz();
    File();
    pause.Perso("Paul", "PERSO TEST");
    // "TEST" matches both Test.quiz and Test.qcm; the quiz is listed first and is the one chosen.
    EXPECT_EQ(fichiers.FichierPersoCourant, (FichierPerso{"quiz", "Test.quiz", "Test"}));
    EXPECT_EQ(Envoyes(), Lignes{"(*) Quiz " + b.Q(26) + " Paul (*)"});
    EXPECT_TRUE(b.quiz.QuizPersoEnCours());
    EXPECT_FALSE(b.quiz.QuizEnCours());
    EXPECT_FALSE(b.qcm.QcmPersoEnCours());

    // A personal QCM stops the standard QCM first.
    b.lanceurs.LanceQcm();
    File();
    // "CAPITALES" matches Capitales.QCM; the standard QCM is stopped first and Marc becomes the
    // author of the stop.
    pause.Perso("Marc", "PERSO CAPITALES");
    EXPECT_EQ(b.lanceurs.AuteurArretJeu, "Marc");
    const Lignes envoyes = Envoyes();
    ASSERT_FALSE(envoyes.empty());
    EXPECT_EQ(envoyes.front(), "(*) QCM arrêté par Marc (*)"_cp);
    EXPECT_EQ(envoyes[1], "Fin du QCM !");
    EXPECT_TRUE(b.qcm.QcmPersoEnCours());
    EXPECT_FALSE(b.qcm.QcmEnCours());
    // The announcement is queued, while the stop lines above were sent at once.
    EXPECT_EQ(File(), Lignes{"QCM Perso Capitales lancé - 14 questions. Commandes: !top  !scores  !q "_cp});
}

TEST_F(CommandesPauseTest, TextesDAide) {
    const std::string CR = "\r";
    const std::string rep = "!rep pour recevoir la réponse une fois le temps passé"_cp;
    const std::string joueurs = "Liste des commandes : " + CR + rep + CR + "!score pour votre score" + CR +
                                "!top pour recevoir le top 20" + CR + "!q pour revoir la question posée"_cp + CR;
    const std::string admins = CR + "<b>Liste des commandes : </b>" + CR +
                               "Aide pour lancer ou arrêter les jeux : !AIDEJEUX"_cp + CR +
                               "Aide pour la modération participative : !AIDEMOD"_cp + CR +
                               "Commandes pour jouer :" + CR + rep + CR + "!score pour votre score" + CR +
                               "!top pour recevoir le top 20" + CR + "!q pour recevoir la question posée"_cp + CR;
    // Levels 1 and 2 get the administrator list and level 3 the players' list; apart from the
    // extra lines, the text for !q differs between the two ("revoir", "recevoir").
    for (const auto& [niveau, attendu] :
         std::vector<std::pair<int, std::string>>{{1, admins}, {2, admins}, {3, joueurs}}) {
        pause.Aide("Paul", niveau);
        EXPECT_EQ(Envoyes(), Lignes{"/msg Paul " + attendu}) << niveau;
    }
    // AideJeux sends the start and stop commands of every game.
    pause.AideJeux("Paul");
    EXPECT_EQ(Envoyes(), Lignes{"/msg Paul " + CR + "<b>Liste des commandes des jeux : </b>" + CR +
                                "!QUIZ ON/OFF pour lancer ou arrêter le quiz"_cp + CR +
                                "!QCM ON/OFF pour lancer ou arrêter le QCM"_cp + CR +
                                "!PAUSE pour mettre en pause tous les jeux lancés"_cp + CR +
                                "!REPRISE pour relancer les jeux mis en pause" + CR +
                                "!HUMOUR ON/OFF pour activer ou arrêter les blagues"_cp + CR +
                                "!FOURAS ON/OFF pour activer ou arrêter le jeu du père Fouras"_cp + CR +
                                "!MATHS ON/OFF pour activer ou arrêter les questions de maths"_cp + CR +
                                "!ANAG ON/OFF pour activer ou arrêter les mots mêlés"_cp + CR});
}

namespace {

struct SondeMuette final : SondeHote {
    // Demarre ignores its arguments and never calls the callback it gets.
    void Demarre(const std::string&, int, std::function<void(const std::string&)>) override {}
};

} // namespace

// The watchdog's idle pause through the real pause commands, then "!PLAY".
TEST_F(CommandesPauseTest, PauseDInactiviteParLaVeille) {
    SondeMuette sonde;
    Attachement attache{b.banc.services, b.banc.poignees, b.banc.etat, b.banc.textes, b.banc.sortie, sonde, "ID"};
    // The bench's panel is chosen as the window the attachment watches.
    b.banc.poignees.hWndFenetreChoisie = b.banc.client.hPanneau();
    // With these settings, 300 timer calls leave the games running and the 301st raises the idle
    // pause.
    ReglagesVeille reglages{true, 300};
    Veille veilleur{b.banc.services, b.banc.poignees, b.banc.etat, veille, b.banc.sortie, attache, reglages, pause, {}};
    LanceQuizEtQcm();
    for (int i = 0; i < 300; ++i) veilleur.ControleConnecte_Timer();
    EXPECT_FALSE(veille.JeuxEnPause);
    veilleur.ControleConnecte_Timer();
    EXPECT_TRUE(veille.JeuxEnPause);
    EXPECT_FALSE(pause.JeuxPausesParAdmin());
    EXPECT_FALSE(b.quiz.quiz().Enabled());
    EXPECT_FALSE(b.qcm.qcm().Enabled());
    EXPECT_FALSE(blagues.horloge->Enabled());
    // The notice of the idle pause is queued.
    EXPECT_EQ(File(), Lignes{"(*) Jeux arrêtés par suite d'inactivité. (*)"_cp});

    // Anyone's !PLAY lifts the idle pause and restarts the quiz and the jokes.
    pause.Play("Paul");
    EXPECT_FALSE(veille.JeuxEnPause);
    EXPECT_TRUE(b.quiz.quiz().Enabled());
    EXPECT_TRUE(blagues.horloge->Enabled());
}
