/*
 * Tests the Motus word game against a small table written to a temporary database, then reopened
 * read-only, with scripted random draws, a virtual clock and a view that counts refreshes. Each
 * fixture wires one Motus through LiensMotus to the bench's links, random source, game registry,
 * database, settings, view and a shared switch flag. Tests drive it by drawing words
 * (envoiemotus), judging guesses (TraitementMotus), on/off commands and timer ticks. They then
 * read what was sent at once (Envoyes) or queued (File). Random values are added before the call
 * that draws them, in the order the game uses them.
 */
#include "games/Motus.h"

#include "games/BancJeux.h"

#include <gtest/gtest.h>

#include <array>
#include <utility>

using namespace zq;

namespace {

// One row of table motus: the answer lists 6, 7, 8 then the dictionaries 6, 7, 8; nullptr is NULL.
using LigneMotus = std::array<const char*, 6>;

// Rows are numbered from 1. The answer columns end at their "FIN" row, so there are two 6-letter
// words, one 7-letter word and two 8-letter words. Guesses are accepted only when they are in the
// dictionary column of their length: PLANTE sits under dico7, so a 6-letter "Plante" is refused.
const std::vector<LigneMotus> kLignes = {
    {"MAISON", "CHATEAU", "ELEPHANT", "MAISON", "CHATEAU", "ELEPHANT"},
    {"ECOLES", "FIN", "PAPILLON", "mardis", "CHAPEAU", "PAPILLON"},
    {"FIN", nullptr, "FIN", "MAIRIE", "PLANTE", nullptr},
    {"BATEAU", nullptr, nullptr, "MAIRES", nullptr, nullptr},
    {nullptr, nullptr, nullptr, "CIRQUE", nullptr, nullptr},
    {nullptr, nullptr, nullptr, "TRUQUE", nullptr, nullptr},
    {nullptr, nullptr, nullptr, "ECOLES", nullptr, nullptr},
    {nullptr, nullptr, nullptr, "SALONS", nullptr, nullptr},
};

// The writable handle lives only inside the inner block, so the file is reopened read-only after
// it is gone. Creation and opening failures are reported through EXPECT and do not abort the test.
std::unique_ptr<BaseDonnees> BaseMotus(const test::AppliTemp& appli, const std::vector<LigneMotus>& lignes) {
    const std::string fichier = appli.Fichier(std::string(schema::kFichierMotus));
    {
        auto cree = BaseDonnees::Cree(fichier);
        EXPECT_TRUE(cree.base) << cree.erreur;
        schema::CreeSchemaMotus(*cree.base);
        int numero = 0;
        for (const auto& l : lignes) {
            // A nullptr entry becomes an empty Valeur, which is stored as NULL.
            auto valeur = [](const char* v) { return v ? Valeur{std::string(v)} : Valeur{}; };
            cree.base->Execute(
                "INSERT INTO motus(\"Numéro\", \"6lettres\", \"7lettres\", \"8lettres\", dico6, dico7, dico8) "
                "VALUES(?, ?, ?, ?, ?, ?, ?)",
                {std::int64_t{++numero}, valeur(l[0]), valeur(l[1]), valeur(l[2]), valeur(l[3]), valeur(l[4]),
                 valeur(l[5])});
        }
    }
    auto ouverture = BaseDonnees::Ouvre(fichier, BaseDonnees::Acces::LectureSeule);
    EXPECT_TRUE(ouverture.base) << ouverture.erreur;
    return std::move(ouverture.base);
}

// Counts Actualise calls, so tests can check that only accepted on/off commands refresh the view.
struct VueMotusEnregistree : VueMotus {
    void Actualise() override { ++actualisations; }
    int actualisations = 0;
};

// Members are built in declaration order: b first, then base from b's temporary folder, then
// motus, which dereferences base. Moving base after motus would dereference a null pointer.
// Subclasses pass their own table through the default argument.
struct MotusTest : ::testing::Test {
    explicit MotusTest(const std::vector<LigneMotus>& lignes = kLignes) : base(BaseMotus(b.appli, lignes)) {}

