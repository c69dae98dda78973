#include "telec/LienTelec.h"

#include "core/Texte.h"
#include "core/Trame.h"
#include "games/Scores.h"
#include "room/Langue.h"
#include "room/SortieSalle.h"
#include "telec/ContenusTelec.h"
#include "telec/MiseAJourTelec.h"
#include "telec/MotPasseTelec.h"

#include <QHostAddress>
#include <QNetworkInterface>
#include <QtGlobal>

#include <algorithm>
#include <exception>

namespace zq {
namespace {

bool Bloc(const std::string& r, std::string_view debut, std::string_view fin) {
    return r.size() >= debut.size() + fin.size() && r.starts_with(debut) && r.ends_with(fin);
}

// Requests kept until a slow password check is allowed: at most this many, a few per sender.
constexpr std::size_t kAttenteMax = 32;
constexpr std::ptrdiff_t kAttenteParSource = 4;

} // namespace

ParametresTelec ParametresTelec::Depuis(const ParametresInstallation& installation) {
    ParametresTelec p;
    p.CleTrames = installation.CleTrames();
    p.Ports = installation.PortsTelec();
    return p;
}

LienTelec::LienTelec(Datagrammes& WinsockTel, Dialogues& dialogues, const ReglagesSalle& reglages, CiblesTelec cibles,
                     ParametresTelec parametres)
    : WinsockTel_(WinsockTel), dialogues_(dialogues), reglages_(reglages), cibles_(cibles),
      parametres_(std::move(parametres)) {
    WinsockTel_.SurReception([this](const Datagramme& d) { WinsockTel_DataArrival(d); });
}

LienTelec::~LienTelec() { WinsockTel_.SurReception({}); }

std::string LienTelec::AdresseLocaleIPv4() {
    for (const QNetworkInterface& i : QNetworkInterface::allInterfaces()) {
        const auto drapeaux = i.flags();
        if (!drapeaux.testFlag(QNetworkInterface::IsUp) || drapeaux.testFlag(QNetworkInterface::IsLoopBack)) continue;
        for (const QNetworkAddressEntry& e : i.addressEntries())
            if (e.ip().protocol() == QAbstractSocket::IPv4Protocol) return DepuisQString(e.ip().toString());
    }
    return "127.0.0.1";
}

bool LienTelec::InitSockTel() {
    ipLocaleTelec_ = AdresseLocaleIPv4();
    if (!WinsockTel_.Ouvert()) {
        const auto port =
            LiePremierPortLibre(WinsockTel_, parametres_.Ports.premier, parametres_.Ports.dernier, "0.0.0.0");
        if (!port) {
            dialogues_.MsgBox(kTextePortImpossible, vbOKOnly);
            return false;
        }
    }
    portTelec_ = WinsockTel_.PortLocal();
    return true;
}

void LienTelec::EnvoiTelec(const std::string& texte, const std::string& hote, int port) {
    // Never connected: each reply goes to its own request's sender.
    if (!WinsockTel_.Envoie(FabriqueTrame(texte, parametres_.CleTrames), hote, port))
        qWarning("Remote control: a reply of %zu bytes could not be sent", texte.size());
}

bool LienTelec::EstNotreAdresse(const std::string& adresse, int port) const {
    if (port != portTelec_) return false;
    const QHostAddress a(VersQString(adresse));
    if (a.isLoopback()) return true;
    for (const QHostAddress& locale : QNetworkInterface::allAddresses())
        if (locale.isEqual(a, QHostAddress::TolerantConversion)) return true;
    return false;
}

void LienTelec::WinsockTel_DataArrival(const Datagramme& datagramme) {
    // Read and dropped while switched off: a datagram left waiting would be obeyed later.
    if (!reglages_.TelecActive) {
        attente_.clear();
        return;
    }
    // Requests waiting for a slow password check go first, in their order.
    Reprend();
    // Our own replies never come back to us as requests.
    if (EstNotreAdresse(datagramme.adresse, datagramme.port)) return;
    const std::string message = DecodeTrame(datagramme.octets, parametres_.CleTrames);
    if (message.empty()) return;
    // Every request carries "~"; a text without one is some peer's reply, and answering it
    // could start an endless exchange.
    if (message.find('~') == std::string::npos) return;
    Demande demande{message, datagramme.adresse, datagramme.port};
    if (Traite(demande)) return;
    const auto duMeme = std::ranges::count_if(
        attente_, [&](const Demande& d) { return d.hote == demande.hote && d.port == demande.port; });
    if (attente_.size() < kAttenteMax && duMeme < kAttenteParSource) attente_.push_back(std::move(demande));
}

void LienTelec::Reprend() {
    while (!attente_.empty()) {
        Demande demande = std::move(attente_.front());
        attente_.pop_front();
        if (!Traite(demande)) {
            attente_.push_front(std::move(demande));
            return;
        }
    }
}

// The request's host and port are the handler's own copies: the reply goes to this sender
// whatever arrives meanwhile.
bool LienTelec::Traite(const Demande& demande) {
    const std::string source = demande.hote + ":" + std::to_string(demande.port);
    switch (ContrP(demande.message, source)) {
    case VerdictMotDePasse::Bon: break;
    case VerdictMotDePasse::Faux:
        EnvoiTelec("PASSCOMMNONOK", demande.hote, demande.port);
        // What else it sent meanwhile would have been dropped while it waits: no slow check for it.
        std::erase_if(attente_, [&](const Demande& d) { return d.hote == demande.hote && d.port == demande.port; });
        return true;
    case VerdictMotDePasse::Ignore: return true;
    case VerdictMotDePasse::Differe: return false;
    }
    const std::string requete = demande.message.substr(demande.message.find('~') + 1);
    std::optional<std::string> reponse;
    try {
        reponse = Aiguille(requete, source);
    } catch (const std::exception& e) {
        // The request is abandoned without a reply; the link stays up.
        qWarning("Remote control: a request failed: %s", e.what());
        return true;
    }
    if (reponse) EnvoiTelec(*reponse, demande.hote, demande.port);
    return true;
}

VerdictMotDePasse LienTelec::ContrP(const std::string& message, const std::string& source) {
    const std::vector<std::string> parts = Split(message, "~");
    if (parts.size() != 2) return VerdictMotDePasse::Faux;
    return cibles_.motsDePasse.ControleTelec(parts[0], source);
}

std::optional<std::string> LienTelec::Aiguille(const std::string& r, const std::string& source) {
    ContenusTelec& c = cibles_.contenus;
    if (r == "SynchroTelec") return cibles_.reglages.SynchroTelec();
    if (r == "AfficheQuestnum" || r == "AffichePasQuestnum") return c.TraiteAffQuest(r);
    if (r == "DROITS") return c.Envoidroits();
    if (r == "SCORES") return c.EnvoiscoresTelec();
    if (r.starts_with("MAJ")) {
        cibles_.reglages.TraiteMAJ(r);
        return std::nullopt;
    }
    if (Bloc(r, "NOUVDROITS", "FINDROITS")) return c.TraiteMAJDroits(r);
    if (Bloc(r, "NOUVSCORES", "FINSCORES")) return c.TraiteMAJScores(r);
    if (r.starts_with("FAC")) return TraiteFACscores(r, source);
    if (r == "ANNONCES") return c.Envoiannonces();
    if (r == "ACCUEILGEN") return c.Envoiaccueilgen();
    if (r == "ACCUEILGENPERS") return c.Envoiaccueilpers();
    if (r == "ACCUEILPRIVPERS") return c.Envoiaccueilprivpers();
    if (Bloc(r, "NOUVANNONCES", "FINANNONCES")) return c.TraiteMAJAnnonces(r);
    if (Bloc(r, "NOUVACCUEILGEN", "FINACCUEILGEN")) return c.TraiteMAJMsgAcceuil(r);
    if (Bloc(r, "NOUVACCUEILPERS", "FINACCUEILPERS")) return c.TraiteMAJMsgAcceuilPers(r);
    if (Bloc(r, "NOUVMSGPERSPRIV", "FINMSGPERSPRIV")) return c.TraiteMAJmsgaccueilperspriv(r);
    if (r.starts_with("MSG")) {
        EmissionMsgDirectEnRoom(r);
        return std::nullopt;
    }
    if (r == "PHRASEKICK") return "REPPHRASEKICK" + cibles_.textes.Q(33);
    if (r.starts_with("NOUVRAISONKICK")) return c.ModifRaisonKick(r);
    if (r == "COMMANDESDEM") return c.EnvoiCommandesDem();
    if (r.starts_with("NOUVCMDDEM")) return c.TraiteMAJCommandesDem(r);
    return std::nullopt;
}

std::optional<std::string> LienTelec::TraiteFACscores(const std::string& requete, const std::string& source) {
    // Only the keyword goes: a system password may itself hold "FAC".
    const std::string donne = requete.substr(3);
    if (!cibles_.motsDePasse.SystemeDefini()) return "PASSINCONNU";
    switch (cibles_.motsDePasse.ControleSysteme(donne, source)) {
    case VerdictMotDePasse::Bon: break;
    case VerdictMotDePasse::Faux: return "PASSNONOK";
    case VerdictMotDePasse::Ignore:
    case VerdictMotDePasse::Differe: return std::nullopt;
    }
    if (!cibles_.scores.EffaceScores()) return std::nullopt;
    return "FACOK";
}

void LienTelec::EmissionMsgDirectEnRoom(const std::string& requete) {
    // Only the keyword goes: the text may itself hold "MSG".
    const std::string texte = requete.substr(3);
    if (!texte.empty()) cibles_.sortie.EnvoiTexteSalon(texte);
}

} // namespace zq
