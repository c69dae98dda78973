// Prints the stored form of a value of installation.ini, for the keys kept enciphered
// (CleTrames, CleTexteChiffre, HoteServeur, UtilisateurFtp, MdpFtp).
#include "core/Installation.h"
#include "platform/Cp1252.h"

#include <iostream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: zq_chiffre_installation VALUE\n";
        return 2;
    }
    std::cout << zq::ParametresInstallation::ChiffreValeur(zq::Utf8VersCp1252(argv[1])) << '\n';
    return 0;
}
