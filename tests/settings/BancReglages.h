#pragma once
// The settings window's model over the real games, in a temporary application folder, in
// virtual time beside the stand-in chat client.
#include "core/Ini.h"
#include "games/BancMiniJeux.h"
#include "platform/Fichiers.h"
#include "platform/SchemaBases.h"
#include "settings/ModeleReglages.h"

#include <gtest/gtest.h>

namespace zq::test {

// The database is created and given the Motus schema inside its own block, so it is closed before
// being reopened read-only. A failed step is reported through EXPECT, but the returned pointer can
// then be null.
inline std::unique_ptr<BaseDonnees> BaseMotusVide(const AppliTemp& appli) {
    const std::string fichier = appli.Fichier(std::string(schema::kFichierMotus));
    {
        auto cree = BaseDonnees::Cree(fichier);
        EXPECT_TRUE(cree.base) << cree.erreur;
        schema::CreeSchemaMotus(*cree.base);
    }
    auto ouverture = BaseDonnees::Ouvre(fichier, BaseDonnees::Acces::LectureSeule);
    EXPECT_TRUE(ouverture.base) << ouverture.erreur;
    return std::move(ouverture.base);
}

// The poll's state and the chat link's verdict kept in plain fields the tests read.
struct VoteDuBanc final : EtatVote {
    // Both fields are references to bench members, so tests read the poll's state straight from
    // BancReglages.
    VoteDuBanc(bool& enCours, std::string& texte) : enCours_(enCours), texte_(texte) {}
    bool EnCours() const override { return enCours_; }
    void MetEnCours(bool enCours) override { enCours_ = enCours; }
    void MetTexte(const std::string& texte) override { texte_ = texte; }
    bool& enCours_;
    std::string& texte_;
};

struct LiaisonDuBanc final : LiaisonChat {
    // Only a "link OK" verdict can be recorded; nothing here sets the flag back to false.
    explicit LiaisonDuBanc(bool& ok) : ok_(ok) {}
    void MetLiaisonOk() override { ok_ = true; }
    bool& ok_;
};

struct BancReglages {
    BancReglages() {
        etat.PseudoRobot = "Zq";
        // Five games are registered with the pause commands.
        pause.AjouteJeu(m.fouras);
        pause.AjouteJeu(m.maths);
        pause.AjouteJeu(m.mots);
        pause.AjouteJeu(motus);
        pause.AjouteJeu(m.blagues);
    }
    // The model is destroyed first, in the body, while every member it holds references to still
    // exists.
    ~BancReglages() { modele.reset(); }

    // Builds the model (after the test has written its config.ini and files).
    ModeleReglages& Modele() {
        // The model is built once and reused until the bench goes away, so settings written after
        // the first call are not seen by it.
        if (!modele) {
            modele = std::make_unique<ModeleReglages>(
                ReglagesRobot{salle, m.b.reglages, m.reglages, reglagesMotus, accueil, annonces, modPart, veilleR,
                              fenetre},
                JeuxReglages{m.b.lanceurs, m.b.quiz, m.b.qcm, m.b.questions, fichiersPerso, pause, m.fouras, m.maths,
                             m.mots, m.blagues, piege, motus, m.b.vue, m.vue, vueMotus},
                SalleReglages{m.b.banc.services, m.b.banc.sortie, m.b.banc.textes, etat, m.b.banc.poignees, veille, son,
                              *annonce, *timerModPart, *boucle, *controle, liaison, vote, [this] { return objetVote; },
                              [this] { ++annoncesFermeture; }, "dingdong.wav"},
                AppelsReglages{[this](const std::string& f, bool modal) { ouvertes.emplace_back(f, modal); },
                               [this] { exemples.push_back("annonces"); }, [this] { exemples.push_back("msgaccueil"); },
                               [this] { exemples.push_back("msgperso"); }, [this] { exemples.push_back("salutperso"); },
                               [this] { ++termine; },
                               [this] {
                                   // The hook, if a test set one, runs inside the event callback
                                   // after the count goes up.
                                   ++evenements;
                                   if (pendantEvenements) pendantEvenements();
                               }});
        }
        return *modele;
    }

