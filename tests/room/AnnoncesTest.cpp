// The announcements: the list file, the period, the rotation and the spelling of the postings.
#include "room/Annonces.h"

#include "support/AppliTemp.h"
#include "support/BancSalle.h"
#include "support/Outils.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

using namespace zq;

namespace {

using test::Strings;

struct Posting {
    int tick;
    std::string texte;
    bool operator==(const Posting&) const = default;
};

void PrintTo(const Posting& p, std::ostream* os) { *os << p.tick << ":\"" << p.texte << "\""; }

std::string Fichier(const Strings& textes) {
    std::string f = "[Texte]\r\n";
    for (std::size_t i = 0; i < textes.size(); ++i) f += std::to_string(i + 1) + "=" + textes[i] + "\r\n";
    return f;
}

struct BancAnnonces {
    BancAnnonces() {
        banc.Attache();
        banc.etat.PseudoRobot = "Bot";
    }
    void Ecrit(const Strings& textes) { appli.Ecrit("annonces.txt", Fichier(textes)); }

    // Runs n ticks and returns what each queued, numbered from the first tick of this call.
    std::vector<Posting> Tique(int n) {
        std::vector<Posting> r;
        for (int t = 1; t <= n; ++t) {
            annonces.annonce_Timer();
            if (banc.sortie.IndexFileEnvoi > 0) r.push_back({t, banc.sortie.FileEnvoi[1]});
            banc.sortie.VideFile();
        }
        return r;
    }

