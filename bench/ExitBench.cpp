// How long the program takes to end once the operator asks: the program assembled as main() does,
// offscreen and in real time, attached to its stand-in room. In each phase the robot is kept busy,
// then the operator closes the stand-in's window and answers Yes; any later box is answered Yes at
// once. The time runs from that Yes until the program is gone (its event loop left, the engine's
// thread ended). Not a test: run it by hand (target exit_bench).
#include "support/ProgrammeBanc.h"

#include "core/Trame.h"

#include <QAbstractButton>
#include <QHostAddress>
#include <QMessageBox>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUdpSocket>
#include <cstdlib>
#include <thread>
#include <vector>

using namespace zq;
using namespace zq::banc;

namespace {

// Answers every message box Yes (or its only button), and notes when the stand-in's question was.
class Repondeur {
public:
    Repondeur() {
        QObject::connect(&minuterie_, &QTimer::timeout, [this] {
            auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!boite || !boite->isVisible()) return;
            const bool question = boite->text().contains(QStringLiteral("Quitter le programme"));
            QAbstractButton* oui = boite->button(QMessageBox::Yes);
            if (!oui) oui = boite->defaultButton();
            if (!oui) return;
            if (question && !chrono_.isValid()) chrono_.start();
            oui->click();
        });
        minuterie_.start(5);
    }
    // Milliseconds since the Yes to the stand-in's question (-1: not answered yet).
    qint64 Ecoule() const { return chrono_.isValid() ? chrono_.elapsed() : -1; }

private:
    QTimer minuterie_;
    QElapsedTimer chrono_;
};

QWidget* FenetreSalle() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QStringLiteral("FenetreClientChat")) return w;
    return nullptr;
}

// Closes the stand-in once the event loop runs, waits for the program's end, and prints how long
// it took.
void FermeEtMesure(std::unique_ptr<ProgrammeBanc>& banc, const char* phase) {
    Repondeur repondeur;
    QTimer::singleShot(0, [] {
        if (QWidget* salle = FenetreSalle()) salle->close();
    });
    // A program that does not end is reported, not waited for forever.
    std::atomic<bool> fini{false};
    std::thread garde([&] {
        for (int i = 0; i < 1200 && !fini; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(100));
        if (fini) return;
        std::printf("%s: no exit after 120000 ms\n", phase);
        std::fflush(stdout);
        std::_Exit(1);
    });
    QApplication::exec();
    banc.reset();
    fini = true;
    garde.join();
    std::printf("%s: exit after %lld ms\n", phase, static_cast<long long>(repondeur.Ecoule()));
    std::fflush(stdout);
}

std::unique_ptr<ProgrammeBanc> Attache() {
    auto banc = std::make_unique<ProgrammeBanc>();
    if (!banc->Attache()) {
        std::puts("the robot did not attach");
        std::exit(1);
    }
    return banc;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    // 1. Three entrants being greeted with every option on: seconds of pauses each.
    {
        auto banc = Attache();
        banc->SurMoteur([](Robot& r) {
            auto& a = r.reglagesAccueil;
            a.AvecAccueilPublic = a.AvecAccueilStandard = a.AvecAccueilPrive = true;
            a.AvecSalutPublic = a.AvecSalutPrive = a.AvecSonPC = a.AvecSonSalle = true;
            a.TexteAccueilPublic = "Bienvenue dans la salle !";
            a.TexteAccueilPrive = "Bonjour, bienvenue !";
        });
        for (const char* pseudo : {"Entrant1", "Entrant2", "Entrant3"}) banc->client().Entre(pseudo);
        const bool salue = AttendsQue(
            [&] {
                const std::lock_guard verrou(banc->programme().Fenetres().Verrou());
                for (const auto& envoi : banc->client().Envois())
                    if (envoi.texte.find("Bienvenue dans la salle") != std::string::npos) return true;
                return false;
            },
            10000);
        if (!salue) std::puts("the robot did not greet");
        Attends(500);
        FermeEtMesure(banc, "greeting");
    }

    // 2. A content update whose FTP server accepts and never answers.
    {
        QTcpServer muet;
        std::vector<QTcpSocket*> connexions;
        QObject::connect(&muet, &QTcpServer::newConnection, [&] {
            while (QTcpSocket* s = muet.nextPendingConnection()) connexions.push_back(s);
        });
        if (!muet.listen(QHostAddress::LocalHost, 21)) {
            std::puts("silent FTP server: skipped, port 21 cannot be listened on here");
            return 0;
        }
        auto banc = Attache();
        const auto [cle, port] = banc->SurMoteur([](Robot& r) {
            return std::pair{r.installation.CleTrames(), r.plateforme.socket.PortLocal()};
        });
        QUdpSocket serveur;
        serveur.writeDatagram(QByteArray::fromStdString(FabriqueTrame("REPMAJFIC|absent.txt$01/01/2030|", cle)),
                              QHostAddress::LocalHost, static_cast<quint16>(port));
        if (!AttendsQue([&] { return !connexions.empty(); }, 10000)) std::puts("the robot did not reach the server");
        Attends(1000);
        FermeEtMesure(banc, "silent FTP server");
    }
    return 0;
}
