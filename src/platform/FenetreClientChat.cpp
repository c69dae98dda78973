/*
 * Shows a chat client's state in a Qt window and lets the operator speak in its room. The
 * constructor builds the widgets, ties six of them to the client's handles in the TableFenetres,
 * and wires the buttons to the client. The client's observer and the text hook on the robot's
 * input handle both call Rafraichit. Rafraichit copies the room text, the input text, the sent
 * lines and the microphone state into the widgets. The destructor removes both hooks.
 */
#include "platform/FenetreClientChat.h"

#include "platform/Cp1252.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace zq {
namespace {

// Converts cp1252 bytes for display, turns CRLF into LF and drops one final newline: "a\r\nb\r\n"
// becomes "a\nb", while "a\n\n" keeps one newline.
QString PourAffichage(const std::string& cp) {
    QString s = VersQString(cp);
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (s.endsWith(QLatin1Char('\n'))) s.chop(1);
    return s;
}

} // namespace

FenetreClientChat::FenetreClientChat(ClientChat& client, TableFenetres& table, QWidget* parent)
    : QWidget(parent), client_(client), table_(table) {
    setObjectName(QStringLiteral("FenetreClientChat"));
    setWindowTitle(VersQString(client_.Reglages().titre));

    // The label takes the address handle's text once, here; Rafraichit does not update it.
    adresse_ = new QLabel(VersQString(table_.GetWindowText(client_.hAdresse())), this);
    adresse_->setObjectName(QStringLiteral("adresse"));

    // The chat panel: its title, as on the site, stands just above the room text.
    panneau_ = new QWidget(this);
    panneau_->setObjectName(QStringLiteral("panneau"));
    titre_ = new QLabel(VersQString(client_.Reglages().titre), panneau_);
    titre_->setObjectName(QStringLiteral("titreSalon"));
    texteSalon_ = new QPlainTextEdit(panneau_);
    texteSalon_->setObjectName(QStringLiteral("texteSalon"));
    texteSalon_->setReadOnly(true);
    saisieRobot_ = new QLineEdit(panneau_);
    saisieRobot_->setObjectName(QStringLiteral("saisieRobot"));
    saisieRobot_->setReadOnly(true);
    micro_ = new QCheckBox(QStringLiteral("Bouton micro actif"), panneau_);
    micro_->setObjectName(QStringLiteral("microActif"));
    auto* dispoPanneau = new QVBoxLayout(panneau_);
    dispoPanneau->addWidget(titre_);
    dispoPanneau->addWidget(texteSalon_, 1);
    dispoPanneau->addWidget(saisieRobot_);
    dispoPanneau->addWidget(micro_);

    envoisRobot_ = new QListWidget(this);
    envoisRobot_->setObjectName(QStringLiteral("envoisRobot"));

    pseudo_ = new QLineEdit(this);
    pseudo_->setObjectName(QStringLiteral("pseudo"));
    pseudo_->setPlaceholderText(QStringLiteral("Pseudo"));
    texte_ = new QLineEdit(this);
    texte_->setObjectName(QStringLiteral("texte"));
    boutonPublic_ = new QPushButton(QStringLiteral("Public"), this);
    boutonPublic_->setObjectName(QStringLiteral("boutonPublic"));
    boutonPrive_ = new QPushButton(QStringLiteral("Privé au robot"), this);
    boutonPrive_->setObjectName(QStringLiteral("boutonPrive"));
    boutonEntre_ = new QPushButton(QStringLiteral("Entre"), this);
    boutonEntre_->setObjectName(QStringLiteral("boutonEntre"));
    auto* ligne = new QHBoxLayout;
    ligne->addWidget(pseudo_);
    ligne->addWidget(texte_, 1);
    ligne->addWidget(boutonPublic_);
    ligne->addWidget(boutonPrive_);
    ligne->addWidget(boutonEntre_);

    auto* dispo = new QVBoxLayout(this);
    dispo->addWidget(adresse_);
    dispo->addWidget(panneau_, 3);
    dispo->addWidget(new QLabel(QStringLiteral("Ce que le robot tape :"), this));
    dispo->addWidget(envoisRobot_, 1);
    dispo->addLayout(ligne);
    resize(640, 520);

    // Each of the client's handles is tied to the widget that shows it, and the top handle to this
    // window itself.
    table_.AssocieWidget(client_.hHaut(), this);
    table_.AssocieWidget(client_.hAdresse(), adresse_);
    table_.AssocieWidget(client_.hPanneau(), panneau_);
    table_.AssocieWidget(client_.hTexte(), texteSalon_);
    table_.AssocieWidget(client_.hSaisie(), saisieRobot_);
    table_.AssocieWidget(client_.hMicro(), micro_);

    connect(boutonPublic_, &QPushButton::clicked, this, &FenetreClientChat::Public);
    connect(texte_, &QLineEdit::returnPressed, this, &FenetreClientChat::Public);
    connect(boutonPrive_, &QPushButton::clicked, this, &FenetreClientChat::Prive);
    connect(boutonEntre_, &QPushButton::clicked, this, &FenetreClientChat::EntreDansLaSalle);
    // Rafraichit blocks this signal while it sets the box, so the client's own state is not sent
    // back to it.
    connect(micro_, &QCheckBox::toggled, this, [this](bool actif) { client_.ActiveMicro(actif); });

    // Both hooks capture this, so the destructor must clear them; the last Rafraichit fills the
    // widgets before any hook fires.
    client_.PoseObservateur([this] { Rafraichit(); });
    table_.PoseCrochetTexte(client_.hSaisie(), [this] { Rafraichit(); });
    Rafraichit();
}

