/*
 * Reads the numbered texts of a language ini file into two fixed arrays and returns them by
 * number. [General] is checked and loaded before [Quiz], so a file that lacks the Quiz count has
 * still replaced the general texts, while a missing file changes nothing. A number outside the
 * range gives a shared empty string instead of failing.
 */
#include "room/Langue.h"

#include "core/Ini.h"
#include "core/Texte.h"
#include "platform/Cp1252.h"

#include <algorithm>
#include <utility>

namespace zq {

namespace {

const std::string Vide;

// The "nblignes" count of a section, as the numeric prefix of its value.
long NombreDeLignes(const IniLu& ini, const std::string& section) { return CLng(Val(ini.Lit(section, "nblignes"))); }

template <std::size_t N>
void LitSection(std::array<std::string, N>& textes, const IniLu& ini, const std::string& section, long nombre) {
    // N-1 is the last slot: a [General] count of 80 with N = 61 reads texts 1 to 60 only.
    const long dernier = std::min<long>(nombre, static_cast<long>(N) - 1);
    for (long i = 1; i <= dernier; ++i) textes[static_cast<std::size_t>(i)] = ini.Lit(section, Str(i));
}

template <std::size_t N>
const std::string& Texte(const std::array<std::string, N>& textes, int n) {
    if (n < 1 || static_cast<std::size_t>(n) >= N) return Vide;
    return textes[static_cast<std::size_t>(n)];
}

} // namespace

std::string MessageErreurLangue(ResultatLangue resultat) {
    switch (resultat) {
    case ResultatLangue::Ok: return {};
    case ResultatLangue::FichierAbsent: return "Erreur, fichier langue non trouvé"_cp;
    case ResultatLangue::SansLignesGeneral:
        return "Erreur, fichier langue non conforme: manque nombre de lignes dans [General]"_cp;
    case ResultatLangue::SansLignesQuiz:
        return "Erreur, fichier langue non conforme: manque nombre de lignes dans [quiz]"_cp;
    }
    return {};
}

ResultatLangue TextesLangue::LitFichierLangue(const std::string& chemin) {
    if (!FichierExiste(chemin)) return ResultatLangue::FichierAbsent;

    const IniLu ini(chemin);
    const long nbGeneral = NombreDeLignes(ini, "General");
    if (nbGeneral == 0) return ResultatLangue::SansLignesGeneral;
    LitSection(textesGeneral_, ini, "General", nbGeneral);

    const long nbQuiz = NombreDeLignes(ini, "Quiz");
    if (nbQuiz == 0) return ResultatLangue::SansLignesQuiz;
    LitSection(textesQuiz_, ini, "Quiz", nbQuiz);
    return ResultatLangue::Ok;
}

const std::string& TextesLangue::T(int n) const { return Texte(textesGeneral_, n); }

const std::string& TextesLangue::Q(int n) const { return Texte(textesQuiz_, n); }

void TextesLangue::ChangeTexteQuiz(int n, std::string texte) {
    // A number outside 1..50 is ignored.
    if (n < 1 || n > CapaciteQuiz) return;
    textesQuiz_[static_cast<std::size_t>(n)] = std::move(texte);
}

} // namespace zq
