/*
 * Sets up a remote-control test: a fixture that builds the link over real UDP on a free range of
 * loopback ports, beside a companion socket that sends requests framed with kCleTelec. Doubles
 * record what reaches the password store, the settings window and the link's socket, and the
 * scores and rights live in a temporary application folder. Tests call Demande to send
 * "<password>~<request>" and read the decoded reply, or SansReponse to prove that no reply came.
 * The link is built on the first Lien call, so a test can first change its settings, passwords or
 * services.
 */
#pragma once
// The remote-control link on real UDP over 127.0.0.1, with a socket that plays the companion
// program, a real scores database and rights store in a temporary application folder, and a
// recording stand-in for the settings window.
#include "core/Ini.h"
#include "core/Texte.h"
#include "core/Trame.h"
#include "games/BancJeux.h"
#include "platform/Fichiers.h"
#include "room/Droits.h"
#include "support/PortsLibres.h"
#include "telec/ContenusTelec.h"
#include "telec/LienTelec.h"
#include "telec/MiseAJourTelec.h"
#include "telec/MotPasseTelec.h"

#include <QHostAddress>
#include <QNetworkDatagram>
#include <QTest>
#include <QUdpSocket>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>

namespace zq::test {

// The frame key both ends share. Reponse decodes with it and treats an empty decode as an invalid
// frame.
inline const std::string kCleTelec = "CleTelecTest";
// The password MotsDePasseClairs starts with; Demande, SansReponse and Marque send it unless given
// another.
inline const std::string kMotPasse = "secret1";

// The passwords in clear, as the settings window's digests would answer, without the guard.
struct MotsDePasseClairs final : MotsDePasseTelec {
    static VerdictMotDePasse Verdict(bool bon) { return bon ? VerdictMotDePasse::Bon : VerdictMotDePasse::Faux; }
    bool EcouteTelec(const std::string&) override { return true; }
    bool HoteConnu(const std::string&) const override { return false; }
    VerdictMotDePasse ControleTelec(const std::string& saisie, const std::string&, bool) override {
        // An empty stored password refuses every entry, even an empty one; otherwise only the
        // exact text passes, case included.
        return Verdict(!telec.empty() && saisie == telec);
    }
    VerdictMotDePasse RefuseTelec(const std::string&) override { return VerdictMotDePasse::Faux; }
    bool EnregistreTelec(const std::string& texte) override {
        // The key is written first, and the password in memory changes only if ecrini succeeded,
        // so a failed write leaves the old password in force.
        if (!ecrini("MdpTelec", texte)) return false;
        telec = texte;
        return true;
    }
    bool SystemeDefini() const override { return !systeme.empty(); }
    VerdictMotDePasse ControleSysteme(const std::string& saisie, const std::string&, bool) override {
        return Verdict(VerifieSysteme(saisie));
    }
    // Unlike the remote-control password, this one compares without case: UCase on both sides, so
    // "abc" matches "ABC".
    bool VerifieSysteme(const std::string& saisie) const override { return UCase(saisie) == UCase(systeme); }
    std::string telec = kMotPasse;
    std::string systeme;
};

// The settings window's controls, recording what the update does to them.
struct ReglagesEnregistres final : ReglagesTelec {
    int ValeurCase(std::string_view nom) const override {
        const auto i = cases.find(std::string(nom));
        // A box never ticked reads as 0.
        return i == cases.end() ? 0 : i->second;
    }
    void CocheCase(std::string_view nom, int valeur) override {
        cases[std::string(nom)] = valeur;
        // The journal keeps the order of changes: CocheCase("Check2", 1) logs "Check2_Click=1".
        journal.push_back(std::string(nom) + "_Click=" + std::to_string(valeur));
    }
    std::string TexteBoite(std::string_view nom) const override {
        const auto i = boites.find(std::string(nom));
        return i == boites.end() ? std::string() : i->second;
    }
    void ChangeBoite(std::string_view nom, const std::string& texte, int valeur) override {
        boites[std::string(nom)] = texte;
        valeurs[std::string(nom)] = valeur;
        // ChangeBoite("Text1", "30", 30) keeps the text and the number apart and logs "Text1=30";
        // only the text enters the journal.
        journal.push_back(std::string(nom) + "=" + texte);
    }
    // The keys of config.ini the settings window keeps the controls under.
    std::string CleConfig(std::string_view nom) const override {
        // std::less<> lets find take the string_view without building a string. The accented keys
        // go through _cp, like the other cp1252 text the tests compare.
        static const std::map<std::string, std::string, std::less<>> cles = {
            {"Check13", "LanceQcmAuDemarrage"},
            {"Check2", "RepQcm"},
            {"Check10", "RappelScoresQCM"},
            {"Text1", "TempsRepQCM"},
            {"Text2", "TempsPauseQCM"},
            {"Check14", "LanceQuizAuDemarrage"},
            {"Check15", "RepQuiz"},
            {"Text3", "TempsAvantIndiceQuiz"},
            {"Text5", "TempsAprèsIndiceQuiz"_cp},
            {"Text4", "TempsEntreQuestQuiz"},
            {"Check6", "Humour"},
            {"Text7", "TempsHumour"},
            {"Check3", "AnnoncesAuto"},
            {"tempoensec", "TempsAnnonces"},
            {"Check21", "AnnonceStandard"},
            {"Check11", "AccGenPub"},
            {"Check5", "AccGenPerso"},
            {"Check4", "MsgEntrantPub"},
            {"Check8", "MsgEntrantPrive"},
            {"Check22", "Pere_Fouras"},
            {"TpsRepFouras", "TempsReponseFouras"},
            {"PeriodeFouras", "PériodeFouras"_cp},
            {"Check24", "QuizMath"},
            {"periode_maths", "Périodemaths"_cp},
            {"Check23", "Motsmelanges"},
            {"periode_mots", "Périodemots"_cp},
            {"Check25", "QuestionInterdite"},
            {"PeriodeQI", "PeriodeQuestionInterdite"},
            {"Check7", "Motus"},
            {"Text10", "IndiceMotusTousLes"},
            {"Text9", "TempsEntreDeuxMotus"},
        };
        const auto i = cles.find(nom);
        // A control with no config key gives an empty string.
        return i == cles.end() ? std::string() : i->second;
    }
    bool EcritConfig(const std::vector<std::pair<std::string, std::string>>& cles) override {
        std::vector<CleIni> ecrites;
        // Every pair goes under the same section and all are written in one call, so a false from
        // EcritIniCles reaches the caller.
        for (const auto& [cle, valeur] : cles) ecrites.push_back({"Paramètres"_cp, cle, valeur});
        return EcritIniCles(ecrites, CheminAppli() + "/config.ini");
    }
    bool ValeurPermise(std::string_view nom, int valeur) const override {
        const auto i = bornes.find(std::string(nom));
        // A box without bounds takes anything; with bounds {1, 60}, 0 and 61 are refused while 1
        // and 60 pass, both ends included.
        return i == bornes.end() || (valeur >= i->second.first && valeur <= i->second.second);
    }
    std::string Legende(std::string_view bouton) const override {
        const auto i = legendes.find(std::string(bouton));
        return i == legendes.end() ? std::string() : i->second;
    }
    // Indexed by the game's enum value into six slots, so the values used must stay below 6.
    bool JeuEnCours(JeuTelec jeu) const override { return enCours[static_cast<int>(jeu)]; }
    void DemarreJeu(JeuTelec jeu) override {
        enCours[static_cast<int>(jeu)] = true;
        // The author is whatever ChangeAuteurArretJeu set last, and empty until it is first
        // called.
        journal.push_back("demarre" + std::to_string(static_cast<int>(jeu)) + " par " + auteur);
    }
    void ArreteJeu(JeuTelec jeu) override {
        enCours[static_cast<int>(jeu)] = false;
        journal.push_back("arrete" + std::to_string(static_cast<int>(jeu)) + " par " + auteur);
    }
    void ChangeAuteurArretJeu(const std::string& a) override { auteur = a; }
    bool SansNumQuestion() const override { return sansNum; }
    void PasseSansNumQuest() override {
        sansNum = true;
        journal.push_back("PasseSansNumQuest");
    }
    void PasseAvecNumQuest() override {
        sansNum = false;
        journal.push_back("PasseAvecNumQuest");
    }
    std::string PseudoRobot() const override { return pseudo; }
    bool BloqueMsgExt() const override { return bloque; }

