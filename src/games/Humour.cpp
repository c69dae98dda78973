/*
 * Tells the jokes of humour.txt on a one-second clock. Each tick raises a counter, and once it
 * passes the joke period the next numbered joke is read from the file and queued for the room. The
 * room commands and the pause act only on the clock's enabled state, and Suspend keeps that state
 * for Reprend.
 */
#include "games/Humour.h"

#include "core/Ini.h"
#include "core/Texte.h"
#include "platform/Fichiers.h"
#include "room/Langue.h"
#include "room/SortieSalle.h"

namespace zq {

Blagues::Blagues(LiensJeux liens, const ReglagesMiniJeux& reglages)
    : liens_(liens), reglages_(reglages), Humour_(liens.minuteries.Cree(1000)) {
    Humour_->SurTick([this] { Humour_Timer(); });
}

std::string Blagues::Fichier() { return CheminAppli() + "/humour.txt"; }

void Blagues::Humour_Timer() {
    ++CompteurHumour;
    // With PeriodeHumour 240, a joke goes out on the 241st tick after a reset, and the count
    // starts again from 0.
    if (CompteurHumour > reglages_.PeriodeHumour) {
        CompteurHumour = 0;
        EnvoiBlague();
    }
}

void Blagues::EnvoiBlague() {
    ++NumBlague;
    const std::string fichier = Fichier();
    if (!FichierExiste(fichier)) return;
    const IniLu ini(fichier);
    // Round the jokes the file holds, whatever its count says.
    if (NumBlague > ini.DernierNumero({"Texte"}, CInt(Val(ini.Lit("Nombre", "nb"))))) NumBlague = 1;
    liens_.sortie.AjouteFileEnvoi(":D " + AvecSautsDeLigne(ini.Lit("Texte", Str(NumBlague))) + ":D");
}

void Blagues::HumourOn(const std::string& pseudo) {
    Humour_->SetEnabled(true);
    liens_.sortie.AjouteFileEnvoi(pseudo + " " + liens_.textes.T(9) + ".");
}

void Blagues::HumourOff(const std::string& pseudo) {
    Humour_->SetEnabled(false);
    liens_.sortie.AjouteFileEnvoi(pseudo + " " + liens_.textes.T(8) + ".");
}

void Blagues::Suspend() {
    HumourAvantPause = Humour_->Enabled();
    Suspendu_ = true;
    Humour_->SetEnabled(false);
}

void Blagues::Reprend(bool /*relance*/) {
    if (HumourAvantPause) Humour_->SetEnabled(true);
    Suspendu_ = false;
}

void Blagues::Reinitialise() {
    NumBlague = 0;
    // PeriodeHumour 240 gives 120, so the first joke comes 121 ticks later.
    CompteurHumour = reglages_.PeriodeHumour / 2;
}

} // namespace zq
