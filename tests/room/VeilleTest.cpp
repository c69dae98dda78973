#include "room/Veille.h"

#include "integration/AiguillageEnregistre.h"
#include "room/Attachement.h"
#include "room/LectureSalle.h"
#include "support/AppliTemp.h"
#include "support/BancSalle.h"

#include <gtest/gtest.h>

#include <functional>

using namespace zq;

namespace {

using Lignes = std::vector<std::string>;

struct SondeMuette final : SondeHote {
    void Demarre(const std::string&, int, std::function<void(const std::string&)>) override {}
};

struct PauseEnregistree final : PauseJeuxSalle {
    void PauseAutomatique() override {
        ++pauses;
        enPauseAuMoment = veille ? veille->JeuxEnPause : false;
    }
    VeilleSalle* veille = nullptr;
    int pauses = 0;
    bool enPauseAuMoment = false;
};

// The watchdog and the reading loop of a robot attached to the stand-in client, in virtual time.
struct BancVeille {
    explicit BancVeille(ReglagesClientChat r = {}) : banc(std::move(r)) {
        banc.Attache();
        banc.poignees.hWndFenetreChoisie = banc.client.hPanneau();
        rec.Branche(aiguillage);
        lecture.InitialiseJour();
        pause.veille = &veille;
    }
    // Seconds of running robot: the watchdog, the reading loop and the output queue.
    void Marche(int secondes) {
        veilleur.ControleConnecte().SetEnabled(true);
        lecture.BouclesansFAC().SetEnabled(true);
        banc.ordonnanceur.Avance(static_cast<std::int64_t>(secondes) * 1000);
    }
    Lignes File() {
        Lignes l;
        for (int i = 1; i <= banc.sortie.IndexFileEnvoi; ++i)
            l.push_back(banc.sortie.FileEnvoi[static_cast<std::size_t>(i)]);
        return l;
    }

    test::AppliTemp appli;
    test::BancSalle banc;
    ReglagesSalle reglagesSalle;
    VeilleSalle veille;
    Historique historique{banc.horloge, reglagesSalle, banc.etat};
    Aiguillage aiguillage;
    test::AiguillageEnregistre rec;
    LectureSalle lecture{banc.services, banc.poignees, banc.sortie, reglagesSalle,
                         veille,        historique,    aiguillage,  [](const std::string&) {}};
    SondeMuette sonde;
    Attachement attache{banc.services, banc.poignees, banc.etat, banc.textes, banc.sortie, sonde, "ID42"};
    ReglagesVeille reglages;
    PauseEnregistree pause;
    Lignes rapports;
    Veille veilleur{banc.services, banc.poignees, banc.etat,
                    veille,        banc.sortie,   attache,
                    reglages,      pause,         [this](const std::string& r) { rapports.push_back(r); }};
};

ReglagesClientChat SansEcho() {
    ReglagesClientChat r;
    r.echoRobot = false;
    return r;
}

} // namespace

// A line the robot sent that never shows up makes the link dead after 76 counted seconds; the
// line showing up at last brings it back.
TEST(Veille, LienMortSansEchoPuisRetabli) {
    BancVeille v(SansEcho());
    v.banc.sortie.EnvoiTexteSalon("Bonjour la salle");
    v.Marche(75);
    EXPECT_EQ(v.veille.CompteurVeille, 75);
    EXPECT_TRUE(v.veilleur.LiaisonChatOk);
    v.Marche(1);
    EXPECT_FALSE(v.veilleur.LiaisonChatOk);
    v.Marche(30);
    EXPECT_EQ(v.veille.CompteurVeille, 76); // a dead link stops counting
    EXPECT_FALSE(v.veilleur.LiaisonChatOk);

    v.banc.client.AjouteLigneBrute("Robot  : Bonjour la salle");
    v.Marche(1);
    EXPECT_EQ(v.veille.CompteurVeille, 0);
    EXPECT_TRUE(v.banc.sortie.DernierTexteEnvoye.empty());
    EXPECT_TRUE(v.veilleur.LiaisonChatOk);
    EXPECT_FALSE(v.banc.etat.FenetreChatPerdue);
}

TEST(Veille, LienVivantQuandLeRobotSeVoit) {
    BancVeille v;
    for (int i = 0; i < 10; ++i) {
        v.banc.sortie.EnvoiTexteSalon("ligne " + std::to_string(i));
        v.Marche(20);
    }
    EXPECT_TRUE(v.veilleur.LiaisonChatOk);
    EXPECT_EQ(v.veille.CompteurVeille, 0);
}

// The idle pause's own announcement is never cleared while paused; a long pause must not read as
// a dead link.
TEST(Veille, UneLonguePauseNeTuePasLeLien) {
    BancVeille v;
    v.reglages = {true, 300};
    v.Marche(301);
    ASSERT_TRUE(v.veille.JeuxEnPause);
    v.Marche(600);
    EXPECT_EQ(v.banc.sortie.DernierTexteEnvoye, "(*) Jeux arrêtés par suite d'inactivité. (*)"_cp);
    EXPECT_TRUE(v.veilleur.LiaisonChatOk);
    EXPECT_LT(v.veille.CompteurVeille, Veille::SeuilVeille);
}

