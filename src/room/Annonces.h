#pragma once
// The announcements: a list read from annonces.txt, posted one after the other into the room,
// through the outgoing queue, at a fixed period counted by a one-second timer.
#include "platform/Minuterie.h"
#include "room/Contexte.h"
#include "room/SortieSalle.h"

#include <memory>
#include <string>
#include <vector>

namespace zq {

// Filled by the settings window ("TempsAnnonces").
struct ReglagesAnnonces {
    int PeriodeAnnonces = 240; // seconds between two postings
};

class Annonces {
public:
    static constexpr int MaxAnnonces = 100;

    // BasculeEspace is the robot's shared toggle between two spellings of a repeated line.
    Annonces(FabriqueMinuteries& minuteries, SortieSalle& sortie, const EtatSalle& etat,
             const ReglagesAnnonces& reglages, bool& BasculeEspace);

    // (Re)loads annonces.txt. A missing file or an empty first text switches the timer off and
    // keeps the list in memory; entries past the 100th are ignored.
    void LitAnnonces();
    // The editor's emptied file: nothing left to post, the timer off.
    void VideAnnonces();
    // The one-second tick.
    void annonce_Timer();

    // Off at start; the settings switch it on, the editor off while it is open.
    Minuterie& annonce() { return *annonce_; }
    const std::vector<std::string>& TabAnnonces() const { return tabAnnonces_; }
    int NbAnnonces() const { return static_cast<int>(tabAnnonces_.size()); }

private:
    SortieSalle& sortie_;
    const EtatSalle& etat_;
    const ReglagesAnnonces& reglages_;
    bool& basculeEspace_;
    std::unique_ptr<Minuterie> annonce_;
    std::vector<std::string> tabAnnonces_;
    int compteur_ = 0; // ticks since the last posting
    int index_ = 0;    // 1-based index of the last text posted
};

} // namespace zq
