/*
 * Builds the support message window, the modal room message dialog and three small information
 * windows, with a label that reports clicks. FenetreMessage keeps its MessageSupport behind a
 * shared pointer and runs every step through Demande. The Vue each step returns drives Affiche,
 * which restarts the reply timer on each new send and recolours and moves the status frame. The
 * timer's tick reports which send went unanswered, using the number Affiche last recorded in
 * attendu_.
 */
#include "editorsui/FenetresSalle.h"

#include "editorsui/ElementsFenetre.h"
#include "platform/Cp1252.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace zq {
namespace {

// VB colours keep blue in the high byte.
QColor CouleurVb(std::uint32_t bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

} // namespace

// Emits clicked only for a left-button release inside the label, so a press dragged off before
// release does nothing; the base handler runs either way.
void LabelCliquable::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit clicked();
    QLabel::mouseReleaseEvent(e);
}

FenetreMessage::FenetreMessage(Sommeil& sommeil, FabriqueMinuteries& minuteries, AppelsMessageSupport appels,
                               QWidget* parent, Passerelle passerelle)
    : QWidget(parent, Qt::Window), passerelle_(std::move(passerelle)),
      support_(std::make_shared<MessageSupport>(sommeil, std::move(appels))),
      attenteReponse_(minuteries.Cree(MessageSupport::kDelaiReponseMs)) {
    setObjectName("Message");
    setWindowTitle(QString::fromUtf8("Envoi d'un message au suport"));
    setAttribute(Qt::WA_DeleteOnClose);
    Pseudo_ = Champ("Pseudo", this);
    Visio_ = Champ("Visio", this);
    Email_ = Champ("Email", this);
    Texte_ = new QPlainTextEdit(this);
    Texte_->setObjectName("Texte");
    // The button starts blank; its caption and state come from the editor in Affiche.
    Envoi_ = Bouton("Envoi", "", this);

    auto* grille = new QGridLayout(this);
    grille->addWidget(Etiquette("Cette fenêtre vous permet de rédiger un message à l'intention de l'équipe support du "
                                "robot. Soyez le plus clair possible dans la description du problème. Remplissez tous "
                                "les champs !",
                                this),
                      0, 0, 1, 2);
    grille->addWidget(Etiquette("Pseudo :", this), 1, 0);
    grille->addWidget(Pseudo_, 1, 1);
    grille->addWidget(Etiquette("Visio :", this), 2, 0);
    grille->addWidget(Visio_, 2, 1);
    grille->addWidget(Etiquette("Email :", this), 3, 0);
    grille->addWidget(Email_, 3, 1);
    grille->addWidget(Etiquette("Texte du message ", this), 4, 0, 1, 2);
    grille->addWidget(Texte_, 5, 0, 1, 2);
    grille->addWidget(Envoi_, 6, 0, 1, 2);
    // Frame1's own place; the frame itself stays outside the layout, since it moves over the box Texte.
    zoneStatut_ = new QWidget(this);
    // Affiche copies this 50-pixel-tall place onto Frame1 for the normal position.
    zoneStatut_->setFixedHeight(50);
    grille->addWidget(zoneStatut_, 7, 0, 1, 2);

    // Parented to the window but kept out of the grid, so the setGeometry calls in Affiche alone
    // decide where it sits.
    Frame1_ = new QFrame(this);
    Frame1_->setObjectName("Frame1");
    Label7_ = new QLabel(Frame1_);
    Label7_->setObjectName("Label7");
    Label7_->setWordWrap(true);
    Label7_->setAlignment(Qt::AlignCenter);
    (new QVBoxLayout(Frame1_))->addWidget(Label7_);

    // All four texts, the message body included, are captured on the widgets' side before the send
    // is handed to the editor.
    connect(Envoi_, &QPushButton::clicked, this, [this] {
        Demande([pseudo = DepuisQString(Pseudo_->text()), visio = DepuisQString(Visio_->text()),
                 email = DepuisQString(Email_->text()), texte = DepuisQString(Texte_->toPlainText())](
                    MessageSupport& s) { s.Envoi(pseudo, visio, email, texte); });
    });
    // Disabling first makes each wait fire once; the number of the awaited send is passed so the
    // editor is told which send got no reply.
    attenteReponse_->SurTick([this] {
        attenteReponse_->SetEnabled(false);
        Demande([numero = attendu_](MessageSupport& s) { s.SansReponse(numero); });
    });
    Demande([](MessageSupport& s) { s.Charge(); });
}

template <typename Action>
void FenetreMessage::Demande(Action action) {
    AppelleModele(this, passerelle_, support_, [action](MessageSupport& s) {
        action(s);
        return [vue = VueDe(s)](FenetreMessage& f) { f.Affiche(vue); };
    });
}

// Shows the transmitted state through the same path as the other steps, so Affiche updates the
// frame and the timer.
void FenetreMessage::MessageTransmis() {
    Demande([](MessageSupport& s) { s.MontreMessageTransmis(); });
}

