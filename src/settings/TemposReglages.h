#pragma once
// The settings window's timing boxes: a click puts a box in edit mode, Enter commits its number
// within the box's bounds or shows why not and puts back the box's reset value. A committed value
// goes to its setting and its key through ConfigReglages.
#include <optional>
#include <string>
#include <vector>

namespace zq {

class ConfigReglages;
class Dialogues;
class EtatsControles;
class QuestionPiege;

class TemposReglages {
public:
    TemposReglages(EtatsControles& controles, ConfigReglages& config, QuestionPiege& piege, Dialogues& dialogues);
    TemposReglages(const TemposReglages&) = delete;
    TemposReglages& operator=(const TemposReglages&) = delete;

    bool EstBoiteTempo(const std::string& nom) const;
    void ClicTempo(const std::string& boite);                             // edit mode
    void SaisieTempo(const std::string& boite, const std::string& texte); // keystrokes
    void EntreeTempo(const std::string& boite);                           // Enter: commit
    // The bounds a commit enforces (false for a name that is not a timing box).
    bool ValeurTempoPermise(const std::string& boite, int valeur) const;
    // The remote update: the box takes the text and its running value takes valeur, as a commit
    // does; the caller has checked the bounds and writes the key.
    void ChangeTempo(const std::string& boite, const std::string& texte, int valeur);

private:
    struct RegleTempo {
        std::string boite;
        int min;
        std::optional<int> max;
        std::string remise;
        std::string messageBas;
        std::string messageHaut;
        std::string puits; // focus sink after a commit
    };
    const RegleTempo* Regle(const std::string& boite) const;

    EtatsControles& controles_;
    ConfigReglages& config_;
    QuestionPiege& piege_;
    Dialogues& dialogues_;
    std::vector<RegleTempo> regles_;
};

} // namespace zq
