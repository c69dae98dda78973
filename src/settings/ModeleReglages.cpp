/*
 * Drives the settings window without its widgets. The constructor builds the parts in a fixed
 * order on one shared control state (controles_), and each part takes the parts made before it.
 * The life cycle runs Charge, then Active once per run, and ends with ConfirmeFermeture. Settings
 * changes go through config_.Ecrit, and the running values change only when that write succeeds.
 * Clicks arrive by name: Bouton_Click sends them to a handler table, and any other name goes to
 * Ouvre, which maps it to another window.
 */
#include "settings/ModeleReglages.h"

#include "core/Ini.h"
#include "core/Texte.h"
#include "platform/Cp1252.h"
#include "platform/Dialogues.h"
#include "platform/Fichiers.h"
#include "settings/FichiersReglages.h"

#include <filesystem>
#include <map>

namespace zq {

// Members are built in the order they are declared, not in the order of this list, so controles_
// exists before every part that receives it; the answers timer is made with a period of 1000 and
// is later switched by VoirRep_Click and Image3_Click.
ModeleReglages::ModeleReglages(ReglagesRobot reglages, JeuxReglages jeux, SalleReglages salle, AppelsReglages appels)
    : r_(reglages), j_(jeux), s_(std::move(salle)), a_(std::move(appels)), controles_(r_.jeux, SurChangement, SurFocus),
      boutons_(CiblesBoutons{j_.lanceurs, j_.questions, j_.fichiersPerso, j_.fouras, j_.maths, j_.mots, j_.motus,
                             j_.vueJeux, j_.vueMini, j_.vueMotus, r_.mini, s_.sortie},
               controles_, s_.services.dialogues, s_.services.horloge, s_.services.minuteries),
      config_(r_,
              CiblesConfig{j_.blagues, j_.fouras, j_.mots, j_.maths, j_.piege, j_.qcm, j_.quiz, j_.vueJeux, s_.sortie,
                           s_.annonce, s_.TimerModParticip, s_.vote, s_.LitObjetVote},
              controles_, boutons_, s_.services.dialogues),
      tempos_(controles_, config_, j_.piege, s_.services.dialogues),
      cases_(CiblesCases{r_.salle, r_.accueil, r_.annonces, r_.mini, r_.veille, r_.fenetre, s_.sortie, s_.annonce,
                         j_.piege, j_.blagues, j_.fouras, j_.mots, j_.maths},
             controles_, config_, s_.services.dialogues, a_),
      motsDePasse_(r_.fenetre, s_.services.horloge), affichereponses_(s_.services.minuteries.Cree(1000)) {
    affichereponses_->SurTick([this] { affichereponses_Timer(); });
    // The game buttons show the engine's state from the start, before any view reports a change.
    Actualise();
}

ModeleReglages::~ModeleReglages() {
    // The window entry is destroyed only if CreeFenetre made one.
    if (hWnd_ != 0) s_.services.fenetres.DetruitFenetre(hWnd_);
}

int ModeleReglages::Message(const std::string& texte, int style, const std::string& titre) {
    return s_.services.dialogues.MsgBox(texte, style, titre);
}

// ---------------------------------------------------------------- life cycle

void ModeleReglages::CreeFenetre() {
    // A handle that is not 0 is kept, so repeated loads reuse the same entry.
    if (hWnd_ == 0) hWnd_ = s_.services.fenetres.CreeFenetre(0, kClasseFenetre, titre_);
}

void ModeleReglages::Charge() {
    CreeFenetre();
    // A failed migration only warns the operator; loading goes on with the passwords left in
    // clear.
    if (!motsDePasse_.MigreEnClair())
        Message(TexteEcritureRatee("config.ini") +
                    "\nLes mots de passe y restent en clair : ils fonctionnent et seront protégés dès que le fichier "
                    "pourra être écrit."_cp,
                vbCritical + vbOKOnly, "Erreur !");
    config_.Charge();
    j_.fichiersPerso.LitFichiersQuestionsPerso();
}

void ModeleReglages::MetTitre() {
    // For example, the nickname "Zen" gives "Zen  -  Zenquil V" followed by kVersionRobot; the
    // table entry is renamed only once it exists.
    titre_ = s_.etat.PseudoRobot + "  -  Zenquil V" + kVersionRobot;
    if (hWnd_ != 0) s_.services.fenetres.ModifieTexte(hWnd_, titre_);
    // Reports "Reglages" as changed so the widget layer picks up the new caption.
    controles_.Change("Reglages");
}

void ModeleReglages::Active() {
    // The guard comes first: the sequence lets events run, and a second activation meanwhile
    // must not start everything twice.
    if (PremiereActivation_) return;
    PremiereActivation_ = true;
    MetTitre();
    s_.services.sommeil.Dors(500);
    s_.veille.JeuxEnPause = false;
    // Each non-empty start command goes to the room in turn; pending events run before and after a
    // pause of 1000, so replies are handled between commands.
    for (const std::string& commande : r_.fenetre.CommandesDemarrage) {
        if (commande.empty()) continue;
        s_.sortie.EnvoiTexteSalon(commande);
        if (a_.TraiteEvenements) a_.TraiteEvenements();
        s_.services.sommeil.Dors(1000);
        if (a_.TraiteEvenements) a_.TraiteEvenements();
    }
    // Marks the chat link as working and zeroes both watch counters, so the idle checks start from
    // now.
    s_.liaison.MetLiaisonOk();
    s_.veille.CompteurVeille = 0;
    s_.veille.CompteurInactivite = 0;
    j_.qcm.MetQcmPersoEnCours(false);
    j_.quiz.MetQuizPersoEnCours(false);
    // With no poll record, or no reader hooked up, the poll is stopped, AvecVote is written as "0"
    // and its controls are hidden.
    if (!(s_.LitObjetVote && s_.LitObjetVote())) {
        s_.vote.MetEnCours(false);
        config_.Ecrit("AvecVote", "0");
        MontreVote(false, false);
    }
    s_.BouclesansFAC.SetEnabled(true);
    // Games set to auto-start launch only after BouclesansFAC is enabled; ControleConnecte is
    // enabled last.
    if (r_.fenetre.QcmAuDemarrage) j_.lanceurs.LanceQcm();
    if (r_.fenetre.QuizAuDemarrage) j_.lanceurs.LanceQuiz();
    s_.ControleConnecte.SetEnabled(true);
}

void ModeleReglages::MontreVote(bool existe, bool enCours) {
    // The check box and its label show only while a poll exists.
    for (const char* n : {"Check26", "Label39"}) controles_.Modifie(n).Visible = existe;
    // The box follows the poll; its own handler would write the key again.
    controles_.Modifie("Check26").Value = enCours;
    controles_.Modifie("CmdAccesVote").Caption = existe ? "  Accéder  "_cp : "Créer nouveau"_cp;
    for (const char* n : {"Check26", "Label39", "CmdAccesVote"}) controles_.Change(n);
}

bool ModeleReglages::ConfirmeFermeture() {
    // Any answer other than Yes leaves the bot running and returns false.
    if (Message("Attention, vous allez refermer le Bot ! Vous confirmez ?", vbYesNo | vbQuestion, "Confirmation") !=
        vbYes)
        return false;
    // The farewell text (T(24)) and the closing notice go out before the window is hidden and the
    // program ends.
    s_.sortie.EnvoiTexteSalon(s_.textes.T(24) + " ...");
    if (s_.AnnonceFermeture) s_.AnnonceFermeture();
    controles_.Modifie("Reglages").Visible = false;
    controles_.Change("Reglages");
    if (a_.Termine) a_.Termine();
    return true;
}

std::array<std::string, 6> ModeleReglages::PanneauReponses() const {
    std::array<std::string, 6> p;
    const auto& q = j_.quiz;
    const auto& c = j_.qcm;
    // Each line takes one of three states: not started, waiting while the game is between rounds,
    // or the current answer. For example, a running quiz with QuizActif false shows "Quiz : "
    // followed by ReponseQuizAffichee.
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
    const char* const labels[] = {"AffRepQuiz",    "AffRepQcm",   "AffRepEnigme",
                                  "AffRepMotsMel", "AffRepMaths", "AffRepMotus"};
    // The labels are listed in the same order as the lines of PanneauReponses.
    for (std::size_t i = 0; i < p.size(); ++i) {
        controles_.Modifie(labels[i]).Caption = p[i];
        controles_.Change(labels[i]);
    }
}

void ModeleReglages::CoupeQuestionInterdite() {
    // Sets the box's value directly before disarming the trap question.
    controles_.MetValeur("Check25", false);
    j_.piege.Desarme();
}

// ---------------------------------------------------------------- pause and panels

// The game controls that a pause takes away, and that Enlever gives back.
static const char* const kControlesPause[] = {"TpsRepFouras", "PeriodeFouras", "Text10", "Text9", "Check22", "Check7"};

// Shows Frame1 with who called the pause and when, and disables the six game controls that a pause
// takes away.
void ModeleReglages::MontrePause(const std::string& parQui, const std::string& heure) {
    controles_.Modifie("PauseParQui").Caption = parQui;
    controles_.Modifie("PauseHeure").Caption = heure;
    controles_.Modifie("Frame1").Visible = true;
    for (const char* n : kControlesPause) {
        controles_.Modifie(n).Enabled = false;
        controles_.Change(n);
    }
    for (const char* n : {"PauseParQui", "PauseHeure", "Frame1"}) controles_.Change(n);
}

void ModeleReglages::FinPause() {
    // The captions of PauseParQui and PauseHeure stay as they were; only the hidden frame stops
    // them from showing.
    for (const char* n : kControlesPause) {
        controles_.Modifie(n).Enabled = true;
        controles_.Change(n);
    }
    controles_.Modifie("Frame1").Visible = false;
    controles_.Change("Frame1");
}

void ModeleReglages::Enlever_Click() {
    // Each game that runs (personal quiz and QCM included) resumes with its countdown re-seeded.
    j_.pause.ReprendJeux(true);
    s_.veille.JeuxEnPause = false;
    // The announcement is queued rather than sent at once, naming the console operator as the one
    // who ended the pause.
    s_.sortie.AjouteFileEnvoi(s_.textes.T(57) + " " + kOperateur + ".");
    FinPause();
}

void ModeleReglages::Option1_Click() { ChoisitModPart(true); }
void ModeleReglages::Option2_Click() { ChoisitModPart(false); }

// The options show the setting, which changes only once its key is written.
void ModeleReglages::ChoisitModPart(bool enService) {
    // On a failed write, neither the running value nor the timer changes, and the lines below put
    // the options back to the running value.
    if (config_.Ecrit("AvecModPart", Flag(enService))) {
        r_.modPart.AvecModPart = enService;
        s_.TimerModParticip.SetEnabled(enService);
    }
    controles_.Modifie("Option1").Value = r_.modPart.AvecModPart;
    controles_.Modifie("Option2").Value = !r_.modPart.AvecModPart;
    controles_.Change("Option1");
    controles_.Change("Option2");
}

void ModeleReglages::VoirRep_Click() {
    // The panel and its timer are switched together; VoirRep stays disabled until Image3_Click
    // closes the panel.
    controles_.Modifie("FrameReponses").Visible = true;
    controles_.Modifie("VoirRep").Enabled = false;
    affichereponses_->SetEnabled(true);
    controles_.Change("FrameReponses");
    controles_.Change("VoirRep");
}

void ModeleReglages::Image3_Click() {
    controles_.Modifie("FrameReponses").Visible = false;
    controles_.Modifie("VoirRep").Enabled = true;
    affichereponses_->SetEnabled(false);
    controles_.Change("FrameReponses");
    controles_.Change("VoirRep");
}

// ---------------------------------------------------------------- passwords

bool ModeleReglages::EnregistreMotPasseTelec(const std::string& texte) {
    if (motsDePasse_.EnregistreTelec(texte)) return true;
    // The operator is told here, and the stored password stays as it was.
    SignaleEcritureRatee(s_.services.dialogues, "config.ini");
    return false;
}

// ---------------------------------------------------------------- menus

void ModeleReglages::QuestionsAvecOuSansNum_Click() {
    const std::string sans = "Sans affichage des n° de questions"_cp;
    const std::string avec = "Avec affichage des n° de questions"_cp;
    // The caption names the choice that a click makes: "Sans..." writes SansNumQuest "1" and turns
    // the caption to "Avec...". Any other caption does nothing, and a failed write changes
    // nothing.
    const std::string caption = Controle("QuestionsAvecOuSansNum").Caption;
    if (caption != sans && caption != avec) return;
    const bool sansNum = caption == sans;
    if (!config_.Ecrit("SansNumQuest", Flag(sansNum))) return;
    r_.jeux.SansNumQuestion = sansNum;
    j_.vueJeux.QuestionsAvecOuSansNum = sansNum ? avec : sans;
    controles_.Modifie("QuestionsAvecOuSansNum").Caption = j_.vueJeux.QuestionsAvecOuSansNum;
    controles_.Change("QuestionsAvecOuSansNum");
}

void ModeleReglages::FACscores_Click(bool coche) {
    controles_.Modifie("FACscores").Value = coche;
    // The new check mark is stored before the write, because EcritCase reads the key's value from
    // the control.
    config_.EcritCase("FACscores");
    controles_.Change("FACscores");
}

void ModeleReglages::Command14_Click() {
    // The button is disabled for the whole test and enabled again at the end.
    controles_.Modifie("Command14").Enabled = false;
    controles_.Change("Command14");
    // The PC sound is played with false; if it fails, the operator gets a message and the room
    // test still runs.
    if (r_.accueil.AvecSonPC && !s_.son.Joue(s_.FichierSonEntree, false))
        Message("Le son d'entrée ne peut pas être joué : le fichier "_cp + s_.FichierSonEntree +
                    " est absent ou n'est pas un fichier son WAV, ou cet ordinateur n'a pas de sortie audio."_cp,
                vbExclamation);
    // When the chat windows are not blocked, the same pair of messages (513, 514) is sent to the
    // chat's micro button before and after the sound plays with true.
    if (r_.accueil.AvecSonSalle && !s_.sortie.FenetresChatBloquees()) {
        auto& fenetres = s_.services.fenetres;
        const Hwnd micro = s_.poignees.hWndBoutonMicro;
        fenetres.SendMessageClic(micro, 513);
        fenetres.SendMessageClic(micro, 514);
        s_.son.Joue(s_.FichierSonEntree, true);
        fenetres.SendMessageClic(micro, 513);
        fenetres.SendMessageClic(micro, 514);
    }
    controles_.Modifie("Command14").Enabled = true;
    controles_.Change("Command14");
}

void ModeleReglages::repactif_Click() {
    // Shows the application folder with a trailing slash.
    Message("Le chemin du répertoire actif est :"_cp + "\n" + CheminAppli() + "/");
}

void ModeleReglages::resetconfigini_Click() {
    // The second button is the default, so pressing Enter does not reset; only OK goes on.
    const int r = Message("Vous allez remettre le robot à ses réglages d'origine."_cp + "\r\n\r\nVous confirmez ?",
                          vbOKCancel | vbQuestion | vbDefaultButton2, "Confirmation du reset ?");
    if (r != vbOK) return;
    std::error_code erreur;
    // The error_code form throws nothing, so a missing file or a failed removal still ends the
    // program.
    std::filesystem::remove(CheminSysteme(FichierAppli("config.ini")), erreur);
    if (a_.Termine) a_.Termine();
}

void ModeleReglages::salutations_Click() {
    // Opens the Messperso window, then reloads the private greeting only if msgperso.txt exists.
    Ouvre("salutations");
    if (FichierExiste(FichierAppli("msgperso.txt")))
        r_.accueil.TexteAccueilPrive = LitIni("Texte", "1", FichierAppli("msgperso.txt"));
}

void ModeleReglages::Bouton_Click(const std::string& bouton) {
    // "salutations" runs its own handler, which opens its window itself; a name not in this table
    // goes to Ouvre.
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
    // Several triggers can lead to one window: Command10 opens MotdePasseTelec, while ReyCommand1
    // and codesynctelec both open numtelec.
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
    // An unknown trigger, or no Ouvre hook, opens nothing; only Messageenroom opens as a modal
    // window.
    if (it == fenetres.end() || !a_.Ouvre) return;
    a_.Ouvre(it->second, it->second == "Messageenroom");
}

} // namespace zq
