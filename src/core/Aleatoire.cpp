#include "core/Aleatoire.h"

#include <cmath>
#include <utility>

namespace zq {

int Aleatoire::NombreAleatoire(int n) {
    if (n <= 1) return 1;
    const int r = static_cast<int>(std::floor(n * hasard_.Tirage())) + 1;
    return r > n ? n : r; // guards against a draw rounding up to exactly 1.0
}

void Aleatoire::Melange(std::vector<int>& ordre, int n) {
    // The one generator is seeded once; a uniform in-place shuffle (Fisher-Yates) gives every
    // order the same chance in linear time.
    if (n < 0) n = 0;
    ordre.assign(static_cast<std::size_t>(n) + 1, 0);
    for (int i = 1; i <= n; ++i) ordre[static_cast<std::size_t>(i)] = i;
    for (int i = n; i > 1; --i) {
        const int j = NombreAleatoire(i);
        std::swap(ordre[static_cast<std::size_t>(i)], ordre[static_cast<std::size_t>(j)]);
    }
}

} // namespace zq
