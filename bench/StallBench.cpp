// How long the windows freeze while the robot works: the program assembled as main() does,
// offscreen and in real time, with a 10 ms timer on the GUI thread recording the gaps between its
// ticks, through a busy room (entrants with every greeting option, a quiz, the history at 20 lines
// a second), an FTP update against a server that never answers, and wrong remote-control
// passwords. The "!scores" figure of the last line is the worst answer with the history on and
// under the wrong passwords (during the FTP update the robot waits for the server). Not a test:
// run it by hand (target stall_bench).
#include "support/ProgrammeBanc.h"

#include "core/Trame.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUdpSocket>
#include <algorithm>
#include <map>
#include <vector>

using namespace zq;
using namespace zq::banc;

namespace {

// Each phase's name, printed as it starts.
void Annonce(SondeGui& sonde, const std::string& nom) {
    sonde.Phase(nom);
    std::printf("phase %s\n", nom.c_str());
    std::fflush(stdout);
}

qint64 Centile(std::vector<qint64> v, double c) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<std::size_t>(c * static_cast<double>(v.size())))];
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SondeGui sonde;
    ProgrammeBanc banc;
    if (!banc.Attache()) {
        std::puts("the robot did not attach");
        return 1;
    }
    ClientChat& client = banc.client();
    std::map<std::string, long long> pireScores;
    auto mesureScores = [&](const std::string& phase) {
        const long long d = banc.DelaiScores();
        auto& pire = pireScores[phase];
        pire = (d < 0 || pire < 0) ? -1 : std::max(pire, d);
    };

    // 1. Ten entrants in ten seconds, every greeting option on, a quiz running.
    banc.SurMoteur([](Robot& r) {
        auto& a = r.reglagesAccueil;
        a.AvecAccueilPublic = a.AvecAccueilStandard = a.AvecAccueilPrive = true;
        a.AvecSalutPublic = a.AvecSalutPrive = a.AvecSonPC = a.AvecSonSalle = true;
        a.TexteAccueilPublic = "Bienvenue dans la salle !";
        a.TexteAccueilPrive = "Bonjour, bienvenue !";
        r.jeux->lanceurs.LanceQuiz();
    });
    Annonce(sonde, "accueil");
    for (int i = 1; i <= 10; ++i) {
        client.Entre("Entrant" + std::to_string(i));
        Attends(1000);
    }
    // The greetings take their pauses on the engine's thread, one entrant after the other (about
    // 6 s each): the windows must not notice.
    banc.SurMoteur([](Robot&) {});

    // 2. The history on, 20 room lines a second for 30 s, "!scores" every 2 s.
    banc.SurMoteur([](Robot& r) { r.reglages.AvecHistorique = true; });
    Annonce(sonde, "historique");
    QElapsedTimer t;
    t.start();
    int n = 0;
    while (t.elapsed() < 30000) {
        if (n % 40 == 39) mesureScores("historique");
        client.DitPublic("Bavard" + std::to_string(n % 7), "ligne de conversation " + std::to_string(n));
        ++n;
        const qint64 prochain = n * 50;
        if (prochain > t.elapsed()) Attends(static_cast<int>(prochain - t.elapsed()));
    }
    banc.SurMoteur([](Robot& r) { r.reglages.AvecHistorique = false; });

    // 3. A content update whose FTP server accepts and never answers.
    Annonce(sonde, "ftp");
    QTcpServer muet;
    std::vector<QTcpSocket*> connexions;
    QObject::connect(&muet, &QTcpServer::newConnection, [&] {
        while (QTcpSocket* s = muet.nextPendingConnection()) connexions.push_back(s);
    });
    if (muet.listen(QHostAddress::LocalHost, 21)) {
        const auto [cle, port] = banc.SurMoteur([](Robot& r) {
            return std::pair{r.installation.CleTrames(), r.plateforme.socket.PortLocal()};
        });
        QUdpSocket serveur;
        serveur.writeDatagram(QByteArray::fromStdString(FabriqueTrame("REPMAJFIC|absent.txt$01/01/2030|", cle)),
                              QHostAddress::LocalHost, static_cast<quint16>(port));
        Attends(12000);
        // The robot waits for the server as the update asks; the windows do not.
        banc.SurMoteur([](Robot&) {});
    } else {
        std::puts("phase ftp skipped: port 21 cannot be listened on here");
    }

    // 4. A hundred wrong remote-control passwords.
    Annonce(sonde, "mots de passe");
    const auto [cle, portTelec] = banc.SurMoteur([](Robot& r) {
        r.reglages.TelecActive = true;
        r.telec->motsDePasse.EnregistreTelec("secret");
        return std::pair{r.installation.CleTrames(), r.telec->lien.PortTelec()};
    });
    QUdpSocket attaquant;
    for (int i = 0; i < 100; ++i)
        attaquant.writeDatagram(
            QByteArray::fromStdString(FabriqueTrame("faux" + std::to_string(i) + "~SynchroTelec", cle)),
            QHostAddress::LocalHost, static_cast<quint16>(portTelec));
    mesureScores("mots de passe");
    Attends(2000);
    mesureScores("mots de passe");
    Annonce(sonde, "fin");

    std::vector<qint64> tous;
    for (const auto& [phase, ecarts] : sonde.Ecarts()) {
        if (phase == "fin") continue;
        std::printf("phase %-14s GUI stall max %lld ms, p99 %lld ms (%zu ticks)\n", phase.c_str(),
                    static_cast<long long>(ecarts.empty() ? 0 : *std::max_element(ecarts.begin(), ecarts.end())),
                    static_cast<long long>(Centile(ecarts, 0.99)), ecarts.size());
        tous.insert(tous.end(), ecarts.begin(), ecarts.end());
    }
    long long pire = 0;
    for (const auto& [phase, d] : pireScores) {
        std::printf("!scores during %s answered in %lld ms\n", phase.c_str(), d);
        pire = (d < 0 || pire < 0) ? -1 : std::max(pire, d);
    }
    std::printf("GUI stall max %lld ms, p99 %lld ms; !scores answered in %lld ms\n",
                static_cast<long long>(tous.empty() ? 0 : *std::max_element(tous.begin(), tous.end())),
                static_cast<long long>(Centile(tous, 0.99)), pire);
    return 0;
}
