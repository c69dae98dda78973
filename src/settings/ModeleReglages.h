#pragma once
// The settings window `Reglages` without its widgets: the state of every control, the settings
// file config.ini [Paramètres] (loaded once, written key by key on each change), the check boxes,
// the timing boxes, the game buttons, the personal-file lists, the menus and the window's life
// cycle. The widget layer only mirrors this state and forwards the operator's actions.
//
// This class is the window's front: it keeps the life cycle, the menus and the pause and answers
// panels, and hands the rest to its parts (EtatsControles, ConfigReglages, TemposReglages,
// CasesReglages, BoutonsJeux, MotsDePasseReglages).
#include "settings/BoutonsJeux.h"
#include "settings/CasesReglages.h"
#include "settings/ConfigReglages.h"
#include "settings/EtatsControles.h"
#include "settings/LiensReglages.h"
#include "settings/MotsDePasseReglages.h"
#include "settings/TemposReglages.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zq {

class ModeleReglages {
public:
    // The class of the window's entry in the window table.
    static constexpr const char* kClasseFenetre = "ThunderRT6FormDC";

    ModeleReglages(ReglagesRobot reglages, JeuxReglages jeux, SalleReglages salle, AppelsReglages appels);
    ~ModeleReglages();
    ModeleReglages(const ModeleReglages&) = delete;
    ModeleReglages& operator=(const ModeleReglages&) = delete;

    // Observers for the widget layer: a control's state changed; a control should take the focus.
    std::function<void(const std::string& nom)> SurChangement;
    std::function<void(const std::string& nom)> SurFocus;

    const EtatControle& Controle(const std::string& nom) const { return controles_.Controle(nom); }
    // The poll controls as the poll editor leaves them: the "Vote en cours" box shows while a poll
    // exists (ticked while it runs, AvecVote already written) and the access button's caption
    // says whether there is one.
    void MontreVote(bool existe, bool enCours);
    // Every control name, for the widget layer.
    std::vector<std::string> NomsControles() const { return controles_.Noms(); }

    // --- Life cycle ---
    // The window's entry in the window table, made once: the handles report sent at each attach
    // names it from the first report on.
    void CreeFenetre();
    // Form_Load: the window's entry in the window table, the settings file, then the personal
    // question files.
    void Charge();
    // The caption from the robot's nickname: set when the robot attaches, and again at the first
    // activation.
    void MetTitre();
    // Form_Activate: the start-up sequence, once per run.
    void Active();
    bool PremiereActivation() const { return PremiereActivation_; }
    // Form_Unload: true when the operator confirms (farewell and notice sent, program ended).
    bool ConfirmeFermeture();
    // affichereponses_Timer: the six lines of the answers panel.
    std::array<std::string, 6> PanneauReponses() const;
    void affichereponses_Timer();
    Minuterie& affichereponses() { return *affichereponses_; }

    // --- Check boxes: a change runs the box's handler, as a click does ---
    void Coche(const std::string& boite, bool valeur) { controles_.Coche(boite, valeur); }
    void Clique(const std::string& boite) { Coche(boite, !Controle(boite).Value); }
    // The handler alone (remote update).
    void CheckClick(const std::string& boite) { controles_.CheckClick(boite); }

    // --- Timing boxes ---
    bool EstBoiteTempo(const std::string& nom) const { return tempos_.EstBoiteTempo(nom); }
    void ClicTempo(const std::string& boite) { tempos_.ClicTempo(boite); } // edit mode
    void SaisieTempo(const std::string& boite, const std::string& texte) { tempos_.SaisieTempo(boite, texte); }
    void EntreeTempo(const std::string& boite) { tempos_.EntreeTempo(boite); } // Enter: commit
    // The bounds a commit enforces (false for a name that is not a timing box).
    bool ValeurTempoPermise(const std::string& boite, int valeur) const {
        return tempos_.ValeurTempoPermise(boite, valeur);
    }
    // The key of config.ini a box or a timing box is stored under.
    const std::string& CleConfig(const std::string& nom) const { return config_.Cle(nom); }
    // Keys of config.ini written in one rewrite, all or none; false (the operator told) when the
    // file could not be written.
    bool EcritConfig(const std::vector<std::pair<std::string, std::string>>& cles) { return config_.Ecrit(cles); }
    // The remote update: the box takes the text and its running value takes valeur, as a commit
    // does; the caller has checked the bounds and writes the key.
    void ChangeTempo(const std::string& boite, const std::string& texte, int valeur) {
        tempos_.ChangeTempo(boite, texte, valeur);
    }

