#pragma once
// The whole program, assembled once: the stand-in chat client and every window on the GUI thread,
// the robot and everything it owns (timers, sockets, databases, FTP, models) on the engine's
// thread. main(), the benchmarks and the integration tests all build the program through here.
#include "platform/Passerelle.h"

#include <QObject>
#include <QThread>
#include <functional>
#include <memory>

namespace zq {

class ClientChat;
class FenetreClientChat;
class Principale;
class Robot;
class TableFenetres;

class Programme {
public:
    // Shows the stand-in chat client at once, and the main window once the robot has loaded; a
    // robot that cannot run (its message was shown) ends the program. The program ends from the
    // main window or the picker before attaching, from the settings window after, or when the
    // operator closes the stand-in.
    Programme();
    ~Programme();
    Programme(const Programme&) = delete;
    Programme& operator=(const Programme&) = delete;

    // The stand-in chat client, shared by both threads.
    ClientChat& Client();
    TableFenetres& Fenetres();
    // The main window, once the robot has loaded.
    Principale* FenetrePrincipale() const { return principale_.get(); }
    // Runs f with the robot, on the engine's thread, once the robot exists.
    void SurMoteur(std::function<void(Robot&)> f);

private:
    struct Partage;
    struct Moteur;

    // Decides the end of the program and ends the event loop with code. Either thread.
    void Termine(int code);
    void Charge();

    std::unique_ptr<Partage> partage_;
    QThread filMoteur_;
    std::unique_ptr<QObject> contexteMoteur_;
    QObject contexteGui_;
    Passerelle passerelle_;
    // Made and destroyed on the engine's thread.
    std::unique_ptr<Moteur> moteur_;
    std::unique_ptr<FenetreClientChat> fenetreClient_;
    std::unique_ptr<Principale> principale_;
};

} // namespace zq
