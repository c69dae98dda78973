/*
 * Builds the poll window, which shows either the entry of a new poll (saisie_) or the running
 * poll's results (Frame1_). Each button reads what it needs from the widgets and hands
 * AppelleModele a callable that works on EditeurVotes. That callable returns a second one, which
 * updates this window with what the editor reported. The first call, queued by the constructor,
 * decides which view opens.
 */
#include "editorsui/FenetreVotes.h"

#include "desktop/Placement.h"
#include "editorsui/ElementsFenetre.h"
#include "platform/Cp1252.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace zq {
namespace {

// Word-wrapped label; the object name is set only when one is given, so the fixed captions stay
// unnamed while the result fields get names such as AffQuestion.
QLabel* Etiquette(const QString& texte, QWidget* parent, const QString& nom = {}) {
    auto* l = new QLabel(texte, parent);
    l->setWordWrap(true);
    if (!nom.isEmpty()) l->setObjectName(nom);
    return l;
}

} // namespace

FenetreVotes::FenetreVotes(BaseDonnees& baseVotes, Sondage& sondage, BoutonAccesVote& bouton, Dialogues& dialogues,
                           QWidget* parent, Passerelle passerelle)
    : QWidget(parent, Qt::Window), passerelle_(std::move(passerelle)),
      editeur_(std::make_shared<EditeurVotes>(baseVotes, sondage, bouton, dialogues)) {
    setObjectName("Votes");
    setWindowTitle("Module de vote");
    setAttribute(Qt::WA_DeleteOnClose);

    saisie_ = new QWidget(this);
    auto* gs = new QGridLayout(saisie_);
    gs->addWidget(Etiquette(QString::fromUtf8("Question à poser aux users"), saisie_), 0, 0);
    gs->addWidget(Etiquette("(60 caractères maxi)", saisie_), 0, 2);
    // Text_[0] holds the question and Text_[1]..Text_[5] the five choices; row i of the grid holds
    // Text_[i].
    for (int i = 0; i < 6; ++i) {
        Text_[static_cast<std::size_t>(i)] = new QLineEdit(saisie_);
        Text_[static_cast<std::size_t>(i)]->setObjectName(QString("Text%1").arg(i + 1));
        // Row 0 already has the question's label, so only the choices get one: i = 3 puts "Choix 3
        // " beside Text4.
        if (i > 0) gs->addWidget(Etiquette(QString("Choix %1 ").arg(i), saisie_), i, 0);
        gs->addWidget(Text_[static_cast<std::size_t>(i)], i, 1);
    }
    // Only the question is capped; the choice boxes take any length.
    Text_[0]->setMaxLength(60);
    gs->addWidget(Etiquette(QString::fromUtf8("Pour être valide le vote doit contenir une question à poser et AU MOINS "
                                              "les choix 1 et 2. Le vote ne pourra pas fonctionner sinon."),
                            saisie_),
                  6, 0, 1, 3);
    gs->addWidget(Etiquette(QString::fromUtf8("En cliquant sur Valider le vote est enregistré et activé en même temps. "
                                              "Pour ne pas l'activer, décocher la case \"activer\" une fois de retour "
                                              "sur le robot."),
                            saisie_),
                  7, 0, 1, 3);
    auto* ValiderVote = Bouton("ValiderVote", "Valider", saisie_);
    gs->addWidget(ValiderVote, 8, 1);

    Frame1_ = new QGroupBox(this);
    Frame1_->setObjectName("Frame1");
    auto* gr = new QGridLayout(Frame1_);
    gr->addWidget(Etiquette("Vote actuellement en cours :", Frame1_), 0, 0, 1, 3);
    AffQuestion_ = Etiquette({}, Frame1_, "AffQuestion");
    gr->addWidget(AffQuestion_, 1, 0, 1, 3);
    // Index 0 of the three result arrays stays null: k runs 1..5 so slot k matches choice k, on
    // grid row k + 1, below the question on row 1.
    for (std::size_t k = 1; k <= 5; ++k) {
        AffChoix_[k] = Etiquette({}, Frame1_, QString("AffChoix%1").arg(k));
        AffResulChoix_[k] = Etiquette({}, Frame1_, QString("AffResulChoix%1").arg(k));
        PourCent_[k] = Etiquette({}, Frame1_, QString("PourCent%1").arg(k));
        const int ligne = static_cast<int>(k) + 1;
        gr->addWidget(AffChoix_[k], ligne, 0);
        gr->addWidget(AffResulChoix_[k], ligne, 1);
        gr->addWidget(PourCent_[k], ligne, 2);
    }
    gr->addWidget(Etiquette("Nombre total de votants :", Frame1_), 7, 0);
    AffNbVotants_ = Etiquette({}, Frame1_, "AffNbVotants");
    gr->addWidget(AffNbVotants_, 7, 1);
    auto* Editer = Bouton("Editer", "Nouveau vote", Frame1_);
    ArretVote_ = Bouton("ArretVote", "Arrêter le vote", Frame1_);
    auto* Continuer = Bouton("Continuer", "Continuer le vote", Frame1_);
    gr->addWidget(Editer, 8, 0);
    gr->addWidget(ArretVote_, 8, 1);
    gr->addWidget(Continuer, 8, 2);

    auto* FermerSansValider = Bouton("FermerSansValider", "Fermer sans valider", this);
    auto* l = new QVBoxLayout(this);
    l->addWidget(saisie_);
    l->addWidget(Frame1_);
    l->addWidget(FermerSansValider);

    // The six texts are copied out here, on the widgets' side; the window closes only when
    // ValiderVote_Click reports the poll saved, otherwise the entry stays as typed.
    connect(ValiderVote, &QPushButton::clicked, this, [this] {
        std::array<std::string, 6> textes;
        for (std::size_t i = 0; i < 6; ++i) textes[i] = DepuisQString(Text_[i]->text());
        AppelleModele(this, passerelle_, editeur_, [textes](EditeurVotes& e) {
            return [enregistre = e.ValiderVote_Click(textes)](FenetreVotes& f) {
                if (enregistre) f.close();
            };
        });
    });
    // The confirmation box waits on the engine's thread, not here.
    connect(Editer, &QPushButton::clicked, this, [this] {
        // Switches to the entry view only when Editer_Click reports the running poll removed.
        AppelleModele(this, passerelle_, editeur_, [](EditeurVotes& e) {
            return [supprime = e.Editer_Click()](FenetreVotes& f) {
                if (supprime) f.AfficheSaisie();
            };
        });
    });
    connect(ArretVote_, &QPushButton::clicked, this,
            [this] { ChangeEtat([](EditeurVotes& e) { e.ArretVote_Click(); }); });
    connect(Continuer, &QPushButton::clicked, this,
            [this] { ChangeEtat([](EditeurVotes& e) { e.Continuer_Click(); }); });
    // Queues the editor's close step and closes at once; the lambda holds its own copy of
    // editeur_, so the editor outlives this self-deleting window until the step has run.
    connect(FermerSansValider, &QPushButton::clicked, this, [this] {
        passerelle_.VersMoteur([e = editeur_] { e->FermerSansValider_Click(); });
        close();
    });

    // The results and whether the poll can be stopped are read in one call on the editor's side,
    // so the view and the stop button agree.
    AppelleModele(this, passerelle_, editeur_, [](EditeurVotes& e) {
        auto resultats = e.Form_Load();
        return [resultats, arret = e.ArretVoteDisponible()](FenetreVotes& f) { f.Form_Load(resultats, arret); };
    });
}

