/*
 * Appends one line with the date and time to the moderation log for each order.
 */
#include "room/JournalModeration.h"

#include "platform/Fichiers.h"

namespace zq {

std::string JournalModeration::CheminFichier() { return CheminAppli() + "/commandes rouges.txt"; }

void JournalModeration::Ecrit(const std::string& demandeur, const std::string& cible, const std::string& libelle) {
    // A single clock reading gives both the date and the time, so a line written at midnight
    // cannot mix two days.
    const QDateTime maintenant = horloge_.Maintenant();
    DateTexte = maintenant.date().toString("dd/MM/yyyy").toStdString();
    const std::string heure = maintenant.time().toString("HH:mm:ss").toStdString();
    AjouteAuFichier(CheminFichier(), DateTexte + "   " + heure + "   " + demandeur + "   " + cible + libelle + "\r\n");
}

} // namespace zq
