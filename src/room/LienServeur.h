#pragma once
// The datagram link with the maker's server: reports sent to it, and its requests (service
// messages for the room, an initial message for the operator, content-file lists, the support
// team's acknowledgment) received from it. Only datagrams from the configured server are heard.
#include "core/Installation.h"
#include "platform/Cp1252.h"
#include "platform/Datagrammes.h"
#include "platform/Dialogues.h"
#include "room/Attachement.h"
#include "room/MisesAJour.h"
#include "room/SortieSalle.h"

#include <cstdint>
#include <functional>
#include <string>

namespace zq {

struct ParametresLien {
    static constexpr int kPortServeur = 152;

    std::string CleTrames;
    std::string HoteServeur;
    std::string AdresseServeur; // "": the address HoteServeur resolves to
    int PortServeur = kPortServeur;
    PlagePorts PortsLocaux = ParametresInstallation::kDefautPortsServeur;

    static ParametresLien Depuis(const ParametresInstallation& installation);
};

// Setting of the settings window.
struct ReglagesLienServeur {
    bool BloqueMsgExt = false; // the server's service messages are refused
};

// The settings window as the handles report names it.
struct FenetreRapportee {
    Hwnd hWnd = 0;     // 0 until the window exists
    std::string Titre; // its caption, as the window shows it
};

// What the link reaches outside the room engine; the application wires each one.
struct AppelsLienServeur {
    // The settings window, asked each time the handles report is sent.
    std::function<FenetreRapportee()> FenetreReglages;
    // The main window shows the last initial message to the operator.
    std::function<void(const std::string&)> MontreMsgIni;
    // The support-message window: Frame1 turns kCouleurMessageTransmis and moves to the top of
    // the box Texte, Label7 shows kTexteMessageTransmis, the button Envoi is switched off.
    std::function<void()> MessageTransmis;
};

class LienServeur {
public:
    static constexpr std::uint32_t kCouleurMessageTransmis = 0xC000;
    static inline const std::string kTexteMessageTransmis = "Message transmis - Vous pouvez refermer cette fenêtre"_cp;
    static inline const std::string kTextePortImpossible = "Impossible d'ouvrir un port !!";

    LienServeur(Datagrammes& socket, Dialogues& dialogues, SortieSalle& sortie, MisesAJour& misesAJour,
                const Attachement& attachement, ParametresLien parametres, const ReglagesLienServeur& reglages,
                AppelsLienServeur appels = {});
    ~LienServeur();
    LienServeur(const LienServeur&) = delete;
    LienServeur& operator=(const LienServeur&) = delete;

    // Binds the first free local port and aims the link at the server. False after the message
    // "Impossible d'ouvrir un port !!": the program must end.
    bool InitSock();
    // Frames the message and sends it to the server; nothing once the link is closed.
    void EnvoiSocket(const std::string& message);
    // The handles report, at each attach and on the server's request.
    void EnvoiHandles();
    // The framed message fits one datagram: a longer one would make the socket fail and close
    // the link for the rest of the run.
    static bool TientDansUnDatagramme(const std::string& message);
    void Socket_DataArrival(const Datagramme& datagramme);
    // Reports the error and closes the link for the rest of the run.
    void Socket_Error(int numero, const std::string& description);

    void traiteSVC(const std::string& message);
    void TraiteMsgIni(const std::string& message);
    // An address notice "IPfirst#second": read, and nothing follows from it.
    bool TraiteIPRobot(const std::string& message) const;

    bool Ouvert() const { return socket_.Ouvert(); }
    // The local port actually bound (above 10000 when the configured range needed rights).
    int PortLocal() const { return socket_.PortLocal(); }
    // The server's address the link sends to and hears from ("" when it could not be found).
    const std::string& AdresseServeur() const { return adresseServeur_; }

    bool MsgIniRecu = false;
    std::string TexteMsgIni;
    bool MessageTransmis = false;

private:
    Datagrammes& socket_;
    Dialogues& dialogues_;
    SortieSalle& sortie_;
    MisesAJour& misesAJour_;
    const Attachement& attachement_;
    ParametresLien parametres_;
    const ReglagesLienServeur& reglages_;
    AppelsLienServeur appels_;
    std::string adresseServeur_;
};

} // namespace zq
