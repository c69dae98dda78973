#pragma once
// What the riddles, the maths questions, the mixed words and the jokes share: their running
// settings (filled by the settings window), the settings window's riddles button as the room
// commands leave it, and the common tail of a right answer.
#include "games/ReglagesJeux.h"

#include <functional>
#include <string>

namespace zq {

// Periods and answer times, in seconds (one clock tick each). Defaults: those of the settings file.
struct ReglagesMiniJeux {
    int PeriodeFouras = 120; // "PériodeFouras"
    int TempsRepFouras = 30; // "TempsReponseFouras"
    int PeriodeMaths = 60;   // "Périodemaths"
    int PeriodeMots = 60;    // "Périodemots"
    int PeriodeHumour = 240; // "TempsHumour"
};

// The settings window's riddles button (Command1), whose caption the room commands set.
class VueMiniJeux {
public:
    virtual ~VueMiniJeux() = default;
    std::string Command1Caption = "Lancer";
    // The field above changed.
    virtual void Actualise() {
        if (SurActualise) SurActualise();
    }
    // Where the notification goes: the settings window's model, while the robot connects it.
    std::function<void()> SurActualise;
};

// A right answer after the game has set its solved flag: resets the idle counter, credits the
// points, queues the announcement that begins with `debut`, then springs an armed trap. Returns
// the player's new score.
long CrediteBonneReponse(const LiensJeux& liens, const std::string& pseudo, long points, const std::string& debut,
                         const std::string& textePoints);

// A riddle or a joke of the files: "£" stands for a line break.
std::string AvecSautsDeLigne(const std::string& texte);

} // namespace zq
