/*
 * Builds the Scores, Votes and Motus databases from a folded dictionary and three checked answer
 * lists, driven from the command line. LitDictionnaire decodes a word list as UTF-8, or else as
 * Latin-1, and folds each line with PlieMot into capitals A-Z. It keeps one sorted, duplicate-free
 * list per length from kMin to kMax. LitListeCibles checks an answer file line by line against
 * that dictionary and collects every fault. Principal parses the arguments and reads the lists
 * only when Motus.qzd must be made, then makes each missing database through FabriqueParRenommage,
 * which fills a temporary file and renames it into place.
 */
#include "Fabrique.h"

#include "platform/BaseDonnees.h"
#include "platform/Cp1252.h"
#include "platform/Fichiers.h"
#include "platform/SchemaBases.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <system_error>

namespace zq::fabrique {
namespace fs = std::filesystem;

namespace {

// Lengths run from kMin to kMax; per-length arrays such as mots_ and cibles are indexed by length
// minus kMin.
constexpr int kMin = schema::kLongueurMin;
constexpr int kMax = schema::kLongueurMax;
// Used when --dico is not given.
constexpr std::string_view kDicoParDefaut = "/usr/share/dict/french";

// The engine names files in cp1252; our paths come from the command line in UTF-8.
std::string VersCp(const fs::path& p) { return Utf8VersCp1252(p.string()); }

// Reads the whole file as raw bytes; nullopt when it cannot be opened or a read error occurs,
// while an empty file gives an empty string.
std::optional<std::string> LitOctets(const fs::path& fichier) {
    std::ifstream f(fichier, std::ios::binary);
    if (!f) return std::nullopt;
    std::string octets((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    if (f.bad()) return std::nullopt;
    return octets;
}

// Strict UTF-8 decoding; nullopt on any malformed sequence.
std::optional<std::u32string> DecodeUtf8(std::string_view octets) {
    std::u32string texte;
    texte.reserve(octets.size());
    std::size_t i = 0;
    while (i < octets.size()) {
        const auto b = static_cast<unsigned char>(octets[i]);
        std::size_t suite = 0;
        char32_t u = 0;
        char32_t minimum = 0;
        if (b < 0x80) {
            u = b;
        } else if ((b & 0xE0) == 0xC0) {
            u = b & 0x1F, suite = 1, minimum = 0x80;
        } else if ((b & 0xF0) == 0xE0) {
            u = b & 0x0F, suite = 2, minimum = 0x800;
        } else if ((b & 0xF8) == 0xF0) {
            u = b & 0x07, suite = 3, minimum = 0x10000;
        } else {
            // Continuation bytes and bytes from 0xF8 up cannot start a sequence.
            return std::nullopt;
        }
        for (std::size_t k = 1; k <= suite; ++k) {
            // A sequence cut off by the end of the input is malformed.
            if (i + k >= octets.size()) return std::nullopt;
            const auto c = static_cast<unsigned char>(octets[i + k]);
            if ((c & 0xC0) != 0x80) return std::nullopt;
            u = (u << 6) | (c & 0x3F);
        }
        // Also refuses values above U+10FFFF and the surrogate range.
        if (suite > 0 && (u < minimum || u > 0x10FFFF || (u >= 0xD800 && u <= 0xDFFF))) return std::nullopt;
        texte += u;
        i += suite + 1;
    }
    return texte;
}

// Each byte maps to the code point of the same value, so this never fails; it is the fallback when
// UTF-8 decoding fails.
std::u32string DecodeLatin1(std::string_view octets) {
    std::u32string texte;
    texte.reserve(octets.size());
    for (char c : octets) texte += static_cast<char32_t>(static_cast<unsigned char>(c));
    return texte;
}

template <typename Chaine>
std::vector<Chaine> Lignes(const Chaine& texte) {
    std::vector<Chaine> lignes;
    std::size_t debut = 0;
    while (debut < texte.size()) {
        std::size_t fin = texte.find(typename Chaine::value_type('\n'), debut);
        if (fin == Chaine::npos) fin = texte.size();
        Chaine ligne = texte.substr(debut, fin - debut);
        if (!ligne.empty() && ligne.back() == typename Chaine::value_type('\r')) ligne.pop_back();
        lignes.push_back(std::move(ligne));
        debut = fin + 1;
    }
    return lignes;
}

bool EstMotCible(const std::string& ligne, int longueur) {
    // Needs the exact length and ASCII capitals only, so spaces, lowercase letters and any
    // non-ASCII byte fail.
    return static_cast<int>(ligne.size()) == longueur &&
           std::all_of(ligne.begin(), ligne.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

// Makes the file under a temporary name and renames it into place when complete.
bool FabriqueParRenommage(const fs::path& fichier, const std::function<void(BaseDonnees&)>& remplis,
                          std::string& erreur) {
    fs::path temporaire = fichier;
    temporaire += ".tmp";
    std::error_code ec;
    // Removes a temporary file left by an earlier failed run; the error code is simply ignored
    // when there is none.
    fs::remove(temporaire, ec);
    try {
        auto creation = BaseDonnees::Cree(VersCp(temporaire));
        if (!creation.base) {
            erreur = "cannot create " + temporaire.string() + ": " + creation.erreur;
            return false;
        }
        // remplis may throw ErreurBase. The database object goes out of scope at the end of the
        // try block, before the rename.
        remplis(*creation.base);
    } catch (const ErreurBase& e) {
        erreur = fichier.string() + ": " + e.what();
        fs::remove(temporaire, ec);
        return false;
    }
    // The real name appears only after a complete fill, so a failed fill never leaves a half-made
    // database under it.
    fs::rename(temporaire, fichier, ec);
    if (ec) {
        erreur = "cannot rename " + temporaire.string() + ": " + ec.message();
        fs::remove(temporaire, ec);
        return false;
    }
    return true;
}

} // namespace

// ---- Dictionnaire ----

void Dictionnaire::Ajoute(const std::string& mot) {
    // Words outside kMin..kMax are dropped, including the empty string PlieMot returns for a
    // rejected word.
    const int n = static_cast<int>(mot.size());
    if (n >= kMin && n <= kMax) mots_[n - kMin].push_back(mot);
}

// Must run after the last Ajoute: Contient's binary search needs sorted lists, and unique removes
// duplicates only once they are adjacent.
void Dictionnaire::Termine() {
    for (auto& liste : mots_) {
        std::sort(liste.begin(), liste.end());
        liste.erase(std::unique(liste.begin(), liste.end()), liste.end());
    }
}

const std::vector<std::string>& Dictionnaire::Mots(int longueur) const {
    static const std::vector<std::string> vide;
    // Out-of-range lengths get a shared empty list, so Contient is false for any word of another
    // length.
    return longueur >= kMin && longueur <= kMax ? mots_[longueur - kMin] : vide;
}

bool Dictionnaire::Contient(const std::string& mot) const {
    const auto& liste = Mots(static_cast<int>(mot.size()));
    return std::binary_search(liste.begin(), liste.end(), mot);
}

// ---- Reading ----

std::string PlieMot(std::u32string_view mot) {
    // Folds ASCII letters to capitals and the accented letters below to their base capitals, with
    // æ, œ and ß giving two letters. Any other character rejects the whole word. Example: cœur
    // gives C, O, OE for œ, U, R, so COEUR, while abat-jour stops at the '-'.
    std::string plie;
    for (char32_t u : mot) {
        if (u >= 'a' && u <= 'z') u -= 'a' - 'A';
        if (u >= 'A' && u <= 'Z') {
            plie += static_cast<char>(u);
            continue;
        }
        // Latin-1 and Latin Extended-A letters that French words use.
        switch (u) {
        case U'à':
        case U'á':
        case U'â':
        case U'ã':
        case U'ä':
        case U'å':
        case U'À':
        case U'Á':
        case U'Â':
        case U'Ã':
        case U'Ä':
        case U'Å': plie += 'A'; break;
        case U'ç':
        case U'Ç': plie += 'C'; break;
        case U'è':
        case U'é':
        case U'ê':
        case U'ë':
        case U'È':
        case U'É':
        case U'Ê':
        case U'Ë': plie += 'E'; break;
        case U'ì':
        case U'í':
        case U'î':
        case U'ï':
        case U'Ì':
        case U'Í':
        case U'Î':
        case U'Ï': plie += 'I'; break;
        case U'ñ':
        case U'Ñ': plie += 'N'; break;
        case U'ò':
        case U'ó':
        case U'ô':
        case U'õ':
        case U'ö':
        case U'ø':
        case U'Ò':
        case U'Ó':
        case U'Ô':
        case U'Õ':
        case U'Ö':
        case U'Ø': plie += 'O'; break;
        case U'ù':
        case U'ú':
        case U'û':
        case U'ü':
        case U'Ù':
        case U'Ú':
        case U'Û':
        case U'Ü': plie += 'U'; break;
        case U'ý':
        case U'ÿ':
        case U'Ý':
        case U'Ÿ': plie += 'Y'; break;
        case U'æ':
        case U'Æ': plie += "AE"; break;
        case U'œ':
        case U'Œ': plie += "OE"; break;
        case U'ß': plie += "SS"; break;
        // The partial result is discarded, so a word is either fully folded or empty.
        default: return {};
        }
    }
    return plie;
}

std::optional<Dictionnaire> LitDictionnaire(const fs::path& fichier, std::string& erreur) {
    const auto octets = LitOctets(fichier);
    if (!octets) {
        // The message names the file and the package that provides the default dictionary.
        erreur = "cannot read the dictionary " + fichier.string() + " (Debian package wfrench)";
        return std::nullopt;
    }
    auto texte = DecodeUtf8(*octets);
    // Text that is not valid UTF-8 is read as Latin-1 as a whole, not line by line.
    if (!texte) texte = DecodeLatin1(*octets);
    Dictionnaire dico;
    for (const auto& ligne : Lignes(*texte)) dico.Ajoute(PlieMot(ligne));
    dico.Termine();
    // Each length must keep at least one word; the first empty length is reported.
    for (int l = kMin; l <= kMax; ++l) {
        if (dico.Mots(l).empty()) {
            erreur = "the dictionary " + fichier.string() + " has no word of " + std::to_string(l) + " letters";
            return std::nullopt;
        }
    }
    return dico;
}

// For example, length 6 gives motus6.txt.
std::string NomListeCibles(int longueur) { return "motus" + std::to_string(longueur) + ".txt"; }

std::vector<std::string> LitListeCibles(const fs::path& fichier, int longueur, const Dictionnaire& dico,
                                        std::vector<std::string>& erreurs) {
    const std::string nom = fichier.string();
    const auto octets = LitOctets(fichier);
    if (!octets) {
        erreurs.push_back(nom + ": cannot read the file");
        return {};
    }
    const std::string fin(schema::kFinListe);
    // Lines are split on raw bytes with no decoding, so any non-ASCII byte fails EstMotCible.
    const auto lignes = Lignes(*octets);
    std::vector<std::string> mots;
    std::set<std::string> vus;
    bool finTrouvee = false;
    // Each line gets at most one fault, checked in order: format, then dictionary, then repeat.
    // Only lines that pass all three are kept.
    for (std::size_t i = 0; i < lignes.size(); ++i) {
        const std::string& ligne = lignes[i];
        // Faults start with the file and the 1-based line number, as in motus6.txt:3: .
        const std::string ou = nom + ":" + std::to_string(i + 1) + ": ";
        if (finTrouvee) {
            // After FIN only blank lines are allowed, and each non-blank one is a fault.
            if (!ligne.empty()) erreurs.push_back(ou + "text after the line " + fin);
            continue;
        }
        if (ligne == fin) {
            finTrouvee = true;
        } else if (!EstMotCible(ligne, longueur)) {
            erreurs.push_back(ou + "\"" + ligne + "\" is not a word of " + std::to_string(longueur) +
                              " capital letters A-Z");
        } else if (!dico.Contient(ligne)) {
            erreurs.push_back(ou + ligne + " is not in the dictionary, so nobody could ever guess it");
        } else if (!vus.insert(ligne).second) {
            erreurs.push_back(ou + ligne + " is already in the list");
        } else {
            mots.push_back(ligne);
        }
    }
    if (!finTrouvee) erreurs.push_back(nom + ": the list does not end with the line " + fin);
    // The empty-list fault is added only when no other fault was found, so a list whose words were
    // all refused reports those faults instead.
    if (finTrouvee && mots.empty() && erreurs.empty()) erreurs.push_back(nom + ": the list holds no word");
    return mots;
}

// ---- Making ----

bool FabriqueScores(const fs::path& fichier, std::string& erreur) {
    // Only the schema is created, so the tables start empty.
    return FabriqueParRenommage(
        fichier, [](BaseDonnees& base) { schema::CreeSchemaScores(base); }, erreur);
}

bool FabriqueVotes(const fs::path& fichier, std::string& erreur) {
    return FabriqueParRenommage(
        fichier, [](BaseDonnees& base) { schema::CreeSchemaVotes(base); }, erreur);
}

bool FabriqueMotus(const fs::path& fichier, const std::array<std::vector<std::string>, 3>& cibles,
                   const Dictionnaire& dico, std::string& erreur) {
    // Row n holds the n-th word of every list; an answer list is followed by its "FIN" row.
    std::size_t lignes = 0;
    // The row count is the largest of each answer list plus its FIN row and each dictionary list.
    // With 2, 1 and 1 answers and 5, 2 and 2 dictionary words this is max(3, 5, 2, 2, 2, 2) = 5.
    for (int l = kMin; l <= kMax; ++l) lignes = std::max({lignes, cibles[l - kMin].size() + 1, dico.Mots(l).size()});

    return FabriqueParRenommage(
        fichier,
        [&](BaseDonnees& base) {
            schema::CreeSchemaMotus(base);
            // One transaction covers all inserts; if an insert throws, Valide is never reached and
            // FabriqueParRenommage removes the temporary file.
            Transaction transaction(base);
            Requete ajout = base.Prepare(
                R"(INSERT INTO motus("Numéro", "6lettres", "7lettres", "8lettres", dico6, dico7, dico8) VALUES(?, ?, ?, ?, ?, ?, ?))");
            // Numéro starts at 1, so word n of a list sits in row n.
            for (std::size_t n = 1; n <= lignes; ++n) {
                ajout.Lie(1, static_cast<std::int64_t>(n));
                for (int l = kMin; l <= kMax; ++l) {
                    const auto& liste = cibles[l - kMin];
                    // After the FIN row, cible stays a default-constructed Valeur.
                    Valeur cible;
                    if (n <= liste.size()) cible = liste[n - 1];
                    else if (n == liste.size() + 1) cible = std::string(schema::kFinListe);
                    // Parameters 2-4 are the answer columns and 5-7 the dictionary columns, in the
                    // INSERT's column order. Every parameter is bound again for each row.
                    ajout.Lie(2 + l - kMin, cible);

                    const auto& mots = dico.Mots(l);
                    ajout.Lie(5 + l - kMin, n <= mots.size() ? Valeur(mots[n - 1]) : Valeur());
                }
                ajout.Suivante();
                // Resets the prepared statement after each row so that it can be stepped again
                // with the new bindings.
                ajout.Reinitialise();
            }
            transaction.Valide();
        },
        erreur);
}

// ---- The program ----

namespace {

struct ListesMotus {
    // The inputs of Motus.qzd, filled only by LitListesMotus.
    Dictionnaire dico;
    std::array<std::vector<std::string>, 3> cibles;
};

// Reads the dictionary and checks the three answer lists; reports every fault.
std::optional<ListesMotus> LitListesMotus(const fs::path& listes, const fs::path& dicoChemin, std::ostream& erreurs) {
    std::string erreur;
    auto dico = LitDictionnaire(dicoChemin, erreur);
    if (!dico) {
        erreurs << "zq_fabrique_bases: " << erreur << '\n';
        return std::nullopt;
    }
    // The dictionary is moved into the result, and the lists are checked against the copy kept
    // there.
    ListesMotus resultat{std::move(*dico), {}};
    std::vector<std::string> fautes;
    // All three lists are read even after a fault, so one run reports every fault.
    for (int l = kMin; l <= kMax; ++l)
        resultat.cibles[l - kMin] = LitListeCibles(listes / NomListeCibles(l), l, resultat.dico, fautes);
    if (!fautes.empty()) {
        for (const auto& f : fautes) erreurs << f << '\n';
        erreurs << "zq_fabrique_bases: Motus.qzd not made: every answer word must be a word of its length, "
                   "in the dictionary, once, and each list must end with the line FIN.\n";
        return std::nullopt;
    }
    return resultat;
}

} // namespace

int Principal(const std::vector<std::string>& arguments, std::ostream& sortie, std::ostream& erreurs) {
    const char* usage =
        "usage: zq_fabrique_bases --listes FOLDER [--dico FILE] DESTINATION\n"
        "       zq_fabrique_bases --verifie --listes FOLDER [--dico FILE]\n"
        "  FOLDER holds motus6.txt, motus7.txt and motus8.txt; FILE defaults to /usr/share/dict/french.\n"
        "  Makes the databases missing from DESTINATION; never replaces one.\n";
    std::optional<fs::path> listes;
    fs::path dicoChemin(kDicoParDefaut);
    std::optional<fs::path> destination;
    bool verifie = false;
    // An option missing its value, an unknown option or a second destination falls to the usage
    // branch and returns 2.
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& a = arguments[i];
        if (a == "--listes" && i + 1 < arguments.size()) {
            listes = fs::path(arguments[++i]);
        } else if (a == "--dico" && i + 1 < arguments.size()) {
            dicoChemin = fs::path(arguments[++i]);
        } else if (a == "--verifie") {
            verifie = true;
        } else if (!a.empty() && a[0] != '-' && !destination) {
            destination = fs::path(a);
        } else {
            erreurs << usage;
            return 2;
        }
    }
    // --listes is required, and exactly one of --verifie and a destination must be given; verifie
    // equal to having a destination means both or neither.
    if (!listes || verifie == destination.has_value()) {
        erreurs << usage;
        return 2;
    }
    // Check mode only reads and checks the dictionary and lists, and writes nothing.
    if (verifie) {
        if (!LitListesMotus(*listes, dicoChemin, erreurs)) return 1;
        sortie << "Motus answer lists checked\n";
        return 0;
    }

    std::error_code ec;
    // The destination is created before the first existence check, and a folder that already
    // exists is not an error.
    fs::create_directories(*destination, ec);
    if (ec) {
        erreurs << "zq_fabrique_bases: cannot create " << destination->string() << ": " << ec.message() << '\n';
        return 1;
    }
    // Existing files (matched without regard to case, as the robot finds them) are kept.
    const auto existe = [&](std::string_view nom) {
        std::error_code e;
        return fs::exists(CheminSysteme(VersCp(*destination / std::string(nom))), e);
    };
    // The dictionary and the lists are read only when Motus.qzd is to be made; a fault then
    // makes nothing at all.
    std::optional<ListesMotus> motus;
    // When Motus.qzd exists its maker is never called, so motus may stay empty without being
    // dereferenced.
    if (!existe(schema::kFichierMotus)) {
        motus = LitListesMotus(*listes, dicoChemin, erreurs);
        if (!motus) return 1;
    }

    struct Base {
        std::string_view nom;
        std::function<bool(const fs::path&, std::string&)> fabrique;
    };
    // Made in this order; a failure sets the exit code to 1, but the remaining databases are still
    // tried.
    const Base bases[] = {
        {schema::kFichierScores, FabriqueScores},
        {schema::kFichierMotus,
         [&](const fs::path& f, std::string& e) { return FabriqueMotus(f, motus->cibles, motus->dico, e); }},
        {schema::kFichierVotes, FabriqueVotes},
    };
    int resultat = 0;
    for (const auto& b : bases) {
        const fs::path fichier = *destination / std::string(b.nom);
        if (existe(b.nom)) {
            sortie << fichier.string() << " exists: kept\n";
            continue;
        }
        std::string erreur;
        if (b.fabrique(fichier, erreur)) {
            sortie << fichier.string() << " made\n";
        } else {
            erreurs << "zq_fabrique_bases: " << erreur << '\n';
            resultat = 1;
        }
    }
    return resultat;
}

} // namespace zq::fabrique
