/*
 * Asks the maths.txt questions on a one-second clock. A tick counter calls EnvoieQuizMaths once it
 * passes the period. The question number is stored back in the file, so the order goes on across
 * restarts. A right answer starts a waiting phase, counted on its own, that holds the next
 * question back.
 */
#include "games/Maths.h"

#include "core/Ini.h"
#include "core/Texte.h"
#include "platform/Fichiers.h"
#include "room/Langue.h"
#include "room/SortieSalle.h"

namespace zq {

QuestionsMaths::QuestionsMaths(LiensJeux liens, const ReglagesMiniJeux& reglages)
    : liens_(liens), reglages_(reglages), Maths_(liens.minuteries.Cree(1000)) {
    Maths_->SurTick([this] { Maths_Timer(); });
}

std::string QuestionsMaths::Fichier() { return CheminAppli() + "/maths.txt"; }

void QuestionsMaths::Maths_Timer() {
    ++CompteurMaths;
    if (CompteurMaths > reglages_.PeriodeMaths && !MathsEnAttente) EnvoieQuizMaths();
    if (MathsEnAttente) {
        ++AttenteMaths;
        if (AttenteMaths > reglages_.PeriodeMaths) {
            // With period 60, the wait after a right answer lasts 61 ticks. Then the counter is
            // set to 60, so the next tick (61 > 60) asks a question.
            CompteurMaths = reglages_.PeriodeMaths;
            MathsEnAttente = false;
        }
    }
}

void QuestionsMaths::EnvoieQuizMaths() {
    const std::string fichier = Fichier();
    const IniLu ini(fichier);
    // Round the questions the file holds, whatever its count says.
    const long nombre = ini.DernierNumero({"Question", "Réponse"_cp}, NbQuestionsMaths);
    // The next number follows the one stored in the file, and wraps to 1 past the last question
    // the file holds.
    NumQuestionMaths = CInt(Val(ini.Lit("Derniere", "Numero"))) + 1;
    if (NumQuestionMaths > nombre) NumQuestionMaths = 1;
    const std::string question = ini.Lit("Question", Str(NumQuestionMaths));
    ReponseMaths = ini.Lit("Réponse"_cp, Str(NumQuestionMaths));
    liens_.sortie.AjouteFileEnvoi(liens_.textes.T(34) + " : " + question);
    QuestionMaths = question;
    CompteurMaths = 0;
    MathsPosee_ = true;
    MathsTrouvee_ = false;
    // Written back at once, so a restart goes on with the following question.
    EcritIni("Derniere", "Numero", Str(NumQuestionMaths), fichier);
    MathsEnAttente = false;
}

void QuestionsMaths::TraitementMaths(const std::string& texte, const std::string& pseudo) {
    MathsTrouvee_ = false;
    // An exact, case-sensitive match. Any other message clears the solved flag, and an empty
    // message never wins.
    if (texte.empty() || texte != ReponseMaths) return;
    MathsTrouvee_ = true;
    CrediteBonneReponse(liens_, pseudo, 1, "(*) " + liens_.textes.T(34) + " : " + texte + " (y) ", liens_.textes.Q(5));
    MathsPosee_ = false;
    CompteurMaths = reglages_.PeriodeMaths;
    AttenteMaths = 0;
    MathsEnAttente = true;
}

void QuestionsMaths::MathsOn(const std::string& pseudo) {
    const auto& textes = liens_.textes;
    if (MathsEnCours_) {
        liens_.sortie.EnvoiMessagePrive(pseudo, textes.T(40) + " !");
        return;
    }
    const std::string fichier = Fichier();
    if (!FichierExiste(fichier)) {
        liens_.sortie.EnvoiTexteSalon("Erreur ! Fichier de maths non trouvé !"_cp);
        return;
    }
    MathsEnCours_ = true;
    // With the counter at the period, the first question goes out on the next tick.
    CompteurMaths = reglages_.PeriodeMaths;
    NbQuestionsMaths = CInt(Val(LitIni("NbQuestions", "Nombre", fichier)));
    Maths_->SetEnabled(true);
    liens_.sortie.AjouteFileEnvoi(pseudo + " " + textes.T(41) + ".");
}

void QuestionsMaths::MathsOff(const std::string& pseudo) {
    const auto& textes = liens_.textes;
    if (!MathsEnCours_) {
        liens_.sortie.EnvoiMessagePrive(pseudo, textes.T(42) + " !");
        return;
    }
    MathsEnCours_ = false;
    Maths_->SetEnabled(false);
    liens_.sortie.AjouteFileEnvoi(pseudo + " " + textes.T(43) + ".");
}

void QuestionsMaths::Suspend() { Maths_->SetEnabled(false); }

void QuestionsMaths::Reprend(bool relance) {
    if (!MathsEnCours_) return;
    Maths_->SetEnabled(true);
    if (!relance) return;
    MathsEnAttente = false;
    // Period 60 gives 58, so the question goes out on the third tick after the resume.
    CompteurMaths = reglages_.PeriodeMaths - 2;
}

std::string QuestionsMaths::QuestionOuverte() const {
    // Empty unless a question is running, asked and not yet answered.
    if (!MathsEnCours_ || !MathsPosee_ || MathsTrouvee_) return {};
    return "\r\n" + liens_.textes.T(34) + " : " + QuestionMaths;
}

} // namespace zq
