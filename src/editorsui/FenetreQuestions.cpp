/*
 * Builds the quiz or multiple-choice question editor window and passes every user action to an
 * EditeurQuestions that is run on the engine's thread. Each button, the Enter key in the jump box
 * and the first load go through AppelleModele with the shared editor. The editor-side lambda runs
 * the action, takes a snapshot with VueDe and returns a window-side lambda that applies it with
 * Affiche. Loading may finish before or after Ouvre returns: chargement_ and ouverte_ let Ouvre
 * and Charge agree on who shows or deletes the window. Closing queues Form_Unload for the engine.
 */
#include "editorsui/FenetreQuestions.h"

#include "desktop/Placement.h"
#include "editorsui/ElementsFenetre.h"
#include "platform/Cp1252.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace zq {
namespace {

// Object name and label of one text box; the first box (the question) gets no label in the grid
// because the header line labels it.
struct Boite {
    const char* nom;
    const char* etiquette;
};

// Box order matters: index i of boites_ receives v.boites[i] in Affiche, and TextesDesBoites sends
// the texts in the same order to Valider_Click. The quiz has 2 boxes; the QCM has 7: question,
// correct answer, then propositions A to E.
const std::vector<Boite> kBoitesQuiz = {{"Question", "Question n°"}, {"reponse", "Réponse:"}};
const std::vector<Boite> kBoitesQcm = {{"Question", "Question n°"},
                                       {"reponse", "Bonne réponse :"},
                                       {"propA", "A :"},
                                       {"propB", "B :"},
                                       {"propC", "C :"},
                                       {"propD", "D :"},
                                       {"propE", "E :"}};

// VB colours are BGR: 255 is red, &HC00000 is blue 192.
const QColor kRougeConsultation(255, 0, 0);
const QColor kBleuEdition(0, 0, 192);

} // namespace

// The digits are tested before the printable range because they fall inside Space..~ and would
// otherwise never get the keypad mapping. For example, Key_5 with KeypadModifier gives
// kToucheChiffrePave0 + 5, while a plain Key_5 keeps Qt's code 53, which is the character '5'.
int CodeToucheVB(int cleQt, Qt::KeyboardModifiers modificateurs) {
    if (cleQt == Qt::Key_Return || cleQt == Qt::Key_Enter) return kToucheEntree;
    if (cleQt >= Qt::Key_0 && cleQt <= Qt::Key_9)
        return (modificateurs & Qt::KeypadModifier) ? kToucheChiffrePave0 + (cleQt - Qt::Key_0) : cleQt;
    // For Space through ~, Qt key codes equal the ASCII codes, so they pass through unchanged;
    // letters arrive as their uppercase codes whether or not Shift is held.
    if (cleQt >= Qt::Key_Space && cleQt <= Qt::Key_AsciiTilde) return cleQt;
    return 0;
}

