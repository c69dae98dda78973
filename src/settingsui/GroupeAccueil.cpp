/*
 * Lays out the welcome and announcements controls in the group's three-column grid, one setting
 * per row: a check box in column 0 and its buttons after it. A control the model lacks leaves its
 * cell empty.
 */
#include "settingsui/GroupeAccueil.h"

#include "platform/Cp1252.h"
#include "settingsui/FabriqueControles.h"

#include <QGridLayout>
#include <QHBoxLayout>

namespace zq {

GroupeAccueil::GroupeAccueil(const ControlesReglages& c, QWidget& parent)
    : GroupeReglages("Accueil et annonces", parent) {
    QGridLayout& ga = Grille();
    // l moves on only with the last control placed on a row, so each post-increment marks where
    // that row ends.
    int l = 0;
    Place(ga, c.Widget("Check21"), l++, 0);
    Place(ga, c.Widget("Check11"), l, 0);
    Place(ga, c.Widget("AccueilGenPublic"), l, 1);
    Place(ga, c.Widget("AccueilHelp"), l++, 2);
    Place(ga, c.Widget("Check5"), l, 0);
    Place(ga, c.Widget("salutations"), l++, 1);
    Place(ga, c.Widget("Check4"), l, 0);
    Place(ga, c.Widget("AccueilPersoPublic"), l, 1);
    Place(ga, c.Widget("Command3"), l++, 2);
    Place(ga, c.Widget("Check8"), l++, 0);
    Place(ga, c.Widget("Check3"), l, 0);
    Place(ga, c.Widget("Command6"), l++, 1);
    {
        // The period box gets a grid of its own across all three columns; its stretched third
        // column keeps the label and box packed to the left.
        auto* g = new QGridLayout;
        ga.addLayout(g, l++, 0, 1, 3);
        PlaceBoite(*g, c.Widget("tempoensec"), "Période des annonces (s)"_cp, 0, 0);
        g->setColumnStretch(2, 1);
    }
    {
        auto* h = new QHBoxLayout;
        // The vote check box and its note share the first cell, side by side.
        if (QWidget* w = c.Widget("Check26")) h->addWidget(w);
        if (QWidget* e = c.Widget("Label39")) h->addWidget(e);
        h->addStretch(1);
        ga.addLayout(h, l, 0);
        Place(ga, c.Widget("CmdAccesVote"), l++, 1);
    }
    Place(ga, c.Widget("Check16"), l, 0);
    Place(ga, c.Widget("Command14"), l++, 1);
    Place(ga, c.Widget("Check19"), l++, 0);
    Place(ga, c.Widget("Check20"), l++, 0);
    Place(ga, c.Widget("Check27"), l++, 0);
    ga.setRowStretch(l, 1);
}

} // namespace zq
