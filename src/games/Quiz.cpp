/*
 * Runs the open quiz from a one-second clock. Each tick advances CompteurQuiz through one question
 * cycle: the question goes out at the first tick, the hint comes after TempsAvantIndice, the
 * question closes after TempsApresIndice more, and the counter returns to 0 after
 * TempsEntreQuestions more. QuizActif is true only between a closed question and the next one
 * asked, so it decides when PoseQuestion may run. Traitementquiz checks room lines against the
 * accent-free answer and jumps the counter to the closing step.
 */
#include "games/Quiz.h"

#include "core/Ini.h"
#include "core/Texte.h"
#include "games/Scores.h"
#include "room/Langue.h"
#include "room/SortieSalle.h"

namespace zq {

Quiz::Quiz(LiensJeux liens, QuestionsFichiers& questions)
    : liens_(liens), questions_(questions), quiz_(liens.minuteries.Cree(1000)) {
    quiz_->SurTick([this] { quiz_Timer(); });
}

void Quiz::Prepare(int avantIndice, int entreQuestions, int apresIndice) {
    CompteurQuiz = 0;
    TempsAvantIndice = avantIndice;
    TempsEntreQuestions = entreQuestions;
    TempsApresIndice = apresIndice;
    QuizActif = true;
    QuizQuestionClose = false;
    // Until the first question is asked, the previous game's answer must not score.
    ReponseQuizSansAccents.clear();
}

// With the defaults 45/50/25 the sum is 120, so the counter restarts at 115. The next tick (116)
// passes 70 and closes an open question, and at 121 the cycle restarts.
void Quiz::ReprendApresPause() {
    quiz_->SetEnabled(true);
    QuizQuestionClose = false;
    CompteurQuiz = TempsApresIndice + TempsAvantIndice + TempsEntreQuestions - 5;
}

// Positions are 1-based. For "Paris" the mask is "P _  _  _ s". Spaces widen to five blanks, and
// the listed punctuation stays visible between two spaces.
std::string Quiz::MasqueIndice(const std::string& reponse) {
    const long l = Len(reponse);
    if (l <= 3) return {};
    const std::string guillemetFermant = "»"_cp;
    const std::string guillemetOuvrant = "«"_cp;
    std::string masque = Left(reponse, 1);
    for (long i = 2; i <= l - 1; ++i) {
        const std::string c = Mid(reponse, i, 1);
        if (c == " ") masque += "     ";
        else if (c == "'" || c == "-" || c == "," || c == guillemetFermant || c == guillemetOuvrant)
            masque += "  " + c + "  ";
        else masque += " _ ";
    }
    return masque + Right(reponse, 1);
}

void Quiz::PoseQuestion() {
    long n = 0;
    QuestionPerso q;
    if (QuizEnCours_) {
        const std::string fichier = FichierQuizStandard();
        NbQuestionsQuiz = ContenuQuizStandard().nombre;
        n = questions_.ProchaineQuestionStandard(fichier, NbQuestionsQuiz);
        q = QuestionQuizStandard(n);
    } else {
        // The bounds check keeps an out-of-range number from indexing past the list; the question
        // then stays empty.
        NbQuestionsQuiz = static_cast<long>(QuestionsQuizPerso.size());
        n = questions_.ProchaineQuestionPerso(CleFichierQuizPerso, NbQuestionsQuiz);
        if (n <= NbQuestionsQuiz) q = QuestionsQuizPerso[static_cast<std::size_t>(n - 1)];
    }
    QuestionQuiz = q.Question;
    ReponseQuiz = q.Reponse;
    ReponseQuizAffichee = ReponseQuiz;
    NumQuestionQuiz = n;
    liens_.sortie.AjouteFileEnvoi(questions_.PrefixeNumero(n) + QuestionQuiz);
    ReponseQuizSansAccents = SansAccents(ReponseQuiz);
    // Marks the question as open: PoseQuestion cannot run again until FinDeQuestion.
    QuizActif = false;
    IndiceDonne = false;
    IndiceQuiz.clear();
    QuizTrouve = false;
    // A right answer is worth 2 points before the hint and 1 once a mask has been given.
    ValeurQuestionQuiz = 2;
}

void Quiz::DonneIndice() {
    const auto& textes = liens_.textes;
    if (Len(ReponseQuizAffichee) > 3) {
        IndiceQuiz = MasqueIndice(ReponseQuizAffichee);
        liens_.sortie.AjouteFileEnvoi(" " + textes.Q(20) + " : " + IndiceQuiz);
        ValeurQuestionQuiz = 1;
    } else {
        // An answer of three characters or less gets no mask, and its value stays 2.
        liens_.sortie.AjouteFileEnvoi(" " + textes.Q(17) + " ;-) ");
    }
    IndiceDonne = true;
}

void Quiz::FinDeQuestion() {
    const auto& textes = liens_.textes;
    const std::string t = Str(TempsEntreQuestions);
    QuizQuestionClose = true;
    if (QuizTrouve) liens_.sortie.AjouteFileEnvoi("(*) " + textes.Q(22) + " " + t + " " + textes.Q(19) + " (*) (*)");
    else if (liens_.reglages.AfficheRepQuiz)
        liens_.sortie.AjouteFileEnvoi("(*) " + textes.Q(21) + " " + t + " " + textes.Q(19) + " (*)\r\n" + Space(17) +
                                      "(*) " + textes.Q(28) + " : " + ReponseQuiz + " (*)");
    else liens_.sortie.AjouteFileEnvoi("(*)  " + textes.Q(21) + " " + t + " " + textes.Q(19) + " (*) (*)");
    // Setting both flags means no hint and no scoring during the pause between questions.
    IndiceDonne = true;
    QuizTrouve = true;
    QuizActif = true;
}

void Quiz::quiz_Timer() {
    ++CompteurQuiz;
    // Since QuizActif turns false at once, only one question is asked per cycle, at tick 1 after a
    // reset.
    if (CompteurQuiz < TempsAvantIndice && QuizActif && (QuizEnCours_ || QuizPersoEnCours_)) PoseQuestion();
    if (CompteurQuiz > TempsAvantIndice && !IndiceDonne && !QuizTrouve) DonneIndice();
    if (CompteurQuiz > TempsAvantIndice + TempsApresIndice && !QuizActif) FinDeQuestion();
    if (CompteurQuiz > TempsAvantIndice + TempsApresIndice + TempsEntreQuestions) {
        CompteurQuiz = 0;
        QuizQuestionClose = false;
    }
}

void Quiz::Traitementquiz(const std::string& texte, const std::string& pseudo) {
    // A text equal to the answer without its accents wins. After the first winner, QuizTrouve
    // blocks every later line.
    if (texte.empty() || QuizTrouve || SansAccents(texte) != ReponseQuizSansAccents) return;
    QuizTrouve = true;
    liens_.CompteurInactivite = 0;
    const long score = liens_.scores.LitScore(pseudo) + ValeurQuestionQuiz;
    liens_.scores.EnregistreScore(pseudo, score);
    const auto& textes = liens_.textes;
    const std::string points = ValeurQuestionQuiz == 2 ? textes.Q(6) : textes.Q(5);
    liens_.sortie.AjouteFileEnvoi("(*) " + texte + "(*) " + textes.Q(8) + " " + pseudo + " !  - " + points + ".\r\n" +
                                  Space(15) + textes.Q(7) + " " + pseudo + " : " + Str(score));
    // A winner of the trap question is kicked, and the trap is disarmed.
    if (liens_.QuestionPiegeArmee) {
        liens_.sortie.kicke(pseudo);
        liens_.QuestionPiegeArmee = false;
    }
    // The next tick passes TempsAvantIndice + TempsApresIndice and closes the question with the
    // found message.
    CompteurQuiz = TempsAvantIndice + TempsApresIndice;
}

} // namespace zq
