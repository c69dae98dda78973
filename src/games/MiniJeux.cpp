/*
 * The common tail of a mini-game's right answer, and the line-break helper for the texts of the
 * files.
 */
#include "games/MiniJeux.h"

#include "core/Texte.h"
#include "games/QuestionPiege.h"
#include "games/Scores.h"
#include "room/Langue.h"
#include "room/SortieSalle.h"

namespace zq {

long CrediteBonneReponse(const LiensJeux& liens, const std::string& pseudo, long points, const std::string& debut,
                         const std::string& textePoints) {
    liens.CompteurInactivite = 0;
    // The new score is the stored one plus points, and it is saved before the announcement that
    // shows it.
    const long score = liens.scores.LitScore(pseudo) + points;
    liens.scores.EnregistreScore(pseudo, score);
    const auto& textes = liens.textes;
    // The announcement's second line is indented by 15 spaces.
    liens.sortie.AjouteFileEnvoi(debut + textes.Q(8) + " " + pseudo + " !  - " + textePoints + ".\r\n" + Space(15) +
                                 textes.Q(7) + " " + pseudo + " : " + Str(score));
    DeclenchePiege(liens.sortie, liens.QuestionPiegeArmee, pseudo);
    return score;
}

std::string AvecSautsDeLigne(const std::string& texte) { return Replace(texte, "£"_cp, "\r\n"); }

} // namespace zq
