#pragma once
// Participative moderation: room users vote against a user with "<nick>, vote"; enough different
// voters within ten minutes bring the configured sanction. Owners tune it with "!" commands or in
// the settings windows, which share the setters below.
#include "room/Aiguillage.h"
#include "room/Contexte.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace zq {

class SortieSalle;

// Settings of config.ini [Paramètres], with the values the settings file gives when absent.
struct ReglagesModPart {
    bool AvecModPart = false;             // AvecModPart "1"/"0"
    int NbVotesSanction = 2;              // NbVoteModPart: votes needed
    std::string SanctionModPart = "Kick"; // "BlockMic", "Punish" or "Kick"
    bool VotesNoirsComptent = true;       // VoteNoirs "oui"/"non": false accepts votes in private only
    bool AvecRecidive = true;             // Récidive "oui"/"non"
};

// The windows that show these settings: the settings window's switch (Option1 on / Option2 off) and
// the window ModParticipative (its options and the sanction log List1). Actualise is called after
// every change of the settings or of the log; it tells whoever follows them.
class VueModParticipative {
public:
    virtual ~VueModParticipative() = default;
    // "Derniers votes et actions": in memory only, oldest first.
    std::vector<std::string> List1;
    virtual void Actualise();
    // `quandChange` runs at each change, on the thread that made it, while the returned handle
    // lives (an open window keeps it). Safe from any thread.
    [[nodiscard]] std::shared_ptr<void> Suit(std::function<void()> quandChange) const;

private:
    struct Suiveurs {
        std::mutex verrou;
        std::vector<std::weak_ptr<std::function<void()>>> liste;
    };
    std::shared_ptr<Suiveurs> suiveurs_ = std::make_shared<Suiveurs>();
};

struct VoteModPart {
    std::string Cible;           // empty: free slot
    std::int32_t HeureDebut = 0; // whole seconds since midnight at opening or last sanction
    std::string Action;          // the sanction when opened, or "déjasanctionné"
    std::int16_t NbVotes = 0;
    std::array<std::string, 6> Votants; // 1..5 used; empty: free place
};

class ModerationParticipative final : public VoteParticipatif {
public:
    static constexpr int NbCibles = 20;
    static constexpr int NbPlacesVotants = 5;
    static constexpr int DureeVoteSecondes = 600;

    ModerationParticipative(ReglagesModPart& reglages, VueModParticipative& vue, SortieSalle& sortie,
                            Services& services);

    // A room line "<target>, vote" from votant.
    void TraiteVote(const std::string& texte, const std::string& votant, bool EstMsgPrive) override;

    // "deja", "accepté|n", "action|<action>|n|slot", "plusde5" or "tableau plein" (cp1252).
    std::string VoteSanctionParticipative(const std::string& cible, const std::string& votant);
    void EffaceVoteParticipatif(const std::string& cible);
    // Every second while the feature is on: forgets the votes older than ten minutes.
    void TimerModParticip_Timer();
    Minuterie& TimerModParticip() { return *TimerModParticip_; }
    const std::array<VoteModPart, NbCibles + 1>& TabVotesModPart() const { return TabVotesModPart_; }

    // The settings windows' handlers; each writes its key, then applies. False when config.ini
    // could not be written: nothing changed, and the caller tells whoever asked.
    bool MetEnService();                 // Option1_Click
    bool MetHorsService();               // Option2_Click
    bool RegleNbVotes(int n);            // OptionNbVote_Click: n votes, 2..5
    bool RegleAction(int index);         // OptionAction_Click: 1 BlockMic, 2 Punish, 3 Kick
    bool RegleRecidive(bool avec);       // OptionPunish1_Click / OptionPunish2_Click
    bool RegleVotesNoirs(bool comptent); // OptionVoteNoir1_Click / OptionVoteNoir2_Click
    // A refusal of the platform: out of service for the run even when the key cannot be written
    // (the next refusal cuts it again). False when it could not be.
    bool Coupe();

    // Room commands, rights already checked. motCle: the upper-cased command without its prefix.
    void ModPart(const std::string& pseudo, bool enService);
    void AideMod(const std::string& pseudo);
    void NbVotants(const std::string& pseudo, const std::string& motCle);
    void Action(const std::string& pseudo, const std::string& motCle);
    void Noirs(const std::string& pseudo, const std::string& motCle);
    void Recidive(const std::string& pseudo, const std::string& motCle);

private:
    std::int32_t SecondesDepuisMinuit() const;
    void Sanctionne(const std::string& resultat, const std::string& cible);
    void LibereCase(VoteModPart& c);
    // A setting the requester asked for could not be written: told, nothing changed.
    void RefusEcriture(const std::string& pseudo);
    // Out of service, whatever the file says.
    void Arrete();
    // The number after the keyword, or false when no blank follows it (the answer is then sent).
    bool ValeurReglage(const std::string& pseudo, const std::string& motCle, std::size_t longueurMot, int& valeur);

    ReglagesModPart& reglages_;
    VueModParticipative& vue_;
    SortieSalle& sortie_;
    Services& services_;
    std::array<VoteModPart, NbCibles + 1> TabVotesModPart_; // slot 0 never used
    std::unique_ptr<Minuterie> TimerModParticip_;
};

} // namespace zq
