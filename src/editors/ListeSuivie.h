#pragma once
// A list an editor shows, with what changed in it since its window last took the news: the window
// then redraws those rows only, and a change of one row never copies the others, however long the
// list.
#include <optional>
#include <string>
#include <vector>

namespace zq {

// What changed in a list since the last news: the whole list when it was filled again, then the
// row changes in the order they were made.
struct ChangementsListe {
    struct Operation {
        enum class Sorte { Remplace, Insere, Retire };
        Sorte sorte;
        int ligne;         // from 0; for Insere, the position of the new row
        std::string texte; // Remplace and Insere only
        bool operator==(const Operation&) const = default;
    };
    std::optional<std::vector<std::string>> toutes;
    std::vector<Operation> operations;

    bool Vide() const { return !toutes && operations.empty(); }
};

class ListeSuivie {
public:
    const std::vector<std::string>& Lignes() const { return lignes_; }
    int Taille() const { return static_cast<int>(lignes_.size()); }
    bool Contient(int ligne) const { return ligne >= 0 && ligne < Taille(); }
    const std::string& operator[](int ligne) const { return lignes_[static_cast<std::size_t>(ligne)]; }

    // The list filled again: the window takes it whole.
    void Remplit(std::vector<std::string> lignes);
    // Each does nothing for a row that does not exist (Insere takes 0 to Taille()).
    void Remplace(int ligne, std::string texte);
    void Insere(int ligne, std::string texte);
    void Retire(int ligne);

    // What changed since the last call, then nothing until the next change.
    ChangementsListe PrendChangements();

private:
    std::vector<std::string> lignes_;
    bool remplie_ = false;
    std::vector<ChangementsListe::Operation> operations_;
};

} // namespace zq
