/*
 * Maps window handles to Qt widgets, so that a point on screen can be answered with the handle of
 * the registered widget under it.
 */
#include "desktop/EcranWidgets.h"

#include <QApplication>
#include <QCursor>

namespace zq {

void EcranWidgets::Associe(Hwnd h, QWidget* widget) { liens_.push_back({h, widget}); }

Hwnd EcranWidgets::FenetreAuPoint(QPoint point) const {
    // Climbs from the widget under the point through its parents; the first registered widget
    // wins, and 0 means none matched.
    for (const QWidget* w = QApplication::widgetAt(point); w; w = w->parentWidget()) {
        for (const auto& lien : liens_)
            if (lien.widget == w) return lien.h;
    }
    return 0;
}

QPoint EcranWidgets::PositionCurseur() const { return QCursor::pos(); }

} // namespace zq
