/*
 * Builds the windows for the announcements list and for the public and private welcome messages,
 * plus a help window. Each editing window owns its editor through a shared pointer and reaches it
 * only through AppelleModele. A first callable works on the editor and returns a second one
 * carrying a Vue snapshot, which the window applies with Affiche. The announcements window loads
 * on its first show and writes its list when closed. The welcome window reloads its editor on
 * every non-spontaneous show and after each button.
 */
#include "editorsui/FenetresContenus.h"

#include "editorsui/ElementsFenetre.h"
#include "platform/Cp1252.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace zq {
namespace {

// The longest text the ini reader gives back: a longer one would not survive the next start.
constexpr int kLongueurMaxIni = 799;

} // namespace

FenetreAnnonces::FenetreAnnonces(Annonces& annonces, Dialogues& dialogues, AppelsAnnonces appels, QWidget* parent,
                                 Passerelle passerelle)
    : QWidget(parent, Qt::Window), passerelle_(std::move(passerelle)),
      editeur_(std::make_shared<EditeurAnnonces>(annonces, dialogues, std::move(appels))) {
    setObjectName("Annonces");
    setWindowTitle("Annonces");
    Listedesannonces_ = new QListWidget(this);
    Listedesannonces_->setObjectName("Listedesannonces");
    Nouvannonce_ = new QLineEdit(this);
    Nouvannonce_->setObjectName("Nouvannonce");
    // Longer text cannot be typed, so every line added stays within what the ini reader returns.
    Nouvannonce_->setMaxLength(kLongueurMaxIni);
    ajout_annonce_ = Bouton("ajout_annonce", "Ajouter", this);
    auto* Command1 = Bouton("Command1", "Supprimer", this);
    auto* Modifier = Bouton("Modifier", "Modifier", this);

    auto* l = new QVBoxLayout(this);
    l->addWidget(Listedesannonces_);
    auto* ligne = new QHBoxLayout;
    ligne->addWidget(Etiquette("Ligne à ajouter :", this));
    ligne->addWidget(Nouvannonce_, 1);
    ligne->addWidget(ajout_annonce_);
    l->addLayout(ligne);
    auto* boutons = new QHBoxLayout;
    boutons->addWidget(Command1);
    boutons->addWidget(Modifier);
    l->addLayout(boutons);
    l->addWidget(Etiquette("Annonce multilignes  : mettez le caractère $ pour entraîner un retour à la ligne au "
                           "moment de la diffusion de l'annonce !",
                           this));
    l->addWidget(Etiquette("Attention !! Les modifications des annonces ne seront prises en compte qu'une fois "
                           "cette fenêtre refermée !",
                           this));

    // The box is cleared only when Ajoute accepts the text, so a refused line stays for
    // correction; the list is redrawn either way.
    connect(ajout_annonce_, &QPushButton::clicked, this, [this] {
        AppelleModele(this, passerelle_, editeur_, [texte = DepuisQString(Nouvannonce_->text())](EditeurAnnonces& e) {
            const bool ajoute = e.Ajoute(texte);
            return [ajoute, vue = VueDe(e)](FenetreAnnonces& f) {
                if (ajoute) f.Nouvannonce_->clear();
                f.Affiche(vue);
            };
        });
    });
    connect(Command1, &QPushButton::clicked, this, [this] {
        // The selected row is read on the widgets' side; currentRow() is -1 when nothing is
        // selected, and that value is passed on as is.
        AppelleModele(this, passerelle_, editeur_, [ligne = Listedesannonces_->currentRow()](EditeurAnnonces& e) {
            e.Supprime(ligne);
            return [vue = VueDe(e)](FenetreAnnonces& f) { f.Affiche(vue); };
        });
    });
    connect(Modifier, &QPushButton::clicked, this, [this] {
        // Modifie may return the chosen line's text, which is put back into the entry box; an
        // empty result leaves the box untouched.
        AppelleModele(this, passerelle_, editeur_, [ligne = Listedesannonces_->currentRow()](EditeurAnnonces& e) {
            return [texte = e.Modifie(ligne), vue = VueDe(e)](FenetreAnnonces& f) {
                if (texte) f.Nouvannonce_->setText(VersQString(*texte));
                f.Affiche(vue);
            };
        });
    });
}

// Loads the editor only on the first show, not in the constructor; charge_ also tells closeEvent
// whether there is anything to write.
void FenetreAnnonces::showEvent(QShowEvent* e) {
    if (!charge_) {
        charge_ = true;
        AppelleModele(this, passerelle_, editeur_, [](EditeurAnnonces& ed) {
            ed.Charge();
            return [vue = VueDe(ed)](FenetreAnnonces& f) { f.Affiche(vue); };
        });
    }
    QWidget::showEvent(e);
}

void FenetreAnnonces::closeEvent(QCloseEvent* e) {
    // Never loaded, nothing to write: the close goes ahead as usual.
    if (!charge_) {
        QWidget::closeEvent(e);
        return;
    }
    // Out of sight at once, without waiting for the engine; gone once the list is written, back
    // with it when it could not be (the operator was told why). The write is queued after any
    // pending change, and runs even if the window is deleted meanwhile.
    e->ignore();
    hide();
    // A second close while the write is pending queues no second write.
    if (enFermeture_) return;
    enFermeture_ = true;
    AppelleModele(this, passerelle_, editeur_, [](EditeurAnnonces& ed) {
        const bool ecrite = ed.Ferme();
        return [ecrite](FenetreAnnonces& f) {
            f.enFermeture_ = false;
            if (!ecrite) {
                f.show();
                return;
            }
            // charge_ is cleared so the next show reloads; since the close event was ignored, a
            // window marked WA_DeleteOnClose has to be deleted here by hand.
            f.charge_ = false;
            if (f.testAttribute(Qt::WA_DeleteOnClose)) f.deleteLater();
        };
    });
}

