#include "telec/ReglagesTelecModele.h"
#include "editors/PetitsReglages.h"
#include "settings/BancReglages.h"
#include "settings/MotDePasse.h"
#include "telec/BancTelec.h"

#include "core/Texte.h"

#include <filesystem>
#include <gmock/gmock.h>
#include <unistd.h>

namespace zq {
namespace {

using test::BancReglages;
using ::testing::Contains;
using ::testing::ElementsAre;

// The controls of fields and positions 1..28.
const char* const kControles[] = {
    "Check13",       "Check2",  "Check10",       "Text1",   "Text2",        "Check14", "Check15",
    "Text3",         "Text5",   "Text4",         "Check6",  "Text7",        "Check3",  "tempoensec",
    "Check21",       "Check11", "Check5",        "Check4",  "Check8",       "Check22", "TpsRepFouras",
    "PeriodeFouras", "Check24", "periode_maths", "Check23", "periode_mots", "Check25", "PeriodeQI"};

std::vector<std::string> Positions(const std::string& sync) {
    EXPECT_TRUE(sync.starts_with("Sync"));
    return Split(std::string_view(sync).substr(4), "#");
}

// The 38 fields of an update that repeats a snapshot and starts or stops nothing.
std::vector<std::string> ChampsRepetant(const std::vector<std::string>& p) {
    std::vector<std::string> c(p.begin(), p.begin() + 28);
    c.insert(c.end(), 5, ""); // 29..33
    c.push_back(p[35]);       // 34 numbering
    c.push_back(p[38]);       // 35 Check7
    c.push_back("");          // 36 Motus
    c.push_back(p[40]);       // 37 Text10
    c.push_back(p[41]);       // 38 Text9
    return c;
}

std::string& Champ(std::vector<std::string>& champs, int numero) {
    return champs[static_cast<std::size_t>(numero - 1)];
}

std::string Requete(const std::vector<std::string>& champs) { return "MAJ#" + Join(champs, "#"); }

struct ReglagesTelecModeleTest : ::testing::Test {
    // The model reads its files when loaded: a test writes them first, then calls Charge.
    ModeleReglages& Charge() {
        banc.Modele().Charge();
        return banc.Modele();
    }
    std::vector<std::string> Champs() { return ChampsRepetant(Positions(maj.SynchroTelec())); }
    std::string Config(const char* cleUtf8) { return banc.Config(Utf8VersCp1252(cleUtf8)); }

    BancReglages banc;
    ReglagesLienServeur lienServeur;
    ReglagesTelecModele telec{banc.Modele(), SourcesTelec{banc.m.b.lanceurs, banc.m.b.questions, banc.m.b.reglages,
                                                          banc.m.b.qcm, banc.m.b.quiz, banc.m.fouras, banc.m.mots,
                                                          banc.m.maths, banc.motus, banc.etat, lienServeur}};
    MiseAJourTelec maj{telec, banc.m.b.banc.hasard};
};

TEST_F(ReglagesTelecModeleTest, LaPhotoMontreLeModele) {
    auto& m = Charge();
    m.Coche("Check2", true);
    m.ClicTempo("Text7");
    m.SaisieTempo("Text7", "300");
    m.EntreeTempo("Text7");
    m.Command1_Click();
    lienServeur.BloqueMsgExt = true;

    const auto p = Positions(maj.SynchroTelec());
    ASSERT_EQ(p.size(), 45u);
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
    EXPECT_EQ(p[42], "0");
    EXPECT_EQ(p[43], "Configurer"); // ReyCommand3
    EXPECT_EQ(p[44], "120");
}

TEST_F(ReglagesTelecModeleTest, LaMiseAJourChangeLesControlesEtLesCles) {
    auto& m = Charge();
    // A box the operator is typing in takes the remote text all the same.
    m.ClicTempo("Text7");
    auto champs = Champs();
    Champ(champs, 2) = "1";            // Check2
    Champ(champs, 15) = "0";           // Check21
    Champ(champs, 8) = "30";           // Text3, its lower bound
    Champ(champs, 12) = "300";         // Text7
    Champ(champs, 22) = "360";         // PeriodeFouras, its upper bound
    Champ(champs, 28) = "40";          // PeriodeQI
    Champ(champs, 37) = "59.5";        // Text10: halves to even
    Champ(champs, 38) = "90";          // Text9
    banc.m.b.banc.hasard.Ajoute(0.0);  // spread 1
    banc.m.b.banc.hasard.Ajoute(0.48); // downwards
    std::vector<std::string> changes;
    m.SurChangement = [&](const std::string& nom) { changes.push_back(nom); };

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
    const Cas cas[] = {
        {"Text3", "TempsAvantIndiceQuiz", "30", 30, [&] { return banc.m.b.quiz.TempsAvantIndice; }},
        {"Text7", "TempsHumour", "300", 300, [&] { return banc.m.reglages.PeriodeHumour; }},
        {"PeriodeFouras", "PériodeFouras", "360", 360, [&] { return banc.m.reglages.PeriodeFouras; }},
        {"PeriodeQI", "PeriodeQuestionInterdite", "40", 39, [&] { return banc.piege.PeriodeQuestionInterdite; }},
        {"Text10", "IndiceMotusTousLes", "59.5", 60, [&] { return banc.reglagesMotus.IndiceMotusTousLes; }},
        {"Text9", "TempsEntreDeuxMotus", "90", 90, [&] { return banc.reglagesMotus.TempsEntreDeuxMotus; }},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.boite);
        EXPECT_EQ(m.Controle(c.boite).Text, c.texte);
        EXPECT_EQ(Config(c.cle), c.texte);
        EXPECT_EQ(c.enCours(), c.valeur);
    }
    // The launchers read the quiz box texts.
    EXPECT_EQ(banc.m.b.reglages.Text3, "30");
    EXPECT_EQ(Config("RepQcm"), "1");
    EXPECT_EQ(Config("AnnonceStandard"), "0");

