#pragma once
// What the "!" commands do once the dispatcher has checked the speaker's level and channel: the
// games, the pause, the help texts, the scores, the participative moderation, the poll and the
// system password. Each does nothing here; the application points the dispatcher at the parts
// that own them. pseudo is the speaker; motCle is the upper-cased command without its prefix.
#include <string>

namespace zq {

// A password typed in the room: right, wrong, or not checked now (the robot is busy with other
// checks, or the nickname gave a wrong one a moment ago), so that it must be typed again later.
enum class ControleMotPasse { Bon, Faux, PlusTard };

class EffetsCommandes {
public:
    virtual ~EffetsCommandes() = default;

    // Pause and resume of the games.
    virtual void Play(const std::string& /*pseudo*/) {}
    virtual void Pause(const std::string& /*pseudo*/) {}
    virtual void Reprise(const std::string& /*pseudo*/) {}

    // Start and stop of the games; each answers itself when the game is already in that state.
    virtual void FourasOn(const std::string& /*pseudo*/) {}
    virtual void FourasOff(const std::string& /*pseudo*/) {}
    virtual void MotusOn(const std::string& /*pseudo*/) {}
    virtual void MotusOff(const std::string& /*pseudo*/) {}
    virtual void MathsOn(const std::string& /*pseudo*/) {}
    virtual void MathsOff(const std::string& /*pseudo*/) {}
    virtual void AnagOn(const std::string& /*pseudo*/) {}
    virtual void AnagOff(const std::string& /*pseudo*/) {}
    virtual void HumourOn(const std::string& /*pseudo*/) {}
    virtual void HumourOff(const std::string& /*pseudo*/) {}
    virtual void QcmOn(const std::string& /*pseudo*/) {}
    virtual void QcmOff(const std::string& /*pseudo*/) {}
    virtual void QuizOn(const std::string& /*pseudo*/) {}
    virtual void QuizOff(const std::string& /*pseudo*/) {}

    // Personal question files: the list, and the launch of "PERSO <name>".
    virtual void ListePerso(const std::string& /*pseudo*/) {}
    virtual void Perso(const std::string& /*pseudo*/, const std::string& /*motCle*/) {}

    // Questions, answers, scores and help.
    virtual void Rep(const std::string& /*pseudo*/) {}
    virtual void Q(const std::string& /*pseudo*/) {}
    virtual void AfficheTopJeux(const std::string& /*pseudo*/) {}
    virtual void AfficheTopMotus(const std::string& /*pseudo*/) {}
    virtual void Envoiscores(const std::string& /*pseudo*/) {}
    // False when the scores database refused: nothing was cleared.
    virtual bool EffaceScores() { return false; }
    // niveau: the speaker's rights level, which chooses the list.
    virtual void Aide(const std::string& /*pseudo*/, int /*niveau*/) {}
    virtual void AideJeux(const std::string& /*pseudo*/) {}

    // Participative moderation: on/off as the settings window's Option1_Click / Option2_Click,
    // its help and its settings.
    virtual void ModPart(const std::string& /*pseudo*/, bool /*enService*/) {}
    virtual void AideMod(const std::string& /*pseudo*/) {}
    virtual void NbVotants(const std::string& /*pseudo*/, const std::string& /*motCle*/) {}
    virtual void Action(const std::string& /*pseudo*/, const std::string& /*motCle*/) {}
    virtual void Noirs(const std::string& /*pseudo*/, const std::string& /*motCle*/) {}
    virtual void Recidive(const std::string& /*pseudo*/, const std::string& /*motCle*/) {}

    // The poll.
    virtual void Vote(const std::string& /*pseudo*/) {}
    virtual void Choix(const std::string& /*pseudo*/, const std::string& /*motCle*/) {}
    virtual void Voir(const std::string& /*pseudo*/) {}

    // The system password, kept hashed by the settings: whether one is set, and whether saisie
    // (as pseudo typed it in the room, therefore upper-cased) is it. A nickname that typed a wrong
    // one is not checked again for a while.
    virtual bool MotPasseSystemeDefini() const { return false; }
    virtual ControleMotPasse ControleMotPasseSysteme(const std::string& /*pseudo*/, const std::string& /*saisie*/) {
        return ControleMotPasse::Faux;
    }
};

} // namespace zq
