// The personalised-greetings editor on a real salutperso.txt.
#include "core/Ini.h"
#include "editors/EditeurSalutsPerso.h"
#include "support/AppliTemp.h"
#include "support/Outils.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace zq::test {
namespace {

using Salut = EditeurSalutsPerso::Salut;

// Fixture: a temporary application folder, a dialog recorder that also scripts answers, and an
// editor whose reload callback counts its calls in relectures, so a test can check when a reread
// is requested.
struct SalutsPerso : ::testing::Test {
    // Fichier(n) writes n numbered entries in three sections with CRLF line ends. Odd keys get
    // mode Perso and even keys get Public, so entry 2 (row 1) is Public, which the ordering test
    // relies on.
    void Fichier(int nombre) {
        std::string pseudos = "[pseudo]\r\n", annonces = "[Annonce]\r\n", modes = "[mode]\r\n";
        for (int i = 1; i <= nombre; ++i) {
            const std::string n = std::to_string(i);
            pseudos += n + "=P" + n + "\r\n";
            annonces += n + "=Bonjour P" + n + "\r\n";
            modes += n + "=" + (i % 2 ? "Perso" : "Public") + "\r\n";
        }
        appli.Ecrit("salutperso.txt", pseudos + annonces + modes);
    }
    // Lit reads one key straight from the file on disk, so the checks see what was written rather
    // than the editor's memory.
    std::string Lit(const char* section, int i) {
        return LitIni(section, std::to_string(i), appli.Fichier("salutperso.txt"));
    }

