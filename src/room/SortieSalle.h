#pragma once
// The one way the robot speaks: a room line now, a private message now, or a room line through
// the outgoing queue that a one-second timer drains.
#include "room/Contexte.h"
#include "room/Langue.h"

#include <array>
#include <memory>
#include <string>

namespace zq {

class SortieSalle {
public:
    static constexpr int CapaciteFile = 40;

    SortieSalle(Services& services, const PoigneesChat& poignees, const TextesLangue& textes);

    void EnvoiTexteSalon(const std::string& texte);
    void EnvoiMessagePrive(const std::string& pseudo, const std::string& texte);
    // A 41st waiting line is dropped: the queue never grows past its 40 slots and the pump runs on.
    void AjouteFileEnvoi(const std::string& texte);
    void bouclefifo_Timer();
    bool FenetresChatBloquees() const;
    void kicke(const std::string& pseudo);

    // Empties the queue (a new connection).
    void VideFile() { IndexFileEnvoi = 0; }

    bool AvecInterligne = false;
    std::string DernierTexteEnvoye;
    int IndexFileEnvoi = 0;
    // Slot 0 is never used; waiting lines sit in 1..IndexFileEnvoi, oldest first.
    std::array<std::string, CapaciteFile + 1> FileEnvoi;
    Minuterie& bouclefifo() { return *bouclefifo_; }

private:
    void Tape(const std::string& ligne);

    Services& services_;
    const PoigneesChat& poignees_;
    const TextesLangue& textes_;
    std::unique_ptr<Minuterie> bouclefifo_;
};

} // namespace zq
