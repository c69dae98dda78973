#pragma once
// Counts, as the system sees them, the passes the code makes over the files of one folder: whole
// reads (a file opened and closed without a write) and writes (a file put in place by a rename, as
// the one writer does, or written where it lies). A test proves with it that work is done in a
// fixed number of passes, whatever the file's size, without timing anything.
#include "platform/Cp1252.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <map>
#include <string>
#include <sys/inotify.h>
#include <unistd.h>

namespace zq::test {

class PassesFichiers {
public:
    explicit PassesFichiers(const std::string& dossierCp) : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        if (fd_ < 0) {
            ADD_FAILURE() << "inotify: " << std::strerror(errno);
            return;
        }
        const std::string dossier = Cp1252VersUtf8(dossierCp);
        // The opens are watched only to part the closes: the system merges an event into the one
        // queued just before it when they are the same, which would make a thousand reads one.
        if (inotify_add_watch(fd_, dossier.c_str(), IN_OPEN | IN_CLOSE_NOWRITE | IN_CLOSE_WRITE | IN_MOVED_TO) < 0)
            ADD_FAILURE() << "inotify on " << dossier << ": " << std::strerror(errno);
    }
    ~PassesFichiers() {
        if (fd_ >= 0) ::close(fd_);
    }
    PassesFichiers(const PassesFichiers&) = delete;
    PassesFichiers& operator=(const PassesFichiers&) = delete;

    // Since the start or the last Efface. Past what the system's queue holds (thousands of passes),
    // the count is INT_MAX.
    int Lectures(const std::string& nomCp) { return Compte(lectures_, nomCp); }
    int Ecritures(const std::string& nomCp) { return Compte(ecritures_, nomCp); }
    void Efface() {
        Vide();
        lectures_.clear();
        ecritures_.clear();
        deborde_ = false;
    }

private:
    int Compte(const std::map<std::string, int>& comptes, const std::string& nomCp) {
        Vide();
        if (deborde_) return INT_MAX;
        const auto it = comptes.find(Cp1252VersUtf8(nomCp));
        return it == comptes.end() ? 0 : it->second;
    }
    // The system queues each event before the call that causes it returns: what is there is all.
    void Vide() {
        if (fd_ < 0) return;
        alignas(inotify_event) char tampon[64 * 1024];
        for (;;) {
            const ssize_t lu = ::read(fd_, tampon, sizeof tampon);
            if (lu <= 0) return;
            for (ssize_t i = 0; i < lu;) {
                const auto* e = reinterpret_cast<const inotify_event*>(tampon + i);
                i += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
                if (e->mask & IN_Q_OVERFLOW) deborde_ = true;
                if (e->len == 0 || (e->mask & IN_ISDIR)) continue;
                if (e->mask & IN_CLOSE_NOWRITE) ++lectures_[e->name];
                if (e->mask & (IN_CLOSE_WRITE | IN_MOVED_TO)) ++ecritures_[e->name];
            }
        }
    }

    int fd_;
    std::map<std::string, int> lectures_; // file name in the folder -> passes
    std::map<std::string, int> ecritures_;
    bool deborde_ = false;
};

} // namespace zq::test
