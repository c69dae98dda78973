/*
 * Tests that ParametresInstallation reads the [Installation] section of installation.ini in a
 * temporary application folder. It decrypts the entries written with ChiffreValeur, takes the
 * plain ones as they stand and parses two port ranges. Any value that is missing, blank, cannot be
 * decrypted or is out of range falls back on its kDefaut constant. Each test writes the file
 * before it builds a P, and each P built afterwards sees what was just written.
 */
#include "core/Installation.h"
#include "core/CryptText.h"
#include "platform/Cp1252.h"
#include "support/AppliTemp.h"

#include <gtest/gtest.h>

#include <string>

using namespace zq;

namespace {

using P = ParametresInstallation;

class Installation : public ::testing::Test {
protected:
    // Rewrites the whole file on each call, so each loop iteration in the tests below sees only
    // its own lines. Inside the fixture this name also hides the EcritIni free function.
    void EcritIni(const std::string& lignes) { appli.Ecrit("installation.ini", "[Installation]\r\n" + lignes); }
    // An empty value gives "cle=\r\n", which reads as "" and so must give the default.
    static std::string Ligne(const std::string& cle, const std::string& valeur) { return cle + "=" + valeur + "\r\n"; }

    // Checks all nine accessors against their defaults at once.
    void AttendDefauts(const P& p) {
        EXPECT_EQ(p.CleTrames(), P::kDefautCleTrames);
        EXPECT_EQ(p.CleTexteChiffre(), P::kDefautCleTexteChiffre);
        EXPECT_EQ(p.HoteServeur(), P::kDefautHoteServeur);
        EXPECT_EQ(p.AdresseServeur(), P::kDefautAdresseServeur);
        EXPECT_EQ(p.UtilisateurFtp(), P::kDefautUtilisateurFtp);
        EXPECT_EQ(p.MdpFtp(), P::kDefautMdpFtp);
        EXPECT_EQ(p.IdRobot(), P::kDefautIdRobot);
        EXPECT_EQ(p.PortsServeur(), P::kDefautPortsServeur);
        EXPECT_EQ(p.PortsTelec(), P::kDefautPortsTelec);
    }

    test::AppliTemp appli;
};

} // namespace

// Also pins the two default port ranges and keeps the default text key at no more than 32 bytes.
TEST_F(Installation, SansFichierLesDefautsDuProgramme) {
    AttendDefauts(P());
    EXPECT_EQ(P::kDefautPortsServeur, (PlagePorts{522, 1000}));
    EXPECT_EQ(P::kDefautPortsTelec, (PlagePorts{701, 2000}));
    EXPECT_LE(P::kDefautCleTexteChiffre.size(), 32u);
}

// A key under another section, and keys present but blank, are both ignored.
TEST_F(Installation, SectionOuClesAbsentes) {
    appli.Ecrit("installation.ini", "[Autre]\r\nCleTrames=" + P::ChiffreValeur("X") + "\r\n");
    AttendDefauts(P());
    EcritIni(Ligne("IdRobot", "") + Ligne("CleTrames", ""));
    AttendDefauts(P());
}

// Keys are encrypted or stored in clear as P reads them. Characters such as "=", "#" and ";"
// inside a value come back unchanged.
TEST_F(Installation, ValeursChiffreesEtClaires) {
    EcritIni(
        Ligne("CleTrames", P::ChiffreValeur("AutreCle")) + Ligne("CleTexteChiffre", P::ChiffreValeur("CleDeTexte")) +
        Ligne("HoteServeur", P::ChiffreValeur("serveur.exemple")) + Ligne("UtilisateurFtp", P::ChiffreValeur("robot")) +
        Ligne("MdpFtp", P::ChiffreValeur("pâté#=;"_cp)) + Ligne("IdRobot", "R-1234") +
        Ligne("AdresseServeur", "127.0.0.1") + Ligne("PremierPortServeur", "10522") +
        Ligne("DernierPortServeur", "11000") + Ligne("PremierPortTelec", "10701") + Ligne("DernierPortTelec", "10701"));
    const P p;
    EXPECT_EQ(p.CleTrames(), "AutreCle");
    EXPECT_EQ(p.CleTexteChiffre(), "CleDeTexte");
    EXPECT_EQ(p.HoteServeur(), "serveur.exemple");
    EXPECT_EQ(p.UtilisateurFtp(), "robot");
    EXPECT_EQ(p.MdpFtp(), "pâté#=;"_cp);
    EXPECT_EQ(p.IdRobot(), "R-1234");
    EXPECT_EQ(p.AdresseServeur(), "127.0.0.1");
    EXPECT_EQ(p.PortsServeur(), (PlagePorts{10522, 11000}));
    EXPECT_EQ(p.PortsTelec(), (PlagePorts{10701, 10701}));
}

TEST_F(Installation, FichierNommeAutrementOuAilleurs) {
    appli.Ecrit("INSTALLATION.INI", "[Installation]\r\nIdRobot=R-9\r\n");
    EXPECT_EQ(P().IdRobot(), "R-9");
    appli.Ecrit("autre.ini", "[Installation]\r\nIdRobot=R-7\r\n");
    EXPECT_EQ(P(appli.Fichier("autre.ini")).IdRobot(), "R-7");
}

// Each damaged or foreign value must fall back to the default host and must not come back as text.
// EncodeHex uses two characters per byte, so cutting to 62 characters leaves 31 bytes.
TEST_F(Installation, ValeurIndechiffrableDonneLeDefaut) {
    const std::string sousAutreCle = EncodeHex(EncryptText("serveur.exemple", "pas la bonne cle"));
    const std::string chiffre = P::ChiffreValeur("serveur.exemple");
    const std::string cas[] = {
        "serveur.exemple", // stored in clear
        sousAutreCle,
        chiffre.substr(0, 62),    // a block cut short
        chiffre + "00",           // 33 bytes
        "zz" + chiffre.substr(2), // damaged
        P::ChiffreValeur(""),     // the empty text
    };
    for (const auto& valeur : cas) {
        EcritIni(Ligne("HoteServeur", valeur));
        EXPECT_EQ(P().HoteServeur(), P::kDefautHoteServeur) << valeur;
    }
}

// Cases: zero, above 65535, not a number, an exponent, negative, reversed, empty on either side,
// and too long for a long.
TEST_F(Installation, PlagesDePortsInvalides) {
    const std::pair<std::string, std::string> cas[] = {
        {"0", "100"},     {"100", "65536"}, {"abc", "100"}, {"100", "1e3"},         {"-5", "100"},
        {"2000", "1000"}, {"", "1000"},     {"1000", ""},   {"99999999999", "100"},
    };
    for (const auto& [premier, dernier] : cas) {
        EcritIni(Ligne("PremierPortServeur", premier) + Ligne("DernierPortServeur", dernier) +
                 Ligne("PremierPortTelec", "10701") + Ligne("DernierPortTelec", "12000"));
        const P p;
        EXPECT_EQ(p.PortsServeur(), P::kDefautPortsServeur) << premier << "-" << dernier;
        // Only the server range is bad, and the remote range still reads its own valid values.
        EXPECT_EQ(p.PortsTelec(), (PlagePorts{10701, 12000}));
    }
}
