/*
 * Builds three small settings windows: the kick reason for the forbidden question, the three
 * commands sent after connecting, and the system password. Each hands the typed text to its editor
 * through AppelleModele and reacts to the bool it gets back. The window hides or closes only when
 * the value was written; otherwise the text stays as typed. The kick reason window is kept and
 * reloaded on each show, while the other two delete themselves on close.
 */
#include "editorsui/FenetresPetitsReglages.h"

#include "desktop/Placement.h"
#include "editorsui/ElementsFenetre.h"
#include "platform/Cp1252.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace zq {
FenetreRaisonKick::FenetreRaisonKick(TextesLangue& textes, std::string fichierLangue, Dialogues& dialogues,
                                     QWidget* parent, Passerelle passerelle)
    : QWidget(parent, Qt::Window), passerelle_(std::move(passerelle)),
      editeur_(std::make_shared<EditeurRaisonKick>(textes, std::move(fichierLangue), dialogues)) {
    setObjectName("MsgKickQuestInterdite");
    setWindowTitle(QString::fromUtf8("Message de kick de la question interdite"));
    RaisonKick_ = Champ("RaisonKick", this);
    auto* Command1 = Bouton("Command1", "Valider et fermer", this);
    auto* l = new QVBoxLayout(this);
    l->addWidget(Etiquette("Label1", "Message de kick de la question interdite", this));
    l->addWidget(Etiquette("Label5", "Raison qui sera donnée pour le kick de la question interdite : ", this));
    l->addWidget(RaisonKick_);
    l->addWidget(Etiquette("Label3",
                           "Attention !! Les modifications ne seront prises en compte qu'une fois cette fenêtre "
                           "refermée !",
                           this));
    l->addWidget(Command1);
    connect(Command1, &QPushButton::clicked, this, [this] {
        // A reason that could not be written stays in the window, as typed.
        AppelleModele(this, passerelle_, editeur_,
                      [raison = DepuisQString(RaisonKick_->text())](EditeurRaisonKick& ed) {
                          const bool ecrite = ed.Valide(raison);
                          return [ecrite](FenetreRaisonKick& f) {
                              if (ecrite) f.hide();
                          };
                      });
    });
}

void FenetreRaisonKick::showEvent(QShowEvent* e) {
    // A newer reason may have come from the remote control since the window was last shown; a
    // window restored from its minimised state keeps what is being typed.
    if (!e->spontaneous()) {
        // Charge's result replaces the box's text.
        AppelleModele(this, passerelle_, editeur_, [](EditeurRaisonKick& ed) {
            return [raison = ed.Charge()](FenetreRaisonKick& f) { f.RaisonKick_->setText(VersQString(raison)); };
        });
    }
    QWidget::showEvent(e);
}

FenetreCommandesDem::FenetreCommandesDem(std::array<std::string, 3>& CommandesDemarrage, Dialogues& dialogues,
                                         QWidget* fenetreParametres, QWidget* parent, Passerelle passerelle)
    : QWidget(parent, Qt::Window), passerelle_(std::move(passerelle)),
      editeur_(std::make_shared<EditeurCommandesDem>(CommandesDemarrage, dialogues)) {
    setObjectName("CommandesDem");
    setWindowTitle(QString::fromUtf8("Commandes à envoyer en room au démarrage"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* grille = new QGridLayout(this);
    grille->addWidget(Etiquette("Label1",
                                "Les commandes qui suivent seront envoyées en room après la connexion du robot, "
                                "telles quelles.",
                                this),
                      0, 0, 1, 2);
    // Box k is named ReyTextBox(k + 1) and its Effacer button ReyCommand(k + 2): k = 0 pairs
    // ReyTextBox1 with ReyCommand2, leaving ReyCommand1 for the validate button below.
    for (int k = 0; k < 3; ++k) {
        boites_[static_cast<std::size_t>(k)] = Champ(QString("ReyTextBox%1").arg(k + 1), this);
        auto* effacer = new QPushButton("Effacer", this);
        effacer->setObjectName(QString("ReyCommand%1").arg(k + 2));
        grille->addWidget(boites_[static_cast<std::size_t>(k)], k + 1, 0);
        grille->addWidget(effacer, k + 1, 1);
        QLineEdit* boite = boites_[static_cast<std::size_t>(k)];
        // Effacer only clears the box on the widgets' side; nothing reaches the editor until the
        // commands are validated.
        connect(effacer, &QPushButton::clicked, boite, &QLineEdit::clear);
    }
    auto* ReyCommand1 = Bouton("ReyCommand1", "Valider et fermer", this);
    grille->addWidget(ReyCommand1, 4, 0, 1, 2);
    connect(ReyCommand1, &QPushButton::clicked, this, [this] {
        std::array<std::string, 3> textes;
        // All three boxes are copied, empty ones included, so Valide always gets three texts in
        // box order.
        for (std::size_t k = 0; k < 3; ++k) textes[k] = DepuisQString(boites_[k]->text());
        // Commands that could not be written stay in the window, as typed.
        AppelleModele(this, passerelle_, editeur_, [textes](EditeurCommandesDem& ed) {
            const bool ecrites = ed.Valide(textes);
            return [ecrites](FenetreCommandesDem& f) {
                if (ecrites) f.close();
            };
        });
    });
    // Initial load: the stored commands fill the boxes in the same order.
    AppelleModele(this, passerelle_, editeur_, [](EditeurCommandesDem& ed) {
        return [commandes = ed.Charge()](FenetreCommandesDem& f) {
            for (std::size_t k = 0; k < 3; ++k) f.boites_[k]->setText(VersQString(commandes[k]));
        };
    });
    // The size is settled before centring, so the window is centred with its final size; with no
    // settings window given, the platform places it.
    if (fenetreParametres) {
        adjustSize();
        CentreFenetre(*this, *fenetreParametres);
    }
}

FenetreMotDePasse::FenetreMotDePasse(MotsDePasseReglages& motsDePasse, Dialogues& dialogues, QWidget* parent,
                                     Passerelle passerelle)
    : QWidget(parent, Qt::Window), passerelle_(std::move(passerelle)),
      editeur_(std::make_shared<EditeurMotPasseSysteme>(motsDePasse, dialogues)) {
    setObjectName("MotdePasse");
    setWindowTitle(QString::fromUtf8("Mot de passe système"));
    setAttribute(Qt::WA_DeleteOnClose);
    Text1_ = Champ("Text1", this);
    // What is typed is masked; returnPressed below is the only way to validate.
    Text1_->setEchoMode(QLineEdit::Password);
    auto* l = new QVBoxLayout(this);
    l->addWidget(
        Etiquette("Label1", "Le mot de passe système est demandé pour confirmer l'effacement des scores.", this));
    l->addWidget(Text1_);
    l->addWidget(Etiquette("Label2", "Tapez \"Entrée\" pour valider votre mot de passe", this));
    connect(Text1_, &QLineEdit::returnPressed, this, [this] {
        AppelleModele(this, passerelle_, editeur_, [texte = DepuisQString(Text1_->text())](EditeurMotPasseSysteme& ed) {
            // On success the window closes and, being WA_DeleteOnClose, is deleted; a refused
            // password leaves the box as typed.
            const bool ecrit = ed.Valide(texte);
            return [ecrit](FenetreMotDePasse& f) {
                if (ecrit) f.close();
            };
        });
    });
}

} // namespace zq
