#pragma once
// The trap question: every so many minutes of games the robot silently arms a trap, and the next
// player whom a question game credits with a right answer is kicked with the kick reason (text 33
// of [Quiz]). A minute clock counts and arms; the games spring the trap.
#include "platform/Minuterie.h"
#include "platform/Services.h"
#include "room/Contexte.h"

#include <memory>
#include <string>

namespace zq {

class SortieSalle;

class QuestionPiege {
public:
    // QuestionPiegeArmee: the flag the games read and clear. The clock runs from here on.
    QuestionPiege(FabriqueMinuteries& minuteries, Hasard& hasard, const ReglagesSalle& reglages,
                  const VeilleSalle& veille, bool& QuestionPiegeArmee);

    // The minute clock; its tick is TimerQuestionInterdite_Timer.
    Minuterie& TimerQuestionInterdite() { return *timer_; }
    void TimerQuestionInterdite_Timer();

    // The configured period as the settings load takes it: empty gives 30, below 15 gives 15.
    static int PeriodeConfiguree(const std::string& valeur);
    // Sets the period in effect: the configured minutes moved up or down by 1 to C/5 + 1.
    void TirePeriode(int configuree);

    // A new connection to a room: nothing counted, nothing armed.
    void Reinitialise();
    // The feature is switched off: an armed trap no longer springs.
    void Desarme() { QuestionPiegeArmee_ = false; }

    int PeriodeQuestionInterdite = 30; // minutes, after the spread
    int CompteurQuestionInterdite = 0; // minutes counted since the last arming

private:
    Hasard& hasard_;
    const ReglagesSalle& reglages_;
    const VeilleSalle& veille_;
    bool& QuestionPiegeArmee_;
    std::unique_ptr<Minuterie> timer_;
};

// What a game does after crediting a right answer: an armed trap kicks the player and disarms.
void DeclenchePiege(SortieSalle& sortie, bool& QuestionPiegeArmee, const std::string& pseudo);

} // namespace zq
