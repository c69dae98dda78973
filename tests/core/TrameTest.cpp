/*
 * Checks key scrambling and frame building. CodeTexteCle adds a repeating key byte by byte, and
 * DecodeTexteCle subtracts it. FabriqueTrame appends "##" and a lowercase hex tag to the scrambled
 * text. DecodeTrame gives back the text, or "" for any frame it refuses. Each test builds its own
 * frames, so nothing carries between them.
 */
#include "core/Trame.h"

#include <gtest/gtest.h>

#include <string>

using namespace zq;
using namespace std::string_literals;

TEST(Trame, BrouillageParLaCle) {
    struct Cas {
        std::string texte, cle, brouille;
    };
    // The key restarts at its first byte when it runs out, so "ABCD" with 1, 2, 3 ends with 'D' +
    // 1. A sum above 255 has 255 subtracted, so 0xFA + 0x0A = 260 becomes 5.
    const Cas cas[] = {
        {"AB", "\x0A", "\x4B\x4C"},
        {"\xFA", "\x0A", "\x05"},         // 260 - 255
        {"\xF5", "\x0A", "\xFF"},         // exactly 255 stays
        {"ABCD", "\x01\x02\x03", "BDFE"}, // the key runs round
        {"", "CLE", ""},
        {"PASSCOMMNONOK", "CLE", "\x93\x8D\x98\x96\x8F\x94\x90\x99\x93\x92\x9A\x94\x8E"},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(CodeTexteCle(c.texte, c.cle), c.brouille) << c.texte;
        EXPECT_EQ(DecodeTexteCle(c.brouille, c.cle), c.texte) << c.texte;
    }
}

// Because the wrap subtracts 255 and not 256, 0xFF and 0x00 scramble to the same byte, and
// decoding that byte gives 0x00.
TEST(Trame, Code255EtCode0SeConfondent) {
    EXPECT_EQ(CodeTexteCle("\xFF", "\x0A"), "\x0A");
    EXPECT_EQ(CodeTexteCle("\x00"s, "\x0A"), "\x0A");
    EXPECT_EQ(DecodeTexteCle("\x0A", "\x0A"), "\x00"s);
    EXPECT_EQ(DecodeTexteCle(FabriqueTrame("\xFF", "C").substr(0, 1), "C"), "\x00"s);
}

// No key position is kept between calls, so the same text scrambles the same way on every call.
TEST(Trame, LaCleRepartDuDebutAChaqueMessage) {
    const std::string cle = "\x01\x02\x03";
    EXPECT_EQ(CodeTexteCle("A", cle), "B");
    EXPECT_EQ(CodeTexteCle("A", cle), "B");
    EXPECT_EQ(DecodeTrame(FabriqueTrame("AA", cle), cle), "AA");
    EXPECT_EQ(FabriqueTrame("A", cle).substr(0, 1), "B");
}

TEST(Trame, CleVideLaisseLeTexte) {
    EXPECT_EQ(CodeTexteCle("abc", ""), "abc");
    EXPECT_EQ(DecodeTexteCle("abc", ""), "abc");
}

TEST(Trame, MDStringEnMinuscules) {
    EXPECT_EQ(MDString(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(MDString("abc"), "900150983cd24fb0d6963f7d28e17f72");
    // The tag covers the whole string, bytes after an embedded NUL included.
    EXPECT_NE(MDString("a\0b"s), MDString("a"));
}

TEST(Trame, FabriqueEtDecode) {
    const std::string trame = FabriqueTrame("PASSCOMMNONOK", "CLE");
    EXPECT_EQ(trame, "\x93\x8D\x98\x96\x8F\x94\x90\x99\x93\x92\x9A\x94\x8E##d4c6a1d89758dbeffaea0857199969f9");
    EXPECT_EQ(DecodeTrame(trame, "CLE"), "PASSCOMMNONOK");

    std::string tous;
    // Bytes 0 to 254, with '#' swapped for 'x', survive a round trip. An empty key leaves the
    // bytes unchanged.
    for (int c = 0; c < 255; ++c) tous += static_cast<char>(c == '#' ? 'x' : c);
    EXPECT_EQ(DecodeTrame(FabriqueTrame(tous, ""), ""), tous);
}

TEST(Trame, TramesRejetees) {
    const std::string bonne = FabriqueTrame("Bonjour", "CLE");
    std::string tagMajuscule = bonne;
    // Upper-casing one hex letter of the tag must be enough for a refusal, so the tag comparison
    // is case-sensitive.
    const auto lettre = tagMajuscule.find_first_of("abcdef", bonne.find("##") + 2);
    ASSERT_NE(lettre, std::string::npos);
    tagMajuscule[lettre] = static_cast<char>(tagMajuscule[lettre] - 'a' + 'A');
    std::string tagFaux = bonne;
    tagFaux.back() = tagFaux.back() == '0' ? '1' : '0';

    const std::pair<std::string, std::string> cas[] = {
        {"", "empty frame"},    {"Bonjour", "no separator"},   {tagMajuscule, "tag case"},
        {tagFaux, "wrong tag"}, {bonne + "##", "three parts"}, {FabriqueTrame("", "CLE"), "empty message"},
    };
    // A failure is only visible as "". An empty message is refused too, even with a correct tag.
    for (const auto& [trame, pourquoi] : cas) EXPECT_EQ(DecodeTrame(trame, "CLE"), "") << pourquoi;
    // 0x19 + 0x0A is "#": a scrambled text holding "##" or ending with "#" cannot be carried.
    EXPECT_EQ(DecodeTrame(FabriqueTrame("x\x19\x19y", "\x0A"), "\x0A"), "");
    EXPECT_EQ(DecodeTrame(FabriqueTrame("\x19", "\x0A"), "\x0A"), "");
    EXPECT_EQ(FabriqueTrame("", "CLE"), "##d41d8cd98f00b204e9800998ecf8427e");
}
