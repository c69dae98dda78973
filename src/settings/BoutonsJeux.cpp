#include "settings/BoutonsJeux.h"

#include "core/Ini.h"
#include "core/Texte.h"
#include "games/FichiersPerso.h"
#include "games/Fouras.h"
#include "games/Lanceurs.h"
#include "games/Maths.h"
#include "games/MiniJeux.h"
#include "games/MotsMeles.h"
#include "games/Motus.h"
#include "games/QuestionsFichiers.h"
#include "games/ReglagesJeux.h"
#include "platform/Dialogues.h"
#include "room/SortieSalle.h"
#include "settings/EtatsControles.h"
#include "settings/FichiersReglages.h"

namespace zq {

namespace {

const std::string kLancer = "Lancer";
const std::string kStop = "Stop";
const std::string kLancerStandard = "Lancer standard";
const std::string kStopStandard = "Stop standard";
const std::string kLancerPerso = "Lancer perso";
const std::string kStopPerso = "Stop perso";

// A game button's colour follows its caption, whoever changed it: a running game's button is red,
// a stopped one green. The pale green of a refused file stays until the caption changes.
std::uint32_t CouleurBoutonJeu(const std::string& caption, const EtatControle& avant) {
    if (caption.starts_with(kStop)) return CouleurJeuEnCours;
    if (avant.BackColor == CouleurJeuRefuse && avant.Caption == caption) return CouleurJeuRefuse;
    return CouleurJeuArrete;
}

} // namespace

BoutonsJeux::BoutonsJeux(CiblesBoutons cibles, EtatsControles& controles, Dialogues& dialogues, Horloge& horloge,
                         FabriqueMinuteries& minuteries)
    : j_(cibles), controles_(controles), dialogues_(dialogues), verrou_(horloge, minuteries) {}

int BoutonsJeux::Message(const std::string& texte, int style, const std::string& titre) {
    return dialogues_.MsgBox(texte, style, titre);
}

// The four buttons this window switches itself are shared with the room commands.
void BoutonsJeux::MetBouton(const std::string& bouton, const std::string& caption, bool refuse) {
    if (bouton == "Command1") j_.vueMini.Command1Caption = caption;
    else if (bouton == "ReyCommand4") j_.vueMotus.ReyCommand4.Caption = caption;
    MontreBouton(bouton, caption, refuse ? CouleurJeuRefuse : CouleurBoutonJeu(caption, {}));
}

void BoutonsJeux::MontreBouton(const std::string& bouton, const std::string& caption, std::uint32_t couleur,
                               std::optional<bool> actif) {
    auto& b = controles_.Modifie(bouton);
    b.Caption = caption;
    b.BackColor = couleur;
    if (actif) b.Enabled = *actif;
    controles_.Change(bouton);
}

void BoutonsJeux::Actualise() {
    // Every game button the engine's views carry, the same way.
    const auto montre = [this](const char* nom, const std::string& caption, std::optional<bool> actif) {
        MontreBouton(nom, caption, CouleurBoutonJeu(caption, controles_.Controle(nom)), actif);
    };
    montre("Command4", j_.vueJeux.Command4.Caption, j_.vueJeux.Command4.Enabled);
    montre("Command5", j_.vueJeux.Command5.Caption, j_.vueJeux.Command5.Enabled);
    montre("BoutonLancementQcmPerso", j_.vueJeux.BoutonLancementQcmPerso.Caption,
           j_.vueJeux.BoutonLancementQcmPerso.Enabled);
    montre("BoutonLancementQuizPerso", j_.vueJeux.BoutonLancementQuizPerso.Caption,
           j_.vueJeux.BoutonLancementQuizPerso.Enabled);
    montre("Command1", j_.vueMini.Command1Caption, std::nullopt);
    montre("ReyCommand4", j_.vueMotus.ReyCommand4.Caption, j_.vueMotus.ReyCommand4.Enabled);
    controles_.Modifie("NomQCMPersoEnCours").Caption = j_.vueJeux.NomQCMPersoEnCours;
    controles_.Modifie("NomQuizPersoEnCours").Caption = j_.vueJeux.NomQuizPersoEnCours;
    controles_.Modifie("FrameLanceQCMPerso").Visible = j_.vueJeux.FrameLanceQCMPersoLeft == 0;
    controles_.Modifie("QuestionsAvecOuSansNum").Caption = j_.vueJeux.QuestionsAvecOuSansNum;
    for (const char* n : {"NomQCMPersoEnCours", "NomQuizPersoEnCours", "FrameLanceQCMPerso", "QuestionsAvecOuSansNum"})
        controles_.Change(n);
}

void BoutonsJeux::CalculAleatoireEnCours(bool enCours) {
    for (const char* b : {"Text1", "Text2", "Command4", "BoutonLancementQcmPerso"}) {
        controles_.Modifie(b).Visible = !enCours;
        controles_.Change(b);
    }
}

void BoutonsJeux::LanceJeuxDuFichier(bool avecMotus) {
    if (j_.fouras.FourasEnCours()) {
        if (FichierExiste(FichierAppli("fouras.txt"))) {
            j_.fouras.Fouras().SetEnabled(true);
            controles_.Coche("Check22", true);
            j_.fouras.CompteurFouras = j_.mini.TempsRepFouras + j_.mini.PeriodeFouras - 10;
            MetBouton("Command1", kStop);
        } else {
            j_.fouras.Fouras().SetEnabled(false);
            controles_.Coche("Check22", false);
            MetBouton("Command1", kLancer, true);
            j_.fouras.MetFourasEnCours(false);
        }
    }
    if (j_.mots.MotsEnCours()) {
        if (!FichierExiste(FichierAppli("words.txt"))) {
            Message("Il n'y a pas de fichier de mots mélangés ! Vous devez en mettre un d'abord !"_cp, vbCritical,
                    kTitreErreur);
            controles_.Coche("Check23", false);
            j_.mots.MetMotsEnCours(false);
            j_.mots.mots().SetEnabled(false);
        } else if (j_.mots.PrepareMots()) {
            j_.mots.mots().SetEnabled(true);
            MetBouton("Command2", kStop);
            j_.mots.CompteurMots = j_.mini.PeriodeMots;
        } else {
            Message("Le fichier words.txt n'est pas au bon format ! ", vbCritical, kTitreErreur);
            j_.mots.MetMotsEnCours(false);
            controles_.Coche("Check23", false);
            j_.mots.mots().SetEnabled(false);
        }
    }
    if (j_.maths.MathsEnCours()) {
        bool ok = true;
        if (!FichierExiste(FichierAppli("maths.txt"))) {
            Message("Il n'y a pas de fichier de questions de math ! Vous devez en mettre un d'abord !"_cp, vbCritical,
                    kTitreErreur);
            ok = false;
        } else if (LitIni("NbQuestions", "Nombre", FichierAppli("maths.txt")).empty()) {
            Message("Le fichier maths.txt semble ne pas être au bon format !"_cp);
            ok = false;
        }
        if (ok) {
            LitNombresMaths(j_.maths);
            ok = j_.maths.NbQuestionsMaths != 0;
            if (ok) {
                controles_.Coche("Check24", true);
                j_.maths.Maths().SetEnabled(true);
                MetBouton("Command12", kStop);
                j_.maths.CompteurMaths = j_.mini.PeriodeMaths - 5;
            } else {
                j_.maths.Maths().SetEnabled(false);
            }
        }
        if (!ok) {
            controles_.Coche("Check24", false);
            MetBouton("Command12", controles_.Controle("Command12").Caption, true);
            j_.maths.MetMathsEnCours(false);
        }
    }
    if (avecMotus) {
        j_.motus.DemarreMotus();
        MetBouton("ReyCommand4", kStop);
    }
}

void BoutonsJeux::Command1_Click() {
    if (controles_.Controle("Command1").Caption == kLancer) {
        j_.fouras.Fouras().SetEnabled(true);
        MetBouton("Command1", kStop);
        j_.fouras.MetFourasEnCours(true);
        j_.fouras.CompteurFouras = j_.mini.TempsRepFouras + j_.mini.PeriodeFouras;
        controles_.Focus("Bidon");
    } else {
        MetBouton("Command1", kLancer);
        j_.fouras.Fouras().SetEnabled(false);
        j_.fouras.MetFourasEnCours(false);
        controles_.Focus("Bidon");
        j_.sortie.EnvoiTexteSalon("Enigmes du père Fouras arrêtées."_cp);
    }
}

void BoutonsJeux::Command12_Click() {
    controles_.Focus("Bidon");
    if (controles_.Controle("Command12").Caption == kLancer) {
        if (!FichierExiste(FichierAppli("maths.txt"))) {
            Message("Il n'y a pas de fichier de questions de math ! Vous devez en mettre un d'abord !"_cp, vbCritical,
                    kTitreErreur);
            j_.maths.Maths().SetEnabled(false);
        } else if (!LitNombresMaths(j_.maths)) {
            Message("Le fichier maths.txt semble ne pas être au bon format !"_cp);
            j_.maths.Maths().SetEnabled(false);
        } else {
            MetBouton("Command12", kStop);
            j_.maths.MetMathsEnCours(true);
            j_.maths.CompteurMaths = j_.mini.PeriodeMaths;
            j_.maths.Maths().SetEnabled(true);
        }
    } else {
        MetBouton("Command12", kLancer);
        j_.maths.MetMathsEnCours(false);
        j_.maths.Maths().SetEnabled(false);
        controles_.Focus("Bidon");
        j_.sortie.EnvoiTexteSalon("Jeu des questions mathématiques arrêté."_cp);
    }
}

void BoutonsJeux::Command2_Click() {
    if (!j_.mots.PrepareMots()) {
        Message("Le fichier words.txt n'est pas au bon format ! ", vbCritical, kTitreErreur);
        j_.mots.MetMotsEnCours(false);
        controles_.Coche("Check23", false);
        j_.mots.mots().SetEnabled(false);
        MetBouton("Command2", kLancer, true);
        controles_.Focus("Bidon");
        return;
    }
    if (controles_.Controle("Command2").Caption == kLancer) {
        j_.mots.mots().SetEnabled(true);
        MetBouton("Command2", kStop);
        j_.mots.MetMotsEnCours(true);
        j_.mots.CompteurMots = j_.mini.PeriodeMots;
        controles_.Focus("Bidon");
    } else {
        j_.mots.mots().SetEnabled(false);
        MetBouton("Command2", kLancer);
        j_.mots.MetMotsEnCours(false);
        controles_.Focus("Bidon");
        j_.sortie.EnvoiTexteSalon("Jeu des mots mélangés arrêté."_cp);
    }
}

void BoutonsJeux::ReyCommand4_Click() {
    controles_.Focus("Bidon");
    if (controles_.Controle("ReyCommand4").Caption == kLancer) {
        j_.motus.DemarreMotus();
        MetBouton("ReyCommand4", kStop);
        j_.sortie.EnvoiTexteSalon("Motus lancé"_cp);
        if (!j_.motus.MotsMotusComptes()) j_.motus.CompteMotsMotus();
    } else {
        j_.motus.ArreteMotus();
        MetBouton("ReyCommand4", kLancer);
        controles_.Focus("Bidon");
        j_.sortie.EnvoiTexteSalon("Motus arrêté"_cp);
    }
}

bool BoutonsJeux::TemposRemplies(std::initializer_list<const char*> boites) {
    for (const char* b : boites)
        if (controles_.Controle(b).Text.empty()) {
            Message("Erreur ! Une au moins des temporisations est manquante ! Lancement impossible ...");
            return false;
        }
    return true;
}

void BoutonsJeux::Command4_Click() {
    const std::string caption = controles_.Controle("Command4").Caption;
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
        controles_.Focus("Bidon");
    } else {
        controles_.Focus("Bidon");
    }
}

