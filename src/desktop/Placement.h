#pragma once
// Placing a window over another, and message boxes shown at a chosen place over their owner.
// The position arithmetic is plain (rectangles in, point out) so that any code can use it; the
// functions taking widgets are for windows only.
#include <QPoint>
#include <QRect>
#include <QSize>
#include <string>

class QWidget;

namespace zq {

// Top-left of a window of size `a` centred over `b` and shifted by `decalage`; where `a` is larger
// than `b` its edge is aligned with b's instead.
QPoint PositionCentree(const QSize& a, const QRect& b, const QPoint& decalage = {});
// Top-left of a window of size `a` in the bottom left corner of `zone` (where it fits). There a
// window centred on `zone` covers the least of it, and its bottom rows stay free of one that is not
// taller than the space left below them.
QPoint PositionEnBasAGauche(const QSize& a, const QRect& zone);
// The shift to a window's inner area: its left/top plus the width/height its frame takes.
QPoint DecalageInterieur(const QRect& cadre, const QSize& interieur);

// Moves A over B (outer sizes, in pixels); with C, shifted to C's inner area.
void CentreFenetre(QWidget& a, const QWidget& b, const QWidget* c = nullptr);

// Where a positioned box goes relative to its reference rectangle.
struct PlacementBoite {
    bool centrerX = false;
    bool centrerY = false;
    long posX = 0;
    long posY = 0;
};
// X and Y: "Center" in any letter case, or a number of pixels.
PlacementBoite LitPlacementBoite(const std::string& x, const std::string& y);
// Top-left of a box of size `boite` over `reference`.
QPoint PositionBoite(const QRect& reference, const QSize& boite, const PlacementBoite& p);

// A modal message box (cp1252 texts, VB style) and the VB answer of the button pressed. An empty
// title is the application's. Without an owner the box goes where the platform puts it; with one
// it opens at X, Y from the owner's outer rectangle, or from the primary screen's when surBureau
// is not 0.
int MsgBoxPositionne(const std::string& prompt, int style, const std::string& titre, QWidget* owner, long surBureau,
                     const std::string& x, const std::string& y);

} // namespace zq
