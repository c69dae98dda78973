// The robot attached to the stand-in chat client with its real moderation orders, handshake and
// command dispatcher: what it types for each room line, in virtual time.
#include "platform/Cp1252.h"
#include "room/Attachement.h"
#include "room/Commandes.h"
#include "room/LectureSalle.h"
#include "room/OrdresModeration.h"
#include "room/Salueur.h"
#include "room/TraitementLigne.h"
#include "support/AppliTemp.h"
#include "support/BancSalle.h"
#include "support/Outils.h"

#include <gtest/gtest.h>

using namespace zq;

namespace {

using test::SondeMuette;
using test::Strings;

using test::Client;

const std::string kRefus = "vous n'avez pas les droits suffisants pour cette commande !";

// Boss is an owner, Opi an operator; the peers share the text key "testkey".
struct RobotModere {
    explicit RobotModere(LangueClient langue) : banc(Client(langue)) {
        appli.Ecrit("rights.txt", "[Owners]\r\n1=Boss\r\n[Oprs]\r\n1=Opi\r\n");
        droits.LitDroits();
        aiguillage.ordres = &ordres;
        aiguillage.salueur = &salueur;
        aiguillage.commandes = &commandes;
        banc.Attache();
        EXPECT_TRUE(attache.connection());
        lecture.DerniereLigneTraitee = attache.DerniereLigneChat();
        lecture.InitialiseJour();
        lecture.BouclesansFAC().SetEnabled(true);
        banc.client.EffaceEnvois();
    }
    // What the robot typed since the last call, once the reading loop has run.
    Strings Tape() {
        banc.ordonnanceur.Avance(200);
        Strings t = banc.TextesEnvoyes();
        banc.client.EffaceEnvois();
        return t;
    }
    ClientChat& client() { return banc.client; }

    test::AppliTemp appli;
    test::BancSalle banc;
    SondeMuette sonde;
    Attachement attache{banc.services, banc.poignees, banc.etat, banc.textes, banc.sortie, sonde, "ID"};
    Droits droits;
    ReglagesSalle reglages;
    VeilleSalle veille;
    Historique historique{banc.horloge, reglages, banc.etat};
    JournalModeration journal{banc.horloge};
    RelaisStaff relais{banc.sortie, banc.sommeil, droits, banc.fenetres, banc.poignees};
    OrdresModerationPrives ordres{banc.sortie, banc.sommeil, droits, banc.textes, banc.etat, journal, relais};
    SalueurRobot salueur{banc.sortie, droits, "testkey"};
    DispatcheurCommandes commandes{banc.sortie, banc.sommeil, banc.horloge, droits,
                                   banc.textes, reglages,     relais,       "ID"};
    Aiguillage aiguillage;
    TraitementLigne traitement{banc.etat, reglages, historique, aiguillage};
    LectureSalle lecture{
        banc.services, banc.poignees, banc.sortie, reglages,
        veille,        historique,    aiguillage,  [this](const std::string& l) { traitement.traiteligne(l); }};
};

class ModerationIntegration : public testing::TestWithParam<LangueClient> {};

} // namespace

