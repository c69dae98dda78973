/*
 * Routes each robot effect, named after the command it answers, to the game, moderation or poll
 * object that carries it out, passing the nickname and any message or flag through unchanged.
 * Nothing here keeps state or checks its arguments; the routing alone is the work.
 */
#include "app/EffetsRobot.h"

#include "app/Robot.h"

namespace zq {

// Play, pause, resume, the personal lists, the answers, the questions and both help levels go to
// the pause object, not to the games themselves.
void EffetsRobot::Play(const std::string& p) { jeux_.pause.Play(p); }
void EffetsRobot::Pause(const std::string& p) { jeux_.pause.Pause(p); }
void EffetsRobot::Reprise(const std::string& p) { jeux_.pause.Reprise(p); }

void EffetsRobot::FourasOn(const std::string& p) { jeux_.fouras.FourasOn(p); }
void EffetsRobot::FourasOff(const std::string& p) { jeux_.fouras.FourasOff(p); }
// The Motus switches reach the game's CommandeOn and CommandeOff, unlike the other games, whose
// handlers share the effect's name.
void EffetsRobot::MotusOn(const std::string& p) { jeux_.motus.CommandeOn(p); }
void EffetsRobot::MotusOff(const std::string& p) { jeux_.motus.CommandeOff(p); }
void EffetsRobot::MathsOn(const std::string& p) { jeux_.maths.MathsOn(p); }
void EffetsRobot::MathsOff(const std::string& p) { jeux_.maths.MathsOff(p); }
void EffetsRobot::AnagOn(const std::string& p) { jeux_.mots.AnagOn(p); }
void EffetsRobot::AnagOff(const std::string& p) { jeux_.mots.AnagOff(p); }
void EffetsRobot::HumourOn(const std::string& p) { jeux_.blagues.HumourOn(p); }
void EffetsRobot::HumourOff(const std::string& p) { jeux_.blagues.HumourOff(p); }
// QCM, quiz, the top tables and the scores go to the shared commands object; clearing the scores
// takes no nickname.
void EffetsRobot::QcmOn(const std::string& p) { jeux_.commandes.QcmOn(p); }
void EffetsRobot::QcmOff(const std::string& p) { jeux_.commandes.QcmOff(p); }
void EffetsRobot::QuizOn(const std::string& p) { jeux_.commandes.QuizOn(p); }
void EffetsRobot::QuizOff(const std::string& p) { jeux_.commandes.QuizOff(p); }

void EffetsRobot::ListePerso(const std::string& p) { jeux_.pause.ListePerso(p); }
void EffetsRobot::Perso(const std::string& p, const std::string& m) { jeux_.pause.Perso(p, m); }
void EffetsRobot::Rep(const std::string& p) { jeux_.pause.Rep(p); }
void EffetsRobot::Q(const std::string& p) { jeux_.pause.Q(p); }
void EffetsRobot::AfficheTopJeux(const std::string& p) { jeux_.commandes.AfficheTopJeux(p); }
void EffetsRobot::AfficheTopMotus(const std::string& p) { jeux_.commandes.AfficheTopMotus(p); }
void EffetsRobot::Envoiscores(const std::string& p) { jeux_.commandes.Envoiscores(p); }
void EffetsRobot::EffaceScores() { jeux_.commandes.EffaceScores(); }
void EffetsRobot::Aide(const std::string& p, int niveau) { jeux_.pause.Aide(p, niveau); }
void EffetsRobot::AideJeux(const std::string& p) { jeux_.pause.AideJeux(p); }

// Moderation effects, the service switch included, all land on the one moderation member.
void EffetsRobot::ModPart(const std::string& p, bool enService) { modPart_.ModPart(p, enService); }
void EffetsRobot::AideMod(const std::string& p) { modPart_.AideMod(p); }
void EffetsRobot::NbVotants(const std::string& p, const std::string& m) { modPart_.NbVotants(p, m); }
void EffetsRobot::Action(const std::string& p, const std::string& m) { modPart_.Action(p, m); }
void EffetsRobot::Noirs(const std::string& p, const std::string& m) { modPart_.Noirs(p, m); }
void EffetsRobot::Recidive(const std::string& p, const std::string& m) { modPart_.Recidive(p, m); }

// Voting, choosing and viewing go to the poll member.
void EffetsRobot::Vote(const std::string& p) { sondage_.Vote(p); }
void EffetsRobot::Choix(const std::string& p, const std::string& m) { sondage_.Choix(p, m); }
void EffetsRobot::Voir(const std::string& p) { sondage_.Voir(p); }

} // namespace zq
