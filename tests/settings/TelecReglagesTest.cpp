/*
 * Tests how the remote control reads and writes the settings window. MiseAJourTelec builds a
 * "Sync" snapshot of 45 positions joined by '#', and takes "MAJ#" updates of 38 fields that it
 * applies to the window model, to config.ini and to the values the games run with. BancReglages
 * supplies the model, its files and the game objects, which ReglagesTelecModele gathers. The
 * helpers turn a snapshot into an update that repeats it, so each test edits only the fields it
 * studies before sending.
 */
#include "settings/TelecReglages.h"
#include "settings/BancReglages.h"
#include "settings/MotDePasse.h"

#include "core/Texte.h"

#include <gmock/gmock.h>

namespace zq {
namespace {

using test::BancReglages;
using ::testing::Contains;
using ::testing::ElementsAre;

// The controls of fields and positions 1..28.
const char* const kControles[] = {"Check13", "Check2",  "Check10",      "Text1",         "Text2",   "Check14",
                                  "Check15", "Text3",   "Text5",        "Text4",         "Check6",  "Text7",
                                  "Check3",  "tempoensec", "Check21",   "Check11",       "Check5",  "Check4",
                                  "Check8",  "Check22", "TpsRepFouras", "PeriodeFouras", "Check24", "periode_maths",
                                  "Check23", "periode_mots", "Check25", "PeriodeQI"};

// The first four characters are dropped as the "Sync" prefix and the rest is split on '#'; a
// snapshot without that prefix fails the expectation but is still split from its fifth character.
std::vector<std::string> Positions(const std::string& sync) {
    EXPECT_TRUE(sync.starts_with("Sync"));
    return Split(std::string_view(sync).substr(4), "#");
}

// The 38 fields of an update that repeats a snapshot and starts or stops nothing.
std::vector<std::string> ChampsRepetant(const std::vector<std::string>& p) {
    // Fields 1..28 copy positions 0..27 one for one. The game start/stop fields 29..33 and 36 are
    // left empty so nothing is toggled. Positions 28..34, 36, 37 and 39 have no field, for example
    // 36 "Zq" and 37 "BloqueMsgExt".
    std::vector<std::string> c(p.begin(), p.begin() + 28);
    c.insert(c.end(), 5, "");         // 29..33
    c.push_back(p[35]);               // 34 numbering
    c.push_back(p[38]);               // 35 Check7
    c.push_back("");                  // 36 Motus
    c.push_back(p[40]);               // 37 Text10
    c.push_back(p[41]);               // 38 Text9
    return c;
}

// Fields are numbered from 1, as in the update, so Champ(c, 1) is c[0].
std::string& Champ(std::vector<std::string>& champs, int numero) { return champs[static_cast<std::size_t>(numero - 1)]; }

std::string Requete(const std::vector<std::string>& champs) { return "MAJ#" + Join(champs, "#"); }

// Members are built in declaration order, and telec and maj hold references to banc, lienServeur
// and telec, so that order has to stay.
struct TelecReglagesTest : ::testing::Test {
    // The model reads its files when loaded: a test writes them first, then calls Charge.
    ModeleReglages& Charge() {
        banc.Modele().Charge();
        return banc.Modele();
    }
    // The update is built from the current snapshot, so it is only meaningful after Charge.
    std::vector<std::string> Champs() { return ChampsRepetant(Positions(maj.SynchroTelec())); }
    // Keys are written in UTF-8 here and converted to Cp1252 before reading, so accented keys such
    // as "PériodeFouras" match the stored ones.
    std::string Config(const char* cleUtf8) { return banc.Config(Utf8VersCp1252(cleUtf8)); }

