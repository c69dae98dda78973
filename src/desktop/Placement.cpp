/*
 * Computes window and message-box positions from plain rectangles, then applies them to widgets.
 * CentreFenetre and MsgBoxPositionne only gather geometry and call the pure functions. A
 * positioned box waits for its own showEvent to place itself, so its final size is known.
 */
#include "desktop/Placement.h"

#include "core/Texte.h"
#include "desktop/BoiteMessage.h"
#include "platform/Cp1252.h"
#include "platform/Dialogues.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace zq {

// Example: a 200×100 window over b at (10,20) sized 600×400 gives dx=400 and dy=300, so (210,170)
// before the shift.
QPoint PositionCentree(const QSize& a, const QRect& b, const QPoint& decalage) {
    const int dx = b.width() - a.width();
    const int dy = b.height() - a.height();
    const int x = b.x() + decalage.x() + (dx >= 0 ? dx / 2 : 0);
    const int y = b.y() + decalage.y() + (dy >= 0 ? dy / 2 : 0);
    return {x, y};
}

QPoint PositionEnBasAGauche(const QSize& a, const QRect& zone) {
    // With a 600-high zone at y=0, a 100-high window gets y=500; one taller than the zone keeps
    // y=0.
    return {zone.x(), std::max(zone.y(), zone.y() + zone.height() - a.height())};
}

// Example: a cadre at (100,50) sized 810×640 around an 800×600 inside gives (110,90).
QPoint DecalageInterieur(const QRect& cadre, const QSize& interieur) {
    return {cadre.x() + (cadre.width() - interieur.width()), cadre.y() + (cadre.height() - interieur.height())};
}

void CentreFenetre(QWidget& a, const QWidget& b, const QWidget* c) {
    // Not shown yet: the size it will open at, not Qt's default, else every window lands at one point.
    if (!a.isVisible() && !a.testAttribute(Qt::WA_Resized)) a.adjustSize();
    const QPoint decalage = c ? DecalageInterieur(c->frameGeometry(), c->geometry().size()) : QPoint();
    a.move(PositionCentree(a.frameGeometry().size(), b.frameGeometry(), decalage));
}

PlacementBoite LitPlacementBoite(const std::string& x, const std::string& y) {
    PlacementBoite p;
    p.centrerX = EgalTexte(x, "Center");
    p.centrerY = EgalTexte(y, "Center");
    // Val and CLng run only for an axis that is not centred; otherwise its pos stays 0.
    if (!p.centrerX) p.posX = CLng(Val(x));
    if (!p.centrerY) p.posY = CLng(Val(y));
    return p;
}

QPoint PositionBoite(const QRect& reference, const QSize& boite, const PlacementBoite& p) {
    // Integer division rounds toward zero, also when the box is larger than the reference.
    const long x = p.centrerX ? reference.x() + (reference.width() - boite.width()) / 2 : reference.x() + p.posX;
    const long y = p.centrerY ? reference.y() + (reference.height() - boite.height()) / 2 : reference.y() + p.posY;
    return {static_cast<int>(x), static_cast<int>(y)};
}

namespace {

// Moves itself when it opens, once its size is known.
class BoitePositionnee final : public QMessageBox {
public:
    using Placeur = std::function<QPoint(const QSize&)>;
    BoitePositionnee(Icon icone, const QString& titre, const QString& texte, QWidget* parent, Placeur placeur)
        : QMessageBox(icone, titre, texte, NoButton, parent), placeur_(std::move(placeur)) {}

protected:
    void showEvent(QShowEvent* e) override {
        QMessageBox::showEvent(e); // fixes the box's size
        if (placeur_) move(placeur_(frameGeometry().size()));
    }

private:
    Placeur placeur_;
};

// Uses the primary screen only when surBureau is non-zero and a screen exists. Otherwise a
// top-level owner gives its outer frame, and a child gives its own area mapped to global
// coordinates.
QRect RectangleReference(const QWidget& owner, long surBureau) {
    if (surBureau != 0) {
        if (const QScreen* ecran = QGuiApplication::primaryScreen()) return ecran->geometry();
    }
    if (owner.isWindow()) return owner.frameGeometry();
    return {owner.mapToGlobal(QPoint(0, 0)), owner.size()};
}

} // namespace

int MsgBoxPositionne(const std::string& prompt, int style, const std::string& titre, QWidget* owner, long surBureau,
                     const std::string& x, const std::string& y) {
    const QString titreQt = titre.empty() ? QGuiApplication::applicationDisplayName() : VersQString(titre);
    BoitePositionnee::Placeur placeur;
    // Without an owner the placeur stays empty, and showEvent leaves the box where Qt puts it.
    if (owner) {
        const PlacementBoite p = LitPlacementBoite(x, y);
        // The reference is measured when the box opens, not now.
        placeur = [owner, surBureau, p](const QSize& taille) {
            return PositionBoite(RectangleReference(*owner, surBureau), taille, p);
        };
    }
    BoitePositionnee boite(IconeDuStyle(style), titreQt, VersQString(prompt), owner, std::move(placeur));
    return ExecuteBoite(boite, style);
}

} // namespace zq