    // Scripted draws of one word: the length band, the word number, the revealed position.
    void Tirages(std::initializer_list<double> valeurs) {
        for (double v : valeurs) b.banc.hasard.Ajoute(v);
    }
    // Motus running, MAISON with its M shown.
    void MaisonEnJeu() {
        // With length 6 forced, the two 0.0 draws pick word 1 (MAISON) and reveal position 1. The
        // closing File() drains the announcement so callers start from an empty queue.
        motus.DemarreMotus();
        Tirages({0.0, 0.0});
        ASSERT_TRUE(motus.envoiemotus(6));
        b.File();
    }
    // Moves the virtual clock to `seconde` seconds after the start (the sends' own pauses
    // included), firing every tick due.
    void Jusqua(int seconde) {
        // The target is taken from the current monotone time, which the sends' pauses may already
        // have moved. For example, Jusqua(6) at 0 ms advances 6000 ms, and it does nothing once
        // that time has passed.
        const std::int64_t cible = std::int64_t{seconde} * 1000 - b.banc.horloge.MonotoneMs();
        if (cible > 0) b.banc.ordonnanceur.Avance(cible);
    }
    // Seconds 1..fin: each line sent at once or queued, with its second.
    using Ligne = std::tuple<int, bool, std::string>; // second, queued, text
    // The queues are drained after every second, so each line is tagged with the second in which
    // it first appeared.
    std::vector<Ligne> Chronologie(int fin) {
        std::vector<Ligne> lignes;
        for (int s = 1; s <= fin; ++s) {
            Jusqua(s);
            for (auto& l : b.Envoyes()) lignes.emplace_back(s, false, l);
            for (auto& l : b.File()) lignes.emplace_back(s, true, l);
        }
        return lignes;
    }

    test::BancJeux b;
    std::unique_ptr<BaseDonnees> base;
    ReglagesMotus reglages;
    VueMotusEnregistree vue;
    bool bascule = false;
    Motus motus{LiensMotus{b.liens, b.banc.hasard, b.aleatoire, *base, reglages, vue, bascule}};
};

} // namespace

TEST(MasqueMotus, UnBlancPuisUnTiretParLettre) {
    // Each mask is one blank, then "_ " once per letter: 13 characters for 6 letters.
    EXPECT_EQ(Motus::MasqueVide(6), " _ _ _ _ _ _ ");
    EXPECT_EQ(Motus::MasqueVide(7), " _ _ _ _ _ _ _ ");
    EXPECT_EQ(Motus::MasqueVide(8), " _ _ _ _ _ _ _ _ ");
}

TEST_F(MotusTest, ComptageJusquAFinOuALaFinDeLaTable) {
    // Each answer column is counted up to its "FIN" row: 2, 1 and 2 with kLignes.
    motus.CompteMotsMotus();
    EXPECT_TRUE(motus.MotsMotusComptes());
    // Rows after "FIN" do not count.
    EXPECT_EQ(motus.NbMotus6, 2);
    EXPECT_EQ(motus.NbMotus7, 1);
    EXPECT_EQ(motus.NbMotus8, 2);
}

struct MotusListesCourtes : MotusTest {
    // Column 6 stops after MAISON, column 7 opens on "FIN" and so counts 0, and column 8 has no
    // marker.
    MotusListesCourtes()
        : MotusTest({{"MAISON", "FIN", "ELEPHANT", "MAISON", nullptr, nullptr},
                     {"FIN", nullptr, "PAPILLON", nullptr, nullptr, nullptr}}) {}
};

