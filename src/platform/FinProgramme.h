#pragma once
// The end of the program, decided once, from either thread. From then on the engine's sleeps,
// waits and transfers are cut short and its message boxes answer without showing, so whatever the
// engine is doing comes to its end at once.
#include <chrono>
#include <stop_token>

namespace zq {

class FinProgramme {
public:
    // True for the call that decided the end; later calls change nothing. Any thread.
    bool Decide() { return source_.request_stop(); }
    bool Decidee() const { return source_.stop_requested(); }
    // For a wait that the end must wake (std::condition_variable_any, std::stop_callback).
    std::stop_token Jeton() const { return source_.get_token(); }
    // Waits the given time, less once the end is decided: false when the end cut it short.
    bool Attends(std::chrono::milliseconds duree) const;

private:
    std::stop_source source_;
};

} // namespace zq
