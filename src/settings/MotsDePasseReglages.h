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

    // Older files hold the passwords in clear: they are digested in place.
    void MigreEnClair();
    // The remote-control password window stores a new password (already checked there).
    void EnregistreTelec(const std::string& texte);
    // An empty text clears the system password.
    void EnregistreSysteme(const std::string& texte);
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
