/*
 * Checks LienServeur, the UDP link between the robot and its server. It binds a local port from a
 * range and accepts only frames that come from the server's address and pass the key check. It
 * then acts on keywords: SVC relays text into the room, HANDLESVP is answered with window handles,
 * and MSGINI, MSGOK, REPMAJFIC and IP notices are handled too. The fixture builds the link on
 * first use through Lien(), so a test can change parametres or hold ports first. Pair plays the
 * server or a stranger. Achemine waits for a marker MSGINI so every earlier datagram has been
 * handled. LiePremierPortLibre is checked alone against a scripted endpoint.
 */
#include "room/LienServeur.h"

#include "core/Trame.h"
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
#include <optional>
#include <set>

using namespace zq;

namespace {

using test::PlageLibre;

const std::string kCle = "CleDeTest";

// A socket on 127.0.0.1 (or another loopback address) that plays the maker's server, or a stranger.
struct Pair {
    // Port 0 lets the system choose a free port.
    explicit Pair(const QHostAddress& adresse = QHostAddress::LocalHost) { EXPECT_TRUE(socket.bind(adresse, 0)); }
    int Port() const { return socket.localPort(); }
    // Always sends to LocalHost; a Pair bound to another loopback address sends from that address.
    void Envoie(const std::string& octets, int port) {
        socket.writeDatagram(QByteArray(octets.data(), static_cast<qsizetype>(octets.size())), QHostAddress::LocalHost,
                             static_cast<quint16>(port));
    }
    // The next datagram, or nullopt after the delay; the robot's events run meanwhile.
    std::optional<QNetworkDatagram> Recoit(int delaiMs) {
        // qWaitFor runs the event loop, so the link under test handles its own datagrams during
        // the wait.
        if (!QTest::qWaitFor([&] { return socket.hasPendingDatagrams(); }, delaiMs)) return std::nullopt;
        return socket.receiveDatagram();
    }
    QUdpSocket socket;
};

std::string Octets(const QByteArray& a) { return std::string(a.constData(), static_cast<std::size_t>(a.size())); }

class LienServeurTest : public ::testing::Test {
protected:
    // Fills everything the link will read before it is built. The local range is five ports from
    // PlageLibre, premier to premier + 4 inclusive. The callbacks report the settings window from
    // reglagesVus at each call, record each MSGINI text shown and count transmitted messages.
    LienServeurTest() {
        banc.client.Reglages().pseudoRobot = "Zq";
        EXPECT_TRUE(attachement.ChoisitFenetre(banc.client.hPanneau()));
        parametres.CleTrames = kCle;
        parametres.HoteServeur = "127.0.0.1";
        parametres.PortServeur = serveur.Port();
        const int premier = PlageLibre(5);
        parametres.PortsLocaux = {premier, premier + 4};
        appels.FenetreReglages = [this] { return reglagesVus; };
        appels.MontreMsgIni = [this](const std::string& t) { msgIniMontres.push_back(t); };
        appels.MessageTransmis = [this] { ++transmis; };
    }

    // Created on first call so a test can change parametres, reglages or held ports beforehand;
    // later calls return the same link.
    LienServeur& Lien() {
        if (!lien_)
            lien_ = std::make_unique<LienServeur>(socket, banc.dialogues, banc.sortie, maj, attachement, parametres,
                                                  reglages, appels);
        return *lien_;
    }

    LienServeur& Ouvert() {
        EXPECT_TRUE(Lien().InitSock());
        return Lien();
    }

    // The server sends one message in its frame.
    void ServeurDit(const std::string& message) { serveur.Envoie(FabriqueTrame(message, kCle), Lien().PortLocal()); }

    // Lets every datagram sent so far arrive: a marker sent last by the server comes back through
    // the link once the ones before it have been handled (loopback keeps the order).
    void Achemine() {
        // A fresh marker on each call keeps an earlier marker from ending this wait.
        const std::string marque = "marque" + std::to_string(++marques_);
        ServeurDit("MSGINI" + marque);
        EXPECT_TRUE(QTest::qWaitFor([&] { return Lien().TexteMsgIni == marque; }, 3000));
        // Removes the marker's own entry, so msgIniMontres holds only the test's messages.
        msgIniMontres.pop_back();
    }

