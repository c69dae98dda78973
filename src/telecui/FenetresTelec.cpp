/*
 * Builds the remote control's two windows. The password window checks a new password away from the
 * GUI thread and shows the outcome; the codes window shows the robot code, the addresses and the
 * port to enter in the remote control. Enter in Text1 sends the text through the Passerelle to the
 * engine, where ChoixMotPasseTelec::Valide runs, and its result comes back to the GUI thread for
 * Repond. A refusal turns the label red, beeps and disables the box until a single-shot timer
 * restores it. Both windows delete themselves on close and open centred over the settings window.
 */
#include "telecui/FenetresTelec.h"

#include "core/Texte.h"
#include "desktop/Placement.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

namespace zq {
namespace {

// Only the WindowText role changes, so the label keeps the rest of its palette.
void Colore(QLabel& label, QRgb couleur) {
    QPalette p = label.palette();
    p.setColor(QPalette::WindowText, QColor(couleur));
    label.setPalette(p);
}

// nom may be null for labels no code looks up by name; texteCp is cp1252 and is converted to a
// QString.
QLabel* Etiquette(const std::string& texteCp, const char* nom, QWidget* parent) {
    auto* l = new QLabel(VersQString(texteCp), parent);
    if (nom) l->setObjectName(nom);
    l->setWordWrap(true);
    return l;
}

// Read-only, so the operator can select and copy a code but cannot edit it.
QLineEdit* BoiteLecture(const std::string& texteCp, const char* nom, QWidget* parent) {
    auto* b = new QLineEdit(VersQString(texteCp), parent);
    b->setObjectName(nom);
    b->setReadOnly(true);
    return b;
}

} // namespace

MotdePasseTelec::MotdePasseTelec(MotsDePasseTelec& motsDePasse, QWidget* parent, int delaiErreurMs,
                                 Passerelle passerelle)
    : QWidget(parent, Qt::Window), passerelle_(std::move(passerelle)),
      choix_(std::make_shared<ChoixMotPasseTelec>(motsDePasse)) {
    setObjectName("MotdePasseTelec");
    setWindowTitle(VersQString(kTitre));
    auto* disposition = new QVBoxLayout(this);
    label1_ = Etiquette(kLabel1, "Label1", this);
    text1_ = new QLineEdit(this);
    text1_->setObjectName("Text1");
    // The box itself refuses an 11th character; Valide checks only the minimum length, the tilde
    // and the system password.
    text1_->setMaxLength(ChoixMotPasseTelec::LongueurMax);
    text1_->setEchoMode(QLineEdit::Password);
    disposition->addWidget(label1_);
    disposition->addWidget(text1_);
    disposition->addWidget(Etiquette("Tapez \"Entrée\" pour valider votre mot de passe"_cp, "Label2", this));
    disposition->addWidget(Etiquette("5 caractères mini et  10 caractères maxi"_cp, "Label3", this));

    finErreur_.setSingleShot(true);
    finErreur_.setInterval(delaiErreurMs);
    // When the pause ends, the label shows its restored text in blue, and the box is emptied and
    // accepts input again.
    QObject::connect(&finErreur_, &QTimer::timeout, this, [this] {
        label1_->setText(VersQString(kLabel1Retabli));
        Colore(*label1_, kBleu);
        text1_->clear();
        text1_->setEnabled(true);
    });
    QObject::connect(text1_, &QLineEdit::returnPressed, this, [this] { Text1_Entree(); });
}

void MotdePasseTelec::Text1_Entree() {
    // Enter is ignored during a refusal pause or while a check is still out, so each window has at
    // most one check pending.
    if (finErreur_.isActive() || verification_) return;
    verification_ = true;
    // The guard is taken here, on the GUI thread where the window dies.
    passerelle_.VersMoteur(
        [p = passerelle_, c = choix_, garde = QPointer<MotdePasseTelec>(this), texte = DepuisQString(text1_->text())] {
            const ChoixMotPasseTelec::Resultat resultat = c->Valide(texte);
            p.VersGui(nullptr, [garde, resultat] {
                if (garde) garde->Repond(resultat);
            });
        });
}

void MotdePasseTelec::Repond(ChoixMotPasseTelec::Resultat resultat) {
    // Cleared before the switch, so every result, NonEnregistre included, lets the next Enter
    // start a new check.
    verification_ = false;
    switch (resultat) {
    case ChoixMotPasseTelec::Resultat::TropCourt:
        text1_->clear();
        Refuse(kTropCourt);
        break;
    case ChoixMotPasseTelec::Resultat::Invalide:
        text1_->clear();
        Refuse(kInvalide);
        break;
    case ChoixMotPasseTelec::Resultat::EgalSysteme: ErreurMdp(); break;
    case ChoixMotPasseTelec::Resultat::Accepte: close(); break;
    // The store has already told the operator; the typed text stays in the box for another try.
    case ChoixMotPasseTelec::Resultat::NonEnregistre: break;
    }
}

void MotdePasseTelec::ErreurMdp() { Refuse(kErreur); }

void MotdePasseTelec::Refuse(const std::string& raison) {
    label1_->setText(VersQString(raison));
    Colore(*label1_, kRouge);
    QApplication::beep();
    // The robot keeps running during the pause; the box takes no new try until it ends.
    text1_->setEnabled(false);
    finErreur_.start();
}

// The port goes in both the same-PC row and the local-network row; the same-PC row always shows
// the loopback address.
numtelec::numtelec(const CodesTelec& codes, QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName("numtelec");
    setWindowTitle(VersQString("Codes pour connecter la télécommande"_cp));
    auto* g = new QGridLayout(this);
    const std::string port = Str(codes.PortTelec);
    g->addWidget(
        Etiquette("Le code à transmettre à la télécommande pour un accès via internet est :"_cp, nullptr, this), 0, 0,
        1, 4);
    g->addWidget(BoiteLecture(codes.IdRobot, "ReyTextBox1", this), 1, 0, 1, 4);
    g->addWidget(Etiquette("Les infos à entrer dans l'onglet \"Connexion sur le même PC\" de la télécommande sont :"_cp,
                           nullptr, this),
                 2, 0, 1, 4);
    g->addWidget(Etiquette("IP :", nullptr, this), 3, 0);
    g->addWidget(BoiteLecture("127.0.0.1", "ReyTextBox2", this), 3, 1);
    g->addWidget(Etiquette("Port :", nullptr, this), 3, 2);
    g->addWidget(BoiteLecture(port, "ReyTextBox5", this), 3, 3);
    g->addWidget(
        Etiquette("Les infos à entrer dans l'onglet \"Connexion sur réseau local\" de la télécommande sont :"_cp,
                  nullptr, this),
        4, 0, 1, 4);
    g->addWidget(Etiquette("IP :", nullptr, this), 5, 0);
    g->addWidget(BoiteLecture(codes.IPLocaleTelec, "ReyTextBox3", this), 5, 1);
    g->addWidget(Etiquette("Port :", nullptr, this), 5, 2);
    g->addWidget(BoiteLecture(port, "ReyTextBox4", this), 5, 3);
}

// Parented to the settings window, so it is destroyed with that window at the latest. adjustSize
// runs before centring so that the final size is used.
numtelec* MontreNumtelec(const CodesTelec& codes, QWidget& reglages) {
    auto* f = new numtelec(codes, &reglages);
    f->setAttribute(Qt::WA_DeleteOnClose);
    f->adjustSize();
    CentreFenetre(*f, reglages);
    f->show();
    return f;
}

MotdePasseTelec* MontreMotdePasseTelec(MotsDePasseTelec& motsDePasse, QWidget& reglages, Passerelle passerelle) {
    // Opened with the class's standard refusal pause, kDelaiErreurMs.
    auto* f = new MotdePasseTelec(motsDePasse, &reglages, MotdePasseTelec::kDelaiErreurMs, std::move(passerelle));
    f->setAttribute(Qt::WA_DeleteOnClose);
    f->adjustSize();
    CentreFenetre(*f, reglages);
    f->show();
    return f;
}

} // namespace zq
