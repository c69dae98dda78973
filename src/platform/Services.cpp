/*
 * Implements the real and virtual clocks, sleeps and random draws. The virtual clock and sleep
 * work as a pair: each positive virtual sleep moves the virtual clock by the same amount.
 */
#include "platform/Services.h"

#include "platform/FinProgramme.h"

#include <QElapsedTimer>
#include <QThread>
#include <numeric>

namespace zq {

QDateTime HorlogeReelle::Maintenant() const { return QDateTime::currentDateTime(); }

std::int64_t HorlogeReelle::MonotoneMs() const {
    // A function-local static is started on the first call, so the count begins at 0 there and is
    // shared by every HorlogeReelle.
    static const QElapsedTimer debut = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return debut.elapsed();
}

void SommeilReel::Dors(int ms) {
    if (ms <= 0) return;
    // With an end-of-program object the wait goes through Attends, which can return early. Without
    // one it is a plain sleep of the thread.
    if (fin_) fin_->Attends(std::chrono::milliseconds(ms));
    else QThread::msleep(static_cast<unsigned long>(ms));
}

HasardReel::HasardReel() : generateur_(std::random_device{}()) {
    // Mix a second draw in: random_device yields 32 bits only.
    generateur_.seed((static_cast<std::uint64_t>(std::random_device{}()) << 32) ^ generateur_());
}

HasardReel::HasardReel(std::uint64_t graine) : generateur_(graine) {}

double HasardReel::Tirage() { return loi_(generateur_); }

HorlogeVirtuelle::HorlogeVirtuelle(QDateTime debut) : maintenant_(std::move(debut)) {}

void HorlogeVirtuelle::Avance(std::int64_t ms) {
    // The wall time and the monotonic count move together. Regle changes only the wall time.
    maintenant_ = maintenant_.addMSecs(ms);
    monotone_ += ms;
}

void SommeilVirtuel::Dors(int ms) {
    // Zero and negative pauses are still recorded, but only positive ones move the clock.
    pauses_.push_back(ms);
    if (horloge_ && ms > 0) horloge_->Avance(ms);
}

// The sum is kept in 64 bits, so many long int pauses cannot overflow it.
std::int64_t SommeilVirtuel::Total() const { return std::accumulate(pauses_.begin(), pauses_.end(), std::int64_t{0}); }

double HasardScripte::Tirage() {
    // Scripted values come out in the order they were added, and only then does the seeded
    // generator take over.
    if (script_.empty()) return reste_.Tirage();
    const double r = script_.front();
    script_.pop_front();
    return r;
}

} // namespace zq
