// The poll on a real Votes.mdb in a temporary application folder, in virtual time: the private
// answers to VOTE, CHOIX<n> and VOIR byte for byte, one vote per nickname whatever its case or its
// characters, the entrants' reminder, and votes kept across a restart.
#include "room/Sondage.h"

#include "platform/BaseDonnees.h"
#include "platform/Cp1252.h"
#include "platform/SchemaBases.h"
#include "support/AppliTemp.h"
#include "support/BancSalle.h"
#include "support/Outils.h"

#include <gtest/gtest.h>

using namespace zq;

namespace {

using test::Strings;

// These texts are in UTF-8, and Envois converts each send back from CP1252 before it is compared
// with them.
const std::string kPasDeVote = "(st) Il n'y a pas de vote en cours, désolé ! (st)";
const std::string kTexteVote = "Vote en cours : Quel jeu ?\r\n1: Quiz\r\n2: Motus\r\n";
const std::string kMerci =
    "(y) Votre vote a été pris en compte, merci! Tapez !VOIR pour voir les résultats actuels (y)";
const std::string kSyntaxe = "(st) Erreur ! Syntaxe !CHOIX1 ou !CHOIX2 ou !CHOIX3 ou !CHOIX4 ou !CHOIX5 (st)";

// Creates a fresh Votes.mdb with the votes schema in the temporary folder. The robot's nickname is
// set before Attache, and a creation failure is reported through the EXPECT.
struct Banc {
    Banc() {
        banc.etat.PseudoRobot = "Robot";
        banc.Attache();
        auto ouverture = BaseDonnees::Cree(appli.Fichier("Votes.mdb"));
        EXPECT_TRUE(ouverture.base) << ouverture.erreur;
        schema::CreeSchemaVotes(*ouverture.base);
        // sondage is built from *base, so base has to be reset after sondage, as the restart test
        // does.
        base = std::move(ouverture.base);
        sondage = std::make_unique<Sondage>(*base, banc.sortie, banc.services);
    }
    // A poll as the poll editor stores it, running.
    void Pose(const std::string& question, const Strings& reponses) {
        // The question and the five answers are stored in CP1252. reponses.at throws if fewer than
        // five answers are given.
        base->Execute("INSERT INTO Objetduvote(Question, Reponse1, Reponse2, Reponse3, Reponse4, Reponse5) "
                      "VALUES(?1, ?2, ?3, ?4, ?5, ?6)",
                      {Utf8VersCp1252(question), Utf8VersCp1252(reponses.at(0)), Utf8VersCp1252(reponses.at(1)),
                       Utf8VersCp1252(reponses.at(2)), Utf8VersCp1252(reponses.at(3)), Utf8VersCp1252(reponses.at(4))});
        // The running flag and the vote text are set by hand. LitObjetVote reads back the row just
        // inserted and is dereferenced without a check.
        sondage->VoteEnCours = true;
        sondage->TexteVote = Sondage::ConstruitTexteVote(*sondage->LitObjetVote());
    }
    void PoseQuelJeu() { Pose("Quel jeu ?", {"Quiz", "Motus", "", "", ""}); }
    void Choix(const std::string& pseudoUtf8, const std::string& motCle) {
        sondage->Choix(Utf8VersCp1252(pseudoUtf8), motCle);
    }
    // The sends are cleared after each call, so every check sees only what was sent since the
    // previous Envois.
    Strings Envois() {
        Strings t;
        for (const auto& s : banc.TextesEnvoyes()) t.push_back(Cp1252VersUtf8(s));
        banc.client.EffaceEnvois();
        return t;
    }
    long NbVotants() { return static_cast<long>(base->PremiereLigne("SELECT COUNT(*) FROM Votants")->Entier(0)); }

