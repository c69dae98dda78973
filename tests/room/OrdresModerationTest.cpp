// The private moderation orders on the stand-in chat client, in virtual time: what is typed, the
// pauses, the private answers, the rights lists and the moderation log byte for byte.
#include "room/OrdresModeration.h"

#include "platform/Cp1252.h"
#include "support/AppliTemp.h"
#include "support/BancSalle.h"
#include "support/Outils.h"

#include <gtest/gtest.h>

using namespace zq;

namespace {

using test::Strings;

using test::Cp;

// The refusal sent as "/msg <requester> " followed by this text, whenever the requester's level is
// too low for the order.
const std::string kRefus = "vous n'avez pas les droits suffisants pour cette commande !";

// Boss and Chef are owners, Opi an operator; everybody else has level 3. The robot is "Robot".
struct Ordres {
    Ordres() {
        // The file is written before LitDroits so that Boss and Chef read as level 1, Opi as level
        // 2 and anyone else as level 3.
        appli.Ecrit("rights.txt", "[Oprs]\r\n1=Opi\r\n[Owners]\r\n1=Boss\r\n2=Chef\r\n");
        droits.LitDroits();
        banc.etat.PseudoRobot = "Robot";
        banc.Attache();
    }
    // Returns whether the text was taken as an order. Private is the default, because public text
    // is never an order.
    bool Ordre(const std::string& demandeur, const std::string& texteUtf8, bool prive = true) {
        return ordres.TraiteOrdre(Utf8VersCp1252(texteUtf8), demandeur, prive);
    }
    // The raw CP1252 contents of the log file. Tests expect an empty string when no order has been
    // logged.
    std::string Journal() const { return appli.Lit("commandes rouges.txt"); }

