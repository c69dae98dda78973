#pragma once
// The VB timer: an interval, an enabled flag and a tick. Disabling then enabling restarts the
// period. Production uses QTimer; tests use virtual timers that fire as the virtual clock moves.
#include "platform/Services.h"

#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

namespace zq {

class Minuterie {
public:
    virtual ~Minuterie() = default;
    virtual void SetEnabled(bool actif) = 0;
    virtual bool Enabled() const = 0;
    virtual void SetInterval(int ms) = 0;
    virtual int Interval() const = 0;
    void SurTick(std::function<void()> f) { tick_ = std::move(f); }

protected:
    void Declenche() {
        if (tick_) tick_();
    }

private:
    std::function<void()> tick_;
};

class FabriqueMinuteries {
public:
    virtual ~FabriqueMinuteries() = default;
    virtual std::unique_ptr<Minuterie> Cree(int intervalleMs) = 0;
};

class MinuterieQt final : public Minuterie {
public:
    explicit MinuterieQt(int intervalleMs);
    void SetEnabled(bool actif) override;
    bool Enabled() const override { return timer_.isActive(); }
    void SetInterval(int ms) override;
    int Interval() const override { return timer_.interval(); }

private:
    QTimer timer_;
};

class FabriqueMinuteriesQt final : public FabriqueMinuteries {
public:
    std::unique_ptr<Minuterie> Cree(int intervalleMs) override { return std::make_unique<MinuterieQt>(intervalleMs); }
};

class OrdonnanceurVirtuel;

class MinuterieVirtuelle final : public Minuterie {
public:
    MinuterieVirtuelle(OrdonnanceurVirtuel& ordo, int intervalleMs);
    ~MinuterieVirtuelle() override;
    void SetEnabled(bool actif) override;
    bool Enabled() const override { return actif_; }
    void SetInterval(int ms) override;
    int Interval() const override { return intervalle_; }

private:
    friend class OrdonnanceurVirtuel;
    OrdonnanceurVirtuel& ordo_;
    int intervalle_;
    bool actif_ = false;
    std::int64_t echeance_ = 0;  // monotonic ms of the next tick
    std::uint64_t armement_ = 0; // changes each time the period restarts
};

// Moves the virtual clock and fires the virtual timers that fall due, in time order. A tick's
// own sleeps move the clock too, as a blocking sleep would.
class OrdonnanceurVirtuel final : public FabriqueMinuteries {
public:
    explicit OrdonnanceurVirtuel(HorlogeVirtuelle& horloge) : horloge_(horloge) {}
    std::unique_ptr<Minuterie> Cree(int intervalleMs) override;
    void Avance(std::int64_t ms);
    HorlogeVirtuelle& Horloge() { return horloge_; }

private:
    friend class MinuterieVirtuelle;
    void Inscrit(MinuterieVirtuelle* m) { minuteries_.push_back(m); }
    void Retire(MinuterieVirtuelle* m);
    HorlogeVirtuelle& horloge_;
    std::vector<MinuterieVirtuelle*> minuteries_;
};

} // namespace zq
