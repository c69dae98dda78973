#include "platform/Fichiers.h"

#include "core/Texte.h"
#include "support/AppliTemp.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <vector>

using namespace zq;
namespace fs = std::filesystem;

namespace {

// What was flushed to disk, by the name each file or folder had at that moment.
std::vector<std::string>& Synchronises() {
    static std::vector<std::string> noms; // filled by the fsync below, which can take no argument
    return noms;
}

mode_t Mode(const fs::path& chemin) {
    struct stat etat {};
    return ::stat(chemin.c_str(), &etat) == 0 ? etat.st_mode & 07777 : 0;
}

std::string Temporaire(const std::string& nom) { return nom + ".tmp" + std::to_string(::getpid()); }

} // namespace

// Stands in for the C library's fsync in this program, to see what the writers flush.
extern "C" int fsync(int fd) {
    std::string nom(4096, '\0');
    const ssize_t n = ::readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), nom.data(), nom.size());
    if (n > 0) Synchronises().push_back(nom.substr(0, static_cast<std::size_t>(n)));
    return static_cast<int>(::syscall(SYS_fsync, fd));
}

TEST(Fichiers, NomsSansCasseEtDeuxSeparateurs) {
    test::AppliTemp appli;
    appli.Ecrit("Quiz.txt", "q");
    EXPECT_EQ(LitFichier(appli.Chemin() + "\\quiz.TXT").value_or(""), "q");
    EXPECT_EQ(LitFichier(appli.Chemin() + "\\/QUIZ.txt").value_or(""), "q");
    EXPECT_FALSE(LitFichier(appli.Chemin() + "/absent.txt").has_value());
}

TEST(Fichiers, NomAccentueEnCp1252) {
    test::AppliTemp appli;
    appli.Ecrit("Thème.quiz"_cp, "x");
    EXPECT_EQ(LitFichier(appli.Chemin() + "/THÈME.QUIZ"_cp).value_or(""), "x");
}

TEST(Fichiers, EcritureParRenommage) {
    test::AppliTemp appli;
    const std::string f = appli.Fichier("a.txt");
    ASSERT_TRUE(EcritFichier(f, "un"));
    ASSERT_TRUE(EcritFichier(f, "deux"));
    EXPECT_EQ(appli.Lit("a.txt"), "deux");
    EXPECT_FALSE(EcritFichier(appli.Chemin() + "/absent/a.txt", "x"));
    ASSERT_TRUE(AjouteAuFichier(f, "+"));
    EXPECT_EQ(appli.Lit("a.txt"), "deux+");
}

// The new content is on disk before it takes the target's name, and the new name after.
TEST(Fichiers, RemplacementSurDisqueAvantEtApresLeRenommage) {
    test::AppliTemp appli;
    const std::string dossier = fs::canonical(Cp1252VersUtf8(appli.Chemin())).string();
    Synchronises().clear();
    ASSERT_TRUE(EcritFichier(appli.Fichier("a.txt"), "un"));
    EXPECT_EQ(Synchronises(), (std::vector<std::string>{dossier + "/" + Temporaire("a.txt"), dossier}));
    EXPECT_EQ(appli.Lit("a.txt"), "un");
}

// The temporary file has the mode of the file it replaces before its first byte, whatever the
// umask; a new file gets the usual mode.
TEST(Fichiers, TemporaireAuModeDeLaCible) {
    test::AppliTemp appli;
    const fs::path cible = fs::path(Cp1252VersUtf8(appli.Chemin())) / "config.ini";
    const struct {
        mode_t cible, umask, attendu;
    } cas[] = {{0600, 022, 0600}, {0644, 077, 0644}, {0660, 022, 0660}, {0, 022, 0644}, {0, 077, 0600}};
    for (const auto& c : cas) {
        fs::remove(cible);
        if (c.cible) {
            appli.Ecrit("config.ini", "ancien");
            ::chmod(cible.c_str(), c.cible);
        }
        const mode_t ancien = ::umask(c.umask);
        {
            FichierRemplacant fichier(cible);
            const fs::path temporaire = cible.parent_path() / Temporaire("config.ini");
            EXPECT_EQ(Mode(temporaire), c.attendu) << std::oct << c.cible << " " << c.umask;
            EXPECT_EQ(fs::file_size(temporaire), 0u);
            ASSERT_TRUE(fichier.Ecrit("nouveau", 7));
            ASSERT_TRUE(fichier.Installe());
        }
        ::umask(ancien);
        EXPECT_EQ(Mode(cible), c.attendu) << std::oct << c.cible << " " << c.umask;
        EXPECT_EQ(appli.Lit("config.ini"), "nouveau");
    }
}

