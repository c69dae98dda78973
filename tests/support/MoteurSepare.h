#pragma once
// The engine's thread as the program runs it, for window tests: the test's thread is the GUI
// thread, and the test can hold the engine busy as one of the robot's long pauses would.
#include "platform/Passerelle.h"

#include <QCoreApplication>
#include <QSemaphore>
#include <QThread>
#include <memory>

namespace zq::test {

class MoteurSepare {
public:
    MoteurSepare() {
        moteur_->moveToThread(&fil_);
        fil_.start();
    }
    ~MoteurSepare() {
        while (occupe_ > 0) Libere();
        fil_.quit();
        fil_.wait();
    }
    MoteurSepare(const MoteurSepare&) = delete;
    MoteurSepare& operator=(const MoteurSepare&) = delete;

    QThread* Fil() { return &fil_; }
    // Holds the engine, after what it was sent so far, until Libere.
    void Occupe() {
        ++occupe_;
        passerelle.VersMoteur([this] { libere_.acquire(); });
    }
    void Libere() {
        if (occupe_ == 0) return;
        --occupe_;
        libere_.release();
    }
    // Waits until the engine has run all it was sent, then lets the windows take its news.
    void Termine() {
        QSemaphore fait;
        passerelle.VersMoteur([&fait] { fait.release(); });
        fait.acquire();
        QCoreApplication::processEvents();
    }

private:
    QThread fil_;
    std::unique_ptr<QObject> moteur_ = std::make_unique<QObject>();
    QObject gui_;
    QSemaphore libere_;
    int occupe_ = 0;

public:
    Passerelle passerelle{moteur_.get(), &gui_};
};

} // namespace zq::test
