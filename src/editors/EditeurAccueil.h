#pragma once
// The two general welcome editors: Messaccueil (public message, msgaccueil.txt) and Messperso
// (private message, msgperso.txt). Each file holds key 1 of [Texte] and exists only while its
// message is not empty.
#include "room/Accueil.h"

#include <functional>
#include <string>

namespace zq {

class Dialogues;

enum class GenreAccueil { Public, Prive };

class EditeurAccueil {
public:
    // decocheCase: unticks the settings box Check11 (public) or Check5 (private) and runs its handler.
    EditeurAccueil(GenreAccueil genre, ReglagesAccueil& reglages, Dialogues& dialogues,
                   std::function<void()> decocheCase);

    void Charge();
    void Modifier();
    // Puts the running text back; the private editor behaves as the public one.
    void Annuler();
    // A line break becomes a blank. False when the file could not be written: the operator was
    // told, the running text stays the file's and the edit goes on.
    bool Valider(const std::string& texte);

    GenreAccueil Genre() const { return genre_; }
    const std::string& Texte() const { return texte_; }
    bool Verrouille() const { return verrouille_; }
    bool ModifierActif() const { return !editionEnCours_; }
    bool ValiderActif() const { return editionEnCours_; }
    bool AnnulerActif() const { return editionEnCours_; }

    std::string NomFichier() const;

private:
    std::string& TexteCourant();

    GenreAccueil genre_;
    ReglagesAccueil& reglages_;
    Dialogues& dialogues_;
    std::function<void()> decocheCase_;
    std::string texte_;
    bool verrouille_ = true;
    bool editionEnCours_ = false;
};

} // namespace zq
