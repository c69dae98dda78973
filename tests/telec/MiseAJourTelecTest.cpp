// The settings page of the remote control: the snapshot "Sync" and the bulk update "MAJ".
#include "telec/BancTelec.h"

using namespace zq;
using namespace zq::test;

namespace {

// Gives every box and text box on the fake window a known value before each test. Later
// expectations depend on these values through their position in the lists below.
class ReglagesTelecTest : public BancTelec {
protected:
    // The boxes alternate 0, 1, 0… in list order, so Check13 is 0, Check2 is 1 and Check7, the
    // 17th, is 0. The texts run from 100 upward: Text1 is 100, PeriodeQI is 111, Text10 is 112 and
    // Text9 is 113.
    ReglagesTelecTest() {
        int n = 0;
        for (const char* c :
             {"Check13", "Check2", "Check10", "Check14", "Check15", "Check6", "Check3", "Check21", "Check11", "Check5",
              "Check4", "Check8", "Check22", "Check24", "Check23", "Check25", "Check7"})
            fenetre.cases[c] = (n++ % 2);
        n = 0;
        for (const char* b : {"Text1", "Text2", "Text3", "Text5", "Text4", "Text7", "tempoensec", "TpsRepFouras",
                              "PeriodeFouras", "periode_maths", "periode_mots", "PeriodeQI", "Text10", "Text9"})
            fenetre.boites[b] = std::to_string(100 + n++);
        // tempoensec holds 106, below its bounds, as a settings file may leave it: an update that
        // repeats it changes nothing there and is not refused for it.
        fenetre.bornes = {{"Text5", {10, 120}}, {"Text7", {60, 600}}, {"tempoensec", {120, 640}}};
        fenetre.legendes = {{"Command4", "Lancer standard"}, {"Command5", "Stop standard"},
                            {"Command1", "Lancer"},          {"Command2", "Stop"},
                            {"Command12", "Lancer"},         {"ReyCommand4", "Stop"},
                            {"ReyCommand3", "Configurer"}};
        fenetre.pseudo = "Zq";
    }

