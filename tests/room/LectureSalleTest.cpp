/*
 * Checks how LectureSalle reads the room text on each tick: it finds the complete lines added
 * after DerniereLigneTraitee, hands each one to a callback in room order, clears the last sent
 * text when it shows up, and reacts to a change of day. BancLecture wires the room bench,
 * settings, history and dispatcher into one LectureSalle and records every line given to the
 * callback in traitees. Its optional hook pendant runs for each line, so a test can throw or tick
 * again mid-pass. Tests set the marker, write the room with Salle, call Tick and compare traitees.
 */
#include "room/LectureSalle.h"
#include "room/TraitementLigne.h"

#include "core/Ini.h"
#include "core/Texte.h"
#include "integration/AiguillageEnregistre.h"
#include "support/AppliTemp.h"
#include "support/BancSalle.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <stdexcept>

using namespace zq;

namespace {

using Strings = std::vector<std::string>;

// Joins complete lines, each ended by CRLF, then adds an unterminated tail that stands for a line
// still being typed; for example ({"a"}, "b") gives "a\r\nb".
std::string Texte(const Strings& lignes, const std::string& enCours = "") {
    std::string t;
    for (const auto& l : lignes) t += l + "\r\n";
    return t + enCours;
}

struct BancLecture {
    // Sets the current day from the bench clock at construction, so a test that later moves the
    // clock makes the next tick see a new day.
    BancLecture() {
        banc.Attache();
        rec.Branche(aiguillage);
        lecture.InitialiseJour();
    }
    void Salle(const std::string& texte) { banc.fenetres.ModifieTexte(banc.client.hTexte(), texte); }
    // Calls the timer's handler directly, so the timer's enabled state and interval play no part;
    // MinuterieDe200ms covers those through the scheduler.
    void Tick() { lecture.BouclesansFAC_Timer(); }

