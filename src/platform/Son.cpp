#include "platform/Son.h"

#include "platform/Fichiers.h"

#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <filesystem>
#include <system_error>

namespace zq {

void LecteurSonAplay::Joue(const std::string& fichier, bool attendre) {
    const std::filesystem::path chemin = CheminSysteme(fichier);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(chemin, ec)) return;
    const QStringList arguments{QStringLiteral("-q"), QFile::decodeName(chemin.c_str())};
    if (!attendre) {
        QProcess::startDetached(QStringLiteral("aplay"), arguments);
        return;
    }
    QProcess lecteur;
    lecteur.start(QStringLiteral("aplay"), arguments);
    if (!lecteur.waitForStarted(2000)) return;
    if (!lecteur.waitForFinished(DelaiMaxMs)) {
        lecteur.kill();
        lecteur.waitForFinished(1000);
    }
}

void LecteurSonEnregistreur::Joue(const std::string& fichier, bool attendre) {
    lectures_.push_back({fichier, attendre});
    if (observateur_) observateur_();
}

} // namespace zq
