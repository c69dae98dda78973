// The announcements and general welcome editors, on real files and the real announcements list.
#include "core/Ini.h"
#include "editors/EditeurAccueil.h"
#include "editors/EditeurAnnonces.h"
#include "games/BancJeux.h"
#include "support/Outils.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace zq::test {
namespace {

using Lignes = std::vector<std::string>;

// Each Editeur call builds a fresh editor over the shared Annonces and the scripted dialogues. Its
// first hook returns check3, and its second counts calls in vidages.
struct EditionAnnonces : ::testing::Test {
    EditeurAnnonces Editeur() {
        return EditeurAnnonces(annonces, banc.dialogues, {[this] { return check3; }, [this] { ++vidages; }});
    }
    // Rereads the file right after writing it, so the running list matches the file before any
    // editor loads it.
    void Fichier(const std::string& contenu) {
        appli.Ecrit("annonces.txt", contenu);
        annonces.LitAnnonces();
    }

    AppliTemp appli;
    BancSalle banc;
    ReglagesAnnonces reglages;
    bool bascule = false;
    // Annonces holds references to banc, reglages and bascule. These are declared above it, so
    // they are built first.
    Annonces annonces{banc.ordonnanceur, banc.sortie, banc.etat, reglages, bascule};
    bool check3 = true;
    int vidages = 0;
};

// Loading turns the announcement clock off for the edit, and a fresh copy of the lines is not
// marked changed.
TEST_F(EditionAnnonces, ChargerCoupeLHorlogeEtCopieLaListe) {
    Fichier("[Texte]\r\n1=Un\r\n2=Deux\r\n");
    annonces.annonce().SetEnabled(true);
    EditeurAnnonces editeur = Editeur();
    editeur.Charge();
    EXPECT_EQ(editeur.Lignes(), (Lignes{"Un", "Deux"}));
    EXPECT_FALSE(editeur.Modifiee());
    EXPECT_FALSE(annonces.annonce().Enabled());
}

TEST_F(EditionAnnonces, LesLignesVidesNeSontPasEcrites) {
    EditeurAnnonces editeur = Editeur();
    editeur.Charge();
    // Entries are trimmed. A blank-only entry is kept as an empty line in the editor but skipped
    // when writing, so the keys stay 1 and 2 with no gap.
    for (const char* texte : {"  Première  ", "   ", "Seconde"}) EXPECT_TRUE(editeur.Ajoute(Utf8VersCp1252(texte)));
    EXPECT_EQ(editeur.Lignes(), Cp({"Première", "", "Seconde"}));
    editeur.Ferme();
    EXPECT_EQ(appli.Lit("annonces.txt"), "[Texte]\r\n1=Première\r\n2=Seconde\r\n"_cp);
    EXPECT_EQ(annonces.TabAnnonces(), Cp({"Première", "Seconde"}));
    EXPECT_EQ(annonces.NbAnnonces(), 2);
    EXPECT_TRUE(annonces.annonce().Enabled());
}

// With no change the file stays byte for byte, comment line included. The clock is then set from
// check3, in both its ticked and unticked states.
TEST_F(EditionAnnonces, SansChangementLeFichierResteEtLHorlogeSuitCheck3) {
    const std::string contenu = "; mes annonces\r\n[Texte]\r\n1=Un\r\n";
    for (bool coche : {true, false}) {
        SCOPED_TRACE(coche);
        Fichier(contenu);
        check3 = coche;
        EditeurAnnonces editeur = Editeur();
        editeur.Charge();
        editeur.Ferme();
        EXPECT_EQ(appli.Lit("annonces.txt"), contenu);
        EXPECT_EQ(annonces.annonce().Enabled(), coche);
    }
}

TEST_F(EditionAnnonces, ToutEffacerSupprimeLeFichierEtLaListeCourante) {
    Fichier("[Texte]\r\n1=Un\r\n2=Deux\r\n");
    EditeurAnnonces editeur = Editeur();
    editeur.Charge();
    // Each removal asks first, so one Yes is queued for each of the two Supprime calls.
    banc.dialogues.Repond(vbYes);
    banc.dialogues.Repond(vbYes);
    editeur.Supprime(0);
    editeur.Supprime(0);
    EXPECT_TRUE(editeur.Lignes().empty());
    editeur.Ferme();
    // An empty list deletes the file rather than writing an empty section. The clock stays off and
    // the second hook runs once.
    EXPECT_FALSE(FichierExiste(appli.Fichier("annonces.txt")));
    EXPECT_FALSE(annonces.annonce().Enabled()) << "the clock stays off";
    EXPECT_EQ(vidages, 1) << "the deleted announcements must not be posted again";
}

TEST_F(EditionAnnonces, UneEcritureRateeGardeLAncienFichier) {
    const std::string contenu = "[Texte]\r\n1=Un\r\n2=Deux\r\n";
    Fichier(contenu);
    // A folder where the new copy would go makes the write fail.
    std::filesystem::create_directory(appli.Fichier("annonces.txt.tmp" + std::to_string(::getpid())));
    EditeurAnnonces editeur = Editeur();
    editeur.Charge();
    editeur.Ajoute("Trois");
    EXPECT_FALSE(editeur.Ferme());
    EXPECT_EQ(appli.Lit("annonces.txt"), contenu);
    EXPECT_EQ(annonces.TabAnnonces(), (Lignes{"Un", "Deux"}));
    // Told, and the edit stays for another try; nothing is posted meanwhile.
    ASSERT_EQ(banc.dialogues.Affiches().size(), 1u);
    EXPECT_TRUE(Cp1252VersUtf8(banc.dialogues.Affiches()[0].texte).starts_with("Erreur ! Le fichier annonces.txt"));
    EXPECT_EQ(editeur.Lignes(), (Lignes{"Un", "Deux", "Trois"}));
    EXPECT_TRUE(editeur.Modifiee());
    EXPECT_FALSE(annonces.annonce().Enabled());

    // Once the blocking folder is gone, the same pending edit is written on the second Ferme and
    // reaches the running list.
    std::filesystem::remove(appli.Fichier("annonces.txt.tmp" + std::to_string(::getpid())));
    EXPECT_TRUE(editeur.Ferme());
    EXPECT_EQ(annonces.TabAnnonces(), (Lignes{"Un", "Deux", "Trois"}));
}

TEST_F(EditionAnnonces, UnRetourALaLigneDevientUnBlanc) {
    EditeurAnnonces editeur = Editeur();
    editeur.Charge();
    // Each CRLF or LF becomes one space and the outer blanks are trimmed, so an entry always fits
    // on one file line.
    editeur.Ajoute(" Deux\r\nlignes\n ");
    EXPECT_EQ(editeur.Lignes(), (Lignes{"Deux lignes"}));
    EXPECT_TRUE(editeur.Ferme());
    EXPECT_EQ(appli.Lit("annonces.txt"), "[Texte]\r\n1=Deux lignes\r\n");
}

// The editor removed "Un" and added "Mienne", while the remote side removed "Deux" and added
// "Distante". Removals from both sides hold. Kept old lines come first, then the editor's
// additions, then the remote ones.
TEST_F(EditionAnnonces, UnRemplacementPendantLEditionEstFusionne) {
    Fichier("[Texte]\r\n1=Un\r\n2=Deux\r\n3=Trois\r\n");
    EditeurAnnonces editeur = Editeur();
    editeur.Charge();
    banc.dialogues.Repond(vbYes);
    editeur.Supprime(0);
    editeur.Ajoute("Mienne");
    // The remote control replaces the file meanwhile: "Deux" removed, "Distante" added.
    Fichier("[Texte]\r\n1=Un\r\n2=Trois\r\n3=Distante\r\n");
    EXPECT_TRUE(editeur.Ferme());
    EXPECT_EQ(annonces.TabAnnonces(), (Lignes{"Trois", "Mienne", "Distante"}));
    EXPECT_EQ(appli.Lit("annonces.txt"), "[Texte]\r\n1=Trois\r\n2=Mienne\r\n3=Distante\r\n");
}

// The confirmation is shown even for index -1. Nothing is removed after No, or when the index
// names no line.
TEST_F(EditionAnnonces, SupprimerDemandeToujoursEtNeRetireQuApresOui) {
    Fichier("[Texte]\r\n1=Un\r\n2=Deux\r\n");
    EditeurAnnonces editeur = Editeur();
    editeur.Charge();
    banc.dialogues.Repond(vbNo);
    editeur.Supprime(0);
    banc.dialogues.Repond(vbYes);
    editeur.Supprime(-1);
    EXPECT_EQ(editeur.Lignes(), (Lignes{"Un", "Deux"}));
    EXPECT_FALSE(editeur.Modifiee());
    ASSERT_EQ(banc.dialogues.Affiches().size(), 2u);
    const MessageAffiche& boite = banc.dialogues.Affiches()[0];
    EXPECT_EQ(boite.texte, "Vous confirmez l'effacement de cette ligne ?");
    EXPECT_EQ(boite.titre, "Confirmation effacement");
    // The low three bits hold the button set and bits 8 and 9 the default button. A value of 256
    // makes the second button, No, the default.
    EXPECT_EQ(boite.style & 7, vbYesNo);
    EXPECT_EQ(boite.style & 0x300, 256) << "No is the default button";
}

TEST_F(EditionAnnonces, ModifierRenvoieLaLigneEnFinDeListe) {
    Fichier("[Texte]\r\n1=Un\r\n2=Deux\r\n3=Trois\r\n");
    EditeurAnnonces editeur = Editeur();
    editeur.Charge();
    // A missing index gives nullopt. A real index removes the line and returns its text, so adding
    // it back puts it at the end.
    EXPECT_EQ(editeur.Modifie(5), std::nullopt);
    const auto texte = editeur.Modifie(0);
    ASSERT_TRUE(texte);
    EXPECT_EQ(*texte, "Un");
    EXPECT_TRUE(editeur.Modifiee());
    editeur.Ajoute(*texte + " bis");
    editeur.Ferme();
    EXPECT_EQ(annonces.TabAnnonces(), (Lignes{"Deux", "Trois", "Un bis"}));
}

// Once MaxLignes entries are held, Pleine is true and Ajoute refuses. The full list is still
// written in full on close.
TEST_F(EditionAnnonces, LaListeSArreteACentLignes) {
    EditeurAnnonces editeur = Editeur();
    editeur.Charge();
    for (int i = 1; i <= EditeurAnnonces::MaxLignes; ++i) ASSERT_TRUE(editeur.Ajoute("A" + std::to_string(i)));
    EXPECT_TRUE(editeur.Pleine());
    EXPECT_FALSE(editeur.Ajoute("de trop"));
    editeur.Ferme();
    EXPECT_EQ(annonces.NbAnnonces(), EditeurAnnonces::MaxLignes);
}

// Runs every welcome test for both the public and the private kind. The helpers pick the file,
// running text, checkbox flag and config.ini key of the current kind.
struct EditionAccueil : ::testing::TestWithParam<GenreAccueil> {
    bool Public() const { return GetParam() == GenreAccueil::Public; }
    std::string Nom() const { return Public() ? "msgaccueil.txt" : "msgperso.txt"; }
    std::string& Courant() { return Public() ? reglages.TexteAccueilPublic : reglages.TexteAccueilPrive; }
    bool Avec() const { return Public() ? reglages.AvecAccueilPublic : reglages.AvecAccueilPrive; }
    std::string Cle() const { return Public() ? "AccGenPub" : "AccGenPerso"; }

