#pragma once
// The settings window `Reglages` without its widgets: the state of every control, the settings
// file config.ini [Paramètres] (loaded once, written key by key on each change), the check boxes,
// the timing boxes, the game buttons, the personal-file lists, the menus and the window's life
// cycle. The widget layer only mirrors this state and forwards the operator's actions.
#include "games/CommandesPause.h"
#include "games/FichiersPerso.h"
#include "games/Fouras.h"
#include "games/Humour.h"
#include "games/Lanceurs.h"
#include "games/Maths.h"
#include "games/MiniJeux.h"
#include "games/MotsMeles.h"
#include "games/Motus.h"
#include "games/Qcm.h"
#include "games/QuestionPiege.h"
#include "games/QuestionsFichiers.h"
#include "games/Quiz.h"
#include "games/ReglagesJeux.h"
#include "platform/Son.h"
#include "room/Accueil.h"
#include "room/Annonces.h"
#include "room/Contexte.h"
#include "room/Langue.h"
#include "room/ModerationParticipative.h"
#include "room/Sondage.h"
#include "room/SortieSalle.h"
#include "room/Veille.h"
#include "settings/MotDePasse.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace zq {

// Settings that only this window keeps (the rest live in the structs of their users).
struct ReglagesFenetre {
    bool QcmAuDemarrage = false;  // "LanceQcmAuDemarrage"
    bool QuizAuDemarrage = false; // "LanceQuizAuDemarrage"
    bool AvecMotus = false;       // "Motus": Motus starts with the robot
    // Stored digests (see MotDePasse.h); empty: no password. The system password is digested
    // upper-cased, since it is compared without regard to case.
    std::string MotPasseTelec;   // "MdpTelec"
    std::string MotPasseSysteme; // "MdpSyst"
    std::array<std::string, 3> CommandesDemarrage; // "Commande1".."Commande3"
};

// The running settings the window loads and writes, owned by the application.
struct ReglagesRobot {
    ReglagesSalle& salle;
    ReglagesJeux& jeux;
    ReglagesMiniJeux& mini;
    ReglagesMotus& motus;
    ReglagesAccueil& accueil;
    ReglagesAnnonces& annonces;
    ReglagesModPart& modPart;
    ReglagesVeille& veille;
    ReglagesFenetre& fenetre;
};

// The games the buttons start and stop.
struct JeuxReglages {
    Lanceurs& lanceurs;
    Quiz& quiz;
    Qcm& qcm;
    QuestionsFichiers& questions;
    FichiersPerso& fichiersPerso;
    CommandesPause& pause;
    PereFouras& fouras;
    QuestionsMaths& maths;
    MotsMeles& mots;
    Blagues& blagues;
    QuestionPiege& piege;
    Motus& motus;
    // The game buttons as the engine leaves them; the window shows them (see Actualise).
    VueJeux& vueJeux;
    VueMiniJeux& vueMini;
    VueMotus& vueMotus;
};

// What the window reaches of the room and of the rest of the robot.
struct SalleReglages {
    Services& services;
    SortieSalle& sortie;
    const TextesLangue& textes;
    const EtatSalle& etat;
    const PoigneesChat& poignees;
    VeilleSalle& veille;
    LecteurSon& son;
    Minuterie& annonce;          // Annonces::annonce()
    Minuterie& TimerModParticip; // ModerationParticipative::TimerModParticip()
    Minuterie& BouclesansFAC;    // LectureSalle::BouclesansFAC()
    Minuterie& ControleConnecte; // Veille::ControleConnecte()
    LiaisonChat& liaison;        // Veille
    EtatVote& vote;              // Sondage
    std::function<std::optional<ObjetVote>()> LitObjetVote; // the first poll record, if any
    std::function<void(const std::string&)> EnvoiSocket;    // notice to the maker's server
    std::string IdRobot;
    std::string FichierSonEntree; // AccueilEntrants::FichierSonEntree
};

// Hooks the application connects: windows of other parts, example files, the end of the program.
struct AppelsReglages {
    // Opens a window by its name (e.g. "QcmEdit", "Droits", "ModParticipative"); modal for
    // "Messageenroom".
    std::function<void(const std::string& fenetre, bool modal)> Ouvre;
    std::function<void()> CreeExempleAnnonces;
    std::function<void()> CreeExempleMsgAccueil;
    std::function<void()> CreeExempleMsgAccueilPers;
    std::function<void()> CreeExempleMsgPers;
    // Ends the program at once (no confirmation).
    std::function<void()> Termine;
    // Lets pending events run (DoEvents).
    std::function<void()> TraiteEvenements;
};

// One control of the window. Colours are VB values (0xBBGGRR).
struct EtatControle {
    bool Value = false; // check boxes, option buttons, checkable menu entries
    std::string Text;   // text boxes
    std::string Caption;
    std::uint32_t BackColor = CouleurJeuArrete;
    std::uint32_t ForeColor = 0;
    bool Enabled = true;
    bool Visible = true;
};

