/*
 * Builds the score editor with two lists (general games and Motus), an inline input for a new
 * value, a panel to confirm a change and a panel to confirm wiping every score, all relayed to an
 * EditeurScores on the engine's thread. Demande runs an action on the editor, VueDe snapshots each
 * list's pending changes and the panel states, and Affiche applies that snapshot. A double click
 * goes through DoubleClic, which also clears and focuses the input when a line was chosen. Export
 * is sent without any refresh, and the window closes itself when a snapshot sets Ferme.
 */
#include "editorsui/FenetreScores.h"

#include "core/Texte.h"
#include "desktop/Placement.h"
#include "editorsui/ElementsFenetre.h"
#include "editorsui/ModeleListe.h"
#include "platform/Cp1252.h"

#include <QFontDatabase>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace zq {
namespace {

// A one-line label: the scores window keeps its labels unwrapped.
QLabel* EtiquetteUneLigne(const char* nom, const char* utf8, QWidget* parent) {
    auto* l = new QLabel(QString::fromUtf8(utf8), parent);
    l->setObjectName(nom);
    return l;
}

// The values line up after the nicks, as the list's tab stop at 70 dialog units did.
QString LigneAffichee(const std::string& ligne) {
    // A tab position of 0 means there is no tab, so the line is shown as is. For "ab\t12", tab is
    // 3: Left gives "ab", which is padded with spaces to 18 characters (longer nicks are not cut),
    // then a space, then Mid from 4 gives "12".
    const long tab = InStr(ligne, "\t");
    if (tab == 0) return VersQString(ligne);
    return VersQString(Left(ligne, tab - 1)).leftJustified(18) + " " + VersQString(Mid(ligne, tab + 1));
}

} // namespace

FenetreScores::FenetreScores(Scores& scores, Dialogues& dialogues, QWidget* opener, QWidget* parent,
                             Passerelle passerelle)
    : QWidget(parent, Qt::Window), passerelle_(std::move(passerelle)),
      editeur_(std::make_shared<EditeurScores>(scores, dialogues)) {
    setObjectName("scoresedit");
    setWindowTitle("EDITION DES SCORES");
    setAttribute(Qt::WA_DeleteOnClose);
    // Fixed-pitch font, so the padding in LigneAffichee lines the values up into a column.
    const QFont fixe = QFontDatabase::systemFont(QFontDatabase::FixedFont);

    scores_ = VueListe("scores", this, LigneAffichee);
    scoresmot_ = VueListe("scoresmot", this, LigneAffichee);
    for (QListView* l : {scores_, scoresmot_}) l->setFont(fixe);

    score_ = new QLineEdit(this);
    score_->setObjectName("score");
    // Digits only; editing keys work as usual.
    score_->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QString("[0-9]{0,%1}").arg(EditeurScores::LongueurMaxScore)), score_));
    Label71_ = EtiquetteUneLigne("Label71", "Pseudo : ", this);
    Label72_ = EtiquetteUneLigne("Label72", "Nouvelle valeur : ", this);
    Label73_ = EtiquetteUneLigne("Label73", "", this);

    // Confirmation panel for changing one score; OUI and NON send Oui and Non to the editor.
    Frame3_ = new QFrame(this);
    Frame3_->setObjectName("Frame3");
    Frame3_->setFrameShape(QFrame::StyledPanel);
    msg_ = EtiquetteUneLigne("msg", "", Frame3_);
    Label12_ = EtiquetteUneLigne("Label12", "", Frame3_);
    auto* Command6 = Bouton("Command6", "OUI", Frame3_);
    auto* Command7 = Bouton("Command7", "NON", Frame3_);
    auto* l3 = new QGridLayout(Frame3_);
    l3->addWidget(msg_, 0, 0, 1, 2);
    l3->addWidget(Label12_, 1, 0, 1, 2);
    l3->addWidget(EtiquetteUneLigne("Label75", "Vous confirmez ?", Frame3_), 2, 0, 1, 2);
    l3->addWidget(Command6, 3, 0);
    l3->addWidget(Command7, 3, 1);

    // Separate confirmation panel for wiping every score; its buttons confirm or cancel the wipe.
    FrameRAZ_ = new QFrame(this);
    FrameRAZ_->setObjectName("FrameRAZ");
    FrameRAZ_->setFrameShape(QFrame::StyledPanel);
    auto* Command55 = Bouton("Command55", "OUI", FrameRAZ_);
    auto* Command44 = Bouton("Command44", "NON", FrameRAZ_);
    auto* lr = new QGridLayout(FrameRAZ_);
    lr->addWidget(EtiquetteUneLigne("Label74", "Vous allez mettre TOUS les scores à zéro !!", FrameRAZ_), 0, 0, 1, 2);
    lr->addWidget(EtiquetteUneLigne("Label76", "Vous confirmez ?", FrameRAZ_), 1, 0, 1, 2);
    lr->addWidget(Command55, 2, 0);
    lr->addWidget(Command44, 2, 1);

    Command10_ = Bouton("Command10", "Remettre tous les scores à zéro", this);
    ReyCommand4_ = Bouton("ReyCommand4", "Exporter les scores", this);

    auto* grille = new QGridLayout(this);
    grille->addWidget(EtiquetteUneLigne("Label61", "Quizz - QCM - Enigmes - Maths", this), 0, 0);
    grille->addWidget(EtiquetteUneLigne("Label62", "Motus uniquement", this), 0, 1);
    grille->addWidget(scores_, 1, 0);
    grille->addWidget(scoresmot_, 1, 1);
    grille->addWidget(EtiquetteUneLigne("Label66", "Double cliquez sur une ligne pour modifier un score", this), 2, 0,
                      1, 2);
    auto* saisie = new QHBoxLayout;
    saisie->addWidget(Label71_);
    saisie->addWidget(Label73_);
    saisie->addWidget(Label72_);
    saisie->addWidget(score_);
    grille->addLayout(saisie, 3, 0, 1, 2);
    grille->addWidget(Frame3_, 4, 0, 1, 2);
    grille->addWidget(FrameRAZ_, 5, 0, 1, 2);
    auto* boutons = new QHBoxLayout;
    boutons->addWidget(Command10_);
    boutons->addWidget(ReyCommand4_);
    grille->addLayout(boutons, 6, 0, 1, 2);

    // Each list passes its own identity and view, so the editor knows which table the
    // double-clicked row belongs to.
    connect(scores_, &QListView::doubleClicked, this, [this] { DoubleClic(EditeurScores::Liste::Scores, scores_); });
    connect(scoresmot_, &QListView::doubleClicked, this,
            [this] { DoubleClic(EditeurScores::Liste::ScoresMot, scoresmot_); });
    // With the validator set, returnPressed is only emitted for a digit-only entry, which is
    // passed as text to Entree.
    connect(score_, &QLineEdit::returnPressed, this,
            [this] { Demande([saisie = DepuisQString(score_->text())](EditeurScores& e) { e.Entree(saisie); }); });
    connect(Command6, &QPushButton::clicked, this, [this] { Demande([](EditeurScores& e) { e.Oui(); }); });
    connect(Command7, &QPushButton::clicked, this, [this] { Demande([](EditeurScores& e) { e.Non(); }); });
    connect(Command10_, &QPushButton::clicked, this,
            [this] { Demande([](EditeurScores& e) { e.DemandeEffacement(); }); });
    connect(Command44, &QPushButton::clicked, this,
            [this] { Demande([](EditeurScores& e) { e.AnnuleEffacement(); }); });
    // The window closes once the wipe is done (Affiche).
    connect(Command55, &QPushButton::clicked, this,
            [this] { Demande([](EditeurScores& e) { e.ConfirmeEffacement(); }); });
    connect(ReyCommand4_, &QPushButton::clicked, this,
            [this] { passerelle_.VersMoteur([e = editeur_] { e->Exporte(); }); });

    Demande([](EditeurScores& e) { e.Charge(); });
    // The window is centred only when an opener is given; adjustSize first computes the size that
    // the centring uses.
    if (opener) {
        adjustSize();
        CentreFenetre(*this, *opener);
    }
}

