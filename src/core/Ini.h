#pragma once
// Ini files of the application folder and a handful of text tests. Every name and value is cp1252.
// Each read parses the file afresh, so a file just rewritten by an editor or the remote control
// is always seen as it stands on disk.
#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zq {

// The value of a key, or "" when the file, the section or the key is missing; at most 799 bytes.
std::string LitIni(const std::string& section, const std::string& cle, const std::string& fichier);
// Writes one value in place, keeping every other line; creates the file, section or key as needed.
// Returns false when the file could not be written (no caller has to look).
bool EcritIni(const std::string& section, const std::string& cle, const std::string& valeur,
              const std::string& fichier);
// One key of a change that writes several.
struct CleIni {
    std::string section;
    std::string cle;
    std::string valeur;
};
// Writes the keys as EcritIni would one after the other (a key named twice keeps the later value),
// in one rewrite of the file: a reader, a failure or a kill sees all of them or none. Nothing is
// written when one of them is refused. Linear in the file's size and the number of keys.
bool EcritIniCles(const std::vector<CleIni>& cles, const std::string& fichier);
// One setting of config.ini, section "Paramètres".
bool ecrini(const std::string& cle, const std::string& valeur);

// An ini file read and parsed once, for a caller that looks at many keys of one file (a question
// file of thousands of entries): each lookup gives what LitIni gives for the file as it was read.
class IniLu {
public:
    explicit IniLu(const std::string& fichier);
    std::string Lit(const std::string& section, const std::string& cle) const;
    // The numbers n, 1 <= n <= plafond, whose key "n" holds a value in the section, ascending.
    std::vector<long> Numeros(std::string_view section, long plafond) const;
    // The highest of those numbers over the sections of one list of records; 0 when none.
    long DernierNumero(std::initializer_list<std::string_view> sections, long plafond) const;

private:
    using Cles = std::unordered_map<std::string, std::string>; // upper-cased key -> value
    const Cles* Section(std::string_view section) const;
    std::unordered_map<std::string, Cles> sections_; // upper-cased section name
};

bool FichierExiste(const std::string& chemin);
// Accent-folded upper case, used to compare answers.
std::string SansAccents(const std::string& texte);
// The text up to its first NUL; the caller's variable is cut too.
std::string CoupeAuNul(std::string& texte);
// True when no digit 0-9 occurs.
bool SansChiffre(const std::string& texte);

} // namespace zq
