/*
 * Edits the greeting list in salutperso.txt, where entry i is stored as key i in the [Pseudo],
 * [Annonce] and [Mode] sections. saluts_ is the list shown, and listusers_ mirrors its nicks.
 * charges_ is the file content as last read or written, and Relit compares it with the file to
 * detect outside changes. Charge sets the starting state. Choisit, Nouveau and Modifier set the
 * mode flags that Valider acts on: a creation or a change writes one entry through EcritEntree,
 * while Supprimer rewrites the whole file. Referme calls the greeter's reload callback.
 */
#include "editors/EditeurSalutsPerso.h"

#include "core/Ini.h"
#include "core/Texte.h"
#include "editors/FichiersContenu.h"
#include "platform/Cp1252.h"
#include "platform/Dialogues.h"
#include "platform/Fichiers.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace zq {

namespace {

// "=" would end the ini key's name: the file keeps it as "µ".
std::string FormeFichier(const std::string& pseudo) { return Replace(pseudo, "=", "µ"_cp); }
// Turns the stored "µ" back into "=" for display and editing.
std::string FormeEditeur(const std::string& pseudo) { return Replace(pseudo, "µ"_cp, "="); }

// Every entry of the file, in order, up to the first empty nick: more than the greeter's 200 too,
// so that a rewrite never drops what was not shown.
std::vector<EditeurSalutsPerso::Salut> LitSaluts(const std::string& fichier) {
    std::vector<EditeurSalutsPerso::Salut> saluts;
    // A missing file reads as an empty list.
    if (!FichierExiste(fichier)) return saluts;
    const IniLu lu(fichier);
    for (long i = 1;; ++i) {
        const std::string cle = Str(i);
        const std::string pseudo = lu.Lit("Pseudo", cle);
        // Reading stops at the first empty nick, so entries after a gap are not loaded.
        if (pseudo.empty()) break;
        saluts.push_back({FormeEditeur(pseudo), lu.Lit("Annonce", cle), lu.Lit("Mode", cle)});
    }
    return saluts;
}

} // namespace

// litSalutsPerso_ may be empty; Referme checks it.
EditeurSalutsPerso::EditeurSalutsPerso(Dialogues& dialogues, std::function<void()> litSalutsPerso)
    : dialogues_(dialogues), litSalutsPerso_(std::move(litSalutsPerso)) {}

std::string EditeurSalutsPerso::Fichier() { return FichierContenu("salutperso.txt"); }

void EditeurSalutsPerso::Boites(bool verrouillees, bool actives) {
    verrouillees_ = verrouillees;
    actives_ = actives;
}

void EditeurSalutsPerso::Vide() {
    text1_.clear();
    annonce_.clear();
}

// Resets every selection and mode before reading, so a reload starts clean.
void EditeurSalutsPerso::Charge() {
    saluts_.clear();
    selection_ = -1;
    Vide();
    nouveau_ = false;
    label4_ = false;
    enModification_ = false;
    const std::string fichier = Fichier();
    saluts_ = LitSaluts(fichier);
    // The baseline that Relit compares the file against.
    charges_ = saluts_;
    RemplitListusers();
    // With no file, the editor opens straight into creating the first entry.
    if (!FichierExiste(fichier)) {
        Boites(false, true);
        modifier_ = supprimer_ = false;
        annuler_ = valider_ = true;
        cliquez_ = false;
        label4_ = true;
        enCreation_ = true;
        return;
    }
    // With a file, the boxes are locked and only New and list clicks are active.
    Boites(true, true);
    modifier_ = annuler_ = valider_ = supprimer_ = false;
    cliquez_ = true;
    nouveau_ = true;
    enCreation_ = false;
}

void EditeurSalutsPerso::Choisit(int position) {
    // Clicks are ignored while the list is inactive or out of range.
    if (!ListeActive() || position < 0 || position >= NbSaluts()) return;
    selection_ = position;
    const Salut& s = saluts_[static_cast<std::size_t>(position)];
    text1_ = s.Pseudo;
    annonce_ = s.Annonce;
    // A Mode other than "Perso" or "Public" leaves both option flags as they were.
    if (s.Mode == "Perso") option1_ = true, option2_ = false;
    else if (s.Mode == "Public") option1_ = false, option2_ = true;
    modifier_ = nouveau_ = supprimer_ = true;
    actives_ = true;
    annuler_ = valider_ = false;
    cliquez_ = false;
}

