// The rights editor on a real rights.txt: the add rules (trim, placeholder, exact duplicates,
// capacity), removal and selection, the rewrite at close with its byte layout and the shared lists,
// and changes made elsewhere while the window is open surviving its close.
#include "editors/EditeurDroits.h"

#include "platform/Cp1252.h"
#include "platform/Dialogues.h"
#include "support/AppliTemp.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

using namespace zq;

namespace {

using Noms = std::vector<std::string>;
// The two lists handled by the editor, under short names.
constexpr auto kOwners = NiveauListe::Owners;
constexpr auto kOprs = NiveauListe::Oprs;

// Ouvre writes rights.txt, has the shared Droits reread it, then loads the editor, so each case
// starts from the file's lists.
struct EditeurDroitsTest : ::testing::Test {
    void Ouvre(const std::string& contenu) {
        appli.Ecrit("rights.txt", contenu);
        droits.LitDroits();
        editeur.Form_Load();
    }
    // The box shown for a refusal, in UTF-8; "" when none was shown.
    std::string Message() const {
        return dialogues.Affiches().empty() ? std::string() : Cp1252VersUtf8(dialogues.Affiches().back().texte);
    }
    test::AppliTemp appli;
    Droits droits;
    DialoguesScriptes dialogues;
    EditeurDroits editeur{droits, dialogues};
};

// One add case: the typed text, the expected result, whether the input box is cleared afterwards,
// and the owners list that should remain.
struct CasAjout {
    const char* nom;
    std::string texte;
    ResultatSaisie attendu;
    bool boiteVidee;
    Noms owners;
    const char* message = ""; // the start of the box that says why, "" for none
};

// Each case reopens from a file holding only Paul and clears old boxes, so nothing carries between
// cases. Duplicates are checked after trimming and are case-sensitive. Empty text and the
// placeholder are ignored silently, while blanks, the ° separator and a line break are refused
// with a box.
TEST_F(EditeurDroitsTest, AddRules) {
    const CasAjout cas[] = {
        {"trimmed", " Zoe ", ResultatSaisie::Ajoute, true, {"Paul", "Zoe"}},
        {"empty", "", ResultatSaisie::Ignore, false, {"Paul"}},
        {"placeholder", Utf8VersCp1252("Nom à ajouter"), ResultatSaisie::Ignore, false, {"Paul"}},
        {"exact duplicate", "Paul", ResultatSaisie::DejaDansListe, true, {"Paul"}},
        {"duplicate after trim", "  Paul", ResultatSaisie::DejaDansListe, true, {"Paul"}},
        {"other case is another entry", "paul", ResultatSaisie::Ajoute, true, {"Paul", "paul"}},
        {"blanks only", "   ", ResultatSaisie::Invalide, false, {"Paul"}, "Erreur ! Ce nom ne peut pas"},
        {"separator",
         Utf8VersCp1252("Pa°ul"),
         ResultatSaisie::Invalide,
         false,
         {"Paul"},
         "Erreur ! Ce nom ne peut pas"},
        {"line break", "Pa\nul", ResultatSaisie::Invalide, false, {"Paul"}, "Erreur ! Ce nom ne peut pas"},
        {"accented", Utf8VersCp1252("Élodie"), ResultatSaisie::Ajoute, true, {"Paul", Utf8VersCp1252("Élodie")}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        Ouvre("[Owners]\r\n1=Paul\r\n");
        dialogues.Efface();
        const ResultatSaisie r = editeur.Ajoute(kOwners, c.texte);
        EXPECT_EQ(r, c.attendu);
        EXPECT_TRUE(Message().starts_with(c.message)) << Message();
        EXPECT_EQ(Message().empty(), std::string(c.message).empty());
        // VideLaBoite depends only on the result. Ajoute and DejaDansListe clear the input, while
        // Ignore and Invalide keep it.
        EXPECT_EQ(EditeurDroits::VideLaBoite(r), c.boiteVidee);
        EXPECT_EQ(editeur.Noms(kOwners), c.owners);
        EXPECT_TRUE(editeur.Noms(kOprs).empty());
    }
}

// Adding changes only the editor's copy. Until close, the file and the level Droits gives Zoe stay
// those of a name in no list.
TEST_F(EditeurDroitsTest, NothingIsWrittenBeforeClose) {
    Ouvre("[Owners]\r\n1=Paul\r\n");
    editeur.Ajoute(kOwners, "Zoe");
    EXPECT_EQ(appli.Lit("rights.txt"), "[Owners]\r\n1=Paul\r\n");
    EXPECT_EQ(droits.NiveauDroits("Zoe"), 3);
}

// Fifty names fill a list. The fifty-first is refused with a critical OK-only box, while the other
// list still accepts names, so the limit applies to each list separately.
TEST_F(EditeurDroitsTest, FiftyNamesAtMost) {
    std::string contenu = "[Oprs]\r\n";
    for (int i = 1; i <= 50; ++i) contenu += std::to_string(i) + "=n" + std::to_string(i) + "\r\n";
    Ouvre(contenu);
    EXPECT_EQ(editeur.Ajoute(kOprs, "extra"), ResultatSaisie::ListePleine);
    EXPECT_EQ(editeur.Noms(kOprs).size(), 50u);
    EXPECT_EQ(Message(),
              "Erreur ! Cette liste est pleine (50 noms au plus) : retirez un nom avant d'en ajouter un autre.");
    EXPECT_EQ(dialogues.Affiches().back().style, vbCritical + vbOKOnly);
    EXPECT_EQ(editeur.Ajoute(kOwners, "extra"), ResultatSaisie::Ajoute);
}

// Supprime needs a selection and clears it after removing. Selecting an index with no line leaves
// nothing selected.
TEST_F(EditeurDroitsTest, RemoveNeedsASelection) {
    Ouvre("[Owners]\r\n1=A\r\n2=B\r\n3=C\r\n");
    EXPECT_FALSE(editeur.Supprime(kOwners));
    EXPECT_EQ(editeur.Noms(kOwners), (Noms{"A", "B", "C"}));
    editeur.Selectionne(kOwners, 1);
    EXPECT_TRUE(editeur.Supprime(kOwners));
    EXPECT_EQ(editeur.Noms(kOwners), (Noms{"A", "C"}));
    EXPECT_EQ(editeur.Selection(kOwners), -1);
    EXPECT_FALSE(editeur.Supprime(kOwners));
    editeur.Selectionne(kOwners, 7);
    EXPECT_EQ(editeur.Selection(kOwners), -1);
}

// Matching is case-exact, and with repeats the last match wins: "Bob" at 0 and 2 selects 2. Each
// list is searched on its own, so an operator's name selects no owner.
TEST_F(EditeurDroitsTest, SelectionByNameIsExactAndTakesTheLastMatch) {
    Ouvre("[Oprs]\r\n1=Bob\r\n2=bob\r\n3=Bob\r\n");
    editeur.selectionopr("BOB");
    EXPECT_EQ(editeur.Selection(kOprs), -1);
    editeur.selectionopr("Bob");
    EXPECT_EQ(editeur.Selection(kOprs), 2);
    editeur.selectionopr("bob");
    EXPECT_EQ(editeur.Selection(kOprs), 1);
    editeur.selectionowner("Bob");
    EXPECT_EQ(editeur.Selection(kOwners), -1);
}

// The file is rewritten with [Oprs] before [Owners], keys numbered from 1. The shared strings are
// rebuilt too, each name followed by ° in ListeOwners and by "  -  " in the display forms.
TEST_F(EditeurDroitsTest, CloseRewritesOperatorsThenOwnersAndTheSharedLists) {
    Ouvre("[Owners]\r\n1=A\r\n[Oprs]\r\n1=X\r\n");
    editeur.Ajoute(kOwners, "B");
    editeur.Ajoute(kOprs, Utf8VersCp1252("Zoé"));
    ASSERT_TRUE(editeur.Form_Unload());
    EXPECT_EQ(appli.Lit("rights.txt"), Utf8VersCp1252("[Oprs]\r\n1=X\r\n2=Zoé\r\n[Owners]\r\n1=A\r\n2=B\r\n"));
    EXPECT_EQ(droits.TabOwners(), (Noms{"A", "B"}));
    EXPECT_EQ(droits.NbOprs(), 2);
    EXPECT_EQ(droits.ListeOwners(), Utf8VersCp1252("A°B°"));
    EXPECT_EQ(droits.AffichageOwners(), "A  -  B  -  ");
    EXPECT_EQ(droits.AffichageOprs(), Utf8VersCp1252("X  -  Zoé  -  "));
}

// Emptying both lists leaves a file with no entries and empty shared strings.
TEST_F(EditeurDroitsTest, ClosingWithBothListsEmptyLeavesNoEntry) {
    Ouvre("[Owners]\r\n1=A\r\n");
    editeur.selectionowner("A");
    editeur.Supprime(kOwners);
    ASSERT_TRUE(editeur.Form_Unload());
    Droits relu;
    relu.LitDroits();
    EXPECT_EQ(relu.NbOwners(), 0);
    EXPECT_EQ(relu.NbOprs(), 0);
    EXPECT_EQ(droits.ListeOwners(), "");
    EXPECT_EQ(droits.AffichageOprs(), "");
}

// Close merges rather than overwrites. Outside changes made after loading stay next to the
// editor's own: "A" removed and "C" added by the editor, "Nouveau" added outside, gives B, C,
// Nouveau.
TEST_F(EditeurDroitsTest, ChangesMadeElsewhereWhileOpenSurviveTheClose) {
    Ouvre("[Owners]\r\n1=A\r\n2=B\r\n[Oprs]\r\n1=X\r\n");
    // A level order and a remote change while the operator edits.
    ASSERT_EQ(droits.Ajoute(kOwners, "Nouveau"), ResultatAjout::Ajoute);
    ASSERT_TRUE(droits.Retire(kOprs, "X"));
    editeur.Ajoute(kOwners, "C");
    editeur.selectionowner("A");
    editeur.Supprime(kOwners);
    ASSERT_TRUE(editeur.Form_Unload());
    EXPECT_EQ(droits.TabOwners(), (Noms{"B", "C", "Nouveau"}));
    EXPECT_TRUE(droits.TabOprs().empty());
    Droits relu;
    relu.LitDroits();
    EXPECT_EQ(relu.TabOwners(), droits.TabOwners());
}

// The box is shown, and the file and running lists stay as they were. The editor keeps its lists,
// so a later Form_Unload can write them.
TEST_F(EditeurDroitsTest, AFailedWriteIsToldAndKeepsTheEdits) {
    const std::string contenu = "[Oprs]\r\n1=X\r\n[Owners]\r\n1=A\r\n";
    Ouvre(contenu);
    editeur.Ajoute(kOwners, "B");
    // A folder where the new copy would go makes the write fail, as a full disk does.
    const std::string bouchon = appli.Fichier("rights.txt.tmp" + std::to_string(::getpid()));
    std::filesystem::create_directory(bouchon);
    EXPECT_FALSE(editeur.Form_Unload());
    EXPECT_TRUE(Message().starts_with("Erreur ! Le fichier rights.txt n'a pas pu être enregistré")) << Message();
    EXPECT_EQ(appli.Lit("rights.txt"), contenu);
    EXPECT_EQ(droits.TabOwners(), (Noms{"A"})) << "the running lists stay those of the file";
    EXPECT_EQ(editeur.Noms(kOwners), (Noms{"A", "B"})) << "the edit is kept for another try";

    std::filesystem::remove(bouchon);
    ASSERT_TRUE(editeur.Form_Unload());
    EXPECT_EQ(droits.TabOwners(), (Noms{"A", "B"}));
}

// Even with no change the file is rewritten, so an owners-first file comes back with [Oprs] first.
TEST_F(EditeurDroitsTest, CloseWithoutChangeRewritesTheSameLists) {
    Ouvre("[Owners]\r\n1=A\r\n[Oprs]\r\n1=X\r\n");
    ASSERT_TRUE(editeur.Form_Unload());
    EXPECT_EQ(appli.Lit("rights.txt"), "[Oprs]\r\n1=X\r\n[Owners]\r\n1=A\r\n");
}

} // namespace
