#pragma once
// The open quiz: a question, a hint after a while, then the answer or the next question; players
// answer by typing the answer as an ordinary room line. One clock and one checker serve the
// standard quiz (Quiz.txt) and the personal quiz (a loaded *.quiz file).
#include "games/QuestionsFichiers.h"
#include "games/ReglagesJeux.h"
#include "platform/Minuterie.h"
#include "room/Aiguillage.h"

#include <memory>
#include <string>
#include <vector>

namespace zq {

class Quiz final : public JeuQuiz {
public:
    Quiz(LiensJeux liens, QuestionsFichiers& questions);

    bool QuizEnCours() const override { return QuizEnCours_; }
    bool QuizPersoEnCours() const override { return QuizPersoEnCours_; }
    // The running flags, set by the launchers and stop routines.
    void MetQuizEnCours(bool enCours) { QuizEnCours_ = enCours; }
    void MetQuizPersoEnCours(bool enCours) { QuizPersoEnCours_ = enCours; }

    // The one-second clock `quiz`; its tick is quiz_Timer.
    Minuterie& quiz() { return *quiz_; }
    void quiz_Timer();
    // Every room line while a quiz runs.
    void Traitementquiz(const std::string& texte, const std::string& pseudo) override;

    // Prepares the clock for a launch: the first question goes out at the next tick.
    void Prepare(int avantIndice, int entreQuestions, int apresIndice);
    // The end of a pause of the games: the question in course ends within seconds.
    void ReprendApresPause();

    // The hint mask of an answer (first and last characters kept); "" for three characters or less.
    static std::string MasqueIndice(const std::string& reponse);

    // The questions of the running personal quiz (taken at its launch) and its QuestPers.txt key.
    std::vector<QuestionPerso> QuestionsQuizPerso;
    std::string CleFichierQuizPerso;

    int CompteurQuiz = 0;
    bool QuizActif = true;
    bool QuizQuestionClose = false;
    bool IndiceDonne = false;
    bool QuizTrouve = false;
    int ValeurQuestionQuiz = 2;
    std::string QuestionQuiz;
    std::string ReponseQuiz;
    std::string ReponseQuizAffichee;
    std::string ReponseQuizSansAccents;
    std::string IndiceQuiz;
    long NumQuestionQuiz = 0;
    long NbQuestionsQuiz = 0;
    int TempsAvantIndice = 45;
    int TempsApresIndice = 25;
    int TempsEntreQuestions = 50;

private:
    void PoseQuestion();
    void DonneIndice();
    void FinDeQuestion();

    LiensJeux liens_;
    QuestionsFichiers& questions_;
    std::unique_ptr<Minuterie> quiz_;
    bool QuizEnCours_ = false;
    bool QuizPersoEnCours_ = false;
};

} // namespace zq
