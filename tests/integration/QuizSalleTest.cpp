// The quiz and the QCM attached to the stand-in chat client through the reading loop, the line
// processor and the room commands, in virtual time: what players type and what the robot answers.
#include "core/Aleatoire.h"
#include "games/BancJeux.h"
#include "games/CommandesJeux.h"
#include "games/Lanceurs.h"
#include "games/Scores.h"
#include "room/Attachement.h"
#include "room/Commandes.h"
#include "room/Droits.h"
#include "room/LectureSalle.h"
#include "room/RelaisStaff.h"
#include "room/TraitementLigne.h"
#include "support/AppliTemp.h"
#include "support/BancSalle.h"
#include "support/Outils.h"

#include <gtest/gtest.h>

using namespace zq;

namespace {

using test::Strings;

// UnQuizDansLaSalle expects "Ville de l'ONU" asked as N° 1 and "Capitale du Canada" as N° 2.
const std::string kQuiz = "[NbQuestions]\r\nNombre=2\r\n[Question]\r\n1=Ville de l'ONU en Suisse ?\r\n"
                          "2=Capitale du Canada ?\r\n[Réponse]\r\n1=Genève\r\n2=Ottawa\r\n"_cp;
// Both questions have the same right letter, whichever the random order asks first.
const std::string kQcm = "[NbQuestions]\r\nNombre=2\r\n[Questions]\r\n1=Capitale du Pérou ?\r\n2=Fleuve d'Égypte ?\r\n"
                         "[propositions]\r\n1=Cuzco#Lima#Quito\r\n2=Amazone#Nil\r\n[Bonnerep]\r\n1=B\r\n2=B\r\n"_cp;

using test::SondeMuette;

// Wires a real quiz and QCM into the room pipeline: reading loop, then TraitementLigne, then
// Aiguillage, then either the games or DispatcheurCommandes, whose effects go to CommandesJeux.
// Members are built in declaration order and each takes ones declared above it. scores must
// therefore exist before liens and effets dereference it.
struct RobotJeux : ::testing::Test {
    // The files are written before LitDroits and before any launch reads them. The loop's start is
    // the chat's last line at attachment, so nothing said earlier is handed over.
    RobotJeux() {
        appli.Ecrit("rights.txt", "[Owners]\r\n1=Boss\r\n");
        appli.Ecrit("Quiz.txt", kQuiz);
        appli.Ecrit("QCM.txt", kQcm);
        droits.LitDroits();
        banc.client.Reglages().pseudoRobot = "Robot";
        banc.Attache();
        EXPECT_TRUE(attache.connection());
        lecture.DerniereLigneTraitee = attache.DerniereLigneChat();
        lecture.InitialiseJour();
        lecture.BouclesansFAC().SetEnabled(true);
        aiguillage.quiz = &quiz;
        aiguillage.qcm = &qcm;
        aiguillage.commandes = &commandes;
        // Room commands reach the games through this pointer; the RAZ test swaps it for one line
        // only.
        commandes.effets = &effets;
        // Marks everything typed during setup as seen, so each test's first Envoyes starts clean.
        Envoyes();
    }
    void Attend(int ms) { banc.ordonnanceur.Avance(ms); }
    ClientChat& client() { return banc.client; }
    // What the robot typed since the last call.
    Strings Envoyes() {
        // Takes the whole sent list and returns only the part past vus, then moves vus to the end.
        // Successive calls thus split the output into phases without clearing the client. For
        // example, with 5 texts sent and vus at 3, it returns texts 4 and 5 and vus becomes 5.
        const Strings t = banc.TextesEnvoyes();
        Strings nouveaux(t.begin() + static_cast<long>(vus), t.end());
        vus = t.size();
        return nouveaux;
    }
    // Expectations use the message table's entries instead of copying their wording.
    const std::string& Q(int n) const { return banc.textes.Q(n); }
    // The same scores database, opened read-only: it refuses every write.
    std::unique_ptr<Scores> ScoresLectureSeule() {
        // A second, read-only connection to the same scores file. It sees the fixture's data but
        // refuses writes, which lets the RAZ and monthly tests make a clearing fail.
        auto ouverture =
            BaseDonnees::Ouvre(appli.Fichier(std::string(schema::kFichierScores)), BaseDonnees::Acces::LectureSeule);
        EXPECT_TRUE(ouverture.base) << ouverture.erreur;
        return std::make_unique<Scores>(std::move(ouverture.base), banc.services, banc.sortie);
    }

