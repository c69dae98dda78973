// The robot's reading loop and line processor attached to the stand-in chat client, in virtual
// time: what each room line reaches, once and in room order.
#include "core/Ini.h"
#include "integration/AiguillageEnregistre.h"
#include "platform/Cp1252.h"
#include "room/Attachement.h"
#include "room/Droits.h"
#include "room/LectureSalle.h"
#include "room/TraitementLigne.h"
#include "support/AppliTemp.h"
#include "support/BancSalle.h"
#include "support/Outils.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace zq;

namespace {

using test::SondeMuette;
using test::Strings;

using test::Client;

// The reading loop and TraitementLigne with every dispatch slot pointed at rec, which records each
// call.
struct Robot {
    explicit Robot(LangueClient langue = LangueClient::Anglais) : banc(Client(langue)) {
        appli.Ecrit("rights.txt", "[Owners]\r\n1=Boss\r\n[Oprs]\r\n1=Opi\r\n");
        droits.LitDroits();
        // rec takes every slot before any line can be read.
        rec.Branche(aiguillage);
        banc.Attache();
        // Said before the robot attaches. DerniereLigneTraitee is then set to the chat's last
        // line, so this line is never handed over.
        banc.client.DitPublic("Ancien", "ce qui précède l'arrivée du robot"_cp);
        EXPECT_TRUE(attache.connection());
        lecture.DerniereLigneTraitee = attache.DerniereLigneChat();
        lecture.InitialiseJour();
        lecture.BouclesansFAC().SetEnabled(true);
        // Clears the sleep record, so sleep totals count only what the test itself causes.
        banc.sommeil.Efface();
    }
    // A single 200 ms advance is enough for one reading pass in these tests.
    void Attend(int ms = 200) { banc.ordonnanceur.Avance(ms); }
    ClientChat& client() { return banc.client; }

