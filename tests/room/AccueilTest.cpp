// The greeting of entrants, on the stand-in chat client in virtual time, with a recording player.
#include "room/Accueil.h"

#include "core/Ini.h"
#include "platform/Cp1252.h"
#include "room/Historique.h"
#include "room/TraitementLigne.h"
#include "support/AppliTemp.h"
#include "support/BancSalle.h"
#include "support/Outils.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

using namespace zq;

namespace {

using test::Cp;
using test::Strings;
using Pauses = std::vector<int>;

// Test double for the greeting's follow-ups. It answers the admin-pause and vote questions from
// two plain flags, and records each nick handed to TraiteEntreeVote instead of acting on it.
struct SuitesEnregistrees final : SuitesAccueil {
    bool JeuxPausesParAdmin() const override { return parAdmin; }
    bool VoteEnCours() const override { return vote; }
    void TraiteEntreeVote(const std::string& pseudo) override { entreesVote.push_back(pseudo); }
    bool parAdmin = false;
    bool vote = false;
    Strings entreesVote;
};

// One journal of what the room, the talk button and the player saw, in the order it happened.
struct Entrees {
    // The rights file makes Opi an operator and Boss an owner. The room and robot names are fixed
    // so the expected texts can contain "Salon x".
    Entrees() {
        appli.Ecrit("rights.txt", "[Oprs]\r\n1=Opi\r\n[Owners]\r\n1=Boss\r\n");
        droits.LitDroits();
        banc.Attache();
        banc.etat.NomSalle = "Salon x";
        banc.etat.PseudoRobot = "Zen";
        // Client lists of sends and talk-button presses are cumulative. The two cursors make each
        // new send or press enter the journal exactly once, in the order the observer sees them.
        banc.client.PoseObservateur([this] {
            const auto& envois = banc.client.Envois();
            while (envoisVus_ < envois.size()) journal.push_back(envois[envoisVus_++].texte);
            while (microVus_ < banc.client.PressionsMicro().size()) ++microVus_, journal.push_back("micro");
        });
        // A play the greeting waits for is journaled as "son attendu", any other play as "son".
        son.PoseObservateur([this] { journal.push_back(son.Lectures().back().attendre ? "son attendu" : "son"); });
    }

    // Lines are converted from UTF-8 to CP1252 before the greeting sees them, matching the
    // expected journals, which Cp converts the same way.
    void Entre(const std::string& ligneUtf8) { accueil.TraiteEntree(Utf8VersCp1252(ligneUtf8)); }
    const Pauses& PausesFaites() const { return banc.sommeil.Pauses(); }
    // Clears only the journal and the recorded pauses. The observer cursors keep their place, so
    // later sends are still journaled once.
    void Oublie() {
        journal.clear();
        banc.sommeil.Efface();
    }