    test::AppliTemp appli;
    test::BancSalle banc;
    // Held as a pointer so liens, effets, the read-only variants and the tests all share one
    // Scores.
    std::unique_ptr<Scores> scores = test::ScoresNeufs(appli, banc);
    SondeMuette sonde;
    Attachement attache{banc.services, banc.poignees, banc.etat, banc.textes, banc.sortie, sonde, "ID"};
    Droits droits;
    ReglagesSalle reglagesSalle;
    VeilleSalle veille;
    Historique historique{banc.horloge, reglagesSalle, banc.etat};
    Aiguillage aiguillage;
    TraitementLigne traitement{banc.etat, reglagesSalle, historique, aiguillage};
    LectureSalle lecture{
        banc.services, banc.poignees, banc.sortie, reglagesSalle,
        veille,        historique,    aiguillage,  [this](const std::string& l) { traitement.traiteligne(l); }};
    RelaisStaff relais{banc.sortie, banc.sommeil, droits, banc.fenetres, banc.poignees};
    DispatcheurCommandes commandes{banc.sortie, banc.sommeil,  banc.horloge, droits,
                                   banc.textes, reglagesSalle, relais,       "ID"};

    ReglagesJeux reglages;
    VueJeux vue;
    Aleatoire aleatoire{banc.hasard};
    bool piege = false;
    int inactivite = 0;
    QuestionsFichiers questions{reglages, vue, aleatoire};
    LiensJeux liens{banc.sortie, banc.textes, *scores, reglages, banc.ordonnanceur, piege, inactivite};
    Quiz quiz{liens, questions};
    // The QCM shares the line processor's DernierRepondantQcm member with traitement.
    Qcm qcm{liens, questions, traitement.DernierRepondantQcm};
    Lanceurs lanceurs{quiz, qcm, questions, banc.sortie, banc.textes, reglages, vue, banc.sommeil};
    CommandesJeux effets{lanceurs, quiz, qcm, *scores, banc.sortie, banc.textes};
    // Count of sent texts already returned by Envoyes.
    std::size_t vus = 0;
};

// The system password is "secret"; the clearing of the scores goes to jeux.
struct EffetsRaz final : EffetsCommandes {
    // Holds a reference to j, so the wrapped effects must outlive this object; in the RAZ loop,
    // raz lives for one iteration only.
    explicit EffetsRaz(EffetsCommandes& j) : jeux(j) {}
    bool MotPasseSystemeDefini() const override { return true; }
    // Only the exact text "SECRET" passes. Both "!raz secret" and "!RAZ Secret" are expected to
    // reach the clearing, so the typed word arrives here uppercased.
    ControleMotPasse ControleMotPasseSysteme(const std::string&, const std::string& saisie) override {
        return saisie == "SECRET" ? ControleMotPasse::Bon : ControleMotPasse::Faux;
    }
    // The clearing acts on whichever Scores the wrapped effects were built with: the read-only one
    // refuses it.
    bool EffaceScores() override { return jeux.EffaceScores(); }
    EffetsCommandes& jeux;
};

} // namespace

TEST_F(RobotJeux, UnQuizDansLaSalle) {
    auto& c = client();
    c.DitPublic("Boss", "!quiz on");
    // 3 s lets the launch announcement and the first question go out.
    Attend(3000);
    EXPECT_EQ(Envoyes(), (Strings{"Quiz lancé - 2 questions. Commandes: !top  !scores  !q  !rep "_cp,
                                  "N° 1 - Ville de l'ONU en Suisse ?"_cp}));
    c.DitPublic("Bob", "Zurich");
    // The hint goes out within these 45 s; Bob's wrong "Zurich" draws no reply.
    Attend(45000);
    EXPECT_EQ(Envoyes(), Strings{" " + Q(20) + " : G _  _  _  _ e"});

    // Accents and case folded; only the first right answer scores, worth one point after the hint.
    c.DitPublic("Anne", "GENEVE");
    c.DitPublic("Bob", "genève"_cp);
    Attend(4000);
    EXPECT_EQ(Envoyes(), (Strings{"(*) GENEVE(*) " + Q(8) + " Anne !  - " + Q(5) + ".\r\n" + std::string(15, ' ') +
                                      Q(7) + " Anne : 1",
                                  "(*) " + Q(22) + " 50 " + Q(19) + " (*) (*)"}));
    EXPECT_EQ(scores->LitScore("Anne"), 1);
    EXPECT_EQ(scores->LitScore("Bob"), 0);
    // The right answer closed the question, so later answers to it are not scored.
    EXPECT_TRUE(quiz.QuizQuestionClose);

    c.DitPublic("Anne", "!scores");
    c.DitPublic("Bob", "!top");
    Attend(1000);
    const Strings reponses = Envoyes();
    // !top sends the games' top list, then the Motus one.
    ASSERT_EQ(reponses.size(), 3u);
    EXPECT_EQ(reponses[0], "/msg Anne Score général : 1  - Score Motus : 0"_cp);
    EXPECT_EQ(reponses[1].rfind("/msg Bob ", 0), 0u);
    EXPECT_NE(reponses[1].find("Top jeux : Anne:1   "), std::string::npos);
    EXPECT_EQ(reponses[2].rfind("/msg Bob ", 0), 0u);

    // 50 s more brings the second question.
    Attend(50000);
    EXPECT_EQ(Envoyes(), Strings{"N° 2 - Capitale du Canada ?"_cp});
    c.DitPublic("Boss", "!quiz off");
    Attend(500);
    EXPECT_EQ(Envoyes(), Strings{"(*) Quiz " + Q(26) + " Boss (*)"});
    EXPECT_FALSE(quiz.quiz().Enabled());
    // With the quiz off, 130 s of waiting produce neither a hint nor a new question.
    Attend(130000);
    EXPECT_TRUE(Envoyes().empty());
}

