#pragma once
// What the parts of the settings window share: its files in the application folder, its keys of
// config.ini [Paramètres], the way it reads numbers and flags from them, and two of its texts.
#include "platform/Cp1252.h"

#include <string>

namespace zq {

class QuestionsMaths;

inline const std::string kTitreErreur = "Erreur !";
// Who stops a game or a pause from this window.
inline const std::string kOperateur = "l'opérateur en console"_cp;

// A file of the application folder.
std::string FichierAppli(const std::string& nom);
// A key of config.ini [Paramètres]; "" when absent.
std::string LitConfig(const std::string& cle);
// A stored password's key into its running digest. A clear value (an older file whose digest could
// not be written) leaves the digest already made of it.
void LitMotDePasseConfig(std::string& empreinte, const std::string& cle);
// A check box's key: "1" or "0".
std::string Flag(bool v);
// The numeric prefix of a text as a 16-bit value, halves to even.
int Nombre(const std::string& texte);
// [NbQuestions] Nombre and [Derniere] Numero of maths.txt; false when Nombre is empty.
bool LitNombresMaths(QuestionsMaths& maths);

} // namespace zq
