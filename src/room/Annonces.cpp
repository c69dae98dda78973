#include "room/Annonces.h"

#include "core/Ini.h"
#include "core/Texte.h"
#include "platform/Fichiers.h"

#include <limits>

namespace zq {

Annonces::Annonces(FabriqueMinuteries& minuteries, SortieSalle& sortie, const EtatSalle& etat,
                   const ReglagesAnnonces& reglages, bool& BasculeEspace)
    : sortie_(sortie), etat_(etat), reglages_(reglages), basculeEspace_(BasculeEspace),
      annonce_(minuteries.Cree(1000)) {
    annonce_->SurTick([this] { annonce_Timer(); });
}

void Annonces::LitAnnonces() {
    const std::string fichier = CheminAppli() + "/annonces.txt";
    const IniLu ini(fichier);
    if (!FichierExiste(fichier) || ini.Lit("Texte", "1").empty()) {
        annonce_->SetEnabled(false);
        return;
    }
    tabAnnonces_.clear();
    for (int i = 1; i <= MaxAnnonces; ++i) {
        std::string texte = ini.Lit("Texte", Str(i));
        if (texte.empty()) break;
        tabAnnonces_.push_back(std::move(texte));
    }
}

void Annonces::VideAnnonces() {
    tabAnnonces_.clear();
    annonce_->SetEnabled(false);
}

void Annonces::annonce_Timer() {
    // The count only needs to pass the period; it stops short of overflowing while nothing is posted.
    if (compteur_ < std::numeric_limits<int>::max()) ++compteur_;
    const int nb = NbAnnonces();
    if (nb == 0 || compteur_ <= reglages_.PeriodeAnnonces) return;

    basculeEspace_ = !basculeEspace_;
    index_ = index_ >= nb ? 1 : index_ + 1;
    compteur_ = 1;
    // Continuation lines line up under the text that follows the robot's nick in the room.
    std::string texte =
        Replace(tabAnnonces_[static_cast<std::size_t>(index_ - 1)], "$", "\r\n" + Space(Len(etat_.PseudoRobot)));
    if (nb == 1 && basculeEspace_) texte += " ";
    sortie_.AjouteFileEnvoi(texte);
}

} // namespace zq
