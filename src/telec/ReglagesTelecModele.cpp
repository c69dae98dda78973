/*
 * Implements the remote control's settings interface by forwarding each call either to the
 * settings window's model or to the game objects gathered in SourcesTelec. Controls are looked up
 * by name through modele_.Controle, and check boxes come back as 0 or 1. Qcm and Quiz start and
 * stop through the launchers. The other four games use one window button for both starting and
 * stopping, so TraiteMAJ checks JeuEnCours before each call.
 */
#include "telec/ReglagesTelecModele.h"

namespace zq {

// ---------------------------------------------------------------- settings

int ReglagesTelecModele::ValeurCase(std::string_view nom) const {
    // A true or nonzero Value reads as 1, anything else as 0.
    return modele_.Controle(std::string(nom)).Value ? 1 : 0;
}

// Any nonzero valeur ticks the box, so 1 and 2 both leave it ticked.
void ReglagesTelecModele::CocheCase(std::string_view nom, int valeur) { modele_.Coche(std::string(nom), valeur != 0); }

std::string ReglagesTelecModele::TexteBoite(std::string_view nom) const {
    return modele_.Controle(std::string(nom)).Text;
}

void ReglagesTelecModele::ChangeBoite(std::string_view nom, const std::string& texte, int valeur) {
    modele_.ChangeTempo(std::string(nom), texte, valeur);
}

std::string ReglagesTelecModele::CleConfig(std::string_view nom) const { return modele_.CleConfig(std::string(nom)); }

bool ReglagesTelecModele::EcritConfig(const std::vector<std::pair<std::string, std::string>>& cles) {
    return modele_.EcritConfig(cles);
}

bool ReglagesTelecModele::ValeurPermise(std::string_view nom, int valeur) const {
    return modele_.ValeurTempoPermise(std::string(nom), valeur);
}

std::string ReglagesTelecModele::Legende(std::string_view bouton) const {
    return modele_.Controle(std::string(bouton)).Caption;
}

// Each game reports its own running flag; nothing here caches it.
bool ReglagesTelecModele::JeuEnCours(JeuTelec jeu) const {
    switch (jeu) {
    case JeuTelec::Qcm: return s_.qcm.QcmEnCours();
    case JeuTelec::Quiz: return s_.quiz.QuizEnCours();
    case JeuTelec::Fouras: return s_.fouras.FourasEnCours();
    case JeuTelec::Mots: return s_.mots.MotsEnCours();
    case JeuTelec::Maths: return s_.maths.MathsEnCours();
    case JeuTelec::Motus: return s_.motus.MotusEnCours();
    }
    // Reached only for a JeuTelec value outside the six named ones, which then reads as not
    // running.
    return false;
}

void ReglagesTelecModele::DemarreJeu(JeuTelec jeu) {
    if (jeu == JeuTelec::Qcm) s_.lanceurs.LanceQcm();
    else if (jeu == JeuTelec::Quiz) s_.lanceurs.LanceQuiz();
    else Bascule(jeu);
}

void ReglagesTelecModele::ArreteJeu(JeuTelec jeu) {
    if (jeu == JeuTelec::Qcm) s_.lanceurs.ArreteQcm();
    else if (jeu == JeuTelec::Quiz) s_.lanceurs.ArreteQuiz();
    else Bascule(jeu);
}

// Pressing the button flips the game's state, so the same call serves DemarreJeu and ArreteJeu.
// The Qcm and Quiz cases are never reached from those two methods and do nothing.
void ReglagesTelecModele::Bascule(JeuTelec jeu) {
    switch (jeu) {
    case JeuTelec::Fouras: modele_.Command1_Click(); break;
    case JeuTelec::Mots: modele_.Command2_Click(); break;
    case JeuTelec::Maths: modele_.Command12_Click(); break;
    case JeuTelec::Motus: modele_.ReyCommand4_Click(); break;
    case JeuTelec::Qcm:
    case JeuTelec::Quiz: break;
    }
}

// TraiteMAJ sets this before any game change, so the room is told the remote control did it.
void ReglagesTelecModele::ChangeAuteurArretJeu(const std::string& auteur) { s_.lanceurs.AuteurArretJeu = auteur; }

bool ReglagesTelecModele::SansNumQuestion() const { return s_.jeux.SansNumQuestion; }
void ReglagesTelecModele::PasseSansNumQuest() { s_.questions.PasseSansNumQuest(); }
void ReglagesTelecModele::PasseAvecNumQuest() { s_.questions.PasseAvecNumQuest(); }

std::string ReglagesTelecModele::PseudoRobot() const { return s_.etat.PseudoRobot; }
bool ReglagesTelecModele::BloqueMsgExt() const { return s_.lienServeur.BloqueMsgExt; }

} // namespace zq
