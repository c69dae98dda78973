#pragma once
// What the question games share with the rest of the robot: the settings they read (filled by
// the settings window), the settings window's game controls as the launchers leave them, and the
// services and shared state the games reach.
#include "platform/Cp1252.h"

#include <cstdint>
#include <functional>
#include <string>

namespace zq {

class SortieSalle;
class TextesLangue;
class Scores;
class FabriqueMinuteries;

struct ReglagesJeux {
    // Texts of the timing boxes, in seconds, read by the launchers at each launch.
    std::string Text1 = "45";     // TempsRepQCM: time to answer a QCM question
    std::string Text2 = "45";     // TempsPauseQCM: pause between two QCM questions
    std::string Text3 = "45";     // TempsAvantIndiceQuiz: quiz, time before the hint
    std::string Text4 = "50";     // TempsEntreQuestQuiz: quiz, time between two questions
    std::string Text5 = "25";     // TempsAprèsIndiceQuiz: quiz, time after the hint
    bool AfficheRepQuiz = false;  // RepQuiz: the quiz gives the answer nobody found
    bool AfficheRepQcm = false;   // RepQcm: the QCM gives the letter nobody found
    bool RappelScoresQcm = false; // RappelScoresQCM: the QCM results recall the winners' scores
    bool SansNumQuestion = false; // SansNumQuest: question lines go out without their number
};

// Back colours of the game buttons (VB colour values, blue in the high byte).
inline constexpr std::uint32_t CouleurJeuEnCours = 0x8080FF; // light red
inline constexpr std::uint32_t CouleurJeuArrete = 0x80FF80;  // light green

struct AspectBouton {
    std::string Caption;
    std::uint32_t BackColor = CouleurJeuArrete;
    bool Enabled = true;
    bool operator==(const AspectBouton&) const = default;
};

// The settings window's controls that the question games set. The window derives from it, shows
// the fields when Actualise is called and implements the hooks; the base does nothing more.
class VueJeux {
public:
    virtual ~VueJeux() = default;

    AspectBouton Command5{"Lancer standard"};              // standard quiz
    AspectBouton BoutonLancementQuizPerso{"Lancer perso"}; // personal quiz
    AspectBouton Command4{"Lancer standard"};              // standard QCM
    AspectBouton BoutonLancementQcmPerso{"Lancer perso"};  // personal QCM
    std::string NomQuizPersoEnCours;
    std::string NomQCMPersoEnCours;
    int FrameLanceQCMPersoLeft = 10000; // twips; 0 shows the personal-QCM list
    // Caption of the menu entry QuestionsAvecOuSansNum: the action it would take next.
    std::string QuestionsAvecOuSansNum = "Sans affichage des n° de questions"_cp;

    // The fields above changed.
    virtual void Actualise() {
        if (SurActualise) SurActualise();
    }
    // The label " Calcul du tableau aléatoire en cours ..." over the QCM settings, which are
    // hidden meanwhile (true), then back to normal (false).
    virtual void CalculAleatoireEnCours(bool enCours) {
        if (SurCalculAleatoire) SurCalculAleatoire(enCours);
    }
    virtual void FocusBidon() {
        if (SurFocusBidon) SurFocusBidon();
    }

    // Where the notifications above go: the settings window's model, while the robot connects it.
    std::function<void()> SurActualise;
    std::function<void(bool enCours)> SurCalculAleatoire;
    std::function<void()> SurFocusBidon;
};

// The services and the shared state a question game reaches. The application owns them all.
struct LiensJeux {
    SortieSalle& sortie;
    const TextesLangue& textes;
    Scores& scores;
    const ReglagesJeux& reglages;
    FabriqueMinuteries& minuteries;
    bool& QuestionPiegeArmee; // armed by the trap-question clock; the games spring it
    int& CompteurInactivite;  // idle counter of the watchdog; every right answer resets it
};

} // namespace zq