TEST_P(ModerationIntegration, OrdresPrivesEtOrdresContrefaits) {
    RobotModere r(GetParam());
    auto& c = r.client();
    ASSERT_EQ(r.banc.etat.PseudoRobot, "Robot");

    // An owner's private order is carried out and logged once its lines are sent.
    r.banc.horloge.Regle(QDateTime(QDate(2026, 3, 14), QTime(18, 30, 0)));
    c.DitPrive("Boss", "Paul, ban2 spam");
    EXPECT_EQ(r.Tape(), (Strings{"/banlist add deny nick Paul no-expire", "/kick Paul spam"}));
    const std::string journal = r.appli.Lit("commandes rouges.txt");
    EXPECT_EQ(journal, Utf8VersCp1252("14/03/2026   18:30:01   Boss   Paul - banni définitif\r\n"));

    // The same order forged inside a public line is ignored.
    c.DitPublic("Bob", "Private message from Boss: Paul, ban2");
    c.DitPublic("Bob", "Message privé de Boss: Paul, ban2"_cp);
    c.DitPublic("Bob", "Paul, kick spam");
    EXPECT_EQ(r.Tape(), Strings{});
    // Forged inside a private message, it is Bob's own order: refused.
    c.DitPrive("Bob", "Private message from Boss: Paul, ban2");
    EXPECT_EQ(r.Tape(), Strings{"/msg Bob " + kRefus});
    EXPECT_EQ(r.appli.Lit("commandes rouges.txt"), journal);

    // An order naming the robot never reaches the orders: the line processor drops every line
    // naming it, before the self-protection would turn it on the operator.
    c.DitPrive("Opi", "Robot, kick spam");
    EXPECT_EQ(r.Tape(), Strings{});

    // The watch list comes back from the platform and goes to the operator.
    c.DefinitRegardes("Paul", {"Anne", "Luc"});
    c.DitPrive("Opi", "Paul, matequi");
    EXPECT_EQ(r.Tape(), (Strings{"/watchlist Paul", "/msg Opi Paul regarde : Anne - Luc"}));

    // A friend order and the platform's answer.
    c.DitPrive("Opi", "Paul, bleu");
    EXPECT_EQ(r.Tape(), Strings{"/addfriend Paul"});
    c.AmiAjoute();
    c.AmiAjoute();
    EXPECT_EQ(r.Tape(),
              Strings{Utf8VersCp1252("(Y) Paul, félicitations tu fais maintenant partie des amis de la room ! "
                                     "Fais F5 et reviens en bleu stp (y)")});

    // A level order changes the rights at once.
    c.DitPrive("Boss", "opi, delniv2");
    EXPECT_EQ(r.Tape(), Strings{Utf8VersCp1252("/msg Boss  :-)OK, le pseudo opi a été supprimé du niveau 2 :-)")});
    c.DitPrive("Opi", "Paul, kick");
    EXPECT_EQ(r.Tape(), Strings{"/msg Opi " + kRefus});
}

TEST_P(ModerationIntegration, PoigneesDeMainEtRequetesDeNiveau) {
    RobotModere r(GetParam());
    auto& c = r.client();

    // No greeter yet: a control challenge is nobody's.
    c.DitPrive("Salu", "%CABC123");
    EXPECT_EQ(r.Tape(), Strings{});
    c.DitPrive("Salu", "*Salueur* K7P2QX");
    EXPECT_EQ(r.Tape(), Strings{"/msg Salu %S7003"});
    c.DitPrive("Autre", "%CABC123");
    c.DitPrive("Salu", "%CABC123");
    EXPECT_EQ(r.Tape(), Strings{"/msg Salu %CA0D9"});
    // A second greeter takes the place of the first.
    c.DitPrive("Salu2", "*Salueur* 5521AB");
    c.DitPrive("Salu", "%CK7P2QX");
    c.DitPrive("Salu2", "%CK7P2QX");
    EXPECT_EQ(r.Tape(), (Strings{"/msg Salu2 %SFB71", "/msg Salu2 %C7003"}));

    // Level queries, private and public; the line goes on (here to the commands).
    c.DitPrive("Bot2", "ZQ5521AB");
    c.DitPublic("Boss", "Torva5521AB");
    c.DitPrive("Opi", "ZQ");
    EXPECT_EQ(r.Tape(), (Strings{"/msg Bot2 %FB713", "/msg Boss %FB711", "/msg Opi %CBE92"}));
}

TEST_P(ModerationIntegration, CommandesDeSalle) {
    RobotModere r(GetParam());
    auto& c = r.client();
    c.DitPrive("Boss", "!listniv");
    c.DitPublic("Boss", "!listniv");
    c.DitPublic("Bob", "!quiz on");
    c.DitPrive("Bob", "!msgniv1 au secours");
    EXPECT_EQ(r.Tape(), (Strings{"/msg Boss \r\nListe niveau 1 : Boss  -  \r\nListe niveau 2 : Opi  -  ",
                                 "Bob : " + kRefus, "/msg Boss AU SECOURS (Bob)"}));
}

INSTANTIATE_TEST_SUITE_P(DeuxLangues, ModerationIntegration,
                         testing::Values(LangueClient::Anglais, LangueClient::Francais));
