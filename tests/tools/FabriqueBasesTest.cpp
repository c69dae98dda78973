/*
 * Exercises the database-making tool through its library functions and through its command-line
 * entry point. The tests cover PlieMot folding, then the checks made by LitDictionnaire and
 * LitListeCibles, then Principal runs that make, keep or refuse the three databases. The fixture
 * writes every input into a temporary folder held by dossier_ and runs Principal with captured
 * output and error streams. It then reopens the made databases read-only to check their schema and
 * rows. The last test starts the built program as a separate process and checks its exit code and
 * standard error.
 */
#include "Fabrique.h"

#include "platform/BaseDonnees.h"
#include "platform/SchemaBases.h"
#include "support/AppliTemp.h"

#include <QProcess>
#include <QStringList>

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

using namespace zq;
using namespace zq::fabrique;
namespace fs = std::filesystem;

namespace {

// A small dictionary in UTF-8, with the entries a real word list holds that must be left out.
const char* const kDicoUtf8 = "maison\nmardis\nécoles\njardin\nmaison\n"
                              "fenêtre\nchâteau\ncœurs\n"
                              "éléphant\nchocolat\n"
                              "abat-jour\naujourd'hui\nac.\nété\nanticonstitutionnel\n";

class FabriqueTest : public ::testing::Test {
protected:
    // Every path a test builds lies under the fixture's temporary folder.
    fs::path Chemin(const std::string& nom) const { return fs::path(dossier_.Chemin()) / nom; }

    // Writes the three lists under the names LitListesMotus looks for, built by NomListeCibles,
    // and returns the folder to pass after --listes.
    fs::path EcritListes(const std::string& l6, const std::string& l7, const std::string& l8) {
        fs::create_directories(Chemin("listes"));
        dossier_.Ecrit("listes/motus6.txt", l6);
        dossier_.Ecrit("listes/motus7.txt", l7);
        dossier_.Ecrit("listes/motus8.txt", l8);
        return Chemin("listes");
    }
    // Valid lists mixing CRLF and LF endings, with a blank line after FIN in the 8-letter list;
    // LitListeCibles accepts all of these, and every word is in the Dico() dictionary.
    fs::path BonnesListes() {
        return EcritListes("MAISON\r\nJARDIN\r\nFIN\r\n", "FENETRE\nFIN\n", "ELEPHANT\r\nFIN\r\n\r\n");
    }

    // Its lines fold to five distinct 6-letter, two 7-letter and two 8-letter words; the
    // duplicate, the rejected lines and the words of other lengths are dropped.
    fs::path Dico() {
        dossier_.Ecrit("french", kDicoUtf8);
        return Chemin("french");
    }

    // Clears both capture streams first, so each check after a call sees only that call's output.
    int Lance(std::vector<std::string> arguments) {
        sortie_.str({});
        erreurs_.str({});
        return Principal(arguments, sortie_, erreurs_);
    }

    // EXPECT_TRUE records a failure with the engine's message but does not stop the test; the
    // returned pointer is then null.
    std::unique_ptr<BaseDonnees> Ouvre(const std::string& nom) {
        auto ouverture = BaseDonnees::Ouvre((Chemin("dest") / nom).string(), BaseDonnees::Acces::LectureSeule);
        EXPECT_TRUE(ouverture.base) << nom << ": " << ouverture.erreur;
        return std::move(ouverture.base);
    }

    // The answer list of a length, read as the game counts it: rows in order until "FIN".
    static std::vector<std::string> ListeDuJeu(BaseDonnees& base, int longueur) {
        // Rows are read in Numéro order; a list with no FIN row is itself a failure, reported
        // after collecting every row.
        std::vector<std::string> mots;
        const std::string sql = "SELECT " + std::string(schema::ColonneMotsMotus(longueur)) + " FROM motus ORDER BY " +
                                std::string(schema::kColonneNumero);
        for (const auto& l : base.Lignes(sql)) {
            if (l.Texte(0) == "FIN") return mots;
            mots.push_back(l.Texte(0));
        }
        ADD_FAILURE() << "no FIN in the list of " << longueur;
        return mots;
    }

