/*
 * Places the remote control's switch, with its password button beside it and the connection codes
 * button beneath that one.
 */
#include "settingsui/GroupeTelecommande.h"

#include "platform/Cp1252.h"
#include "settingsui/FabriqueControles.h"

#include <QGridLayout>

namespace zq {

GroupeTelecommande::GroupeTelecommande(const ControlesReglages& c, QWidget& parent)
    : GroupeReglages("Télécommande et mots de passe"_cp, parent) {
    QGridLayout& gt = Grille();
    Place(gt, c.Widget("Check17"), 0, 0);
    Place(gt, c.Widget("Command10"), 0, 1);
    Place(gt, c.Widget("ReyCommand1"), 1, 1);
}

} // namespace zq