    // Reads a key from the "Paramètres" section of the application folder's config.ini; the key is
    // expected in cp1252.
    std::string Config(const std::string& cleCp) const {
        return LitIni("Paramètres"_cp, cleCp, m.b.appli.Fichier("config.ini"));
    }
    void Pose(const std::string& cleCp, const std::string& valeur) const {
        EcritIni("Paramètres"_cp, cleCp, valeur, m.b.appli.Fichier("config.ini"));
    }
    DialoguesScriptes& Dialogues() { return m.b.banc.dialogues; }
    // Returns the texts of shown dialogs and clears them, so each call sees only messages shown
    // since the last one.
    std::vector<std::string> Messages() {
        std::vector<std::string> t;
        for (const auto& a : m.b.banc.dialogues.Affiches()) t.push_back(a.texte);
        m.b.banc.dialogues.Efface();
        return t;
    }

    BancMiniJeux m;
    // Declared after m because it needs m.b.appli; moving it above m would read an unbuilt member.
    std::unique_ptr<BaseDonnees> baseMotus = BaseMotusVide(m.b.appli);
    ReglagesSalle salle;
    ReglagesMotus reglagesMotus;
    ReglagesAccueil accueil;
    ReglagesAnnonces annonces;
    ReglagesModPart modPart{.AvecModPart = false,
                            .NbVotesSanction = 0,
                            .SanctionModPart = "",
                            .VotesNoirsComptent = false,
                            .AvecRecidive = false};
    ReglagesVeille veilleR;
    ReglagesFenetre fenetre;
    EtatSalle etat;
    VeilleSalle veille;
    LecteurSonEnregistreur son;
    VueMotus vueMotus;
    VuePause vuePause;
    FichiersPerso fichiersPerso;
    bool basculeEspace = false;
    // Declared after baseMotus, reglagesMotus and vueMotus, which it takes references to.
    Motus motus{
        LiensMotus{m.b.liens, m.b.banc.hasard, m.b.aleatoire, *baseMotus, reglagesMotus, vueMotus, basculeEspace}};
    QuestionPiege piege{m.b.banc.ordonnanceur, m.b.banc.hasard, salle, veille, m.b.piege};
    CommandesPause pause{m.b.banc.services, m.b.banc.sortie, m.b.banc.textes, veille,        m.b.quiz,
                         m.b.qcm,           m.b.lanceurs,    m.b.questions,   fichiersPerso, vuePause};
    // These timers run on the bench's virtual scheduler, with periods of 1000 ms, except 100 ms
    // for the loop timer.
    std::unique_ptr<Minuterie> annonce = m.b.banc.ordonnanceur.Cree(1000);
    std::unique_ptr<Minuterie> timerModPart = m.b.banc.ordonnanceur.Cree(1000);
    std::unique_ptr<Minuterie> boucle = m.b.banc.ordonnanceur.Cree(100);
    std::unique_ptr<Minuterie> controle = m.b.banc.ordonnanceur.Cree(1000);
    bool liaisonOk = false;
    bool voteEnCours = false;
    std::string texteVote;
    // Declared after the fields they bind to, so the references point at already built members.
    LiaisonDuBanc liaison{liaisonOk};
    VoteDuBanc vote{voteEnCours, texteVote};
    // Empty unless a test sets it; the model reads it through a lambda at each call, so later
    // changes are seen.
    std::optional<ObjetVote> objetVote;
    int annoncesFermeture = 0;
    std::vector<std::pair<std::string, bool>> ouvertes;
    std::vector<std::string> exemples;
    int termine = 0;
    int evenements = 0;
    std::function<void()> pendantEvenements;
    std::unique_ptr<ModeleReglages> modele;
};

} // namespace zq::test
