#include "robot/VuesReglages.h"

#include "settings/ModeleReglages.h"

namespace zq {

VuesReglages::VuesReglages(VueJeux& jeux, VueMiniJeux& mini, VueMotus& motus, VuePause& pause, ModeleReglages& modele)
    : jeux_(jeux), mini_(mini), motus_(motus), pause_(pause) {
    jeux_.SurActualise = [&modele] { modele.Actualise(); };
    jeux_.SurCalculAleatoire = [&modele](bool enCours) { modele.CalculAleatoireEnCours(enCours); };
    jeux_.SurFocusBidon = [&modele] { modele.FocusBidon(); };
    mini_.SurActualise = [&modele] { modele.Actualise(); };
    motus_.SurActualise = [&modele] { modele.Actualise(); };
    pause_.SurMontrePause = [&modele](const std::string& parQui, const std::string& heure) {
        modele.MontrePause(parQui, heure);
    };
    pause_.SurFinPause = [&modele] { modele.FinPause(); };
}

VuesReglages::~VuesReglages() {
    jeux_.SurActualise = nullptr;
    jeux_.SurCalculAleatoire = nullptr;
    jeux_.SurFocusBidon = nullptr;
    mini_.SurActualise = nullptr;
    motus_.SurActualise = nullptr;
    pause_.SurMontrePause = nullptr;
    pause_.SurFinPause = nullptr;
}

} // namespace zq
