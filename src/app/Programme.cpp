#include "app/Programme.h"

#include "app/Principale.h"
#include "desktop/DialoguesQt.h"
#include "desktop/FenetreClientChat.h"
#include "desktop/LecteurSonQt.h"
#include "platform/ClientChat.h"
#include "platform/ClientFtp.h"
#include "platform/Datagrammes.h"
#include "platform/Fenetres.h"
#include "platform/Minuterie.h"
#include "platform/Processus.h"
#include "platform/Services.h"
#include "platform/SondeHote.h"
#include "robot/Robot.h"

#include <QApplication>

namespace zq {

// What both threads use: the stand-in chat client (another program in real life), the message
// boxes and the sound player, which show or play on the GUI thread.
struct Programme::Partage {
    TableFenetres fenetres;
    ClientChat client{fenetres};
    DialoguesQt dialogues;
    LecteurSonQt son;
};

// Everything of the robot's, made on the engine's thread so that its timers and sockets belong
// to it.
struct Programme::Moteur {
    explicit Moteur(Partage& p)
        : services{horloge, sommeil, hasard, p.dialogues, minuteries, p.fenetres},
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
    fenetreClient_->show();
    Charge();
}

Programme::~Programme() {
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
    filMoteur_.wait();
    contexteMoteur_.reset();
}

void Programme::Charge() {
    passerelle_.VersMoteur([this] {
        moteur_ = std::make_unique<Moteur>(*partage_);
        const bool ok = moteur_->robot.Charge();
        passerelle_.VersGui(nullptr, [this, ok] {
            if (!ok) return QCoreApplication::exit(1);
            principale_ = std::make_unique<Principale>(moteur_->robot, passerelle_);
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
