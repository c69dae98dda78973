#pragma once
// An in-process table of windows with the meaning of the Win32 window functions the robot uses.
// Texts are cp1252 bytes. A zero or stale handle gives 0, false or "" and never fails.
#include <QPoint>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zq {

using Hwnd = std::int32_t;

// GetWindow commands.
constexpr int GW_HWNDNEXT = 2;
constexpr int GW_CHILD = 5;
// GetWindowLong index and style bits.
constexpr int GWL_STYLE = -16;
constexpr std::uint32_t WS_VISIBLE = 0x10000000;
constexpr std::uint32_t WS_DISABLED = 0x08000000;
// Messages.
constexpr int WM_SETTEXT = 12;
constexpr int WM_GETTEXT = 13;
constexpr int WM_GETTEXTLENGTH = 14;
constexpr int WM_LBUTTONDOWN = 513;
constexpr int WM_LBUTTONUP = 514;

// What the screen tells of the windows: the one shown under a point, and the mouse position.
// The desktop layer, which knows the widgets, provides it.
class EcranFenetres {
public:
    virtual ~EcranFenetres() = default;
    virtual Hwnd FenetreAuPoint(QPoint point) const = 0;
    virtual QPoint PositionCurseur() const = 0;
};

// Used from the engine's thread and from the GUI thread, as windows of two programs are: every
// function holds the table's lock, which the stand-in chat client shares.
class TableFenetres {
public:
    TableFenetres();
    TableFenetres(const TableFenetres&) = delete;
    TableFenetres& operator=(const TableFenetres&) = delete;

    // --- Management ---
    // A new window, visible and enabled, last among its parent's children (parent 0: a top-level).
    // Returns 0 when the parent does not exist. Handles are never reused.
    Hwnd CreeFenetre(Hwnd parent, std::string_view classe, std::string_view texte = {});
    // Destroys the window and all its descendants.
    void DetruitFenetre(Hwnd h);
    void MontreFenetre(Hwnd h, bool visible);
    void ActiveFenetre(Hwnd h, bool actif);
    // Style bits other than WS_VISIBLE and WS_DISABLED, which follow MontreFenetre and ActiveFenetre.
    void ModifieStyle(Hwnd h, std::uint32_t style);
    // Sets the text as WM_SETTEXT does (the text hook runs).
    void ModifieTexte(Hwnd h, std::string_view texte);
    // Runs on WM_LBUTTONUP following WM_LBUTTONDOWN on an enabled window. One hook per window.
    void PoseCrochetClic(Hwnd h, std::function<void()> crochet);
    // Runs after the window's text changed. One hook per window.
    void PoseCrochetTexte(Hwnd h, std::function<void()> crochet);
    bool IsWindow(Hwnd h) const;

    // --- Mapping from the screen ---
    // The screen that WindowFromPoint and GetCursorPos ask (none: nothing is on screen).
    void PoseEcran(const EcranFenetres* ecran);
    // Tests: a fixed cursor position, and a handle returned for an exact point.
    void FixeCurseur(std::optional<QPoint> position);
    void FixeFenetreAuPoint(QPoint point, Hwnd h);

    // --- Win32 functions ---
    Hwnd GetDesktopWindow() const { return bureau_; }
    // Direct children of parent (0 or the desktop: the top-levels), starting after `apres`
    // (0: from the first); an empty class matches any class.
    Hwnd FindWindowEx(Hwnd parent, Hwnd apres, std::string_view classe = {}) const;
    // GW_CHILD: first child; GW_HWNDNEXT: next sibling. Any other command gives 0.
    Hwnd GetWindow(Hwnd h, int commande) const;
    // 0 for a top-level.
    Hwnd GetParent(Hwnd h) const;
    std::string GetClassName(Hwnd h) const;
    // At most tailleTampon - 1 characters.
    std::string GetWindowText(Hwnd h, int tailleTampon = 256) const;
    // The window and all its ancestors are visible.
    bool IsWindowVisible(Hwnd h) const;
    bool IsWindowEnabled(Hwnd h) const;
    // GWL_STYLE: the style with WS_VISIBLE and WS_DISABLED as the window stands; other indexes give 0.
    std::int32_t GetWindowLong(Hwnd h, int index) const;
    // The handle registered for the point, else the window the screen shows there; 0 when none.
    Hwnd WindowFromPoint(QPoint point) const;
    // The test position when set, else the mouse position (0,0 without a screen).
    QPoint GetCursorPos() const;

    // --- SendMessage, one typed form per message ---
    // WM_GETTEXTLENGTH.
    int SendMessageLongueurTexte(Hwnd h) const;
    // WM_GETTEXT with a buffer of tailleTampon characters: at most tailleTampon - 1 are copied.
    std::string SendMessageLitTexte(Hwnd h, int tailleTampon) const;
    // WM_SETTEXT: true when the window exists.
    bool SendMessageEcritTexte(Hwnd h, std::string_view texte);
    // WM_LBUTTONDOWN or WM_LBUTTONUP; any other message is ignored.
    void SendMessageClic(Hwnd h, int message);

private:
    struct Fenetre {
        std::string classe;
        std::string texte;
        Hwnd parent = 0;
        std::vector<Hwnd> enfants;
        bool visible = true;
        bool actif = true;
        bool enfonce = false;
        std::uint32_t style = 0;
        std::function<void()> crochetClic;
        std::function<void()> crochetTexte;
    };

    const Fenetre* Trouve(Hwnd h) const;
    Fenetre* Trouve(Hwnd h);
    Hwnd Parent(Hwnd parent) const { return parent == 0 ? bureau_ : parent; }

    std::unordered_map<Hwnd, Fenetre> fenetres_;
    Hwnd bureau_ = 0;
    Hwnd prochain_ = 0x00010010;
    std::optional<QPoint> curseur_;
    std::map<std::pair<int, int>, Hwnd> points_;
    const EcranFenetres* ecran_ = nullptr;

public:
    // The lock of the table and of the stand-in client: recursive, since a click's hook types
    // into the room while the click is being handled.
    std::recursive_mutex& Verrou() const { return verrou_; }

private:
    mutable std::recursive_mutex verrou_;
};

} // namespace zq
