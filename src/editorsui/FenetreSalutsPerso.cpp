/*
 * Builds the per-user greeting editor: a user list, nick and message boxes, private/public options
 * and action buttons, all driven by an EditeurSalutsPerso on the engine's thread. Each click
 * becomes an action sent through Demande. The editor-side lambda applies the action, and VueDe
 * snapshots the whole state, including only the list changes taken since the previous snapshot.
 * Affiche copies the snapshot onto the widgets with signals blocked. Closing tells the editor
 * Referme and only hides the window. The help window AideMsgSalut is a plain text panel whose
 * button hides it.
 */
#include "editorsui/FenetreSalutsPerso.h"

#include "editorsui/ElementsFenetre.h"
#include "editorsui/ModeleListe.h"
#include "platform/Cp1252.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace zq {
FenetreSalutsPerso::FenetreSalutsPerso(Dialogues& dialogues, std::function<void()> litSalutsPerso, QWidget* parent,
                                       Passerelle passerelle)
    : QWidget(parent, Qt::Window), passerelle_(std::move(passerelle)),
      editeur_(std::make_shared<EditeurSalutsPerso>(dialogues, std::move(litSalutsPerso))) {
    setObjectName("Salutpersonnalise");
    setWindowTitle(QString::fromUtf8("Messages d'accueil personnalisés"));
    Listusers_ = VueListe("Listusers", this);
    Text1_ = new QLineEdit(this);
    Text1_->setObjectName("Text1");
    annonceaccueil_ = new QLineEdit(this);
    annonceaccueil_->setObjectName("annonceaccueil");
    // The greeting box accepts at most 799 characters; longer typed or pasted text is cut.
    annonceaccueil_->setMaxLength(799);
    Option1_ = new QRadioButton(QString::fromUtf8("En message privé"), this);
    Option1_->setObjectName("Option1");
    Option2_ = new QRadioButton(QString::fromUtf8("En message public"), this);
    Option2_->setObjectName("Option2");
    // Both options can be unticked at once: they are not auto-exclusive, the editor sets them.
    for (QRadioButton* o : {Option1_, Option2_}) o->setAutoExclusive(false);
    // These two handlers make ticking one option untick the other; unticking leaves both off.
    // Affiche blocks their signals, so states set by the editor never trigger them.
    connect(Option1_, &QRadioButton::toggled, this, [this](bool coche) {
        if (coche) Option2_->setChecked(false);
    });
    connect(Option2_, &QRadioButton::toggled, this, [this](bool coche) {
        if (coche) Option1_->setChecked(false);
    });
    Nouveau_ = Bouton("Nouveau", "Nouveau", this);
    Modifier_ = Bouton("Modifier", "Modifier", this);
    Supprimer_ = Bouton("Supprimer", "Supprimer", this);
    Valider_ = Bouton("Valider", "Valider", this);
    Annuler_ = Bouton("Annuler", "Annuler", this);
    auto* Command1 = Bouton("Command1", "Refermer", this);
    Cliquez_ = Etiquette("Cliquez", "<=  Cliquez sur le user à modifier ou à supprimer", this);
    Label4_ = Etiquette("Label4", "Utilisez $N pour ajouter le pseudo ...", this);

    auto* grille = new QGridLayout(this);
    // The list spans rows 0 to 6 of column 0, beside all the input rows.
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
    grille->addWidget(Etiquette("",
                                "Attention !! Les modifications ne seront prises en compte qu'une fois cette "
                                "fenêtre refermée !",
                                this),
                      6, 1, 1, 2);
    grille->addWidget(Command1, 7, 1, 1, 2);

    const auto relie = [this](QPushButton* b, auto action) {
        connect(b, &QPushButton::clicked, this, [this, action] { Demande(action); });
    };
    connect(Listusers_, &QListView::clicked, this, [this] {
        // The row is read on the GUI thread at click time and captured by value for the editor's
        // Choisit.
        Demande([ligne = Listusers_->currentIndex().row()](EditeurSalutsPerso& e) { e.Choisit(ligne); });
    });
    relie(Nouveau_, [](EditeurSalutsPerso& e) { e.Nouveau(); });
    relie(Modifier_, [](EditeurSalutsPerso& e) { e.Modifier(); });
    relie(Supprimer_, [](EditeurSalutsPerso& e) { e.Supprimer(); });
    relie(Annuler_, [](EditeurSalutsPerso& e) { e.Annuler(); });
    connect(Valider_, &QPushButton::clicked, this, [this] {
        // The nick, the greeting and both option states are read at click time and passed by value
        // to Valider.
        Demande([pseudo = DepuisQString(Text1_->text()), annonce = DepuisQString(annonceaccueil_->text()),
                 option1 = Option1_->isChecked(), option2 = Option2_->isChecked()](EditeurSalutsPerso& e) {
            e.Valider(pseudo, annonce, option1, option2);
        });
    });
    // Refermer only calls close; closeEvent does the rest.
    connect(Command1, &QPushButton::clicked, this, &QWidget::close);

    // The first load goes through the same path as a click, so the first snapshot fills the list.
    Demande([](EditeurSalutsPerso& e) { e.Charge(); });
}

