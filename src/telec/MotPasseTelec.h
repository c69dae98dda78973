#pragma once
// The remote-control password: the passwords as the remote control checks them, the rule a new
// remote password must meet, and the connection codes.
#include "platform/Cp1252.h"
#include "settings/MotDePasse.h"

#include <string>

namespace zq {

// The stored passwords (config.ini keeps salted digests, never the texts). The settings window
// owns their storage and implements this.
class MotsDePasseTelec {
public:
    virtual ~MotsDePasseTelec() = default;
    // Whether a request from host (an address) is read at all: not while the host waits after a
    // wrong password, nor, while wrong passwords from all hosts together are over their rate,
    // when it has not given the right password in this run (GardeMotsDePasse).
    virtual bool EcouteTelec(const std::string& hote) = 0;
    // Whether host gave the right password in this run.
    virtual bool HoteConnu(const std::string& hote) const = 0;
    // The remote-control password a request from host carries, compared exactly and checked
    // through the guard; nothing matches while none is set. lent: whether the slow digest may run
    // now (if not, Differe where only it can tell).
    virtual VerdictMotDePasse ControleTelec(const std::string& saisie, const std::string& hote, bool lent) = 0;
    // A malformed request from host: it costs what a wrong remote password costs (Faux where one
    // would be checked, the host then waiting; else Ignore).
    virtual VerdictMotDePasse RefuseTelec(const std::string& hote) = 0;
    // Stores a new remote-control password (MotPasseTelec and MdpTelec). False, with the operator
    // told and nothing changed, when config.ini could not be written.
    virtual bool EnregistreTelec(const std::string& texte) = 0;
    // The system password ("MdpSyst"), compared after upper-casing both sides: carried by a
    // request (guarded as above, its failures counted apart from the remote password's), or typed
    // by the operator.
    virtual bool SystemeDefini() const = 0;
    virtual VerdictMotDePasse ControleSysteme(const std::string& saisie, const std::string& hote, bool lent) = 0;
    virtual bool VerifieSysteme(const std::string& saisie) const = 0;
};

// The rule of the password window (Text1 on Enter).
class ChoixMotPasseTelec {
public:
    static constexpr int LongueurMin = 5;
    static constexpr int LongueurMax = 10;

    enum class Resultat {
        TropCourt,     // fewer than 5 characters: box emptied, beep
        Invalide,      // holds "~", which the request frame uses as separator: same as too short
        EgalSysteme,   // the system password in any letter case: ErreurMdp
        Accepte,       // stored; the window closes
        NonEnregistre, // the file refused it (the operator was told): nothing changed, the window keeps it
    };

    explicit ChoixMotPasseTelec(MotsDePasseTelec& motsDePasse) : motsDePasse_(motsDePasse) {}

    // texte is cp1252: one byte per character.
    Resultat Valide(const std::string& texte);

private:
    MotsDePasseTelec& motsDePasse_;
};

// What the codes window shows.
struct CodesTelec {
    std::string IdRobot;
    std::string IPLocaleTelec;
    int PortTelec = 0;
};

} // namespace zq
