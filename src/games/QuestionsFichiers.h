#pragma once
// The question files of the quiz and the QCM: the standard files Quiz.txt and QCM.txt, the
// personal *.quiz and *.qcm files, QuestPers.txt (last question asked from each personal file),
// the rule that picks the next question and the switch that shows or hides question numbers.
#include "core/Aleatoire.h"
#include "games/ReglagesJeux.h"

#include <string>
#include <vector>

namespace zq {

struct QuestionPerso {
    std::string Question;
    std::string Reponse;      // quiz answer, or QCM letter
    std::string Propositions; // QCM options joined with "#"; empty for a quiz
    bool operator==(const QuestionPerso&) const = default;
};

// Paths of the files in the application folder (names resolve without regard to case).
std::string FichierQuizStandard();
std::string FichierQcmStandard();
std::string FichierQuestPers();

// The number after `dernier` in a file of `nombre` questions: 1 after the last one, and 1 for a
// stored number that is out of range.
long NumeroSuivant(long dernier, long nombre);

// A quiz question is complete with a question and an answer; a QCM question needs its options too.
bool QuestionQuizComplete(const QuestionPerso& q);
bool QuestionQcmComplete(const QuestionPerso& q);
bool ContientQuestionQuizComplete(const std::vector<QuestionPerso>& questions);
bool ContientQuestionQcmComplete(const std::vector<QuestionPerso>& questions);

// Question number n of the standard files, as stored.
QuestionPerso QuestionQuizStandard(long n);
QuestionPerso QuestionQcmStandard(long n);
// What a standard file holds, read once, whatever its size or its count says.
struct ContenuStandard {
    // [NbQuestions] Nombre, but no more than the last question the file holds: a larger count
    // would only go round empty questions. 0 when it holds none.
    long nombre = 0;
    bool uneComplete = false; // one of questions 1..nombre is complete
};
ContenuStandard ContenuQuizStandard();
ContenuStandard ContenuQcmStandard(); // its count is a 16-bit number

class QuestionsFichiers {
public:
    QuestionsFichiers(ReglagesJeux& reglages, VueJeux& vue, Aleatoire& aleatoire)
        : reglages_(reglages), vue_(vue), aleatoire_(aleatoire) {}

    // Loads a personal file (Type "quiz" or "qcm") into QuestionsQuizPerso or QuestionsQcmPerso;
    // true when at least one entry was read.
    bool VerifEtLitFicPerso(const std::string& Fichier, const std::string& Type);
    // The last personal file loaded of each kind, in file order (element 0 is question 1).
    std::vector<QuestionPerso> QuestionsQuizPerso;
    std::vector<QuestionPerso> QuestionsQcmPerso;

    // The next question number in file order, written back at once: [Derniere] Numero of a
    // standard file, or the file's key of QuestPers.txt for a personal file.
    long ProchaineQuestionStandard(const std::string& fichier, long nombre);
    long ProchaineQuestionPerso(const std::string& cle, long nombre);
    // The last number asked (0 when none).
    static long DerniereQuestionStandard(const std::string& fichier);
    static long DerniereQuestionPerso(const std::string& cle);

    // Random order of the standard QCM: a permutation of 1..n, then its numbers in turn.
    void CreationTableauAleatoireQcm(int n);
    int ProchaineQuestionAleatoire();
    bool QcmAleatoire = false;
    int CurseurOrdre = 1;

    // Question numbers shown or hidden: SansNumQuest is written, then the setting follows. False
    // when config.ini could not be written: nothing changed.
    bool PasseAvecNumQuest();
    bool PasseSansNumQuest();
    // How a question line begins: "N° n - ", or nothing when numbers are hidden.
    std::string PrefixeNumero(long n) const;

private:
    ReglagesJeux& reglages_;
    VueJeux& vue_;
    Aleatoire& aleatoire_;
};

} // namespace zq
