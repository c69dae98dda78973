#pragma once
// The greeting of entrants: for each platform join line, the welcome texts, the owners' manual
// link, the entry sound, the staff alert, the personalised greetings and the reminders of a pause
// of the games or of a running poll.
#include "platform/Son.h"
#include "room/Aiguillage.h"
#include "room/Contexte.h"
#include "room/Droits.h"
#include "room/Langue.h"
#include "room/SortieSalle.h"

#include <string>
#include <vector>

namespace zq {

// The settings the greeting reads; the settings window fills them from config.ini and loads the
// running welcome texts when their boxes are ticked.
struct ReglagesAccueil {
    bool AvecAccueilPublic = false;  // "AccGenPub"
    std::string TexteAccueilPublic;  // key 1 of msgaccueil.txt
    bool AvecAccueilStandard = true; // "AnnonceStandard"
    bool AvecAccueilPrive = false;   // "AccGenPerso"
    std::string TexteAccueilPrive;   // key 1 of msgperso.txt
    bool AvecSalutPublic = false;    // "MsgEntrantPub": personalised greetings in the room
    bool AvecSalutPrive = false;     // "MsgEntrantPrive": personalised greetings in private
    bool AvecSonPC = false;          // "AvecSonPC"
    bool AvecSonSalle = false;       // "AvecSonRoom"
    bool SonneRouge = false;         // "BrumoSonneRouge"
    bool SonneVert = false;          // "BrumoSonneVert"
    // The page the owners' welcome links to.
    std::string AdresseModeEmploi = "http://127.0.0.1/zenquil/mode-emploi.html";
};

// What the greeting asks of the pause commands and of the poll; the base knows of neither.
class SuitesAccueil {
public:
    virtual ~SuitesAccueil() = default;
    virtual bool JeuxPausesParAdmin() const { return false; }
    virtual bool VoteEnCours() const { return false; }
    virtual void TraiteEntreeVote(const std::string& /*pseudo*/) {}
};

struct SalutPerso {
    std::string Pseudo; // upper-cased
    std::string Annonce;
    std::string Mode; // "Public" or "Perso"
    bool operator==(const SalutPerso&) const = default;
};

class AccueilEntrants final : public Accueil {
public:
    static constexpr int MaxSalutsPerso = 200;

    AccueilEntrants(Services& services, const PoigneesChat& poignees, const EtatSalle& etat, const TextesLangue& textes,
                    SortieSalle& sortie, const Droits& droits, const VeilleSalle& veille, LecteurSon& son,
                    ReglagesAccueil& reglages, SuitesAccueil& suites);

    void TraiteEntree(const std::string& ligne) override;

    // (Re)loads salutperso.txt of the application folder; entries past the 200th are ignored.
    void LitSalutsPerso();
    // Loads both running welcome texts; a msgperso.txt whose text is empty is deleted.
    void LitTextesAccueil();

    const std::vector<SalutPerso>& TabSalutPerso() const { return tabSalutPerso_; }
    int NbSalutPerso() const { return static_cast<int>(tabSalutPerso_.size()); }
    bool SansSalutPerso() const { return sansSalutPerso_; }
    const std::string& DernierEntrant() const { return dernierEntrant_; }

    // The application folder's dingdong.wav, set at construction.
    std::string FichierSonEntree;

private:
    std::string Remplace(const std::string& texte, const std::string& pseudo) const;
    void SonEntree();
    const SalutPerso* Salut(const std::string& pseudoMaj, const char* mode) const;

    Services& services_;
    const PoigneesChat& poignees_;
    const EtatSalle& etat_;
    const TextesLangue& textes_;
    SortieSalle& sortie_;
    const Droits& droits_;
    const VeilleSalle& veille_;
    LecteurSon& son_;
    ReglagesAccueil& reglages_;
    SuitesAccueil& suites_;

    std::vector<SalutPerso> tabSalutPerso_;
    bool sansSalutPerso_ = true;
    std::string dernierEntrant_;
};

} // namespace zq
