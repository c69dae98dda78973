#pragma once
// The screen of the window table: which registered window a widget on screen shows, and where the
// mouse is. Asked on the GUI thread only (the picker).
#include "platform/Fenetres.h"

#include <QPointer>
#include <QWidget>
#include <vector>

namespace zq {

class EcranWidgets final : public EcranFenetres {
public:
    // The widget that shows this window (WindowFromPoint finds it and its child widgets).
    void Associe(Hwnd h, QWidget* widget);
    Hwnd FenetreAuPoint(QPoint point) const override;
    QPoint PositionCurseur() const override;

private:
    struct Lien {
        Hwnd h;
        QPointer<QWidget> widget;
    };
    std::vector<Lien> liens_;
};

} // namespace zq