void BoutonsJeux::Command5_Click() {
    const std::string caption = controles_.Controle("Command5").Caption;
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
        controles_.Focus("Bidon");
    } else {
        controles_.Focus("Bidon");
    }
}

void BoutonsJeux::BoutonLancementQcmPerso_Click() {
    if (verrou_.ClicVerrouille()) return;
    const std::string caption = controles_.Controle("BoutonLancementQcmPerso").Caption;
    if (caption == kLancerPerso) {
        if (!TemposRemplies({"Text1", "Text2"})) return;
        j_.vueJeux.FrameLanceQCMPersoLeft = 0;
        controles_.Modifie("FrameLanceQCMPerso").Visible = true;
        listChoixQCM_.clear();
        for (const auto& f : j_.fichiersPerso.TabFichiersPerso)
            if (f.Type == "qcm") listChoixQCM_.push_back(f.Nom);
        controles_.Change("FrameLanceQCMPerso");
        controles_.Change("ListChoixQCM");
    } else if (caption == kStopPerso) {
        j_.lanceurs.ArreteQcmPerso();
        controles_.Focus("Bidon");
    } else {
        controles_.Focus("Bidon");
    }
}

void BoutonsJeux::BoutonLancementQuizPerso_Click() {
    if (verrou_.ClicVerrouille()) return;
    const std::string caption = controles_.Controle("BoutonLancementQuizPerso").Caption;
    if (caption == kLancerPerso) {
        if (!TemposRemplies({"Text3", "Text4", "Text5"})) return;
        controles_.Modifie("FrameLanceQuizPerso").Visible = true;
        listChoixQuiz_.clear();
        for (const auto& f : j_.fichiersPerso.TabFichiersPerso)
            if (f.Type == "quiz") listChoixQuiz_.push_back(f.Nom);
        controles_.Change("FrameLanceQuizPerso");
        controles_.Change("ListChoixQuiz");
    } else if (caption == kStopPerso) {
        j_.lanceurs.ArreteQuizPerso();
        controles_.Focus("Bidon");
    } else {
        controles_.Focus("Bidon");
    }
}