    // The dictionary column is chosen by the word's length, so a 7-letter word is searched only
    // among 7-letter words.
    static bool DansLeDico(BaseDonnees& base, const std::string& mot) {
        const std::string sql =
            "SELECT 1 FROM motus WHERE " + std::string(schema::ColonneDicoMotus(static_cast<int>(mot.size()))) + " = ?";
        return base.PremiereLigne(sql, {mot}).has_value();
    }

    test::AppliTemp dossier_;
    std::ostringstream sortie_;
    std::ostringstream erreurs_;
};

// An empty expectation means PlieMot rejects the word: hyphens, apostrophes, dots, spaces, digits,
// Greek letters and the empty input all give "".
TEST(PlieMot, AccentsLigaturesEtMotsComposes) {
    const std::pair<std::u32string, std::string> cas[] = {
        {U"maison", "MAISON"},
        {U"écoles", "ECOLES"},
        {U"fenêtre", "FENETRE"},
        {U"naïveté", "NAIVETE"},
        {U"cœur", "COEUR"},
        {U"Ærø", "AERO"},
        {U"ÇÀÙŸ", "CAUY"},
        {U"abat-jour", ""},
        {U"aujourd'hui", ""},
        {U"ac.", ""},
        {U"deux mots", ""},
        {U"mot2", ""},
        {U"πλ", ""},
        {U"", ""},
    };
    for (const auto& [mot, plie] : cas) EXPECT_EQ(PlieMot(mot), plie) << plie;
}

// MAISON appears twice in kDicoUtf8 but once in Mots(6), and each list comes out sorted.
TEST_F(FabriqueTest, DictionnaireUtf8OuLatin1PlieEtSansDoublon) {
    std::string erreur;
    const auto utf8 = LitDictionnaire(Dico(), erreur);
    ASSERT_TRUE(utf8) << erreur;
    EXPECT_EQ(utf8->Mots(6), (std::vector<std::string>{"COEURS", "ECOLES", "JARDIN", "MAISON", "MARDIS"}));
    EXPECT_EQ(utf8->Mots(7), (std::vector<std::string>{"CHATEAU", "FENETRE"}));
    EXPECT_EQ(utf8->Mots(8), (std::vector<std::string>{"CHOCOLAT", "ELEPHANT"}));
    EXPECT_TRUE(utf8->Contient("MAISON"));
    EXPECT_TRUE(utf8->Contient("COEURS"));
    // Contient compares folded capitals exactly, so a lowercase word is not found.
    EXPECT_FALSE(utf8->Contient("maison"));

    // The same list in Latin-1 (not valid UTF-8) gives the same words.
    dossier_.Ecrit("latin1", "maison\r\nmardis\r\ncoeurs\r\n\xE9"
                             "coles\r\njardin\r\nfen\xEAtre\r\nch\xE2teau\r\n\xE9l\xE9phant\r\nchocolat\r\n");
    // These bytes do not decode as UTF-8, so LitDictionnaire falls back to Latin-1; the CRLF
    // endings are stripped as well.
    const auto latin1 = LitDictionnaire(Chemin("latin1"), erreur);
    ASSERT_TRUE(latin1) << erreur;
    for (int l = 6; l <= 8; ++l) EXPECT_EQ(latin1->Mots(l), utf8->Mots(l)) << l;
}

TEST_F(FabriqueTest, DictionnaireAbsentOuIncompletRefuse) {
    std::string erreur;
    // The error for a missing file names its path.
    EXPECT_FALSE(LitDictionnaire(Chemin("absent"), erreur));
    EXPECT_NE(erreur.find("absent"), std::string::npos);
    dossier_.Ecrit("court", "maison\nfenetre\n");
    // A file with only 6- and 7-letter words fails on the first empty length, here 8.
    EXPECT_FALSE(LitDictionnaire(Chemin("court"), erreur));
    EXPECT_NE(erreur.find("8 letters"), std::string::npos) << erreur;
}

TEST_F(FabriqueTest, ListesCiblesVerifiees) {
    std::string erreur;
    const auto dico = LitDictionnaire(Dico(), erreur);
    ASSERT_TRUE(dico);
    struct Cas {
        const char* contenu;
        std::vector<std::string> mots;
        const char* faute; // nullptr: no fault
    };
    // Only the first fault is checked, and it must name the file. A blank line before FIN is a
    // fault, blank lines after it are not, and FIN needs no trailing newline.
    const Cas cas[] = {
        {"MAISON\r\nJARDIN\r\nFIN\r\n", {"MAISON", "JARDIN"}, nullptr},
        {"MAISON\nFIN", {"MAISON"}, nullptr},
        {"MAISON\nFIN\n\n\r\n", {"MAISON"}, nullptr},
        {"MAISON\nJARDIN\n", {"MAISON", "JARDIN"}, "does not end with the line FIN"},
        {"MAISON\nFIN\nJARDIN\n", {"MAISON"}, ":3: text after the line FIN"},
        {"MAISONS\nFIN\n", {}, "\"MAISONS\" is not a word of 6 capital letters"},
        {"maison\nFIN\n", {}, "\"maison\" is not a word of 6"},
        {"MAISON \nFIN\n", {}, "is not a word of 6"},
        {"\nMAISON\nFIN\n", {"MAISON"}, ":1: \"\" is not a word"},
        {"\xC9"
         "COLES\nFIN\n",
         {},
         "is not a word of 6"},
        {"BATEAU\nFIN\n", {}, ":1: BATEAU is not in the dictionary"},
        {"MAISON\nMAISON\nFIN\n", {"MAISON"}, ":2: MAISON is already in the list"},
        {"FIN\n", {}, "the list holds no word"},
        {"fin\n", {}, "not a word"},
    };
    for (const auto& c : cas) {
        dossier_.Ecrit("motus6.txt", c.contenu);
        std::vector<std::string> fautes;
        // Words before or after a faulty line still come back, because a fault drops only its own
        // line, as the blank-first-line case shows.
        const auto mots = LitListeCibles(Chemin("motus6.txt"), 6, *dico, fautes);
        EXPECT_EQ(mots, c.mots) << c.contenu;
        if (c.faute) {
            ASSERT_FALSE(fautes.empty()) << c.contenu;
            EXPECT_NE(fautes[0].find(c.faute), std::string::npos) << fautes[0];
            EXPECT_NE(fautes[0].find("motus6.txt"), std::string::npos) << fautes[0];
        } else {
            EXPECT_TRUE(fautes.empty()) << c.contenu << (fautes.empty() ? "" : fautes[0]);
        }
    }
    std::vector<std::string> fautes;
    // An unreadable file gives exactly one fault.
    LitListeCibles(Chemin("absente.txt"), 6, *dico, fautes);
    EXPECT_EQ(fautes.size(), 1u);
}

TEST_F(FabriqueTest, FabriqueLesTroisBases) {
    // One run makes all three databases, with nothing reported on the error stream.
    ASSERT_EQ(Lance({"--listes", BonnesListes().string(), "--dico", Dico().string(), Chemin("dest").string()}), 0)
        << erreurs_.str();
    EXPECT_TRUE(erreurs_.str().empty()) << erreurs_.str();

    auto scores = Ouvre("Scores.qzd");
    EXPECT_EQ(scores->Colonnes("Scores"),
              (std::vector<std::string>{"Id", "Pseudo", "PseudoCle", "score", "ScoreMotus"}));
    // Scores and Votes are made with their schema only, so their tables start empty.
    EXPECT_EQ(scores->PremiereLigne("SELECT count(*) FROM Scores")->Entier(0), 0);

    auto votes = Ouvre("Votes.mdb");
    EXPECT_TRUE(votes->TableExiste("Objetduvote"));
    EXPECT_TRUE(votes->TableExiste("Votants"));
    EXPECT_EQ(
        votes->PremiereLigne("SELECT (SELECT count(*) FROM Objetduvote) + (SELECT count(*) FROM Votants)")->Entier(0),
        0);

    auto motus = Ouvre("Motus.qzd");
    EXPECT_EQ(motus->Colonnes("motus"),
              (std::vector<std::string>{"Numéro", "6lettres", "7lettres", "8lettres", "dico6", "dico7", "dico8"}));
    EXPECT_EQ(ListeDuJeu(*motus, 6), (std::vector<std::string>{"MAISON", "JARDIN"}));
    EXPECT_EQ(ListeDuJeu(*motus, 7), (std::vector<std::string>{"FENETRE"}));
    EXPECT_EQ(ListeDuJeu(*motus, 8), (std::vector<std::string>{"ELEPHANT"}));
    // The n-th word of each list is in row n; rows after "FIN" are empty.
    const auto rang2 =
        motus->PremiereLigne(R"(SELECT "6lettres", "7lettres", "8lettres" FROM motus WHERE "Numéro" = ?)", {2});
    ASSERT_TRUE(rang2);
    EXPECT_EQ(rang2->Texte(0), "JARDIN");
    EXPECT_EQ(rang2->Texte(1), "FIN");
    EXPECT_EQ(rang2->Texte(2), "FIN");
    // Row 4 lies past FIN for the 6-letter list (MAISON, JARDIN, FIN) but exists for the
    // dictionary columns, so its answer cell is null.
    EXPECT_TRUE(motus->PremiereLigne(R"(SELECT "6lettres" FROM motus WHERE "Numéro" = 4)")->EstNul(0));
    // Every dictionary word of each length is stored, not only the answers.
    for (const std::string mot : {"MAISON", "MARDIS", "ECOLES", "JARDIN", "FENETRE", "CHATEAU", "ELEPHANT", "CHOCOLAT"})
        EXPECT_TRUE(DansLeDico(*motus, mot)) << mot;
    EXPECT_FALSE(DansLeDico(*motus, "BATEAU"));
    // Nothing left over besides the three databases.
    int fichiers = 0;
    // Counts every entry, so a leftover temporary file would raise the count above 3.
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(Chemin("dest"))) ++fichiers;
    EXPECT_EQ(fichiers, 3);
}

