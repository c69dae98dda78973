#pragma once
// The VB message-box styles on a QMessageBox: buttons, icon, and the answer of the button pressed.
#include <QMessageBox>

namespace zq {

QMessageBox::Icon IconeDuStyle(int style);
// The French text of the button that gives a VB answer (vbYes: "Oui").
QString TexteBouton(int reponse);
// Puts the style's buttons on the box, runs it modally and returns the VB answer.
int ExecuteBoite(QMessageBox& boite, int style);

} // namespace zq