inline constexpr std::uint32_t CouleurRouge = 255;
inline constexpr std::uint32_t CouleurJeuRefuse = 0xC0FFC0; // pale green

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

    const EtatControle& Controle(const std::string& nom) const;
    // A button's caption set from outside the window (the poll editor's access button).
    void ChangeLegende(const std::string& nom, const std::string& legende);
    // Every control name, for the widget layer.
    std::vector<std::string> NomsControles() const;

    // --- Life cycle ---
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
    void Coche(const std::string& boite, bool valeur);
    void Clique(const std::string& boite) { Coche(boite, !Controle(boite).Value); }
    void CheckClick(const std::string& boite); // the handler alone (remote update)

    // --- Timing boxes ---
    bool EstBoiteTempo(const std::string& nom) const;
    void ClicTempo(const std::string& boite);                            // edit mode
    void SaisieTempo(const std::string& boite, const std::string& texte); // keystrokes
    void EntreeTempo(const std::string& boite);                          // Enter: commit
    // The bounds a commit enforces (false for a name that is not a timing box).
    bool ValeurTempoPermise(const std::string& boite, int valeur) const;
    // The remote update: the box takes the text and its running value takes valeur, as a commit
    // does; the caller has checked the bounds and writes the key.
    void ChangeTempo(const std::string& boite, const std::string& texte, int valeur);

    // --- Game buttons and lists ---
    void Command1_Click();  // riddles
    void Command12_Click(); // maths
    void Command2_Click();  // mixed words
    void ReyCommand4_Click(); // Motus
    void Command4_Click();  // standard QCM
    void Command5_Click();  // standard quiz
    void BoutonLancementQcmPerso_Click();
    void BoutonLancementQuizPerso_Click();
    void ListChoixQCM_DblClick(const std::string& choix);
    void ListChoixQuiz_DblClick(const std::string& choix);
    const std::vector<std::string>& ListChoixQCM() const { return listChoixQCM_; }
    const std::vector<std::string>& ListChoixQuiz() const { return listChoixQuiz_; }
    void AnnulerChoixQCMPerso_Click();
    void Label68_Click();
    void Enlever_Click();
    void Option1_Click();
    void Option2_Click();
    void VoirRep_Click();
    void Image3_Click();
    VerrouClic& Verrou() { return verrou_; }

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
    // The remote-control password window stores a new password (already checked there).
    void EnregistreMotPasseTelec(const std::string& texte);
    // An empty text clears the system password.
    void EnregistreMotPasseSysteme(const std::string& texte);
    bool VerifieMotPasseTelec(const std::string& texte) const;
    // Compared without regard to case.
    bool VerifieMotPasseSysteme(const std::string& texte) const;
    // The same carried by a request from source (an address and port, a nickname), checked
    // through the guard.
    VerdictMotDePasse ControleMotPasseTelec(const std::string& texte, const std::string& source);
    VerdictMotDePasse ControleMotPasseSysteme(const std::string& texte, const std::string& source);

    // What the engine's views report (the robot connects them): the game buttons changed,
    // the focus goes to Bidon, the random table is being computed, a pause starts or ends.
    void Actualise();
    void FocusBidon() { Focus("Bidon"); }
    void CalculAleatoireEnCours(bool enCours);
    void MontrePause(const std::string& parQui, const std::string& heure);
    void FinPause();

    const std::string& TitreFenetre() const { return titre_; }
    // The window's handle in the window table; 0 until the window is loaded.
    Hwnd hWndReglages() const { return hWnd_; }

private:
    struct RegleTempo {
        std::string boite;
        std::string cle;
        int min;
        std::optional<int> max;
        std::string remise;
        std::string messageBas;
        std::string messageHaut;
        std::string puits; // focus sink after a commit
        std::function<void(int)> applique;
    };

    EtatControle& C(const std::string& nom);
    void Change(const std::string& nom);
    void Focus(const std::string& nom);
    void MetTexte(const std::string& boite, const std::string& texte);
    void MetBouton(const std::string& bouton, const std::string& caption, std::uint32_t couleur);
    std::string Cle(const std::string& cle) const;
    void Ecrit(const std::string& cle, const std::string& valeur);
    void ApresTexte(const std::string& boite);
    int Message(const std::string& texte, int style = 0, const std::string& titre = {});
    std::string Fichier(const std::string& nom) const;

    void litconfig();
    void LitFlag(const std::string& cle, const std::string& boite, bool& valeur, bool valeurPuisBoite = false);
    void LitTempo(const std::string& cle, const std::string& boite, int& valeur, int absent);
    void QueueLitconfig(bool humourDemande);
    void LitFichiersQuestionsPerso();
    void MigreMotsDePasse();

    void Handler(const std::string& boite);
    void CheckInterligne(bool check1Coche);
    void CheckAccueil(const std::string& boite);
    void Check3();
    void Check6();
    void Check17();
    void Check21();
    void Check22();
    void Check23();
    void Check24();
    void DisponibiliteCommand14();
    bool LitNombresMaths();

    const RegleTempo* Regle(const std::string& boite) const;

    void ChoixPerso(const std::string& choix, const std::string& type);
    bool TemposRemplies(std::initializer_list<const char*> boites);

    ReglagesRobot r_;
    JeuxReglages j_;
    SalleReglages s_;
    AppelsReglages a_;
    std::map<std::string, EtatControle> controles_;
    std::map<std::string, std::function<void()>> handlers_;
    std::vector<RegleTempo> tempos_;
    std::vector<std::string> listChoixQCM_;
    std::vector<std::string> listChoixQuiz_;
    VerrouClic verrou_;
    std::unique_ptr<Minuterie> affichereponses_;
    bool PremiereActivation_ = false;
    bool enChargement_ = false;
    std::string titre_;
    Hwnd hWnd_ = 0;
    // The passwords as checked: known in memory once stored or matched here.
    mutable VerificateurMotDePasse verifTelec_;
    mutable VerificateurMotDePasse verifSysteme_;
    GardeMotsDePasse garde_{s_.services.horloge};
};

} // namespace zq
