/*
 * Keeps window records in a map keyed by handle and links them into a tree under a desktop entry,
 * which exists from construction and is never destroyed. The Win32-style queries are answered from
 * this tree. Every public function takes the recursive lock, so calls can nest, as when
 * WindowFromPoint calls IsWindow or a hook calls back into the table. Text changes go through
 * SendMessageEcritTexte, which runs the text hook. A press then a release through SendMessageClic
 * runs the click hook.
 */
#include "platform/Fenetres.h"

#include <algorithm>

namespace zq {
namespace {

// Class names match without regard to ASCII case, as the window manager compares them.
bool MemeClasse(std::string_view a, std::string_view b) {
    // ranges::equal also demands equal lengths: "edit" matches "EDIT" but not "EDIT2"; bytes
    // outside A to Z compare as they are.
    return std::ranges::equal(a, b, [](char x, char y) {
        const auto bas = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
        return bas(x) == bas(y);
    });
}

} // namespace

// The desktop takes the first handle. The counter then moves by two for each window and never goes
// back, so handles are not reused.
TableFenetres::TableFenetres() {
    bureau_ = prochain_;
    prochain_ += 2;
    fenetres_[bureau_].classe = "#32769";
}

const TableFenetres::Fenetre* TableFenetres::Trouve(Hwnd h) const {
    // Handle 0 is never a key, so it finds nothing.
    if (h == 0) return nullptr;
    const auto it = fenetres_.find(h);
    return it == fenetres_.end() ? nullptr : &it->second;
}

TableFenetres::Fenetre* TableFenetres::Trouve(Hwnd h) {
    if (h == 0) return nullptr;
    const auto it = fenetres_.find(h);
    return it == fenetres_.end() ? nullptr : &it->second;
}

Hwnd TableFenetres::CreeFenetre(Hwnd parent, std::string_view classe, std::string_view texte) {
    const std::lock_guard verrou(verrou_);
    // Parent 0 means the desktop; a missing parent creates nothing and gives 0.
    const Hwnd p = Parent(parent);
    if (!Trouve(p)) return 0;
    const Hwnd h = prochain_;
    prochain_ += 2;
    Fenetre& f = fenetres_[h];
    f.classe = std::string(classe);
    f.texte = std::string(texte);
    f.parent = p;
    // Appending keeps children in creation order, the order FindWindowEx and GetWindow walk.
    Trouve(p)->enfants.push_back(h);
    return h;
}

void TableFenetres::DetruitFenetre(Hwnd h) {
    const std::lock_guard verrou(verrou_);
    Fenetre* f = Trouve(h);
    // The desktop stays, so the tree keeps its root.
    if (!f || h == bureau_) return;
    // The children are copied because each recursive call erases its own handle from this list.
    // Descendants go first, then the link in the parent, then the record.
    const std::vector<Hwnd> enfants = f->enfants;
    for (Hwnd e : enfants) DetruitFenetre(e);
    if (Fenetre* p = Trouve(f->parent)) std::erase(p->enfants, h);
    fenetres_.erase(h);
}

void TableFenetres::MontreFenetre(Hwnd h, bool visible) {
    const std::lock_guard verrou(verrou_);
    if (Fenetre* f = Trouve(h)) f->visible = visible;
}

void TableFenetres::ActiveFenetre(Hwnd h, bool actif) {
    const std::lock_guard verrou(verrou_);
    if (Fenetre* f = Trouve(h)) {
        f->actif = actif;
        // Disabling forgets a pending press, so a release after re-enabling does not click.
        if (!actif) f->enfonce = false;
    }
}

void TableFenetres::ModifieStyle(Hwnd h, std::uint32_t style) {
    const std::lock_guard verrou(verrou_);
    // The visible and disabled bits are dropped because GetWindowLong adds them back from the
    // flags.
    if (Fenetre* f = Trouve(h)) f->style = style & ~(WS_VISIBLE | WS_DISABLED);
}

void TableFenetres::ModifieTexte(Hwnd h, std::string_view texte) {
    const std::lock_guard verrou(verrou_);
    // Going through the message makes the text hook run, as it does for WM_SETTEXT.
    SendMessageEcritTexte(h, texte);
}

void TableFenetres::PoseCrochetClic(Hwnd h, std::function<void()> crochet) {
    const std::lock_guard verrou(verrou_);
    if (Fenetre* f = Trouve(h)) f->crochetClic = std::move(crochet);
}

void TableFenetres::PoseCrochetTexte(Hwnd h, std::function<void()> crochet) {
    const std::lock_guard verrou(verrou_);
    if (Fenetre* f = Trouve(h)) f->crochetTexte = std::move(crochet);
}

bool TableFenetres::IsWindow(Hwnd h) const {
    const std::lock_guard verrou(verrou_);
    return Trouve(h) != nullptr;
}

void TableFenetres::PoseEcran(const EcranFenetres* ecran) {
    const std::lock_guard verrou(verrou_);
    ecran_ = ecran;
}

void TableFenetres::FixeCurseur(std::optional<QPoint> position) {
    const std::lock_guard verrou(verrou_);
    curseur_ = position;
}

void TableFenetres::FixeFenetreAuPoint(QPoint point, Hwnd h) {
    const std::lock_guard verrou(verrou_);
    points_[{point.x(), point.y()}] = h;
}

Hwnd TableFenetres::FindWindowEx(Hwnd parent, Hwnd apres, std::string_view classe) const {
    const std::lock_guard verrou(verrou_);
    const Fenetre* p = Trouve(Parent(parent));
    if (!p) return 0;
    auto it = p->enfants.begin();
    // Example: with children 10, 12 and 14 and apres 12, the search starts at 14. An apres that is
    // not a child gives 0 rather than a search from the start.
    if (apres != 0) {
        it = std::find(p->enfants.begin(), p->enfants.end(), apres);
        if (it == p->enfants.end()) return 0;
        ++it;
    }
    for (; it != p->enfants.end(); ++it) {
        if (classe.empty() || MemeClasse(Trouve(*it)->classe, classe)) return *it;
    }
    return 0;
}

Hwnd TableFenetres::GetWindow(Hwnd h, int commande) const {
    const std::lock_guard verrou(verrou_);
    const Fenetre* f = Trouve(h);
    if (!f) return 0;
    if (commande == GW_CHILD) return f->enfants.empty() ? 0 : f->enfants.front();
    if (commande == GW_HWNDNEXT) {
        // The desktop has parent 0, so asking for its next sibling gives 0.
        const Fenetre* p = Trouve(f->parent);
        if (!p) return 0;
        auto it = std::find(p->enfants.begin(), p->enfants.end(), h);
        if (it == p->enfants.end() || ++it == p->enfants.end()) return 0;
        return *it;
    }
    return 0;
}

Hwnd TableFenetres::GetParent(Hwnd h) const {
    const std::lock_guard verrou(verrou_);
    const Fenetre* f = Trouve(h);
    // Children of the desktop report 0, as top-levels do.
    if (!f || f->parent == bureau_) return 0;
    return f->parent;
}

std::string TableFenetres::GetClassName(Hwnd h) const {
    const std::lock_guard verrou(verrou_);
    const Fenetre* f = Trouve(h);
    return f ? f->classe : std::string();
}

std::string TableFenetres::GetWindowText(Hwnd h, int tailleTampon) const {
    const std::lock_guard verrou(verrou_);
    return SendMessageLitTexte(h, tailleTampon);
}

bool TableFenetres::IsWindowVisible(Hwnd h) const {
    const std::lock_guard verrou(verrou_);
    const Fenetre* f = Trouve(h);
    if (!f) return false;
    // The walk ends past the desktop, whose parent is 0; a hidden ancestor hides the window.
    for (; f; f = Trouve(f->parent)) {
        if (!f->visible) return false;
    }
    return true;
}

bool TableFenetres::IsWindowEnabled(Hwnd h) const {
    const std::lock_guard verrou(verrou_);
    const Fenetre* f = Trouve(h);
    return f && f->actif;
}

std::int32_t TableFenetres::GetWindowLong(Hwnd h, int index) const {
    const std::lock_guard verrou(verrou_);
    const Fenetre* f = Trouve(h);
    // Example: a stored style of 1 on a visible, disabled window gives 1 | WS_VISIBLE |
    // WS_DISABLED.
    if (!f || index != GWL_STYLE) return 0;
    std::uint32_t style = f->style;
    if (f->visible) style |= WS_VISIBLE;
    if (!f->actif) style |= WS_DISABLED;
    return static_cast<std::int32_t>(style);
}

Hwnd TableFenetres::WindowFromPoint(QPoint point) const {
    const std::lock_guard verrou(verrou_);
    const auto it = points_.find({point.x(), point.y()});
    // A registered point whose window was destroyed gives 0 instead of asking the screen.
    if (it != points_.end()) return IsWindow(it->second) ? it->second : 0;
    return ecran_ ? ecran_->FenetreAuPoint(point) : 0;
}

QPoint TableFenetres::GetCursorPos() const {
    const std::lock_guard verrou(verrou_);
    if (curseur_) return *curseur_;
    return ecran_ ? ecran_->PositionCurseur() : QPoint();
}

int TableFenetres::SendMessageLongueurTexte(Hwnd h) const {
    const std::lock_guard verrou(verrou_);
    const Fenetre* f = Trouve(h);
    return f ? static_cast<int>(f->texte.size()) : 0;
}

std::string TableFenetres::SendMessageLitTexte(Hwnd h, int tailleTampon) const {
    const std::lock_guard verrou(verrou_);
    const Fenetre* f = Trouve(h);
    if (!f || tailleTampon <= 0) return {};
    // Example: "Bonjour" with a buffer of 4 gives "Bon"; a buffer of 1 gives "".
    return f->texte.substr(0, static_cast<std::size_t>(tailleTampon) - 1);
}

bool TableFenetres::SendMessageEcritTexte(Hwnd h, std::string_view texte) {
    const std::lock_guard verrou(verrou_);
    Fenetre* f = Trouve(h);
    if (!f) return false;
    // Writing the same text returns true without running the hook, so the hook runs only on a real
    // change.
    if (f->texte == texte) return true;
    f->texte = std::string(texte);
    // A copy: the hook may destroy the window or replace the hook.
    if (const auto crochet = f->crochetTexte) crochet();
    return true;
}

void TableFenetres::SendMessageClic(Hwnd h, int message) {
    const std::lock_guard verrou(verrou_);
    Fenetre* f = Trouve(h);
    // A disabled window ignores both messages, and a release clicks only after a press on this
    // window.
    if (!f || !f->actif) return;
    if (message == WM_LBUTTONDOWN) {
        f->enfonce = true;
    } else if (message == WM_LBUTTONUP && f->enfonce) {
        f->enfonce = false;
        if (const auto crochet = f->crochetClic) crochet();
    }
}

} // namespace zq
