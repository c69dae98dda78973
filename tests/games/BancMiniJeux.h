#pragma once
// The riddles, the maths questions, the mixed words and the jokes beside the quiz bench: same
// application folder, scores, queue and virtual time.
#include "games/BancJeux.h"
#include "games/Fouras.h"
#include "games/Humour.h"
#include "games/Maths.h"
#include "games/MotsMeles.h"

#include <string>
#include <utility>
#include <vector>

namespace zq::test {

struct VueMiniEnregistree : VueMiniJeux {
    void Actualise() override { ++actualisations; }
    int actualisations = 0;
};

// "Bravo Paul !  - 1 point." and its score line, after the game's own beginning.
inline std::string Felicitations(const BancJeux& b, const std::string& debut, const std::string& pseudo,
                                 const std::string& points, long score) {
    return debut + b.Q(8) + " " + pseudo + " !  - " + points + ".\r\n" + std::string(15, ' ') + b.Q(7) + " " + pseudo +
           " : " + std::to_string(score);
}

struct BancMiniJeux {
    // Runs n ticks of a clock's handler; each queued line comes with the number of its tick.
    template <class F>
    std::vector<std::pair<int, std::string>> Tours(int n, F&& tick) {
        std::vector<std::pair<int, std::string>> lignes;
        for (int i = 0; i < n; ++i) {
            ++numeroTick;
            tick();
            for (auto& l : b.File()) lignes.emplace_back(numeroTick, l);
        }
        return lignes;
    }

    BancJeux b;
    ReglagesMiniJeux reglages;
    VueMiniEnregistree vue;
    PereFouras fouras{b.liens, reglages, vue};
    QuestionsMaths maths{b.liens, reglages};
    MotsMeles mots{b.liens, reglages, b.aleatoire};
    Blagues blagues{b.liens, reglages};
    int numeroTick = 0;
};

} // namespace zq::test
