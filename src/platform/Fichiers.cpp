#include "platform/Fichiers.h"

#include "platform/Cp1252.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>
#include <unistd.h>

namespace zq {
namespace fs = std::filesystem;

namespace {

fs::path VersChemin(const std::string& cp) { return fs::path(Cp1252VersUtf8(cp)); }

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
    const bool absolu = !unifie.empty() && unifie.front() == '/';
    fs::path resultat = absolu ? fs::path("/") : fs::path();
    std::size_t debut = 0;
    while (debut <= unifie.size()) {
        std::size_t fin = unifie.find('/', debut);
        if (fin == std::string::npos) fin = unifie.size();
        const std::string composant = unifie.substr(debut, fin - debut);
        debut = fin + 1;
        if (composant.empty()) continue;
        fs::path exact = resultat / VersChemin(composant);
        std::error_code ec;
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
        resultat = trouve.empty() ? exact : trouve;
    }
    return resultat;
}

bool NomDeFichierSimple(const std::string& nom) {
    if (nom.empty() || nom == "." || nom == "..") return false;
    if (nom.find_first_of("/\\") != std::string::npos) return false;
    if (nom.find("..") != std::string::npos) return false;
    return nom.find('\0') == std::string::npos;
}

std::optional<std::string> LitFichier(const std::string& chemin) {
    std::ifstream f(CheminSysteme(chemin), std::ios::binary);
    if (!f) return std::nullopt;
    std::ostringstream tampon;
    tampon << f.rdbuf();
    if (f.bad()) return std::nullopt;
    return tampon.str();
}

bool EcritFichier(const std::string& chemin, const std::string& contenu) {
    const fs::path cible = CheminSysteme(chemin);
    fs::path temporaire = cible;
    temporaire += ".tmp" + std::to_string(::getpid());
    std::error_code ec;
    {
        std::ofstream f(temporaire, std::ios::binary | std::ios::trunc);
        if (!f) return false;
        // Keep the mode of the file being replaced (config.ini is private), before any byte is in.
        if (fs::exists(cible, ec)) fs::permissions(temporaire, fs::status(cible, ec).permissions(), ec);
        f.write(contenu.data(), static_cast<std::streamsize>(contenu.size()));
        f.flush();
        if (!f) {
            f.close();
            fs::remove(temporaire, ec);
            return false;
        }
    }
    fs::rename(temporaire, cible, ec);
    if (ec) {
        fs::remove(temporaire, ec);
        return false;
    }
    return true;
}

bool AjouteAuFichier(const std::string& chemin, const std::string& contenu) {
    std::ofstream f(CheminSysteme(chemin), std::ios::binary | std::ios::app);
    if (!f) return false;
    f.write(contenu.data(), static_cast<std::streamsize>(contenu.size()));
    return static_cast<bool>(f);
}

} // namespace zq
