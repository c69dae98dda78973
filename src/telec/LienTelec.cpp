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
#include <iterator>

namespace zq {
namespace {

bool Bloc(const std::string& r, std::string_view debut, std::string_view fin) {
    return r.size() >= debut.size() + fin.size() && r.starts_with(debut) && r.ends_with(fin);
}

// Hosts that may wait for a slow check at once (those known in this run besides), and requests
// kept per host.
constexpr std::size_t kHotesEnAttenteMax = 64;
constexpr std::size_t kDemandesParHote = 4;

} // namespace

ParametresTelec ParametresTelec::Depuis(const ParametresInstallation& installation) {
    ParametresTelec p;
    p.CleTrames = installation.CleTrames();
    p.Ports = installation.PortsTelec();
    return p;
}

LienTelec::LienTelec(Datagrammes& WinsockTel, Services& services, const ReglagesSalle& reglages, CiblesTelec cibles,
                     ParametresTelec parametres)
    : WinsockTel_(WinsockTel), dialogues_(services.dialogues), horloge_(services.horloge), reglages_(reglages),
      cibles_(cibles), parametres_(std::move(parametres)), FileTelec_(services.minuteries.Cree(kIntervalleFileMs)) {
    FileTelec_->SurTick([this] { FileTelec_Timer(); });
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
        Vide();
        return;
    }
    const std::string& hote = datagramme.adresse;
    // Our own replies never come back to us as requests.
    if (EstNotreAdresse(hote, datagramme.port)) return;
    // A host that waits after a wrong password, or a stranger while wrong guesses come too fast,
    // costs nothing more.
    if (!cibles_.motsDePasse.EcouteTelec(hote)) return;
    const auto file = std::find_if(attente_.begin(), attente_.end(), [&](const FileHote& f) { return f.hote == hote; });
    if (file != attente_.end() && file->demandes.size() >= kDemandesParHote) return;
    const std::string message = DecodeTrame(datagramme.octets, parametres_.CleTrames);
    if (message.empty()) return;
    // Every request carries "~"; a text without one is some peer's reply, and answering it
    // could start an endless exchange.
    if (message.find('~') == std::string::npos) return;
    Demande demande{message, hote, datagramme.port, horloge_.MonotoneMs()};
    // Behind the host's own waiting request, in its order: no turn of its own.
    if (file != attente_.end()) {
        file->demandes.push_back(std::move(demande));
        return;
    }
    // A slow check at once only when nobody waits for one, or for a host known in this run.
    const bool connu = cibles_.motsDePasse.HoteConnu(hote);
    if (Traite(demande, attente_.empty() || connu) != Issue::Differee) return;
    if (!connu && attente_.size() >= kHotesEnAttenteMax) return;
    attente_.push_back(FileHote{hote, {std::move(demande)}});
    FileTelec_->SetEnabled(true);
}

void LienTelec::FileTelec_Timer() {
    if (!reglages_.TelecActive) {
        Vide();
        return;
    }
    // Carried out late, a request could undo what the operator did since: past its time it is
    // dropped, and the companion never hears that it succeeded.
    const std::int64_t maintenant = horloge_.MonotoneMs();
    for (FileHote& f : attente_)
        std::erase_if(f.demandes, [&](const Demande& d) { return maintenant - d.arrivee >= kAttenteMaxMs; });
    std::erase_if(attente_, [](const FileHote& f) { return f.demandes.empty(); });
    std::stable_partition(attente_.begin(), attente_.end(),
                          [&](const FileHote& f) { return cibles_.motsDePasse.HoteConnu(f.hote); });
    // Rounds until nothing more can be served: once a slow check matched the password, the others
    // are quick. A host served goes behind those still waiting.
    bool lent = true;
    for (bool servie = true; servie && !attente_.empty();) {
        servie = false;
        std::deque<FileHote> restent;
        std::deque<FileHote> suivent;
        for (FileHote& f : attente_) {
            const Issue issue = Traite(f.demandes.front(), lent);
            if (issue == Issue::Differee) {
                lent = false;
                restent.push_back(std::move(f));
                continue;
            }
            servie = true;
            f.demandes.pop_front();
            // After a wrong password the host waits: what it sent meanwhile goes.
            if (issue == Issue::Servie && !f.demandes.empty()) suivent.push_back(std::move(f));
        }
        std::move(suivent.begin(), suivent.end(), std::back_inserter(restent));
        attente_ = std::move(restent);
    }
    if (attente_.empty()) FileTelec_->SetEnabled(false);
}

void LienTelec::Vide() {
    attente_.clear();
    FileTelec_->SetEnabled(false);
}

// The request's host and port are the handler's own copies: the reply goes to this sender
// whatever arrives meanwhile.
LienTelec::Issue LienTelec::Traite(const Demande& demande, bool lent) {
    switch (ContrP(demande.message, demande.hote, lent)) {
    case VerdictMotDePasse::Bon: break;
    case VerdictMotDePasse::Faux: EnvoiTelec("PASSCOMMNONOK", demande.hote, demande.port); return Issue::Refusee;
    case VerdictMotDePasse::Ignore: return Issue::Refusee;
    case VerdictMotDePasse::Differe: return Issue::Differee;
    }
    const std::string requete = demande.message.substr(demande.message.find('~') + 1);
    // The system password of "FAC" is checked before anything is handled: the request may have to
    // wait for it. Only the keyword goes: a system password may itself hold "FAC".
    std::optional<VerdictMotDePasse> systeme;
    if (requete.starts_with("FAC") && cibles_.motsDePasse.SystemeDefini()) {
        systeme = cibles_.motsDePasse.ControleSysteme(requete.substr(3), demande.hote, lent);
        if (systeme == VerdictMotDePasse::Differe) return Issue::Differee;
    }
    std::optional<std::string> reponse;
    try {
        reponse = Aiguille(requete, systeme);
    } catch (const std::exception& e) {
        // The request is abandoned without a reply; the link stays up.
        qWarning("Remote control: a request failed: %s", e.what());
        return Issue::Servie;
    }
    if (reponse) EnvoiTelec(*reponse, demande.hote, demande.port);
    return Issue::Servie;
}

VerdictMotDePasse LienTelec::ContrP(const std::string& message, const std::string& hote, bool lent) {
    const std::vector<std::string> parts = Split(message, "~");
    // Refused through the guard like a wrong password: otherwise malformed requests would be
    // answered at any rate, to any claimed address.
    if (parts.size() != 2) return cibles_.motsDePasse.RefuseTelec(hote);
    return cibles_.motsDePasse.ControleTelec(parts[0], hote, lent);
}

std::optional<std::string> LienTelec::Aiguille(const std::string& r, std::optional<VerdictMotDePasse> systeme) {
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
    if (r.starts_with("FAC")) return TraiteFACscores(systeme);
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

std::optional<std::string> LienTelec::TraiteFACscores(std::optional<VerdictMotDePasse> systeme) {
    if (!systeme) return "PASSINCONNU";
    switch (*systeme) {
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
