#pragma once
// Random draws and the three shared order arrays of the games.
#include "platform/Services.h"

#include <vector>

namespace zq {

class Aleatoire {
public:
    explicit Aleatoire(Hasard& hasard) : hasard_(hasard) {}

    // 1..n, each equally likely; n below 2 gives 1.
    int NombreAleatoire(int n);
    void MelangeTableau(int n) { Melange(OrdreQuestions, n); }
    void MelangeTableauMots(int n) { Melange(OrdreMots, n); }
    void MelangeLettres(int n) { Melange(OrdreLettres, n); }

    // Index 0 is unused and stays 0; 1..N hold a permutation of 1..N.
    std::vector<int> OrdreQuestions{0};
    std::vector<int> OrdreMots{0};
    std::vector<int> OrdreLettres{0};

private:
    void Melange(std::vector<int>& ordre, int n);
    Hasard& hasard_;
};

} // namespace zq
