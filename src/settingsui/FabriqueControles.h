#pragma once
// The controls of the settings window, each made by its kind from its name (check box, option,
// timing box, button, frame, label), named after it and wired to forward the operator's actions.
// The groups then take them by name to lay them out.
#include "settingsui/EnvoiReglages.h"

#include <map>
#include <set>
#include <string>
#include <vector>

class QListWidget;
class QWidget;

namespace zq {

// A game's start/stop button: its colour shows the game's state.
bool EstBoutonJeu(const std::string& nom);

// The controls made, by name; their Qt parent owns them.
struct ControlesReglages {
    std::map<std::string, QWidget*> widgets;
    // The personal-file lists, inside their frames.
    QListWidget* listeQcm = nullptr;
    QListWidget* listeQuiz = nullptr;

    // Null when the model has no such control.
    QWidget* Widget(const std::string& nom) const;
};

class FabriqueControles {
public:
    // The controls are made as children of `parent`; `tempos` names the timing boxes.
    FabriqueControles(QWidget& parent, std::set<std::string> tempos, EnvoiReglages envoi);

    // One control per name, in that order (the focus moves through them in it); the names that
    // show as no widget of their own (the window, its menu entries) are skipped.
    ControlesReglages Fabrique(const std::vector<std::string>& noms);

private:
    QWidget* Controle(const std::string& nom);
    QWidget* CaseACocher(const std::string& nom);
    QWidget* Option(const std::string& nom);
    QWidget* BoiteTempo(const std::string& nom);
    QWidget* Bouton(const std::string& nom);
    QWidget* Cadre(const std::string& nom);
    // A personal-file list in its frame: a double click launches the file.
    QListWidget* ListePerso(QWidget& cadre, bool qcm);

    QWidget& parent_;
    std::set<std::string> tempos_;
    EnvoiReglages envoi_;
    ControlesReglages faits_;
};

} // namespace zq