FenetreQuestions::FenetreQuestions(Genre genre, Dialogues& dialogues, QWidget* parent, Passerelle passerelle)
    : QWidget(parent, Qt::Window), passerelle_(std::move(passerelle)) {
    const bool quiz = genre == Genre::Quiz;
    // The editor is held by a shared_ptr so that engine-side lambdas can keep it alive after this
    // self-deleting window is gone.
    if (quiz) editeur_ = std::make_shared<EditeurQuiz>(dialogues);
    else editeur_ = std::make_shared<EditeurQcm>(dialogues);
    setObjectName(quiz ? "QuizEdit" : "QcmEdit");
    setWindowTitle(quiz ? "Editeur des questions Quiz " : "Editeur des questions QCM");
    // The window frees itself when closed, which is why Ouvre releases its unique_ptr instead of
    // keeping ownership.
    setAttribute(Qt::WA_DeleteOnClose);

    auto* grille = new QGridLayout;
    numquest_ = new QLabel(this);
    numquest_->setObjectName("numquest");
    nombreq_ = new QLabel(this);
    nombreq_->setObjectName("nombreq");
    Label2_ = new QLabel("questions", this);
    Label2_->setObjectName("Label2");
    auto* entete = new QHBoxLayout;
    auto* Label1 = new QLabel(QString::fromUtf8("Question n°"), this);
    Label1->setObjectName("Label1");
    entete->addWidget(Label1);
    entete->addWidget(numquest_);
    entete->addStretch();
    entete->addWidget(nombreq_);
    entete->addWidget(Label2_);

    int ligne = 0;
    for (const Boite& b : quiz ? kBoitesQuiz : kBoitesQcm) {
        auto* boite = new QLineEdit(this);
        boite->setObjectName(b.nom);
        boites_.push_back(boite);
        // Row 0 holds the question box without a label; every later box gets its label in column
        // 0.
        if (ligne > 0) {
            auto* etiquette = new QLabel(QString::fromUtf8(b.etiquette), this);
            if (quiz) etiquette->setObjectName("Label3");
            grille->addWidget(etiquette, ligne, 0);
        }
        grille->addWidget(boite, ligne, 1);
        ++ligne;
    }

    precedente_ = Bouton("precedente", "Précédente", this);
    Suivante_ = Bouton("Suivante", "Suivante", this);
    Modifier_ = Bouton("Modifier", "Modifier", this);
    nouvelle_ = Bouton("nouvelle", "Nouvelle question", this);
    Valider_ = Bouton("Valider", "Valider", this);
    Annuler_ = Bouton("Annuler", "Annuler", this);
    Command1_ = Bouton("Command1", "Supprimer", this);
    AllerA_ = new QLabel(QString::fromUtf8("Aller à la question"), this);
    AllerA_->setObjectName("AllerA");
    Text1_ = new QLineEdit(this);
    Text1_->setObjectName("Text1");
    // The filter lets eventFilter see Text1_'s key presses and releases before the line edit
    // handles them.
    Text1_->installEventFilter(this);

    auto* boutons = new QHBoxLayout;
    for (QPushButton* b : {precedente_, Suivante_, Modifier_, nouvelle_, Valider_, Annuler_, Command1_})
        boutons->addWidget(b);
    auto* allerA = new QHBoxLayout;
    allerA->addWidget(AllerA_);
    allerA->addWidget(Text1_);
    allerA->addStretch();

    auto* l = new QVBoxLayout(this);
    l->addLayout(entete);
    l->addLayout(grille);
    l->addLayout(boutons);
    l->addLayout(allerA);

    // Turns an editor action into a click handler; the action is copied into the slot and sent
    // through Demande on each click.
    const auto relie = [this](QPushButton* b, auto action) {
        connect(b, &QPushButton::clicked, this, [this, action] { Demande(action); });
    };
    relie(precedente_, [](EditeurQuestions& e) { e.precedente_Click(); });
    relie(Suivante_, [](EditeurQuestions& e) { e.Suivante_Click(); });
    relie(Modifier_, [](EditeurQuestions& e) { e.Modifier_Click(); });
    relie(nouvelle_, [](EditeurQuestions& e) { e.nouvelle_Click(); });
    relie(Annuler_, [](EditeurQuestions& e) { e.Annuler_Click(); });
    relie(Command1_, [](EditeurQuestions& e) { e.Command1_Click(); });
    // The box texts are read on the GUI thread at click time and captured by value, so the
    // engine-side code never touches widgets.
    connect(Valider_, &QPushButton::clicked, this,
            [this] { Demande([boites = TextesDesBoites()](EditeurQuestions& e) { e.Valider_Click(boites); }); });

    // A false result from Form_Load means the question file is missing; Charge receives that flag
    // together with the first snapshot.
    AppelleModele(this, passerelle_, editeur_, [](EditeurQuestions& e) {
        const bool absent = !e.Form_Load();
        return [absent, vue = VueDe(e)](FenetreQuestions& f) { f.Charge(absent, vue); };
    });
}

FenetreQuestions* FenetreQuestions::Ouvre(Genre genre, Dialogues& dialogues, QWidget& appelante,
                                          Passerelle passerelle) {
    auto fenetre = std::make_unique<FenetreQuestions>(genre, dialogues, nullptr, std::move(passerelle));
    // If the load has already answered Absent, the unique_ptr deletes the window here and the
    // caller gets null.
    if (fenetre->chargement_ == Chargement::Absent) return nullptr;
    fenetre->appelante_ = &appelante;
    // Tells a later Charge that Ouvre has already returned, so Charge must show or delete the
    // window itself.
    fenetre->ouverte_ = true;
    // While loading is still EnCours, nothing is shown yet; Charge shows the window when the
    // answer comes.
    if (fenetre->chargement_ == Chargement::Lu) fenetre->MontreSurAppelante();
    return fenetre.release(); // deletes itself when closed
}

// Before Ouvre has run (ouverte_ false), Charge only records the result and fills the widgets;
// Ouvre then reads chargement_.
void FenetreQuestions::Charge(bool absent, const Vue& vue) {
    chargement_ = absent ? Chargement::Absent : Chargement::Lu;
    Affiche(vue);
    if (!ouverte_) return;
    // The window was already handed to the caller, so on a missing file it removes itself with
    // deleteLater.
    if (absent) deleteLater();
    else MontreSurAppelante();
}

