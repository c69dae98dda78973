/*
 * Simulates the chat client inside a TableFenetres: the constructor builds the window tree of the
 * chosen layout and hooks the send and talk buttons. From then on, what happens in the room lands
 * in salle_, the room text. Scripted lines go through Ecrit, which splits and stamps them, then
 * through AjouteAuSalon. AjouteAuSalon records each line's length in longueurs_, counts it in
 * ecrites_, drops the oldest lines past the limits, copies the text into the room-text window and
 * calls the observer. A click on send reads and clears the input box, records an EnvoiClient, and
 * then either echoes the text or passes a slash command to Commande.
 */
#include "platform/ClientChat.h"

#include "platform/Cp1252.h"

#include <algorithm>

namespace zq {
namespace {

// Lower-cases byte by byte on the cp1252 table, so accented letters fold too; used for command
// words and for watch-list keys.
std::string Minuscules(std::string s) {
    for (char& c : s) c = static_cast<char>(MinusculeCp1252(static_cast<unsigned char>(c)));
    return s;
}

// Trims spaces only, not tabs, and an all-blank string gives "": "  bob " gives "bob".
std::string SansBlancs(const std::string& s) {
    const auto debut = s.find_first_not_of(' ');
    if (debut == std::string::npos) return {};
    return s.substr(debut, s.find_last_not_of(' ') - debut + 1);
}

// A typed text may break lines with CR LF, CR or LF.
std::vector<std::string> Morceaux(const std::string& texte) {
    // Starts with one empty piece, so an empty text still gives one piece. A CR LF pair counts as
    // one break, and a trailing break leaves an empty last piece: "a\r\nb\rc\n" gives "a", "b",
    // "c", "".
    std::vector<std::string> morceaux(1);
    for (std::size_t i = 0; i < texte.size(); ++i) {
        const char c = texte[i];
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < texte.size() && texte[i + 1] == '\n') ++i;
            morceaux.emplace_back();
        } else {
            morceaux.back() += c;
        }
    }
    return morceaux;
}

} // namespace

ClientChat::ClientChat(TableFenetres& table, ReglagesClientChat reglages, DispositionClient disposition,
                       const Horloge* horloge)
    : table_(table), reglages_(std::move(reglages)), horloge_(horloge) {
    Construit(disposition);
}

ClientChat::~ClientChat() { table_.DetruitFenetre(haut_); }

void ClientChat::Construit(DispositionClient disposition) {
    if (disposition == DispositionClient::Slim) {
        // Nine nested frames go under the top-level window, so the panel built below the ninth is
        // the tenth window down.
        haut_ = table_.CreeFenetre(0, "SlimBrowser MainFrameW", reglages_.titre);
        Hwnd w = haut_;
        for (int i = 0; i < 9; ++i) w = table_.CreeFenetre(w, "Cadre");
        ConstruitPanneau(w, true);
        return;
    }
    haut_ = table_.CreeFenetre(0, "IEFrame", reglages_.titre);
    table_.CreeFenetre(haut_, "BarreTitre");
    const Hwnd outils = table_.CreeFenetre(haut_, "BarreOutils");
    const Hwnd bandeau = table_.CreeFenetre(outils, "Bandeau");
    table_.CreeFenetre(bandeau, "Boutons");
    const Hwnd zone = table_.CreeFenetre(bandeau, "ZoneAdresse");
    table_.CreeFenetre(zone, "Icone");
    // SansAdresse leaves adresse_ at 0. AdresseSansBarre fills the box with a bare host address
    // instead of the room address.
    if (disposition != DispositionClient::SansAdresse) {
        const std::string adresse =
            disposition == DispositionClient::AdresseSansBarre ? "http://127.0.0.1" : reglages_.adresse;
        adresse_ = table_.CreeFenetre(zone, "Edit", adresse);
    }
    table_.CreeFenetre(haut_, "BarreEtat");
    const Hwnd onglets = table_.CreeFenetre(haut_, "Onglets");
    table_.CreeFenetre(onglets, "ListeOnglets");
    const Hwnd onglet = table_.CreeFenetre(onglets, "Onglet");
    table_.CreeFenetre(onglet, "Barre");
    const Hwnd vue = table_.CreeFenetre(onglet, "Vue");
    const Hwnd document = table_.CreeFenetre(vue, "Document");
    const Hwnd module = table_.CreeFenetre(document, "Module");
    // Only SansTexteSalon builds a panel without the room text, which leaves texte_ at 0.
    ConstruitPanneau(module, disposition != DispositionClient::SansTexteSalon);
}

