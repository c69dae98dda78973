// The greeter handshake and the level query: the answer codes against vectors computed with an
// independent Rijndael-256 implementation (key "testkey"), and the greeter's nickname.
#include "room/Salueur.h"

#include "support/AppliTemp.h"
#include "support/BancSalle.h"

#include <gtest/gtest.h>

using namespace zq;

namespace {

using Strings = std::vector<std::string>;

struct Bancs {
    Bancs() {
        appli.Ecrit("rights.txt", "[Oprs]\r\n1=Opi\r\n[Owners]\r\n1=Boss\r\n");
        droits.LitDroits();
        banc.Attache();
    }
    test::AppliTemp appli;
    test::BancSalle banc;
    Droits droits;
    SalueurRobot salueur{banc.sortie, droits, "testkey"};
};

} // namespace

TEST(Salueur, CodesDeReponseDesVecteurs) {
    Bancs b;
    const std::vector<std::pair<std::string, std::string>> vecteurs = {
        {"K7P2QX", "7003"}, {"5521AB", "FB71"}, {"ABC123", "A0D9"}, {"", "CBE9"}};
    for (const auto& [defi, code] : vecteurs) EXPECT_EQ(b.salueur.CodeReponse(defi), code) << defi;
    // Another key answers otherwise: peers must share it.
    SalueurRobot autre{b.banc.sortie, b.droits, "autreclef"};
    EXPECT_NE(autre.CodeReponse("K7P2QX"), "7003");
}

TEST(Salueur, PoigneeDeMainSurLesSixDerniersCaracteres) {
    Bancs b;
    EXPECT_EQ(b.salueur.PseudoSalueur(), "");
    std::string ligne = "Salu: *Salueur* \"K7P2QX\"";
    b.salueur.SynchroSalueur(ligne, "Salu");
    EXPECT_EQ(ligne, "Salu: *Salueur* K7P2QX");
    EXPECT_EQ(b.salueur.PseudoSalueur(), "Salu");

    // The control challenge: the last six characters of the text, or the whole of a shorter one.
    b.salueur.SynchroCTRLSalueur("%CABC123", "Salu");
    b.salueur.SynchroCTRLSalueur("%CXXABC123", "Salu");
    EXPECT_EQ(b.banc.TextesEnvoyes(), (Strings{"/msg Salu %S7003", "/msg Salu %CA0D9", "/msg Salu %CA0D9"}));
    EXPECT_EQ(b.banc.sommeil.Pauses(), (std::vector<int>{250, 250, 250}));

    // The last greeter to shake hands is remembered.
    std::string autre = "Salu2: *Salueur* 5521AB";
    b.salueur.SynchroSalueur(autre, "Salu2");
    EXPECT_EQ(b.salueur.PseudoSalueur(), "Salu2");
    EXPECT_EQ(b.banc.TextesEnvoyes().back(), "/msg Salu2 %SFB71");
}

TEST(Salueur, RequeteDeNiveau) {
    struct Cas {
        const char* texte;
        const char* pseudo;
        Strings envois;
    };
    const std::vector<Cas> cas = {
        {"ZQ5521AB", "Bot2", {"/msg Bot2 %FB713"}},
        {"Torva5521AB", "Boss", {"/msg Boss %FB711"}},
        {"TorvaABC123", "opi", {"/msg opi %A0D92"}},
        {"ZQ", "Bot2", {"/msg Bot2 %CBE93"}},
        // Prefixes are exact.
        {"zq5521AB", "Bot2", {}},
        {"TORVA5521AB", "Bot2", {}},
        {" ZQ5521AB", "Bot2", {}},
        {"bonjour", "Bot2", {}},
        // Nobody to answer.
        {"ZQ5521AB", "", {}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.texte);
        Bancs b;
        b.salueur.RequeteNiveau(c.texte, c.pseudo);
        EXPECT_EQ(b.banc.TextesEnvoyes(), c.envois);
        EXPECT_EQ(b.salueur.PseudoSalueur(), "");
    }
    // The challenge is the whole rest of the text, not its last six characters.
    Bancs b;
    b.salueur.RequeteNiveau("ZQ99ABC123", "Bot2");
    EXPECT_EQ(b.banc.TextesEnvoyes(), Strings{"/msg Bot2 %" + b.salueur.CodeReponse("99ABC123") + "3"});
    EXPECT_NE(b.salueur.CodeReponse("99ABC123"), "A0D9");
}
