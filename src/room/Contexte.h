#pragma once
// What the room code shares: the services it reaches the system through, the handles of the chat
// client and the identity of the room.
#include "platform/Dialogues.h"
#include "platform/Fenetres.h"
#include "platform/Minuterie.h"
#include "platform/Services.h"

#include <string>

namespace zq {

struct Services {
    Horloge& horloge;
    Sommeil& sommeil;
    Hasard& hasard;
    Dialogues& dialogues;
    FabriqueMinuteries& minuteries;
    TableFenetres& fenetres;
};

// Handles of the chat client, learnt by the picker; 0 means none.
struct PoigneesChat {
    Hwnd hWndFenetreChoisie = 0;
    Hwnd hWndTexteChat = 0;
    Hwnd hWndSaisieChat = 0;
    Hwnd hWndBoutonEnvoi = 0;
    Hwnd hWndBoutonMicro = 0;
    Hwnd hWndBoutonEtat = 0;
    Hwnd hWndFenetreHote = 0;
    std::string TitreFenetreHote;
};

inline const std::string kVersionRobot = "2.10";

struct EtatSalle {
    std::string NomSalle = "nom inconnu";
    std::string PseudoRobot;
    std::string PrefixeCommande = "!";
    std::string HoteSite;
    std::string AdresseIPSite;
    bool InfoSiteEnvoyee = false;
    bool FenetreChatPerdue = false;
};

// Shared settings that the room code reads; the settings window fills them from config.ini.
struct ReglagesSalle {
    bool AvecHistorique = false;        // "EnregChat": the room history is written
    bool EffaceScoresMois = false;      // "EffaceScoresDébutDeMois": scores cleared on the 1st
    bool AvecQuestionInterdite = false; // "QuestionInterdite": the trap question runs
    bool TelecActive = false;           // the remote control is allowed
};

// Shared with the watchdog and the pause commands.
struct VeilleSalle {
    bool JeuxEnPause = false;
    int CompteurVeille = 0;     // ticks without seeing the robot's last text come back
    int CompteurInactivite = 0; // seconds without a right answer
};

} // namespace zq
