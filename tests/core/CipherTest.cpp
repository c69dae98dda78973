/*
 * Tests the 256-bit Rijndael block and the EncryptText / DecryptText frame built on it, plus
 * EncodeHex and DecodeHex. The cases show the frame's layout. It holds a 4-byte little-endian
 * length, then the message, rounded up to 32-byte blocks. Each block is enciphered alone, under a
 * key that is the password cut or zero-padded to 32 bytes. DecryptText gives an empty string for a
 * frame whose size is not a positive multiple of 32, or whose length field does not fit.
 */
#include "core/CryptText.h"
#include "core/Rijndael.h"
#include "platform/Cp1252.h"

#include <gtest/gtest.h>

#include <string>

using namespace zq;
using namespace std::string_literals;

namespace {

// Starts from a zeroed block, so shorter hex leaves trailing zero bytes; the hex used here always
// has 64 digits, which fill all 32.
detail::BlocRijndael256::Bloc BlocHex(const std::string& hex) {
    const std::string octets = DecodeHex(hex);
    detail::BlocRijndael256::Bloc b{};
    std::copy(octets.begin(), octets.end(), b.begin());
    return b;
}

std::string Hex(const detail::BlocRijndael256::Bloc& b) { return EncodeHex(std::string(b.begin(), b.end())); }

// A 32-byte frame whose length field is L, enciphered under "secret".
std::string TrameAvecLongueur(std::uint32_t longueur) {
    detail::BlocRijndael256::Bloc clair{};
    // Byte k holds bits 8k..8k+7 of the length, so 29 gives the bytes 1D 00 00 00.
    for (int k = 0; k < 4; ++k) clair[k] = static_cast<std::uint8_t>(longueur >> (8 * k));
    // Fixed filler, so only the length field differs between frames.
    for (int k = 4; k < 32; ++k) clair[k] = static_cast<std::uint8_t>('a' + k % 26);
    detail::BlocRijndael256::Bloc cle{};
    const std::string mdp = "secret";
    // The password zero-padded to 32 bytes, the same key EncryptText is shown to derive in
    // MotDePasseTronqueOuComplete.
    std::copy(mdp.begin(), mdp.end(), cle.begin());
    const auto c = detail::BlocRijndael256(cle).Chiffre(clair);
    return std::string(c.begin(), c.end());
}

} // namespace

TEST(Rijndael, BlocConnuDeLaProposition) {
    const auto cle = BlocHex("2B7E151628AED2A6ABF7158809CF4F3C762E7160F38B4DA56A784D9045190CFE");
    const auto clair = BlocHex("3243F6A8885A308D313198A2E03707344A4093822299F31D0082EFA98EC4E6C8");
    const detail::BlocRijndael256 bloc(cle);
    const auto chiffre = bloc.Chiffre(clair);
    EXPECT_EQ(Hex(chiffre), "A49406115DFB30A40418AAFA4869B7C6A886FF31602A7DD19C889DC64F7E4E7A");
    EXPECT_EQ(bloc.Dechiffre(chiffre), clair);
}

TEST(Rijndael, TextesChiffresConnus) {
    struct Cas {
        std::string message, motDePasse, hex;
    };
    // 'secret' and 'secret' plus two NULs give one frame, as do a 40-character password and its
    // first 32 characters. The 29-character message needs a second block, since 4 + 29 = 33 > 32.
    const Cas cas[] = {
        {"", "", "C6227E7740B7E53B5CB77865278EAB0726F62366D9AABAD908936123A1FC8AF3"},
        {"Bonjour", "secret", "5A19815772ADACD6CA25BEC57AF052268BB0BC10A5B83839DEF65B9B89CC5B7F"},
        {"Bonjour", "secret\0\0"s, "5A19815772ADACD6CA25BEC57AF052268BB0BC10A5B83839DEF65B9B89CC5B7F"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ01", "secret", "99ECC2555A33BDBB610B596037A837ACB369F851FA7924BEC1A6967039C75D63"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ012", "secret",
         "226B9E9E3D274F95B2B181055FB324EF58870C49343E4F2A532F70C41EC2F004"
         "DEF5912094B0933DDFDA1D01529CA0C23B23C2EA83613120D4CD8E7C2A325A1F"},
        {"x", "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcd",
         "557D723A182A28DC1BF4E63030AF596E68D9A008E40D390B892AE3E5352073C8"},
        {"x", "0123456789ABCDEFGHIJKLMNOPQRSTUV", "557D723A182A28DC1BF4E63030AF596E68D9A008E40D390B892AE3E5352073C8"},
        {"Élève"_cp, "secret", "E36A1888161DBBD7468F3887A21246383D5BE067854AD7ABA400530ED815ADD4"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.message + " / " + c.motDePasse);
        EXPECT_EQ(EncodeHex(EncryptText(c.message, c.motDePasse)), c.hex);
        EXPECT_EQ(DecryptText(DecodeHex(c.hex), c.motDePasse), c.message);
    }
    // The greeter's answer code is the first four digits.
    EXPECT_EQ(EncodeHex(EncryptText("ABC123", "secret")).substr(0, 8), "7CB78D2E");
}

