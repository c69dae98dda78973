// The poll editor on a real Votes.mdb in a temporary application folder: results and percentages,
// validation and its refusals, the single poll record, the confirmed replacement, stop/continue
// and close, with the AvecVote key and the settings window's poll-button caption.
#include "editors/EditeurVotes.h"

#include "core/Ini.h"
#include "platform/BaseDonnees.h"
#include "platform/Cp1252.h"
#include "platform/SchemaBases.h"
#include "support/AppliTemp.h"
#include "support/BancSalle.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

using namespace zq;

namespace {

// What the settings window's poll controls were told: a poll exists, it runs.
using Etat = std::pair<bool, bool>;
// Records every (existe, enCours) pair the editor sends, in order, so tests compare the whole
// sequence.
struct BoutonEnregistre final : BoutonAccesVote {
    std::vector<Etat> etats;
    void EtatVote(bool existe, bool enCours) override { etats.emplace_back(existe, enCours); }
};

// Creates a fresh Votes.mdb with the poll schema, then builds Sondage and the editor over that
// base. Members are destroyed in reverse order, so the editor and the poll go before the base they
// use.
struct EditeurVotesTest : ::testing::Test {
    EditeurVotesTest() {
        auto ouverture = BaseDonnees::Cree(appli.Fichier("Votes.mdb"));
        EXPECT_TRUE(ouverture.base) << ouverture.erreur;
        schema::CreeSchemaVotes(*ouverture.base);
        base = std::move(ouverture.base);
        sondage = std::make_unique<Sondage>(*base, banc.sortie, banc.services);
        editeur = std::make_unique<EditeurVotes>(*base, *sondage, bouton, dialogues);
    }
    // Inserts one poll with two answers directly and marks it running in memory only; the AvecVote
    // key in config.ini is not written.
    void PoseSondage() {
        base->Execute("INSERT INTO Objetduvote(Question, Reponse1, Reponse2, Reponse3, Reponse4, Reponse5) "
                      "VALUES('Quel jeu ?', 'Quiz', 'Motus', '', '', '')");
        sondage->VoteEnCours = true;
    }
    // Stores one voter with its key from CleDuPseudo and the given choice number, with the date
    // and time left empty.
    void AjouteVote(const std::string& pseudo, int choix) {
        base->Execute("INSERT INTO Votants(Pseudo, PseudoCle, DateVote, HeureVote, choix) VALUES(?1, ?2, '', '', ?3)",
                      {pseudo, CleDuPseudo(pseudo), std::int64_t{choix}});
    }
    // The table name is concatenated into the SQL, so only the test's literal table names go
    // there.
    long Compte(const char* table) {
        return static_cast<long>(base->PremiereLigne(std::string("SELECT COUNT(*) FROM ") + table)->Entier(0));
    }
    // The section name is converted by _cp to the cp1252 bytes config.ini uses.
    std::string AvecVote() const { return LitIni("Paramètres"_cp, "AvecVote", appli.Fichier("config.ini")); }

    test::AppliTemp appli;
    test::BancSalle banc;
    std::unique_ptr<BaseDonnees> base;
    std::unique_ptr<Sondage> sondage;
    BoutonEnregistre bouton;
    DialoguesScriptes dialogues;
    std::unique_ptr<EditeurVotes> editeur;
};

// PourCent truncates, so 2/3 gives 66, not 67. 29 and 57 out of 100 pin exact results where a
// floating product just under the whole number would drop one. A zero total gives "(0 %)".
TEST(PourCent, WholePercentOfTheVoters) {
    const struct {
        long compte, total;
        const char* attendu;
    } cas[] = {{3, 4, "(75 %)"}, {1, 4, "(25 %)"},  {29, 100, "(29 %)"}, {57, 100, "(57 %)"},
               {2, 3, "(66 %)"}, {4, 4, "(100 %)"}, {0, 4, "(0 %)"},     {0, 0, "(0 %)"}};
    for (const auto& c : cas)
        EXPECT_EQ(EditeurVotes::PourCent(c.compte, c.total), c.attendu) << c.compte << "/" << c.total;
}

// Load returns nothing without a poll. With one, it gives the question, answers indexed from 1
// (Reponse[2] is the second), per-choice counts in a six-slot array with slot 0 left at 0 here,
// and the voter total. ArretVoteDisponible follows VoteEnCours.
TEST_F(EditeurVotesTest, LoadShowsTheResults) {
    EXPECT_FALSE(editeur->Form_Load());
    PoseSondage();
    for (const char* p : {"a", "b", "c"}) AjouteVote(p, 1);
    AjouteVote("d", 2);
    const auto r = editeur->Form_Load();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->objet.Question, "Quel jeu ?");
    EXPECT_EQ(r->objet.Reponse[2], "Motus");
    EXPECT_EQ(r->comptes, (std::array<long, 6>{0, 3, 1, 0, 0, 0}));
    EXPECT_EQ(r->total, 4);
    EXPECT_TRUE(editeur->ArretVoteDisponible());
    sondage->VoteEnCours = false;
    EXPECT_FALSE(editeur->ArretVoteDisponible());
}

