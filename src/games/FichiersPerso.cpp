#include "games/FichiersPerso.h"

#include "core/Texte.h"
#include "platform/Cp1252.h"
#include "platform/Fichiers.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace zq {
namespace {

// The names of the folder's files that end with extension (".quiz"), sorted, so that the list
// does not depend on the order the file system happens to return.
std::vector<std::string> NomsAvecExtension(const std::filesystem::path& dossier, const std::string& extension) {
    std::vector<std::string> noms;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(dossier, ec), fin; !ec && it != fin; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        const std::string nom = Utf8VersCp1252(it->path().filename().string());
        if (Len(nom) > Len(extension) && UCase(Right(nom, Len(extension))) == UCase(extension)) noms.push_back(nom);
    }
    std::sort(noms.begin(), noms.end());
    return noms;
}

} // namespace

void FichiersPerso::LitFichiersQuestionsPerso() {
    TabFichiersPerso.clear();
    const std::filesystem::path dossier = CheminSysteme(CheminAppli());
    for (const std::string type : {"quiz", "qcm"}) {
        const std::string extension = "." + type;
        for (const std::string& nom : NomsAvecExtension(dossier, extension)) {
            if (TabFichiersPerso.size() == MaxFichiersPerso) return;
            TabFichiersPerso.push_back({type, nom, Left(nom, Len(nom) - Len(extension))});
        }
    }
}

} // namespace zq
