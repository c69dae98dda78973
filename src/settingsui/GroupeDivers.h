#pragma once
// The settings window's group "Divers": the chat history and the line spacing, then any control
// no other group has taken, one per row.
#include "settingsui/GroupeReglages.h"

namespace zq {

struct ControlesReglages;

class GroupeDivers final : public GroupeReglages {
public:
    GroupeDivers(const ControlesReglages& c, QWidget& parent);

    // A control no other group has taken, on the next row.
    void Recueille(QWidget& controle);

private:
    int ligneSuivante_ = 0;
};

} // namespace zq
