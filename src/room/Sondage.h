#pragma once
// The poll in the room: one question with two to five numbered answers (table Objetduvote of
// Votes.mdb) and one vote per nickname (table Votants, found through PseudoCle, so without regard
// to case). Every answer to a room user is a private message.
#include "room/Contexte.h"

#include <array>
#include <optional>
#include <string>

namespace zq {

class BaseDonnees;
class SortieSalle;

// The poll record. Reponse[1] and Reponse[2] are always filled, 3..5 may be empty; [0] is unused.
struct ObjetVote {
    std::string Question;
    std::array<std::string, 6> Reponse;
};

// The poll's running state as the settings window loads and switches it (config.ini AvecVote).
class EtatVote {
public:
    virtual ~EtatVote() = default;
    virtual bool EnCours() const = 0;
    virtual void MetEnCours(bool enCours) = 0;
    virtual void MetTexte(const std::string& texte) = 0;
};

class Sondage final : public EtatVote {
public:
    // BaseVotes is the open Votes.mdb; it must outlive this object.
    Sondage(BaseDonnees& BaseVotes, SortieSalle& sortie, Services& services);

    // The poll runs (config.ini AvecVote); set by the settings loader and the poll editor.
    bool VoteEnCours = false;
    // The poll's announcement, built by ConstruitTexteVote when a poll is validated or loaded.
    std::string TexteVote;

    bool EnCours() const override { return VoteEnCours; }
    void MetEnCours(bool enCours) override { VoteEnCours = enCours; }
    void MetTexte(const std::string& texte) override { TexteVote = texte; }

    // "Vote en cours : " & question, then "k: answer" for answers 1, 2 and every filled one of 3..5.
    static std::string ConstruitTexteVote(const ObjetVote& objet);
    // The poll record; none when the table holds no poll or cannot be read.
    std::optional<ObjetVote> LitObjetVote();

    // Room commands VOTE, CHOIX<n> and VOIR. motCle: the upper-cased command without its prefix.
    void Vote(const std::string& pseudo);
    void Choix(const std::string& pseudo, const std::string& motCle);
    void Voir(const std::string& pseudo);
    // An entrant while the poll runs: reminded in private unless they have voted.
    void TraiteEntreeVote(const std::string& pseudo);

private:
    struct VoteEnregistre {
        std::string DateVote;
        std::string HeureVote;
        long choix = 0;
    };
    std::optional<VoteEnregistre> ChercheVotant(const std::string& pseudo);
    void PasDeVote(const std::string& pseudo);

    BaseDonnees& BaseVotes_;
    SortieSalle& sortie_;
    Services& services_;
};

} // namespace zq
