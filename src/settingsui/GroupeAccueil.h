#pragma once
// The settings window's group "Accueil et annonces": the greetings of those who enter, the
// automatic announcements, the poll, and the entry sounds and alerts.
#include "settingsui/GroupeReglages.h"

namespace zq {

struct ControlesReglages;

class GroupeAccueil final : public GroupeReglages {
public:
    GroupeAccueil(const ControlesReglages& c, QWidget& parent);
};

} // namespace zq
