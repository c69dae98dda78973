#pragma once
// The robot's context object: the services and every part of the robot, wired once.
#include "core/Installation.h"
#include "platform/Processus.h"
#include "platform/SondeHote.h"
#include "room/Attachement.h"
#include "room/Contexte.h"
#include "room/Langue.h"
#include "room/SortieSalle.h"

#include <string>

namespace zq {

class Robot {
public:
    Robot(Services& services, TableProcessus& processus, SondeHote& sonde, ParametresInstallation installation);

    // The start-up of the main window: false when the robot cannot run (the message was shown).
    bool Charge();
    // What follows a successful pick and connection.
    void InitialiseConnexion();

    Services& services;
    ParametresInstallation installation;
    PoigneesChat poignees;
    EtatSalle etat;
    TextesLangue textes;
    SortieSalle sortie;
    Attachement attachement;

private:
    TableProcessus& processus_;
};

} // namespace zq
