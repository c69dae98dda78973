#pragma once
// The small widget builders the editor windows share. Texts are UTF-8 source literals.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>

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

} // namespace zq
