// The contents the companion reads and replaces over the link: files, rights, scores, start-up
// commands and question numbering.
#include "telec/BancTelec.h"

#include <cstring>
#include <filesystem>
#include <unistd.h>

using namespace zq;
using namespace zq::test;

namespace {

class ContenusTelecTest : public BancTelec {};

struct FichierTexte {
    const char* fichier;
    const char* lecture;
    const char* debut;
    const char* fin;
    const char* ouverture;
    const char* fermeture;
    const char* confirmation;
    std::string exemple; // bytes of the example file
};

std::vector<FichierTexte> FichiersTexte() {
    const std::string accueil = "[Texte]\r\n1=Bonjour, $N, bienvenue dans notre salle :-)\r\n";
    return {
        {"annonces.txt", "ANNONCES", "REPANNONCES", "FINANNONCES", "NOUVANNONCES", "FINANNONCES", "MODIFANNONCESOK",
         "[Texte]\r\n1=exemple d'annonce\r\n"},
        {"msgaccueil.txt", "ACCUEILGEN", "REPMSGACCUEIL", "FINMSGACCUEIL", "NOUVACCUEILGEN", "FINACCUEILGEN",
         "MODIFMSGACCGENOK", accueil},
        {"msgperso.txt", "ACCUEILGENPERS", "REPMSGACCUEILPERS", "FINMSGACCUEILPERS", "NOUVACCUEILPERS",
         "FINACCUEILPERS", "MODIFMSGACCPERSOK", accueil},
        {"salutperso.txt", "ACCUEILPRIVPERS", "REPMSGACCUEILPRIVPERS", "FINMSGACCUEILPRIVPERS", "NOUVMSGPERSPRIV",
         "FINMSGPERSPRIV", "MODIFMSGPERSPRIVOK",
         "[pseudo]\r\n1=exemple_user_1\r\n2=exemple_user_2\r\n[Annonce]\r\n"
         "1=Bonjour cher $N, comment vas-tu depuis le temps ?\r\n"
         "2=Salut Fred, je t'attendais ... tu passes sur la room xxxxx, j'ai un truc \xE0 te dire ? Merci\r\n"
         "[mode]\r\n1=Public\r\n2=Perso\r\n"},
    };
}

std::string JointLignes(const std::string& contenu, const std::string& sep) {
    return Join(LignesDuTexte(contenu), sep);
}

TEST_F(ContenusTelecTest, FichiersTexteLectureExempleEtRemplacement) {
    const std::string ll = "££"_cp;
    for (const FichierTexte& f : FichiersTexte()) {
        SCOPED_TRACE(f.fichier);
        // Missing: the example is written, then sent.
        EXPECT_EQ(Demande(f.lecture), f.debut + JointLignes(f.exemple, ll) + f.fin);
        EXPECT_EQ(appli.Lit(f.fichier), f.exemple);
        // Empty: the markers alone.
        appli.Ecrit(f.fichier, "");
        EXPECT_EQ(Demande(f.lecture), std::string(f.debut) + f.fin);
        // Lines with an empty one and a lone LF end; a marker inside a line stays.
        appli.Ecrit(f.fichier, "[Texte]\r\n1=été "_cp + f.fermeture + "\r\n\r\n2=b\n3=c");
        const auto lu = Demande(f.lecture);
        ASSERT_TRUE(lu.has_value());
        const std::string corps =
            lu->substr(std::strlen(f.debut), lu->size() - std::strlen(f.debut) - std::strlen(f.fin));
        EXPECT_EQ(corps, "[Texte]" + ll + "1=été "_cp + f.fermeture + ll + ll + "2=b" + ll + "3=c");
        // Sent back: the same lines, CR LF each.
        EXPECT_EQ(Demande(f.ouverture + corps + f.fermeture), f.confirmation);
        EXPECT_EQ(appli.Lit(f.fichier), "[Texte]\r\n1=été "_cp + f.fermeture + "\r\n\r\n2=b\r\n3=c\r\n");
        EXPECT_EQ(Demande(f.lecture), *lu);
        // An empty body gives an empty file.
        EXPECT_EQ(Demande(std::string(f.ouverture) + f.fermeture), f.confirmation);
        EXPECT_TRUE(FichierExiste(appli.Fichier(f.fichier)));
        EXPECT_EQ(appli.Lit(f.fichier), "");
    }
    // Announcements and personalised greetings are reloaded; the welcome texts are not.
    EXPECT_EQ(annoncesRelues, 2);
    EXPECT_EQ(salutsRelus, 2);
}

TEST_F(ContenusTelecTest, RemplacementRateGardeLAncienFichier) {
    appli.Ecrit("annonces.txt", "[Texte]\r\n1=garde\r\n");
    // A folder in the way of the temporary file: the new content cannot be written.
    const std::filesystem::path gene =
        std::filesystem::path(appli.Chemin()) / ("annonces.txt.tmp" + std::to_string(::getpid()));
    ASSERT_TRUE(std::filesystem::create_directory(gene));
    SansReponse("NOUVANNONCES[Texte]££1=nouvelle"_cp + "FINANNONCES");
    EXPECT_EQ(appli.Lit("annonces.txt"), "[Texte]\r\n1=garde\r\n");
    EXPECT_EQ(annoncesRelues, 0);
}

TEST_F(ContenusTelecTest, DroitsLusEtRemplaces) {
    // Missing: no reply, and no example written.
    SansReponse("DROITS");
    EXPECT_FALSE(FichierExiste(Droits::CheminFichier()));

    // Each piece one line, in the order sent: owners first, a gap in the keys, a note and an
    // empty line all stay.
    const std::string corps = "[Owners]#1=Boss#3=Tiers#; vus le 3 mars##[Oprs]#1=Opa#2=Opb";
    EXPECT_EQ(Demande("NOUVDROITS" + corps + "FINDROITS"), "MODIFDROITSOK");
    const std::string ecrit = "[Owners]\r\n1=Boss\r\n3=Tiers\r\n; vus le 3 mars\r\n\r\n[Oprs]\r\n1=Opa\r\n2=Opb\r\n";
    EXPECT_EQ(appli.Lit("rights.txt"), ecrit);
    // Reloaded as rights.txt is always read: up to the first missing key.
    EXPECT_EQ(droits.TabOwners(), std::vector<std::string>{"Boss"});
    EXPECT_EQ(droits.NiveauDroits("OPB"), 2);
    EXPECT_EQ(droits.NiveauDroits("Tiers"), 3);
    // Read back, then sent back: the same file, line for line.
    const auto lu = Demande("DROITS");
    EXPECT_EQ(lu, "REPDROITS" + corps + "FINDROITS");
    EXPECT_EQ(Demande("NOUV" + lu->substr(3)), "MODIFDROITSOK");
    EXPECT_EQ(appli.Lit("rights.txt"), ecrit);

    // Written by hand in another case and spacing: read as the store reads rights.txt.
    EXPECT_EQ(Demande("NOUVDROITS[owners]# 2 = Second#1=Premier#[OWNERS]#3=ignore#FINDROITS"), "MODIFDROITSOK");
    EXPECT_EQ(droits.TabOwners(), (std::vector<std::string>{"Premier", "Second"}));
    EXPECT_TRUE(droits.TabOprs().empty());

    // A write that fails keeps the old file and the rights.
    const std::filesystem::path gene =
        std::filesystem::path(appli.Chemin()) / ("rights.txt.tmp" + std::to_string(::getpid()));
    ASSERT_TRUE(std::filesystem::create_directory(gene));
    SansReponse("NOUVDROITSFINDROITS");
    EXPECT_EQ(droits.NiveauDroits("Premier"), 1);
    std::filesystem::remove(gene);

    // Nothing between the markers: an empty file, nobody has rights any more.
    EXPECT_EQ(Demande("NOUVDROITSFINDROITS"), "MODIFDROITSOK");
    EXPECT_EQ(appli.Lit("rights.txt"), "");
    EXPECT_EQ(droits.NiveauDroits("Premier"), 3);
    EXPECT_EQ(Demande("DROITS"), "REPDROITSFINDROITS");
}

TEST_F(ContenusTelecTest, ScoresEnvoyes) {
    EXPECT_EQ(Demande("SCORES"), "REPSCORESvide@vide@FINSCORES");
    ASSERT_TRUE(scores->EnregistreScore("Zero", 0));
    EXPECT_EQ(Demande("SCORES"), "REPSCORES@@FINSCORES");
    ASSERT_TRUE(scores->EnregistreScore("Lea", 12));
    ASSERT_TRUE(scores->EnregistreScoreMotus("Élodie"_cp, 7));
    ASSERT_TRUE(scores->EnregistreScore("Élodie"_cp, 3));
    EXPECT_EQ(Demande("SCORES"), "REPSCORESLea#12%Élodie#3%@Élodie#7%@FINSCORES"_cp);
}

TEST_F(ContenusTelecTest, ScoresRemplacesEnUneFois) {
    ASSERT_TRUE(scores->EnregistreScore("Ancien", 40));
    ASSERT_TRUE(scores->EnregistreScore("Zero", 0));
    EXPECT_EQ(Demande("NOUVSCORESLea#12%bob#3.5%vide%Élodie#2#x%@lea#7%Max#4.5%@FINSCORES"_cp), "MODIFSCORESOK");
    const auto lignes = scores->LignesScores();
    ASSERT_EQ(lignes.size(), 4u);
    EXPECT_EQ(scores->LitScore("Ancien"), 0);
    EXPECT_EQ(scores->LitScore("LEA"), 12);
    EXPECT_EQ(scores->LitScoreMotus("Lea"), 7);
    EXPECT_EQ(scores->LitScore("bob"), 4); // halves to even
    EXPECT_EQ(scores->LitScore("élodie"_cp), 2);
    EXPECT_EQ(scores->LitScoreMotus("Max"), 4);

    // The round trip keeps the positive scores.
    const auto envoi = Demande("SCORES");
    ASSERT_TRUE(envoi.has_value());
    EXPECT_EQ(Demande("NOUV" + envoi->substr(3)), "MODIFSCORESOK");
    EXPECT_EQ(Demande("SCORES"), envoi);

    // Malformed: no at-sign, or a score past 32 bits in the middle of the list. Nothing is erased.
    for (const std::string& mauvais :
         {std::string("NOUVSCORESLea#1%FINSCORES"), std::string("NOUVSCORESA#1%B#2147483648%C#3%@@FINSCORES")}) {
        SCOPED_TRACE(mauvais);
        SansReponse(mauvais);
        EXPECT_EQ(Demande("SCORES"), envoi);
    }
    // Empty lists: the table is emptied.
    EXPECT_EQ(Demande("NOUVSCORESvide@vide@FINSCORES"), "MODIFSCORESOK");
    EXPECT_TRUE(scores->LignesScores().empty());
}

TEST_F(ContenusTelecTest, CommandesDeDemarrage) {
    EXPECT_EQ(Demande("COMMANDESDEM"), "REPCMDDEM||");
    EXPECT_EQ(Demande("NOUVCMDDEM/topic Bienvenue|!quiz|"), "MAJCMDDEMOK");
    EXPECT_EQ(commandes, (std::array<std::string, 3>{"/topic Bienvenue", "!quiz", ""}));
    const std::string config = appli.Fichier("config.ini");
    EXPECT_EQ(LitIni("Paramètres"_cp, "Commande1", config), "/topic Bienvenue");
    EXPECT_EQ(LitIni("Paramètres"_cp, "Commande2", config), "!quiz");
    EXPECT_EQ(Demande("COMMANDESDEM"), "REPCMDDEM/topic Bienvenue|!quiz|");
    // Two or four parts, or a line break in any part: nothing changes, no reply.
    for (const std::string& mauvais : {std::string("NOUVCMDDEMa|b"), std::string("NOUVCMDDEMa|b|c|d"),
                                       std::string("NOUVCMDDEMa|b|c\r\nMdpTelec=x")}) {
        SCOPED_TRACE(mauvais);
        SansReponse(mauvais);
        EXPECT_EQ(commandes[0], "/topic Bienvenue");
        EXPECT_EQ(LitIni("Paramètres"_cp, "Commande1", config), "/topic Bienvenue");
    }
    EXPECT_EQ(LitIni("Paramètres"_cp, "MdpTelec", config), "");
    // The keyword is taken off the front only.
    EXPECT_EQ(Demande("NOUVCMDDEM|NOUVCMDDEM|"), "MAJCMDDEMOK");
    EXPECT_EQ(commandes[1], "NOUVCMDDEM");
}

TEST_F(ContenusTelecTest, NumerotationDesQuestions) {
    EXPECT_EQ(Demande("AfficheQuestnum"), "AfficheQuestNumOK");
    EXPECT_EQ(Demande("AfficheQuestnum"), "AfficheQuestNumOK");
    EXPECT_EQ(Demande("AffichePasQuestnum"), "AffichePasQuestNumOK");
    EXPECT_EQ(journalNum, (std::vector<std::string>{"avec", "avec", "sans"}));
}

// config.ini cannot be replaced (a folder in its place): no request that stores a setting there
// gets its OK, and the running start-up commands stay.
TEST_F(ContenusTelecTest, UnReglageQueLeFichierRefuseNEstPasConfirme) {
    Demande("NOUVCMDDEMa|b|c");
    std::filesystem::create_directory(Cp1252VersUtf8(appli.Fichier("config.ini.tmp" + std::to_string(::getpid()))));
    for (const char* requete : {"NOUVCMDDEMx|y|z", "AfficheQuestnum", "AffichePasQuestnum"}) {
        SCOPED_TRACE(requete);
        SansReponse(requete);
    }
    EXPECT_EQ(commandes, (std::array<std::string, 3>{"a", "b", "c"}));
    EXPECT_EQ(LitIni("Paramètres"_cp, "Commande1", appli.Fichier("config.ini")), "a");
}

} // namespace
