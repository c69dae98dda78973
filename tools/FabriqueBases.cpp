// zq_fabrique_bases: makes Scores.qzd, Motus.qzd and Votes.mdb for a fresh application folder.
#include "Fabrique.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    return zq::fabrique::Principal(arguments, std::cout, std::cerr);
}