TEST_F(MotusListesCourtes, ListeSansFinEtListeVide) {
    motus.CompteMotsMotus();
    EXPECT_EQ(motus.NbMotus6, 1);
    EXPECT_EQ(motus.NbMotus7, 0);
    EXPECT_EQ(motus.NbMotus8, 2); // no "FIN": counted to the end of the table
    // An empty list draws its end marker, which is no word: nothing is announced.
    Tirages({0.5});
    EXPECT_FALSE(motus.envoiemotus(7));
    EXPECT_FALSE(motus.MotusMotEnJeu());
    EXPECT_TRUE(b.File().empty());
}

TEST_F(MotusTest, TirageDeLaLongueurParBandes) {
    // The cases sit on either side of each band edge. A draw in the top sliver, from 0.9985 up,
    // yields no length: the call returns false, the previous length stays and nothing is queued.
    motus.CompteMotsMotus();
    const struct {
        double r;
        int longueur;
    } cas[] = {
        {0.0, 6}, {0.3315, 6}, {0.3325, 7}, {0.6645, 7}, {0.6655, 8}, {0.9975, 8}, {0.9985, 0}, {0.9995, 0},
    };
    for (const auto& c : cas) {
        Tirages({c.r});
        // Only a draw that yields a length goes on to draw a word number and a position.
        if (c.longueur) Tirages({0.0, 0.0});
        const int avant = motus.LongueurMotus();
        EXPECT_EQ(motus.envoiemotus(), c.longueur != 0) << c.r;
        EXPECT_EQ(motus.LongueurMotus(), c.longueur ? c.longueur : avant) << c.r;
        const auto file = b.File();
        EXPECT_EQ(file.size(), c.longueur ? 1u : 0u) << c.r;
    }
}

TEST_F(MotusTest, MotTireEtAnnonce) {
    motus.CompteMotsMotus();
    Tirages({0.7, 0.5, 0.99}); // 8 letters, word 2 of 2, position 8
    ASSERT_TRUE(motus.envoiemotus());
    // The announcement is queued, not sent, and shows only the letter at the drawn position.
    EXPECT_EQ(b.File(), (std::vector<std::string>{"Motus :  _ _ _ _ _ _ _ N   proposez un mot de 8 lettres."}));
    EXPECT_TRUE(b.Envoyes().empty());
    EXPECT_EQ(motus.MotMotus, "PAPILLON");
    EXPECT_EQ(motus.MasqueMotus, " _ _ _ _ _ _ _ N ");
    EXPECT_TRUE(motus.MotusMotEnJeu());
    EXPECT_FALSE(motus.MotusTrouve());
    EXPECT_TRUE(motus.IndiceMotus().Enabled());
    // LettresDecouvertes and LettresMotus are indexed from 1 by letter position: index 8 is the
    // last N, index 3 the second P of PAPILLON.
    EXPECT_EQ(motus.LettresDecouvertes[8], "N");
    EXPECT_EQ(motus.LettresDecouvertes[1], "");
    EXPECT_EQ(motus.LettresMotus[3], "P");
}

