#pragma once
// The controls of the settings window without their widgets: the state of each by its name, what
// the widget layer is told when one changes or should take the focus, and the handler a check
// box's change runs.
#include "games/ReglagesJeux.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace zq {

// One control of the window. Colours are VB values (0xBBGGRR).
struct EtatControle {
    bool Value = false; // check boxes, option buttons, checkable menu entries
    std::string Text;   // text boxes
    std::string Caption;
    std::uint32_t BackColor = CouleurJeuArrete;
    std::uint32_t ForeColor = 0;
    bool Enabled = true;
    bool Visible = true;
};

inline constexpr std::uint32_t CouleurRouge = 255;
inline constexpr std::uint32_t CouleurJeuRefuse = 0xC0FFC0; // pale green

class EtatsControles {
public:
    using Observateur = std::function<void(const std::string& nom)>;

    // The observers belong to the model, where the widget layer sets them; they may be empty.
    // jeux: the launchers read the texts of the quiz and QCM boxes from there.
    EtatsControles(ReglagesJeux& jeux, const Observateur& surChangement, const Observateur& surFocus);
    EtatsControles(const EtatsControles&) = delete;
    EtatsControles& operator=(const EtatsControles&) = delete;

    const EtatControle& Controle(const std::string& nom) const;
    // The state to change; the caller then tells the widget layer (Change).
    EtatControle& Modifie(const std::string& nom);
    std::vector<std::string> Noms() const;

    void Change(const std::string& nom);
    void Focus(const std::string& nom);
    // A box's text, told to the widget layer.
    void MetTexte(const std::string& boite, const std::string& texte);
    // A box's text changed: the quiz and QCM boxes are copied where the launchers read them.
    void ApresTexte(const std::string& boite);

    // A check box's handler: what its change runs, as a click does.
    void SurClic(const std::string& boite, std::function<void()> handler);
    void Coche(const std::string& boite, bool valeur);
    // A box's state as the file holds it, told to the widget layer; its handler does not run.
    void MetValeur(const std::string& boite, bool valeur);
    // The handler alone (remote update).
    void CheckClick(const std::string& boite);

private:
    ReglagesJeux& jeux_;
    const Observateur& surChangement_;
    const Observateur& surFocus_;
    std::map<std::string, EtatControle> controles_;
    std::map<std::string, std::function<void()>> handlers_;
};

} // namespace zq
