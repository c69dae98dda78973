#pragma once
// Writing the small content files (announcements, welcome messages, personalised greetings) in
// one go: the whole text is built here and replaces the file atomically. Also what every editor
// does with a typed value before it is saved; a failed write is told as Dialogues.h says.
#include "platform/Dialogues.h"

#include <string>
#include <utility>
#include <vector>

namespace zq {

// One "[section]" block with its "key=value" lines, CR LF ended. A line break inside a value
// would plant other keys in the file: it becomes a blank.
std::string SectionIni(const std::string& section, const std::vector<std::pair<std::string, std::string>>& cles);
// A file of the application folder, by its plain name.
std::string FichierContenu(const std::string& nom);
// Deletes the file if it exists; false when it is still there.
bool SupprimeFichier(const std::string& chemin);

// The text of a one-line box as one line: a pasted line break (CR LF, CR or LF) becomes a blank.
std::string SurUneLigne(const std::string& texte);

// A list edited from a copy, merged with the list as it now stands: what others removed since the
// copy goes, what they added is appended.
std::vector<std::string> FusionneListe(std::vector<std::string> editee, const std::vector<std::string>& chargee,
                                       const std::vector<std::string>& actuelle);

} // namespace zq
