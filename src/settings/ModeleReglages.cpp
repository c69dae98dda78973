#include "settings/ModeleReglages.h"

#include "core/Ini.h"
#include "core/Texte.h"
#include "platform/Cp1252.h"
#include "platform/Fichiers.h"
#include "settings/MotDePasse.h"

#include <cmath>
#include <filesystem>
#include <stdexcept>

namespace zq {

namespace {

const char* const kBoitesTexte[] = {"Text1", "Text2", "Text3", "Text4", "Text5", "Text7", "Text8", "Text9", "Text10",
                                    "tempoensec", "periode_maths", "periode_mots", "PeriodeFouras", "TpsRepFouras",
                                    "PeriodeQI"};
const char* const kTextesInitiaux[] = {"45", "45", "45", "50", "25", "240", "10", "120", "60",
                                       "240", "60", "60", "120", "60", "30"};

const std::string kLancer = "Lancer";
const std::string kStop = "Stop";
const std::string kLancerStandard = "Lancer standard";
const std::string kStopStandard = "Stop standard";
const std::string kLancerPerso = "Lancer perso";
const std::string kStopPerso = "Stop perso";
const std::string kOperateur = "l'opérateur en console"_cp;
const std::string kTitreErreur = "Erreur !";

std::string Flag(bool v) { return v ? "1" : "0"; }

// The numeric prefix of a text as a 16-bit value, halves to even.
int Nombre(const std::string& texte) { return CInt(Val(texte)); }

} // namespace

ModeleReglages::ModeleReglages(ReglagesRobot reglages, JeuxReglages jeux, SalleReglages salle, AppelsReglages appels)
    : r_(reglages), j_(jeux), s_(std::move(salle)), a_(std::move(appels)),
      verrou_(s_.services.horloge, s_.services.minuteries),
      affichereponses_(s_.services.minuteries.Cree(1000)) {
    for (int i = 1; i <= 27; ++i) controles_["Check" + std::to_string(i)];
    controles_["Check21"].Value = true;
    for (std::size_t i = 0; i < std::size(kBoitesTexte); ++i) controles_[kBoitesTexte[i]].Text = kTextesInitiaux[i];
    controles_["Text6"];
    controles_["Reglages"];
    controles_["Bidon"];
    for (const char* b : {"Command1", "Command12", "Command2", "ReyCommand4"}) controles_[b].Caption = kLancer;
    for (const char* b : {"Command4", "Command5"}) controles_[b].Caption = kLancerStandard;
    for (const char* b : {"BoutonLancementQcmPerso", "BoutonLancementQuizPerso"}) controles_[b].Caption = kLancerPerso;
    controles_["Command14"].Caption = "Test";
    controles_["Command14"].Enabled = false;
    for (const char* f : {"Frame1", "FrameLanceQCMPerso", "FrameLanceQuizPerso", "FrameReponses"})
        controles_[f].Visible = false;
    controles_["Option1"];
    controles_["Option2"].Value = true;
    controles_["Label39"];
    controles_["CmdAccesVote"];
    for (const char* b : {"VoirRep", "Image3", "Enlever", "Command10", "ReyCommand1", "Command11", "Command3", "Command6",
                          "ReyCommand2", "salutations", "AccueilGenPublic", "AccueilHelp", "AccueilPersoPublic",
                          "AnnulerChoixQCMPerso", "Label68"})
        controles_[b];
    // The remote control's snapshot reports this caption.
    controles_["ReyCommand3"].Caption = "Configurer";
    controles_["QuestionsAvecOuSansNum"].Caption = "Sans affichage des n° de questions"_cp;
    controles_["FACscores"];
    for (const char* l : {"NomQCMPersoEnCours", "NomQuizPersoEnCours", "PauseParQui", "PauseHeure", "AffRepQuiz",
                          "AffRepQcm", "AffRepEnigme", "AffRepMotsMel", "AffRepMaths", "AffRepMotus"})
        controles_[l];

    const std::string bidon = "Bidon", text6 = "Text6";
    auto& m = r_.mini;
    auto& q = j_.quiz;
    auto& c = j_.qcm;
    tempos_ = {
        {"periode_maths", "Périodemaths"_cp, 30, 180, "60", "Valeur < 30 interdite !", "Valeur >180 interdite !", text6,
         [&m](int n) { m.PeriodeMaths = n; }},
        {"periode_mots", "Périodemots"_cp, 30, 180, "60", "Valeur < 30 interdite !", "Valeur >180 interdite !", text6,
         [&m](int n) { m.PeriodeMots = n; }},
        {"PeriodeFouras", "PériodeFouras"_cp, 90, 360, "120", "Valeur < 90 interdite !", "Valeur >360 interdite !", text6,
         [&m](int n) { m.PeriodeFouras = n; }},
        {"TpsRepFouras", "TempsReponseFouras", 40, 360, "60", "Valeur < 40 interdite !", "Valeur >360 interdite !", text6,
         [&m](int n) { m.TempsRepFouras = n; }},
        {"PeriodeQI", "PeriodeQuestionInterdite", 5, 240, "30", "Valeur < 5 interdite !", "Valeur > 240 interdite !",
         text6, [this](int n) { j_.piege.TirePeriode(n); }},
        {"tempoensec", "TempsAnnonces", 120, 640, "240", "Valeur < 120 interdite !", "Valeur >640 interdite !", text6,
         [this](int n) { r_.annonces.PeriodeAnnonces = n; }},
        {"Text1", "TempsRepQCM", 30, 240, "45", "Valeur < 30 interdite !", "Valeur >240 interdite !", text6,
         [&c](int n) { c.TempsRepQcm = n; }},
        {"Text2", "TempsPauseQCM", 15, 240, "45", "Valeur < 15 interdite !", "Valeur >240 interdite !", text6,
         [&c](int n) { c.TempsPauseQcm = n; }},
        {"Text3", "TempsAvantIndiceQuiz", 30, 120, "45", "Valeur < 30 interdite !", "Valeur > 120 interdite !", text6,
         [&q](int n) { q.TempsAvantIndice = n; }},
        {"Text4", "TempsEntreQuestQuiz", 30, 240, "50", "Valeur < 30 interdite !", "Valeur > 240 interdite !", text6,
         [&q](int n) { q.TempsEntreQuestions = n; }},
        {"Text5", "TempsAprèsIndiceQuiz"_cp, 10, 120, "25", "Valeur < 10 interdite !", "Valeur > 120 interdite !", text6,
         [&q](int n) { q.TempsApresIndice = n; }},
        {"Text7", "TempsHumour", 60, 600, "240", "Valeur < 60 interdite !", "Valeur >600 interdite !", text6,
         [&m](int n) { m.PeriodeHumour = n; }},
        {"Text8", "StopJeuxAutoTemp", 5, 30, "10", "Valeur < 5 interdite !", "Valeur > 30 interdite !", text6,
         [this](int n) { r_.veille.DelaiStopJeuxAuto = n * 60; }},
        {"Text9", "TempsEntreDeuxMotus", 60, std::nullopt, "60", "Valeur < 60 interdite !", "", bidon,
         [this](int n) { r_.motus.TempsEntreDeuxMotus = n; }},
        {"Text10", "IndiceMotusTousLes", 30, 60, "45", "Valeur < 30 interdite !", "Valeur > 60 interdite !", bidon,
         [this](int n) { r_.motus.IndiceMotusTousLes = n; }},
    };

    auto plain = [this](const char* boite, const char* cle, bool* valeur) {
        handlers_[boite] = [this, boite, cle, valeur] {
            const bool v = Controle(boite).Value;
            if (valeur) *valeur = v;
            Ecrit(cle, Flag(v));
        };
    };
    auto& acc = r_.accueil;
    plain("Check2", "RepQcm", &r_.jeux.AfficheRepQcm);
    plain("Check7", "Motus", nullptr);
    plain("Check9", "EnregChat", &r_.salle.AvecHistorique);
    plain("Check10", "RappelScoresQCM", &r_.jeux.RappelScoresQcm);
    plain("Check13", "LanceQcmAuDemarrage", &r_.fenetre.QcmAuDemarrage);
    plain("Check14", "LanceQuizAuDemarrage", &r_.fenetre.QuizAuDemarrage);
    plain("Check15", "RepQuiz", &r_.jeux.AfficheRepQuiz);
    plain("Check20", "BrumoSonneRouge", &acc.SonneRouge);
    handlers_["Check25"] = [this] {
        const bool v = Controle("Check25").Value;
        r_.salle.AvecQuestionInterdite = v;
        if (!v) j_.piege.Desarme();
        Ecrit("QuestionInterdite", Flag(v));
    };
    handlers_["Check26"] = [this] {
        const bool v = Controle("Check26").Value;
        s_.vote.MetEnCours(v);
        Ecrit("AvecVote", Flag(v));
    };
    plain("Check27", "BrumoSonneVert", &acc.SonneVert);
    handlers_["Check1"] = [this] { CheckInterligne(Controle("Check1").Value); };
    handlers_["Check12"] = [this] { CheckInterligne(!Controle("Check12").Value); };
    handlers_["Check3"] = [this] { Check3(); };
    for (const char* b : {"Check4", "Check8"}) {
        handlers_[b] = [this, b] {
            const bool public_ = std::string(b) == "Check4";
            const bool v = Controle(b).Value;
            if (v && !FichierExiste(Fichier("salutperso.txt")) && a_.CreeExempleMsgPers) a_.CreeExempleMsgPers();
            (public_ ? r_.accueil.AvecSalutPublic : r_.accueil.AvecSalutPrive) = v;
            Ecrit(public_ ? "MsgEntrantPub" : "MsgEntrantPrive", Flag(v));
        };
    }
    handlers_["Check5"] = [this] { CheckAccueil("Check5"); };
    handlers_["Check11"] = [this] { CheckAccueil("Check11"); };
    handlers_["Check6"] = [this] { Check6(); };
    handlers_["Check16"] = [this] {
        r_.accueil.AvecSonSalle = Controle("Check16").Value;
        Ecrit("AvecSonRoom", Flag(r_.accueil.AvecSonSalle));
        DisponibiliteCommand14();
    };
    handlers_["Check19"] = [this] {
        r_.accueil.AvecSonPC = Controle("Check19").Value;
        Ecrit("AvecSonPC", Flag(r_.accueil.AvecSonPC));
        DisponibiliteCommand14();
    };
    handlers_["Check17"] = [this] { Check17(); };
    handlers_["Check18"] = [this] {
        r_.veille.AvecStopJeuxAuto = Controle("Check18").Value;
        Ecrit("StopJeuxAuto", Flag(r_.veille.AvecStopJeuxAuto));
        if (Controle("Text8").Text.empty()) {
            MetTexte("Text8", "10");
            r_.veille.DelaiStopJeuxAuto = 600;
        }
    };
    handlers_["Check21"] = [this] { Check21(); };
    handlers_["Check22"] = [this] { Check22(); };
    handlers_["Check23"] = [this] { Check23(); };
    handlers_["Check24"] = [this] { Check24(); };

    affichereponses_->SurTick([this] { affichereponses_Timer(); });
    Actualise();
}

// ---------------------------------------------------------------- controls

void ModeleReglages::ChangeLegende(const std::string& nom, const std::string& legende) {
    C(nom).Caption = legende;
    Change(nom);
}

const EtatControle& ModeleReglages::Controle(const std::string& nom) const {
    const auto it = controles_.find(nom);
    if (it == controles_.end()) throw std::out_of_range("unknown control " + nom);
    return it->second;
}

EtatControle& ModeleReglages::C(const std::string& nom) {
    const auto it = controles_.find(nom);
    if (it == controles_.end()) throw std::out_of_range("unknown control " + nom);
    return it->second;
}

std::vector<std::string> ModeleReglages::NomsControles() const {
    std::vector<std::string> noms;
    for (const auto& [nom, etat] : controles_) noms.push_back(nom);
    return noms;
}

void ModeleReglages::Change(const std::string& nom) {
    if (SurChangement) SurChangement(nom);
}

void ModeleReglages::Focus(const std::string& nom) {
    if (SurFocus) SurFocus(nom);
}

void ModeleReglages::MetTexte(const std::string& boite, const std::string& texte) {
    C(boite).Text = texte;
    ApresTexte(boite);
    Change(boite);
}

// The launchers read the texts of the quiz and QCM boxes.
void ModeleReglages::ApresTexte(const std::string& boite) {
    auto& j = r_.jeux;
    const std::string& t = Controle(boite).Text;
    if (boite == "Text1") j.Text1 = t;
    else if (boite == "Text2") j.Text2 = t;
    else if (boite == "Text3") j.Text3 = t;
    else if (boite == "Text4") j.Text4 = t;
    else if (boite == "Text5") j.Text5 = t;
}

// The four buttons this window switches itself are shared with the room commands.
void ModeleReglages::MetBouton(const std::string& bouton, const std::string& caption, std::uint32_t couleur) {
    if (bouton == "Command1") {
        j_.vueMini.Command1Caption = caption;
    } else if (bouton == "ReyCommand4") {
        j_.vueMotus.ReyCommand4.Caption = caption;
        j_.vueMotus.ReyCommand4.BackColor = couleur;
    }
    auto& b = C(bouton);
    b.Caption = caption;
    b.BackColor = couleur;
    Change(bouton);
}

void ModeleReglages::Actualise() {
    auto copie = [this](const char* nom, const AspectBouton& a) {
        auto& b = C(nom);
        b.Caption = a.Caption;
        b.BackColor = a.BackColor;
        b.Enabled = a.Enabled;
        Change(nom);
    };
    copie("Command4", j_.vueJeux.Command4);
    copie("Command5", j_.vueJeux.Command5);
    copie("BoutonLancementQcmPerso", j_.vueJeux.BoutonLancementQcmPerso);
    copie("BoutonLancementQuizPerso", j_.vueJeux.BoutonLancementQuizPerso);
    C("NomQCMPersoEnCours").Caption = j_.vueJeux.NomQCMPersoEnCours;
    C("NomQuizPersoEnCours").Caption = j_.vueJeux.NomQuizPersoEnCours;
    C("FrameLanceQCMPerso").Visible = j_.vueJeux.FrameLanceQCMPersoLeft == 0;
    C("QuestionsAvecOuSansNum").Caption = j_.vueJeux.QuestionsAvecOuSansNum;
    for (const char* n : {"NomQCMPersoEnCours", "NomQuizPersoEnCours", "FrameLanceQCMPerso", "QuestionsAvecOuSansNum"})
        Change(n);
    C("Command1").Caption = j_.vueMini.Command1Caption;
    Change("Command1");
    copie("ReyCommand4", j_.vueMotus.ReyCommand4);
}

void ModeleReglages::CalculAleatoireEnCours(bool enCours) {
    for (const char* b : {"Text1", "Text2", "Command4", "BoutonLancementQcmPerso"}) {
        C(b).Visible = !enCours;
        Change(b);
    }
}

// The game controls that a pause takes away, and that Enlever gives back.
static const char* const kControlesPause[] = {"TpsRepFouras", "PeriodeFouras", "Text10", "Text9", "Check22", "Check7"};

void ModeleReglages::MontrePause(const std::string& parQui, const std::string& heure) {
    C("PauseParQui").Caption = parQui;
    C("PauseHeure").Caption = heure;
    C("Frame1").Visible = true;
    for (const char* n : kControlesPause) {
        C(n).Enabled = false;
        Change(n);
    }
    for (const char* n : {"PauseParQui", "PauseHeure", "Frame1"}) Change(n);
}

void ModeleReglages::FinPause() {
    for (const char* n : kControlesPause) {
        C(n).Enabled = true;
        Change(n);
    }
    C("Frame1").Visible = false;
    Change("Frame1");
}

// ---------------------------------------------------------------- files

std::string ModeleReglages::Fichier(const std::string& nom) const { return CheminAppli() + "/" + nom; }

std::string ModeleReglages::Cle(const std::string& cle) const {
    return LitIni("Paramètres"_cp, cle, Fichier("config.ini"));
}

void ModeleReglages::Ecrit(const std::string& cle, const std::string& valeur) { ecrini(cle, valeur); }

int ModeleReglages::Message(const std::string& texte, int style, const std::string& titre) {
    return s_.services.dialogues.MsgBox(texte, style, titre);
}

// ---------------------------------------------------------------- check boxes

void ModeleReglages::Coche(const std::string& boite, bool valeur) {
    auto& b = C(boite);
    if (b.Value == valeur) return;
    b.Value = valeur;
    Change(boite);
    CheckClick(boite);
}

void ModeleReglages::CheckClick(const std::string& boite) {
    const auto it = handlers_.find(boite);
    if (it != handlers_.end()) it->second();
}

void ModeleReglages::CheckInterligne(bool check1Coche) {
    s_.sortie.AvecInterligne = check1Coche;
    Coche("Check1", check1Coche);
    Coche("Check12", !check1Coche);
    Ecrit("Interligne", Flag(check1Coche));
}

void ModeleReglages::Check3() {
    const bool v = Controle("Check3").Value;
    if (v && !FichierExiste(Fichier("annonces.txt")) && a_.CreeExempleAnnonces) a_.CreeExempleAnnonces();
    if (v) {
        Ecrit("AnnoncesAuto", "1");
        s_.annonce.SetEnabled(true);
        // A box in edit mode holds no committed number: keep the last committed period.
        const int n = Nombre(Controle("tempoensec").Text);
        if (n >= 120 && n <= 640) r_.annonces.PeriodeAnnonces = n;
    } else {
        Ecrit("AnnoncesAuto", "0");
        s_.annonce.SetEnabled(false);
    }
}

void ModeleReglages::CheckAccueil(const std::string& boite) {
    const bool prive = boite == "Check5";
    const bool v = Controle(boite).Value;
    (prive ? r_.accueil.AvecAccueilPrive : r_.accueil.AvecAccueilPublic) = v;
    const std::string fichier = prive ? "msgperso.txt" : "msgaccueil.txt";
    if (v) {
        Coche("Check21", false);
        if (!FichierExiste(Fichier(fichier))) {
            auto& exemple = prive ? a_.CreeExempleMsgAccueilPers : a_.CreeExempleMsgAccueil;
            if (exemple) exemple();
        }
        (prive ? r_.accueil.TexteAccueilPrive : r_.accueil.TexteAccueilPublic) =
            LitIni("Texte", "1", Fichier(fichier));
        if (!prive) Coche("Check21", false);
        Ecrit(prive ? "AccGenPerso" : "AccGenPub", "1");
        Ecrit("AnnonceStandard", "0");
        r_.accueil.AvecAccueilStandard = false;
    } else {
        Ecrit(prive ? "AccGenPerso" : "AccGenPub", "0");
    }
}

void ModeleReglages::Check6() {
    if (Controle("Check6").Value && Controle("Text7").Text.empty()) {
        Message("Erreur ! Réglez d'abord la temporisation entre les traits d'humour !"_cp);
        Coche("Check6", false);
        return;
    }
    if (Controle("Check6").Value && !FichierExiste(Fichier("humour.txt"))) {
        Message("Erreur ! Le fichier humour.txt n'a pas été trouvé dans le répertoire principal"_cp);
        Coche("Check6", false);
        j_.blagues.Humour().SetEnabled(false);
        return;
    }
    if (Controle("Check6").Value) {
        j_.blagues.Humour().SetEnabled(true);
        Ecrit("Humour", "1");
        // A box in edit mode holds no committed number: keep the last committed period.
        const int n = Nombre(Controle("Text7").Text);
        if (n >= 60 && n <= 600) r_.mini.PeriodeHumour = n;
    } else {
        j_.blagues.Humour().SetEnabled(false);
        Ecrit("Humour", "0");
    }
}

void ModeleReglages::Check17() {
    r_.fenetre.MotPasseTelec = Cle("MdpTelec");
    if (!Controle("Check17").Value) {
        r_.salle.TelecActive = false;
        Ecrit("AvecTelec", "0");
    } else if (!r_.fenetre.MotPasseTelec.empty()) {
        r_.salle.TelecActive = true;
        Ecrit("AvecTelec", "1");
    } else {
        Message("Erreur ! Vous devez d'abord configurer le mot de passe d'accès à la télécommande !"_cp);
        r_.salle.TelecActive = false;
        Coche("Check17", false);
    }
}

void ModeleReglages::Check21() {
    if (Controle("Check21").Value) {
        Ecrit("AnnonceStandard", "1");
        r_.accueil.AvecAccueilStandard = true;
        Coche("Check11", false);
        Coche("Check5", false);
        Ecrit("AccGenPub", "0");
    } else {
        Ecrit("AnnonceStandard", "0");
        r_.accueil.AvecAccueilStandard = false;
    }
}

void ModeleReglages::Check22() {
    if (Controle("Check22").Value && !FichierExiste(Fichier("fouras.txt"))) {
        Message("Il n'y a pas de fichier d'énigmes du Père Fouras ! Vous devez en faire un d'abord !"_cp, vbCritical,
                kTitreErreur);
        Coche("Check22", false);
        j_.fouras.MetFourasEnCours(false);
    }
    Ecrit("Pere_Fouras", Flag(Controle("Check22").Value));
}

void ModeleReglages::Check23() {
    if (Controle("Check23").Value && !FichierExiste(Fichier("words.txt"))) {
        Message("Il n'y a pas de fichier de mots mélangés ! Vous devez en mettre un d'abord !"_cp, vbCritical,
                kTitreErreur);
        Coche("Check23", false);
        j_.mots.MetMotsEnCours(false);
    }
    if (Controle("Check23").Value && !j_.mots.PrepareMots()) {
        Message("Le fichier words.txt n'est pas au bon format ! ", vbCritical, kTitreErreur);
        j_.mots.MetMotsEnCours(false);
        Coche("Check23", false);
    }
    Ecrit("Motsmelanges", Flag(Controle("Check23").Value));
}

// [NbQuestions] Nombre and [Derniere] Numero of maths.txt; false when Nombre is empty.
bool ModeleReglages::LitNombresMaths() {
    const std::string nombre = LitIni("NbQuestions", "Nombre", Fichier("maths.txt"));
    if (nombre.empty()) return false;
    j_.maths.NbQuestionsMaths = Nombre(nombre);
    j_.maths.NumQuestionMaths = Nombre(LitIni("Derniere", "Numero", Fichier("maths.txt")));
    return true;
}

void ModeleReglages::Check24() {
    if (Controle("Check24").Value) {
        if (!FichierExiste(Fichier("maths.txt"))) {
            Message("Il n'y a pas de fichier de questions de math ! Vous devez en mettre un d'abord !"_cp, vbCritical,
                    kTitreErreur);
            Coche("Check24", false);
        } else if (LitIni("NbQuestions", "Nombre", Fichier("maths.txt")).empty()) {
            Message("Le fichier maths.txt semble ne pas être au bon format !"_cp);
            Coche("Check24", false);
        }
    }
    if (Controle("Check24").Value) {
        Ecrit("QuizMath", "1");
        LitNombresMaths();
    } else {
        Ecrit("QuizMath", "0");
    }
}

void ModeleReglages::DisponibiliteCommand14() {
    C("Command14").Enabled = r_.accueil.AvecSonSalle || r_.accueil.AvecSonPC;
    Change("Command14");
}

// ---------------------------------------------------------------- timing boxes

const ModeleReglages::RegleTempo* ModeleReglages::Regle(const std::string& boite) const {
    for (const auto& t : tempos_)
        if (t.boite == boite) return &t;
    return nullptr;
}

bool ModeleReglages::EstBoiteTempo(const std::string& nom) const { return Regle(nom) != nullptr; }

void ModeleReglages::ClicTempo(const std::string& boite) {
    auto& b = C(boite);
    b.Text.clear();
    b.ForeColor = CouleurRouge;
    ApresTexte(boite);
    Change(boite);
    Focus(boite);
}

void ModeleReglages::SaisieTempo(const std::string& boite, const std::string& texte) {
    C(boite).Text = texte;
    ApresTexte(boite);
}

void ModeleReglages::EntreeTempo(const std::string& boite) {
    const RegleTempo* regle = Regle(boite);
    if (!regle) return;
    auto& b = C(boite);
    const std::string texte = b.Text;
    const int n = Nombre(texte);
    // Above what a 16-bit setting holds: refused, never kept at another value than the file's.
    const bool deborde = Val(texte) >= 32767.5;
    b.ForeColor = 0;
    Change(boite);
    if (boite == "Text8") {
        r_.veille.DelaiStopJeuxAuto = 600;
        Ecrit(regle->cle, "10");
    }
    const bool bas = n < regle->min;
    const bool haut = !bas && ((regle->max && n > *regle->max) || deborde);
    if (bas || haut) {
        Message(bas ? regle->messageBas
                    : regle->messageHaut.empty() ? "Valeur > 32767 interdite !" : regle->messageHaut);
        MetTexte(boite, regle->remise);
        return;
    }
    regle->applique(n);
    Ecrit(regle->cle, texte);
    Focus(regle->puits);
}

bool ModeleReglages::ValeurTempoPermise(const std::string& boite, int valeur) const {
    const RegleTempo* regle = Regle(boite);
    return regle && valeur >= regle->min && (!regle->max || valeur <= *regle->max);
}

void ModeleReglages::ChangeTempo(const std::string& boite, const std::string& texte, int valeur) {
    const RegleTempo* regle = Regle(boite);
    if (!regle) throw std::out_of_range("not a timing box " + boite);
    C(boite).ForeColor = 0;
    MetTexte(boite, texte);
    // The trap-question period comes already drawn: set it, do not draw it again.
    if (boite == "PeriodeQI") j_.piege.PeriodeQuestionInterdite = valeur;
    else regle->applique(valeur);
}

// ---------------------------------------------------------------- settings file

void ModeleReglages::LitFlag(const std::string& cle, const std::string& boite, bool& valeur, bool valeurPuisBoite) {
    const bool v = Cle(cle) == "1";
    if (valeurPuisBoite) valeur = v;
    Coche(boite, v);
    if (!valeurPuisBoite) valeur = v;
}

// A timing key read without bounds: present, the box shows it; absent, the running default.
void ModeleReglages::LitTempo(const std::string& cle, const std::string& boite, int& valeur, int absent) {
    const std::string v = Cle(cle);
    if (v.empty()) {
        valeur = absent;
        return;
    }
    MetTexte(boite, v);
    valeur = Nombre(v);
}

void ModeleReglages::MigreMotsDePasse() {
    // Older files hold the passwords in clear: digest them in place.
    const std::string syst = Cle("MdpSyst");
    if (!syst.empty() && !EstMotDePasseHache(syst)) Ecrit("MdpSyst", EmpreinteMotPasseSysteme(syst));
    const std::string telec = Cle("MdpTelec");
    if (!telec.empty() && !EstMotDePasseHache(telec)) Ecrit("MdpTelec", HacheMotDePasse(telec));
}

void ModeleReglages::litconfig() {
    enChargement_ = true;
    MigreMotsDePasse();
    auto& acc = r_.accueil;
    LitFlag("RepQcm", "Check2", r_.jeux.AfficheRepQcm);
    LitFlag("LanceQuizAuDemarrage", "Check14", r_.fenetre.QuizAuDemarrage, true);
    LitFlag("LanceQcmAuDemarrage", "Check13", r_.fenetre.QcmAuDemarrage, true);
    const bool humour = Cle("Humour") == "1";
    Coche("Check6", humour);
    j_.blagues.Humour().SetEnabled(humour);
    LitFlag("EnregChat", "Check9", r_.salle.AvecHistorique);
    const bool vote = Cle("AvecVote") == "1";
    Coche("Check26", vote);
    s_.vote.MetEnCours(vote);
    const bool annonces = Cle("AnnoncesAuto") == "1";
    Coche("Check3", annonces);
    s_.annonce.SetEnabled(annonces);
    LitFlag("RepQuiz", "Check15", r_.jeux.AfficheRepQuiz);
    LitFlag("AccGenPub", "Check11", acc.AvecAccueilPublic);
    LitFlag("AccGenPerso", "Check5", acc.AvecAccueilPrive);
    LitFlag("MsgEntrantPub", "Check4", acc.AvecSalutPublic);
    LitFlag("MsgEntrantPrive", "Check8", acc.AvecSalutPrive);
    LitFlag("RappelScoresQCM", "Check10", r_.jeux.RappelScoresQcm);
    const bool standard = Cle("AnnonceStandard") != "0";
    Coche("Check21", standard);
    acc.AvecAccueilStandard = standard;
    const bool fouras = Cle("Pere_Fouras") == "1";
    Coche("Check22", fouras);
    j_.fouras.MetFourasEnCours(fouras);
    const bool mots = Cle("Motsmelanges") == "1";
    Coche("Check23", mots);
    j_.mots.MetMotsEnCours(mots);
    const bool maths = Cle("QuizMath") == "1";
    Coche("Check24", maths);
    j_.maths.MetMathsEnCours(maths);
    r_.fenetre.MotPasseSysteme = Cle("MdpSyst");
    LitFlag("QuestionInterdite", "Check25", r_.salle.AvecQuestionInterdite);
    const bool interligne = Cle("Interligne") == "1";
    s_.sortie.AvecInterligne = interligne;
    Coche(interligne ? "Check1" : "Check12", true);
    LitFlag("StopJeuxAuto", "Check18", r_.veille.AvecStopJeuxAuto, true);
    LitFlag("AvecSonRoom", "Check16", acc.AvecSonSalle);
    LitFlag("AvecSonPC", "Check19", acc.AvecSonPC);
    LitFlag("Motus", "Check7", r_.fenetre.AvecMotus);
    LitTempo("TempsEntreDeuxMotus", "Text9", r_.motus.TempsEntreDeuxMotus, 60);
    if (Cle("TempsEntreDeuxMotus").empty()) MetTexte("Text9", "60");
    LitTempo("IndiceMotusTousLes", "Text10", r_.motus.IndiceMotusTousLes, 45);
    if (Cle("IndiceMotusTousLes").empty()) MetTexte("Text10", "45");
    Coche("Check17", Cle("AvecTelec") == "1");
    r_.salle.TelecActive = Controle("Check17").Value;
    r_.fenetre.MotPasseTelec = Cle("MdpTelec");

    const std::string stop = Cle("StopJeuxAutoTemp");
    const int minutes = Nombre(stop);
    if (!stop.empty() && minutes >= 5 && minutes <= 30) {
        r_.veille.DelaiStopJeuxAuto = minutes * 60;
        MetTexte("Text8", stop);
    } else {
        r_.veille.DelaiStopJeuxAuto = 600;
    }
    for (int i = 0; i < 3; ++i) r_.fenetre.CommandesDemarrage[static_cast<std::size_t>(i)] = Cle("Commande" + std::to_string(i + 1));
    const bool efface = Cle("EffaceScoresDébutDeMois"_cp) == "1";
    r_.salle.EffaceScoresMois = efface;
    C("FACscores").Value = efface;
    Change("FACscores");
    r_.jeux.SansNumQuestion = Cle("SansNumQuest") == "1";
    j_.vueJeux.QuestionsAvecOuSansNum = r_.jeux.SansNumQuestion ? "Avec affichage des n° de questions"_cp
                                                                  : "Sans affichage des n° de questions"_cp;
    C("QuestionsAvecOuSansNum").Caption = j_.vueJeux.QuestionsAvecOuSansNum;
    Change("QuestionsAvecOuSansNum");

    // Periods with a load minimum: below it, the default in the box and in memory.
    auto periode = [this](const std::string& cle, const char* boite, int minimum, int defaut, int& valeur) {
        const std::string v = Cle(cle);
        if (v.empty()) {
            valeur = defaut;
        } else if (Nombre(v) >= minimum) {
            valeur = Nombre(v);
            MetTexte(boite, v);
        } else {
            valeur = defaut;
            MetTexte(boite, std::to_string(defaut));
        }
    };
    periode("Périodemaths"_cp, "periode_maths", 30, 60, r_.mini.PeriodeMaths);
    // Real arithmetic: no 16-bit product to overflow for long periods.
    j_.maths.CompteurMaths = static_cast<int>(std::nearbyint(r_.mini.PeriodeMaths - 9.0 * r_.mini.PeriodeMaths / 10.0));
    periode("PériodeFouras"_cp, "PeriodeFouras", 120, 120, r_.mini.PeriodeFouras);
    periode("Périodemots"_cp, "periode_mots", 30, 60, r_.mini.PeriodeMots);
    {
        const std::string v = Cle("PeriodeQuestionInterdite");
        int p = 30;
        if (!v.empty()) {
            p = Nombre(v) >= 15 ? Nombre(v) : 15;
            MetTexte("PeriodeQI", Nombre(v) >= 15 ? v : "15");
        }
        j_.piege.TirePeriode(p);
    }
    LitTempo("TempsReponseFouras", "TpsRepFouras", r_.mini.TempsRepFouras, 30);
    LitTempo("TempsRepQCM", "Text1", j_.qcm.TempsRepQcm, 30);
    LitTempo("TempsPauseQCM", "Text2", j_.qcm.TempsPauseQcm, 30);
    LitTempo("TempsHumour", "Text7", r_.mini.PeriodeHumour, 240);
    LitTempo("TempsAnnonces", "tempoensec", r_.annonces.PeriodeAnnonces, 240);
    LitTempo("TempsAvantIndiceQuiz", "Text3", j_.quiz.TempsAvantIndice, 45);
    LitTempo("TempsAprèsIndiceQuiz"_cp, "Text5", j_.quiz.TempsApresIndice, 25);
    LitTempo("TempsEntreQuestQuiz", "Text4", j_.quiz.TempsEntreQuestions, 50);
    {
        const std::string v = Cle("NbVoteModPart");
        r_.modPart.NbVotesSanction = v.empty() ? 2 : Nombre(v);
    }
    LitFlag("BrumoSonneRouge", "Check20", acc.SonneRouge, true);
    LitFlag("BrumoSonneVert", "Check27", acc.SonneVert, true);
    {
        const std::string v = Cle("SanctionModPart");
        // Anything but the three exact words would leave no sanction at all: keep "Kick".
        r_.modPart.SanctionModPart = (v == "Punish" || v == "BlockMic") ? v : "Kick";
    }
    {
        const bool on = Cle("AvecModPart") == "1";
        r_.modPart.AvecModPart = on;
        C("Option1").Value = on;
        C("Option2").Value = !on;
        s_.TimerModParticip.SetEnabled(on);
        Change("Option1");
        Change("Option2");
    }
    r_.modPart.AvecRecidive = Cle("Récidive"_cp) != "non";
    r_.modPart.VotesNoirsComptent = Cle("VoteNoirs") != "non";
    QueueLitconfig(humour);
    enChargement_ = false;
}

void ModeleReglages::QueueLitconfig(bool humourDemande) {
    // 1. Riddles.
    if (j_.fouras.FourasEnCours()) {
        if (FichierExiste(Fichier("fouras.txt"))) {
            j_.fouras.Fouras().SetEnabled(true);
            Coche("Check22", true);
            j_.fouras.CompteurFouras = r_.mini.TempsRepFouras + r_.mini.PeriodeFouras - 10;
            MetBouton("Command1", kStop, CouleurJeuEnCours);
        } else {
            j_.fouras.Fouras().SetEnabled(false);
            Coche("Check22", false);
            MetBouton("Command1", kLancer, CouleurJeuRefuse);
            j_.fouras.MetFourasEnCours(false);
        }
    }
    // 2. Mixed words.
    if (j_.mots.MotsEnCours()) {
        if (!FichierExiste(Fichier("words.txt"))) {
            Message("Il n'y a pas de fichier de mots mélangés ! Vous devez en mettre un d'abord !"_cp, vbCritical,
                    kTitreErreur);
            Coche("Check23", false);
            j_.mots.MetMotsEnCours(false);
            j_.mots.mots().SetEnabled(false);
        } else if (j_.mots.PrepareMots()) {
            j_.mots.mots().SetEnabled(true);
            MetBouton("Command2", kStop, CouleurJeuEnCours);
            j_.mots.CompteurMots = r_.mini.PeriodeMots;
        } else {
            Message("Le fichier words.txt n'est pas au bon format ! ", vbCritical, kTitreErreur);
            j_.mots.MetMotsEnCours(false);
            Coche("Check23", false);
            j_.mots.mots().SetEnabled(false);
        }
    }
    // 3. Maths.
    if (j_.maths.MathsEnCours()) {
        bool ok = true;
        if (!FichierExiste(Fichier("maths.txt"))) {
            Message("Il n'y a pas de fichier de questions de math ! Vous devez en mettre un d'abord !"_cp, vbCritical,
                    kTitreErreur);
            ok = false;
        } else if (LitIni("NbQuestions", "Nombre", Fichier("maths.txt")).empty()) {
            Message("Le fichier maths.txt semble ne pas être au bon format !"_cp);
            ok = false;
        }
        if (ok) {
            LitNombresMaths();
            ok = j_.maths.NbQuestionsMaths != 0;
            if (ok) {
                Coche("Check24", true);
                j_.maths.Maths().SetEnabled(true);
                MetBouton("Command12", kStop, CouleurJeuEnCours);
                j_.maths.CompteurMaths = r_.mini.PeriodeMaths - 5;
            } else {
                j_.maths.Maths().SetEnabled(false);
            }
        }
        if (!ok) {
            Coche("Check24", false);
            MetBouton("Command12", Controle("Command12").Caption, CouleurJeuRefuse);
            j_.maths.MetMathsEnCours(false);
        }
    }
    // 4. Motus.
    if (r_.fenetre.AvecMotus) {
        j_.motus.DemarreMotus();
        MetBouton("ReyCommand4", kStop, CouleurJeuEnCours);
    }
    // 5. Jokes: the clock runs only with the box ticked and the file present.
    if (humourDemande && (!Controle("Check6").Value || !FichierExiste(Fichier("humour.txt")))) {
        Coche("Check6", false);
        j_.blagues.Humour().SetEnabled(false);
        Ecrit("Humour", "0");
    }
    // 6. Announcements.
    if (Controle("Check3").Value && !FichierExiste(Fichier("annonces.txt"))) {
        Coche("Check3", false);
        s_.annonce.SetEnabled(false);
        Ecrit("AnnoncesAuto", "0");
    }
    // 7. Poll.
    const auto objet = s_.LitObjetVote ? s_.LitObjetVote() : std::nullopt;
    if (!objet) s_.vote.MetEnCours(false);
    if (s_.vote.EnCours() && objet) s_.vote.MetTexte(Sondage::ConstruitTexteVote(*objet));
}

// ---------------------------------------------------------------- life cycle

void ModeleReglages::LitFichiersQuestionsPerso() { j_.fichiersPerso.LitFichiersQuestionsPerso(); }

ModeleReglages::~ModeleReglages() {
    if (hWnd_ != 0) s_.services.fenetres.DetruitFenetre(hWnd_);
}

void ModeleReglages::Charge() {
    // The window exists from its load on: the maker's server is told its handle.
    if (hWnd_ == 0) hWnd_ = s_.services.fenetres.CreeFenetre(0, kClasseFenetre, titre_);
    litconfig();
    LitFichiersQuestionsPerso();
}

void ModeleReglages::MetTitre() {
    titre_ = s_.etat.PseudoRobot + "  -  Zenquil V" + kVersionRobot;
    if (hWnd_ != 0) s_.services.fenetres.ModifieTexte(hWnd_, titre_);
    Change("Reglages");
}

void ModeleReglages::Active() {
    // The guard comes first: the sequence lets events run, and a second activation meanwhile
    // must not start everything twice.
    if (PremiereActivation_) return;
    PremiereActivation_ = true;
    MetTitre();
    s_.services.sommeil.Dors(500);
    s_.veille.JeuxEnPause = false;
    for (const std::string& commande : r_.fenetre.CommandesDemarrage) {
        if (commande.empty()) continue;
        s_.sortie.EnvoiTexteSalon(commande);
        if (a_.TraiteEvenements) a_.TraiteEvenements();
        s_.services.sommeil.Dors(1000);
        if (a_.TraiteEvenements) a_.TraiteEvenements();
    }
    s_.liaison.MetLiaisonOk();
    s_.veille.CompteurVeille = 0;
    s_.veille.CompteurInactivite = 0;
    j_.qcm.MetQcmPersoEnCours(false);
    j_.quiz.MetQuizPersoEnCours(false);
    if (!(s_.LitObjetVote && s_.LitObjetVote())) {
        s_.vote.MetEnCours(false);
        C("Check26").Visible = false;
        C("Label39").Visible = false;
        Ecrit("AvecVote", "0");
        C("CmdAccesVote").Caption = "Créer nouveau"_cp;
        for (const char* n : {"Check26", "Label39", "CmdAccesVote"}) Change(n);
    }
    s_.BouclesansFAC.SetEnabled(true);
    if (r_.fenetre.QcmAuDemarrage) j_.lanceurs.LanceQcm();
    if (r_.fenetre.QuizAuDemarrage) j_.lanceurs.LanceQuiz();
    s_.ControleConnecte.SetEnabled(true);
}

bool ModeleReglages::ConfirmeFermeture() {
    if (Message("Attention, vous allez refermer le Bot ! Vous confirmez ?", vbYesNo | vbQuestion, "Confirmation") !=
        vbYes)
        return false;
    s_.sortie.EnvoiTexteSalon(s_.textes.T(24) + " ...");
    if (s_.EnvoiSocket) s_.EnvoiSocket(s_.IdRobot + "Fermeture du robot");
    C("Reglages").Visible = false;
    Change("Reglages");
    if (a_.Termine) a_.Termine();
    return true;
}

std::array<std::string, 6> ModeleReglages::PanneauReponses() const {
    std::array<std::string, 6> p;
    const auto& q = j_.quiz;
    const auto& c = j_.qcm;
    if (!q.QuizEnCours() && !q.QuizPersoEnCours()) p[0] = "Quiz : non lancé"_cp;
    else if (q.QuizActif) p[0] = "Quiz : en attente ";
    else p[0] = "Quiz : " + q.ReponseQuizAffichee;
    if (!c.QcmEnCours() && !c.QcmPersoEnCours()) p[1] = "QCM : non lancé"_cp;
    else if (c.QcmActif) p[1] = "QCM : en attente";
    else p[1] = "QCM : " + c.BonneReponseQcm;
    if (!j_.fouras.Fouras().Enabled()) p[2] = "Enigme: non lancé"_cp;
    else if (j_.fouras.EnigmeTrouvee()) p[2] = "Enigme : en attente";
    else p[2] = "Enigme : " + j_.fouras.ReponseFouras;
    if (!j_.mots.mots().Enabled()) p[3] = "Mots Mel: non lancé"_cp;
    else if (j_.mots.MotTrouve()) p[3] = "Mots Mel: en attente ";
    else p[3] = "Mots Mel: " + j_.mots.MotMelange;
    if (!j_.maths.Maths().Enabled()) p[4] = "Maths : non lancé"_cp;
    else if (j_.maths.MathsEnAttente) p[4] = "Maths : En attente";
    else p[4] = "Maths : " + j_.maths.ReponseMaths;
    if (!j_.motus.MotusEnCours()) p[5] = "Motus : non lancé"_cp;
    else if (j_.motus.MotusTrouve()) p[5] = "Motus : En attente";
    else p[5] = "Motus : " + j_.motus.MotMotus;
    return p;
}

void ModeleReglages::affichereponses_Timer() {
    const auto p = PanneauReponses();
    const char* const labels[] = {"AffRepQuiz", "AffRepQcm", "AffRepEnigme", "AffRepMotsMel", "AffRepMaths", "AffRepMotus"};
    for (std::size_t i = 0; i < p.size(); ++i) {
        C(labels[i]).Caption = p[i];
        Change(labels[i]);
    }
}

// ---------------------------------------------------------------- game buttons

void ModeleReglages::Command1_Click() {
    if (Controle("Command1").Caption == kLancer) {
        j_.fouras.Fouras().SetEnabled(true);
        MetBouton("Command1", kStop, CouleurJeuEnCours);
        j_.fouras.MetFourasEnCours(true);
        j_.fouras.CompteurFouras = r_.mini.TempsRepFouras + r_.mini.PeriodeFouras;
        Focus("Bidon");
    } else {
        MetBouton("Command1", kLancer, CouleurJeuArrete);
        j_.fouras.Fouras().SetEnabled(false);
        j_.fouras.MetFourasEnCours(false);
        Focus("Bidon");
        s_.sortie.EnvoiTexteSalon("Enigmes du père Fouras arrêtées."_cp);
    }
}

void ModeleReglages::Command12_Click() {
    Focus("Bidon");
    if (Controle("Command12").Caption == kLancer) {
        if (!FichierExiste(Fichier("maths.txt"))) {
            Message("Il n'y a pas de fichier de questions de math ! Vous devez en mettre un d'abord !"_cp, vbCritical,
                    kTitreErreur);
            j_.maths.Maths().SetEnabled(false);
        } else if (!LitNombresMaths()) {
            Message("Le fichier maths.txt semble ne pas être au bon format !"_cp);
            j_.maths.Maths().SetEnabled(false);
        } else {
            MetBouton("Command12", kStop, CouleurJeuEnCours);
            j_.maths.MetMathsEnCours(true);
            j_.maths.CompteurMaths = r_.mini.PeriodeMaths;
            j_.maths.Maths().SetEnabled(true);
        }
    } else {
        MetBouton("Command12", kLancer, CouleurJeuArrete);
        j_.maths.MetMathsEnCours(false);
        j_.maths.Maths().SetEnabled(false);
        Focus("Bidon");
        s_.sortie.EnvoiTexteSalon("Jeu des questions mathématiques arrêté."_cp);
    }
}

void ModeleReglages::Command2_Click() {
    if (!j_.mots.PrepareMots()) {
        Message("Le fichier words.txt n'est pas au bon format ! ", vbCritical, kTitreErreur);
        j_.mots.MetMotsEnCours(false);
        Coche("Check23", false);
        j_.mots.mots().SetEnabled(false);
        MetBouton("Command2", kLancer, CouleurJeuRefuse);
        Focus("Bidon");
        return;
    }
    if (Controle("Command2").Caption == kLancer) {
        j_.mots.mots().SetEnabled(true);
        MetBouton("Command2", kStop, CouleurJeuEnCours);
        j_.mots.MetMotsEnCours(true);
        j_.mots.CompteurMots = r_.mini.PeriodeMots;
        Focus("Bidon");
    } else {
        j_.mots.mots().SetEnabled(false);
        MetBouton("Command2", kLancer, CouleurJeuArrete);
        j_.mots.MetMotsEnCours(false);
        Focus("Bidon");
        s_.sortie.EnvoiTexteSalon("Jeu des mots mélangés arrêté."_cp);
    }
}

void ModeleReglages::ReyCommand4_Click() {
    Focus("Bidon");
    if (Controle("ReyCommand4").Caption == kLancer) {
        j_.motus.DemarreMotus();
        MetBouton("ReyCommand4", kStop, CouleurJeuEnCours);
        s_.sortie.EnvoiTexteSalon("Motus lancé"_cp);
        if (!j_.motus.MotsMotusComptes()) j_.motus.CompteMotsMotus();
    } else {
        j_.motus.ArreteMotus();
        MetBouton("ReyCommand4", kLancer, CouleurJeuArrete);
        Focus("Bidon");
        s_.sortie.EnvoiTexteSalon("Motus arrêté"_cp);
    }
}

bool ModeleReglages::TemposRemplies(std::initializer_list<const char*> boites) {
    for (const char* b : boites)
        if (Controle(b).Text.empty()) {
            Message("Erreur ! Une au moins des temporisations est manquante ! Lancement impossible ...");
            return false;
        }
    return true;
}

void ModeleReglages::Command4_Click() {
    const std::string caption = Controle("Command4").Caption;
    if (caption == kLancerStandard) {
        // Only a start needs the boxes: a stop must work whatever they hold.
        if (!TemposRemplies({"Text1", "Text2"})) return;
        if (FichierExiste(FichierQcmStandard())) {
            j_.lanceurs.AuteurArretJeu = kOperateur;
            j_.lanceurs.LanceQcm();
        } else {
            Message("Désolé, pas de fichier de questions !"_cp, vbCritical, kTitreErreur);
        }
    } else if (caption == kStopStandard) {
        j_.lanceurs.AuteurArretJeu = kOperateur;
        j_.lanceurs.ArreteQcm();
        Focus("Bidon");
    } else {
        Focus("Bidon");
    }
}

void ModeleReglages::Command5_Click() {
    const std::string caption = Controle("Command5").Caption;
    if (caption == kLancerStandard) {
        if (!TemposRemplies({"Text3", "Text4", "Text5"})) return;
        if (FichierExiste(FichierQuizStandard())) {
            j_.lanceurs.AuteurArretJeu = kOperateur;
            j_.lanceurs.LanceQuiz();
        } else {
            Message("Désolé, pas de fichier de questions !"_cp, vbCritical, kTitreErreur);
        }
    } else if (caption == kStopStandard) {
        j_.lanceurs.AuteurArretJeu = kOperateur;
        j_.lanceurs.ArreteQuiz();
        Focus("Bidon");
    } else {
        Focus("Bidon");
    }
}

void ModeleReglages::BoutonLancementQcmPerso_Click() {
    if (verrou_.ClicVerrouille()) return;
    const std::string caption = Controle("BoutonLancementQcmPerso").Caption;
    if (caption == kLancerPerso) {
        if (!TemposRemplies({"Text1", "Text2"})) return;
        j_.vueJeux.FrameLanceQCMPersoLeft = 0;
        C("FrameLanceQCMPerso").Visible = true;
        listChoixQCM_.clear();
        for (const auto& f : j_.fichiersPerso.TabFichiersPerso)
            if (f.Type == "qcm") listChoixQCM_.push_back(f.Nom);
        Change("FrameLanceQCMPerso");
        Change("ListChoixQCM");
    } else if (caption == kStopPerso) {
        j_.lanceurs.ArreteQcmPerso();
        Focus("Bidon");
    } else {
        Focus("Bidon");
    }
}

void ModeleReglages::BoutonLancementQuizPerso_Click() {
    if (verrou_.ClicVerrouille()) return;
    const std::string caption = Controle("BoutonLancementQuizPerso").Caption;
    if (caption == kLancerPerso) {
        if (!TemposRemplies({"Text3", "Text4", "Text5"})) return;
        C("FrameLanceQuizPerso").Visible = true;
        listChoixQuiz_.clear();
        for (const auto& f : j_.fichiersPerso.TabFichiersPerso)
            if (f.Type == "quiz") listChoixQuiz_.push_back(f.Nom);
        Change("FrameLanceQuizPerso");
        Change("ListChoixQuiz");
    } else if (caption == kStopPerso) {
        j_.lanceurs.ArreteQuizPerso();
        Focus("Bidon");
    } else {
        Focus("Bidon");
    }
}

void ModeleReglages::ListChoixQCM_DblClick(const std::string& choix) { ChoixPerso(choix, "qcm"); }
void ModeleReglages::ListChoixQuiz_DblClick(const std::string& choix) { ChoixPerso(choix, "quiz"); }

void ModeleReglages::ChoixPerso(const std::string& choix, const std::string& type) {
    const bool qcm = type == "qcm";
    verrou_.Verrouille();
    // The kind must match too: a quiz and a QCM may share a name.
    const FichierPerso* trouve = nullptr;
    for (const auto& f : j_.fichiersPerso.TabFichiersPerso)
        if (f.Type == type && UCase(f.Nom) == UCase(choix)) {
            trouve = &f;
            break;
        }
    if (!trouve) {
        Message(std::string(qcm ? "Erreur ! Aucun QCM " : "Erreur ! Aucun QUIZ ") + "\"" + choix + "\"" + " trouvé !"_cp);
        return;
    }
    j_.fichiersPerso.FichierPersoCourant = *trouve;
    const FichierPerso f = *trouve;
    if (!j_.questions.VerifEtLitFicPerso(f.Fichier, f.Type)) {
        Message(qcm ? "Erreur dans le fichier QCM perso!" : "Erreur dans le fichier Quiz perso!");
    } else if (qcm) {
        j_.lanceurs.LanceQcmPerso(f.Fichier);
        j_.vueJeux.NomQCMPersoEnCours = f.Nom;
        C("NomQCMPersoEnCours").Caption = f.Nom;
        Change("NomQCMPersoEnCours");
        // Chosen from the list, the list stays until its cancel label.
        j_.vueJeux.FrameLanceQCMPersoLeft = 0;
        C("FrameLanceQCMPerso").Visible = true;
        Change("FrameLanceQCMPerso");
    } else {
        j_.lanceurs.LanceQuizPerso(f.Fichier);
        j_.vueJeux.NomQuizPersoEnCours = f.Nom;
        C("NomQuizPersoEnCours").Caption = f.Nom;
        Change("NomQuizPersoEnCours");
        C("FrameLanceQuizPerso").Visible = false;
        Change("FrameLanceQuizPerso");
    }
    Focus("Bidon");
}

void ModeleReglages::AnnulerChoixQCMPerso_Click() {
    j_.vueJeux.FrameLanceQCMPersoLeft = 10000;
    C("FrameLanceQCMPerso").Visible = false;
    Change("FrameLanceQCMPerso");
}

void ModeleReglages::Label68_Click() {
    C("FrameLanceQuizPerso").Visible = false;
    Change("FrameLanceQuizPerso");
}

void ModeleReglages::Enlever_Click() {
    // Each game that runs (personal quiz and QCM included) resumes with its countdown re-seeded.
    j_.pause.ReprendJeux(true);
    s_.veille.JeuxEnPause = false;
    s_.sortie.AjouteFileEnvoi(s_.textes.T(57) + " " + kOperateur + ".");
    FinPause();
}

void ModeleReglages::Option1_Click() {
    r_.modPart.AvecModPart = true;
    s_.TimerModParticip.SetEnabled(true);
    Ecrit("AvecModPart", "1");
    C("Option1").Value = true;
    C("Option2").Value = false;
    Change("Option1");
    Change("Option2");
}

void ModeleReglages::Option2_Click() {
    r_.modPart.AvecModPart = false;
    s_.TimerModParticip.SetEnabled(false);
    Ecrit("AvecModPart", "0");
    C("Option1").Value = false;
    C("Option2").Value = true;
    Change("Option1");
    Change("Option2");
}

void ModeleReglages::VoirRep_Click() {
    C("FrameReponses").Visible = true;
    C("VoirRep").Enabled = false;
    affichereponses_->SetEnabled(true);
    Change("FrameReponses");
    Change("VoirRep");
}

void ModeleReglages::Image3_Click() {
    C("FrameReponses").Visible = false;
    C("VoirRep").Enabled = true;
    affichereponses_->SetEnabled(false);
    Change("FrameReponses");
    Change("VoirRep");
}

// ---------------------------------------------------------------- menus

void ModeleReglages::QuestionsAvecOuSansNum_Click() {
    const std::string sans = "Sans affichage des n° de questions"_cp;
    const std::string avec = "Avec affichage des n° de questions"_cp;
    const std::string caption = Controle("QuestionsAvecOuSansNum").Caption;
    if (caption != sans && caption != avec) return;
    const bool sansNum = caption == sans;
    r_.jeux.SansNumQuestion = sansNum;
    j_.vueJeux.QuestionsAvecOuSansNum = sansNum ? avec : sans;
    C("QuestionsAvecOuSansNum").Caption = j_.vueJeux.QuestionsAvecOuSansNum;
    Ecrit("SansNumQuest", Flag(sansNum));
    Change("QuestionsAvecOuSansNum");
}

void ModeleReglages::FACscores_Click(bool coche) {
    C("FACscores").Value = coche;
    r_.salle.EffaceScoresMois = coche;
    Ecrit("EffaceScoresDébutDeMois"_cp, Flag(coche));
    Change("FACscores");
}

void ModeleReglages::Command14_Click() {
    C("Command14").Enabled = false;
    Change("Command14");
    if (r_.accueil.AvecSonPC && !s_.son.Joue(s_.FichierSonEntree, false))
        Message("Le son d'entrée ne peut pas être joué : le fichier "_cp + s_.FichierSonEntree +
                    " est absent ou n'est pas un fichier son WAV, ou cet ordinateur n'a pas de sortie audio."_cp,
                vbExclamation);
    if (r_.accueil.AvecSonSalle && !s_.sortie.FenetresChatBloquees()) {
        auto& fenetres = s_.services.fenetres;
        const Hwnd micro = s_.poignees.hWndBoutonMicro;
        fenetres.SendMessageClic(micro, 513);
        fenetres.SendMessageClic(micro, 514);
        s_.son.Joue(s_.FichierSonEntree, true);
        fenetres.SendMessageClic(micro, 513);
        fenetres.SendMessageClic(micro, 514);
    }
    C("Command14").Enabled = true;
    Change("Command14");
}

void ModeleReglages::repactif_Click() {
    Message("Le chemin du répertoire actif est :"_cp + "\n" + CheminAppli() + "/");
}

void ModeleReglages::resetconfigini_Click() {
    const int r = Message("Vous allez remettre le robot à ses réglages d'origine."_cp + "\r\n\r\nVous confirmez ?",
                          vbOKCancel | vbQuestion | vbDefaultButton2, "Confirmation du reset ?");
    if (r != vbOK) return;
    std::error_code erreur;
    std::filesystem::remove(CheminSysteme(Fichier("config.ini")), erreur);
    if (a_.Termine) a_.Termine();
}

void ModeleReglages::salutations_Click() {
    Ouvre("salutations");
    if (FichierExiste(Fichier("msgperso.txt")))
        r_.accueil.TexteAccueilPrive = LitIni("Texte", "1", Fichier("msgperso.txt"));
}

void ModeleReglages::Bouton_Click(const std::string& bouton) {
    static const std::map<std::string, void (ModeleReglages::*)()> clics = {
        {"Command1", &ModeleReglages::Command1_Click},
        {"Command12", &ModeleReglages::Command12_Click},
        {"Command2", &ModeleReglages::Command2_Click},
        {"ReyCommand4", &ModeleReglages::ReyCommand4_Click},
        {"Command4", &ModeleReglages::Command4_Click},
        {"Command5", &ModeleReglages::Command5_Click},
        {"Command14", &ModeleReglages::Command14_Click},
        {"BoutonLancementQcmPerso", &ModeleReglages::BoutonLancementQcmPerso_Click},
        {"BoutonLancementQuizPerso", &ModeleReglages::BoutonLancementQuizPerso_Click},
        {"Enlever", &ModeleReglages::Enlever_Click},
        {"VoirRep", &ModeleReglages::VoirRep_Click},
        {"Image3", &ModeleReglages::Image3_Click},
        {"AnnulerChoixQCMPerso", &ModeleReglages::AnnulerChoixQCMPerso_Click},
        {"Label68", &ModeleReglages::Label68_Click},
        {"salutations", &ModeleReglages::salutations_Click},
    };
    const auto it = clics.find(bouton);
    if (it != clics.end()) (this->*(it->second))();
    else Ouvre(bouton);
}

void ModeleReglages::Ouvre(const std::string& declencheur) {
    static const std::map<std::string, std::string> fenetres = {
        {"editqcm", "QcmEdit"},
        {"editQuiz", "QuizEdit"},
        {"scores", "scoresedit"},
        {"codesynctelec", "numtelec"},
        {"salleconnectee", "sallconn"},
        {"mdp", "MotdePasse"},
        {"attribdroits", "Droits"},
        {"msgdirect", "Messageenroom"},
        {"CdesDemarrage", "CommandesDem"},
        {"Command10", "MotdePasseTelec"},
        {"ReyCommand1", "numtelec"},
        {"Command11", "AideQuestionPiege"},
        {"Command3", "AideMsgSalut"},
        {"Command6", "Annonces"},
        {"ReyCommand2", "MsgKickQuestInterdite"},
        {"ReyCommand3", "ModParticipative"},
        {"salutations", "Messperso"},
        {"AccueilGenPublic", "Messaccueil"},
        {"AccueilHelp", "AideMsgAccueil"},
        {"AccueilPersoPublic", "Salutpersonnalise"},
        {"CmdAccesVote", "Votes"},
    };
    const auto it = fenetres.find(declencheur);
    if (it == fenetres.end() || !a_.Ouvre) return;
    a_.Ouvre(it->second, it->second == "Messageenroom");
}

// ---------------------------------------------------------------- passwords

void ModeleReglages::EnregistreMotPasseTelec(const std::string& texte) {
    r_.fenetre.MotPasseTelec = HacheMotDePasse(texte);
    verifTelec_.Retient(texte, r_.fenetre.MotPasseTelec);
    Ecrit("MdpTelec", r_.fenetre.MotPasseTelec);
}

void ModeleReglages::EnregistreMotPasseSysteme(const std::string& texte) {
    r_.fenetre.MotPasseSysteme = EmpreinteMotPasseSysteme(texte);
    verifSysteme_.Retient(UCase(texte), r_.fenetre.MotPasseSysteme);
    Ecrit("MdpSyst", r_.fenetre.MotPasseSysteme);
}

bool ModeleReglages::VerifieMotPasseTelec(const std::string& texte) const {
    return verifTelec_.Verifie(texte, r_.fenetre.MotPasseTelec);
}

bool ModeleReglages::VerifieMotPasseSysteme(const std::string& texte) const {
    return verifSysteme_.Verifie(UCase(texte), r_.fenetre.MotPasseSysteme);
}

VerdictMotDePasse ModeleReglages::ControleMotPasseTelec(const std::string& texte, const std::string& source) {
    return garde_.Controle(source, verifTelec_, texte, r_.fenetre.MotPasseTelec);
}

VerdictMotDePasse ModeleReglages::ControleMotPasseSysteme(const std::string& texte, const std::string& source) {
    return garde_.Controle(source, verifSysteme_, UCase(texte), r_.fenetre.MotPasseSysteme);
}

} // namespace zq
