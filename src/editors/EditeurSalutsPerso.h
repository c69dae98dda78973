#pragma once
// The personalised-greetings editor (Salutpersonnalise): for a nickname, a text sent when that
// user enters, privately ("Perso") or in the room ("Public"). Every change goes to salutperso.txt
// at once, from the file as it then stands (another writer may have changed it); the greeter
// takes the new list when the window is closed.
#include "editors/ListeSuivie.h"
#include "platform/Dialogues.h"

#include <functional>
#include <string>
#include <vector>

namespace zq {

class EditeurSalutsPerso {
public:
    static constexpr int Capacite = 200;

    struct Salut {
        std::string Pseudo; // as typed, "=" included
        std::string Annonce;
        std::string Mode; // "Perso" or "Public"
        bool operator==(const Salut&) const = default;
    };

    // litSalutsPerso: the greeter's loader of salutperso.txt.
    EditeurSalutsPerso(Dialogues& dialogues, std::function<void()> litSalutsPerso);

    void Charge();              // Form_Load
    void Choisit(int position); // Listusers_Click
    void Nouveau();
    void Modifier();
    // The boxes' texts and the two options as the operator left them. A refusal or a failed write
    // is told and keeps them.
    void Valider(const std::string& pseudo, const std::string& annonce, bool option1, bool option2);
    void Supprimer();
    void Annuler();
    // "Refermer", and the title bar's close: the greeter reloads the list.
    void Referme();

    const std::vector<Salut>& Saluts() const { return saluts_; }
    int NbSaluts() const { return static_cast<int>(saluts_.size()); }
    bool EnCreation() const { return enCreation_; }
    bool EnModification() const { return enModification_; }

    // What the window shows.
    const std::vector<std::string>& Listusers() const { return listusers_.Lignes(); }
    // What changed in Listusers since the window last asked.
    ChangementsListe PrendChangementsListusers() { return listusers_.PrendChangements(); }
    int Selection() const { return selection_; }
    // The list takes no click while an entry is being typed.
    bool ListeActive() const { return !enCreation_ && !enModification_; }
    const std::string& Text1() const { return text1_; }
    const std::string& AnnonceAccueil() const { return annonce_; }
    bool Option1() const { return option1_; }
    bool Option2() const { return option2_; }
    bool BoitesVerrouillees() const { return verrouillees_; }
    bool BoitesActives() const { return actives_; }
    // A 201st entry cannot be started.
    bool NouveauActif() const { return nouveau_ && NbSaluts() < Capacite; }
    bool ModifierActif() const { return modifier_; }
    bool SupprimerActif() const { return supprimer_; }
    bool ValiderActif() const { return valider_; }
    bool AnnulerActif() const { return annuler_; }
    bool CliquezVisible() const { return cliquez_; }
    bool Label4Visible() const { return label4_; }

    static std::string Fichier();

private:
    bool EcritEntree(int i, const Salut& s) const;
    bool ReecritFichier(const std::vector<Salut>& saluts) const;
    // Takes the file's entries when another writer changed them; true when it did.
    bool Relit();
    // Listusers shows the whole list again.
    void RemplitListusers();
    void Boites(bool verrouillees, bool actives);
    void Vide();

    Dialogues& dialogues_;
    std::function<void()> litSalutsPerso_;
    std::vector<Salut> saluts_;
    std::vector<Salut> charges_; // the file as this editor last read or wrote it
    ListeSuivie listusers_;      // the nicks of saluts_, in order
    bool enCreation_ = false;
    bool enModification_ = false;
    int indexEnModification_ = -1;

    int selection_ = -1;
    std::string text1_;
    std::string annonce_;
    bool option1_ = false;
    bool option2_ = false;
    bool verrouillees_ = true;
    bool actives_ = true;
    bool nouveau_ = true;
    bool modifier_ = true;
    bool supprimer_ = true;
    bool valider_ = true;
    bool annuler_ = true;
    bool cliquez_ = true;
    bool label4_ = true;
};

} // namespace zq
