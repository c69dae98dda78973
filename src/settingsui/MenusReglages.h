#pragma once
// The settings window's menu bar: the editors and small windows it opens, the model's actions,
// and the entries whose caption or check mark the model sets.
#include "settingsui/EnvoiReglages.h"

#include <map>
#include <string>

class QAction;
class QMainWindow;
class QMenu;

namespace zq {

class MenusReglages {
public:
    // Fills the window's menu bar; `legendeNumeros` is the caption the model gives the entry
    // QuestionsAvecOuSansNum.
    MenusReglages(QMainWindow& fenetre, const EnvoiReglages& envoi, const std::string& legendeNumeros);

    // The menu entry by name, null when none has it.
    QAction* Entree(const std::string& nom) const;

private:
    // An entry of `menu` named `nom`, captioned (cp1252), doing `f` when triggered.
    QAction* Ajoute(QMenu& menu, const char* nom, const std::string& legende, QMainWindow& fenetre,
                    std::function<void()> f);

    std::map<std::string, QAction*> entrees_;
};

} // namespace zq
