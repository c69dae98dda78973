#include "room/Historique.h"

#include "core/Ini.h"
#include "core/Texte.h"
#include "platform/Fichiers.h"

#include <filesystem>
#include <system_error>

namespace zq {

Historique::Historique(const Horloge& horloge, const ReglagesSalle& reglages, const EtatSalle& etat)
    : horloge_(horloge), reglages_(reglages), etat_(etat) {}

std::string Historique::NomDuJour(const QDate& jour) { return jour.toString("dd-MM-yy").toStdString() + ".txt"; }

std::string Historique::CheminFichier() const { return CheminAppli() + "/historiques/" + NomFichierHistorique; }

void Historique::Prepare() {
    if (!reglages_.AvecHistorique || NomFichierHistorique.empty()) return;
    std::error_code ec;
    std::filesystem::create_directories(CheminSysteme(CheminAppli() + "/historiques"), ec);
    if (!FichierExiste(CheminFichier())) AjouteAuFichier(CheminFichier(), "");
}

void Historique::Ecrit(const std::string& ligne) {
    if (NomFichierHistorique.empty()) NomFichierHistorique = NomDuJour(horloge_.Date());
    Prepare();
    const std::string heure = horloge_.HeureDuJour().toString("HH:mm:ss").toStdString();
    // Appended, flushed and closed at once; no pause after it, so a busy room never leaves the
    // robot behind.
    AjouteAuFichier(CheminFichier(), heure + " " + MasqueMotDePasse(ligne, etat_.PrefixeCommande) + "\r\n");
}

// Any "!RAZ" in the line, in any case: what follows it is cut, whether or not the line turns
// out to be a command, so no form of the line can carry the password into the file.
std::string MasqueMotDePasse(const std::string& ligne, const std::string& prefixe) {
    const std::string commande = prefixe + "RAZ";
    const long p = InStrTexte(ligne, commande);
    if (p == 0) return ligne;
    const long fin = p + Len(commande) - 1;
    if (fin >= Len(ligne)) return ligne;
    return Left(ligne, fin) + " ****";
}

} // namespace zq