    test::AppliTemp appli;
    test::BancSalle banc;
    ReglagesSalle reglages;
    VeilleSalle veille;
    // Takes banc and reglages by reference, which works because both are declared, and so built,
    // above it.
    Historique historique{banc.horloge, reglages, banc.etat};
    Aiguillage aiguillage;
    test::AiguillageEnregistre rec;
    Strings traitees;
    std::function<void(const std::string&)> pendant;
    // Declared after every member it is given, so each of them exists when it is built. The
    // callback records a line first and then runs pendant, so a line that throws still appears in
    // traitees.
    LectureSalle lecture{banc.services,
                         banc.poignees,
                         banc.sortie,
                         reglages,
                         veille,
                         historique,
                         aiguillage,
                         [this](const std::string& l) {
                             traitees.push_back(l);
                             if (pendant) pendant(l);
                         }};
};

// The walk back from the end stops at the most recent line equal to the marker. With
// {"b","a","c","a","d"} and marker "a", the nearest "a" is the fourth line, so only "d" is new. In
// "X Y X" the last line already equals the marker, so nothing is new.
TEST(LectureSalle, LignesNouvellesDansLOrdreDeLaSalle) {
    struct Cas {
        const char* nom;
        Strings avant;
        const char* derniere;
        Strings apres;
        Strings attendues;
    };
    const std::vector<Cas> cas = {
        {"trois nouvelles", {"a", "b"}, "b", {"a", "b", "c", "d", "e"}, {"c", "d", "e"}},
        {"rien de neuf", {"a", "b"}, "b", {"a", "b"}, {}},
        {"même texte répété", {"a", "b"}, "b", {"a", "b", "b"}, {}},
        {"X Y X : la marche s'arrête au plus récent", {"x"}, "x", {"x", "y", "x"}, {}},
        {"texte identique plus haut", {"b", "a"}, "a", {"b", "a", "c", "a", "d"}, {"d"}},
        {"ligne vide", {"a"}, "a", {"a", "", "b"}, {"", "b"}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        BancLecture b;
        b.lecture.DerniereLigneTraitee = c.derniere;
        b.Salle(Texte(c.apres));
        b.Tick();
        EXPECT_EQ(b.traitees, c.attendues);
        // After a pass the marker is the room's last complete line, even when no line was
        // delivered.
        EXPECT_EQ(b.lecture.DerniereLigneTraitee, c.apres.back());
        b.traitees.clear();
        // A second tick on unchanged text must deliver nothing again.
        b.Tick();
        EXPECT_TRUE(b.traitees.empty());
    }
}

// The unterminated "b en cours" is held back until its CRLF arrives, and only then delivered.
TEST(LectureSalle, LigneEnCoursAttendSonRetourALaLigne) {
    BancLecture b;
    b.lecture.DerniereLigneTraitee = "a";
    b.Salle(Texte({"a"}, "b en cours"));
    b.Tick();
    EXPECT_TRUE(b.traitees.empty());
    b.Salle(Texte({"a", "b en cours"}));
    b.Tick();
    EXPECT_EQ(b.traitees, Strings{"b en cours"});

    BancLecture vide;
    vide.Salle("pas de fin de ligne");
    // "fin" occurs inside the unterminated room text, and the echo step clears the sent text once
    // it finds it there.
    vide.banc.sortie.DernierTexteEnvoye = "fin";
    vide.Tick();
    EXPECT_TRUE(vide.traitees.empty());
    // The echo step still runs.
    EXPECT_EQ(vide.banc.sortie.DernierTexteEnvoye, "");
}

// Up to 300 new lines after the marker are delivered. With 301 the marker is beyond reach: nothing
// is delivered, the marker jumps to the last line, and later lines resume from there.
TEST(LectureSalle, TroisCentsLignesAuPlusPuisResynchronisation) {
    Strings salle{"depart"};
    Strings nouvelles;
    for (int i = 1; i <= 300; ++i) nouvelles.push_back("ligne " + std::to_string(i));
    salle.insert(salle.end(), nouvelles.begin(), nouvelles.end());
    {
        BancLecture b;
        b.lecture.DerniereLigneTraitee = "depart";
        b.Salle(Texte(salle));
        b.Tick();
        EXPECT_EQ(b.traitees, nouvelles);
    }
    {
        // 301 lines: the last processed one is out of reach.
        salle.push_back("ligne 301");
        BancLecture b;
        b.lecture.DerniereLigneTraitee = "depart";
        b.Salle(Texte(salle));
        b.Tick();
        EXPECT_TRUE(b.traitees.empty());
        EXPECT_EQ(b.lecture.DerniereLigneTraitee, "ligne 301");
        salle.push_back("suite");
        b.Salle(Texte(salle));
        b.Tick();
        EXPECT_EQ(b.traitees, Strings{"suite"});
    }
}

// After the room is cleared, text without the marker only resynchronizes. The lines already on
// screen, including the command, are not delivered; only lines added later are.
TEST(LectureSalle, SalleEffaceeResynchronisee) {
    BancLecture b;
    b.lecture.DerniereLigneTraitee = "b";
    b.Salle(Texte({"a", "b"}));
    b.Tick();
    b.Salle("");
    b.Tick();
    b.Salle(Texte({"Bob  : !kick", "Eve  : salut"}));
    b.Tick();
    EXPECT_TRUE(b.traitees.empty());
    EXPECT_EQ(b.lecture.DerniereLigneTraitee, "Eve  : salut");
    b.Salle(Texte({"Bob  : !kick", "Eve  : salut", "Ann  : hop"}));
    b.Tick();
    EXPECT_EQ(b.traitees, Strings{"Ann  : hop"});
}

// The clock crosses from a month's last second into the 1st while the lines wait. One line throws
// a std::exception and another throws an int, yet every line is still delivered, the echo is
// cleared and the monthly EffaceScores still happens.
TEST(LectureSalle, UneErreurNArretePasLesLignesSuivantes) {
    BancLecture b;
    b.reglages.EffaceScoresMois = true;
    b.banc.horloge.Regle(QDateTime(QDate(2026, 2, 28), QTime(23, 59, 59)));
    b.lecture.InitialiseJour();
    b.lecture.DerniereLigneTraitee = "a";
    b.Salle(Texte({"a", "boum", "c", "d"}));
    // Matches line "c" regardless of case, so the echo step clears it.
    b.banc.sortie.DernierTexteEnvoye = "C";
    b.pendant = [](const std::string& l) {
        if (l == "boum") throw std::runtime_error("boum");
        if (l == "d") throw 42;
    };
    b.banc.horloge.Regle(QDateTime(QDate(2026, 3, 1), QTime(0, 0, 0)));
    b.Tick();
    EXPECT_EQ(b.traitees, (Strings{"boum", "c", "d"}));
    EXPECT_EQ(b.banc.sortie.DernierTexteEnvoye, "");
    EXPECT_EQ(b.rec.appels, Strings{"EffaceScores"});
}

// A tick fired from inside the callback delivers nothing. The outer pass keeps the text it read at
// its start, so "d" and "e" wait for the next tick.
TEST(LectureSalle, PasDePasseImbriquee) {
    BancLecture b;
    b.lecture.DerniereLigneTraitee = "a";
    b.Salle(Texte({"a", "b", "c"}));
    // While "b" is processed, a tick fires and more lines come.
    b.pendant = [&b](const std::string& l) {
        if (l != "b") return;
        b.Salle(Texte({"a", "b", "c", "d", "e"}));
        b.Tick();
        EXPECT_EQ(b.traitees, Strings{"b"});
    };
    b.Tick();
    EXPECT_EQ(b.traitees, (Strings{"b", "c"}));
    b.Tick();
    EXPECT_EQ(b.traitees, (Strings{"b", "c", "d", "e"}));
}

// If the sent text is found without regard to case and games are not paused, CompteurVeille goes
// back to 0 and the sent text is cleared. An empty sent text always counts as found. "njour tout"
// is not a contiguous part of the room, so it is not found.
TEST(LectureSalle, EchoDuDernierTexteEnvoye) {
    struct Cas {
        const char* envoye;
        bool pause;
        bool remisAZero;
    };
    for (const auto& c : {Cas{"Bonjour", false, true}, Cas{"BONJOUR à", false, true}, Cas{"", false, true},
                          Cas{"Bonjour", true, false}, Cas{"absent", false, false}, Cas{"njour tout", false, false}}) {
        SCOPED_TRACE(c.envoye);
        BancLecture b;
        // Room and sent text are both in cp1252, so the accented letter is a single byte on each
        // side.
        b.lecture.DerniereLigneTraitee = Utf8VersCp1252("Robot  : bonjour à tous");
        b.banc.sortie.DernierTexteEnvoye = Utf8VersCp1252(c.envoye);
        b.veille.JeuxEnPause = c.pause;
        b.veille.CompteurVeille = 12;
        b.Salle(Utf8VersCp1252(Texte({"Bob  : x", "Robot  : bonjour à tous"})));
        b.Tick();
        EXPECT_EQ(b.veille.CompteurVeille, c.remisAZero ? 0 : 12);
        EXPECT_EQ(b.banc.sortie.DernierTexteEnvoye.empty(), c.remisAZero);
    }
}

// Checks ContientSansCasse on fixed cases, including near-misses such as "qz qz" against "ZQ". A
// random comparison against a brute-force search and DerniereLigneComplete follow.
TEST(LectureSalle, RechercheSansCasseDepuisLaFin) {
    struct Cas {
        const char* texte;
        const char* cherche;
        bool attendu;
    };
    for (const auto& c :
         {Cas{"abc", "", true}, Cas{"", "a", false}, Cas{"ab", "abc", false}, Cas{"xxABCxx", "abc", true},
          Cas{"abc", "ABC", true}, Cas{"a-b a-b", "A-B", true}, Cas{"a-c", "a-b", false}, Cas{"-b", "a-b", false},
          Cas{"Été là", "ÉTÉ LÀ", true}, Cas{"x : y", ": Y", true}, Cas{"Bonjour Tout le monde", "tout LE", true},
          Cas{"zq", "ZQ", true}, Cas{"qz zQ", "ZQ", true}, Cas{"qz qz", "ZQ", false}, Cas{"kayak", "YAK", true}}) {
        SCOPED_TRACE(c.texte);
        EXPECT_EQ(ContientSansCasse(Utf8VersCp1252(c.texte), Utf8VersCp1252(c.cherche)), c.attendu);
    }
    // Against a plain search on a small alphabet, where near-matches abound.
    std::mt19937 gen(7);
    // Case pairs, a space, a hyphen and two non-ASCII bytes make partial and case-folded matches
    // frequent.
    const std::string alphabet = "aAbB -\xE9\xC9";
    const auto tire = [&](std::size_t n) {
        std::string t;
        for (std::size_t i = 0; i < n; ++i) t += alphabet[gen() % alphabet.size()];
        return t;
    };
    for (int i = 0; i < 3000; ++i) {
        // The text is 0 to 29 characters and the pattern 1 to 4; the fixed seed keeps each run the
        // same.
        const std::string texte = tire(gen() % 30), cherche = tire(1 + gen() % 4);
        bool attendu = false;
        // Brute-force reference: EgalTexte at every position, stopping at the first match.
        for (std::size_t p = 0; !attendu && p + cherche.size() <= texte.size(); ++p)
            attendu = EgalTexte(texte.substr(p, cherche.size()), cherche);
        ASSERT_EQ(ContientSansCasse(texte, cherche), attendu) << texte << " / " << cherche;
    }
    std::string_view l;
    // Returns the last line ended by CRLF. In "a\r\nb\r\nc" the "c" has no CRLF, so the answer is
    // "b"; a lone CRLF gives an empty line and true.
    EXPECT_FALSE(DerniereLigneComplete("abc", l));
    ASSERT_TRUE(DerniereLigneComplete("a\r\nb\r\nc", l));
    EXPECT_EQ(l, "b");
    ASSERT_TRUE(DerniereLigneComplete("\r\n", l));
    EXPECT_EQ(l, "");
}

// Just before midnight on a month's last day a tick changes nothing. After the clock reaches the
// 1st, five ticks must give a single EffaceScores when EffaceScoresMois is set. DateDuJour updates
// in dd/MM/yyyy form. The history name and file for the new day change only with AvecHistorique.
TEST(LectureSalle, ChangementDeJour) {
    struct Cas {
        bool efface;
        bool historique;
        Strings appels;
        const char* nom;
    };
    for (const auto& c : {Cas{true, false, {"EffaceScores"}, "13-03-26.txt"}, Cas{false, true, {}, "01-03-26.txt"}}) {
        BancLecture b;
        b.reglages.EffaceScoresMois = c.efface;
        b.reglages.AvecHistorique = c.historique;
        b.banc.horloge.Regle(QDateTime(QDate(2026, 2, 28), QTime(23, 59, 59, 800)));
        b.lecture.InitialiseJour();
        // Preset to another name, so the test shows whether the day change rewrites it.
        b.historique.NomFichierHistorique = "13-03-26.txt";
        b.Tick();
        EXPECT_TRUE(b.rec.appels.empty());
        b.banc.horloge.Regle(QDateTime(QDate(2026, 3, 1), QTime(0, 0, 0)));
        for (int i = 0; i < 5; ++i) b.Tick();
        EXPECT_EQ(b.rec.appels, c.appels);
        EXPECT_EQ(b.lecture.DateDuJour, "01/03/2026");
        EXPECT_EQ(b.historique.NomFichierHistorique, c.nom);
        EXPECT_EQ(FichierExiste(b.appli.Fichier("historiques/01-03-26.txt")), c.historique);
    }
    // Another day than the 1st clears nothing.
    BancLecture b;
    b.reglages.EffaceScoresMois = true;
    // The constructor took its day from the bench's default clock, so this tick sees a new day.
    // Because it is not the 1st, nothing is cleared.
    b.banc.horloge.Regle(QDateTime(QDate(2026, 3, 2), QTime(0, 0, 1)));
    b.Tick();
    EXPECT_TRUE(b.rec.appels.empty());
}

// The timer has a 200 ms interval and starts disabled. While disabled, scheduler time delivers
// nothing; once enabled, it fires at 200 ms and not at 199.
TEST(LectureSalle, MinuterieDe200ms) {
    BancLecture b;
    EXPECT_EQ(b.lecture.BouclesansFAC().Interval(), 200);
    EXPECT_FALSE(b.lecture.BouclesansFAC().Enabled());
    b.lecture.DerniereLigneTraitee = "a";
    b.Salle(Texte({"a", "b"}));
    b.banc.ordonnanceur.Avance(1000);
    EXPECT_TRUE(b.traitees.empty());
    b.lecture.BouclesansFAC().SetEnabled(true);
    b.banc.ordonnanceur.Avance(199);
    EXPECT_TRUE(b.traitees.empty());
    b.banc.ordonnanceur.Avance(1);
    EXPECT_EQ(b.traitees, Strings{"b"});
}

// With AvecHistorique, InitialiseJour takes the bench clock's day and creates that day's
// dd-MM-yy.txt under historiques.
TEST(LectureSalle, InitialiseJourPrepareLHistorique) {
    BancLecture b;
    b.reglages.AvecHistorique = true;
    b.lecture.InitialiseJour();
    EXPECT_EQ(b.lecture.DateDuJour, "14/03/2026");
    EXPECT_EQ(b.historique.NomFichierHistorique, "14-03-26.txt");
    EXPECT_TRUE(FichierExiste(b.appli.Fichier("historiques/14-03-26.txt")));
}

} // namespace
