#pragma once
// The panel inside the settings window's scroll area: every control the model names, laid out
// in groups by topic, the games on the left and the room's settings on the right.
#include "settingsui/EnvoiReglages.h"
#include "settingsui/FabriqueControles.h"

#include <QWidget>
#include <set>
#include <string>
#include <vector>

namespace zq {

class PanneauReglages final : public QWidget {
public:
    // `noms` are the model's controls and `tempos` its timing boxes; `envoi` forwards the
    // operator's actions to the model.
    PanneauReglages(const std::vector<std::string>& noms, std::set<std::string> tempos, EnvoiReglages envoi,
                    QWidget& parent);

    const ControlesReglages& Controles() const { return controles_; }

private:
    void Dispose();

    ControlesReglages controles_;
};

} // namespace zq