TEST_F(EditeurVotesTest, LoadWithNoVoter) {
    PoseSondage();
    const auto r = editeur->Form_Load();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->total, 0);
    EXPECT_EQ(EditeurVotes::PourCent(r->comptes[1], r->total), "(0 %)");
}

// Valider stores all six fields, including an empty third answer, as exactly one row. It starts
// the poll, writes AvecVote=1 and tells the button (true,true) once. TexteVote lists only the
// filled answers under their own numbers, so the list runs 1, 2, 4.
TEST_F(EditeurVotesTest, ValidateStoresAllFiveFieldsAndStartsThePoll) {
    ASSERT_TRUE(editeur->ValiderVote_Click({Utf8VersCp1252("Quel thème ?"), "Quiz", "Motus", "", "QCM", ""}));
    const auto ligne =
        base->PremiereLigne("SELECT Question, Reponse1, Reponse2, Reponse3, Reponse4, Reponse5 FROM Objetduvote");
    ASSERT_TRUE(ligne);
    EXPECT_EQ(ligne->Texte(0), Utf8VersCp1252("Quel thème ?"));
    EXPECT_EQ(ligne->Texte(3), "");
    EXPECT_EQ(ligne->Texte(4), "QCM");
    EXPECT_EQ(Compte("Objetduvote"), 1);
    EXPECT_TRUE(sondage->VoteEnCours);
    EXPECT_EQ(sondage->TexteVote, Utf8VersCp1252("Vote en cours : Quel thème ?\r\n1: Quiz\r\n2: Motus\r\n4: QCM\r\n"));
    EXPECT_EQ(AvecVote(), "1");
    EXPECT_EQ(bouton.etats, (std::vector<Etat>{{true, true}}));
    EXPECT_TRUE(dialogues.Affiches().empty());
}

// An empty question, first answer or second answer each give the same OK-only message. Nothing is
// stored, the poll does not start, the key is not written and the button is not told. Answers 3 to
// 5 may stay empty.
TEST_F(EditeurVotesTest, ValidateRefusesAMissingQuestionOrFirstTwoAnswers) {
    const std::array<std::string, 6> cas[] = {
        {"", "a", "b", "c", "d", "e"}, {"q", "", "b", "c", "d", "e"}, {"q", "a", "", "c", "d", "e"}};
    for (const auto& textes : cas) {
        dialogues.Efface();
        EXPECT_FALSE(editeur->ValiderVote_Click(textes));
        ASSERT_EQ(dialogues.Affiches().size(), 1u);
        EXPECT_EQ(dialogues.Affiches()[0].texte,
                  Utf8VersCp1252("La question et au moins les 2 premiers choix ne peuvent être vides !!"));
        EXPECT_EQ(dialogues.Affiches()[0].style, vbOKOnly);
    }
    EXPECT_EQ(Compte("Objetduvote"), 0);
    EXPECT_FALSE(sondage->VoteEnCours);
    EXPECT_EQ(AvecVote(), "");
    EXPECT_TRUE(bouton.etats.empty());
}

