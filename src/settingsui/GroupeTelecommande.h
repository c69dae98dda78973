#pragma once
// The settings window's group "Télécommande et mots de passe": the remote control's switch, its
// password and its connection codes.
#include "settingsui/GroupeReglages.h"

namespace zq {

struct ControlesReglages;

class GroupeTelecommande final : public GroupeReglages {
public:
    GroupeTelecommande(const ControlesReglages& c, QWidget& parent);
};

} // namespace zq
