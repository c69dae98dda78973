#pragma once
// Files of the application folder. Paths are cp1252 texts as the engine builds them: "\" and "/"
// both separate, and names are matched without regard to case (the operator's files come from a
// system where Quiz.txt and quiz.txt are one file).
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zq {

// The operator's application folder: $ZENQUIL_APPLI, else $XDG_DATA_HOME/zenquil, else
// ~/.local/share/zenquil. Returned as cp1252 text without a trailing separator.
std::string CheminAppli();

// The file-system path of a cp1252 path: separators unified, each existing component matched
// without regard to case; components that do not exist keep their spelling (for creation).
std::filesystem::path CheminSysteme(const std::string& chemin);

// A name that comes from outside (a room command, a datagram, a server list) must be a plain
// file name: not empty, no separator, no "..".
bool NomDeFichierSimple(const std::string& nom);

// Whole-file access in bytes. Lecture gives nullopt when the file cannot be read.
std::optional<std::string> LitFichier(const std::string& chemin);
// Writes through a FichierRemplacant, so that a failed write keeps the old file.
bool EcritFichier(const std::string& chemin, const std::string& contenu);
bool AjouteAuFichier(const std::string& chemin, const std::string& contenu);
// Removes from the folder the temporary files "<file>.tmp<pid>" that writers now gone left behind
// (a kill or a power cut during a write) for the files named, the program's own; at start-up,
// before anything is written. A user's file that only looks like one (a "notes.tmp123" of their
// own) is never touched.
void EffaceRestesDuDossier(const std::string& dossier, const std::vector<std::string>& fichiers);

// A file written beside its target, "<target>.tmp<pid>", and put in its place by one rename once it
// is whole and on disk: neither a failure, nor a kill, nor a power cut leaves the target cut short.
// The temporary file has the target's mode from its first byte. Leftovers of interrupted writes of
// the same target (named so by a process that is gone) are removed first.
class FichierRemplacant {
public:
    explicit FichierRemplacant(std::filesystem::path cible);
    // A temporary file that was not installed is removed.
    ~FichierRemplacant();
    FichierRemplacant(const FichierRemplacant&) = delete;
    FichierRemplacant& operator=(const FichierRemplacant&) = delete;

    bool Ecrit(const char* donnees, std::size_t taille);
    // Flushes the file to disk, renames it over the target, then flushes the folder.
    bool Installe();

private:
    std::filesystem::path cible_;
    std::filesystem::path temporaire_;
    int fd_ = -1;
    bool erreur_ = false;
};

} // namespace zq