    std::map<std::string, int> cases;
    std::map<std::string, std::string> boites;
    std::map<std::string, int> valeurs;
    // Bounds of the boxes that have some; the others take any value.
    std::map<std::string, std::pair<int, int>> bornes;
    std::map<std::string, std::string> legendes;
    bool enCours[6] = {};
    bool sansNum = false;
    std::string pseudo = "Zq";
    bool bloque = false;
    std::string auteur;
    std::vector<std::string> journal;
};

// The link's real socket, recording what it sends.
class DatagrammesEnregistres final : public Datagrammes {
public:
    DatagrammesEnregistres() {
        // Incoming datagrams go to Recu, inherited from Datagrammes, so the link receives what the
        // real socket gets while every send is also copied into envois.
        udp_.SurReception([this](const Datagramme& d) { Recu(d); });
    }
    ResultatLiaison Lie(int port, const std::string& adresse) override { return udp_.Lie(port, adresse); }
    void Ferme() override { udp_.Ferme(); }
    bool Ouvert() const override { return udp_.Ouvert(); }
    int PortLocal() const override { return udp_.PortLocal(); }
    bool Envoie(const std::string& octets, const std::string& adresse, int port) override {
        // Recorded before the send, so envois also holds datagrams the UDP socket fails to send.
        envois.push_back({octets, adresse, port});
        return udp_.Envoie(octets, adresse, port);
    }
    std::vector<Datagramme> envois;

private:
    DatagrammesUdp udp_;
};

// A socket on 127.0.0.1 that plays the companion program.
struct Compagnon {
    // Port 0 lets the system pick a free loopback port; a failed bind is reported, but the test
    // goes on.
    Compagnon() { EXPECT_TRUE(socket.bind(QHostAddress::LocalHost, 0)); }
    void EnvoieBrut(const std::string& octets, int port) {
        socket.writeDatagram(QByteArray(octets.data(), static_cast<qsizetype>(octets.size())), QHostAddress::LocalHost,
                             static_cast<quint16>(port));
    }
    // EnvoieBrut sends bytes as they are, so a test can send a malformed frame; Envoie frames the
    // message first.
    void Envoie(const std::string& message, int port) { EnvoieBrut(FabriqueTrame(message, kCleTelec), port); }
    // The next datagram, or nullopt after the delay; the robot's events run meanwhile.
    std::optional<QNetworkDatagram> Recoit(int delaiMs = 3000) {
        if (!QTest::qWaitFor([&] { return socket.hasPendingDatagrams(); }, delaiMs)) return std::nullopt;
        // 70000 is more than any UDP payload over IPv4 can hold, so no datagram is cut short.
        return socket.receiveDatagram(70000);
    }
    QUdpSocket socket;
};

// Copies by size, so bytes after a zero byte are kept.
inline std::string Octets(const QByteArray& a) {
    return std::string(a.constData(), static_cast<std::size_t>(a.size()));
}

class BancTelec : public ::testing::Test {
protected:
    BancTelec() {
        // appli is declared first, so the application folder already points at the temporary one
        // when the rights are read here.
        banc.Attache();
        droits.LitDroits();
        reglagesSalle.TelecActive = true;
        // PlageLibre found five consecutive free ports, and Ports gets the first and the last of
        // them, for example 31000 and 31004. If no range was found, PlageLibre gives 0 and the
        // range is {0, 4}.
        const int premier = PlageLibre(5);
        parametres.CleTrames = kCleTelec;
        parametres.Ports = {premier, premier + 4};
        appels.LitAnnonces = [this] { ++annoncesRelues; };
        appels.LitSalutsPerso = [this] { ++salutsRelus; };
        appels.PasseSansNumQuest = [this] {
            journalNum.push_back("sans");
            // Returns whether ecrini wrote the key, so a failing config write reaches the contents
            // as a refusal and no OK is sent.
            return ecrini("SansNumQuest", "1");
        };
        appels.PasseAvecNumQuest = [this] {
            journalNum.push_back("avec");
            return ecrini("SansNumQuest", "0");
        };
    }

