/*
 * Places the chat history and line spacing choices, then puts each control handed to Recueille on
 * a fresh row spanning both columns.
 */
#include "settingsui/GroupeDivers.h"

#include "settingsui/FabriqueControles.h"

#include <QGridLayout>

namespace zq {

GroupeDivers::GroupeDivers(const ControlesReglages& c, QWidget& parent) : GroupeReglages("Divers", parent) {
    QGridLayout& gd = Grille();
    Place(gd, c.Widget("Check9"), 0, 0, 2);
    Place(gd, c.Widget("Check1"), 1, 0);
    Place(gd, c.Widget("Check12"), 1, 1);
    // Recueille starts below the rows the grid holds so far.
    ligneSuivante_ = gd.rowCount();
}

void GroupeDivers::Recueille(QWidget& controle) { Grille().addWidget(&controle, ligneSuivante_++, 0, 1, 2); }

} // namespace zq
