/*
 * Tests Scores over a BaseDonnees file built with the scores schema. Rows are found by nickname
 * without regard to case and hold two independent counters, one general and one for Motus. A Lot
 * batch is kept only when Valide is called, and a read-only base refuses writes by returning
 * false. The fixture attaches a BancSalle bench whose client, dialogs, pauses and clock record
 * what Scores does. The fixture creates the database file and opens a read-write Scores on it.
 * Later groups cover the SCORES and TOP messages, the import of an old scores.txt and the export
 * of a text file to the desktop.
 */
#include "games/Scores.h"

#include "platform/BaseDonnees.h"
#include "platform/Fichiers.h"
#include "platform/SchemaBases.h"
#include "support/AppliTemp.h"
#include "support/BancSalle.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>

using namespace zq;
namespace fs = std::filesystem;

namespace {

// Line end used in every expected message and file.
const std::string kCrLf = "\r\n";

// HOME points at a temporary folder while the object lives (the desktop is found from it).
class MaisonTemp {
public:
    // HOME and XDG_CONFIG_HOME are saved before they are changed, so the destructor can put back
    // exactly what was there.
    MaisonTemp() {
        Garde("HOME");
        Garde("XDG_CONFIG_HOME");
        ::setenv("HOME", dossier_.path().toUtf8().constData(), 1);
        ::unsetenv("XDG_CONFIG_HOME");
    }
    ~MaisonTemp() {
        for (const auto& [nom, valeur] : anciens_) {
            // A variable that was absent before the test is unset again rather than set to an
            // empty value.
            if (valeur) ::setenv(nom.c_str(), valeur->c_str(), 1);
            else ::unsetenv(nom.c_str());
        }
    }
    fs::path Chemin() const { return fs::path(dossier_.path().toStdString()); }

private:
    void Garde(const std::string& nom) {
        const char* v = std::getenv(nom.c_str());
        // std::nullopt marks a variable that did not exist, as opposed to one set to an empty
        // string.
        anciens_.emplace_back(nom, v ? std::optional<std::string>(v) : std::nullopt);
    }
    // The destructor body restores the environment before this member is destroyed and its folder
    // removed.
    QTemporaryDir dossier_;
    std::vector<std::pair<std::string, std::optional<std::string>>> anciens_;
};

std::string LitTout(const fs::path& chemin) {
    // Binary mode keeps the "\r\n" line ends exactly as written.
    std::ifstream f(chemin, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

struct ScoresTest : ::testing::Test {
    ScoresTest() {
        // The bench is attached before Scores is given its services and output.
        banc.Attache();
        {
            // The creating handle lives only inside this block, so it is released before the file
            // is opened again below.
            auto cree = BaseDonnees::Cree(Fichier());
            EXPECT_TRUE(cree.base) << cree.erreur;
            schema::CreeSchemaScores(*cree.base);
        }
        scores = std::make_unique<Scores>(Ouvre(BaseDonnees::Acces::LectureEcriture), banc.services, banc.sortie);
    }

    std::string Fichier() const { return appli.Fichier(std::string(schema::kFichierScores)); }
    std::unique_ptr<BaseDonnees> Ouvre(BaseDonnees::Acces acces) const {
        // A failed open is reported with its error text, and the null pointer is returned to the
        // caller.
        auto ouverture = BaseDonnees::Ouvre(Fichier(), acces);
        EXPECT_TRUE(ouverture.base) << ouverture.erreur;
        return std::move(ouverture.base);
    }
    // What the table holds, in table order.
    std::vector<std::string> Contenu() {
        std::vector<std::string> t;
        for (const auto& l : scores->LignesScores())
            t.push_back(l.Pseudo + "|" + std::to_string(l.score) + "|" + std::to_string(l.ScoreMotus));
        return t;
    }
    void Joueurs(const std::vector<std::pair<std::string, long>>& joueurs) {
        // An ASSERT here stops only this helper; the calling test keeps running.
        for (const auto& [pseudo, points] : joueurs) ASSERT_TRUE(scores->EnregistreScore(pseudo, points));
    }

    test::AppliTemp appli;
    test::BancSalle banc;
    std::unique_ptr<Scores> scores;
};

// ---- rows found by nickname ----

TEST_F(ScoresTest, PseudosSansEgardALaCasseEtPremiereGraphieGardee) {
    struct Cas {
        std::string ecrit;
        std::string lu;
        long attendu;
    };
    // Each case writes with one spelling and reads with another. Accented letters, the Œ ligature,
    // quotes and a 20-character nickname must all match their own row.
    const std::vector<Cas> cas = {
        {"Bob", "BOB", 5},
        {"Élodie"_cp, "élodie"_cp, 7},
        {"ŒDIPE"_cp, "œdipe"_cp, 3},
        {"O'Neil", "o'neil", 4},
        {"x' OR '1'='1", "X' OR '1'='1", 2},
        {"abcdefghijklmnopqrst", "ABCDEFGHIJKLMNOPQRST", 9},
    };
    for (const Cas& c : cas) {
        ASSERT_TRUE(scores->EnregistreScore(c.ecrit, c.attendu)) << c.ecrit;
        EXPECT_EQ(scores->LitScore(c.lu), c.attendu) << c.lu;
        EXPECT_EQ(scores->LitScoreMotus(c.lu), 0) << c.lu;
    }
    // A second writer in other letters updates the same row; the first spelling stays.
    ASSERT_TRUE(scores->EnregistreScore("BOB", 6));
    ASSERT_TRUE(scores->AjouteScoreMotus("bob", 2));
    EXPECT_EQ(scores->LitScore("Bob"), 6);
    EXPECT_EQ(scores->LitScoreMotus("BoB"), 2);
    // Only whole nicknames match: neither "Bobby" nor "O" finds Bob.
    EXPECT_EQ(scores->LitScore("Bobby"), 0);
    EXPECT_EQ(scores->LitScore("O"), 0);

    // One row per distinct nickname, in insertion order, so the count equals the number of cases.
    const auto lignes = Contenu();
    ASSERT_EQ(lignes.size(), cas.size());
    EXPECT_EQ(lignes[0], "Bob|6|2");
    EXPECT_EQ(lignes[1], "Élodie|7|0"_cp);
    // The quoted nickname is stored and listed exactly as written.
    EXPECT_EQ(lignes[4], "x' OR '1'='1|2|0");
}

TEST_F(ScoresTest, LesDeuxCompteursSontIndependants) {
    // A first right answer creates the row with a Motus score of 0.
    ASSERT_TRUE(scores->EnregistreScore("Paul", scores->LitScore("Paul") + 3));
    EXPECT_EQ(Contenu(), (std::vector<std::string>{"Paul|3|0"}));
    // Then Motus letters: the Motus score equals those points.
    ASSERT_TRUE(scores->AjouteScoreMotus("Paul", 4));
    ASSERT_TRUE(scores->AjouteScoreMotus("paul", 5));
    EXPECT_EQ(scores->LitScoreMotus("Paul"), 9);
    EXPECT_EQ(scores->LitScore("Paul"), 3);
    // A new player through Motus starts at the points.
    ASSERT_TRUE(scores->AjouteScoreMotus("Zoé"_cp, 8));
    ASSERT_TRUE(scores->EnregistreScoreMotus("Anne", 11));
    // EnregistreScoreMotus replaces the value (Paul's 9 becomes 1), while AjouteScoreMotus adds to
    // it.
    ASSERT_TRUE(scores->EnregistreScoreMotus("Paul", 1));
    EXPECT_EQ(Contenu(), (std::vector<std::string>{"Paul|3|1", "Zoé|0|8"_cp, "Anne|0|11"}));
}

TEST_F(ScoresTest, CompteursVidesLusCommeZero) {
    {
        auto autre = Ouvre(BaseDonnees::Acces::LectureEcriture);
        // A second handle inserts a row whose two counters are NULL; it is released at the end of
        // the block, before Scores reads the row.
        autre->Execute("INSERT INTO Scores(Pseudo, PseudoCle, score, ScoreMotus) VALUES(?, ?, NULL, NULL)",
                       {std::string("Vide"), CleDuPseudo("Vide")});
    }
    EXPECT_EQ(scores->LitScore("vide"), 0);
    EXPECT_EQ(scores->LitScoreMotus("vide"), 0);
    // Adding 2 to a NULL counter gives 2.
    ASSERT_TRUE(scores->AjouteScoreMotus("VIDE", 2));
    EXPECT_EQ(scores->LitScoreMotus("vide"), 2);
}

TEST_F(ScoresTest, EffaceScoresVideLaTableMemeVide) {
    // Clearing an empty table still succeeds.
    EXPECT_TRUE(scores->EffaceScores());
    Joueurs({{"a", 1}, {"b", 2}});
    ASSERT_TRUE(scores->AjouteScoreMotus("c", 3));
    EXPECT_TRUE(scores->EffaceScores());
    EXPECT_TRUE(Contenu().empty());
    EXPECT_EQ(scores->LitScore("a"), 0);
    Joueurs({{"d", 4}});
    EXPECT_EQ(Contenu(), (std::vector<std::string>{"d|4|0"}));
}

TEST_F(ScoresTest, UnLotSeValideOuSAnnule) {
    Joueurs({{"a", 1}});
    {
        // The first batch ends without Valide, so both the clearing and the new row are undone.
        auto lot = scores->Lot();
        scores->EffaceScores();
        Joueurs({{"b", 2}});
    }
    EXPECT_EQ(Contenu(), (std::vector<std::string>{"a|1|0"}));
    {
        auto lot = scores->Lot();
        scores->EffaceScores();
        Joueurs({{"b", 2}});
        lot.Valide();
    }
    EXPECT_EQ(Contenu(), (std::vector<std::string>{"b|2|0"}));
}

TEST_F(ScoresTest, UneBaseEnLectureSeuleRefuseLesEcrituresSansLever) {
    Joueurs({{"a", 1}});
    Scores lecture(Ouvre(BaseDonnees::Acces::LectureSeule), banc.services, banc.sortie);
    // Each write returns false instead of throwing, and the read still finds "a" under "A".
    EXPECT_FALSE(lecture.EnregistreScore("a", 5));
    EXPECT_FALSE(lecture.AjouteScoreMotus("b", 5));
    EXPECT_FALSE(lecture.EffaceScores());
    EXPECT_EQ(lecture.LitScore("A"), 1);
}

TEST_F(ScoresTest, UneBaseSansTableEstRefusee) {
    const std::string autre = appli.Fichier("autre.qzd");
    { auto cree = BaseDonnees::Cree(autre); }
    auto ouverture = BaseDonnees::Ouvre(autre, BaseDonnees::Acces::LectureEcriture);
    ASSERT_TRUE(ouverture.base);
    // A base without the scores table makes the constructor throw ErreurBase.
    EXPECT_THROW(Scores(std::move(ouverture.base), banc.services, banc.sortie), ErreurBase);
}

// ---- SCORES and TOP ----

TEST_F(ScoresTest, EnvoiscoresDonneLesDeuxScores) {
    Joueurs({{"Paul", 12}});
    // The reply goes to the name as given, and an unknown player gets two zeros.
    scores->Envoiscores("paul");
    scores->Envoiscores("Inconnu");
    EXPECT_EQ(banc.TextesEnvoyes(), (std::vector<std::string>{"/msg paul Score général : 12  - Score Motus : 0"_cp,
                                                              "/msg Inconnu Score général : 0  - Score Motus : 0"_cp}));
}

TEST_F(ScoresTest, TopDeTroisJoueursSurLaPremiereLigne) {
    // Each player takes five or more characters plus a separator; the 20-letter name is cut to 16
    // characters. Up to five players fit on a line, and the four lines always end with "\r\n" even
    // when empty.
    Joueurs({{"Anne", 3}, {"abcdefghijklmnopqrst", 10}, {"Zoé"_cp, 7}});
    ASSERT_TRUE(scores->AjouteScoreMotus("Anne", 2));
    scores->AfficheTopJeux("Req");
    scores->AfficheTopMotus("Req");
    const std::string lignesVides = kCrLf + kCrLf + kCrLf;
    EXPECT_EQ(banc.TextesEnvoyes(),
              (std::vector<std::string>{"/msg Req  " + kCrLf + "Top jeux : abcdefghijklmnop:10   Zoé:7   Anne:3   "_cp +
                                            kCrLf + lignesVides + kCrLf,
                                        "/msg Req  " + kCrLf + "Top Motus : Anne:2   " + kCrLf + lignesVides + kCrLf}));
    // Sent at once (150 ms) and followed by the half-second wait.
    EXPECT_EQ(banc.sommeil.Pauses(), (std::vector<int>{150, 500, 150, 500}));
}

TEST_F(ScoresTest, TopVide) {
    scores->AfficheTopJeux("Req");
    scores->AfficheTopMotus("Req");
    EXPECT_EQ(banc.TextesEnvoyes(), (std::vector<std::string>{"/msg Req La liste de scores est vide.",
                                                              "/msg Req La liste de scores Motus est vide."}));
}

TEST_F(ScoresTest, LesZerosGardentLeurPlaceEtLesNegatifsSontMontres) {
    // 6 players: place 6 goes to the second line; zeros and negatives rank last.
    Joueurs({{"z1", 0}, {"n", -2}, {"a", 5}, {"b", 4}, {"c", 3}, {"d", 2}, {"e", 1}, {"z2", 0}});
    // The ranking is a, b, c, d, e, then z1 and z2 at places 6 and 7, which are left out of the
    // text, then n at place 8. So the second line holds only n:-2.
    scores->AfficheTopJeux("R");
    EXPECT_EQ(banc.TextesEnvoyes().at(0), "/msg R  " + kCrLf + "Top jeux : a:5   b:4   c:3   d:2   e:1   " + kCrLf +
                                              "n:-2   " + kCrLf + kCrLf + kCrLf + kCrLf);
}

TEST(ClasseTop, SelectionAvecEchangesPourLesEgalites) {
    struct Cas {
        std::vector<ScoreTop> entrees;
        std::string attendu;
    };
    // Joins name and score so a whole ranking compares as one string.
    const auto ordre = [](const std::vector<ScoreTop>& t) {
        std::string s;
        for (const auto& e : t) s += e.Pseudo + std::to_string(e.Score) + " ";
        return s;
    };
    // In the second case the first pass finds B's 2 at the third place and swaps it with A, which
    // gives B2 C1 A1. Equal scores keep their order only when no swap moves them.
    const std::vector<Cas> cas = {
        {{}, ""},
        {{{"A", 1}, {"C", 1}, {"B", 2}}, "B2 C1 A1 "}, // not stable: A was swapped behind C
        {{{"A", 5}, {"B", 5}, {"C", 5}}, "A5 B5 C5 "},
        {{{"A", 1}, {"B", 3}, {"C", 3}, {"D", 2}}, "B3 C3 D2 A1 "},
        {{{"X", 0}, {"Y", -1}, {"Z", 0}}, "X0 Z0 Y-1 "},
    };
    for (const Cas& c : cas) EXPECT_EQ(ordre(Scores::ClasseTop(c.entrees)), c.attendu);

    std::vector<ScoreTop> trente;
    // Scores 0..29 are cut to the best 20, so the list runs from 29 down to 10.
    for (int i = 0; i < 30; ++i) trente.push_back({"p" + std::to_string(i), i});
    const auto top = Scores::ClasseTop(trente);
    ASSERT_EQ(top.size(), 20u);
    EXPECT_EQ(top.front().Score, 29);
    EXPECT_EQ(top.back().Score, 10);
}

// The whole-array selection sort, to check that ranking only the places shown changes nothing.
std::vector<ScoreTop> TriSelectionComplet(std::vector<ScoreTop> t) {
    for (std::size_t i = 0; i < t.size(); ++i) {
        std::size_t m = i;
        for (std::size_t j = i + 1; j < t.size(); ++j)
            if (t[j].Score > t[m].Score) m = j;
        std::swap(t[i], t[m]);
    }
    t.resize(std::min<std::size_t>(t.size(), 20));
    return t;
}

// The message the whole-array ranking gives.
std::string MessageAttendu(const std::vector<ScoreTop>& tous, const std::string& entete) {
    const auto top = TriSelectionComplet(tous);
    std::string lignes;
    // Four lines of five places each. A zero score takes its place but prints nothing, and a name
    // is cut to 16 characters.
    for (std::size_t l = 0; l < 4; ++l) {
        for (std::size_t k = 0; k < 5; ++k) {
            const std::size_t i = l * 5 + k;
            if (i < top.size() && top[i].Score != 0)
                lignes += top[i].Pseudo.substr(0, 16) + ":" + std::to_string(top[i].Score) + "   ";
        }
        lignes += kCrLf;
    }
    return "/msg R  " + kCrLf + entete + lignes + kCrLf;
}

TEST_F(ScoresTest, LeTopClasseTousLesJoueursAuDelaDeDeuxMille) {
    std::vector<ScoreTop> tous;
    {
        // All 2600 rows go into one batch, committed by Valide.
        auto lot = scores->Lot();
        for (int i = 0; i < 2600; ++i) {
            // Many ties, and the best players far after the 2000th row.
            const long points = i < 2000 ? (i * 7919) % 50 : 40 + (i * 31) % 25;
            const std::string pseudo = "joueur" + std::to_string(i);
            ASSERT_TRUE(scores->EnregistreScore(pseudo, points));
            tous.push_back({pseudo, points});
        }
        lot.Valide();
    }
    const auto attendu = TriSelectionComplet(tous);
    const auto classes = Scores::ClasseTop(tous);
    ASSERT_EQ(classes.size(), attendu.size());
    for (std::size_t i = 0; i < attendu.size(); ++i) EXPECT_EQ(classes[i].Pseudo, attendu[i].Pseudo) << i;
    // At least one late row reaches 60, above anything in the first 2000.
    EXPECT_GE(attendu.front().Score, 60);

    scores->AfficheTopJeux("R");
    EXPECT_EQ(banc.TextesEnvoyes().at(0), MessageAttendu(tous, "Top jeux : "));
}

// Small tables with many ties (and mostly empty Motus counters) against the whole-array ranking.
TEST_F(ScoresTest, LeTopEgaleLeTriCompletSurDesTablesTiree) {
    // The fixed seed makes every run draw the same tables.
    std::mt19937 tirage(20240305);
    for (int essai = 0; essai < 60; ++essai) {
        // Each trial starts from an empty table and an empty list of sent texts.
        ASSERT_TRUE(scores->EffaceScores());
        banc.client.EffaceEnvois();
        std::vector<ScoreTop> jeux, motus;
        const int n = 1 + static_cast<int>(tirage() % 90);
        const int valeurs = 1 + static_cast<int>(tirage() % 6);
        auto lot = scores->Lot();
        for (int i = 0; i < n; ++i) {
            const std::string pseudo = "p" + std::to_string(i);
            // Scores fall in 0..valeurs-1, shifted down by one on every third trial so -1 appears.
            // About one Motus counter in four gets a non-zero value.
            const long g = static_cast<long>(tirage() % static_cast<unsigned>(valeurs)) - (essai % 3 == 0 ? 1 : 0);
            const long m = tirage() % 4 == 0 ? static_cast<long>(tirage() % 3) : 0;
            ASSERT_TRUE(scores->EnregistreScore(pseudo, g));
            ASSERT_TRUE(scores->EnregistreScoreMotus(pseudo, m));
            jeux.push_back({pseudo, g});
            motus.push_back({pseudo, m});
        }
        lot.Valide();
        scores->AfficheTopJeux("R");
        scores->AfficheTopMotus("R");
        ASSERT_EQ(banc.TextesEnvoyes().size(), 2u);
        EXPECT_EQ(banc.TextesEnvoyes()[0], MessageAttendu(jeux, "Top jeux : ")) << "essai " << essai;
        EXPECT_EQ(banc.TextesEnvoyes()[1], MessageAttendu(motus, "Top Motus : ")) << "essai " << essai;
    }
}

// ---- import of the old scores.txt ----

struct Import : ScoresTest {
    void EcritAncien(const std::string& contenu) { appli.Ecrit("scores.txt", contenu); }
    bool AncienPresent() const { return fs::exists(CheminSysteme(appli.Fichier("scores.txt"))); }
};

TEST_F(Import, OuiImporteLesLignesAUnSeulEgalPuisEfface) {
    Joueurs({{"Ancien", 1}});
    // Only lines with exactly one "=" are imported, so "b=5=6", "f" and empty lines are skipped.
    // "abc" reads as 0. Halves go to the even number (2.5 gives 2, 3.5 gives 4) and -1.6 gives -2.
    // Bare "\n" and "\r" also split lines.
    EcritAncien("a=5\r\nb=5=6\r\nc=abc\r\nd=2.5\r\ne=3.5\r\nf\r\n\r\nÉlo=4\nA=9\rg = 7\r\nh=-1.6"_cp);
    banc.dialogues.Repond(vbYes);
    EXPECT_TRUE(scores->ImporteAncienScores());
    EXPECT_FALSE(AncienPresent());
    // a twice (as "A"): the last value wins, the first spelling stays; the nick is not trimmed.
    EXPECT_EQ(Contenu(), (std::vector<std::string>{"Ancien|1|0", "a|9|0", "c|0|0", "d|2|0", "e|4|0", "Élo|4|0"_cp,
                                                   "g |7|0", "h|-2|0"}));
    // The question box is shown exactly once.
    ASSERT_EQ(banc.dialogues.Affiches().size(), 1u);
    const MessageAffiche& boite = banc.dialogues.Affiches()[0];
    EXPECT_EQ(boite.titre, "Import ancien fichier scores ?");
    EXPECT_EQ(boite.style, 35);
    EXPECT_EQ(boite.texte, "Un fichier scores de la version précédente a été trouvé.\r\n Voulez-vous l'importer dans "
                           "le fichier scores actuel ?\r\n Il sera ensuite effacé de toutes façons. "_cp);
}

TEST_F(Import, NonEffaceSansImporterEtAnnulerGardeTout) {
    struct Cas {
        int reponse;
        bool continue_;
        bool fichierGarde;
    };
    // No deletes the old file without importing and lets the caller go on. Cancel returns false
    // and keeps the file.
    for (const Cas& c : {Cas{vbNo, true, false}, Cas{vbCancel, false, true}}) {
        EcritAncien("a=5\r\n");
        banc.dialogues.Repond(c.reponse);
        EXPECT_EQ(scores->ImporteAncienScores(), c.continue_);
        EXPECT_EQ(AncienPresent(), c.fichierGarde);
        EXPECT_TRUE(Contenu().empty());
    }
}

TEST_F(Import, UnImportQuiEchoueGardeLAncienFichier) {
    EcritAncien("a=5\r\nb=6\r\n");
    // The import goes through a read-only base, so its writes fail.
    Scores lecture(Ouvre(BaseDonnees::Acces::LectureSeule), banc.services, banc.sortie);
    banc.dialogues.Repond(vbYes);
    // The call still lets the caller go on, but the old file is kept and no row is added.
    EXPECT_TRUE(lecture.ImporteAncienScores());
    EXPECT_TRUE(AncienPresent());
    EXPECT_TRUE(Contenu().empty());
}

// ---- export to the desktop ----

struct Export : ScoresTest {
    // The bench clock is set to a fixed day; the exported file's name is built from it.
    Export() { banc.horloge.Regle(QDateTime(QDate(2024, 3, 5), QTime(10, 0))); }
    fs::path Bureau() const { return maison.Chemin() / "Desktop"; }
    MaisonTemp maison;
};

TEST_F(Export, FichierDateSurLeBureau) {
    // Zero and negative general scores and NULL counters are left out of the file. The Motus part
    // lists non-zero counters in table order.
    Joueurs({{"Anne", 3}, {"Zéro"_cp, 0}, {"Un", 1}, {"Neg", -4}});
    ASSERT_TRUE(scores->AjouteScoreMotus("Zéro"_cp, 2));
    ASSERT_TRUE(scores->AjouteScoreMotus("Moti", 6));
    {
        auto autre = Ouvre(BaseDonnees::Acces::LectureEcriture);
        autre->Execute("INSERT INTO Scores(Pseudo, PseudoCle, score, ScoreMotus) VALUES('Nul', 'NUL', NULL, NULL)");
    }
    // The desktop folder is the Desktop folder under the temporary HOME.
    EXPECT_EQ(Scores::DossierBureau(), Bureau());
    scores->ExporteScoresTxt();

    const fs::path fichier = Bureau() / "Scores05-03-2024.txt";
    EXPECT_EQ(LitTout(fichier), "Scores des jeux autres que Motus\r\n\r\nAnne = 3\r\nUn = 1\r\n\r\n\r\n\r\n\r\n"
                                "Scores du Motus\r\n\r\nZéro = 2\r\nMoti = 6\r\n"_cp);
    ASSERT_EQ(banc.dialogues.Affiches().size(), 1u);
    const MessageAffiche& boite = banc.dialogues.Affiches()[0];
    EXPECT_EQ(boite.titre, "Exportation réussie"_cp);
    EXPECT_EQ(boite.style, vbInformation);
    EXPECT_EQ(boite.texte,
              "Votre fichier scores en TXT a été créé sur votre bureau,\r\n sous le nom Scores05-03-2024.txt"_cp);

    // Twice on the same day: the file of the day is replaced.
    ASSERT_TRUE(scores->EffaceScores());
    Joueurs({{"Seul", 8}});
    // A second export on the same day replaces the day's file, so the folder still holds one file.
    scores->ExporteScoresTxt();
    EXPECT_EQ(LitTout(fichier), "Scores des jeux autres que Motus\r\n\r\nSeul = 8\r\n\r\n\r\n\r\n\r\n"
                                "Scores du Motus\r\n\r\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(Bureau()), fs::directory_iterator()), 1);
}

TEST_F(Export, SansBureauPossibleLOperateurLeSait) {
    { std::ofstream bloque(Bureau()); } // a plain file where the folder should be
    scores->ExporteScoresTxt();
    ASSERT_EQ(banc.dialogues.Affiches().size(), 1u);
    EXPECT_EQ(banc.dialogues.Affiches()[0].titre, "Erreur !");
    EXPECT_EQ(banc.dialogues.Affiches()[0].style, vbCritical);
}

} // namespace
