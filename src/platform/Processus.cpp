#include "platform/Processus.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <link.h>
#include <memory>
#include <sstream>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <thread>
#include <unistd.h>

namespace zq {

namespace {

struct EtatStat {
    char etat = '?';
    std::uint64_t debut = 0;
};

// State and start time from /proc/<pid>/stat. The command name may hold blanks and ')', so the
// fields are counted from the last ')'.
std::optional<EtatStat> LitStat(int pid) {
    std::ifstream f("/proc/" + std::to_string(pid) + "/stat");
    std::string ligne;
    if (!f || !std::getline(f, ligne)) return std::nullopt;
    const auto fin = ligne.rfind(')');
    if (fin == std::string::npos) return std::nullopt;
    std::istringstream reste(ligne.substr(fin + 1));
    EtatStat e;
    std::string champ;
    // Fields from the third (state) on; the start time is the 22nd.
    for (int n = 3; n <= 22 && reste >> champ; ++n) {
        if (n == 3) e.etat = champ.empty() ? '?' : champ[0];
        if (n == 22) {
            char* apres = nullptr;
            e.debut = std::strtoull(champ.c_str(), &apres, 10);
            if (apres == champ.c_str()) return std::nullopt;
            return e;
        }
    }
    return std::nullopt;
}

std::optional<unsigned> LitUidReel(int pid) {
    std::ifstream f("/proc/" + std::to_string(pid) + "/status");
    std::string ligne;
    while (std::getline(f, ligne)) {
        if (ligne.rfind("Uid:", 0) == 0) {
            std::istringstream champs(ligne.substr(4));
            unsigned uid = 0;
            if (champs >> uid) return uid;
            return std::nullopt;
        }
    }
    return std::nullopt;
}

std::optional<std::string> LitLien(const std::string& chemin) {
    std::string tampon(4096, '\0');
    const ssize_t n = ::readlink(chemin.c_str(), tampon.data(), tampon.size());
    if (n <= 0 || static_cast<std::size_t>(n) >= tampon.size()) return std::nullopt;
    tampon.resize(static_cast<std::size_t>(n));
    return tampon;
}

// Still running: present, not a zombie, and the same process (same start time).
bool Vivant(int pid, std::uint64_t debut) {
    const auto e = LitStat(pid);
    return e && e->debut == debut && e->etat != 'Z' && e->etat != 'X' && e->etat != 'x';
}

bool AttendFin(int pid, std::uint64_t debut, int delaiMs) {
    using namespace std::chrono;
    const auto limite = steady_clock::now() + milliseconds(delaiMs);
    while (Vivant(pid, debut)) {
        if (steady_clock::now() >= limite) return false;
        std::this_thread::sleep_for(milliseconds(10));
    }
    return true;
}

// An address inside the main program's file mapping: its first loaded segment. The loader lists
// the program first, whether the kernel started it or the loader was run with its path.
std::optional<std::uintptr_t> AdresseProgramme() {
    std::optional<std::uintptr_t> adresse;
    ::dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* donnee) -> int {
            for (int i = 0; i < info->dlpi_phnum; ++i) {
                if (info->dlpi_phdr[i].p_type != PT_LOAD) continue;
                *static_cast<std::optional<std::uintptr_t>*>(donnee) = info->dlpi_addr + info->dlpi_phdr[i].p_vaddr;
                break;
            }
            return 1;
        },
        &adresse);
    return adresse;
}

struct FichierMappe {
    std::string chemin;
    std::uint64_t peripherique = 0;
    std::uint64_t inode = 0;
};

// The file mapped at that address in this process, from /proc/self/maps:
// "start-end perms offset major:minor inode path".
std::optional<FichierMappe> FichierA(std::uintptr_t adresse) {
    std::ifstream f("/proc/self/maps");
    std::string ligne;
    while (std::getline(f, ligne)) {
        std::istringstream champs(ligne);
        std::string plage, droits, decalage, peripherique;
        std::uint64_t inode = 0;
        if (!(champs >> plage >> droits >> decalage >> peripherique >> inode)) continue;
        const auto tiret = plage.find('-');
        const auto deuxPoints = peripherique.find(':');
        if (tiret == std::string::npos || deuxPoints == std::string::npos) continue;
        const std::uintptr_t debut = std::strtoull(plage.substr(0, tiret).c_str(), nullptr, 16);
        const std::uintptr_t fin = std::strtoull(plage.substr(tiret + 1).c_str(), nullptr, 16);
        if (adresse < debut || adresse >= fin) continue;
        std::string chemin;
        std::getline(champs >> std::ws, chemin);
        if (inode == 0 || chemin.empty() || chemin.front() != '/') return std::nullopt;
        const auto majeur =
            static_cast<unsigned>(std::strtoul(peripherique.substr(0, deuxPoints).c_str(), nullptr, 16));
        const auto mineur =
            static_cast<unsigned>(std::strtoul(peripherique.substr(deuxPoints + 1).c_str(), nullptr, 16));
        return FichierMappe{std::move(chemin), static_cast<std::uint64_t>(makedev(majeur, mineur)), inode};
    }
    return std::nullopt;
}

} // namespace

