#pragma once
// The entry sound through Qt Multimedia, played on the GUI thread. A robot that waits for the end
// of the sound (the sound played into the room) waits on its own thread, never longer than
// DelaiMaxMs.
#include "platform/Son.h"

#include <QObject>

namespace zq {

class Dialogues;

class LecteurSonQt final : public LecteurSon {
public:
    static constexpr int DelaiMaxMs = 30000;
    // Made on the GUI thread.
    LecteurSonQt();
    // False too when the machine has no audio output.
    bool Joue(const std::string& fichier, bool attendre) override;

private:
    QObject contexte_;
    bool sortieAudio_;
};

} // namespace zq
