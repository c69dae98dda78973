#include "app/Robot.h"

#include "core/GestionInstance.h"
#include "core/Ini.h"
#include "platform/Cp1252.h"
#include "platform/Fichiers.h"
#include "platform/Processus.h"

namespace zq {

Robot::Robot(Services& s, SondeHote& sonde, ParametresInstallation inst)
    : services(s), installation(std::move(inst)), sortie(services, poignees, textes),
      attachement(services, poignees, etat, textes, sortie, sonde, installation.IdRobot()) {}

bool Robot::Charge() {
    const std::string appli = CheminAppli();
    TableProcessusLinux processus;
    GestionInstance(processus).FermeAutresInstances();

    for (const char* base : {"Motus.qzd", "Scores.qzd"}) {
        const std::string chemin = appli + "/" + base;
        if (!FichierExiste(chemin)) {
            services.dialogues.MsgBox("Fichier " + chemin + " non trouvé !"_cp, vbCritical);
            return false;
        }
    }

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
}

} // namespace zq
