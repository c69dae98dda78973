#include "editors/EditeurAnnonces.h"

#include "core/Texte.h"
#include "editors/FichiersContenu.h"
#include "platform/Cp1252.h"
#include "platform/Fichiers.h"

namespace zq {

EditeurAnnonces::EditeurAnnonces(Annonces& annonces, Dialogues& dialogues, AppelsAnnonces appels)
    : annonces_(annonces), dialogues_(dialogues), appels_(std::move(appels)) {}

void EditeurAnnonces::Charge() {
    lignes_ = annonces_.TabAnnonces();
    if (static_cast<int>(lignes_.size()) > MaxLignes) lignes_.resize(MaxLignes);
    modifie_ = false;
    annonces_.annonce().SetEnabled(false);
}

bool EditeurAnnonces::Ajoute(const std::string& texte) {
    if (Pleine()) return false;
    lignes_.push_back(Trim(texte));
    modifie_ = true;
    return true;
}

void EditeurAnnonces::Supprime(int ligne) {
    const int reponse = dialogues_.MsgBox("Vous confirmez l'effacement de cette ligne ?", vbYesNo + vbDefaultButton2,
                                          "Confirmation effacement");
    if (reponse != vbYes || ligne < 0 || ligne >= static_cast<int>(lignes_.size())) return;
    lignes_.erase(lignes_.begin() + ligne);
    modifie_ = true;
}

std::optional<std::string> EditeurAnnonces::Modifie(int ligne) {
    if (ligne < 0 || ligne >= static_cast<int>(lignes_.size())) return std::nullopt;
    std::string texte = std::move(lignes_[static_cast<std::size_t>(ligne)]);
    lignes_.erase(lignes_.begin() + ligne);
    modifie_ = true;
    return texte;
}

void EditeurAnnonces::Ferme() {
    if (modifie_) {
        const std::string fichier = FichierContenu("annonces.txt");
        if (lignes_.empty()) {
            // The file is gone and the clock stays off; the running list goes too, so that the
            // deleted announcements are not posted when the clock is switched on again.
            SupprimeFichier(fichier);
            if (appels_.VideAnnonces) appels_.VideAnnonces();
            return;
        }
        std::vector<std::pair<std::string, std::string>> cles;
        for (const std::string& ligne : lignes_)
            if (!ligne.empty()) cles.emplace_back(Str(static_cast<long>(cles.size() + 1)), ligne);
        if (cles.empty()) {
            SupprimeFichier(fichier);
            if (appels_.VideAnnonces) appels_.VideAnnonces();
        } else {
            // Replaced in one step: a failed write leaves the old file, never none.
            EcritFichier(fichier, SectionIni("Texte", cles));
            annonces_.LitAnnonces();
        }
    }
    if (appels_.Check3 && appels_.Check3()) annonces_.annonce().SetEnabled(true);
}

} // namespace zq
