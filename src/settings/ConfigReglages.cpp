/*
 * Keeps the settings window's link to config.ini as one ordered table of rows, each naming a
 * control, a key in the "Paramètres" section, a way of reading it and a setter for the robot's
 * setting. Charge walks every row in table order and reads each key into its control and setting.
 * It then starts the games the boxes ask for, turns off jokes and announcements whose files are
 * absent, and sets the vote from its subject. The box handlers call EcritCase, EcritCle and
 * EcritTempo: each looks up the row by control name and writes its key. On a failed write the box
 * goes back to what the file holds. While a load runs, failed writes are only noted and reported
 * once at its end.
 */
#include "settings/ConfigReglages.h"

#include "core/Ini.h"
#include "platform/Cp1252.h"
#include "platform/Dialogues.h"
#include "platform/Fichiers.h"
#include "settings/BoutonsJeux.h"
#include "settings/EtatsControles.h"
#include "settings/FichiersReglages.h"

#include <cmath>
#include <stdexcept>

namespace zq {

namespace {

// The setter holds a reference to champ, so the field must outlive every row that stores the
// setter.
std::function<void(bool)> Champ(bool& champ) {
    return [&champ](bool v) { champ = v; };
}

std::function<void(int)> Champ(int& champ) {
    return [&champ](int n) { champ = n; };
}

} // namespace

// A box row: nombre, defaut, minimum and code keep their member defaults and are unused by box
// readings.
ConfigReglages::Ligne ConfigReglages::Case(std::string boite, std::string cle, std::function<void(bool)> coche,
                                           Lecture lecture) {
    return Ligne{.lecture = lecture, .boite = std::move(boite), .cle = std::move(cle), .coche = std::move(coche)};
}

// A delay row: defaut applies when the key is empty, and the box gets that default only with
// Lecture::TempoEtTexte.
ConfigReglages::Ligne ConfigReglages::Tempo(std::string boite, std::string cle, std::function<void(int)> nombre,
                                            int defaut, Lecture lecture) {
    return Ligne{.lecture = lecture,
                 .boite = std::move(boite),
                 .cle = std::move(cle),
                 .nombre = std::move(nombre),
                 .defaut = defaut};
}

// A period row: values under minimum, like empty ones, become defaut.
ConfigReglages::Ligne ConfigReglages::Periode(std::string boite, std::string cle, std::function<void(int)> nombre,
                                              int minimum, int defaut) {
    return Ligne{.lecture = Lecture::Periode,
                 .boite = std::move(boite),
                 .cle = std::move(cle),
                 .nombre = std::move(nombre),
                 .defaut = defaut,
                 .minimum = minimum};
}

// A row read by its own member function, which receives the row and may use boite, cle and nombre
// as it likes.
ConfigReglages::Ligne ConfigReglages::Explicite(void (ConfigReglages::*code)(const Ligne&), std::string boite,
                                                std::string cle, std::function<void(int)> nombre) {
    return Ligne{.lecture = Lecture::Explicite,
                 .boite = std::move(boite),
                 .cle = std::move(cle),
                 .nombre = std::move(nombre),
                 .code = code};
}

ConfigReglages::ConfigReglages(ReglagesRobot reglages, CiblesConfig cibles, EtatsControles& controles,
                               BoutonsJeux& boutons, Dialogues& dialogues)
    : r_(reglages), c_(std::move(cibles)), controles_(controles), boutons_(boutons), dialogues_(dialogues) {
    // Short alias for the welcome settings, used by many rows below.
    auto& acc = r_.accueil;
    // In load order, which matters: a ticked box runs its handler, which may write keys that a
    // later row reads and untick boxes that a later row ticks.
    lignes_ = {
        Case("Check2", "RepQcm", Champ(r_.jeux.AfficheRepQcm)),
        Case("Check14", "LanceQuizAuDemarrage", Champ(r_.fenetre.QuizAuDemarrage), Lecture::ChampPuisCase),
        Case("Check13", "LanceQcmAuDemarrage", Champ(r_.fenetre.QcmAuDemarrage), Lecture::ChampPuisCase),
        Explicite(&ConfigReglages::LitHumour, "Check6", "Humour"),
        Case("Check9", "EnregChat", Champ(r_.salle.AvecHistorique)),
        Case("Check26", "AvecVote", [&vote = c_.vote](bool v) { vote.MetEnCours(v); }),
        Case("Check3", "AnnoncesAuto", [&annonce = c_.annonce](bool v) { annonce.SetEnabled(v); }),
        Case("Check15", "RepQuiz", Champ(r_.jeux.AfficheRepQuiz)),
        Case("Check11", "AccGenPub", Champ(acc.AvecAccueilPublic)),
        Case("Check5", "AccGenPerso", Champ(acc.AvecAccueilPrive)),
        Case("Check4", "MsgEntrantPub", Champ(acc.AvecSalutPublic)),
        Case("Check8", "MsgEntrantPrive", Champ(acc.AvecSalutPrive)),
        Case("Check10", "RappelScoresQCM", Champ(r_.jeux.RappelScoresQcm)),
        Case("Check21", "AnnonceStandard", Champ(acc.AvecAccueilStandard), Lecture::CaseSaufZero),
        Case("Check22", "Pere_Fouras", [&fouras = c_.fouras](bool v) { fouras.MetFourasEnCours(v); }),
        Case("Check23", "Motsmelanges", [&mots = c_.mots](bool v) { mots.MetMotsEnCours(v); }),
        Case("Check24", "QuizMath", [&maths = c_.maths](bool v) { maths.MetMathsEnCours(v); }),
        Explicite(&ConfigReglages::LitMotPasseSysteme),
        Case("Check25", "QuestionInterdite", Champ(r_.salle.AvecQuestionInterdite)),
        Explicite(&ConfigReglages::LitInterligne),
        Case("Check18", "StopJeuxAuto", Champ(r_.veille.AvecStopJeuxAuto), Lecture::ChampPuisCase),
        Case("Check16", "AvecSonRoom", Champ(acc.AvecSonSalle)),
        Case("Check19", "AvecSonPC", Champ(acc.AvecSonPC)),
        // Motus starts with the robot: a click writes the key only (CasesReglages), for the next start.
        Case("Check7", "Motus", Champ(r_.fenetre.AvecMotus)),
        Tempo("Text9", "TempsEntreDeuxMotus", Champ(r_.motus.TempsEntreDeuxMotus), 60, Lecture::TempoEtTexte),
        Tempo("Text10", "IndiceMotusTousLes", Champ(r_.motus.IndiceMotusTousLes), 45, Lecture::TempoEtTexte),
        Explicite(&ConfigReglages::LitTelec, "Check17", "AvecTelec"),
        Explicite(&ConfigReglages::LitArretAuto, "Text8", "StopJeuxAutoTemp",
                  [&veille = r_.veille](int n) { veille.DelaiStopJeuxAuto = n * 60; }),
        Explicite(&ConfigReglages::LitCommandes),
        Case("FACscores", "EffaceScoresDébutDeMois"_cp, Champ(r_.salle.EffaceScoresMois), Lecture::Entree),
        Explicite(&ConfigReglages::LitSansNumQuest),
        Periode("periode_maths", "Périodemaths"_cp, Champ(r_.mini.PeriodeMaths), 30, 60),
        Explicite(&ConfigReglages::LitCompteurMaths),
        Periode("PeriodeFouras", "PériodeFouras"_cp, Champ(r_.mini.PeriodeFouras), 120, 120),
        Periode("periode_mots", "Périodemots"_cp, Champ(r_.mini.PeriodeMots), 30, 60),
        Explicite(&ConfigReglages::LitPeriodePiege, "PeriodeQI", "PeriodeQuestionInterdite",
                  [&piege = c_.piege](int n) { piege.TirePeriode(n); }),
        Tempo("TpsRepFouras", "TempsReponseFouras", Champ(r_.mini.TempsRepFouras), 30),
        Tempo("Text1", "TempsRepQCM", Champ(c_.qcm.TempsRepQcm), 30),
        Tempo("Text2", "TempsPauseQCM", Champ(c_.qcm.TempsPauseQcm), 30),
        Tempo("Text7", "TempsHumour", Champ(r_.mini.PeriodeHumour), 240),
        Tempo("tempoensec", "TempsAnnonces", Champ(r_.annonces.PeriodeAnnonces), 240),
        Tempo("Text3", "TempsAvantIndiceQuiz", Champ(c_.quiz.TempsAvantIndice), 45),
        Tempo("Text5", "TempsAprèsIndiceQuiz"_cp, Champ(c_.quiz.TempsApresIndice), 25),
        Tempo("Text4", "TempsEntreQuestQuiz", Champ(c_.quiz.TempsEntreQuestions), 50),
        Explicite(&ConfigReglages::LitNbVotes),
        Case("Check20", "BrumoSonneRouge", Champ(acc.SonneRouge), Lecture::ChampPuisCase),
        Case("Check27", "BrumoSonneVert", Champ(acc.SonneVert), Lecture::ChampPuisCase),
        Explicite(&ConfigReglages::LitModerationParticipative),
    };
}

// Linear search, first match wins; an unknown control name throws rather than writing some other
// key.
const ConfigReglages::Ligne& ConfigReglages::LigneDe(const std::string& boite) const {
    for (const Ligne& l : lignes_)
        if (l.boite == boite) return l;
    throw std::out_of_range("no key for " + boite);
}

// All pairs go to config.ini in a single EcritIniCles call, so related keys are written together
// or not at all.
bool ConfigReglages::Ecrit(const std::vector<std::pair<std::string, std::string>>& cles) {
    std::vector<CleIni> ecrites;
    for (const auto& [cle, valeur] : cles) ecrites.push_back({"Paramètres"_cp, cle, valeur});
    if (EcritIniCles(ecrites, FichierAppli("config.ini"))) return true;
    // During Charge a failure is only flagged, so a failing file gives one report after the loop
    // instead of one per row.
    if (chargement_) echecChargement_ = true;
    else SignaleEcritureAnnulee(dialogues_, "config.ini");
    return false;
}

// Rereads the key and restores the box: a CaseSaufZero row counts anything but "0" as ticked, the
// others only "1". With the key missing, Check21 ends ticked and any other box unticked.
void ConfigReglages::RemetCase(const Ligne& l) {
    const std::string v = LitConfig(l.cle);
    controles_.MetValeur(l.boite, l.lecture == Lecture::CaseSaufZero ? v != "0" : v == "1");
}

// The setting follows the box only after the key is written. On failure the box is restored from
// the file and the setting is left alone.
bool ConfigReglages::EcritCase(const std::string& boite) {
    const Ligne& l = LigneDe(boite);
    const bool v = controles_.Controle(boite).Value;
    if (!Ecrit(l.cle, Flag(v))) {
        RemetCase(l);
        return false;
    }
    l.coche(v);
    return true;
}

// Same write and restore as EcritCase, but the row's setter is not called; the caller applies the
// setting itself.
bool ConfigReglages::EcritCle(const std::string& boite) {
    const Ligne& l = LigneDe(boite);
    if (Ecrit(l.cle, Flag(controles_.Controle(boite).Value))) return true;
    RemetCase(l);
    return false;
}

// The text is written as typed and valeur applied only on success; a failure reverts neither the
// box nor the setting.
bool ConfigReglages::EcritTempo(const std::string& boite, int valeur, const std::string& texte) {
    const Ligne& l = LigneDe(boite);
    if (!Ecrit(l.cle, texte)) return false;
    l.nombre(valeur);
    return true;
}

// Applies a value to the row's setting without writing the key.
void ConfigReglages::AppliqueTempo(const std::string& boite, int valeur) { LigneDe(boite).nombre(valeur); }

void ConfigReglages::Charge() {
    // Both flags are reset first, so a failure from an earlier load is not reported again.
    chargement_ = true;
    echecChargement_ = false;
    for (const Ligne& l : lignes_) Lit(l);
    // Runs after every row, because the games it starts depend on boxes and keys read above.
    boutons_.LanceJeuxDuFichier(r_.fenetre.AvecMotus);
    // The jokes' clock runs only with the box ticked and the file present.
    if (humourDemande_ && (!controles_.Controle("Check6").Value || !FichierExiste(FichierAppli("humour.txt")))) {
        controles_.Coche("Check6", false);
        c_.blagues.Humour().SetEnabled(false);
        Ecrit("Humour", "0");
    }
    if (controles_.Controle("Check3").Value && !FichierExiste(FichierAppli("annonces.txt"))) {
        controles_.Coche("Check3", false);
        c_.annonce.SetEnabled(false);
        Ecrit("AnnoncesAuto", "0");
    }
    // Cleared before the report, so writes after the load report each failure themselves.
    chargement_ = false;
    if (echecChargement_) SignaleEcritureAnnulee(dialogues_, "config.ini");
    // An absent LitObjetVote, or one that returns no subject, leaves the vote off whatever Check26
    // said.
    const auto objet = c_.LitObjetVote ? c_.LitObjetVote() : std::nullopt;
    if (!objet) c_.vote.MetEnCours(false);
    if (c_.vote.EnCours() && objet) c_.vote.MetTexte(Sondage::ConstruitTexteVote(*objet));
}

// For box rows, ChampPuisCase sets the setting before ticking the box, while Case and CaseSaufZero
// tick first and then set it from the value read, overriding whatever the box's handler did to it.
void ConfigReglages::Lit(const Ligne& l) {
    switch (l.lecture) {
    case Lecture::Case:
    case Lecture::ChampPuisCase:
    case Lecture::CaseSaufZero: {
        const std::string v = LitConfig(l.cle);
        const bool coche = l.lecture == Lecture::CaseSaufZero ? v != "0" : v == "1";
        if (l.lecture == Lecture::ChampPuisCase) l.coche(coche);
        controles_.Coche(l.boite, coche);
        if (l.lecture != Lecture::ChampPuisCase) l.coche(coche);
        break;
    }
    // Sets Value through Modifie and Change instead of Coche, after the setting has been updated.
    case Lecture::Entree: {
        const bool coche = LitConfig(l.cle) == "1";
        l.coche(coche);
        controles_.Modifie(l.boite).Value = coche;
        controles_.Change(l.boite);
        break;
    }
    case Lecture::Tempo:
    case Lecture::TempoEtTexte: {
        const std::string v = LitConfig(l.cle);
        // Example: Text9 with an empty key gets 60 as its setting and, being TempoEtTexte, the
        // text "60"; a plain Tempo row keeps its box text.
        if (!v.empty()) {
            controles_.MetTexte(l.boite, v);
            l.nombre(Nombre(v));
        } else {
            l.nombre(l.defaut);
            if (l.lecture == Lecture::TempoEtTexte) controles_.MetTexte(l.boite, std::to_string(l.defaut));
        }
        break;
    }
    case Lecture::Periode: {
        // Example for periode_maths (minimum 30, default 60): "45" gives 45 and the box "45", "20"
        // gives 60 and the box "60", and an empty key gives 60 with the box unchanged.
        const std::string v = LitConfig(l.cle);
        if (v.empty()) {
            l.nombre(l.defaut);
        } else if (Nombre(v) >= l.minimum) {
            l.nombre(Nombre(v));
            controles_.MetTexte(l.boite, v);
        } else {
            l.nombre(l.defaut);
            controles_.MetTexte(l.boite, std::to_string(l.defaut));
        }
        break;
    }
    // Calls the row's member function through the stored pointer, passing the row itself.
    case Lecture::Explicite: (this->*l.code)(l); break;
    }
}

// The jokes' clock follows the key even when the box refuses it; the end of the load checks again.
void ConfigReglages::LitHumour(const Ligne& l) {
    // Remembered so Charge can switch the jokes off at the end if the box or humour.txt refuses
    // them.
    humourDemande_ = LitConfig(l.cle) == "1";
    controles_.Coche(l.boite, humourDemande_);
    c_.blagues.Humour().SetEnabled(humourDemande_);
}

// Reads the system password from the MdpSyst key.
void ConfigReglages::LitMotPasseSysteme(const Ligne&) { LitMotDePasseConfig(r_.fenetre.MotPasseSysteme, "MdpSyst"); }

// Two boxes for one key: Check1 with line spacing, Check12 without.
void ConfigReglages::LitInterligne(const Ligne&) {
    const bool interligne = LitConfig("Interligne") == "1";
    c_.sortie.AvecInterligne = interligne;
    // Only the box matching the key is ticked here; the other is left to its own state.
    controles_.Coche(interligne ? "Check1" : "Check12", true);
}

// The remote control is on only if the box stays ticked: its handler refuses it without a password.
void ConfigReglages::LitTelec(const Ligne& l) {
    controles_.Coche(l.boite, LitConfig(l.cle) == "1");
    r_.salle.TelecActive = controles_.Controle(l.boite).Value;
    // The password is reread after the box is set, so later checks see the password from the file.
    LitMotDePasseConfig(r_.fenetre.MotPasseTelec, "MdpTelec");
}

// Minutes in the file, bounded at load; out of bounds, ten minutes and the box unchanged.
void ConfigReglages::LitArretAuto(const Ligne& l) {
    const std::string stop = LitConfig(l.cle);
    const int minutes = Nombre(stop);
    // Example: "12" gives 720 seconds and the box "12"; "45" or an empty key gives 600 seconds and
    // the box keeps its text.
    if (!stop.empty() && minutes >= 5 && minutes <= 30) {
        r_.veille.DelaiStopJeuxAuto = minutes * 60;
        controles_.MetTexte(l.boite, stop);
    } else {
        r_.veille.DelaiStopJeuxAuto = 600;
    }
}

void ConfigReglages::LitCommandes(const Ligne&) {
    // Keys Commande1 to Commande3 fill entries 0 to 2.
    for (int i = 0; i < 3; ++i)
        r_.fenetre.CommandesDemarrage[static_cast<std::size_t>(i)] = LitConfig("Commande" + std::to_string(i + 1));
}

// The menu entry's caption names the action it would take next.
void ConfigReglages::LitSansNumQuest(const Ligne&) {
    r_.jeux.SansNumQuestion = LitConfig("SansNumQuest") == "1";
    // Example: with SansNumQuest at "1", the caption offers to show question numbers again.
    c_.vueJeux.QuestionsAvecOuSansNum =
        r_.jeux.SansNumQuestion ? "Avec affichage des n° de questions"_cp : "Sans affichage des n° de questions"_cp;
    controles_.Modifie("QuestionsAvecOuSansNum").Caption = c_.vueJeux.QuestionsAvecOuSansNum;
    controles_.Change("QuestionsAvecOuSansNum");
}

// The first maths question comes a tenth of the period after the start. Real arithmetic: no
// 16-bit product to overflow for long periods.
void ConfigReglages::LitCompteurMaths(const Ligne&) {
    // Example: a 60-second period gives 60 - 54 = 6; 45 gives 4.5, which nearbyint under the
    // default rounding mode turns into 4.
    c_.maths.CompteurMaths = static_cast<int>(std::nearbyint(r_.mini.PeriodeMaths - 9.0 * r_.mini.PeriodeMaths / 10.0));
}

// The trap question's period has its own load minimum, and is drawn around the value read.
void ConfigReglages::LitPeriodePiege(const Ligne& l) {
    const std::string v = LitConfig(l.cle);
    // Empty key: 30 and the box unchanged. "10" gives 15 and the box "15", and "20" gives 20;
    // TirePeriode then receives the result.
    int p = 30;
    if (!v.empty()) {
        p = Nombre(v) >= 15 ? Nombre(v) : 15;
        controles_.MetTexte(l.boite, Nombre(v) >= 15 ? v : "15");
    }
    l.nombre(p);
}

void ConfigReglages::LitNbVotes(const Ligne&) {
    const std::string v = LitConfig("NbVoteModPart");
    // An empty key means two votes; any other text is taken as Nombre reads it.
    r_.modPart.NbVotesSanction = v.empty() ? 2 : Nombre(v);
}

void ConfigReglages::LitModerationParticipative(const Ligne&) {
    const std::string sanction = LitConfig("SanctionModPart");
    // Anything but the three exact words would leave no sanction at all: keep "Kick".
    r_.modPart.SanctionModPart = (sanction == "Punish" || sanction == "BlockMic") ? sanction : "Kick";
    const bool on = LitConfig("AvecModPart") == "1";
    r_.modPart.AvecModPart = on;
    // Option1 and Option2 are set opposite, and the participative-moderation timer runs only with
    // it on.
    controles_.Modifie("Option1").Value = on;
    controles_.Modifie("Option2").Value = !on;
    c_.TimerModParticip.SetEnabled(on);
    // Change is called only after both options hold their new values.
    controles_.Change("Option1");
    controles_.Change("Option2");
    // Only the exact text "non" turns these off; an empty or missing key leaves them on.
    r_.modPart.AvecRecidive = LitConfig("Récidive"_cp) != "non";
    r_.modPart.VotesNoirsComptent = LitConfig("VoteNoirs") != "non";
}

} // namespace zq
