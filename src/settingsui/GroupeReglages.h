#pragma once
// What the groups of the settings window share: a captioned frame over a grid, in which each
// group places the controls it takes by name. A control the model lacks is left out.
#include <QGroupBox>
#include <string>

class QGridLayout;
class QLabel;

namespace zq {

class GroupeReglages : public QGroupBox {
protected:
    // `titre` in cp1252.
    GroupeReglages(const std::string& titre, QWidget& parent);

    QGridLayout& Grille() const { return *grille_; }
    // A row's caption, in bold.
    QLabel* Titre(const QString& texte);

    static void Place(QGridLayout& grille, QWidget* controle, int ligne, int colonne, int largeur = 1);
    // A timing box with its label (cp1252), at (ligne, colonne) and the next column.
    static void PlaceBoite(QGridLayout& grille, QWidget* boite, const std::string& libelle, int ligne, int colonne);

private:
    QGridLayout* grille_;
};

} // namespace zq
