#pragma once
// The line processor: tells what kind of room line it was handed, drops what must not be answered,
// writes the history, separates the speaker from the message and hands the line to the one
// component that handles it.
#include "room/Aiguillage.h"
#include "room/Contexte.h"
#include "room/Historique.h"

#include <string>
#include <string_view>

namespace zq {

class TraitementLigne {
public:
    TraitementLigne(const EtatSalle& etat, ReglagesSalle& reglages, Historique& historique, Aiguillage& aiguillage);

    // One complete room line. Its state lives in its own context for the length of the call.
    void traiteligne(const std::string& ligne);

    // The last player whose letter went to the multiple-choice checker; the multiple-choice
    // clock empties it at each new question.
    std::string DernierRepondantQcm;

private:
    void Traite(LigneSalle& l);
    void Reponses(const LigneSalle& l);

    const EtatSalle& etat_;
    ReglagesSalle& reglages_;
    Historique& historique_;
    Aiguillage& aig_;
    bool coupureSignalee_ = false; // a refusal's cut that config.ini could not keep was told
};

// Room-line forms of the chat client.
inline constexpr const char* kPriveAnglais = "Private message from ";
inline constexpr const char* kEntreeAnglaise = "Join: ";
inline constexpr const char* kEntreeFrancaise = "Rejoint la salle :";
const std::string& PriveFrancais(); // "Message privé de "
const std::string& RefusStatut();   // "Opération impossible. Votre statut est"

// InStrTexte(texte, cherche) > 0, searched from the end (the robot's echo is near the end of the
// room text) and fast enough to run on every line and every tick.
bool ContientSansCasse(std::string_view texte, std::string_view cherche);

// True when every character of the word, upper-cased, is "@" or A to Z (an empty word too).
bool QueDesLettresDansMot(const std::string& mot);

} // namespace zq
