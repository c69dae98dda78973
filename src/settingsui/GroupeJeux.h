#pragma once
// The settings window's group "Jeux et temporisations": one row per game with its buttons, its
// start-up box and its timings, the personal-file lists, and the answers panel and the pause
// frame that appear while games run.
#include "settingsui/GroupeReglages.h"

namespace zq {

struct ControlesReglages;

class GroupeJeux final : public GroupeReglages {
public:
    GroupeJeux(const ControlesReglages& c, QWidget& parent);

private:
    // Each places its rows from `ligne` on and returns the next free row.
    int PlaceQcmEtQuiz(const ControlesReglages& c, int ligne);
    int PlacePersos(const ControlesReglages& c, int ligne);
    int PlacePetitsJeux(const ControlesReglages& c, int ligne);
    void PlaceEnCours(const ControlesReglages& c, int ligne);
};

} // namespace zq
