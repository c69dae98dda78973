#include "editorsui/FenetreSalutsPerso.h"

#include "editorsui/ElementsFenetre.h"
#include "platform/Cp1252.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace zq {
FenetreSalutsPerso::FenetreSalutsPerso(Dialogues& dialogues, std::function<void()> litSalutsPerso, QWidget* parent)
    : QWidget(parent, Qt::Window), editeur_(dialogues, std::move(litSalutsPerso)) {
    setObjectName("Salutpersonnalise");
    setWindowTitle(QString::fromUtf8("Messages d'accueil personnalisés"));
    Listusers_ = new QListWidget(this);
    Listusers_->setObjectName("Listusers");
    Text1_ = new QLineEdit(this);
    Text1_->setObjectName("Text1");
    annonceaccueil_ = new QLineEdit(this);
    annonceaccueil_->setObjectName("annonceaccueil");
    annonceaccueil_->setMaxLength(799);
    Option1_ = new QRadioButton(QString::fromUtf8("En message privé"), this);
    Option1_->setObjectName("Option1");
    Option2_ = new QRadioButton(QString::fromUtf8("En message public"), this);
    Option2_->setObjectName("Option2");
    // Both options can be unticked at once: they are not auto-exclusive, the editor sets them.
    for (QRadioButton* o : {Option1_, Option2_}) o->setAutoExclusive(false);
    connect(Option1_, &QRadioButton::toggled, this, [this](bool coche) { if (coche) Option2_->setChecked(false); });
    connect(Option2_, &QRadioButton::toggled, this, [this](bool coche) { if (coche) Option1_->setChecked(false); });
    Nouveau_ = Bouton("Nouveau", "Nouveau", this);
    Modifier_ = Bouton("Modifier", "Modifier", this);
    Supprimer_ = Bouton("Supprimer", "Supprimer", this);
    Valider_ = Bouton("Valider", "Valider", this);
    Annuler_ = Bouton("Annuler", "Annuler", this);
    auto* Command1 = Bouton("Command1", "Refermer", this);
    Cliquez_ = Etiquette("Cliquez", "<=  Cliquez sur le user à modifier ou à supprimer", this);
    Label4_ = Etiquette("Label4", "Utilisez $N pour ajouter le pseudo ...", this);

    auto* grille = new QGridLayout(this);
    grille->addWidget(Listusers_, 0, 0, 7, 1);
    grille->addWidget(Cliquez_, 0, 1, 1, 2);
    grille->addWidget(Etiquette("", "Nom du user :", this), 1, 1);
    grille->addWidget(Text1_, 1, 2);
    grille->addWidget(Etiquette("", "Texte qui sera émis :", this), 2, 1);
    grille->addWidget(annonceaccueil_, 2, 2);
    grille->addWidget(Label4_, 3, 1, 1, 2);
    grille->addWidget(Option1_, 4, 1);
    grille->addWidget(Option2_, 4, 2);
    auto* boutons = new QHBoxLayout;
    for (QPushButton* b : {Nouveau_, Modifier_, Supprimer_, Valider_, Annuler_}) boutons->addWidget(b);
    grille->addLayout(boutons, 5, 1, 1, 2);
    grille->addWidget(Etiquette("", "Attention !! Les modifications ne seront prises en compte qu'une fois cette "
                                    "fenêtre refermée !",
                                this),
                      6, 1, 1, 2);
    grille->addWidget(Command1, 7, 1, 1, 2);

    const auto relie = [this](QPushButton* b, auto action) {
        connect(b, &QPushButton::clicked, this, [this, action] {
            action();
            Affiche();
        });
    };
    connect(Listusers_, &QListWidget::itemClicked, this, [this] {
        editeur_.Choisit(Listusers_->currentRow());
        Affiche();
    });
    relie(Nouveau_, [this] { editeur_.Nouveau(); });
    relie(Modifier_, [this] { editeur_.Modifier(); });
    relie(Supprimer_, [this] { editeur_.Supprimer(); });
    relie(Annuler_, [this] { editeur_.Annuler(); });
    relie(Valider_, [this] {
        editeur_.Valider(DepuisQString(Text1_->text()), DepuisQString(annonceaccueil_->text()), Option1_->isChecked(),
                         Option2_->isChecked());
    });
    connect(Command1, &QPushButton::clicked, this, &QWidget::close);

    editeur_.Charge();
    Affiche();
}

// Closing only hides the window (it is not deleted on close), which keeps its state.
void FenetreSalutsPerso::closeEvent(QCloseEvent* e) {
    editeur_.Referme();
    QWidget::closeEvent(e);
}

void FenetreSalutsPerso::Affiche() {
    const QSignalBlocker bloqueListe(Listusers_);
    const QSignalBlocker bloque1(Option1_);
    const QSignalBlocker bloque2(Option2_);
    Listusers_->clear();
    for (const std::string& pseudo : editeur_.Listusers()) Listusers_->addItem(VersQString(pseudo));
    Listusers_->setCurrentRow(editeur_.Selection());
    Listusers_->setEnabled(editeur_.ListeActive());
    Text1_->setText(VersQString(editeur_.Text1()));
    annonceaccueil_->setText(VersQString(editeur_.AnnonceAccueil()));
    for (QLineEdit* b : {Text1_, annonceaccueil_}) {
        b->setReadOnly(editeur_.BoitesVerrouillees());
        b->setEnabled(editeur_.BoitesActives());
    }
    Option1_->setChecked(editeur_.Option1());
    Option2_->setChecked(editeur_.Option2());
    Nouveau_->setEnabled(editeur_.NouveauActif());
    Modifier_->setEnabled(editeur_.ModifierActif());
    Supprimer_->setEnabled(editeur_.SupprimerActif());
    Valider_->setEnabled(editeur_.ValiderActif());
    Annuler_->setEnabled(editeur_.AnnulerActif());
    Cliquez_->setVisible(editeur_.CliquezVisible());
    Label4_->setVisible(editeur_.Label4Visible());
}

FenetreAideMsgSalut::FenetreAideMsgSalut(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName("AideMsgSalut");
    setWindowTitle(QString::fromUtf8("Aide message salut personnalisé"));
    auto* l = new QVBoxLayout(this);
    l->addWidget(Etiquette("", "Cette fonction vous permet de faire diffuser à chaque user entrant au maximum deux "
                               "messages, personnalisés pour lui. Un de ces messages peut-être est diffusé en room, "
                               "l'autre en message privé.",
                           this));
    auto* Command1 = Bouton("Command1", "Fermer", this);
    l->addWidget(Command1);
    connect(Command1, &QPushButton::clicked, this, &QWidget::hide);
}

} // namespace zq
