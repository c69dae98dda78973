#pragma once
// The robot's context object: the services and every part of the robot, wired once.
#include "core/Aleatoire.h"
#include "core/Installation.h"
#include "games/CommandesJeux.h"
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
#include "games/Scores.h"
#include "platform/BaseDonnees.h"
#include "platform/ClientFtp.h"
#include "platform/Datagrammes.h"
#include "platform/Processus.h"
#include "platform/Son.h"
#include "platform/SondeHote.h"
#include "robot/EffetsRobot.h"
#include "robot/VuesReglages.h"
#include "room/Accueil.h"
#include "room/Aiguillage.h"
#include "room/Annonces.h"
#include "room/Attachement.h"
#include "room/Commandes.h"
#include "room/Contexte.h"
#include "room/Droits.h"
#include "room/Historique.h"
#include "room/JournalModeration.h"
#include "room/Langue.h"
#include "room/LectureSalle.h"
#include "room/LienServeur.h"
#include "room/MisesAJour.h"
#include "room/ModerationParticipative.h"
#include "room/OrdresModeration.h"
#include "room/PremierOwner.h"
#include "room/RelaisStaff.h"
#include "room/Salueur.h"
#include "room/Sondage.h"
#include "room/SortieSalle.h"
#include "room/TraitementLigne.h"
#include "room/Veille.h"
#include "settings/ModeleReglages.h"
#include "telec/ContenusTelec.h"
#include "telec/LienTelec.h"
#include "telec/MiseAJourTelec.h"
#include "telec/MotPasseTelec.h"
#include "telec/ReglagesTelecModele.h"

#include <functional>
#include <memory>
#include <string>

namespace zq {

class Robot;

// What the robot reaches of the machine besides the room services.
struct Plateforme {
    TableProcessus& processus;
    SondeHote& sonde;
    LecteurSon& son;
    Datagrammes& socket;
    Datagrammes& socketTelec;
    SessionFtp& ftp;
};

// The games, made once the databases are open.
struct Jeux {
    explicit Jeux(Robot& robot);
    QuestionsFichiers questions;
    LiensJeux liens;
    Quiz quiz;
    Qcm qcm;
    Lanceurs lanceurs;
    CommandesJeux commandes;
    FichiersPerso fichiersPerso;
    VuePause vuePause;
    CommandesPause pause;
    ReglagesMiniJeux reglagesMini;
    VueMiniJeux vueMini;
    PereFouras fouras;
    QuestionsMaths maths;
    MotsMeles mots;
    Blagues blagues;
    QuestionPiege piege;
    ReglagesMotus reglagesMotus;
    VueMotus vueMotus;
    Motus motus;
};

// The remote control, made with the settings window's model.
struct Telec {
    explicit Telec(Robot& robot);
    CodesTelec Codes() const;
    MotsDePasseModele motsDePasse;
    ReglagesTelecModele reglages;
    MiseAJourTelec miseAJour;
    ContenusTelec contenus;
    LienTelec lien;
    const std::string& idRobot;
};

class Robot : private SuitesAccueil, private PauseJeuxSalle, private InterrupteursRefus {
public:
    Robot(Services& services, Plateforme plateforme, ParametresInstallation installation);

    // The start-up of the main window: false when the robot cannot run (the message was shown).
    bool Charge();
    // What follows a successful pick and connection.
    void InitialiseConnexion();
    // The closing notice to the maker's server: sent once, whichever way the program ends.
    void Ferme();

    Services& services;
    Plateforme plateforme;
    ParametresInstallation installation;
    PoigneesChat poignees;
    EtatSalle etat;
    ReglagesSalle reglages;
    VeilleSalle veille;
    TextesLangue textes;
    Droits droits;
    SortieSalle sortie;
    Attachement attachement;
    Aiguillage aiguillage;
    Historique historique;
    TraitementLigne traitement;
    LectureSalle lecture;
    JournalModeration journal;
    RelaisStaff relais;
    OrdresModerationPrives ordres;
    SalueurRobot salueur;
    DispatcheurCommandes commandes;
    PremierOwner premierOwner;
    bool BasculeEspace = false;
    ReglagesAccueil reglagesAccueil;
    AccueilEntrants accueil;
    ReglagesAnnonces reglagesAnnonces;
    Annonces annonces;
    ReglagesModPart reglagesModPart;
    VueModParticipative vueModPart;
    ModerationParticipative modPart;
    MisesAJour misesAJour;
    ReglagesLienServeur reglagesLien;
    LienServeur lienServeur;
    ReglagesVeille reglagesVeille;
    Veille veilleChat;

    Aleatoire aleatoire;
    ReglagesJeux reglagesJeux;
    VueJeux vueJeux;
    ReglagesFenetre reglagesFenetre;
    bool QuestionPiegeArmee = false;
    std::unique_ptr<BaseDonnees> baseMotus;
    std::unique_ptr<BaseDonnees> baseVotes;
    std::unique_ptr<Scores> scores;
    std::unique_ptr<Sondage> sondage;
    std::unique_ptr<Jeux> jeux;
    std::unique_ptr<EffetsRobot> effets;
    // The settings window's model, made with the games.
    std::unique_ptr<ModeleReglages> modele;
    // The views' notifications reach the model through this. Declared after the model, it goes
    // first: the games, destroyed later, notify nobody.
    std::unique_ptr<VuesReglages> vuesModele;
    std::unique_ptr<Telec> telec;
    // Opens the editors and dialogs by name; the application sets it once the windows exist.
    std::function<void(const std::string& fenetre, bool modal)> OuvreFenetre;
    // The support window, while open, shows that the maker's server received the message.
    std::function<void()> MessageTransmisSupport;
    // Ends the program at once; the application sets it (the end is decided there).
    std::function<void()> TermineProgramme;

private:
    void CreeModele();
    bool fermetureAnnoncee_ = false;
    // What the greeting asks of the pause and the poll.
    bool JeuxPausesParAdmin() const override { return jeux && jeux->pause.JeuxPausesParAdmin(); }
    bool VoteEnCours() const override { return sondage && sondage->VoteEnCours; }
    void TraiteEntreeVote(const std::string& pseudo) override {
        if (sondage) sondage->TraiteEntreeVote(pseudo);
    }
    // The watchdog's idle pause.
    void PauseAutomatique() override {
        if (jeux) jeux->pause.PauseAutomatique();
    }
    // A refusal of the platform switches the participative moderation off, and the trap question
    // (its box, which disarms an armed trap).
    bool CoupeModerationParticipative() override { return modPart.Coupe(); }
    void QuestionInterditeCoupee() override {
        if (modele) modele->CoupeQuestionInterdite();
    }
    void CoupureNonEnregistree() override;
};

} // namespace zq
