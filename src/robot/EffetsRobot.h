#pragma once
// The effects of the room commands, each handed to the part of the robot that owns it.
#include "room/EffetsCommandes.h"

namespace zq {

class Robot;

class EffetsRobot final : public EffetsCommandes {
public:
    // The robot's games and poll exist by the time a command comes (they are made at start-up).
    explicit EffetsRobot(Robot& robot) : robot_(robot) {}

    void Play(const std::string& pseudo) override;
    void Pause(const std::string& pseudo) override;
    void Reprise(const std::string& pseudo) override;

    void FourasOn(const std::string& pseudo) override;
    void FourasOff(const std::string& pseudo) override;
    void MotusOn(const std::string& pseudo) override;
    void MotusOff(const std::string& pseudo) override;
    void MathsOn(const std::string& pseudo) override;
    void MathsOff(const std::string& pseudo) override;
    void AnagOn(const std::string& pseudo) override;
    void AnagOff(const std::string& pseudo) override;
    void HumourOn(const std::string& pseudo) override;
    void HumourOff(const std::string& pseudo) override;
    void QcmOn(const std::string& pseudo) override;
    void QcmOff(const std::string& pseudo) override;
    void QuizOn(const std::string& pseudo) override;
    void QuizOff(const std::string& pseudo) override;

    void ListePerso(const std::string& pseudo) override;
    void Perso(const std::string& pseudo, const std::string& motCle) override;
    void Rep(const std::string& pseudo) override;
    void Q(const std::string& pseudo) override;
    void AfficheTopJeux(const std::string& pseudo) override;
    void AfficheTopMotus(const std::string& pseudo) override;
    void Envoiscores(const std::string& pseudo) override;
    bool EffaceScores() override;
    void Aide(const std::string& pseudo, int niveau) override;
    void AideJeux(const std::string& pseudo) override;

    void ModPart(const std::string& pseudo, bool enService) override;
    void AideMod(const std::string& pseudo) override;
    void NbVotants(const std::string& pseudo, const std::string& motCle) override;
    void Action(const std::string& pseudo, const std::string& motCle) override;
    void Noirs(const std::string& pseudo, const std::string& motCle) override;
    void Recidive(const std::string& pseudo, const std::string& motCle) override;

    void Vote(const std::string& pseudo) override;
    void Choix(const std::string& pseudo, const std::string& motCle) override;
    void Voir(const std::string& pseudo) override;

    bool MotPasseSystemeDefini() const override;
    ControleMotPasse ControleMotPasseSysteme(const std::string& pseudo, const std::string& saisie) override;

private:
    Robot& robot_;
};

} // namespace zq
