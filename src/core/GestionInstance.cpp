#include "core/GestionInstance.h"

#include "core/Texte.h"

#include <string_view>

namespace zq {

namespace {

// The kernel's mark on the executable link of a process whose file was replaced or removed
// since it started (a rebuild or an upgrade in place).
constexpr std::string_view kMarqueSupprime = " (deleted)";

std::string SansMarqueSupprime(std::string chemin) {
    if (chemin.ends_with(kMarqueSupprime)) chemin.resize(chemin.size() - kMarqueSupprime.size());
    return chemin;
}

// File names are UTF-8 on this system; the engine's texts are cp1252.
std::string NomEngine(std::string nom) {
    std::erase(nom, '\0');
    return Trim(Utf8VersCp1252(SansMarqueSupprime(std::move(nom))));
}

} // namespace

std::string GestionInstance::NomExecutableFenetre(long /*handle*/) {
    pidCourant_ = table_.PidCourant();
    if (const auto moi = Moi()) return NomEngine(moi->nomExe);
    return "[Pas d'exécutable trouvé]"_cp;
}

// Told by the file our program was loaded from, not by our executable: run through the dynamic
// loader, that executable is the loader, which every other program run through it shares.
std::optional<InfoProcessus> GestionInstance::Moi() const { return table_.Programme(); }

bool GestionInstance::EstUneCopie(const InfoProcessus& p, const InfoProcessus& moi) const {
    if (p.uid != moi.uid) return false;
    if (p.fichierConnu && moi.fichierConnu && p.peripherique == moi.peripherique && p.inode == moi.inode) return true;
    // A copy started before its file was replaced runs another file, at the same path.
    const std::string chemin = SansMarqueSupprime(p.cheminExe);
    return !chemin.empty() && chemin == SansMarqueSupprime(moi.cheminExe);
}

void GestionInstance::ListeProcessusMemeNom(const std::string& nom) {
    nbInstances_ = 0;
    const auto moi = Moi();
    if (!moi) return;
    const auto liste = table_.Liste();
    if (!liste) return;
    for (const auto& p : *liste) {
        if (nbInstances_ == MaxInstances) break;
        // The exact name, not a prefix: another program whose name begins with ours is not a copy.
        // A process is a copy by its own executable only: one run through the loader or an
        // interpreter is never matched. This process is listed however it was started.
        if (p.pid != moi->pid && (NomEngine(p.nomExe) != nom || !EstUneCopie(p, *moi))) continue;
        pidsInstances_[static_cast<std::size_t>(nbInstances_++)] = p.pid;
    }
}

bool GestionInstance::TueProcessus(int pid, long /*handle*/) {
    if (pid == 0 || pid == table_.PidCourant()) return false;
    const auto moi = Moi();
    const auto cible = table_.Info(pid);
    if (!moi || !cible || !EstUneCopie(*cible, *moi)) return false;
    return table_.Termine(pid, cible->debut);
}

void GestionInstance::FermeAutresInstances(long handle) {
    ListeProcessusMemeNom(NomExecutableFenetre(handle));
    if (nbInstances_ < 2) return;
    for (int i = 0; i < nbInstances_; ++i) {
        const int pid = pidsInstances_[static_cast<std::size_t>(i)];
        if (pid != pidCourant_) TueProcessus(pid, 0);
    }
}

} // namespace zq
