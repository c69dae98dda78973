#pragma once
// The announcements editor: a copy of the running list that the operator changes, written back to
// annonces.txt when the window closes after a change. The periodic posting waits meanwhile.
#include "platform/Dialogues.h"
#include "room/Annonces.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zq {

struct AppelsAnnonces {
    // Whether the settings box Check3 (automatic announcements) is ticked.
    std::function<bool()> Check3;
    // Empties the running list: the announcements deleted in the editor must not be posted again.
    std::function<void()> VideAnnonces;
};

class EditeurAnnonces {
public:
    // The announcements loader reads no more than this many: the editor keeps the file within it.
    static constexpr int MaxLignes = Annonces::MaxAnnonces;

    EditeurAnnonces(Annonces& annonces, Dialogues& dialogues, AppelsAnnonces appels);

    // Form_Load: the list from the running announcements; the clock annonce is switched off.
    void Charge();
    // ajout_annonce: the trimmed text becomes the last line (empty too); a line break becomes a
    // blank. False when the list is full.
    bool Ajoute(const std::string& texte);
    // Command1: asks, then removes line `ligne` (-1: none selected).
    void Supprime(int ligne);
    // Modifier: removes line `ligne` and gives its text for the box; nullopt without a line.
    std::optional<std::string> Modifie(int ligne);
    // Form_Unload, after a change: the list, merged with what another writer changed meanwhile,
    // replaces the file. False when it could not be written: the operator was told, the running
    // list stays the file's and the window must stay open with the edit.
    bool Ferme();

    const std::vector<std::string>& Lignes() const { return lignes_; }
    bool Modifiee() const { return modifie_; }
    bool Pleine() const { return static_cast<int>(lignes_.size()) >= MaxLignes; }

private:
    Annonces& annonces_;
    Dialogues& dialogues_;
    AppelsAnnonces appels_;
    std::vector<std::string> lignes_;
    std::vector<std::string> chargees_;        // the list when the window opened
    std::optional<std::string> contenuCharge_; // the file then
    bool modifie_ = false;
};

} // namespace zq