TEST_F(MotusTest, JugementDUnePropositionSelonSesLettres) {
    const std::string debut = "MOTUS: J propose ";
    const std::string reponse = ". Réponse : "_cp;
    const struct {
        std::string proposition;
        std::string ligne;
        long total;
    } cas[] = {
        {"mardis", debut + "MARDIS" + reponse + " M A _ _ _ _  : Trouvé : A : J - 7pts - 2 lettres mal placées : IS"_cp,
         7},
        {"MAIRIE", debut + "MAIRIE" + reponse + " M A I _ _ _  : Trouvé : AI : J - 10pts "_cp, 10},
        {"Maires", debut + "MAIRES" + reponse + " M A I _ _ _  : Trouvé : AI : J - 11pts - 1 lettre mal placée : S"_cp,
         11},
        {"CIRQUE", debut + "CIRQUE" + reponse + " M _ _ _ _ _  : J - 1pts - 1 lettre mal placée : I"_cp, 1},
        {"TRUQUE", debut + "TRUQUE" + reponse + " M _ _ _ _ _  : rien de nouveau !", 0},
    };
    for (const auto& c : cas) {
        // Each case clears the scores and draws a fresh round, so discoveries from the previous
        // case do not carry over.
        b.scores->EffaceScores();
        MaisonEnJeu();
        // The hint counter is set to 30 to show whether the guess resets it.
        motus.CompteurIndiceMotus = 30;
        motus.TraitementMotus(c.proposition, "J");
        EXPECT_EQ(b.File(), (std::vector<std::string>{c.ligne})) << c.proposition;
        EXPECT_TRUE(b.Envoyes().empty());
        EXPECT_EQ(b.scores->LitScoreMotus("J"), c.total) << c.proposition;
        EXPECT_EQ(b.scores->LitScore("J"), 0) << c.proposition; // never the general score
        // A useful guess postpones the next hint.
        EXPECT_EQ(motus.CompteurIndiceMotus, c.total ? 0 : 30) << c.proposition;
        EXPECT_FALSE(motus.MotusTrouve());
    }
}

TEST_F(MotusTest, UneManche) {
    MaisonEnJeu();
    // A judged guess resets the room's inactivity count.
    b.inactivite = 9;
    motus.TraitementMotus("mardis", "Bob");
    EXPECT_EQ(b.inactivite, 0);
    b.File();
    // S was reported already: only O and N are new, in the word's order.
    motus.TraitementMotus("SALONS", "Alice");
    motus.TraitementMotus("ECOLES", "Bob");
    // Alice's uppercase MARDIS repeats Bob's lowercase guess, so it brings nothing new.
    motus.TraitementMotus("MARDIS", "Alice");
    const std::string masque = " M A _ _ _ _ ";
    EXPECT_EQ(b.File(), (std::vector<std::string>{
                            "MOTUS: Alice propose SALONS. Réponse : "_cp + masque +
                                " : Alice - 2pts - 2 lettres mal placées : ON"_cp,
                            "MOTUS: Bob propose ECOLES. Réponse : "_cp + masque + " : rien de nouveau !",
                            "MOTUS: Alice propose MARDIS. Réponse : "_cp + masque + " : rien de nouveau !",
                        }));
    // The mask of the draw is kept: guesses do not change it.
    EXPECT_EQ(motus.MasqueMotus, " M _ _ _ _ _ ");

    // The win resets the round counter from 17 to 0, announces the next round and turns the hint
    // timer off.
    motus.CompteurMotus = 17;
    motus.TraitementMotus("Maison", "Carol");
    EXPECT_EQ(b.File(), (std::vector<std::string>{
                            "MOTUS: Carol propose MAISON. Réponse :  M A I S O N  : Trouvé : ISON : Carol - 20pts "_cp,
                            "Prochain Motus dans 60 secondes",
                        }));
    EXPECT_TRUE(motus.MotusTrouve());
    EXPECT_EQ(motus.CompteurMotus, 0);
    EXPECT_FALSE(motus.IndiceMotus().Enabled());
    // Reading "bob" returns Bob's 7 points, so the Motus score lookup matches this nickname
    // without regard to case.
    EXPECT_EQ(b.scores->LitScoreMotus("bob"), 7);
    EXPECT_EQ(b.scores->LitScoreMotus("Alice"), 2);
    EXPECT_EQ(b.scores->LitScoreMotus("Carol"), 20);
}

