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
    // The system password window stores a new password; an empty text clears it. False, with
    // nothing changed, when config.ini could not be written.
    bool EnregistreSysteme(const std::string& texte);
    bool SystemeDefini() const;
    // Compared without regard to case.
    bool VerifieSysteme(const std::string& texte) const;

    // The passwords a remote-control request from host carries, through the link's guards (see
    // GardeMotsDePasse; lent: whether the slow digest may run now). The system password has a
    // guard of its own: the right remote password neither clears its failures nor exempts a host
    // from its limits.
    bool EcouteTelec(const std::string& hote) { return gardeTelec_.Ecoute(hote); }
    bool HoteConnu(const std::string& hote) const { return gardeTelec_.Connue(hote); }
    VerdictMotDePasse ControleTelec(const std::string& texte, const std::string& hote, bool lent);
    // A malformed request from host, counted as a wrong remote password.
    VerdictMotDePasse RefuseTelec(const std::string& hote) { return gardeTelec_.Refuse(hote); }
    VerdictMotDePasse ControleSysteme(const std::string& texte, const std::string& hote, bool lent);
    // The system password a nickname types in the room, through a guard of its own: the room
    // never waits behind the remote control.
    VerdictMotDePasse ControleSystemeSalle(const std::string& texte, const std::string& pseudo);

private:
    ReglagesFenetre& fenetre_;
    // The passwords as checked: known in memory once stored or matched here.
    mutable VerificateurMotDePasse verifTelec_;
    mutable VerificateurMotDePasse verifSysteme_;
    // The remote control's two guards: one slow allowance between them, as for one guard.
    RationLente lentTelec_;
    GardeMotsDePasse gardeTelec_;
    GardeMotsDePasse gardeSystemeTelec_;
    GardeMotsDePasse gardeSalle_;
};

} // namespace zq
