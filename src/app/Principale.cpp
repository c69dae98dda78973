#include "app/Principale.h"

#include "app/ConnexMan.h"
#include "app/OuvreurFenetres.h"
#include "robot/Robot.h"
#include "platform/Cp1252.h"
#include "settingsui/FenetreReglages.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace zq {

Principale::Principale(Robot& robot, Passerelle passerelle, QWidget* parent)
    : QWidget(parent), robot_(robot), passerelle_(std::move(passerelle)) {
    setObjectName("Principale");
    setWindowTitle("Zenquil");
    connexionroom_ = new QPushButton(VersQString("Connexion à la salle"_cp), this);
    connexionroom_->setObjectName("Connexionroom");

    // Shown while rights.txt names no owner.
    frameInterroOwner_ = new QFrame(this);
    frameInterroOwner_->setObjectName("FrameInterroOwner");
    frameInterroOwner_->setFrameShape(QFrame::StyledPanel);
    pseudoowner_ = new QLineEdit(frameInterroOwner_);
    pseudoowner_->setObjectName("pseudoowner");
    auto* valide = new QPushButton("OK", frameInterroOwner_);
    valide->setObjectName("ValidePseudoOwner");
    auto* notice = new QLabel(VersQString("Votre pseudo est obligatoire pour vous donner accès aux fonctionnalités "
                                          "avancées du robot !"_cp),
                              frameInterroOwner_);
    notice->setWordWrap(true);
    auto* miseOwner = new QVBoxLayout(frameInterroOwner_);
    miseOwner->addWidget(new QLabel("Entrez votre pseudo :", frameInterroOwner_));
    miseOwner->addWidget(pseudoowner_);
    miseOwner->addWidget(notice);
    miseOwner->addWidget(valide);
    frameInterroOwner_->setVisible(false);
    passerelle_.VersMoteur([this, p = passerelle_] {
        p.VersGui(this, [this, manquant = PremierOwner::OwnerManquant()] { frameInterroOwner_->setVisible(manquant); });
    });

    auto* mise = new QVBoxLayout(this);
    mise->addWidget(connexionroom_);
    mise->addWidget(frameInterroOwner_);
    resize(360, 120);
    connect(connexionroom_, &QPushButton::clicked, this, [this] { Connexionroom_Click(); });
    connect(valide, &QPushButton::clicked, this, [this] { ValidePseudoOwner_Click(); });
    connect(pseudoowner_, &QLineEdit::returnPressed, this, [this] { ValidePseudoOwner_Click(); });
}

Principale::~Principale() = default;

void Principale::Connexionroom_Click() {
    hide();
    if (!connexMan_) {
        connexMan_ = std::make_unique<ConnexMan>(robot_, passerelle_);
        connexMan_->SurConnexion([this] {
            attache_ = true;
            passerelle_.VersMoteur([&r = robot_] { r.InitialiseConnexion(); });
            MontreReglages();
        });
        connexMan_->SurFermeture([this] { Termine(); });
    }
    // In the main window's place, beside the chat client rather than over it.
    connexMan_->move(pos());
    connexMan_->show();
}

void Principale::MontreReglages() {
    // The settings window becomes the operator's window: its first activation sends the start-up
    // commands and starts the reading loop, the watchdog and the games set to start.
    reglages_ = std::make_unique<FenetreReglages>(*robot_.modele, nullptr, passerelle_);
    ouvreur_ = std::make_unique<OuvreurFenetres>(robot_, *reglages_, passerelle_);
    passerelle_.VersMoteur([&r = robot_, p = passerelle_, fenetre = reglages_.get(), ouvreur = ouvreur_.get()] {
        // The model asks for windows on the engine's thread; they open on the GUI thread.
        r.OuvreFenetre = [p, fenetre, ouvreur](const std::string& nom, bool modal) {
            p.VersGui(fenetre, [ouvreur, nom, modal] { ouvreur->Ouvre(nom, modal); });
        };
        r.MessageTransmisSupport = [p, fenetre, ouvreur] { p.VersGui(fenetre, [ouvreur] { ouvreur->MessageTransmis(); }); };
        r.modele->Charge();
    });
    reglages_->show();
}

void Principale::ValidePseudoOwner_Click() {
    passerelle_.VersMoteur([this, &r = robot_, p = passerelle_, pseudo = DepuisQString(pseudoowner_->text())] {
        if (r.premierOwner.ValidePseudoOwner(pseudo)) p.VersGui(this, [this] { frameInterroOwner_->hide(); });
    });
}

void Principale::Termine() {
    // The server is told before the program ends.
    passerelle_.VersMoteur([&r = robot_] {
        r.Ferme();
        QMetaObject::invokeMethod(QCoreApplication::instance(), [] { QCoreApplication::quit(); }, Qt::QueuedConnection);
    });
}

void Principale::closeEvent(QCloseEvent* e) {
    QWidget::closeEvent(e);
    if (attache_) return;
    Termine();
}

} // namespace zq
