/*
 * Lets the operator pick the chat client's window by dragging from this form: a press starts a 100
 * ms poll of the window under the cursor, and the release hands the last polled window to the
 * engine's thread to attach. The picker hides while attaching and comes back with a warning when
 * the robot's presence line never echoes. On success it marks itself attached and calls the
 * connection callback; closing it unattached calls the close callback instead.
 */
#include "app/ConnexMan.h"

#include "platform/Cp1252.h"
#include "platform/Fichiers.h"
#include "robot/Robot.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QVBoxLayout>

namespace zq {

ConnexMan::ConnexMan(Robot& robot, Passerelle passerelle, QWidget* parent)
    : QWidget(parent), robot_(robot), passerelle_(std::move(passerelle)) {
    setObjectName("ConnexMan");
    setWindowTitle(VersQString("Connexion à la room"_cp));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    label1_ = new QLabel(VersQString(
        "Pour connecter la room, vous devez simplement faire ce qui suit : connectez-vous à la room désirée. "
        "Ensuite posez votre souris sur cette fenêtre, puis cliquez à gauche. Le curseur se transforme en main. "
        "Sans lâcher le bouton de la souris, emmenez la main sur le titre du site de la room, juste au dessus de "
        "la fenêtre de la room. Lâchez alors la souris. Si vous ne vous êtes pas trompé, le robot se connectera "
        "tout seul."_cp));
    label1_->setObjectName("Label1");
    label1_->setWordWrap(true);
    // The label lets its presses through to the form, so both behave alike.
    label1_->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* mise = new QVBoxLayout(this);
    mise->addWidget(label1_);
    resize(360, 180);
    timer1_.setObjectName("Timer1");
    timer1_.setInterval(100);
    connect(&timer1_, &QTimer::timeout, this, [this] { Timer1_Timer(); });
}

QCursor ConnexMan::CurseurMain() const {
    // The hand cursor comes from H_MOVE.CUR beside the application; an unreadable file falls back
    // to Qt's closed hand.
    const QPixmap image(QString::fromStdString(CheminSysteme(CheminAppli() + "/H_MOVE.CUR").string()));
    if (image.isNull()) return QCursor(Qt::ClosedHandCursor);
    return QCursor(image);
}

void ConnexMan::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    raise();
}

void ConnexMan::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) Form_MouseDown();
}

void ConnexMan::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) Form_MouseUp();
}

void ConnexMan::Form_MouseDown() {
    timer1_.start();
    setCursor(CurseurMain());
}

void ConnexMan::Timer1_Timer() {
    auto& f = robot_.services.fenetres;
    // Overwritten on each tick, so only the window under the cursor at the last tick before the
    // release counts.
    fenetreSousCurseur_ = f.WindowFromPoint(f.GetCursorPos());
}

void ConnexMan::Form_MouseUp() {
    timer1_.stop();
    unsetCursor();
    // Attaching types into the room and waits for the echo: the engine's work, on its thread.
    passerelle_.VersMoteur(
        [this, garde = QPointer<QObject>(this), &r = robot_, p = passerelle_, h = fenetreSousCurseur_] {
            auto& a = r.attachement;
            // A window the attachment refuses ends here: no message, and the picker stays shown.
            if (!a.ChoisitFenetre(h)) return;
            p.VersGui(garde, [this] { hide(); });
            const bool attache = a.connection();
            if (!attache) {
                r.services.dialogues.MsgBox(
                    "Le robot n'a pas vu sa ligne de présence revenir dans la salle. Vérifiez la fenêtre de la salle, "
                    "puis recommencez."_cp,
                    vbExclamation);
            } else {
                r.etat.FenetreChatPerdue = false;
            }
            p.VersGui(garde, [this, attache] {
                if (!attache) {
                    show();
                    return;
                }
                attache_ = true;
                if (connecte_) connecte_();
            });
        });
}

void ConnexMan::closeEvent(QCloseEvent* e) {
    QWidget::closeEvent(e);
    // Only a close before any successful attach reports a close; the hide on success is not a
    // close.
    if (!attache_ && ferme_) ferme_();
}

} // namespace zq