    test::AppliTemp appli;
    test::BancSalle banc;
    SondeMuette sonde;
    Attachement attache{banc.services, banc.poignees, banc.etat, banc.textes, banc.sortie, sonde, "ID"};
    Droits droits;
    ReglagesSalle reglages;
    VeilleSalle veille;
    Historique historique{banc.horloge, reglages, banc.etat};
    Aiguillage aiguillage;
    test::AiguillageEnregistre rec;
    TraitementLigne traitement{banc.etat, reglages, historique, aiguillage};
    LectureSalle lecture{
        banc.services, banc.poignees, banc.sortie, reglages,
        veille,        historique,    aiguillage,  [this](const std::string& l) { traitement.traiteligne(l); }};
};

class SalleIntegration : public testing::TestWithParam<LangueClient> {};

TEST_P(SalleIntegration, TableDesLignesDeSalle) {
    const bool fr = GetParam() == LangueClient::Francais;
    Robot r(GetParam());
    ASSERT_EQ(r.banc.etat.PseudoRobot, "Robot");
    // With the quiz flagged as running, free public and private text also goes to Traitementquiz.
    r.rec.quiz = true;
    // The refusal line checked below switches this option off.
    r.reglages.AvecQuestionInterdite = true;
    auto& c = r.client();

    // One pass: every kind of line, in one tick.
    c.DitPublic("Bob", "!top");
    // Only the first line of this two-line message appears in the record.
    c.DitPublic("Bob", "une réponse\r\nsur deux lignes"_cp);
    // The robot's own line reaches no handler.
    r.banc.sortie.EnvoiTexteSalon("(*) Question 1 (*)");
    // The line names the robot, so it is dropped whole.
    c.DitPublic("Eve", "merci ROBOT");
    c.DitPrive("Boss", "Paul, kick spam");
    // A private level query goes to the orders and then on to the quiz.
    c.DitPrive("Opi", "ZQ5521AB");
    c.Entre("Ann");
    c.Quitte("Ann");
    // The refusal gives QuestionInterditeCoupee, then CoupeModerationParticipative.
    c.Refuse();
    // A public line carrying the private-message phrase out of place is plain quiz text, not an
    // order.
    c.DitPublic("Eve", "xxxxxxxxxxxxxxBoss: Paul, ban2 Private message from");
    c.DitPublic("Eve", "xxxxxxxxxxBoss: Paul, ban2 Message privé de"_cp);
    // Fake join texts stay what they are: public text here, a private message next.
    c.DitPublic("Eve", "Join: Faux");
    c.DitPrive("Eve", "Rejoint la salle : Faux");
    // The speaker's name begins with "Join", yet the line is recorded as a vote.
    c.DitPublic("Joinville", "Paul, vote");
    // The friend answer goes to ReponsesAmis, which ignores keeps out of the record.
    c.AmiAjoute();
    r.Attend();

    // In French, the private fake join reaches the orders with its colon removed.
    const std::string faux = fr ? "Rejoint la salle  Faux" : "Rejoint la salle : Faux";
    const Strings attendus = {
        "traitecommande|!top|Bob|public",
        "Traitementquiz|!top|Bob",
        "Traitementquiz|une réponse|Bob"_cp,
        "OrdresModeration|Boss|Paul, kick spam|prive",
        "OrdresModeration|Opi|ZQ5521AB|prive",
        "Traitementquiz|ZQ5521AB|Opi",
        std::string("TraiteEntree|") + (fr ? "Rejoint la salle : Ann" : "Join: Ann"),
        "QuestionInterditeCoupee",
        "CoupeModerationParticipative",
        "Traitementquiz|xxxxxxxxxxxxxxBoss: Paul, ban2 Private message from|Eve",
        "Traitementquiz|xxxxxxxxxxBoss: Paul, ban2 Message privé de|Eve"_cp,
        "Traitementquiz|Join: Faux|Eve",
        "OrdresModeration|Eve|" + faux + "|prive",
        "Traitementquiz|Rejoint la salle : Faux|Eve",
        "TraiteVote|Paul, vote|Joinville|public",
    };
    EXPECT_EQ(r.rec.appels, attendus);
    EXPECT_FALSE(r.reglages.AvecQuestionInterdite);
    // The option is also saved as off in config.ini.
    EXPECT_EQ(LitIni("Paramètres"_cp, "QuestionInterdite", r.appli.Fichier("config.ini")), "0");

    // The robot's own echo was seen by the echo watch.
    EXPECT_EQ(r.banc.sortie.DernierTexteEnvoye, "");

    // Nothing is handed over twice, and quiet ticks do nothing.
    r.rec.appels.clear();
    // 2 s of ticks over unchanged text hand over nothing.
    r.Attend(2000);
    EXPECT_TRUE(r.rec.appels.empty());
}

INSTANTIATE_TEST_SUITE_P(DeuxLangues, SalleIntegration, testing::Values(LangueClient::Anglais, LangueClient::Francais));

TEST(SalleIntegration, LaSalleAvantLeRobotNEstPasTraitee) {
    Robot r;
    r.rec.quiz = true;
    // A second of ticks still leaves Ancien's earlier line untouched.
    r.Attend(1000);
    EXPECT_TRUE(r.rec.appels.empty());
    r.client().DitPublic("Bob", "bonjour");
    r.Attend();
    EXPECT_EQ(r.rec.appels, Strings{"Traitementquiz|bonjour|Bob"});
}

TEST(SalleIntegration, LignesRepetees) {
    Robot r;
    auto& c = r.client();
    c.DitPublic("Bob", "!top");
    r.Attend();
    // The same line again in the same minute: the loop knows lines by their text only, so it is
    // not new; nor is a line followed by the same text again (X Y X), which hides Y.
    c.DitPublic("Bob", "!top");
    r.Attend();
    c.DitPublic("Eve", "!aide");
    c.DitPublic("Bob", "!top");
    r.Attend();
    EXPECT_EQ(r.rec.appels, Strings{"traitecommande|!top|Bob|public"});
    // A minute later the stamp differs and the line is new; the walk stops at the newest copy.
    r.Attend(60000);
    c.DitPublic("Bob", "!top");
    c.DitPublic("Ann", "!x");
    r.Attend();
    EXPECT_EQ(r.rec.appels, (Strings{"traitecommande|!top|Bob|public", "traitecommande|!top|Bob|public",
                                     "traitecommande|!x|Ann|public"}));
}

TEST(SalleIntegration, TroisCentsLignesAvecHistoriquePuisTropDeLignes) {
    Robot r;
    r.reglages.AvecHistorique = true;
    auto& c = r.client();
    Strings attendus;
    for (int i = 1; i <= 300; ++i) {
        c.DitPublic("Bob", "!n" + std::to_string(i));
        attendus.push_back("traitecommande|!n" + std::to_string(i) + "|Bob|public");
    }
    r.Attend();
    EXPECT_EQ(r.rec.appels, attendus);
    // Every line went to the day's file, in room order, without a pause.
    const std::string fichier = r.appli.Lit("historiques/" + r.historique.NomFichierHistorique);
    // One newline per entry, so 300 entries.
    EXPECT_EQ(std::count(fichier.begin(), fichier.end(), '\n'), 300);
    EXPECT_LT(fichier.find("Bob  : !n1\r\n"), fichier.find("Bob  : !n2\r\n"));
    EXPECT_NE(fichier.find("Bob  : !n300\r\n"), std::string::npos);
    EXPECT_EQ(r.banc.sommeil.Total(), 0);

    // 301 lines at once: the last processed one is out of reach; the loop starts again from the newest.
    r.rec.appels.clear();
    for (int i = 1; i <= 301; ++i) c.DitPublic("Eve", "!m" + std::to_string(i));
    r.Attend();
    EXPECT_TRUE(r.rec.appels.empty());
    c.DitPublic("Eve", "!apres");
    r.Attend();
    EXPECT_EQ(r.rec.appels, Strings{"traitecommande|!apres|Eve|public"});
}

TEST(SalleIntegration, TexteDeSalleEfface) {
    Robot r;
    auto& f = r.banc.fenetres;
    const Hwnd h = r.client().hTexte();
    r.client().DitPublic("Bob", "!avant");
    r.Attend();
    // The client reloads: its text is emptied, then shows other lines.
    f.ModifieTexte(h, "");
    r.Attend();
    // Lines present when the text reloads count as already there and are not handed over.
    f.ModifieTexte(h, "Zed  : !kick Bob\r\nAnn  : !vieux\r\n");
    r.Attend();
    // Only the line appended after the reload is new.
    f.ModifieTexte(h, "Zed  : !kick Bob\r\nAnn  : !vieux\r\nAnn  : !neuf\r\n");
    r.Attend();
    EXPECT_EQ(r.rec.appels, (Strings{"traitecommande|!avant|Bob|public", "traitecommande|!neuf|Ann|public"}));
}

TEST(SalleIntegration, UneLigneEnErreurNArretePasLaPasse) {
    Robot r;
    // Throws only for "!boum"; the call is already recorded, since recording runs before the hook.
    r.rec.pendantCommande = [](const std::string& texte) {
        if (texte == "!boum") throw std::runtime_error("boum");
    };
    auto& c = r.client();
    c.DitPublic("Bob", "!boum");
    c.DitPublic("Eve", "!top");
    c.DitPrive("Boss", "Paul, puni");
    r.Attend();
    // The throw stopped neither the later public line nor the private order.
    EXPECT_EQ(r.rec.appels, (Strings{"traitecommande|!boum|Bob|public", "traitecommande|!top|Eve|public",
                                     "OrdresModeration|Boss|Paul, puni|prive"}));
}

TEST(SalleIntegration, UnTickPendantUneLigneNeLaReprendPas) {
    Robot r;
    auto& c = r.client();
    // A long command: more lines come and the reading timer fires before it ends.
    r.rec.pendantCommande = [&](const std::string& texte) {
        if (texte != "!long") return;
        c.DitPublic("Eve", "!pendant");
        // Fires the reading timer from inside a handler. This re-entrant tick must not restart the
        // pass, so "!pendant" waits for the next one.
        r.lecture.BouclesansFAC_Timer();
        r.banc.sortie.EnvoiTexteSalon("fini");
    };
    c.DitPublic("Bob", "!long");
    c.DitPublic("Bob", "!ensuite");
    r.Attend();
    // First pass: "!long" and "!ensuite" once each, and "!pendant" not yet.
    EXPECT_EQ(r.rec.appels, (Strings{"traitecommande|!long|Bob|public", "traitecommande|!ensuite|Bob|public"}));
    r.Attend();
    EXPECT_EQ(r.rec.appels, (Strings{"traitecommande|!long|Bob|public", "traitecommande|!ensuite|Bob|public",
                                     "traitecommande|!pendant|Eve|public"}));
}

TEST(SalleIntegration, ChangementDeJourEnMarche) {
    Robot r;
    r.reglages.AvecHistorique = true;
    r.reglages.EffaceScoresMois = true;
    // One second before midnight on 31 March, so the two lines fall on either side of the month
    // change.
    r.banc.horloge.Regle(QDateTime(QDate(2026, 3, 31), QTime(23, 59, 59)));
    r.lecture.InitialiseJour();
    r.client().DitPublic("Bob", "veille");
    r.Attend(2000);
    r.client().DitPublic("Bob", "lendemain");
    r.Attend(2000);
    // With every game idle, plain text reaches no recorder; only the monthly clearing of 1 April
    // is recorded.
    EXPECT_EQ(r.rec.appels, Strings{"EffaceScores"});
    // The history moved to the new day's file, named day-month-year.
    EXPECT_EQ(r.historique.NomFichierHistorique, "01-04-26.txt");
    EXPECT_NE(r.appli.Lit("historiques/31-03-26.txt").find("Bob  : veille"), std::string::npos);
    EXPECT_NE(r.appli.Lit("historiques/01-04-26.txt").find("Bob  : lendemain"), std::string::npos);
}

} // namespace
