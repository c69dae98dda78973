/*
 * Builds every part of the robot in member order, each part holding references to parts declared
 * before it, then fills in the dispatcher's pointers. Charge is the start-up. It closes other
 * instances, checks then opens the three database files, makes the scores and the question games,
 * and reads the rights and the language file. The first failure is reported in a box and Charge
 * returns false. InitialiseConnexion resets state for a new attachment, and DemarreLecture enables
 * the reading loop.
 */
#include "app/Robot.h"

#include "core/GestionInstance.h"
#include "core/Ini.h"
#include "platform/Cp1252.h"
#include "platform/Fichiers.h"

namespace zq {

// Members initialise in their declaration order in Robot.h, not in the order of this list. Each
// part here receives only members declared above it, for example sortie after poignees and textes.
Robot::Robot(Services& s, TableProcessus& processus, SondeHote& sonde, ParametresInstallation inst)
    : services(s), installation(std::move(inst)), sortie(services, poignees, textes),
      attachement(services, poignees, etat, textes, sortie, sonde, installation.IdRobot()),
      historique(services.horloge, services.sommeil, reglages, etat),
      traitement(etat, reglages, historique, aiguillage),
      lecture(services, poignees, sortie, reglages, veille, historique, aiguillage,
              [this](const std::string& ligne) { traitement.traiteligne(ligne); }),
      journal(services.horloge), relais(sortie, services.sommeil, droits, services.fenetres, poignees),
      ordres(sortie, services.sommeil, droits, textes, etat, journal, relais),
      salueur(sortie, droits, installation.CleTexteChiffre()),
      commandes(sortie, services.sommeil, services.horloge, droits, textes, reglages, relais, installation.IdRobot()),
      premierOwner(droits), aleatoire(services.hasard), processus_(processus) {
    // aiguillage is built before ordres, salueur and commandes, so they reach it by pointer only
    // here. Its quiz, qcm and scores pointers are filled only by a successful Charge.
    aiguillage.ordres = &ordres;
    aiguillage.salueur = &salueur;
    aiguillage.commandes = &commandes;
}

// This dereferences r.scores, so it may be built only after Charge has made the Scores.
JeuxQuestions::JeuxQuestions(Robot& r)
    : questions(r.reglagesJeux, r.vueJeux, r.aleatoire),
      liens{r.sortie, r.textes, *r.scores, r.reglagesJeux, r.services.minuteries, r.QuestionPiegeArmee,
            r.veille.CompteurInactivite},
      quiz(liens, questions), qcm(liens, questions, r.traitement.DernierRepondantQcm),
      lanceurs(quiz, qcm, questions, r.sortie, r.textes, r.reglagesJeux, r.vueJeux, r.services.sommeil),
      commandes(lanceurs, quiz, qcm, *r.scores, r.sortie, r.textes) {}

bool Robot::Charge() {
    const std::string appli = CheminAppli();
    GestionInstance(processus_).FermeAutresInstances();

    std::unique_ptr<BaseDonnees> baseScores;
    // The scores base goes into a local because Scores takes ownership of it, while Motus and
    // Votes go straight into the robot's members.
    const std::pair<const char*, std::unique_ptr<BaseDonnees>*> bases[] = {
        {"Motus.qzd", &baseMotus}, {"Scores.qzd", &baseScores}, {"Votes.mdb", &baseVotes}};
    // All three files are checked before any is opened, so a missing file stops start-up with no
    // base open.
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
    // Scores' constructor may throw ErreurBase, which is turned into a box and a false result.
    try {
        scores = std::make_unique<Scores>(std::move(baseScores), services, sortie);
    } catch (const ErreurBase& e) {
        services.dialogues.MsgBox("Fichier " + appli + "/Scores.qzd illisible : " + e.what(), vbCritical);
        return false;
    }
    // Old scores are imported only when scores.txt exists. A failed import returns false with no
    // box from this method.
    if (FichierExiste(appli + "/scores.txt") && !scores->ImporteAncienScores()) return false;
    jeux = std::make_unique<JeuxQuestions>(*this);
    aiguillage.quiz = &jeux->quiz;
    aiguillage.qcm = &jeux->qcm;
    aiguillage.scores = &jeux->commandes;
    commandes.effets = &jeux->commandes;

    droits.LitDroits();
    const ResultatLangue langue = textes.LitFichierLangue(appli + "/francais.lng");
    // Any result but Ok is shown with its message and stops start-up, even though the games are
    // already made.
    if (langue != ResultatLangue::Ok) {
        services.dialogues.MsgBox(MessageErreurLangue(langue), vbOKOnly);
        return false;
    }
    return true;
}

void Robot::InitialiseConnexion() {
    sortie.VideFile();
    etat.PrefixeCommande = "!";
    droits.LitDroits();
    commandes.NoteConnexion();
    // Reading resumes after the line the chat holds at attachment time.
    lecture.DerniereLigneTraitee = attachement.DerniereLigneChat();
    lecture.InitialiseJour();
}

void Robot::DemarreLecture() { lecture.BouclesansFAC().SetEnabled(true); }

} // namespace zq
