#pragma once
// What the room commands do to the quiz, the multiple-choice quiz and the scores: the starts and
// stops, the top lists, a player's scores and the clearing of every score.
#include "games/Lanceurs.h"
#include "games/Scores.h"
#include "room/Aiguillage.h"
#include "room/EffetsCommandes.h"

namespace zq {

class CommandesJeux final : public EffetsCommandes, public EffacementScores {
public:
    CommandesJeux(Lanceurs& lanceurs, Quiz& quiz, Qcm& qcm, Scores& scores, SortieSalle& sortie,
                  const TextesLangue& textes);

    void QcmOn(const std::string& pseudo) override;
    void QcmOff(const std::string& pseudo) override;
    void QuizOn(const std::string& pseudo) override;
    void QuizOff(const std::string& pseudo) override;

    void AfficheTopJeux(const std::string& pseudo) override { scores_.AfficheTopJeux(pseudo); }
    void AfficheTopMotus(const std::string& pseudo) override { scores_.AfficheTopMotus(pseudo); }
    void Envoiscores(const std::string& pseudo) override { scores_.Envoiscores(pseudo); }
    bool EffaceScores() override { return scores_.EffaceScores(); }

private:
    Lanceurs& lanceurs_;
    Quiz& quiz_;
    Qcm& qcm_;
    Scores& scores_;
    SortieSalle& sortie_;
    const TextesLangue& textes_;
};

} // namespace zq
