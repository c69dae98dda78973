/*
 * Tests GestionInstance, which finds other running copies of our program and ends the older ones.
 * It is run over three process sources: TableFausse, an in-memory TableProcessus whose Termine
 * only erases the entry; TableProcessusLinux reading /proc; and real helper processes spawned from
 * ZQ_INSTANCE_HELPER. The cases show which process counts as a copy. It runs as the same user
 * under the same name, and its file matches ours, or its path matches ours when the file is
 * unknown or has been replaced since launch. Older copies are ended oldest first; the newest keeps
 * running, and a real copy that ignores SIGTERM is later ended by SIGKILL.
 */
#include "core/GestionInstance.h"
#include "platform/Cp1252.h"
#include "platform/Processus.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <poll.h>
#include <set>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

// Passed to posix_spawn so the helper copies inherit this test's environment.
extern char** environ;

namespace zq {
namespace {

// ---------------------------------------------------------------------------------------------
// The logic, on a made-up process list: no real process is ever signalled here.

class TableFausse final : public TableProcessus {
public:
    // Our own pid; AjouteMoi adds an entry for it so the fake list contains us.
    int moi = 100;
    // When false, Liste reports the table as unreadable rather than empty.
    bool lisible = true;
    std::vector<InfoProcessus> processus;
    // Pids whose Termine fails, like a process that cannot be ended.
    std::set<int> increvables;
    // Pids ended, in call order, so tests can check both which and in what sequence.
    std::vector<int> termines;
    // The file our program was loaded from, when it is not our executable (run through the loader);
    // "inconnu" when it cannot be told.
    std::optional<InfoProcessus> programme;
    bool programmeInconnu = false;

    int PidCourant() const override { return moi; }
    std::optional<std::vector<InfoProcessus>> Liste() const override {
        if (!lisible) return std::nullopt;
        return processus;
    }
    std::optional<InfoProcessus> Info(int pid) const override {
        for (const auto& p : processus)
            if (p.pid == pid) return p;
        return std::nullopt;
    }
    std::optional<InfoProcessus> Programme() const override {
        if (programmeInconnu) return std::nullopt;
        // With no separate program file set, our own entry stands for the program, and if we are
        // not listed Programme is empty as well.
        return programme ? programme : Info(moi);
    }
    bool Termine(int pid, std::uint64_t debut) override {
        const auto it = std::find_if(processus.begin(), processus.end(), [&](const auto& p) { return p.pid == pid; });
        // Refuses an unknown pid, a start time that does not match (a pid reused by a later
        // process), and any pid in increvables. Success erases the entry, as a real exit would.
        if (it == processus.end() || it->debut != debut || increvables.count(pid)) return false;
        termines.push_back(pid);
        processus.erase(it);
        return true;
    }
};

constexpr unsigned kUid = 1000;

// Every copy shares path, name, device 8, inode 4242 and uid kUid; only pid and start time differ,
// and tests change single fields to build neighbours.
InfoProcessus Copie(int pid, std::uint64_t debut) {
    InfoProcessus p;
    p.pid = pid;
    p.cheminExe = "/opt/zq/zenquil";
    p.nomExe = "zenquil";
    p.fichierConnu = true;
    p.peripherique = 8;
    p.inode = 4242;
    p.uid = kUid;
    p.debut = debut;
    return p;
}

class GestionInstanceFausse : public ::testing::Test {
protected:
    TableFausse table;
    // Declared after table, so the table exists when the instance is built over it.
    GestionInstance instance{table};