    BancReglages banc;
    ReglagesLienServeur lienServeur;
    ReglagesTelecModele telec{banc.Modele(),
                              SourcesTelec{banc.m.b.lanceurs, banc.m.b.questions, banc.m.b.reglages, banc.m.b.qcm,
                                           banc.m.b.quiz, banc.m.fouras, banc.m.mots, banc.m.maths, banc.motus,
                                           banc.etat, lienServeur}};
    MiseAJourTelec maj{telec, banc.m.b.banc.hasard};
};

// The operator ticks Check2, types 300 in Text7 and confirms it, and clicks Command1; the snapshot
// must then show these states.
TEST_F(TelecReglagesTest, LaPhotoMontreLeModele) {
    auto& m = Charge();
    m.Coche("Check2", true);
    m.ClicTempo("Text7");
    m.SaisieTempo("Text7", "300");
    m.EntreeTempo("Text7");
    m.Command1_Click();
    lienServeur.BloqueMsgExt = true;

    const auto p = Positions(maj.SynchroTelec());
    ASSERT_EQ(p.size(), 45u);
    // The first 28 positions follow kControles: a Check box gives "1" or "0", any other control
    // its text.
    for (std::size_t k = 0; k < std::size(kControles); ++k) {
        const std::string nom = kControles[k];
        const auto& c = m.Controle(nom);
        EXPECT_EQ(p[k], nom.starts_with("Check") ? std::string(c.Value ? "1" : "0") : c.Text) << nom;
    }
    EXPECT_EQ(p[1], "1");
    EXPECT_EQ(p[11], "300");
    EXPECT_EQ(p[14], "1"); // Check21 is ticked by default
    EXPECT_EQ(p[28], "Lancer standard");
    EXPECT_EQ(p[30], "Stop"); // riddles running
    EXPECT_EQ(p[32], "Lancer");
    EXPECT_EQ(p[35], "avecnumquest");
    EXPECT_EQ(p[36], "Zq");
    EXPECT_EQ(p[37], "BloqueMsgExt");
    EXPECT_EQ(p[38], "0");
    EXPECT_EQ(p[39], "Lancer");
    EXPECT_EQ(p[40], m.Controle("Text10").Text);
    EXPECT_EQ(p[41], m.Controle("Text9").Text);
}

// Values out of the range that typing accepts are taken as sent. PeriodeQuestionInterdite runs at
// 39 rather than the 40 sent, and "abc" runs as 0 while its text is kept.
TEST_F(TelecReglagesTest, LaMiseAJourChangeLesControlesEtLesCles) {
    auto& m = Charge();
    // A box the operator is typing in takes the remote text all the same.
    m.ClicTempo("Text7");
    auto champs = Champs();
    Champ(champs, 2) = "1";       // Check2
    Champ(champs, 15) = "0";      // Check21
    Champ(champs, 8) = "5";       // Text3, below what the box takes when typed
    Champ(champs, 12) = "300";    // Text7
    Champ(champs, 22) = "400";    // PeriodeFouras, above it
    Champ(champs, 28) = "40";     // PeriodeQI
    Champ(champs, 37) = "abc";    // Text10: no number, running value 0
    Champ(champs, 38) = "90";     // Text9
    banc.m.b.banc.hasard.Ajoute(0.0);  // spread 1
    banc.m.b.banc.hasard.Ajoute(0.48); // downwards
    std::vector<std::string> changes;
    // SurChangement records each control the update changes, so the test can see that Text7 was
    // reported.
    m.SurChangement = [&](const std::string& nom) { changes.push_back(nom); };

    // TraiteMAJ returns true once the update is accepted; a failed expectation stops the test
    // here.
    ASSERT_TRUE(maj.TraiteMAJ(Requete(champs)));

    EXPECT_TRUE(banc.Messages().empty());
    EXPECT_TRUE(m.Controle("Check2").Value);
    EXPECT_TRUE(banc.m.b.reglages.AfficheRepQcm);
    EXPECT_FALSE(m.Controle("Check21").Value);
    EXPECT_FALSE(banc.accueil.AvecAccueilStandard);
    EXPECT_EQ(m.Controle("Text7").ForeColor, 0u);
    EXPECT_THAT(changes, Contains("Text7"));

    struct Cas {
        const char* boite;
        const char* cle;
        const char* texte;
        int valeur;
        std::function<int()> enCours;
    };
    // Each box is checked three ways: its text, the config key it is saved under, and the value
    // the game actually runs with.
    const Cas cas[] = {
        {"Text3", "TempsAvantIndiceQuiz", "5", 5, [&] { return banc.m.b.quiz.TempsAvantIndice; }},
        {"Text7", "TempsHumour", "300", 300, [&] { return banc.m.reglages.PeriodeHumour; }},
        {"PeriodeFouras", "PériodeFouras", "400", 400, [&] { return banc.m.reglages.PeriodeFouras; }},
        {"PeriodeQI", "PeriodeQuestionInterdite", "40", 39, [&] { return banc.piege.PeriodeQuestionInterdite; }},
        {"Text10", "IndiceMotusTousLes", "abc", 0, [&] { return banc.reglagesMotus.IndiceMotusTousLes; }},
        {"Text9", "TempsEntreDeuxMotus", "90", 90, [&] { return banc.reglagesMotus.TempsEntreDeuxMotus; }},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.boite);
        EXPECT_EQ(m.Controle(c.boite).Text, c.texte);
        EXPECT_EQ(Config(c.cle), c.texte);
        EXPECT_EQ(c.enCours(), c.valeur);
    }
    // The launchers read the quiz box texts.
    EXPECT_EQ(banc.m.b.reglages.Text3, "5");
    EXPECT_EQ(Config("RepQcm"), "1");
    EXPECT_EQ(Config("AnnonceStandard"), "0");