TEST(Rijndael, LongueurDeLaTrame) {
    // Message length against frame size: 0 + 4 and 28 + 4 fit in 32, 29 + 4 = 33 needs 64, 61 + 4
    // = 65 needs 96.
    const std::pair<std::size_t, std::size_t> cas[] = {{0, 32}, {1, 32}, {28, 32}, {29, 64}, {60, 64}, {61, 96}};
    for (const auto& [longueur, attendu] : cas) {
        const std::string message(longueur, 'z');
        const std::string chiffre = EncryptText(message, "k");
        EXPECT_EQ(chiffre.size(), attendu) << longueur;
        EXPECT_EQ(DecryptText(chiffre, "k"), message) << longueur;
    }
}

TEST(Rijndael, MotDePasseTronqueOuComplete) {
    const std::string long40 = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcd";
    EXPECT_EQ(EncryptText("message", long40), EncryptText("message", long40.substr(0, 32)));
    EXPECT_NE(EncryptText("message", long40.substr(0, 31)), EncryptText("message", long40.substr(0, 32)));
    EXPECT_EQ(EncryptText("message", "abcde"), EncryptText("message", "abcde" + std::string(27, '\0')));
    EXPECT_EQ(EncryptText("message", ""), EncryptText("message", std::string(32, '\0')));
}

TEST(Rijndael, BlocsEgauxChiffresEgaux) {
    // Frame of 96 bytes: blocks 2 and 3 hold 32 'A' each.
    const std::string chiffre = EncryptText(std::string(92, 'A'), "secret");
    ASSERT_EQ(chiffre.size(), 96u);
    EXPECT_EQ(chiffre.substr(32, 32), chiffre.substr(64, 32));
    EXPECT_NE(chiffre.substr(0, 32), chiffre.substr(32, 32));
}

TEST(Rijndael, TousLesOctetsFontLeTour) {
    std::string tous;
    for (int c = 0; c < 256; ++c) tous += static_cast<char>(c);
    // Every byte value from 0 to 255 goes through encryption, hex and back under a password made
    // only of non-ASCII bytes.
    const std::string motDePasse = "\x81\x8D\x8F\x90\x9D\xFF"s;
    EXPECT_EQ(DecryptText(DecodeHex(EncodeHex(EncryptText(tous, motDePasse))), motDePasse), tous);
}

TEST(Rijndael, DechiffrementRefuse) {
    const std::string bon = EncryptText("Bonjour", "secret");
    // Empty, 33- and 31-byte inputs are refused, and so is a well-formed frame holding an empty
    // message.
    EXPECT_EQ(DecryptText("", "secret"), "");
    EXPECT_EQ(DecryptText(bon + "x", "secret"), "");                 // 33 bytes
    EXPECT_EQ(DecryptText(bon.substr(0, 31), "secret"), "");         // 31 bytes
    EXPECT_EQ(DecryptText(EncryptText("", "secret"), "secret"), ""); // L = 0
    EXPECT_NE(DecryptText(bon, "secreT"), "Bonjour");

    // The length field read signed, against the 28 bytes a single block can hold.
    const std::pair<std::uint32_t, std::size_t> longueurs[] = {{28, 28}, {1, 1},           {29, 0},
                                                               {0, 0},   {0xFFFFFFFFu, 0}, {0x80000000u, 0}};
    for (const auto& [longueur, taille] : longueurs)
        EXPECT_EQ(DecryptText(TrameAvecLongueur(longueur), "secret").size(), taille) << longueur;
}

TEST(CryptText, EncodeHexMajusculesSurDeuxChiffres) {
    EXPECT_EQ(EncodeHex("\n"), "0A");
    // Each byte, NUL included, becomes exactly two uppercase digits.
    EXPECT_EQ(EncodeHex("A\xFF\x00z"s), "41FF007A");
    EXPECT_EQ(EncodeHex(""), "");
}

TEST(CryptText, DecodeHexLitCommeVal) {
    // Two characters per byte, each pair read until its first non-hex character, so 'G1' gives 0
    // even though '1' is hex.
    const std::pair<std::string, std::string> cas[] = {
        {"0A", "\n"},
        {"41ff", "A\xFF"},
        {"1G", "\x01"},  // read as far as it is hexadecimal
        {"G1", "\x00"s}, // a non-hex first character reads 0
        {"ZZ41", "\x00"
                 "A"s},
        {"414", "A\x04"}, // a last single character is read alone
        {"4", "\x04"},
        {"", ""},
    };
    for (const auto& [hex, attendu] : cas) EXPECT_EQ(DecodeHex(hex), attendu) << hex;
}
