// The participative-moderation window's logic: each option click sets its setting and writes its
// key, loading shows the stored state without writing anything (an out-of-range count or an unknown
// action checks no option), a "!" command shows at the next load, and the log is the service's.
#include "editors/EditeurModParticipative.h"

#include "core/Ini.h"
#include "platform/Cp1252.h"
#include "support/AppliTemp.h"
#include "support/BancSalle.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

using namespace zq;

namespace {

// Cle reads a [Paramètres] key from config.ini, turning its UTF-8 name into cp1252 so names like
// Récidive match. The members are built in declaration order, so the service and the editor find
// their dependencies ready.
struct EditeurModParticipativeTest : ::testing::Test {
    std::string Cle(const char* cleUtf8) const {
        return LitIni("Paramètres"_cp, Utf8VersCp1252(cleUtf8), appli.Fichier("config.ini"));
    }
    test::AppliTemp appli;
    test::BancSalle banc;
    ReglagesModPart reglages;
    VueModParticipative vue;
    ModerationParticipative mod{reglages, vue, banc.sortie, banc.services};
    EditeurModParticipative editeur{mod, reglages, vue, banc.dialogues};
};

// Option indexes start at 1 within each group. Vote options 1 to 4 give 2 to 5 votes, and actions
// 1 to 3 give BlockMic, Punish and Kick. In the yes/no groups, 1 is oui and 2 is non. The cases
// run one after another on the same editor.
TEST_F(EditeurModParticipativeTest, EachClickSetsItsSettingAndKey) {
    const struct {
        const char* nom;
        std::function<void(EditeurModParticipative&)> clic;
        const char* cle;
        const char* valeur;
        std::function<bool(const ReglagesModPart&)> reglage;
    } cas[] = {
        {"2 votes", [](auto& e) { e.OptionNbVote_Click(1); }, "NbVoteModPart", "2",
         [](const auto& r) { return r.NbVotesSanction == 2; }},
        {"5 votes", [](auto& e) { e.OptionNbVote_Click(4); }, "NbVoteModPart", "5",
         [](const auto& r) { return r.NbVotesSanction == 5; }},
        {"block mic", [](auto& e) { e.OptionAction_Click(1); }, "SanctionModPart", "BlockMic",
         [](const auto& r) { return r.SanctionModPart == "BlockMic"; }},
        {"punish", [](auto& e) { e.OptionAction_Click(2); }, "SanctionModPart", "Punish",
         [](const auto& r) { return r.SanctionModPart == "Punish"; }},
        {"kick", [](auto& e) { e.OptionAction_Click(3); }, "SanctionModPart", "Kick",
         [](const auto& r) { return r.SanctionModPart == "Kick"; }},
        {"repeat no", [](auto& e) { e.OptionPunish_Click(2); }, "Récidive", "non",
         [](const auto& r) { return !r.AvecRecidive; }},
        {"repeat yes", [](auto& e) { e.OptionPunish_Click(1); }, "Récidive", "oui",
         [](const auto& r) { return r.AvecRecidive; }},
        {"black votes no", [](auto& e) { e.OptionVoteNoir_Click(2); }, "VoteNoirs", "non",
         [](const auto& r) { return !r.VotesNoirsComptent; }},
        {"black votes yes", [](auto& e) { e.OptionVoteNoir_Click(1); }, "VoteNoirs", "oui",
         [](const auto& r) { return r.VotesNoirsComptent; }},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        c.clic(editeur);
        EXPECT_EQ(Cle(c.cle), c.valeur);
        EXPECT_TRUE(c.reglage(reglages));
    }
}

// config.ini cannot be replaced (a folder stands in its place): each click is told once to the
// operator, an owner's command is answered that nothing changed, and every setting stays as the
// file holds it.
TEST_F(EditeurModParticipativeTest, AnUnwritableFileIsToldAndChangesNothing) {
    // Fichier gives a cp1252 path, which is converted back to UTF-8 for std::filesystem.
    std::filesystem::create_directory(std::filesystem::path(Cp1252VersUtf8(appli.Fichier("config.ini"))));
    banc.Attache();
    const ReglagesModPart avant = reglages;
    editeur.OptionNbVote_Click(4);
    editeur.OptionAction_Click(1);
    editeur.OptionPunish_Click(2);
    editeur.OptionVoteNoir_Click(2);
    ASSERT_EQ(banc.dialogues.Affiches().size(), 4u);
    for (const auto& m : banc.dialogues.Affiches()) EXPECT_NE(m.texte.find("config.ini"), std::string::npos);
    // The owner's commands get no box: the count stays at four. Their refusals go out as private
    // messages once the scheduler advances by 2000.
    mod.ModPart("Owner", true);
    mod.NbVotants("Owner", "NBVOTANTS 4");
    EXPECT_EQ(banc.dialogues.Affiches().size(), 4u);
    EXPECT_EQ(reglages.NbVotesSanction, avant.NbVotesSanction);
    EXPECT_EQ(reglages.SanctionModPart, avant.SanctionModPart);
    EXPECT_EQ(reglages.AvecRecidive, avant.AvecRecidive);
    EXPECT_EQ(reglages.VotesNoirsComptent, avant.VotesNoirsComptent);
    EXPECT_EQ(reglages.AvecModPart, avant.AvecModPart);
    EXPECT_FALSE(mod.TimerModParticip().Enabled());
    banc.ordonnanceur.Avance(2000);
    const std::string refus =
        "/msg Owner Erreur ! Le réglage n'a pas pu être enregistré (config.ini) : rien n'a changé."_cp;
    EXPECT_EQ(banc.TextesEnvoyes(), (std::vector<std::string>{refus, refus}));

    // A refusal of the platform cuts the service for the run all the same.
    reglages.AvecModPart = true;
    // Coupe still turns the service and its timer off in memory, while returning false.
    mod.TimerModParticip().SetEnabled(true);
    EXPECT_FALSE(mod.Coupe());
    EXPECT_FALSE(reglages.AvecModPart);
    EXPECT_FALSE(mod.TimerModParticip().Enabled());
}

// Index 0 and indexes past a group's last option are ignored. The defaults of 2 votes and Kick
// stay, and config.ini is never created.
TEST_F(EditeurModParticipativeTest, OutOfRangeIndexesChangeNothing) {
    editeur.OptionNbVote_Click(0);
    editeur.OptionNbVote_Click(5);
    editeur.OptionAction_Click(4);
    editeur.OptionPunish_Click(3);
    EXPECT_EQ(reglages.NbVotesSanction, 2);
    EXPECT_EQ(reglages.SanctionModPart, "Kick");
    EXPECT_FALSE(FichierExiste(appli.Fichier("config.ini")));
}

// Form_Load maps settings back to indexes, with 0 meaning no option checked. A count outside 2 to
// 5, or an action that is not exactly BlockMic, Punish or Kick, checks nothing in its group. The
// yes/no groups give 1 for true and 2 for false.
TEST_F(EditeurModParticipativeTest, LoadShowsTheSettingsWithoutWriting) {
    const struct {
        int nb;
        std::string action;
        bool recidive, noirs;
        CochesModParticipative attendu;
    } cas[] = {
        {2, "Kick", true, true, {1, 3, 1, 1}},    {5, "BlockMic", false, false, {4, 1, 2, 2}},
        {3, "Punish", true, false, {2, 2, 1, 2}}, {1, "kick", true, true, {0, 0, 1, 1}},
        {6, "", false, true, {0, 0, 2, 1}},       {0, "Ban", true, true, {0, 0, 1, 1}},
    };
    for (const auto& c : cas) {
        reglages.NbVotesSanction = c.nb;
        reglages.SanctionModPart = c.action;
        reglages.AvecRecidive = c.recidive;
        reglages.VotesNoirsComptent = c.noirs;
        EXPECT_EQ(editeur.Form_Load(), c.attendu) << c.nb << " " << c.action;
    }
    EXPECT_FALSE(FichierExiste(appli.Fichier("config.ini")));
}

TEST_F(EditeurModParticipativeTest, AnOwnersCommandShowsAtTheNextLoad) {
    banc.Attache();
    mod.Action("Owner", "ACTION 1");
    EXPECT_EQ(editeur.Form_Load().OptionAction, 1);
    mod.Action("Owner", "ACTION 3");
    EXPECT_EQ(editeur.Form_Load().OptionAction, 3);
    // The room command also wrote the key, so the file holds the last action.
    EXPECT_EQ(Cle("SanctionModPart"), "Kick");
}

// The callback passed to an open editor runs on each room command and on each sanction. Destroying
// the editor unhooks it.
TEST_F(EditeurModParticipativeTest, AnOpenEditorHearsOfRoomCommandsAndSanctions) {
    banc.Attache();
    reglages.AvecModPart = true;
    int changements = 0;
    auto ouvert = std::make_unique<EditeurModParticipative>(mod, reglages, vue, banc.dialogues, [&] { ++changements; });
    mod.Action("Owner", "ACTION 2");
    EXPECT_EQ(changements, 1);
    mod.Recidive("Owner", "RECIDIVE 0");
    EXPECT_EQ(changements, 2);
    // Two votes bring a sanction, which goes to the log.
    mod.TraiteVote("Paul, vote", "Bob", false);
    mod.TraiteVote("Paul, vote", "Ann", false);
    ASSERT_FALSE(vue.List1.empty());
    EXPECT_EQ(changements, 3);
    EXPECT_EQ(ouvert->Form_Load().OptionAction, 2);
    EXPECT_EQ(ouvert->List1(), vue.List1);
    // Once closed, it hears nothing more.
    ouvert.reset();
    mod.Action("Owner", "ACTION 3");
    EXPECT_EQ(changements, 3);
}

// List1 reads the service's view, so entries logged before the editor opened still show.
TEST_F(EditeurModParticipativeTest, TheLogIsTheServicesOwn) {
    vue.List1.push_back("12:00:00 : /Kick Paul");
    EditeurModParticipative ouvertApres{mod, reglages, vue, banc.dialogues};
    ASSERT_EQ(ouvertApres.List1().size(), 1u);
    EXPECT_EQ(ouvertApres.List1()[0], "12:00:00 : /Kick Paul");
}

} // namespace
