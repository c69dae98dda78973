#pragma once
// The greeter handshake and the level query of the robots of the family: each answers a short
// challenge with the first four hexadecimal digits of its encryption under the system's text key.
#include "room/Aiguillage.h"
#include "room/Droits.h"
#include "room/SortieSalle.h"

#include <string>

namespace zq {

class SalueurRobot final : public Salueur {
public:
    SalueurRobot(SortieSalle& sortie, const Droits& droits, std::string cleTexteChiffre);

    void SynchroSalueur(std::string& ligne, const std::string& pseudo) override;
    void SynchroCTRLSalueur(const std::string& texte, const std::string& pseudo) override;
    std::string PseudoSalueur() const override { return pseudoSalueur_; }
    void RequeteNiveau(const std::string& texte, const std::string& pseudo) override;

    // Left(EncodeHex(EncryptText(defi, key)), 4).
    std::string CodeReponse(const std::string& defi) const;

private:
    SortieSalle& sortie_;
    const Droits& droits_;
    std::string cle_;
    std::string pseudoSalueur_;
};

} // namespace zq
