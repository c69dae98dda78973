#pragma once
// The mixed words of words.txt ("clue|answer" lines): the answer is shown with its letters mixed,
// and the first player who types it wins 1 point; a pause follows before the next word.
#include "core/Aleatoire.h"
#include "games/MiniJeux.h"
#include "games/PauseJeux.h"
#include "platform/Minuterie.h"
#include "room/Aiguillage.h"

#include <memory>
#include <string>
#include <vector>

namespace zq {

struct EntreeMot {
    std::string Indice;
    std::string Reponse;
};

class MotsMeles final : public JeuMotsMel, public JeuPausable {
public:
    // A list this long is asked in file order; a shorter one in a random order.
    static constexpr int SeuilOrdreFichier = 1000;

    MotsMeles(LiensJeux liens, const ReglagesMiniJeux& reglages, Aleatoire& aleatoire);

    bool MotsEnCours() const override { return MotsEnCours_; }
    bool MotPose() const override { return MotPose_; }
    bool MotTrouve() const override { return MotTrouve_; }
    void MetMotsEnCours(bool enCours) { MotsEnCours_ = enCours; }

    // The one-second clock `mots`; its tick is mots_Timer.
    Minuterie& mots() { return *mots_; }
    void mots_Timer();
    // Loads words.txt; false when it holds no line with "|" (or cannot be read).
    bool PrepareMots();
    void EnvoiMotMelange();
    void TraitementMotsMel(const std::string& texte, const std::string& pseudo) override;
    // The letters of a word in a random order (two letters are always swapped).
    std::string CreeMelangeMot(const std::string& mot);
    static int CompteMots(const std::string& texte);

    // Room commands ANAG ON / ANAG OFF.
    void AnagOn(const std::string& pseudo);
    void AnagOff(const std::string& pseudo);

    // The pause of all games; a resume with relance shows the next word within seconds.
    bool EnCours() const override { return MotsEnCours_; }
    void Suspend() override;
    void Reprend(bool relance) override;
    std::string QuestionOuverte() const override;

    static std::string Fichier();

    // Index 0 is unused: entries sit at 1..NbMots.
    std::vector<EntreeMot> ListeMots{EntreeMot{}};
    int NbMots = 0;
    int IndexMot = 0;
    std::string MotMelange;
    std::string MotMelangeAffiche;
    int CompteurMots = 0;
    int AttenteMot = 0;
    bool MotEnAttente = false;

private:
    LiensJeux liens_;
    const ReglagesMiniJeux& reglages_;
    Aleatoire& aleatoire_;
    std::unique_ptr<Minuterie> mots_;
    bool MotsEnCours_ = false;
    bool MotPose_ = false;
    bool MotTrouve_ = false;
};

} // namespace zq