    test::AppliTemp appli;
    test::BancSalle banc;
    test::SondeMuette sonde;
    Attachement attachement{banc.services, banc.poignees, banc.etat, banc.textes, banc.sortie, sonde, "ID7"};
    Pair serveur;
    DatagrammesUdp socket;
    ParametresLien parametres;
    ReglagesLienServeur reglages;
    ClientFtp ftp;
    // Nothing listens there: an update list ends at once.
    MisesAJour maj{ftp, ParametresFtp{"127.0.0.1", 1, "u", "p", 1000, 2000, 1000}};
    AppelsLienServeur appels;
    // The settings window as the application reports it.
    FenetreRapportee reglagesVus{4242, "Zq  -  Zenquil V2.10"};
    std::vector<std::string> msgIniMontres;
    int transmis = 0;

private:
    std::unique_ptr<LienServeur> lien_;
    int marques_ = 0;
};

} // namespace

// The first three ports of the range are held, so the link must bind premier + 3 without showing
// any dialog.
TEST_F(LienServeurTest, LiePremierPortLibreDeLaPlage) {
    // Other programs hold the first ports of the range.
    std::vector<std::unique_ptr<QUdpSocket>> tenus;
    for (int p = parametres.PortsLocaux.premier; p < parametres.PortsLocaux.premier + 3; ++p) {
        tenus.push_back(std::make_unique<QUdpSocket>());
        // DontShareAddress keeps the link from sharing a held port.
        ASSERT_TRUE(
            tenus.back()->bind(QHostAddress::AnyIPv4, static_cast<quint16>(p), QAbstractSocket::DontShareAddress));
    }
    ASSERT_TRUE(Lien().InitSock());
    EXPECT_TRUE(Lien().Ouvert());
    EXPECT_EQ(Lien().PortLocal(), parametres.PortsLocaux.premier + 3);
    EXPECT_EQ(Lien().AdresseServeur(), "127.0.0.1");
    EXPECT_TRUE(banc.dialogues.Affiches().empty());
    // Bound once: a second call keeps the port.
    ASSERT_TRUE(Lien().InitSock());
    EXPECT_EQ(Lien().PortLocal(), parametres.PortsLocaux.premier + 3);
}

// With all five ports held, InitSock fails and exactly one dialog reports it.
TEST_F(LienServeurTest, AucunPortLibreMessageEtFin) {
    std::vector<std::unique_ptr<QUdpSocket>> tenus;
    for (int p = parametres.PortsLocaux.premier; p <= parametres.PortsLocaux.dernier; ++p) {
        tenus.push_back(std::make_unique<QUdpSocket>());
        ASSERT_TRUE(
            tenus.back()->bind(QHostAddress::AnyIPv4, static_cast<quint16>(p), QAbstractSocket::DontShareAddress));
    }
    EXPECT_FALSE(Lien().InitSock());
    EXPECT_FALSE(Lien().Ouvert());
    ASSERT_EQ(banc.dialogues.Affiches().size(), 1u);
    EXPECT_EQ(banc.dialogues.Affiches()[0].texte, "Impossible d'ouvrir un port !!");
}

namespace {

// An endpoint whose binds answer as scripted: below 1024 refused (an ordinary user), listed ports held.
struct DatagrammesScriptes final : Datagrammes {
    // Records each port tried and leaves the endpoint closed unless the bind succeeds. Ports below
    // 1024 are refused while refuseSousMille is set; ports in occupes are reported held; any other
    // port is bound.
    ResultatLiaison Lie(int port, const std::string&) override {
        essais.push_back(port);
        ouvert = false;
        if (port < 1024 && refuseSousMille) return ResultatLiaison::Refuse;
        if (occupes.count(port)) return ResultatLiaison::Occupe;
        ouvert = true;
        portLie = port;
        return ResultatLiaison::Lie;
    }
    void Ferme() override { ouvert = false; }
    bool Ouvert() const override { return ouvert; }
    int PortLocal() const override { return ouvert ? portLie : 0; }
    bool Envoie(const std::string&, const std::string&, int) override { return ouvert; }

