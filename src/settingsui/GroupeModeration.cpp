/*
 * Lays out the moderation group: the trap question with its buttons, the row for its period, and
 * the participative moderation choices below a caption.
 */
#include "settingsui/GroupeModeration.h"

#include "platform/Cp1252.h"
#include "settingsui/FabriqueControles.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

namespace zq {

GroupeModeration::GroupeModeration(const ControlesReglages& c, QWidget& parent)
    : GroupeReglages("Modération"_cp, parent) {
    QGridLayout& gm = Grille();
    Place(gm, c.Widget("Check25"), 0, 0, 2);
    Place(gm, c.Widget("Command11"), 0, 2);
    Place(gm, c.Widget("ReyCommand2"), 0, 3);
    {
        auto* h = new QHBoxLayout;
        // The label is tied to the period box as its buddy. The labels around it and the stretch
        // keep the row packed to the left across all four columns.
        auto* libelle = new QLabel(VersQString("Période (min)"_cp), this);
        libelle->setBuddy(c.Widget("PeriodeQI"));
        h->addWidget(libelle);
        if (QWidget* b = c.Widget("PeriodeQI")) h->addWidget(b);
        h->addWidget(new QLabel(VersQString("( + ou - 20 % aléatoirement )"_cp), this));
        h->addStretch(1);
        gm.addLayout(h, 1, 0, 1, 4);
    }
    gm.addWidget(new QLabel(VersQString("Modération participative :"_cp), this), 2, 0, 1, 4);
    Place(gm, c.Widget("Option1"), 3, 0);
    Place(gm, c.Widget("Option2"), 3, 1);
    // Column 2 stays empty on this row, so the configure button lines up with the kick phrase
    // button above it.
    Place(gm, c.Widget("ReyCommand3"), 3, 3);
}

} // namespace zq