    test::AppliTemp appli;
    test::BancSalle banc;
    // droits and journal are declared before relais and ordres, which are built from them. The
    // journal uses the bench clock, so its times follow virtual time.
    Droits droits;
    JournalModeration journal{banc.horloge};
    RelaisStaff relais{banc.sortie, banc.sommeil, droits, banc.fenetres, banc.poignees};
    OrdresModerationPrives ordres{banc.sortie, banc.sommeil, droits, banc.textes, banc.etat, journal, relais};
};

struct CasOrdre {
    const char* demandeur;
    const char* texte; // UTF-8
    Strings envois;    // typed into the chat client, UTF-8
    std::vector<int> pauses;
    const char* journal; // the log file afterwards, UTF-8
    // False for text the handler must not take, such as "Paul, BLEU" in capitals or a line with no
    // comma.
    bool ordre = true;   // the text is an order (the line ends there)
};

// The virtual clock starts at 14/03/2026 12:00:00; each send takes 150 ms, each private message 250 ms.
const std::vector<CasOrdre>& TableOrdres() {
    // The reason after the order word is typed exactly as given, so the blank in "Paul , kick"
    // shows as a double space. Owners alone may ban, and a ban with a reason adds a kick. The log
    // is written after the pauses: "ban1 insultes" waits 150+500+150+300 = 1100 ms and logs
    // 12:00:01, while "ban1" alone waits 650 ms and stays at 12:00:00.
    static const std::vector<CasOrdre> cas = {
        {"Opi",
         "Paul, kick spam",
         {"/kick Paul spam"},
         {150, 300},
         "14/03/2026   12:00:00   Opi   Paul - kické spam\r\n"},
        {"Opi", "Paul, kick", {"/kick Paul "}, {150, 300}, "14/03/2026   12:00:00   Opi   Paul - kické \r\n"},
        {"Opi",
         "Paul , kick spam",
         {"/kick Paul  spam"},
         {150, 300},
         "14/03/2026   12:00:00   Opi   Paul - kické  spam\r\n"},
        {"Opi", "Paul, KICK x", {"/kick Paul x"}, {150, 300}, "14/03/2026   12:00:00   Opi   Paul - kické x\r\n"},
        {"Bob", "Paul, kick spam", {"/msg Bob " + kRefus}, {250}, ""},
        {"Opi", "Paul, ban1 insultes", {"/msg Opi " + kRefus}, {250}, ""},
        {"Boss",
         "Paul, ban1 insultes",
         {"/banlist add deny nick Paul expire month", "/kick Paul insultes"},
         {150, 500, 150, 300},
         "14/03/2026   12:00:01   Boss   Paul - banni un mois\r\n"},
        {"Boss",
         "Paul, ban1",
         {"/banlist add deny nick Paul expire month"},
         {150, 500},
         "14/03/2026   12:00:00   Boss   Paul - banni un mois\r\n"},
        {"Boss",
         "Paul, ban2",
         {"/banlist add deny nick Paul no-expire"},
         {150, 300},
         "14/03/2026   12:00:00   Boss   Paul - banni définitif\r\n"},
        {"Chef",
         "Paul, ban2 spam",
         {"/banlist add deny nick Paul no-expire", "/kick Paul spam"},
         {150, 300, 150, 300},
         "14/03/2026   12:00:00   Chef   Paul - banni définitif\r\n"},
        {"Opi", "Paul, ban2", {"/msg Opi " + kRefus}, {250}, ""},
        {"Opi",
         "Paul, puni flood",
         {"/punish Paul flood"},
         {150, 300},
         "14/03/2026   12:00:00   Opi   Paul - puni\r\n"},
        {"Bob", "Paul, puni flood", {"/msg Bob " + kRefus}, {250}, ""},
        {"Opi", "Paul, depuni", {"/unpunish Paul"}, {150, 300}, "14/03/2026   12:00:00   Opi   Paul - dépuni\r\n"},
        {"Bob", "Paul, depuni", {"/msg Bob " + kRefus}, {250}, ""},
        {"Opi",
         "Paul, blocmic",
         {"/blockmic Paul"},
         {150, 500},
         "14/03/2026   12:00:00   Opi   Paul - micro bloqué\r\n"},
        {"Bob", "Paul, blocmic", {"/msg Bob " + kRefus}, {250}, ""},
        {"Boss",
         "Paul, swmic",
         {"/blockmic Paul", "/unblockmic Paul"},
         {150, 1500, 150, 500},
         "14/03/2026   12:00:02   Boss   Paul - switch micro\r\n"},
        {"Bob", "Paul, swmic", {"/msg Bob " + kRefus}, {250}, ""},
        {"Opi", "Paul, noir", {"/oplist remove Paul"}, {150}, "14/03/2026   12:00:00   Opi   Paul - mis en noir\r\n"},
        {"Bob", "Paul, noir", {"/msg Bob " + kRefus}, {250}, ""},
        {"Opi", "Paul, bleu", {"/addfriend Paul"}, {150, 500}, "14/03/2026   12:00:00   Opi   Paul - mis en bleu\r\n"},
        {"Bob", "Paul, bleu", {"/msg Bob " + kRefus}, {250}, ""},
        {"Opi", "Paul, BLEU", {}, {}, "", false},
        {"Bob", "Bonjour à tous, COPY", {" :D Bonjour à tous :D"}, {150, 300}, ""},
        {"Boss", "/topic Soirée quiz, msg", {"/topic Soirée quiz"}, {150, 300}, ""},
        {"Opi", "/topic Soirée quiz, MSG", {"/msg Opi " + kRefus}, {250}, ""},
        {"Bob", "Paul, matequi", {"/msg Bob " + kRefus}, {250}, ""},
        {"Bob", "Paul, mateparqui", {"/msg Bob " + kRefus}, {250}, ""},
        {"Bob", "bonjour Paul", {}, {}, "", false},
    };
    return cas;
}

} // namespace

// Each case uses a fresh set of rights, bench and log. Cp converts the expected UTF-8 lines to
// CP1252 before comparing them with what was typed.
TEST(OrdresModeration, ChaqueOrdreNiveauxLignesPausesEtJournal) {
    for (const auto& c : TableOrdres()) {
        SCOPED_TRACE(c.texte + std::string(" / ") + c.demandeur);
        Ordres o;
        EXPECT_EQ(o.Ordre(c.demandeur, c.texte), c.ordre);
        EXPECT_EQ(o.banc.TextesEnvoyes(), Cp(c.envois));
        EXPECT_EQ(o.banc.sommeil.Pauses(), c.pauses);
        EXPECT_EQ(o.Journal(), Utf8VersCp1252(c.journal));
    }
}

