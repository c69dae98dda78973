#pragma once
// Finding the chat client's windows from the one the picker landed on, reading the room name and
// learning the robot's own nickname from its presence line.
#include "platform/SondeHote.h"
#include "room/Contexte.h"
#include "room/Langue.h"
#include "room/SortieSalle.h"

#include <string>

namespace zq {

class Attachement {
public:
    // Presence lines sent before giving up: a few seconds of 150 ms sends.
    static constexpr int EssaisPresence = 20;

    Attachement(Services& services, PoigneesChat& poignees, EtatSalle& etat, const TextesLangue& textes,
                SortieSalle& sortie, SondeHote& sonde, const std::string& idRobot);

    // Steps of the pick once the mouse is released over h: true when the three children were
    // found (the picker may close and connection run).
    bool ChoisitFenetre(Hwnd h);

    Hwnd TrouveFenetreNavigateur(Hwnd chat) const;
    std::string ClasseFenetre(Hwnd h) const;
    std::string TexteFenetre(Hwnd h) const;
    void LitAdresseNavigateur(Hwnd haut);
    // Reads the room, announces the robot, learns NomSalle and PseudoRobot. False when the
    // robot's own line never came back: nothing is then to be initialised.
    bool connection();

    // The two reports for the maker's server.
    std::string EnvoiHandles(Hwnd hWndReglages, const std::string& legendePrincipale) const;
    std::string EnvoiInfoSite();

    std::string TextePresence() const;
    // The last complete line of the room text after the last read.
    const std::string& DerniereLigneChat() const { return derniereLigneChat_; }

private:
    std::string LitTexteSalle() const;
    void LitDerniereLigne();

    Services& services_;
    PoigneesChat& poignees_;
    EtatSalle& etat_;
    const TextesLangue& textes_;
    SortieSalle& sortie_;
    SondeHote& sonde_;
    std::string idRobot_;
    std::string derniereLigneChat_;
};

// A leading "(HH:MM) " time stamp of a room line, or "" when the line has none.
std::string HorodatageDeLigne(const std::string& ligne);
// The line without a leading "(HH:MM) " stamp.
std::string SansHorodatage(const std::string& ligne);

} // namespace zq
