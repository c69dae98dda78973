#pragma once
// Message boxes on screen. A box asked for by the engine's thread is shown on the GUI thread; a
// modal one keeps the engine waiting for the operator's answer, as a message box does, until the
// end of the program is decided: then the engine takes the answer that changes nothing and the box
// closes.
#include "platform/Dialogues.h"

#include <string>

namespace zq {

class DialoguesQt final : public Dialogues {
public:
    explicit DialoguesQt(const FinProgramme* fin = nullptr, std::string titreAppli = "Zenquil")
        : Dialogues(fin), titreAppli_(std::move(titreAppli)) {}

protected:
    int MontreModal(const std::string& texte, int style, const std::string& titre) override;
    void MontreSansBloquer(const std::string& texte, int style, const std::string& titre) override;

private:
    std::string titreAppli_;
};

} // namespace zq