FenetreClientChat::~FenetreClientChat() {
    client_.PoseObservateur({});
    table_.PoseCrochetTexte(client_.hSaisie(), {});
}

void FenetreClientChat::Rafraichit() {
    // The room text is replaced only when it changed, since setPlainText resets the view; after a
    // change the view jumps to the last line.
    if (client_.Texte() != texteAffiche_) {
        texteAffiche_ = client_.Texte();
        texteSalon_->setPlainText(PourAffichage(texteAffiche_));
        texteSalon_->verticalScrollBar()->setValue(texteSalon_->verticalScrollBar()->maximum());
    }
    // A buffer of 1 << 20 reads up to 1048575 characters, well past the 256 default that would cut
    // the input short.
    saisieRobot_->setText(VersQString(table_.GetWindowText(client_.hSaisie(), 1 << 20)));

    const auto& envois = client_.Envois();
    // Only new sent lines are appended; if the client holds fewer than shown, the list is rebuilt.
    // With 5 shown and 3 held, it clears and adds 3; with 3 shown and 5 held, it adds entries 3
    // and 4.
    if (static_cast<std::size_t>(envoisRobot_->count()) > envois.size()) envoisRobot_->clear();
    for (auto i = static_cast<std::size_t>(envoisRobot_->count()); i < envois.size(); ++i) {
        envoisRobot_->addItem(PourAffichage(envois[i].texte));
    }
    envoisRobot_->scrollToBottom();

    // The blocker is released when the method returns.
    const QSignalBlocker bloque(micro_);
    micro_->setChecked(client_.MicroActif());
}

// Needs a pseudo that is not blank after trimming and a nonempty text; the pseudo is sent trimmed
// and the text as typed. The Return key in the text box also lands here.
void FenetreClientChat::Public() {
    if (pseudo_->text().trimmed().isEmpty() || texte_->text().isEmpty()) return;
    client_.DitPublic(DepuisQString(pseudo_->text().trimmed()), DepuisQString(texte_->text()));
    texte_->clear();
}

// Same checks and clearing as Public, but the line goes to the client as private.
void FenetreClientChat::Prive() {
    if (pseudo_->text().trimmed().isEmpty() || texte_->text().isEmpty()) return;
    client_.DitPrive(DepuisQString(pseudo_->text().trimmed()), DepuisQString(texte_->text()));
    texte_->clear();
}

// Entering needs only a non-blank pseudo; the text box is left as it is.
void FenetreClientChat::EntreDansLaSalle() {
    if (pseudo_->text().trimmed().isEmpty()) return;
    client_.Entre(DepuisQString(pseudo_->text().trimmed()));
}

} // namespace zq
