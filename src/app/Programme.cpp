#include "app/Programme.h"

#include "app/Principale.h"
#include "desktop/DialoguesQt.h"
#include "desktop/FenetreClientChat.h"
#include "desktop/LecteurSonQt.h"
#include "platform/ClientChat.h"
#include "platform/ClientFtp.h"
#include "platform/Datagrammes.h"
#include "platform/Fenetres.h"
#include "platform/FinProgramme.h"
#include "platform/Minuterie.h"
#include "platform/Processus.h"
#include "platform/Services.h"
#include "platform/SondeHote.h"
#include "robot/Robot.h"

#include <QApplication>

namespace zq {

// What both threads use: the end of the program, the stand-in chat client (another program in real
// life), the message boxes and the sound player, which show or play on the GUI thread.
struct Programme::Partage {
    FinProgramme fin;
    TableFenetres fenetres;
    ClientChat client{fenetres};
    DialoguesQt dialogues{&fin};
    LecteurSonQt son{&fin};
};

// Everything of the robot's, made on the engine's thread so that its timers and sockets belong
// to it.
struct Programme::Moteur {
    explicit Moteur(Partage& p)
        : sommeil(&p.fin), services{horloge, sommeil, hasard, p.dialogues, minuteries, p.fenetres}, ftp(&p.fin),
          robot(services, Plateforme{processus, sonde, p.son, socket, socketTelec, ftp}, ParametresInstallation()) {}

    HorlogeReelle horloge;
    SommeilReel sommeil;
    HasardReel hasard;
    FabriqueMinuteriesQt minuteries;
    Services services;
    SondeHoteQt sonde;
    TableProcessusLinux processus;
    DatagrammesUdp socket;
    DatagrammesUdp socketTelec;
    ClientFtp ftp;
    Robot robot;
};

Programme::Programme() : partage_(std::make_unique<Partage>()) {
    filMoteur_.setObjectName(QStringLiteral("moteur"));
    contexteMoteur_ = std::make_unique<QObject>();
    contexteMoteur_->moveToThread(&filMoteur_);
    passerelle_ = Passerelle(contexteMoteur_.get(), &contexteGui_);
    filMoteur_.start();

    // The room the operator attaches the robot to, beside the robot's main window.
    partage_->client.RejointSalle("Salon x", FormeArrivee::Anglais);
    fenetreClient_ = std::make_unique<FenetreClientChat>(partage_->client, partage_->fenetres);
    // The operator who closes the room ends the robot, which is told to the server.
    fenetreClient_->SurFermeture(partage_->fin, [this] {
        SurMoteur([](Robot& r) { r.Ferme(); });
        Termine(0);
    });
    fenetreClient_->show();
    Charge();
}

Programme::~Programme() {
    // However the event loop ended, the end is decided now: what the engine still has queued runs
    // without sleeping and without waiting for a box, a sound or a server.
    partage_->fin.Decide();
    principale_.reset();
    fenetreClient_.reset();
    // The robot goes on its own thread, then the thread ends.
    QMetaObject::invokeMethod(
        contexteMoteur_.get(),
        [this] {
            moteur_.reset();
            QThread::currentThread()->quit();
        },
        Qt::QueuedConnection);
    // The one wait between the threads, and a bounded one: the engine runs what it has queued
    // with every sleep, wait and transfer cut short and every box answered at once.
    filMoteur_.wait();
    contexteMoteur_.reset();
}

void Programme::Termine(int code) {
    // Decided once: the first call ends the event loop, later ones (the end seen from the other
    // thread) change nothing. Never quit(), which would ask every window to close first.
    if (!partage_->fin.Decide()) return;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [code] { QCoreApplication::exit(code); }, Qt::QueuedConnection);
}

void Programme::Charge() {
    passerelle_.VersMoteur([this] {
        moteur_ = std::make_unique<Moteur>(*partage_);
        moteur_->robot.TermineProgramme = [this] { Termine(0); };
        // A robot that cannot run has shown why.
        if (!moteur_->robot.Charge()) return Termine(1);
        passerelle_.VersGui(nullptr, [this] {
            principale_ = std::make_unique<Principale>(moteur_->robot, passerelle_);
            principale_->SurFin([this] { Termine(0); });
            principale_->show();
            principale_->move(fenetreClient_->geometry().right() + 20, fenetreClient_->geometry().top());
        });
    });
}

ClientChat& Programme::Client() { return partage_->client; }
TableFenetres& Programme::Fenetres() { return partage_->fenetres; }

void Programme::SurMoteur(std::function<void(Robot&)> f) {
    passerelle_.VersMoteur([this, f = std::move(f)] {
        if (moteur_) f(moteur_->robot);
    });
}

} // namespace zq