// An existing poll blocks validating another, and the message points to the replacement button.
TEST_F(EditeurVotesTest, ValidateNeverAddsASecondPollAndSaysWhy) {
    PoseSondage();
    EXPECT_FALSE(editeur->ValiderVote_Click({"Autre ?", "x", "y", "", "", ""}));
    EXPECT_EQ(Compte("Objetduvote"), 1);
    ASSERT_EQ(dialogues.Affiches().size(), 1u);
    EXPECT_EQ(Cp1252VersUtf8(dialogues.Affiches()[0].texte),
              "Un vote existe déjà : cliquez sur « Nouveau vote » pour le remplacer.");
}

// The trigger refuses only the question "boom", giving a database failure on demand.
TEST_F(EditeurVotesTest, AFailedInsertIsToldAndChangesNothing) {
    // The database refuses this poll, as a full disk or a locked file would.
    base->ExecuteScript("CREATE TRIGGER refus BEFORE INSERT ON Objetduvote WHEN NEW.Question = 'boom' "
                        "BEGIN SELECT RAISE(ABORT, 'refus'); END");
    EXPECT_FALSE(editeur->ValiderVote_Click({"boom", "x", "y", "", "", ""}));
    ASSERT_EQ(dialogues.Affiches().size(), 1u);
    EXPECT_TRUE(
        Cp1252VersUtf8(dialogues.Affiches()[0].texte).starts_with("Erreur ! Le vote n'a pas pu être enregistré"));
    EXPECT_EQ(dialogues.Affiches()[0].style, vbCritical + vbOKOnly);
    EXPECT_EQ(Compte("Objetduvote"), 0);
    EXPECT_FALSE(sondage->VoteEnCours);
    EXPECT_EQ(AvecVote(), "");
    EXPECT_TRUE(bouton.etats.empty());
}

// Editer_Click asks Yes/No; No changes nothing. Yes stops the poll but deletes nothing yet. A
// failed insert afterwards still leaves the old poll and its voter, and a successful one replaces
// the poll and clears the voters.
TEST_F(EditeurVotesTest, ReplacingIsOneTransactionThatKeepsTheOldPollOnFailure) {
    PoseSondage();
    AjouteVote("a", 1);
    dialogues.Repond(vbNo);
    EXPECT_FALSE(editeur->Editer_Click());
    EXPECT_TRUE(sondage->VoteEnCours);
    ASSERT_EQ(dialogues.Affiches().size(), 1u);
    EXPECT_EQ(dialogues.Affiches()[0].style, vbYesNo | vbQuestion | 256);

    dialogues.Repond(vbYes);
    EXPECT_TRUE(editeur->Editer_Click());
    EXPECT_FALSE(sondage->VoteEnCours);
    // Nothing is deleted before the new poll comes: a kill now leaves the old one.
    EXPECT_EQ(Compte("Objetduvote"), 1);
    EXPECT_EQ(Compte("Votants"), 1);

    // A failure between the deletion and the insert leaves the old poll and its votes.
    base->ExecuteScript("CREATE TRIGGER refus BEFORE INSERT ON Objetduvote WHEN NEW.Question = 'boom' "
                        "BEGIN SELECT RAISE(ABORT, 'refus'); END");
    EXPECT_FALSE(editeur->ValiderVote_Click({"boom", "x", "y", "", "", ""}));
    ASSERT_TRUE(sondage->LitObjetVote());
    EXPECT_EQ(sondage->LitObjetVote()->Question, "Quel jeu ?");
    EXPECT_EQ(Compte("Votants"), 1);

    ASSERT_TRUE(editeur->ValiderVote_Click({"Nouveau ?", "x", "y", "", "", ""}));
    EXPECT_EQ(Compte("Objetduvote"), 1);
    EXPECT_EQ(sondage->LitObjetVote()->Question, "Nouveau ?");
    EXPECT_EQ(Compte("Votants"), 0);
    EXPECT_TRUE(sondage->VoteEnCours);
}

// After Yes to replacing, closing without validating removes the old poll and its votes, and the
// button last hears (false,false).
TEST_F(EditeurVotesTest, NewPollThenCloseWithoutValidatingLeavesNoPoll) {
    PoseSondage();
    AjouteVote("a", 1);
    dialogues.Repond(vbYes);
    ASSERT_TRUE(editeur->Editer_Click());
    editeur->FermerSansValider_Click();
    EXPECT_EQ(Compte("Objetduvote"), 0);
    EXPECT_EQ(Compte("Votants"), 0);
    EXPECT_FALSE(sondage->VoteEnCours);
    EXPECT_EQ(bouton.etats.back(), Etat(false, false));
}

