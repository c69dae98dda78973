#include "robot/Robot.h"

#include "core/GestionInstance.h"
#include "core/Ini.h"
#include "platform/Cp1252.h"
#include "platform/Fichiers.h"
#include "telec/ContenusTelec.h"

namespace zq {

Robot::Robot(Services& s, Plateforme p, ParametresInstallation inst)
    : services(s), plateforme(p), installation(std::move(inst)), sortie(services, poignees, textes),
      attachement(services, poignees, etat, textes, sortie, plateforme.sonde, installation.IdRobot()),
      historique(services.horloge, reglages, etat), traitement(etat, reglages, historique, aiguillage),
      lecture(services, poignees, sortie, reglages, veille, historique, aiguillage,
              [this](const std::string& ligne) { traitement.traiteligne(ligne); }),
      journal(services.horloge), relais(sortie, services.sommeil, droits, services.fenetres, poignees),
      ordres(sortie, services.sommeil, droits, textes, etat, journal, relais),
      salueur(sortie, droits, installation.CleTexteChiffre()),
      commandes(sortie, services.sommeil, services.horloge, droits, textes, reglages, relais, installation.IdRobot()),
      premierOwner(droits),
      accueil(services, poignees, etat, textes, sortie, droits, veille, plateforme.son, reglagesAccueil, *this),
      annonces(services.minuteries, sortie, etat, reglagesAnnonces, BasculeEspace),
      modPart(reglagesModPart, vueModPart, sortie, services),
      misesAJour(plateforme.ftp, ParametresFtpServeur(installation)),
      lienServeur(
          plateforme.socket, services.dialogues, sortie, misesAJour, attachement, ParametresLien::Depuis(installation),
          reglagesLien,
          AppelsLienServeur{
              [this] {
                  return modele ? FenetreRapportee{modele->hWndReglages(), modele->TitreFenetre()} : FenetreRapportee{};
              },
              [this](const std::string& texte) { services.dialogues.Notifie(texte); },
              [this] {
                  if (MessageTransmisSupport) MessageTransmisSupport();
              }}),
      veilleChat(services, poignees, etat, veille, sortie, attachement, reglagesVeille, *this,
                 [this](const std::string& message) { lienServeur.EnvoiSocket(message); }),
      aleatoire(services.hasard) {
    aiguillage.ordres = &ordres;
    aiguillage.salueur = &salueur;
    aiguillage.commandes = &commandes;
    aiguillage.accueil = &accueil;
    aiguillage.vote = &modPart;
    aiguillage.refus = this;
}

Jeux::Jeux(Robot& r)
    : questions(r.reglagesJeux, r.vueJeux, r.aleatoire), liens{r.sortie,
                                                               r.textes,
                                                               *r.scores,
                                                               r.reglagesJeux,
                                                               r.services.minuteries,
                                                               r.QuestionPiegeArmee,
                                                               r.veille.CompteurInactivite},
      quiz(liens, questions), qcm(liens, questions, r.traitement.DernierRepondantQcm),
      lanceurs(quiz, qcm, questions, r.sortie, r.textes, r.reglagesJeux, r.vueJeux, r.services.sommeil),
      commandes(lanceurs, quiz, qcm, *r.scores, r.sortie, r.textes),
      pause(r.services, r.sortie, r.textes, r.veille, quiz, qcm, lanceurs, questions, fichiersPerso, vuePause),
      fouras(liens, reglagesMini, vueMini), maths(liens, reglagesMini), mots(liens, reglagesMini, r.aleatoire),
      blagues(liens, reglagesMini),
      piege(r.services.minuteries, r.services.hasard, r.reglages, r.veille, r.QuestionPiegeArmee),
      motus(LiensMotus{liens, r.services.hasard, r.aleatoire, *r.baseMotus, reglagesMotus, vueMotus, r.BasculeEspace}) {
    // The order of the open items in the "!Q" answer.
    pause.AjouteJeu(fouras);
    pause.AjouteJeu(maths);
    pause.AjouteJeu(mots);
    pause.AjouteJeu(motus);
    pause.AjouteJeu(blagues);
}

Telec::Telec(Robot& r)
    : motsDePasse(*r.modele), reglages(*r.modele, SourcesTelec{r.jeux->lanceurs, r.jeux->questions, r.reglagesJeux,
                                                               r.jeux->qcm, r.jeux->quiz, r.jeux->fouras, r.jeux->mots,
                                                               r.jeux->maths, r.jeux->motus, r.etat, r.reglagesLien}),
      miseAJour(reglages, r.services.hasard),
      contenus(r.droits, *r.scores, r.textes, r.reglagesFenetre.CommandesDemarrage,
               AppelsContenus{[&r] { r.annonces.LitAnnonces(); }, [&r] { r.accueil.LitSalutsPerso(); },
                              [&r] { return r.jeux->questions.PasseSansNumQuest(); },
                              [&r] { return r.jeux->questions.PasseAvecNumQuest(); }}),
      lien(r.plateforme.socketTelec, r.services, r.reglages,
           CiblesTelec{motsDePasse, miseAJour, contenus, *r.scores, r.sortie, r.textes},
           ParametresTelec::Depuis(r.installation)),
      idRobot(r.installation.IdRobot()) {}

CodesTelec Telec::Codes() const { return CodesTelec{idRobot, lien.IPLocaleTelec(), lien.PortTelec()}; }

bool Robot::Charge() {
    const std::string appli = CheminAppli();
    GestionInstance(plateforme.processus).FermeAutresInstances();
    // No other copy writes now: what an interrupted write of one of the robot's own files left
    // behind goes. Other files' leftovers go when the robot next writes that file.
    EffaceRestesDuDossier(appli, {"config.ini", "rights.txt", "annonces.txt", "msgaccueil.txt", "msgperso.txt",
                                  "salutperso.txt", "francais.lng", "Quiz.txt", "qcm.txt", "QuestPers.txt",
                                  "fouras.txt", "maths.txt", "words.txt", "humour.txt"});

    std::unique_ptr<BaseDonnees> baseScores;
    const std::pair<const char*, std::unique_ptr<BaseDonnees>*> bases[] = {
        {"Motus.qzd", &baseMotus}, {"Scores.qzd", &baseScores}, {"Votes.mdb", &baseVotes}};
    for (const auto& [nom, base] : bases) {
        const std::string chemin = appli + "/" + nom;
        if (!FichierExiste(chemin)) {
            services.dialogues.MsgBox("Fichier " + chemin + " non trouvé !"_cp, vbCritical);
            return false;
        }
    }
    for (const auto& [nom, base] : bases) {
        const std::string chemin = appli + "/" + nom;
        auto ouverture = BaseDonnees::Ouvre(chemin, BaseDonnees::Acces::LectureEcriture);
        if (!ouverture.base) {
            services.dialogues.MsgBox("Fichier " + chemin + " illisible : " + ouverture.erreur, vbCritical);
            return false;
        }
        *base = std::move(ouverture.base);
    }
    try {
        scores = std::make_unique<Scores>(std::move(baseScores), services, sortie);
    } catch (const ErreurBase& e) {
        services.dialogues.MsgBox("Fichier " + appli + "/Scores.qzd illisible : " + e.what(), vbCritical);
        return false;
    }
    if (FichierExiste(appli + "/scores.txt") && !scores->ImporteAncienScores()) return false;

    sondage = std::make_unique<Sondage>(*baseVotes, sortie, services);
    jeux = std::make_unique<Jeux>(*this);
    effets = std::make_unique<EffetsRobot>(*this);
    aiguillage.quiz = &jeux->quiz;
    aiguillage.qcm = &jeux->qcm;
    aiguillage.fouras = &jeux->fouras;
    aiguillage.maths = &jeux->maths;
    aiguillage.mots = &jeux->mots;
    aiguillage.motus = &jeux->motus;
    aiguillage.scores = &jeux->commandes;
    commandes.effets = effets.get();
    CreeModele();

    const ResultatLangue langue = textes.LitFichierLangue(appli + "/francais.lng");
    if (langue != ResultatLangue::Ok) {
        services.dialogues.MsgBox(MessageErreurLangue(langue), vbOKOnly);
        return false;
    }
    if (!lienServeur.InitSock()) return false;
    telec = std::make_unique<Telec>(*this);
    if (!telec->lien.InitSockTel()) return false;
    return true;
}

void Robot::CoupureNonEnregistree() {
    // Not modal: the room goes on while the operator reads it.
    services.dialogues.Notifie(TexteEcritureRatee("config.ini") +
                                   "\nLa plateforme a refusé un ordre du robot : la question interdite et la "
                                   "modération participative sont coupées pour cette session seulement."_cp,
                               vbExclamation + vbOKOnly, "Erreur !");
}

void Robot::CreeModele() {
    Jeux& j = *jeux;
    vuesModele.reset();
    modele = std::make_unique<ModeleReglages>(
        ReglagesRobot{reglages, reglagesJeux, j.reglagesMini, j.reglagesMotus, reglagesAccueil, reglagesAnnonces,
                      reglagesModPart, reglagesVeille, reglagesFenetre},
        JeuxReglages{j.lanceurs, j.quiz, j.qcm, j.questions, j.fichiersPerso, j.pause, j.fouras, j.maths, j.mots,
                     j.blagues, j.piege, j.motus, vueJeux, j.vueMini, j.vueMotus},
        SalleReglages{services, sortie, textes, etat, poignees, veille, plateforme.son, annonces.annonce(),
                      modPart.TimerModParticip(), lecture.BouclesansFAC(), veilleChat.ControleConnecte(), veilleChat,
                      *sondage, [this] { return sondage->LitObjetVote(); }, [this] { Ferme(); },
                      accueil.FichierSonEntree},
        AppelsReglages{[this](const std::string& nom, bool modal) {
                           if (OuvreFenetre) OuvreFenetre(nom, modal);
                       },
                       [] { ContenusTelec::CreeExempleAnnonces(); },
                       [] { ContenusTelec::CreeExempleMsgAccueil(); },
                       [] { ContenusTelec::CreeExempleMsgAccueilPers(); },
                       [] { ContenusTelec::CreeExempleMsgPers(); },
                       [this] {
                           if (TermineProgramme) TermineProgramme();
                       },
                       {}});
    vuesModele = std::make_unique<VuesReglages>(vueJeux, j.vueMini, j.vueMotus, j.vuePause, *modele);
}

void Robot::InitialiseConnexion() {
    if (modele) {
        modele->MetTitre();
        // The settings window's handle goes in the report below, before the window loads.
        modele->CreeFenetre();
    }
    lienServeur.EnvoiHandles();
    if (jeux) {
        jeux->blagues.Reinitialise();
        jeux->fouras.NumEnigme = 0;
        jeux->piege.Reinitialise();
    }
    sortie.VideFile();
    etat.PrefixeCommande = "!";
    QuestionPiegeArmee = false;
    accueil.LitSalutsPerso();
    accueil.LitTextesAccueil();
    droits.LitDroits();
    annonces.LitAnnonces();
    commandes.NoteConnexion();
    lecture.DerniereLigneTraitee = attachement.DerniereLigneChat();
    lecture.InitialiseJour();
}

void Robot::Ferme() {
    if (fermetureAnnoncee_) return;
    fermetureAnnoncee_ = true;
    lienServeur.EnvoiSocket(installation.IdRobot() + "Fermeture du robot");
}

} // namespace zq
