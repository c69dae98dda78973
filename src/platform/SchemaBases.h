#pragma once
// The three databases of the application folder: file names, table and column names, and the
// schema that only the database maker creates (the robot opens existing files and never makes a
// table). Identifiers are UTF-8, as SQLite keeps them; those that begin with a digit or hold an
// accent are quoted in SQL.
#include <string>
#include <string_view>

namespace zq {

class BaseDonnees;

namespace schema {

inline constexpr std::string_view kFichierScores = "Scores.qzd";
inline constexpr std::string_view kFichierMotus = "Motus.qzd";
inline constexpr std::string_view kFichierVotes = "Votes.mdb";

// Scores.qzd: one row per player, found through PseudoCle (CleDuPseudo of the nick); Id keeps
// the table order (order of creation of the rows).
inline constexpr std::string_view kTableScores = "Scores";

// Motus.qzd: independent lists sharing the row number Numéro (1, 2, ...). The answer lists end at
// the value kFinListe; the dictionary columns hold every accepted word, in any row.
inline constexpr std::string_view kTableMotus = "motus";
inline constexpr std::string_view kColonneNumero = "\"Numéro\""; // SQL identifier, quoted
inline constexpr std::string_view kFinListe = "FIN";
inline constexpr int kLongueurMin = 6;
inline constexpr int kLongueurMax = 8;
// SQL identifiers of the answer column ("6lettres", quoted) and the dictionary column (dico6) of
// a word length; empty for a length other than 6, 7 or 8.
std::string_view ColonneMotsMotus(int longueur);
std::string_view ColonneDicoMotus(int longueur);

// Votes.mdb: the poll (no row or one) and one row per voter, found through PseudoCle.
inline constexpr std::string_view kTableObjetVote = "Objetduvote";
inline constexpr std::string_view kTableVotants = "Votants";

// Create the tables in a new, empty database. Throw ErreurBase.
void CreeSchemaScores(BaseDonnees& base);
void CreeSchemaMotus(BaseDonnees& base);
void CreeSchemaVotes(BaseDonnees& base);

} // namespace schema
} // namespace zq
