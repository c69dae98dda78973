#include "room/PremierOwner.h"

#include "core/Ini.h"
#include "core/Texte.h"

namespace zq {

bool PremierOwner::OwnerManquant() { return LitIni("Owners", "1", Droits::CheminFichier()).empty(); }

bool PremierOwner::ValidePseudoOwner(const std::string& pseudoowner) {
    const std::string pseudo = Trim(pseudoowner);
    if (!Droits::NomValide(pseudo)) return false;
    // Only that key changes: the lists stop at their first gap, so rewriting the file from them
    // would lose the names written after one.
    if (!EcritIni("Owners", "1", pseudo, Droits::CheminFichier())) return false;
    droits_.LitDroits();
    return true;
}

} // namespace zq
