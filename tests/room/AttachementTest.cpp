#include "room/Attachement.h"

#include "support/AppliTemp.h"
#include "support/BancSalle.h"

#include <QCoreApplication>
#include <QTcpServer>
#include <QTimer>
#include <gtest/gtest.h>

using namespace zq;

namespace {

struct SondeEnregistree final : SondeHote {
    // The callback runs before Demarre returns, so AdresseIPSite is already set when
    // ChoisitFenetre finishes.
    void Demarre(const std::string& hote, int port, std::function<void(const std::string&)> connecte) override {
        sondes.emplace_back(hote, port);
        if (connecte) connecte("127.0.0.1");
    }
    std::vector<std::pair<std::string, int>> sondes;
};

struct BancAttache {
    explicit BancAttache(ReglagesClientChat r = {}, DispositionClient d = DispositionClient::Normale)
        : banc(std::move(r), d) {}
    test::BancSalle banc;
    SondeEnregistree sonde;
    // "ID42" is the identifier that appears in the INFOSITE and HANDLES reports.
    Attachement attache{banc.services, banc.poignees, banc.etat, banc.textes, banc.sortie, sonde, "ID42"};
};

} // namespace

TEST(Attachement, LePointeurSurLePanneauTrouveTout) {
    BancAttache b;
    auto& c = b.banc.client;
    ASSERT_TRUE(b.attache.ChoisitFenetre(c.hPanneau()));
    const auto& p = b.banc.poignees;
    EXPECT_EQ(p.hWndTexteChat, c.hTexte());
    EXPECT_EQ(p.hWndSaisieChat, c.hSaisie());
    EXPECT_EQ(p.hWndBoutonEnvoi, c.hEnvoi());
    EXPECT_EQ(p.hWndBoutonMicro, c.hMicro());
    // In this layout the status button resolves to the same handle as the talk button.
    EXPECT_EQ(p.hWndBoutonEtat, c.hMicro());
    EXPECT_EQ(p.hWndFenetreHote, c.hHaut());
    EXPECT_EQ(p.TitreFenetreHote, c.Reglages().titre);
    EXPECT_EQ(b.banc.etat.HoteSite, "127.0.0.1/room/x");
    ASSERT_EQ(b.sonde.sondes.size(), 1u);
    EXPECT_EQ(b.sonde.sondes[0], std::make_pair(std::string("127.0.0.1"), 80));
    EXPECT_EQ(b.banc.etat.AdresseIPSite, "127.0.0.1");
}

TEST(Attachement, AutreNavigateurTrouveParSonChemin) {
    BancAttache b({}, DispositionClient::Slim);
    ASSERT_TRUE(b.attache.ChoisitFenetre(b.banc.client.hPanneau()));
    EXPECT_EQ(b.banc.poignees.hWndFenetreHote, b.banc.client.hHaut());
}

TEST(Attachement, FenetreSansTexteDeSalonLaisseLeChoixOuvert) {
    BancAttache b({}, DispositionClient::SansTexteSalon);
    // Without the room text control the choice fails and hWndTexteChat stays 0. A null handle also
    // fails.
    EXPECT_FALSE(b.attache.ChoisitFenetre(b.banc.client.hPanneau()));
    EXPECT_EQ(b.banc.poignees.hWndTexteChat, 0);
    EXPECT_FALSE(b.attache.ChoisitFenetre(0));
}

TEST(Attachement, AdressesNCetNC2) {
    struct Cas {
        DispositionClient disposition;
        const char* attendu;
    };
    for (const auto& cas :
         {Cas{DispositionClient::SansAdresse, "NC"}, Cas{DispositionClient::AdresseSansBarre, "NC2"}}) {
        BancAttache b({}, cas.disposition);
        b.attache.ChoisitFenetre(b.banc.client.hPanneau());
        EXPECT_EQ(b.banc.etat.HoteSite, cas.attendu);
        EXPECT_TRUE(b.sonde.sondes.empty());
        // With no address the host is "NC", and with an address that has no "/" it is "NC2". In
        // both cases no probe runs. The report takes the form INFOSITE%id%host%NC and sets
        // InfoSiteEnvoyee.
        EXPECT_EQ(b.attache.EnvoiInfoSite(), std::string("INFOSITE%ID42%") + cas.attendu + "%NC");
        EXPECT_TRUE(b.banc.etat.InfoSiteEnvoyee);
    }
}

TEST(Attachement, AdresseAvecUnAutreSchema) {
    ReglagesClientChat r;
    r.adresse = "HTTPS://Exemple.local/salon";
    BancAttache b(r);
    b.attache.ChoisitFenetre(b.banc.client.hPanneau());
    // The whole address is lowercased. The text before the first "/" here is the scheme "https:",
    // and that is what the probe receives.
    EXPECT_EQ(b.banc.etat.HoteSite, "https://exemple.local/salon");
    ASSERT_EQ(b.sonde.sondes.size(), 1u);
    EXPECT_EQ(b.sonde.sondes[0].first, "https:");
}

