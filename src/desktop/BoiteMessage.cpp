/*
 * Turns VB message-box styles into QMessageBox settings. The icon bits pick the icon, and
 * ReponsesDuStyle gives the answers whose buttons are shown. Each answer maps between a VB code
 * and a Qt standard button, so the button pressed can be reported back as a VB answer.
 */
#include "desktop/BoiteMessage.h"

#include "platform/Cp1252.h"
#include "platform/Dialogues.h"

#include <QAbstractButton>

#include <vector>

namespace zq {

namespace {

// vbOK and any unknown code map to Ok. Each listed answer has its own button, which lets
// ExecuteBoite match the pressed button back to an answer.
QMessageBox::StandardButton BoutonQt(int reponse) {
    switch (reponse) {
    case vbCancel: return QMessageBox::Cancel;
    case vbAbort: return QMessageBox::Abort;
    case vbRetry: return QMessageBox::Retry;
    case vbIgnore: return QMessageBox::Ignore;
    case vbYes: return QMessageBox::Yes;
    case vbNo: return QMessageBox::No;
    default: return QMessageBox::Ok;
    }
}

} // namespace

QString TexteBouton(int reponse) {
    switch (reponse) {
    case vbCancel: return QStringLiteral("Annuler");
    case vbAbort: return QStringLiteral("Abandonner");
    case vbRetry: return VersQString("Réessayer"_cp);
    case vbIgnore: return QStringLiteral("Ignorer");
    case vbYes: return QStringLiteral("Oui");
    case vbNo: return QStringLiteral("Non");
    default: return QStringLiteral("OK");
    }
}

QMessageBox::Icon IconeDuStyle(int style) {
    // Only the icon bits of the style (mask 0x70) are read, so the button and default-button bits
    // do not affect the choice.
    switch (style & 0x70) {
    case vbCritical: return QMessageBox::Critical;
    case vbQuestion: return QMessageBox::Question;
    case vbExclamation: return QMessageBox::Warning;
    case vbInformation: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

int ExecuteBoite(QMessageBox& boite, int style) {
    const auto reponses = ReponsesDuStyle(style);
    QMessageBox::StandardButtons ensemble;
    for (const int r : reponses) ensemble |= BoutonQt(r);
    boite.setStandardButtons(ensemble);
    // Their own texts: the boxes speak French whatever translations Qt finds on the machine.
    for (const int r : reponses)
        if (QAbstractButton* b = boite.button(BoutonQt(r))) b->setText(TexteBouton(r));
    // RangParDefaut gives the index of the default answer among the style's answers.
    boite.setDefaultButton(BoutonQt(reponses[RangParDefaut(style, reponses.size())]));
    const auto choisi = static_cast<QMessageBox::StandardButton>(boite.exec());
    // exec returns the standard button pressed, which is matched back to the VB answer that put it
    // on the box.
    for (const int r : reponses)
        if (BoutonQt(r) == choisi) return r;
    // Closed with Escape or the title bar: the cancel-like answer when there is one.
    return reponses.size() > 1 ? reponses.back() : vbOK;
}

} // namespace zq
