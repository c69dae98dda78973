// The kick reason, the start-up commands and the system password, on real files.
#include "core/Ini.h"
#include "editors/PetitsReglages.h"
#include "games/BancJeux.h"
#include "settings/LiensReglages.h"
#include "settings/MotDePasse.h"
#include "settings/MotsDePasseReglages.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace zq::test {
namespace {

struct RaisonKick : ::testing::Test {
    RaisonKick() {
        // Copies the French language data into the temporary directory and loads it, so every test
        // starts from real file contents.
        appli.Ecrit("francais.lng", Donnee("francais.lng"));
        EXPECT_EQ(textes.LitFichierLangue(fichier), ResultatLangue::Ok);
    }
    AppliTemp appli;
    // Initialised after appli, which it relies on, because members are built in declaration order.
    std::string fichier = appli.Fichier("francais.lng");
    TextesLangue textes;
    DialoguesScriptes dialogues;
    EditeurRaisonKick editeur{textes, fichier, dialogues};
};

TEST_F(RaisonKick, RelitEtRecritLaMemeRaisonSansRienChanger) {
    const std::string avant = appli.Lit("francais.lng");
    // The reason is text 33 of the language file.
    const std::string raison = editeur.Charge();
    ASSERT_FALSE(raison.empty());
    EXPECT_EQ(raison, textes.Q(33));
    editeur.Valide(raison);
    // Validating the unchanged reason leaves the file byte for byte as it was.
    EXPECT_EQ(appli.Lit("francais.lng"), avant);
    EXPECT_EQ(textes.Q(33), raison);
}

TEST_F(RaisonKick, UneNouvelleRaisonVaAuFichierEtEnMemoire) {
    const std::string avant = appli.Lit("francais.lng");
    // The reason ends with "=", which has to be written and read back as part of the value.
    const std::string raison = "Tu es tombé dans le piège ="_cp;
    editeur.Valide(raison);
    EXPECT_EQ(textes.Q(33), raison);
    EXPECT_EQ(LitIni("Quiz", "33", fichier), raison);
    EXPECT_EQ(editeur.Charge(), raison);
    // Every other line keeps its bytes.
    std::string attendu = avant;
    // The value starts 4 characters after the "\n33=" match and runs up to the next CRLF; that
    // span alone is replaced by the new reason.
    const std::size_t pos = attendu.find("\n33=");
    ASSERT_NE(pos, std::string::npos);
    const std::size_t fin = attendu.find("\r\n", pos);
    attendu.replace(pos + 4, fin - pos - 4, raison);
    EXPECT_EQ(appli.Lit("francais.lng"), attendu);
}

TEST_F(RaisonKick, UneRaisonVideNeChangeRien) {
    const std::string avant = appli.Lit("francais.lng");
    const std::string ancienne = textes.Q(33);
    // An empty reason changes neither the file nor the text in memory.
    editeur.Valide("");
    EXPECT_EQ(appli.Lit("francais.lng"), avant);
    EXPECT_EQ(textes.Q(33), ancienne);
}

TEST_F(RaisonKick, UnRetourALaLigneDevientUnBlanc) {
    // CRLF as a pair becomes a single blank: "Deux\r\nlignes" is stored as "Deux lignes".
    ASSERT_TRUE(editeur.Valide("Deux\r\nlignes"));
    EXPECT_EQ(LitIni("Quiz", "33", fichier), "Deux lignes");
    EXPECT_EQ(textes.Q(33), "Deux lignes") << "memory holds what the file holds";
}

TEST_F(RaisonKick, UneEcritureRateeEstSignaleeEtNeChangeRienEnMemoire) {
    const std::string avant = appli.Lit("francais.lng");
    const std::string ancienne = textes.Q(33);
    // A directory occupying the path of the file's name plus ".tmp" and the process id makes the
    // write fail.
    std::filesystem::create_directory(fichier + ".tmp" + std::to_string(::getpid()));
    EXPECT_FALSE(editeur.Valide("Nouvelle raison"));
    ASSERT_EQ(dialogues.Affiches().size(), 1u);
    // The dialog text is converted to UTF-8 before it is compared with a UTF-8 literal.
    EXPECT_TRUE(Cp1252VersUtf8(dialogues.Affiches()[0].texte).starts_with("Erreur ! Le fichier francais.lng"));
    EXPECT_EQ(appli.Lit("francais.lng"), avant);
    EXPECT_EQ(textes.Q(33), ancienne);
}

TEST(CommandesDem, ValideEcritLesTroisCommandesTellesQuelles) {
    AppliTemp appli;
    std::array<std::string, 3> commandes{"/topic ancien", "/b", "/c"};
    DialoguesScriptes dialogues;
    EditeurCommandesDem editeur(commandes, dialogues);
    EXPECT_EQ(editeur.Charge(), commandes);
    // A "|" and an empty command are stored exactly as given.
    editeur.Valide({"/topic Bienvenue", "", "/x a|b"});
    EXPECT_EQ(commandes, (std::array<std::string, 3>{"/topic Bienvenue", "", "/x a|b"}));
    const std::string config = appli.Fichier("config.ini");
    EXPECT_EQ(LitIni("Paramètres"_cp, "Commande1", config), "/topic Bienvenue");
    EXPECT_EQ(LitIni("Paramètres"_cp, "Commande3", config), "/x a|b");
    // The second key is still written, with an empty value.
    EXPECT_NE(appli.Lit("config.ini").find("Commande2=\r\n"), std::string::npos) << "an empty command is stored empty";
    EXPECT_TRUE(dialogues.Affiches().empty());
}

TEST(CommandesDem, LesTroisVontAuFichierEnsembleOuPas) {
    AppliTemp appli;
    std::array<std::string, 3> commandes{"/a", "/b", "/c"};
    DialoguesScriptes dialogues;
    EditeurCommandesDem editeur(commandes, dialogues);
    // A first successful write, so there is a config.ini whose bytes can be compared after the
    // failed one.
    ASSERT_TRUE(editeur.Valide(commandes));
    const std::string avant = appli.Lit("config.ini");
    std::filesystem::create_directory(appli.Fichier("config.ini.tmp" + std::to_string(::getpid())));
    // The blocked write fails as a whole: none of the three commands reaches the file or memory.
    EXPECT_FALSE(editeur.Valide({"/x", "/y", "/z"}));
    EXPECT_EQ(appli.Lit("config.ini"), avant);
    EXPECT_EQ(commandes, (std::array<std::string, 3>{"/a", "/b", "/c"})) << "memory holds what the file holds";
    ASSERT_EQ(dialogues.Affiches().size(), 1u);

    // Removing the blocking directory lets the next write succeed.
    std::filesystem::remove(appli.Fichier("config.ini.tmp" + std::to_string(::getpid())));
    ASSERT_TRUE(editeur.Valide({"/topic\r\nBienvenue", "/b\n", ""}));
    // Both CRLF and a lone LF become one blank: "/b\n" gives "/b ".
    EXPECT_EQ(commandes, (std::array<std::string, 3>{"/topic Bienvenue", "/b ", ""}));
    EXPECT_EQ(LitIni("Paramètres"_cp, "Commande1", appli.Fichier("config.ini")), "/topic Bienvenue");
}

// The password window's model over the settings' own store, in virtual time.
struct MotPasseSysteme : ::testing::Test {
    // Each call passes a new pseudo, Pseudo1, Pseudo2 and so on.
    VerdictMotDePasse Salle(const std::string& saisie) {
        return motsDePasse.ControleSystemeSalle(saisie, "Pseudo" + std::to_string(++pseudos));
    }