TEST(Attachement, ConnexionApprendSalleEtPseudo) {
    struct Cas {
        const char* suffixe;
        bool horodatage;
    };
    // Each case varies the suffix the client puts after the robot's nick, plus one case with
    // timestamps. Detection must succeed for all of them.
    for (const auto& cas : {Cas{"  ", false}, Cas{" (3) ", false}, Cas{"(3) ", false}, Cas{"  ", true}}) {
        ReglagesClientChat r;
        r.pseudoRobot = "Bob";
        r.suffixeRobot = cas.suffixe;
        r.horodatage = cas.horodatage;
        BancAttache b(r);
        auto& c = b.banc.client;
        c.RejointSalle("Premier", FormeArrivee::Anglais);
        c.RejointSalle("Les Amis", FormeArrivee::Francais);
        // Alice's line mentioning "Zenquil:" must not be taken for the robot's presence echo.
        c.DitPublic("Alice", "salut Zenquil: tu es la ?");
        ASSERT_TRUE(b.attache.ChoisitFenetre(c.hPanneau()));
        ASSERT_TRUE(b.attache.connection()) << cas.suffixe;
        // The room name comes from the last arrival line. With timestamps on, it keeps the
        // "(12:00) " prefix.
        EXPECT_EQ(b.banc.etat.NomSalle, cas.horodatage ? "(12:00) Les Amis" : "Les Amis");
        EXPECT_EQ(b.banc.etat.PseudoRobot, "Bob") << cas.suffixe;
        // Exactly one send: the presence text itself.
        EXPECT_EQ(b.banc.TextesEnvoyes(), std::vector<std::string>{b.attache.TextePresence()});
    }
}

TEST(Attachement, UnDeuxPointsDansLeTexteDePresenceNeCoupePasLePseudo) {
    // The nickname is what stands before the ":" that precedes the presence text, not before the
    // last ":" of the line.
    test::AppliTemp appli;
    appli.Ecrit("francais.lng",
                "[General]\r\nnblignes=23\r\n23=est l\xE0 : pr\xEAt\r\n[Quiz]\r\nnblignes=1\r\n1=q\r\n");
    ReglagesClientChat r;
    r.pseudoRobot = "Bob";
    r.suffixeRobot = " (3) ";
    BancAttache b(r);
    ASSERT_EQ(b.banc.textes.LitFichierLangue(appli.Fichier("francais.lng")), ResultatLangue::Ok);
    b.attache.ChoisitFenetre(b.banc.client.hPanneau());
    ASSERT_TRUE(b.attache.connection());
    EXPECT_EQ(b.banc.etat.PseudoRobot, "Bob");
    EXPECT_EQ(b.banc.client.Envois().size(), 1u);
}

TEST(Attachement, SansLigneDArriveeLaSalleResteInconnue) {
    ReglagesClientChat r;
    r.pseudoRobot = "Bob";
    BancAttache b(r);
    b.attache.ChoisitFenetre(b.banc.client.hPanneau());
    ASSERT_TRUE(b.attache.connection());
    // With no arrival line, the room is recorded as "nom inconnu".
    EXPECT_EQ(b.banc.etat.NomSalle, "nom inconnu");
}

TEST(Attachement, SansEchoLaBoucleDePresenceSArrete) {
    ReglagesClientChat r;
    r.echoRobot = false;
    BancAttache b(r);
    auto& c = b.banc.client;
    // A line that imitates the robot's presence must not be accepted as its echo.
    c.DitPublic("Alice", "Zenquil : je me fais passer pour toi");
    b.attache.ChoisitFenetre(c.hPanneau());
    // With no echo of the robot's own messages, detection fails after EssaisPresence sends and
    // leaves PseudoRobot empty.
    EXPECT_FALSE(b.attache.connection());
    EXPECT_TRUE(b.banc.etat.PseudoRobot.empty());
    EXPECT_EQ(b.banc.client.Envois().size(), static_cast<std::size_t>(Attachement::EssaisPresence));
}

TEST(Attachement, RapportDesPoignees) {
    BancAttache b;
    b.attache.ChoisitFenetre(b.banc.client.hPanneau());
    const auto& p = b.banc.poignees;
    // Fields in order: id, host window handle, the given number, host window title, the given
    // nick, chat text handle, then FIN.
    EXPECT_EQ(b.attache.EnvoiHandles(-5, "Zenquil"), "HANDLES%ID42%" + std::to_string(p.hWndFenetreHote) + "%-5%" +
                                                         p.TitreFenetreHote + "%Zenquil%" +
                                                         std::to_string(p.hWndTexteChat) + "%FIN");
}

TEST(Attachement, LaSondeReelleApprendLAdresseEnBoucleLocale) {
    QTcpServer serveur;
    ASSERT_TRUE(serveur.listen(QHostAddress::LocalHost));
    // The probe's own time-out is what ends the wait, made long enough for any load.
    constexpr int kDelaiSondeMs = 60000;
    SondeHoteQt sonde(kDelaiSondeMs);
    std::string ip;
    sonde.Demarre("127.0.0.1", serveur.serverPort(), [&](const std::string& a) { ip = a; });
    // Started after the probe's, so it falls due after it: the probe has answered or given up.
    QTimer sondeFinie;
    sondeFinie.setSingleShot(true);
    sondeFinie.start(kDelaiSondeMs);
    while (ip.empty() && sondeFinie.isActive()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    EXPECT_EQ(ip, "127.0.0.1");
}
