#include "core/Ini.h"

#include "platform/Cp1252.h"
#include "support/AppliTemp.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

using namespace zq;
using zq::test::AppliTemp;

namespace {

// A content file as the operator's old installs have them: cp1252, CR LF, comments, blanks,
// mixed-case and accented names, duplicates and quoted values.
const std::string Fixture = std::string("; réglages\r\n"
                                        "[Paramètres]\r\n"
                                        "AnnoncesAuto=1\r\n"
                                        "  Délai \t=\t 30  \r\n"
                                        "Accueil=\"Bonjour à tous\"\r\n"
                                        "Simple='x'\r\n"
                                        "Boiteux=\"abc'\r\n"
                                        "Seul=\"\r\n"
                                        "Egal=a=b\r\n"
                                        "SansEgal\r\n"
                                        "AnnoncesAuto=2\r\n"
                                        "Vide=\r\n"
                                        "\r\n"
                                        "[ÉLÈVES]\r\n"
                                        "1=Zoé\r\n"
                                        "2=  \r\n"
                                        "3=Léa\r\n"
                                        "\r\n"
                                        "[paramètres]\r\n"
                                        "Second=oui\r\n"
                                        "[Fin]\r\n"
                                        "Dernier=sans fin de ligne");

struct CasLecture {
    const char* section;
    const char* cle;
    const char* attendu;
};

class IniLecture : public ::testing::TestWithParam<CasLecture> {};

TEST_P(IniLecture, LitLaValeurCommeLeProfilPrive) {
    AppliTemp appli;
    appli.Ecrit("reglages.ini", Utf8VersCp1252(Fixture));
    const CasLecture& c = GetParam();
    EXPECT_EQ(LitIni(Utf8VersCp1252(c.section), Utf8VersCp1252(c.cle), appli.Fichier("reglages.ini")),
              Utf8VersCp1252(c.attendu))
        << c.section << " / " << c.cle;
}

// The same file read once gives the same values.
TEST_P(IniLecture, LuEnUneFoisCommeLitIni) {
    AppliTemp appli;
    appli.Ecrit("reglages.ini", Utf8VersCp1252(Fixture));
    const CasLecture& c = GetParam();
    const IniLu ini(appli.Fichier("reglages.ini"));
    EXPECT_EQ(ini.Lit(Utf8VersCp1252(c.section), Utf8VersCp1252(c.cle)), Utf8VersCp1252(c.attendu))
        << c.section << " / " << c.cle;
}

INSTANTIATE_TEST_SUITE_P(
    Cas, IniLecture,
    ::testing::Values(CasLecture{"Paramètres", "AnnoncesAuto", "1"},
                      // Names ignore case, accented letters included; first occurrence wins.
                      CasLecture{"paramètres", "ANNONCESAUTO", "1"}, CasLecture{"PARAMÈTRES", "annoncesauto", "1"},
                      CasLecture{"élèves", "1", "Zoé"},
                      // Blanks and tabs around names and values.
                      CasLecture{"Paramètres", "Délai", "30"}, CasLecture{"Paramètres", "DÉLAI", "30"},
                      // A matching pair of quotes is removed; anything else stays.
                      CasLecture{"Paramètres", "Accueil", "Bonjour à tous"}, CasLecture{"Paramètres", "Simple", "x"},
                      CasLecture{"Paramètres", "Boiteux", "\"abc'"}, CasLecture{"Paramètres", "Seul", "\""},
                      // The first "=" splits.
                      CasLecture{"Paramètres", "Egal", "a=b"},
                      // Missing or unusable entries read as "".
                      CasLecture{"Paramètres", "SansEgal", ""}, CasLecture{"Paramètres", "Vide", ""},
                      CasLecture{"Paramètres", "Absente", ""}, CasLecture{"Absente", "AnnoncesAuto", ""},
                      CasLecture{"Paramètres", "1", ""}, CasLecture{"ÉLÈVES", "AnnoncesAuto", ""},
                      // A blank value ends a numbered list just like a missing key.
                      CasLecture{"ÉLÈVES", "2", ""}, CasLecture{"ÉLÈVES", "3", "Léa"},
                      // A duplicated section is not searched past its first occurrence.
                      CasLecture{"Paramètres", "Second", ""}, CasLecture{"Fin", "Dernier", "sans fin de ligne"}));

// The numbers of a list are the keys Str gives that hold a value, in the first section of the name.
TEST(Ini, NumerosDUneListe) {
    AppliTemp appli;
    appli.Ecrit("l.ini",
                "[Liste]\r\n1=a\r\n3=c\r\n03=x\r\n2=\r\n+4=x\r\n 5 = e \r\n1=doublon\r\n7a=x\r\n"
                "99999999999=x\r\n2147483647=z\r\n10=\"\"\r\n9=\"i\"\r\n[liste]\r\n6=ignoree\r\n[Autre]\r\n8=h\r\n");
    const IniLu ini(appli.Fichier("l.ini"));
    EXPECT_EQ(ini.Numeros("LISTE", 100), (std::vector<long>{1, 3, 5, 9}));
    EXPECT_EQ(ini.Numeros("Liste", 8), (std::vector<long>{1, 3, 5}));
    EXPECT_EQ(ini.Numeros("Liste", 2147483647L).back(), 2147483647L);
    EXPECT_TRUE(ini.Numeros("Liste", 0).empty());
    EXPECT_TRUE(ini.Numeros("Absente", 100).empty());
    EXPECT_EQ(ini.DernierNumero({"Liste", "Autre"}, 100), 9);
    EXPECT_EQ(ini.DernierNumero({"Liste", "Autre"}, 8), 8);
    EXPECT_EQ(ini.DernierNumero({"Absente"}, 100), 0);
    EXPECT_EQ(IniLu(appli.Fichier("absent.ini")).DernierNumero({"Liste"}, 100), 0);
}

TEST(Ini, FichierAbsentOuDossierLuVide) {
    AppliTemp appli;
    EXPECT_EQ(LitIni("A", "b", appli.Fichier("absent.ini")), "");
    EXPECT_EQ(LitIni("A", "b", appli.Fichier("pas/de/dossier.ini")), "");
    EXPECT_EQ(LitIni("A", "b", appli.Chemin()), "");
}

TEST(Ini, FinsDeLigneCrLfEtBom) {
    AppliTemp appli;
    struct {
        const char* nom;
        std::string octets;
    } const cas[] = {
        {"lf.ini", "[S]\nA=1\nB=2\n"},
        {"cr.ini", "[S]\rA=1\rB=2\r"},
        {"mixte.ini", "[S]\r\nA=1\rB=2\n"},
        {"bom.ini", "\xEF\xBB\xBF[S]\r\nA=1\r\nB=2\r\n"},
    };
    for (const auto& c : cas) {
        appli.Ecrit(c.nom, c.octets);
        EXPECT_EQ(LitIni("S", "A", appli.Fichier(c.nom)), "1") << c.nom;
        EXPECT_EQ(LitIni("S", "B", appli.Fichier(c.nom)), "2") << c.nom;
    }
}

TEST(Ini, LectureLimiteeA799Octets) {
    AppliTemp appli;
    for (std::size_t longueur : {798u, 799u, 800u, 1000u}) {
        std::string valeur;
        for (std::size_t i = 0; i < longueur; ++i) valeur += static_cast<char>('a' + i % 26);
        appli.Ecrit("long.ini", "[S]\r\nK=" + valeur + "\r\n");
        EXPECT_EQ(LitIni("S", "K", appli.Fichier("long.ini")), valeur.substr(0, 799)) << longueur;
        // Also when the value is quoted: the quotes go first, then the cut.
        appli.Ecrit("long.ini", "[S]\r\nK=\"" + valeur + "\"\r\n");
        EXPECT_EQ(LitIni("S", "K", appli.Fichier("long.ini")), valeur.substr(0, 799)) << longueur;
    }
}

TEST(Ini, CheminAvecSeparateursMelangesEtAutreCasse) {
    AppliTemp appli;
    appli.Ecrit("Quiz.txt", "[Q]\r\nNbQuestions=12\r\n");
    EXPECT_EQ(LitIni("q", "Nbquestions", appli.Chemin() + "\\quiz.TXT"), "12");
    EXPECT_EQ(LitIni("Q", "NbQuestions", appli.Chemin() + "\\/QUIZ.txt"), "12");
    ASSERT_TRUE(EcritIni("Q", "NbQuestions", "13", appli.Chemin() + "\\quiz.txt"));
    EXPECT_EQ(appli.Lit("Quiz.txt"), "[Q]\r\nNbQuestions=13\r\n");
}

TEST(Ini, EcritureCreeLeFichierPuisLaSectionPuisLaCle) {
    AppliTemp appli;
    const std::string f = appli.Fichier("neuf.ini");
    ASSERT_TRUE(EcritIni("Pseudo", "1", "Zoé"_cp, f));
    EXPECT_EQ(appli.Lit("neuf.ini"), "[Pseudo]\r\n1=Zoé\r\n"_cp);
    ASSERT_TRUE(EcritIni("Annonce", "1", "Salut", f));
    ASSERT_TRUE(EcritIni("pseudo", "2", "Léa"_cp, f));
    EXPECT_EQ(appli.Lit("neuf.ini"), "[Pseudo]\r\n1=Zoé\r\n2=Léa\r\n[Annonce]\r\n1=Salut\r\n"_cp);
    EXPECT_EQ(LitIni("PSEUDO", "2", f), "Léa"_cp);
}

TEST(Ini, EcritureEnPlaceGardeToutLeReste) {
    AppliTemp appli;
    const std::string fichier = Utf8VersCp1252(Fixture);
    appli.Ecrit("reglages.ini", fichier);
    const std::string f = appli.Fichier("reglages.ini");

    // Replacing: the first matching line only, its name as spelled in the file, no blanks.
    ASSERT_TRUE(EcritIni("PARAMÈTRES"_cp, "délai"_cp, "45", f));
    std::string attendu = fichier;
    attendu.replace(attendu.find("  Délai \t=\t 30  \r\n"_cp), std::string("  Délai \t=\t 30  \r\n"_cp).size(),
                    "Délai=45\r\n"_cp);
    EXPECT_EQ(appli.Lit("reglages.ini"), attendu);
    ASSERT_TRUE(EcritIni("Paramètres"_cp, "annoncesauto", "0", f));
    attendu.replace(attendu.find("AnnoncesAuto=1"), 14, "AnnoncesAuto=0");
    EXPECT_EQ(appli.Lit("reglages.ini"), attendu);

    // Adding to a section: after its last non-blank line, before the blank line that follows it.
    ASSERT_TRUE(EcritIni("élèves"_cp, "4", "Noé"_cp, f));
    attendu.insert(attendu.find("3=Léa\r\n"_cp) + 7, "4=Noé\r\n"_cp);
    EXPECT_EQ(appli.Lit("reglages.ini"), attendu);

    // Adding to the last section when the file ends without a line break.
    ASSERT_TRUE(EcritIni("Fin", "Ajout", "x", f));
    attendu += "\r\nAjout=x\r\n";
    EXPECT_EQ(appli.Lit("reglages.ini"), attendu);

    // A value is written as it stands, and its blanks and quotes are only dropped on read.
    ASSERT_TRUE(EcritIni("Fin", "Texte", " \"a b\" ", f));
    attendu += "Texte= \"a b\" \r\n";
    EXPECT_EQ(appli.Lit("reglages.ini"), attendu);
    EXPECT_EQ(LitIni("Fin", "Texte", f), "a b");

    // Replacing the key of an unterminated last line gives it a CR LF.
    appli.Ecrit("court.ini", "[S]\r\nK=1");
    ASSERT_TRUE(EcritIni("S", "K", "2", appli.Fichier("court.ini")));
    EXPECT_EQ(appli.Lit("court.ini"), "[S]\r\nK=2\r\n");

    // A new section after an unterminated last line starts on a line of its own.
    appli.Ecrit("court.ini", "[S]\r\nK=1");
    ASSERT_TRUE(EcritIni("T", "L", "2", appli.Fichier("court.ini")));
    EXPECT_EQ(appli.Lit("court.ini"), "[S]\r\nK=1\r\n[T]\r\nL=2\r\n");
}

TEST(Ini, EcritureAvecBomEtFinsDeLigneLf) {
    AppliTemp appli;
    appli.Ecrit("lf.ini", "\xEF\xBB\xBF[S]\nA=1\n\n[T]\nB=2\n");
    const std::string f = appli.Fichier("lf.ini");
    ASSERT_TRUE(EcritIni("S", "A", "9", f));
    ASSERT_TRUE(EcritIni("S", "C", "3", f));
    ASSERT_TRUE(EcritIni("U", "D", "4", f));
    EXPECT_EQ(appli.Lit("lf.ini"), "\xEF\xBB\xBF[S]\nA=9\r\nC=3\r\n\n[T]\nB=2\n[U]\r\nD=4\r\n");
}

TEST(Ini, EcritureImpossibleOuRefuseeNeChangeRien) {
    AppliTemp appli;
    EXPECT_FALSE(EcritIni("S", "K", "v", appli.Fichier("absent/x.ini")));
    EXPECT_FALSE(std::filesystem::exists(appli.Chemin() + "/absent"));
    // The folder itself is not a file to rewrite.
    EXPECT_FALSE(EcritIni("S", "K", "v", appli.Chemin()));

    // A line break would split the line and let a value add keys of its own.
    appli.Ecrit("r.ini", "[S]\r\nK=1\r\n");
    const std::string f = appli.Fichier("r.ini");
    for (const std::string& valeur : {std::string("2\r\nMotDePasse=x"), std::string("a\nb"), std::string("a\rb")})
        EXPECT_FALSE(EcritIni("S", "K", valeur, f));
    EXPECT_FALSE(EcritIni("S", "A=B", "1", f));
    EXPECT_FALSE(EcritIni("S", "[T]", "1", f));
    EXPECT_FALSE(EcritIni("S\r\n[T", "K", "1", f));
    EXPECT_EQ(appli.Lit("r.ini"), "[S]\r\nK=1\r\n");

    // Texts end at a NUL, as they did for the platform's C-string calls.
    ASSERT_TRUE(EcritIni("S", "K", std::string("ab\0cd", 5), f));
    EXPECT_EQ(appli.Lit("r.ini"), "[S]\r\nK=ab\r\n");
}

TEST(Ini, ChaqueLectureVoitLeFichierActuel) {
    AppliTemp appli;
    appli.Ecrit("c.ini", "[S]\r\nK=1\r\n");
    EXPECT_EQ(LitIni("S", "K", appli.Fichier("c.ini")), "1");
    appli.Ecrit("c.ini", "[S]\r\nK=2\r\n");
    EXPECT_EQ(LitIni("S", "K", appli.Fichier("c.ini")), "2");
}

TEST(Ini, EcriniVaDansParametresDeConfig) {
    AppliTemp appli;
    ASSERT_TRUE(ecrini("AnnoncesAuto", "1"));
    // The section name is cp1252: "Paramètres" with è as the single byte E8.
    EXPECT_EQ(appli.Lit("config.ini"), std::string("[Param\xE8tres]\r\nAnnoncesAuto=1\r\n"));
    struct stat etat {};
    ASSERT_EQ(::stat((appli.Chemin() + "/config.ini").c_str(), &etat), 0);
    EXPECT_EQ(etat.st_mode & 0777, 0600u);

    // An existing file keeps its other lines, and a differently cased file name is the same file.
    std::filesystem::remove(appli.Chemin() + "/config.ini");
    appli.Ecrit("Config.INI", "[Autre]\r\nX=1\r\n\r\n[param\xC8tres]\r\nannoncesauto=0\r\n");
    ASSERT_TRUE(ecrini("AnnoncesAuto", "1"));
    ASSERT_TRUE(ecrini("Récidive"_cp, "3"));
    EXPECT_EQ(appli.Lit("Config.INI"), "[Autre]\r\nX=1\r\n\r\n[param\xC8tres]\r\nannoncesauto=1\r\nR\xE9"
                                       "cidive=3\r\n");
    EXPECT_EQ(LitIni("Paramètres"_cp, "RÉCIDIVE"_cp, appli.Chemin() + "\\config.ini"), "3");
}

// Several keys in one rewrite give the bytes that writing them one by one gives.
TEST(Ini, PlusieursClesCommeUneAUne) {
    const struct {
        const char* nom;
        std::string contenu;
        std::vector<CleIni> cles;
    } cas[] = {
        {"fixture",
         Utf8VersCp1252(Fixture),
         {{"paramètres"_cp, "DÉLAI"_cp, "45"},
          {"Élèves"_cp, "4", "Noé"_cp},
          {"Élèves"_cp, "5", "Ève"_cp},
          {"Fin", "Ajout", "x"},
          {"Nouvelle", "1", "a"},
          {"Paramètres"_cp, "Neuve", "n"},
          {"nouvelle", "2", "b"},
          {"Élèves"_cp, "4", "Noé bis"_cp},
          {"Nouvelle", "1", "a2"},
          {"Paramètres"_cp, "AnnoncesAuto", "7"}}},
        {"absent file", "", {{"NbQuestions", "Nombre", "1"}, {"Question", "1", "Q"}, {"Réponse"_cp, "1", "R"}}},
        {"unterminated key replaced then added to", "[S]\r\nK=1", {{"S", "K", "2"}, {"S", "L", "3"}}},
        {"unterminated header", "[S]", {{"S", "K", "1"}, {"T", "L", "2"}}},
        {"BOM and LF", "\xEF\xBB\xBF[S]\nA=1\n\n[T]\nB=2\n", {{"S", "C", "3"}, {"S", "A", "9"}, {"U", "D", "4"}}},
        {"duplicate section keeps the first",
         "[S]\r\nA=1\r\n[T]\r\n[s]\r\nA=2\r\nB=3\r\n",
         {{"S", "A", "x"}, {"S", "B", "y"}}},
        {"unchanged", "[S]\r\nA=1\r\n", {{"S", "A", "1"}}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        AppliTemp appli;
        if (!c.contenu.empty()) {
            appli.Ecrit("une.ini", c.contenu);
            appli.Ecrit("toutes.ini", c.contenu);
        }
        for (const CleIni& k : c.cles) ASSERT_TRUE(EcritIni(k.section, k.cle, k.valeur, appli.Fichier("une.ini")));
        ASSERT_TRUE(EcritIniCles(c.cles, appli.Fichier("toutes.ini")));
        EXPECT_EQ(appli.Lit("toutes.ini"), appli.Lit("une.ini"));
    }
}

TEST(Ini, PlusieursClesToutesOuAucune) {
    AppliTemp appli;
    const std::string contenu = "[NbQuestions]\r\nNombre=1\r\n[Question]\r\n1=Q1\r\n";
    appli.Ecrit("Quiz.txt", contenu);
    const std::string f = appli.Fichier("Quiz.txt");
    // One refused value refuses the whole change: the count never goes out without its question.
    EXPECT_FALSE(EcritIniCles({{"NbQuestions", "Nombre", "2"}, {"Question", "2", "deux\r\nlignes"}}, f));
    EXPECT_EQ(appli.Lit("Quiz.txt"), contenu);
    // A write that fails leaves the file as it was.
    std::filesystem::create_directory(f + ".tmp" + std::to_string(::getpid()));
    EXPECT_FALSE(EcritIniCles({{"NbQuestions", "Nombre", "2"}, {"Question", "2", "Q2"}}, f));
    EXPECT_EQ(appli.Lit("Quiz.txt"), contenu);
    EXPECT_TRUE(EcritIniCles({}, f));
}

TEST(Ini, FichierExiste) {
    AppliTemp appli;
    appli.Ecrit("vide.txt", "");
    appli.Ecrit("Plein.txt", "x");
    EXPECT_TRUE(FichierExiste(appli.Fichier("vide.txt")));
    EXPECT_TRUE(FichierExiste(appli.Chemin() + "\\plein.TXT"));
    EXPECT_FALSE(FichierExiste(appli.Fichier("absent.txt")));
    EXPECT_FALSE(FichierExiste(appli.Fichier("absent/vide.txt")));
    EXPECT_FALSE(FichierExiste(appli.Chemin()));
    EXPECT_FALSE(FichierExiste(""));
}

TEST(IniTexte, SansAccents) {
    const std::pair<const char*, const char*> cas[] = {
        {"Élève", "ELEVE"},
        {"Noël à l'île", "NOEL A L'ILE"},
        {"Ökonomie", "ÖKONOMIE"},
        {"cœur", "CŒUR"},
        {"Ça", "CA"},
        {"Où", "OU"},
        {"naïve", "NAIVE"},
        {"Straße", "STRAßE"},
        {"µ", "µ"},
        {"ÂÊÎÔÛ ÀÈÙ ËÏÜ Ç", "AEIOU AEU EIU C"},
        {"á í ó ú ñ ä ÿ", "Á Í Ó Ú Ñ Ä Ÿ"},
        {"", ""},
        {"ab 12!", "AB 12!"},
    };
    for (const auto& [texte, attendu] : cas)
        EXPECT_EQ(Cp1252VersUtf8(SansAccents(Utf8VersCp1252(texte))), attendu) << texte;
}

TEST(IniTexte, CoupeAuNulCoupeAussiLaVariable) {
    std::string texte("abc\0def", 7);
    EXPECT_EQ(CoupeAuNul(texte), "abc");
    EXPECT_EQ(texte, "abc");
    std::string sansNul = "abc";
    EXPECT_EQ(CoupeAuNul(sansNul), "abc");
    EXPECT_EQ(sansNul, "abc");
    std::string nulEnTete("\0x", 2);
    EXPECT_EQ(CoupeAuNul(nulEnTete), "");
    EXPECT_EQ(nulEnTete, "");
}

TEST(IniTexte, SansChiffre) {
    EXPECT_TRUE(SansChiffre("Bonjour"));
    EXPECT_TRUE(SansChiffre(""));
    EXPECT_TRUE(SansChiffre("a-b ²"_cp));
    for (char c = '0'; c <= '9'; ++c) EXPECT_FALSE(SansChiffre(std::string("ab") + c + "cd")) << c;
}

} // namespace
