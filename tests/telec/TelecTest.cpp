// The remote-control link: ports, frames, password, dispatch, reply address, reply loops, and the
// requests it handles itself (FAC, MSG, PHRASEKICK).
#include "settings/BancReglages.h"
#include "telec/BancTelec.h"
#include "telec/ReglagesTelecModele.h"

#include <algorithm>
#include <functional>

using namespace zq;
using namespace zq::test;

namespace {

class TelecTest : public BancTelec {};

TEST_F(TelecTest, LiePremierPortLibreEtAdresseLocale) {
    std::vector<std::unique_ptr<QUdpSocket>> tenus;
    for (int p = parametres.Ports.premier; p < parametres.Ports.premier + 3; ++p) {
        tenus.push_back(std::make_unique<QUdpSocket>());
        ASSERT_TRUE(
            tenus.back()->bind(QHostAddress::AnyIPv4, static_cast<quint16>(p), QAbstractSocket::DontShareAddress));
    }
    ASSERT_TRUE(Lien().InitSockTel());
    EXPECT_EQ(Lien().PortTelec(), parametres.Ports.premier + 3);
    EXPECT_FALSE(Lien().IPLocaleTelec().empty());
    EXPECT_FALSE(QHostAddress(QString::fromStdString(Lien().IPLocaleTelec())).isNull());
    EXPECT_TRUE(banc.dialogues.Affiches().empty());
}

TEST_F(TelecTest, AucunPortLibreMessageEtFin) {
    std::vector<std::unique_ptr<QUdpSocket>> tenus;
    for (int p = parametres.Ports.premier; p <= parametres.Ports.dernier; ++p) {
        tenus.push_back(std::make_unique<QUdpSocket>());
        ASSERT_TRUE(
            tenus.back()->bind(QHostAddress::AnyIPv4, static_cast<quint16>(p), QAbstractSocket::DontShareAddress));
    }
    EXPECT_FALSE(Lien().InitSockTel());
    ASSERT_EQ(banc.dialogues.Affiches().size(), 1u);
    EXPECT_EQ(banc.dialogues.Affiches()[0].texte, "Impossible d'ouvrir un port !!");
    EXPECT_EQ(banc.dialogues.Affiches()[0].style, vbOKOnly);
}

TEST_F(TelecTest, MotDePasseEtTrame) {
    struct Cas {
        const char* nom;
        std::string message;
        std::optional<std::string> reponse;
    };
    const std::vector<Cas> cas = {
        {"bon mot de passe", kMotPasse + "~PHRASEKICK", "REPPHRASEKICK" + banc.textes.Q(33)},
        {"autre casse", "SECRET1~PHRASEKICK", "PASSCOMMNONOK"},
        {"faux", "faux12~SCORES", "PASSCOMMNONOK"},
        {"trois parties", kMotPasse + "~A~B", "PASSCOMMNONOK"},
        {"deux tildes vides", kMotPasse + "~~", "PASSCOMMNONOK"},
        {"mot de passe vide", "~SCORES", "PASSCOMMNONOK"},
        {"corps vide", kMotPasse + "~", std::nullopt},
        {"inconnu", kMotPasse + "~HELLO", std::nullopt},
        {"casse du mot-clé", kMotPasse + "~phrasekick", std::nullopt},
        // A text without "~" is some peer's reply: never answered.
        {"sans tilde", "PASSCOMMNONOK", std::nullopt},
        {"sans tilde autre", "SCORES", std::nullopt},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        compagnon.Envoie(c.message, Ouvert().PortTelec());
        if (c.reponse) EXPECT_EQ(Reponse(compagnon), c.reponse);
        else Marque();
    }
}

TEST_F(TelecTest, TramesInvalidesIgnorees) {
    const std::string bonne = FabriqueTrame(kMotPasse + "~SCORES", kCleTelec);
    std::string tagAutreCasse = bonne;
    tagAutreCasse.back() = static_cast<char>(std::toupper(static_cast<unsigned char>(tagAutreCasse.back())));
    if (tagAutreCasse == bonne) tagAutreCasse[tagAutreCasse.size() - 2] ^= 0x01;
    for (const std::string& brute : {tagAutreCasse, bonne + "##" + MDString("x"), std::string("##"),
                                     FabriqueTrame(kMotPasse + "~SCORES", "autre cle"), std::string()}) {
        SCOPED_TRACE(brute);
        SansReponseBrute(brute);
    }
}

TEST_F(TelecTest, HorsServiceRienNestTraiteMemePlusTard) {
    reglagesSalle.TelecActive = false;
    compagnon.Envoie("faux12~SCORES", Ouvert().PortTelec());
    compagnon.Envoie(kMotPasse + "~NOUVCMDDEMa|b|c", Lien().PortTelec());
    EXPECT_FALSE(compagnon.Recoit(300));
    // Switched on later: what came meanwhile was dropped, not kept for later.
    reglagesSalle.TelecActive = true;
    Marque();
    EXPECT_EQ(commandes[0], "");
}

TEST_F(TelecTest, ChaqueCompagnonRecoitSaReponse) {
    Compagnon autre;
    commandes = {"x", "y", "z"};
    Ouvert();
    compagnon.Envoie(kMotPasse + "~PHRASEKICK", Lien().PortTelec());
    autre.Envoie(kMotPasse + "~COMMANDESDEM", Lien().PortTelec());
    compagnon.Envoie("faux12~SCORES", Lien().PortTelec());
    EXPECT_EQ(Reponse(compagnon), "REPPHRASEKICK" + banc.textes.Q(33));
    EXPECT_EQ(Reponse(autre), "REPCMDDEMx|y|z");
    EXPECT_EQ(Reponse(compagnon), "PASSCOMMNONOK");
    EXPECT_FALSE(autre.Recoit(100));
}

TEST_F(TelecTest, SesPropresReponsesNeSontJamaisRepondues) {
    // A datagram that claims to come from the link's own port on this machine, wrong password
    // included: answering it would make the link talk to itself for ever.
    Ouvert();
    const int port = Lien().PortTelec();
    for (const std::string& adresse : {std::string("127.0.0.1"), Lien().IPLocaleTelec()}) {
        SCOPED_TRACE(adresse);
        Lien().WinsockTel_DataArrival(Datagramme{FabriqueTrame("faux12~SCORES", kCleTelec), adresse, port});
        Lien().WinsockTel_DataArrival(Datagramme{FabriqueTrame(kMotPasse + "~PHRASEKICK", kCleTelec), adresse, port});
    }
    EXPECT_TRUE(socket.envois.empty());
    // The same from another port is answered.
    Lien().WinsockTel_DataArrival(Datagramme{FabriqueTrame("faux12~SCORES", kCleTelec), "127.0.0.1", port + 1});
    ASSERT_EQ(socket.envois.size(), 1u);
    EXPECT_EQ(DecodeTrame(socket.envois[0].octets, kCleTelec), "PASSCOMMNONOK");
}

TEST_F(TelecTest, FacEffaceLesScoresAvecLeMotDePasseSysteme) {
    struct Cas {
        const char* nom;
        std::string systeme;
        std::string requete;
        std::string reponse;
        bool efface;
    };
    const std::vector<Cas> cas = {
        {"aucun mot de passe système", "", "FAC", "PASSINCONNU", false},
        {"aucun, même donné", "", "FACabc", "PASSINCONNU", false},
        {"faux", "Systeme9", "FACsysteme8", "PASSNONOK", false},
        {"autre casse", "Systeme9", "FACsYSTEME9", "FACOK", true},
        {"accents dans une autre casse", "Clé-élève", "FACCLÉ-ÉLÈVE"_cp, "FACOK", true},
        {"le mot de passe contient FAC", "FACTURE", "FACFACTURE", "FACOK", true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        ASSERT_TRUE(scores->EnregistreScore("Lea", 12));
        motsDePasse.systeme = c.systeme == "Clé-élève" ? "Clé-élève"_cp : c.systeme;
        EXPECT_EQ(Demande(c.requete), c.reponse);
        EXPECT_EQ(scores->LignesScores().empty(), c.efface);
    }
}

TEST_F(TelecTest, MsgParleDansLaSalle) {
    SansReponse("MSGBonjour");
    SansReponse("MSG");
    SansReponse("MSGS pour tous les MSG");
    EXPECT_EQ(banc.TextesEnvoyes(), (std::vector<std::string>{"Bonjour", "S pour tous les MSG"}));
}

TEST_F(TelecTest, PhraseKickApresNouvelleRaison) {
    appli.Ecrit("francais.lng", "[Quiz]\r\n32=avant\r\n33=ancienne\r\n34=apres\r\n");
    EXPECT_EQ(Demande("NOUVRAISONKICKTu as répondu au piège"_cp), "MODIFRAISONKICKOK");
    EXPECT_EQ(Demande("PHRASEKICK"), "REPPHRASEKICKTu as répondu au piège"_cp);
    EXPECT_EQ(appli.Lit("francais.lng"), "[Quiz]\r\n32=avant\r\n33=Tu as répondu au piège\r\n34=apres\r\n"_cp);
    // Empty, or a line break that would plant keys in the file: nothing changes, no reply.
    SansReponse("NOUVRAISONKICK");
    SansReponse("NOUVRAISONKICKa\r\n34=pirate");
    EXPECT_EQ(Demande("PHRASEKICK"), "REPPHRASEKICKTu as répondu au piège"_cp);
    EXPECT_EQ(LitIni("Quiz", "34", appli.Fichier("francais.lng")), "apres");
}

TEST_F(TelecTest, ReponseTropGrandePerdueSansCasserLeLien) {
    // More than one datagram can carry: the reply is lost, the link goes on.
    std::string grande;
    for (int i = 0; i < 7000; ++i) grande += "1=annonce numero " + std::to_string(i) + "\r\n";
    appli.Ecrit("annonces.txt", grande);
    SansReponse("ANNONCES");
    EXPECT_EQ(Demande("PHRASEKICK"), "REPPHRASEKICK" + banc.textes.Q(33));
}

// The link with the settings window's own passwords: digests read from config.ini, as after a
// start, and checked through the window's guard, in the guard's virtual time. Datagrams are
// handed to the link as its socket would hand them, from any host of 127.0.0.0/8.
class TelecMotsDePasseHaches : public BancTelec {
protected:
    TelecMotsDePasseHaches() {
        reglages.Pose("MdpTelec", HacheMotDePasse(kMotPasse));
        reglages.Pose("MdpSyst", EmpreinteMotPasseSysteme("Maitre1"));
        reglages.Modele().Charge();
        Ouvert();
    }
    ~TelecMotsDePasseHaches() override { FermeLien(); }
    MotsDePasseTelec& MotsDePasse() override { return modele; }
    Services& ServicesLien() override { return reglages.m.b.banc.services; }

    static std::string Hote(int n) { return "127.0.0." + std::to_string(n); }
    void Recoit(const std::string& message, const std::string& hote, int port = 40000) {
        Lien().WinsockTel_DataArrival(Datagramme{FabriqueTrame(message, kCleTelec), hote, port});
    }
    // The replies sent to that host so far, decoded, in order.
    std::vector<std::string> Reponses(const std::string& hote) const {
        std::vector<std::string> r;
        for (const Datagramme& d : socket.envois)
            if (d.adresse == hote) r.push_back(DecodeTrame(d.octets, kCleTelec));
        return r;
    }
    std::size_t Combien(const std::string& hote, const std::string& reponse) const {
        return static_cast<std::size_t>(std::ranges::count(Reponses(hote), reponse));
    }
    void Avance(std::int64_t ms) { reglages.m.b.banc.ordonnanceur.Avance(ms); }
    std::int64_t Maintenant() { return reglages.m.b.banc.horloge.MonotoneMs(); }
    // Each 10 ms: every flooding host sends a wrong password from a new port, then the clock
    // moves on; until the condition holds or the time is up. The time it took, or -1.
    std::int64_t Inonde(const std::vector<std::string>& flots, const std::function<bool()>& condition,
                        std::int64_t maxMs) {
        const std::int64_t debut = Maintenant();
        while (!condition()) {
            if (Maintenant() - debut >= maxMs) return -1;
            for (const std::string& f : flots) Recoit("faux12~PHRASEKICK", f, ++port_);
            Avance(10);
        }
        return Maintenant() - debut;
    }

    BancReglages reglages;
    MotsDePasseModele modele{reglages.Modele()};
    const std::string kick = "REPPHRASEKICK" + banc.textes.Q(33);

private:
    int port_ = 20000;
};

TEST_F(TelecMotsDePasseHaches, UneSalveDeFauxNeRetardePasLaDemandeValide) {
    struct Cas {
        const char* nom;
        std::string faux;
        std::string bon;
        std::string reponseFaux;
        std::string reponseBon;
    };
    const std::vector<Cas> cas = {
        {"mot de passe de la télécommande", "faux12~PHRASEKICK", kMotPasse + "~PHRASEKICK", "PASSCOMMNONOK", kick},
        {"mot de passe système", kMotPasse + "~FACmaitre2", kMotPasse + "~FACmaitre1", "PASSNONOK", "FACOK"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        socket.envois.clear();
        // The slow checks of the case before are paid for, and its hosts' waits are over.
        Avance(70000);
        // While the password is only a digest, 200 from one host on one port, then from fifty new
        // hosts once the valid request has matched it. The valid requests come from the
        // companion's host, known from then on: the strangers' flood does not silence it.
        int hote = 0;
        for (const auto& [hotes, parHote] : {std::pair{1, 200}, std::pair{50, 20}}) {
            SCOPED_TRACE(hotes);
            Avance(1000);
            const int premier = hote + 1;
            for (int i = 0; i < parHote; ++i)
                for (int h = premier; h < premier + hotes; ++h) Recoit(c.faux, Hote(10 + h));
            hote += hotes;
            const std::string ami = Hote(2);
            const std::size_t avant = Reponses(ami).size();
            Recoit(c.bon, ami);
            // Answered once a slow check is allowed: at once, or at the timer's next turns.
            for (int t = 0; t < 500 && Reponses(ami).size() == avant; t += LienTelec::kIntervalleFileMs)
                Avance(LienTelec::kIntervalleFileMs);
            ASSERT_EQ(Reponses(ami).size(), avant + 1);
            EXPECT_EQ(Reponses(ami).back(), c.reponseBon);
            // Each host hears once that it is wrong; what it sends while it waits is dropped.
            // Strangers' wrong passwords are checked ten in a row; the others are not heard.
            std::size_t entendus = 0;
            for (int h = premier; h < premier + hotes; ++h) {
                const auto recues = Reponses(Hote(10 + h));
                EXPECT_LE(recues.size(), 1u) << h;
                entendus += std::ranges::count(recues, c.reponseFaux);
            }
            EXPECT_EQ(entendus, static_cast<std::size_t>(std::min(hotes, 10)));
        }
    }
}

TEST_F(TelecMotsDePasseHaches, UnHoteFautifAttendQuelQueSoitSonPort) {
    // One host, each guess from a new port, one every 10 ms for 30 s: 5 are checked, at 0, 1, 3,
    // 7 and 15 s; the others are dropped unread.
    std::vector<std::int64_t> instants;
    const std::int64_t debut = Maintenant();
    for (int i = 0; i < 3000; ++i) {
        const std::size_t avant = socket.envois.size();
        Recoit("essai" + std::to_string(i) + "~PHRASEKICK", Hote(7), 30000 + i);
        if (socket.envois.size() > avant) instants.push_back(Maintenant() - debut);
        Avance(10);
    }
    EXPECT_EQ(instants, (std::vector<std::int64_t>{0, 1000, 3000, 7000, 15000}));
    EXPECT_EQ(Combien(Hote(7), "PASSCOMMNONOK"), 5u);
    // Its right password too is dropped while it waits; another host is heard.
    Recoit(kMotPasse + "~PHRASEKICK", Hote(7));
    Recoit(kMotPasse + "~PHRASEKICK", Hote(8));
    Avance(1000);
    EXPECT_EQ(Combien(Hote(7), kick), 0u);
    EXPECT_EQ(Reponses(Hote(8)), std::vector<std::string>{kick});
}

TEST_F(TelecMotsDePasseHaches, LeMotDePasseSystemeAttendPourLuiMemeDerriereLeBonMotDePasse) {
    // One host that holds the remote password guesses the system password every 10 ms for 30 s,
    // from one port. The right remote password in each request neither clears the system
    // password's failures nor spares their doubling waits: 5 guesses are checked.
    std::vector<std::int64_t> instants;
    const std::int64_t debut = Maintenant();
    for (int i = 0; i < 3000; ++i) {
        const std::size_t avant = Reponses(Hote(7)).size();
        Recoit(kMotPasse + "~FACfaux" + std::to_string(i), Hote(7));
        if (Reponses(Hote(7)).size() > avant) instants.push_back(Maintenant() - debut);
        Avance(10);
    }
    EXPECT_EQ(instants, (std::vector<std::int64_t>{0, 1000, 3000, 7000, 15000}));
    EXPECT_EQ(Combien(Hote(7), "PASSNONOK"), 5u);
    // Its other requests are served meanwhile: only the system password waits.
    Recoit(kMotPasse + "~PHRASEKICK", Hote(7));
    EXPECT_EQ(Reponses(Hote(7)).back(), kick);
}

TEST_F(TelecMotsDePasseHaches, LesHotesConnusRestentSousLePlafondDuMotDePasseSysteme) {
    // The system password known in memory: its checks are quick.
    Recoit(kMotPasse + "~FACMaitre1", Hote(2));
    ASSERT_EQ(Reponses(Hote(2)), std::vector<std::string>{"FACOK"});
    // Twenty hosts known by the remote password guess the system password at once: ten a
    // second across all hosts, as for strangers; the others hear nothing.
    for (int h = 1; h <= 20; ++h) Recoit(kMotPasse + "~PHRASEKICK", Hote(10 + h));
    for (int h = 1; h <= 20; ++h) ASSERT_EQ(Reponses(Hote(10 + h)), std::vector<std::string>{kick}) << h;
    Avance(1000);
    for (int h = 1; h <= 20; ++h) Recoit(kMotPasse + "~FACfaux", Hote(10 + h));
    std::size_t entendus = 0;
    for (int h = 1; h <= 20; ++h) entendus += Combien(Hote(10 + h), "PASSNONOK");
    EXPECT_EQ(entendus, 10u);
    // The host that gave the right system password is heard all the same.
    Recoit(kMotPasse + "~FACMaitre1", Hote(2));
    EXPECT_EQ(Reponses(Hote(2)).back(), "FACOK");
}

TEST_F(TelecMotsDePasseHaches, UneDemandeMalFormeeCouteCeQueCouteUnFaux) {
    // The protocol's peer is told; then it waits as after a wrong password, its right request too.
    const std::string malFormee = kMotPasse + "~A~B";
    Recoit(malFormee, Hote(7));
    EXPECT_EQ(Reponses(Hote(7)), std::vector<std::string>{"PASSCOMMNONOK"});
    Recoit(malFormee, Hote(7), 40001);
    Recoit(kMotPasse + "~PHRASEKICK", Hote(7));
    Avance(999);
    Recoit(kMotPasse + "~PHRASEKICK", Hote(7));
    EXPECT_EQ(Reponses(Hote(7)), std::vector<std::string>{"PASSCOMMNONOK"});
    Avance(1);
    Recoit(kMotPasse + "~PHRASEKICK", Hote(7));
    EXPECT_EQ(Reponses(Hote(7)), (std::vector<std::string>{"PASSCOMMNONOK", kick}));
    // Thirty strangers at once: ten are answered, then one each 100 ms.
    Avance(1000);
    const auto repondus = [&] {
        std::size_t n = 0;
        for (int h = 1; h <= 30; ++h) n += Combien(Hote(10 + h), "PASSCOMMNONOK");
        return n;
    };
    for (int h = 1; h <= 30; ++h) Recoit("x~y~z", Hote(10 + h));
    EXPECT_EQ(repondus(), 10u);
    Avance(99);
    for (int h = 11; h <= 30; ++h) Recoit("x~y~z", Hote(10 + h));
    EXPECT_EQ(repondus(), 10u);
    Avance(1);
    for (int h = 11; h <= 30; ++h) Recoit("x~y~z", Hote(10 + h));
    EXPECT_EQ(repondus(), 11u);
}

TEST_F(TelecMotsDePasseHaches, UneDemandeQuiAttendUnCalculEstServieASonTourParLaMinuterie) {
    // After a start, four hosts send wrong passwords at once, then the companion its request: two
    // slow checks at once, then one each half second, hosts in arrival order, as the timer turns;
    // nothing else arrives meanwhile.
    for (int h = 1; h <= 4; ++h) Recoit("faux12~PHRASEKICK", Hote(10 + h));
    Recoit(kMotPasse + "~PHRASEKICK", Hote(2));
    EXPECT_EQ(Reponses(Hote(11)), std::vector<std::string>{"PASSCOMMNONOK"});
    EXPECT_EQ(Reponses(Hote(12)), std::vector<std::string>{"PASSCOMMNONOK"});
    for (const int suivant : {13, 14}) {
        Avance(499);
        EXPECT_TRUE(Reponses(Hote(suivant)).empty());
        Avance(1);
        EXPECT_EQ(Reponses(Hote(suivant)), std::vector<std::string>{"PASSCOMMNONOK"});
        EXPECT_TRUE(Reponses(Hote(2)).empty());
    }
    // Its later requests wait behind the first, with no turn of their own, and follow it at once.
    Recoit(kMotPasse + "~COMMANDESDEM", Hote(2), 40001);
    Avance(500);
    EXPECT_EQ(Reponses(Hote(2)), (std::vector<std::string>{kick, "REPCMDDEM||"}));
    EXPECT_EQ(socket.envois.back().port, 40001);
}

TEST_F(TelecMotsDePasseHaches, HuitHotesQuiInondentNeBloquentPasLOperateur) {
    std::vector<std::string> flots;
    for (int h = 1; h <= 8; ++h) flots.push_back(Hote(10 + h));
    // The flood starts before the password is known in memory; the operator's new host asks half
    // a second later and is answered within 5 s.
    EXPECT_EQ(Inonde(
                  flots, [] { return false; }, 500),
              -1);
    Recoit(kMotPasse + "~PHRASEKICK", Hote(2));
    const std::int64_t nouveau = Inonde(
        flots, [&] { return !Reponses(Hote(2)).empty(); }, 10000);
    EXPECT_GE(nouveau, 0);
    EXPECT_LE(nouveau, 5000);
    EXPECT_EQ(Reponses(Hote(2)), std::vector<std::string>{kick});
    // The password's digest read again from the file (a new salt): only the slow check knows it
    // again, and the flood goes on. A host known in this run is served first, within 1 s.
    reglages.fenetre.MotPasseTelec = HacheMotDePasse(kMotPasse);
    EXPECT_EQ(Inonde(
                  flots, [] { return false; }, 3000),
              -1);
    Recoit(kMotPasse + "~PHRASEKICK", Hote(2), 40001);
    const std::int64_t connu = Inonde(
        flots, [&] { return Reponses(Hote(2)).size() == 2; }, 10000);
    EXPECT_GE(connu, 0);
    EXPECT_LE(connu, 1000);
    // Each flooding host was checked only a few times: its waits grow.
    for (const std::string& f : flots) EXPECT_LE(Combien(f, "PASSCOMMNONOK"), 6u) << f;
}

TEST_F(TelecMotsDePasseHaches, UneDemandeQuiAttendTropLongtempsEstAbandonnee) {
    // Thirty hosts ahead of it, served two a second: the companion's "MSG" would come after 10 s.
    for (int h = 1; h <= 30; ++h) Recoit("faux12~PHRASEKICK", Hote(10 + h));
    Recoit(kMotPasse + "~MSGBonjour", Hote(2));
    Avance(LienTelec::kAttenteMaxMs + 10000);
    // Dropped at its time: never said in the room, never answered; the hosts before it were
    // served in turn until their own time ran out.
    EXPECT_TRUE(banc.TextesEnvoyes().empty());
    EXPECT_TRUE(Reponses(Hote(2)).empty());
    std::size_t servis = 0;
    for (int h = 1; h <= 30; ++h) servis += Combien(Hote(10 + h), "PASSCOMMNONOK");
    EXPECT_EQ(servis, 2u + static_cast<std::size_t>(LienTelec::kAttenteMaxMs / 500) - 1);
    // Asked again now, it is served at once.
    Recoit(kMotPasse + "~MSGBonjour", Hote(2));
    EXPECT_EQ(banc.TextesEnvoyes(), std::vector<std::string>{"Bonjour"});
}

TEST_F(TelecMotsDePasseHaches, HorsServiceLaFileEstVidee) {
    for (int h = 1; h <= 3; ++h) Recoit("faux12~PHRASEKICK", Hote(10 + h));
    Recoit(kMotPasse + "~MSGBonjour", Hote(2));
    reglagesSalle.TelecActive = false;
    Avance(5000);
    reglagesSalle.TelecActive = true;
    Avance(5000);
    EXPECT_TRUE(banc.TextesEnvoyes().empty());
    EXPECT_TRUE(Reponses(Hote(2)).empty());
    EXPECT_TRUE(Reponses(Hote(13)).empty());
}

} // namespace