void EditeurSalutsPerso::Nouveau() {
    if (!NouveauActif()) return;
    Vide();
    Boites(false, true);
    option1_ = option2_ = false;
    modifier_ = nouveau_ = supprimer_ = false;
    annuler_ = valider_ = true;
    cliquez_ = false;
    enCreation_ = true;
}

void EditeurSalutsPerso::Modifier() {
    if (selection_ < 0 || selection_ >= NbSaluts()) return;
    Boites(false, true);
    modifier_ = nouveau_ = supprimer_ = false;
    annuler_ = valider_ = true;
    cliquez_ = false;
    label4_ = true;
    // Remembered so Valider can find this entry again after a reload.
    indexEnModification_ = selection_;
    enModification_ = true;
}

bool EditeurSalutsPerso::EcritEntree(int i, const Salut& s) const {
    const std::string cle = Str(i);
    // The three values of an entry go together: never a nick without its text.
    return EcritIniCles({{"Pseudo", cle, FormeFichier(s.Pseudo)}, {"Annonce", cle, s.Annonce}, {"Mode", cle, s.Mode}},
                        Fichier());
}

bool EditeurSalutsPerso::Relit() {
    std::vector<Salut> fichier = LitSaluts(Fichier());
    // An unchanged file keeps the list and the selection.
    if (fichier == charges_) return false;
    saluts_ = fichier;
    charges_ = std::move(fichier);
    RemplitListusers();
    // Positions may now point to other entries, so the selection is dropped.
    selection_ = -1;
    return true;
}

void EditeurSalutsPerso::RemplitListusers() {
    std::vector<std::string> pseudos;
    pseudos.reserve(saluts_.size());
    for (const Salut& s : saluts_) pseudos.push_back(s.Pseudo);
    listusers_.Remplit(std::move(pseudos));
}

void EditeurSalutsPerso::Valider(const std::string& pseudo, const std::string& annonce, bool option1, bool option2) {
    // A line break cannot be kept by the file; in a nick it is a blank, which is refused.
    text1_ = SurUneLigne(pseudo);
    annonce_ = SurUneLigne(annonce);
    option1_ = option1;
    option2_ = option2;
    const char* erreur = nullptr;
    // The first failing check wins: "a b" reports spaces even if the message is also empty.
    if (InStr(text1_, " ") > 0) erreur = "Espaces interdits dans le pseudo !";
    else if (text1_.empty()) erreur = "Champ User vide ! ";
    else if (annonce_.empty()) erreur = "Champ annonce vide ! ";
    else if (!option1 && !option2) erreur = "Option type de message non choisie ";
    if (erreur) {
        dialogues_.MsgBox(erreur, vbCritical + vbOKOnly, "Erreur");
        return;
    }
    // Option 1 takes priority if both options are set.
    const Salut salut{text1_, annonce_, option1 ? "Perso" : "Public"};
    // The file may have changed since it was read (a remote replacement, the example file): the
    // editor takes it as it is now, and finds the modified entry in it again.
    std::optional<Salut> modifiee;
    // Copied before Relit can replace saluts_.
    if (enModification_ && indexEnModification_ >= 0 && indexEnModification_ < NbSaluts())
        modifiee = saluts_[static_cast<std::size_t>(indexEnModification_)];
    if (Relit() && enModification_) {
        // The entry is found again by full equality on nick, text and mode; the first match is
        // used.
        const auto it = modifiee ? std::find(saluts_.begin(), saluts_.end(), *modifiee) : saluts_.end();
        if (it == saluts_.end()) {
            // Gone or changed elsewhere: what was typed becomes a new entry, once validated again.
            enModification_ = false;
            enCreation_ = true;
            dialogues_.MsgBox("Ce message a été modifié ou supprimé ailleurs pendant l'édition : la liste a été relue. "
                              "Validez à nouveau pour l'ajouter comme nouveau message."_cp,
                              vbExclamation + vbOKOnly, "Erreur");
            return;
        }
        // The entry's position in the list as it was just reread.
        indexEnModification_ = static_cast<int>(it - saluts_.begin());
    }
    if (enCreation_) {
        // Capacite caps the list; nothing is written when it is full.
        if (NbSaluts() >= Capacite) {
            dialogues_.MsgBox("La liste est pleine ("_cp + Str(Capacite) + " messages au plus)."_cp,
                              vbCritical + vbOKOnly, "Erreur");
            return;
        }
        // Appended after the last entry read, whatever the file gained elsewhere.
        if (!EcritEntree(NbSaluts() + 1, salut)) {
            SignaleEcritureRatee(dialogues_, "salutperso.txt");
            return;
        }
        saluts_.push_back(salut);
        listusers_.Insere(listusers_.Taille(), salut.Pseudo);
    } else if (enModification_) {
        if (!EcritEntree(indexEnModification_ + 1, salut)) {
            SignaleEcritureRatee(dialogues_, "salutperso.txt");
            return;
        }
        saluts_[static_cast<std::size_t>(indexEnModification_)] = salut;
        listusers_.Remplace(indexEnModification_, salut.Pseudo);
    }
    // Makes the next Relit compare against the content just written.
    charges_ = saluts_;
    enCreation_ = false;
    enModification_ = false;
    Vide();
    Boites(true, actives_);
    modifier_ = annuler_ = valider_ = supprimer_ = false;
    nouveau_ = true;
    cliquez_ = true;
}

