#pragma once
// The rights editor's lists: the owners and operators copied when the window opens, changed by the
// operator, and handed to the rights store when it closes.
#include "room/Droits.h"

#include <string>
#include <vector>

namespace zq {

class Dialogues;

enum class ResultatSaisie {
    Ajoute,
    Ignore,        // empty box or the placeholder: nothing happens, the box keeps its text
    DejaDansListe, // the exact name is listed already
    Invalide,      // nothing left after trimming, or a character the rights file cannot keep
    ListePleine,
};

class EditeurDroits {
public:
    EditeurDroits(Droits& droits, Dialogues& dialogues);

    // "Nom à ajouter", the name boxes' initial text.
    static std::string TexteIndicatif();

    // Copies the store's lists.
    void Form_Load();

    const std::vector<std::string>& Noms(NiveauListe liste) const;
    // The selected entry (0-based), -1 when none.
    int Selection(NiveauListe liste) const;
    void Selectionne(NiveauListe liste, int index);

    // ajouter_owner_Click / ajouter_op_Click. The box is emptied after Ajoute and DejaDansListe;
    // an invalid name or a full list is refused with a message.
    ResultatSaisie Ajoute(NiveauListe liste, const std::string& texte);
    // Tells the operator why a name was refused (also for a text the window could not convert).
    void Signale(ResultatSaisie refus);
    static bool VideLaBoite(ResultatSaisie r) {
        return r == ResultatSaisie::Ajoute || r == ResultatSaisie::DejaDansListe;
    }
    // supprimer_owner_Click / supprimer_op_Click: true (OwnerSupprime / OprSupprime) when a
    // selected entry was removed.
    bool Supprime(NiveauListe liste);
    // selectionowner / selectionopr: selects the last entry equal to the name (case-sensitive).
    void selectionowner(const std::string& nom) { SelectionneNom(NiveauListe::Owners, nom); }
    void selectionopr(const std::string& nom) { SelectionneNom(NiveauListe::Oprs, nom); }

    // Form_Unload: writes both lists through the store. Names that other parts added or removed
    // while the window was open are kept that way. False when the file could not be written: the
    // operator is told, the running lists stay as the file holds them and the edits are kept.
    bool Form_Unload();

private:
    struct Liste {
        std::vector<std::string> noms;
        std::vector<std::string> chargee; // as the store held it at Form_Load
        int selection = -1;
    };
    Liste& L(NiveauListe liste) { return liste == NiveauListe::Owners ? owners_ : oprs_; }
    const Liste& L(NiveauListe liste) const { return liste == NiveauListe::Owners ? owners_ : oprs_; }
    void SelectionneNom(NiveauListe liste, const std::string& nom);

    Droits& droits_;
    Dialogues& dialogues_;
    Liste owners_, oprs_;
};

} // namespace zq
