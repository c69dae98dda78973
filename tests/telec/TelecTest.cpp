// The remote-control link: ports, frames, password, dispatch, reply address, reply loops, and the
// requests it handles itself (FAC, MSG, PHRASEKICK).
#include "settings/BancReglages.h"
#include "telec/BancTelec.h"
#include "telec/ReglagesTelecModele.h"

#include <QElapsedTimer>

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
// start, and checked through the window's guard.
class TelecMotsDePasseHaches : public BancTelec {
protected:
    TelecMotsDePasseHaches() {
        reglages.Pose("MdpTelec", HacheMotDePasse(kMotPasse));
        reglages.Pose("MdpSyst", EmpreinteMotPasseSysteme("Maitre1"));
        reglages.Modele().Charge();
    }
    MotsDePasseTelec& MotsDePasse() override { return modele; }

    // Sends the burst from each socket in turn, a few datagrams at a time so that the kernel keeps
    // them all, then the valid request; the time until its reply, or -1 without one.
    qint64 SalvePuisDemande(std::vector<std::unique_ptr<Compagnon>>& flots, int parFlot, const std::string& faux,
                            const std::string& bon, std::optional<std::string>& reponse) {
        const int port = Ouvert().PortTelec();
        QElapsedTimer chrono;
        chrono.start();
        for (int i = 0; i < parFlot; ++i) {
            for (auto& f : flots) f->Envoie(faux, port);
            if (i % 20 == 19) QCoreApplication::processEvents();
        }
        compagnon.Envoie(bon, port);
        reponse = Reponse(compagnon);
        return reponse ? chrono.elapsed() : -1;
    }

    BancReglages reglages;
    MotsDePasseModele modele{reglages.Modele(), reglages.fenetre};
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
        {"mot de passe de la télécommande", "faux12~PHRASEKICK", kMotPasse + "~PHRASEKICK", "PASSCOMMNONOK",
         "REPPHRASEKICK" + banc.textes.Q(33)},
        {"mot de passe système", kMotPasse + "~FACmaitre2", kMotPasse + "~FACmaitre1", "PASSNONOK", "FACOK"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // The slow checks of the case before are paid for.
        reglages.m.b.banc.horloge.Avance(1000);
        // From one port while the password is only a digest (every check would be slow), then from
        // fifty new ports once the valid request has matched it.
        for (const auto& [ports, parPort] : {std::pair{1, 200}, std::pair{50, 20}}) {
            SCOPED_TRACE(ports);
            std::vector<std::unique_ptr<Compagnon>> flots;
            for (int i = 0; i < ports; ++i) flots.push_back(std::make_unique<Compagnon>());
            std::optional<std::string> reponse;
            const qint64 ms = SalvePuisDemande(flots, parPort, c.faux, c.bon, reponse);
            EXPECT_EQ(reponse, c.reponseBon);
            EXPECT_GE(ms, 0);
            EXPECT_LT(ms, 1500);
            // Each port hears once that it is wrong; what it sends while it waits is dropped.
            QTest::qWait(200);
            for (auto& f : flots) {
                std::vector<std::string> recues;
                while (f->socket.hasPendingDatagrams())
                    recues.push_back(DecodeTrame(Octets(f->socket.receiveDatagram().data()), kCleTelec));
                EXPECT_EQ(recues, std::vector<std::string>{c.reponseFaux});
            }
        }
    }
}

TEST_F(TelecMotsDePasseHaches, UneDemandeQuiAttendUnCalculEstServieASonTour) {
    // After a start, four new ports send wrong passwords at once, then the companion its request:
    // two slow checks at once, then one each half second, taken in arrival order as datagrams
    // come in (here an empty one from a bystander).
    const int port = Ouvert().PortTelec();
    auto& horloge = reglages.m.b.banc.horloge;
    std::vector<std::unique_ptr<Compagnon>> flots;
    for (int i = 0; i < 4; ++i) {
        flots.push_back(std::make_unique<Compagnon>());
        flots.back()->Envoie("faux12~PHRASEKICK", port);
    }
    compagnon.Envoie(kMotPasse + "~PHRASEKICK", port);
    Compagnon passant;
    EXPECT_EQ(Reponse(*flots[0]), "PASSCOMMNONOK");
    EXPECT_EQ(Reponse(*flots[1]), "PASSCOMMNONOK");
    EXPECT_FALSE(flots[2]->Recoit(200));
    for (Compagnon* suivant : {flots[2].get(), flots[3].get()}) {
        horloge.Avance(500);
        passant.EnvoieBrut("", port);
        EXPECT_EQ(Reponse(*suivant), "PASSCOMMNONOK");
        EXPECT_FALSE(compagnon.socket.hasPendingDatagrams());
    }
    horloge.Avance(500);
    passant.EnvoieBrut("", port);
    EXPECT_EQ(Reponse(compagnon), "REPPHRASEKICK" + banc.textes.Q(33));
}

} // namespace
