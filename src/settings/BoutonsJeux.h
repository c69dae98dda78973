#pragma once
// The settings window's game buttons: the riddles, maths, mixed words and Motus buttons it
// switches itself, the standard and personal quiz and QCM buttons the launchers switch, the lists
// of personal question files, and the buttons as the engine's views leave them.
#include "room/Veille.h"

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace zq {

class Dialogues;
class EtatsControles;
struct FichiersPerso;
class Lanceurs;
class Motus;
class MotsMeles;
class PereFouras;
class QuestionsFichiers;
class QuestionsMaths;
class SortieSalle;
class VueJeux;
class VueMiniJeux;
class VueMotus;
struct ReglagesMiniJeux;

// What the game buttons drive and show.
struct CiblesBoutons {
    Lanceurs& lanceurs;
    QuestionsFichiers& questions;
    FichiersPerso& fichiersPerso;
    PereFouras& fouras;
    QuestionsMaths& maths;
    MotsMeles& mots;
    Motus& motus;
    // The game buttons as the engine leaves them; the window shows them (see Actualise).
    VueJeux& vueJeux;
    VueMiniJeux& vueMini;
    VueMotus& vueMotus;
    const ReglagesMiniJeux& mini;
    SortieSalle& sortie;
};

class BoutonsJeux {
public:
    BoutonsJeux(CiblesBoutons cibles, EtatsControles& controles, Dialogues& dialogues, Horloge& horloge,
                FabriqueMinuteries& minuteries);
    BoutonsJeux(const BoutonsJeux&) = delete;
    BoutonsJeux& operator=(const BoutonsJeux&) = delete;

    void Command1_Click();    // riddles
    void Command12_Click();   // maths
    void Command2_Click();    // mixed words
    void ReyCommand4_Click(); // Motus
    void Command4_Click();    // standard QCM
    void Command5_Click();    // standard quiz
    void BoutonLancementQcmPerso_Click();
    void BoutonLancementQuizPerso_Click();
    void ListChoixQCM_DblClick(const std::string& choix);
    void ListChoixQuiz_DblClick(const std::string& choix);
    const std::vector<std::string>& ListChoixQCM() const { return listChoixQCM_; }
    const std::vector<std::string>& ListChoixQuiz() const { return listChoixQuiz_; }
    void AnnulerChoixQCMPerso_Click();
    void Label68_Click();
    VerrouClic& Verrou() { return verrou_; }

    // The end of the settings file's load: the riddles, mixed words and maths its boxes ticked,
    // and Motus when avecMotus, start if their files allow.
    void LanceJeuxDuFichier(bool avecMotus);
    // The engine's views changed: the buttons copy them.
    void Actualise();
    // The QCM's boxes and buttons hide while the random table is computed.
    void CalculAleatoireEnCours(bool enCours);

private:
    // refuse: the game's file was refused (pale green).
    void MetBouton(const std::string& bouton, const std::string& caption, bool refuse = false);
    void MontreBouton(const std::string& bouton, const std::string& caption, std::uint32_t couleur,
                      std::optional<bool> actif = std::nullopt);
    bool TemposRemplies(std::initializer_list<const char*> boites);
    void ChoixPerso(const std::string& choix, const std::string& type);
    int Message(const std::string& texte, int style = 0, const std::string& titre = {});

    CiblesBoutons j_;
    EtatsControles& controles_;
    Dialogues& dialogues_;
    std::vector<std::string> listChoixQCM_;
    std::vector<std::string> listChoixQuiz_;
    VerrouClic verrou_;
};

} // namespace zq
