#pragma once
// Only one copy of the robot runs on a machine: at start-up the new copy ends the others.
#include "platform/Processus.h"

#include <array>
#include <optional>
#include <span>
#include <string>

namespace zq {

class GestionInstance {
public:
    static constexpr int MaxInstances = 51;

    explicit GestionInstance(TableProcessus& table) : table_(table) {}

    // Ends every other running copy of this program. The window handle is not used: our windows
    // all belong to this process.
    void FermeAutresInstances(long handle = 0);
    // The name of the file this program was loaded from, or "[Pas d'exécutable trouvé]" when it
    // cannot be told (nothing is then ended). Sets PidCourant.
    std::string NomExecutableFenetre(long handle = 0);
    // Lists the running copies of this program that carry this executable name (oldest first,
    // at most MaxInstances).
    void ListeProcessusMemeNom(const std::string& nom);
    // Ends the process when it is another running copy of this program; true when it has ended.
    bool TueProcessus(int pid, long handle = 0);

    int PidCourant() const { return pidCourant_; }
    std::span<const int> PidsInstances() const {
        return {pidsInstances_.data(), static_cast<std::size_t>(nbInstances_)};
    }
    int NbInstances() const { return nbInstances_; }

private:
    // A copy: run by the same user, from the same executable file as our program's or from the same
    // path (its file replaced since it started).
    bool EstUneCopie(const InfoProcessus& p, const InfoProcessus& moi) const;
    std::optional<InfoProcessus> Moi() const;

    TableProcessus& table_;
    int pidCourant_ = 0;
    std::array<int, MaxInstances> pidsInstances_{};
    int nbInstances_ = 0;
};

} // namespace zq
