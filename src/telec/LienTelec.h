#pragma once
// The remote-control link: one datagram socket that hears the companion program's requests
// ("password~request" in the datagram frame), checks them, hands each to its handler and sends
// the reply, alone in the frame, back to the address and port the request came from.
#include "core/Installation.h"
#include "platform/Cp1252.h"
#include "platform/Datagrammes.h"
#include "platform/Dialogues.h"
#include "room/Contexte.h"
#include "settings/MotDePasse.h"

#include <deque>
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

    // WinsockTel: the socket, bound by InitSockTel. TelecActive is read from reglages at each datagram.
    LienTelec(Datagrammes& WinsockTel, Dialogues& dialogues, const ReglagesSalle& reglages, CiblesTelec cibles,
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

    // Whether the decoded request is "<remote password>~<request>"; source: "address:port".
    VerdictMotDePasse ContrP(const std::string& message, const std::string& source);
    // "FAC<system password>": the reply; none when the scores could not be erased or the
    // password was not checked.
    std::optional<std::string> TraiteFACscores(const std::string& requete, const std::string& source);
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
    };
    // Checks and handles the request; false when its password needs a slow check that must wait.
    bool Traite(const Demande& demande);
    // Takes up the requests kept waiting, in order, as far as checks are allowed.
    void Reprend();
    std::optional<std::string> Aiguille(const std::string& requete, const std::string& source);
    bool EstNotreAdresse(const std::string& adresse, int port) const;

    Datagrammes& WinsockTel_;
    Dialogues& dialogues_;
    const ReglagesSalle& reglages_;
    CiblesTelec cibles_;
    ParametresTelec parametres_;
    int portTelec_ = 0;
    std::string ipLocaleTelec_;
    // Taken up as datagrams arrive: waiting requests only exist while others keep coming.
    std::deque<Demande> attente_;
};

} // namespace zq
