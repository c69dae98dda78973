/*
 * Converting every byte value from CP1252 to UTF-8 or QString and back must give the same bytes,
 * while code points outside the table and cut UTF-8 sequences must come back as '?'.
 */
#include "platform/Cp1252.h"

#include <gtest/gtest.h>

using namespace zq;

TEST(Cp1252, AllerRetourDeTousLesOctets) {
    std::string tous;
    // All 256 byte values, NUL included, so the round trip must keep every slot.
    for (int c = 0; c < 256; ++c) tous += static_cast<char>(c);
    EXPECT_EQ(Utf8VersCp1252(Cp1252VersUtf8(tous)), tous);
    EXPECT_EQ(DepuisQString(VersQString(tous)), tous);
}

TEST(Cp1252, CaracteresHorsTableDeviennentPointDInterrogation) {
    EXPECT_EQ(Utf8VersCp1252("a\xE4\xB8\xAD"
                             "b"),
              "a?b");                                  // a CJK character
    EXPECT_EQ(Utf8VersCp1252("\xE2\x82\xAC"), "\x80"); // the euro sign
    EXPECT_EQ(Utf8VersCp1252("\xC3"), "?");            // a cut sequence
    EXPECT_EQ(DepuisQString(QString::fromUtf8("\xF0\x9F\x98\x80")), "?");
}
