// Runs as a copy of the robot for the single-instance test. Prints "pret" once ready, then sleeps
// up to 30 s. Arguments: "ferme" ends the other copies first; "ignore" ignores SIGTERM.
#include "core/GestionInstance.h"
#include "platform/Processus.h"

#include <csignal>
#include <cstring>
#include <unistd.h>

int main(int argc, char** argv) {
    const char* mode = argc > 1 ? argv[1] : "";
    if (std::strcmp(mode, "ignore") == 0) std::signal(SIGTERM, SIG_IGN);
    if (std::strcmp(mode, "ferme") == 0) {
        zq::TableProcessusLinux table(300);
        zq::GestionInstance instance(table);
        instance.FermeAutresInstances(0);
    }
    const char pret[] = "pret\n";
    if (::write(STDOUT_FILENO, pret, sizeof pret - 1) < 0) return 1;
    for (int i = 0; i < 300; ++i) ::usleep(100000);
    return 0;
}
