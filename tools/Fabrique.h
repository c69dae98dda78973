#pragma once
// The database maker: makes the three databases of a fresh application folder, an empty
// Scores.qzd and Votes.mdb, and Motus.qzd from the answer lists and a dictionary word list.
// An existing database is never replaced (it may hold the operator's scores and votes).
#include <array>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace zq::fabrique {

// Accepted words of 6, 7 and 8 letters: capitals A-Z, sorted, each once.
class Dictionnaire {
public:
    void Ajoute(const std::string& mot); // a folded word of any length; other lengths are ignored
    void Termine();                      // sorts and removes duplicates; call once after the last Ajoute
    const std::vector<std::string>& Mots(int longueur) const;
    bool Contient(const std::string& mot) const;

private:
    std::array<std::vector<std::string>, 3> mots_;
};

// One dictionary word folded to capitals A-Z: accents dropped, æ and œ spelt AE and OE, ß spelt SS.
// Empty when the word holds anything but letters (hyphen, apostrophe, dot, digit, blank).
std::string PlieMot(std::u32string_view mot);

// Reads a word list, one word a line, decoded as UTF-8 when the whole file is valid UTF-8, else as
// Latin-1. Gives nullopt, with the reason in erreur, when the file cannot be read.
std::optional<Dictionnaire> LitDictionnaire(const std::filesystem::path& fichier, std::string& erreur);

// The answer words of one length, read up to the line "FIN". Every fault (missing "FIN", a line
// that is not a word of that many capitals A-Z, a word missing from the dictionary, a word given
// twice, an empty list) is added to erreurs; the list is usable only when erreurs stays empty.
std::vector<std::string> LitListeCibles(const std::filesystem::path& fichier, int longueur, const Dictionnaire& dico,
                                        std::vector<std::string>& erreurs);

// File name of the answer list of a length in the lists folder: motus6.txt, motus7.txt, motus8.txt.
std::string NomListeCibles(int longueur);

// Each maker writes a new file through a temporary file and a rename; false with the reason in
// erreur on failure. The caller makes sure the file does not exist yet.
bool FabriqueScores(const std::filesystem::path& fichier, std::string& erreur);
bool FabriqueVotes(const std::filesystem::path& fichier, std::string& erreur);
// cibles[L - 6]: the answer lists of lengths 6, 7 and 8.
bool FabriqueMotus(const std::filesystem::path& fichier, const std::array<std::vector<std::string>, 3>& cibles,
                   const Dictionnaire& dico, std::string& erreur);

// The program. "--listes FOLDER [--dico FILE] DESTINATION" makes the databases missing from
// DESTINATION (reading the lists only when Motus.qzd is missing); "--verifie --listes FOLDER
// [--dico FILE]" only checks the lists. 0: done; 1: refused (a list or the dictionary is wrong,
// a file could not be written); 2: usage.
int Principal(const std::vector<std::string>& arguments, std::ostream& sortie, std::ostream& erreurs);

} // namespace zq::fabrique
