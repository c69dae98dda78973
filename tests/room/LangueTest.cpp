/*
 * Tests how TextesLangue loads the language file: numbered texts from the [General] and [Quiz]
 * sections, each limited by its "nblignes" count and by a fixed capacity, then read back through T
 * and Q. LitFichierLangue returns a ResultatLangue, and MessageErreurLangue turns each failure
 * into its fatal text. Section and Numerotes build file contents, which the LangueTest fixture
 * writes to francais.lng in a temporary folder. The tests cover a missing file and missing counts,
 * counts read as a numeric prefix, negative and oversized counts, out-of-range numbers, reloading,
 * replacing a quiz text in memory, and the file shipped with the robot.
 */
#include "room/Langue.h"

#include "core/Ini.h"
#include "core/Texte.h"
#include "platform/Cp1252.h"
#include "platform/Fichiers.h"
#include "support/AppliTemp.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zq {
namespace {

// Builds an ini section from numbered texts; "nblignes" is written only when given.
std::string Section(const std::string& nom, const std::string& nbLignes,
                    const std::vector<std::pair<int, std::string>>& textes) {
    // Header, then the count only when given, then each "n=text", all with CRLF; Section("Quiz",
    // "1", {{1, "q1"}}) gives "[Quiz]\r\nnblignes=1\r\n1=q1\r\n".
    std::string s = "[" + nom + "]\r\n";
    if (!nbLignes.empty()) s += "nblignes=" + nbLignes + "\r\n";
    for (const auto& [n, texte] : textes) s += Str(n) + "=" + texte + "\r\n";
    return s;
}

// Numbered texts "<prefixe>1" .. "<prefixe>n".
std::vector<std::pair<int, std::string>> Numerotes(const std::string& prefixe, int n) {
    std::vector<std::pair<int, std::string>> textes;
    // Numerotes("g", 3) gives (1, "g1"), (2, "g2"), (3, "g3"), so a text shows which key it came
    // from.
    for (int i = 1; i <= n; ++i) textes.emplace_back(i, prefixe + Str(i));
    return textes;
}

class LangueTest : public ::testing::Test {
protected:
    // Each call overwrites the same file and loads it into the same langue_, so a second call in a
    // test is a reload.
    ResultatLangue Charge(const std::string& contenu) {
        appli_.Ecrit("francais.lng", contenu);
        return langue_.LitFichierLangue(Chemin());
    }
    std::string Chemin() const { return appli_.Fichier("francais.lng"); }

