/*
 * Shows a ClientChat as a desktop window: the room text, what the robot types, the robot's sends,
 * and a row where the operator types as a visitor. Changes reported by the client or by the
 * table's text hook may come from another thread, so they are funnelled to the GUI thread. There,
 * Rafraichit copies the shared state under the table's lock and updates the widgets after
 * releasing it. The window registers its widgets with the screen so a point can be traced back to
 * the client's window handles, and it removes every registration in its destructor.
 */
#include "desktop/FenetreClientChat.h"

#include "desktop/BoiteMessage.h"
#include "desktop/Placement.h"
#include "platform/Cp1252.h"
#include "platform/Dialogues.h"
#include "platform/FinProgramme.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>
#include <QThread>
#include <QVBoxLayout>
#include <algorithm>

namespace zq {
namespace {

// One room line as one block of the text: a line break inside it stays a break, not a new block,
// so that the window counts its lines as the room does.
QString LigneAffichee(const std::string& cp) {
    // CR LF is collapsed first so that one break becomes one line separator, not two; a line
    // separator keeps the room line as a single text block.
    QString s = VersQString(cp);
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    for (QChar& c : s)
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) c = QChar::LineSeparator;
    return s;
}

QString PourAffichage(const std::string& cp) {
    QString s = VersQString(cp);
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Drops one trailing line break, so a send that ends with one shows no blank last line in its
    // list item.
    if (s.endsWith(QLatin1Char('\n'))) s.chop(1);
    return s;
}

} // namespace

FenetreClientChat::FenetreClientChat(ClientChat& client, TableFenetres& table, QWidget* parent)
    : QWidget(parent), client_(client), table_(table) {
    setObjectName(QStringLiteral("FenetreClientChat"));
    setWindowTitle(VersQString(client_.Reglages().titre));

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
    // Lines are only appended and dropped: nothing to undo, and no history growing with the room.
    texteSalon_->setUndoRedoEnabled(false);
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
    // Low on the screen: the settings window opens centred, and the typing row must stay in view
    // when no window manager brings this window back to the front.
    if (const QScreen* ecran = screen()) move(PositionEnBasAGauche(size(), ecran->availableGeometry()));

    // Each client handle is linked to the widget that plays its part, with the window itself for
    // the top handle; the table then answers points through ecran_.
    ecran_.Associe(client_.hHaut(), this);
    ecran_.Associe(client_.hAdresse(), adresse_);
    ecran_.Associe(client_.hPanneau(), panneau_);
    ecran_.Associe(client_.hTexte(), texteSalon_);
    ecran_.Associe(client_.hSaisie(), saisieRobot_);
    ecran_.Associe(client_.hMicro(), micro_);
    table_.PoseEcran(&ecran_);

    connect(boutonPublic_, &QPushButton::clicked, this, &FenetreClientChat::Public);
    connect(texte_, &QLineEdit::returnPressed, this, &FenetreClientChat::Public);
    connect(boutonPrive_, &QPushButton::clicked, this, &FenetreClientChat::Prive);
    connect(boutonEntre_, &QPushButton::clicked, this, &FenetreClientChat::EntreDansLaSalle);
    connect(micro_, &QCheckBox::toggled, this, [this](bool actif) { client_.ActiveMicro(actif); });

    // The hooks are installed last, once every widget they refresh exists, and the first
    // Rafraichit fills the window with the state already present.
    client_.PoseObservateur([this] { DemandeRafraichissement(); });
    table_.PoseCrochetTexte(client_.hSaisie(), [this] { DemandeRafraichissement(); });
    Rafraichit();
}

FenetreClientChat::~FenetreClientChat() {
    // Clears the client's observer, the text hook and the screen under the table's lock, so no
    // later change reaches this window through them once it is destroyed.
    const std::lock_guard verrou(table_.Verrou());
    client_.PoseObservateur({});
    table_.PoseCrochetTexte(client_.hSaisie(), {});
    table_.PoseEcran(nullptr);
}

void FenetreClientChat::DemandeRafraichissement() {
    // On the GUI thread the refresh runs at once; from any other thread it is queued to the
    // window's thread.
    if (QThread::currentThread() == thread()) return Rafraichit();
    // One refresh queued at a time, however fast the robot types.
    if (rafraichissementDemande_.exchange(true)) return;
    // The window is the context of the queued call, so Qt drops the call if the window is
    // destroyed first. The flag is cleared before refreshing, so a change that arrives during the
    // refresh queues a new one instead of being lost.
    QMetaObject::invokeMethod(
        this,
        [this] {
            rafraichissementDemande_ = false;
            Rafraichit();
        },
        Qt::QueuedConnection);
}