    AppliTemp appli;
    DialoguesScriptes dialogues;
    int relectures = 0;
    // The editor is declared after dialogues and relectures, which it refers to, so members built
    // in declaration order already exist when it is constructed.
    EditeurSalutsPerso editeur{dialogues, [this] { ++relectures; }};
};

TEST_F(SalutsPerso, SansFichierLaFenetreAttendUnePremiereEntree) {
    editeur.Charge();
    EXPECT_TRUE(editeur.EnCreation());
    EXPECT_EQ(editeur.NbSaluts(), 0);
    EXPECT_FALSE(editeur.BoitesVerrouillees());
    EXPECT_TRUE(editeur.ValiderActif() && editeur.AnnulerActif());
    EXPECT_FALSE(editeur.ModifierActif() || editeur.SupprimerActif() || editeur.NouveauActif());
    EXPECT_FALSE(editeur.CliquezVisible());
    EXPECT_TRUE(editeur.Label4Visible());

    editeur.Valider("Zoé=Lou"_cp, "Salut $N", true, false);
    EXPECT_EQ(Lit("Pseudo", 1), "ZoéµLou"_cp) << "\"=\" is kept as \"µ\" in the file";
    EXPECT_EQ(Lit("Annonce", 1), "Salut $N");
    EXPECT_EQ(Lit("Mode", 1), "Perso");
    EXPECT_EQ(editeur.Listusers(), Cp({"Zoé=Lou"}));
    // After a successful creation the boxes lock and are emptied, and Nouveau and the "cliquez"
    // hint come back.
    EXPECT_TRUE(editeur.BoitesVerrouillees());
    EXPECT_TRUE(editeur.Text1().empty() && editeur.AnnonceAccueil().empty());
    EXPECT_TRUE(editeur.NouveauActif() && editeur.CliquezVisible());

    // A second editor with no callback rereads the file, proving that the entry, including its
    // '=', survives the round trip.
    EditeurSalutsPerso relu(dialogues, {});
    relu.Charge();
    ASSERT_EQ(relu.NbSaluts(), 1);
    EXPECT_EQ(relu.Saluts()[0], (Salut{"Zoé=Lou"_cp, "Salut $N", "Perso"}));
    relu.Choisit(0);
    EXPECT_EQ(relu.Text1(), "Zoé=Lou"_cp);
}

// Fichier(3) writes the sections in lowercase ("[pseudo]", "[mode]"), and Charge still finds all
// three entries, so loading does not depend on the case of section names.
TEST_F(SalutsPerso, LeChargementLitLesEntreesDansLOrdre) {
    Fichier(3);
    editeur.Charge();
    EXPECT_EQ(editeur.Listusers(), (Strings{"P1", "P2", "P3"}));
    EXPECT_FALSE(editeur.EnCreation());
    EXPECT_TRUE(editeur.NouveauActif() && editeur.CliquezVisible());
    EXPECT_FALSE(editeur.ModifierActif() || editeur.ValiderActif() || editeur.SupprimerActif() ||
                 editeur.AnnulerActif());

    // Choisit takes a zero-based row, so row 1 is P2, whose even key gave Public and thus sets
    // Option2 only.
    editeur.Choisit(1);
    EXPECT_EQ(editeur.Text1(), "P2");
    EXPECT_EQ(editeur.AnnonceAccueil(), "Bonjour P2");
    EXPECT_FALSE(editeur.Option1());
    EXPECT_TRUE(editeur.Option2());
    EXPECT_TRUE(editeur.ModifierActif() && editeur.NouveauActif() && editeur.SupprimerActif());
    EXPECT_FALSE(editeur.CliquezVisible());
}

// Entry 2 has mode "Autre". After row 0 (Perso) sets Option1, choosing row 1 leaves both options
// as they were.
TEST_F(SalutsPerso, UnModeInconnuLaisseLesOptions) {
    appli.Ecrit("salutperso.txt",
                "[Pseudo]\r\n1=A\r\n2=B\r\n[Annonce]\r\n1=x\r\n2=y\r\n[Mode]\r\n1=Perso\r\n2=Autre\r\n");
    editeur.Charge();
    editeur.Choisit(0);
    editeur.Choisit(1);
    EXPECT_TRUE(editeur.Option1());
    EXPECT_FALSE(editeur.Option2());
}

// Only the first failing check is reported, in this order: a blank in the pseudo, an empty pseudo,
// an empty announce, no option. For example, "a b" with an empty announce and no option reports
// only the blank. An announce of two spaces counts as filled, so the last case reaches the option
// check.
TEST_F(SalutsPerso, LaPremiereErreurSeuleEstSignalee) {
    Fichier(1);
    editeur.Charge();
    editeur.Nouveau();
    struct Cas {
        std::string pseudo, annonce;
        bool o1, o2;
        std::string message;
    };
    for (const Cas& c :
         {Cas{"a b", "", false, false, "Espaces interdits dans le pseudo !"},
          Cas{" ", "x", true, false, "Espaces interdits dans le pseudo !"},
          Cas{"", "", false, false, "Champ User vide ! "}, Cas{"Paul", "", true, false, "Champ annonce vide ! "},
          Cas{"Paul", "  ", false, false, "Option type de message non choisie "}}) {
        SCOPED_TRACE(c.message);
        // Efface clears the recorded dialogs so each case counts only its own message.
        dialogues.Efface();
        editeur.Valider(c.pseudo, c.annonce, c.o1, c.o2);
        ASSERT_EQ(dialogues.Affiches().size(), 1u);
        EXPECT_EQ(dialogues.Affiches()[0].texte, c.message);
        EXPECT_EQ(dialogues.Affiches()[0].titre, "Erreur");
        EXPECT_EQ(dialogues.Affiches()[0].style, vbCritical + vbOKOnly);
        EXPECT_EQ(editeur.Text1(), c.pseudo) << "the typed values stay for correction";
        EXPECT_TRUE(editeur.EnCreation());
        EXPECT_EQ(editeur.NbSaluts(), 1);
    }
    // None of the refused inputs reached the file.
    EXPECT_EQ(Lit("Pseudo", 2), "");
}

TEST_F(SalutsPerso, AnnulerPuisModifierNeChangeQueLEntreeChoisie) {
    Fichier(2);
    editeur.Charge();
    editeur.Nouveau();
    // Annuler leaves creation mode and relocks the boxes before a row is chosen.
    editeur.Annuler();
    EXPECT_FALSE(editeur.EnCreation());
    EXPECT_TRUE(editeur.BoitesVerrouillees());
    editeur.Choisit(1);
    editeur.Modifier();
    EXPECT_TRUE(editeur.EnModification());
    EXPECT_FALSE(editeur.BoitesVerrouillees());
    EXPECT_TRUE(editeur.Label4Visible());
    editeur.Valider("P2", "Coucou", true, false);
    EXPECT_EQ(editeur.NbSaluts(), 2);
    EXPECT_EQ(editeur.Saluts()[1], (Salut{"P2", "Coucou", "Perso"}));
    EXPECT_EQ(Lit("Annonce", 2), "Coucou");
    EXPECT_EQ(Lit("Mode", 2), "Perso");
    // A modification rewrites its own key in place and adds no third entry.
    EXPECT_EQ(Lit("Pseudo", 3), "");
    EXPECT_EQ(Lit("Annonce", 1), "Bonjour P1");
}

// While a new entry is being typed the list is inactive: Choisit(0) fills nothing, and the new
// entry is appended after P1 and P2.
TEST_F(SalutsPerso, LaListeNePrendPasDeClicPendantLaSaisie) {
    Fichier(2);
    editeur.Charge();
    editeur.Nouveau();
    EXPECT_FALSE(editeur.ListeActive());
    editeur.Choisit(0);
    EXPECT_TRUE(editeur.Text1().empty());
    editeur.Valider("Neuf", "Salut", false, true);
    EXPECT_EQ(editeur.NbSaluts(), 3);
    EXPECT_EQ(editeur.Saluts()[0].Pseudo, "P1");
}

TEST_F(SalutsPerso, SupprimerDecaleLesSuivantsEtRecritLeFichier) {
    Fichier(3);
    editeur.Charge();
    editeur.Choisit(0);
    // Repond scripts the answer to the next confirmation; with vbCancel all three entries remain.
    dialogues.Repond(vbCancel);
    editeur.Supprimer();
    EXPECT_EQ(editeur.NbSaluts(), 3);
    ASSERT_EQ(dialogues.Affiches().size(), 1u);
    EXPECT_EQ(dialogues.Affiches()[0].texte, "Vous confirmez la suppression de P1 ?");
    EXPECT_EQ(dialogues.Affiches()[0].titre, "Confirmation demandée"_cp);
    EXPECT_EQ(dialogues.Affiches()[0].style, vbOKCancel + vbQuestion + 256);

    dialogues.Repond(vbOK);
    editeur.Supprimer();
    // Entries after the deleted one move up one key (P2 becomes 1, P3 becomes 2), and the whole
    // file is rewritten with capitalised section names.
    EXPECT_EQ(editeur.Listusers(), (Strings{"P2", "P3"}));
    EXPECT_EQ(
        appli.Lit("salutperso.txt"),
        "[Pseudo]\r\n1=P2\r\n2=P3\r\n[Annonce]\r\n1=Bonjour P2\r\n2=Bonjour P3\r\n[Mode]\r\n1=Public\r\n2=Perso\r\n");
    EXPECT_TRUE(editeur.NouveauActif() && editeur.CliquezVisible());
    EXPECT_FALSE(editeur.ModifierActif() || editeur.SupprimerActif());
}

TEST_F(SalutsPerso, SupprimerLaDerniereEntreeSupprimeLeFichierEtLeSalueurRelit) {
    Fichier(1);
    editeur.Charge();
    editeur.Choisit(0);
    dialogues.Repond(vbOK);
    editeur.Supprimer();
    // Deleting the only entry removes the file instead of writing empty sections.
    EXPECT_FALSE(FichierExiste(appli.Fichier("salutperso.txt")));
    // The reload callback runs once, on Referme, after the deletion.
    editeur.Referme();
    EXPECT_EQ(relectures, 1) << "the greeter drops the deleted greeting";

    // Nouveau works without a file, and the new entry becomes key 1.
    editeur.Nouveau();
    editeur.Valider("Nouveau", "Hello", false, true);
    EXPECT_EQ(Lit("Pseudo", 1), "Nouveau");
}

TEST_F(SalutsPerso, DeuxCentsEntreesAuPlusSansJamaisEffacerLesSuivantes) {
    // All 205 entries load even though this is more than Capacite, but Nouveau stays disabled and
    // does nothing.
    Fichier(205);
    editeur.Charge();
    EXPECT_EQ(editeur.NbSaluts(), 205) << "every entry is loaded, so a rewrite keeps them";
    EXPECT_FALSE(editeur.NouveauActif());
    editeur.Nouveau();
    EXPECT_FALSE(editeur.EnCreation());

    // Row 199 is key 200 (P200). Deleting it shifts keys 201–205 down to 200–204 and leaves key
    // 199 untouched.
    editeur.Choisit(199);
    dialogues.Repond(vbOK);
    editeur.Supprimer();
    EXPECT_EQ(Lit("Pseudo", 199), "P199");
    EXPECT_EQ(Lit("Pseudo", 200), "P201");
    EXPECT_EQ(Lit("Pseudo", 204), "P205");
    EXPECT_EQ(Lit("Annonce", 204), "Bonjour P205");
    EXPECT_FALSE(editeur.NouveauActif());

    // With 199 entries one more fits: "Dernier" becomes key 200, and NbSaluts then equals
    // Capacite, so Capacite is 200 here.
    Fichier(199);
    editeur.Charge();
    editeur.Nouveau();
    editeur.Valider("Dernier", "Salut", true, false);
    EXPECT_EQ(editeur.NbSaluts(), EditeurSalutsPerso::Capacite);
    EXPECT_EQ(Lit("Pseudo", 200), "Dernier");
    EXPECT_FALSE(editeur.NouveauActif());
}

// A newline in the pseudo becomes a blank and is refused. In the announce, "\r\n" and "\n" each
// become one space: "Bonjour\r\nà toi\n!" is stored as "Bonjour à toi !".
TEST_F(SalutsPerso, UnRetourALaLigneDevientUnBlancQueLePseudoRefuse) {
    Fichier(1);
    editeur.Charge();
    editeur.Nouveau();
    editeur.Valider("Pa\nul", "x", true, false);
    ASSERT_EQ(dialogues.Affiches().size(), 1u);
    EXPECT_EQ(dialogues.Affiches()[0].texte, "Espaces interdits dans le pseudo !");
    EXPECT_EQ(Lit("Pseudo", 2), "");
    editeur.Valider("Paul", "Bonjour\r\nà toi\n!"_cp, true, false);
    EXPECT_EQ(Lit("Pseudo", 2), "Paul");
    EXPECT_EQ(Lit("Annonce", 2), "Bonjour à toi !"_cp);
    EXPECT_EQ(Lit("Mode", 2), "Perso");
    EXPECT_EQ(editeur.Saluts()[1].Annonce, "Bonjour à toi !"_cp);
}

TEST_F(SalutsPerso, UneEcritureRateeEstSignaleeEtGardeLaSaisie) {
    Fichier(2);
    const std::string avant = appli.Lit("salutperso.txt");
    editeur.Charge();
    // A directory at salutperso.txt.tmp<pid> makes the editor's write fail. The file stays as it
    // was, memory still holds two entries, and the typed values remain.
    const std::string bouchon = appli.Fichier("salutperso.txt.tmp" + std::to_string(::getpid()));
    std::filesystem::create_directory(bouchon);

    editeur.Nouveau();
    editeur.Valider("Zoe", "Salut", false, true);
    ASSERT_EQ(dialogues.Affiches().size(), 1u);
    EXPECT_TRUE(Cp1252VersUtf8(dialogues.Affiches()[0].texte).starts_with("Erreur ! Le fichier salutperso.txt"));
    EXPECT_EQ(appli.Lit("salutperso.txt"), avant);
    EXPECT_EQ(editeur.NbSaluts(), 2) << "memory keeps what the file holds";
    EXPECT_TRUE(editeur.EnCreation());
    EXPECT_EQ(editeur.Text1(), "Zoe");
    EXPECT_EQ(editeur.AnnonceAccueil(), "Salut");
    editeur.Annuler();

    // A deletion through the same blocked path also fails, leaving the file and the list
    // unchanged.
    editeur.Choisit(0);
    dialogues.Repond(vbOK);
    editeur.Supprimer();
    EXPECT_EQ(appli.Lit("salutperso.txt"), avant);
    EXPECT_EQ(editeur.Listusers(), (Strings{"P1", "P2"}));

    // Once the directory is removed the write succeeds, and the entry gets key 3.
    std::filesystem::remove(bouchon);
    editeur.Nouveau();
    editeur.Valider("Zoe", "Salut", false, true);
    EXPECT_EQ(Lit("Pseudo", 3), "Zoe");
}

TEST_F(SalutsPerso, UnFichierChangeAilleursEstReluAvantChaqueEcriture) {
    Fichier(2);
    editeur.Charge();
    // A remote replacement adds an entry while the window is open.
    const auto remplace = [this](const std::string& pseudos, const std::string& annonces, const std::string& modes) {
        appli.Ecrit("salutperso.txt", "[Pseudo]\r\n" + pseudos + "[Annonce]\r\n" + annonces + "[Mode]\r\n" + modes);
    };
    remplace("1=P1\r\n2=P2\r\n3=Loin\r\n", "1=Bonjour P1\r\n2=Bonjour P2\r\n3=Coucou\r\n",
             "1=Perso\r\n2=Public\r\n3=Perso\r\n");
    // The file is reread before writing: "Loin", added elsewhere as key 3, is kept, the new entry
    // goes to key 4, and the in-memory list takes both.
    editeur.Nouveau();
    editeur.Valider("Neuf", "Salut", true, false);
    EXPECT_EQ(Lit("Pseudo", 3), "Loin") << "the entry added elsewhere stays";
    EXPECT_EQ(Lit("Pseudo", 4), "Neuf");
    EXPECT_EQ(editeur.Listusers(), (Strings{"P1", "P2", "Loin", "Neuf"}));

    // An entry put in front elsewhere: the modified entry is found again by its content.
    editeur.Choisit(1);
    // The external file moves P2 to key 3. The modification is written at key 3, where P2's
    // content is now found, and key 2 (P1) keeps its announce.
    remplace("1=Avant\r\n2=P1\r\n3=P2\r\n", "1=Tôt\r\n2=Bonjour P1\r\n3=Bonjour P2\r\n"_cp,
             "1=Perso\r\n2=Perso\r\n3=Public\r\n");
    editeur.Modifier();
    editeur.Valider("P2", "Coucou P2", false, true);
    EXPECT_EQ(Lit("Pseudo", 1), "Avant");
    EXPECT_EQ(Lit("Annonce", 2), "Bonjour P1");
    EXPECT_EQ(Lit("Annonce", 3), "Coucou P2");

    // Deleting keeps what was added elsewhere.
    editeur.Choisit(0);
    // Row 0 is "Avant" after the previous reread. Deleting it keeps "Autre", which was added
    // elsewhere, so the list becomes P1, P2, Autre.
    remplace("1=Avant\r\n2=P1\r\n3=P2\r\n4=Autre\r\n", "1=Tôt\r\n2=Bonjour P1\r\n3=Coucou P2\r\n4=Re\r\n"_cp,
             "1=Perso\r\n2=Perso\r\n3=Public\r\n4=Perso\r\n");
    dialogues.Repond(vbOK);
    editeur.Supprimer();
    EXPECT_EQ(editeur.Listusers(), (Strings{"P1", "P2", "Autre"}));
    EXPECT_EQ(Lit("Pseudo", 3), "Autre");

    // An entry deleted elsewhere while modified here: told, and validated again as a new one.
    editeur.Choisit(0);
    editeur.Modifier();
    remplace("1=P2\r\n2=Autre\r\n", "1=Coucou P2\r\n2=Re\r\n", "1=Public\r\n2=Perso\r\n");
    dialogues.Efface();
    // P1 no longer exists in the file. Valider shows one message, writes nothing and switches to
    // creation, so the repeated Valider appends P1 as key 3.
    editeur.Valider("P1", "Encore", true, false);
    ASSERT_EQ(dialogues.Affiches().size(), 1u);
    EXPECT_EQ(Lit("Pseudo", 1), "P2");
    EXPECT_TRUE(editeur.EnCreation());
    editeur.Valider("P1", "Encore", true, false);
    EXPECT_EQ(Lit("Pseudo", 3), "P1");
    EXPECT_EQ(Lit("Annonce", 3), "Encore");
}

} // namespace
} // namespace zq::test
