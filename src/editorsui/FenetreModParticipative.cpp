/*
 * Qt window over an EditeurModParticipative held in a shared pointer: four groups of option
 * buttons and the List1 log. Every operator click and every refresh goes through Demande. Demande
 * runs the action on the engine thread, reads Form_Load's checks and List1 there, and passes them
 * back to Affiche on the GUI thread. The editor is given a callback that posts Actualise to the
 * GUI thread whenever a room command or a sanction changes things. That post is dropped once the
 * window is gone.
 */
#include "editorsui/FenetreModParticipative.h"

#include "desktop/Placement.h"
#include "editorsui/ElementsFenetre.h"
#include "platform/Cp1252.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace zq {
namespace {

// These are the object name and the label of one radio button.
struct Option {
    const char* nom;
    const char* texte;
};

// A frame of option buttons, numbered from 1 in the group.
QButtonGroup* Cadre(const char* titre, const char* question, std::initializer_list<Option> options, QWidget* parent,
                    QLayout* dans) {
    // The frame goes into `dans`. The question label is added only when question is not null.
    auto* cadre = new QGroupBox(QString::fromUtf8(titre), parent);
    auto* l = new QVBoxLayout(cadre);
    if (question) {
        auto* q = new QLabel(QString::fromUtf8(question), cadre);
        q->setWordWrap(true);
        l->addWidget(q);
    }
    auto* groupe = new QButtonGroup(cadre);
    // Ids start at 1. The id is what idClicked hands to the editor's *_Click and what Affiche
    // matches. In "Nb de votes requis", id 1 is "2" and id 4 is "5".
    int id = 1;
    for (const Option& o : options) {
        auto* b = new QRadioButton(QString::fromUtf8(o.texte), cadre);
        b->setObjectName(o.nom);
        groupe->addButton(b, id++);
        l->addWidget(b);
    }
    // The group's parent is the frame, so it dies with the window.
    dans->addWidget(cadre);
    return groupe;
}

void Coche(QButtonGroup* groupe, int id) {
    // No option checked is a state a group keeps only without exclusivity.
    groupe->setExclusive(false);
    // Every button whose id differs is unchecked, so an id outside the group, such as 0, leaves
    // none checked. setChecked emits no idClicked.
    for (QAbstractButton* b : groupe->buttons()) b->setChecked(groupe->id(b) == id);
    // Turning exclusivity back on does not check any button, so an empty state holds until a
    // click.
    groupe->setExclusive(true);
}

QLabel* Notice(const char* texte, QWidget* parent) {
    auto* l = new QLabel(QString::fromUtf8(texte), parent);
    l->setWordWrap(true);
    return l;
}

} // namespace