    bool refuseSousMille = true;
    std::set<int> occupes;
    std::vector<int> essais;
    bool ouvert = false;
    int portLie = 0;
};

} // namespace

// Over 522 to 1000, a refused port makes the search retry the same range shifted by 10000. An
// ordinary user so gets 10522, or 10531 when 10522 to 10530 are held. A privileged user with 522
// to 530 held gets 531.
TEST(PremierPortLibre, PortsPrivilegiesRemplacesParLaMemePlageAuDelaDeDixMille) {
    struct Cas {
        const char* nom;
        bool refuseSousMille;
        std::set<int> occupes;
        std::optional<int> attendu;
    };
    const Cas cas[] = {
        {"ordinary user", true, {}, 10522},
        {"ordinary user, first ports held above 10000",
         true,
         {10522, 10523, 10524, 10525, 10526, 10527, 10528, 10529, 10530},
         10531},
        {"privileged, 522 to 530 held", false, {522, 523, 524, 525, 526, 527, 528, 529, 530}, 531},
    };
    for (const Cas& c : cas) {
        DatagrammesScriptes d;
        d.refuseSousMille = c.refuseSousMille;
        d.occupes = c.occupes;
        EXPECT_EQ(LiePremierPortLibre(d, 522, 1000, "0.0.0.0"), c.attendu) << c.nom;
        EXPECT_EQ(d.PortLocal(), c.attendu.value_or(0)) << c.nom;
    }

    // Held, not refused: nothing is tried above 10000.
    DatagrammesScriptes pleins;
    pleins.refuseSousMille = false;
    for (int p = 522; p <= 1000; ++p) pleins.occupes.insert(p);
    EXPECT_EQ(LiePremierPortLibre(pleins, 522, 1000, "0.0.0.0"), std::nullopt);
    // 1000 − 522 + 1 = 479: each port of the range was tried once. Held ports never start the
    // search above 10000.
    EXPECT_EQ(pleins.essais.size(), 479u);
    EXPECT_FALSE(pleins.Ouvert());

    // Nothing bindable at all.
    DatagrammesScriptes rien;
    // Every port below 1024 is refused and every shifted port is held, so no bind is possible.
    for (int p = 10522; p <= 11000; ++p) rien.occupes.insert(p);
    EXPECT_EQ(LiePremierPortLibre(rien, 522, 1000, "0.0.0.0"), std::nullopt);
    EXPECT_FALSE(rien.Ouvert());
}

// SVC|name|mode|text. Mode 0 says the text in the room, mode 1 sends "/msg name text" and mode 2
// sends nothing. The text stops at the next '|'. "abcSVC|def" giving "abcdef" shows each "SVC|" is
// removed before the fields are split. cp1252 bytes pass unchanged.
TEST_F(LienServeurTest, MessagesDeServiceRelayesDansLaSalle) {
    struct Cas {
        std::string message;
        std::vector<std::string> envois;
    };
    const std::vector<Cas> cas = {
        {"SVC|Paul|0|Bonjour", {"Bonjour"}},
        {"SVC|Paul|1|Bonjour", {"/msg Paul Bonjour"}},
        {"SVC|Paul|2|Bonjour", {}},
        {"SVC|Paul|0|Bon|jour", {"Bon"}},
        {"SVC|Paul|0|abcSVC|def", {"abcdef"}},
        {"SVC|Paul|0|" + "Très bien £"_cp, {"Très bien £"_cp}},
        {"SVC|Paul|0", {}}, // too few fields
        {"SVC|", {}},
        {"svc|Paul|0|Bonjour", {}}, // keywords are case-sensitive
    };
    Ouvert();
    for (const Cas& c : cas) {
        banc.client.EffaceEnvois();
        ServeurDit(c.message);
        Achemine();
        EXPECT_EQ(banc.TextesEnvoyes(), c.envois) << c.message;
    }
    // Said at once, not through the queue.
    EXPECT_EQ(banc.sortie.IndexFileEnvoi, 0);
}

