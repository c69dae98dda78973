#pragma once
// Playing a sound file: the robot's entry sound. Production hands the file to the system's player;
// tests record what would have been played.
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace zq {

class LecteurSon {
public:
    virtual ~LecteurSon() = default;
    // Plays a wave file (cp1252 path). attendre: return only once it has been played; otherwise
    // start it and return at once. A missing file or player plays nothing, silently.
    virtual void Joue(const std::string& fichier, bool attendre) = 0;
};

// The ALSA command-line player, started without a shell.
class LecteurSonAplay final : public LecteurSon {
public:
    // A blocking play never holds the robot longer than this.
    static constexpr int DelaiMaxMs = 30000;
    void Joue(const std::string& fichier, bool attendre) override;
};

class LecteurSonEnregistreur final : public LecteurSon {
public:
    struct Lecture {
        std::string fichier;
        bool attendre = false;
        bool operator==(const Lecture&) const = default;
    };
    void Joue(const std::string& fichier, bool attendre) override;
    const std::vector<Lecture>& Lectures() const { return lectures_; }
    // Called after each recorded play, to interleave it with other recorded events.
    void PoseObservateur(std::function<void()> observateur) { observateur_ = std::move(observateur); }

private:
    std::vector<Lecture> lectures_;
    std::function<void()> observateur_;
};

} // namespace zq