// The idle pause happens even with no game running, is announced once and not again while paused.
TEST(Veille, PauseDInactivite) {
    struct Cas {
        const char* nom;
        bool avec;
        int delai;
        int secondes;
        int pauses;
    };
    const std::vector<Cas> cas = {
        {"arret auto off", false, 300, 2000, 0},
        {"juste au delai", true, 300, 300, 0},
        {"une seconde de plus", true, 300, 301, 1},
        {"longtemps apres", true, 300, 2000, 1},
    };
    for (const Cas& c : cas) {
        BancVeille v;
        v.reglages = {c.avec, c.delai};
        for (int i = 0; i < c.secondes; ++i) v.veilleur.ControleConnecte_Timer();
        EXPECT_EQ(v.pause.pauses, c.pauses) << c.nom;
        EXPECT_EQ(v.veille.JeuxEnPause, c.pauses > 0) << c.nom;
        const Lignes annonces = c.pauses ? Lignes{"(*) Jeux arrêtés par suite d'inactivité. (*)"_cp} : Lignes{};
        EXPECT_EQ(v.File(), annonces) << c.nom;
        if (c.pauses || !c.avec) {
            EXPECT_EQ(v.veille.CompteurInactivite, 0) << c.nom;
        }
        if (c.pauses) {
            EXPECT_TRUE(v.pause.enPauseAuMoment) << c.nom;
        }
    }
}

// A right answer (or "!PLAY") resets the idle count, which starts again from there.
TEST(Veille, ActiviteRetardeLaPause) {
    BancVeille v;
    v.reglages = {true, 300};
    for (int i = 0; i < 250; ++i) v.veilleur.ControleConnecte_Timer();
    v.veille.CompteurInactivite = 0;
    for (int i = 0; i < 300; ++i) v.veilleur.ControleConnecte_Timer();
    EXPECT_EQ(v.pause.pauses, 0);
    v.veilleur.ControleConnecte_Timer();
    EXPECT_EQ(v.pause.pauses, 1);
}

TEST(Veille, FenetreDuChatPerdue) {
    struct Cas {
        const char* nom;
        std::function<void(test::BancSalle&)> change;
        bool perdue;
    };
    const std::vector<Cas> cas = {
        {"rien", [](test::BancSalle&) {}, false},
        {"texte detruit", [](test::BancSalle& b) { b.fenetres.DetruitFenetre(b.client.hTexte()); }, true},
        {"texte cache", [](test::BancSalle& b) { b.fenetres.MontreFenetre(b.client.hTexte(), false); }, true},
        {"panneau cache", [](test::BancSalle& b) { b.fenetres.MontreFenetre(b.client.hPanneau(), false); }, true},
        {"saisie detruite", [](test::BancSalle& b) { b.fenetres.DetruitFenetre(b.client.hSaisie()); }, true},
        {"boutons detruits",
         [](test::BancSalle& b) {
             while (const Hwnd h = b.fenetres.FindWindowEx(b.client.hPanneau(), 0, "Button"))
                 b.fenetres.DetruitFenetre(h);
         },
         true},
        {"panneau detruit", [](test::BancSalle& b) { b.fenetres.DetruitFenetre(b.client.hPanneau()); }, true},
        // Only the room text's visibility is watched.
        {"saisie cachee", [](test::BancSalle& b) { b.fenetres.MontreFenetre(b.client.hSaisie(), false); }, false},
    };
    for (const Cas& c : cas) {
        BancVeille v;
        v.veilleur.ControleConnecte_Timer();
        ASSERT_FALSE(v.banc.etat.FenetreChatPerdue) << c.nom;
        c.change(v.banc);
        v.veilleur.ControleConnecte_Timer();
        EXPECT_EQ(v.banc.etat.FenetreChatPerdue, c.perdue) << c.nom;
        EXPECT_EQ(v.veilleur.LiaisonChatOk, !c.perdue) << c.nom;
    }
}

// Once lost, the window stays lost until a new pick, even if the room text shows up again; the
// link is judged on the echo again.
TEST(Veille, FenetrePerdueLeReste) {
    BancVeille v;
    v.banc.fenetres.MontreFenetre(v.banc.client.hTexte(), false);
    v.veilleur.ControleConnecte_Timer();
    v.banc.fenetres.MontreFenetre(v.banc.client.hTexte(), true);
    v.veilleur.ControleConnecte_Timer();
    EXPECT_TRUE(v.banc.etat.FenetreChatPerdue);
    EXPECT_TRUE(v.veilleur.LiaisonChatOk);
}

TEST(Veille, RapportDuSiteEnvoyeUneFois) {
    BancVeille v;
    v.veilleur.ControleConnecte_Timer();
    EXPECT_TRUE(v.rapports.empty()); // address not known yet
    v.banc.etat.AdresseIPSite = "127.0.0.1";
    for (int i = 0; i < 5; ++i) v.veilleur.ControleConnecte_Timer();
    EXPECT_EQ(v.rapports, Lignes{"INFOSITE%ID42%NC%127.0.0.1"});
    EXPECT_TRUE(v.banc.etat.InfoSiteEnvoyee);
}

// The lock of a personal-list choice lasts one second, even across midnight.
TEST(VerrouClic, UneSecondeMemeAMinuit) {
    for (const QTime heure : {QTime(15, 0, 0), QTime(23, 59, 59, 600)}) {
        test::BancSalle banc;
        banc.horloge.Regle(QDateTime(QDate(2026, 3, 14), heure));
        VerrouClic verrou{banc.horloge, banc.ordonnanceur};
        EXPECT_FALSE(verrou.ClicVerrouille());
        verrou.Verrouille();
        EXPECT_TRUE(verrou.ClicVerrouille());
        banc.horloge.Avance(500);
        verrou.Timerbloqueclic_Timer();
        EXPECT_TRUE(verrou.ClicVerrouille()) << heure.toString().toStdString();
        banc.ordonnanceur.Avance(1000);
        EXPECT_FALSE(verrou.ClicVerrouille()) << heure.toString().toStdString();
        EXPECT_FALSE(verrou.Timerbloqueclic().Enabled());
    }
}
