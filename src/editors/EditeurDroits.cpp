#include "editors/EditeurDroits.h"

#include "core/Texte.h"
#include "platform/Cp1252.h"

#include <algorithm>

namespace zq {
namespace {

bool Contient(const std::vector<std::string>& noms, const std::string& nom) {
    return std::find(noms.begin(), noms.end(), nom) != noms.end();
}

// The editor's list, with the changes other parts made to the store since it was copied: a name
// they removed goes, a name they added is appended.
std::vector<std::string> Fusionne(std::vector<std::string> editee, const std::vector<std::string>& chargee,
                                  const std::vector<std::string>& actuelle) {
    if (actuelle == chargee) return editee;
    for (const auto& n : chargee)
        if (!Contient(actuelle, n)) std::erase(editee, n);
    for (const auto& n : actuelle)
        if (!Contient(chargee, n) && !Contient(editee, n)) editee.push_back(n);
    return editee;
}

} // namespace

EditeurDroits::EditeurDroits(Droits& droits) : droits_(droits) {}

std::string EditeurDroits::TexteIndicatif() { return "Nom à ajouter"_cp; }

void EditeurDroits::Form_Load() {
    owners_ = {droits_.TabOwners(), droits_.TabOwners(), -1};
    oprs_ = {droits_.TabOprs(), droits_.TabOprs(), -1};
}

const std::vector<std::string>& EditeurDroits::Noms(NiveauListe liste) const { return L(liste).noms; }

int EditeurDroits::Selection(NiveauListe liste) const { return L(liste).selection; }

void EditeurDroits::Selectionne(NiveauListe liste, int index) {
    Liste& l = L(liste);
    l.selection = index >= 0 && index < static_cast<int>(l.noms.size()) ? index : -1;
}

ResultatSaisie EditeurDroits::Ajoute(NiveauListe liste, const std::string& texte) {
    if (texte.empty() || texte == TexteIndicatif()) return ResultatSaisie::Ignore;
    const std::string nom = Trim(texte);
    // The store could not keep these: "°" separates its search strings, a line break its lines.
    if (nom.empty() || InStr(nom, "°"_cp) > 0 || nom.find_first_of("\r\n") != std::string::npos)
        return ResultatSaisie::Invalide;
    Liste& l = L(liste);
    if (Contient(l.noms, nom)) return ResultatSaisie::DejaDansListe;
    if (static_cast<int>(l.noms.size()) >= Droits::MaxNoms) return ResultatSaisie::ListePleine;
    l.noms.push_back(nom);
    return ResultatSaisie::Ajoute;
}

bool EditeurDroits::Supprime(NiveauListe liste) {
    Liste& l = L(liste);
    if (l.selection < 0 || l.selection >= static_cast<int>(l.noms.size())) return false;
    l.noms.erase(l.noms.begin() + l.selection);
    l.selection = -1;
    return true;
}

void EditeurDroits::SelectionneNom(NiveauListe liste, const std::string& nom) {
    Liste& l = L(liste);
    for (std::size_t i = 0; i < l.noms.size(); ++i)
        if (l.noms[i] == nom) l.selection = static_cast<int>(i);
}

bool EditeurDroits::Form_Unload() {
    auto owners = Fusionne(owners_.noms, owners_.chargee, droits_.TabOwners());
    auto oprs = Fusionne(oprs_.noms, oprs_.chargee, droits_.TabOprs());
    return droits_.Remplace(std::move(owners), std::move(oprs));
}

} // namespace zq