int TableProcessusLinux::PidCourant() const { return static_cast<int>(::getpid()); }

std::optional<InfoProcessus> TableProcessusLinux::Info(int pid) const {
    if (pid <= 0) return std::nullopt;
    const std::string dossier = "/proc/" + std::to_string(pid);
    const auto stat = LitStat(pid);
    if (!stat || stat->etat == 'Z' || stat->etat == 'X') return std::nullopt;
    auto chemin = LitLien(dossier + "/exe");
    if (!chemin) return std::nullopt;
    const auto uid = LitUidReel(pid);
    if (!uid) return std::nullopt;

    InfoProcessus info;
    info.pid = pid;
    info.cheminExe = std::move(*chemin);
    const auto barre = info.cheminExe.rfind('/');
    info.nomExe = barre == std::string::npos ? info.cheminExe : info.cheminExe.substr(barre + 1);
    struct stat st {};
    // stat() follows the link to the file the process runs, even when that file was deleted.
    if (::stat((dossier + "/exe").c_str(), &st) == 0) {
        info.fichierConnu = true;
        info.peripherique = st.st_dev;
        info.inode = st.st_ino;
    }
    info.uid = *uid;
    info.debut = stat->debut;
    return info;
}

std::optional<InfoProcessus> TableProcessusLinux::Programme() const {
    auto info = Info(PidCourant());
    const auto adresse = AdresseProgramme();
    const auto fichier = adresse ? FichierA(*adresse) : std::nullopt;
    if (!info || !fichier) return std::nullopt;
    // Run directly, the program is its executable: the same file as others' executables are told by.
    if (info->cheminExe == fichier->chemin) return info;
    info->cheminExe = fichier->chemin;
    const auto barre = info->cheminExe.rfind('/');
    info->nomExe = info->cheminExe.substr(barre + 1);
    info->fichierConnu = true;
    info->peripherique = fichier->peripherique;
    info->inode = fichier->inode;
    return info;
}

std::optional<std::vector<InfoProcessus>> TableProcessusLinux::Liste() const {
    const std::unique_ptr<DIR, int (*)(DIR*)> dossier(::opendir("/proc"), ::closedir);
    if (!dossier) return std::nullopt;
    std::vector<InfoProcessus> liste;
    while (const dirent* entree = ::readdir(dossier.get())) {
        const std::string nom = entree->d_name;
        if (nom.empty() || !std::all_of(nom.begin(), nom.end(), [](char c) { return c >= '0' && c <= '9'; })) continue;
        const long pid = std::strtol(nom.c_str(), nullptr, 10);
        if (pid <= 0 || pid > 0x7fffffff) continue;
        if (auto info = Info(static_cast<int>(pid))) liste.push_back(std::move(*info));
    }
    std::stable_sort(liste.begin(), liste.end(), [](const InfoProcessus& a, const InfoProcessus& b) {
        return a.debut != b.debut ? a.debut < b.debut : a.pid < b.pid;
    });
    return liste;
}

bool TableProcessusLinux::Termine(int pid, std::uint64_t debut) {
    if (pid <= 0 || pid == PidCourant()) return false;
    if (!Vivant(pid, debut)) return false;
    // The start time is checked again just before each signal so that an id reused by a new
    // process in the meantime is left alone.
    if (::kill(pid, SIGTERM) != 0) return false;
    if (AttendFin(pid, debut, delaiMs_)) return true;
    if (!Vivant(pid, debut)) return true;
    if (::kill(pid, SIGKILL) != 0) return !Vivant(pid, debut);
    return AttendFin(pid, debut, delaiMs_);
}

} // namespace zq
