#pragma once
// The room commands that pause and resume every game, show the open questions and the answers,
// list and launch the personal question files, and give the help texts; with the idle pause's
// effect on the games.
#include "games/FichiersPerso.h"
#include "games/PauseJeux.h"
#include "room/Veille.h"

#include <functional>
#include <string>
#include <vector>

namespace zq {

class Lanceurs;
class Qcm;
class QuestionsFichiers;
class Quiz;
class SortieSalle;
class TextesLangue;

// The settings window's pause frame and game controls.
class VuePause {
public:
    virtual ~VuePause() = default;
    // The frame shows who paused (a nick, or " pause automatique") and when; the game controls
    // become unavailable.
    virtual void MontrePause(const std::string& parQui, const std::string& heure) {
        if (SurMontrePause) SurMontrePause(parQui, heure);
    }
    // The pause is over: the frame goes and the game controls are available again.
    virtual void FinPause() {
        if (SurFinPause) SurFinPause();
    }

    // Where the notifications above go: the settings window's model, while the robot connects it.
    std::function<void(const std::string& parQui, const std::string& heure)> SurMontrePause;
    std::function<void()> SurFinPause;
};

// The quiz and the QCM as the pause sees them. Their resume always re-seeds the question cycle.
class PauseQuiz final : public JeuPausable {
public:
    explicit PauseQuiz(Quiz& quiz) : quiz_(quiz) {}
    bool EnCours() const override;
    void Suspend() override;
    void Reprend(bool relance) override;
    std::string QuestionOuverte() const override;

private:
    Quiz& quiz_;
};

class PauseQcm final : public JeuPausable {
public:
    explicit PauseQcm(Qcm& qcm) : qcm_(qcm) {}
    bool EnCours() const override;
    void Suspend() override;
    void Reprend(bool relance) override;
    std::string QuestionOuverte() const override;

private:
    Qcm& qcm_;
};

class CommandesPause final : public PauseJeuxSalle {
public:
    CommandesPause(Services& services, SortieSalle& sortie, const TextesLangue& textes, VeilleSalle& veille, Quiz& quiz,
                   Qcm& qcm, Lanceurs& lanceurs, QuestionsFichiers& questions, FichiersPerso& fichiers, VuePause& vue);

    // The other games, in the order their open items appear in the "!Q" answer: riddles, maths,
    // mixed words, Motus; the jokes may come anywhere (they have none).
    void AjouteJeu(JeuPausable& jeu);

    void Pause(const std::string& pseudo);
    void Reprise(const std::string& pseudo);
    void Play(const std::string& pseudo);
    void Rep(const std::string& pseudo);
    void Q(const std::string& pseudo);
    void ListePerso(const std::string& pseudo);
    // motCle: the upper-cased command, "PERSO <name>".
    void Perso(const std::string& pseudo, const std::string& motCle);
    // niveau: the speaker's rights level.
    void Aide(const std::string& pseudo, int niveau);
    void AideJeux(const std::string& pseudo);

    bool JeuxPausesParAdmin() const override { return JeuxPausesParAdmin_; }
    void PauseAutomatique() override;

    // Every game that ran gets its clock back; relance re-seeds the countdowns so that each
    // game's next step comes soon.
    void ReprendJeux(bool relance);

    // The text of the "!LISTEPERSO" answer.
    std::string ListeFichiersPerso() const;

private:
    void SuspendJeux();
    std::vector<std::reference_wrapper<JeuPausable>> TousLesJeux();
    std::string Heure() const;

    Services& services_;
    SortieSalle& sortie_;
    const TextesLangue& textes_;
    VeilleSalle& veille_;
    Quiz& quiz_;
    Qcm& qcm_;
    Lanceurs& lanceurs_;
    QuestionsFichiers& questions_;
    FichiersPerso& fichiers_;
    VuePause& vue_;
    PauseQuiz pauseQuiz_;
    PauseQcm pauseQcm_;
    std::vector<std::reference_wrapper<JeuPausable>> autresJeux_;
    bool JeuxPausesParAdmin_ = false;
};

} // namespace zq
