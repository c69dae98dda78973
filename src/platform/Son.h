#pragma once
// Playing a sound file: the robot's entry sound. Production plays it on the GUI thread (see
// desktop/LecteurSonQt.h); tests record what would have been played.
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace zq {

class LecteurSon {
public:
    virtual ~LecteurSon() = default;
    // Plays a wave file (cp1252 path). attendre: return only once it has been played; otherwise
    // start it and return at once. False when the file is missing or is not a wave file: nothing
    // is played.
    virtual bool Joue(const std::string& fichier, bool attendre) = 0;
};

// A RIFF/WAVE file that exists.
bool EstFichierWave(const std::string& fichier);

class LecteurSonEnregistreur final : public LecteurSon {
public:
    struct Lecture {
        std::string fichier;
        bool attendre = false;
        bool operator==(const Lecture&) const = default;
    };
    bool Joue(const std::string& fichier, bool attendre) override;
    const std::vector<Lecture>& Lectures() const { return lectures_; }
    // Called after each recorded play, to interleave it with other recorded events.
    void PoseObservateur(std::function<void()> observateur) { observateur_ = std::move(observateur); }

private:
    std::vector<Lecture> lectures_;
    std::function<void()> observateur_;
};

} // namespace zq
