/*
 * Tests Aleatoire over two sources: HasardScripte, fed fixed values, and HasardReel.
 * NombreAleatoire must stay within 1..n. Each shuffle must write a full permutation of 1..n after
 * a leading 0 into OrdreQuestions, OrdreMots or OrdreLettres. Two shuffles in a row must differ,
 * and for three items the six orders must come out about equally often.
 */
#include "core/Aleatoire.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>

using namespace zq;

namespace {
// True only for n+1 entries with 0 in slot 0 and slots 1..n that read 1..n once sorted, so for n =
// 0 the vector must be exactly {0}.
bool EstPermutation(const std::vector<int>& ordre, int n) {
    if (ordre.size() != static_cast<std::size_t>(n) + 1 || ordre[0] != 0) return false;
    std::vector<int> tri(ordre.begin() + 1, ordre.end());
    std::sort(tri.begin(), tri.end());
    for (int i = 0; i < n; ++i)
        if (tri[static_cast<std::size_t>(i)] != i + 1) return false;
    return true;
}
} // namespace

TEST(Aleatoire, NombreDansLesBornes) {
    HasardScripte bord;
    bord.Ajoute(0.0);
    bord.Ajoute(0.9999999999);
    Aleatoire a(bord);
    // The lowest draw gives 1 and a draw just under 1 gives 6, so the range is 1..n inclusive at
    // both ends.
    EXPECT_EQ(a.NombreAleatoire(6), 1);
    EXPECT_EQ(a.NombreAleatoire(6), 6);
    HasardReel h;
    Aleatoire b(h);
    for (int i = 0; i < 2000; ++i) {
        EXPECT_EQ(b.NombreAleatoire(1), 1);
        const int r = b.NombreAleatoire(6);
        ASSERT_TRUE(r >= 1 && r <= 6) << r;
    }
}

TEST(Aleatoire, PermutationsCompletesEtPetitesTailles) {
    HasardReel h;
    Aleatoire a(h);
    for (int n : {0, 1, 2, 7, 2000}) {
        a.MelangeTableau(n);
        EXPECT_TRUE(EstPermutation(a.OrdreQuestions, n)) << n;
        a.MelangeTableauMots(n);
        EXPECT_TRUE(EstPermutation(a.OrdreMots, n)) << n;
        a.MelangeLettres(n);
        EXPECT_TRUE(EstPermutation(a.OrdreLettres, n)) << n;
    }
    a.MelangeTableau(1);
    EXPECT_EQ(a.OrdreQuestions, (std::vector<int>{0, 1}));
}

TEST(Aleatoire, DeuxMelangesDeSuiteSontIndependants) {
    // Re-seeding from the clock made two shuffles in the same tick identical.
    HasardReel h;
    Aleatoire a(h);
    a.MelangeTableau(50);
    const auto premier = a.OrdreQuestions;
    a.MelangeTableau(50);
    EXPECT_NE(premier, a.OrdreQuestions);
}

TEST(Aleatoire, ChaqueOrdreEstEquiprobable) {
    HasardReel h(42);
    Aleatoire a(h);
    std::map<std::vector<int>, int> comptes;
    const int tirages = 60000;
    for (int i = 0; i < tirages; ++i) {
        a.MelangeTableau(3);
        ++comptes[a.OrdreQuestions];
    }
    // Three items have 3! = 6 orders, each expected near 60000 / 6 = 10000 times, give or take
    // 60000 / 60 = 1000.
    ASSERT_EQ(comptes.size(), 6u);
    for (const auto& [ordre, n] : comptes) EXPECT_NEAR(n, tirages / 6, tirages / 60);
}
