/*
 * Helpers shared by the editors: an INI section built as text, a path in the application folder, a
 * delete checked by looking again, line-break flattening, and a three-way merge of name lists.
 */
#include "editors/FichiersContenu.h"

#include "platform/Cp1252.h"
#include "platform/Dialogues.h"
#include "platform/Fichiers.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace zq {
namespace {

bool Contient(const std::vector<std::string>& noms, const std::string& nom) {
    return std::find(noms.begin(), noms.end(), nom) != noms.end();
}

} // namespace

std::string SectionIni(const std::string& section, const std::vector<std::pair<std::string, std::string>>& cles) {
    std::string texte = "[" + section + "]\r\n";
    for (const auto& [cle, valeur] : cles) texte += cle + "=" + SurUneLigne(valeur) + "\r\n";
    return texte;
}

std::string FichierContenu(const std::string& nom) { return CheminAppli() + "/" + nom; }

bool SupprimeFichier(const std::string& chemin) {
    const std::filesystem::path systeme = CheminSysteme(chemin);
    std::error_code ec;
    std::filesystem::remove(systeme, ec);
    // Success is judged by the file being absent afterwards; a file that never existed counts as
    // deleted.
    return !std::filesystem::exists(systeme, ec) && !ec;
}

std::string SurUneLigne(const std::string& texte) {
    std::string ligne;
    ligne.reserve(texte.size());
    for (std::size_t i = 0; i < texte.size(); ++i) {
        // A CR LF pair is stepped over as one, so "a\r\nb" gives "a b", not "a  b".
        if (texte[i] == '\r' && i + 1 < texte.size() && texte[i + 1] == '\n') ++i;
        ligne += texte[i] == '\r' || texte[i] == '\n' ? ' ' : texte[i];
    }
    return ligne;
}

std::vector<std::string> FusionneListe(std::vector<std::string> editee, const std::vector<std::string>& chargee,
                                       const std::vector<std::string>& actuelle) {
    // Example: chargee {A,B}, actuelle {B,C}, editee {A,D} gives {D,C}: A was removed by another
    // writer, C added.
    if (actuelle == chargee) return editee;
    for (const auto& n : chargee)
        if (!Contient(actuelle, n)) std::erase(editee, n);
    for (const auto& n : actuelle)
        if (!Contient(chargee, n) && !Contient(editee, n)) editee.push_back(n);
    return editee;
}

} // namespace zq