// BloqueMsgExt blocks both the room mode and the /msg mode.
TEST_F(LienServeurTest, MessagesDeServiceRefusesParLeReglage) {
    reglages.BloqueMsgExt = true;
    Ouvert();
    ServeurDit("SVC|Paul|0|Bonjour");
    ServeurDit("SVC|Paul|1|Bonjour");
    Achemine();
    EXPECT_TRUE(banc.TextesEnvoyes().empty());
}

// Each rejected datagram is ignored: a stranger's address, a damaged frame, a frame with another
// key and an empty message. A good frame sent afterwards is still relayed.
TEST_F(LienServeurTest, SeulLeServeurEstEcoute) {
    Ouvert();
    Pair etranger(QHostAddress("127.0.0.2"));
    // Right frame, another address.
    etranger.Envoie(FabriqueTrame("SVC|Paul|0|Etranger", kCle), Lien().PortLocal());
    // The server's address and port, but a frame that fails its check.
    std::string abime = FabriqueTrame("SVC|Paul|0|Abime", kCle);
    abime[0] = static_cast<char>(abime[0] + 1);
    serveur.Envoie(abime, Lien().PortLocal());
    serveur.Envoie(FabriqueTrame("SVC|Paul|0|AutreCle", "AutreCle"), Lien().PortLocal());
    serveur.Envoie(FabriqueTrame("", kCle), Lien().PortLocal());
    Achemine();
    EXPECT_TRUE(banc.TextesEnvoyes().empty());

    ServeurDit("SVC|Paul|0|Serveur");
    Achemine();
    EXPECT_EQ(banc.TextesEnvoyes(), std::vector<std::string>{"Serveur"});
}

// Only the address has to match, not the port. The HANDLES reply still goes to the configured
// server port.
TEST_F(LienServeurTest, LeServeurPeutRepondreDUnAutrePort) {
    Ouvert();
    // The server's address, one of its other ports: still the server.
    Pair autrePort;
    autrePort.Envoie(FabriqueTrame("SVC|Paul|0|Autre port", kCle), Lien().PortLocal());
    autrePort.Envoie(FabriqueTrame("HANDLESVP", kCle), Lien().PortLocal());
    Achemine();
    EXPECT_EQ(banc.TextesEnvoyes(), std::vector<std::string>{"Autre port"});
    // The report goes to the configured port all the same.
    EXPECT_TRUE(serveur.Recoit(3000));
    EXPECT_FALSE(autrePort.Recoit(100));
}

// AdresseServeur overrides the host; a fixed qWait stands in for Achemine, whose marker would be
// ignored here as well.
TEST_F(LienServeurTest, AdresseConfigureeDuServeur) {
    // The server is configured at another address: this machine's 127.0.0.1 is a stranger.
    parametres.AdresseServeur = "127.0.0.2";
    Ouvert();
    EXPECT_EQ(Lien().AdresseServeur(), "127.0.0.2");
    ServeurDit("SVC|Paul|0|Bonjour");
    ServeurDit("MSGINIBonjour");
    QTest::qWait(200);
    EXPECT_TRUE(banc.TextesEnvoyes().empty());
    EXPECT_FALSE(Lien().MsgIniRecu);
}

// Each "MSGINI" in the text is removed, MsgIniRecu is set and the result is shown once.
TEST_F(LienServeurTest, MessageInitialSansAucunMotCle) {
    Ouvert();
    EXPECT_FALSE(Lien().MsgIniRecu);
    ServeurDit("MSGINIBonjour MSGINIà tous"_cp);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Lien().MsgIniRecu; }, 3000));
    EXPECT_EQ(Lien().TexteMsgIni, "Bonjour à tous"_cp);
    EXPECT_EQ(msgIniMontres, std::vector<std::string>{"Bonjour à tous"_cp});
}

