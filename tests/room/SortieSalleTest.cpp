#include "support/BancSalle.h"

#include <gtest/gtest.h>

using namespace zq;

namespace {
struct Sortie : ::testing::Test {
    Sortie() {
        // The pseudo is set before Attache so that the robot's echo reads "Zq  : Bonjour", which
        // the last check of the first test expects.
        banc.client.Reglages().pseudoRobot = "Zq";
        banc.Attache();
    }
    test::BancSalle banc;
};
} // namespace

TEST_F(Sortie, LigneImmediateEtMessagePrive) {
    banc.sortie.EnvoiTexteSalon("Bonjour");
    // An empty room line is expected to send nothing and cost no pause. The empty private message
    // still goes out as "/msg Paul ", so two texts and two pauses (150 and 250 ms) are expected
    // from three calls.
    banc.sortie.EnvoiTexteSalon("");
    banc.sortie.EnvoiMessagePrive("Paul", "");
    EXPECT_EQ(banc.TextesEnvoyes(), (std::vector<std::string>{"Bonjour", "/msg Paul "}));
    EXPECT_EQ(banc.sommeil.Pauses(), (std::vector<int>{150, 250}));
    EXPECT_EQ(banc.sortie.DernierTexteEnvoye, "Bonjour"); // private messages leave it alone
    EXPECT_EQ(banc.client.Lignes().back(), "Zq  : Bonjour");
}

TEST_F(Sortie, UneCommandeDePlateformeNAttendPasDEcho) {
    banc.sortie.EnvoiTexteSalon("Bonjour");
    // A line starting with "/" is sent but not kept as DernierTexteEnvoye, because the platform
    // takes it and no echo will come back.
    banc.sortie.EnvoiTexteSalon("/msg Paul Top jeux");
    EXPECT_EQ(banc.TextesEnvoyes().back(), "/msg Paul Top jeux");
    EXPECT_EQ(banc.sortie.DernierTexteEnvoye, "Bonjour");
}

TEST_F(Sortie, TroisLignesEnFileUneSecondeDApres) {
    banc.sortie.AjouteFileEnvoi("a");
    banc.ordonnanceur.Avance(300);
    banc.sortie.AjouteFileEnvoi("b");
    banc.ordonnanceur.Avance(300);
    banc.sortie.AjouteFileEnvoi("c");
    const auto t0 = banc.horloge.Maintenant();
    // Nothing is out 999 ms after the third line, and the first send lands 1000 ms after t0, not
    // after "a". This means each addition restarts the one-second wait.
    banc.ordonnanceur.Avance(999);
    EXPECT_TRUE(banc.client.Envois().empty());
    banc.ordonnanceur.Avance(5000);
    const auto& envois = banc.client.Envois();
    ASSERT_EQ(envois.size(), 3u);
    EXPECT_EQ(banc.TextesEnvoyes(), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(t0.msecsTo(envois[0].instant), 1000);
    // One second between ticks, after the 150 ms of each send.
    EXPECT_EQ(envois[0].instant.msecsTo(envois[1].instant), 1150);
    EXPECT_EQ(envois[1].instant.msecsTo(envois[2].instant), 1150);
    // Once the queue is drained, the index is back to 0 but the pump timer stays on.
    EXPECT_EQ(banc.sortie.IndexFileEnvoi, 0);
    EXPECT_TRUE(banc.sortie.bouclefifo().Enabled());
}

TEST_F(Sortie, InterligneSeulementPourLaFile) {
    banc.sortie.AvecInterligne = true;
    banc.sortie.AjouteFileEnvoi("a");
    // FileEnvoi is read from index 1. The "\r\n " spacing is added only on the queue path; the
    // immediate send of the same text stays bare.
    EXPECT_EQ(banc.sortie.FileEnvoi[1], "a\r\n ");
    banc.sortie.EnvoiTexteSalon("a");
    EXPECT_EQ(banc.TextesEnvoyes().back(), "a");
}

// The 41st addition is dropped and the index stays at 40. Forty sends at 1150 ms each take 46 s,
// so 60 s drains them all.
TEST_F(Sortie, UneQuaranteEtUniemeLigneEstIgnoreeEtLaPompeContinue) {
    for (int i = 1; i <= 41; ++i) banc.sortie.AjouteFileEnvoi("l" + std::to_string(i));
    EXPECT_EQ(banc.sortie.IndexFileEnvoi, 40);
    EXPECT_EQ(banc.sortie.FileEnvoi[40], "l40");
    banc.ordonnanceur.Avance(60000);
    const auto envoyes = banc.TextesEnvoyes();
    ASSERT_EQ(envoyes.size(), 40u);
    EXPECT_EQ(envoyes.front(), "l1");
    EXPECT_EQ(envoyes.back(), "l40");
    banc.sortie.AjouteFileEnvoi("apres");
    banc.ordonnanceur.Avance(1200);
    EXPECT_EQ(banc.TextesEnvoyes().back(), "apres");
}

// Turning the microphone off makes the chat windows count as blocked, so the kick is queued with a
// 300 ms pause instead of being typed at once.
TEST_F(Sortie, BoutonMicroEtKick) {
    EXPECT_FALSE(banc.sortie.FenetresChatBloquees());
    banc.client.ActiveMicro(false);
    EXPECT_TRUE(banc.sortie.FenetresChatBloquees());
    banc.sortie.kicke("Paul");
    EXPECT_EQ(banc.sortie.FileEnvoi[1], "/kick Paul " + banc.textes.Q(33));
    EXPECT_FALSE(banc.textes.Q(33).empty());
    EXPECT_EQ(banc.sommeil.Pauses().back(), 300);
    banc.ordonnanceur.Avance(1000);
    ASSERT_EQ(banc.client.Envois().size(), 1u);
    EXPECT_TRUE(banc.client.Envois()[0].commande); // taken by the platform, not echoed
}