// Rebuilds the whole list from the snapshot; a list the editor reports full disables the add
// button.
void FenetreAnnonces::Affiche(const Vue& vue) {
    Listedesannonces_->clear();
    for (const std::string& ligne : vue.Lignes) Listedesannonces_->addItem(VersQString(ligne));
    ajout_annonce_->setEnabled(!vue.Pleine);
}

FenetreAccueil::FenetreAccueil(GenreAccueil genre, ReglagesAccueil& reglages, Dialogues& dialogues,
                               std::function<void()> decocheCase, QWidget* parent, Passerelle passerelle)
    : QWidget(parent, Qt::Window), passerelle_(std::move(passerelle)),
      editeur_(std::make_shared<EditeurAccueil>(genre, reglages, dialogues, std::move(decocheCase))) {
    // The genre picks the object names, title and caption, so one class serves both Messaccueil
    // and Messperso.
    const bool publique = genre == GenreAccueil::Public;
    setObjectName(publique ? "Messaccueil" : "Messperso");
    setWindowTitle(publique ? "Message aux entrants" : "Message perso aux entrants");
    boite_ = new QLineEdit(this);
    boite_->setObjectName(publique ? "annonceaccueil" : "annonceperso");
    boite_->setMaxLength(kLongueurMaxIni);
    Modifier_ = Bouton("Modifier", "Modifier", this);
    Valider_ = Bouton("Valider", "Valider", this);
    Annuler_ = Bouton("Annuler", "Annuler", this);

    auto* l = new QVBoxLayout(this);
    l->addWidget(Etiquette(publique ? "Message d'accueil général à afficher sur la room à tous les entrants en public "
                                      "sur la room"
                                    : "Message d'accueil général à afficher sur la room à tous les entrants en message "
                                      "personnel",
                           this));
    l->addWidget(boite_);
    l->addWidget(Etiquette("Utilisez $N pour remplacer le pseudo  - Message limité à 120 caractères.", this));
    auto* boutons = new QHBoxLayout;
    boutons->addWidget(Modifier_);
    boutons->addWidget(Valider_);
    boutons->addWidget(Annuler_);
    l->addLayout(boutons);

    connect(Modifier_, &QPushButton::clicked, this, [this] { Demande([](EditeurAccueil& e) { e.Modifier(); }); });
    connect(Valider_, &QPushButton::clicked, this,
            [this] { Demande([texte = DepuisQString(boite_->text())](EditeurAccueil& e) { e.Valider(texte); }); });
    connect(Annuler_, &QPushButton::clicked, this, [this] { Demande([](EditeurAccueil& e) { e.Annuler(); }); });
    // Initial load; showEvent loads again on the first show, since that show is not spontaneous.
    Demande([](EditeurAccueil& e) { e.Charge(); });
}

template <typename Action>
void FenetreAccueil::Demande(Action action) {
    AppelleModele(this, passerelle_, editeur_, [action](EditeurAccueil& e) {
        action(e);
        return [vue = VueDe(e)](FenetreAccueil& f) { f.Affiche(vue); };
    });
}

void FenetreAccueil::showEvent(QShowEvent* e) {
    // A window restored from its minimised state keeps what is being typed.
    if (!e->spontaneous()) Demande([](EditeurAccueil& ed) { ed.Charge(); });
    QWidget::showEvent(e);
}

// The text is overwritten on every call, so any Demande replaces what was typed with the editor's
// text; the box is read-only while locked and the three buttons follow the editor's flags.
void FenetreAccueil::Affiche(const Vue& vue) {
    boite_->setText(VersQString(vue.Texte));
    boite_->setReadOnly(vue.Verrouille);
    Modifier_->setEnabled(vue.ModifierActif);
    Valider_->setEnabled(vue.ValiderActif);
    Annuler_->setEnabled(vue.AnnulerActif);
}

FenetreAideMsgAccueil::FenetreAideMsgAccueil(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName("AideMsgAccueil");
    setWindowTitle(QString::fromUtf8("Aide : Message d'accueil"));
    auto* l = new QVBoxLayout(this);
    l->addWidget(Etiquette("Cette fonction vous permet de faire diffuser à tous les users entrant sur la room deux "
                           "messages, identiques pour tous. Un de ces messages est diffusé en room, l'autre en message "
                           "privé. Ces deux messages seront identiques pour tous les users.",
                           this));
    l->addWidget(Etiquette("Si le message général public n'est pas configuré, c'est le message standard qui sera "
                           "émis. Pour empêcher l'émission de ce dernier, décocher la case \"Par défaut\".   Aucun "
                           "message n'accueillera alors les entrants.",
                           this));
    auto* Command1 = Bouton("Command1", "Fermer", this);
    l->addWidget(Command1);
    // Fermer only hides the window, keeping it for the next opening.
    connect(Command1, &QPushButton::clicked, this, &QWidget::hide);
}

} // namespace zq