// The reply is HANDLES%ID7%host handle%settings handle%host title%settings caption%chat
// handle%FIN. It is sent from the bound local port.
TEST_F(LienServeurTest, DemandeDesHandlesRepondueAuServeur) {
    Ouvert();
    const auto& p = banc.poignees;
    const std::string debut = "HANDLES%ID7%" + std::to_string(p.hWndFenetreHote) + "%";
    const std::string fin = "%" + std::to_string(p.hWndTexteChat) + "%FIN";
    ASSERT_NE(p.hWndTexteChat, 0);
    ServeurDit("HANDLESVP");
    auto reponse = serveur.Recoit(3000);
    ASSERT_TRUE(reponse);
    EXPECT_EQ(reponse->senderPort(), Lien().PortLocal());
    // The settings window's handle and caption, and the browser's title.
    EXPECT_EQ(DecodeTrame(Octets(reponse->data()), kCle),
              debut + "4242%" + p.TitreFenetreHote + "%Zq  -  Zenquil V2.10" + fin);

    // Asked again at each report: the window as it stands then.
    reglagesVus = {-2, "Bob  -  Zenquil V2.10"};
    Lien().EnvoiHandles();
    reponse = serveur.Recoit(3000);
    ASSERT_TRUE(reponse);
    EXPECT_EQ(DecodeTrame(Octets(reponse->data()), kCle),
              debut + "-2%" + p.TitreFenetreHote + "%Bob  -  Zenquil V2.10" + fin);

    // Anything after the keyword: not a request.
    ServeurDit("HANDLESVP ");
    ServeurDit("HANDLESVPX");
    Achemine();
    EXPECT_FALSE(serveur.Recoit(200));
}

// Only the exact "MSGOK" sets MessageTransmis and calls the callback, once; "MSGOK" with a
// trailing CR or space does neither.
TEST_F(LienServeurTest, AccuseDeReceptionDuSupport) {
    Ouvert();
    ServeurDit("MSGOK\r");
    ServeurDit("MSGOK ");
    Achemine();
    EXPECT_FALSE(Lien().MessageTransmis);
    EXPECT_EQ(transmis, 0);
    ServeurDit("MSGOK");
    Achemine();
    EXPECT_TRUE(Lien().MessageTransmis);
    EXPECT_EQ(transmis, 1);
}

// Entries start at index 1, so two files give size 3. Motus.qzd is not present locally and the
// fetch cannot connect, so it stays not up to date.
TEST_F(LienServeurTest, ListeDeFichiersPasseeAuxMisesAJour) {
    Ouvert();
    ServeurDit("REPMAJFIC|Blagues.txt$14/03/2026|Motus.qzd$01/01/2026|");
    Achemine();
    ASSERT_EQ(maj.TabFichiersMaj.size(), 3u);
    EXPECT_EQ(maj.TabFichiersMaj[1].Nom, "Blagues.txt");
    EXPECT_EQ(maj.TabFichiersMaj[2].Nom, "Motus.qzd");
    EXPECT_FALSE(maj.TabFichiersMaj[2].AJour);
}

// "IP" must be followed by exactly one '#'. Either side may be empty, as "IP#" shows, but a
// missing '#' or a second one is rejected.
TEST(LienServeur, AvisDAdresse) {
    const std::pair<std::string, bool> cas[] = {
        {"IP1.2.3.4#5000", true}, {"IP", false}, {"IP1.2.3.4", false}, {"IPa#b#c", false}, {"IP#", true},
    };
    test::BancSalle banc;
    DatagrammesUdp socket;
    ClientFtp ftp;
    MisesAJour maj{ftp, {}};
    ReglagesLienServeur reglages;
    test::SondeMuette sonde;
    Attachement attachement{banc.services, banc.poignees, banc.etat, banc.textes, banc.sortie, sonde, "ID7"};
    // Built with default ParametresLien and no callbacks, since only TraiteIPRobot is used.
    LienServeur lien(socket, banc.dialogues, banc.sortie, maj, attachement, {}, reglages);
    for (const auto& [message, bienForme] : cas) EXPECT_EQ(lien.TraiteIPRobot(message), bienForme) << message;
}

