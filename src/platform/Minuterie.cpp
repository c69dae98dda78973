/*
 * Provides two timers behind Minuterie. MinuterieQt drives a QTimer. MinuterieVirtuelle keeps a
 * due time on the clock of an OrdonnanceurVirtuel, which lists its timers and fires them only when
 * Avance moves the clock. armement_ counts each re-arming, so Avance can tell whether a tick
 * re-armed its own timer.
 */
#include "platform/Minuterie.h"

#include <algorithm>

namespace zq {

MinuterieQt::MinuterieQt(int intervalleMs) {
    timer_.setInterval(intervalleMs);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Declenche(); });
}

void MinuterieQt::SetEnabled(bool actif) {
    if (actif) {
        // Enabling a running timer leaves its period as it is.
        if (!timer_.isActive()) timer_.start();
    } else {
        timer_.stop();
    }
}

void MinuterieQt::SetInterval(int ms) {
    // VB restarts the period when the interval changes on a running timer.
    const bool actif = timer_.isActive();
    timer_.setInterval(ms);
    if (actif) timer_.start();
}

MinuterieVirtuelle::MinuterieVirtuelle(OrdonnanceurVirtuel& ordo, int intervalleMs)
    : ordo_(ordo), intervalle_(intervalleMs) {
    ordo_.Inscrit(this);
}

MinuterieVirtuelle::~MinuterieVirtuelle() { ordo_.Retire(this); }

void MinuterieVirtuelle::SetEnabled(bool actif) {
    // Only a change from off to on sets a due time; enabling an enabled timer keeps the one it
    // has.
    if (actif && !actif_) {
        echeance_ = ordo_.horloge_.MonotoneMs() + intervalle_;
        ++armement_;
    }
    actif_ = actif;
}

void MinuterieVirtuelle::SetInterval(int ms) {
    intervalle_ = ms;
    if (actif_) {
        echeance_ = ordo_.horloge_.MonotoneMs() + intervalle_;
        ++armement_;
    }
}

std::unique_ptr<Minuterie> OrdonnanceurVirtuel::Cree(int intervalleMs) {
    return std::make_unique<MinuterieVirtuelle>(*this, intervalleMs);
}

void OrdonnanceurVirtuel::Retire(MinuterieVirtuelle* m) {
    minuteries_.erase(std::remove(minuteries_.begin(), minuteries_.end(), m), minuteries_.end());
}

void OrdonnanceurVirtuel::Avance(std::int64_t ms) {
    const std::int64_t fin = horloge_.MonotoneMs() + ms;
    for (;;) {
        MinuterieVirtuelle* prochaine = nullptr;
        // Ties go to the earliest registered timer, since a later one must be strictly earlier to
        // win.
        for (auto* m : minuteries_)
            if (m->actif_ && m->intervalle_ > 0 && m->echeance_ <= fin &&
                (!prochaine || m->echeance_ < prochaine->echeance_))
                prochaine = m;
        if (!prochaine) break;
        // Example: a timer with interval 100 armed at 0 and Avance(250) fires at 100 and at 200,
        // then the clock ends at 250.
        if (prochaine->echeance_ > horloge_.MonotoneMs()) horloge_.Avance(prochaine->echeance_ - horloge_.MonotoneMs());
        const auto armement = prochaine->armement_;
        // The next period starts now; a tick that restarts its timer sets its own due time.
        prochaine->echeance_ = horloge_.MonotoneMs() + prochaine->intervalle_;
        prochaine->Declenche();
        // If the tick did not re-arm its timer and the due time is not past now, it moves a full
        // period ahead so the timer cannot fire again at the same instant.
        if (prochaine->armement_ == armement && prochaine->echeance_ <= horloge_.MonotoneMs())
            prochaine->echeance_ = horloge_.MonotoneMs() + prochaine->intervalle_;
    }
    if (fin > horloge_.MonotoneMs()) horloge_.Avance(fin - horloge_.MonotoneMs());
}

} // namespace zq