    // The next snapshot shows each field where it was sent.
    const auto p = Positions(maj.SynchroTelec());
    // Fields 1..28 come back at the same positions, and fields 37 and 38 at positions 40 and 41.
    for (int k = 1; k <= 28; ++k) EXPECT_EQ(p[static_cast<std::size_t>(k - 1)], Champ(champs, k)) << "field " << k;
    EXPECT_EQ(p[40], "abc");
    EXPECT_EQ(p[41], "90");
}

// An update that repeats the snapshot must leave config.ini unchanged byte for byte, report no
// change, show no message and send nothing; SansNumQuest is stored as "0" before the snapshot is
// taken.
TEST_F(TelecReglagesTest, RepeterLaPhotoNeChangeRien) {
    auto& m = Charge();
    banc.Pose("SansNumQuest", "0");
    const std::string avant = banc.m.b.appli.Lit("config.ini");
    int changes = 0;
    m.SurChangement = [&](const std::string&) { ++changes; };

    ASSERT_TRUE(maj.TraiteMAJ(Requete(Champs())));

    EXPECT_EQ(banc.m.b.appli.Lit("config.ini"), avant);
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(banc.Messages().empty());
    EXPECT_TRUE(banc.m.b.Envoyes().empty());
}

// Question files are written before Charge because the model reads them on load. The four toggle
// fields 29, 31, 33 and 36 all carry the same order.
TEST_F(TelecReglagesTest, JeuxDemarresEtArretesParLaTelecommande) {
    banc.m.b.CopieQuestionsLivrees();
    banc.m.b.appli.Ecrit("fouras.txt", "x");
    banc.m.b.appli.Ecrit("maths.txt", "[NbQuestions]\r\nNombre=3\r\n[Derniere]\r\nNumero=2\r\n");
    auto& m = Charge();
    auto requete = [&](const std::string& ordre) {
        auto champs = Champs();
        for (int k : {29, 31, 33, 36}) Champ(champs, k) = ordre;
        return Requete(champs);
    };
    auto enCours = [&] {
        return std::vector<bool>{banc.m.b.qcm.QcmEnCours(), banc.m.fouras.FourasEnCours(), banc.m.maths.MathsEnCours(),
                                 banc.motus.MotusEnCours()};
    };

    // Starting all four games sets the remote as the author of a stop and turns three buttons to
    // "Stop"; of the four starts, only Motus sends a message.
    ASSERT_TRUE(maj.TraiteMAJ(requete(MiseAJourTelec::kSeraDemarre)));
    EXPECT_EQ(enCours(), std::vector<bool>(4, true));
    EXPECT_EQ(banc.m.b.lanceurs.AuteurArretJeu, "la télécommande."_cp);
    for (const char* b : {"Command1", "Command12", "ReyCommand4"}) EXPECT_EQ(m.Controle(b).Caption, "Stop") << b;
    EXPECT_THAT(banc.m.b.Envoyes(), ElementsAre("Motus lancé"_cp));
    EXPECT_TRUE(banc.Messages().empty());

    // Asked again while they run: the toggles are not clicked a second time.
    ASSERT_TRUE(maj.TraiteMAJ(requete(MiseAJourTelec::kSeraDemarre)));
    EXPECT_EQ(enCours(), std::vector<bool>(4, true));
    EXPECT_TRUE(banc.m.b.Envoyes().empty());

    // Stopping sends one message per game, in the order QCM, riddles, maths, Motus.
    ASSERT_TRUE(maj.TraiteMAJ(requete(MiseAJourTelec::kSeraArrete)));
    EXPECT_EQ(enCours(), std::vector<bool>(4, false));
    for (const char* b : {"Command1", "Command12", "ReyCommand4"}) EXPECT_EQ(m.Controle(b).Caption, "Lancer") << b;
    EXPECT_THAT(banc.m.b.Envoyes(),
                ElementsAre("(*) QCM arrêté par la télécommande. (*)"_cp, "Enigmes du père Fouras arrêtées."_cp,
                            "Jeu des questions mathématiques arrêté."_cp, "Motus arrêté"_cp));
}

// A start refused for lack of its file sends only the error, and the fields that follow are still
// applied: Check7 is ticked and saved as Motus=1.
TEST_F(TelecReglagesTest, UnDemarrageRefuseNArretePasLaMiseAJour) {
    auto& m = Charge();
    auto champs = Champs();
    Champ(champs, 29) = MiseAJourTelec::kSeraDemarre; // no QCM.txt
    Champ(champs, 35) = "1";                           // Check7, after it
    ASSERT_TRUE(maj.TraiteMAJ(Requete(champs)));
    EXPECT_FALSE(banc.m.b.qcm.QcmEnCours());
    EXPECT_THAT(banc.m.b.Envoyes(), ElementsAre("Erreur ! Fichier de questions QCM non trouvé !"_cp));
    EXPECT_TRUE(m.Controle("Check7").Value);
    EXPECT_EQ(Config("Motus"), "1");
}

// Field 34 takes the lowercase word. It sets the setting and the key, and after Actualise the
// button offers the opposite choice; the snapshot returns the word at position 35.
TEST_F(TelecReglagesTest, NumerotationDesQuestions) {
    auto& m = Charge();
    for (const char* choix : {"sansnumquest", "avecnumquest"}) {
        SCOPED_TRACE(choix);
        const bool sans = std::string(choix) == "sansnumquest";
        auto champs = Champs();
        Champ(champs, 34) = choix;
        ASSERT_TRUE(maj.TraiteMAJ(Requete(champs)));
        EXPECT_EQ(banc.m.b.reglages.SansNumQuestion, sans);
        EXPECT_EQ(Config("SansNumQuest"), sans ? "1" : "0");
        m.Actualise(); // the application's view relay does this
        EXPECT_EQ(m.Controle("QuestionsAvecOuSansNum").Caption,
                  sans ? "Avec affichage des n° de questions"_cp : "Sans affichage des n° de questions"_cp);
        EXPECT_EQ(Positions(maj.SynchroTelec())[35], choix);
    }
}

// With no remote password, every entry is refused, even an empty one, and no system password is
// defined.
TEST_F(TelecReglagesTest, MotsDePasseParLeModele) {
    auto& m = Charge();
    MotsDePasseModele mdp{m, banc.fenetre};
    EXPECT_FALSE(mdp.VerifieTelec(""));
    EXPECT_FALSE(mdp.VerifieTelec("secret1"));
    EXPECT_FALSE(mdp.SystemeDefini());
    EXPECT_FALSE(mdp.VerifieSysteme(""));

    // Only a hashed form is stored, never the clear text, and the same string is copied to the
    // window's MotPasseTelec.
    mdp.EnregistreTelec("secret1");
    const std::string stocke = banc.Config("MdpTelec");
    EXPECT_TRUE(EstMotDePasseHache(stocke));
    EXPECT_EQ(stocke.find("secret1"), std::string::npos);
    EXPECT_EQ(banc.fenetre.MotPasseTelec, stocke);

    // Repeated, then near misses after an accepted entry: each compared in full.
    const std::pair<const char*, bool> essais[] = {{"secret1", true}, {"secret1", true}, {"Secret1", false},
                                                   {"secret", false}, {"secret1 ", false}, {"", false},
                                                   {"secret1", true}};
    // The remote password is compared in full and with its case: a different case, a shorter text
    // or a trailing space is refused, and repeats are accepted each time.
    for (const auto& [saisie, attendu] : essais) EXPECT_EQ(mdp.VerifieTelec(saisie), attendu) << saisie;

    // A new password, or none, voids what was accepted before.
    mdp.EnregistreTelec("autre22");
    EXPECT_FALSE(mdp.VerifieTelec("secret1"));
    EXPECT_TRUE(mdp.VerifieTelec("autre22"));
    // Clearing the stored value in the window makes every remote entry fail.
    banc.fenetre.MotPasseTelec.clear();
    EXPECT_FALSE(mdp.VerifieTelec("autre22"));

    // The system password is compared without regard to case.
    m.EnregistreMotPasseSysteme("Maitre1");
    EXPECT_TRUE(mdp.SystemeDefini());
    EXPECT_TRUE(mdp.VerifieSysteme("MAITRE1"));
    EXPECT_TRUE(mdp.VerifieSysteme("maitre1"));
    EXPECT_FALSE(mdp.VerifieSysteme("maitre2"));
    // The password window refuses the system password as remote password.
    EXPECT_EQ(ChoixMotPasseTelec(mdp).Valide("maitre1"), ChoixMotPasseTelec::Resultat::EgalSysteme);
    EXPECT_TRUE(banc.fenetre.MotPasseTelec.empty());
}

} // namespace
} // namespace zq