    AppliTemp appli;
    ReglagesAccueil reglages{.AvecAccueilPublic = true,
                             .TexteAccueilPublic = "Salut public",
                             .AvecAccueilPrive = true,
                             .TexteAccueilPrive = "Salut perso"};
    int decoches = 0;
    DialoguesScriptes dialogues;
    // editeur is declared after reglages and dialogues, which it uses, so they are built first.
    // Its callback counts in decoches how often the checkbox is unticked.
    EditeurAccueil editeur{GetParam(), reglages, dialogues, [this] { ++decoches; }};
};

// After loading only Modifier is enabled. Modifier unlocks the text and enables Valider and
// Annuler. Annuler restores the running text and locks it again.
TEST_P(EditionAccueil, EtatsDesBoutons) {
    editeur.Charge();
    EXPECT_EQ(editeur.Texte(), Courant());
    EXPECT_TRUE(editeur.Verrouille());
    EXPECT_TRUE(editeur.ModifierActif());
    EXPECT_FALSE(editeur.ValiderActif() || editeur.AnnulerActif());
    editeur.Modifier();
    EXPECT_FALSE(editeur.Verrouille());
    EXPECT_FALSE(editeur.ModifierActif());
    EXPECT_TRUE(editeur.ValiderActif() && editeur.AnnulerActif());
    editeur.Annuler();
    EXPECT_EQ(editeur.Texte(), Courant());
    EXPECT_TRUE(editeur.Verrouille() && editeur.ModifierActif());
}

// Validating twice still leaves a single key 1 under [Texte]. The text, with its = and $ signs, is
// stored unchanged and becomes the running text, and the checkbox is not touched.
TEST_P(EditionAccueil, EnregistrerGardeLeTexteTelQuelDansUneSeuleCle) {
    const std::string texte = "Bonjour $N = bienvenue sur $R"_cp;
    for (int fois = 0; fois < 2; ++fois) {
        editeur.Charge();
        editeur.Modifier();
        editeur.Valider(texte);
    }
    EXPECT_EQ(appli.Lit(Nom()), "[Texte]\r\n1=" + texte + "\r\n");
    EXPECT_EQ(LitIni("Texte", "1", appli.Fichier(Nom())), texte);
    EXPECT_EQ(Courant(), texte);
    EXPECT_TRUE(Avec());
    EXPECT_EQ(decoches, 0);
    EXPECT_TRUE(editeur.Verrouille() && editeur.ModifierActif());
}

// An empty text deletes the file, clears the running text and unticks the box once. It also stores
// "0" under the kind's key in config.ini.
TEST_P(EditionAccueil, UnMessageVideSupprimeLeFichierEtDecocheLaCase) {
    appli.Ecrit(Nom(), "[Texte]\r\n1=Ancien\r\n");
    editeur.Charge();
    editeur.Modifier();
    editeur.Valider("");
    EXPECT_FALSE(FichierExiste(appli.Fichier(Nom())));
    EXPECT_EQ(Courant(), "");
    EXPECT_FALSE(Avec());
    EXPECT_EQ(decoches, 1);
    EXPECT_EQ(LitIni("Paramètres"_cp, Cle(), appli.Fichier("config.ini")), "0");
}

TEST_P(EditionAccueil, UnRetourALaLigneDevientUnBlanc) {
    editeur.Charge();
    editeur.Modifier();
    ASSERT_TRUE(editeur.Valider("Bonjour\r\n$N\nbienvenue"));
    EXPECT_EQ(appli.Lit(Nom()), "[Texte]\r\n1=Bonjour $N bienvenue\r\n");
    EXPECT_EQ(Courant(), "Bonjour $N bienvenue") << "the running text is what the file gives back";
}

// A failed write names the file in an error box. The old file and the running text stay, and the
// editor stays unlocked with the typed text so Valider can be tried again.
TEST_P(EditionAccueil, UneEcritureRateeEstSignaleeEtGardeLaSaisie) {
    appli.Ecrit(Nom(), "[Texte]\r\n1=Ancien\r\n");
    const std::string avant = Courant();
    std::filesystem::create_directory(appli.Fichier(Nom() + ".tmp" + std::to_string(::getpid())));
    editeur.Charge();
    editeur.Modifier();
    EXPECT_FALSE(editeur.Valider("Nouveau"));
    ASSERT_EQ(dialogues.Affiches().size(), 1u);
    EXPECT_TRUE(Cp1252VersUtf8(dialogues.Affiches()[0].texte).starts_with("Erreur ! Le fichier " + Nom()));
    EXPECT_EQ(appli.Lit(Nom()), "[Texte]\r\n1=Ancien\r\n");
    EXPECT_EQ(Courant(), avant);
    EXPECT_EQ(editeur.Texte(), "Nouveau");
    EXPECT_FALSE(editeur.Verrouille());
    EXPECT_TRUE(editeur.ValiderActif());
}

INSTANTIATE_TEST_SUITE_P(PublicEtPrive, EditionAccueil, ::testing::Values(GenreAccueil::Public, GenreAccueil::Prive));

} // namespace
} // namespace zq::test