    test::AppliTemp appli;
    test::BancSalle banc;
    ReglagesAnnonces reglages;
    bool BasculeEspace = false;
    Annonces annonces{banc.ordonnanceur, banc.sortie, banc.etat, reglages, BasculeEspace};
};

TEST(Annonces, PeriodeRotationEtEcriture) {
    struct Cas {
        const char* nom;
        Strings textes;
        int periode;
        std::string pseudoRobot;
        int ticks;
        std::vector<Posting> attendus;
    };
    const std::vector<Cas> cas = {
        {"three, period 60",
         {"Un", "Deux", "Trois"},
         60,
         "Bot",
         250,
         {{61, "Un"}, {121, "Deux"}, {181, "Trois"}, {241, "Un"}}},
        {"one alternates with a trailing blank",
         {"Seule"},
         2,
         "Bot",
         9,
         {{3, "Seule "}, {5, "Seule"}, {7, "Seule "}, {9, "Seule"}}},
        {"line breaks under the text after the nick",
         {"Bonjour$Bienvenue", "a$b$"},
         1,
         "Bot",
         6,
         {{2, "Bonjour\r\n   Bienvenue"},
          {3, "a\r\n   b\r\n   "},
          {4, "Bonjour\r\n   Bienvenue"},
          {5, "a\r\n   b\r\n   "},
          {6, "Bonjour\r\n   Bienvenue"}}},
        {"nick of another length", {"x$y"}, 1, "Robotte", 2, {{2, "x\r\n       y "}}},
        {"the list ends at the first empty text",
         {"A", "", "C"},
         1,
         "Bot",
         6,
         {{2, "A "}, {3, "A"}, {4, "A "}, {5, "A"}, {6, "A "}}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        BancAnnonces b;
        b.Ecrit(c.textes);
        b.reglages.PeriodeAnnonces = c.periode;
        b.banc.etat.PseudoRobot = c.pseudoRobot;
        b.annonces.LitAnnonces();
        EXPECT_EQ(b.Tique(c.ticks), c.attendus);
    }
}

TEST(Annonces, LaBasculeEstCelleDuRobot) {
    BancAnnonces b;
    b.Ecrit({"Seule"});
    b.reglages.PeriodeAnnonces = 1;
    b.annonces.LitAnnonces();
    EXPECT_EQ(b.Tique(2), (std::vector<Posting>{{2, "Seule "}}));
    EXPECT_TRUE(b.BasculeEspace);
    // Another part toggles it in between: the next posting takes the same form again.
    b.BasculeEspace = false;
    EXPECT_EQ(b.Tique(1), (std::vector<Posting>{{1, "Seule "}}));
}

TEST(Annonces, RechargementGardeCompteurEtIndex) {
    BancAnnonces b;
    b.Ecrit({"Un", "Deux", "Trois"});
    b.reglages.PeriodeAnnonces = 3;
    b.annonces.LitAnnonces();
    EXPECT_EQ(b.Tique(12), (std::vector<Posting>{{4, "Un"}, {7, "Deux"}, {10, "Trois"}}));
    // Late in the period, a shorter list: the next posting wraps to the first.
    b.Ecrit({"Alpha", "Beta"});
    b.annonces.LitAnnonces();
    EXPECT_EQ(b.annonces.NbAnnonces(), 2);
    EXPECT_EQ(b.Tique(4), (std::vector<Posting>{{1, "Alpha"}, {4, "Beta"}}));
}

TEST(Annonces, FichierAbsentOuVideArreteLaMinuterieEtGardeLaListe) {
    BancAnnonces b;
    b.Ecrit({"Un", "Deux"});
    b.annonces.LitAnnonces();
    // Loading never switches the timer on: the settings do.
    EXPECT_FALSE(b.annonces.annonce().Enabled());
    EXPECT_EQ(b.annonces.annonce().Interval(), 1000);

    for (const char* contenu :
         std::initializer_list<const char*>{"[Texte]\r\n1=\r\n2=Deux\r\n", "[Autre]\r\n1=x\r\n", nullptr}) {
        b.annonces.annonce().SetEnabled(true);
        if (contenu) b.appli.Ecrit("annonces.txt", contenu);
        else std::remove(b.appli.Fichier("annonces.txt").c_str());
        b.annonces.LitAnnonces();
        EXPECT_FALSE(b.annonces.annonce().Enabled());
        EXPECT_EQ(b.annonces.TabAnnonces(), (Strings{"Un", "Deux"}));
    }
}

TEST(Annonces, VideAnnoncesVideLaListeEtArreteLaMinuterie) {
    BancAnnonces b;
    b.Ecrit({"Un", "Deux"});
    b.reglages.PeriodeAnnonces = 1;
    b.annonces.LitAnnonces();
    b.annonces.annonce().SetEnabled(true);
    b.annonces.VideAnnonces();
    EXPECT_FALSE(b.annonces.annonce().Enabled());
    EXPECT_EQ(b.annonces.NbAnnonces(), 0);
    // Nothing goes out any more, even if the timer is switched back on.
    b.annonces.annonce().SetEnabled(true);
    EXPECT_TRUE(b.Tique(5).empty());
    // A later file fills the list again.
    b.Ecrit({"Trois"});
    b.annonces.LitAnnonces();
    EXPECT_EQ(b.annonces.TabAnnonces(), (Strings{"Trois"}));
}

TEST(Annonces, UnFichierDePlusDe100TextesEstCoupe) {
    BancAnnonces b;
    Strings textes;
    for (int i = 1; i <= 130; ++i) textes.push_back("Texte " + std::to_string(i));
    b.Ecrit(textes);
    b.reglages.PeriodeAnnonces = 1;
    b.annonces.LitAnnonces();
    ASSERT_EQ(b.annonces.NbAnnonces(), Annonces::MaxAnnonces);
    const auto postes = b.Tique(102);
    ASSERT_EQ(postes.size(), 101u);
    EXPECT_EQ(postes[99].texte, "Texte 100");
    EXPECT_EQ(postes[100].texte, "Texte 1");
}

// Ticking for hours with nothing to post must not overflow the count.
TEST(Annonces, DesHeuresSansListePuisUneListe) {
    BancAnnonces b;
    b.reglages.PeriodeAnnonces = 240;
    EXPECT_TRUE(b.Tique(100000).empty());
    b.Ecrit({"Enfin"});
    b.annonces.LitAnnonces();
    EXPECT_EQ(b.Tique(241), (std::vector<Posting>{{1, "Enfin "}, {241, "Enfin"}}));
}

// The timer of the robot, in virtual time: postings go out through the queue into the room.
TEST(Annonces, EnTempsVirtuelJusquaLaSalle) {
    BancAnnonces b;
    b.Ecrit({"Un", "Deux$suite"});
    b.reglages.PeriodeAnnonces = 5;
    b.annonces.LitAnnonces();
    b.banc.ordonnanceur.Avance(20000);
    EXPECT_TRUE(b.banc.client.Envois().empty());

    b.annonces.annonce().SetEnabled(true);
    b.banc.ordonnanceur.Avance(12500);
    EXPECT_EQ(b.banc.TextesEnvoyes(), (Strings{"Un", "Deux\r\n   suite"}));
    const auto lignes = b.banc.client.Lignes();
    ASSERT_GE(lignes.size(), 3u);
    EXPECT_EQ(lignes[lignes.size() - 2], "Robot  : Deux");
    // The platform begins a continuation line with a blank of its own.
    EXPECT_EQ(lignes.back(), "    suite");
}

} // namespace
