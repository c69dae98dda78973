// The kick reason, the start-up commands and the system password, on real files.
#include "core/Ini.h"
#include "settings/MotDePasse.h"
#include "editors/PetitsReglages.h"
#include "games/BancJeux.h"

#include <gtest/gtest.h>

namespace zq::test {
namespace {

struct RaisonKick : ::testing::Test {
    RaisonKick() {
        appli.Ecrit("francais.lng", Donnee("francais.lng"));
        EXPECT_EQ(textes.LitFichierLangue(fichier), ResultatLangue::Ok);
    }
    AppliTemp appli;
    std::string fichier = appli.Fichier("francais.lng");
    TextesLangue textes;
    EditeurRaisonKick editeur{textes, fichier};
};

TEST_F(RaisonKick, RelitEtRecritLaMemeRaisonSansRienChanger) {
    const std::string avant = appli.Lit("francais.lng");
    const std::string raison = editeur.Charge();
    ASSERT_FALSE(raison.empty());
    EXPECT_EQ(raison, textes.Q(33));
    editeur.Valide(raison);
    EXPECT_EQ(appli.Lit("francais.lng"), avant);
    EXPECT_EQ(textes.Q(33), raison);
}

TEST_F(RaisonKick, UneNouvelleRaisonVaAuFichierEtEnMemoire) {
    const std::string avant = appli.Lit("francais.lng");
    const std::string raison = "Tu es tombé dans le piège ="_cp;
    editeur.Valide(raison);
    EXPECT_EQ(textes.Q(33), raison);
    EXPECT_EQ(LitIni("Quiz", "33", fichier), raison);
    EXPECT_EQ(editeur.Charge(), raison);
    // Every other line keeps its bytes.
    std::string attendu = avant;
    const std::size_t pos = attendu.find("\n33=");
    ASSERT_NE(pos, std::string::npos);
    const std::size_t fin = attendu.find("\r\n", pos);
    attendu.replace(pos + 4, fin - pos - 4, raison);
    EXPECT_EQ(appli.Lit("francais.lng"), attendu);
}

TEST_F(RaisonKick, UneRaisonVideNeChangeRien) {
    const std::string avant = appli.Lit("francais.lng");
    const std::string ancienne = textes.Q(33);
    editeur.Valide("");
    EXPECT_EQ(appli.Lit("francais.lng"), avant);
    EXPECT_EQ(textes.Q(33), ancienne);
}

TEST(CommandesDem, ValideEcritLesTroisCommandesTellesQuelles) {
    AppliTemp appli;
    std::array<std::string, 3> commandes{"/topic ancien", "/b", "/c"};
    EditeurCommandesDem editeur(commandes);
    EXPECT_EQ(editeur.Charge(), commandes);
    editeur.Valide({"/topic Bienvenue", "", "/x a|b"});
    EXPECT_EQ(commandes, (std::array<std::string, 3>{"/topic Bienvenue", "", "/x a|b"}));
    const std::string config = appli.Fichier("config.ini");
    EXPECT_EQ(LitIni("Paramètres"_cp, "Commande1", config), "/topic Bienvenue");
    EXPECT_EQ(LitIni("Paramètres"_cp, "Commande3", config), "/x a|b");
    EXPECT_NE(appli.Lit("config.ini").find("Commande2=\r\n"), std::string::npos) << "an empty command is stored empty";
}

TEST(MotPasseSysteme, StockeUneEmpreinteDuTexteEnMajuscules) {
    AppliTemp appli;
    std::string motPasse;
    EditeurMotPasseSysteme editeur(motPasse);
    editeur.Valide("Sésame"_cp);
    EXPECT_TRUE(EstMotDePasseHache(motPasse));
    EXPECT_EQ(LitIni("Paramètres"_cp, "MdpSyst", appli.Fichier("config.ini")), motPasse);
    EXPECT_EQ(appli.Lit("config.ini").find("Sésame"_cp), std::string::npos) << "never stored in clear";
    EXPECT_TRUE(VerifieMotDePasse("SÉSAME"_cp, motPasse)) << "the room and the remote compare upper-cased";
    EXPECT_FALSE(VerifieMotDePasse("SESAME", motPasse));

    editeur.Valide("x");
    EXPECT_TRUE(VerifieMotDePasse("X", motPasse)) << "a one-character password is accepted";

    editeur.Valide("");
    EXPECT_EQ(motPasse, "");
    EXPECT_EQ(LitIni("Paramètres"_cp, "MdpSyst", appli.Fichier("config.ini")), "");
}

} // namespace
} // namespace zq::test