bool EditeurSalutsPerso::ReecritFichier(const std::vector<Salut>& saluts) const {
    const std::string fichier = Fichier();
    // An empty list deletes the file instead of writing empty sections.
    if (saluts.empty()) return SupprimeFichier(fichier);
    std::vector<std::pair<std::string, std::string>> pseudos, annonces, modes;
    for (std::size_t i = 0; i < saluts.size(); ++i) {
        const Salut& s = saluts[i];
        // Keys are renumbered 1..n, so removing an entry closes the gap.
        const std::string cle = Str(static_cast<long>(i + 1));
        pseudos.emplace_back(cle, FormeFichier(s.Pseudo));
        annonces.emplace_back(cle, s.Annonce);
        modes.emplace_back(cle, s.Mode);
    }
    return EcritFichier(fichier,
                        SectionIni("Pseudo", pseudos) + SectionIni("Annonce", annonces) + SectionIni("Mode", modes));
}

void EditeurSalutsPerso::Supprimer() {
    if (selection_ < 0 || selection_ >= NbSaluts()) return;
    const Salut choisie = saluts_[static_cast<std::size_t>(selection_)];
    // The default button is Cancel.
    const int reponse = dialogues_.MsgBox("Vous confirmez la suppression de " + choisie.Pseudo + " ?",
                                          vbOKCancel + vbQuestion + vbDefaultButton2, "Confirmation demandée"_cp);
    if (reponse != vbOK) return;
    // From the file as it is now: entries added elsewhere stay.
    Relit();
    std::vector<Salut> restants = saluts_;
    const auto it = std::find(restants.begin(), restants.end(), choisie);
    // -1 when the chosen entry is no longer in the reread list.
    const int retiree = it == restants.end() ? -1 : static_cast<int>(it - restants.begin());
    if (it != restants.end()) restants.erase(it);
    // Nothing is written when the entry was already gone elsewhere.
    if (restants.size() != saluts_.size() && !ReecritFichier(restants)) {
        SignaleEcritureRatee(dialogues_, "salutperso.txt");
        return;
    }
    saluts_ = std::move(restants);
    listusers_.Retire(retiree);
    charges_ = saluts_;
    selection_ = -1;
    Vide();
    modifier_ = annuler_ = valider_ = supprimer_ = false;
    cliquez_ = true;
    nouveau_ = true;
}

// Leaves the option flags and the selection as they were.
void EditeurSalutsPerso::Annuler() {
    cliquez_ = true;
    annuler_ = valider_ = modifier_ = false;
    nouveau_ = true;
    Boites(true, actives_);
    Vide();
    enCreation_ = enModification_ = false;
}

void EditeurSalutsPerso::Referme() {
    // Also without a file: the greeter then drops the greetings deleted here.
    if (litSalutsPerso_) litSalutsPerso_();
}

} // namespace zq