// A write killed before its rename leaves "<file>.tmp<pid>"; the next write of that file removes
// such leftovers, and nothing else: not a live process's, not another file's, not a folder.
TEST(Fichiers, RestesDEcrituresInterrompues) {
    test::AppliTemp appli;
    const std::string dossier = Cp1252VersUtf8(appli.Chemin());
    // A shell that writes part of a file under the writer's temporary name for it, then dies: its pid.
    const auto interrompue = [&](const std::string& nom) {
        const std::string commande = "cd '" + dossier + "' && printf '[Param' > " + nom + ".tmp$$ && echo $$";
        std::FILE* sortie = ::popen(commande.c_str(), "r");
        char pid[32] = {};
        const bool lu = sortie && std::fgets(pid, sizeof pid, sortie);
        if (sortie) ::pclose(sortie);
        EXPECT_TRUE(lu);
        return std::to_string(std::atoi(pid));
    };
    const std::string mort = "config.ini.tmp" + interrompue("config.ini");
    ASSERT_EQ(appli.Lit(mort), "[Param");
    const std::string mortEnCapitales = "CONFIG.INI.tmp" + interrompue("CONFIG.INI");
    const std::string mortAutre = "autre.ini.tmp" + interrompue("autre.ini");
    const std::string dossierMort = "config.ini.tmp" + interrompue("x");
    fs::create_directory(dossier + "/" + dossierMort);
    const struct {
        std::string nom;
        bool reste;
    } cas[] = {
        {mort, false},
        {mortEnCapitales, false},
        {Temporaire("config.ini"), false}, // this process writes one file at a time
        {"config.ini.tmp1", true},         // a live process's
        {mort + "x", true},
        {"config.ini.tmp", true},
        {"config.ini.tmp0", true},
        {mortAutre, true},
        {dossierMort, true},
    };
    for (const auto& c : cas)
        if (!fs::exists(dossier + "/" + c.nom)) appli.Ecrit(c.nom, "reste");
    ASSERT_TRUE(EcritFichier(appli.Fichier("config.ini"), "[Param\xE8tres]\r\n"));
    for (const auto& c : cas) EXPECT_EQ(fs::exists(dossier + "/" + c.nom), c.reste) << c.nom;
    EXPECT_EQ(appli.Lit("config.ini"), "[Param\xE8tres]\r\n");
}

// At start-up the leftovers of the program's own files go, even a file that will not be written
// for a long time; a user's files that only look like leftovers, and live writers' files, stay.
TEST(Fichiers, RestesDuDossierAuDemarrage) {
    test::AppliTemp appli;
    const std::string dossier = Cp1252VersUtf8(appli.Chemin());
    // A pid no process can have.
    const std::string mort = std::to_string(INT_MAX - 1);
    const struct {
        std::string nom;
        bool reste;
    } cas[] = {
        {"config.ini.tmp" + mort, false},
        {"QUIZ.TXT.tmp" + mort, false},
        {"config.ini.tmp1", true}, // a live process's
        {"sauvegarde-quiz.tmp30000", true},
        {"notes.txt.tmp" + mort, true},
        {"notes.tmp", true},
        {".tmp" + mort, true},
        {"config.ini.tmp" + mort + "x", true},
        {"config.ini", true},
    };
    for (const auto& c : cas) appli.Ecrit(c.nom, "x");
    EffaceRestesDuDossier(appli.Chemin(), {"config.ini", "Quiz.txt"});
    for (const auto& c : cas) EXPECT_EQ(fs::exists(dossier + "/" + c.nom), c.reste) << c.nom;
}

TEST(Fichiers, NomDeFichierSimple) {
    EXPECT_TRUE(NomDeFichierSimple("perso.quiz"));
    for (const char* mauvais : {"", "..", "a/b", "a\\b", "../x", "x..y"})
        EXPECT_FALSE(NomDeFichierSimple(mauvais)) << mauvais;
}

TEST(Fichiers, CheminAppliSuitLaVariable) {
    test::AppliTemp appli;
    EXPECT_EQ(CheminAppli(), appli.Chemin());
}
