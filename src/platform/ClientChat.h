#pragma once
// The stand-in chat client: registers a browser-hosted chat panel in a TableFenetres and behaves as
// the platform does: sends from the input box show up in the room text, slash commands are taken
// by the platform, and other users' lines can be scripted. Texts are cp1252 bytes.
// Another program in real life: it is used from the engine's thread and from the GUI thread, and
// every change holds the window table's lock. Texte() and Envois() are read under that lock.
#include "platform/Fenetres.h"
#include "platform/Services.h"

#include <QDateTime>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace zq {

enum class LangueClient { Anglais, Francais };

// The window layouts the robot may meet.
enum class DispositionClient {
    Normale,          // browser frame, address box, chat panel with room text, input box and buttons
    SansTexteSalon,   // the chat panel has no room-text control
    SansAdresse,      // no address box at its place
    AdresseSansBarre, // the address box holds "http://127.0.0.1" (nothing after the host)
    Slim,             // the other browser's frame: the panel ten first-children down
};

// The three wordings of the line that tells which room one has joined.
enum class FormeArrivee { Anglais, Francais, Webcam };

struct ReglagesClientChat {
    std::string pseudoRobot = "Robot"; // the robot's nickname in the room
    std::string suffixeRobot = "  ";   // between the robot's nickname and ":" in its lines
    std::string suffixeAutres = "  ";  // between another user's nickname and ":"
    bool echoRobot = true;             // false: the robot's lines never show up
    bool horodatage = false;           // "(HH:MM) " in front of each new line
    LangueClient langue = LangueClient::Anglais;
    std::string titre = "Chat - Salon x"; // title of the browser frame
    std::string adresse = "http://127.0.0.1/room/x";
    std::size_t maxLignes = 2000;       // the room text keeps at most this many lines
    std::size_t maxOctets = 200 * 1024; // and this many bytes, dropping whole oldest lines
};

// One click on send with a non-empty input box.
struct EnvoiClient {
    std::string texte;
    QDateTime instant;
    bool commande = false;   // began with "/": taken by the platform, not shown
    std::string motCommande; // for a command: the word after "/", lower-case ("msg", "kick"...)
};

class ClientChat {
public:
    // The table must outlive the client. Without a clock, the real one stamps lines and sends.
    explicit ClientChat(TableFenetres& table, ReglagesClientChat reglages = {},
                        DispositionClient disposition = DispositionClient::Normale, const Horloge* horloge = nullptr);
    ~ClientChat();
    ClientChat(const ClientChat&) = delete;
    ClientChat& operator=(const ClientChat&) = delete;

    ReglagesClientChat& Reglages() { return reglages_; }
    const ReglagesClientChat& Reglages() const { return reglages_; }

    // --- Handles (0 when the layout has no such window) ---
    Hwnd hHaut() const { return haut_; }       // the browser frame (top-level)
    Hwnd hAdresse() const { return adresse_; } // the address box
    Hwnd hPanneau() const { return panneau_; } // the chat panel, where the picker must land
    Hwnd hTexte() const { return texte_; }     // "RichEdit20W": the room text
    Hwnd hSaisie() const { return saisie_; }   // "Edit": the input box
    Hwnd hEnvoi() const { return envoi_; }     // first "Button": send
    Hwnd hMicro() const { return micro_; }     // eighth "Button": talk
    static constexpr int kBoutons = 14;
    static constexpr int kRangMicro = 8;

    // --- What happened ---
    const std::string& Texte() const { return salle_; } // the room text, CR LF after each line
    std::vector<std::string> Lignes() const;            // its complete lines
    // The room's lines are numbered from 0 as they come; the text holds those from PremiereLigne()
    // to LignesEcrites() - 1. A window that shows the room appends what is new and drops what fell
    // out, instead of taking the whole text again.
    std::uint64_t LignesEcrites() const { return ecrites_; }
    std::uint64_t PremiereLigne() const { return ecrites_ - longueurs_.size(); }
    // The lines held from number `depuis` on (from the oldest held when it is older).
    std::vector<std::string> LignesDepuis(std::uint64_t depuis) const;
    const std::vector<EnvoiClient>& Envois() const { return envois_; }
    void EffaceEnvois() {
        const std::lock_guard verrou(table_.Verrou());
        envois_.clear();
    }
    const std::vector<QDateTime>& PressionsMicro() const { return pressionsMicro_; }
    void ActiveMicro(bool actif);
    bool MicroActif() const;

    // --- Scripted lines of other users and of the platform ---
    // "nick" + suffixeAutres + ": " + text; each further line of a multi-line text begins with a blank.
    void DitPublic(const std::string& pseudo, const std::string& texte);
    // "Private message from nick: text" or "Message privé de nick: text".
    void DitPrive(const std::string& pseudo, const std::string& texte);
    // "Join: nick" or "Rejoint la salle : nick".
    void Entre(const std::string& pseudo);
    // "Quit: nick" or "Quitte la salle : nick".
    void Quitte(const std::string& pseudo);
    // "You joined room", "Vous avez rejoint la salle room" or "Vous êtes connecté sur le Tchat Webcam de room".
    void RejointSalle(const std::string& salle, FormeArrivee forme);
    // "Opération impossible. Votre statut est " + rest.
    void Refuse(const std::string& suite = "insuffisant.");
    // "New friend added successfully" or "Nouvel ami ajouté".
    void AmiAjoute();
    // "User is already exists" or "Utilisateur déjà enregistré".
    void AmiDejaEnregistre();
    // A line exactly as given (no stamp, no check).
    void AjouteLigneBrute(const std::string& ligne);

    // Watch lists the platform answers "/watchlist nick" and "/whowatching nick" with.
    void DefinitRegardes(const std::string& pseudo, std::vector<std::string> regardes);
    void DefinitSpectateurs(const std::string& pseudo, std::vector<std::string> spectateurs);

    // Called after every change of the room text, the sends or the talk button, on the thread
    // that made the change, with the lock held.
    void PoseObservateur(std::function<void()> observateur) { observateur_ = std::move(observateur); }

private:
    void Construit(DispositionClient disposition);
    void ConstruitPanneau(Hwnd parent, bool avecTexte);
    void ClicEnvoi();
    void ClicMicro();
    void Commande(const std::string& mot, const std::string& argument);
    void ReponseListe(const std::string& entete, const std::string& marqueVide, const std::vector<std::string>& noms);
    // One line with its continuation lines, stamped when asked.
    void Ecrit(const std::string& debut, const std::string& texte);
    void AjouteAuSalon(const std::string& bloc);
    std::string Horodatage() const;
    void Signale();
    const Horloge& Heure() const { return horloge_ ? *horloge_ : horlogeReelle_; }
    bool Anglais() const { return reglages_.langue == LangueClient::Anglais; }

    TableFenetres& table_;
    ReglagesClientChat reglages_;
    const Horloge* horloge_;
    HorlogeReelle horlogeReelle_;

    Hwnd haut_ = 0, adresse_ = 0, panneau_ = 0, texte_ = 0, saisie_ = 0, envoi_ = 0, micro_ = 0;
    std::string salle_;
    std::deque<std::size_t> longueurs_; // byte length of each line of salle_, CR LF included
    std::uint64_t ecrites_ = 0;         // lines ever added
    std::vector<EnvoiClient> envois_;
    std::vector<QDateTime> pressionsMicro_;
    std::map<std::string, std::vector<std::string>> regardes_;
    std::map<std::string, std::vector<std::string>> spectateurs_;
    std::function<void()> observateur_;
};

} // namespace zq
