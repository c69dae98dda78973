#pragma once
// The program assembled as main() does, in a temporary copy of the default application folder,
// offscreen and in real time, attached to its stand-in room as the operator would attach it, with
// helpers to wait and to time the robot's answers. Shared by the real-time benchmarks and tests.
#include "app/ConnexMan.h"
#include "app/Principale.h"
#include "app/Programme.h"
#include "platform/ClientChat.h"
#include "platform/Cp1252.h"
#include "platform/Fenetres.h"
#include "robot/Robot.h"
#include "settingsui/FenetreReglages.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace zq::banc {

// Runs the GUI thread's event loop for ms milliseconds.
inline void Attends(int ms) {
    QEventLoop boucle;
    QTimer::singleShot(ms, &boucle, &QEventLoop::quit);
    boucle.exec();
}

// Runs the GUI thread's event loop until the condition holds or the time is up.
inline bool AttendsQue(const std::function<bool()>& condition, int maxMs) {
    QElapsedTimer t;
    t.start();
    while (!condition()) {
        if (t.elapsed() > maxMs) return false;
        Attends(5);
    }
    return true;
}

// The gaps between the ticks of a 10 ms timer on the GUI thread, per phase: how long the windows
// froze.
class SondeGui {
public:
    SondeGui() {
        chrono_.start();
        QObject::connect(&minuterie_, &QTimer::timeout, [this] {
            const qint64 maintenant = chrono_.elapsed();
            if (dernier_ >= 0) ecarts_[phase_].push_back(maintenant - dernier_);
            dernier_ = maintenant;
        });
        minuterie_.start(10);
    }
    void Phase(const std::string& nom) { phase_ = nom; }
    const std::map<std::string, std::vector<qint64>>& Ecarts() const { return ecarts_; }
    qint64 Pire(const std::string& phase) const {
        const auto it = ecarts_.find(phase);
        return it == ecarts_.end() || it->second.empty() ? 0 : *std::max_element(it->second.begin(), it->second.end());
    }

private:
    QTimer minuterie_;
    QElapsedTimer chrono_;
    qint64 dernier_ = -1;
    std::string phase_ = "demarrage";
    std::map<std::string, std::vector<qint64>> ecarts_;
};

class ProgrammeBanc {
public:
    ProgrammeBanc() {
        std::filesystem::copy(ZQ_STAGING, dossier_.path().toStdString(), std::filesystem::copy_options::recursive);
        qputenv("ZENQUIL_APPLI", dossier_.path().toLocal8Bit());
        programme_ = std::make_unique<Programme>();
    }

    Programme& programme() { return *programme_; }
    ClientChat& client() { return programme_->Client(); }

    // Runs f on the engine's thread and waits (the GUI thread keeps running) for it to finish.
    template <typename F>
    auto SurMoteur(F f) {
        using R = decltype(f(std::declval<Robot&>()));
        auto promesse = std::make_shared<std::promise<R>>();
        auto avenir = promesse->get_future();
        programme_->SurMoteur([promesse, f = std::move(f)](Robot& r) mutable {
            if constexpr (std::is_void_v<R>) {
                f(r);
                promesse->set_value();
            } else {
                promesse->set_value(f(r));
            }
        });
        AttendsQue([&] { return avenir.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }, 120000);
        return avenir.get();
    }

    // The operator's drag from the picker onto the chat panel, then the settings window's start-up.
    bool Attache() {
        if (!AttendsQue([&] { return programme_->FenetrePrincipale() != nullptr; }, 20000)) return false;
        Principale& principale = *programme_->FenetrePrincipale();
        principale.Connexionroom_Click();
        ConnexMan* selecteur = principale.Selecteur();
        const QPoint point(5, 5);
        programme_->Fenetres().FixeCurseur(point);
        programme_->Fenetres().FixeFenetreAuPoint(point, client().hPanneau());
        selecteur->Form_MouseDown();
        selecteur->Timer1_Timer();
        selecteur->Form_MouseUp();
        if (!AttendsQue([&] { return principale.Reglages() != nullptr; }, 20000)) return false;
        // Without a window manager nothing activates the window: start it as its activation would.
        SurMoteur([](Robot& r) { r.modele->Active(); });
        return SurMoteur([](Robot& r) { return r.modele->PremiereActivation(); });
    }

    // A "!scores" line from a new nickname; the milliseconds until the robot's answer (-1: none
    // within maxMs).
    long long DelaiScores(int maxMs = 60000) {
        const std::string pseudo = "Sco" + std::to_string(++demandes_);
        const std::string attendu = "/msg " + pseudo + " Score";
        QElapsedTimer t;
        t.start();
        client().DitPublic(pseudo, "!scores");
        const bool repondu = AttendsQue(
            [&] {
                const std::lock_guard verrou(programme_->Fenetres().Verrou());
                const auto& envois = client().Envois();
                for (auto it = envois.rbegin(); it != envois.rend(); ++it)
                    if (it->texte.rfind(attendu, 0) == 0) return true;
                return false;
            },
            maxMs);
        return repondu ? t.elapsed() : -1;
    }

private:
    QTemporaryDir dossier_;
    std::unique_ptr<Programme> programme_;
    int demandes_ = 0;
};

} // namespace zq::banc
