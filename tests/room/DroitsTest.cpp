/*
 * Tests the rights store, which reads the owner and operator lists from rights.txt in a temporary
 * application folder, gives each nickname level 1 for an owner, 2 for an operator and 3 for anyone
 * else, and rewrites the file when names are added, removed or replaced. Each test builds a
 * BancDroits, which writes the file only for non-empty content and then reads it, so an empty
 * content means no file. The checks cover whole-name matching without regard to case, the joined
 * and displayed lists, the 50-name cap and the stop at the first missing key, refused additions,
 * and a failed write leaving memory unchanged.
 */
#include "room/Droits.h"

#include "platform/Cp1252.h"
#include "support/AppliTemp.h"

#include <QDir>
#include <filesystem>
#include <gtest/gtest.h>

using namespace zq;

namespace {

struct BancDroits {
    // With no content the file is not created, so LitDroits reads an absent file.
    explicit BancDroits(const std::string& contenu = "") {
        if (!contenu.empty()) appli.Ecrit("rights.txt", contenu);
        droits.LitDroits();
    }
    test::AppliTemp appli;
    Droits droits;
};

// "paul" is both an owner and an operator here; the test below expects level 1, so the owner list
// wins.
const std::string kFichier = "[Owners]\r\n1=Paul\r\n2=Anne\r\n[Oprs]\r\n1=Opi\r\n2=paul\r\n";

TEST(Droits, NiveauxSansEgardALaCasseEtSurLeNomEntier) {
    BancDroits b(kFichier);
    struct Cas {
        const char* pseudo;
        int niveau;
    };
    // Parts of a name, the joined owner list "Paul°Anne" and a trailing space all give 3: only a
    // whole name, in any case, matches.
    for (const auto& c :
         {Cas{"Paul", 1}, Cas{"PAUL", 1}, Cas{"paul", 1}, Cas{"aul", 3}, Cas{"Pau", 3}, Cas{"Al", 3}, Cas{"", 3},
          Cas{"Paul°Anne", 3}, Cas{"Paul ", 3}, Cas{"Anne", 1}, Cas{"OPI", 2}, Cas{"Bob", 3}}) {
        SCOPED_TRACE(c.pseudo);
        EXPECT_EQ(b.droits.NiveauDroits(Utf8VersCp1252(c.pseudo)), c.niveau);
    }
}

TEST(Droits, ListesEtAffichages) {
    BancDroits b(kFichier);
    EXPECT_EQ(b.droits.TabOwners(), (std::vector<std::string>{"Paul", "Anne"}));
    EXPECT_EQ(b.droits.NbOwners(), 2);
    // Each name is followed by "°" in the joined list and by "  -  " in the display.
    EXPECT_EQ(b.droits.ListeOwners(), "Paul°Anne°"_cp);
    EXPECT_EQ(b.droits.AffichageOwners(), "Paul  -  Anne  -  ");
    EXPECT_EQ(b.droits.ListeOprs(), "Opi°paul°"_cp);
    EXPECT_EQ(b.droits.AffichageOprs(), "Opi  -  paul  -  ");
}

TEST(Droits, ListeArreteeALaPremiereCleVideEtA50Noms) {
    // Operator key 3 is missing, so reading stops after B and D is never seen; the 55 owners are
    // cut at the 50th.
    std::string oprs = "[Oprs]\r\n1=A\r\n2=B\r\n4=D\r\n[Owners]\r\n";
    for (int i = 1; i <= 55; ++i) oprs += std::to_string(i) + "=N" + std::to_string(i) + "\r\n";
    BancDroits b(oprs);
    EXPECT_EQ(b.droits.TabOprs(), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(b.droits.NbOwners(), Droits::MaxNoms);
    EXPECT_EQ(b.droits.TabOwners().back(), "N50");
    EXPECT_EQ(b.droits.NiveauDroits("N51"), 3);
}

TEST(Droits, FichierAbsentPersonneNAdeDroits) {
    BancDroits b;
    EXPECT_EQ(b.droits.NbOwners(), 0);
    EXPECT_EQ(b.droits.ListeOprs(), "");
    EXPECT_EQ(b.droits.AffichageOwners(), "");
    EXPECT_EQ(b.droits.NiveauDroits("Paul"), 3);
    EXPECT_EQ(b.droits.NiveauDroits(""), 3);
}

TEST(Droits, AjouterReecritLeFichierEtLesListes) {
    BancDroits b(kFichier);
    // The spaces around the name are dropped, and the level is found through the upper-case
    // spelling.
    EXPECT_EQ(b.droits.Ajoute(NiveauListe::Owners, " Zoé "_cp), ResultatAjout::Ajoute);
    EXPECT_EQ(b.droits.Ajoute(NiveauListe::Oprs, "Bob"), ResultatAjout::Ajoute);
    EXPECT_EQ(b.droits.NiveauDroits("ZOÉ"_cp), 1);
    EXPECT_EQ(b.droits.ListeOwners(), "Paul°Anne°Zoé°"_cp);
    // The rewritten file puts [Oprs] first and numbers each list from 1.
    EXPECT_EQ(b.appli.Lit("rights.txt"),
              "[Oprs]\r\n1=Opi\r\n2=paul\r\n3=Bob\r\n[Owners]\r\n1=Paul\r\n2=Anne\r\n3=Zoé\r\n"_cp);
    // No temporary file stays behind, and a fresh read sees the same lists.
    EXPECT_EQ(QDir(QString::fromStdString(Cp1252VersUtf8(b.appli.Chemin()))).entryList(QDir::Files).size(), 1);
    Droits relu;
    relu.LitDroits();
    EXPECT_EQ(relu.TabOwners(), b.droits.TabOwners());
    EXPECT_EQ(relu.TabOprs(), b.droits.TabOprs());
}

TEST(Droits, AjoutsRefuses) {
    BancDroits b(kFichier);
    const std::string avant = b.appli.Lit("rights.txt");
    struct Cas {
        NiveauListe niveau;
        std::string pseudo;
        ResultatAjout attendu;
    };
    // Names already listed in another case are refused as duplicates; empty or blank names and
    // names holding "°" or a line break are refused as invalid. None of these changes the file.
    for (const auto& c : {Cas{NiveauListe::Owners, "PAUL", ResultatAjout::DejaDansListe},
                          Cas{NiveauListe::Oprs, "opi", ResultatAjout::DejaDansListe},
                          Cas{NiveauListe::Owners, "", ResultatAjout::Invalide},
                          Cas{NiveauListe::Owners, "   ", ResultatAjout::Invalide},
                          Cas{NiveauListe::Owners, "a°b"_cp, ResultatAjout::Invalide},
                          Cas{NiveauListe::Oprs, "a\r\nb", ResultatAjout::Invalide}}) {
        SCOPED_TRACE(c.pseudo);
        EXPECT_EQ(b.droits.Ajoute(c.niveau, c.pseudo), c.attendu);
    }
    EXPECT_EQ(b.appli.Lit("rights.txt"), avant);

    std::vector<std::string> cinquante;
    for (int i = 1; i <= Droits::MaxNoms; ++i) cinquante.push_back(std::string("N").append(std::to_string(i)));
    // Fifty owners and no operator: the owner list is full while the operator list still takes a
    // name.
    ASSERT_TRUE(b.droits.Remplace(cinquante, {}));
    EXPECT_EQ(b.droits.Ajoute(NiveauListe::Owners, "Autre"), ResultatAjout::ListePleine);
    EXPECT_EQ(b.droits.Ajoute(NiveauListe::Oprs, "Autre"), ResultatAjout::Ajoute);
}

TEST(Droits, RetirerEnleveToutesLesGraphiesDuNom) {
    // PAUL and Paul are two spellings of the same name; removing "paul" drops both.
    BancDroits b("[Owners]\r\n1=Paul\r\n2=Anne\r\n3=PAUL\r\n[Oprs]\r\n1=Opi\r\n");
    EXPECT_TRUE(b.droits.Retire(NiveauListe::Owners, "paul"));
    EXPECT_EQ(b.droits.TabOwners(), (std::vector<std::string>{"Anne"}));
    EXPECT_EQ(b.droits.NiveauDroits("Paul"), 3);
    EXPECT_EQ(b.appli.Lit("rights.txt"), "[Oprs]\r\n1=Opi\r\n[Owners]\r\n1=Anne\r\n");
    // A name no longer listed, a name in the other list or an empty name gives false.
    EXPECT_FALSE(b.droits.Retire(NiveauListe::Owners, "Paul"));
    EXPECT_FALSE(b.droits.Retire(NiveauListe::Oprs, "Anne"));
    EXPECT_FALSE(b.droits.Retire(NiveauListe::Oprs, ""));
    EXPECT_TRUE(b.droits.Retire(NiveauListe::Oprs, "OPI"));
    EXPECT_EQ(b.droits.ListeOprs(), "");
    EXPECT_EQ(b.droits.NbOprs(), 0);
}

TEST(Droits, RemplacerNettoieEtBorne) {
    BancDroits b(kFichier);
    // Spaces are trimmed, the empty name and the one with "°" are dropped, the order is kept, and
    // the 64 names are cut to 50.
    std::vector<std::string> owners{" Ann ", "", "x°y"_cp, "Bob"};
    for (int i = 0; i < 60; ++i) owners.push_back(std::string("N").append(std::to_string(i)));
    ASSERT_TRUE(b.droits.Remplace(owners, {"Opi"}));
    EXPECT_EQ(b.droits.NbOwners(), Droits::MaxNoms);
    EXPECT_EQ(b.droits.TabOwners()[0], "Ann");
    EXPECT_EQ(b.droits.TabOwners()[1], "Bob");
    Droits relu;
    relu.LitDroits();
    EXPECT_EQ(relu.TabOwners(), b.droits.TabOwners());
}

TEST(Droits, EcritureImpossibleNeChangeRien) {
    BancDroits b(kFichier);
    // A folder in place of the file: the rename fails.
    std::filesystem::remove(Cp1252VersUtf8(b.appli.Fichier("rights.txt")));
    std::filesystem::create_directory(Cp1252VersUtf8(b.appli.Fichier("rights.txt")));
    // The write fails: nothing is added, nothing is removed, and the levels in memory stay as
    // read.
    EXPECT_EQ(b.droits.Ajoute(NiveauListe::Owners, "Bob"), ResultatAjout::EchecEcriture);
    EXPECT_FALSE(b.droits.Retire(NiveauListe::Owners, "Paul"));
    EXPECT_EQ(b.droits.NiveauDroits("Bob"), 3);
    EXPECT_EQ(b.droits.NiveauDroits("Paul"), 1);
}

} // namespace
