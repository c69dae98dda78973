#include "platform/Fichiers.h"

#include "core/Texte.h"
#include "support/AppliTemp.h"

#include <gtest/gtest.h>

using namespace zq;

TEST(Fichiers, NomsSansCasseEtDeuxSeparateurs) {
    test::AppliTemp appli;
    appli.Ecrit("Quiz.txt", "q");
    EXPECT_EQ(LitFichier(appli.Chemin() + "\\quiz.TXT").value_or(""), "q");
    EXPECT_EQ(LitFichier(appli.Chemin() + "\\/QUIZ.txt").value_or(""), "q");
    EXPECT_FALSE(LitFichier(appli.Chemin() + "/absent.txt").has_value());
}

TEST(Fichiers, NomAccentueEnCp1252) {
    test::AppliTemp appli;
    appli.Ecrit("Thème.quiz"_cp, "x");
    EXPECT_EQ(LitFichier(appli.Chemin() + "/THÈME.QUIZ"_cp).value_or(""), "x");
}

TEST(Fichiers, EcritureParRenommage) {
    test::AppliTemp appli;
    const std::string f = appli.Fichier("a.txt");
    ASSERT_TRUE(EcritFichier(f, "un"));
    ASSERT_TRUE(EcritFichier(f, "deux"));
    EXPECT_EQ(appli.Lit("a.txt"), "deux");
    EXPECT_FALSE(EcritFichier(appli.Chemin() + "/absent/a.txt", "x"));
    ASSERT_TRUE(AjouteAuFichier(f, "+"));
    EXPECT_EQ(appli.Lit("a.txt"), "deux+");
}

TEST(Fichiers, NomDeFichierSimple) {
    EXPECT_TRUE(NomDeFichierSimple("perso.quiz"));
    for (const char* mauvais : {"", "..", "a/b", "a\\b", "../x", "x..y"}) EXPECT_FALSE(NomDeFichierSimple(mauvais)) << mauvais;
}

TEST(Fichiers, CheminAppliSuitLaVariable) {
    test::AppliTemp appli;
    EXPECT_EQ(CheminAppli(), appli.Chemin());
}