// A second run keeps the existing Scores.qzd with its row, makes only the deleted Votes.mdb, and
// never reads the lists because Motus.qzd exists.
TEST_F(FabriqueTest, NeRemplaceJamaisUneBaseExistante) {
    const std::vector<std::string> arguments = {"--listes", BonnesListes().string(), "--dico", Dico().string(),
                                                Chemin("dest").string()};
    ASSERT_EQ(Lance(arguments), 0) << erreurs_.str();
    {
        auto ouverture =
            BaseDonnees::Ouvre((Chemin("dest") / "Scores.qzd").string(), BaseDonnees::Acces::LectureEcriture);
        ASSERT_TRUE(ouverture.base);
        // A row that would vanish if Scores.qzd were made again.
        ouverture.base->Execute("INSERT INTO Scores(Pseudo, PseudoCle, score) VALUES(?, ?, ?)", {"Bob", "BOB", 12});
    }
    fs::remove(Chemin("dest") / "Votes.mdb");
    // Lists gone bad: Motus.qzd exists, so they are not read and the missing file is made.
    EcritListes("BATEAU\nFIN\n", "FIN\n", "");
    ASSERT_EQ(Lance(arguments), 0) << erreurs_.str();
    EXPECT_NE(sortie_.str().find("Scores.qzd exists: kept"), std::string::npos) << sortie_.str();
    EXPECT_NE(sortie_.str().find("Votes.mdb made"), std::string::npos) << sortie_.str();
    EXPECT_EQ(Ouvre("Scores.qzd")->PremiereLigne("SELECT score FROM Scores WHERE PseudoCle = 'BOB'")->Entier(0), 12);
    EXPECT_TRUE(Ouvre("Votes.mdb")->TableExiste("Votants"));
}