FenetreModParticipative::FenetreModParticipative(ModerationParticipative& moderation, const ReglagesModPart& reglages,
                                                 const VueModParticipative& journal, Dialogues& dialogues,
                                                 QWidget* parent, Passerelle passerelle)
    : QWidget(parent, Qt::Window), passerelle_(std::move(passerelle)),
      editeur_(std::make_shared<EditeurModParticipative>(
          moderation, reglages, journal, dialogues,
          // A room command or a sanction while the window is open: show it.
          [passerelle = passerelle_, garde = QPointer<FenetreModParticipative>(this)] {
              // The callback may run on the engine thread. VersGui moves the refresh to the GUI
              // thread, where the QPointer is checked.
              passerelle.VersGui(nullptr, [garde] {
                  if (garde) garde->Actualise();
              });
          })) {
    setObjectName("ModParticipative");
    setWindowTitle(QString::fromUtf8("Modération participative"));

    auto* l = new QVBoxLayout(this);
    l->addWidget(Notice("Ce module permet aux users présents en salle, bleus ou noirs, de voter pour kicker, punir, "
                        "couper le micro d'un user donné. C'est à vous de choisir l'action possible et le nombre de "
                        "votes nécessaires.Une fois un vote donné contre quelqu'un, le vote reste actif pendant 10 "
                        "minutes et est ensuite oublié. Une fois le nombre de votes requis atteint en moins de 10 mn "
                        "et la sanction prise, les votes sont remis à zéro. Chaque user reçoit une confirmation de son "
                        "vote, en message privé ou public. En public, le pseudo du votant n'est pas affiché.",
                        this));
    auto* options = new QHBoxLayout;
    l->addLayout(options);
    OptionNbVote_ =
        Cadre("Nb de votes requis", nullptr,
              {{"OptionNbVote1", "2"}, {"OptionNbVote2", "3"}, {"OptionNbVote3", "4"}, {"OptionNbVote4", "5"}}, this,
              options);
    OptionAction_ = Cadre("Action", nullptr,
                          {{"OptionAction1", "Block micro"}, {"OptionAction2", "Punish"}, {"OptionAction3", "Kick"}},
                          this, options);
    OptionPunish_ = Cadre("Récidive", "Punish si récidive avant 5 mn ?",
                          {{"OptionPunish1", "oui"}, {"OptionPunish2", "non"}}, this, options);
    OptionVoteNoir_ = Cadre("Restriction noirs", "Les users en noir peuvent voter ?",
                            {{"OptionVoteNoir1", "oui"}, {"OptionVoteNoir2", "non"}}, this, options);
    auto* confirmation =
        Cadre("Confirmation de vote", nullptr, {{"Option4", "En privé"}, {"Option5", "Sur la room"}}, this, options);
    // Only the first confirmation option is checked here; Affiche never redraws this group.
    confirmation->button(1)->setChecked(true);

    l->addWidget(Notice("Derniers votes et actions", this));
    List1_ = new QListWidget(this);
    List1_->setObjectName("List1");
    l->addWidget(List1_);
    l->addWidget(Notice("Attention !! Le robot doit être vert ou rouge pour pouvoir agir ! Dans le cas contraire ce "
                        "module se désactivera.",
                        this));
    auto* bas = new QHBoxLayout;
    l->addLayout(bas);
    auto* ReyCommand1 = new QPushButton(QString::fromUtf8("Instructions"), this);
    ReyCommand1->setObjectName("ReyCommand1");
    auto* Image1 = new QToolButton(this);
    Image1->setObjectName("Image1");
    Image1->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    Image1->setAutoRaise(true);
    bas->addWidget(ReyCommand1);
    bas->addStretch();
    bas->addWidget(Image1);

    // idClicked comes from the operator only; showing the settings calls no handler.
    connect(OptionNbVote_, &QButtonGroup::idClicked, this,
            [this](int i) { Demande([i](EditeurModParticipative& e) { e.OptionNbVote_Click(i); }); });
    connect(OptionAction_, &QButtonGroup::idClicked, this,
            [this](int i) { Demande([i](EditeurModParticipative& e) { e.OptionAction_Click(i); }); });
    connect(OptionPunish_, &QButtonGroup::idClicked, this,
            [this](int i) { Demande([i](EditeurModParticipative& e) { e.OptionPunish_Click(i); }); });
    connect(OptionVoteNoir_, &QButtonGroup::idClicked, this,
            [this](int i) { Demande([i](EditeurModParticipative& e) { e.OptionVoteNoir_Click(i); }); });
    // Only a window made by Ouvre is deleted by this close. Any other one is only hidden.
    connect(Image1, &QToolButton::clicked, this, &QWidget::close);
    connect(ReyCommand1, &QPushButton::clicked, this, &FenetreModParticipative::InstructionsDemandees);

    // The groups stay unchecked and the log stays empty until the first reply.
    Actualise();
}

FenetreModParticipative* FenetreModParticipative::Ouvre(ModerationParticipative& moderation,
                                                        const ReglagesModPart& reglages,
                                                        const VueModParticipative& journal, Dialogues& dialogues,
                                                        QWidget& fenetreParametres, Passerelle passerelle) {
    auto* fenetre =
        new FenetreModParticipative(moderation, reglages, journal, dialogues, nullptr, std::move(passerelle));
    // Unlike the rights window, this one gets WA_DeleteOnClose here rather than in its
    // constructor.
    fenetre->setAttribute(Qt::WA_DeleteOnClose);
    CentreFenetre(*fenetre, fenetreParametres);
    fenetre->show();
    return fenetre;
}

void FenetreModParticipative::Actualise() {
    // With an empty action, Demande simply reads the current checks and log.
    Demande([](EditeurModParticipative&) {});
}

template <typename Action>
void FenetreModParticipative::Demande(Action action) {
    // The action is copied into the lambda, since it runs later on the engine thread.
    AppelleModele(this, passerelle_, editeur_, [action](EditeurModParticipative& e) {
        action(e);
        // Form_Load is called after every action, and its result is the set of checks the window
        // shows. Both it and the List1 copy are taken on the engine thread.
        return [vue = Vue{e.Form_Load(), e.List1()}](FenetreModParticipative& f) { f.Affiche(vue); };
    });
}

void FenetreModParticipative::Affiche(const Vue& vue) {
    const CochesModParticipative& c = vue.Coches;
    // An unknown number leaves that whole group unchecked.
    Coche(OptionNbVote_, c.OptionNbVote);
    Coche(OptionAction_, c.OptionAction);
    Coche(OptionPunish_, c.OptionPunish);
    Coche(OptionVoteNoir_, c.OptionVoteNoir);
    const QSignalBlocker bloque(List1_);
    // The log is rebuilt in full on every refresh, from the copy taken on the engine thread.
    List1_->clear();
    for (const auto& ligne : vue.List1) List1_->addItem(VersQString(ligne));
}

} // namespace zq
