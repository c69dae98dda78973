#pragma once
// Content files refreshed from the maker's server: the server lists names with their dates, the
// robot fetches by FTP every listed file it lacks and every listed text file the server has newer.
#include "core/Installation.h"
#include "platform/ClientFtp.h"

#include <QDate>

#include <string>
#include <vector>

namespace zq {

struct FichierMaj {
    std::string Nom;         // plain name in the application folder, also the name on the server
    std::string DateServeur; // as sent
    std::string DateLocale;  // the local copy's modification date, "dd/mm/yyyy"
    bool AJour = true;       // no fetch needed
    std::string Extension;   // after the last ".", or the whole name
};

class MisesAJour {
public:
    // The session is opened on the server of parametres for each list that asks for a fetch.
    MisesAJour(SessionFtp& ftp, ParametresFtp parametres);

    // "REPMAJFIC|name$date|...|": fills TabFichiersMaj and fetches what is missing or outdated.
    // Every failure is silent and leaves the local copy as it was.
    void TraiteMajFic(const std::string& message);

    // Entries from index 1; slot 0 is never used.
    std::vector<FichierMaj> TabFichiersMaj;

private:
    SessionFtp& ftp_;
    ParametresFtp parametres_;
};

// The FTP session of the installation: the maker's server (its configured address when there is
// one, the same the server link hears), port 21, the installation's account.
ParametresFtp ParametresFtpServeur(const ParametresInstallation& installation);

// A date written day first ("14/03/2026", "1/2/2024", "14-03-2026 12:00:00"), or an invalid date.
QDate LitDateJourMois(const std::string& texte);

} // namespace zq