// Line counters are absolute: the room holds lines premiere up to fin, excluding fin, and
// premiereAffichee_ and finAffichee_ record the range shown. Only lines not yet shown are fetched,
// starting from the later of the last shown end and the room's first line.
void FenetreClientChat::Rafraichit() {
    std::uint64_t premiere = 0;
    std::uint64_t fin = 0;
    std::vector<std::string> nouvelles;
    std::string saisie;
    std::vector<QString> nouveauxEnvois;
    bool micro = false;
    bool effaceEnvois = false;
    {
        const std::lock_guard verrou(table_.Verrou());
        premiere = client_.PremiereLigne();
        fin = client_.LignesEcrites();
        if (fin != finAffichee_ || premiere != premiereAffichee_)
            nouvelles = client_.LignesDepuis(std::max(finAffichee_, premiere));
        saisie = table_.GetWindowText(client_.hSaisie(), 1 << 20);
        const auto& envois = client_.Envois();
        auto deja = static_cast<std::size_t>(envoisRobot_->count());
        // When the robot's send list is shorter than what is shown, the list is cleared and
        // refilled from its start.
        if (deja > envois.size()) {
            effaceEnvois = true;
            deja = 0;
        }
        for (auto i = deja; i < envois.size(); ++i) nouveauxEnvois.push_back(PourAffichage(envois[i].texte));
        micro = client_.MicroActif();
    }
    if (fin != finAffichee_ || premiere != premiereAffichee_) {
        // Of the lines shown, those the room dropped since (the room only ever drops its oldest).
        MetAJourSalon(std::min(premiere, finAffichee_) - premiereAffichee_, nouvelles);
        premiereAffichee_ = premiere;
        finAffichee_ = fin;
        // Keeps the newest room line in view after each change.
        texteSalon_->verticalScrollBar()->setValue(texteSalon_->verticalScrollBar()->maximum());
    }
    saisieRobot_->setText(VersQString(saisie));
    if (effaceEnvois) envoisRobot_->clear();
    for (const auto& envoi : nouveauxEnvois) envoisRobot_->addItem(envoi);
    envoisRobot_->scrollToBottom();

    // Blocks the toggled signal, so that mirroring the client's state does not call ActiveMicro
    // back.
    const QSignalBlocker bloque(micro_);
    micro_->setChecked(micro);
}

// Relies on one text block per room line, which LigneAffichee keeps, so removing the first
// retirees blocks removes exactly the dropped lines.
void FenetreClientChat::MetAJourSalon(std::uint64_t retirees, const std::vector<std::string>& nouvelles) {
    QTextDocument& document = *texteSalon_->document();
    // Uses the counters as they were before this refresh, since Rafraichit updates them only after
    // this call returns.
    const std::uint64_t restantes = finAffichee_ - premiereAffichee_ - retirees;
    if (restantes == 0) {
        document.clear();
    } else if (retirees > 0) {
        QTextCursor debut(&document);
        // Selecting forward over retirees blocks takes those lines together with their breaks, so
        // the next kept line becomes the first block.
        debut.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor, static_cast<int>(retirees));
        debut.removeSelectedText();
    }
    if (nouvelles.empty()) return;
    // One block per line: the first new line opens a block unless the text is empty.
    QString ajout;
    for (std::size_t i = 0; i < nouvelles.size(); ++i) {
        // A break goes before every new line except the first one added to an empty text, so no
        // empty first block appears.
        if (i > 0 || restantes > 0) ajout += QLatin1Char('\n');
        ajout += LigneAffichee(nouvelles[i]);
    }
    QTextCursor fin(&document);
    fin.movePosition(QTextCursor::End);
    fin.insertText(ajout);
}

// Sends only when there is a nickname and a non-empty text. The nickname is trimmed but the text
// is sent as typed, and the field is cleared afterwards.
void FenetreClientChat::Public() {
    if (pseudo_->text().trimmed().isEmpty() || texte_->text().isEmpty()) return;
    client_.DitPublic(DepuisQString(pseudo_->text().trimmed()), DepuisQString(texte_->text()));
    texte_->clear();
}

void FenetreClientChat::Prive() {
    if (pseudo_->text().trimmed().isEmpty() || texte_->text().isEmpty()) return;
    client_.DitPrive(DepuisQString(pseudo_->text().trimmed()), DepuisQString(texte_->text()));
    texte_->clear();
}

// Entering the room needs only a nickname; the text field is left untouched.
void FenetreClientChat::EntreDansLaSalle() {
    if (pseudo_->text().trimmed().isEmpty()) return;
    client_.Entre(DepuisQString(pseudo_->text().trimmed()));
}

// Keeps a pointer to fin, which must outlive the window, and the action to run when the operator
// confirms closing.
void FenetreClientChat::SurFermeture(const FinProgramme& fin, std::function<void()> termine) {
    fin_ = &fin;
    termine_ = std::move(termine);
}

void FenetreClientChat::closeEvent(QCloseEvent* evenement) {
    // Once the end of the program is decided, the window closes without asking.
    if (fin_ && fin_->Decidee()) return evenement->accept();
    const int style = vbYesNo | vbQuestion | vbDefaultButton2;
    QMessageBox question(
        IconeDuStyle(style), windowTitle(),
        VersQString("Fermer la salle met fin au robot, qui n'a plus où parler. Quitter le programme ?"_cp),
        QMessageBox::NoButton, this);
    // Any answer other than Yes keeps the window open; on Yes the close is accepted before
    // termine_ runs.
    if (ExecuteBoite(question, style) != vbYes) return evenement->ignore();
    evenement->accept();
    if (termine_) termine_();
}

} // namespace zq
