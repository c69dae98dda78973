/*
 * Counts minutes on a minute clock while the trap setting is on and the games are not paused. When
 * the count reaches PeriodeQuestionInterdite, it restarts from 0 and arms the shared flag, which
 * DeclenchePiege clears after kicking. TirePeriode spreads the configured period at random.
 */
#include "games/QuestionPiege.h"

#include "core/Texte.h"
#include "room/SortieSalle.h"

#include <cmath>

namespace zq {

QuestionPiege::QuestionPiege(FabriqueMinuteries& minuteries, Hasard& hasard, const ReglagesSalle& reglages,
                             const VeilleSalle& veille, bool& QuestionPiegeArmee)
    : hasard_(hasard), reglages_(reglages), veille_(veille), QuestionPiegeArmee_(QuestionPiegeArmee),
      timer_(minuteries.Cree(60000)) {
    timer_->SurTick([this] { TimerQuestionInterdite_Timer(); });
    timer_->SetEnabled(true);
}

void QuestionPiege::TimerQuestionInterdite_Timer() {
    if (!reglages_.AvecQuestionInterdite || veille_.JeuxEnPause) return;
    ++CompteurQuestionInterdite;
    if (CompteurQuestionInterdite >= PeriodeQuestionInterdite) {
        CompteurQuestionInterdite = 0;
        QuestionPiegeArmee_ = true;
    }
}

int QuestionPiege::PeriodeConfiguree(const std::string& valeur) {
    if (valeur.empty()) return 30;
    const int c = CInt(Val(valeur));
    // "5" gives 15; a non-numeric text presumably gives 0, which also becomes 15.
    return c < 15 ? 15 : c;
}

void QuestionPiege::TirePeriode(int configuree) {
    // Real division: for 32 the spread reaches 7, not 6.
    const int d = static_cast<int>(std::floor(configuree / 5.0 * hasard_.Tirage())) + 1;
    const int r = static_cast<int>(std::floor(hasard_.Tirage() * 100)) + 1;
    // For 30: d lies in 1..6, and an r of 50..100 adds it, so the period falls between 24 and 36.
    PeriodeQuestionInterdite = r >= 50 ? configuree + d : configuree - d;
}

void QuestionPiege::Reinitialise() {
    CompteurQuestionInterdite = 0;
    QuestionPiegeArmee_ = false;
}

void DeclenchePiege(SortieSalle& sortie, bool& QuestionPiegeArmee, const std::string& pseudo) {
    if (!QuestionPiegeArmee) return;
    sortie.kicke(pseudo);
    QuestionPiegeArmee = false;
}

} // namespace zq
