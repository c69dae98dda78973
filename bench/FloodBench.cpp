// A flood of wrong remote-control passwords against the program assembled as main() does,
// offscreen and in real time: 1,000 wrong-password datagrams a second for 30 s from eight hosts,
// a valid request from the companion every second, and a "!scores" line in the room every 2 s.
// Then one more host guesses for 30 s, each datagram from a new source port; another, which holds
// the remote password, guesses the system password 20 times a second for 30 s from one port; and
// 200 hosts send a malformed request (two "~") once a second each for 20 s. The passwords are the
// digests config.ini keeps, as after a start (--connu: the remote one typed in this run, so already
// known in memory). Not a test: run it by hand (target flood_bench).
#include "support/ProgrammeBanc.h"

#include "core/Trame.h"
#include "settings/MotDePasse.h"

#include <QFile>
#include <QHostAddress>
#include <QNetworkDatagram>
#include <QUdpSocket>
#include <algorithm>
#include <atomic>
#include <cstring>
#include <deque>
#include <sys/syscall.h>
#include <unistd.h>
#include <vector>

using namespace zq;
using namespace zq::banc;

namespace {

constexpr int kDureeMs = 30000;
constexpr int kFauxParSeconde = 1000;
constexpr int kHotesFlot = 8;
// The guessing host of the second phase: datagrams a second, each from a new port, and how long a
// port stays open for the reply.
constexpr int kEssaisParSeconde = 1000;
constexpr int kVieEssaiMs = 1000;
const std::string kMotPasse = "secret1";
// The system-password guesser: guesses a second. The malformed requests: hosts, for how long.
constexpr int kSystemeParSeconde = 20;
constexpr int kHotesMalFormes = 200;
constexpr int kDureeMalFormesMs = 20000;

// 127.0.0.1 + n: every such address is this machine's.
QHostAddress Boucle(quint32 n) { return QHostAddress(QHostAddress(QHostAddress::LocalHost).toIPv4Address() + n); }

// Reads the replies waiting at a socket: how many are texte.
long long Releve(QUdpSocket& s, const std::string& cle, const std::string& texte) {
    long long n = 0;
    while (s.hasPendingDatagrams())
        if (DecodeTrame(s.receiveDatagram().data().toStdString(), cle) == texte) ++n;
    return n;
}

// Counts the replies equal to texte that reach a socket.
void CompteReponses(QUdpSocket& s, const std::string& cle, const std::string& texte, long long& compte) {
    QObject::connect(&s, &QUdpSocket::readyRead, [&s, cle, texte, &compte] { compte += Releve(s, cle, texte); });
}

// CPU time of one thread of this process, in ms.
long long CpuFilMs(long tid) {
    QFile f(QStringLiteral("/proc/self/task/%1/stat").arg(tid));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    const QByteArray ligne = f.readAll();
    // After "pid (name) ": the state is field 3, utime field 14, stime field 15.
    const QList<QByteArray> champs = ligne.mid(ligne.lastIndexOf(')') + 2).split(' ');
    if (champs.size() < 13) return -1;
    return (champs[11].toLongLong() + champs[12].toLongLong()) * 1000 / sysconf(_SC_CLK_TCK);
}

// Datagrams the kernel dropped at a local UDP port because its receive queue was full.
long long PertesNoyau(int port) {
    QFile f(QStringLiteral("/proc/net/udp"));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    long long pertes = 0;
    for (const QByteArray& ligne : f.readAll().split('\n')) {
        const QList<QByteArray> champs = ligne.simplified().split(' ');
        if (champs.size() < 13) continue;
        const QList<QByteArray> local = champs[1].split(':');
        bool ok = false;
        if (local.size() == 2 && local[1].toInt(&ok, 16) == port && ok) pertes += champs.last().toLongLong();
    }
    return pertes;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    const bool connu = argc > 1 && std::strcmp(argv[1], "--connu") == 0;
    QApplication app(argc, argv);
    ProgrammeBanc banc;
    if (!banc.Attache()) {
        std::puts("the robot did not attach");
        return 1;
    }
    QUdpSocket compagnon;
    compagnon.bind(QHostAddress::LocalHost, 0);
    // The companion's requests that the robot read from its socket: those the kernel delivered.
    auto validesLivrees = std::make_shared<std::atomic<int>>(0);
    struct Cible {
        std::string cle;
        int port;
        long fil;
    };
    const Cible cible = banc.SurMoteur([connu, validesLivrees, depuis = compagnon.localPort()](Robot& r) {
        r.reglages.TelecActive = true;
        if (connu) r.telec->motsDePasse.EnregistreTelec(kMotPasse);
        else r.reglagesFenetre.MotPasseTelec = HacheMotDePasse(kMotPasse);
        r.reglagesFenetre.MotPasseSysteme = EmpreinteMotPasseSysteme("Maitre1");
        r.plateforme.socketTelec.SurReception([&r, validesLivrees, depuis](const Datagramme& d) {
            if (d.adresse == "127.0.0.1" && d.port == depuis) ++*validesLivrees;
            r.telec->lien.WinsockTel_DataArrival(d);
        });
        return Cible{r.installation.CleTrames(), r.telec->lien.PortTelec(), static_cast<long>(syscall(SYS_gettid))};
    });
    const auto trame = [&](const std::string& texte) {
        return QByteArray::fromStdString(FabriqueTrame(texte, cible.cle));
    };
    const auto port = static_cast<quint16>(cible.port);

    long long reponsesFlot = 0;
    std::vector<std::unique_ptr<QUdpSocket>> flots;
    // Hosts 127.0.0.2 to .9; the companion is 127.0.0.1.
    for (int i = 0; i < kHotesFlot; ++i) {
        flots.push_back(std::make_unique<QUdpSocket>());
        QUdpSocket* s = flots.back().get();
        s->bind(Boucle(1 + static_cast<quint32>(i)), 0);
        QObject::connect(s, &QUdpSocket::readyRead, [s, &reponsesFlot] {
            while (s->hasPendingDatagrams()) {
                s->receiveDatagram();
                ++reponsesFlot;
            }
        });
    }
    int validesEnvoyees = 0;
    int validesRepondues = 0;
    QObject::connect(&compagnon, &QUdpSocket::readyRead, [&] {
        while (compagnon.hasPendingDatagrams()) {
            const QByteArray d = compagnon.receiveDatagram(70000).data();
            if (DecodeTrame(d.toStdString(), cible.cle).starts_with("Sync")) ++validesRepondues;
        }
    });

    const long long cpuAvant = CpuFilMs(cible.fil);
    const long long pertesAvant = PertesNoyau(cible.port);
    QElapsedTimer chrono;
    long long fauxEnvoyes = 0;
    QTimer emission;
    emission.setTimerType(Qt::PreciseTimer);
    QObject::connect(&emission, &QTimer::timeout, [&] {
        const qint64 t = std::min<qint64>(chrono.elapsed(), kDureeMs);
        for (; fauxEnvoyes < t * kFauxParSeconde / 1000; ++fauxEnvoyes)
            flots[static_cast<std::size_t>(fauxEnvoyes % kHotesFlot)]->writeDatagram(
                trame("faux" + std::to_string(fauxEnvoyes) + "~SynchroTelec"), QHostAddress::LocalHost, port);
        // The companion's requests, from half a second into the flood on.
        for (; validesEnvoyees < kDureeMs / 1000 && t >= 500 + validesEnvoyees * 1000LL; ++validesEnvoyees)
            compagnon.writeDatagram(trame(kMotPasse + "~SynchroTelec"), QHostAddress::LocalHost, port);
    });
    chrono.start();
    emission.start(2);

    long long pireScores = 0;
    for (int n = 1; n * 2000 < kDureeMs; ++n) {
        if (n * 2000 > chrono.elapsed()) Attends(static_cast<int>(n * 2000 - chrono.elapsed()));
        const long long d = banc.DelaiScores(10000);
        pireScores = (d < 0 || pireScores < 0) ? -1 : std::max(pireScores, d);
    }
    if (chrono.elapsed() < kDureeMs) Attends(static_cast<int>(kDureeMs - chrono.elapsed()));
    emission.stop();
    AttendsQue([&] { return validesRepondues >= validesEnvoyees; }, 3000);
    const long long cpu = CpuFilMs(cible.fil) - cpuAvant;
    const long long pertes = PertesNoyau(cible.port) - pertesAvant;
    const qint64 dureeFlot = chrono.elapsed();

    // One host, 127.0.0.10, each guess from a new port: each wrong guess the robot evaluates is
    // answered "PASSCOMMNONOK" at the port it came from.
    long long essaisEnvoyes = 0;
    long long essaisEvalues = 0;
    struct Essai {
        std::unique_ptr<QUdpSocket> socket;
        qint64 ouvert;
    };
    std::deque<Essai> essais;
    const auto releve = [&](QUdpSocket& s) { essaisEvalues += Releve(s, cible.cle, "PASSCOMMNONOK"); };
    const QHostAddress hoteEssais = Boucle(9);
    QElapsedTimer chronoEssais;
    QTimer rotation;
    rotation.setTimerType(Qt::PreciseTimer);
    QObject::connect(&rotation, &QTimer::timeout, [&] {
        const qint64 t = chronoEssais.elapsed();
        for (; !essais.empty() && t - essais.front().ouvert >= kVieEssaiMs; essais.pop_front())
            releve(*essais.front().socket);
        for (; t < kDureeMs && essaisEnvoyes < t * kEssaisParSeconde / 1000; ++essaisEnvoyes) {
            auto s = std::make_unique<QUdpSocket>();
            if (!s->bind(hoteEssais, 0)) continue;
            s->writeDatagram(trame("essai" + std::to_string(essaisEnvoyes) + "~SynchroTelec"), QHostAddress::LocalHost,
                             port);
            essais.push_back({std::move(s), t});
        }
    });
    chronoEssais.start();
    rotation.start(2);
    Attends(kDureeMs + kVieEssaiMs);
    rotation.stop();
    for (Essai& e : essais) releve(*e.socket);

    // One host, 127.0.0.11, that holds the remote password, from one port: each system-password
    // guess the robot evaluates is answered "PASSNONOK".
    long long systemeEvalues = 0;
    QUdpSocket systeme;
    systeme.bind(Boucle(10), 0);
    CompteReponses(systeme, cible.cle, "PASSNONOK", systemeEvalues);
    long long systemeEnvoyes = 0;
    QElapsedTimer chronoSysteme;
    QTimer devine;
    devine.setTimerType(Qt::PreciseTimer);
    QObject::connect(&devine, &QTimer::timeout, [&] {
        for (const qint64 t = chronoSysteme.elapsed();
             t < kDureeMs && systemeEnvoyes < t * kSystemeParSeconde / 1000 + 1; ++systemeEnvoyes)
            systeme.writeDatagram(trame(kMotPasse + "~FACfaux" + std::to_string(systemeEnvoyes)),
                                  QHostAddress::LocalHost, port);
    });
    chronoSysteme.start();
    devine.start(5);
    Attends(kDureeMs + kVieEssaiMs);
    devine.stop();

    // 200 hosts, 127.0.1.1 and on, each sending "x~y~z" once a second, spread over the second.
    long long malFormesRepondus = 0;
    long long malFormesEnvoyes = 0;
    std::vector<std::unique_ptr<QUdpSocket>> malFormes;
    for (int i = 0; i < kHotesMalFormes; ++i) {
        malFormes.push_back(std::make_unique<QUdpSocket>());
        malFormes.back()->bind(Boucle(256 + static_cast<quint32>(i)), 0);
        CompteReponses(*malFormes.back(), cible.cle, "PASSCOMMNONOK", malFormesRepondus);
    }
    QElapsedTimer chronoMalFormes;
    QTimer salve;
    salve.setTimerType(Qt::PreciseTimer);
    QObject::connect(&salve, &QTimer::timeout, [&] {
        // The n-th request goes to host n % 200, at n * 5 ms.
        for (const qint64 t = chronoMalFormes.elapsed();
             malFormesEnvoyes < static_cast<long long>(kDureeMalFormesMs) * kHotesMalFormes / 1000 &&
             malFormesEnvoyes * 1000 / kHotesMalFormes <= t;
             ++malFormesEnvoyes)
            malFormes[static_cast<std::size_t>(malFormesEnvoyes % kHotesMalFormes)]->writeDatagram(
                trame("x~y~z"), QHostAddress::LocalHost, port);
    });
    chronoMalFormes.start();
    salve.start(2);
    Attends(kDureeMalFormesMs + kVieEssaiMs);
    salve.stop();

    std::printf("password %s; %lld wrong-password datagrams from %d hosts in %d s, %lld answered\n",
                connu ? "known in memory" : "as stored (digest only)", fauxEnvoyes, kHotesFlot, kDureeMs / 1000,
                reponsesFlot);
    std::printf("engine thread CPU %lld ms in %lld ms (%.1f%%); kernel dropped %lld datagrams at the robot's port\n",
                cpu, static_cast<long long>(dureeFlot), 100.0 * static_cast<double>(cpu) / dureeFlot, pertes);
    std::printf("then one host, each datagram from a new port: %lld sent\n", essaisEnvoyes);
    std::printf("guesses evaluated %lld in %d s from one host\n", essaisEvalues, kDureeMs / 1000);
    std::printf("then one host holding the remote password, from one port: %lld sent\n", systemeEnvoyes);
    std::printf("system-password guesses evaluated %lld in %d s from one host holding the remote password\n",
                systemeEvalues, kDureeMs / 1000);
    std::printf("then %d hosts, one malformed request a second each: %lld sent\n", kHotesMalFormes, malFormesEnvoyes);
    std::printf("malformed requests answered %lld in %d s from %d hosts\n", malFormesRepondus, kDureeMalFormesMs / 1000,
                kHotesMalFormes);
    std::printf("valid requests sent %d, read by the robot %d\n", validesEnvoyees, validesLivrees->load());
    std::printf("valid answered %d/%d; !scores answered in %lld ms\n", validesRepondues, validesLivrees->load(),
                pireScores);
    return 0;
}