// appelante_ is a QPointer; if the calling window is gone, the editor is shown without centring.
void FenetreQuestions::MontreSurAppelante() {
    if (appelante_) CentreFenetre(*this, *appelante_);
    show();
}

FenetreQuestions::Vue FenetreQuestions::VueDe(const EditeurQuestions& e) {
    return {.Questions = e.Vue(), .Command1Actif = e.Commande1Active()};
}

template <typename Action>
void FenetreQuestions::Demande(Action action) {
    AppelleModele(this, passerelle_, editeur_, [action](EditeurQuestions& e) {
        action(e);
        // The snapshot is taken on the engine side, so the window-side lambda only reads copied
        // values.
        return [vue = VueDe(e)](FenetreQuestions& f) { f.Affiche(vue); };
    });
}

std::vector<std::string> FenetreQuestions::TextesDesBoites() const {
    std::vector<std::string> textes;
    for (const QLineEdit* b : boites_) textes.push_back(DepuisQString(b->text()));
    return textes;
}

void FenetreQuestions::Affiche(const Vue& vue) {
    const VueQuestions& v = vue.Questions;
    // One palette for every box: red text in browse mode, dark blue in edit mode.
    QPalette palette = boites_.front()->palette();
    palette.setColor(QPalette::Text, v.modeEdition ? kBleuEdition : kRougeConsultation);
    for (std::size_t i = 0; i < boites_.size(); ++i) {
        // Signals are blocked while the text is replaced by program.
        const QSignalBlocker bloque(boites_[i]);
        // The editor may send fewer strings than there are boxes; the extra boxes are cleared.
        boites_[i]->setText(i < v.boites.size() ? VersQString(v.boites[i]) : QString());
        boites_[i]->setReadOnly(!v.modeEdition);
        boites_[i]->setPalette(palette);
    }
    const std::initializer_list<QWidget*> consultation{precedente_, Suivante_, Modifier_, nouvelle_, AllerA_, Text1_};
    const std::initializer_list<QWidget*> edition{Valider_, Annuler_};
    // One set goes before the other shows: both at once would widen the window for good.
    for (QWidget* w : v.modeEdition ? consultation : edition) w->setVisible(false);
    for (QWidget* w : v.modeEdition ? edition : consultation) w->setVisible(true);
    Command1_->setEnabled(vue.Command1Actif);
    precedente_->setEnabled(v.precedenteActif);
    Suivante_->setEnabled(v.suivanteActif);
    numquest_->setText(QString::number(v.numquest));
    nombreq_->setText(QString::number(v.nombreq));
    nombreq_->setVisible(v.nombreqVisible);
    Label2_->setVisible(v.nombreqVisible);
}

bool FenetreQuestions::eventFilter(QObject* objet, QEvent* e) {
    if (objet == Text1_ && (e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease)) {
        auto* touche = static_cast<QKeyEvent*>(e);
        const int code = CodeToucheVB(touche->key(), touche->modifiers());
        // Enter on key press goes to the editor's Text1_KeyDown, which reports whether the box
        // should be emptied. Returning true consumes the key so the line edit does not also handle
        // it.
        if (e->type() == QEvent::KeyPress && code == kToucheEntree) {
            AppelleModele(this, passerelle_, editeur_,
                          [code, texte = DepuisQString(Text1_->text())](EditeurQuestions& editeur) {
                              const bool vide = editeur.Text1_KeyDown(code, texte);
                              return [vide, vue = VueDe(editeur)](FenetreQuestions& f) {
                                  if (vide) f.Text1_->clear();
                                  f.Affiche(vue);
                              };
                          });
            return true;
        }
        // On release, the static Text1_KeyUp decides from the key code alone, directly on the GUI
        // thread; auto-repeat releases are ignored.
        if (e->type() == QEvent::KeyRelease && !touche->isAutoRepeat() && EditeurQuestions::Text1_KeyUp(code))
            Text1_->clear();
    }
    return QWidget::eventFilter(objet, e);
}

void FenetreQuestions::closeEvent(QCloseEvent* e) {
    // The shared_ptr copy keeps the editor alive for Form_Unload even though the window is deleted
    // on close; the close is accepted without waiting for the engine.
    passerelle_.VersMoteur([editeur = editeur_] { editeur->Form_Unload(); });
    e->accept();
}

} // namespace zq