    test::AppliTemp appli_;
    TextesLangue langue_;
};

TEST(MessageErreurLangue, GivesTheExactFatalTexts) {
    // Success maps to an empty message.
    EXPECT_EQ(MessageErreurLangue(ResultatLangue::Ok), "");
    EXPECT_EQ(MessageErreurLangue(ResultatLangue::FichierAbsent), "Erreur, fichier langue non trouv\xE9");
    EXPECT_EQ(MessageErreurLangue(ResultatLangue::SansLignesGeneral),
              "Erreur, fichier langue non conforme: manque nombre de lignes dans [General]");
    EXPECT_EQ(MessageErreurLangue(ResultatLangue::SansLignesQuiz),
              "Erreur, fichier langue non conforme: manque nombre de lignes dans [quiz]");
}

TEST_F(LangueTest, MissingFileIsFatalAndLoadsNothing) {
    // Nothing was written, so the file does not exist.
    EXPECT_EQ(langue_.LitFichierLangue(Chemin()), ResultatLangue::FichierAbsent);
    EXPECT_EQ(langue_.T(1), "");
}

TEST_F(LangueTest, MissingOrNullGeneralCountIsFatal) {
    const std::string quiz = Section("Quiz", "1", {{1, "q1"}});
    // Each variant uses a new TextesLangue. After a [General] failure Q(1) is empty too, though
    // the quiz section is valid, so no quiz text is loaded.
    for (const std::string& general : {
             std::string{},                                                                // no [General] at all
             Section("General", "", {{1, "g1"}}),                                          // no count
             Section("General", "0", {{1, "g1"}}), Section("General", "abc", {{1, "g1"}}), // not a number
             Section("General", "0.4", {{1, "g1"}}),                                       // rounds to no line
         }) {
        SCOPED_TRACE(general);
        TextesLangue langue;
        appli_.Ecrit("francais.lng", general + quiz);
        EXPECT_EQ(langue.LitFichierLangue(Chemin()), ResultatLangue::SansLignesGeneral);
        EXPECT_EQ(langue.T(1), "");
        EXPECT_EQ(langue.Q(1), "");
    }
}

TEST_F(LangueTest, MissingQuizCountIsFatalAfterTheGeneralTexts) {
    const std::string general = Section("General", "2", {{1, "g1"}, {2, "g2"}});
    for (const std::string& quiz : {
             std::string{},                        // no [Quiz] at all
             Section("Quiz", "", {{1, "q1"}}),     // no count
             Section("Quiz", "zero", {{1, "q1"}}), // not a number
         }) {
        SCOPED_TRACE(quiz);
        TextesLangue langue;
        appli_.Ecrit("francais.lng", general + quiz);
        // The quiz failure is reported only after the general texts are stored: T(1) and T(2) are
        // present.
        EXPECT_EQ(langue.LitFichierLangue(Chemin()), ResultatLangue::SansLignesQuiz);
        EXPECT_EQ(langue.T(1), "g1");
        EXPECT_EQ(langue.T(2), "g2");
        EXPECT_EQ(langue.Q(1), "");
    }
}

TEST_F(LangueTest, LoadsTheCountedKeysOnly) {
    // General key 3 is absent and key 4 lies past the count of 3; quiz key 3 lies past its count
    // of 2.
    ASSERT_EQ(Charge(Section("General", "3", {{1, "un"}, {2, "deux"}, {4, "quatre"}}) +
                     Section("Quiz", "2", {{1, "Bravo"}, {2, "Indice"}, {3, "hors compte"}})),
              ResultatLangue::Ok);
    EXPECT_EQ(langue_.T(1), "un");
    EXPECT_EQ(langue_.T(2), "deux");
    EXPECT_EQ(langue_.T(3), ""); // missing key
    EXPECT_EQ(langue_.T(4), ""); // beyond the count
    EXPECT_EQ(langue_.Q(1), "Bravo");
    EXPECT_EQ(langue_.Q(2), "Indice");
    EXPECT_EQ(langue_.Q(3), "");
}

TEST_F(LangueTest, ReadsCountsAndNamesAsTheIniRulesSay) {
    // Section and key names ignore case; a count is the numeric prefix of its value; texts keep
    // their cp1252 bytes.
    ASSERT_EQ(Charge("[general]\r\nNBLIGNES=2abc\r\n1=r\xE9ponse\r\n2=deux\r\n3=trois\r\n"
                     "[QUIZ]\r\nNbLignes= 1 \r\n1=arr\xEAt\xE9 par\r\n"),
              ResultatLangue::Ok);
    EXPECT_EQ(langue_.T(1), "r\xE9ponse");
    EXPECT_EQ(langue_.T(2), "deux");
    EXPECT_EQ(langue_.T(3), "");
    EXPECT_EQ(langue_.Q(1), "arr\xEAt\xE9 par");
}

TEST_F(LangueTest, NegativeCountLoadsNothingWithoutFailing) {
    // A negative count is not an error; it simply loads no text.
    EXPECT_EQ(Charge(Section("General", "-3", {{1, "g1"}}) + Section("Quiz", "-1", {{1, "q1"}})), ResultatLangue::Ok);
    EXPECT_EQ(langue_.T(1), "");
    EXPECT_EQ(langue_.Q(1), "");
}

TEST_F(LangueTest, CountsAboveCapacityAreCutAtCapacity) {
    // A count of "100" or "1e30" is cut to the capacity, 60 general texts and 50 quiz texts, as
    // the numbered texts "g60" and "q50" show.
    for (const std::string& trop : {std::string("100"), std::string("1e30")}) {
        SCOPED_TRACE(trop);
        {
            // A short [Quiz] shows any general text stored past the table.
            TextesLangue langue;
            appli_.Ecrit("francais.lng",
                         Section("General", trop, Numerotes("g", 70)) + Section("Quiz", "1", {{1, "q1"}}));
            ASSERT_EQ(langue.LitFichierLangue(Chemin()), ResultatLangue::Ok);
            EXPECT_EQ(langue.T(TextesLangue::CapaciteGeneral), "g60");
            EXPECT_EQ(langue.T(TextesLangue::CapaciteGeneral + 1), "");
            EXPECT_EQ(langue.Q(1), "q1");
            EXPECT_EQ(langue.Q(2), "");
        }
        {
            TextesLangue langue;
            appli_.Ecrit("francais.lng",
                         Section("General", "1", {{1, "g1"}}) + Section("Quiz", trop, Numerotes("q", 70)));
            ASSERT_EQ(langue.LitFichierLangue(Chemin()), ResultatLangue::Ok);
            EXPECT_EQ(langue.Q(TextesLangue::CapaciteQuiz), "q50");
            EXPECT_EQ(langue.Q(TextesLangue::CapaciteQuiz + 1), "");
            EXPECT_EQ(langue.T(1), "g1");
            EXPECT_EQ(langue.T(2), "");
        }
    }
}

// Both sections hold one text past their count and a key 0; T answers only for 1 to 60 and Q only
// for 1 to 50.
TEST_F(LangueTest, NumbersOutOfRangeGiveEmptyText) {
    // A key "0" is never a text: index 0 is not used.
    auto general = Numerotes("g", 61);
    general.emplace_back(0, "zero");
    auto quiz = Numerotes("q", 51);
    quiz.emplace_back(0, "zero");
    ASSERT_EQ(Charge(Section("General", "60", general) + Section("Quiz", "50", quiz)), ResultatLangue::Ok);
    for (int n : {-1000, -1, 0, 61, 62, 1000}) EXPECT_EQ(langue_.T(n), "") << n;
    for (int n : {-1, 0, 51, 1000}) EXPECT_EQ(langue_.Q(n), "") << n;
    EXPECT_EQ(langue_.T(1), "g1");
    EXPECT_EQ(langue_.Q(1), "q1");
}

// A reload does not clear the tables: only keys up to the new count are replaced, so g2, g3 and q3
// stay.
TEST_F(LangueTest, ReloadKeepsTextsBeyondTheNewCount) {
    ASSERT_EQ(Charge(Section("General", "3", Numerotes("g", 3)) + Section("Quiz", "3", Numerotes("q", 3))),
              ResultatLangue::Ok);
    ASSERT_EQ(Charge(Section("General", "1", {{1, "nouveau"}}) + Section("Quiz", "2", {{1, "Q1"}, {2, ""}})),
              ResultatLangue::Ok);
    EXPECT_EQ(langue_.T(1), "nouveau");
    EXPECT_EQ(langue_.T(2), "g2");
    EXPECT_EQ(langue_.T(3), "g3");
    EXPECT_EQ(langue_.Q(1), "Q1");
    EXPECT_EQ(langue_.Q(2), ""); // counted, so replaced even by an empty text
    EXPECT_EQ(langue_.Q(3), "q3");
}

TEST_F(LangueTest, QuizTextCanBeReplacedInMemory) {
    ASSERT_EQ(Charge(Section("General", "1", {{1, "g1"}}) + Section("Quiz", "33", {{33, "ancienne raison"}})),
              ResultatLangue::Ok);
    // Number 0 and numbers past the capacity are ignored, so only text 33 changes.
    langue_.ChangeTexteQuiz(33, "nouvelle raison");
    langue_.ChangeTexteQuiz(0, "ignor\xE9");
    langue_.ChangeTexteQuiz(TextesLangue::CapaciteQuiz + 1, "ignor\xE9");
    EXPECT_EQ(langue_.Q(33), "nouvelle raison");
    EXPECT_EQ(langue_.Q(0), "");
    EXPECT_EQ(langue_.Q(TextesLangue::CapaciteQuiz + 1), "");
}

// The default language file shipped with the robot.
class FichierLivre : public ::testing::Test {
protected:
    // ZQ_DATA_DIR is a UTF-8 path, converted to cp1252 like every other path given to the loader.
    static std::string Chemin() { return Utf8VersCp1252(ZQ_DATA_DIR) + "/francais.lng"; }
};

TEST_F(FichierLivre, LoadsWithEveryTextThatTheRobotSays) {
    TextesLangue langue;
    ASSERT_EQ(langue.LitFichierLangue(Chemin()), ResultatLangue::Ok);
    // The numbers of the texts that must be non-empty in the shipped file.
    const std::vector<int> general{1,  7,  8,  9,  11, 12, 16, 21, 23, 24, 34, 35, 36, 37,
                                   38, 39, 40, 41, 42, 43, 51, 52, 53, 54, 55, 56, 57};
    const std::vector<int> quiz{1, 5, 6, 7, 8, 17, 19, 20, 21, 22, 26, 28, 29, 33};
    for (int n : general) EXPECT_NE(langue.T(n), "") << "T(" << n << ")";
    for (int n : quiz) EXPECT_NE(langue.Q(n), "") << "Q(" << n << ")";

    // The robot learns its nickname from the last ":" of its presence line, so the text that ends
    // that line must hold none.
    EXPECT_EQ(langue.T(23).find(':'), std::string::npos);
    // The QCM refusal glues this text to the nickname.
    EXPECT_EQ(Left(langue.T(12), 1), ",");
}

TEST_F(FichierLivre, StaysWithinCapacityAndIsCp1252WithCrLf) {
    // Counts in the shipped file must fit the capacities, or the texts past them would be dropped
    // at load.
    EXPECT_LE(Val(LitIni("General", "nblignes", Chemin())), TextesLangue::CapaciteGeneral);
    EXPECT_LE(Val(LitIni("Quiz", "nblignes", Chemin())), TextesLangue::CapaciteQuiz);

    const std::optional<std::string> octets = LitFichier(Chemin());
    ASSERT_TRUE(octets);
    EXPECT_NE(octets->find("arr\xEAt\xE9"), std::string::npos); // cp1252, not UTF-8
    EXPECT_EQ(octets->find("\xC3"), std::string::npos);
    // Counts each line feed not preceded by a carriage return; the shipped file must have none and
    // end with CRLF.
    std::size_t lfSeuls = 0;
    for (std::size_t i = 0; i < octets->size(); ++i)
        if ((*octets)[i] == '\n' && (i == 0 || (*octets)[i - 1] != '\r')) ++lfSeuls;
    EXPECT_EQ(lfSeuls, 0u);
    EXPECT_TRUE(octets->ends_with("\r\n"));
}

} // namespace
} // namespace zq
