#include "room/PremierOwner.h"

#include "core/Ini.h"
#include "core/Texte.h"

namespace zq {

bool PremierOwner::OwnerManquant() { return LitIni("Owners", "1", Droits::CheminFichier()).empty(); }

bool PremierOwner::ValidePseudoOwner(const std::string& pseudoowner) {
    const std::string pseudo = Trim(pseudoowner);
    if (pseudo.empty()) return false;
    // The file is read again first: the lists in memory may predate it.
    droits_.LitDroits();
    const ResultatAjout r = droits_.Ajoute(NiveauListe::Owners, pseudo);
    return r == ResultatAjout::Ajoute || r == ResultatAjout::DejaDansListe;
}

} // namespace zq
