#pragma once
// Motus: the robot draws a word of 6, 7 or 8 letters from Motus.qzd and shows it as a mask with one
// letter revealed; players type whole words of that length. Letters newly found at their place
// score 5, letters newly reported as misplaced score 1 (Motus score only). Hints reveal letters
// while nobody brings anything new; the next word follows a pause after each round.
#include "games/PauseJeux.h"
#include "games/ReglagesJeux.h"
#include "platform/Minuterie.h"
#include "room/Aiguillage.h"

#include <array>
#include <functional>
#include <memory>
#include <string>

namespace zq {

class Aleatoire;
class BaseDonnees;
class Hasard;

// Settings read by the game (the settings window fills them).
struct ReglagesMotus {
    int TempsEntreDeuxMotus = 60; // seconds between the end of a round and the next word
    int IndiceMotusTousLes = 45;  // seconds without a useful guess before a hint
};

// The settings window's Motus button as the room commands leave it.
class VueMotus {
public:
    virtual ~VueMotus() = default;
    AspectBouton ReyCommand4{"Lancer"};
    // The fields above changed.
    virtual void Actualise() {
        if (SurActualise) SurActualise();
    }
    // Where the notification goes: the settings window's model, while the robot connects it.
    std::function<void()> SurActualise;
};

struct LiensMotus {
    LiensJeux jeux;
    Hasard& hasard;
    Aleatoire& aleatoire;
    BaseDonnees& BaseMotus; // Motus.qzd, read only
    const ReglagesMotus& reglages;
    VueMotus& vue;
    bool& BasculeEspace; // shared with the announcements: two spellings of consecutive lines
};

class Motus final : public JeuMotus, public JeuPausable {
public:
    static constexpr int LongueurMax = 8;

    explicit Motus(LiensMotus liens);
    Motus(const Motus&) = delete;
    Motus& operator=(const Motus&) = delete;

    bool MotusMotEnJeu() const override { return MotusMotEnJeu_; }
    bool MotusTrouve() const override { return MotusTrouve_; }
    int LongueurMotus() const override { return LongueurMotus_; }
    bool MotusEnCours() const { return MotusEnCours_; }
    bool MotsMotusComptes() const { return MotsMotusComptes_; }

    // The pause of all games: the round clock stops; PLAY restarts the countdown.
    bool EnCours() const override { return MotusEnCours_; }
    void Suspend() override { motus_->SetEnabled(false); }
    void Reprend(bool relance) override;
    std::string QuestionOuverte() const override;

    // Room commands MOTUS ON and MOTUS OFF (the dispatcher has checked the rights).
    void CommandeOn(const std::string& pseudo);
    void CommandeOff(const std::string& pseudo);
    // Starting and stopping, whoever asks; the word in play and its state are kept.
    void DemarreMotus();
    void ArreteMotus();

    // The round clock `Motus` and the hint clock `IndiceMotus`, both one second.
    Minuterie& MinuterieMotus() { return *motus_; }
    Minuterie& IndiceMotus() { return *indice_; }
    void Motus_Timer();
    void IndiceMotus_Timer();

    // Counts the answer words of each length (rows before "FIN").
    void CompteMotsMotus();
    // Draws a length, then a word of that length; false when no word was drawn.
    bool envoiemotus();
    bool envoiemotus(int longueur);
    // One guess of the current length, made of letters only, while Motus runs.
    void TraitementMotus(const std::string& texte, const std::string& pseudo) override;

    // The empty mask of a length: a blank, then "_ " per letter; letter k sits at character 2k.
    static std::string MasqueVide(int longueur);

    int NbMotus6 = 0;
    int NbMotus7 = 0;
    int NbMotus8 = 0;
    std::string MotMotus;
    // Index 0 unused; 1..LongueurMotus.
    std::array<std::string, LongueurMax + 1> LettresMotus;
    std::array<std::string, LongueurMax + 1> LettresDecouvertes;
    std::string MalPlaceesSignalees;
    std::string MasqueMotus; // as last sent by a draw or a hint
    bool IndicesEpuises = false;
    int CompteurMotus = 0;
    int CompteurIndiceMotus = 0;

private:
    int& NbMotus(int longueur);
    std::string MasqueCourant() const;
    bool DansDictionnaire(const std::string& mot);

    LiensMotus liens_;
    std::unique_ptr<Minuterie> motus_;
    std::unique_ptr<Minuterie> indice_;
    bool MotusMotEnJeu_ = false;
    bool MotusTrouve_ = false;
    int LongueurMotus_ = 0;
    bool MotusEnCours_ = false;
    bool MotsMotusComptes_ = false;
};

} // namespace zq
