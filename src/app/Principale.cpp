/*
 * The main window builds its connect button, the owner-name frame, the support link and the scores
 * menu. It touches the robot only by posting work to the engine thread through the bridge, and
 * results come back to the GUI thread with the window as guard. Clicking connect hides the window
 * and shows the picker. A successful connection marks it attached, prepares the robot's connection
 * and opens the settings window, which then anchors the windows the model asks for. Closing this
 * window or the picker before attaching ends the program through Termine.
 */
#include "app/Principale.h"

#include "app/ConnexMan.h"
#include "app/OuvreurFenetres.h"
#include "platform/Cp1252.h"
#include "robot/Robot.h"
#include "settingsui/FenetreReglages.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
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
    // OwnerManquant is read on the engine thread and its value is captured by copy, so the
    // GUI-side lambda touches only this window's widgets.
    passerelle_.VersMoteur([this, garde = QPointer<QObject>(this), p = passerelle_] {
        p.VersGui(garde, [this, manquant = PremierOwner::OwnerManquant()] {
            frameInterroOwner_->setVisible(manquant);
            // The wrapped notice gets the height it needs at the window's width.
            adjustSize();
        });
    });

    // The support message and the scores editor open from here, over this window.
    label34_ =
        new QLabel(QStringLiteral("<a href=\"#\">%1</a>").arg(VersQString("Envoyer un message au support"_cp)), this);
    label34_->setObjectName("Label34");
    label34_->setCursor(Qt::PointingHandCursor);
    connect(label34_, &QLabel::linkActivated, this, [this] { Label34_Click(); });
    auto* barre = new QMenuBar(this);
    QAction* editscores = barre->addAction("Editer scores");
    editscores->setObjectName("editscores");
    connect(editscores, &QAction::triggered, this, [this] { editscores_Click(); });
    ouvreur_ = std::make_unique<OuvreurFenetres>(robot_, *this, passerelle_);
    // The robot's callback is installed on the engine thread because the robot's members belong to
    // it. It holds the opener's raw pointer and a QPointer to this window, which is handed to
    // VersGui.
    passerelle_.VersMoteur([garde = QPointer<QObject>(this), &r = robot_, p = passerelle_, ouvreur = ouvreur_.get()] {
        r.MessageTransmisSupport = [garde, p, ouvreur] { p.VersGui(garde, [ouvreur] { ouvreur->MessageTransmis(); }); };
    });

    auto* mise = new QVBoxLayout(this);
    mise->setMenuBar(barre);
    mise->addWidget(connexionroom_);
    mise->addWidget(frameInterroOwner_);
    mise->addWidget(label34_);
    resize(360, 120);
    connect(connexionroom_, &QPushButton::clicked, this, [this] { Connexionroom_Click(); });
    connect(valide, &QPushButton::clicked, this, [this] { ValidePseudoOwner_Click(); });
    connect(pseudoowner_, &QLineEdit::returnPressed, this, [this] { ValidePseudoOwner_Click(); });
}

Principale::~Principale() = default;

void Principale::Connexionroom_Click() {
    hide();
    // The picker is made on the first click and reused on later ones, so its two callbacks are
    // registered only once.
    if (!connexMan_) {
        connexMan_ = std::make_unique<ConnexMan>(robot_, passerelle_);
        connexMan_->SurConnexion([this] {
            // attache_ is set first, so that a later closeEvent on this hidden window leaves the
            // program running.
            attache_ = true;
            passerelle_.VersMoteur([&r = robot_] { r.InitialiseConnexion(); });
            MontreReglages();
        });
        // Closing the picker, which happens before attaching, ends the program the same way
        // closing this window does.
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
    // The anchor moves before the model loads, so windows the model asks for open over the
    // settings window rather than over the hidden main window.
    ouvreur_->Ancre(*reglages_);
    passerelle_.VersMoteur(
        [&r = robot_, p = passerelle_, fenetre = QPointer<QObject>(reglages_.get()), ouvreur = ouvreur_.get()] {
            // The model asks for windows on the engine's thread; they open on the GUI thread.
            r.OuvreFenetre = [p, fenetre, ouvreur](const std::string& nom, bool modal) {
                // nom and modal are captured by value, so the string survives after the
                // engine-side call returns.
                p.VersGui(fenetre, [ouvreur, nom, modal] { ouvreur->Ouvre(nom, modal); });
            };
            // Charge runs only after OuvreFenetre is set, so any window request made while loading
            // already has a handler.
            r.modele->Charge();
        });
    reglages_->show();
}

void Principale::Label34_Click() { ouvreur_->Ouvre("Message", false); }

void Principale::editscores_Click() { ouvreur_->Ouvre("scoresedit", false); }

void Principale::ValidePseudoOwner_Click() {
    // The line edit's text is read and converted here on the GUI thread before posting. The frame
    // is hidden only when the name is accepted; a rejected name leaves it shown, with no message
    // from this method.
    passerelle_.VersMoteur([this, garde = QPointer<QObject>(this), &r = robot_, p = passerelle_,
                            pseudo = DepuisQString(pseudoowner_->text())] {
        if (r.premierOwner.ValidePseudoOwner(pseudo))
            p.VersGui(garde, [this] {
                frameInterroOwner_->hide();
                adjustSize();
            });
    });
}

void Principale::Termine() {
    // The notice goes after whatever the engine is doing, which the end cuts short.
    passerelle_.VersMoteur([&r = robot_] { r.Ferme(); });
    // fin_ may be unset, in which case only the closing notice is posted.
    if (fin_) fin_();
}

void Principale::closeEvent(QCloseEvent* e) {
    QWidget::closeEvent(e);
    // Once the robot is attached, closing this window leaves the program running.
    if (attache_) return;
    Termine();
}

} // namespace zq
