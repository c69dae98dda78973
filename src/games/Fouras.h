#pragma once
// The riddles: fouras.txt asks a riddle every so often and the first player who types its answer
// wins 3 points. The riddle number is kept in the file, so a restart goes on with the next one.
#include "games/MiniJeux.h"
#include "games/PauseJeux.h"
#include "platform/Minuterie.h"
#include "room/Aiguillage.h"

#include <memory>
#include <string>

namespace zq {

class PereFouras final : public JeuFouras, public JeuPausable {
public:
    PereFouras(LiensJeux liens, const ReglagesMiniJeux& reglages, VueMiniJeux& vue);

    bool FourasEnCours() const override { return FourasEnCours_; }
    bool EnigmePosee() const override { return EnigmePosee_; }
    bool EnigmeTrouvee() const override { return EnigmeTrouvee_; }
    void MetFourasEnCours(bool enCours) { FourasEnCours_ = enCours; }

    // The one-second clock `Fouras`; its tick is Fouras_Timer.
    Minuterie& Fouras() { return *Fouras_; }
    void Fouras_Timer();
    void EnvoiEnigmeFouras();
    void TraitementFouras(const std::string& texte, const std::string& pseudo) override;

    // Room commands FOURAS ON / FOURAS OFF.
    void FourasOn(const std::string& pseudo);
    void FourasOff(const std::string& pseudo);

    // The pause of all games; a resume with relance asks the next riddle within seconds.
    bool EnCours() const override { return FourasEnCours_; }
    void Suspend() override;
    void Reprend(bool relance) override;
    std::string QuestionOuverte() const override;

    // The answer comparison folds these lower-case accented letters, and only these.
    static std::string SansAccentsFouras(const std::string& texte);
    static std::string Fichier();

    int CompteurFouras = 0;
    int NumEnigme = 0;
    std::string EnigmeFouras;
    std::string ReponseFouras;

private:
    LiensJeux liens_;
    const ReglagesMiniJeux& reglages_;
    VueMiniJeux& vue_;
    std::unique_ptr<Minuterie> Fouras_;
    bool FourasEnCours_ = false;
    bool EnigmePosee_ = false;
    bool EnigmeTrouvee_ = false;
};

} // namespace zq