// Even an owner's public text is ignored: nothing is typed, nothing is logged and Paul stays at
// level 3.
TEST(OrdresModeration, UnTextePublicNEstJamaisUnOrdre) {
    for (const char* texte : {"Paul, kick spam", "Paul, ban2", "Paul, addniv1", "Bonjour, copy"}) {
        SCOPED_TRACE(texte);
        Ordres o;
        EXPECT_FALSE(o.Ordre("Boss", texte, false));
        EXPECT_TRUE(o.banc.client.Envois().empty());
        EXPECT_EQ(o.Journal(), "");
        EXPECT_EQ(o.droits.NiveauDroits("Paul"), 3);
    }
}

// Each order adds one line to the log, and the time moved forward by an hour shows up in the
// second line.
TEST(OrdresModeration, LeJournalSAllongeDUneLigneParOrdre) {
    Ordres o;
    o.Ordre("Opi", "Paul, kick spam");
    o.banc.horloge.Avance(3600 * 1000);
    o.Ordre("Boss", "Eve, depuni");
    EXPECT_EQ(o.Journal(), Utf8VersCp1252("14/03/2026   12:00:00   Opi   Paul - kické spam\r\n"
                                          "14/03/2026   13:00:00   Boss   Eve - dépuni\r\n"));
    // DateTexte keeps the day in the same form as the log's first column.
    EXPECT_EQ(o.journal.DateTexte, "14/03/2026");
}

// The line processor drops every line naming the robot, so these orders only reach the handler
// from another caller; the handler still never turns a kick or a punishment on the robot.
TEST(OrdresModeration, UnOrdreContreLeRobotSeRetourneContreSonAuteur) {
    struct Cas {
        const char* demandeur;
        const char* texte;
        Strings envois;
    };
    // The robot's name is matched without regard to case. A kick or punishment aimed at it is
    // turned on the requester with a taunt and is not logged.
    const std::vector<Cas> cas = {
        {"Opi", "robot, kick spam", {"/kick Opi ca t'apprendra à me kicker !"}},
        {"Boss", "ROBOT, KICK", {"/kick Boss ca t'apprendra à me kicker !"}},
        {"Opi", "Robot, puni flood", {"/punish Opi ca t'apprendra à me punir !"}},
        // Rights come first: a level-3 user is only refused.
        {"Bob", "Robot, kick", {"/msg Bob " + kRefus}},
        // Not a kick nor a punishment.
        {"Opi", "Robot, depuni", {"/unpunish Robot"}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.texte);
        Ordres o;
        EXPECT_TRUE(o.Ordre(c.demandeur, c.texte));
        EXPECT_EQ(o.banc.TextesEnvoyes(), Cp(c.envois));
        // The unpunish case is an ordinary order, so its log is not checked here.
        if (std::string(c.texte) != "Robot, depuni") {
            EXPECT_EQ(o.Journal(), "");
        }
    }
}

// With no robot nickname, an empty target must not match the robot. The kick is typed with an
// empty target and an empty reason.
TEST(OrdresModeration, SansPseudoDeRobotConnuUneCibleVideNEstPasLeRobot) {
    Ordres o;
    o.banc.etat.PseudoRobot.clear();
    o.Ordre("Opi", ", kick");
    EXPECT_EQ(o.banc.TextesEnvoyes(), Strings{"/kick  "});
}

