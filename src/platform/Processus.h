#pragma once
// The process list of the machine, read from /proc, and ending a process. Every error is ignored:
// a process that cannot be read is left out, one that cannot be ended keeps running.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zq {

struct InfoProcessus {
    int pid = 0;
    std::string cheminExe;     // target of /proc/<pid>/exe
    std::string nomExe;        // its last component
    bool fichierConnu = false; // device and inode below are valid
    std::uint64_t peripherique = 0;
    std::uint64_t inode = 0;
    unsigned uid = 0;        // real user id
    std::uint64_t debut = 0; // start time, in clock ticks since boot
};

class TableProcessus {
public:
    virtual ~TableProcessus() = default;
    virtual int PidCourant() const = 0;
    // Every readable process, oldest first; nullopt when the list cannot be read at all.
    virtual std::optional<std::vector<InfoProcessus>> Liste() const = 0;
    virtual std::optional<InfoProcessus> Info(int pid) const = 0;
    // This process, described by the file its program was loaded from: the same as Info for a
    // program run directly, but not for one run through the dynamic loader, whose executable is the
    // loader. nullopt when that file cannot be told.
    virtual std::optional<InfoProcessus> Programme() const = 0;
    // Ends the process that has this id and this start time (never a later process given the same
    // id); true once it has ended.
    virtual bool Termine(int pid, std::uint64_t debut) = 0;
};

// The real table. Processes whose executable cannot be read (other users', kernel threads,
// zombies) are left out.
class TableProcessusLinux final : public TableProcessus {
public:
    // delaiMs: how long a process gets to end after SIGTERM before it is sent SIGKILL.
    explicit TableProcessusLinux(int delaiMs = 1000) : delaiMs_(delaiMs) {}

    int PidCourant() const override;
    std::optional<std::vector<InfoProcessus>> Liste() const override;
    std::optional<InfoProcessus> Info(int pid) const override;
    std::optional<InfoProcessus> Programme() const override;
    bool Termine(int pid, std::uint64_t debut) override;

private:
    int delaiMs_;
};

} // namespace zq
