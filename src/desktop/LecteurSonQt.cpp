/*
 * Plays a wave file through a QSoundEffect made on contexte_'s thread, and can block the caller
 * until a shared Fin is signalled. The effect plays once its source is Ready, and signals Fin when
 * it stops or fails to load.
 */
#include "desktop/LecteurSonQt.h"

#include "platform/Fichiers.h"
#include "platform/FinProgramme.h"
#include "platform/Passerelle.h"

#include <QAudioDevice>
#include <QFile>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace zq {

namespace {

struct Fin {
    std::mutex verrou;
    std::condition_variable_any signal;
    bool finie = false;
    // Notifies after releasing the lock, so woken waiters do not block on it again.
    void Signale() {
        {
            const std::lock_guard l(verrou);
            finie = true;
        }
        signal.notify_all();
    }
};

} // namespace

// Audio outputs are checked once, here.
LecteurSonQt::LecteurSonQt(const FinProgramme* fin)
    : fin_(fin), sortieAudio_(!QMediaDevices::audioOutputs().isEmpty()) {}

bool LecteurSonQt::Joue(const std::string& fichier, bool attendre) {
    // Without an audio device a sound would never end: nothing to wait for.
    if (!EstFichierWave(fichier) || !sortieAudio_) return false;
    const QUrl source = QUrl::fromLocalFile(QFile::decodeName(CheminSysteme(fichier).c_str()));
    // Shared so the record outlives a call that does not wait.
    auto fin = std::make_shared<Fin>();
    ExecuteSur(&contexte_, [this, source, fin] {
        auto* effet = new QSoundEffect(&contexte_);
        const auto termine = [effet, fin] {
            fin->Signale();
            effet->deleteLater();
        };
        QObject::connect(effet, &QSoundEffect::statusChanged, effet, [effet, termine] {
            if (effet->status() == QSoundEffect::Ready) effet->play();
            else if (effet->status() == QSoundEffect::Error) termine();
        });
        QObject::connect(effet, &QSoundEffect::playingChanged, effet, [effet, termine] {
            if (!effet->isPlaying()) termine();
        });
        effet->setSource(source);
    });
    // On contexte_'s own thread the wait would hold up the handlers that signal the end.
    if (attendre && QThread::currentThread() != contexte_.thread()) {
        // Bounded: the sound's end, DelaiMaxMs, or the end of the program, whichever comes first.
        std::unique_lock l(fin->verrou);
        fin->signal.wait_for(l, fin_ ? fin_->Jeton() : std::stop_token(), std::chrono::milliseconds(DelaiMaxMs),
                             [&] { return fin->finie; });
    }
    // True once the sound is queued, even if loading fails later.
    return true;
}

} // namespace zq
