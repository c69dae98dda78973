/*
 * Qt window over a shared EditeurDroits that only the engine thread touches. Each action goes
 * there through AppelleModele or VersMoteur. VueDe copies the names and selections on that thread,
 * and Affiche then redraws both lists from that copy on the GUI thread. Closing hides the window
 * at once and runs Form_Unload. The window is then deleted, or shown again when the write failed.
 */
#include "editorsui/FenetreDroits.h"

#include "desktop/Placement.h"
#include "editorsui/ElementsFenetre.h"
#include "platform/Cp1252.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace zq {
namespace {

// A widget text the rights file can hold: one that survives the trip to cp1252.
bool TenuEnCp1252(const QString& texte) { return VersQString(DepuisQString(texte)) == texte; }

} // namespace

FenetreAideDroits::FenetreAideDroits(QWidget* parent) : QDialog(parent) {
    setObjectName("Aide");
    setWindowTitle(QString::fromUtf8("Aide sur les droits"));
    auto* l = new QVBoxLayout(this);
    l->addWidget(Etiquette("Il existe deux types de commandes :", this));
    l->addWidget(Etiquette("Les commandes \"niveau 1\" :", this));
    l->addWidget(Etiquette("elles permettent, en plus, de modifier les textes des questions ou des réponses, en ligne, "
                           "ou d'ajouter ou retirer des points à un user.",
                           this));
    l->addWidget(Etiquette("Les commandes \"niveau 2\" :", this));
    l->addWidget(
        Etiquette("pour lancer les quiz ou les arrêter et exécuter les commandes autorisées au niveau 2.", this));
    l->addWidget(Etiquette("Les users autorisés en niveau 1 ont bien entendu accès aux commandes niveau 2 ! ", this));
}

