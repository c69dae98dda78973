#include "core/Ini.h"

#include "core/Texte.h"
#include "platform/Cp1252.h"
#include "platform/Fichiers.h"

#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>
#include <unistd.h>
#include <utility>
#include <vector>

namespace zq {
namespace fs = std::filesystem;

namespace {

// The private-profile read buffer holds 800 characters, terminator included.
constexpr std::size_t LongueurLueMax = 799;
constexpr std::string_view FinDeLigne = "\r\n";
constexpr std::string_view Bom = "\xEF\xBB\xBF";

bool EstBlanc(char c) { return c == ' ' || c == '\t'; }

std::string_view SansBlancs(std::string_view s) {
    while (!s.empty() && EstBlanc(s.front())) s.remove_prefix(1);
    while (!s.empty() && EstBlanc(s.back())) s.remove_suffix(1);
    return s;
}

// The API took C strings: whatever follows a NUL never reached the file.
std::string_view JusquAuNul(std::string_view s) { return s.substr(0, s.find('\0')); }

enum class Genre { Autre, Section, Cle };

// One line of the file, as offsets into its bytes.
struct Ligne {
    std::size_t debut = 0;  // first byte of the text (after a BOM on the first line)
    std::size_t fin = 0;    // end of the text, before the line break
    std::size_t suite = 0;  // start of the next line
    Genre genre = Genre::Autre;
    std::string_view nom;     // section or key name, blanks removed
    std::string_view valeur;  // raw value of a key, blanks removed
};

std::vector<Ligne> Decoupe(std::string_view contenu) {
    std::vector<Ligne> lignes;
    // Files saved by some editors start with a UTF-8 BOM; it is not part of the first line.
    std::size_t pos = contenu.starts_with(Bom) ? Bom.size() : 0;
    while (pos < contenu.size()) {
        Ligne l;
        l.debut = pos;
        std::size_t fin = contenu.find_first_of("\r\n", pos);
        if (fin == std::string_view::npos) fin = contenu.size();
        l.fin = fin;
        l.suite = fin;
        if (l.suite < contenu.size()) {
            if (contenu[l.suite] == '\r' && l.suite + 1 < contenu.size() && contenu[l.suite + 1] == '\n') l.suite += 2;
            else l.suite += 1;
        }
        const std::string_view texte = SansBlancs(contenu.substr(l.debut, l.fin - l.debut));
        const std::size_t fermante = texte.rfind(']');
        if (texte.starts_with('[') && fermante != std::string_view::npos) {
            l.genre = Genre::Section;
            l.nom = SansBlancs(texte.substr(1, fermante - 1));
        } else if (const std::size_t egal = texte.find('='); egal != std::string_view::npos) {
            l.genre = Genre::Cle;
            l.nom = SansBlancs(texte.substr(0, egal));
            l.valeur = SansBlancs(texte.substr(egal + 1));
        }
        lignes.push_back(l);
        pos = l.suite;
    }
    return lignes;
}

// Lines [premiere, derniere) of the first section with that name; nullopt when there is none.
std::optional<std::pair<std::size_t, std::size_t>> TrouveSection(const std::vector<Ligne>& lignes,
                                                                 std::string_view section) {
    for (std::size_t i = 0; i < lignes.size(); ++i) {
        if (lignes[i].genre != Genre::Section || !EgalTexte(lignes[i].nom, section)) continue;
        std::size_t j = i + 1;
        while (j < lignes.size() && lignes[j].genre != Genre::Section) ++j;
        return std::pair{i + 1, j};
    }
    return std::nullopt;
}

std::optional<std::size_t> TrouveCle(const std::vector<Ligne>& lignes, std::pair<std::size_t, std::size_t> plage,
                                     std::string_view cle) {
    for (std::size_t i = plage.first; i < plage.second; ++i)
        if (lignes[i].genre == Genre::Cle && EgalTexte(lignes[i].nom, cle)) return i;
    return std::nullopt;
}

bool EstNomDeConfig(const fs::path& chemin) {
    return EgalTexte(Utf8VersCp1252(chemin.filename().string()), "config.ini");
}

// config.ini holds password hashes: a new one is made private to the operator before anything is
// written to it (the atomic rewrite keeps the mode of the file it replaces).
bool CreePrive(const fs::path& chemin) {
    const int fd = ::open(chemin.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

} // namespace

std::string LitIni(const std::string& section, const std::string& cle, const std::string& fichier) {
    const std::optional<std::string> contenu = LitFichier(fichier);
    if (!contenu) return {};
    const std::vector<Ligne> lignes = Decoupe(*contenu);
    const auto plage = TrouveSection(lignes, SansBlancs(JusquAuNul(section)));
    if (!plage) return {};
    const auto i = TrouveCle(lignes, *plage, SansBlancs(JusquAuNul(cle)));
    if (!i) return {};
    std::string_view valeur = lignes[*i].valeur;
    // A value enclosed in a matching pair of quotes reads without them.
    if (valeur.size() >= 2 && (valeur.front() == '"' || valeur.front() == '\'') && valeur.back() == valeur.front())
        valeur = valeur.substr(1, valeur.size() - 2);
    return std::string(valeur.substr(0, LongueurLueMax));
}

bool EcritIni(const std::string& section, const std::string& cle, const std::string& valeur,
              const std::string& fichier) {
    const std::string_view nomSection = SansBlancs(JusquAuNul(section));
    const std::string_view nomCle = SansBlancs(JusquAuNul(cle));
    const std::string_view texte = JusquAuNul(valeur);
    // A line break would split the line and could plant other keys in the file; a key holding "="
    // or starting with "[" could never be read back.
    if (nomSection.find_first_of("\r\n") != std::string_view::npos) return false;
    if (nomCle.find_first_of("\r\n=") != std::string_view::npos || nomCle.starts_with('[')) return false;
    if (texte.find_first_of("\r\n") != std::string_view::npos) return false;

    const fs::path chemin = CheminSysteme(fichier);
    std::error_code ec;
    std::string contenu;
    if (fs::exists(chemin, ec)) {
        if (!fs::is_regular_file(chemin, ec)) return false;
        std::optional<std::string> lu = LitFichier(fichier);
        if (!lu) return false;
        contenu = std::move(*lu);
    } else if (EstNomDeConfig(chemin) && !CreePrive(chemin)) {
        return false;
    }
    const std::string avant = contenu;

    const std::vector<Ligne> lignes = Decoupe(contenu);
    const auto plage = TrouveSection(lignes, nomSection);
    if (!plage) {
        if (!contenu.empty() && contenu.back() != '\n' && contenu.back() != '\r') contenu += FinDeLigne;
        contenu += "[";
        contenu += nomSection;
        contenu += "]";
        contenu += FinDeLigne;
        contenu += nomCle;
        contenu += "=";
        contenu += texte;
        contenu += FinDeLigne;
    } else if (const auto i = TrouveCle(lignes, *plage, nomCle)) {
        // Same key line, the name spelled as in the file.
        const Ligne& l = lignes[*i];
        std::string nouvelle(l.nom);
        nouvelle += "=";
        nouvelle += texte;
        nouvelle += FinDeLigne;
        contenu.replace(l.debut, l.suite - l.debut, nouvelle);
    } else {
        // After the last line of the section that is not blank, so that blank lines separating it
        // from the next section stay where they are.
        std::size_t derniere = plage->first - 1;  // the section line itself
        for (std::size_t k = plage->first; k < plage->second; ++k)
            if (!SansBlancs(std::string_view(contenu).substr(lignes[k].debut, lignes[k].fin - lignes[k].debut)).empty())
                derniere = k;
        const Ligne& l = lignes[derniere];
        std::string ajout = l.suite == l.fin ? std::string(FinDeLigne) : std::string();
        ajout += nomCle;
        ajout += "=";
        ajout += texte;
        ajout += FinDeLigne;
        contenu.insert(l.suite, ajout);
    }
    if (contenu == avant && fs::exists(chemin, ec)) return true;
    return EcritFichier(fichier, contenu);
}

bool ecrini(const std::string& cle, const std::string& valeur) {
    return EcritIni("Paramètres"_cp, cle, valeur, CheminAppli() + "/config.ini");
}

bool FichierExiste(const std::string& chemin) {
    std::error_code ec;
    return fs::is_regular_file(CheminSysteme(chemin), ec);
}

std::string SansAccents(const std::string& texte) {
    static const std::pair<std::string, std::string> remplacements[] = {
        {"é"_cp, "e"}, {"è"_cp, "e"}, {"à"_cp, "a"}, {"ï"_cp, "i"}, {"û"_cp, "u"}, {"ç"_cp, "c"}, {"ù"_cp, "u"},
        {"ë"_cp, "e"}, {"â"_cp, "a"}, {"î"_cp, "i"}, {"ê"_cp, "e"}, {"ô"_cp, "o"}, {"ü"_cp, "u"},
    };
    std::string resultat = LCase(texte);
    for (const auto& [accent, lettre] : remplacements) resultat = Replace(resultat, accent, lettre);
    return UCase(resultat);
}

std::string CoupeAuNul(std::string& texte) {
    const std::size_t nul = texte.find('\0');
    if (nul != std::string::npos) texte.resize(nul);
    return texte;
}

bool SansChiffre(const std::string& texte) { return texte.find_first_of("0123456789") == std::string::npos; }

} // namespace zq
