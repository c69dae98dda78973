#include "app/Principale.h"
#include "robot/Robot.h"
#include "platform/ClientChat.h"
#include "desktop/DialoguesQt.h"
#include "desktop/FenetreClientChat.h"
#include "platform/Fenetres.h"
#include "platform/Minuterie.h"
#include "platform/ClientFtp.h"
#include "platform/Datagrammes.h"
#include "platform/Processus.h"
#include "platform/Son.h"
#include "platform/Services.h"
#include "platform/SondeHote.h"

#include <QApplication>

int main(int argc, char** argv) {
    using namespace zq;
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName("Zenquil");
    app.setQuitOnLastWindowClosed(false);

    HorlogeReelle horloge;
    SommeilReel sommeil;
    HasardReel hasard;
    DialoguesQt dialogues;
    FabriqueMinuteriesQt minuteries;
    TableFenetres fenetres;
    Services services{horloge, sommeil, hasard, dialogues, minuteries, fenetres};

    // The stand-in chat client, beside the robot, for the operator to attach to. The program ends
    // from the main window or the picker before attaching, from the settings window after.
    ClientChat client(fenetres);
    client.RejointSalle("Salon x", FormeArrivee::Anglais);
    FenetreClientChat fenetreClient(client, fenetres);
    fenetreClient.show();

    SondeHoteQt sonde;
    TableProcessusLinux processus;
    LecteurSonAplay son;
    DatagrammesUdp socket;
    DatagrammesUdp socketTelec;
    ClientFtp ftp;
    Robot robot(services, Plateforme{processus, sonde, son, socket, socketTelec, ftp}, ParametresInstallation());
    if (!robot.Charge()) return 1;

    Principale principale(robot);
    principale.show();
    principale.move(fenetreClient.geometry().right() + 20, fenetreClient.geometry().top());
    return app.exec();
}