void FenetreMessage::Affiche(const Vue& vue) {
    // With no reply awaited the timer is stopped; while awaiting, it restarts only when the send
    // number changes, so repeated calls for the same send do not extend its wait.
    if (!vue.EnAttente) {
        attenteReponse_->SetEnabled(false);
    } else if (vue.NumeroEnvoi != attendu_) {
        // A new send: its own wait starts.
        attendu_ = vue.NumeroEnvoi;
        attenteReponse_->SetEnabled(false);
        attenteReponse_->SetEnabled(true);
    }
    Envoi_->setText(VersQString(vue.CaptionEnvoi));
    Envoi_->setEnabled(vue.EnvoiActif);
    Label7_->setText(VersQString(vue.Label7));
    // Blank until there is something to say.
    Frame1_->setAutoFillBackground(!vue.Label7.empty());
    QPalette p = Frame1_->palette();
    p.setColor(QPalette::Window, CouleurVb(vue.CouleurCadre));
    Frame1_->setPalette(p);
    QPalette pl = Label7_->palette();
    pl.setColor(QPalette::WindowText, CouleurVb(vue.CouleurLabel7));
    Label7_->setPalette(pl);
    // Texte's geometry is read on each call, so the frame follows the box's current place.
    const QRect zone = Texte_->geometry();
    switch (vue.Cadre) {
    case MessageSupport::PlaceCadre::Normale: Frame1_->setGeometry(zoneStatut_->geometry()); break;
    case MessageSupport::PlaceCadre::SurTexte: Frame1_->setGeometry(zone); break;
    case MessageSupport::PlaceCadre::HautDeTexte:
        // The top band of Texte, at most 60 pixels tall: a box 200 pixels tall gives a 60-pixel
        // band, one 40 pixels tall is covered whole.
        Frame1_->setGeometry(zone.left(), zone.top(), zone.width(), qMin(zone.height(), 60));
        break;
    }
    Frame1_->show();
    // Raised so it is drawn above Texte when placed over it.
    Frame1_->raise();
}

FenetreMessageEnRoom::FenetreMessageEnRoom(SortieSalle& sortie, QWidget* parent, Passerelle passerelle)
    : QDialog(parent), passerelle_(std::move(passerelle)), console_(std::make_shared<ConsoleSalle>(sortie)) {
    setObjectName("Messageenroom");
    setWindowTitle("Envoi de message en room");
    // Modal: other windows take no input while the line is typed.
    setModal(true);
    ligne_ = Champ("ligne", this);
    auto* l = new QVBoxLayout(this);
    l->addWidget(Etiquette("Tapez le texte à ajouter, en terminant par \"Entrée\" pour envoyer", this));
    l->addWidget(ligne_);
    l->addWidget(Etiquette("Cliquez sur une commande au besoin  :", this));
    auto* commandes = new QHBoxLayout;
    // One clickable label per entry of kCommandes; the label shows the trimmed text, while a click
    // puts the untrimmed text into the line, focusing it first when the command asks.
    for (const ConsoleSalle::Commande& c : ConsoleSalle::kCommandes) {
        auto* label = new LabelCliquable(QString::fromUtf8(c.texte).trimmed(), this);
        label->setObjectName(c.label);
        label->setCursor(Qt::PointingHandCursor);
        commandes->addWidget(label);
        connect(label, &LabelCliquable::clicked, this, [this, c] {
            if (c.prendFocus) ligne_->setFocus();
            ligne_->setText(QString::fromUtf8(c.texte));
        });
    }
    l->addLayout(commandes);
    // Enter sends; the dialog's default button must not take it first.
    connect(ligne_, &QLineEdit::returnPressed, this, [this] {
        // The console pointer and the line are captured by value, so the queued send stays valid
        // after accept closes the dialog.
        passerelle_.VersMoteur([c = console_, ligne = DepuisQString(ligne_->text())] { c->Entree(ligne); });
        accept();
    });
}

FenetreSalleConnectee::FenetreSalleConnectee(const std::string& nomSalle, QWidget* parent)
    : QWidget(parent, Qt::Window) {
    setObjectName("sallconn");
    setWindowTitle(QString::fromUtf8("Salle connectée"));
    setAttribute(Qt::WA_DeleteOnClose);
    // The room name is set once, at construction.
    auto* Nomsalle = new QLabel(VersQString(nomSalle), this);
    Nomsalle->setObjectName("Nomsalle");
    auto* Command1 = Bouton("Command1", "Fermer", this);
    auto* l = new QVBoxLayout(this);
    auto* ligne = new QHBoxLayout;
    ligne->addWidget(Etiquette("Le robot est connecté sur la salle ", this));
    ligne->addWidget(Nomsalle, 1);
    l->addLayout(ligne);
    l->addWidget(Command1);
    connect(Command1, &QPushButton::clicked, this, &QWidget::close);
}

// Has no close button and no WA_DeleteOnClose, so closing it only hides it.
FenetreAideQuestionPiege::FenetreAideQuestionPiege(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName("AideQuestionPiege");
    setWindowTitle(QString::fromUtf8("Aide question piège"));
    auto* l = new QVBoxLayout(this);
    l->addWidget(Etiquette("Cette fonctionnalité est un gag : si elle est activée, une des questions posée à "
                           "intervalle régulier (définie par l'utilisateur) est un piège : celui qui y répond est "
                           "kické, ! Cela dépend toutefois de la couleur du robot et de l'utilisateur ...",
                           this));
}

FenetreInstructionsMod::FenetreInstructionsMod(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName("InstructionsMod");
    setWindowTitle(QString::fromUtf8("Instructions de la modération participative"));
    setAttribute(Qt::WA_DeleteOnClose);
    // A clickable label showing the style's standard close icon at 32 by 32; clicking it closes
    // the window, which is then deleted.
    auto* Image5 = new LabelCliquable(this);
    Image5->setObjectName("Image5");
    Image5->setPixmap(style()->standardIcon(QStyle::SP_DialogCloseButton).pixmap(32, 32));
    Image5->setCursor(Qt::PointingHandCursor);
    auto* l = new QVBoxLayout(this);
    l->addWidget(
        Etiquette("Rappel : seuls les users en couleur peuvent envoyer une message en privé au robot !", this));
    l->addWidget(Image5, 0, Qt::AlignRight);
    connect(Image5, &LabelCliquable::clicked, this, &QWidget::close);
}

} // namespace zq