    // The 38 fields that repeat the window as it stands, with no game and no numbering asked.
    std::vector<std::string> ChampsActuels() {
        // substr(4) drops "Sync", so sync[k] is snapshot position k. The update copies positions
        // 0..27. Indices 28..32 are the five game orders, set to "rien" so that no game is started
        // or stopped. Index 33 is the numbering, left empty. Indices 34, 36 and 37 are Check7,
        // Text10 and Text9 taken from positions 38, 40 and 41. Index 35, the Motus order, is also
        // "rien".
        auto sync = Split(Demande("SynchroTelec").value_or("").substr(4), "#");
        std::vector<std::string> f(sync.begin(), sync.begin() + 28);
        for (int i = 0; i < 5; ++i) f.push_back("rien");
        f.push_back("");
        f.push_back(sync[38]);
        f.push_back("rien");
        f.push_back(sync[40]);
        f.push_back(sync[41]);
        return f;
    }
    // The 38 fields are joined after "MAJ" with "#" as the only separator.
    static std::string Maj(const std::vector<std::string>& champs) { return "MAJ#" + Join(champs, "#"); }
    std::string Config(const std::string& cle) { return LitIni("Paramètres"_cp, cle, appli.Fichier("config.ini")); }
};

// Checks the 45-position snapshot layout. The numbering and blocking flags are read from the
// window on every request, as the second snapshot shows.
TEST_F(ReglagesTelecTest, InstantaneDesReglages) {
    fenetre.sansNum = true;
    fenetre.bloque = true;
    const auto r = Demande("SynchroTelec");
    ASSERT_TRUE(r.has_value());
    ASSERT_TRUE(r->starts_with("Sync0#"));
    const auto p = Split(r->substr(4), "#");
    ASSERT_EQ(p.size(), 45u);
    EXPECT_EQ(p[0], "0");    // Check13
    EXPECT_EQ(p[1], "1");    // Check2
    EXPECT_EQ(p[3], "100");  // Text1
    EXPECT_EQ(p[27], "111"); // PeriodeQI
    // Positions 28..32 are the captions of Command4, Command5, Command1, Command2 and Command12,
    // in that order.
    EXPECT_EQ(std::vector<std::string>(p.begin() + 28, p.begin() + 33),
              (std::vector<std::string>{"Lancer standard", "Stop standard", "Lancer", "Stop", "Lancer"}));
    EXPECT_EQ(p[33], "");
    EXPECT_EQ(p[34], "");
    EXPECT_EQ(p[35], "sansnumquest");
    EXPECT_EQ(p[36], "Zq");
    EXPECT_EQ(p[37], "BloqueMsgExt");
    EXPECT_EQ(p[38], "0"); // Check7, the 17th box
    EXPECT_EQ(p[39], "Stop");
    EXPECT_EQ(p[40], "112");
    EXPECT_EQ(p[41], "113");
    EXPECT_EQ(p[42], "0");
    EXPECT_EQ(p[43], "Configurer");
    EXPECT_EQ(p[44], "120");
    fenetre.sansNum = false;
    fenetre.bloque = false;
    const auto q = Split(Demande("SynchroTelec")->substr(4), "#");
    EXPECT_EQ(q[35], "avecnumquest");
    EXPECT_EQ(q[37], "BloquePasMsgExt");
}

// With every value repeated, only the numbering change is applied. It is the only key written,
// under a CP1252 section name.
TEST_F(ReglagesTelecTest, RepeterLesValeursNeChangeQueLaNumerotation) {
    auto champs = ChampsActuels();
    champs[33] = "avecnumquest";
    SansReponse(Maj(champs));
    EXPECT_EQ(fenetre.journal, (std::vector<std::string>{"PasseAvecNumQuest"}));
    EXPECT_EQ(appli.Lit("config.ini"), "[Param\xE8tres]\r\nSansNumQuest=0\r\n");
}

// The fields are set here out of order, yet the journal follows field index: 0, 8, 11, 13, 21, 34,
// 37. Values at the bounds are accepted.
TEST_F(ReglagesTelecTest, ChampsAppliquesDansLOrdre) {
    auto champs = ChampsActuels();
    champs[0] = "1";     // Check13
    champs[11] = "300";  // Text7
    champs[13] = "640";  // tempoensec: its upper bound
    champs[8] = "10";    // Text5: its lower bound
    champs[21] = "42.5"; // PeriodeFouras: halves to even
    champs[34] = "1";    // Check7
    champs[37] = "90";   // Text9
    SansReponse(Maj(champs));
    EXPECT_EQ(fenetre.journal, (std::vector<std::string>{"Check13_Click=1", "Text5=10", "Text7=300", "tempoensec=640",
                                                         "PeriodeFouras=42.5", "Check7_Click=1", "Text9=90"}));
    EXPECT_EQ(fenetre.valeurs["Text7"], 300);
    EXPECT_EQ(fenetre.valeurs["tempoensec"], 640);
    // The text 42.5 rounds half to even, giving 42. The key keeps the text as sent.
    EXPECT_EQ(fenetre.valeurs["PeriodeFouras"], 42);
    EXPECT_EQ(Config("TempsHumour"), "300");
    EXPECT_EQ(Config("TempsAnnonces"), "640");
    EXPECT_EQ(Config("TempsAprèsIndiceQuiz"_cp), "10");
    EXPECT_EQ(Config("PériodeFouras"_cp), "42.5");
    EXPECT_EQ(Config("TempsEntreDeuxMotus"), "90");
    // The snapshot shows what was applied.
    const auto p = Split(Demande("SynchroTelec")->substr(4), "#");
    for (int k = 0; k < 28; ++k) EXPECT_EQ(p[static_cast<std::size_t>(k)], champs[static_cast<std::size_t>(k)]) << k;
}

TEST_F(ReglagesTelecTest, RequeteInvalideNeChangeRien) {
    const auto base = ChampsActuels();
    struct Cas {
        const char* nom;
        int champ;
        std::string valeur;
    };
    const std::vector<Cas> cas = {
        {"case non numérique", 0, "x"},
        {"case grisée", 1, "2"},
        {"texte hors 16 bits", 3, "40000"},
        {"période QI hors 16 bits", 27, "-40000"},
        {"dernier texte hors 16 bits", 37, "32767.5"},
        {"saut de ligne dans un texte", 11, "300\r\nMdpSyst=x"},
        {"saut de ligne dans la période QI", 27, "30\nAvecTelec=1"},
        {"nul dans un texte", 36, std::string("45\0x", 4)},
        {"annonces chaque seconde", 13, "1"},
        {"annonces sans période", 13, "0"},
        {"annonces au-delà de la borne", 13, "641"},
        {"texte qui n'est pas un nombre", 13, "abc"},
        {"nombre suivi d'un texte", 11, "300s"},
        {"sous la borne d'une autre boîte", 8, "9"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        auto champs = base;
        // Flipping against the base value guarantees a real change whatever Check14 holds.
        champs[5] = base[5] == "0" ? "1" : "0"; // a change before the bad field
        champs[static_cast<std::size_t>(c.champ)] = c.valeur;
        SansReponse(Maj(champs));
    }
    // Ten fields only: nothing either (a missing field never reads as a value).
    SansReponse(Maj(std::vector<std::string>(base.begin(), base.begin() + 10)));
    // Checked once after all cases, so this covers every one of them.
    EXPECT_TRUE(fenetre.journal.empty());
    EXPECT_FALSE(FichierExiste(appli.Fichier("config.ini")));
}

// Traces the draw for P = 30. With r1 = 0.999 and r2 = 0.485: j = Int(5.994) + 1 = 6 and s =
// Int(48.5) + 1 = 49. Since 49 < 50 the period goes down, giving 24. With r1 = 0 and r2 = 0.495: s
// = 50, so the period goes up to 31.
TEST_F(ReglagesTelecTest, PeriodeQuestionInterditeTiree) {
    struct Cas {
        double r1, r2;
        int attendu;
    };
    // P = 30: j = Int(6 r1) + 1, s = Int(100 r2) + 1; down when s < 50.
    const std::vector<Cas> cas = {{0.0, 0.0, 29}, {0.999, 0.485, 24}, {0.0, 0.495, 31}, {0.999, 0.999, 36}};
    int n = 0;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.attendu);
        auto champs = ChampsActuels();
        // Alternating "30" and "30 " makes each text differ from the one the window already holds,
        // so every case triggers a draw. The key stores the trimmed text.
        champs[27] = ++n % 2 ? "30" : "30 ";
        // Two random values are queued per update, one for j and one for s.
        banc.hasard.Ajoute(c.r1);
        banc.hasard.Ajoute(c.r2);
        SansReponse(Maj(champs));
        EXPECT_EQ(fenetre.valeurs["PeriodeQI"], c.attendu);
        EXPECT_EQ(Config("PeriodeQuestionInterdite"), Trim(champs[27]));
    }
    // Unchanged text: no new draw.
    fenetre.valeurs["PeriodeQI"] = 0;
    auto champs = ChampsActuels();
    SansReponse(Maj(champs));
    EXPECT_EQ(fenetre.valeurs["PeriodeQI"], 0);
}

