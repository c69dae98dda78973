/*
 * Answers the handshake, control and level challenges of the other robots in private, each answer
 * built by CodeReponse from the challenge and the key given at construction.
 */
#include "room/Salueur.h"

#include "core/CryptText.h"
#include "core/Texte.h"

namespace zq {

SalueurRobot::SalueurRobot(SortieSalle& sortie, const Droits& droits, std::string cleTexteChiffre)
    : sortie_(sortie), droits_(droits), cle_(std::move(cleTexteChiffre)) {}

std::string SalueurRobot::CodeReponse(const std::string& defi) const {
    return Left(EncodeHex(EncryptText(defi, cle_)), 4);
}

void SalueurRobot::SynchroSalueur(std::string& ligne, const std::string& pseudo) {
    if (pseudo.empty()) return;
    // Quotes are removed before the last six characters are taken as the challenge.
    ligne = Replace(ligne, "\"", "");
    sortie_.EnvoiMessagePrive(pseudo, "%S" + CodeReponse(Right(ligne, 6)));
    // The last greeter to shake hands is the one whose control challenges are answered.
    pseudoSalueur_ = pseudo;
}

void SalueurRobot::SynchroCTRLSalueur(const std::string& texte, const std::string& pseudo) {
    if (pseudo.empty()) return;
    sortie_.EnvoiMessagePrive(pseudo, "%C" + CodeReponse(Right(texte, 6)));
}

void SalueurRobot::RequeteNiveau(const std::string& texte, const std::string& pseudo) {
    std::string defi;
    // Case-sensitive prefix; Mid is 1-based, so the challenge starts right after "Torva" or "ZQ".
    if (Left(texte, 5) == "Torva") defi = Mid(texte, 6);
    else if (Left(texte, 2) == "ZQ") defi = Mid(texte, 3);
    else return;
    if (pseudo.empty()) return;
    std::string reponse = "%";
    reponse += CodeReponse(defi);
    // The requester's rights level follows the four-character code.
    reponse += std::to_string(droits_.NiveauDroits(pseudo));
    sortie_.EnvoiMessagePrive(pseudo, reponse);
}

} // namespace zq
