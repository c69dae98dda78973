/*
 * Lays out the games group in one grid whose rows are filled in four passes, each starting at the
 * free row the pass before returned. The columns keep one pattern: 0 holds the game's bold title,
 * 1 and 2 its buttons or start-up box, 3-4 and 5-6 one labelled timing box each. Column 7 takes
 * the spare width.
 */
#include "settingsui/GroupeJeux.h"

#include "platform/Cp1252.h"
#include "settingsui/FabriqueControles.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>
#include <utility>

namespace zq {

GroupeJeux::GroupeJeux(const ControlesReglages& c, QWidget& parent) : GroupeReglages("Jeux et temporisations", parent) {
    int ligne = PlaceQcmEtQuiz(c, 0);
    ligne = PlacePersos(c, ligne);
    ligne = PlacePetitsJeux(c, ligne);
    PlaceEnCours(c, ligne);
}

int GroupeJeux::PlaceQcmEtQuiz(const ControlesReglages& c, int l) {
    QGridLayout& g = Grille();
    g.addWidget(Titre("QCM"), l, 0);
    Place(g, c.Widget("Command4"), l, 1);
    Place(g, c.Widget("BoutonLancementQcmPerso"), l, 2);
    PlaceBoite(g, c.Widget("Text1"), "Temps de réponse (s)"_cp, l, 3);
    PlaceBoite(g, c.Widget("Text2"), "Pause entre questions (s)", l, 5);
    ++l;
    Place(g, c.Widget("Check13"), l, 1);
    Place(g, c.Widget("NomQCMPersoEnCours"), l, 2);
    // A check box under a timing box spans both the label's column and the box's.
    Place(g, c.Widget("Check2"), l, 3, 2);
    Place(g, c.Widget("Check10"), l, 5, 2);
    ++l;
    g.addWidget(Titre("Quiz"), l, 0);
    Place(g, c.Widget("Command5"), l, 1);
    Place(g, c.Widget("BoutonLancementQuizPerso"), l, 2);
    PlaceBoite(g, c.Widget("Text3"), "Avant l'indice (s)", l, 3);
    PlaceBoite(g, c.Widget("Text5"), "Après l'indice (s)"_cp, l, 5);
    ++l;
    Place(g, c.Widget("Check14"), l, 1);
    Place(g, c.Widget("NomQuizPersoEnCours"), l, 2);
    PlaceBoite(g, c.Widget("Text4"), "Entre deux questions (s)", l, 3);
    Place(g, c.Widget("Check15"), l, 5, 2);
    // Four rows from l: the QCM row and the quiz row, each with its row of options beneath.
    return l + 1;
}

int GroupeJeux::PlacePersos(const ControlesReglages& c, int l) {
    // The personal-file choices, side by side.
    auto* persos = new QHBoxLayout;
    // Each personal-file frame gets its list and its cancel control stacked inside it; a missing
    // frame drops its cancel control too.
    for (const auto& [cadre, annuler] :
         {std::pair{"FrameLanceQCMPerso", "AnnulerChoixQCMPerso"}, std::pair{"FrameLanceQuizPerso", "Label68"}}) {
        QWidget* f = c.Widget(cadre);
        if (!f) continue;
        auto* v = new QVBoxLayout(f);
        // The list is made as a child of its frame, so it is found there rather than by name.
        if (auto* liste = f->findChild<QListWidget*>()) v->addWidget(liste);
        if (QWidget* a = c.Widget(annuler)) v->addWidget(a, 0, Qt::AlignRight);
        persos->addWidget(f);
    }
    // The pair spans columns 0 to 6, the width of the game rows.
    Grille().addLayout(persos, l, 0, 1, 7);
    return l + 1;
}

int GroupeJeux::PlacePetitsJeux(const ControlesReglages& c, int l) {
    QGridLayout& g = Grille();
    // One row per small game. A null boite2 leaves the second timing pair empty, as for Maths and
    // Mots mélangés.
    const struct {
        std::string titre;
        const char* bouton;
        const char* demarrage;
        const char* boite1;
        std::string libelle1;
        const char* boite2;
        std::string libelle2;
    } petitsJeux[] = {
        {"Énigmes"_cp, "Command1", "Check22", "PeriodeFouras", "Période (s)"_cp, "TpsRepFouras",
         "Temps de réponse (s)"_cp},
        {"Maths", "Command12", "Check24", "periode_maths", "Période (s)"_cp, nullptr, {}},
        {"Mots mélangés"_cp, "Command2", "Check23", "periode_mots", "Période (s)"_cp, nullptr, {}},
        {"Motus", "ReyCommand4", "Check7", "Text9", "Entre deux mots (s)", "Text10", "Indice toutes les (s)"},
    };
    for (const auto& j : petitsJeux) {
        g.addWidget(Titre(VersQString(j.titre)), l, 0);
        Place(g, c.Widget(j.bouton), l, 1);
        Place(g, c.Widget(j.demarrage), l, 2);
        PlaceBoite(g, c.Widget(j.boite1), j.libelle1, l, 3);
        if (j.boite2) PlaceBoite(g, c.Widget(j.boite2), j.libelle2, l, 5);
        ++l;
    }
    // The humour and inactivity check boxes take columns 0 to 2, and their timing box the next
    // pair.
    Place(g, c.Widget("Check6"), l, 0, 3);
    PlaceBoite(g, c.Widget("Text7"), "Période (s)"_cp, l, 3);
    ++l;
    Place(g, c.Widget("Check18"), l, 0, 3);
    PlaceBoite(g, c.Widget("Text8"), "Après (min)"_cp, l, 3);
    ++l;
    g.setColumnStretch(7, 1);
    // l is already past the last row: six rows after the start, four games and two options.
    return l;
}

void GroupeJeux::PlaceEnCours(const ControlesReglages& c, int l) {
    // The answers panel and the pause, which appear while games run.
    auto* encours = new QHBoxLayout;
    // VoirRep stays at the top when the frames beside it grow taller.
    if (QWidget* voir = c.Widget("VoirRep")) encours->addWidget(voir, 0, Qt::AlignTop);
    if (QWidget* f = c.Widget("FrameReponses")) {
        auto* g = new QGridLayout(f);
        const char* const labels[] = {"AffRepQuiz",    "AffRepQcm",   "AffRepEnigme",
                                      "AffRepMotsMel", "AffRepMaths", "AffRepMotus"};
        // Six answer labels in three rows of two: i = 3 goes to row 1, column 1, and i = 5 to row
        // 2, column 1.
        for (int i = 0; i < 6; ++i) Place(*g, c.Widget(labels[i]), i / 2, i % 2);
        // The close control sits below them, at the right of the second column.
        Place(*g, c.Widget("Image3"), 3, 1);
        g->setAlignment(c.Widget("Image3"), Qt::AlignRight);
        encours->addWidget(f, 1);
    }
    if (QWidget* f = c.Widget("Frame1")) {
        auto* g = new QGridLayout(f);
        g->addWidget(new QLabel(VersQString("Mis en pause par :"), f), 0, 0);
        Place(*g, c.Widget("PauseParQui"), 0, 1);
        Place(*g, c.Widget("PauseHeure"), 1, 1);
        Place(*g, c.Widget("Enlever"), 2, 0, 2);
        // Both frames stretch alike, sharing the width VoirRep leaves.
        encours->addWidget(f, 1);
    }
    Grille().addLayout(encours, l, 0, 1, 8);
}

} // namespace zq
