// The support message and the room console.
#include "core/Trame.h"
#include "editors/ConsoleSalle.h"
#include "editors/MessageSupport.h"
#include "platform/ClientFtp.h"
#include "room/LienServeur.h"
#include "support/AppliTemp.h"
#include "support/BancSalle.h"
#include "support/Outils.h"
#include "support/PortsLibres.h"

#include <QHostAddress>
#include <QNetworkDatagram>
#include <QTest>
#include <QUdpSocket>
#include <gtest/gtest.h>

#include <memory>

namespace zq::test {
namespace {

// Fixture: sends are appended to envois, clears are counted, and SommeilVirtuel records pauses
// instead of waiting.
struct Support : ::testing::Test {
    SommeilVirtuel sommeil;
    std::vector<std::string> envois;
    int effacements = 0;
    MessageSupport support{sommeil, {[this](const std::string& m) { envois.push_back(m); }, [this] { ++effacements; }}};
};

TEST_F(Support, UnChampVideMontreLErreurSansRienEnvoyer) {
    support.Charge();
    // Charge calls the clear callback once.
    EXPECT_EQ(effacements, 1);
    // Each field is emptied in turn. Every time, nothing is sent, the error shows, the button
    // switches to the correction caption and the frame moves onto the text.
    for (int vide = 0; vide < 4; ++vide) {
        SCOPED_TRACE(vide);
        std::array<std::string, 4> champs{"Moi", "moi@visio", "moi@exemple.org", "Bonjour"};
        champs[static_cast<std::size_t>(vide)].clear();
        support.Envoi(champs[0], champs[1], champs[2], champs[3]);
        EXPECT_TRUE(envois.empty());
        EXPECT_EQ(support.CaptionEnvoi(), "OK je corrige");
        EXPECT_EQ(support.Label7(), "Erreur ! Au moins un champ n'est pas rempli !");
        EXPECT_EQ(support.CouleurCadre(), 0xFFu);
        EXPECT_EQ(support.CouleurLabel7(), 0xFFFFFFu);
        EXPECT_EQ(support.Cadre(), MessageSupport::PlaceCadre::SurTexte);
        // The acknowledging click only resets, even with every field filled now.
        support.Envoi("Moi", "v", "e", "t");
        EXPECT_TRUE(envois.empty());
        EXPECT_EQ(support.CaptionEnvoi(), "Envoyer le message au support");
        EXPECT_EQ(support.Cadre(), MessageSupport::PlaceCadre::Normale);
    }
    EXPECT_TRUE(sommeil.Pauses().empty());
}

TEST_F(Support, UnFormulaireCompletEnvoieLEnregistrementExact) {
    support.Envoi(" ", "Visio#£"_cp, "a@b.fr", "Ça ne marche pas"_cp);
    ASSERT_EQ(envois.size(), 1u);
    EXPECT_EQ(envois[0], "MSG #£Visio#£#£a@b.fr#£Ça ne marche pas"_cp) << "blanks count as filled; no escaping";
    EXPECT_EQ(support.CouleurCadre(), 0xC000u);
    EXPECT_EQ(support.Label7(), "Message en cours d'acheminement ...");
    EXPECT_EQ(sommeil.Pauses(), std::vector<int>{1000});
    EXPECT_EQ(support.CaptionEnvoi(), "Envoyer le message au support");
    support.Envoi("a", "b", "c", "d");
    EXPECT_EQ(envois.size(), 2u) << "nothing stops a second send";

    // MontreMessageTransmis replaces the label and colour with the link's values and disables
    // sending.
    support.MontreMessageTransmis();
    EXPECT_EQ(support.Label7(), LienServeur::kTexteMessageTransmis);
    EXPECT_EQ(support.CouleurCadre(), LienServeur::kCouleurMessageTransmis);
    EXPECT_FALSE(support.EnvoiActif());
}

// The end of an earlier send's wait says nothing about a later send; an acknowledged send has had
// its answer.
TEST_F(Support, SeuleLaFinDeLAttenteDuDernierEnvoiDitQueRienNEstVenu) {
    support.Envoi("a", "b", "c", "d");
    // NumeroEnvoi identifies each send. SansReponse with an older number is ignored; with the
    // latest one it ends the wait in red.
    const int premier = support.NumeroEnvoi();
    support.Envoi("a", "b", "c", "d");
    EXPECT_TRUE(support.EnAttente());
    support.SansReponse(premier);
    EXPECT_EQ(support.Label7(), MessageSupport::kEnCours);
    support.SansReponse(support.NumeroEnvoi());
    EXPECT_EQ(support.Label7(), MessageSupport::kSansReponse);
    EXPECT_EQ(support.CouleurCadre(), MessageSupport::kRouge);
    EXPECT_EQ(support.CaptionEnvoi(), MessageSupport::kEnvoyer);
    EXPECT_FALSE(support.EnAttente());

    support.Envoi("a", "b", "c", "d");
    support.MontreMessageTransmis();
    // After the message is shown as transmitted, a late SansReponse for that send changes nothing.
    support.SansReponse(support.NumeroEnvoi());
    EXPECT_EQ(support.Label7(), LienServeur::kTexteMessageTransmis);
}

// The window on a real server link, the maker's server played by a socket on 127.0.0.1.
struct SupportSurLeLien : ::testing::Test {
    SupportSurLeLien() {
        // The server socket binds to an ephemeral localhost port. PlageLibre(5) supplies five free
        // local ports, passed as first..first+4.
        EXPECT_TRUE(serveur.bind(QHostAddress::LocalHost, 0));
        ParametresLien parametres;
        parametres.CleTrames = "CleDeTest";
        parametres.HoteServeur = "127.0.0.1";
        parametres.PortServeur = serveur.localPort();
        const int premier = PlageLibre(5);
        parametres.PortsLocaux = {premier, premier + 4};
        lien =
            std::make_unique<LienServeur>(socket, banc.dialogues, banc.sortie, maj, attachement, parametres, reglages);
        EXPECT_TRUE(lien->InitSock());
    }
    // The next datagram the server receives, or nullopt after the delay.
    std::optional<QNetworkDatagram> Recu(int delaiMs) {
        // qWaitFor processes events until a datagram is pending or the delay runs out. The
        // 70000-byte limit exceeds any datagram.
        if (!QTest::qWaitFor([&] { return serveur.hasPendingDatagrams(); }, delaiMs)) return std::nullopt;
        return serveur.receiveDatagram(70000);
    }

