#pragma once
// The settings window's group "Modération": the trap question and its period, and the
// participative moderation.
#include "settingsui/GroupeReglages.h"

namespace zq {

struct ControlesReglages;

class GroupeModeration final : public GroupeReglages {
public:
    GroupeModeration(const ControlesReglages& c, QWidget& parent);
};

} // namespace zq
