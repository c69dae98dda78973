#pragma once
// The engine's views of the settings window connected to its model: the games notify their
// views, and while this object lives the notifications reach the model.
#include "games/CommandesPause.h"
#include "games/MiniJeux.h"
#include "games/Motus.h"
#include "games/ReglagesJeux.h"

namespace zq {

class ModeleReglages;

class VuesReglages {
public:
    VuesReglages(VueJeux& jeux, VueMiniJeux& mini, VueMotus& motus, VuePause& pause, ModeleReglages& modele);
    // Disconnects: from then on the views notify nobody.
    ~VuesReglages();
    VuesReglages(const VuesReglages&) = delete;
    VuesReglages& operator=(const VuesReglages&) = delete;

private:
    VueJeux& jeux_;
    VueMiniJeux& mini_;
    VueMotus& motus_;
    VuePause& pause_;
};

} // namespace zq
