#include "editors/FichiersContenu.h"

#include "platform/Fichiers.h"

#include <filesystem>
#include <system_error>

namespace zq {

std::string SectionIni(const std::string& section, const std::vector<std::pair<std::string, std::string>>& cles) {
    std::string texte = "[" + section + "]\r\n";
    for (const auto& [cle, valeur] : cles) {
        std::string ligne = valeur;
        for (char& c : ligne)
            if (c == '\r' || c == '\n') c = ' ';
        texte += cle + "=" + ligne + "\r\n";
    }
    return texte;
}

std::string FichierContenu(const std::string& nom) { return CheminAppli() + "/" + nom; }

void SupprimeFichier(const std::string& chemin) {
    std::error_code ec;
    std::filesystem::remove(CheminSysteme(chemin), ec);
}

} // namespace zq