TEST_F(MotusTest, RefusAlternentLesBlancs) {
    MaisonEnJeu();
    // The three words have six letters but are not in dico6. Each refusal flips bascule, which
    // picks one or two blanks before "!". Three flips leave it true.
    for (const char* mot : {"Plante", "MAIS@N", "zzzzzz"}) motus.TraitementMotus(mot, "Bob");
    EXPECT_EQ(b.Envoyes(), (std::vector<std::string>{
                               "Bob, le mot \"Plante\" n'est pas accepté !"_cp,
                               "Bob, le mot \"MAIS@N\" n'est pas accepté  !"_cp,
                               "Bob, le mot \"zzzzzz\" n'est pas accepté !"_cp,
                           }));
    EXPECT_TRUE(b.File().empty());
    EXPECT_TRUE(bascule);
    // A refused guess scores nothing and changes neither the reported misplaced letters nor the
    // discovered letters.
    EXPECT_EQ(b.scores->LitScoreMotus("Bob"), 0);
    EXPECT_EQ(motus.MalPlaceesSignalees, "");
    EXPECT_EQ(motus.LettresDecouvertes[2], "");
}

TEST_F(MotusTest, CeQuiNEstPasUnMotDeLaMancheEstIgnore) {
    // Before any draw, even an empty text.
    motus.TraitementMotus("", "Bob");
    MaisonEnJeu();
    // Wrong length, a digit, a space, letters outside A to Z, or a trailing carriage return: each
    // is dropped without any message, and bascule is not flipped.
    for (const std::string& texte :
         std::vector<std::string>{"MAISO", "MAISONS", "MAIS0N", "MAI ON", "maisoé"_cp, "straße"_cp, "MAISO\r"}) {
        motus.TraitementMotus(texte, "Bob");
        EXPECT_TRUE(b.File().empty()) << texte;
    }
    EXPECT_TRUE(b.Envoyes().empty());
    EXPECT_FALSE(bascule);
}

TEST_F(MotusTest, IndicesPuisReponsePuisMotSuivant) {
    // 8 letters, ELEPHANT with its first E shown; each hint reveals the first hidden letter; then
    // MAISON for the next round.
    Tirages({0.9, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0});
    motus.CommandeOn("Bob");
    EXPECT_EQ(b.File(), (std::vector<std::string>{"MOTUS lancé"_cp}));
    const auto indice = [](const std::string& masque) { return "MOTUS : un indice : " + masque; };
    // In this trace the word comes 6 s after the command, then one hint every 46 s. The answer
    // follows at 329 instead of an eighth hint, and the next word is queued 61 s later.
    const std::vector<Ligne> attendu = {
        {6, true, "Motus :  E _ _ _ _ _ _ _   proposez un mot de 8 lettres."},
        {52, false, indice(" E L _ _ _ _ _ _ ")},
        {98, false, indice(" E L E _ _ _ _ _ ")},
        {144, false, indice(" E L E P _ _ _ _ ")},
        {190, false, indice(" E L E P H _ _ _ ")},
        {236, false, indice(" E L E P H A _ _ ")},
        {282, false, indice(" E L E P H A N _ ")},
        {329, false, "(*) Motus : la réponse était : ELEPHANT. Prochain Motus dans 60 secondes"_cp},
        {390, true, "Motus :  M _ _ _ _ _   proposez un mot de 6 lettres."},
    };
    EXPECT_EQ(Chronologie(400), attendu);
    EXPECT_EQ(motus.LongueurMotus(), 6);
    EXPECT_TRUE(motus.IndiceMotus().Enabled());
    // The new round has its hints enabled again, and the exhaustion flag is cleared.
    EXPECT_FALSE(motus.IndicesEpuises);
}

TEST_F(MotusTest, UnTirageSansMotSauteUneManche) {
    MaisonEnJeu();
    motus.TraitementMotus("MAISON", "Bob");
    b.File();
    Tirages({0.9985});
    // On the 61st tick after the win the game draws a length, gets none and stays on a found round
    // with its counter back at 0. Another 61 ticks then give CHATEAU, with the 0.5 draw selecting
    // 7 letters.
    for (int i = 1; i <= 61; ++i) motus.Motus_Timer();
    EXPECT_TRUE(b.File().empty());
    EXPECT_TRUE(motus.MotusTrouve());
    EXPECT_EQ(motus.CompteurMotus, 0);
    Tirages({0.5, 0.0, 0.0});
    for (int i = 1; i <= 60; ++i) motus.Motus_Timer();
    EXPECT_TRUE(b.File().empty());
    motus.Motus_Timer();
    EXPECT_EQ(b.File(), (std::vector<std::string>{"Motus :  C _ _ _ _ _ _   proposez un mot de 7 lettres."}));
    EXPECT_FALSE(motus.MotusTrouve());
}

