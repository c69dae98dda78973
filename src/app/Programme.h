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
class DialoguesQt;
class FenetreClientChat;
class LecteurSon;
class Principale;
class Robot;
class TableFenetres;

class Programme {
public:
    struct Options {
        // Shows the windows (the benchmarks leave them hidden but alive).
        bool montreFenetres = true;
        // Called on the GUI thread once the robot has loaded: false when it cannot run (its message
        // was shown). The default ends the program in that case.
        std::function<void(bool)> surChargement;
    };

    Programme();
    explicit Programme(Options options);
    ~Programme();
    Programme(const Programme&) = delete;
    Programme& operator=(const Programme&) = delete;

    // The stand-in chat client, shared by both threads.
    ClientChat& Client();
    TableFenetres& Fenetres();
    FenetreClientChat& FenetreClient();
    // The main window, once the robot has loaded.
    Principale* FenetrePrincipale() const { return principale_.get(); }
    const Passerelle& Fils() const { return passerelle_; }
    // Runs f with the robot, on the engine's thread, once the robot exists.
    void SurMoteur(std::function<void(Robot&)> f);

private:
    struct Partage;
    struct Moteur;

    void Charge();

    Options options_;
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
