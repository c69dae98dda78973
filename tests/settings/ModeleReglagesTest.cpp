/*
 * Exercises the settings model without any window, through a bench that holds config.ini, the
 * running settings, and recorders for messages, sent lines, dialog answers and opened windows.
 * Tests pose keys in the file, load the model with Charge, then drive it by control name. Boxes go
 * through Clique or Coche, timing boxes through ClicTempo, SaisieTempo and EntreeTempo in that
 * order, and buttons and menus through their _Click handlers. Checks read back the control, the
 * running value, the key and the messages told. The later tests make config.ini refuse writes and
 * check that each change reverts to what the file holds.
 */
#include "core/Ini.h"
#include "settings/BancReglages.h"
#include "settings/MotDePasse.h"

#include <filesystem>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zq {
namespace {

using test::BancReglages;
using ::testing::ElementsAre;

// Gives each test one bench; tests that need several starting states build further benches of
// their own.
struct ModeleReglagesTest : ::testing::Test {
    BancReglages banc;
    // Keys sit in the file as cp1252, so a UTF-8 key from the source is converted before the
    // lookup; accented keys such as EffaceScoresDébutDeMois need this.
    std::string Config(const char* cleUtf8) { return banc.Config(Utf8VersCp1252(cleUtf8)); }
    // config.ini stays readable but can no longer be replaced: a folder holds the name its writer
    // puts the new file under.
    void BloqueConfig() {
        // The folder is named after config.ini.tmp followed by this process's id, so writes from
        // this process fail while the file itself still reads normally.
        std::filesystem::create_directory(
            Cp1252VersUtf8(banc.m.b.appli.Fichier("config.ini.tmp" + std::to_string(::getpid()))));
    }
    // Only the start of the message is compared, so whatever follows it is not checked.
    static bool DitQueConfigNEstPasEnregistre(const std::string& message) {
        return message.starts_with("Erreur ! Le fichier config.ini n'a pas pu être enregistré"_cp);
    }
};

TEST_F(ModeleReglagesTest, ChargeSansFichierDonneLesDefauts) {
    auto& m = banc.Modele();
    m.Charge();
    // With no file, Check21 starts ticked and the running defaults below apply: Kick as the
    // sanction, two votes, repeat offences counted.
    EXPECT_TRUE(m.Controle("Check21").Value);
    EXPECT_TRUE(banc.accueil.AvecAccueilStandard);
    EXPECT_TRUE(banc.modPart.AvecRecidive);
    EXPECT_TRUE(banc.modPart.VotesNoirsComptent);
    EXPECT_EQ(banc.modPart.SanctionModPart, "Kick");
    EXPECT_EQ(banc.modPart.NbVotesSanction, 2);
    EXPECT_TRUE(m.Controle("Check12").Value);
    EXPECT_FALSE(m.Controle("Check1").Value);
    EXPECT_EQ(Config("Interligne"), "0");
    // Absent answer times: 30 in memory while the boxes keep their first text.
    EXPECT_EQ(banc.m.b.qcm.TempsRepQcm, 30);
    EXPECT_EQ(m.Controle("Text1").Text, "45");
    EXPECT_EQ(banc.m.b.reglages.Text1, "45");
    EXPECT_EQ(banc.m.reglages.TempsRepFouras, 30);
    EXPECT_EQ(m.Controle("TpsRepFouras").Text, "60");
    EXPECT_EQ(banc.reglagesMotus.TempsEntreDeuxMotus, 60);
    EXPECT_EQ(m.Controle("Text9").Text, "60");
    // The idle stop defaults to 600 seconds, which is ten minutes.
    EXPECT_EQ(banc.veilleR.DelaiStopJeuxAuto, 600);
    // The trap period is jittered around 30, so it is never exactly 30. It stays within 7, which
    // covers the 20 % the window's label announces (6 of 30).
    EXPECT_NE(banc.piege.PeriodeQuestionInterdite, 30);
    EXPECT_NEAR(banc.piege.PeriodeQuestionInterdite, 30, 7);
    // The sound test button stays disabled until one of the two sound boxes is ticked.
    EXPECT_FALSE(m.Controle("Command14").Enabled);
    EXPECT_TRUE(banc.Messages().empty());
    // A new config.ini is private to its owner.
    struct stat st {};
    // The load writes config.ini, and stat must find it there.
    ASSERT_EQ(::stat(CheminSysteme(banc.m.b.appli.Fichier("config.ini")).c_str(), &st), 0);
    // Only the owner's read and write bits may be set; the mask keeps the permission bits and
    // drops the file type.
    EXPECT_EQ(st.st_mode & 0777, 0600);
}

// Describes one load case: a key, its raw value in the file, and a check run on the loaded bench.
struct CasChargement {
    const char* cle;
    const char* valeur;
    std::function<void(BancReglages&)> verifie;
};

TEST_F(ModeleReglagesTest, ChargementDesValeursPresentes) {
    // For example, Périodemaths 12 is under the accepted range and falls back to 60 in both the
    // running value and the box, while 45 is kept as it is.
    const CasChargement cas[] = {
        {"Périodemaths", "12",
         [](BancReglages& b) {
             EXPECT_EQ(b.m.reglages.PeriodeMaths, 60);
             EXPECT_EQ(b.modele->Controle("periode_maths").Text, "60");
         }},
        {"Périodemaths", "45",
         [](BancReglages& b) {
             EXPECT_EQ(b.m.reglages.PeriodeMaths, 45);
             EXPECT_EQ(b.m.maths.CompteurMaths, 4);
             EXPECT_EQ(b.modele->Controle("periode_maths").Text, "45");
         }},
        {"StopJeuxAutoTemp", "31",
         [](BancReglages& b) {
             // 31 minutes is over the limit, so the delay goes back to 600 s and the box to "10";
             // the 5 below gives 5 × 60 = 300 s.
             EXPECT_EQ(b.veilleR.DelaiStopJeuxAuto, 600);
             EXPECT_EQ(b.modele->Controle("Text8").Text, "10");
         }},
        {"StopJeuxAutoTemp", "5",
         [](BancReglages& b) {
             EXPECT_EQ(b.veilleR.DelaiStopJeuxAuto, 300);
             EXPECT_EQ(b.modele->Controle("Text8").Text, "5");
         }},
        {"TempsAvantIndiceQuiz", "45 s",
         [](BancReglages& b) {
             // Only the leading number of "45 s" counts for the running value; the box and the
             // stored text keep the full text.
             EXPECT_EQ(b.m.b.quiz.TempsAvantIndice, 45);
             EXPECT_EQ(b.modele->Controle("Text3").Text, "45 s");
             EXPECT_EQ(b.m.b.reglages.Text3, "45 s");
         }},
        {"TempsEntreDeuxMotus", "40000",
         [](BancReglages& b) { EXPECT_EQ(b.reglagesMotus.TempsEntreDeuxMotus, 32767); }},
        // Only the three exact words are sanctions; anything else keeps the default.
        {"SanctionModPart", "kick", [](BancReglages& b) { EXPECT_EQ(b.modPart.SanctionModPart, "Kick"); }},
        {"SanctionModPart", "Punish", [](BancReglages& b) { EXPECT_EQ(b.modPart.SanctionModPart, "Punish"); }},
        {"Récidive", "oui", [](BancReglages& b) { EXPECT_TRUE(b.modPart.AvecRecidive); }},
        {"Récidive", "", [](BancReglages& b) { EXPECT_TRUE(b.modPart.AvecRecidive); }},
        {"Récidive", "non", [](BancReglages& b) { EXPECT_FALSE(b.modPart.AvecRecidive); }},
        {"VoteNoirs", "non", [](BancReglages& b) { EXPECT_FALSE(b.modPart.VotesNoirsComptent); }},
        {"AvecModPart", "1",
         [](BancReglages& b) {
             EXPECT_TRUE(b.modPart.AvecModPart);
             EXPECT_TRUE(b.timerModPart->Enabled());
             EXPECT_TRUE(b.modele->Controle("Option1").Value);
         }},
        {"SansNumQuest", "1",
         [](BancReglages& b) {
             EXPECT_TRUE(b.m.b.reglages.SansNumQuestion);
             EXPECT_EQ(b.modele->Controle("QuestionsAvecOuSansNum").Caption, "Avec affichage des n° de questions"_cp);
         }},
    };
    // Each case gets its own fresh bench, so values posed by earlier cases cannot leak in.
    for (const auto& c : cas) {
        SCOPED_TRACE(std::string(c.cle) + "=" + c.valeur);
        BancReglages b;
        // Keys are written in cp1252, matching how the model reads the file.
        b.Pose(Utf8VersCp1252(c.cle), c.valeur);
        b.Modele().Charge();
        c.verifie(b);
    }
}

TEST_F(ModeleReglagesTest, PeriodeDuPiegeMiseAuMinimumPuisDecalee) {
    // 10 is below the minimum, so the load raises it to 15, and the box shows 15.
    banc.Pose("PeriodeQuestionInterdite", "10");
    banc.m.b.banc.hasard.Ajoute(0.5); // j = Int(15/5 * 0.5) + 1 = 2
    banc.m.b.banc.hasard.Ajoute(0.1); // c = 11 < 50: minus
    banc.Modele().Charge();
    // The offset is then drawn from the queued random values: j = 2, then 11 < 50 chooses minus,
    // so the running period is 15 − 2 = 13.
    EXPECT_EQ(banc.modele->Controle("PeriodeQI").Text, "15");
    EXPECT_EQ(banc.piege.PeriodeQuestionInterdite, 13);
}

TEST_F(ModeleReglagesTest, AccueilGeneralCoupeLAnnonceStandardAuChargement) {
    // The public welcome and the standard greeting are both on in the file, and the load lets the
    // welcome win.
    banc.Pose("AccGenPub", "1");
    banc.Pose("AnnonceStandard", "1");
    // The welcome text is read from the [Texte] section of msgaccueil.txt, entry 1.
    banc.m.b.appli.Ecrit("msgaccueil.txt", "[Texte]\r\n1=Bienvenue\r\n");
    banc.Modele().Charge();
    EXPECT_FALSE(banc.modele->Controle("Check21").Value);
    EXPECT_FALSE(banc.accueil.AvecAccueilStandard);
    // The load corrects the file too, not just the memory.
    EXPECT_EQ(banc.Config("AnnonceStandard"), "0");
    EXPECT_EQ(banc.accueil.TexteAccueilPublic, "Bienvenue");
}

TEST_F(ModeleReglagesTest, JeuxSansFichierAuChargement) {
    // Four games are switched on with none of their files or passwords present.
    banc.Pose("Humour", "1");
    banc.Pose("Pere_Fouras", "1");
    banc.Pose("Motsmelanges", "1");
    banc.Pose("AvecTelec", "1");
    banc.Modele().Charge();
    const std::string mots = "Il n'y a pas de fichier de mots mélangés ! Vous devez en mettre un d'abord !"_cp;
    // The messages come in the load's order, one per refused game, and the word-mix message
    // appears twice in this order.
    EXPECT_THAT(
        banc.Messages(),
        ElementsAre("Erreur ! Le fichier humour.txt n'a pas été trouvé dans le répertoire principal"_cp,
                    "Il n'y a pas de fichier d'énigmes du Père Fouras ! Vous devez en faire un d'abord !"_cp, mots,
                    "Erreur ! Vous devez d'abord configurer le mot de passe d'accès à la télécommande !"_cp, mots));
    // Each refused game has its key rewritten to 0, so the next load does not try again.
    for (const char* cle : {"Humour", "Pere_Fouras", "Motsmelanges", "AvecTelec"})
        EXPECT_EQ(banc.Config(cle), "0") << cle;
    EXPECT_FALSE(banc.m.fouras.FourasEnCours());
    EXPECT_FALSE(banc.m.mots.MotsEnCours());
    EXPECT_FALSE(banc.m.blagues.Humour().Enabled());
    EXPECT_FALSE(banc.salle.TelecActive);
    // The riddles never started, so their button still offers to start.
    EXPECT_EQ(banc.modele->Controle("Command1").Caption, "Lancer");
}

TEST_F(ModeleReglagesTest, JeuxDemarresAuChargement) {
    // The riddle file only needs to exist. The maths file gives the question count and the last
    // question number that the load reads back.
    banc.m.b.appli.Ecrit("fouras.txt", "x");
    banc.m.b.appli.Ecrit("maths.txt", "[NbQuestions]\r\nNombre=3\r\n[Derniere]\r\nNumero=2\r\n");
    banc.Pose("Pere_Fouras", "1");
    banc.Pose("QuizMath", "1");
    banc.Pose("TempsReponseFouras", "50");
    banc.Pose("PériodeFouras"_cp, "200");
    banc.Modele().Charge();
    EXPECT_TRUE(banc.m.fouras.Fouras().Enabled());
    // The counter comes from the posed answer time and period, and ends up at 240.
    EXPECT_EQ(banc.m.fouras.CompteurFouras, 240);
    // The model's control and the bench's view both show Stop, so the view is kept in step at
    // load.
    EXPECT_EQ(banc.modele->Controle("Command1").Caption, "Stop");
    EXPECT_EQ(banc.m.vue.Command1Caption, "Stop");
    EXPECT_TRUE(banc.m.maths.Maths().Enabled());
    EXPECT_EQ(banc.m.maths.NbQuestionsMaths, 3);
    EXPECT_EQ(banc.m.maths.NumQuestionMaths, 2);
    EXPECT_EQ(banc.m.maths.CompteurMaths, 55);
    // A running game's button takes CouleurJeuEnCours as its background.
    EXPECT_EQ(banc.modele->Controle("Command12").BackColor, CouleurJeuEnCours);
}

// ------------------------------------------------------------ check boxes

struct CasCoche {
    const char* boite;
    const char* cle;
    std::function<bool(BancReglages&)> valeur;
};

// Each box is clicked twice: the first click must write "1" at once and the second "0", with the
// running value following both times.
TEST_F(ModeleReglagesTest, ChaqueCaseEcritSaCleAussitot) {
    const CasCoche cas[] = {
        {"Check2", "RepQcm", [](BancReglages& b) { return b.m.b.reglages.AfficheRepQcm; }},
        {"Check7", "Motus", nullptr},
        {"Check9", "EnregChat", [](BancReglages& b) { return b.salle.AvecHistorique; }},
        {"Check10", "RappelScoresQCM", [](BancReglages& b) { return b.m.b.reglages.RappelScoresQcm; }},
        {"Check13", "LanceQcmAuDemarrage", [](BancReglages& b) { return b.fenetre.QcmAuDemarrage; }},
        {"Check14", "LanceQuizAuDemarrage", [](BancReglages& b) { return b.fenetre.QuizAuDemarrage; }},
        {"Check15", "RepQuiz", [](BancReglages& b) { return b.m.b.reglages.AfficheRepQuiz; }},
        {"Check16", "AvecSonRoom", [](BancReglages& b) { return b.accueil.AvecSonSalle; }},
        {"Check18", "StopJeuxAuto", [](BancReglages& b) { return b.veilleR.AvecStopJeuxAuto; }},
        {"Check19", "AvecSonPC", [](BancReglages& b) { return b.accueil.AvecSonPC; }},
        {"Check20", "BrumoSonneRouge", [](BancReglages& b) { return b.accueil.SonneRouge; }},
        {"Check25", "QuestionInterdite", [](BancReglages& b) { return b.salle.AvecQuestionInterdite; }},
        {"Check26", "AvecVote", [](BancReglages& b) { return b.voteEnCours; }},
        {"Check27", "BrumoSonneVert", [](BancReglages& b) { return b.accueil.SonneVert; }},
        {"Check4", "MsgEntrantPub", [](BancReglages& b) { return b.accueil.AvecSalutPublic; }},
        {"Check8", "MsgEntrantPrive", [](BancReglages& b) { return b.accueil.AvecSalutPrive; }},
        {"Check1", "Interligne", [](BancReglages& b) { return b.m.b.banc.sortie.AvecInterligne; }},
    };
    auto& m = banc.Modele();
    m.Charge();
    for (const auto& c : cas) {
        SCOPED_TRACE(c.boite);
        // Clique flips the box from whatever state it is in, so the second click undoes the first.
        m.Clique(c.boite);
        EXPECT_TRUE(m.Controle(c.boite).Value);
        EXPECT_EQ(banc.Config(c.cle), "1");
        if (c.valeur) {
            EXPECT_TRUE(c.valeur(banc));
        }
        m.Clique(c.boite);
        EXPECT_EQ(banc.Config(c.cle), "0");
        if (c.valeur) {
            EXPECT_FALSE(c.valeur(banc));
        }
    }
    // After Check1 has been on and off, Check12 is still ticked.
    EXPECT_TRUE(m.Controle("Check12").Value); // the pair follows Check1
    // None of the boxes in the table produce a message when ticked or unticked.
    EXPECT_TRUE(banc.Messages().empty());
}

TEST_F(ModeleReglagesTest, AccueilsEtAnnonceStandardSExcluent) {
    auto& m = banc.Modele();
    m.Charge();
    // Ticking the personal welcome unticks the standard greeting and writes both keys. It also
    // records one example file made, msgperso.
    m.Clique("Check5");
    EXPECT_FALSE(m.Controle("Check21").Value);
    EXPECT_EQ(banc.Config("AccGenPerso"), "1");
    EXPECT_EQ(banc.Config("AnnonceStandard"), "0");
    EXPECT_THAT(banc.exemples, ElementsAre("msgperso"));
    m.Clique("Check11");
    // Ticking the standard greeting unticks both welcome boxes and writes all three keys to match.
    m.Clique("Check21");
    EXPECT_FALSE(m.Controle("Check5").Value);
    EXPECT_FALSE(m.Controle("Check11").Value);
    EXPECT_EQ(banc.Config("AccGenPerso"), "0");
    EXPECT_EQ(banc.Config("AccGenPub"), "0");
    EXPECT_EQ(banc.Config("AnnonceStandard"), "1");
    EXPECT_TRUE(banc.accueil.AvecAccueilStandard);
}

TEST_F(ModeleReglagesTest, BlaguesSansTemporisationUnSeulMessage) {
    auto& m = banc.Modele();
    m.Charge();
    // Text7 is left in edit, so the humour delay counts as unset when Check6 is ticked.
    m.ClicTempo("Text7");
    m.Clique("Check6");
    // Exactly one message is told, and the box and its key both stay off.
    EXPECT_THAT(banc.Messages(),
                ElementsAre("Erreur ! Réglez d'abord la temporisation entre les traits d'humour !"_cp));
    EXPECT_FALSE(m.Controle("Check6").Value);
    EXPECT_EQ(banc.Config("Humour"), "0");
}

TEST_F(ModeleReglagesTest, AnnoncesGardentUnePeriodeValideSiLaBoiteEstEnEdition) {
    // An announce file with one entry lets the announce box start its timer.
    banc.m.b.appli.Ecrit("annonces.txt", "[Annonces]\r\n1=x\r\n");
    auto& m = banc.Modele();
    m.Charge();
    // tempoensec is left in edit, so its box gives no usable period; the announcer still starts,
    // with a period of 240.
    m.ClicTempo("tempoensec");
    m.Clique("Check3");
    EXPECT_TRUE(banc.annonce->Enabled());
    EXPECT_EQ(banc.annonces.PeriodeAnnonces, 240);
    EXPECT_EQ(banc.Config("AnnoncesAuto"), "1");
}

TEST_F(ModeleReglagesTest, MotsMalFormesRefuses) {
    // A line with no bar is not in the format the word file needs.
    banc.m.b.appli.Ecrit("words.txt", "pas de barre\r\n");
    auto& m = banc.Modele();
    m.Charge();
    m.Clique("Check23");
    // The format is checked when the box is ticked, and the refusal leaves both box and key off.
    EXPECT_THAT(banc.Messages(), ElementsAre("Le fichier words.txt n'est pas au bon format ! "));
    EXPECT_FALSE(m.Controle("Check23").Value);
    EXPECT_EQ(banc.Config("Motsmelanges"), "0");
}

TEST_F(ModeleReglagesTest, BoutonDeTestDuSonSuitLesDeuxOptions) {
    auto& m = banc.Modele();
    m.Charge();
    m.Clique("Check19");
    // The test button is enabled while either Check19 or Check16 is ticked. Check16 going on and
    // off again leaves it enabled because Check19 is still on, and it goes off only when both are
    // off.
    EXPECT_TRUE(m.Controle("Command14").Enabled);
    m.Clique("Check16");
    m.Clique("Check16");
    EXPECT_TRUE(m.Controle("Command14").Enabled);
    m.Clique("Check19");
    EXPECT_FALSE(m.Controle("Command14").Enabled);
}

// ------------------------------------------------------------ timing boxes

struct CasTempo {
    // Object name of the timing box under test.
    const char* boite;
    // Text typed into the box before Return.
    const char* saisie;
    const char* message; // "" when taken
    const char* texte;   // box text afterwards
    // Key the box writes in config.ini.
    const char* cle;
    // Reads the running value that the box drives.
    std::function<int(BancReglages&)> valeur;
    int attendu; // running value afterwards
};

// Each case runs the full edit cycle on a fresh bench: the click makes the box red and focused,
// the typing fills it, and Return validates it.
TEST_F(ModeleReglagesTest, BoitesDeTemporisationValidentSurEntree) {
    auto qcmRep = [](BancReglages& b) { return b.m.b.qcm.TempsRepQcm; };
    auto indice = [](BancReglages& b) { return b.m.b.quiz.TempsAvantIndice; };
    auto entre = [](BancReglages& b) { return b.m.b.quiz.TempsEntreQuestions; };
    auto mots = [](BancReglages& b) { return b.m.reglages.PeriodeMots; };
    auto motus = [](BancReglages& b) { return b.reglagesMotus.TempsEntreDeuxMotus; };
    auto indiceMotus = [](BancReglages& b) { return b.reglagesMotus.IndiceMotusTousLes; };
    // For example, Text4 rounds half to even: 44.5 gives 44 and 45.5 gives 46. A refused entry
    // puts back the box's previous text and leaves the key as it was.
    const CasTempo cas[] = {
        {"Text3", "", "Valeur < 30 interdite !", "45", "TempsAvantIndiceQuiz", indice, 45},
        {"Text3", "121", "Valeur > 120 interdite !", "45", "TempsAvantIndiceQuiz", indice, 45},
        {"Text3", "120", "", "120", "TempsAvantIndiceQuiz", indice, 120},
        {"periode_mots", "180", "", "180", "Périodemots", mots, 180},
        {"periode_mots", "181", "Valeur >180 interdite !", "60", "Périodemots", mots, 60},
        {"periode_mots", "29", "Valeur < 30 interdite !", "60", "Périodemots", mots, 60},
        {"Text4", "44.5", "", "44.5", "TempsEntreQuestQuiz", entre, 44},
        {"Text4", "45.5", "", "45.5", "TempsEntreQuestQuiz", entre, 46},
        {"Text1", "45 s", "", "45 s", "TempsRepQCM", qcmRep, 45},
        {"Text1", "-5", "Valeur < 30 interdite !", "45", "TempsRepQCM", qcmRep, 30},
        {"Text9", "1000", "", "1000", "TempsEntreDeuxMotus", motus, 1000},
        // No upper bound, but nothing above what the running setting can hold.
        {"Text9", "32767", "", "32767", "TempsEntreDeuxMotus", motus, 32767},
        {"Text9", "99999", "Valeur > 32767 interdite !", "60", "TempsEntreDeuxMotus", motus, 60},
        {"Text9", "32767.5", "Valeur > 32767 interdite !", "60", "TempsEntreDeuxMotus", motus, 60},
        {"Text10", "99999", "Valeur > 60 interdite !", "45", "IndiceMotusTousLes", indiceMotus, 45},
        {"Text10", "61", "Valeur > 60 interdite !", "45", "IndiceMotusTousLes", indiceMotus, 45},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(std::string(c.boite) + " <- " + c.saisie);
        BancReglages b;
        auto& m = b.Modele();
        m.Charge();
        std::string focus;
        // SurFocus records the last control the model asked to focus.
        m.SurFocus = [&](const std::string& n) { focus = n; };
        // The key's text before the entry, which a refused entry must leave untouched.
        const std::string avant = b.Config(Utf8VersCp1252(c.cle));
        m.ClicTempo(c.boite);
        // A click on a timing box turns its text red and moves the focus to it.
        EXPECT_EQ(m.Controle(c.boite).ForeColor, CouleurRouge);
        EXPECT_EQ(focus, c.boite);
        m.SaisieTempo(c.boite, c.saisie);
        m.EntreeTempo(c.boite);
        const auto messages = b.Messages();
        // Return clears the red colour whatever the outcome.
        EXPECT_EQ(m.Controle(c.boite).ForeColor, 0u);
        EXPECT_EQ(m.Controle(c.boite).Text, c.texte);
        EXPECT_EQ(c.valeur(b), c.attendu);
        if (std::string(c.message).empty()) {
            EXPECT_TRUE(messages.empty());
            // A taken entry is written to the key exactly as typed, including any decimals or
            // trailing text.
            EXPECT_EQ(b.Config(Utf8VersCp1252(c.cle)), c.saisie);
            // After a taken entry the focus moves on: to Bidon for Text9 and Text10, and to Text6
            // for every other box. A refused entry keeps the focus on the box.
            EXPECT_EQ(focus, std::string(c.boite).rfind("Text9", 0) == 0 || std::string(c.boite) == "Text10" ? "Bidon"
                                                                                                             : "Text6");
        } else {
            EXPECT_THAT(messages, ElementsAre(c.message));
            EXPECT_EQ(b.Config(Utf8VersCp1252(c.cle)), avant);
            EXPECT_EQ(focus, c.boite);
        }
    }
}

TEST_F(ModeleReglagesTest, ArretAutomatiqueRemetDixMinutesAvantLeControle) {
    auto& m = banc.Modele();
    m.Charge();
    m.ClicTempo("Text8");
    m.SaisieTempo("Text8", "12");
    m.EntreeTempo("Text8");
    // 12 minutes is taken and gives 12 × 60 = 720 s.
    EXPECT_EQ(banc.veilleR.DelaiStopJeuxAuto, 720);
    EXPECT_EQ(banc.Config("StopJeuxAutoTemp"), "12");
    m.ClicTempo("Text8");
    m.SaisieTempo("Text8", "40");
    m.EntreeTempo("Text8");
    // 40 is over the limit of 30, so the message is told and the delay, key and box all return to
    // ten minutes (600 s, "10").
    EXPECT_THAT(banc.Messages(), ElementsAre("Valeur > 30 interdite !"));
    EXPECT_EQ(banc.veilleR.DelaiStopJeuxAuto, 600);
    EXPECT_EQ(banc.Config("StopJeuxAutoTemp"), "10");
    EXPECT_EQ(m.Controle("Text8").Text, "10");
}

TEST_F(ModeleReglagesTest, PeriodeDuPiegeSaisieEstDecalee) {
    auto& m = banc.Modele();
    m.Charge();
    // The queued draws give j = 1, and 0.99 chooses plus.
    banc.m.b.banc.hasard.Ajoute(0.0);  // j = 1
    banc.m.b.banc.hasard.Ajoute(0.99); // plus
    m.ClicTempo("PeriodeQI");
    m.SaisieTempo("PeriodeQI", "5");
    m.EntreeTempo("PeriodeQI");
    // The typed 5 is kept in the file as typed, while the running period is jittered to 5 + 1 = 6.
    EXPECT_EQ(banc.piege.PeriodeQuestionInterdite, 6);
    EXPECT_EQ(banc.Config("PeriodeQuestionInterdite"), "5");
}

// ------------------------------------------------------------ passwords

TEST_F(ModeleReglagesTest, MotsDePasseEnClairHachesAuChargement) {
    // Passwords stored in clear text get replaced by digests during the load.
    banc.Pose("MdpTelec", "secret1");
    banc.Pose("MdpSyst", "Maison");
    banc.Modele().Charge();
    const std::string telec = banc.Config("MdpTelec");
    const std::string syst = banc.Config("MdpSyst");
    EXPECT_TRUE(EstMotDePasseHache(telec));
    EXPECT_TRUE(EstMotDePasseHache(syst));
    // The digest does not contain the clear text.
    EXPECT_EQ(telec.find("secret1"), std::string::npos);
    auto& mdp = banc.modele->MotsDePasse();
    // The remote-control password matches only in exact case, while the system password ignores
    // case; "maisons" fails because it is a different word.
    EXPECT_EQ(mdp.ControleTelec("secret1", "h1", true), VerdictMotDePasse::Bon);
    EXPECT_EQ(mdp.ControleTelec("SECRET1", "h2", true), VerdictMotDePasse::Faux); // compared exactly
    EXPECT_TRUE(mdp.VerifieSysteme("maison"));                                    // compared without case
    EXPECT_FALSE(mdp.VerifieSysteme("maisons"));
    // A second load keeps the digests as they are.
    BancReglages autre;
    // A file that already holds a digest is loaded again and written back unchanged, so digests
    // are never hashed twice.
    autre.Pose("MdpTelec", telec);
    autre.Modele().Charge();
    EXPECT_EQ(autre.Config("MdpTelec"), telec);
}

TEST_F(ModeleReglagesTest, NouveauMotDePasseStockeHacheAvecSelAleatoire) {
    auto& m = banc.Modele();
    m.Charge();
    // Saving the same password twice stores two different digests, because each save draws a new
    // salt.
    ASSERT_TRUE(m.EnregistreMotPasseTelec("abcde"));
    const std::string premier = banc.Config("MdpTelec");
    ASSERT_TRUE(m.EnregistreMotPasseTelec("abcde"));
    EXPECT_NE(banc.Config("MdpTelec"), premier);
    // The new password works at once through the in-memory check.
    EXPECT_EQ(m.MotsDePasse().ControleTelec("abcde", "h1", false), VerdictMotDePasse::Bon) << "known in memory";
    // An empty digest, or a stored value equal to the clear text, never verifies.
    EXPECT_FALSE(VerifieMotDePasse("abcde", ""));
    EXPECT_FALSE(VerifieMotDePasse("abcde", "abcde"));
    // With a password now saved, ticking the remote-control box turns the remote control on and
    // writes its key.
    m.Clique("Check17");
    EXPECT_TRUE(banc.salle.TelecActive);
    EXPECT_EQ(banc.Config("AvecTelec"), "1");
}

// ------------------------------------------------------------ life cycle

TEST_F(ModeleReglagesTest, PremiereActivationUneSeuleFois) {
    // Commande1 and Commande3 hold lines that the first activation sends in key order.
    banc.Pose("Commande1", "/topic Salut");
    banc.Pose("Commande3", "/me arrive");
    auto& m = banc.Modele();
    m.Charge();
    // An activation while the sequence lets events run does nothing.
    banc.pendantEvenements = [&] { m.Active(); };
    // The first activation sets the window title, sends the posed lines, pauses and lets events
    // run four times, and starts both timers.
    m.Active();
    EXPECT_EQ(m.TitreFenetre(), "Zq  -  Zenquil V" + kVersionRobot);
    EXPECT_THAT(banc.m.b.Envoyes(), ElementsAre("/topic Salut", "/me arrive"));
    // The sequence's pauses include one of 500 ms and one of 1000 ms.
    EXPECT_THAT(banc.m.b.banc.sommeil.Pauses(), ::testing::IsSupersetOf({500, 1000}));
    EXPECT_EQ(banc.evenements, 4);
    EXPECT_TRUE(banc.boucle->Enabled());
    EXPECT_TRUE(banc.controle->Enabled());
    EXPECT_TRUE(banc.liaisonOk);
    // No poll stored: the poll box goes and the key is cleared.
    EXPECT_FALSE(m.Controle("Check26").Visible);
    // With no poll stored, the poll box is hidden, its key cleared and the vote button offers to
    // create one.
    EXPECT_EQ(banc.Config("AvecVote"), "0");
    EXPECT_EQ(m.Controle("CmdAccesVote").Caption, "Créer nouveau"_cp);
    // A second activation sends nothing more.
    m.Active();
    EXPECT_TRUE(banc.m.b.Envoyes().empty());
}

TEST_F(ModeleReglagesTest, CouperLaQuestionPiegeDesarmeLePiege) {
    auto& m = banc.Modele();
    m.Charge();
    // Coche sets the box to a given state, unlike Clique, which flips it.
    m.Coche("Check25", true);
    // Armed by its clock.
    banc.piege.PeriodeQuestionInterdite = 2;
    banc.m.b.banc.ordonnanceur.Avance(2 * 60000);
    ASSERT_TRUE(banc.m.b.piege);
    // Unticking the box disarms an armed trap at once, on top of writing the key.
    m.Coche("Check25", false);
    EXPECT_FALSE(banc.m.b.piege);
    EXPECT_EQ(Config("QuestionInterdite"), "0");
    // The next right answer kicks nobody.
    DeclenchePiege(banc.m.b.banc.sortie, banc.m.b.piege, "Bob");
    EXPECT_TRUE(banc.m.b.File().empty());
    // Switched on again, the trap waits for its next arming.
    m.Coche("Check25", true);
    EXPECT_FALSE(banc.m.b.piege);
}

TEST_F(ModeleReglagesTest, LaFenetreEstDansLaTableDesFenetresAvecSonTitre) {
    auto& table = banc.m.b.banc.fenetres;
    {
        auto& m = banc.Modele();
        // No window handle exists before the load.
        EXPECT_EQ(m.hWndReglages(), 0);
        // The robot attaches: the caption comes first, the window loads after.
        m.MetTitre();
        EXPECT_EQ(m.TitreFenetre(), "Zq  -  Zenquil V" + kVersionRobot);
        m.Charge();
        const Hwnd h = m.hWndReglages();
        ASSERT_NE(h, 0);
        // The window is registered in the bench's window table under the model's class, with no
        // parent.
        EXPECT_EQ(table.GetClassName(h), ModeleReglages::kClasseFenetre);
        EXPECT_EQ(table.GetWindowText(h), "Zq  -  Zenquil V" + kVersionRobot);
        EXPECT_EQ(table.GetParent(h), 0);

        // Loaded once; the first activation keeps the handle and shows the current nickname.
        banc.etat.PseudoRobot = "Bob";
        // A second Charge neither creates a new window nor changes the handle.
        m.Charge();
        m.Active();
        EXPECT_EQ(m.hWndReglages(), h);
        // The first activation puts the robot's current nickname into the title of the existing
        // window.
        EXPECT_EQ(table.GetWindowText(h), "Bob  -  Zenquil V" + kVersionRobot);
        EXPECT_EQ(m.TitreFenetre(), table.GetWindowText(h));
    }
    const Hwnd h = banc.modele->hWndReglages();
    // Destroying the model removes its window from the table.
    banc.modele.reset();
    EXPECT_FALSE(table.IsWindow(h));
}

TEST_F(ModeleReglagesTest, FermetureDemandeConfirmation) {
    auto& m = banc.Modele();
    m.Charge();
    // A No answer refuses the close, sends nothing and does not end the run.
    banc.Dialogues().Repond(vbNo);
    EXPECT_FALSE(m.ConfirmeFermeture());
    EXPECT_TRUE(banc.m.b.Envoyes().empty());
    EXPECT_EQ(banc.termine, 0);
    // A Yes answer sends one text from the bench's text table followed by " ...", makes one
    // closing announcement and ends the run once.
    banc.Dialogues().Repond(vbYes);
    EXPECT_TRUE(m.ConfirmeFermeture());
    EXPECT_THAT(banc.m.b.Envoyes(), ElementsAre(banc.m.b.banc.textes.T(24) + " ..."));
    EXPECT_EQ(banc.annoncesFermeture, 1);
    EXPECT_EQ(banc.termine, 1);
}

TEST_F(ModeleReglagesTest, PanneauDesReponsesAuRepos) {
    auto& m = banc.Modele();
    m.Charge();
    // At rest the panel holds six lines, one per game in this order, each saying the game is not
    // started.
    EXPECT_THAT(m.PanneauReponses(),
                ElementsAre("Quiz : non lancé"_cp, "QCM : non lancé"_cp, "Enigme: non lancé"_cp,
                            "Mots Mel: non lancé"_cp, "Maths : non lancé"_cp, "Motus : non lancé"_cp));
    // A quiz that is running but not active, with its answer shown, puts that answer on its own
    // line.
    banc.m.b.quiz.MetQuizEnCours(true);
    banc.m.b.quiz.QuizActif = false;
    banc.m.b.quiz.ReponseQuizAffichee = "PARIS";
    EXPECT_EQ(m.PanneauReponses()[0], "Quiz : PARIS");
}

// ------------------------------------------------------------ game buttons

TEST_F(ModeleReglagesTest, EnigmesLanceesPuisArretees) {
    auto& m = banc.Modele();
    m.Charge();
    // The first click starts the riddles and sets the counter to 30 + 120 = 150 from the default
    // settings.
    m.Command1_Click();
    EXPECT_TRUE(banc.m.fouras.FourasEnCours());
    EXPECT_TRUE(banc.m.fouras.Fouras().Enabled());
    EXPECT_EQ(m.Controle("Command1").BackColor, CouleurJeuEnCours);
    EXPECT_EQ(banc.m.fouras.CompteurFouras, 30 + 120);
    // The second click stops them, puts the caption back and sends one stop notice.
    m.Command1_Click();
    EXPECT_FALSE(banc.m.fouras.FourasEnCours());
    EXPECT_EQ(m.Controle("Command1").Caption, "Lancer");
    EXPECT_THAT(banc.m.b.Envoyes(), ElementsAre("Enigmes du père Fouras arrêtées."_cp));
}

TEST_F(ModeleReglagesTest, ArretDuQuizMemeAvecUneBoiteVide) {
    auto& m = banc.Modele();
    m.Charge();
    banc.m.b.quiz.MetQuizEnCours(true);
    // Actualise copies the view's Command5 into the model, so the button reads as a running quiz's
    // stop.
    banc.m.b.vue.Command5 = AspectBouton{"Stop standard", CouleurJeuEnCours};
    m.Actualise();
    // Text3 is emptied by putting it in edit.
    m.ClicTempo("Text3");
    // Stopping does not need the timing boxes, so the empty Text3 does not block it.
    m.Command5_Click();
    EXPECT_TRUE(banc.Messages().empty());
    EXPECT_FALSE(banc.m.b.quiz.QuizEnCours());
    EXPECT_EQ(banc.m.b.lanceurs.AuteurArretJeu, "l'opérateur en console"_cp);
    // The start still needs its boxes.
    m.Actualise();
    m.Command5_Click();
    EXPECT_THAT(banc.Messages(),
                ElementsAre("Erreur ! Une au moins des temporisations est manquante ! Lancement impossible ..."));
}

TEST_F(ModeleReglagesTest, ChoixPersoCherchLeBonType) {
    // The same base name exists as a quiz file and as a QCM file.
    banc.m.b.appli.Ecrit("commun.quiz", "x");
    banc.m.b.appli.Ecrit("commun.qcm", "x");
    auto& m = banc.Modele();
    m.Charge();
    m.BoutonLancementQcmPerso_Click();
    // The QCM list shows the base name without its extension.
    EXPECT_THAT(m.ListChoixQCM(), ElementsAre("commun"));
    EXPECT_TRUE(m.Controle("FrameLanceQCMPerso").Visible);
    // Choosing from the QCM list picks the .qcm file, whose content is not a valid QCM and is
    // reported.
    m.ListChoixQCM_DblClick("commun");
    EXPECT_EQ(banc.fichiersPerso.FichierPersoCourant.Type, "qcm");
    EXPECT_EQ(banc.fichiersPerso.FichierPersoCourant.Fichier, "commun.qcm");
    EXPECT_THAT(banc.Messages(), ElementsAre("Erreur dans le fichier QCM perso!"));
    // The lock holds the personal buttons for a second.
    EXPECT_TRUE(m.Verrou().ClicVerrouille());
    m.Label68_Click();
    // A quiz name with no file gives a not-found message that quotes the name.
    m.ListChoixQuiz_DblClick("absent");
    EXPECT_THAT(banc.Messages(), ElementsAre("Erreur ! Aucun QUIZ \"absent\" trouvé !"_cp));
}

TEST_F(ModeleReglagesTest, ListeDesQcmPersoResteApresLeLancement) {
    // A file with a question, an answer letter and the choices split by # is valid, so the launch
    // tells nothing.
    banc.m.b.appli.Ecrit("perso.qcm", "Q:Combien ?\r\nR:B\r\nP:un#deux\r\n");
    banc.m.b.appli.Ecrit("perso.quiz", "x");
    auto& m = banc.Modele();
    m.Charge();
    m.BoutonLancementQcmPerso_Click();
    m.ListChoixQCM_DblClick("perso");
    EXPECT_TRUE(banc.Messages().empty());
    // The label shows the running personal QCM's name.
    EXPECT_EQ(m.Controle("NomQCMPersoEnCours").Caption, "perso");
    EXPECT_TRUE(m.Controle("FrameLanceQCMPerso").Visible);
    // A later refresh of the games' view keeps it too.
    m.Actualise();
    EXPECT_EQ(m.Controle("BoutonLancementQcmPerso").Caption, "Stop perso");
    EXPECT_TRUE(m.Controle("FrameLanceQCMPerso").Visible);
    // Only the cancel button hides the list.
    m.AnnulerChoixQCMPerso_Click();
    EXPECT_FALSE(m.Controle("FrameLanceQCMPerso").Visible);
}

TEST_F(ModeleReglagesTest, EnleverLaPauseReprendLesJeux) {
    auto& m = banc.Modele();
    m.Charge();
    // The riddles run before the pause, so there is something to resume.
    m.Command1_Click();
    banc.pause.Pause("Bob");
    // Showing the pause stops the riddles' timer and disables Check22.
    m.MontrePause("Bob", "12:00:00");
    EXPECT_FALSE(banc.m.fouras.Fouras().Enabled());
    EXPECT_FALSE(m.Controle("Check22").Enabled);
    // Reading the queue here leaves only what the resume adds for the check below.
    banc.m.b.File();
    m.Enlever_Click();
    EXPECT_TRUE(banc.m.fouras.Fouras().Enabled());
    // The resumed counter is 2 less than the 150 set at launch.
    EXPECT_EQ(banc.m.fouras.CompteurFouras, 30 + 120 - 2);
    EXPECT_FALSE(banc.veille.JeuxEnPause);
    EXPECT_TRUE(m.Controle("Check22").Enabled);
    EXPECT_FALSE(m.Controle("Frame1").Visible);
    // The resume queues one notice made of a text from the table followed by the operator's name.
    EXPECT_THAT(banc.m.b.File(), ElementsAre(banc.m.b.banc.textes.T(57) + " l'opérateur en console."_cp));
}

TEST_F(ModeleReglagesTest, ModerationParticipativeParLesOptions) {
    auto& m = banc.Modele();
    m.Charge();
    // Option1 turns participative moderation on, starts its timer and writes 1; Option2 turns it
    // off again.
    m.Option1_Click();
    EXPECT_TRUE(banc.modPart.AvecModPart);
    EXPECT_TRUE(banc.timerModPart->Enabled());
    EXPECT_EQ(banc.Config("AvecModPart"), "1");
    m.Option2_Click();
    EXPECT_FALSE(banc.timerModPart->Enabled());
    EXPECT_TRUE(m.Controle("Option2").Value);
    EXPECT_EQ(banc.Config("AvecModPart"), "0");
}

// ------------------------------------------------------------ writes refused

// Every control of the window that writes config.ini, with the file refusing the write: each
// change is told once, and the control, its setting and the file stay as the file has them.
TEST_F(ModeleReglagesTest, UnReglageQueLeFichierRefuseEstDitEtRevientACeQuIlContient) {
    // RepQcm=1 makes Check2 start ticked, TempsHumour=200 gives Text7 its value, and
    // StopJeuxAutoTemp=12 gives a 720 s delay, all before the file is blocked.
    banc.Pose("RepQcm", "1");
    banc.Pose("TempsHumour", "200");
    banc.Pose("StopJeuxAutoTemp", "12");
    banc.m.b.appli.Ecrit("annonces.txt", "[Texte]\r\n1=Bonjour\r\n");
    auto& m = banc.Modele();
    m.Charge();
    // Snapshot of the file after the load, which must be identical at the end of the test.
    const std::string fichier = banc.m.b.appli.Lit("config.ini");
    BloqueConfig();
    const CasCoche cases[] = {
        {"Check2", "RepQcm", [](BancReglages& b) { return !b.m.b.reglages.AfficheRepQcm; }},
        {"Check7", "Motus", nullptr},
        {"Check3", "AnnoncesAuto", [](BancReglages& b) { return b.annonce->Enabled(); }},
        {"Check5", "AccGenPerso", [](BancReglages& b) { return b.accueil.AvecAccueilPrive; }},
        {"Check11", "AccGenPub", [](BancReglages& b) { return b.accueil.AvecAccueilPublic; }},
        {"Check13", "LanceQcmAuDemarrage", [](BancReglages& b) { return b.fenetre.QcmAuDemarrage; }},
        {"Check18", "StopJeuxAuto", [](BancReglages& b) { return b.veilleR.AvecStopJeuxAuto; }},
        {"Check21", "AnnonceStandard", [](BancReglages& b) { return !b.accueil.AvecAccueilStandard; }},
        {"Check25", "QuestionInterdite", [](BancReglages& b) { return b.salle.AvecQuestionInterdite; }},
        {"Check27", "BrumoSonneVert", [](BancReglages& b) { return b.accueil.SonneVert; }},
        {"Check1", "Interligne", [](BancReglages& b) { return b.m.b.banc.sortie.AvecInterligne; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.boite);
        const bool avant = m.Controle(c.boite).Value;
        // Each click on a blocked file tells exactly one refusal, leaves the box as it was and
        // leaves the running value off.
        m.Clique(c.boite);
        const auto messages = banc.Messages();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_TRUE(DitQueConfigNEstPasEnregistre(messages[0]));
        EXPECT_EQ(m.Controle(c.boite).Value, avant);
        if (c.valeur) {
            EXPECT_FALSE(c.valeur(banc));
        }
    }
    EXPECT_TRUE(m.Controle("Check12").Value); // the pair of Check1 as the file has it
    EXPECT_FALSE(m.Controle("Check1").Value);
    // These states match the file: Check12 ticked and Check1 unticked as the load left them, and
    // Check2 ticked as posed.
    EXPECT_TRUE(m.Controle("Check2").Value);

    // A timing box shows the file's value again; the running value stays.
    m.ClicTempo("Text7");
    // 300 is a valid entry, but the refused write puts back the file's 200.
    m.SaisieTempo("Text7", "300");
    m.EntreeTempo("Text7");
    EXPECT_EQ(banc.Messages().size(), 1u);
    EXPECT_EQ(m.Controle("Text7").Text, "200");
    EXPECT_EQ(banc.m.reglages.PeriodeHumour, 200);
    // A refused idle-stop delay cannot go back to ten minutes in the file either: told with the
    // refusal, the box shows the delay the file and the setting keep.
    m.ClicTempo("Text8");
    m.SaisieTempo("Text8", "40");
    m.EntreeTempo("Text8");
    const auto arret = banc.Messages();
    ASSERT_EQ(arret.size(), 2u);
    EXPECT_TRUE(DitQueConfigNEstPasEnregistre(arret[0]));
    EXPECT_EQ(arret[1], "Valeur > 30 interdite !");
    EXPECT_EQ(m.Controle("Text8").Text, "12");
    EXPECT_EQ(banc.veilleR.DelaiStopJeuxAuto, 720);

    // The options, the numbering menu and the monthly erasing.
    m.Option1_Click();
    EXPECT_EQ(banc.Messages().size(), 1u);
    EXPECT_FALSE(m.Controle("Option1").Value);
    EXPECT_TRUE(m.Controle("Option2").Value);
    EXPECT_FALSE(banc.modPart.AvecModPart);
    EXPECT_FALSE(banc.timerModPart->Enabled());
    const std::string legende = m.Controle("QuestionsAvecOuSansNum").Caption;
    // The numbering menu keeps its caption and flag when its write is refused.
    m.QuestionsAvecOuSansNum_Click();
    EXPECT_EQ(banc.Messages().size(), 1u);
    EXPECT_EQ(m.Controle("QuestionsAvecOuSansNum").Caption, legende);
    EXPECT_FALSE(banc.m.b.reglages.SansNumQuestion);
    // The monthly erasing stays unticked and off.
    m.FACscores_Click(true);
    EXPECT_EQ(banc.Messages().size(), 1u);
    EXPECT_FALSE(m.Controle("FACscores").Value);
    EXPECT_FALSE(banc.salle.EffaceScoresMois);

    EXPECT_EQ(banc.m.b.appli.Lit("config.ini"), fichier);
}

// A folder in place of config.ini: the load says once that the file cannot be written, and a
// ticked box then comes back unticked, told.
TEST_F(ModeleReglagesTest, UnDossierALaPlaceDeConfigIni) {
    // Here the directory stands in place of config.ini itself, so even the load's own write is
    // refused.
    std::filesystem::create_directory(Cp1252VersUtf8(banc.m.b.appli.Fichier("config.ini")));
    auto& m = banc.Modele();
    m.Charge();
    const auto chargement = banc.Messages();
    ASSERT_EQ(chargement.size(), 1u);
    EXPECT_TRUE(DitQueConfigNEstPasEnregistre(chargement[0]));
    m.Clique("Check27"); // "Alerte d'entrée aux OP"
    // Reading the messages again gives only the click's refusal, because the load's message was
    // already taken.
    EXPECT_EQ(banc.Messages().size(), 1u);
    EXPECT_FALSE(m.Controle("Check27").Value);
    EXPECT_FALSE(banc.accueil.SonneVert);
}

// Old clear passwords whose digests cannot be written keep working for the run, whatever reads the
// file again; the file keeps them as they were.
TEST_F(ModeleReglagesTest, MotsDePasseEnClairNonMigresRestentValables) {
    banc.Pose("MdpTelec", "secret1");
    banc.Pose("MdpSyst", "Maison");
    // The file stays readable, so the clear passwords are loaded, but their digests cannot be
    // written back.
    BloqueConfig();
    auto& m = banc.Modele();
    m.Charge();
    // The digests, then the load's own writes.
    const auto messages = banc.Messages();
    // Two messages in order: first the failed digests, then the refusal of the load's own writes.
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_NE(messages[0].find("mots de passe"), std::string::npos);
    EXPECT_TRUE(DitQueConfigNEstPasEnregistre(messages[1]));
    // The file still holds the clear text.
    EXPECT_EQ(banc.Config("MdpTelec"), "secret1");
    // Each check from a host of its own, as the remote control makes it.
    int hote = 0;
    const auto telec = [&](const std::string& saisie) {
        return m.MotsDePasse().ControleTelec(saisie, "h" + std::to_string(++hote), true);
    };
    EXPECT_EQ(telec("secret1"), VerdictMotDePasse::Bon);
    // The system password still ignores case in this run.
    EXPECT_TRUE(m.MotsDePasse().VerifieSysteme("MAISON"));
    // The remote-control box reads the password key again.
    m.Clique("Check17");
    // The refusal from the box's write is read off here so it does not count below.
    banc.Messages();
    EXPECT_EQ(telec("secret1"), VerdictMotDePasse::Bon);
    EXPECT_EQ(telec("secret2"), VerdictMotDePasse::Faux);
    // A new password the file refuses changes nothing.
    EXPECT_FALSE(m.EnregistreMotPasseTelec("nouveau1"));
    EXPECT_EQ(banc.Messages().size(), 1u);
    EXPECT_EQ(telec("secret1"), VerdictMotDePasse::Bon);
    EXPECT_EQ(telec("nouveau1"), VerdictMotDePasse::Faux);
}

// ------------------------------------------------------------ menus

TEST_F(ModeleReglagesTest, NumerotationEtEffacementMensuelBasculent) {
    auto& m = banc.Modele();
    m.Charge();
    // Each click flips the flag and writes it at once. The caption names the state the next click
    // would give, so after two clicks it offers "Sans affichage".
    m.QuestionsAvecOuSansNum_Click();
    EXPECT_TRUE(banc.m.b.reglages.SansNumQuestion);
    EXPECT_EQ(banc.Config("SansNumQuest"), "1");
    m.QuestionsAvecOuSansNum_Click();
    EXPECT_FALSE(banc.m.b.reglages.SansNumQuestion);
    EXPECT_EQ(banc.Config("SansNumQuest"), "0");
    EXPECT_EQ(m.Controle("QuestionsAvecOuSansNum").Caption, "Sans affichage des n° de questions"_cp);
    // The menu's checked state is passed in, and both values reach the key.
    m.FACscores_Click(true);
    EXPECT_TRUE(banc.salle.EffaceScoresMois);
    EXPECT_EQ(Config("EffaceScoresDébutDeMois"), "1");
    m.FACscores_Click(false);
    EXPECT_EQ(Config("EffaceScoresDébutDeMois"), "0");
}

TEST_F(ModeleReglagesTest, ResetSupprimeLeFichierSurOk) {
    auto& m = banc.Modele();
    m.Charge();
    // Cancel keeps the file and the run; OK deletes config.ini and ends the run once.
    banc.Dialogues().Repond(vbCancel);
    m.resetconfigini_Click();
    EXPECT_TRUE(FichierExiste(banc.m.b.appli.Fichier("config.ini")));
    EXPECT_EQ(banc.termine, 0);
    banc.Dialogues().Repond(vbOK);
    m.resetconfigini_Click();
    EXPECT_FALSE(FichierExiste(banc.m.b.appli.Fichier("config.ini")));
    EXPECT_EQ(banc.termine, 1);
}

TEST_F(ModeleReglagesTest, TestDuSonSansBoutonsDuChatNeTouchePasAuMicro) {
    auto& m = banc.Modele();
    m.Charge();
    // Check19 enables the test button, and the click plays dingdong.wav once with its second field
    // false.
    m.Clique("Check19");
    m.Command14_Click();
    EXPECT_THAT(banc.son.Lectures(), ElementsAre(LecteurSonEnregistreur::Lecture{"dingdong.wav", false}));
    EXPECT_TRUE(m.Controle("Command14").Enabled);
}

TEST_F(ModeleReglagesTest, OuvreursEtModalite) {
    auto& m = banc.Modele();
    // Ouvre maps a name to the window it opens, in call order: ReyCommand1 and codesynctelec both
    // open numtelec, and only Messageenroom is recorded with true. No load is needed before Ouvre.
    m.Ouvre("editqcm");
    m.Ouvre("msgdirect");
    m.Ouvre("ReyCommand3");
    m.Ouvre("ReyCommand1");
    m.Ouvre("codesynctelec");
    EXPECT_THAT(banc.ouvertes, ElementsAre(std::pair<std::string, bool>{"QcmEdit", false},
                                           std::pair<std::string, bool>{"Messageenroom", true},
                                           std::pair<std::string, bool>{"ModParticipative", false},
                                           std::pair<std::string, bool>{"numtelec", false},
                                           std::pair<std::string, bool>{"numtelec", false}));
}

} // namespace
} // namespace zq