TEST_F(MotusTest, PremierTirageSansMotNeBloquePasLeJeu) {
    // The first draw yields no word. The game retries by itself, and the next draws give MAISON at
    // second 12.
    Tirages({0.9995, 0.0, 0.0, 0.0});
    motus.CommandeOn("Bob");
    b.File();
    const std::vector<Ligne> attendu = {{12, true, "Motus :  M _ _ _ _ _   proposez un mot de 6 lettres."}};
    EXPECT_EQ(Chronologie(12), attendu);
    EXPECT_TRUE(motus.MotusMotEnJeu());
}

TEST_F(MotusTest, CommandesOnEtOff) {
    // A start counts the words, enables the round timer, sets the view button to "Stop" and
    // refreshes the view once.
    motus.CommandeOn("Bob");
    EXPECT_EQ(b.File(), (std::vector<std::string>{"MOTUS lancé"_cp}));
    EXPECT_TRUE(motus.MotusEnCours());
    EXPECT_TRUE(motus.MinuterieMotus().Enabled());
    EXPECT_TRUE(motus.MotsMotusComptes());
    EXPECT_EQ(motus.NbMotus6, 2);
    EXPECT_EQ(vue.ReyCommand4.Caption, "Stop");
    EXPECT_EQ(vue.actualisations, 1);

    // A second start only answers its sender privately and queues nothing.
    motus.CommandeOn("Anne");
    EXPECT_EQ(b.Envoyes(), (std::vector<std::string>{"/msg Anne Le motus est déjà lancé !"_cp}));
    EXPECT_TRUE(b.File().empty());

    motus.CommandeOff("Anne");
    EXPECT_EQ(b.File(), (std::vector<std::string>{"MOTUS arrêté par Anne"_cp}));
    EXPECT_FALSE(motus.MotusEnCours());
    EXPECT_FALSE(motus.MinuterieMotus().Enabled());
    EXPECT_EQ(vue.ReyCommand4.Caption, "Lancer");

    motus.CommandeOff("Bob");
    EXPECT_EQ(b.Envoyes(), (std::vector<std::string>{"/msg Bob Le motus n'est pas lancé !"_cp}));
    EXPECT_TRUE(b.File().empty());
    // Only the accepted start and stop refreshed the view: two refreshes in all.
    EXPECT_EQ(vue.actualisations, 2);

    // The words are counted once per run.
    motus.NbMotus6 = 99;
    motus.CommandeOn("Bob");
    EXPECT_EQ(motus.NbMotus6, 99);
}

TEST_F(MotusTest, ArretEnCoursDeMancheGardeLeMot) {
    motus.CommandeOn("Bob");
    MaisonEnJeu();
    motus.CommandeOff("Bob");
    b.File();
    // The hint clock idles while the round clock is off.
    motus.CompteurIndiceMotus = 40;
    for (int i = 0; i < 10; ++i) motus.IndiceMotus_Timer();
    EXPECT_EQ(motus.CompteurIndiceMotus, 40);
    EXPECT_TRUE(b.Envoyes().empty());

    motus.CommandeOn("Bob");
    EXPECT_EQ(motus.CompteurMotus, 0);
    EXPECT_EQ(motus.MotMotus, "MAISON");
    EXPECT_TRUE(motus.MotusMotEnJeu());
    EXPECT_FALSE(motus.MotusTrouve());
    // After the restart, 40 plus six ticks reaches 46, which sends one hint and resets the
    // counter.
    for (int i = 0; i < 6; ++i) motus.IndiceMotus_Timer();
    EXPECT_EQ(motus.CompteurIndiceMotus, 0);
    EXPECT_EQ(b.Envoyes().size(), 1u);
}

