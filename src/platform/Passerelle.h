#pragma once
// The two threads of the program: the engine's, which owns the robot and every model, and the
// GUI's, which owns every window. A window never touches a model directly: it sends the call to
// the engine's thread, and the model's news come back to the window's thread. Calls never wait:
// neither thread blocks on the other through here.
//
// Default-made (both contexts null), or when both contexts live on the calling thread (tests), a
// call runs at once, so single-threaded tests drive windows and models synchronously.
#include <QCoreApplication>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QThread>
#include <cstddef>
#include <functional>
#include <utility>

namespace zq {

// Runs f on the thread of `contexte`: at once when already there (or without a context), else
// queued to its event loop. Dropped if the context is gone by then.
inline void ExecuteSur(QObject* contexte, std::function<void()> f) {
    if (!contexte || QThread::currentThread() == contexte->thread()) {
        f();
        return;
    }
    QMetaObject::invokeMethod(contexte, std::move(f), Qt::QueuedConnection);
}

class Passerelle {
public:
    Passerelle() = default;
    Passerelle(QObject* moteur, QObject* gui) : moteur_(moteur), gui_(gui) {}

    // On the engine's thread.
    void VersMoteur(std::function<void()> f) const { ExecuteSur(moteur_.data(), std::move(f)); }
    // On the GUI thread, only while the guarded window lives. Take the guard on the GUI thread (a
    // QPointer made there, before going to the engine) when the window may die meanwhile: the
    // engine then never touches the window, not even to check it.
    template <typename F>
    void VersGui(QPointer<QObject> garde, F f) const {
        ExecuteSur(gui_.data(), [garde, f = std::move(f)]() mutable {
            if (garde) f();
        });
    }
    // The same, guarded from here: for a window that outlives the engine's work.
    template <typename F>
    void VersGui(QObject* fenetre, F f) const {
        VersGui(QPointer<QObject>(fenetre), std::move(f));
    }
    // On the GUI thread, unguarded.
    template <typename F>
    void VersGui(std::nullptr_t, F f) const {
        ExecuteSur(gui_.data(), std::move(f));
    }
    bool Separes() const { return moteur_ && gui_ && moteur_->thread() != gui_->thread(); }

private:
    QPointer<QObject> moteur_;
    QPointer<QObject> gui_;
};

} // namespace zq
