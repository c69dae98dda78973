#pragma once
// A temporary application folder for one test: ZENQUIL_APPLI points at it while the object lives.
#include "platform/Cp1252.h"

#include <QTemporaryDir>
#include <cstdlib>
#include <fstream>
#include <string>

namespace zq::test {

class AppliTemp {
public:
    AppliTemp() {
        const char* ancien = std::getenv("ZENQUIL_APPLI");
        if (ancien) ancien_ = ancien, avaitAncien_ = true;
        ::setenv("ZENQUIL_APPLI", dossier_.path().toUtf8().constData(), 1);
    }
    ~AppliTemp() {
        if (avaitAncien_) ::setenv("ZENQUIL_APPLI", ancien_.c_str(), 1);
        else ::unsetenv("ZENQUIL_APPLI");
    }
    AppliTemp(const AppliTemp&) = delete;
    AppliTemp& operator=(const AppliTemp&) = delete;

    // The folder as the engine sees it: cp1252 text.
    std::string Chemin() const { return Utf8VersCp1252(dossier_.path().toStdString()); }
    std::string Fichier(const std::string& nomCp) const { return Chemin() + "/" + nomCp; }

    // Writes raw bytes to a file of the folder (name in cp1252).
    void Ecrit(const std::string& nomCp, const std::string& octets) const {
        std::ofstream f(dossier_.path().toStdString() + "/" + Cp1252VersUtf8(nomCp), std::ios::binary);
        f << octets;
    }
    std::string Lit(const std::string& nomCp) const {
        std::ifstream f(dossier_.path().toStdString() + "/" + Cp1252VersUtf8(nomCp), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    }

private:
    QTemporaryDir dossier_;
    std::string ancien_;
    bool avaitAncien_ = false;
};

} // namespace zq::test