void ClientChat::ConstruitPanneau(Hwnd parent, bool avecTexte) {
    panneau_ = table_.CreeFenetre(parent, "PanneauChat");
    table_.CreeFenetre(panneau_, "Static", reglages_.titre);
    if (avecTexte) texte_ = table_.CreeFenetre(panneau_, "RichEdit20W");
    table_.CreeFenetre(panneau_, "ListBox");
    saisie_ = table_.CreeFenetre(panneau_, "Edit");
    // Buttons are counted from 1. Rank 1 is send, rank kRangMicro (8) is talk, and the rest of the
    // kBoutons (14) have empty captions; only these two get click hooks.
    for (int rang = 1; rang <= kBoutons; ++rang) {
        const char* legende = rang == 1 ? "Envoyer" : rang == kRangMicro ? "Parler" : "";
        const Hwnd b = table_.CreeFenetre(panneau_, "Button", legende);
        if (rang == 1) envoi_ = b;
        if (rang == kRangMicro) micro_ = b;
    }
    table_.PoseCrochetClic(envoi_, [this] { ClicEnvoi(); });
    table_.PoseCrochetClic(micro_, [this] { ClicMicro(); });
}

std::vector<std::string> ClientChat::Lignes() const {
    const std::lock_guard verrou(table_.Verrou());
    std::vector<std::string> lignes;
    std::size_t debut = 0;
    for (std::size_t longueur : longueurs_) {
        // Each stored length includes CR LF, hence the -2: lengths 5 and 3 over "abc\r\nd\r\n"
        // give "abc" and "d".
        lignes.push_back(salle_.substr(debut, longueur - 2));
        debut += longueur;
    }
    return lignes;
}

std::vector<std::string> ClientChat::LignesDepuis(std::uint64_t depuis) const {
    const std::lock_guard verrou(table_.Verrou());
    if (depuis >= ecrites_) return {};
    // Clamped to the oldest held line. With 10 lines written and 4 held (PremiereLigne 6), depuis
    // 8 gives 2 lines and depuis 3 gives all 4.
    const auto nombre = static_cast<std::size_t>(ecrites_ - std::max(depuis, PremiereLigne()));
    // From the end: only the lines asked for are walked.
    std::size_t debut = salle_.size();
    for (std::size_t i = 0; i < nombre; ++i) debut -= longueurs_[longueurs_.size() - 1 - i];
    std::vector<std::string> lignes;
    lignes.reserve(nombre);
    for (std::size_t i = longueurs_.size() - nombre; i < longueurs_.size(); ++i) {
        lignes.push_back(salle_.substr(debut, longueurs_[i] - 2));
        debut += longueurs_[i];
    }
    return lignes;
}

void ClientChat::ActiveMicro(bool actif) {
    const std::lock_guard verrou(table_.Verrou());
    // Enabling or disabling the talk button counts as a change, so the observer is told.
    table_.ActiveFenetre(micro_, actif);
    Signale();
}

bool ClientChat::MicroActif() const {
    const std::lock_guard verrou(table_.Verrou());
    return table_.IsWindowEnabled(micro_);
}

