#include "room/MisesAJour.h"

#include "core/Ini.h"
#include "core/Texte.h"
#include "platform/Fichiers.h"

#include <QDate>
#include <QDateTime>
#include <QFileInfo>
#include <QString>

namespace zq {

namespace {

constexpr std::size_t kLongueurNomMax = 200;

// A name from the server is a plain name of the application folder: nothing that climbs out of
// it, names a sub-folder or holds control characters.
bool NomAcceptable(const std::string& nom) {
    if (!NomDeFichierSimple(nom) || nom.size() > kLongueurNomMax) return false;
    for (const char c : nom)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return false;
    return true;
}

std::string DateModification(const std::filesystem::path& chemin) {
    const QDateTime modifiee = QFileInfo(QString::fromStdString(chemin.string())).lastModified();
    return modifiee.isValid() ? modifiee.toLocalTime().date().toString("dd/MM/yyyy").toStdString() : std::string();
}

bool Chiffres(const std::string& t, std::size_t min, std::size_t max) {
    if (t.size() < min || t.size() > max) return false;
    for (const char c : t)
        if (c < '0' || c > '9') return false;
    return true;
}

} // namespace

QDate LitDateJourMois(const std::string& texte) {
    std::string date = Trim(texte);
    if (const auto blanc = date.find(' '); blanc != std::string::npos) date = date.substr(0, blanc);
    for (char& c : date)
        if (c == '-' || c == '.') c = '/';
    const std::vector<std::string> parts = Split(date, "/");
    if (parts.size() != 3 || !Chiffres(parts[0], 1, 2) || !Chiffres(parts[1], 1, 2) || !Chiffres(parts[2], 4, 4))
        return {};
    return QDate(std::stoi(parts[2]), std::stoi(parts[1]), std::stoi(parts[0]));
}

ParametresFtp ParametresFtpServeur(const ParametresInstallation& installation) {
    ParametresFtp p;
    p.hote = installation.AdresseServeur().empty() ? installation.HoteServeur() : installation.AdresseServeur();
    p.utilisateur = installation.UtilisateurFtp();
    p.motDePasse = installation.MdpFtp();
    return p;
}

MisesAJour::MisesAJour(SessionFtp& ftp, ParametresFtp parametres) : ftp_(ftp), parametres_(std::move(parametres)) {}

void MisesAJour::TraiteMajFic(const std::string& message) {
    const std::vector<std::string> champs = Split(message, "|");
    // The keyword and the last field are not entries.
    const long n = static_cast<long>(champs.size()) - 2;
    TabFichiersMaj.assign(static_cast<std::size_t>(std::max(n, 0L)) + 1, FichierMaj{});

    bool aRecuperer = false;
    for (long i = 1; i <= n; ++i) {
        FichierMaj& f = TabFichiersMaj[static_cast<std::size_t>(i)];
        const std::vector<std::string> parts = Split(champs[static_cast<std::size_t>(i)], "$");
        f.Nom = parts.empty() ? std::string() : parts[0];
        f.DateServeur = parts.size() > 1 ? parts[1] : std::string();
        const long point = InStrRev(f.Nom, ".");
        f.Extension = point > 0 ? Mid(f.Nom, point + 1) : f.Nom;
        f.AJour = true;

        // An entry without a date, with a date that cannot be read or with a name that is not a
        // plain file name is skipped.
        const QDate serveur = LitDateJourMois(f.DateServeur);
        if (parts.size() < 2 || !serveur.isValid() || !NomAcceptable(f.Nom)) continue;

        const std::string chemin = CheminAppli() + "/" + f.Nom;
        if (FichierExiste(chemin)) {
            f.DateLocale = DateModification(CheminSysteme(chemin));
            const QDate locale = LitDateJourMois(f.DateLocale);
            if (f.Extension == "txt" && locale.isValid() && locale.daysTo(serveur) > 0) f.AJour = false;
        } else {
            f.AJour = false;
        }
        if (!f.AJour) aRecuperer = true;
    }
    if (!aRecuperer) return;

    if (!ftp_.Ouvre(parametres_)) return;
    for (long i = 1; i <= n; ++i) {
        const FichierMaj& f = TabFichiersMaj[static_cast<std::size_t>(i)];
        // Found without regard to case: "quiz.txt" from the server replaces the folder's Quiz.txt.
        if (!f.AJour) ftp_.Recupere(f.Nom, CheminSysteme(CheminAppli() + "/" + f.Nom));
    }
    ftp_.Ferme();
}

} // namespace zq
