/*
 * Gives each Motus word length its two column identifiers and creates the tables and indexes of
 * the three databases. Each Cree function runs its statements as one script through
 * BaseDonnees::ExecuteScript, so it expects a new, empty database where none of these tables exist
 * yet.
 */
#include "platform/SchemaBases.h"

#include "platform/BaseDonnees.h"

namespace zq::schema {

// The answer columns start with a digit, so the returned text carries its own double quotes and
// can be pasted into SQL as it stands: for 7 the result is "7lettres", quotes included.
std::string_view ColonneMotsMotus(int longueur) {
    switch (longueur) {
    case 6: return "\"6lettres\"";
    case 7: return "\"7lettres\"";
    case 8: return "\"8lettres\"";
    // An empty view marks a length outside 6 to 8, so callers must test for it before building a
    // query.
    default: return {};
    }
}

// The dictionary columns start with a letter and need no quotes.
std::string_view ColonneDicoMotus(int longueur) {
    switch (longueur) {
    case 6: return "dico6";
    case 7: return "dico7";
    case 8: return "dico8";
    default: return {};
    }
}

// Id is an INTEGER PRIMARY KEY, which makes it the rowid and so the order in which rows were
// created. The unique index on PseudoCle makes a second row for the same key fail.
void CreeSchemaScores(BaseDonnees& base) {
    base.ExecuteScript(R"sql(
        CREATE TABLE Scores(
            Id         INTEGER PRIMARY KEY,
            Pseudo     TEXT NOT NULL,
            PseudoCle  TEXT NOT NULL,
            score      INTEGER DEFAULT 0,
            ScoreMotus INTEGER DEFAULT 0);
        CREATE UNIQUE INDEX Scores_PseudoCle ON Scores(PseudoCle);
    )sql");
}

// Each dictionary column has its own index so that checking whether a word is accepted does not
// scan the table.
void CreeSchemaMotus(BaseDonnees& base) {
    base.ExecuteScript(R"sql(
        CREATE TABLE motus(
            "Numéro"   INTEGER PRIMARY KEY,
            "6lettres" TEXT,
            "7lettres" TEXT,
            "8lettres" TEXT,
            dico6      TEXT,
            dico7      TEXT,
            dico8      TEXT);
        CREATE INDEX motus_dico6 ON motus(dico6);
        CREATE INDEX motus_dico7 ON motus(dico7);
        CREATE INDEX motus_dico8 ON motus(dico8);
    )sql");
}

// The unique index on Votants.PseudoCle allows at most one vote row per key.
void CreeSchemaVotes(BaseDonnees& base) {
    base.ExecuteScript(R"sql(
        CREATE TABLE Objetduvote(
            Id        INTEGER PRIMARY KEY,
            Question  TEXT,
            Reponse1  TEXT,
            Reponse2  TEXT,
            Reponse3  TEXT,
            Reponse4  TEXT,
            Reponse5  TEXT);
        CREATE TABLE Votants(
            Id        INTEGER PRIMARY KEY,
            Pseudo    TEXT NOT NULL,
            PseudoCle TEXT NOT NULL,
            DateVote  TEXT,
            HeureVote TEXT,
            choix     INTEGER);
        CREATE UNIQUE INDEX Votants_PseudoCle ON Votants(PseudoCle);
    )sql");
}

} // namespace zq::schema