void ClientChat::ClicEnvoi() {
    const std::lock_guard verrou(table_.Verrou());
    const std::string texte = table_.SendMessageLitTexte(saisie_, table_.SendMessageLongueurTexte(saisie_) + 1);
    // The box is cleared whatever was read, before an empty text returns with nothing recorded.
    table_.ModifieTexte(saisie_, "");
    if (texte.empty()) return;
    EnvoiClient envoi{texte, Heure().Maintenant()};
    // A slash command is recorded but never shown. "/WatchList Bob" records motCommande
    // "watchlist" and passes "Bob" to Commande; without a space, the whole rest is the word and
    // the argument is empty.
    if (texte.front() == '/') {
        const auto fin = texte.find(' ');
        envoi.commande = true;
        envoi.motCommande = Minuscules(texte.substr(1, fin == std::string::npos ? std::string::npos : fin - 1));
        envois_.push_back(envoi);
        Commande(envoi.motCommande, fin == std::string::npos ? std::string() : texte.substr(fin + 1));
    } else {
        envois_.push_back(envoi);
        // A plain text is recorded first and shown only when echoRobot is set, under the robot's
        // nickname and suffix.
        if (reglages_.echoRobot) Ecrit(reglages_.pseudoRobot + reglages_.suffixeRobot + ": ", texte);
    }
    Signale();
}

void ClientChat::ClicMicro() {
    const std::lock_guard verrou(table_.Verrou());
    // Only the instant of each press is kept.
    pressionsMicro_.push_back(Heure().Maintenant());
    Signale();
}

void ClientChat::Commande(const std::string& mot, const std::string& argument) {
    // The argument is trimmed and lower-cased to match the keys stored by DefinitRegardes and
    // DefinitSpectateurs; any other command word shows nothing.
    const std::string cle = Minuscules(SansBlancs(argument));
    if (mot == "watchlist") {
        const auto it = regardes_.find(cle);
        ReponseListe(Anglais() ? "User watch list:" : "Liste des utilisateurs regardés:"_cp,
                     Anglais() ? "[watch list is empty]" : "[la liste des utilisateurs regardés est vide]"_cp,
                     it == regardes_.end() ? std::vector<std::string>() : it->second);
    } else if (mot == "whowatching") {
        const auto it = spectateurs_.find(cle);
        ReponseListe(Anglais() ? "Viewers list:" : "Liste des pseudos qui regardent cet utilisateur:",
                     Anglais() ? "[viewers list is empty]"
                               : "[la liste des pseudos qui regardent cet utilisateur est vide]",
                     it == spectateurs_.end() ? std::vector<std::string>() : it->second);
    }
}

// The header, an empty line, one name per line (or the empty marker), then a line holding one blank.
void ClientChat::ReponseListe(const std::string& entete, const std::string& marqueVide,
                              const std::vector<std::string>& noms) {
    // Built as one block, so the stamp appears only on the header line and each name becomes a
    // line of its own.
    std::string bloc = Horodatage() + entete + "\r\n\r\n";
    if (noms.empty()) bloc += marqueVide + "\r\n";
    for (const std::string& nom : noms) bloc += nom + "\r\n";
    bloc += " \r\n";
    AjouteAuSalon(bloc);
}

void ClientChat::DitPublic(const std::string& pseudo, const std::string& texte) {
    const std::lock_guard verrou(table_.Verrou());
    Ecrit(pseudo + reglages_.suffixeAutres + ": ", texte);
}

void ClientChat::DitPrive(const std::string& pseudo, const std::string& texte) {
    const std::lock_guard verrou(table_.Verrou());
    Ecrit((Anglais() ? "Private message from " : "Message privé de "_cp) + pseudo + ": ", texte);
}

void ClientChat::Entre(const std::string& pseudo) {
    const std::lock_guard verrou(table_.Verrou());
    Ecrit(Anglais() ? "Join: " : "Rejoint la salle : ", pseudo);
}

void ClientChat::Quitte(const std::string& pseudo) {
    const std::lock_guard verrou(table_.Verrou());
    Ecrit(Anglais() ? "Quit: " : "Quitte la salle : ", pseudo);
}