void BoutonsJeux::ListChoixQCM_DblClick(const std::string& choix) { ChoixPerso(choix, "qcm"); }
void BoutonsJeux::ListChoixQuiz_DblClick(const std::string& choix) { ChoixPerso(choix, "quiz"); }

void BoutonsJeux::ChoixPerso(const std::string& choix, const std::string& type) {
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
        Message(std::string(qcm ? "Erreur ! Aucun QCM " : "Erreur ! Aucun QUIZ ") + "\"" + choix + "\"" +
                " trouvé !"_cp);
        return;
    }
    j_.fichiersPerso.FichierPersoCourant = *trouve;
    const FichierPerso f = *trouve;
    if (!j_.questions.VerifEtLitFicPerso(f.Fichier, f.Type)) {
        Message(qcm ? "Erreur dans le fichier QCM perso!" : "Erreur dans le fichier Quiz perso!");
    } else if (qcm) {
        j_.lanceurs.LanceQcmPerso(f.Fichier);
        j_.vueJeux.NomQCMPersoEnCours = f.Nom;
        controles_.Modifie("NomQCMPersoEnCours").Caption = f.Nom;
        controles_.Change("NomQCMPersoEnCours");
        // Chosen from the list, the list stays until its cancel label.
        j_.vueJeux.FrameLanceQCMPersoLeft = 0;
        controles_.Modifie("FrameLanceQCMPerso").Visible = true;
        controles_.Change("FrameLanceQCMPerso");
    } else {
        j_.lanceurs.LanceQuizPerso(f.Fichier);
        j_.vueJeux.NomQuizPersoEnCours = f.Nom;
        controles_.Modifie("NomQuizPersoEnCours").Caption = f.Nom;
        controles_.Change("NomQuizPersoEnCours");
        controles_.Modifie("FrameLanceQuizPerso").Visible = false;
        controles_.Change("FrameLanceQuizPerso");
    }
    controles_.Focus("Bidon");
}

void BoutonsJeux::AnnulerChoixQCMPerso_Click() {
    j_.vueJeux.FrameLanceQCMPersoLeft = 10000;
    controles_.Modifie("FrameLanceQCMPerso").Visible = false;
    controles_.Change("FrameLanceQCMPerso");
}

void BoutonsJeux::Label68_Click() {
    controles_.Modifie("FrameLanceQuizPerso").Visible = false;
    controles_.Change("FrameLanceQuizPerso");
}

} // namespace zq
