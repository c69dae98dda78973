#pragma once
// The settings window `Reglages`: widgets named after their controls, captioned and grouped by
// topic for the operator, mirroring ModeleReglages and forwarding the operator's actions to it.
// The model lives on the engine's thread: the window keeps a copy of the controls' states, which
// the model's news refresh, and sends every action to the engine without waiting. The controls
// and their groups make up PanneauReglages, the menus MenusReglages; the window keeps its life
// cycle, its size and place on screen, and shows the model's news.
#include "platform/Passerelle.h"
#include "settings/ModeleReglages.h"
#include "settingsui/EnvoiReglages.h"
#include "settingsui/MenusReglages.h"

#include <QMainWindow>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

class QWidget;

namespace zq {

class PanneauReglages;

class FenetreReglages final : public QMainWindow {
public:
    explicit FenetreReglages(ModeleReglages& modele, QWidget* parent = nullptr, Passerelle passerelle = {});

    // What the window shows of the model, copied on the engine's thread.
    struct Miroir {
        std::vector<std::string> noms;
        std::set<std::string> tempos;
        std::map<std::string, EtatControle> etats;
        std::vector<std::string> choixQcm;
        std::vector<std::string> choixQuiz;
        std::string titre;
        bool premiereActivation = false;
    };

    // Shows the model's state of one control (all of them when empty).
    void Montre(const std::string& nom = {});

protected:
    bool event(QEvent* evenement) override;
    void showEvent(QShowEvent* evenement) override;
    void closeEvent(QCloseEvent* evenement) override;

private:
    static Miroir Copie(const ModeleReglages& modele);
    // Asks the model once for the start-up sequence of the first activation.
    void PremiereActivation();
    // Builds the controls once the model's state has arrived.
    void Construit(const Miroir& miroir);
    // Runs an action of the operator on the model, on the engine's thread.
    void Action(ActionReglages action);
    const EtatControle& Etat(const std::string& nom) const;
    // retrecit: a frame went, the window may shrink; otherwise it may only grow.
    void AjusteTaille(bool retrecit = false);
    void CentreSurEcran();
    QWidget* Widget(const std::string& nom) const;

    ModeleReglages& modele_;
    Passerelle passerelle_;
    Miroir miroir_;
    bool construite_ = false;
    bool fermetureDemandee_ = false;
    bool fermetureAcceptee_ = false;
    // Both made once the model's state has arrived.
    PanneauReglages* panneau_ = nullptr;
    std::optional<MenusReglages> menus_;
    bool centreeAuDemarrage_ = false;
    bool activationDemandee_ = false;
};

} // namespace zq
