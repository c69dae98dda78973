/*
 * Carries the robot's exchanges with the maker's server over datagrams. InitSock must run first:
 * it binds a local port from the configured range and resolves the server's address. EnvoiSocket
 * needs that address to send, and Socket_DataArrival needs it to accept anything. Each datagram
 * from that address is decoded with the frame key and dispatched by its keyword, either handled
 * here or passed on to the content updates, the room output or the application's callbacks. A
 * socket error closes the socket, after which sends and receipts are dropped.
 */
#include "room/LienServeur.h"

#include "core/Texte.h"
#include "core/Trame.h"

namespace zq {

// PortServeur is not taken from the installation: it keeps kPortServeur.
ParametresLien ParametresLien::Depuis(const ParametresInstallation& installation) {
    ParametresLien p;
    p.CleTrames = installation.CleTrames();
    p.HoteServeur = installation.HoteServeur();
    p.AdresseServeur = installation.AdresseServeur();
    p.PortsLocaux = installation.PortsServeur();
    return p;
}

LienServeur::LienServeur(Datagrammes& socket, Dialogues& dialogues, SortieSalle& sortie, MisesAJour& misesAJour,
                         const Attachement& attachement, ParametresLien parametres, const ReglagesLienServeur& reglages,
                         AppelsLienServeur appels)
    : socket_(socket), dialogues_(dialogues), sortie_(sortie), misesAJour_(misesAJour), attachement_(attachement),
      parametres_(std::move(parametres)), reglages_(reglages), appels_(std::move(appels)) {
    // The handlers capture this; the destructor clears them so the socket cannot call into a
    // destroyed link.
    socket_.SurReception([this](const Datagramme& d) { Socket_DataArrival(d); });
    socket_.SurErreur([this](int numero, const std::string& description) { Socket_Error(numero, description); });
}

LienServeur::~LienServeur() {
    socket_.SurReception({});
    socket_.SurErreur({});
}

bool LienServeur::InitSock() {
    // Binding happens only while the socket is closed, so a second call keeps the bound port but
    // resolves the server's address again.
    if (!socket_.Ouvert()) {
        const PlagePorts plage = parametres_.PortsLocaux;
        if (!LiePremierPortLibre(socket_, plage.premier, plage.dernier, "0.0.0.0")) {
            dialogues_.MsgBox(kTextePortImpossible);
            return false;
        }
    }
    // A configured address wins over the host name; a failed resolution leaves the address empty,
    // which silences both sending and receiving.
    adresseServeur_ = parametres_.AdresseServeur.empty() ? ResoutAdresse(parametres_.HoteServeur)
                                                         : ResoutAdresse(parametres_.AdresseServeur);
    return true;
}

void LienServeur::EnvoiSocket(const std::string& message) {
    if (!socket_.Ouvert() || adresseServeur_.empty()) return;
    socket_.Envoie(FabriqueTrame(message, parametres_.CleTrames), adresseServeur_, parametres_.PortServeur);
}

void LienServeur::EnvoiHandles() {
    // Without the callback, the report carries a null handle and an empty title.
    const FenetreRapportee reglages = appels_.FenetreReglages ? appels_.FenetreReglages() : FenetreRapportee{};
    EnvoiSocket(attachement_.EnvoiHandles(reglages.hWnd, reglages.Titre));
}

bool LienServeur::TientDansUnDatagramme(const std::string& message) {
    // The largest UDP payload over IPv4; the frame's length does not depend on the key.
    constexpr std::size_t kTailleMax = 65507;
    return FabriqueTrame(message, {}).size() <= kTailleMax;
}

void LienServeur::Socket_DataArrival(const Datagramme& datagramme) {
    if (!socket_.Ouvert()) return;
    // The frame key is no authenticator: only the configured server's address is heard (it may
    // answer from any of its ports).
    if (adresseServeur_.empty() || datagramme.adresse != adresseServeur_) return;
    const std::string message = DecodeTrame(datagramme.octets, parametres_.CleTrames);
    // A datagram that decodes to nothing is dropped.
    if (message.empty()) return;

    // HANDLESVP and MSGOK must match whole, the other keywords by prefix; a message matching none
    // is ignored.
    if (message == "HANDLESVP") {
        EnvoiHandles();
    } else if (message.starts_with("SVC")) {
        traiteSVC(message);
    } else if (message.starts_with("MSGINI")) {
        TraiteMsgIni(message);
    } else if (message.starts_with("REPMAJFIC")) {
        misesAJour_.TraiteMajFic(message);
    } else if (message.starts_with("IP")) {
        TraiteIPRobot(message);
    } else if (message == "MSGOK") {
        MessageTransmis = true;
        if (appels_.MessageTransmis) appels_.MessageTransmis();
    }
}

void LienServeur::Socket_Error(int numero, const std::string& description) {
    // From a socket event: the box must not block the robot.
    dialogues_.Notifie("Erreur avec le socket! & vbcrlf # " + std::to_string(numero) + "\r\n" + description, vbOKOnly);
    // Once closed, EnvoiSocket and Socket_DataArrival return at once.
    socket_.Ferme();
}

void LienServeur::traiteSVC(const std::string& message) {
    if (reglages_.BloqueMsgExt) return;
    const std::vector<std::string> champs = Split(Replace(message, "SVC|", ""), "|");
    // Fewer than three fields: not a service message.
    if (champs.size() < 3) return;
    const std::string& pseudo = champs[0];
    const std::string& mode = champs[1];
    const std::string& texte = champs[2];
    // Mode 0 speaks in the room and mode 1 sends the text privately to the nickname; any other
    // mode is ignored. For example, "SVC|Bob|1|salut" sends "salut" to Bob.
    if (mode == "0") {
        sortie_.EnvoiTexteSalon(texte);
    } else if (mode == "1") {
        sortie_.EnvoiMessagePrive(pseudo, texte);
    }
}

void LienServeur::TraiteMsgIni(const std::string& message) {
    // The text is kept for later display even when no callback is set.
    TexteMsgIni = Replace(message, "MSGINI", "");
    MsgIniRecu = true;
    if (appels_.MontreMsgIni) appels_.MontreMsgIni(TexteMsgIni);
}

bool LienServeur::TraiteIPRobot(const std::string& message) const {
    const std::string reste = Replace(message, "IP", "");
    return !reste.empty() && Split(reste, "#").size() == 2;
}

} // namespace zq