    test::AppliTemp appli;
    test::BancSalle banc;
    std::unique_ptr<BaseDonnees> base;
    std::unique_ptr<Sondage> sondage;
};

// Builds the private-message form in which every poll reply is sent.
std::string Prive(const std::string& pseudo, const std::string& texte) { return "/msg " + pseudo + " " + texte; }

TEST(Sondage, SansVoteEnCours) {
    Banc b;
    b.sondage->Vote("Bob");
    b.Choix("Bob", "CHOIX1");
    b.sondage->Voir("Bob");
    EXPECT_EQ(b.Envois(), (Strings{Prive("Bob", kPasDeVote), Prive("Bob", kPasDeVote), Prive("Bob", kPasDeVote)}));
    // Each refusal is followed by a single pause of 250.
    EXPECT_EQ(b.banc.sommeil.Pauses(), (std::vector<int>{250, 250, 250}));
    EXPECT_EQ(b.NbVotants(), 0);
    // A poll that is stored but stopped answers the same.
    b.PoseQuelJeu();
    // A stored poll whose flag is off is refused in the same way and records nothing.
    b.sondage->VoteEnCours = false;
    b.Choix("Bob", "CHOIX1");
    EXPECT_EQ(b.Envois(), Strings{Prive("Bob", kPasDeVote)});
    EXPECT_EQ(b.NbVotants(), 0);
}

// With the flag on but no Objetduvote row, replies fall back to the no-poll refusal.
TEST(Sondage, VoteEnCoursSansObjetEnregistre) {
    Banc b;
    b.sondage->VoteEnCours = true;
    b.Choix("Bob", "CHOIX1");
    b.sondage->Voir("Bob");
    EXPECT_EQ(b.Envois(), (Strings{Prive("Bob", kPasDeVote), Prive("Bob", kPasDeVote)}));
    EXPECT_EQ(b.NbVotants(), 0);
}

// Reponse[0] is unused and the answers are numbered 1 to 5. Empty answers are skipped but keep
// their numbers, so "d" stays at 4.
TEST(Sondage, TexteVoteListeLesReponsesRemplies) {
    ObjetVote o;
    o.Question = "Q";
    o.Reponse = {"", "a", "b", "", "d", ""};
    EXPECT_EQ(Sondage::ConstruitTexteVote(o), "Vote en cours : Q\r\n1: a\r\n2: b\r\n4: d\r\n");
    o.Reponse = {"", "a", "b", "c", "d", "e"};
    EXPECT_EQ(Sondage::ConstruitTexteVote(o), "Vote en cours : Q\r\n1: a\r\n2: b\r\n3: c\r\n4: d\r\n5: e\r\n");
}

struct CasChoix {
    const char* motCle;
    std::string reponse;
    long choixEnregistre; // 0: nothing recorded
};

// As the cases show, the choice is the keyword's last character and must be a digit from 1 to 5.
// "CHOIX12" ends in 2 and records choice 2, while "CHOIX1." ends in a dot and gets the syntax
// error. "CHOIX3" is well formed, but answer 3 is empty.
TEST(Sondage, PremierChoix) {
    const std::vector<CasChoix> table = {
        {"CHOIX1", kMerci, 1},
        {"CHOIX2", kMerci, 2},
        {"CHOIX12", kMerci, 2},
        {"CHOIX3", "(st) Ce choix n'est pas proposé, désolé ! (st)", 0},
        {"CHOIX5", "(st) Ce choix n'est pas proposé, désolé ! (st)", 0},
        {"CHOIX0", kSyntaxe, 0},
        {"CHOIX6", kSyntaxe, 0},
        {"CHOIX", kSyntaxe, 0},
        {"CHOIXA", kSyntaxe, 0},
        {"CHOIX1.", kSyntaxe, 0},
    };
    for (const auto& cas : table) {
        SCOPED_TRACE(cas.motCle);
        Banc b;
        b.PoseQuelJeu();
        b.Choix("Bob", cas.motCle);
        EXPECT_EQ(b.Envois(), Strings{Prive("Bob", cas.reponse)});
        // A first choice gets only the reply's 250 pause, while repeat voters also get a 500.
        EXPECT_EQ(b.banc.sommeil.Pauses(), std::vector<int>{250}) << "no pause after a first choice";
        const auto ligne = b.base->PremiereLigne("SELECT Pseudo, PseudoCle, DateVote, HeureVote, choix FROM Votants");
        ASSERT_EQ(ligne.has_value(), cas.choixEnregistre != 0);
        if (!ligne) continue;
        EXPECT_EQ(ligne->Texte(0), "Bob");
        // PseudoCle holds the nickname in upper case, which is what makes a second vote in another
        // case collide. The date and time come from the bench's virtual clock.
        EXPECT_EQ(ligne->Texte(1), "BOB");
        EXPECT_EQ(ligne->Texte(2), "14/03/2026");
        EXPECT_EQ(ligne->Texte(3), "12:00:00");
        EXPECT_EQ(ligne->Entier(4), cas.choixEnregistre);
    }
}

TEST(Sondage, UnSeulVoteParPseudo) {
    Banc b;
    b.PoseQuelJeu();
    b.Choix("Bob", "CHOIX2");
    // The clock is moved forward, yet the refusal quotes the original time, so the reply uses the
    // stored vote time.
    b.banc.horloge.Avance(3600000);
    b.banc.sommeil.Efface();
    b.Choix("Bob", "CHOIX1");
    // "BOB" with a bare "CHOIX" gets the already-voted reply instead of the syntax error. So the
    // repeat check runs before the keyword is parsed, and it ignores case.
    b.Choix("BOB", "CHOIX");
    const auto dejaPour = [](const std::string& p) {
        return Prive(p, "(st), " + p + "! Vous avez déjà voté le 14/03/2026 à 12:00:00 pour le choix 2.");
    };
    EXPECT_EQ(b.Envois(), (Strings{Prive("Bob", kMerci), dejaPour("Bob"), dejaPour("BOB")}));
    // Each repeat reply is followed by a pause of 250 and one of 500.
    EXPECT_EQ(b.banc.sommeil.Pauses(), (std::vector<int>{250, 500, 250, 500}));
    EXPECT_EQ(b.NbVotants(), 1);
}

TEST(Sondage, PseudosAccentuesEtApostrophes) {
    Banc b;
    b.PoseQuelJeu();
    b.Choix("élodie", "CHOIX1");
    // "ÉLODIE" matches "élodie", so the upper-casing of the key also covers accented letters.
    b.Choix("ÉLODIE", "CHOIX2");
    b.Choix("O'Neil", "CHOIX2");
    b.Choix("o'neil", "CHOIX1");
    // Quote characters are kept as part of the nickname, which is stored as a voter of its own.
    // That gives three rows in all.
    b.Choix("x' OR '1'='1", "CHOIX1");
    const Strings envois = b.Envois();
    ASSERT_EQ(envois.size(), 5u);
    EXPECT_EQ(envois[0], Prive("élodie", kMerci));
    EXPECT_EQ(envois[1].rfind(Prive("ÉLODIE", "(st), ÉLODIE! Vous avez déjà voté le "), 0), 0u);
    EXPECT_EQ(envois[2], Prive("O'Neil", kMerci));
    EXPECT_EQ(envois[3].substr(envois[3].size() - 16), "pour le choix 2.");
    EXPECT_EQ(envois[4], Prive("x' OR '1'='1", kMerci));
    EXPECT_EQ(b.NbVotants(), 3);
    // An entrant who has already voted, in any case, gets no reminder.
    b.sondage->TraiteEntreeVote("O'NEIL");
    EXPECT_TRUE(b.Envois().empty());
}

TEST(Sondage, VoteDonneLeTexteDuVote) {
    Banc b;
    b.PoseQuelJeu();
    b.sondage->Vote("Bob");
    b.Choix("Bob", "CHOIX1");
    b.banc.sommeil.Efface();
    // The Vote text ends with instructions before a vote and with the already-voted line after
    // one. The lookup ignores case.
    b.sondage->Vote("bob");
    EXPECT_EQ(b.Envois(),
              (Strings{Prive("Bob", kTexteVote + "Tapez !CHOIXx pour donner votre voix, où x est le numéro choisi. "
                                                 "Exemple: !CHOIX1 ou !CHOIX2 etc.."),
                       Prive("Bob", kMerci), Prive("bob", kTexteVote + "Vous vous êtes déjà exprimé sur ce vote.")}));
    // Only the second Vote's pauses remain after Efface: 250 and then 500.
    EXPECT_EQ(b.banc.sommeil.Pauses(), (std::vector<int>{250, 500}));
}

TEST(Sondage, VoirApresAvoirVote) {
    Banc b;
    b.PoseQuelJeu();
    // This early Voir is refused because no vote exists yet, and the later Envois discards that
    // reply.
    b.sondage->Voir("Ann");
    b.Choix("Ann", "CHOIX2");
    b.Choix("Bob", "CHOIX2");
    b.Choix("Cy", "CHOIX1");
    b.Envois();
    b.banc.sommeil.Efface();
    b.sondage->Voir("ANN");
    // The results list all five numbers with their counts, empty answers included. The question
    // follows the colon with no space.
    EXPECT_EQ(b.Envois(), Strings{Prive("ANN", "Résultats pour le moment :Quel jeu ?\r\n1: Quiz : 1\r\n2: Motus : 2\r\n"
                                               "3:  : 0\r\n4:  : 0\r\n5:  : 0\r\n")});
    EXPECT_EQ(b.banc.sommeil.Pauses(), (std::vector<int>{250, 500}));
}

TEST(Sondage, VoirAvantDeVoterEstRefuse) {
    Banc b;
    b.Pose("Couleur ?", {"Rouge", "Vert", "Bleu", "", "Noir"});
    b.sondage->Voir("Ann");
    EXPECT_EQ(b.Envois(), Strings{Prive("Ann", "(st), Ann! Vous devez d'abord voter avant de voir les résultats !!")});
    EXPECT_EQ(b.banc.sommeil.Pauses(), (std::vector<int>{250, 500}));
    b.Choix("Ann", "CHOIX5");
    b.Choix("Bob", "CHOIX4");
    b.sondage->Voir("Ann");
    EXPECT_EQ(b.Envois(), (Strings{Prive("Ann", kMerci), Prive("Bob", "(st) Ce choix n'est pas proposé, désolé ! (st)"),
                                   Prive("Ann", "Résultats pour le moment :Couleur ?\r\n1: Rouge : 0\r\n2: Vert : 0\r\n"
                                                "3: Bleu : 0\r\n4:  : 0\r\n5: Noir : 1\r\n")}));
}

TEST(Sondage, RappelAuxEntrantsQuiNOntPasVote) {
    Banc b;
    b.PoseQuelJeu();
    b.Choix("Bob", "CHOIX1");
    b.Envois();
    b.banc.sommeil.Efface();
    // A matching entrant in another case is skipped, and only the one who has not voted gets the
    // reminder.
    b.sondage->TraiteEntreeVote("bob");
    b.sondage->TraiteEntreeVote("Ann");
    EXPECT_EQ(b.Envois(), Strings{Prive("Ann", "(*)Ann, un vote est en cours. Tapez !VOTE pour obtenir l'objet du vote "
                                               "et les indications nécessaires. Merci. (*)")});
    EXPECT_EQ(b.banc.sommeil.Pauses(), (std::vector<int>{250, 500}));
}

TEST(Sondage, LesVotesSurviventAuRedemarrage) {
    Banc b;
    b.PoseQuelJeu();
    b.Choix("Bob", "CHOIX2");
    b.Envois();
    // sondage is reset before the base it uses, and the file is then reopened for reading and
    // writing.
    b.sondage.reset();
    b.base.reset();
    auto ouverture = BaseDonnees::Ouvre(b.appli.Fichier("Votes.mdb"), BaseDonnees::Acces::LectureEcriture);
    ASSERT_TRUE(ouverture.base) << ouverture.erreur;
    b.base = std::move(ouverture.base);
    b.sondage = std::make_unique<Sondage>(*b.base, b.banc.sortie, b.banc.services);
    // The running flag is set again on the new Sondage, and the earlier vote read from the file
    // still blocks a new one.
    b.sondage->VoteEnCours = true;
    b.Choix("Bob", "CHOIX1");
    const Strings envois = b.Envois();
    ASSERT_EQ(envois.size(), 1u);
    EXPECT_EQ(envois[0].substr(envois[0].size() - 16), "pour le choix 2.");
}

} // namespace
