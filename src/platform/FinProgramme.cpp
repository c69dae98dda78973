/*
 * Sleeps on a private condition variable whose predicate stays false, so only the end's stop token
 * or the time limit ends the wait.
 */
#include "platform/FinProgramme.h"

#include <condition_variable>
#include <mutex>

namespace zq {

bool FinProgramme::Attends(std::chrono::milliseconds duree) const {
    std::mutex verrou;
    std::condition_variable_any reveil;
    std::unique_lock l(verrou);
    reveil.wait_for(l, Jeton(), duree, [] { return false; });
    return !Decidee();
}

} // namespace zq