    // --- Game buttons and lists ---
    void Command1_Click() { boutons_.Command1_Click(); }       // riddles
    void Command12_Click() { boutons_.Command12_Click(); }     // maths
    void Command2_Click() { boutons_.Command2_Click(); }       // mixed words
    void ReyCommand4_Click() { boutons_.ReyCommand4_Click(); } // Motus
    void Command4_Click() { boutons_.Command4_Click(); }       // standard QCM
    void Command5_Click() { boutons_.Command5_Click(); }       // standard quiz
    void BoutonLancementQcmPerso_Click() { boutons_.BoutonLancementQcmPerso_Click(); }
    void BoutonLancementQuizPerso_Click() { boutons_.BoutonLancementQuizPerso_Click(); }
    void ListChoixQCM_DblClick(const std::string& choix) { boutons_.ListChoixQCM_DblClick(choix); }
    void ListChoixQuiz_DblClick(const std::string& choix) { boutons_.ListChoixQuiz_DblClick(choix); }
    const std::vector<std::string>& ListChoixQCM() const { return boutons_.ListChoixQCM(); }
    const std::vector<std::string>& ListChoixQuiz() const { return boutons_.ListChoixQuiz(); }
    void AnnulerChoixQCMPerso_Click() { boutons_.AnnulerChoixQCMPerso_Click(); }
    void Label68_Click() { boutons_.Label68_Click(); }
    void Enlever_Click();
    void Option1_Click();
    void Option2_Click();
    void VoirRep_Click();
    void Image3_Click();
    VerrouClic& Verrou() { return boutons_.Verrou(); }

    // --- Menus and openers ---
    void QuestionsAvecOuSansNum_Click();
    void FACscores_Click(bool coche); // the entry's new check mark
    void Command14_Click();           // sound test
    void repactif_Click();
    void resetconfigini_Click();
    void salutations_Click();
    // Plain openers: a control or menu name (editqcm, Command10, AccueilGenPublic...).
    void Ouvre(const std::string& declencheur);
    // A button clicked, by its name: a game or panel button runs its handler, any other opens
    // its window.
    void Bouton_Click(const std::string& bouton);

    // --- Passwords ---
    // The remote-control password window stores a new password (already checked there). False
    // when config.ini could not be written: the operator was told and the password is unchanged.
    bool EnregistreMotPasseTelec(const std::string& texte);
    MotsDePasseReglages& MotsDePasse() { return motsDePasse_; }

    // What the engine's views report (the robot connects them): the game buttons changed,
    // the focus goes to Bidon, the random table is being computed, a pause starts or ends.
    void Actualise() { boutons_.Actualise(); }
    void FocusBidon() { controles_.Focus("Bidon"); }
    void CalculAleatoireEnCours(bool enCours) { boutons_.CalculAleatoireEnCours(enCours); }
    void MontrePause(const std::string& parQui, const std::string& heure);
    void FinPause();

    const std::string& TitreFenetre() const { return titre_; }
    // The window's handle in the window table; 0 until the window is loaded.
    Hwnd hWndReglages() const { return hWnd_; }

private:
    int Message(const std::string& texte, int style = 0, const std::string& titre = {});
    void ChoisitModPart(bool enService);

    ReglagesRobot r_;
    JeuxReglages j_;
    SalleReglages s_;
    AppelsReglages a_;
    // Made after the observers above, which it calls; each part then takes those made before it.
    EtatsControles controles_;
    BoutonsJeux boutons_;
    ConfigReglages config_;
    TemposReglages tempos_;
    CasesReglages cases_;
    MotsDePasseReglages motsDePasse_;
    std::unique_ptr<Minuterie> affichereponses_;
    bool PremiereActivation_ = false;
    std::string titre_;
    Hwnd hWnd_ = 0;
};

} // namespace zq