template <typename Action>
void FenetreSalutsPerso::Demande(Action action) {
    AppelleModele(this, passerelle_, editeur_, [action](EditeurSalutsPerso& e) {
        action(e);
        // The lambda is mutable so the snapshot, list changes included, can be moved into Affiche
        // instead of copied.
        return [vue = VueDe(e)](FenetreSalutsPerso& f) mutable { f.Affiche(std::move(vue)); };
    });
}

// Closing only hides the window (it is not deleted on close), which keeps its state.
void FenetreSalutsPerso::closeEvent(QCloseEvent* e) {
    // Referme is queued for the engine with its own shared_ptr copy. The base closeEvent accepts
    // the event, so the window hides at once.
    passerelle_.VersMoteur([m = editeur_] { m->Referme(); });
    QWidget::closeEvent(e);
}

FenetreSalutsPerso::Vue FenetreSalutsPerso::VueDe(EditeurSalutsPerso& e) {
    // The list changes are taken from the editor, so each snapshot carries only what changed since
    // the previous one, and ModeleListe applies exactly that.
    return {.Listusers = e.PrendChangementsListusers(),
            .Selection = e.Selection(),
            .ListeActive = e.ListeActive(),
            .Text1 = e.Text1(),
            .AnnonceAccueil = e.AnnonceAccueil(),
            .Option1 = e.Option1(),
            .Option2 = e.Option2(),
            .BoitesVerrouillees = e.BoitesVerrouillees(),
            .BoitesActives = e.BoitesActives(),
            .NouveauActif = e.NouveauActif(),
            .ModifierActif = e.ModifierActif(),
            .SupprimerActif = e.SupprimerActif(),
            .ValiderActif = e.ValiderActif(),
            .AnnulerActif = e.AnnulerActif(),
            .CliquezVisible = e.CliquezVisible(),
            .Label4Visible = e.Label4Visible()};
}

void FenetreSalutsPerso::Affiche(Vue vue) {
    // Blocking the list and both options keeps setCurrentIndex and setChecked from firing the
    // click and toggled handlers, which would send new requests or untick the other option.
    const QSignalBlocker bloqueListe(Listusers_);
    const QSignalBlocker bloque1(Option1_);
    const QSignalBlocker bloque2(Option2_);
    // Only the rows that changed are redrawn.
    ModeleListe& liste = ModeleDe(*Listusers_);
    liste.Applique(std::move(vue.Listusers));
    // A negative selection means no row is chosen, so any highlighted row is cleared.
    if (vue.Selection < 0) Listusers_->selectionModel()->clear();
    else Listusers_->setCurrentIndex(liste.index(vue.Selection));
    Listusers_->setEnabled(vue.ListeActive);
    Text1_->setText(VersQString(vue.Text1));
    annonceaccueil_->setText(VersQString(vue.AnnonceAccueil));
    // Read-only and enabled are set separately: the editor can lock the boxes while leaving them
    // enabled.
    for (QLineEdit* b : {Text1_, annonceaccueil_}) {
        b->setReadOnly(vue.BoitesVerrouillees);
        b->setEnabled(vue.BoitesActives);
    }
    Option1_->setChecked(vue.Option1);
    Option2_->setChecked(vue.Option2);
    Nouveau_->setEnabled(vue.NouveauActif);
    Modifier_->setEnabled(vue.ModifierActif);
    Supprimer_->setEnabled(vue.SupprimerActif);
    Valider_->setEnabled(vue.ValiderActif);
    Annuler_->setEnabled(vue.AnnulerActif);
    Cliquez_->setVisible(vue.CliquezVisible);
    Label4_->setVisible(vue.Label4Visible);
}

FenetreAideMsgSalut::FenetreAideMsgSalut(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName("AideMsgSalut");
    setWindowTitle(QString::fromUtf8("Aide message salut personnalisé"));
    auto* l = new QVBoxLayout(this);
    l->addWidget(Etiquette("",
                           "Cette fonction vous permet de faire diffuser à chaque user entrant au maximum deux "
                           "messages, personnalisés pour lui. Un de ces messages peut-être est diffusé en room, "
                           "l'autre en message privé.",
                           this));
    auto* Command1 = Bouton("Command1", "Fermer", this);
    l->addWidget(Command1);
    // Fermer hides the help window instead of closing it, so it can be shown again as is.
    connect(Command1, &QPushButton::clicked, this, &QWidget::hide);
}

} // namespace zq
