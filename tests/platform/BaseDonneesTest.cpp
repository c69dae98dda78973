/*
 * Exercises the BaseDonnees wrapper against real files in a temporary application folder provided
 * by test::AppliTemp. The fixture's OuvreScores builds the Scores file with the Scores schema only
 * when the file is absent, then opens it with the requested access, so repeated calls reach the
 * same data. Tests cover refused opens, bound values, nick lookup through the CleDuPseudo key,
 * transactions, read-only access, prepared statements, value conversions and error reporting. The
 * last two tests check the schema builders' tables and columns on fresh files.
 */
#include "platform/BaseDonnees.h"

#include "platform/Cp1252.h"
#include "platform/Fichiers.h"
#include "platform/SchemaBases.h"
#include "support/AppliTemp.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace zq;
namespace fs = std::filesystem;

namespace {

class BaseDonneesTest : public ::testing::Test {
protected:
    // A fresh Scores database, as the maker leaves it, opened for writing.
    std::unique_ptr<BaseDonnees> OuvreScores(BaseDonnees::Acces acces = BaseDonnees::Acces::LectureEcriture) {
        const std::string chemin = appli_.Fichier("Scores.qzd");
        if (!fs::exists(CheminSysteme(chemin))) {
            auto creation = BaseDonnees::Cree(chemin);
            EXPECT_TRUE(creation.base) << creation.erreur;
            schema::CreeSchemaScores(*creation.base);
        }
        auto ouverture = BaseDonnees::Ouvre(chemin, acces);
        EXPECT_TRUE(ouverture.base) << ouverture.erreur;
        return std::move(ouverture.base);
    }

    // PseudoCle is always filled with CleDuPseudo of the nick, the same key the lookup tests
    // search by. The tests expect a second row with an equal key to throw ErreurBase.
    static void Ajoute(BaseDonnees& base, const std::string& pseudo, std::int64_t score) {
        base.Execute("INSERT INTO Scores(Pseudo, PseudoCle, score) VALUES(?, ?, ?)",
                     {pseudo, CleDuPseudo(pseudo), score});
    }

    static std::int64_t NombreDeLignes(BaseDonnees& base) {
        // The optional row is dereferenced without a check because count(*) yields a row even on
        // an empty table.
        return base.PremiereLigne("SELECT count(*) FROM Scores")->Entier(0);
    }