FenetreDroits::FenetreDroits(Droits& droits, Dialogues& dialogues, QWidget* fenetreParametres, QWidget* parent,
                             Passerelle passerelle)
    : QWidget(parent, Qt::Window), passerelle_(std::move(passerelle)),
      editeur_(std::make_shared<EditeurDroits>(droits, dialogues)), fenetreParametres_(fenetreParametres) {
    setObjectName("Droits");
    setWindowTitle("Droits");
    setAttribute(Qt::WA_DeleteOnClose);

    Listowners_ = new QListWidget(this);
    Listowners_->setObjectName("Listowners");
    listoprs_ = new QListWidget(this);
    listoprs_->setObjectName("listoprs");
    nom_owner_ajout_ = new QLineEdit(this);
    nom_owner_ajout_->setObjectName("nom_owner_ajout");
    nom_op_ajout_ = new QLineEdit(this);
    nom_op_ajout_->setObjectName("nom_op_ajout");
    // Both boxes start with the hint as their actual text. eventFilter clears it when the box is
    // clicked.
    for (QLineEdit* boite : {nom_owner_ajout_, nom_op_ajout_}) {
        boite->setText(VersQString(EditeurDroits::TexteIndicatif()));
        boite->installEventFilter(this);
    }
    auto* ajouter_owner = Bouton("ajouter_owner", "Ajouter", this);
    auto* ajouter_op = Bouton("ajouter_op", "Ajouter", this);
    auto* supprimer_owner = Bouton("supprimer_owner", "Supprimer", this);
    auto* supprimer_op = Bouton("supprimer_op", "Supprimer", this);
    auto* Command3 = Bouton("Command3", "Aide", this);

    auto* grille = new QGridLayout(this);
    grille->addWidget(Etiquette("Indiquez ici les pseudos des users autorisés à manipuler le Bot.", this), 0, 0, 1, 2);
    grille->addWidget(Etiquette("Commandes niveau 1", this), 1, 0);
    grille->addWidget(Etiquette("Commandes niveau 2", this), 1, 1);
    grille->addWidget(Listowners_, 2, 0);
    grille->addWidget(listoprs_, 2, 1);
    grille->addWidget(nom_owner_ajout_, 3, 0);
    grille->addWidget(nom_op_ajout_, 3, 1);
    grille->addWidget(ajouter_owner, 4, 0);
    grille->addWidget(ajouter_op, 4, 1);
    grille->addWidget(supprimer_owner, 5, 0);
    grille->addWidget(supprimer_op, 5, 1);
    grille->addWidget(
        Etiquette("Attention !! Les modifications des droits ne seront prises en compte qu'une fois cette "
                  "fenêtre refermée  !!",
                  this),
        6, 0, 1, 2);
    grille->addWidget(Command3, 7, 0, 1, 2);

    connect(ajouter_owner, &QPushButton::clicked, this, [this] { Ajoute(NiveauListe::Owners); });
    connect(ajouter_op, &QPushButton::clicked, this, [this] { Ajoute(NiveauListe::Oprs); });
    connect(supprimer_owner, &QPushButton::clicked, this, [this] { Supprime(NiveauListe::Owners); });
    connect(supprimer_op, &QPushButton::clicked, this, [this] { Supprime(NiveauListe::Oprs); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    // A selection change goes straight to the engine and brings no redraw back.
    for (NiveauListe liste : {NiveauListe::Owners, NiveauListe::Oprs})
        connect(Liste(liste), &QListWidget::currentRowChanged, this, [this, liste](int ligne) {
            // Only editeur_ is captured, never the window, so the engine never touches a widget.
            passerelle_.VersMoteur([e = editeur_, liste, ligne] { e->Selectionne(liste, ligne); });
        });

    // Until the GUI callback arrives, both lists are empty.
    AppelleModele(this, passerelle_, editeur_, [](EditeurDroits& e) {
        e.Form_Load();
        return [vue = VueDe(e)](FenetreDroits& f) { f.Affiche(vue); };
    });
}

FenetreDroits* FenetreDroits::Ouvre(Droits& droits, Dialogues& dialogues, QWidget& fenetreParametres,
                                    Passerelle passerelle) {
    // The window has no parent, so nothing else deletes it. It deletes itself once its lists have
    // been written.
    auto* fenetre = new FenetreDroits(droits, dialogues, &fenetreParametres, nullptr, std::move(passerelle));
    CentreFenetre(*fenetre, fenetreParametres);
    fenetre->show();
    return fenetre;
}

QListWidget* FenetreDroits::Liste(NiveauListe liste) const {
    return liste == NiveauListe::Owners ? Listowners_ : listoprs_;
}

QLineEdit* FenetreDroits::Boite(NiveauListe liste) const {
    return liste == NiveauListe::Owners ? nom_owner_ajout_ : nom_op_ajout_;
}

// This runs on the engine thread, and the copies it makes are all the GUI thread ever reads of the
// model.
FenetreDroits::Vue FenetreDroits::VueDe(const EditeurDroits& e) {
    return {.Owners = e.Noms(NiveauListe::Owners),
            .Oprs = e.Noms(NiveauListe::Oprs),
            .SelectionOwners = e.Selection(NiveauListe::Owners),
            .SelectionOprs = e.Selection(NiveauListe::Oprs)};
}

void FenetreDroits::Affiche(const Vue& vue) {
    for (NiveauListe liste : {NiveauListe::Owners, NiveauListe::Oprs}) {
        const bool owners = liste == NiveauListe::Owners;
        QListWidget* l = Liste(liste);
        // Without the blocker, clear and refill would emit currentRowChanged (-1 after clear), and
        // that would reach the model as an operator selection.
        const QSignalBlocker bloque(l);
        l->clear();
        for (const auto& nom : owners ? vue.Owners : vue.Oprs) l->addItem(VersQString(nom));
        // A selection of -1 leaves no row selected.
        l->setCurrentRow(owners ? vue.SelectionOwners : vue.SelectionOprs);
    }
}

void FenetreDroits::Ajoute(NiveauListe liste) {
    const QString texte = Boite(liste)->text();
    // The text is refused on the GUI thread, and Signale(Invalide) runs on the engine. The box
    // keeps what was typed.
    if (!TenuEnCp1252(texte)) {
        passerelle_.VersMoteur([e = editeur_] { e->Signale(ResultatSaisie::Invalide); });
        return;
    }
    AppelleModele(this, passerelle_, editeur_, [liste, texte](EditeurDroits& e) {
        // The box is cleared only when VideLaBoite says so for Ajoute's result.
        const bool vide = EditeurDroits::VideLaBoite(e.Ajoute(liste, DepuisQString(texte)));
        return [liste, texte, vide, vue = VueDe(e)](FenetreDroits& f) {
            // What the operator typed since stays.
            if (vide && f.Boite(liste)->text() == texte) f.Boite(liste)->clear();
            f.Affiche(vue);
        };
    });
}

void FenetreDroits::Supprime(NiveauListe liste) {
    AppelleModele(this, passerelle_, editeur_, [liste](EditeurDroits& e) {
        // No row is passed here; the only selection this window gives the model is what
        // Selectionne sends.
        e.Supprime(liste);
        return [vue = VueDe(e)](FenetreDroits& f) { f.Affiche(vue); };
    });
}

void FenetreDroits::Command3_Click() {
    // aide_ is a QPointer and becomes null if the dialog is destroyed, so a new one is made.
    // Otherwise the same dialog is re-centred and shown.
    if (!aide_) aide_ = new FenetreAideDroits(this);
    // The help is centred over the settings window, or over this window when there is none.
    CentreFenetre(*aide_, fenetreParametres_ ? *fenetreParametres_ : static_cast<const QWidget&>(*this));
    aide_->show();
}

bool FenetreDroits::eventFilter(QObject* objet, QEvent* e) {
    // A click in a name box empties it (the placeholder is its text).
    if (e->type() == QEvent::MouseButtonPress && (objet == nom_owner_ajout_ || objet == nom_op_ajout_))
        static_cast<QLineEdit*>(objet)->clear();
    return QWidget::eventFilter(objet, e);
}

void FenetreDroits::closeEvent(QCloseEvent* e) {
    // The help closes along with the window.
    if (aide_) aide_->close();
    // Out of sight at once, without waiting for the engine; gone once the lists are written, back
    // with the edits when they could not be (the operator was told why).
    e->ignore();
    hide();
    // A second close during a write only hides the window again, so one Form_Unload runs at a
    // time.
    if (enFermeture_) return;
    enFermeture_ = true;
    AppelleModele(this, passerelle_, editeur_, [](EditeurDroits& ed) {
        // This is false when the lists could not be written.
        const bool ecrites = ed.Form_Unload();
        return [ecrites](FenetreDroits& f) {
            f.enFermeture_ = false;
            if (!ecrites) f.show();
            else if (f.testAttribute(Qt::WA_DeleteOnClose)) f.deleteLater();
        };
    });
}

} // namespace zq