FenetreScores::Vue FenetreScores::VueDe(EditeurScores& e) {
    // Both lists hand over their pending changes, so every snapshot takes them and Affiche redraws
    // only those rows.
    return {.LignesScores = e.PrendChangements(EditeurScores::Liste::Scores),
            .LignesScoresMot = e.PrendChangements(EditeurScores::Liste::ScoresMot),
            .PseudoChoisi = e.PseudoChoisi(),
            .SaisieVisible = e.SaisieVisible(),
            .ConfirmationVisible = e.ConfirmationVisible(),
            .Msg = e.Msg(),
            .Label12 = e.Label12(),
            .EffacementVisible = e.EffacementVisible(),
            .Command10Actif = e.Command10Actif(),
            .ReyCommand4Actif = e.ReyCommand4Actif(),
            .Ferme = e.Ferme()};
}

template <typename Action>
void FenetreScores::Demande(Action action) {
    AppelleModele(this, passerelle_, editeur_, [action](EditeurScores& e) {
        action(e);
        return [vue = VueDe(e)](FenetreScores& f) mutable { f.Affiche(std::move(vue)); };
    });
}

void FenetreScores::DoubleClic(EditeurScores::Liste liste, QListView* vue) {
    // The row is read at double-click time. The editor's DoubleClic reports whether a line was
    // chosen; if so, the input is emptied and focused before the snapshot makes it visible.
    AppelleModele(this, passerelle_, editeur_, [liste, ligne = vue->currentIndex().row()](EditeurScores& e) {
        const bool choisi = e.DoubleClic(liste, ligne);
        return [choisi, vue = VueDe(e)](FenetreScores& f) mutable {
            if (choisi) {
                f.score_->clear();
                f.score_->setFocus();
            }
            f.Affiche(std::move(vue));
        };
    });
}

void FenetreScores::Affiche(Vue vue) {
    // Only the rows that changed are redrawn; the selection stays where it was.
    ModeleDe(*scores_).Applique(std::move(vue.LignesScores));
    ModeleDe(*scoresmot_).Applique(std::move(vue.LignesScoresMot));
    // The nick label, the chosen nick, the prompt and the input are shown or hidden together.
    for (QWidget* w : std::initializer_list<QWidget*>{score_, Label71_, Label72_, Label73_})
        w->setVisible(vue.SaisieVisible);
    Label73_->setText(VersQString(vue.PseudoChoisi));
    // A hidden input is emptied so an old value does not come back the next time it shows.
    if (!vue.SaisieVisible) score_->clear();
    Frame3_->setVisible(vue.ConfirmationVisible);
    msg_->setText(VersQString(vue.Msg));
    Label12_->setText(VersQString(vue.Label12));
    FrameRAZ_->setVisible(vue.EffacementVisible);
    Command10_->setEnabled(vue.Command10Actif);
    ReyCommand4_->setEnabled(vue.ReyCommand4Actif);
    // Closing is the last step because the window is deleted on close.
    if (vue.Ferme) close();
}

} // namespace zq
