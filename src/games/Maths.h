#pragma once
// The maths questions of maths.txt: one every so often; the first player who types the exact
// result wins 1 point, and a pause follows before the next question.
#include "games/MiniJeux.h"
#include "games/PauseJeux.h"
#include "platform/Minuterie.h"
#include "room/Aiguillage.h"

#include <memory>
#include <string>

namespace zq {

class QuestionsMaths final : public JeuMaths, public JeuPausable {
public:
    QuestionsMaths(LiensJeux liens, const ReglagesMiniJeux& reglages);

    bool MathsEnCours() const override { return MathsEnCours_; }
    bool MathsPosee() const override { return MathsPosee_; }
    bool MathsTrouvee() const override { return MathsTrouvee_; }
    void MetMathsEnCours(bool enCours) { MathsEnCours_ = enCours; }

    // The one-second clock `Maths`; its tick is Maths_Timer.
    Minuterie& Maths() { return *Maths_; }
    void Maths_Timer();
    void EnvoieQuizMaths();
    void TraitementMaths(const std::string& texte, const std::string& pseudo) override;

    // Room commands MATHS ON / MATHS OFF.
    void MathsOn(const std::string& pseudo);
    void MathsOff(const std::string& pseudo);

    // The pause of all games; a resume with relance asks the next question within seconds.
    bool EnCours() const override { return MathsEnCours_; }
    void Suspend() override;
    void Reprend(bool relance) override;
    std::string QuestionOuverte() const override;

    static std::string Fichier();

    int CompteurMaths = 0;
    int AttenteMaths = 0;
    bool MathsEnAttente = false;
    int NbQuestionsMaths = 0;
    int NumQuestionMaths = 0;
    std::string QuestionMaths;
    std::string ReponseMaths;

private:
    LiensJeux liens_;
    const ReglagesMiniJeux& reglages_;
    std::unique_ptr<Minuterie> Maths_;
    bool MathsEnCours_ = false;
    bool MathsPosee_ = false;
    bool MathsTrouvee_ = false;
};

} // namespace zq
