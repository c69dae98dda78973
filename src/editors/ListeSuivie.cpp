#include "editors/ListeSuivie.h"

#include <utility>

namespace zq {

void ListeSuivie::Remplit(std::vector<std::string> lignes) {
    lignes_ = std::move(lignes);
    remplie_ = true;
    // The whole list goes: the row changes before it no longer matter.
    operations_.clear();
}

void ListeSuivie::Remplace(int ligne, std::string texte) {
    if (!Contient(ligne)) return;
    lignes_[static_cast<std::size_t>(ligne)] = texte;
    if (!remplie_) operations_.push_back({ChangementsListe::Operation::Sorte::Remplace, ligne, std::move(texte)});
}

void ListeSuivie::Insere(int ligne, std::string texte) {
    if (ligne < 0 || ligne > Taille()) return;
    lignes_.insert(lignes_.begin() + ligne, texte);
    if (!remplie_) operations_.push_back({ChangementsListe::Operation::Sorte::Insere, ligne, std::move(texte)});
}

void ListeSuivie::Retire(int ligne) {
    if (!Contient(ligne)) return;
    lignes_.erase(lignes_.begin() + ligne);
    if (!remplie_) operations_.push_back({ChangementsListe::Operation::Sorte::Retire, ligne, {}});
}

ChangementsListe ListeSuivie::PrendChangements() {
    ChangementsListe changements;
    // Once filled again, the copy sent holds every later row change too.
    if (remplie_) changements.toutes = lignes_;
    changements.operations = std::move(operations_);
    operations_.clear();
    remplie_ = false;
    return changements;
}

} // namespace zq
