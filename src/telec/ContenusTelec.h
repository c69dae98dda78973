#pragma once
// The contents the remote control reads and replaces: rights, scores, announcements, the two
// welcome messages, the personalised greetings, the kick reason, the start-up commands and the
// question numbering. Each operation gives the reply to send, or nullopt for no reply.
#include "platform/Cp1252.h"

#include <array>
#include <functional>
#include <optional>
#include <string>

namespace zq {

class Droits;
class Scores;
class TextesLangue;

// What is reloaded or switched outside this class; the application wires each one.
struct AppelsContenus {
    std::function<void()> LitAnnonces;
    std::function<void()> LitSalutsPerso;
    // False when the setting could not be stored.
    std::function<bool()> PasseSansNumQuest;
    std::function<bool()> PasseAvecNumQuest;
};

class ContenusTelec {
public:
    static inline const std::string kSeparateurLignes = "££"_cp;

    // CommandesDemarrage: the three start-up commands the robot keeps in memory.
    ContenusTelec(Droits& droits, Scores& scores, TextesLangue& textes, std::array<std::string, 3>& CommandesDemarrage,
                  AppelsContenus appels = {});

    // Read requests ("DROITS", "SCORES", ...). A missing rights.txt gives no reply; the other
    // files are created from their example first.
    std::optional<std::string> Envoidroits() const;
    std::optional<std::string> EnvoiscoresTelec() const;
    std::optional<std::string> Envoiannonces() const;
    std::optional<std::string> Envoiaccueilgen() const;
    std::optional<std::string> Envoiaccueilpers() const;
    std::optional<std::string> Envoiaccueilprivpers() const;
    std::optional<std::string> EnvoiCommandesDem() const;

    // Write requests, given whole (markers included). A request that does not hold a whole valid
    // content changes nothing and gets no reply; a file is replaced in one step.
    std::optional<std::string> TraiteMAJDroits(const std::string& requete);
    std::optional<std::string> TraiteMAJScores(const std::string& requete);
    std::optional<std::string> TraiteMAJAnnonces(const std::string& requete);
    std::optional<std::string> TraiteMAJMsgAcceuil(const std::string& requete);
    std::optional<std::string> TraiteMAJMsgAcceuilPers(const std::string& requete);
    std::optional<std::string> TraiteMAJmsgaccueilperspriv(const std::string& requete);
    std::optional<std::string> ModifRaisonKick(const std::string& requete);
    std::optional<std::string> TraiteMAJCommandesDem(const std::string& requete);
    // "AfficheQuestnum" (numbers shown) or "AffichePasQuestnum".
    std::optional<std::string> TraiteAffQuest(const std::string& requete);

    // Example files, written when a read finds the file missing (the settings boxes use them too).
    static bool CreeExempleAnnonces();
    static bool CreeExempleMsgAccueil();
    static bool CreeExempleMsgAccueilPers();
    static bool CreeExempleMsgPers(); // salutperso.txt

private:
    Droits& droits_;
    Scores& scores_;
    TextesLangue& textes_;
    std::array<std::string, 3>& commandesDemarrage_;
    AppelsContenus appels_;
};

} // namespace zq
