/*
 * Relays that let the games and pause code reach the settings view before the model exists. Each
 * relay holds a ModeleReglages pointer, which is null until the owner sets it, and forwards every
 * call to that model. While the pointer is null the call is dropped, not queued.
 */
#pragma once
// The engine's views of the settings window, forwarding to the window's model once it exists.
#include "games/CommandesPause.h"
#include "games/MiniJeux.h"
#include "games/Motus.h"
#include "games/ReglagesJeux.h"
#include "settings/ModeleReglages.h"

namespace zq {

class RelaisVueJeux final : public VueJeux {
public:
    // Not owned: the relay never deletes it.
    ModeleReglages* modele = nullptr;
    void Actualise() override { if (modele) modele->Actualise(); }
    void CalculAleatoireEnCours(bool enCours) override { if (modele) modele->CalculAleatoireEnCours(enCours); }
    void FocusBidon() override { if (modele) modele->FocusBidon(); }
};

class RelaisVueMiniJeux final : public VueMiniJeux {
public:
    ModeleReglages* modele = nullptr;
    void Actualise() override { if (modele) modele->Actualise(); }
};

class RelaisVueMotus final : public VueMotus {
public:
    ModeleReglages* modele = nullptr;
    void Actualise() override { if (modele) modele->Actualise(); }
};

class RelaisVuePause final : public VuePause {
public:
    ModeleReglages* modele = nullptr;
    void MontrePause(const std::string& parQui, const std::string& heure) override {
        if (modele) modele->MontrePause(parQui, heure);
    }
    void FinPause() override { if (modele) modele->FinPause(); }
};

} // namespace zq
