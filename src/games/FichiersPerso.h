#pragma once
// The operator's personal question files: the *.quiz and *.qcm files of the application folder,
// listed once when the settings window loads, and the one chosen last.
#include <string>
#include <vector>

namespace zq {

struct FichierPerso {
    std::string Type;    // "quiz" or "qcm"
    std::string Fichier; // the file name as listed, with its extension
    std::string Nom;     // the file name without its extension
    bool operator==(const FichierPerso&) const = default;
};

struct FichiersPerso {
    static constexpr std::size_t MaxFichiersPerso = 50;

    // Rebuilds TabFichiersPerso: the quiz files, then the QCM files, each kind in name order
    // (extensions matched without regard to case); at most MaxFichiersPerso records.
    void LitFichiersQuestionsPerso();

    std::vector<FichierPerso> TabFichiersPerso;
    FichierPerso FichierPersoCourant;
};

} // namespace zq
