#pragma once
// The jokes of humour.txt, told in file order every so often. Nothing to answer.
#include "games/MiniJeux.h"
#include "games/PauseJeux.h"
#include "platform/Minuterie.h"

#include <memory>
#include <string>

namespace zq {

class Blagues final : public JeuPausable {
public:
    Blagues(LiensJeux liens, const ReglagesMiniJeux& reglages);

    // The one-second clock `Humour`; the jokes run while it is on.
    Minuterie& Humour() { return *Humour_; }
    bool HumourEnCours() const { return Humour_->Enabled(); }
    void Humour_Timer();
    void EnvoiBlague();

    // Room commands HUMOUR ON / HUMOUR OFF.
    void HumourOn(const std::string& pseudo);
    void HumourOff(const std::string& pseudo);
    // The pause of all games: the jokes come back only when their clock ran when the pause began.
    bool EnCours() const override { return Humour_->Enabled() || (Suspendu_ && HumourAvantPause); }
    void Suspend() override;
    void Reprend(bool relance) override;
    std::string QuestionOuverte() const override { return {}; }

    // A new connection to a room: the first joke again, half a period from now.
    void Reinitialise();

    static std::string Fichier();

    int NumBlague = 0;
    int CompteurHumour = 0;
    bool HumourAvantPause = false;

private:
    LiensJeux liens_;
    const ReglagesMiniJeux& reglages_;
    std::unique_ptr<Minuterie> Humour_;
    bool Suspendu_ = false;
};

} // namespace zq
