#include "app/Robot.h"

#include "core/GestionInstance.h"
#include "core/Ini.h"
#include "platform/Cp1252.h"
#include "platform/Fichiers.h"

namespace zq {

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
      premierOwner(droits), processus_(processus) {
    aiguillage.ordres = &ordres;
    aiguillage.salueur = &salueur;
    aiguillage.commandes = &commandes;
}

bool Robot::Charge() {
    const std::string appli = CheminAppli();
    GestionInstance(processus_).FermeAutresInstances();

    for (const char* base : {"Motus.qzd", "Scores.qzd", "Votes.mdb"}) {
        const std::string chemin = appli + "/" + base;
        if (!FichierExiste(chemin)) {
            services.dialogues.MsgBox("Fichier " + chemin + " non trouvé !"_cp, vbCritical);
            return false;
        }
    }

    droits.LitDroits();
    const ResultatLangue langue = textes.LitFichierLangue(appli + "/francais.lng");
    if (langue != ResultatLangue::Ok) {
        services.dialogues.MsgBox(MessageErreurLangue(langue), vbCritical);
        return false;
    }
    return true;
}

void Robot::InitialiseConnexion() {
    sortie.VideFile();
    etat.PrefixeCommande = "!";
    droits.LitDroits();
    commandes.NoteConnexion();
    lecture.DerniereLigneTraitee = attachement.DerniereLigneChat();
    lecture.InitialiseJour();
}

void Robot::DemarreLecture() { lecture.BouclesansFAC().SetEnabled(true); }

} // namespace zq