TEST_F(MotusTest, ArreteIlNeJugeAucuneProposition) {
    MaisonEnJeu();
    // Both stop paths are checked: the room's MOTUS OFF command and a direct ArreteMotus.
    // DemarreMotus at the end of each pass restarts the same word for the next pass.
    for (const bool parLaSalle : {true, false}) {
        SCOPED_TRACE(parLaSalle ? "MOTUS OFF" : "settings button");
        if (parLaSalle) motus.CommandeOff("Anne");
        else motus.ArreteMotus();
        b.File();
        for (const char* mot : {"MAISON", "MAIRIE", "zzzzzz"}) motus.TraitementMotus(mot, "Bob");
        EXPECT_TRUE(b.File().empty());
        EXPECT_TRUE(b.Envoyes().empty());
        EXPECT_EQ(b.scores->LitScoreMotus("Bob"), 0);
        EXPECT_FALSE(motus.MotusTrouve());
        EXPECT_EQ(motus.LettresDecouvertes[2], "");
        motus.DemarreMotus();
    }
    // Started again: the same word is judged.
    motus.TraitementMotus("MAISON", "Bob");
    EXPECT_EQ(b.File().back(), "Prochain Motus dans 60 secondes");
    EXPECT_TRUE(motus.MotusTrouve());
}

TEST_F(MotusTest, UnDemarrageRelanceLesIndicesDUnMotEnJeu) {
    // A stop that also switched the hint clock off, as the settings window's button does.
    MaisonEnJeu();
    motus.ArreteMotus();
    motus.IndiceMotus().SetEnabled(false);
    motus.DemarreMotus();
    EXPECT_TRUE(motus.IndiceMotus().Enabled());
    // A round that is over stays without hints.
    motus.TraitementMotus("MAISON", "Bob");
    motus.ArreteMotus();
    motus.DemarreMotus();
    EXPECT_FALSE(motus.IndiceMotus().Enabled());
}

TEST_F(MotusTest, NumeroSansLigneNeDonnePasDeMot) {
    motus.CompteMotsMotus();
    // Word number 20 lies beyond the table's rows, so the draw fails and no round opens.
    motus.NbMotus6 = 20;
    Tirages({0.99});
    EXPECT_FALSE(motus.envoiemotus(6));
    EXPECT_FALSE(motus.MotusMotEnJeu());
    EXPECT_TRUE(b.File().empty());
}

TEST_F(MotusTest, PauseEtReprise) {
    // Drives the game through its JeuPausable interface. While a word is in play the open question
    // is the current mask, and it becomes empty once the word is found.
    JeuPausable& jeu = motus;
    EXPECT_FALSE(jeu.EnCours());
    jeu.Reprend(true); // not running: nothing to resume
    EXPECT_FALSE(motus.MinuterieMotus().Enabled());

    motus.DemarreMotus();
    MaisonEnJeu();
    EXPECT_EQ(jeu.QuestionOuverte(), "\r\nMotus : " + motus.MasqueMotus);
    motus.CompteurMotus = 40;
    jeu.Suspend();
    EXPECT_FALSE(motus.MinuterieMotus().Enabled());
    EXPECT_TRUE(jeu.EnCours());
    // Reprend(false) keeps the round counter, while Reprend(true) restarts it from 0.
    jeu.Reprend(false);
    EXPECT_TRUE(motus.MinuterieMotus().Enabled());
    EXPECT_EQ(motus.CompteurMotus, 40);
    jeu.Suspend();
    jeu.Reprend(true);
    EXPECT_EQ(motus.CompteurMotus, 0);

    motus.TraitementMotus("MAISON", "J");
    EXPECT_EQ(jeu.QuestionOuverte(), "");
}
