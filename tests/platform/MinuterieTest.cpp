/*
 * Checks the virtual timers that an OrdonnanceurVirtuel creates over a shared HorlogeVirtuelle.
 * Advancing the scheduler fires each enabled timer whenever the clock reaches its next due time. A
 * tick that sleeps moves the same clock forward. Disabling and then re-enabling a timer counts its
 * period again from the current time.
 */
#include "platform/Minuterie.h"

#include <gtest/gtest.h>

using namespace zq;

TEST(Minuterie, LesTicksVirtuelsSuiventLHorloge) {
    HorlogeVirtuelle horloge;
    SommeilVirtuel sommeil(&horloge);
    OrdonnanceurVirtuel ordo(horloge);
    auto seconde = ordo.Cree(1000);
    auto rapide = ordo.Cree(200);
    std::vector<std::pair<char, std::int64_t>> ticks;
    seconde->SurTick([&] {
        ticks.emplace_back('s', horloge.MonotoneMs());
        sommeil.Dors(150); // a blocking send inside the tick
    });
    rapide->SurTick([&] { ticks.emplace_back('r', horloge.MonotoneMs()); });
    seconde->SetEnabled(true);
    // The first tick is due one full period after enabling, so at 999 ms nothing has fired yet.
    ordo.Avance(999);
    EXPECT_TRUE(ticks.empty());
    ordo.Avance(1);
    ASSERT_EQ(ticks.size(), 1u);
    EXPECT_EQ(ticks[0], std::make_pair('s', std::int64_t{1000}));
    rapide->SetEnabled(true); // armed at 1150, after the tick's sleep
    ordo.Avance(1000);
    // rapide, armed at 1150 with a 200 ms period, fires at 1350, 1550, 1750 and 1950. seconde
    // stays on its 1000 ms grid and fires at 2000. Its 150 ms sleep then carries the clock to
    // 2150, where rapide is due again.
    std::vector<std::pair<char, std::int64_t>> attendu = {{'s', 1000}, {'r', 1350}, {'r', 1550}, {'r', 1750},
                                                          {'r', 1950}, {'s', 2000}, {'r', 2150}};
    EXPECT_EQ(ticks, attendu);
}

TEST(Minuterie, DesactiverPuisActiverRedemarreLaPeriode) {
    HorlogeVirtuelle horloge;
    OrdonnanceurVirtuel ordo(horloge);
    auto m = ordo.Cree(1000);
    int n = 0;
    m->SurTick([&] { ++n; });
    m->SetEnabled(true);
    ordo.Avance(900);
    m->SetEnabled(false);
    m->SetEnabled(true);
    // Re-enabled at 900, the timer is next due at 1900, so it has not fired at 1800 but has fired
    // at 1900.
    ordo.Avance(900);
    EXPECT_EQ(n, 0);
    ordo.Avance(100);
    EXPECT_EQ(n, 1);
    m->SetEnabled(false);
    ordo.Avance(5000);
    EXPECT_EQ(n, 1);
}
