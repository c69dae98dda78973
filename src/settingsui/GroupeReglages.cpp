/*
 * Gives each group its titled frame over a grid, and the helpers that place controls in it while
 * skipping any that are null.
 */
#include "settingsui/GroupeReglages.h"

#include "platform/Cp1252.h"

#include <QGridLayout>
#include <QLabel>

namespace zq {

GroupeReglages::GroupeReglages(const std::string& titre, QWidget& parent)
    : QGroupBox(VersQString(titre), &parent), grille_(new QGridLayout(this)) {}

QLabel* GroupeReglages::Titre(const QString& texte) {
    auto* l = new QLabel(texte, this);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

void GroupeReglages::Place(QGridLayout& grille, QWidget* controle, int ligne, int colonne, int largeur) {
    if (controle) grille.addWidget(controle, ligne, colonne, 1, largeur);
}

void GroupeReglages::PlaceBoite(QGridLayout& grille, QWidget* boite, const std::string& libelle, int ligne,
                                int colonne) {
    if (!boite) return;
    // The label belongs to the widget the grid lays out, which may be a frame inside the group. It
    // is tied to the box as its buddy.
    auto* l = new QLabel(VersQString(libelle), grille.parentWidget());
    l->setBuddy(boite);
    grille.addWidget(l, ligne, colonne, Qt::AlignRight | Qt::AlignVCenter);
    grille.addWidget(boite, ligne, colonne + 1);
}

} // namespace zq
