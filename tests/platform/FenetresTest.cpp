/*
 * Exercises the in-memory window table through its Windows-style calls, using a fixture that
 * builds a small fixed tree of windows. Each test checks one group of calls against that tree:
 * search among children, walking the tree, visibility and enable state, text reads and writes with
 * change hooks, press-then-release clicks, and test-fixed points. Zero, destroyed or made-up
 * handles must give empty results, and no hook may run for them.
 */
#include "platform/Fenetres.h"

#include <gtest/gtest.h>

using namespace zq;

namespace {

// Two top-levels; the first holds a panel with Static, Edit, Button, Edit, Button.
class Fenetres : public ::testing::Test {
protected:
    // Creation order matters: FindWindowEx and GW_HWNDNEXT walk children in the order they were
    // made, so statique comes first under panneau and haut precedes autre among the top-levels.
    void SetUp() override {
        haut = t.CreeFenetre(0, "Cadre", "Titre");
        autre = t.CreeFenetre(0, "Autre", "");
        panneau = t.CreeFenetre(haut, "Panneau");
        statique = t.CreeFenetre(panneau, "Static", "Etiquette");
        edit1 = t.CreeFenetre(panneau, "Edit");
        bouton1 = t.CreeFenetre(panneau, "Button", "Envoyer");
        edit2 = t.CreeFenetre(panneau, "Edit");
        bouton2 = t.CreeFenetre(panneau, "Button");
        // The search row that passes petit as `apres` under panneau relies on this to show that a
        // handle outside the parent's direct children yields 0 rather than resuming the scan.
        petit = t.CreeFenetre(edit1, "Button"); // a grandchild: never a direct child of panneau
    }
    TableFenetres t;
    Hwnd haut = 0, autre = 0, panneau = 0, statique = 0, edit1 = 0, bouton1 = 0, edit2 = 0, bouton2 = 0, petit = 0;
};

TEST_F(Fenetres, FindWindowExChercheParmiLesEnfantsDirects) {
    struct Cas {
        Hwnd parent;
        Hwnd apres;
        const char* classe;
        Hwnd attendu;
    };
    // attendu 0 means the search ends with no match; for example, {panneau, bouton1, "Button"}
    // starts after bouton1, passes edit2 because its class differs, and stops on bouton2.
    const Cas cas[] = {
        {panneau, 0, "Button", bouton1},
        {panneau, bouton1, "Button", bouton2},
        {panneau, bouton2, "Button", 0},
        {panneau, 0, "edit", edit1}, // class names ignore case
        {panneau, edit1, "Edit", edit2},
        {panneau, 0, "", statique}, // no class: any child, in order
        {panneau, statique, "", edit1},
        {panneau, 0, "RichEdit20W", 0},
        {panneau, petit, "Button", 0}, // `apres` must be a child of the parent
        {0, 0, "", haut},              // parent 0: the top-levels
        {0, haut, "", autre},
        {t.GetDesktopWindow(), 0, "Autre", autre},
        {0, 0, "Panneau", 0},
    };
    for (const Cas& c : cas) {
        // The streamed inputs name the failing row, since the loop has no SCOPED_TRACE.
        EXPECT_EQ(t.FindWindowEx(c.parent, c.apres, c.classe), c.attendu)
            << "parent " << c.parent << " apres " << c.apres << " classe " << c.classe;
    }
}

TEST_F(Fenetres, GetWindowEtGetParentSuiventLArbre) {
    // The desktop's first child is the first top-level, so the desktop acts as the root of the
    // tree.
    EXPECT_EQ(t.GetWindow(t.GetDesktopWindow(), GW_CHILD), haut);
    EXPECT_EQ(t.GetWindow(haut, GW_HWNDNEXT), autre);
    EXPECT_EQ(t.GetWindow(autre, GW_HWNDNEXT), 0);
    EXPECT_EQ(t.GetWindow(panneau, GW_CHILD), statique);
    EXPECT_EQ(t.GetWindow(statique, GW_HWNDNEXT), edit1);
    EXPECT_EQ(t.GetWindow(bouton2, GW_HWNDNEXT), 0);
    EXPECT_EQ(t.GetWindow(bouton2, GW_CHILD), 0);
    EXPECT_EQ(t.GetWindow(panneau, 3), 0); // other commands are not offered
    EXPECT_EQ(t.GetParent(petit), edit1);
    EXPECT_EQ(t.GetParent(panneau), haut);
    EXPECT_EQ(t.GetParent(haut), 0);
    EXPECT_EQ(t.GetClassName(bouton1), "Button");
    EXPECT_EQ(t.GetWindowText(bouton1), "Envoyer");
}

TEST_F(Fenetres, UnHandleNulOuPerimeNeDonneRien) {
    // The hook fails the test if it ever runs, so the clicks sent below to the destroyed bouton1
    // show that destruction dropped its hook.
    t.PoseCrochetClic(bouton1, [] { FAIL() << "a destroyed window was clicked"; });
    // Destroying panneau takes its whole subtree, so bouton1 and the grandchild petit become
    // invalid too, as the loop checks.
    t.DetruitFenetre(panneau);
    for (Hwnd h : {Hwnd{0}, panneau, bouton1, petit, Hwnd{123456789}}) {
        SCOPED_TRACE(h);
        EXPECT_FALSE(t.IsWindow(h));
        EXPECT_EQ(t.FindWindowEx(h, 0, "Button"), 0); // for 0: no top-level is a Button
        EXPECT_EQ(t.GetWindow(h, GW_CHILD), 0);
        EXPECT_EQ(t.GetWindow(h, GW_HWNDNEXT), 0);
        EXPECT_EQ(t.GetParent(h), 0);
        EXPECT_EQ(t.GetClassName(h), "");
        EXPECT_EQ(t.GetWindowText(h), "");
        EXPECT_FALSE(t.IsWindowVisible(h));
        EXPECT_FALSE(t.IsWindowEnabled(h));
        EXPECT_EQ(t.GetWindowLong(h, GWL_STYLE), 0);
        EXPECT_EQ(t.SendMessageLongueurTexte(h), 0);
        EXPECT_EQ(t.SendMessageLitTexte(h, 100), "");
        EXPECT_FALSE(t.SendMessageEcritTexte(h, "x"));
        // Clicks, shows, text changes and destruction on these handles must do nothing and must
        // not fail.
        t.SendMessageClic(h, WM_LBUTTONDOWN);
        t.SendMessageClic(h, WM_LBUTTONUP);
        t.MontreFenetre(h, true);
        t.ModifieTexte(h, "y");
        t.DetruitFenetre(h);
    }
    // The destroyed window left its parent's list; a new window never takes an old handle.
    EXPECT_EQ(t.GetWindow(haut, GW_CHILD), 0);
    const Hwnd neuf = t.CreeFenetre(haut, "Panneau");
    EXPECT_NE(neuf, panneau);
    // Creating a window under a destroyed parent fails with 0 instead of attaching it to nothing.
    EXPECT_EQ(t.CreeFenetre(panneau, "Edit"), 0);
    t.DetruitFenetre(t.GetDesktopWindow()); // refused
    EXPECT_TRUE(t.IsWindow(t.GetDesktopWindow()));
    // The top-level list is untouched by panneau's destruction.
    EXPECT_EQ(t.FindWindowEx(0, 0, "Cadre"), haut);
}

TEST_F(Fenetres, VisibiliteActivationEtStyle) {
    t.ModifieStyle(haut, 0x00CF0000 | WS_VISIBLE);
    // The cast lets the result of GetWindowLong compare with the unsigned style value.
    EXPECT_EQ(static_cast<std::uint32_t>(t.GetWindowLong(haut, GWL_STYLE)), 0x00CF0000u | WS_VISIBLE);
    // petit counts as visible only because it and every ancestor, up to haut which now has
    // WS_VISIBLE, carry that bit.
    EXPECT_TRUE(t.IsWindowVisible(petit));

    t.MontreFenetre(panneau, false);
    EXPECT_FALSE(t.IsWindowVisible(panneau));
    EXPECT_FALSE(t.IsWindowVisible(petit));                      // an ancestor is hidden
    EXPECT_TRUE(t.GetWindowLong(edit1, GWL_STYLE) & WS_VISIBLE); // its own bit stays
    EXPECT_FALSE(t.GetWindowLong(panneau, GWL_STYLE) & WS_VISIBLE);
    EXPECT_TRUE(t.IsWindowVisible(haut));
    t.MontreFenetre(panneau, true);
    EXPECT_TRUE(t.IsWindowVisible(petit));

    // Disabling sets WS_DISABLED in this window's style only; its siblings stay enabled.
    t.ActiveFenetre(bouton2, false);
    EXPECT_FALSE(t.IsWindowEnabled(bouton2));
    EXPECT_TRUE(static_cast<std::uint32_t>(t.GetWindowLong(bouton2, GWL_STYLE)) & WS_DISABLED);
    EXPECT_TRUE(t.IsWindowEnabled(bouton1));
    EXPECT_EQ(t.GetWindowLong(bouton1, -20), 0);
}

TEST_F(Fenetres, LectureEtEcritureDuTexte) {
    int changements = 0;
    t.PoseCrochetTexte(edit1, [&] { ++changements; });
    EXPECT_TRUE(t.SendMessageEcritTexte(edit1, "bonjour \xE9t\xE9"));
    EXPECT_TRUE(t.SendMessageEcritTexte(edit1, "bonjour \xE9t\xE9")); // same text: no change
    EXPECT_EQ(changements, 1);
    const int n = t.SendMessageLongueurTexte(edit1);
    // 11 bytes: "bonjour " is 8, then \xE9, t and \xE9 take one byte each because the text is kept
    // in CP1252.
    EXPECT_EQ(n, 11);
    // The size counts the terminating NUL, so n + 1 reads the whole text.
    EXPECT_EQ(t.SendMessageLitTexte(edit1, n + 1), "bonjour \xE9t\xE9");
    EXPECT_EQ(t.SendMessageLitTexte(edit1, 4), "bon"); // the buffer keeps room for the NUL
    // A size of 1 leaves room only for the NUL, and 0 leaves none; both read as empty.
    EXPECT_EQ(t.SendMessageLitTexte(edit1, 1), "");
    EXPECT_EQ(t.SendMessageLitTexte(edit1, 0), "");
    // Clearing the text is still a change and runs the hook a second time.
    t.ModifieTexte(edit1, "");
    EXPECT_EQ(changements, 2);

    t.ModifieTexte(haut, std::string(300, 'x'));
    // Text is cut to 255 bytes, so 300 'x' become 255.
    EXPECT_EQ(t.GetWindowText(haut).size(), 255u);

    // A hook may destroy its own window.
    t.PoseCrochetTexte(edit2, [&] { t.DetruitFenetre(edit2); });
    // The write reports success even though its own hook destroyed edit2 during the call.
    EXPECT_TRUE(t.SendMessageEcritTexte(edit2, "z"));
    EXPECT_FALSE(t.IsWindow(edit2));
}

TEST_F(Fenetres, UnClicEstUnAppuiSuiviDUnRelachement) {
    int clics = 0;
    t.PoseCrochetClic(bouton1, [&] { ++clics; });
    // A release with no press before it does nothing.
    t.SendMessageClic(bouton1, WM_LBUTTONUP);
    EXPECT_EQ(clics, 0);
    t.SendMessageClic(bouton1, WM_LBUTTONDOWN);
    EXPECT_EQ(clics, 0);
    t.SendMessageClic(bouton1, WM_LBUTTONUP);
    EXPECT_EQ(clics, 1);
    t.SendMessageClic(bouton1, WM_LBUTTONUP); // no second release without a press
    EXPECT_EQ(clics, 1);
    // Only the press and release messages count; any other message is ignored.
    t.SendMessageClic(bouton1, WM_SETTEXT);
    EXPECT_EQ(clics, 1);

    // A disabled control takes no click.
    t.ActiveFenetre(bouton1, false);
    // The press is dropped while the button is disabled, so the release after re-enabling has no
    // pending press and gives no click.
    t.SendMessageClic(bouton1, WM_LBUTTONDOWN);
    t.SendMessageClic(bouton1, WM_LBUTTONUP);
    t.ActiveFenetre(bouton1, true);
    t.SendMessageClic(bouton1, WM_LBUTTONUP);
    EXPECT_EQ(clics, 1);

    // A hook may destroy its window.
    t.PoseCrochetClic(bouton2, [&] {
        ++clics;
        // This removes bouton2 itself while its own click is being handled, and the call must
        // still return normally.
        t.DetruitFenetre(panneau);
    });
    t.SendMessageClic(bouton2, WM_LBUTTONDOWN);
    t.SendMessageClic(bouton2, WM_LBUTTONUP);
    EXPECT_EQ(clics, 2);
    EXPECT_FALSE(t.IsWindow(bouton1));
}

TEST_F(Fenetres, PointsEtCurseurFixesParLeTest) {
    // The cursor position is whatever the test sets, not the real mouse.
    t.FixeCurseur(QPoint(40, 50));
    EXPECT_EQ(t.GetCursorPos(), QPoint(40, 50));
    // Points map to windows only through entries the test sets.
    t.FixeFenetreAuPoint(QPoint(40, 50), panneau);
    t.FixeFenetreAuPoint(QPoint(1, 1), edit2);
    EXPECT_EQ(t.WindowFromPoint(t.GetCursorPos()), panneau);
    t.DetruitFenetre(edit2);
    // An entry that points to a destroyed window yields 0 rather than the stale handle.
    EXPECT_EQ(t.WindowFromPoint(QPoint(1, 1)), 0);
}

} // namespace
