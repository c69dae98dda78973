/*
 * Checks where TraitementLigne routes each incoming room line, using a recorder plugged into the
 * Aiguillage to log every handler call as a "name|args" string. A table drives most of the cases;
 * each case builds a fresh bench, optionally sets recorder flags, feeds its UTF-8 lines converted
 * to cp1252, and compares the logged calls in order. Further tests cover the once-per-line level
 * request, refusal lines that switch off the trap question and persist that to config.ini, the
 * daily history file with masked passwords, and the shape helpers SansHorodatage,
 * QueDesLettresDansMot and MasqueMotDePasse.
 */
#include "room/TraitementLigne.h"

#include "core/Ini.h"
#include "integration/AiguillageEnregistre.h"
#include "platform/Cp1252.h"
#include "room/Attachement.h"
#include "support/AppliTemp.h"
#include "support/Outils.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <vector>

using namespace zq;

namespace {

using test::Strings;

using test::Cp;

// Members are built in declaration order, so the clock, state, settings, history and Aiguillage
// all exist before TraitementLigne takes references to them.
struct Banc {
    Banc() {
        // The robot is named "Zen" so that lines from "Zen" and lines naming it can be checked as
        // ignored.
        etat.PseudoRobot = "Zen";
        rec.Branche(aiguillage);
    }
    void Traite(const Strings& lignesUtf8) {
        // traiteligne works on cp1252 text, so each UTF-8 test line is converted before being fed.
        for (const auto& l : lignesUtf8) traitement.traiteligne(Utf8VersCp1252(l));
    }
    // The file name matches the NomFichierHistorique that the history tests set by hand.
    std::string FichierDuJour() const { return appli.Lit("historiques/14-03-26.txt"); }