    test::AppliTemp appli_;
};

// Both access modes must report fichierAbsent with a non-empty message, and neither may leave a
// file behind.
TEST_F(BaseDonneesTest, FichierAbsentRefuseEtJamaisCree) {
    for (auto acces : {BaseDonnees::Acces::LectureSeule, BaseDonnees::Acces::LectureEcriture}) {
        const auto ouverture = BaseDonnees::Ouvre(appli_.Fichier("Scores.qzd"), acces);
        EXPECT_FALSE(ouverture.base);
        EXPECT_TRUE(ouverture.fichierAbsent);
        EXPECT_FALSE(ouverture.erreur.empty());
        EXPECT_FALSE(fs::exists(CheminSysteme(appli_.Fichier("Scores.qzd"))));
    }
    // A folder of that name is no database file either.
    fs::create_directory(CheminSysteme(appli_.Fichier("Votes.mdb")));
    // A directory at the database path is reported as fichierAbsent, the same as no entry at all.
    EXPECT_TRUE(BaseDonnees::Ouvre(appli_.Fichier("Votes.mdb"), BaseDonnees::Acces::LectureEcriture).fichierAbsent);
}

TEST_F(BaseDonneesTest, FichierQuiNestPasUneBaseRefuseEtIntact) {
    // 2048 bytes of 'x' form a file that exists but is no database. It must come back byte for
    // byte, so a refused open may not rewrite or truncate it, and fichierAbsent stays false.
    const std::string contenu(2048, 'x');
    appli_.Ecrit("Motus.qzd", contenu);
    const auto ouverture = BaseDonnees::Ouvre(appli_.Fichier("Motus.qzd"), BaseDonnees::Acces::LectureSeule);
    EXPECT_FALSE(ouverture.base);
    EXPECT_FALSE(ouverture.fichierAbsent);
    EXPECT_FALSE(ouverture.erreur.empty());
    EXPECT_EQ(appli_.Lit("Motus.qzd"), contenu);
}

TEST_F(BaseDonneesTest, NomDeFichierSansCasseEtCreationQuiNEcrasePas) {
    OuvreScores();
    // The path is written in another letter case, joined with a backslash, and still opens the
    // file made as Scores.qzd.
    EXPECT_TRUE(BaseDonnees::Ouvre(appli_.Chemin() + "\\scores.QZD", BaseDonnees::Acces::LectureSeule).base);

    // Creating the file under another casing of an existing name fails instead of overwriting it;
    // the reopen below proves the Scores table survived.
    const auto creation = BaseDonnees::Cree(appli_.Fichier("SCORES.qzd"));
    EXPECT_FALSE(creation.base);
    auto base = OuvreScores();
    EXPECT_TRUE(base->TableExiste("Scores"));
}

TEST_F(BaseDonneesTest, ValeursLieesStockeesTellesQuelles) {
    auto base = OuvreScores();
    // The texts cover quotes, SQL fragments, placeholder-like tokens, non-ASCII bytes and an
    // embedded NUL. The NUL text gives its length 10 explicitly, otherwise the literal would stop
    // at the NUL.
    const std::string textes[] = {
        "O'Neil",
        "x' OR '1'='1",
        "'); DROP TABLE Scores; --",
        "\"guillemets\" ; ?1 :a @b $c",
        "Élodie € œ \x81 \x9D"_cp,
        std::string("nul\0dedans", 10),
    };
    for (const auto& t : textes) Ajoute(*base, t, 1);

    EXPECT_TRUE(base->TableExiste("Scores"));
    // The table still exists and the count equals the six texts, so none of them was run as SQL.
    EXPECT_EQ(NombreDeLignes(*base), static_cast<std::int64_t>(std::size(textes)));
    for (const auto& t : textes) {
        const auto lignes = base->Lignes("SELECT Pseudo FROM Scores WHERE Pseudo = ?", {t});
        // ASSERT keeps a missing row from indexing lignes[0]. The message goes through
        // Cp1252VersUtf8 for the test output.
        ASSERT_EQ(lignes.size(), 1u) << Cp1252VersUtf8(t);
        EXPECT_EQ(lignes[0].Texte(0), t);
    }
    // The injection text matches only itself.
    EXPECT_FALSE(base->PremiereLigne("SELECT 1 FROM Scores WHERE Pseudo = ?", {std::string("' OR '1'='1")}));
}

// Expected keys upper-case the letters, e.g. "bob" gives "BOB". The last case keeps ß, µ, ÷, the
// digit, '_' and the quote unchanged and changes only x to X.
TEST_F(BaseDonneesTest, CleDuPseudoSurLaTableCp1252) {
    const std::pair<std::string, std::string> cas[] = {
        {"bob", "BOB"},
        {"élodie"_cp, "ÉLODIE"_cp},
        {"ÉLODIE"_cp, "ÉLODIE"_cp},
        {"çàùÿœšž"_cp, "ÇÀÙŸŒŠŽ"_cp},
        {"ß µ ÷ 1_x'"_cp, "ß µ ÷ 1_X'"_cp},
    };
    for (const auto& [pseudo, cle] : cas) EXPECT_EQ(CleDuPseudo(pseudo), cle) << Cp1252VersUtf8(pseudo);
}

TEST_F(BaseDonneesTest, RechercheDePseudoSansCasseParLaCle) {
    auto base = OuvreScores();
    Ajoute(*base, "Élodie"_cp, 7);
    Ajoute(*base, "Bob", 3);

    // Three spellings of one nick all reduce to the same key and find the single stored row.
    for (const std::string& cherche : {"élodie"_cp, "ÉLODIE"_cp, "éLoDiE"_cp}) {
        const auto ligne =
            base->PremiereLigne("SELECT Pseudo, score FROM Scores WHERE PseudoCle = ?", {CleDuPseudo(cherche)});
        ASSERT_TRUE(ligne) << Cp1252VersUtf8(cherche);
        EXPECT_EQ(ligne->Texte(0), "Élodie"_cp); // the first writer's spelling
        EXPECT_EQ(ligne->Entier(1), 7);
    }
    // Accents are not folded: ELODIE is another nick.
    EXPECT_FALSE(base->PremiereLigne("SELECT 1 FROM Scores WHERE PseudoCle = ?", {CleDuPseudo("ELODIE")}));
    // One row per key.
    EXPECT_THROW(Ajoute(*base, "éLODIE"_cp, 1), ErreurBase);
    EXPECT_EQ(NombreDeLignes(*base), 2);
}

TEST_F(BaseDonneesTest, TransactionToutOuRien) {
    auto base = OuvreScores();
    {
        // The transaction is destroyed without Valide, so both inserts are undone.
        Transaction t(*base);
        Ajoute(*base, "a", 1);
        Ajoute(*base, "b", 2);
    } // not validated
    EXPECT_EQ(NombreDeLignes(*base), 0);

    try {
        // "A" collides with "a" on PseudoCle, so the throw skips Valide, and the unwinding
        // destructor also rolls back the "a" row.
        Transaction t(*base);
        Ajoute(*base, "a", 1);
        Ajoute(*base, "A", 2); // same key: fails halfway
        t.Valide();
    } catch (const ErreurBase&) {}
    EXPECT_EQ(NombreDeLignes(*base), 0);

    {
        Transaction t(*base);
        Ajoute(*base, "a", 1);
        Ajoute(*base, "b", 2);
        t.Valide();
    }
    EXPECT_EQ(NombreDeLignes(*base), 2);
    // Validated work survives a reopening.
    base.reset();
    EXPECT_EQ(NombreDeLignes(*OuvreScores(BaseDonnees::Acces::LectureSeule)), 2);
}

TEST_F(BaseDonneesTest, LectureSeuleRefuseLesEcritures) {
    // The temporary writable handle inserts one row and is destroyed at the end of this statement,
    // before the read-only open.
    Ajoute(*OuvreScores(), "a", 1);
    auto base = OuvreScores(BaseDonnees::Acces::LectureSeule);
    EXPECT_THROW(Ajoute(*base, "b", 1), ErreurBase);
    EXPECT_EQ(NombreDeLignes(*base), 1);
}

TEST_F(BaseDonneesTest, RequetePrepareeReutiliseeEtOrdreDeLaTable) {
    auto base = OuvreScores();
    // One statement serves three rows: Lie binds the values, Suivante returns false because an
    // INSERT yields no row, and Reinitialise readies it for the next Lie. Valeur{} binds NULL.
    Requete ajout = base->Prepare("INSERT INTO Scores(Pseudo, PseudoCle, score, ScoreMotus) VALUES(?, ?, ?, ?)");
    for (const std::string p : {"zoe", "adam", "marc"}) {
        ajout.Lie({p, CleDuPseudo(p), std::int64_t{5}, Valeur{}});
        EXPECT_FALSE(ajout.Suivante());
        ajout.Reinitialise();
    }
    // Execute returns the number of changed rows. Only zoe and marc have keys other than ADAM, so
    // it returns 2, and each of those scores goes from 5 to 7.
    EXPECT_EQ(base->Execute("UPDATE Scores SET score = score + ? WHERE PseudoCle <> ?", {2, "ADAM"}), 2);

    const auto lignes = base->Lignes("SELECT Pseudo, score, ScoreMotus FROM Scores ORDER BY Id");
    ASSERT_EQ(lignes.size(), 3u);
    EXPECT_EQ(lignes[0].Texte(0), "zoe");
    EXPECT_EQ(lignes[1].Texte(0), "adam");
    EXPECT_EQ(lignes[2].Texte(0), "marc");
    EXPECT_EQ(lignes[0].Entier(1), 7);
    EXPECT_EQ(lignes[1].Entier(1), 5);
    EXPECT_TRUE(lignes[0].EstNul(2)); // explicit NULL, not the default
    // A NULL column reads as 0 through Entier and as "" through Texte.
    EXPECT_EQ(lignes[0].Entier(2), 0);
    EXPECT_EQ(lignes[0].Texte(2), "");
}

TEST_F(BaseDonneesTest, LectureDesValeurs) {
    auto base = OuvreScores();
    const auto l = base->PremiereLigne("SELECT NULL, 42, 2.5, '12abc', ' -7', 'x', -3.9");
    ASSERT_TRUE(l);
    EXPECT_TRUE(l->EstNul(0));
    // Index 99 lies past the last column; the test expects it to read as null and 0 rather than
    // fail.
    EXPECT_TRUE(l->EstNul(99));
    EXPECT_EQ(l->Entier(0), 0);
    EXPECT_EQ(l->Entier(1), 42);
    EXPECT_EQ(l->Texte(1), "42");
    // The expected integers truncate toward zero (2.5 gives 2, -3.9 gives -3). They take leading
    // numeric text ('12abc' gives 12, ' -7' gives -7) and give 0 for 'x'.
    EXPECT_EQ(l->Entier(2), 2);
    EXPECT_EQ(l->Texte(2), "2.5");
    EXPECT_EQ(l->Entier(3), 12);
    EXPECT_EQ(l->Entier(4), -7);
    EXPECT_EQ(l->Entier(5), 0);
    EXPECT_EQ(l->Entier(6), -3);
    EXPECT_EQ(l->Entier(99), 0);
}

TEST_F(BaseDonneesTest, ErreursSignaleesParErreurBase) {
    auto base = OuvreScores();
    // The missing table is reported at Prepare, before any step.
    EXPECT_THROW(base->Prepare("SELECT * FROM TableAbsente"), ErreurBase);
    EXPECT_THROW(base->Execute("INSERT INTO Scores(Pseudo) VALUES(?)", {Valeur{}}), ErreurBase); // NOT NULL
    EXPECT_THROW(base->Execute("SELECT ?", {1, 2}), ErreurBase);                                 // too many values
    // Colonnes on an unknown table returns an empty list instead of throwing.
    EXPECT_TRUE(base->Colonnes("TableAbsente").empty());
}

TEST(SchemaBases, TablesEtColonnes) {
    test::AppliTemp appli;
    struct Cas {
        void (*cree)(BaseDonnees&);
        std::string table;
        std::vector<std::string> colonnes;
    };
    // Each case runs one builder in its own new file and compares the column names in order.
    // CreeSchemaVotes appears twice because it makes both vote tables.
    const Cas cas[] = {
        {schema::CreeSchemaScores, "Scores", {"Id", "Pseudo", "PseudoCle", "score", "ScoreMotus"}},
        {schema::CreeSchemaMotus, "motus", {"Numéro", "6lettres", "7lettres", "8lettres", "dico6", "dico7", "dico8"}},
        {schema::CreeSchemaVotes,
         "Objetduvote",
         {"Id", "Question", "Reponse1", "Reponse2", "Reponse3", "Reponse4", "Reponse5"}},
        {schema::CreeSchemaVotes, "Votants", {"Id", "Pseudo", "PseudoCle", "DateVote", "HeureVote", "choix"}},
    };
    int n = 0;
    for (const auto& c : cas) {
        auto creation = BaseDonnees::Cree(appli.Fichier("base" + std::to_string(n++)));
        ASSERT_TRUE(creation.base) << creation.erreur;
        c.cree(*creation.base);
        EXPECT_EQ(creation.base->Colonnes(c.table), c.colonnes) << c.table;
    }
    // For word length 7 the expected column name comes back in double quotes, while the dico
    // column for 8 is bare. Lengths 5 and 9 give empty strings.
    EXPECT_EQ(schema::ColonneMotsMotus(7), "\"7lettres\"");
    EXPECT_EQ(schema::ColonneDicoMotus(8), "dico8");
    EXPECT_TRUE(schema::ColonneMotsMotus(5).empty());
    EXPECT_TRUE(schema::ColonneDicoMotus(9).empty());
}

TEST(SchemaBases, NouvelleLigneDeScoresAZeroDansLAutreCompteur) {
    test::AppliTemp appli;
    auto base = std::move(BaseDonnees::Cree(appli.Fichier("Scores.qzd")).base);
    ASSERT_TRUE(base);
    schema::CreeSchemaScores(*base);
    // The insert gives no value for score, and the test expects it stored as 0, not NULL, next to
    // the explicit ScoreMotus of 4.
    base->Execute("INSERT INTO Scores(Pseudo, PseudoCle, ScoreMotus) VALUES(?, ?, ?)", {"a", "A", 4});
    const auto l = base->PremiereLigne("SELECT score, ScoreMotus FROM Scores");
    ASSERT_TRUE(l);
    EXPECT_FALSE(l->EstNul(0));
    EXPECT_EQ(l->Entier(0), 0);
    EXPECT_EQ(l->Entier(1), 4);
}

} // namespace
