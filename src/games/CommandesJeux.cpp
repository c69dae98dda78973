/*
 * Starts and stops the quiz and the QCM for room commands. A command that finds its game already
 * in the asked state is answered with a room message instead, and a normal or a personal game both
 * count as running.
 */
#include "games/CommandesJeux.h"

#include "room/Langue.h"
#include "room/SortieSalle.h"

namespace zq {

CommandesJeux::CommandesJeux(Lanceurs& lanceurs, Quiz& quiz, Qcm& qcm, Scores& scores, SortieSalle& sortie,
                             const TextesLangue& textes)
    : lanceurs_(lanceurs), quiz_(quiz), qcm_(qcm), scores_(scores), sortie_(sortie), textes_(textes) {}

void CommandesJeux::QcmOn(const std::string& pseudo) {
    if (qcm_.QcmEnCours() || qcm_.QcmPersoEnCours()) {
        sortie_.EnvoiTexteSalon("(st) " + pseudo + textes_.T(12) + " ! (st)");
        return;
    }
    // Lanceurs receives the speaker through AuteurArretJeu before any launch or stop.
    lanceurs_.AuteurArretJeu = pseudo;
    lanceurs_.LanceQcm();
}

void CommandesJeux::QcmOff(const std::string& pseudo) {
    if (!qcm_.QcmEnCours() && !qcm_.QcmPersoEnCours()) {
        sortie_.EnvoiTexteSalon(pseudo + " : Le qcm n'est pas lancé ! Commande annulée !"_cp);
        return;
    }
    lanceurs_.AuteurArretJeu = pseudo;
    // Only one QCM is stopped, the personal one when it runs; FinQcm follows in either case.
    if (qcm_.QcmPersoEnCours()) lanceurs_.ArreteQcmPerso();
    else lanceurs_.ArreteQcm();
    lanceurs_.FinQcm();
}

void CommandesJeux::QuizOn(const std::string& pseudo) {
    if (quiz_.QuizEnCours() || quiz_.QuizPersoEnCours()) {
        sortie_.EnvoiTexteSalon("(st) " + pseudo + ", " + textes_.T(11) + " ! (st)");
        return;
    }
    lanceurs_.AuteurArretJeu = pseudo;
    lanceurs_.LanceQuiz();
}

void CommandesJeux::QuizOff(const std::string& pseudo) {
    if (!quiz_.QuizEnCours() && !quiz_.QuizPersoEnCours()) {
        sortie_.EnvoiTexteSalon("(st) Erreur, " + pseudo + ", aucun quiz n'est lancé ! (st)"_cp);
        return;
    }
    lanceurs_.AuteurArretJeu = pseudo;
    // Both checks are made, so a normal and a personal quiz running together are both stopped; no
    // closing call follows, unlike QcmOff.
    if (quiz_.QuizEnCours()) lanceurs_.ArreteQuiz();
    if (quiz_.QuizPersoEnCours()) lanceurs_.ArreteQuizPerso();
}

} // namespace zq
