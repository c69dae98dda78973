#include "telec/MotPasseTelec.h"

namespace zq {

ChoixMotPasseTelec::Resultat ChoixMotPasseTelec::Valide(const std::string& texte) {
    if (texte.size() < static_cast<std::size_t>(LongueurMin)) return Resultat::TropCourt;
    // A "~" would split every request in three: the remote control could never log in.
    if (texte.find('~') != std::string::npos) return Resultat::Invalide;
    if (motsDePasse_.SystemeDefini() && motsDePasse_.VerifieSysteme(texte)) return Resultat::EgalSysteme;
    return motsDePasse_.EnregistreTelec(texte) ? Resultat::Accepte : Resultat::NonEnregistre;
}

} // namespace zq