TEST_F(RobotJeux, UnQcmDansLaSalle) {
    // Both delays are set to 30, so the question closes after 30 s and the next one is announced
    // 30 s later, whichever setting governs which wait.
    reglages.Text1 = "30";
    reglages.Text2 = "30";
    reglages.RappelScoresQcm = true;
    // Marc starts at 6, so the recap after his right answer shows 7 = 6 + 1.
    scores->EnregistreScore("Marc", 6);
    auto& c = client();
    c.DitPublic("Boss", "!qcm on");
    Attend(4000);
    const Strings debut = Envoyes();
    ASSERT_EQ(debut.size(), 2u);
    EXPECT_EQ(debut[0], "QCM lancé - 2 questions. Commandes: !top  !scores  !q "_cp);
    const std::string q1 = "N° 1 - Capitale du Pérou ?\r\n       \r\nA) Cuzco\r\nB) Lima\r\nC) Quito"_cp;
    const std::string q2 = "N° 2 - Fleuve d'Égypte ?\r\n       \r\nA) Amazone\r\nB) Nil"_cp;
    // Either question may come first; the check on the next question requires the other one.
    EXPECT_TRUE(debut[1] == q1 || debut[1] == q2) << debut[1];

    // Anne's second letter comes after Bob spoke, so it reaches the game, where her first one stands.
    c.DitPublic("Anne", "b");
    c.DitPublic("Bob", "A");
    c.DitPublic("Anne", "c");
    c.DitPublic("Marc", "B");
    // "bof" is not a proposal letter, so it counts as no answer.
    c.DitPublic("Zoe", "bof");
    Attend(1000);
    // The QCM answers no one during the question; results come only at the close.
    EXPECT_TRUE(Envoyes().empty());
    Attend(30000);
    EXPECT_EQ(Envoyes(),
              (Strings{"(*) (*) Fin du temps ! Prochaine question dans 30 secondes (*) (*)",
                       "(*) La bonne réponse était : B (*)\r\n          (*) Bonne réponse donnée par :   Anne  Marc (*)"
                       "\r\n\r\n   (*) Scores : Anne : 1 - Marc : 7   (*)"_cp}));
    // Bob's wrong "A" scored nothing, while Anne and Marc each gained one point.
    EXPECT_EQ(scores->LitScore("Bob"), 0);

    c.DitPublic("Zoe", "!top");
    Attend(1000);
    const Strings top = Envoyes();
    ASSERT_EQ(top.size(), 2u);
    // Marc's 7 ranks ahead of Anne's 1.
    EXPECT_NE(top[0].find("Top jeux : Marc:7   Anne:1   "), std::string::npos);

    // The other question comes 31 seconds after the close.
    Attend(31000);
    const Strings suivante = Envoyes();
    ASSERT_EQ(suivante.size(), 1u);
    EXPECT_NE(suivante[0], debut[1]);
    EXPECT_TRUE(suivante[0] == q1 || suivante[0] == q2);

    c.DitPublic("Boss", "!qcm off");
    Attend(500);
    EXPECT_EQ(Envoyes(), (Strings{"(*) QCM arrêté par Boss (*)"_cp, "Fin du QCM !",
                                  " :-) Merci d'avoir joué avec Zenquil :-)"_cp}));
    EXPECT_FALSE(qcm.QcmEnCours() || qcm.qcm().Enabled());
}

