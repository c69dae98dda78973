// The support message and the room console.
#include "editors/ConsoleSalle.h"
#include "editors/MessageSupport.h"
#include "room/LienServeur.h"
#include "support/BancSalle.h"

#include <gtest/gtest.h>

namespace zq::test {
namespace {

struct Support : ::testing::Test {
    SommeilVirtuel sommeil;
    std::vector<std::string> envois;
    int effacements = 0;
    MessageSupport support{sommeil, {[this](const std::string& m) { envois.push_back(m); }, [this] { ++effacements; }}};
};

TEST_F(Support, UnChampVideMontreLErreurSansRienEnvoyer) {
    support.Charge();
    EXPECT_EQ(effacements, 1);
    for (int vide = 0; vide < 4; ++vide) {
        SCOPED_TRACE(vide);
        std::array<std::string, 4> champs{"Moi", "moi@visio", "moi@exemple.org", "Bonjour"};
        champs[static_cast<std::size_t>(vide)].clear();
        support.Envoi(champs[0], champs[1], champs[2], champs[3]);
        EXPECT_TRUE(envois.empty());
        EXPECT_EQ(support.CaptionEnvoi(), "OK je corrige");
        EXPECT_EQ(support.Label7(), "Erreur ! Au moins un champ n'est pas rempli !");
        EXPECT_EQ(support.CouleurCadre(), 0xFFu);
        EXPECT_EQ(support.CouleurLabel7(), 0xFFFFFFu);
        EXPECT_EQ(support.Cadre(), MessageSupport::PlaceCadre::SurTexte);
        // The acknowledging click only resets, even with every field filled now.
        support.Envoi("Moi", "v", "e", "t");
        EXPECT_TRUE(envois.empty());
        EXPECT_EQ(support.CaptionEnvoi(), "Envoyer le message au support");
        EXPECT_EQ(support.Cadre(), MessageSupport::PlaceCadre::Normale);
    }
    EXPECT_TRUE(sommeil.Pauses().empty());
}

TEST_F(Support, UnFormulaireCompletEnvoieLEnregistrementExact) {
    support.Envoi(" ", "Visio#£"_cp, "a@b.fr", "Ça ne marche pas"_cp);
    ASSERT_EQ(envois.size(), 1u);
    EXPECT_EQ(envois[0], "MSG #£Visio#£#£a@b.fr#£Ça ne marche pas"_cp) << "blanks count as filled; no escaping";
    EXPECT_EQ(support.CouleurCadre(), 0xC000u);
    EXPECT_EQ(support.Label7(), "Message en cours d'acheminement ...");
    EXPECT_EQ(sommeil.Pauses(), std::vector<int>{1000});
    EXPECT_EQ(support.CaptionEnvoi(), "Envoyer le message au support");
    support.Envoi("a", "b", "c", "d");
    EXPECT_EQ(envois.size(), 2u) << "nothing stops a second send";

    support.MontreMessageTransmis();
    EXPECT_EQ(support.Label7(), LienServeur::kTexteMessageTransmis);
    EXPECT_EQ(support.CouleurCadre(), LienServeur::kCouleurMessageTransmis);
    EXPECT_FALSE(support.EnvoiActif());
}

struct Console : ::testing::Test {
    Console() { banc.Attache(); }
    BancSalle banc;
    ConsoleSalle console{banc.sortie};
};

TEST_F(Console, EntreeEnvoieToutLeTexteEtFerme) {
    console.Entree("/kick Bob");
    EXPECT_EQ(banc.TextesEnvoyes(), std::vector<std::string>{"/kick Bob"});
    EXPECT_TRUE(console.Ferme());
}

TEST_F(Console, UneConsoleVideNEnvoieRienMaisFerme) {
    console.Entree("");
    EXPECT_TRUE(banc.TextesEnvoyes().empty());
    EXPECT_TRUE(console.Ferme());
}

TEST(ConsoleCommandes, TextesDesEtiquettes) {
    std::vector<std::string> textes;
    for (const auto& c : ConsoleSalle::kCommandes) textes.push_back(std::string(c.label) + "=" + c.texte + (c.prendFocus ? "" : "!"));
    EXPECT_EQ(textes, (std::vector<std::string>{"Label1=/kick ", "Label2=/ban ", "Label3=/banip ", "Label4=/punish ",
                                                "Label7=/unpunish ", "Label8=/banlist remove ", "Label9=/addfriend !",
                                                "Label10=/delfriend "}));
}

} // namespace
} // namespace zq::test
