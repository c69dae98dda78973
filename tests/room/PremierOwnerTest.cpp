// The first-owner question: when rights.txt names no owner, the nickname typed becomes owner 1.
#include "room/PremierOwner.h"

#include "core/Ini.h"
#include "support/AppliTemp.h"

#include <gtest/gtest.h>

using namespace zq;

namespace {

// Each case builds a fresh Premier, so the temporary folder, the rights and the first-owner helper
// all start empty. The members are constructed in declaration order, so droits already exists when
// premier is built from it.
struct Premier {
    test::AppliTemp appli;
    Droits droits;
    PremierOwner premier{droits};
};

} // namespace

TEST(PremierOwner, QuandLeFichierNeNommePasDOwner) {
    struct Cas {
        const char* nom;
        const char* fichier; // nullptr: no rights.txt
        bool manquant;
    };
    // An owner 1 key that is present but empty still counts as missing, and an owner 2 on its own
    // does not fill its place.
    const std::vector<Cas> cas = {
        {"no file", nullptr, true},
        {"operators only", "[Oprs]\r\n1=Opi\r\n", true},
        {"owner 1 empty, owner 2 set", "[Owners]\r\n1=\r\n2=Boss\r\n", true},
        {"an owner", "[Owners]\r\n1=Boss\r\n", false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        Premier p;
        if (c.fichier) p.appli.Ecrit("rights.txt", c.fichier);
        // OwnerManquant is static and no case calls LitDroits, so its answer comes from rights.txt
        // on disk alone.
        EXPECT_EQ(PremierOwner::OwnerManquant(), c.manquant);
    }
}

TEST(PremierOwner, UnPseudoVideOuBlancNEstPasPris) {
    // A nickname containing a degree sign is refused just like the empty and blank ones.
    for (const char* saisie : {"", " ", "     ", "Pa°ul"}) {
        SCOPED_TRACE(saisie);
        Premier p;
        EXPECT_FALSE(p.premier.ValidePseudoOwner(saisie));
        // A refused nickname leaves no rights.txt behind, so the owner is still missing
        // afterwards.
        EXPECT_FALSE(FichierExiste(Droits::CheminFichier()));
        EXPECT_TRUE(PremierOwner::OwnerManquant());
    }
}

TEST(PremierOwner, LePseudoDevientOwnerAussitot) {
    Premier p;
    p.appli.Ecrit("rights.txt", "[Oprs]\r\n1=Opi\r\n");
    p.droits.LitDroits();
    // The spaces around the typed nickname are trimmed before it is stored. The level lookup
    // ignores case, and the operator already listed keeps level 2.
    EXPECT_TRUE(p.premier.ValidePseudoOwner("  Boss  "));
    EXPECT_EQ(p.droits.NiveauDroits("boss"), 1);
    EXPECT_EQ(p.droits.NiveauDroits("Opi"), 2);
    EXPECT_EQ(LitIni("Owners", "1", Droits::CheminFichier()), "Boss");
    EXPECT_FALSE(PremierOwner::OwnerManquant());
}

TEST(PremierOwner, SeuleLaClePremierOwnerEstEcrite) {
    Premier p;
    // A gap in each list and a note: the lists in memory stop at the gap, the file does not.
    p.appli.Ecrit("rights.txt", "[Owners]\r\n2=Ancien\r\n\r\n; notes\r\n[Oprs]\r\n1=Opa\r\n3=Opc\r\n");
    p.droits.LitDroits();
    EXPECT_TRUE(p.premier.ValidePseudoOwner("Boss"));
    // The 1=Boss line is added at the end of the Owners section, after its blank line and note.
    // Every other line of the file is left as it was.
    EXPECT_EQ(p.appli.Lit("rights.txt"),
              "[Owners]\r\n2=Ancien\r\n\r\n; notes\r\n1=Boss\r\n[Oprs]\r\n1=Opa\r\n3=Opc\r\n");
    EXPECT_EQ(p.droits.NiveauDroits("Boss"), 1);
    // With key 1 filled, keys 1 and 2 are consecutive, so Ancien is now read as an owner as well.
    // The rights in memory therefore reflect the write without another LitDroits.
    EXPECT_EQ(p.droits.NiveauDroits("Ancien"), 1);
    EXPECT_EQ(p.droits.NiveauDroits("Opa"), 2);
}