TEST_F(FabriqueTest, ListeFausseRefuseeSansRienFabriquer) {
    const auto dico = Dico().string();
    // Two lists are faulty: the 6-letter one holds a word outside the dictionary, and the 8-letter
    // one has no FIN line.
    const auto listes = EcritListes("MAISON\nBATEAU\nFIN\n", "FENETRE\nFIN\n", "ELEPHANT\n");
    EXPECT_EQ(Lance({"--listes", listes.string(), "--dico", dico, Chemin("dest").string()}), 1);
    // Faults from different lists are all reported in one run.
    EXPECT_NE(erreurs_.str().find("BATEAU is not in the dictionary"), std::string::npos) << erreurs_.str();
    EXPECT_NE(erreurs_.str().find("motus8.txt: the list does not end with the line FIN"), std::string::npos)
        << erreurs_.str();
    EXPECT_NE(erreurs_.str().find("Motus.qzd not made"), std::string::npos);
    // The lists are checked before any file is made, so not even the temporary file is left.
    for (const char* nom : {"Scores.qzd", "Motus.qzd", "Votes.mdb", "Motus.qzd.tmp"})
        EXPECT_FALSE(fs::exists(Chemin("dest") / nom)) << nom;

    // --verifie needs no destination and returns 1 on faults, 0 on good lists.
    EXPECT_EQ(Lance({"--verifie", "--listes", listes.string(), "--dico", dico}), 1);
    EXPECT_EQ(Lance({"--verifie", "--listes", BonnesListes().string(), "--dico", dico}), 0) << erreurs_.str();
    // A missing dictionary fails with exit code 1, and the message names the package to install.
    EXPECT_EQ(Lance({"--listes", listes.string(), "--dico", Chemin("absent").string(), Chemin("dest").string()}), 1);
    EXPECT_NE(erreurs_.str().find("wfrench"), std::string::npos);
}

