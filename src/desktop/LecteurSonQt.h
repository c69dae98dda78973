#pragma once
// The entry sound through Qt Multimedia, played on the GUI thread. A robot that waits for the end
// of the sound (the sound played into the room) waits on its own thread, never longer than
// DelaiMaxMs, and no longer once the end of the program is decided.
#include "platform/Son.h"

#include <QObject>

namespace zq {

class FinProgramme;

class LecteurSonQt final : public LecteurSon {
public:
    static constexpr int DelaiMaxMs = 30000;
    // Made on the GUI thread.
    explicit LecteurSonQt(const FinProgramme* fin = nullptr);
    // False too when the machine has no audio output.
    bool Joue(const std::string& fichier, bool attendre) override;

private:
    const FinProgramme* fin_;
    QObject contexte_;
    bool sortieAudio_;
};

} // namespace zq
