#pragma once
// The robot's context object: the services and every part of the robot, wired once.
#include "core/Aleatoire.h"
#include "core/Installation.h"
#include "games/CommandesJeux.h"
#include "games/Lanceurs.h"
#include "games/QuestionsFichiers.h"
#include "games/Qcm.h"
#include "games/Quiz.h"
#include "games/ReglagesJeux.h"
#include "games/Scores.h"
#include "platform/BaseDonnees.h"
#include "platform/Processus.h"
#include "platform/SondeHote.h"
#include "room/Aiguillage.h"
#include "room/Attachement.h"
#include "room/Commandes.h"
#include "room/Contexte.h"
#include "room/Droits.h"
#include "room/Historique.h"
#include "room/JournalModeration.h"
#include "room/Langue.h"
#include "room/LectureSalle.h"
#include "room/OrdresModeration.h"
#include "room/PremierOwner.h"
#include "room/RelaisStaff.h"
#include "room/Salueur.h"
#include "room/SortieSalle.h"
#include "room/TraitementLigne.h"

#include <memory>
#include <string>

namespace zq {

class Robot;

// The question games, made once the scores database is open.
struct JeuxQuestions {
    explicit JeuxQuestions(Robot& robot);
    QuestionsFichiers questions;
    LiensJeux liens;
    Quiz quiz;
    Qcm qcm;
    Lanceurs lanceurs;
    CommandesJeux commandes;
};

class Robot {
public:
    Robot(Services& services, TableProcessus& processus, SondeHote& sonde, ParametresInstallation installation);

    // The start-up of the main window: false when the robot cannot run (the message was shown).
    bool Charge();
    // What follows a successful pick and connection.
    void InitialiseConnexion();
    // The reading loop runs from then on.
    void DemarreLecture();

    Services& services;
    ParametresInstallation installation;
    PoigneesChat poignees;
    EtatSalle etat;
    ReglagesSalle reglages;
    VeilleSalle veille;
    TextesLangue textes;
    Droits droits;
    SortieSalle sortie;
    Attachement attachement;
    Aiguillage aiguillage;
    Historique historique;
    TraitementLigne traitement;
    LectureSalle lecture;
    JournalModeration journal;
    RelaisStaff relais;
    OrdresModerationPrives ordres;
    SalueurRobot salueur;
    DispatcheurCommandes commandes;
    PremierOwner premierOwner;

    Aleatoire aleatoire;
    ReglagesJeux reglagesJeux;
    VueJeux vueJeux;
    bool QuestionPiegeArmee = false;
    std::unique_ptr<BaseDonnees> baseMotus;
    std::unique_ptr<BaseDonnees> baseVotes;
    std::unique_ptr<Scores> scores;
    std::unique_ptr<JeuxQuestions> jeux;

private:
    TableProcessus& processus_;
};

} // namespace zq