    AppliTemp appli;
    ReglagesFenetre fenetre;
    // A reference into the window settings, so it shows the digest exactly as the password store
    // writes it.
    std::string& motPasse = fenetre.MotPasseSysteme;
    HorlogeVirtuelle horloge;
    MotsDePasseReglages motsDePasse{fenetre, horloge};
    DialoguesScriptes dialogues;
    EditeurMotPasseSysteme editeur{motsDePasse, dialogues};
    int pseudos = 0;
};

TEST_F(MotPasseSysteme, StockeUneEmpreinteDuTexteEnMajuscules) {
    ASSERT_TRUE(editeur.Valide("Sésame"_cp));
    EXPECT_TRUE(EstMotDePasseHache(motPasse));
    EXPECT_EQ(LitIni("Paramètres"_cp, "MdpSyst", appli.Fichier("config.ini")), motPasse);
    EXPECT_EQ(appli.Lit("config.ini").find("Sésame"_cp), std::string::npos) << "never stored in clear";
    // The check is on the upper-cased text with its accent: "SÉSAME" matches, while "SESAME"
    // without the accent does not.
    EXPECT_TRUE(VerifieMotDePasse("SÉSAME"_cp, motPasse)) << "the room and the remote compare upper-cased";
    EXPECT_FALSE(VerifieMotDePasse("SESAME", motPasse));
    // Known in memory from then on: more checks in a row than the slow digest allows, all told.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Salle("SÉSAME"_cp), VerdictMotDePasse::Bon);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Salle("SESAME"), VerdictMotDePasse::Faux);

    // A new password replaces the old one: "X" now matches and "SÉSAME" no longer does.
    ASSERT_TRUE(editeur.Valide("x"));
    EXPECT_TRUE(VerifieMotDePasse("X", motPasse)) << "a one-character password is accepted";
    EXPECT_EQ(Salle("X"), VerdictMotDePasse::Bon);
    EXPECT_EQ(Salle("SÉSAME"_cp), VerdictMotDePasse::Faux);

    // An empty text means no password: no digest of "", and nothing matches, not even "".
    ASSERT_TRUE(editeur.Valide(""));
    EXPECT_EQ(motPasse, "");
    EXPECT_EQ(LitIni("Paramètres"_cp, "MdpSyst", appli.Fichier("config.ini")), "");
    EXPECT_FALSE(motsDePasse.SystemeDefini());
    EXPECT_FALSE(motsDePasse.VerifieSysteme(""));
    EXPECT_EQ(Salle(""), VerdictMotDePasse::Faux);
    EXPECT_EQ(Salle("X"), VerdictMotDePasse::Faux);
}

TEST_F(MotPasseSysteme, UnRetourALaLigneOuUneEcritureRateeNeChangeRien) {
    ASSERT_TRUE(editeur.Valide("avant"));
    const std::string empreinte = motPasse;
    // Unlike the kick reason, a password with a line break is refused with a dialog instead of
    // being turned into a blank.
    EXPECT_FALSE(editeur.Valide("deux\nlignes"));
    ASSERT_EQ(dialogues.Affiches().size(), 1u);
    EXPECT_EQ(motPasse, empreinte);
    // Blocking the temporary path makes this write fail, with a second dialog, and leaves the
    // digest unchanged both in memory and in the file.
    std::filesystem::create_directory(appli.Fichier("config.ini.tmp" + std::to_string(::getpid())));
    EXPECT_FALSE(editeur.Valide("apres"));
    EXPECT_EQ(dialogues.Affiches().size(), 2u);
    EXPECT_EQ(motPasse, empreinte);
    EXPECT_EQ(LitIni("Paramètres"_cp, "MdpSyst", appli.Fichier("config.ini")), empreinte);
    // Memory says what the file says.
    EXPECT_EQ(Salle("APRES"), VerdictMotDePasse::Faux);
    EXPECT_EQ(Salle("AVANT"), VerdictMotDePasse::Bon);
}

} // namespace
} // namespace zq::test
