/*
 * Checks the text helpers in zq against tables of expected results. Positions are 1-based, and
 * out-of-range arguments are clamped rather than rejected. Trim removes spaces only, and line
 * splitting accepts CRLF, LF and CR. Case mapping, the _cp literal, Asc and Chr all work on cp1252
 * bytes, and CInt rounds halves to even. No test shares state with another.
 */
#include "core/Texte.h"

#include <gtest/gtest.h>

using namespace zq;

// Counts and starts past either end are clamped. Mid from 0 reads like Mid from 1, giving "ab". A
// start past the end gives "". A length running off the end stops at the last character, so (5,
// 100) gives "ef".
TEST(Texte, PositionsHorsBornesNeLevent) {
    EXPECT_EQ(Left("abc", 10), "abc");
    EXPECT_EQ(Left("abc", -1), "");
    EXPECT_EQ(Right("abc", 2), "bc");
    EXPECT_EQ(Right("abc", 9), "abc");
    EXPECT_EQ(Mid("abcdef", 3), "cdef");
    EXPECT_EQ(Mid("abcdef", 3, 2), "cd");
    EXPECT_EQ(Mid("abcdef", 0, 2), "ab");
    EXPECT_EQ(Mid("abcdef", 7), "");
    EXPECT_EQ(Mid("abcdef", 5, 100), "ef");
    EXPECT_EQ(Mid("", 1, 1), "");
}

TEST(Texte, InStrBinaireEtTexte) {
    // Results are 1-based, with 0 for not found. InStr compares bytes exactly, so "bon" misses
    // "Bonjour". InStrTexte ignores case, accented cp1252 letters included.
    EXPECT_EQ(InStr("Bonjour tout", "tout"), 9);
    EXPECT_EQ(InStr("Bonjour", "bon"), 0);
    EXPECT_EQ(InStrTexte("Bonjour", "bon"), 1);
    EXPECT_EQ(InStrTexte("ÉLÈVE"_cp, "élève"_cp), 1);
    // With a start the search begins there, so from 3 in "abab" the second "ab" is found at 3. A
    // start past the end gives 0, and an empty needle returns the start itself.
    EXPECT_EQ(InStr(3, "abab", "ab"), 3);
    EXPECT_EQ(InStr(10, "abab", "ab"), 0);
    EXPECT_EQ(InStr(2, "abc", ""), 2);
    EXPECT_EQ(InStr("ab", "abc"), 0);
    EXPECT_EQ(InStrRev("a.b.c", "."), 4);
}

TEST(Texte, TrimNeRetireQueLesBlancs) {
    EXPECT_EQ(Trim("  a b  "), "a b");
    // Only spaces count as blanks, so tabs survive.
    EXPECT_EQ(Trim("\ta\t"), "\ta\t");
    EXPECT_EQ(Trim("   "), "");
    EXPECT_EQ(LTrim("  a "), "a ");
    EXPECT_EQ(RTrim(" a  "), " a");
}

TEST(Texte, SplitJoinReplace) {
    // An empty text gives no fields at all. Empty fields between or after separators are kept, and
    // a multi-byte separator counts as one.
    EXPECT_TRUE(Split("", ",").empty());
    EXPECT_EQ(Split("a,,b", ","), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(Split("a##b##", "##"), (std::vector<std::string>{"a", "b", ""}));
    EXPECT_EQ(Join({"a", "b"}, "-"), "a-b");
    EXPECT_EQ(Replace("aXbXc", "X", "--"), "a--b--c");
    // Matches do not overlap: "aaa" matches "aa" once at the front and keeps the last "a".
    EXPECT_EQ(Replace("aaa", "aa", "b"), "ba");
    EXPECT_EQ(ReplaceTexte("Bob et bOB", "bob", "X"), "X et X");
}

TEST(Texte, LignesDuTexteAccepteLesTroisFinsDeLigne) {
    // CRLF is one break, while LF then CR is two, so "\n\rx" yields two empty lines before "x". A
    // trailing break adds no empty last line.
    const std::vector<std::pair<std::string, std::vector<std::string>>> cas = {
        {"a\r\nb\r\n", {"a", "b"}}, {"a\nb\n", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},     {"a\r\n\nb\r\rc", {"a", "", "b", "", "c"}},
        {"a\r\nb", {"a", "b"}},     {"\r\n", {""}},
        {"\n\rx", {"", "", "x"}},   {"", {}},
    };
    for (const auto& [texte, attendu] : cas) EXPECT_EQ(LignesDuTexte(texte), attendu) << texte;
}

TEST(Texte, CasseSurLaTableCp1252) {
    EXPECT_EQ(UCase("élève à l'île ÿ œ š ž"_cp), "ÉLÈVE À L'ÎLE Ÿ Œ Š Ž"_cp);
    EXPECT_EQ(LCase("ÉLÈVE Ÿ Œ"_cp), "élève ÿ œ"_cp);
    // ß and µ keep their form; ÷ and × are not letters.
    EXPECT_EQ(UCase("ßµ÷"_cp), "ßµ÷"_cp);
    EXPECT_EQ(LCase("×"_cp), "×"_cp);
    EXPECT_TRUE(EgalTexte("Noël"_cp, "NOËL"_cp));
    EXPECT_FALSE(EgalTexte("Noel", "NOËL"_cp));
}

TEST(Texte, ValLitLePrefixeNumerique) {
    struct Cas {
        const char* texte;
        double attendu;
    };
    // Val reads only the leading number. Blanks inside it are skipped ("1 2 3" gives 123), &H
    // starts hexadecimal, and an exponent without digits is dropped.
    const Cas cas[] = {{"42", 42},   {"  12abc", 12}, {"-3.5x", -3.5}, {"1 2 3", 123}, {"abc", 0}, {"", 0},
                       {"&H1F", 31}, {"&hff", 255},   {"&HZZ", 0},     {"1e3", 1000},  {"2e", 2},  {".5", 0.5}};
    for (const auto& c : cas) EXPECT_DOUBLE_EQ(Val(c.texte), c.attendu) << c.texte;
}

TEST(Texte, CIntArrondiAuPair) {
    // Halves go to the even neighbour, so -2.5 gives -2. CInt saturates at 32767.
    EXPECT_EQ(CInt(2.5), 2);
    EXPECT_EQ(CInt(3.5), 4);
    EXPECT_EQ(CInt(-2.5), -2);
    EXPECT_EQ(CInt(2.6), 3);
    EXPECT_EQ(CInt(1e9), 32767);
    EXPECT_EQ(CLng(0.5), 0);
    EXPECT_EQ(CLng(1.5), 2);
}

TEST(Texte, LitteralCp1252) {
    EXPECT_EQ("Paramètres"_cp, std::string("Param\xE8tres"));
    EXPECT_EQ("€"_cp, std::string("\x80"));
    EXPECT_EQ(Asc("é"_cp), 0xE9);
    EXPECT_EQ(Chr(0xE9), "é"_cp);
    // Chr keeps only the low byte of its code, so 256 + 65 gives "A".
    EXPECT_EQ(Chr(256 + 65), "A");
}