void ClientChat::RejointSalle(const std::string& salle, FormeArrivee forme) {
    const std::lock_guard verrou(table_.Verrou());
    switch (forme) {
    case FormeArrivee::Anglais: Ecrit("You joined ", salle); break;
    case FormeArrivee::Francais: Ecrit("Vous avez rejoint la salle ", salle); break;
    case FormeArrivee::Webcam: Ecrit("Vous êtes connecté sur le Tchat Webcam de "_cp, salle); break;
    }
}

void ClientChat::Refuse(const std::string& suite) {
    const std::lock_guard verrou(table_.Verrou());
    Ecrit("Opération impossible. Votre statut est "_cp, suite);
}

void ClientChat::AmiAjoute() {
    const std::lock_guard verrou(table_.Verrou());
    Ecrit(Anglais() ? "New friend added successfully" : "Nouvel ami ajouté"_cp, "");
}

void ClientChat::AmiDejaEnregistre() {
    const std::lock_guard verrou(table_.Verrou());
    Ecrit(Anglais() ? "User is already exists" : "Utilisateur déjà enregistré"_cp, "");
}

void ClientChat::AjouteLigneBrute(const std::string& ligne) {
    const std::lock_guard verrou(table_.Verrou());
    AjouteAuSalon(ligne + "\r\n");
}

void ClientChat::DefinitRegardes(const std::string& pseudo, std::vector<std::string> regardes) {
    const std::lock_guard verrou(table_.Verrou());
    // Keys are lower-cased so that "/watchlist BOB" finds a list set for "Bob".
    regardes_[Minuscules(pseudo)] = std::move(regardes);
}

void ClientChat::DefinitSpectateurs(const std::string& pseudo, std::vector<std::string> spectateurs) {
    const std::lock_guard verrou(table_.Verrou());
    spectateurs_[Minuscules(pseudo)] = std::move(spectateurs);
}

// Continuation lines always begin with a blank, so no typed text can pass for a line of its own.
void ClientChat::Ecrit(const std::string& debut, const std::string& texte) {
    const std::vector<std::string> morceaux = Morceaux(texte);
    // Only the first piece carries the stamp and the prefix.
    std::string bloc = Horodatage() + debut + morceaux.front() + "\r\n";
    for (std::size_t i = 1; i < morceaux.size(); ++i) bloc += " " + morceaux[i] + "\r\n";
    AjouteAuSalon(bloc);
}

// Every block ends with CR LF.
void ClientChat::AjouteAuSalon(const std::string& bloc) {
    std::size_t debut = 0;
    // Counts one line per CR LF, with the search restarting after each pair.
    for (auto fin = bloc.find("\r\n"); fin != std::string::npos; fin = bloc.find("\r\n", debut)) {
        longueurs_.push_back(fin + 2 - debut);
        ++ecrites_;
        debut = fin + 2;
    }
    salle_ += bloc;
    // Like a real client, drop whole oldest lines; the newest line always stays.
    std::size_t retire = 0;
    // Stops at one line, so a single line longer than maxOctets stays. ecrites_ is never lowered,
    // so PremiereLigne moves forward by the number of lines dropped.
    while (longueurs_.size() > 1 &&
           (longueurs_.size() > reglages_.maxLignes || salle_.size() - retire > reglages_.maxOctets)) {
        retire += longueurs_.front();
        longueurs_.pop_front();
    }
    // One erase after the loop shifts the text once instead of once per dropped line.
    salle_.erase(0, retire);
    // The room-text window gets the whole kept text after each block.
    table_.ModifieTexte(texte_, salle_);
    Signale();
}

std::string ClientChat::Horodatage() const {
    if (!reglages_.horodatage) return {};
    // Qt's "HH:mm" format gives the 24-hour clock, for example "(09:05) ".
    return "(" + Heure().HeureDuJour().toString("HH:mm").toStdString() + ") ";
}

void ClientChat::Signale() {
    // Works on a copy of the observer and skips the call when none is set.
    if (const auto observateur = observateur_) observateur();
}

} // namespace zq
