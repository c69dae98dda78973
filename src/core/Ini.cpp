#include "core/Ini.h"

#include "core/Texte.h"
#include "platform/Cp1252.h"
#include "platform/Fichiers.h"

#include <algorithm>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>
#include <unistd.h>
#include <unordered_map>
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
    std::size_t debut = 0; // first byte of the text (after a BOM on the first line)
    std::size_t fin = 0;   // end of the text, before the line break
    std::size_t suite = 0; // start of the next line
    Genre genre = Genre::Autre;
    std::string_view nom;    // section or key name, blanks removed
    std::string_view valeur; // raw value of a key, blanks removed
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

// A key's value as a read gives it: a value enclosed in a matching pair of quotes reads without them.
std::string ValeurLue(std::string_view valeur) {
    if (valeur.size() >= 2 && (valeur.front() == '"' || valeur.front() == '\'') && valeur.back() == valeur.front())
        valeur = valeur.substr(1, valeur.size() - 2);
    return std::string(valeur.substr(0, LongueurLueMax));
}

// A key named as Str(n) names it: digits without a leading zero.
std::optional<long> NumeroDeCle(std::string_view cle) {
    if (cle.empty() || cle.size() > 10 || cle.front() == '0') return std::nullopt;
    if (cle.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
    return std::stol(std::string(cle));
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
    return ValeurLue(lignes[*i].valeur);
}

bool EcritIni(const std::string& section, const std::string& cle, const std::string& valeur,
              const std::string& fichier) {
    return EcritIniCles({{section, cle, valeur}}, fichier);
}

bool EcritIniCles(const std::vector<CleIni>& cles, const std::string& fichier) {
    struct Ecriture {
        std::string_view section, cle, texte;
    };
    std::vector<Ecriture> ecritures;
    ecritures.reserve(cles.size());
    for (const CleIni& c : cles) {
        const Ecriture e{SansBlancs(JusquAuNul(c.section)), SansBlancs(JusquAuNul(c.cle)), JusquAuNul(c.valeur)};
        // A line break would split the line and could plant other keys in the file; a key holding
        // "=" or starting with "[" could never be read back.
        if (e.section.find_first_of("\r\n") != std::string_view::npos) return false;
        if (e.cle.find_first_of("\r\n=") != std::string_view::npos || e.cle.starts_with('[')) return false;
        if (e.texte.find_first_of("\r\n") != std::string_view::npos) return false;
        ecritures.push_back(e);
    }
    if (ecritures.empty()) return true;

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
    const std::vector<Ligne> lignes = Decoupe(contenu);

    // What a read finds: the first section of a name, and the first key of a name in it. Keys
    // that section lacks go after its last line that is not blank, so that blank lines separating
    // it from the next section stay where they are; sections the file lacks go at its end.
    struct Section {
        std::string nom;
        std::unordered_map<std::string, std::size_t> cles; // upper-cased key -> line
        std::size_t apres = 0;                             // line the new keys follow
        std::vector<std::pair<std::string, std::string>> ajouts;
        std::unordered_map<std::string, std::size_t> ajoutees; // upper-cased key -> index in ajouts
    };
    std::vector<Section> sections;
    std::unordered_map<std::string, std::size_t> indexSections; // upper-cased name -> index
    Section* courante = nullptr;
    for (std::size_t i = 0; i < lignes.size(); ++i) {
        const Ligne& l = lignes[i];
        if (l.genre == Genre::Section) {
            const auto [it, nouvelle] = indexSections.try_emplace(UCase(l.nom), sections.size());
            courante = nullptr;
            if (nouvelle) {
                sections.push_back({std::string(l.nom), {}, i, {}, {}});
                courante = &sections.back();
            }
            continue;
        }
        if (!courante) continue;
        if (l.genre == Genre::Cle) courante->cles.try_emplace(UCase(l.nom), i);
        if (!SansBlancs(std::string_view(contenu).substr(l.debut, l.fin - l.debut)).empty()) courante->apres = i;
    }
    const std::size_t existantes = sections.size();

    std::unordered_map<std::size_t, std::string> remplacees; // line -> its new text
    for (const Ecriture& e : ecritures) {
        const auto [it, nouvelle] = indexSections.try_emplace(UCase(e.section), sections.size());
        if (nouvelle) sections.push_back({std::string(e.section), {}, 0, {}, {}});
        Section& s = sections[it->second];
        const std::string nomCle = UCase(e.cle);
        if (const auto k = s.cles.find(nomCle); k != s.cles.end()) {
            // Same key line, the name spelled as in the file.
            remplacees[k->second] =
                std::string(lignes[k->second].nom) + "=" + std::string(e.texte) + std::string(FinDeLigne);
        } else if (const auto a = s.ajoutees.find(nomCle); a != s.ajoutees.end()) {
            s.ajouts[a->second].second = e.texte;
        } else {
            s.ajoutees.emplace(nomCle, s.ajouts.size());
            s.ajouts.emplace_back(e.cle, e.texte);
        }
    }

    std::unordered_map<std::size_t, const Section*> ajoutsApres; // line -> section whose new keys follow it
    for (std::size_t k = 0; k < existantes; ++k)
        if (!sections[k].ajouts.empty()) ajoutsApres.emplace(sections[k].apres, &sections[k]);
    const auto ajouteCles = [](std::string& texte, const Section& s) {
        for (const auto& [nom, valeur] : s.ajouts) {
            texte += nom;
            texte += "=";
            texte += valeur;
            texte += FinDeLigne;
        }
    };
    const auto finitLaLigne = [](std::string& texte) {
        if (!texte.empty() && texte.back() != '\n' && texte.back() != '\r') texte += FinDeLigne;
    };

    std::string resultat;
    resultat.reserve(contenu.size() + contenu.size() / 8 + 64);
    resultat.append(contenu, 0, lignes.empty() ? contenu.size() : lignes.front().debut); // a BOM
    for (std::size_t i = 0; i < lignes.size(); ++i) {
        const Ligne& l = lignes[i];
        if (const auto r = remplacees.find(i); r != remplacees.end()) resultat += r->second;
        else resultat.append(contenu, l.debut, l.suite - l.debut);
        if (const auto a = ajoutsApres.find(i); a != ajoutsApres.end()) {
            finitLaLigne(resultat);
            ajouteCles(resultat, *a->second);
        }
    }
    for (std::size_t k = existantes; k < sections.size(); ++k) {
        finitLaLigne(resultat);
        resultat += "[";
        resultat += sections[k].nom;
        resultat += "]";
        resultat += FinDeLigne;
        ajouteCles(resultat, sections[k]);
    }
    if (resultat == contenu && fs::exists(chemin, ec)) return true;
    return EcritFichier(fichier, resultat);
}

bool ecrini(const std::string& cle, const std::string& valeur) {
    return EcritIni("Paramètres"_cp, cle, valeur, CheminAppli() + "/config.ini");
}

IniLu::IniLu(const std::string& fichier) {
    const std::optional<std::string> contenu = LitFichier(fichier);
    if (!contenu) return;
    // A read finds the first section of a name and the first key of a name in it: later ones are
    // never seen.
    Cles* courante = nullptr;
    for (const Ligne& l : Decoupe(*contenu)) {
        if (l.genre == Genre::Section) {
            const auto [it, nouvelle] = sections_.try_emplace(UCase(l.nom));
            courante = nouvelle ? &it->second : nullptr;
        } else if (l.genre == Genre::Cle && courante) {
            courante->try_emplace(UCase(l.nom), ValeurLue(l.valeur));
        }
    }
}

const IniLu::Cles* IniLu::Section(std::string_view section) const {
    const auto it = sections_.find(UCase(SansBlancs(JusquAuNul(section))));
    return it == sections_.end() ? nullptr : &it->second;
}

std::string IniLu::Lit(const std::string& section, const std::string& cle) const {
    const Cles* cles = Section(section);
    if (!cles) return {};
    const auto it = cles->find(UCase(SansBlancs(JusquAuNul(cle))));
    return it == cles->end() ? std::string() : it->second;
}

std::vector<long> IniLu::Numeros(std::string_view section, long plafond) const {
    std::vector<long> numeros;
    const Cles* cles = Section(section);
    if (!cles) return numeros;
    for (const auto& [cle, valeur] : *cles) {
        // An empty value reads as an absent key.
        if (valeur.empty()) continue;
        if (const auto n = NumeroDeCle(cle); n && *n <= plafond) numeros.push_back(*n);
    }
    std::sort(numeros.begin(), numeros.end());
    return numeros;
}

long IniLu::DernierNumero(std::initializer_list<std::string_view> sections, long plafond) const {
    long dernier = 0;
    for (const std::string_view s : sections)
        if (const auto n = Numeros(s, plafond); !n.empty()) dernier = std::max(dernier, n.back());
    return dernier;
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