TEST_F(RobotJeux, UnFichierSansQuestionCompleteEstRefuse) {
    // The file claims 40 questions, but its one question has no proposals, so not one question is
    // complete.
    appli.Ecrit("QCM.txt", "[NbQuestions]\r\nNombre=40\r\n[Questions]\r\n1=Un ?\r\n[Bonnerep]\r\n1=A\r\n");
    client().DitPublic("Boss", "!qcm on");
    Attend(5000);
    EXPECT_EQ(Envoyes(),
              Strings{"Erreur ! Aucune question complète dans le fichier QCM.txt ! Lancement impossible ..."_cp});
    // The refusal leaves neither the game nor its timer running.
    EXPECT_FALSE(qcm.QcmEnCours() || qcm.qcm().Enabled());
}

// "!RAZ" tells the room only of scores really cleared; a refusal of the database is answered to
// the speaker alone.
TEST_F(RobotJeux, RazAnnonceSeulementUnEffacementFait) {
    auto lectureSeule = ScoresLectureSeule();
    CommandesJeux effetsLectureSeule{lanceurs, quiz, qcm, *lectureSeule, banc.sortie, banc.textes};
    struct Cas {
        const char* nom;
        EffetsCommandes& jeux;
        const char* ligne; // lines differ: a repeated line is not a new one
        Strings envoyes;
        long score;
    };
    // Read-only case: the error goes to Boss alone and Anne keeps 7. Writable case: the room is
    // told and Anne drops to 0.
    const std::vector<Cas> cas = {
        {"read-only",
         effetsLectureSeule,
         "!raz secret",
         {"/msg Boss Erreur ! Les scores n'ont pas pu être effacés !"_cp},
         7},
        {"writable", effets, "!RAZ Secret", {"(*) " + banc.textes.T(53) + " Boss (*)"}, 0},
    };
    for (const Cas& c : cas) {
        // Anne is reset to 7 before each case, so each one starts from the same score.
        ASSERT_TRUE(scores->EnregistreScore("Anne", 7));
        EffetsRaz raz(c.jeux);
        // The swap lasts only for this line's wait; the normal effects are restored before the
        // checks.
        commandes.effets = &raz;
        client().DitPrive("Boss", c.ligne);
        Attend(5000);
        commandes.effets = &effets;
        EXPECT_EQ(Envoyes(), c.envoyes) << c.nom;
        EXPECT_EQ(scores->LitScore("Anne"), c.score) << c.nom;
    }
}

// A monthly clearing that the database refuses is told to the operator once, never to the room,
// and tried again each minute of the 1st; the next day it is given up.
TEST_F(RobotJeux, EffacementMensuelRefuseReessayeLeJourMeme) {
    auto lectureSeule = ScoresLectureSeule();
    CommandesJeux effetsLectureSeule{lanceurs, quiz, qcm, *lectureSeule, banc.sortie, banc.textes};
    reglagesSalle.EffaceScoresMois = true;
    struct Cas {
        const char* nom;
        bool lendemain; // the database is writable again only the next day
        long score;
    };
    for (const Cas& c : {Cas{"writable again the same day", false, 0}, Cas{"writable again the next day", true, 7}}) {
        ASSERT_TRUE(scores->EnregistreScore("Anne", 7));
        aiguillage.scores = &effetsLectureSeule;
        // One second before 1 March, since February 2026 has 28 days, so the month turns during
        // the first wait.
        banc.horloge.Regle(QDateTime(QDate(2026, 2, 28), QTime(23, 59, 59)));
        lecture.InitialiseJour();
        const std::size_t avant = banc.dialogues.Affiches().size();
        // Three minutes on the 1st: the read-only clearing fails at every try, yet only one dialog
        // is shown.
        Attend(3 * 60000);
        EXPECT_EQ(scores->LitScore("Anne"), 7) << c.nom;
        ASSERT_EQ(banc.dialogues.Affiches().size(), avant + 1) << c.nom;
        EXPECT_EQ(banc.dialogues.Affiches().back().texte, LectureSalle::kTexteEffacementRate) << c.nom;

        // The next-day case jumps to 2 March, past the day of retries.
        if (c.lendemain) banc.horloge.Regle(QDateTime(QDate(2026, 3, 2), QTime(0, 3, 0)));
        // Writable effects are back. The same-day case clears Anne to 0 at the next minute's try;
        // the next-day case makes no try, so she keeps 7.
        aiguillage.scores = &effets;
        Attend(60000);
        EXPECT_EQ(scores->LitScore("Anne"), c.score) << c.nom;
        EXPECT_EQ(banc.dialogues.Affiches().size(), avant + 1) << c.nom;
        EXPECT_TRUE(Envoyes().empty()) << c.nom;
    }
}