    test::AppliTemp appli;
    test::BancSalle banc;
    Droits droits;
    VeilleSalle veille;
    LecteurSonEnregistreur son;
    ReglagesAccueil reglages;
    SuitesEnregistrees suites;
    // Declared after every member it takes by reference, so all of them are constructed before it.
    AccueilEntrants accueil{banc.services, banc.poignees, banc.etat, banc.textes, banc.sortie,
                            droits,        veille,        son,       reglages,    suites};
    Strings journal;

private:
    std::size_t envoisVus_ = 0, microVus_ = 0;
};

// The exact standard greeting for Bob in "Salon x", spacing included.
const std::string kStandard = " (*) Bob,  bienvenue dans Salon x! (*)";

// One scenario: a name, a setup applied to a fresh Entrees, the expected journal in UTF-8, and the
// expected virtual sleeps in order.
struct CasReglages {
    const char* nom;
    std::function<void(Entrees&)> prepare;
    Strings journal; // UTF-8
    Pauses pauses;
};

TEST(Accueil, ChaqueReglageDonneSesEnvoisDansLOrdre) {
    // Each case uses a new Entrees, so no setting, journal or pause carries over. The defaults
    // give the standard greeting alone, with sleeps of 150 then 500 ms.
    const std::vector<CasReglages> cas = {
        {"standard only (the defaults)", [](Entrees&) {}, {kStandard}, {150, 500}},
        {"public and standard: only the public text",
         [](Entrees& e) {
             e.reglages.AvecAccueilPublic = true;
             // Every $N becomes the nick and every $R the room, so "Salut $N, bienvenue sur $R
             // ($N)" yields "Salut Bob, bienvenue sur Salon x (Bob)". The public text replaces the
             // standard greeting rather than adding to it.
             e.reglages.TexteAccueilPublic = "Salut $N, bienvenue sur $R ($N)";
         },
         {"Salut Bob, bienvenue sur Salon x (Bob)"},
         {150, 500}},
        {"public on with no text: the standard one",
         [](Entrees& e) { e.reglages.AvecAccueilPublic = true; },
         {kStandard},
         {150, 500}},
        {"public text but switch off: the standard one",
         [](Entrees& e) { e.reglages.TexteAccueilPublic = "Salut $N"; },
         {kStandard},
         {150, 500}},
        {"room not known",
         [](Entrees& e) { e.banc.etat.NomSalle = "nom inconnu"; },
         {" (*) Bob,  bienvenue dans notre room ! (*)"},
         {150, 500}},
        {"nothing on", [](Entrees& e) { e.reglages.AvecAccueilStandard = false; }, {}, {}},
        {"private welcome",
         [](Entrees& e) {
             e.reglages.AvecAccueilStandard = false;
             e.reglages.AvecAccueilPrive = true;
             // The private welcome goes out as a /msg to the entrant and takes sleeps of 250 then
             // 1000 ms.
             e.reglages.TexteAccueilPrive = "Coucou $N, ici $R";
         },
         {"/msg Bob Coucou Bob, ici Salon x"},
         {250, 1000}},
        {"private welcome without text: no empty message",
         [](Entrees& e) {
             e.reglages.AvecAccueilStandard = false;
             // Switched on but with no text, it sends nothing and sleeps nothing.
             e.reglages.AvecAccueilPrive = true;
         },
         {},
         {}},
        {"red alert",
         [](Entrees& e) { e.reglages.AvecAccueilStandard = false, e.reglages.SonneRouge = true; },
         {"/msg 'W'  Entrée de Bob ! /ding"},
         {150}},
        {"green alert",
         [](Entrees& e) { e.reglages.AvecAccueilStandard = false, e.reglages.SonneVert = true; },
         {"/msg 'OP'  Entrée de Bob ! /ding"},
         {150}},
        {"both alerts",
         [](Entrees& e) {
             e.reglages.AvecAccueilStandard = false;
             // The two alerts merge into one message to 'WOP'. The single-flag cases show red adds
             // W and green adds OP.
             e.reglages.SonneRouge = e.reglages.SonneVert = true;
         },
         {"/msg 'WOP'  Entrée de Bob ! /ding"},
         {150}},
        {"sound in the room: talk button held around a blocking play",
         [](Entrees& e) { e.reglages.AvecAccueilStandard = false, e.reglages.AvecSonSalle = true; },
         {"micro", "son attendu", "micro"},
         {100, 100}},
        {"sound in the room wins over the PC",
         [](Entrees& e) {
             e.reglages.AvecAccueilStandard = false;
             // With both sound flags on, only the room sound happens: talk button pressed, a
             // waited play, then pressed again.
             e.reglages.AvecSonSalle = e.reglages.AvecSonPC = true;
         },
         {"micro", "son attendu", "micro"},
         {100, 100}},
        {"sound in the room while the chat windows are disabled: none",
         [](Entrees& e) {
             e.reglages.AvecAccueilStandard = false;
             e.reglages.AvecSonSalle = e.reglages.AvecSonPC = true;
             e.banc.client.ActiveMicro(false);
             // With the chat windows disabled the room sound is skipped entirely. The journal is
             // cleared so only what the entry produces is compared.
             e.journal.clear();
         },
         {},
         {}},
        {"sound on the PC, even while the chat windows are disabled",
         [](Entrees& e) {
             e.reglages.AvecAccueilStandard = false;
             e.reglages.AvecSonPC = true;
             e.banc.client.ActiveMicro(false);
             // The PC sound still plays, not waited for and with no sleep.
             e.journal.clear();
         },
         {"son"},
         {}},
        {"everything, in its order",
         [](Entrees& e) {
             auto& r = e.reglages;
             // The expected journal fixes the overall order: public text, private text, room
             // sound, alert, personal greetings (public, then private), pause notice. The vote
             // reminder goes through suites, not the journal. The pauses are the single-feature
             // sequences laid end to end. The personal greetings add 150, 700, 250, 700, and the
             // vote reminder adds the final 500.
             r.AvecAccueilPublic = r.AvecAccueilPrive = r.AvecSonSalle = r.SonneRouge = true;
             r.TexteAccueilPublic = "Salut $N";
             r.TexteAccueilPrive = "Psst $N";
             r.AvecSalutPublic = r.AvecSalutPrive = true;
             e.appli.Ecrit("salutperso.txt", "[Pseudo]\r\n1=bob\r\n2=Bob\r\n[Annonce]\r\n1=Re $N\r\n2=Chut\r\n"
                                             "[Mode]\r\n1=Public\r\n2=Perso\r\n");
             // The personal greetings are loaded by this call, so it must come after the file is
             // written.
             e.accueil.LitSalutsPerso();
             e.veille.JeuxEnPause = true;
             e.suites.vote = true;
         },
         {"Salut Bob", "/msg Bob Psst Bob", "micro", "son attendu", "micro", "/msg 'W'  Entrée de Bob ! /ding",
          "Re Bob", "/msg Bob Chut", "Bob, les jeux sont en pause, tapez !play pour les relancer"},
         {150, 500, 250, 1000, 100, 100, 150, 150, 700, 250, 700, 500, 150, 500}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        Entrees e;
        c.prepare(e);
        // Every case uses the same entry line, so only the setup differs between them.
        e.Entre("Join: Bob");
        EXPECT_EQ(e.journal, Cp(c.journal));
        EXPECT_EQ(e.PausesFaites(), c.pauses);
    }
}

// With the PC sound on, the file played is dingdong.wav in the application folder.
// FichierSonEntree holds the same path.
TEST(Accueil, LeSonEstLeFichierDeLApplication) {
    Entrees e;
    e.reglages.AvecSonPC = true;
    e.Entre("Join: Bob");
    ASSERT_EQ(e.son.Lectures().size(), 1u);
    EXPECT_EQ(e.son.Lectures()[0].fichier, e.appli.Chemin() + "/dingdong.wav");
    EXPECT_EQ(e.accueil.FichierSonEntree, e.appli.Chemin() + "/dingdong.wav");
}

TEST(Accueil, UnMemeEntrantDeSuiteNEstSalueQuUneFois) {
    Entrees e;
    // An entrant is skipped only when it equals the last one greeted. "Join:  Bob " is trimmed to
    // Bob and skipped, while Bob after Eve is greeted again. That gives three greetings, and
    // DernierEntrant ends as Bob.
    for (const char* l : {"Join: Bob", "Join: Bob", "Join:  Bob ", "Join: Eve", "Join: Bob"}) e.Entre(l);
    EXPECT_EQ(e.journal, (Strings{kStandard, " (*) Eve,  bienvenue dans Salon x! (*)", kStandard}));
    EXPECT_EQ(e.accueil.DernierEntrant(), "Bob");
}

TEST(Accueil, LesDeuxFormesDeLigneDEntree) {
    Entrees e;
    // Both the English "Join:" and the French "Rejoint la salle :" forms are recognised, with or
    // without a blank before the nick.
    e.Entre("Rejoint la salle : Eve");
    e.Entre("Join: Bob");
    e.Entre("Rejoint la salle :Ann");
    EXPECT_EQ(e.journal,
              (Strings{" (*) Eve,  bienvenue dans Salon x! (*)", kStandard, " (*) Ann,  bienvenue dans Salon x! (*)"}));
}

TEST(Accueil, RienPourUneLigneSansEntrantOuPrivee) {
    Entrees e;
    e.reglages.SonneRouge = true;
    // An empty nick, or a join text inside a private-message line in either language, produces no
    // send and no pause, even with an alert on.
    for (const char* l : {"Join: ", "Rejoint la salle : ", "Private message from Bob: Join: Eve",
                          "Message privé de Bob: Rejoint la salle : Eve"})
        e.Entre(l);
    EXPECT_TRUE(e.journal.empty());
    EXPECT_TRUE(e.PausesFaites().empty());
}

TEST(Accueil, UnOwnerRecoitLeModeDEmploiMemeSansAucunAccueil) {
    Entrees e;
    e.reglages.AvecAccueilStandard = false;
    e.reglages.AdresseModeEmploi = "http://127.0.0.1/aide";
    // The manual link is sent privately to an owner even with no greeting enabled. "boss" matches
    // the owner Boss regardless of case, while the operator Opi gets nothing. Only the owner's
    // message accounts for the 250 and 500 ms sleeps.
    e.Entre("Join: boss");
    e.Entre("Join: Opi");
    EXPECT_EQ(e.journal,
              Cp({"/msg boss Bienvenue, boss mode d'emploi complet disponible ici : <a>http://127.0.0.1/aide</a>"}));
    EXPECT_EQ(e.PausesFaites(), (Pauses{250, 500}));
}

TEST(Accueil, AvisDePauseSelonQuiAArreteLesJeux) {
    for (const bool parAdmin : {false, true}) {
        SCOPED_TRACE(parAdmin);
        Entrees e;
        e.reglages.AvecAccueilStandard = false;
        e.veille.JeuxEnPause = true;
        // The notice's wording depends only on JeuxPausesParAdmin. Either way it costs sleeps of
        // 500 then 150 ms.
        e.suites.parAdmin = parAdmin;
        e.Entre("Join: Bob");
        EXPECT_EQ(e.journal,
                  Cp({parAdmin ? "Bob, les jeux sont en pause, arrêtés par un admin. Demandez lui pour les relancer !"
                               : "Bob, les jeux sont en pause, tapez !play pour les relancer"}));
        EXPECT_EQ(e.PausesFaites(), (Pauses{500, 150}));
    }
}

TEST(Accueil, RappelDuVoteEnCours) {
    Entrees e;
    e.reglages.AvecAccueilStandard = false;
    // With no vote running, Bob is not passed on. Once VoteEnCours is true, Eve is handed to
    // TraiteEntreeVote and a single 500 ms sleep follows.
    e.Entre("Join: Bob");
    EXPECT_TRUE(e.suites.entreesVote.empty());
    e.suites.vote = true;
    e.Entre("Join: Eve");
    EXPECT_EQ(e.suites.entreesVote, Strings{"Eve"});
    EXPECT_EQ(e.PausesFaites(), Pauses{500});
}

struct Saluts : Entrees {
    Saluts() {
        // Written as the editor writes it: "=" of a nick kept as "µ"; section names in any case.
        appli.Ecrit("salutperso.txt", Utf8VersCp1252("[pseudo]\r\n1=jeanµluc\r\n2=Bob\r\n3=BOB\r\n4=bob\r\n5=Ann\r\n"
                                                     "[Annonce]\r\n1=Salut $N de $R\r\n2=Public 1\r\n3=Privé\r\n"
                                                     "4=Public 2\r\n5=Rien\r\n"
                                                     "[mode]\r\n1=Public\r\n2=Public\r\n3=Perso\r\n4=Public\r\n"
                                                     "5=Autre\r\n"));
        accueil.LitSalutsPerso();
        // The standard greeting is off, so the journal holds only personal greetings.
        reglages.AvecAccueilStandard = false;
    }
};

TEST(Accueil, SalutsPersonnalises) {
    struct Cas {
        const char* nom;
        bool enPublic, enPrive;
        const char* pseudo;
        Strings journal;
    };
    // Nicks match regardless of case. "bOb" hits entries 2, 3 and 4, but only the first Public
    // entry (2) and the first Perso entry (3) are sent, and entry 4 is never used. Ann's unknown
    // mode sends nothing.
    const std::vector<Cas> cas = {
        {"nick with =", true, true, "Jean=Luc", {"Salut Jean=Luc de Salon x"}},
        {"first public entry, then the private one", true, true, "bOb", {"Public 1", "/msg bOb Privé"}},
        {"public only", true, false, "Bob", {"Public 1"}},
        {"private only", false, true, "Bob", {"/msg Bob Privé"}},
        {"both off", false, false, "Bob", {}},
        {"unknown mode", true, true, "Ann", {}},
        {"no entry", true, true, "Eve", {}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        Saluts s;
        s.reglages.AvecSalutPublic = c.enPublic;
        s.reglages.AvecSalutPrive = c.enPrive;
        s.Entre(std::string("Join: ") + c.pseudo);
        EXPECT_EQ(s.journal, Cp(c.journal));
    }
}

TEST(Accueil, LectureDesSalutsPersonnalises) {
    Saluts s;
    EXPECT_FALSE(s.accueil.SansSalutPerso());
    ASSERT_EQ(s.accueil.NbSalutPerso(), 5);
    // Nicks are stored uppercased with "µ" turned back into "=". Index 2 is the third entry, BOB.
    EXPECT_EQ(s.accueil.TabSalutPerso()[0], (SalutPerso{"JEAN=LUC", "Salut $N de $R", "Public"}));
    EXPECT_EQ(s.accueil.TabSalutPerso()[2], (SalutPerso{"BOB", Utf8VersCp1252("Privé"), "Perso"}));

    // The list ends at the first empty nick.
    s.appli.Ecrit("salutperso.txt", "[Pseudo]\r\n1=A\r\n2=\r\n3=C\r\n[Annonce]\r\n1=x\r\n3=z\r\n");
    // The list stops at the first empty nick, so the C entry after it is never read.
    s.accueil.LitSalutsPerso();
    EXPECT_EQ(s.accueil.NbSalutPerso(), 1);

    // A file without entries, then none at all: no greetings.
    s.appli.Ecrit("salutperso.txt", "[Annonce]\r\n1=x\r\n");
    // A file with no [Pseudo] section and a missing file both leave zero entries. Greeting Bob
    // then sends nothing, even with public greetings on.
    s.accueil.LitSalutsPerso();
    EXPECT_TRUE(s.accueil.SansSalutPerso());
    EXPECT_EQ(s.accueil.NbSalutPerso(), 0);
    std::remove((s.appli.Fichier("salutperso.txt")).c_str());
    s.accueil.LitSalutsPerso();
    EXPECT_TRUE(s.accueil.SansSalutPerso());
    s.reglages.AvecSalutPublic = true;
    s.Entre("Join: Bob");
    EXPECT_TRUE(s.journal.empty());
}

TEST(Accueil, UnFichierEcritALaMainDePlusDe200SalutsEstCoupe) {
    Entrees e;
    std::string pseudos = "[Pseudo]\r\n", annonces = "[Annonce]\r\n", modes = "[Mode]\r\n";
    for (int i = 1; i <= 230; ++i) {
        const std::string n = std::to_string(i);
        pseudos += n + "=U" + n + "\r\n";
        annonces += n + "=Salut " + n + "\r\n";
        modes += n + "=Public\r\n";
    }
    e.appli.Ecrit("salutperso.txt", pseudos + annonces + modes);
    e.accueil.LitSalutsPerso();
    // 230 entries are written but only MaxSalutsPerso are kept. Since U200 is greeted and U201 is
    // not, the cap is 200.
    EXPECT_EQ(e.accueil.NbSalutPerso(), AccueilEntrants::MaxSalutsPerso);
    e.reglages.AvecAccueilStandard = false;
    e.reglages.AvecSalutPublic = true;
    e.Entre("Join: U200");
    e.Entre("Join: U201");
    EXPECT_EQ(e.journal, Strings{"Salut 200"});
}

TEST(Accueil, TextesDAccueilLusAuDemarrage) {
    Entrees e;
    e.reglages.TexteAccueilPublic = "ancien";
    e.reglages.TexteAccueilPrive = "ancien";
    // With neither file present, both texts are cleared rather than kept.
    e.accueil.LitTextesAccueil();
    EXPECT_EQ(e.reglages.TexteAccueilPublic, "");
    EXPECT_EQ(e.reglages.TexteAccueilPrive, "");

    e.appli.Ecrit("msgaccueil.txt", "[Texte]\r\n1=Bonjour, $N = ami\r\n");
    e.appli.Ecrit("MsgPerso.txt", "[Texte]\r\n1=Psst $N\r\n");
    e.accueil.LitTextesAccueil();
    // Key 1 of [Texte] is read from msgaccueil.txt for the public text and from MsgPerso.txt for
    // the private one. Everything after the first "=" is kept, including the later " = ami".
    EXPECT_EQ(e.reglages.TexteAccueilPublic, "Bonjour, $N = ami");
    EXPECT_EQ(e.reglages.TexteAccueilPrive, "Psst $N");

    // An empty private text: its file goes; an empty public text keeps its file.
    e.appli.Ecrit("msgaccueil.txt", "[Texte]\r\n1=\r\n");
    e.appli.Ecrit("MsgPerso.txt", "[Texte]\r\n2=autre\r\n");
    // The private file has no key 1, so its text is empty and the file is removed. The public key
    // 1 is empty, yet that file stays.
    e.accueil.LitTextesAccueil();
    EXPECT_EQ(e.reglages.TexteAccueilPublic, "");
    EXPECT_EQ(e.reglages.TexteAccueilPrive, "");
    EXPECT_TRUE(FichierExiste(e.appli.Fichier("msgaccueil.txt")));
    EXPECT_FALSE(FichierExiste(e.appli.Fichier("msgperso.txt")));
}

// The platform's join lines, in both languages of the stand-in, through the line processor.
TEST(Accueil, EntreesDuClientParLeTraitementDesLignes) {
    // Covers both client languages, with and without timestamps, so the line processor must
    // recognise every form of join line.
    for (const auto langue : {LangueClient::Anglais, LangueClient::Francais}) {
        for (const bool horodate : {false, true}) {
            SCOPED_TRACE(testing::Message() << (langue == LangueClient::Anglais ? "en" : "fr") << horodate);
            Entrees e;
            e.banc.client.Reglages().langue = langue;
            e.banc.client.Reglages().horodatage = horodate;
            ReglagesSalle reglagesSalle;
            zq::Historique historique{e.banc.horloge, reglagesSalle, e.banc.etat};
            Aiguillage aiguillage;
            aiguillage.accueil = &e.accueil;
            TraitementLigne traitement{e.banc.etat, reglagesSalle, historique, aiguillage};
            // Only the newest client line is fed to the processor after each action.
            const auto traite = [&] { traitement.traiteligne(e.banc.client.Lignes().back()); };

            e.banc.client.Entre("Eve");
            traite();
            e.banc.client.DitPublic("Bob", "Join: Ann");
            traite();
            e.banc.client.Entre("Eve");
            traite();
            // Bob saying "Join: Ann" publicly is not a join, so the last entrant stays Eve. Her
            // second entry is therefore not greeted.
            EXPECT_EQ(e.journal, Strings{" (*) Eve,  bienvenue dans Salon x! (*)"});
        }
    }
}

} // namespace