// Order fields 28..32 and 35 map to games 0..5. An order only toggles a game whose running state
// differs from what it asks for.
TEST_F(ReglagesTelecTest, DemarrerEtArreterLesJeux) {
    const std::string arrete = "Sera arrêté"_cp, demarre = "Sera démarré"_cp;
    fenetre.enCours[static_cast<int>(JeuTelec::Qcm)] = true;
    fenetre.enCours[static_cast<int>(JeuTelec::Fouras)] = true;
    auto champs = ChampsActuels();
    champs[28] = demarre;        // QCM already running: nothing
    champs[29] = demarre;        // quiz starts
    champs[30] = arrete;         // riddles stop
    champs[31] = arrete;         // words not running: nothing
    champs[32] = "Sera démarré"; // UTF-8 bytes are not the text: nothing
    champs[35] = demarre;        // Motus starts
    SansReponse(Maj(champs));
    // Every start or stop entry in the journal carries the same author suffix.
    const std::string par = " par " + MiseAJourTelec::kAuteur;
    EXPECT_EQ(fenetre.journal, (std::vector<std::string>{"demarre1" + par, "arrete2" + par, "demarre5" + par}));
    EXPECT_EQ(fenetre.auteur, "la télécommande."_cp);
    // A fresh update with only field 28 set to stop stops game 0, the QCM. The other orders are
    // "rien" and leave the remaining games alone.
    champs = ChampsActuels();
    champs[28] = arrete;
    fenetre.journal.clear();
    SansReponse(Maj(champs));
    EXPECT_EQ(fenetre.journal, (std::vector<std::string>{"arrete0" + par}));
}

} // namespace
