/*
 * Helpers that the settings code shares: paths in the application folder, keys of config.ini,
 * stored password keys, check-box flags and the question counts of maths.txt.
 */
#include "settings/FichiersReglages.h"

#include "core/Ini.h"
#include "core/Texte.h"
#include "games/Maths.h"
#include "platform/Cp1252.h"
#include "platform/Fichiers.h"
#include "settings/MotDePasse.h"

#include <utility>

namespace zq {

std::string FichierAppli(const std::string& nom) { return CheminAppli() + "/" + nom; }

std::string LitConfig(const std::string& cle) { return LitIni("Paramètres"_cp, cle, FichierAppli("config.ini")); }

void LitMotDePasseConfig(std::string& empreinte, const std::string& cle) {
    std::string lu = LitConfig(cle);
    // Keeps the running digest when the key still holds a clear value and that digest is already
    // made, so an unwritable file does not undo the hashing; an empty key always clears it.
    if (!lu.empty() && !EstMotDePasseHache(lu) && EstMotDePasseHache(empreinte)) return;
    empreinte = std::move(lu);
}

std::string Flag(bool v) { return v ? "1" : "0"; }

int Nombre(const std::string& texte) { return CInt(Val(texte)); }

bool LitNombresMaths(QuestionsMaths& maths) {
    const std::string nombre = LitIni("NbQuestions", "Nombre", FichierAppli("maths.txt"));
    if (nombre.empty()) return false;
    maths.NbQuestionsMaths = Nombre(nombre);
    maths.NumQuestionMaths = Nombre(LitIni("Derniere", "Numero", FichierAppli("maths.txt")));
    return true;
}

} // namespace zq
