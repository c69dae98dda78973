/*
 * Maps the engine's cp1252 paths onto the file system, matching each existing component without
 * regard to case, and reads, appends or replaces whole files. Replacement goes through
 * FichierRemplacant. Its constructor clears stale temporaries and opens "<target>.tmp<pid>" with
 * the target's mode, and Ecrit fills it. Installe flushes it, renames it over the target and
 * flushes the folder; the destructor unlinks a temporary that was never installed.
 * EffaceRestesDuDossier runs the same cleanup for a list of files.
 */
#include "platform/Fichiers.h"

#include "platform/Cp1252.h"

#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <signal.h>
#include <sstream>
#include <string_view>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace zq {
namespace fs = std::filesystem;

namespace {

// File-system paths are built from UTF-8 bytes, so cp1252 names are converted first.
fs::path VersChemin(const std::string& cp) { return fs::path(Cp1252VersUtf8(cp)); }

// A bare name lives in ".".
fs::path Dossier(const fs::path& fichier) { return fichier.has_parent_path() ? fichier.parent_path() : fs::path("."); }

// The pid of a temporary file's name, after its ".tmp"; nullopt when the rest is not one.
std::optional<pid_t> PidDuNom(std::string_view reste) {
    // Example: a rest of "1234" gives 1234, while "12a", "0", "-5" or a value above INT_MAX give
    // nullopt.
    long pid = 0;
    const auto [fin, erreur] = std::from_chars(reste.data(), reste.data() + reste.size(), pid);
    if (erreur != std::errc() || fin != reste.data() + reste.size() || pid <= 0 || pid > INT_MAX) return std::nullopt;
    return static_cast<pid_t>(pid);
}

// Signal 0 only checks that the process exists; EPERM means it exists under another user, so it
// counts as alive.
bool ProcessusVivant(pid_t pid) { return ::kill(pid, 0) == 0 || errno == EPERM; }

// Removes the regular files "<target>.tmp<pid>" (in any case, as names are matched) whose writer
// is gone, or is this process, which writes one file at a time.
void EffaceRestes(const fs::path& cible) {
    const std::string prefixe = Utf8VersCp1252(cible.filename().string()) + ".tmp";
    std::error_code ec;
    for (fs::directory_iterator it(Dossier(cible), ec), fin; !ec && it != fin; it.increment(ec)) {
        const std::string nom = Utf8VersCp1252(it->path().filename().string());
        // Only a name longer than the prefix can carry a pid.
        if (nom.size() <= prefixe.size() ||
            !EgalSansCasseCp1252(std::string_view(nom).substr(0, prefixe.size()), prefixe))
            continue;
        const auto pid = PidDuNom(std::string_view(nom).substr(prefixe.size()));
        if (!pid || (*pid != ::getpid() && ProcessusVivant(*pid))) continue;
        std::error_code suppression;
        // symlink_status does not follow links, so only a regular file is removed, never a link or
        // its target.
        if (fs::is_regular_file(it->symlink_status(suppression))) fs::remove(it->path(), suppression);
    }
}

// A rename is on disk once the folder that holds the name is. Some file systems cannot flush a
// folder; the file itself is on disk by then.
void SynchroniseDossier(const fs::path& dossier) {
    const int fd = ::open(dossier.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

std::string CheminAppli() {
    std::string chemin;
    if (const char* v = std::getenv("ZENQUIL_APPLI"); v && *v) {
        chemin = v;
    } else if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) {
        chemin = std::string(x) + "/zenquil";
    } else {
        const char* h = std::getenv("HOME");
        chemin = std::string(h ? h : ".") + "/.local/share/zenquil";
    }
    while (chemin.size() > 1 && chemin.back() == '/') chemin.pop_back();
    return Utf8VersCp1252(chemin);
}

fs::path CheminSysteme(const std::string& chemin) {
    std::string unifie = chemin;
    for (char& c : unifie)
        if (c == '\\') c = '/';
    // Example: "Jeux\Quiz.TXT" becomes "Jeux/Quiz.TXT"; if Jeux exists and holds only quiz.txt,
    // the result is Jeux/quiz.txt.
    const bool absolu = !unifie.empty() && unifie.front() == '/';
    fs::path resultat = absolu ? fs::path("/") : fs::path();
    std::size_t debut = 0;
    // The <= lets the component after the last separator be read; empty components from "a//b" or
    // a trailing "/" are skipped.
    while (debut <= unifie.size()) {
        std::size_t fin = unifie.find('/', debut);
        if (fin == std::string::npos) fin = unifie.size();
        const std::string composant = unifie.substr(debut, fin - debut);
        debut = fin + 1;
        if (composant.empty()) continue;
        fs::path exact = resultat / VersChemin(composant);
        std::error_code ec;
        // "." and ".." are kept as written, with no scan of the folder.
        if (composant == "." || composant == ".." || fs::exists(exact, ec)) {
            resultat = exact;
            continue;
        }
        // Look for the same name in another case.
        const fs::path dossier = resultat.empty() ? fs::path(".") : resultat;
        fs::path trouve;
        for (fs::directory_iterator it(dossier, ec), fin_it; !ec && it != fin_it; it.increment(ec)) {
            const std::string nom = Utf8VersCp1252(it->path().filename().string());
            if (EgalSansCasseCp1252(nom, composant)) {
                trouve = resultat / it->path().filename();
                break;
            }
        }
        // With no match in any case the spelling is kept, so a new file is created under the name
        // asked for.
        resultat = trouve.empty() ? exact : trouve;
    }
    return resultat;
}

bool NomDeFichierSimple(const std::string& nom) {
    if (nom.empty() || nom == "." || nom == "..") return false;
    if (nom.find_first_of("/\\") != std::string::npos) return false;
    // Any "..", even inside a name such as "a..b", is refused.
    if (nom.find("..") != std::string::npos) return false;
    return nom.find('\0') == std::string::npos;
}

std::optional<std::string> LitFichier(const std::string& chemin) {
    std::ifstream f(CheminSysteme(chemin), std::ios::binary);
    if (!f) return std::nullopt;
    std::ostringstream tampon;
    tampon << f.rdbuf();
    // Only a stream failure fails the read; an empty file gives "".
    if (f.bad()) return std::nullopt;
    return tampon.str();
}

bool EcritFichier(const std::string& chemin, const std::string& contenu) {
    FichierRemplacant fichier(CheminSysteme(chemin));
    // If Ecrit fails, Installe is not called and the destructor removes the temporary, leaving the
    // target as it was.
    return fichier.Ecrit(contenu.data(), contenu.size()) && fichier.Installe();
}

bool AjouteAuFichier(const std::string& chemin, const std::string& contenu) {
    std::ofstream f(CheminSysteme(chemin), std::ios::binary | std::ios::app);
    if (!f) return false;
    f.write(contenu.data(), static_cast<std::streamsize>(contenu.size()));
    return static_cast<bool>(f);
}

FichierRemplacant::FichierRemplacant(fs::path cible) : cible_(std::move(cible)) {
    temporaire_ = cible_;
    // Cleanup runs before the open because O_EXCL refuses a name that exists, such as a leftover
    // from this pid.
    temporaire_ += ".tmp" + std::to_string(::getpid());
    EffaceRestes(cible_);
    struct stat etat {};
    const bool remplace = ::stat(cible_.c_str(), &etat) == 0 && S_ISREG(etat.st_mode);
    // Created with the mode of the file it replaces (config.ini is private), before any byte is in.
    const mode_t mode = remplace ? etat.st_mode & 07777 : 0666;
    fd_ = ::open(temporaire_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd_ < 0) {
        // Clearing the name keeps the destructor from unlinking a file this object did not create.
        temporaire_.clear();
        return;
    }
    // The umask may have narrowed it; a narrower mode is safe, so a failure here is not one.
    if (remplace) ::fchmod(fd_, mode);
}

FichierRemplacant::~FichierRemplacant() {
    if (fd_ >= 0) ::close(fd_);
    if (!temporaire_.empty()) ::unlink(temporaire_.c_str());
}

bool FichierRemplacant::Ecrit(const char* donnees, std::size_t taille) {
    while (fd_ >= 0 && !erreur_ && taille > 0) {
        const ssize_t n = ::write(fd_, donnees, taille);
        // An interrupted write is retried and a short write continues from where it stopped. A
        // zero or an error marks the object failed for good.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            erreur_ = true;
            break;
        }
        donnees += n;
        taille -= static_cast<std::size_t>(n);
    }
    return fd_ >= 0 && !erreur_;
}

bool FichierRemplacant::Installe() {
    if (fd_ < 0 || erreur_) return false;
    const bool surDisque = ::fsync(fd_) == 0;
    const bool ferme = ::close(fd_) == 0;
    // The descriptor is marked closed whatever happened, so the destructor cannot close it twice.
    // After a failed rename the temporary keeps its name and the destructor unlinks it.
    fd_ = -1;
    if (!surDisque || !ferme || ::rename(temporaire_.c_str(), cible_.c_str()) != 0) return false;
    // The installed file now carries the target's name, so the destructor must not unlink it.
    temporaire_.clear();
    SynchroniseDossier(Dossier(cible_));
    return true;
}

void EffaceRestesDuDossier(const std::string& dossier, const std::vector<std::string>& fichiers) {
    for (const std::string& nom : fichiers) EffaceRestes(CheminSysteme(dossier + "/" + nom));
}

} // namespace zq