TEST(OrdresModeration, OrdresDeNiveauParLeMagasinDeDroits) {
    struct Cas {
        const char* demandeur;
        const char* texte;
        const char* reponse; // the private answer, UTF-8
        const char* pseudo;  // whose level is checked afterwards
        int niveau;
    };
    // Names are compared without regard to case, so "CHEF" finds Chef and "OPI" removes Opi. An
    // empty, blank or invalid name is refused. Operators are refused every level change.
    const std::vector<Cas> cas = {
        {"Boss", "Paul, addniv1", " :-)OK, le pseudo Paul a été ajouté en niveau 1 :-)", "PAUL", 1},
        {"Boss", "Paul, addniv2", " :-)OK, le pseudo Paul a été ajouté en niveau 2 :-)", "paul", 2},
        {"Boss", "Chef, addniv1", "Erreur ! Ce pseudo est déjà en niveau 1 !", "Chef", 1},
        // Names compare without regard to case, as the level does: no second spelling is added.
        {"Boss", "CHEF, addniv1", "Erreur ! Ce pseudo est déjà en niveau 1 !", "Chef", 1},
        {"Boss", "opi, addniv2", "Erreur ! Ce pseudo est déjà en niveau 2 !", "Opi", 2},
        // An empty nickname is refused, never reported as added.
        {"Boss", ", addniv1", "Erreur ! Pseudo vide ou invalide !", "", 3},
        {"Boss", "  , addniv2", "Erreur ! Pseudo vide ou invalide !", "", 3},
        {"Boss", ", delniv1", "Erreur ! Pseudo vide ou invalide !", "Boss", 1},
        {"Boss", "Pa°ul, addniv1", "Erreur ! Pseudo vide ou invalide !", "Pa°ul", 3},
        // A demoted owner loses the rights whatever the case of the order.
        {"Boss", "chef, delniv1", " :-)OK, le pseudo chef a été supprimé du niveau 1 :-)", "Chef", 3},
        {"Boss", "Paul, delniv1", "Erreur ! Ce pseudo n'est pas ou plus en niveau 1 !", "Paul", 3},
        {"Boss", "OPI, delniv2", " :-)OK, le pseudo OPI a été supprimé du niveau 2 :-)", "Opi", 3},
        {"Boss", "Paul, delniv2", "Erreur ! Ce pseudo n'est pas ou plus en niveau 2 !", "Paul", 3},
        {"Opi", "Paul, addniv1", "vous n'avez pas les droits suffisants pour cette commande !", "Paul", 3},
        {"Opi", "Paul, addniv2", "vous n'avez pas les droits suffisants pour cette commande !", "Paul", 3},
        {"Opi", "Chef, delniv1", "vous n'avez pas les droits suffisants pour cette commande !", "Chef", 1},
        {"Opi", "Opi, delniv2", "vous n'avez pas les droits suffisants pour cette commande !", "Opi", 2},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.texte + std::string(" / ") + c.demandeur);
        Ordres o;
        // The rights file is saved before the order so that a refused change can be shown to leave
        // it byte for byte the same.
        const std::string avant = o.appli.Lit("rights.txt");
        EXPECT_TRUE(o.Ordre(c.demandeur, c.texte));
        EXPECT_EQ(o.banc.TextesEnvoyes(),
                  Strings{"/msg " + std::string(c.demandeur) + " " + Utf8VersCp1252(c.reponse)});
        // Every level order answers with a single private message and its 250 ms pause.
        EXPECT_EQ(o.banc.sommeil.Pauses(), std::vector<int>{250});
        EXPECT_EQ(o.droits.NiveauDroits(Utf8VersCp1252(c.pseudo)), c.niveau);
        EXPECT_EQ(o.Journal(), "");
        // The change is in rights.txt, as the next start will read it.
        Droits relu;
        // A fresh Droits reads rights.txt from disk, which shows the change was saved and not only
        // held in memory.
        relu.LitDroits();
        EXPECT_EQ(relu.NiveauDroits(Utf8VersCp1252(c.pseudo)), c.niveau);
        // Only failure answers are checked for an unchanged file. Successful ones rewrite it by
        // design.
        if (std::string(c.reponse).rfind(" :-)OK", 0) != 0) {
            EXPECT_EQ(o.appli.Lit("rights.txt"), avant);
        }
    }
}

