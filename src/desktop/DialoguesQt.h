#pragma once
// Message boxes on screen. A box asked for by the engine's thread is shown on the GUI thread; a
// modal one keeps the engine waiting for the operator's answer, as a message box does.
#include "platform/Dialogues.h"

#include <string>

namespace zq {

class DialoguesQt final : public Dialogues {
public:
    explicit DialoguesQt(std::string titreAppli = "Zenquil") : titreAppli_(std::move(titreAppli)) {}

protected:
    int MontreModal(const std::string& texte, int style, const std::string& titre) override;
    void MontreSansBloquer(const std::string& texte, int style, const std::string& titre) override;

private:
    std::string titreAppli_;
};

} // namespace zq
