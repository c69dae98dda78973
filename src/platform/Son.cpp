/*
 * Checks the header of a wave file, and provides a recording player that keeps each play request
 * instead of playing it.
 */
#include "platform/Son.h"

#include "platform/Fichiers.h"

#include <fstream>

namespace zq {

bool EstFichierWave(const std::string& fichier) {
    std::ifstream f(CheminSysteme(fichier), std::ios::binary);
    char entete[12] = {};
    // A missing file, or one shorter than 12 bytes, fails the read and counts as not a wave file.
    // Bytes 4 to 7 hold the chunk size and are not checked.
    if (!f.read(entete, sizeof entete)) return false;
    return std::string_view(entete, 4) == "RIFF" && std::string_view(entete + 8, 4) == "WAVE";
}

bool LecteurSonEnregistreur::Joue(const std::string& fichier, bool attendre) {
    // The recorder never checks the file and always reports success.
    lectures_.push_back({fichier, attendre});
    if (observateur_) observateur_();
    return true;
}

} // namespace zq