TEST(OrdresModeration, ReponsesDeLaPlateformeAuBleu) {
    // A room line with only its text set, converted to CP1252 as the line processor would hold it.
    const auto ligne = [](const std::string& texteUtf8) {
        LigneSalle l;
        l.ligne = Utf8VersCp1252(texteUtf8);
        return l;
    };
    const std::string felicitations =
        "(Y) Paul, félicitations tu fais maintenant partie des amis de la room ! Fais F5 et reviens en bleu stp (y)";
    const std::string deja = "/msg Opi (st) , Paul est déjà en bleu , il doit juste faire F5 ! (st)";

    {
        SCOPED_TRACE("before any bleu order the answers are nobody's");
        Ordres o;
        // No bleu order is pending, so platform answers have nobody to go to and nothing is typed.
        o.ordres.ReponsesAmis(ligne("Nouvel ami ajouté"));
        o.ordres.ReponsesAmis(ligne("User is already exists"));
        EXPECT_TRUE(o.banc.client.Envois().empty());
    }
    {
        SCOPED_TRACE("one congratulation per bleu order");
        Ordres o;
        o.Ordre("Opi", "Paul, bleu");
        o.banc.client.EffaceEnvois();
        o.ordres.ReponsesAmis(ligne("Nouvel ami ajouté"));
        // Matching ignores case and accepts the French or English text. The second success line
        // still brings no second congratulation for the same order.
        o.ordres.ReponsesAmis(ligne("NEW FRIEND ADDED SUCCESSFULLY"));
        EXPECT_EQ(o.banc.TextesEnvoyes(), Cp({felicitations}));
        EXPECT_TRUE(o.ordres.ReponseAmiFaite);
        // A new bleu order arms the answer again, so its success brings a fresh congratulation.
        o.Ordre("Opi", "Paul, bleu");
        o.banc.client.EffaceEnvois();
        o.ordres.ReponsesAmis(ligne("New friend added successfully"));
        EXPECT_EQ(o.banc.TextesEnvoyes(), Cp({felicitations}));
    }
    {
        SCOPED_TRACE("already a friend: the requester is told");
        Ordres o;
        o.Ordre("Opi", "Paul, bleu");
        o.banc.client.EffaceEnvois();
        o.ordres.ReponsesAmis(ligne("Utilisateur déjà enregistré"));
        EXPECT_EQ(o.banc.TextesEnvoyes(), Cp({deja}));
        EXPECT_TRUE(o.ordres.ReponseAmiFaite);
        // Once an answer has been handled, a later success line for the same order is ignored.
        o.ordres.ReponsesAmis(ligne("Nouvel ami ajouté"));
        EXPECT_EQ(o.banc.TextesEnvoyes(), Cp({deja}));
    }
    {
        SCOPED_TRACE("a user's line holding the platform's words is not its answer");
        Ordres o;
        o.Ordre("Opi", "Paul, bleu");
        o.banc.client.EffaceEnvois();
        // Lines that carry a nickname and a colon are users speaking, so they neither trigger a
        // message nor mark the answer as handled.
        o.ordres.ReponsesAmis(ligne("Bob  : New friend added successfully"));
        o.ordres.ReponsesAmis(ligne("Bob: User is already exists"));
        EXPECT_TRUE(o.banc.client.Envois().empty());
        EXPECT_FALSE(o.ordres.ReponseAmiFaite);
    }
}

TEST(OrdresModeration, ListesDeSurveillanceApresLaCommandeDeLaPlateforme) {
    struct Cas {
        const char* texte;
        Strings envois;
        const char* journal;
    };
    const std::vector<Cas> cas = {
        {"Paul, matequi",
         {"/watchlist Paul", "/msg Opi Paul regarde : Anne - Luc"},
         "14/03/2026   12:00:00   Opi   Paul - regarde qui\r\n"},
        {"Paul, mateparqui",
         {"/whowatching Paul", "/msg Opi Paul est regardé par : Zoe"},
         "14/03/2026   12:00:00   Opi   Paul - regardé par qui\r\n"},
        {"Eve, matequi",
         {"/watchlist Eve", "/msg Opi Eve ne regarde personne."},
         "14/03/2026   12:00:00   Opi   Eve - regarde qui\r\n"},
        {"Eve, mateparqui",
         {"/whowatching Eve", "/msg Opi Personne ne regarde Eve !"},
         "14/03/2026   12:00:00   Opi   Eve - regardé par qui\r\n"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.texte);
        Ordres o;
        o.banc.client.DefinitRegardes("Paul", {"Anne", "Luc"});
        o.banc.client.DefinitSpectateurs("Paul", {"Zoe"});
        o.banc.client.DitPrive("Opi", c.texte);
        EXPECT_TRUE(o.Ordre("Opi", c.texte));
        EXPECT_EQ(o.banc.TextesEnvoyes(), Cp(c.envois));
        // Pauses are 150 ms for the platform command, 500 ms waiting for its list, and 250 ms for
        // the private answer.
        EXPECT_EQ(o.banc.sommeil.Pauses(), (std::vector<int>{150, 500, 250}));
        EXPECT_EQ(o.Journal(), Utf8VersCp1252(c.journal));
    }
}