FenetreVotes* FenetreVotes::Ouvre(BaseDonnees& baseVotes, Sondage& sondage, BoutonAccesVote& bouton,
                                  Dialogues& dialogues, QWidget& fenetreParametres, Passerelle passerelle) {
    // Opened with no parent, as a top-level window, and placed over the settings window before it
    // appears.
    auto* fenetre = new FenetreVotes(baseVotes, sondage, bouton, dialogues, nullptr, std::move(passerelle));
    CentreFenetre(*fenetre, fenetreParametres);
    fenetre->show();
    return fenetre;
}

void FenetreVotes::AfficheSaisie() {
    Frame1_->hide();
    saisie_->show();
}

template <typename Action>
void FenetreVotes::ChangeEtat(Action action) {
    // The action and the read of ArretVoteDisponible happen in one call, so the button shows the
    // state the action left.
    AppelleModele(this, passerelle_, editeur_, [action](EditeurVotes& e) {
        action(e);
        return [arret = e.ArretVoteDisponible()](FenetreVotes& f) { f.ArretVote_->setEnabled(arret); };
    });
}

// An empty optional means no poll to show: the entry view opens and the stop button is left as it
// was.
void FenetreVotes::Form_Load(const std::optional<ResultatsVote>& r, bool arretVoteDisponible) {
    if (!r) {
        AfficheSaisie();
        return;
    }
    saisie_->hide();
    Frame1_->show();
    ArretVote_->setEnabled(arretVoteDisponible);
    AffQuestion_->setText(VersQString(r->objet.Question));
    // Each choice gets its text, its count and its share of r->total, formatted by
    // EditeurVotes::PourCent.
    for (std::size_t k = 1; k <= 5; ++k) {
        AffChoix_[k]->setText(VersQString(r->objet.Reponse[k]));
        AffResulChoix_[k]->setText(QString::number(r->comptes[k]));
        PourCent_[k]->setText(VersQString(EditeurVotes::PourCent(r->comptes[k], r->total)));
    }
    AffNbVotants_->setText(QString::number(r->total));
}

} // namespace zq