    AppliTemp appli;
    BancSalle banc;
    SondeMuette sonde;
    Attachement attachement{banc.services, banc.poignees, banc.etat, banc.textes, banc.sortie, sonde, "ID7"};
    ClientFtp ftp;
    MisesAJour maj{ftp, ParametresFtp{"127.0.0.1", 1, "u", "p", 1000, 2000, 1000}};
    ReglagesLienServeur reglages;
    DatagrammesUdp socket;
    QUdpSocket serveur;
    std::unique_ptr<LienServeur> lien;
    SommeilVirtuel sommeil;
    // The send callback goes through lien, which the constructor creates before any send happens.
    MessageSupport support{sommeil, {[this](const std::string& m) { lien->EnvoiSocket(m); }, {}}};
};

TEST_F(SupportSurLeLien, UnTexteTropLongPourUnDatagrammeEstRefuseAvantTouteEmission) {
    // "MSG", three fields and three separators, then the text; the frame adds "##" and 32 digits.
    const std::size_t tientJuste = 65507 - 34 - std::string("MSGMoi#£v#£e#£"_cp).size();
    // Both oversize texts are refused before anything is sent: nothing arrives within 200 ms, no
    // dialog opens and the link stays open.
    for (const std::size_t taille : {std::size_t{70000}, tientJuste + 1}) {
        SCOPED_TRACE(taille);
        support.Envoi("Moi", "v", "e", std::string(taille, 'x'));
        EXPECT_EQ(support.Label7(), MessageSupport::kTropLong);
        EXPECT_EQ(support.CouleurCadre(), MessageSupport::kRouge);
        EXPECT_EQ(support.Cadre(), MessageSupport::PlaceCadre::SurTexte);
        EXPECT_EQ(support.CaptionEnvoi(), MessageSupport::kCorrige);
        EXPECT_FALSE(Recu(200));
        support.Envoi("Moi", "v", "e", "x"); // the acknowledging click
    }
    EXPECT_TRUE(lien->Ouvert());
    EXPECT_TRUE(banc.dialogues.Affiches().empty());

    // The longest text that fits arrives whole, and the link stays open.
    support.Envoi("Moi", "v", "e", std::string(tientJuste, 'x'));
    const auto recu = Recu(3000);
    ASSERT_TRUE(recu);
    EXPECT_EQ(recu->data().size(), 65507);
    EXPECT_EQ(DecodeTrame(recu->data().toStdString(), "CleDeTest"), "MSGMoi#£v#£e#£"_cp + std::string(tientJuste, 'x'));
    EXPECT_EQ(support.Label7(), MessageSupport::kEnCours);
    EXPECT_TRUE(lien->Ouvert());
}

struct Console : ::testing::Test {
    Console() { banc.Attache(); }
    BancSalle banc;
    ConsoleSalle console{banc.sortie};
};

// Entree sends the whole typed text unchanged and closes the console.
TEST_F(Console, EntreeEnvoieToutLeTexteEtFerme) {
    console.Entree("/kick Bob");
    EXPECT_EQ(banc.TextesEnvoyes(), std::vector<std::string>{"/kick Bob"});
    EXPECT_TRUE(console.Ferme());
}

// An empty entry sends nothing but still closes.
TEST_F(Console, UneConsoleVideNEnvoieRienMaisFerme) {
    console.Entree("");
    EXPECT_TRUE(banc.TextesEnvoyes().empty());
    EXPECT_TRUE(console.Ferme());
}

TEST(ConsoleCommandes, TextesDesEtiquettes) {
    std::vector<std::string> textes;
    for (const auto& c : ConsoleSalle::kCommandes)
        textes.push_back(std::string(c.label) + "=" + c.texte + (c.prendFocus ? "" : "!"));
    EXPECT_EQ(textes, (std::vector<std::string>{"Label1=/kick ", "Label2=/ban ", "Label3=/banip ", "Label4=/punish ",
                                                "Label7=/unpunish ", "Label8=/banlist remove ", "Label9=/addfriend !",
                                                "Label10=/delfriend "}));
}

} // namespace
} // namespace zq::test