    LienTelec& Lien() {
        // Built once, on first use. contenus_ is made first because the link's targets refer to
        // it.
        if (!lien_) {
            contenus_ = std::make_unique<ContenusTelec>(droits, *scores, banc.textes, commandes, appels);
            lien_ = std::make_unique<LienTelec>(
                socket, ServicesLien(), reglagesSalle,
                CiblesTelec{MotsDePasse(), maj, *contenus_, *scores, banc.sortie, banc.textes}, parametres);
        }
        return *lien_;
    }
    // The store the link checks passwords with; a test may give the settings window's own, with
    // the services (the clock) of its guard.
    virtual MotsDePasseTelec& MotsDePasse() { return motsDePasse; }
    virtual Services& ServicesLien() { return banc.services; }

    // For a fixture whose services die before this base: the link's timer must go first.
    void FermeLien() { lien_.reset(); }

    LienTelec& Ouvert() {
        EXPECT_TRUE(Lien().InitSockTel());
        return Lien();
    }

    // "<password>~<request>" to the link; the decoded reply, checked to come from the link's port.
    std::optional<std::string> Demande(const std::string& requete, const std::string& mdp = kMotPasse) {
        // Sends to the port the link reports, so the request reaches it whichever port of the
        // range it took.
        compagnon.Envoie(mdp + "~" + requete, Ouvert().PortTelec());
        return Reponse(compagnon);
    }
    std::optional<std::string> Reponse(Compagnon& c) {
        const auto d = c.Recoit();
        if (!d) return std::nullopt;
        // The reply must come from the port the link listens on.
        EXPECT_EQ(d->senderPort(), Lien().PortTelec());
        const std::string message = DecodeTrame(Octets(d->data()), kCleTelec);
        EXPECT_FALSE(message.empty()) << "a reply that is not a valid frame";
        return message;
    }
    // Sends the request and checks that it gets no reply: a marker request sent after it is
    // answered first (loopback keeps the order).
    void SansReponse(const std::string& requete, const std::string& mdp = kMotPasse) {
        compagnon.Envoie(mdp + "~" + requete, Ouvert().PortTelec());
        // The marker's answer must be the next datagram. Any reply to the request before it would
        // come first and fail the comparison in Marque.
        Marque();
    }
    void SansReponseBrute(const std::string& octets) {
        compagnon.EnvoieBrut(octets, Ouvert().PortTelec());
        Marque();
    }
    void Marque() {
        // Sent to Lien(), not Ouvert(): the link is already open, so InitSockTel is not called
        // again.
        compagnon.Envoie(kMotPasse + "~COMMANDESDEM", Lien().PortTelec());
        const auto r = Reponse(compagnon);
        ASSERT_TRUE(r.has_value());
        // The expected reply is built from commandes as they are now: {"a", "", "c"} gives
        // "REPCMDDEMa||c".
        EXPECT_EQ(*r, "REPCMDDEM" + commandes[0] + "|" + commandes[1] + "|" + commandes[2]);
    }

    AppliTemp appli;
    BancSalle banc;
    // Declared after appli and banc, which it takes, so both are built by then.
    std::unique_ptr<Scores> scores = ScoresNeufs(appli, banc);
    Droits droits;
    std::array<std::string, 3> commandes;
    AppelsContenus appels;
    int annoncesRelues = 0;
    int salutsRelus = 0;
    std::vector<std::string> journalNum;
    MotsDePasseClairs motsDePasse;
    ReglagesEnregistres fenetre;
    MiseAJourTelec maj{fenetre, banc.hasard};
    ReglagesSalle reglagesSalle;
    ParametresTelec parametres;
    DatagrammesEnregistres socket;
    Compagnon compagnon;

private:
    std::unique_ptr<ContenusTelec> contenus_;
    // Declared last, so the link is destroyed before the socket, the scores and the services it
    // refers to.
    std::unique_ptr<LienTelec> lien_;
};

} // namespace zq::test
