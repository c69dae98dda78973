#pragma once
// Writing the small content files (announcements, welcome messages, personalised greetings) in
// one go: the whole text is built here and replaces the file atomically.
#include <string>
#include <utility>
#include <vector>

namespace zq {

// One "[section]" block with its "key=value" lines, CR LF ended. A line break inside a value
// would plant other keys in the file: it becomes a blank.
std::string SectionIni(const std::string& section, const std::vector<std::pair<std::string, std::string>>& cles);
// A file of the application folder, by its plain name.
std::string FichierContenu(const std::string& nom);
// Deletes the file if it exists.
void SupprimeFichier(const std::string& chemin);

} // namespace zq
