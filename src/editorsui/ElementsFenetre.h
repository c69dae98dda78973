#pragma once
// The small widget builders the editor windows share, and the way they call their model on the
// engine's thread. Texts are UTF-8 source literals.
#include "platform/Passerelle.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QString>
#include <memory>
#include <utility>

namespace zq {

// A word-wrapped label.
inline QLabel* Etiquette(const char* utf8, QWidget* parent) {
    auto* l = new QLabel(QString::fromUtf8(utf8), parent);
    l->setWordWrap(true);
    return l;
}

// A word-wrapped label the window finds again by name.
inline QLabel* Etiquette(const char* nom, const char* utf8, QWidget* parent) {
    auto* l = Etiquette(utf8, parent);
    l->setObjectName(nom);
    return l;
}

inline QPushButton* Bouton(const char* nom, const char* utf8, QWidget* parent) {
    auto* b = new QPushButton(QString::fromUtf8(utf8), parent);
    b->setObjectName(nom);
    return b;
}

// A named one-line text box.
inline QLineEdit* Champ(const QString& nom, QWidget* parent) {
    auto* b = new QLineEdit(parent);
    b->setObjectName(nom);
    return b;
}

// Runs action(modele) on the engine's thread; the function it returns then runs on the GUI thread
// with the window, unless the window is gone by then. The guard is taken here, on the GUI thread
// where the window dies, so the engine never touches the window, not even to check it.
template <typename Fenetre, typename Modele, typename Action>
void AppelleModele(Fenetre* fenetre, const Passerelle& passerelle, std::shared_ptr<Modele> modele, Action action) {
    passerelle.VersMoteur([passerelle, modele = std::move(modele), garde = QPointer<Fenetre>(fenetre),
                           action = std::move(action)]() mutable {
        auto retour = action(*modele);
        passerelle.VersGui(nullptr, [garde, retour = std::move(retour)]() mutable {
            if (garde) retour(*garde);
        });
    });
}

} // namespace zq