    // The next snapshot shows each field where it was sent.
    const auto p = Positions(maj.SynchroTelec());
    for (int k = 1; k <= 28; ++k) EXPECT_EQ(p[static_cast<std::size_t>(k - 1)], Champ(champs, k)) << "field " << k;
    EXPECT_EQ(p[40], "59.5");
    EXPECT_EQ(p[41], "90");
}

// Each timing field of the update, with the bounds its box enforces when typed in.
struct BorneTempo {
    int champ;
    const char* boite;
    int min;
    std::optional<int> max;
};

TEST_F(ReglagesTelecModeleTest, UnTempsHorsDesBornesDeLaBoiteRefuseToutLaMiseAJour) {
    const BorneTempo bornes[] = {
        {4, "Text1", 30, 240},          {5, "Text2", 15, 240},           {8, "Text3", 30, 120},
        {9, "Text5", 10, 120},          {10, "Text4", 30, 240},          {12, "Text7", 60, 600},
        {14, "tempoensec", 120, 640},   {21, "TpsRepFouras", 40, 360},   {22, "PeriodeFouras", 90, 360},
        {24, "periode_maths", 30, 180}, {26, "periode_mots", 30, 180},   {28, "PeriodeQI", 5, 240},
        {37, "Text10", 30, 60},         {38, "Text9", 60, std::nullopt},
    };
    auto& m = Charge();
    const std::string avant = banc.m.b.appli.Lit("config.ini");
    const auto champsAvant = Champs();
    const int annonces = banc.annonces.PeriodeAnnonces;
    for (const BorneTempo& b : bornes) {
        std::vector<std::string> refuses = {std::to_string(b.min - 1), "abc", "", std::to_string(b.min) + "s"};
        if (b.max) refuses.push_back(std::to_string(*b.max + 1));
        // A value that rounds below the bound.
        refuses.push_back(std::to_string(b.min - 1) + ".4");
        for (const std::string& valeur : refuses) {
            SCOPED_TRACE(std::string(b.boite) + " = \"" + valeur + "\"");
            auto champs = champsAvant;
            Champ(champs, 2) = "1"; // a change before the bad field
            Champ(champs, b.champ) = valeur;
            EXPECT_FALSE(maj.TraiteMAJ(Requete(champs)));
            EXPECT_EQ(Champs(), champsAvant);
        }
    }
    EXPECT_FALSE(m.Controle("Check2").Value);
    EXPECT_EQ(banc.annonces.PeriodeAnnonces, annonces);
    EXPECT_EQ(banc.m.b.appli.Lit("config.ini"), avant);
    EXPECT_TRUE(banc.Messages().empty());

    // The bounds themselves are taken.
    for (const BorneTempo& b : bornes) {
        for (const int valeur : {b.min, b.max.value_or(32767)}) {
            SCOPED_TRACE(std::string(b.boite) + " = " + std::to_string(valeur));
            auto champs = Champs();
            Champ(champs, b.champ) = std::to_string(valeur);
            EXPECT_TRUE(maj.TraiteMAJ(Requete(champs)));
            EXPECT_EQ(m.Controle(b.boite).Text, std::to_string(valeur));
        }
    }
}

TEST_F(ReglagesTelecModeleTest, UnTexteDejaDansLaBoiteNEstPasVerifie) {
    // The settings file may leave a value the box would refuse: repeating it blocks nothing.
    banc.Pose("TempsAnnonces", "60");
    auto& m = Charge();
    ASSERT_EQ(m.Controle("tempoensec").Text, "60");
    auto champs = Champs();
    Champ(champs, 12) = "300";
    ASSERT_TRUE(maj.TraiteMAJ(Requete(champs)));
    EXPECT_EQ(banc.m.reglages.PeriodeHumour, 300);
    EXPECT_EQ(m.Controle("tempoensec").Text, "60");
}

TEST_F(ReglagesTelecModeleTest, RepeterLaPhotoNeChangeRien) {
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

TEST_F(ReglagesTelecModeleTest, JeuxDemarresEtArretesParLaTelecommande) {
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

    ASSERT_TRUE(maj.TraiteMAJ(requete(MiseAJourTelec::kSeraArrete)));
    EXPECT_EQ(enCours(), std::vector<bool>(4, false));
    for (const char* b : {"Command1", "Command12", "ReyCommand4"}) EXPECT_EQ(m.Controle(b).Caption, "Lancer") << b;
    EXPECT_THAT(banc.m.b.Envoyes(),
                ElementsAre("(*) QCM arrêté par la télécommande. (*)"_cp, "Enigmes du père Fouras arrêtées."_cp,
                            "Jeu des questions mathématiques arrêté."_cp, "Motus arrêté"_cp));
}

TEST_F(ReglagesTelecModeleTest, UnDemarrageRefuseNArretePasLaMiseAJour) {
    auto& m = Charge();
    auto champs = Champs();
    Champ(champs, 29) = MiseAJourTelec::kSeraDemarre; // no QCM.txt
    Champ(champs, 35) = "1";                          // Check7, after it
    ASSERT_TRUE(maj.TraiteMAJ(Requete(champs)));
    EXPECT_FALSE(banc.m.b.qcm.QcmEnCours());
    EXPECT_THAT(banc.m.b.Envoyes(), ElementsAre("Erreur ! Fichier de questions QCM non trouvé !"_cp));
    EXPECT_TRUE(m.Controle("Check7").Value);
    EXPECT_EQ(Config("Motus"), "1");
}

TEST_F(ReglagesTelecModeleTest, NumerotationDesQuestions) {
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

TEST_F(ReglagesTelecModeleTest, MotsDePasseParLeModele) {
    using V = VerdictMotDePasse;
    auto& m = Charge();
    MotsDePasseModele mdp{m};
    // Each entry from a host of its own: a wrong one makes its host wait.
    int hote = 0;
    const auto source = [&] { return "127.0.0." + std::to_string(++hote); };
    const auto entre = [&](const std::string& saisie) { return mdp.ControleTelec(saisie, source(), true); };
    EXPECT_EQ(entre(""), V::Faux);
    EXPECT_EQ(entre("secret1"), V::Faux);
    EXPECT_FALSE(mdp.SystemeDefini());
    EXPECT_FALSE(mdp.VerifieSysteme(""));

    mdp.EnregistreTelec("secret1");
    const std::string stocke = banc.Config("MdpTelec");
    EXPECT_TRUE(EstMotDePasseHache(stocke));
    EXPECT_EQ(stocke.find("secret1"), std::string::npos);
    EXPECT_EQ(banc.fenetre.MotPasseTelec, stocke);

    // Repeated, then near misses after an accepted entry: each compared in full.
    const std::pair<const char*, V> essais[] = {{"secret1", V::Bon}, {"secret1", V::Bon},   {"Secret1", V::Faux},
                                                {"secret", V::Faux}, {"secret1 ", V::Faux}, {"", V::Faux},
                                                {"secret1", V::Bon}};
    for (const auto& [saisie, attendu] : essais) EXPECT_EQ(entre(saisie), attendu) << saisie;

    // A new password, or none, voids what was accepted before.
    mdp.EnregistreTelec("autre22");
    EXPECT_EQ(entre("secret1"), V::Faux);
    EXPECT_EQ(entre("autre22"), V::Bon);
    banc.fenetre.MotPasseTelec.clear();
    EXPECT_EQ(entre("autre22"), V::Faux);

    // The system password, stored as its window stores it.
    DialoguesScriptes dialogues;
    ASSERT_TRUE(EditeurMotPasseSysteme(m.MotsDePasse(), dialogues).Valide("Maitre1"));
    EXPECT_TRUE(mdp.SystemeDefini());
    EXPECT_TRUE(mdp.VerifieSysteme("MAITRE1"));
    EXPECT_TRUE(mdp.VerifieSysteme("maitre1"));
    EXPECT_FALSE(mdp.VerifieSysteme("maitre2"));
    EXPECT_EQ(mdp.ControleSysteme("maitre1", source(), false), V::Bon);
    EXPECT_EQ(mdp.ControleSysteme("maitre2", source(), false), V::Faux);
    // The password window refuses the system password as remote password.
    EXPECT_EQ(ChoixMotPasseTelec(mdp).Valide("maitre1"), ChoixMotPasseTelec::Resultat::EgalSysteme);
    EXPECT_TRUE(banc.fenetre.MotPasseTelec.empty());
}

TEST_F(ReglagesTelecModeleTest, LaSalleNAttendPasDerriereLaTelecommande) {
    using V = VerdictMotDePasse;
    // The digest as config.ini keeps it: after a start only the slow digest knows the password.
    banc.Pose("MdpSyst", EmpreinteMotPasseSysteme("Maitre1"));
    auto& mdp = Charge().MotsDePasse();
    // Wrong "FAC" passwords from the remote control take every slow check it is allowed.
    for (int n = 1; n <= 2; ++n) EXPECT_EQ(mdp.ControleSysteme("faux", "127.0.0." + std::to_string(n), true), V::Faux);
    EXPECT_EQ(mdp.ControleSysteme("maitre1", "127.0.0.9", true), V::Differe);
    // The room has its own: the right password typed there is checked, and known from then on.
    EXPECT_EQ(mdp.ControleSystemeSalle("MAITRE1", "Boss"), V::Bon);
    EXPECT_EQ(mdp.ControleSystemeSalle("MAITRE2", "Opi"), V::Faux);
    EXPECT_EQ(mdp.ControleSysteme("maitre1", "127.0.0.9", false), V::Bon);
}

TEST_F(ReglagesTelecModeleTest, LaSalleDitDeRetaperQuandElleNePeutVerifier) {
    using V = VerdictMotDePasse;
    banc.Pose("MdpSyst", EmpreinteMotPasseSysteme("Maitre1"));
    auto& mdp = Charge().MotsDePasse();
    // Two wrong ones use the room's slow checks; the right one cannot be told now (the
    // dispatcher answers that the command must be typed again), nor can one from a nickname
    // that just gave a wrong one.
    EXPECT_EQ(mdp.ControleSystemeSalle("FAUX1", "Opi"), V::Faux);
    EXPECT_EQ(mdp.ControleSystemeSalle("FAUX2", "Max"), V::Faux);
    EXPECT_EQ(mdp.ControleSystemeSalle("MAITRE1", "Boss"), V::Differe);
    EXPECT_EQ(mdp.ControleSystemeSalle("MAITRE1", "Opi"), V::Ignore);
    banc.m.b.banc.horloge.Avance(500);
    EXPECT_EQ(mdp.ControleSystemeSalle("MAITRE1", "Boss"), V::Bon);
}

// config.ini stays readable but can no longer be replaced: a folder holds the name its writer puts
// the new file under.
void BloqueConfig(BancReglages& banc) {
    std::filesystem::create_directory(
        Cp1252VersUtf8(banc.m.b.appli.Fichier("config.ini.tmp" + std::to_string(::getpid()))));
}

// A new remote-control password the file refuses is told, and the window keeps it: the password in
// force stays the one the file holds.
TEST_F(ReglagesTelecModeleTest, UnMotDePasseQueLeFichierRefuseNEstPasAccepte) {
    auto& m = Charge();
    MotsDePasseModele mdp{m};
    ASSERT_EQ(ChoixMotPasseTelec(mdp).Valide("secret1"), ChoixMotPasseTelec::Resultat::Accepte);
    const std::string stocke = banc.Config("MdpTelec");
    BloqueConfig(banc);
    EXPECT_EQ(ChoixMotPasseTelec(mdp).Valide("nouveau1"), ChoixMotPasseTelec::Resultat::NonEnregistre);
    ASSERT_EQ(banc.Messages().size(), 1u);
    EXPECT_EQ(banc.Config("MdpTelec"), stocke);
    EXPECT_EQ(banc.fenetre.MotPasseTelec, stocke);
    EXPECT_EQ(mdp.ControleTelec("secret1", "127.0.0.1", true), VerdictMotDePasse::Bon);
    EXPECT_EQ(mdp.ControleTelec("nouveau1", "127.0.0.2", true), VerdictMotDePasse::Faux);
}

// An update whose keys the file refuses changes nothing, neither the file nor the window, and the
// operator is told once.
TEST_F(ReglagesTelecModeleTest, UneMiseAJourQueLeFichierRefuseNeChangeRien) {
    auto& m = Charge();
    const auto avant = Champs();
    const std::string fichier = banc.m.b.appli.Lit("config.ini");
    BloqueConfig(banc);
    auto champs = avant;
    Champ(champs, 2) = "1";    // Check2
    Champ(champs, 12) = "300"; // Text7
    Champ(champs, 34) = "sansnumquest";
    EXPECT_FALSE(maj.TraiteMAJ(Requete(champs)));
    EXPECT_EQ(banc.Messages().size(), 1u);
    EXPECT_EQ(Champs(), avant);
    EXPECT_FALSE(m.Controle("Check2").Value);
    EXPECT_FALSE(banc.m.b.reglages.AfficheRepQcm);
    EXPECT_EQ(banc.m.reglages.PeriodeHumour, 240);
    EXPECT_FALSE(banc.m.b.reglages.SansNumQuestion);
    EXPECT_EQ(banc.m.b.appli.Lit("config.ini"), fichier);
}

// The remote-control link on real UDP over 127.0.0.1, in front of the model.
struct TelecSurLeModele : ReglagesTelecModeleTest {
    TelecSurLeModele() {
        const int premier = test::PlageLibre(5);
        parametres.CleTrames = test::kCleTelec;
        parametres.Ports = {premier, premier + 4};
        lien = std::make_unique<LienTelec>(
            socket, banc.m.b.banc.services, banc.salle,
            CiblesTelec{motsDePasse, maj, contenus, *banc.m.b.scores, banc.m.b.banc.sortie, banc.m.b.banc.textes},
            parametres);
        EXPECT_TRUE(lien->InitSockTel());
    }
    void Envoie(const std::string& requete) { compagnon.Envoie(test::kMotPasse + "~" + requete, lien->PortTelec()); }
    // The snapshot the companion receives; a request sent before it has been handled by then
    // (loopback keeps the order).
    std::vector<std::string> Photo() {
        Envoie("SynchroTelec");
        const auto d = compagnon.Recoit();
        if (!d) return {};
        return Positions(DecodeTrame(test::Octets(d->data()), test::kCleTelec));
    }

    Droits droits;
    std::array<std::string, 3> commandes;
    ContenusTelec contenus{droits, *banc.m.b.scores, banc.m.b.banc.textes, commandes};
    test::MotsDePasseClairs motsDePasse;
    DatagrammesUdp socket;
    ParametresTelec parametres;
    std::unique_ptr<LienTelec> lien;
    test::Compagnon compagnon;
};

TEST_F(TelecSurLeModele, PhotoEtMiseAJourParLeReseau) {
    auto& m = Charge();
    banc.salle.TelecActive = true; // as config.ini would have it
    const auto p = Photo();
    ASSERT_EQ(p.size(), 45u);
    EXPECT_EQ(p[43], "Configurer");

    // An announcement every second would flood the queue: the whole update is refused.
    auto champs = ChampsRepetant(p);
    Champ(champs, 2) = "1";
    Champ(champs, 14) = "1";
    Envoie(Requete(champs));
    EXPECT_EQ(Photo(), p);
    EXPECT_FALSE(m.Controle("Check2").Value);
    EXPECT_EQ(banc.annonces.PeriodeAnnonces, 240);
    EXPECT_EQ(Config("TempsAnnonces"), "");

    Champ(champs, 14) = "120";
    Envoie(Requete(champs));
    const auto q = Photo();
    ASSERT_EQ(q.size(), 45u);
    EXPECT_EQ(q[1], "1");
    EXPECT_EQ(q[13], "120");
    EXPECT_EQ(banc.annonces.PeriodeAnnonces, 120);
    EXPECT_EQ(Config("TempsAnnonces"), "120");
}

// Refused by the file, an update gets what any refused update gets: no reply.
TEST_F(TelecSurLeModele, UneMiseAJourQueLeFichierRefuseNeRepondRien) {
    auto& m = Charge();
    banc.salle.TelecActive = true;
    const auto p = Photo();
    ASSERT_EQ(p.size(), 45u);
    BloqueConfig(banc);
    auto champs = ChampsRepetant(p);
    Champ(champs, 2) = "1";
    Envoie(Requete(champs));
    EXPECT_EQ(Photo(), p) << "the next datagram is the snapshot's, unchanged";
    EXPECT_FALSE(m.Controle("Check2").Value);
    EXPECT_EQ(banc.Messages().size(), 1u);
}

} // namespace
} // namespace zq
