/*
 * Edits copies of the owner and operator lists, each kept with the store's list at load time and a
 * selection index. Form_Load must run first. Form_Unload merges each edited list with its
 * load-time copy and the store's current one, then hands both to Droits::Remplace.
 */
#include "editors/EditeurDroits.h"

#include "core/Texte.h"
#include "editors/FichiersContenu.h"
#include "platform/Cp1252.h"
#include "platform/Dialogues.h"

#include <algorithm>

namespace zq {
namespace {

bool Contient(const std::vector<std::string>& noms, const std::string& nom) {
    return std::find(noms.begin(), noms.end(), nom) != noms.end();
}

} // namespace

EditeurDroits::EditeurDroits(Droits& droits, Dialogues& dialogues) : droits_(droits), dialogues_(dialogues) {}

std::string EditeurDroits::TexteIndicatif() { return "Nom à ajouter"_cp; }

void EditeurDroits::Form_Load() {
    // Both the working copy and the loaded copy start as the store's list, with nothing selected.
    owners_ = {droits_.TabOwners(), droits_.TabOwners(), -1};
    oprs_ = {droits_.TabOprs(), droits_.TabOprs(), -1};
}

const std::vector<std::string>& EditeurDroits::Noms(NiveauListe liste) const { return L(liste).noms; }

int EditeurDroits::Selection(NiveauListe liste) const { return L(liste).selection; }

void EditeurDroits::Selectionne(NiveauListe liste, int index) {
    Liste& l = L(liste);
    // Any index outside the list clears the selection.
    l.selection = index >= 0 && index < static_cast<int>(l.noms.size()) ? index : -1;
}

ResultatSaisie EditeurDroits::Ajoute(NiveauListe liste, const std::string& texte) {
    // The placeholder is compared before trimming, so only its exact text is ignored.
    if (texte.empty() || texte == TexteIndicatif()) return ResultatSaisie::Ignore;
    const std::string nom = Trim(texte);
    // The store could not keep these: "°" separates its search strings, a line break its lines.
    if (nom.empty() || InStr(nom, "°"_cp) > 0 || nom.find_first_of("\r\n") != std::string::npos) {
        Signale(ResultatSaisie::Invalide);
        return ResultatSaisie::Invalide;
    }
    Liste& l = L(liste);
    // Checked before fullness: a name already in a full list gives DejaDansListe with no message.
    if (Contient(l.noms, nom)) return ResultatSaisie::DejaDansListe;
    if (static_cast<int>(l.noms.size()) >= Droits::MaxNoms) {
        Signale(ResultatSaisie::ListePleine);
        return ResultatSaisie::ListePleine;
    }
    l.noms.push_back(nom);
    return ResultatSaisie::Ajoute;
}

void EditeurDroits::Signale(ResultatSaisie refus) {
    // Only Invalide and ListePleine show a message; other results pass silently.
    if (refus == ResultatSaisie::Invalide)
        dialogues_.MsgBox("Erreur ! Ce nom ne peut pas être ajouté : il est vide ou contient un caractère que le "
                          "fichier des droits ne peut pas garder (°, retour à la ligne, lettre hors de l'alphabet "
                          "occidental)."_cp,
                          vbCritical + vbOKOnly, "Erreur !");
    else if (refus == ResultatSaisie::ListePleine)
        dialogues_.MsgBox("Erreur ! Cette liste est pleine ("_cp + Str(Droits::MaxNoms) +
                              " noms au plus) : retirez un nom avant d'en ajouter un autre."_cp,
                          vbCritical + vbOKOnly, "Erreur !");
}

bool EditeurDroits::Supprime(NiveauListe liste) {
    Liste& l = L(liste);
    if (l.selection < 0 || l.selection >= static_cast<int>(l.noms.size())) return false;
    l.noms.erase(l.noms.begin() + l.selection);
    // The selection is cleared so that it does not point at the entry that moved up.
    l.selection = -1;
    return true;
}

void EditeurDroits::SelectionneNom(NiveauListe liste, const std::string& nom) {
    Liste& l = L(liste);
    // No break: the last equal entry wins, and with no match the old selection stays.
    for (std::size_t i = 0; i < l.noms.size(); ++i)
        if (l.noms[i] == nom) l.selection = static_cast<int>(i);
}

bool EditeurDroits::Form_Unload() {
    // FusionneListe gets the edited list, the list at load time and the store's list now.
    auto owners = FusionneListe(owners_.noms, owners_.chargee, droits_.TabOwners());
    auto oprs = FusionneListe(oprs_.noms, oprs_.chargee, droits_.TabOprs());
    if (droits_.Remplace(std::move(owners), std::move(oprs))) return true;
    // The running lists stay those of the file; the window keeps the edits for another try.
    SignaleEcritureRatee(dialogues_, "rights.txt");
    return false;
}

} // namespace zq
