#include "room/PremierOwner.h"

#include "core/Ini.h"
#include "core/Texte.h"
#include "platform/Cp1252.h"

namespace zq {

bool PremierOwner::OwnerManquant() { return LitIni("Owners", "1", Droits::CheminFichier()).empty(); }

std::string PremierOwner::TexteQuestion() {
    return "Votre pseudo est obligatoire pour vous donner accès aux fonctionnalités avancées du robot !\r\n\r\n"
           "Entrez votre pseudo :"_cp;
}

bool PremierOwner::ValidePseudoOwner(const std::string& pseudoowner) {
    const std::string pseudo = Trim(pseudoowner);
    if (pseudo.empty()) return false;
    // The file is read again first: the lists in memory may predate it.
    droits_.LitDroits();
    const ResultatAjout r = droits_.Ajoute(NiveauListe::Owners, pseudo);
    return r == ResultatAjout::Ajoute || r == ResultatAjout::DejaDansListe;
}

bool PremierOwner::InterrogeOwner() {
    if (!OwnerManquant()) return false;
    for (;;) {
        const auto saisie = dialogues_.InputBox(TexteQuestion());
        if (!saisie) return false;
        if (ValidePseudoOwner(*saisie)) return true;
    }
}

} // namespace zq