TEST_F(FabriqueTest, ArgumentsIncorrects) {
    // Covers no arguments, no --listes, a missing destination, --listes without its value, two
    // destinations, --verifie with a destination, and an unknown option.
    const std::vector<std::vector<std::string>> cas = {
        {},
        {Chemin("dest").string()},
        {"--listes", "x"},
        {"--listes"},
        {"--listes", "x", "a", "b"},
        {"--verifie", "--listes", "x", "dest"},
        {"--inconnu", "--listes", "x", "dest"},
    };
    for (const auto& arguments : cas) {
        EXPECT_EQ(Lance(arguments), 2);
        EXPECT_NE(erreurs_.str().find("usage"), std::string::npos);
    }
    // Usage errors return before the destination folder is created.
    EXPECT_FALSE(fs::exists(Chemin("dest")));
}

// The project's own lists against the dictionary the build uses.
TEST_F(FabriqueTest, ListesDuProjetDansLeDictionnaire) {
    // Skipped when the system dictionary is absent; otherwise each shipped list must hold at least
    // 200 answers, each found in the stored dictionary.
    if (!fs::exists(ZQ_DICO_MOTUS)) GTEST_SKIP() << ZQ_DICO_MOTUS << " missing (package wfrench)";
    ASSERT_EQ(Lance({"--listes", ZQ_LISTES_MOTUS, "--dico", ZQ_DICO_MOTUS, Chemin("dest").string()}), 0)
        << erreurs_.str();
    auto motus = Ouvre("Motus.qzd");
    for (int l = 6; l <= 8; ++l) {
        const auto mots = ListeDuJeu(*motus, l);
        EXPECT_GE(mots.size(), 200u) << l;
        for (const auto& mot : mots) EXPECT_TRUE(DansLeDico(*motus, mot)) << mot;
    }
}

// The console program itself, as the build runs it.
TEST_F(FabriqueTest, ProgrammeExpliqueSonRefus) {
    QProcess programme;
    const auto lance = [&](const fs::path& listes) {
        // Runs ZQ_FABRIQUE_BASES with the same arguments Principal takes and returns its exit
        // code.
        programme.start(ZQ_FABRIQUE_BASES,
                        {"--listes", QString::fromStdString(listes.string()), "--dico",
                         QString::fromStdString(Dico().string()), QString::fromStdString(Chemin("dest").string())});
        // Waits up to 30 seconds; the exit code is read even when the wait times out.
        EXPECT_TRUE(programme.waitForFinished(30000));
        return programme.exitCode();
    };
    EXPECT_EQ(lance(EcritListes("MAISON\nBATEAU\nFIN\n", "FENETRE\nFIN\n", "ELEPHANT\nFIN\n")), 1);
    EXPECT_TRUE(programme.readAllStandardError().contains("BATEAU is not in the dictionary"));
    // The refused run leaves no Motus.qzd behind, so the next run with good lists makes it.
    EXPECT_FALSE(fs::exists(Chemin("dest") / "Motus.qzd"));
    EXPECT_EQ(lance(BonnesListes()), 0) << programme.readAllStandardError().toStdString();
    EXPECT_TRUE(fs::exists(Chemin("dest") / "Motus.qzd"));
}

} // namespace
