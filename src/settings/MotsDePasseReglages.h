#pragma once
// The settings window's two passwords, the remote control's and the system's: stored as digests
// in config.ini, checked in memory once known, and checked through the guard when a request
// carries one.
#include "platform/Services.h"
#include "settings/MotDePasse.h"

#include <string>

namespace zq {

struct ReglagesFenetre;

class MotsDePasseReglages {
public:
    MotsDePasseReglages(ReglagesFenetre& fenetre, const Horloge& horloge);
    // Slow digests computed so far, for both passwords.
    int CalculsLents() const { return verifTelec_.CalculsLents() + verifSysteme_.CalculsLents(); }

    // Older files hold the passwords in clear: they are digested in place, and memory holds the
    // digests. False when the file could not be written (the passwords still work for the run).
    bool MigreEnClair();
    // The remote-control password window stores a new password (already checked there). False,
    // with nothing changed, when config.ini could not be written.
    bool EnregistreTelec(const std::string& texte);
    // An empty text clears the system password. False as above.
    bool EnregistreSysteme(const std::string& texte);
    bool VerifieTelec(const std::string& texte) const;
    // Compared without regard to case.
    bool VerifieSysteme(const std::string& texte) const;
    VerdictMotDePasse ControleTelec(const std::string& texte, const std::string& source);
    VerdictMotDePasse ControleSysteme(const std::string& texte, const std::string& source);

private:
    ReglagesFenetre& fenetre_;
    // The passwords as checked: known in memory once stored or matched here.
    mutable VerificateurMotDePasse verifTelec_;
    mutable VerificateurMotDePasse verifSysteme_;
    GardeMotsDePasse garde_;
};

} // namespace zq
