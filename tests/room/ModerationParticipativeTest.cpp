// Participative moderation on the stand-in chat client, in virtual time: vote sequences and the
// room lines they bring, the sanction and its log, the repeat-offence rule, the ten-minute expiry
// (across midnight too) and the owners' setting commands with the keys they write.
#include "room/ModerationParticipative.h"

#include "core/Ini.h"
#include "platform/Cp1252.h"
#include "support/AppliTemp.h"
#include "support/BancSalle.h"
#include "support/Outils.h"

#include <gtest/gtest.h>

using namespace zq;

namespace {

using test::Strings;

// Counts Actualise calls so tests can check how often the module refreshed the view: once per
// setting that took effect, never after an error answer.
struct VueEnregistree final : VueModParticipative {
    int actualisations = 0;
    void Actualise() override { ++actualisations; }
};

// Members are built in declaration order, so mod comes last because it is constructed from
// reglages, vue and parts of banc. Tests then assign b.reglages after construction and expect the
// module to act on the new values.
struct Banc {
    Banc() {
        // The robot nickname is set before the bench is attached, so it is already in place when
        // any vote is handled.
        banc.etat.PseudoRobot = "Robot";
        banc.Attache();
    }
    // One vote line as the line processor hands it over.
    void Vote(const std::string& votant, const std::string& texteUtf8, bool prive = false) {
        // The module works on CP1252 text, so each UTF-8 test string is converted first. Accented
        // and control characters then arrive as single bytes.
        mod.TraiteVote(Utf8VersCp1252(texteUtf8), votant, prive);
    }
    // What was typed since the last call, in UTF-8.
    Strings Envois() {
        // Each typed text is converted back to UTF-8 and the client's record is cleared. The next
        // call therefore sees only newer lines, and a call whose result is ignored simply discards
        // what came before.
        Strings t;
        for (const auto& s : banc.TextesEnvoyes()) t.push_back(Cp1252VersUtf8(s));
        banc.client.EffaceEnvois();
        return t;
    }
    std::string Cle(const std::string& cleUtf8) const {
        // Reads the key from the Paramètres section of config.ini in the temporary application
        // folder. Section and key go in as CP1252 and the value comes back as UTF-8. The tests
        // rely on an empty result for a key that was never written.
        return Cp1252VersUtf8(LitIni("Paramètres"_cp, Utf8VersCp1252(cleUtf8), appli.Fichier("config.ini")));
    }
    // A slot is free when its Cible is empty, so this counts the targets that still hold votes.
    int SlotsOccupes() const {
        int n = 0;
        for (const auto& c : mod.TabVotesModPart()) n += c.Cible.empty() ? 0 : 1;
        return n;
    }

