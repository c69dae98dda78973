#pragma once
// What the settings window reaches, as the application hands it over: the running settings it
// loads and writes, the games its buttons drive, the room and the rest of the robot, and the
// hooks to other windows.
#include "games/CommandesPause.h"
#include "games/FichiersPerso.h"
#include "games/Fouras.h"
#include "games/Humour.h"
#include "games/Lanceurs.h"
#include "games/Maths.h"
#include "games/MiniJeux.h"
#include "games/MotsMeles.h"
#include "games/Motus.h"
#include "games/Qcm.h"
#include "games/QuestionPiege.h"
#include "games/QuestionsFichiers.h"
#include "games/Quiz.h"
#include "games/ReglagesJeux.h"
#include "platform/Son.h"
#include "room/Accueil.h"
#include "room/Annonces.h"
#include "room/Contexte.h"
#include "room/Langue.h"
#include "room/ModerationParticipative.h"
#include "room/Sondage.h"
#include "room/SortieSalle.h"
#include "room/Veille.h"

#include <array>
#include <functional>
#include <optional>
#include <string>

namespace zq {

// Settings that only this window keeps (the rest live in the structs of their users).
struct ReglagesFenetre {
    bool QcmAuDemarrage = false;  // "LanceQcmAuDemarrage"
    bool QuizAuDemarrage = false; // "LanceQuizAuDemarrage"
    bool AvecMotus = false;       // "Motus": Motus starts with the robot
    // Stored digests (see MotDePasse.h); empty: no password. The system password is digested
    // upper-cased, since it is compared without regard to case.
    std::string MotPasseTelec;                     // "MdpTelec"
    std::string MotPasseSysteme;                   // "MdpSyst"
    std::array<std::string, 3> CommandesDemarrage; // "Commande1".."Commande3"
};

// The running settings the window loads and writes, owned by the application.
struct ReglagesRobot {
    ReglagesSalle& salle;
    ReglagesJeux& jeux;
    ReglagesMiniJeux& mini;
    ReglagesMotus& motus;
    ReglagesAccueil& accueil;
    ReglagesAnnonces& annonces;
    ReglagesModPart& modPart;
    ReglagesVeille& veille;
    ReglagesFenetre& fenetre;
};

// The games the buttons start and stop.
struct JeuxReglages {
    Lanceurs& lanceurs;
    Quiz& quiz;
    Qcm& qcm;
    QuestionsFichiers& questions;
    FichiersPerso& fichiersPerso;
    CommandesPause& pause;
    PereFouras& fouras;
    QuestionsMaths& maths;
    MotsMeles& mots;
    Blagues& blagues;
    QuestionPiege& piege;
    Motus& motus;
    // The game buttons as the engine leaves them; the window shows them (see Actualise).
    VueJeux& vueJeux;
    VueMiniJeux& vueMini;
    VueMotus& vueMotus;
};

// What the window reaches of the room and of the rest of the robot.
struct SalleReglages {
    Services& services;
    SortieSalle& sortie;
    const TextesLangue& textes;
    const EtatSalle& etat;
    const PoigneesChat& poignees;
    VeilleSalle& veille;
    LecteurSon& son;
    Minuterie& annonce;                                     // Annonces::annonce()
    Minuterie& TimerModParticip;                            // ModerationParticipative::TimerModParticip()
    Minuterie& BouclesansFAC;                               // LectureSalle::BouclesansFAC()
    Minuterie& ControleConnecte;                            // Veille::ControleConnecte()
    LiaisonChat& liaison;                                   // Veille
    EtatVote& vote;                                         // Sondage
    std::function<std::optional<ObjetVote>()> LitObjetVote; // the first poll record, if any
    std::function<void()> AnnonceFermeture;                 // the closing notice to the maker's server
    std::string FichierSonEntree;                           // AccueilEntrants::FichierSonEntree
};

// Hooks the application connects: windows of other parts, example files, the end of the program.
struct AppelsReglages {
    // Opens a window by its name (e.g. "QcmEdit", "Droits", "ModParticipative"); modal for
    // "Messageenroom".
    std::function<void(const std::string& fenetre, bool modal)> Ouvre;
    std::function<void()> CreeExempleAnnonces;
    std::function<void()> CreeExempleMsgAccueil;
    std::function<void()> CreeExempleMsgAccueilPers;
    std::function<void()> CreeExempleMsgPers;
    // Ends the program at once (no confirmation).
    std::function<void()> Termine;
    // Lets pending events run (DoEvents).
    std::function<void()> TraiteEvenements;
};

} // namespace zq
