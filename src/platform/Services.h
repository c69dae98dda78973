#pragma once
// Time, sleep and chance: the robot reaches them only through these interfaces so that tests run
// in virtual time with scripted draws.
#include <QDate>
#include <QDateTime>
#include <QTime>
#include <cstdint>
#include <deque>
#include <memory>
#include <random>
#include <vector>

namespace zq {

class Horloge {
public:
    virtual ~Horloge() = default;
    virtual QDateTime Maintenant() const = 0;
    // Milliseconds of a steady count that never goes back.
    virtual std::int64_t MonotoneMs() const = 0;

    QDate Date() const { return Maintenant().date(); }
    QTime HeureDuJour() const { return Maintenant().time(); }
    // Seconds since midnight, as a fractional count (the VB Timer function).
    double SecondesDepuisMinuit() const { return HeureDuJour().msecsSinceStartOfDay() / 1000.0; }
};

class Sommeil {
public:
    virtual ~Sommeil() = default;
    virtual void Dors(int ms) = 0;
};

class Hasard {
public:
    virtual ~Hasard() = default;
    // A uniform draw in [0, 1).
    virtual double Tirage() = 0;
};

class HorlogeReelle final : public Horloge {
public:
    QDateTime Maintenant() const override;
    std::int64_t MonotoneMs() const override;
};

class FinProgramme;

// A real pause on the calling thread, cut short once the end of the program is decided.
class SommeilReel final : public Sommeil {
public:
    explicit SommeilReel(const FinProgramme* fin = nullptr) : fin_(fin) {}
    void Dors(int ms) override;

private:
    const FinProgramme* fin_;
};

// One generator, seeded once from the system's entropy.
class HasardReel final : public Hasard {
public:
    HasardReel();
    explicit HasardReel(std::uint64_t graine);
    double Tirage() override;

private:
    std::mt19937_64 generateur_;
    std::uniform_real_distribution<double> loi_{0.0, 1.0};
};

// Virtual time for tests: starts at a fixed instant and moves only when told or when someone sleeps.
class HorlogeVirtuelle final : public Horloge {
public:
    explicit HorlogeVirtuelle(QDateTime debut = QDateTime(QDate(2026, 3, 14), QTime(12, 0, 0)));
    QDateTime Maintenant() const override { return maintenant_; }
    std::int64_t MonotoneMs() const override { return monotone_; }
    void Avance(std::int64_t ms);
    void Regle(const QDateTime& instant) { maintenant_ = instant; }

private:
    QDateTime maintenant_;
    std::int64_t monotone_ = 0;
};

// Records every pause and moves the virtual clock by it.
class SommeilVirtuel final : public Sommeil {
public:
    explicit SommeilVirtuel(HorlogeVirtuelle* horloge = nullptr) : horloge_(horloge) {}
    void Dors(int ms) override;
    const std::vector<int>& Pauses() const { return pauses_; }
    std::int64_t Total() const;
    void Efface() { pauses_.clear(); }

private:
    HorlogeVirtuelle* horloge_;
    std::vector<int> pauses_;
};

// Scripted draws, then a seeded generator once the script is used up.
class HasardScripte final : public Hasard {
public:
    explicit HasardScripte(std::uint64_t graine = 12345) : reste_(graine) {}
    void Ajoute(double r) { script_.push_back(r); }
    double Tirage() override;

private:
    std::deque<double> script_;
    HasardReel reste_;
};

} // namespace zq