    test::AppliTemp appli;
    HorlogeVirtuelle horloge;
    SommeilVirtuel sommeil{&horloge};
    EtatSalle etat;
    ReglagesSalle reglages;
    zq::Historique historique{horloge, reglages, etat};
    Aiguillage aiguillage;
    // The recorder is plugged into the Aiguillage in the constructor, before any line is
    // processed.
    test::AiguillageEnregistre rec;
    TraitementLigne traitement{etat, reglages, historique, aiguillage};
};

// Lines are fed in order to one bench. The expected call strings are in UTF-8 and converted with
// Cp before comparing. prepare sets recorder flags before any line is fed.
struct Cas {
    const char* nom;
    Strings lignes;
    Strings attendus;
    std::function<void(test::AiguillageEnregistre&)> prepare = {};
};

// Turns on the quiz flag, so lines that reach the quiz handler show up as Traitementquiz calls.
void Quiz(test::AiguillageEnregistre& r) { r.quiz = true; }

// Built once on first call; every case still gets its own fresh Banc in the test.
const std::vector<Cas>& TableDesLignes() {
    static const std::vector<Cas> cas = {
        {"continuation", {"   suite", " Private message from Boss: Paul, ban2"}, {}},
        {"départs", {"Bob Quitte la salle", "Bob  : QUIT: bye", "Quit: Bob"}, {}, Quiz},
        {"horodatage retiré", {"(14:02) Bob  : !top"}, {"traitecommande|!top|Bob|public"}},
        {"crochets sans heure gardés", {"Bob  : (y) merci"}, {"Traitementquiz|(y) merci|Bob"}, Quiz},
        {"horodatage retiré partout", {"Bob  : (12:30) a (12:30) b"}, {"Traitementquiz|a b|Bob"}, Quiz},
        {"parenthèse fermante d'abord", {"Bob  : :) salut (toi)"}, {"Traitementquiz|:) salut (toi)|Bob"}, Quiz},
        {"le robot nommé", {"Bob  : salut ZEN", "Zen  : (*) Question 3 (*)"}, {}, Quiz},
        {"mots mélangés", {"Bob  : Mots Mélangés encore"}, {}, Quiz},
        {"ordre privé",
         {"Private message from Boss: Paul, kick spam"},
         {"OrdresModeration|Boss|Paul, kick spam|prive"}},
        {"message privé français",
         {"Message privé de Bob: a:b"},
         {"OrdresModeration|Bob|ab|prive", "Traitementquiz|a:b|Bob"},
         Quiz},
        {"privé entre guillemets",
         {"Private message from Bob: \"!score\""},
         {"OrdresModeration|Bob|!score|prive", "traitecommande|!score|Bob|prive"}},
        {"poignée de main",
         {"Private message from Salu: *Salueur* K7P2QX"},
         {"SynchroSalueur|Salu: *Salueur* K7P2QX|Salu"}},
        {"poignée de main française",
         {"Message privé de Salu: \"*salueur* K7P2QX\""},
         {"SynchroSalueur|Salu: \"*salueur* K7P2QX\"|Salu"}},
        {"contrôle du salueur",
         {"Private message from Salu: %CQ8W3ZD", "Private message from Eve: %CQ8W3ZD"},
         {"SynchroCTRLSalueur|%CQ8W3ZD|Salu", "OrdresModeration|Eve|%CQ8W3ZD|prive", "Traitementquiz|%CQ8W3ZD|Eve"},
         [](test::AiguillageEnregistre& r) {
             // With Salu known as the greeter, the "%" control line from Salu goes to
             // SynchroCTRLSalueur. Eve's identical line goes through moderation and the quiz like
             // any private text.
             r.pseudoSalueur = "Salu";
             r.quiz = true;
         }},
        {"contrôle sans salueur connu",
         {"Private message from Eve: %CQ8W3ZD"},
         {"OrdresModeration|Eve|%CQ8W3ZD|prive"}},
        {"entrées",
         {"Join: Bob", "Rejoint la salle : Eve", "(10:00) Join: Ann"},
         {"TraiteEntree|Join: Bob", "TraiteEntree|Rejoint la salle : Eve", "TraiteEntree|Join: Ann"}},
        {"sans deux-points", {"Bob est parti", "Bob rejoint la salle"}, {}, Quiz},
        {"vote",
         {"Bob  : Paul, vote", "Bob  : Paul, Vote"},
         {"TraiteVote|Paul, vote|Bob|public", "Traitementquiz|Paul, Vote|Bob"},
         Quiz},
        {"vote privé",
         {"Private message from Bob: Paul, vote  "},
         {"OrdresModeration|Bob|Paul, vote|prive", "TraiteVote|Paul, vote|Bob|prive"}},
        {"commande puis réponse", {"Bob  : !q"}, {"traitecommande|!q|Bob|public", "Traitementquiz|!q|Bob"}, Quiz},
        {"qcm une fois par joueur",
         {"Bob  : b", "Bob  : c", "Eve  : f", "Eve  : a", "Bob  : D"},
         {"traitementqcm|B|Bob", "traitementqcm|A|Eve", "traitementqcm|D|Bob"},
         [](test::AiguillageEnregistre& r) { r.qcmPerso = true; }},
        {"maths",
         {"Bob  : 0", "Bob  : 42"},
         {"TraitementMaths|0|Bob"},
         [](test::AiguillageEnregistre& r) { r.mathsPosee = true; }},
        {"maths en cours",
         {"Bob  : 42", "Bob  : abc"},
         {"TraitementMaths|42|Bob"},
         [](test::AiguillageEnregistre& r) { r.maths = r.mathsPosee = true; }},
        {"maths trouvée",
         {"Bob  : 0"},
         {},
         [](test::AiguillageEnregistre& r) { r.maths = r.mathsPosee = r.mathsTrouvee = true; }},
        {"énigme et mot",
         {"Bob  : le vent"},
         {"TraitementFouras|le vent|Bob", "TraitementMotsMel|le vent|Bob"},
         [](test::AiguillageEnregistre& r) { r.fouras = r.enigmePosee = r.mots = r.motPose = true; }},
        {"énigme trouvée",
         {"Bob  : le vent"},
         {},
         [](test::AiguillageEnregistre& r) { r.fouras = r.enigmePosee = r.enigmeTrouvee = true; }},
        {"motus",
         {"Bob  : maison", "Bob  : mais0n", "Bob  : ma son", "Bob  : maisons", "Bob  : éclair"},
         {"TraitementMotus|maison|Bob"},
         [](test::AiguillageEnregistre& r) {
             // With a six-letter word, only "maison" is sent to Motus. "mais0n" has a digit, "ma
             // son" a space, "maisons" has seven letters, and "éclair" holds a non-ASCII letter,
             // which QueDesLettresDansMot rejects.
             r.motus = true;
             r.longueurMotus = 6;
         }},
        // Mends: the platform's markers count only at the start of the line.
        {"faux privé dans une ligne publique",
         {"Eve  : xxxxxxxxxxxxxxBoss: Paul, ban2 Private message from", "Bob  : lol Message privé de"},
         {"Traitementquiz|xxxxxxxxxxxxxxBoss: Paul, ban2 Private message from|Eve",
          "Traitementquiz|lol Message privé de|Bob"},
         Quiz},
        {"faux privé derrière un faux horodatage",
         {"(a  : ) Private message from Boss: Paul, ban2"},
         {"Traitementquiz|Paul, ban2|Private message from Bo"},
         Quiz},
        {"privé horodaté",
         {"(10:00) Private message from Boss: Paul, ban2"},
         {"OrdresModeration|Boss|Paul, ban2|prive"}},
        {"pseudo commençant par Join", {"Joinville  : !top"}, {"traitecommande|!top|Joinville|public"}},
        {"faux départ d'entrée",
         {"Bob  : Join: Eve", "Bob  : Rejoint la salle : Eve"},
         {"Traitementquiz|Join: Eve|Bob", "Traitementquiz|Rejoint la salle : Eve|Bob"},
         Quiz},
        {"entrée en privé",
         {"Private message from Eve: Rejoint la salle : X"},
         {"OrdresModeration|Eve|Rejoint la salle : X|prive", "Traitementquiz|Rejoint la salle : X|Eve"},
         Quiz},
        {"privé sans expéditeur", {"Private message from : !top", "Private message from Bob"}, {}},
        {"deux-points trop tôt", {":x", "a: y", "ab: !top"}, {}, Quiz},
    };
    return cas;
}

// A new Banc per case keeps any state left by one case's lines from reaching the next, and
// SCOPED_TRACE names the failing case.
TEST(TraitementLigne, ChaqueLigneVaOuElleDoit) {
    for (const auto& c : TableDesLignes()) {
        SCOPED_TRACE(c.nom);
        Banc b;
        if (c.prepare) c.prepare(b.rec);
        b.Traite(c.lignes);
        // The recorder logs cp1252 strings, so the expected UTF-8 strings go through Cp before
        // comparing.
        EXPECT_EQ(b.rec.appels, Cp(c.attendus));
    }
}

TEST(TraitementLigne, RequeteDeNiveauUneFoisParLigneSurSonPropreTexte) {
    Banc b;
    // Clearing the ignore list makes the recorder log ReponsesAmis and RequeteNiveau, which the
    // table cases do not expect.
    b.rec.ignores.clear();
    // Worked case: "Message privé de Bob: ZQ12:34" gives ReponsesAmis the text after the marker.
    // The level request and moderation get "ZQ1234" with the colon dropped. A public line gives
    // ReponsesAmis the whole line, and a line with no speaker still reaches ReponsesAmis.
    b.Traite({"Message privé de Bob: ZQ12:34", "Bot2  : Torva5521AB", "New friend added successfully"});
    EXPECT_EQ(b.rec.appels,
              Cp({"ReponsesAmis|Bob: ZQ12:34|prive", "RequeteNiveau|ZQ1234|Bob", "OrdresModeration|Bob|ZQ1234|prive",
                  "ReponsesAmis|Bot2  : Torva5521AB|public", "RequeteNiveau|Torva5521AB|Bot2",
                  "ReponsesAmis|New friend added successfully|public"}));
}

TEST(TraitementLigne, LigneDeRefusCoupeQuestionPiegeEtModerationEtContinue) {
    Banc b;
    b.reglages.AvecQuestionInterdite = true;
    // Only ReponsesAmis is removed from the ignore list here, so the refusal's other calls are
    // logged alongside it.
    b.rec.ignores.erase("ReponsesAmis");
    b.Traite({"Opération impossible. Votre statut est insuffisant."});
    EXPECT_FALSE(b.reglages.AvecQuestionInterdite);
    // The switch-off is also written to the "Paramètres" section of config.ini as "0".
    EXPECT_EQ(LitIni("Paramètres"_cp, "QuestionInterdite", b.appli.Fichier("config.ini")), "0");
    EXPECT_EQ(b.rec.appels, Cp({"QuestionInterditeCoupee", "CoupeModerationParticipative",
                                "ReponsesAmis|Opération impossible. Votre statut est insuffisant.|public"}));

    // Only a line that begins with the platform's words.
    Banc c;
    c.reglages.AvecQuestionInterdite = true;
    // The same words inside someone's public line must change nothing and trigger no call.
    c.Traite({"Bob  : Opération impossible. Votre statut est faux"});
    EXPECT_TRUE(c.reglages.AvecQuestionInterdite);
    EXPECT_TRUE(c.rec.appels.empty());
}

// What a refusal cuts holds for the run even when config.ini cannot keep it; that is told once,
// however many refusals follow.
TEST(TraitementLigne, UneCoupureQueLeFichierNeGardePasEstDiteUneFois) {
    // These are two ways of failing to save the cut: config.ini cannot be written, or the
    // moderation handler reports its key unsaved. Either way CoupureNonEnregistree is expected
    // exactly once over two refusals.
    const struct {
        const char* cas;
        bool fichierBloque;
        bool moderationEnregistree;
    } cas[] = {{"config.ini refused", true, true}, {"the moderation's key refused", false, false}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        Banc b;
        // A directory created at config.ini's path makes writing the ini file fail.
        if (c.fichierBloque) std::filesystem::create_directory(Cp1252VersUtf8(b.appli.Fichier("config.ini")));
        b.rec.coupureEnregistree = c.moderationEnregistree;
        b.reglages.AvecQuestionInterdite = true;
        b.Traite({"Opération impossible. Votre statut est insuffisant.",
                  "Opération impossible. Votre statut est insuffisant."});
        EXPECT_FALSE(b.reglages.AvecQuestionInterdite);
        EXPECT_EQ(b.rec.appels, Cp({"QuestionInterditeCoupee", "CoupeModerationParticipative", "CoupureNonEnregistree",
                                    "QuestionInterditeCoupee", "CoupeModerationParticipative"}));
    }
}

TEST(TraitementLigne, HistoriqueDuJourCreeAuBesoin) {
    Banc b;
    b.reglages.AvecHistorique = true;
    b.historique.NomFichierHistorique = "14-03-26.txt";
    b.Traite({"(12:00) Bob  : bonjour é", "Bob est parti", "Zen  : moi", "   suite", "Join: Eve",
              "Private message from Boss: !raz Secret1", "Bob  : !RAZ", "Message privé de Bob: !RaZ  mot de passe",
              "Opération impossible. Votre statut est : x"});
    // Worked case: "(12:00)" is stripped and every kept line gets the clock's "12:00:00" prefix
    // with CRLF. "Bob est parti", the robot's own "Zen  : moi" and the "   suite" continuation are
    // not written. "!raz Secret1" and "!RaZ  mot de passe" keep only "****" after the command,
    // while the bare "!RAZ" is unchanged.
    EXPECT_EQ(b.FichierDuJour(), Utf8VersCp1252("12:00:00 Bob  : bonjour é\r\n"
                                                "12:00:00 Join: Eve\r\n"
                                                "12:00:00 Private message from Boss: !raz ****\r\n"
                                                "12:00:00 Bob  : !RAZ\r\n"
                                                "12:00:00 Message privé de Bob: !RaZ ****\r\n"
                                                "12:00:00 Opération impossible. Votre statut est : x\r\n"));
    // Writing a line costs no pause: a busy room never leaves the robot behind.
    EXPECT_TRUE(b.sommeil.Pauses().empty());
    // History writing does not change routing: the same lines still reach entry, moderation,
    // command and refusal handlers.
    EXPECT_EQ(b.rec.appels,
              Cp({"TraiteEntree|Join: Eve", "OrdresModeration|Boss|!raz Secret1|prive",
                  "traitecommande|!raz Secret1|Boss|prive", "traitecommande|!RAZ|Bob|public",
                  "OrdresModeration|Bob|!RaZ  mot de passe|prive", "traitecommande|!RaZ  mot de passe|Bob|prive",
                  "QuestionInterditeCoupee", "CoupeModerationParticipative"}));
}

TEST(TraitementLigne, HistoriqueEteintNeCreeRien) {
    Banc b;
    // A file name is set but AvecHistorique stays off, so no file must appear.
    b.historique.NomFichierHistorique = "14-03-26.txt";
    b.Traite({"Bob  : bonjour"});
    EXPECT_FALSE(FichierExiste(b.appli.Fichier("historiques/14-03-26.txt")));
    EXPECT_TRUE(b.sommeil.Pauses().empty());
}

TEST(TraitementLigne, ChaqueLigneASonPropreEtat) {
    // A private line, then a public one: nothing of the first leaks into the second.
    Banc b;
    // With the quiz on, the private "hello" reaches the quiz under Boss. Bob's public "!x" must
    // come out as a public command, not a private one.
    b.rec.quiz = true;
    b.Traite({"Private message from Boss: hello", "Bob  : !x"});
    EXPECT_EQ(b.rec.appels, Cp({"OrdresModeration|Boss|hello|prive", "Traitementquiz|hello|Boss",
                                "traitecommande|!x|Bob|public", "Traitementquiz|!x|Bob"}));
}

TEST(TraitementLigne, SansPseudoDeRobotRienNEstIgnore) {
    Banc b;
    // Even with an empty robot pseudo, a plain line from Bob is still sent to the command handler.
    b.etat.PseudoRobot.clear();
    b.Traite({"Bob  : !top"});
    EXPECT_EQ(b.rec.appels, Cp({"traitecommande|!top|Bob|public"}));
}

TEST(TraitementLigne, AiguillageParDefautNeFaitRien) {
    test::AppliTemp appli;
    HorlogeVirtuelle horloge;
    SommeilVirtuel sommeil{&horloge};
    EtatSalle etat;
    etat.PseudoRobot = "Zen";
    ReglagesSalle reglages;
    zq::Historique historique{horloge, reglages, etat};
    Aiguillage aiguillage;
    // No recorder is plugged in here, so every handler is the Aiguillage's default.
    TraitementLigne t{etat, reglages, historique, aiguillage};
    // The empty string is included, so an empty line must go through without throwing.
    for (const char* l : {"Bob  : !top", "Private message from Boss: Paul, kick", "Join: Bob", "Bob  : b", ""})
        EXPECT_NO_THROW(t.traiteligne(l));
    // "Bob  : b" must not leave a QCM answerer behind when no QCM is running.
    EXPECT_TRUE(t.DernierRepondantQcm.empty());
}

TEST(TraitementLigne, OutilsDeFormes) {
    EXPECT_EQ(SansHorodatage("(14:02) Bob  : x"), "Bob  : x");
    // Only a digits-and-colon time in brackets is stripped; "(a:b)" stays.
    EXPECT_EQ(SansHorodatage("(a:b) Bob  : x"), "(a:b) Bob  : x");
    EXPECT_TRUE(QueDesLettresDansMot("Maison"));
    EXPECT_TRUE(QueDesLettresDansMot(""));
    // The empty word and "@B" both count as letters only, while "-" and the cp1252 "é" fail.
    EXPECT_TRUE(QueDesLettresDansMot("@B"));
    EXPECT_FALSE(QueDesLettresDansMot("mai-on"));
    EXPECT_FALSE(QueDesLettresDansMot("éclair"_cp));
    // The first word after "!raz" and all that follows become "****"; with nothing after the
    // command, the line is unchanged.
    EXPECT_EQ(MasqueMotDePasse("Bob  : !raz x y", "!"), "Bob  : !raz ****");
    EXPECT_EQ(MasqueMotDePasse("Bob  : !RAZ", "!"), "Bob  : !RAZ");
    EXPECT_EQ(MasqueMotDePasse("Bob  : rien", "!"), "Bob  : rien");
}

} // namespace
