#pragma once
// Start and stop of the open quiz and the multiple-choice quiz, standard and personal: the checks
// of the question file and the timing boxes, the running flags, the clocks, the announcements in
// the room and the look of the settings window's four game buttons.
#include "games/Qcm.h"
#include "games/QuestionsFichiers.h"
#include "games/Quiz.h"
#include "games/ReglagesJeux.h"

#include <string>

namespace zq {

class Sommeil;
class SortieSalle;
class TextesLangue;

class Lanceurs {
public:
    Lanceurs(Quiz& quiz, Qcm& qcm, QuestionsFichiers& questions, SortieSalle& sortie, const TextesLangue& textes,
             const ReglagesJeux& reglages, VueJeux& vue, Sommeil& sommeil);

    // A refused launch says why in the room and changes nothing.
    void LanceQuiz();
    // F: a personal file already loaded by VerifEtLitFicPerso.
    void LanceQuizPerso(const std::string& F);
    void LanceQcm();
    void LanceQcmPerso(const std::string& F);

    // A caller that stops a standard game first stores who stops it in AuteurArretJeu.
    void ArreteQuiz();
    void ArreteQuizPerso();
    void ArreteQcm();
    void ArreteQcmPerso();
    // End notice after a QCM stop ordered from the room.
    void FinQcm();

    std::string AuteurArretJeu;

    // The name a personal game is announced by: the file name without its extension.
    static std::string NomAffiche(const std::string& F, const std::string& extension);

private:
    // The refusal text of the timing boxes, "" when they allow a launch.
    std::string RefusTemposQuiz() const;
    std::string RefusTemposQcm() const;
    void Refuse(const std::string& texte);

    Quiz& quiz_;
    Qcm& qcm_;
    QuestionsFichiers& questions_;
    SortieSalle& sortie_;
    const TextesLangue& textes_;
    const ReglagesJeux& reglages_;
    VueJeux& vue_;
    Sommeil& sommeil_;
};

} // namespace zq