    void AjouteMoi(std::uint64_t debut = 500) { table.processus.push_back(Copie(table.moi, debut)); }
};

TEST_F(GestionInstanceFausse, SeuleCopieNeTermineRien) {
    // A bash process with its own path, name and inode; it must be ignored, not ended.
    table.processus.push_back([] {
        auto p = Copie(7, 1);
        p.nomExe = "bash";
        p.cheminExe = "/bin/bash";
        p.inode = 1;
        return p;
    }());
    AjouteMoi();
    instance.FermeAutresInstances(0);
    EXPECT_EQ(instance.PidCourant(), 100);
    // We count ourselves, so a lone copy gives 1 and PidsInstances holds only 100.
    EXPECT_EQ(instance.NbInstances(), 1);
    EXPECT_EQ(std::vector<int>(instance.PidsInstances().begin(), instance.PidsInstances().end()),
              std::vector<int>{100});
    EXPECT_TRUE(table.termines.empty());
}

TEST_F(GestionInstanceFausse, TroisCopiesLaPlusRecenteResteSeule) {
    // Starts 10 and 20 are older than ours at 30. Both are ended, oldest first, after all three
    // were counted, and only pid 100 is left.
    table.processus = {Copie(40, 10), Copie(41, 20)};
    AjouteMoi(30);
    instance.FermeAutresInstances(0);
    EXPECT_EQ(instance.NbInstances(), 3);
    EXPECT_EQ(table.termines, (std::vector<int>{40, 41}));
    ASSERT_EQ(table.processus.size(), 1u);
    EXPECT_EQ(table.processus[0].pid, 100);
}

TEST_F(GestionInstanceFausse, UneCopieQuiResisteNArretePasLesSuivantes) {
    table.processus = {Copie(40, 10), Copie(41, 20), Copie(42, 25)};
    // 41 refuses to end, yet 42 is still ended afterwards, so one failure does not stop the loop.
    table.increvables = {41};
    AjouteMoi(30);
    instance.FermeAutresInstances(0);
    EXPECT_EQ(table.termines, (std::vector<int>{40, 42}));
}

TEST_F(GestionInstanceFausse, NomNettoyeDesNulEtBlancs) {
    auto moi = Copie(100, 5);
    // Ten bytes: the name, two spaces and a NUL; trailing blanks and NULs are stripped from the
    // window name.
    moi.nomExe = std::string("zenquil  \0", 10);
    table.processus = {moi};
    EXPECT_EQ(instance.NomExecutableFenetre(0), "zenquil");
}

TEST_F(GestionInstanceFausse, SansSaProprePlaceRienNEstTermine) {
    // Without an entry for pid 100 our own file cannot be told, so the name is a placeholder and
    // nothing is counted or ended.
    table.processus = {Copie(40, 10), Copie(41, 20)};
    EXPECT_EQ(instance.NomExecutableFenetre(0), "[Pas d'exécutable trouvé]"_cp);
    instance.FermeAutresInstances(0);
    EXPECT_EQ(instance.PidCourant(), 100);
    EXPECT_EQ(instance.NbInstances(), 0);
    EXPECT_TRUE(table.termines.empty());
}

TEST_F(GestionInstanceFausse, ListeIlisibleResteVide) {
    table.processus = {Copie(40, 10)};
    AjouteMoi();
    // Once the list is unreadable, no instance is counted even though the entries exist.
    table.lisible = false;
    instance.FermeAutresInstances(0);
    EXPECT_EQ(instance.NbInstances(), 0);
    EXPECT_TRUE(table.termines.empty());
}

TEST_F(GestionInstanceFausse, ListeBorneeA51) {
    // 60 copies started at 0..59 plus us at 999. Only the first MaxInstances in start order are
    // kept, and they are all older ones, so pid 100 is not among them.
    for (int i = 0; i < 60; ++i) table.processus.push_back(Copie(1000 + i, static_cast<std::uint64_t>(i)));
    AjouteMoi(999);
    instance.ListeProcessusMemeNom("zenquil");
    ASSERT_EQ(instance.NbInstances(), GestionInstance::MaxInstances);
    for (int i = 0; i < GestionInstance::MaxInstances; ++i)
        EXPECT_EQ(instance.PidsInstances()[static_cast<std::size_t>(i)], 1000 + i);
}

TEST_F(GestionInstanceFausse, TueProcessusNeTermineQueLesCopies) {
    AjouteMoi();
    table.processus.push_back(Copie(40, 10));
    auto etranger = Copie(41, 11);
    etranger.uid = kUid + 1;
    table.processus.push_back(etranger);

    // Pid 0, ourselves, another user and an absent pid are all refused before any call reaches
    // Termine; only copy 40 is ended.
    EXPECT_FALSE(instance.TueProcessus(0, 0));
    EXPECT_FALSE(instance.TueProcessus(100, 0)); // itself
    EXPECT_FALSE(instance.TueProcessus(41, 0));  // another user
    EXPECT_FALSE(instance.TueProcessus(999, 0)); // gone
    EXPECT_TRUE(table.termines.empty());
    EXPECT_TRUE(instance.TueProcessus(40, 0));
    EXPECT_EQ(table.termines, std::vector<int>{40});
}

// An entry as seen for a program run through the dynamic loader: its executable is the loader,
// with the loader's own inode.
InfoProcessus ParLeChargeur(int pid, std::uint64_t debut) {
    auto p = Copie(pid, debut);
    p.cheminExe = "/usr/lib/x86_64-linux-gnu/ld-linux-x86-64.so.2";
    p.nomExe = "ld-linux-x86-64.so.2";
    p.inode = 9;
    return p;
}

// Run through the dynamic loader, our executable is the loader, like that of every program run
// through it: only the file our program was loaded from tells a copy.
TEST_F(GestionInstanceFausse, LanceParLeChargeurNeTermineQueLesVraiesCopies) {
    // 40 and 42 are other programs through the loader and 41 is a direct run of our file, which
    // only Programme reveals as ours.
    table.processus = {ParLeChargeur(40, 10), Copie(41, 20), ParLeChargeur(42, 25), ParLeChargeur(table.moi, 30)};
    table.programme = Copie(table.moi, 30);
    EXPECT_EQ(instance.NomExecutableFenetre(0), "zenquil");
    instance.FermeAutresInstances(0);
    // Only 41 matches our program file. It is ended, and PidsInstances lists it and us in start
    // order.
    EXPECT_EQ(table.termines, std::vector<int>{41});
    EXPECT_EQ(std::vector<int>(instance.PidsInstances().begin(), instance.PidsInstances().end()),
              (std::vector<int>{41, 100}));
}

TEST_F(GestionInstanceFausse, ProgrammeInconnuNeTermineRien) {
    table.processus = {ParLeChargeur(40, 10), Copie(41, 20), ParLeChargeur(table.moi, 30)};
    // Through the loader with the program file unknown, no copy can be told, so no name is found,
    // nothing is ended and TueProcessus refuses even 41.
    table.programmeInconnu = true;
    EXPECT_EQ(instance.NomExecutableFenetre(0), "[Pas d'exécutable trouvé]"_cp);
    instance.FermeAutresInstances(0);
    EXPECT_FALSE(instance.TueProcessus(41, 0));
    EXPECT_TRUE(table.termines.empty());
}

struct Voisin {
    const char* cas;
    InfoProcessus processus;
    bool termine;
};

// Each Voisin is one neighbour and whether it must be ended, checked against our entry started at
// 500.
class GestionInstanceVoisins : public GestionInstanceFausse, public ::testing::WithParamInterface<Voisin> {};

TEST_P(GestionInstanceVoisins, SeulesLesCopiesDuMemeFichierEtDuMemeUtilisateur) {
    AjouteMoi();
    // Inserted first and started at 1, the neighbour is older than us, so it is ended whenever it
    // is judged a copy.
    table.processus.insert(table.processus.begin(), GetParam().processus);
    instance.FermeAutresInstances(0);
    EXPECT_EQ(!table.termines.empty(), GetParam().termine) << GetParam().cas;
    // Two instances when the neighbour is a copy (it and us), otherwise only us.
    EXPECT_EQ(instance.NbInstances(), GetParam().termine ? 2 : 1) << GetParam().cas;
}

// p is taken by value, so each case edits its own copy of a Copie entry.
InfoProcessus Modifie(InfoProcessus p, void (*f)(InfoProcessus&)) {
    f(p);
    return p;
}

INSTANTIATE_TEST_SUITE_P(
    Table, GestionInstanceVoisins,
    ::testing::Values(Voisin{"copie", Copie(40, 1), true},
                      Voisin{"nom plus long, autre fichier",
                             Modifie(Copie(40, 1),
                                     [](InfoProcessus& p) {
                                         // A longer name on another file is not a copy, though it
                                         // starts with our name.
                                         p.nomExe = "zenquil-outil";
                                         p.cheminExe = "/opt/zq/zenquil-outil";
                                         p.inode = 77;
                                     }),
                             false},
                      Voisin{"nom plus long, meme fichier (lien dur)",
                             Modifie(Copie(40, 1),
                                     [](InfoProcessus& p) {
                                         // Same inode as ours, but a hard link under another name
                                         // is still not a copy.
                                         p.nomExe = "zenquil2";
                                         p.cheminExe = "/opt/zq/zenquil2";
                                     }),
                             false},
                      Voisin{"casse differente",
                             Modifie(Copie(40, 1),
                                     [](InfoProcessus& p) {
                                         // The name is compared with case, so 'Zenquil' does not
                                         // match.
                                         p.nomExe = "Zenquil";
                                         p.inode = 78;
                                     }),
                             false},
                      Voisin{"meme nom, autre fichier",
                             Modifie(Copie(40, 1),
                                     [](InfoProcessus& p) {
                                         // Same name, but another path and file: not a copy.
                                         p.cheminExe = "/home/x/zenquil";
                                         p.inode = 79;
                                     }),
                             false},
                      Voisin{"meme fichier, autre utilisateur",
                             Modifie(Copie(40, 1), [](InfoProcessus& p) { p.uid = 0; }), false},
                      Voisin{"fichier inconnu, meme chemin",
                             Modifie(Copie(40, 1), [](InfoProcessus& p) { p.fichierConnu = false; }), true},
                      Voisin{"fichier inconnu, autre chemin",
                             Modifie(Copie(40, 1),
                                     [](InfoProcessus& p) {
                                         // Without file identity the path decides: our path is a
                                         // copy, another path is not.
                                         p.fichierConnu = false;
                                         p.cheminExe = "/tmp/zenquil";
                                     }),
                             false},
                      Voisin{"fichier remplace depuis son lancement",
                             Modifie(Copie(40, 1),
                                     [](InfoProcessus& p) {
                                         // Our path and name with ' (deleted)' appended and a new
                                         // inode: our file replaced since launch, so still a copy.
                                         p.cheminExe += " (deleted)";
                                         p.nomExe += " (deleted)";
                                         p.inode = 80;
                                     }),
                             true},
                      Voisin{"fichier remplace, autre chemin",
                             Modifie(Copie(40, 1),
                                     [](InfoProcessus& p) {
                                         // A replaced file elsewhere, or one with a longer name,
                                         // is not ours.
                                         p.cheminExe = "/tmp/zenquil (deleted)";
                                         p.nomExe = "zenquil (deleted)";
                                         p.inode = 81;
                                     }),
                             false},
                      Voisin{"fichier remplace, nom plus long",
                             Modifie(Copie(40, 1),
                                     [](InfoProcessus& p) {
                                         p.cheminExe = "/opt/zq/zenquil-outil (deleted)";
                                         p.nomExe = "zenquil-outil (deleted)";
                                         p.inode = 82;
                                     }),
                             false},
                      Voisin{"fichier remplace, autre utilisateur",
                             Modifie(Copie(40, 1),
                                     [](InfoProcessus& p) {
                                         p.cheminExe += " (deleted)";
                                         p.nomExe += " (deleted)";
                                         p.inode = 83;
                                         // A replaced copy run by another user (uid 0) is left
                                         // alone.
                                         p.uid = 0;
                                     }),
                             false}),
    [](const auto& cas) { return "Cas" + std::to_string(cas.index); });

// ---------------------------------------------------------------------------------------------
// The real /proc table, on this process and on children made for the purpose.

std::string LienExe(const std::string& lien) {
    // Yields an empty string when the link cannot be read, using the overload that fills ec
    // instead of throwing.
    std::error_code ec;
    return std::filesystem::read_symlink(lien, ec).string();
}

// A forked child that waits for a signal; killed and reaped on destruction.
class Enfant {
public:
    Enfant() {
        // The child pauses until a signal ends it. A failed fork leaves -1, which the destructor
        // skips.
        pid_ = ::fork();
        if (pid_ == 0) {
            for (;;) ::pause();
        }
    }
    ~Enfant() {
        // SIGKILL then waitpid, so no zombie or stray child outlives the test.
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    Enfant(const Enfant&) = delete;
    Enfant& operator=(const Enfant&) = delete;
    int Pid() const { return pid_; }
    // Wait status once it has ended, -1 when it is still running after the delay.
    int AttendFin(int delaiMs) {
        // Polls every 10 ms with WNOHANG, so 100 ms gives 10 tries and 0 gives none. Once reaped,
        // pid_ becomes -1 so the destructor leaves a reused pid alone.
        for (int i = 0; i < delaiMs / 10; ++i) {
            int statut = 0;
            if (::waitpid(pid_, &statut, WNOHANG) == pid_) {
                pid_ = -1;
                return statut;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return -1;
    }

private:
    int pid_;
};

TEST(TableProcessusLinux, SeVoitElleMeme) {
    TableProcessusLinux table;
    EXPECT_EQ(table.PidCourant(), ::getpid());
    const auto moi = table.Info(::getpid());
    ASSERT_TRUE(moi);
    // The path must equal the /proc/self/exe link, and the name must be that path's last
    // component.
    EXPECT_EQ(moi->cheminExe, LienExe("/proc/self/exe"));
    EXPECT_EQ(moi->nomExe, std::filesystem::path(moi->cheminExe).filename().string());
    EXPECT_TRUE(moi->fichierConnu);
    EXPECT_EQ(moi->uid, ::getuid());
    EXPECT_GT(moi->debut, 0u);
    // Run directly, the program's file is its executable.
    const auto programme = table.Programme();
    ASSERT_TRUE(programme);
    EXPECT_EQ(programme->cheminExe, moi->cheminExe);
    EXPECT_EQ(programme->inode, moi->inode);
    EXPECT_EQ(programme->peripherique, moi->peripherique);

    const auto liste = table.Liste();
    ASSERT_TRUE(liste);
    EXPECT_TRUE(std::any_of(liste->begin(), liste->end(), [](const auto& p) { return p.pid == ::getpid(); }));
    // The list is expected in start-time order, oldest first.
    EXPECT_TRUE(
        std::is_sorted(liste->begin(), liste->end(), [](const auto& a, const auto& b) { return a.debut < b.debut; }));
    // Termine refuses our own process.
    EXPECT_FALSE(table.Termine(::getpid(), moi->debut));
}

TEST(TableProcessusLinux, UnZombieNEstPasListe) {
    const int pid = ::fork();
    // The child exits at once and, unreaped, stays a zombie until the waitpid below.
    if (pid == 0) ::_exit(0);
    ASSERT_GT(pid, 0);
    TableProcessusLinux table;
    // Until reaped the child stays a zombie: no executable, not listed, nothing to end.
    for (int i = 0; i < 200 && table.Info(pid); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_FALSE(table.Info(pid));
    const auto liste = table.Liste();
    ASSERT_TRUE(liste);
    EXPECT_TRUE(std::none_of(liste->begin(), liste->end(), [pid](const auto& p) { return p.pid == pid; }));
    EXPECT_FALSE(table.Termine(pid, 0));
    ::waitpid(pid, nullptr, 0);
}

TEST(TableProcessusLinux, TermineSeulementLeProcessusDeCetteHeureDeDebut) {
    Enfant enfant;
    ASSERT_GT(enfant.Pid(), 0);
    TableProcessusLinux table(200);
    const auto info = table.Info(enfant.Pid());
    ASSERT_TRUE(info);
    // Another start time: a later process that was given the same id. Left alone.
    EXPECT_FALSE(table.Termine(enfant.Pid(), info->debut + 1));
    // Still running 100 ms later, so no signal was sent for the wrong start time.
    EXPECT_EQ(enfant.AttendFin(100), -1);

    EXPECT_TRUE(table.Termine(enfant.Pid(), info->debut));
    const int statut = enfant.AttendFin(2000);
    ASSERT_NE(statut, -1);
    EXPECT_TRUE(WIFSIGNALED(statut));
    // With the right start time the child dies by SIGTERM within 2 s.
    EXPECT_EQ(WTERMSIG(statut), SIGTERM);
}

// ---------------------------------------------------------------------------------------------
// Real copies of a helper program: the newest one ends the older ones and nothing else.

namespace fs = std::filesystem;

struct CopieLancee {
    int pid = -1;
    int sortie = -1; // read end of its stdout
};

class CopiesAideur {
public:
    // Kills and reaps each copy still marked running, then closes its pipe's read end.
    ~CopiesAideur() {
        for (auto& c : copies_) {
            if (c.pid > 0) {
                ::kill(c.pid, SIGKILL);
                ::waitpid(c.pid, nullptr, 0);
            }
            if (c.sortie >= 0) ::close(c.sortie);
        }
    }

    int Lance(const fs::path& exe, const std::string& mode) {
        // An empty mode means no argument at all, not one empty argument.
        return Lance(exe, mode.empty() ? std::vector<std::string>{} : std::vector<std::string>{mode});
    }
    int Lance(const fs::path& exe, std::vector<std::string> arguments) {
        int tube[2];
        if (::pipe(tube) != 0) return -1;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // In the child, stdout becomes the pipe's write end and both original pipe ends are
        // closed, so the parent holds the only read end.
        posix_spawn_file_actions_adddup2(&actions, tube[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, tube[0]);
        posix_spawn_file_actions_addclose(&actions, tube[1]);
        std::string chemin = exe.string();
        std::vector<char*> args{chemin.data()};
        for (std::string& a : arguments) args.push_back(a.data());
        args.push_back(nullptr);
        pid_t pid = -1;
        const int err = ::posix_spawn(&pid, chemin.c_str(), &actions, nullptr, args.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(tube[1]);
        if (err != 0) {
            ::close(tube[0]);
            return -1;
        }
        copies_.push_back({pid, tube[0]});
        return pid;
    }

    // Waits for "pret" on the copy's output.
    bool AttendPret(int pid, int delaiMs = 10000) {
        const int fd = Trouve(pid).sortie;
        std::string lu;
        const auto limite = std::chrono::steady_clock::now() + std::chrono::milliseconds(delaiMs);
        // Reads until 'pret\n' appears. poll waits only for the time left, so the total stays
        // within delaiMs. A poll that ends with no data loops back, and the next check of the time
        // left returns false.
        while (lu.find("pret\n") == std::string::npos) {
            const auto reste =
                std::chrono::duration_cast<std::chrono::milliseconds>(limite - std::chrono::steady_clock::now())
                    .count();
            if (reste <= 0) return false;
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, static_cast<int>(reste)) <= 0) continue;
            char tampon[64];
            const ssize_t n = ::read(fd, tampon, sizeof tampon);
            // End of output or a read error before 'pret' means the copy ended or the pipe broke.
            if (n <= 0) return false;
            lu.append(tampon, static_cast<std::size_t>(n));
        }
        return true;
    }

    // Wait status once it has ended, -1 when still running after the delay.
    int AttendFin(int pid, int delaiMs) {
        auto& c = Trouve(pid);
        // Runs delaiMs / 10 + 1 checks, so a delay of 0 still checks once, unlike
        // Enfant::AttendFin.
        for (int i = 0; i <= delaiMs / 10; ++i) {
            int statut = 0;
            if (::waitpid(c.pid, &statut, WNOHANG) == c.pid) {
                // -1 marks the copy as reaped, so the destructor skips it and Trouve no longer
                // finds it.
                c.pid = -1;
                return statut;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return -1;
    }

private:
    // Throws for a pid never launched here or one already reaped.
    CopieLancee& Trouve(int pid) {
        for (auto& c : copies_)
            if (c.pid == pid) return c;
        throw std::runtime_error("copie inconnue");
    }
    std::vector<CopieLancee> copies_;
};

class DossierTemp {
public:
    explicit DossierTemp(const fs::path& parent) {
        std::string modele = (parent / "instance_XXXXXX").string();
        // mkdtemp fills in the XXXXXX in place. On failure chemin_ stays empty, which the tests
        // check before using it.
        if (::mkdtemp(modele.data())) chemin_ = modele;
    }
    ~DossierTemp() {
        std::error_code ec;
        // The error_code overload keeps the destructor from throwing.
        if (!chemin_.empty()) fs::remove_all(chemin_, ec);
    }
    DossierTemp(const DossierTemp&) = delete;
    DossierTemp& operator=(const DossierTemp&) = delete;
    const fs::path& Chemin() const { return chemin_; }

private:
    fs::path chemin_;
};

TEST(GestionInstanceReelle, LaCopieLaPlusRecenteTermineLesAutresCopiesSeulement) {
    const fs::path aideur = ZQ_INSTANCE_HELPER;
    ASSERT_TRUE(fs::exists(aideur));
    // Beside the helper, so that a hard link to it can be made.
    DossierTemp dossier(aideur.parent_path());
    ASSERT_FALSE(dossier.Chemin().empty());
    const std::string nom = aideur.filename().string();
    const fs::path memeNomAilleurs = dossier.Chemin() / nom;
    const fs::path nomPlusLong = dossier.Chemin() / (nom + "_outil");
    const fs::path lienDur = dossier.Chemin() / (nom + "2");
    // Three non-copies: the same name in another directory, a longer name, and a hard link under
    // another name.
    ASSERT_TRUE(fs::copy_file(aideur, memeNomAilleurs));
    ASSERT_TRUE(fs::copy_file(aideur, nomPlusLong));
    std::error_code ec;
    fs::create_hard_link(aideur, lienDur, ec);
    ASSERT_FALSE(ec) << ec.message();

    CopiesAideur copies;
    auto lance = [&](const fs::path& exe, const std::string& mode) {
        const int pid = copies.Lance(exe, mode);
        EXPECT_GT(pid, 0);
        EXPECT_TRUE(copies.AttendPret(pid)) << exe;
        std::this_thread::sleep_for(std::chrono::milliseconds(30)); // distinct start times
        return pid;
    };
    const int ancienne = lance(aideur, "");
    const int sourde = lance(aideur, "ignore"); // ignores SIGTERM
    const std::vector<int> autres{lance(memeNomAilleurs, ""), lance(nomPlusLong, ""), lance(lienDur, "")};
    // The copy given 'ferme' is the one expected to end the older copies.
    const int recente = lance(aideur, "ferme");

    const int s1 = copies.AttendFin(ancienne, 5000);
    ASSERT_NE(s1, -1) << "the older copy is still running";
    // The first copy dies by SIGTERM, the one ignoring it only by SIGKILL afterwards.
    EXPECT_TRUE(WIFSIGNALED(s1) && WTERMSIG(s1) == SIGTERM);
    const int s2 = copies.AttendFin(sourde, 5000);
    ASSERT_NE(s2, -1) << "the copy that ignores SIGTERM is still running";
    EXPECT_TRUE(WIFSIGNALED(s2) && WTERMSIG(s2) == SIGKILL);

    EXPECT_EQ(copies.AttendFin(recente, 200), -1) << "the newest copy must stay";
    // A delay of 0 only checks that each is still running.
    for (const int pid : autres) EXPECT_EQ(copies.AttendFin(pid, 0), -1) << "not a copy, must not be ended";
}

TEST(GestionInstanceReelle, UneCopieDontLeFichierAEteRemplaceEstTerminee) {
    const fs::path aideur = ZQ_INSTANCE_HELPER;
    ASSERT_TRUE(fs::exists(aideur));
    DossierTemp dossier(aideur.parent_path());
    ASSERT_FALSE(dossier.Chemin().empty());
    const fs::path installe = dossier.Chemin() / aideur.filename();
    ASSERT_TRUE(fs::copy_file(aideur, installe));

    CopiesAideur copies;
    const int ancienne = copies.Lance(installe, "");
    ASSERT_GT(ancienne, 0);
    ASSERT_TRUE(copies.AttendPret(ancienne));
    // Rebuilt in place while it runs: a new file renamed over the old one.
    const fs::path neuf = dossier.Chemin() / "neuf";
    ASSERT_TRUE(fs::copy_file(aideur, neuf));
    // rename swaps the directory entry, so the running copy's /proc exe link now ends in '
    // (deleted)'.
    fs::rename(neuf, installe);
    ASSERT_EQ(LienExe("/proc/" + std::to_string(ancienne) + "/exe"), installe.string() + " (deleted)");
    // Another program whose file was replaced too, beside it.
    const fs::path voisin = dossier.Chemin() / (aideur.filename().string() + "_outil");
    ASSERT_TRUE(fs::copy_file(aideur, voisin));
    const int autre = copies.Lance(voisin, "");
    ASSERT_TRUE(copies.AttendPret(autre));
    // Removing and recopying gives voisin a new file too, so its process also shows ' (deleted)',
    // but under another name.
    fs::remove(voisin);
    ASSERT_TRUE(fs::copy_file(aideur, voisin));
    std::this_thread::sleep_for(std::chrono::milliseconds(30)); // distinct start times

    const int recente = copies.Lance(installe, "ferme");
    ASSERT_GT(recente, 0);
    ASSERT_TRUE(copies.AttendPret(recente));
    const int statut = copies.AttendFin(ancienne, 5000);
    ASSERT_NE(statut, -1) << "the copy started from the old file is still running";
    EXPECT_TRUE(WIFSIGNALED(statut) && WTERMSIG(statut) == SIGTERM);
    EXPECT_EQ(copies.AttendFin(recente, 200), -1) << "the newest copy must stay";
    EXPECT_EQ(copies.AttendFin(autre, 0), -1) << "not a copy, must not be ended";
}

// The dynamic loader this test program was started by, from its own mapping.
std::optional<fs::path> Chargeur() {
    // A mapping line with a file ends in its path from the first '/'. The first path whose name
    // starts with 'ld-linux' is taken as the loader.
    std::ifstream maps("/proc/self/maps");
    std::string ligne;
    while (std::getline(maps, ligne)) {
        const auto barre = ligne.find('/');
        if (barre == std::string::npos) continue;
        const fs::path chemin = ligne.substr(barre);
        if (chemin.filename().string().starts_with("ld-linux")) return chemin;
    }
    return std::nullopt;
}

TEST(GestionInstanceReelle, LanceeParLeChargeurNeTermineQueLesCopiesDeSonProgramme) {
    const fs::path aideur = ZQ_INSTANCE_HELPER;
    ASSERT_TRUE(fs::exists(aideur));
    const auto chargeur = Chargeur();
    if (!chargeur) GTEST_SKIP() << "no dynamic loader";
    DossierTemp dossier(aideur.parent_path());
    ASSERT_FALSE(dossier.Chemin().empty());
    // A file of its own, so that the other tests' copies are not copies of this one.
    const fs::path programme = dossier.Chemin() / aideur.filename();
    ASSERT_TRUE(fs::copy_file(aideur, programme));
    // Another program run through the loader, as a user would run any program.
    const fs::path autreProgramme = dossier.Chemin() / "autre_programme";
    ASSERT_TRUE(fs::copy_file(aideur, autreProgramme));

    CopiesAideur copies;
    auto lance = [&](const fs::path& exe, std::vector<std::string> args) {
        const int pid = copies.Lance(exe, args);
        EXPECT_GT(pid, 0);
        EXPECT_TRUE(copies.AttendPret(pid)) << exe;
        std::this_thread::sleep_for(std::chrono::milliseconds(30)); // distinct start times
        return pid;
    };
    // Spawning the loader with a program path as its argument runs that program through it.
    const int etranger = lance(*chargeur, {autreProgramme.string()});
    const int copie = lance(programme, {});
    // The newest copy runs our program through the loader and must still recognise the direct copy
    // as its own.
    const int recente = lance(*chargeur, {programme.string(), "ferme"});

    const int statut = copies.AttendFin(copie, 5000);
    ASSERT_NE(statut, -1) << "the real copy is still running";
    EXPECT_TRUE(WIFSIGNALED(statut) && WTERMSIG(statut) == SIGTERM);
    EXPECT_EQ(copies.AttendFin(recente, 200), -1) << "the newest copy must stay";
    EXPECT_EQ(copies.AttendFin(etranger, 0), -1) << "another program run through the loader must not be ended";

    // Started directly, a copy leaves the programs run through the loader alone too.
    const int directe = lance(programme, {"ferme"});
    EXPECT_EQ(copies.AttendFin(directe, 200), -1);
    EXPECT_EQ(copies.AttendFin(etranger, 0), -1) << "another program run through the loader must not be ended";
}

} // namespace
} // namespace zq