    test::AppliTemp appli;
    test::BancSalle banc;
    ReglagesModPart reglages;
    VueEnregistree vue;
    ModerationParticipative mod{reglages, vue, banc.sortie, banc.services};
};

// The notice and the kick order sent when a second vote reaches a threshold of 2. The expected
// lists hold the order twice because the sanction is typed twice.
const std::string kSanction2 = "Modération participative : sanction demandée par 2 votants.";
const std::string kKickPaul = "/Kick Paul Par la modération participative";

// One vote as the test feeds it: the voter, the UTF-8 text and whether it came in private.
struct VoteLigne {
    const char* votant;
    const char* texte;
    bool prive;
};

// One table case: the trace name, the settings, the votes in order and every line expected to be
// typed, in UTF-8.
struct CasVotes {
    const char* nom;
    ReglagesModPart reglages;
    std::vector<VoteLigne> votes;
    Strings envois;
};

// Builds settings with the module on. AvecRecidive keeps the struct default, which the
// repeat-offence and help tests show is on.
ReglagesModPart En(int nb = 2, const char* sanction = "Kick", bool noirs = true) {
    ReglagesModPart r;
    r.AvecModPart = true;
    r.NbVotesSanction = nb;
    r.SanctionModPart = sanction;
    r.VotesNoirsComptent = noirs;
    return r;
}

TEST(ModerationParticipative, SequencesDeVotes) {
    // Worked case with a threshold of 2: Bob's public vote is answered "1/2". Ann's vote brings
    // the notice and two kick orders instead of an answer. Private answers leave out the target.
    // "Paul" and "paul" open separate slots. Any blank, tab, no-break space, control byte, CR LF
    // or U+0081 inside the target makes the line send nothing. With a threshold of 7, the sixth
    // voter is refused because a slot keeps places 1 to 5, and place 0 stays empty.
    const std::vector<CasVotes> table = {
        {"hors service",
         ReglagesModPart{},
         {{"Bob", "Paul, vote", false}},
         {"(st) Bob le module de modération participative n'est pas activé ! (st)"}},
        {"deux votes en public puis en privé",
         En(),
         {{"Bob", "Paul, vote", false}, {"Ann", "Paul, vote", true}},
         {"Bob : vote contre Paul pris en compte, 1/2.", kSanction2, kKickPaul, kKickPaul}},
        {"vote privé sans cible dans la réponse",
         En(3),
         {{"Bob", "Paul, vote", true}},
         {"Bob : vote pris en compte, 1/3."}},
        {"noirs refusés en public, acceptés en privé",
         En(2, "Kick", false),
         {{"Bob", "Paul, vote", false}, {"Bob", "Paul, vote", true}},
         {"(st) Bob les votes ne sont pas autorisés en public, votez en privé svp ! (st)",
          "Bob : vote pris en compte, 1/2."}},
        {"double vote",
         En(3),
         {{"Bob", "Paul, vote", false}, {"Bob", "Paul, vote", false}, {"Bob", "Paul, vote", true}},
         {"Bob : vote contre Paul pris en compte, 1/3.", "(st)Bob, vous avez déjà voté contre Paul ! (st)",
          "(st)Bob, vous avez déjà voté contre cet user ! (st)"}},
        {"la casse sépare les cibles",
         En(),
         {{"Bob", "Paul, vote", false}, {"Bob", "paul, vote", false}},
         {"Bob : vote contre Paul pris en compte, 1/2.", "Bob : vote contre paul pris en compte, 1/2."}},
        {"punish sans raison",
         En(2, "Punish"),
         {{"Bob", "Paul, vote", false}, {"Ann", "Paul, vote", false}},
         {"Bob : vote contre Paul pris en compte, 1/2.", kSanction2, "/Punish Paul", "/Punish Paul"}},
        {"micro bloqué",
         En(2, "BlockMic"),
         {{"Bob", "Paul, vote", false}, {"Ann", "Paul, vote", false}},
         {"Bob : vote contre Paul pris en compte, 1/2.", kSanction2, "/BlockMic Paul", "/BlockMic Paul"}},
        {"blancs autour de la cible",
         En(),
         {{"Bob", "Paul , vote", false}, {"Ann", "Paul, vote", false}},
         {"Bob : vote contre Paul pris en compte, 1/2.", kSanction2, kKickPaul, kKickPaul}},
        {"cible vide ou de plusieurs mots: rien",
         En(),
         {{"Bob", ", vote", false},
          {"Ann", " , vote", true},
          {"Bob", "Paul x, vote", false},
          {"Ann", "Paul x, vote", false}},
         {}},
        {"blanc ou caractère de contrôle dans la cible: rien",
         En(1),
         {{"Bob", "Paul\tx, vote", false},
          {"Bob", "Paul\t, vote", false},
          {"Bob", "\tPaul, vote", true},
          {"Bob", "Paul\u00a0x, vote", false},
          {"Bob", "Pa\x01ul, vote", false},
          {"Bob", "Pa\x7ful, vote", false},
          {"Bob", "Paul\r\n/kick Ann, vote", false},
          {"Bob", "Paul\u0081, vote", false}},
         {}},
        {"cinq places de votants au plus",
         En(7),
         {{"A", "Paul, vote", false},
          {"B", "Paul, vote", false},
          {"C", "Paul, vote", false},
          {"D", "Paul, vote", false},
          {"E", "Paul, vote", false},
          {"F", "Paul, vote", false}},
         {"A : vote contre Paul pris en compte, 1/7.", "B : vote contre Paul pris en compte, 2/7.",
          "C : vote contre Paul pris en compte, 3/7.", "D : vote contre Paul pris en compte, 4/7.",
          "E : vote contre Paul pris en compte, 5/7.",
          "Modération participative : nombre maxi de votants contre un seul user atteint!"}},
    };
    // Every case gets a fresh bench, so slots, typed lines and the config file never carry over
    // between cases.
    for (const auto& cas : table) {
        SCOPED_TRACE(cas.nom);
        Banc b;
        // The settings are replaced before any vote, so the first vote already sees them.
        b.reglages = cas.reglages;
        for (const auto& v : cas.votes) b.Vote(v.votant, v.texte, v.prive);
        EXPECT_EQ(b.Envois(), cas.envois);
    }
}

// A target left empty by ", vote" must not claim a slot. Otherwise the next target would find a
// slot with a blank Cible already holding Bob.
TEST(ModerationParticipative, CibleVideNeCorromptPasLeTableau) {
    Banc b;
    b.reglages = En();
    b.Vote("Bob", ", vote");
    // Called directly with an empty target, the vote returns an empty string and records nothing.
    EXPECT_EQ(b.mod.VoteSanctionParticipative("", "Bob"), "");
    EXPECT_EQ(b.SlotsOccupes(), 0);
    // The next target opens a clean slot: Bob may vote and is the only voter.
    EXPECT_EQ(b.mod.VoteSanctionParticipative("Paul", "Bob"), "accepté|1"_cp);
    // The first target takes slot 1, so slot 0 is not used. Likewise the first voter takes place 1
    // and place 0 stays empty.
    const auto& c = b.mod.TabVotesModPart()[1];
    EXPECT_EQ(c.Votants, (std::array<std::string, 6>{"", "Bob", "", "", "", ""}));
}

// The return strings are "accepté|n" while votes are counted, "deja" for a repeat voter, and
// "action|sanction|count|…" once the threshold is met.
TEST(ModerationParticipative, ResultatsDeVoteSanctionParticipative) {
    Banc b;
    b.reglages = En(3, "Punish");
    EXPECT_EQ(b.mod.VoteSanctionParticipative("Paul", "A"), "accepté|1"_cp);
    EXPECT_EQ(b.mod.VoteSanctionParticipative("Paul", "A"), "deja");
    EXPECT_EQ(b.mod.VoteSanctionParticipative("Paul", "B"), "accepté|2"_cp);
    EXPECT_EQ(b.mod.VoteSanctionParticipative("Paul", "C"), "action|Punish|3|1");
    // The second and later voters take the last free place.
    const auto& c = b.mod.TabVotesModPart()[1];
    // Trace: A takes place 1, then B takes the last free place (5) and C the next free one from
    // the end (4).
    EXPECT_EQ(c.Votants, (std::array<std::string, 6>{"", "A", "", "", "C", "B"}));
    // HeureDebut counts seconds since midnight. The bench clock starts at noon, so 12 × 3600 =
    // 43200.
    EXPECT_EQ(c.HeureDebut, 12 * 3600);
    // Calling the vote function directly only records and reports the result. The slot keeps its
    // action and voters until EffaceVoteParticipatif frees it.
    EXPECT_EQ(c.Action, "Punish");
    b.mod.EffaceVoteParticipatif("Paul");
    EXPECT_EQ(b.SlotsOccupes(), 0);
}

// U1 to U20 fill slots 1 to 20. The answers are then discarded so only U21's refusal is checked.
TEST(ModerationParticipative, VingtCiblesAuPlus) {
    Banc b;
    b.reglages = En(5);
    for (int i = 1; i <= 20; ++i) b.Vote("Bob", "U" + std::to_string(i) + ", vote");
    b.Envois();
    b.Vote("Bob", "U21, vote");
    EXPECT_EQ(b.Envois(), Strings{"Modération participative : vote refusé, nombre maximum atteint !"});
    // A known target still takes votes, and a freed slot takes the new one.
    b.Vote("Ann", "U7, vote");
    // Freeing U3 empties slot 3, so U21 lands there, as the check on index 3 below shows.
    b.mod.EffaceVoteParticipatif("U3");
    b.Vote("Bob", "U21, vote");
    EXPECT_EQ(b.Envois(),
              (Strings{"Ann : vote contre U7 pris en compte, 2/5.", "Bob : vote contre U21 pris en compte, 1/5."}));
    EXPECT_EQ(b.mod.TabVotesModPart()[3].Cible, "U21");
}

// With the repeat-offence rule off, reaching the threshold applies the configured sanction once
// and then frees the slot.
TEST(ModerationParticipative, SanctionPausesEtJournal) {
    Banc b;
    b.reglages = En();
    b.reglages.AvecRecidive = false;
    b.Vote("Bob", "Paul, vote");
    // Pauses from the first vote are cleared, so only the ones caused by the second vote are
    // compared below.
    b.banc.sommeil.Efface();
    b.Vote("Ann", "Paul, vote", true);
    // The private second vote gets no "pris en compte" answer. The notice and the two orders take
    // its place.
    EXPECT_EQ(b.Envois(), (Strings{"Bob : vote contre Paul pris en compte, 1/2.", kSanction2, kKickPaul, kKickPaul}));
    // Each room line takes 150 ms; 600 ms after the notice, one second between the two orders.
    EXPECT_EQ(b.banc.sommeil.Pauses(), (std::vector<int>{150, 600, 150, 1000, 150}));
    ASSERT_EQ(b.vue.List1.size(), 1u);
    // The pauses move the virtual clock: 150 ms for the first answer plus 2050 ms for the sanction
    // put the entry two seconds past noon. Voters are joined place by place with a space: "Bob",
    // three empty places, then "Ann". That gives "Bob" followed by four spaces and "Ann".
    EXPECT_EQ(Cp1252VersUtf8(b.vue.List1[0]), "12:00:02 : /Kick Paul  voté par Bob    Ann");
    EXPECT_GE(b.vue.actualisations, 1);
    // Without the repeat-offence rule the slot is freed.
    EXPECT_EQ(b.SlotsOccupes(), 0);
}

// With the rule on, the first sanction keeps the slot marked "déjasanctionné" and forgets its
// votes. A second sanction on the same target then applies Punish instead of the setting, and
// turns the rule off in memory only.
TEST(ModerationParticipative, RecidivePuniPuisRegleCoupee) {
    Banc b;
    b.reglages = En();
    b.Vote("Bob", "Paul, vote");
    b.Vote("Ann", "Paul, vote");
    b.Envois();
    const auto& c = b.mod.TabVotesModPart()[1];
    EXPECT_EQ(c.Cible, "Paul");
    EXPECT_EQ(c.Action, "déjasanctionné"_cp);
    EXPECT_EQ(c.NbVotes, 0);
    EXPECT_EQ(c.Votants, (std::array<std::string, 6>{}));
    // Bob may vote again: the slot forgot its voters.
    b.Vote("Bob", "Paul, vote");
    // Bob and Cy take places 5 and 4. In the log that follows, the time is cut off (the first 8
    // characters), which leaves three empty places and then "Cy Bob".
    b.Vote("Cy", "Paul, vote");
    EXPECT_EQ(b.Envois(),
              (Strings{"Bob : vote contre Paul pris en compte, 1/2.", kSanction2, "/Punish Paul", "/Punish Paul"}));
    EXPECT_FALSE(b.reglages.AvecRecidive);
    // The rule is switched off in memory, but the key is not written, so reading it gives an empty
    // value.
    EXPECT_EQ(b.Cle("Récidive"), ""); // the file is not rewritten
    EXPECT_EQ(b.SlotsOccupes(), 0);
    // The slot was not reopened: both voters took the last free places.
    EXPECT_EQ(Cp1252VersUtf8(b.vue.List1.back()).substr(8), " : /Punish Paul  voté par    Cy Bob");
    // The rule now reads as off: the next sanction is the setting's and frees the slot.
    b.Vote("Bob", "Paul, vote");
    b.Vote("Ann", "Paul, vote");
    // The rule is now off, so this sanction is Kick from the settings and the slot is freed again.
    EXPECT_EQ(b.Envois(), (Strings{"Bob : vote contre Paul pris en compte, 1/2.", kSanction2, kKickPaul, kKickPaul}));
    EXPECT_EQ(b.SlotsOccupes(), 0);
}

// The 23:58 start makes the ten-minute window cross midnight. HeureDebut is then 86280, and expiry
// comes at 481 s into the next day, so the time check must handle the wrap.
struct CasExpiration {
    const char* nom;
    QTime debut;
};

TEST(ModerationParticipative, ExpirationApresDixMinutes) {
    for (const auto& cas : {CasExpiration{"midi", QTime(12, 0, 0)}, CasExpiration{"minuit", QTime(23, 58, 0)}}) {
        SCOPED_TRACE(cas.nom);
        Banc b;
        b.banc.horloge.Regle(QDateTime(QDate(2026, 3, 14), cas.debut));
        // MetEnService starts the timer, which is what clears old slots. The clock is set before
        // it, so the votes take the chosen start time.
        b.mod.MetEnService();
        b.reglages.NbVotesSanction = 3;
        b.Vote("Bob", "Paul, vote");
        b.Vote("Bob", "Marc, vote");
        b.Envois();
        b.banc.ordonnanceur.Avance(600000);
        // Expiry needs strictly more than 600 s, so at exactly 600 000 ms nothing is cleared and
        // nothing is sent.
        EXPECT_EQ(b.SlotsOccupes(), 2) << "still there after exactly 600 s";
        EXPECT_TRUE(b.Envois().empty());
        b.banc.ordonnanceur.Avance(1000);
        // One more second expires both targets, with one notice for each, in slot order.
        EXPECT_EQ(b.Envois(), (Strings{"Modération participative : dix minutes écoulées, votes contre Paul effacés.",
                                       "Modération participative : dix minutes écoulées, votes contre Marc effacés."}));
        EXPECT_EQ(b.SlotsOccupes(), 0);
    }
}

// A slot kept only as "déjasanctionné" after a sanction is cleared after ten minutes like any
// other, but without the room notice.
TEST(ModerationParticipative, CaseDejaSanctionneExpireSansMessage) {
    Banc b;
    b.mod.MetEnService();
    b.Vote("Bob", "Paul, vote");
    b.Vote("Ann", "Paul, vote");
    b.Envois();
    EXPECT_EQ(b.SlotsOccupes(), 1);
    b.banc.ordonnanceur.Avance(11 * 60000);
    EXPECT_EQ(b.SlotsOccupes(), 0);
    EXPECT_TRUE(b.Envois().empty());
}

// While the module is off the timer does not clear anything, even after 20 minutes. Once it is
// back on, a single tick clears the slot, because its start time is already far past.
TEST(ModerationParticipative, HorsServiceLesVotesNExpirentPas) {
    Banc b;
    b.mod.MetEnService();
    b.Vote("Bob", "Paul, vote");
    b.mod.MetHorsService();
    b.banc.ordonnanceur.Avance(20 * 60000);
    EXPECT_EQ(b.SlotsOccupes(), 1);
    b.mod.MetEnService();
    b.banc.ordonnanceur.Avance(1000);
    EXPECT_EQ(b.SlotsOccupes(), 0);
}

// Switching to the state the module is already in is refused with an error and changes nothing.
// Only the two real changes write AvecModPart and refresh the view, hence the count of 2.
TEST(ModerationParticipative, ModPartMarcheArret) {
    Banc b;
    const auto prive = [](const std::string& t) { return "/msg Boss " + t; };
    b.mod.ModPart("Boss", false);
    b.mod.ModPart("Boss", true);
    EXPECT_TRUE(b.reglages.AvecModPart);
    EXPECT_TRUE(b.mod.TimerModParticip().Enabled());
    EXPECT_EQ(b.Cle("AvecModPart"), "1");
    b.mod.ModPart("Boss", true);
    b.mod.ModPart("Boss", false);
    EXPECT_FALSE(b.reglages.AvecModPart);
    EXPECT_FALSE(b.mod.TimerModParticip().Enabled());
    EXPECT_EQ(b.Cle("AvecModPart"), "0");
    EXPECT_EQ(b.vue.actualisations, 2);
    EXPECT_EQ(b.Envois(),
              (Strings{prive("Erreur ! Modération participative non en service ! Tapez !MODHELP pour le réglage."),
                       prive("Modération participative mise en service ! Tapez !MODAIDE pour les réglages."),
                       prive("Erreur ! Modération participative déjà en service ! Tapez !MODHELP pour le réglage."),
                       prive("Modération participative arrêtée.")}));
}

// One setting command: the keyword line, the private answer, and the key and value written; a null
// key means an error answer and no write.
struct CasReglage {
    const char* motCle;
    const char* reponse;
    const char* cle; // key written, nullptr: none
    const char* valeur;
};

// Trace: "NBVOTANTS 2.5" keeps the whole part and sets 2. "1E99", "-3" and "X" all get the range
// error. A keyword joined to its value or followed by extra letters, as in "NBVOTANTS3" or
// "ACTIONS", gets the missing-space error. NOIRS and RECIDIVE echo 0 or 1 but write "non" or
// "oui".
TEST(ModerationParticipative, CommandesDeReglage) {
    const char* const kEspace = "Erreur de syntaxe : espace après la commande manquant";
    const char* const kNb = "Erreur de syntaxe : le nombre de votants doit être compris entre 2 et 5";
    const char* const kAction = "Erreur de syntaxe : le choix d'actions est 1 = Bloc micro, 2 = punish, 3 = kick";
    const char* const kNoirs =
        "Erreur de syntaxe : le choix est 1 = les noirs peuvent voter ou 0 = ils ne peuvent pas voter";
    const char* const kRecidive = "Erreur de syntaxe : le choix est 1 = avec ou 0 = sans récidive";
    const std::vector<CasReglage> table = {
        {"NBVOTANTS", kEspace, nullptr, nullptr},
        {"NBVOTANTS3", kEspace, nullptr, nullptr},
        {"NBVOTANTS 3", "Nombre de votants réglé à 3", "NbVoteModPart", "3"},
        {"NBVOTANTS 5", "Nombre de votants réglé à 5", "NbVoteModPart", "5"},
        {"NBVOTANTS 2.5", "Nombre de votants réglé à 2", "NbVoteModPart", "2"},
        {"NBVOTANTS 4.5", "Nombre de votants réglé à 4", "NbVoteModPart", "4"},
        {"NBVOTANTS 1", kNb, nullptr, nullptr},
        {"NBVOTANTS 6", kNb, nullptr, nullptr},
        {"NBVOTANTS 99999", kNb, nullptr, nullptr},
        {"NBVOTANTS 1E99", kNb, nullptr, nullptr},
        {"NBVOTANTS -3", kNb, nullptr, nullptr},
        {"NBVOTANTS X", kNb, nullptr, nullptr},
        {"ACTIONS", kEspace, nullptr, nullptr},
        {"ACTION 1", "Action réglée à BlockMic", "SanctionModPart", "BlockMic"},
        {"ACTION 2", "Action réglée à Punish", "SanctionModPart", "Punish"},
        {"ACTION 3", "Action réglée à Kick", "SanctionModPart", "Kick"},
        {"ACTION 0", kAction, nullptr, nullptr},
        {"ACTION 4", kAction, nullptr, nullptr},
        {"NOIRSX", kEspace, nullptr, nullptr},
        {"NOIRS 0", "Option vote des users non en couleur réglée à 0", "VoteNoirs", "non"},
        {"NOIRS 1", "Option vote des users non en couleur réglée à 1", "VoteNoirs", "oui"},
        {"NOIRS 2", kNoirs, nullptr, nullptr},
        {"RECIDIVE", kEspace, nullptr, nullptr},
        {"RECIDIVE 0", "Récidive réglée à 0", "Récidive", "non"},
        {"RECIDIVE 1", "Récidive réglée à 1", "Récidive", "oui"},
        {"RECIDIVE 3", kRecidive, nullptr, nullptr},
    };
    for (const auto& cas : table) {
        SCOPED_TRACE(cas.motCle);
        Banc b;
        const std::string motCle = cas.motCle;
        // rfind with position 0 is a prefix test. Anything that is not NBVOTANTS, ACTION or NOIRS
        // goes to Recidive.
        if (motCle.rfind("NBVOTANTS", 0) == 0) b.mod.NbVotants("Boss", motCle);
        else if (motCle.rfind("ACTION", 0) == 0) b.mod.Action("Boss", motCle);
        else if (motCle.rfind("NOIRS", 0) == 0) b.mod.Noirs("Boss", motCle);
        else b.mod.Recidive("Boss", motCle);
        EXPECT_EQ(b.Envois(), Strings{"/msg Boss " + std::string(cas.reponse)});
        if (!cas.cle) {
            // An error answer must leave config.ini uncreated and the view untouched.
            EXPECT_FALSE(FichierExiste(b.appli.Fichier("config.ini")));
            EXPECT_EQ(b.vue.actualisations, 0);
            continue;
        }
        // A successful command writes exactly its own key and refreshes the view once.
        EXPECT_EQ(b.Cle(cas.cle), cas.valeur);
        EXPECT_EQ(b.vue.actualisations, 1);
    }
}

// The setting commands also change the in-memory settings at once, so the next vote uses them
// without a reload.
TEST(ModerationParticipative, ReglagesAppliquesEnMemoire) {
    Banc b;
    b.mod.NbVotants("Boss", "NBVOTANTS 4");
    b.mod.Action("Boss", "ACTION 1");
    b.mod.Noirs("Boss", "NOIRS 0");
    b.mod.Recidive("Boss", "RECIDIVE 0");
    EXPECT_EQ(b.reglages.NbVotesSanction, 4);
    EXPECT_EQ(b.reglages.SanctionModPart, "BlockMic");
    EXPECT_FALSE(b.reglages.VotesNoirsComptent);
    EXPECT_FALSE(b.reglages.AvecRecidive);
    b.mod.Noirs("Boss", "NOIRS 1");
    b.mod.Recidive("Boss", "RECIDIVE 1");
    EXPECT_TRUE(b.reglages.VotesNoirsComptent);
    EXPECT_TRUE(b.reglages.AvecRecidive);
    // A slot takes the sanction set when it opens.
    b.mod.MetEnService();
    // The slot opened here copies the current action, BlockMic. Setting ACTION 3 afterwards does
    // not change a slot that is already open.
    b.Vote("Bob", "Paul, vote");
    b.mod.Action("Boss", "ACTION 3");
    EXPECT_EQ(b.mod.TabVotesModPart()[1].Action, "BlockMic");
}

// The first call shows the defaults: off, 2 voters, Kick, rule on, black users may vote. The
// second shows the changed values. Each call sends the help text and then the current settings.
TEST(ModerationParticipative, AideModEtReglagesEnCours) {
    Banc b;
    b.mod.AideMod("Boss");
    b.reglages = En(4, "Punish");
    b.reglages.AvecRecidive = false;
    b.reglages.VotesNoirsComptent = false;
    b.banc.sommeil.Efface();
    b.mod.AideMod("Boss");
    // One 250 ms pause for each private message, with a 500 ms gap between the two.
    EXPECT_EQ(b.banc.sommeil.Pauses(), (std::vector<int>{250, 500, 250}));
    const std::string aide = "/msg Boss \r<b>Commandes concernant le module de modération participative :</b>\r"
                             "!MODPART ON ou OFF : mise en ou hors service du module\r"
                             "!NBVOTANTS x : nb votants nécessaires, entre 2 et 5. Exemple : !NBVOTANTS 5\r"
                             "!RECIDIVE x : si x=1, user puni si nouvelle sanction dans les 5 mn, si x=0 non\r"
                             "!NOIRS x : si x=1 les users en noir peuvent voter, si x=0 ils ne peuvent pas\r";
    EXPECT_EQ(b.Envois(), (Strings{aide,
                                   "/msg Boss \r<b>Réglages en cours :</b>\r- Modération participative hors service\r"
                                   "- Nombre de votants requis : 2\r- Sanction appliquée : Kick\r- Avec récidive\r"
                                   "- Les users en noir peuvent voter : Oui\r",
                                   aide,
                                   "/msg Boss \r<b>Réglages en cours :</b>\r- Modération participative en service\r"
                                   "- Nombre de votants requis : 4\r- Sanction appliquée : Punish\r- Sans récidive\r"
                                   "- Les users en noir peuvent voter : Non\r"}));
}

} // namespace