// The datagram must equal FabriqueTrame of the record byte for byte and go to the configured
// server port.
TEST_F(LienServeurTest, EnvoiTrameOctetParOctet) {
    Ouvert();
    // A support record: "£" is one cp1252 byte.
    const std::string record = std::string("MSG") + "Paul#£Visio#£p@x.fr#£Texte"_cp;
    // "MSG" (3) plus "Paul#" (5) puts the single '£' byte at index 8.
    ASSERT_EQ(record.find('\xA3'), 8u);
    Lien().EnvoiSocket(record);
    const auto recu = serveur.Recoit(3000);
    ASSERT_TRUE(recu);
    EXPECT_EQ(Octets(recu->data()), FabriqueTrame(record, kCle));
    EXPECT_EQ(recu->destinationPort(), serveur.Port());
}

// A 70000-byte payload is too large for one UDP datagram, so the send fails with
// DatagramTooLargeError. The link closes and shows one non-modal OK-only dialog with the code and
// its description. After that it never binds again, hears nothing and sends nothing.
TEST_F(LienServeurTest, ErreurDeSocketFermeLeLienPourLaSuite) {
    Ouvert();
    const int port = Lien().PortLocal();
    // Too large for one datagram.
    Lien().EnvoiSocket(std::string(70000, 'x'));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Lien().Ouvert(); }, 3000));
    ASSERT_EQ(banc.dialogues.Affiches().size(), 1u);
    const MessageAffiche& m = banc.dialogues.Affiches()[0];
    // The dialog text is a fixed prefix, the numeric error code, CRLF, then the description.
    EXPECT_TRUE(m.texte.starts_with("Erreur avec le socket! & vbcrlf # " +
                                    std::to_string(static_cast<int>(QAbstractSocket::DatagramTooLargeError)) + "\r\n"))
        << m.texte;
    EXPECT_GT(m.texte.size(), 40u); // the description follows
    EXPECT_EQ(m.style, vbOKOnly);
    EXPECT_FALSE(m.modal);

    // Closed for the rest of the run: sending never binds it again, nothing is heard.
    Lien().EnvoiSocket("HANDLES%x");
    EXPECT_FALSE(Lien().Ouvert());
    EXPECT_EQ(Lien().PortLocal(), 0);
    serveur.Envoie(FabriqueTrame("SVC|Paul|0|Bonjour", kCle), port);
    QTest::qWait(100);
    EXPECT_TRUE(banc.TextesEnvoyes().empty());
    EXPECT_FALSE(serveur.Recoit(100));
}

// Calling Socket_Error directly shows the code and text joined by CRLF and closes the link.
TEST_F(LienServeurTest, TexteDeLErreurDeSocket) {
    Ouvert();
    Lien().Socket_Error(10054, "Connexion interrompue");
    ASSERT_EQ(banc.dialogues.Affiches().size(), 1u);
    EXPECT_EQ(banc.dialogues.Affiches()[0].texte, "Erreur avec le socket! & vbcrlf # 10054\r\nConnexion interrompue");
    EXPECT_FALSE(Lien().Ouvert());
}

// Without an installation file the server port is 152 and the local range 522 to 1000. Host and
// frame key come from ParametresInstallation.
TEST(ParametresLien, DepuisLInstallation) {
    test::AppliTemp appli;
    const ParametresInstallation installation;
    const ParametresLien p = ParametresLien::Depuis(installation);
    EXPECT_EQ(p.PortServeur, 152);
    EXPECT_EQ(p.PortsLocaux, (PlagePorts{522, 1000}));
    EXPECT_EQ(p.HoteServeur, installation.HoteServeur());
    EXPECT_EQ(p.CleTrames, installation.CleTrames());
}
