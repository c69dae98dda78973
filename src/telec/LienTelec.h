#pragma once
// The remote-control link: one datagram socket that hears the companion program's requests
// ("password~request" in the datagram frame), checks them, hands each to its handler and sends
// the reply, alone in the frame, back to the address and port the request came from. A request
// whose password only the slow digest can tell may wait its host's turn, ten seconds at most.
#include "core/Installation.h"
#include "platform/Cp1252.h"
#include "platform/Datagrammes.h"
#include "platform/Dialogues.h"
#include "platform/Minuterie.h"
#include "room/Contexte.h"
#include "settings/MotDePasse.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>

namespace zq {

class ContenusTelec;
class MiseAJourTelec;
class MotsDePasseTelec;
class Scores;
class SortieSalle;
class TextesLangue;

struct ParametresTelec {
    std::string CleTrames;
    PlagePorts Ports = ParametresInstallation::kDefautPortsTelec;

    static ParametresTelec Depuis(const ParametresInstallation& installation);
};

// What the handlers of the link reach.
struct CiblesTelec {
    MotsDePasseTelec& motsDePasse;
    MiseAJourTelec& reglages;
    ContenusTelec& contenus;
    Scores& scores;
    SortieSalle& sortie;
    const TextesLangue& textes;
};

class LienTelec {
public:
    static inline const std::string kTextePortImpossible = "Impossible d'ouvrir un port !!";

    // A request waits at most this long for its check; then it is dropped unanswered.
    static constexpr std::int64_t kAttenteMaxMs = 10000;
    // How often the waiting requests are taken up.
    static constexpr int kIntervalleFileMs = 100;

    // WinsockTel: the socket, bound by InitSockTel. TelecActive is read from reglages at each datagram.
    LienTelec(Datagrammes& WinsockTel, Services& services, const ReglagesSalle& reglages, CiblesTelec cibles,
              ParametresTelec parametres);
    ~LienTelec();
    LienTelec(const LienTelec&) = delete;
    LienTelec& operator=(const LienTelec&) = delete;

    // Binds the first free port of the range and reads the local address. False after the message
    // "Impossible d'ouvrir un port !!": the program must end.
    bool InitSockTel();

    // Frames the text and sends it to that address and port; a failed send is logged.
    void EnvoiTelec(const std::string& texte, const std::string& hote, int port);
    void WinsockTel_DataArrival(const Datagramme& datagramme);

    // Whether the decoded request is "<remote password>~<request>"; hote: the sender's address.
    // lent: whether the slow digest may run now.
    VerdictMotDePasse ContrP(const std::string& message, const std::string& hote, bool lent = true);
    // "FAC<system password>", given the password's verdict (none when no system password is
    // set): the reply; none when the scores could not be erased or the password was not checked.
    std::optional<std::string> TraiteFACscores(std::optional<VerdictMotDePasse> systeme);
    // "MSG<text>": the text said in the room now.
    void EmissionMsgDirectEnRoom(const std::string& requete);

    int PortTelec() const { return portTelec_; }
    const std::string& IPLocaleTelec() const { return ipLocaleTelec_; }

    // The first address of this machine on a network (up, not loopback, IPv4), else "127.0.0.1".
    static std::string AdresseLocaleIPv4();

private:
    struct Demande {
        std::string message; // "<password>~<request>"
        std::string hote;
        int port = 0;
        std::int64_t arrivee = 0; // monotonic ms
    };
    // A host's waiting requests: the first waits for a slow check, the others behind it.
    struct FileHote {
        std::string hote;
        std::deque<Demande> demandes;
    };
    enum class Issue {
        Servie,   // handled (answered or not)
        Refusee,  // a wrong password, or one not checked: the host waits
        Differee, // its password needs a slow check that is not allowed now
    };
    // Checks and handles the request.
    Issue Traite(const Demande& demande, bool lent);
    // The waiting requests' timer: drops those that waited too long, then takes up one request
    // per host in turn, the hosts known in this run first, as far as slow checks are allowed.
    void FileTelec_Timer();
    void Vide();
    std::optional<std::string> Aiguille(const std::string& requete, std::optional<VerdictMotDePasse> systeme);
    bool EstNotreAdresse(const std::string& adresse, int port) const;

    Datagrammes& WinsockTel_;
    Dialogues& dialogues_;
    const Horloge& horloge_;
    const ReglagesSalle& reglages_;
    CiblesTelec cibles_;
    ParametresTelec parametres_;
    int portTelec_ = 0;
    std::string ipLocaleTelec_;
    // One place per host, in turn order.
    std::deque<FileHote> attente_;
    std::unique_ptr<Minuterie> FileTelec_;
};

} // namespace zq
