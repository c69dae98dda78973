/*
 * Forwards each robot command to the component of the Robot that handles it. Game and help
 * commands go to members of robot_.jeux, moderation commands to robot_.modPart, and poll commands
 * to robot_.sondage. The system password check goes to the model's password service. Every method
 * assumes the component it uses exists, except the password check, which first tests the model.
 */
#include "robot/EffetsRobot.h"

#include "robot/Robot.h"

namespace zq {

void EffetsRobot::Play(const std::string& p) { robot_.jeux->pause.Play(p); }
void EffetsRobot::Pause(const std::string& p) { robot_.jeux->pause.Pause(p); }
void EffetsRobot::Reprise(const std::string& p) { robot_.jeux->pause.Reprise(p); }

void EffetsRobot::FourasOn(const std::string& p) { robot_.jeux->fouras.FourasOn(p); }
void EffetsRobot::FourasOff(const std::string& p) { robot_.jeux->fouras.FourasOff(p); }
// The Motus game names its switch methods CommandeOn and CommandeOff, unlike the other games.
void EffetsRobot::MotusOn(const std::string& p) { robot_.jeux->motus.CommandeOn(p); }
void EffetsRobot::MotusOff(const std::string& p) { robot_.jeux->motus.CommandeOff(p); }
void EffetsRobot::MathsOn(const std::string& p) { robot_.jeux->maths.MathsOn(p); }
void EffetsRobot::MathsOff(const std::string& p) { robot_.jeux->maths.MathsOff(p); }
void EffetsRobot::AnagOn(const std::string& p) { robot_.jeux->mots.AnagOn(p); }
void EffetsRobot::AnagOff(const std::string& p) { robot_.jeux->mots.AnagOff(p); }
void EffetsRobot::HumourOn(const std::string& p) { robot_.jeux->blagues.HumourOn(p); }
void EffetsRobot::HumourOff(const std::string& p) { robot_.jeux->blagues.HumourOff(p); }
// The Qcm and Quiz switches, the top lists, sending scores and clearing scores go to the commandes
// component rather than to a game of their own.
void EffetsRobot::QcmOn(const std::string& p) { robot_.jeux->commandes.QcmOn(p); }
void EffetsRobot::QcmOff(const std::string& p) { robot_.jeux->commandes.QcmOff(p); }
void EffetsRobot::QuizOn(const std::string& p) { robot_.jeux->commandes.QuizOn(p); }
void EffetsRobot::QuizOff(const std::string& p) { robot_.jeux->commandes.QuizOff(p); }

void EffetsRobot::ListePerso(const std::string& p) { robot_.jeux->pause.ListePerso(p); }
void EffetsRobot::Perso(const std::string& p, const std::string& m) { robot_.jeux->pause.Perso(p, m); }
void EffetsRobot::Rep(const std::string& p) { robot_.jeux->pause.Rep(p); }
void EffetsRobot::Q(const std::string& p) { robot_.jeux->pause.Q(p); }
void EffetsRobot::AfficheTopJeux(const std::string& p) { robot_.jeux->commandes.AfficheTopJeux(p); }
void EffetsRobot::AfficheTopMotus(const std::string& p) { robot_.jeux->commandes.AfficheTopMotus(p); }
void EffetsRobot::Envoiscores(const std::string& p) { robot_.jeux->commandes.Envoiscores(p); }
// Returns whatever the commandes component reports for clearing the scores.
bool EffetsRobot::EffaceScores() { return robot_.jeux->commandes.EffaceScores(); }
void EffetsRobot::Aide(const std::string& p, int niveau) { robot_.jeux->pause.Aide(p, niveau); }
void EffetsRobot::AideJeux(const std::string& p) { robot_.jeux->pause.AideJeux(p); }

void EffetsRobot::ModPart(const std::string& p, bool enService) { robot_.modPart.ModPart(p, enService); }
void EffetsRobot::AideMod(const std::string& p) { robot_.modPart.AideMod(p); }
void EffetsRobot::NbVotants(const std::string& p, const std::string& m) { robot_.modPart.NbVotants(p, m); }
void EffetsRobot::Action(const std::string& p, const std::string& m) { robot_.modPart.Action(p, m); }
void EffetsRobot::Noirs(const std::string& p, const std::string& m) { robot_.modPart.Noirs(p, m); }
void EffetsRobot::Recidive(const std::string& p, const std::string& m) { robot_.modPart.Recidive(p, m); }

// sondage is reached through a pointer, so it must be set before any poll command arrives.
void EffetsRobot::Vote(const std::string& p) { robot_.sondage->Vote(p); }
void EffetsRobot::Choix(const std::string& p, const std::string& m) { robot_.sondage->Choix(p, m); }
void EffetsRobot::Voir(const std::string& p) { robot_.sondage->Voir(p); }

// A password counts as defined as soon as the window setting is not empty; its content is not
// checked here.
bool EffetsRobot::MotPasseSystemeDefini() const { return !robot_.reglagesFenetre.MotPasseSysteme.empty(); }

ControleMotPasse EffetsRobot::ControleMotPasseSysteme(const std::string& pseudo, const std::string& saisie) {
    // Without a model there is nothing to check against, so the password counts as wrong.
    if (!robot_.modele) return ControleMotPasse::Faux;
    switch (robot_.modele->MotsDePasse().ControleSystemeSalle(saisie, pseudo)) {
    case VerdictMotDePasse::Bon: return ControleMotPasse::Bon;
    case VerdictMotDePasse::Faux: return ControleMotPasse::Faux;
    // An ignored or deferred verdict becomes PlusTard, so the caller decides later instead of
    // rejecting the attempt.
    case VerdictMotDePasse::Ignore:
    case VerdictMotDePasse::Differe: return ControleMotPasse::PlusTard;
    }
    // Reached only for a verdict outside the listed values, which is then treated as wrong.
    return ControleMotPasse::Faux;
}

} // namespace zq