// Each line break in the question or an answer becomes one blank, both in the base and in
// TexteVote.
TEST_F(EditeurVotesTest, PastedLineBreaksBecomeBlanks) {
    ASSERT_TRUE(editeur->ValiderVote_Click({"Quel\r\njeu ?", "Quiz\nQCM", "Motus", "", "", ""}));
    EXPECT_EQ(sondage->LitObjetVote()->Question, "Quel jeu ?");
    EXPECT_EQ(sondage->LitObjetVote()->Reponse[1], "Quiz QCM");
    EXPECT_EQ(sondage->TexteVote, "Vote en cours : Quel jeu ?\r\n1: Quiz QCM\r\n2: Motus\r\n");
}

// A folder under the name of the editor's new config copy makes the AvecVote write fail. Stopping
// then keeps the poll running in memory with the key still at 1, and shows one message naming
// config.ini.
TEST_F(EditeurVotesTest, AKeyThatCannotBeWrittenIsToldAndLeavesThePollAsTheFileSays) {
    PoseSondage();
    ASSERT_TRUE(ecrini("AvecVote", "1"));
    std::filesystem::create_directory(appli.Fichier("config.ini.tmp" + std::to_string(::getpid())));
    editeur->ArretVote_Click();
    EXPECT_TRUE(sondage->VoteEnCours);
    EXPECT_EQ(AvecVote(), "1");
    ASSERT_EQ(dialogues.Affiches().size(), 1u);
    EXPECT_TRUE(Cp1252VersUtf8(dialogues.Affiches()[0].texte).starts_with("Erreur ! Le fichier config.ini"));
}

// With config.ini itself a folder, the key cannot be written. The poll row is still stored and
// Valider returns true, but the poll does not run, matching the unwritten key; one message names
// config.ini.
TEST_F(EditeurVotesTest, APollStoredWhileItsKeyCannotBeWrittenRunsAsTheFileSays) {
    std::filesystem::create_directory(appli.Fichier("config.ini"));
    ASSERT_TRUE(editeur->ValiderVote_Click({"Quel jeu ?", "Quiz", "Motus", "", "", ""}));
    EXPECT_EQ(Compte("Objetduvote"), 1);
    EXPECT_FALSE(sondage->VoteEnCours);
    ASSERT_EQ(dialogues.Affiches().size(), 1u);
    EXPECT_NE(dialogues.Affiches()[0].texte.find("config.ini"), std::string::npos);
}

// Stop writes 0 and Continue writes 1, the poll row stays, and the button hears (true,false) then
// (true,true).
TEST_F(EditeurVotesTest, StopAndContinueWriteTheKey) {
    PoseSondage();
    editeur->ArretVote_Click();
    EXPECT_FALSE(sondage->VoteEnCours);
    EXPECT_EQ(AvecVote(), "0");
    editeur->Continuer_Click();
    EXPECT_TRUE(sondage->VoteEnCours);
    EXPECT_EQ(AvecVote(), "1");
    EXPECT_EQ(Compte("Objetduvote"), 1);
    // The settings window's box follows.
    EXPECT_EQ(bouton.etats, (std::vector<Etat>{{true, false}, {true, true}}));
}

// With no replacement pending, closing stops the poll, writes 0, tells the button once, and keeps
// both the poll and its votes.
TEST_F(EditeurVotesTest, CloseWithoutValidatingStopsButKeepsThePoll) {
    PoseSondage();
    AjouteVote("a", 2);
    editeur->FermerSansValider_Click();
    EXPECT_FALSE(sondage->VoteEnCours);
    EXPECT_EQ(AvecVote(), "0");
    EXPECT_EQ(bouton.etats, (std::vector<Etat>{{true, false}}));
    EXPECT_EQ(Compte("Objetduvote"), 1);
    EXPECT_EQ(Compte("Votants"), 1);
}

} // namespace
