#pragma once
// The room history: one file per day in the folder "historiques" of the application folder, one
// line per room line (time of day, a blank, the line), in cp1252.
#include "platform/Services.h"
#include "room/Contexte.h"

#include <QDate>
#include <string>

namespace zq {

class Historique {
public:
    Historique(const Horloge& horloge, const ReglagesSalle& reglages, const EtatSalle& etat);

    // "dd-mm-yy.txt"
    static std::string NomDuJour(const QDate& jour);
    // The history file of the day: set at the connection and at each change of day.
    std::string NomFichierHistorique;

    // When the history is on: creates the folder and the day's empty file when they are missing.
    void Prepare();
    // Appends one line (creating what is missing). A "!RAZ" argument is never written.
    void Ecrit(const std::string& ligne);

private:
    std::string CheminFichier() const;

    const Horloge& horloge_;
    const ReglagesSalle& reglages_;
    const EtatSalle& etat_;
};

// The line with whatever follows a "!RAZ" command (the system password) replaced by a mask.
std::string MasqueMotDePasse(const std::string& ligne, const std::string& prefixe);

} // namespace zq
