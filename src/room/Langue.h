#pragma once
// The numbered texts of the language file: section [General] (T) and section [Quiz] (Q).
#include <array>
#include <string>

namespace zq {

// Outcome of a load; every value but Ok is fatal for the robot.
enum class ResultatLangue { Ok, FichierAbsent, SansLignesGeneral, SansLignesQuiz };

// The message the caller shows before ending the program; "" for Ok.
std::string MessageErreurLangue(ResultatLangue resultat);

class TextesLangue {
public:
    static constexpr int CapaciteGeneral = 60;
    static constexpr int CapaciteQuiz = 50;

    // Loads both sections of the file at chemin. Counts above capacity are cut at capacity; texts
    // beyond a section's count keep their previous values. A missing [Quiz] count is reported after
    // the general texts were loaded.
    ResultatLangue LitFichierLangue(const std::string& chemin);

    // Text n of [General] / [Quiz]; "" for a number outside 1..capacity.
    const std::string& T(int n) const;
    const std::string& Q(int n) const;

    // Replaces the in-memory copy of one [Quiz] text (the kick reason is edited while running).
    void ChangeTexteQuiz(int n, std::string texte);

private:
    // Index 0 is never used, so text n sits at index n.
    std::array<std::string, CapaciteGeneral + 1> textesGeneral_;
    std::array<std::string, CapaciteQuiz + 1> textesQuiz_;
};

} // namespace zq
