#pragma once
// The moderation log "commandes rouges.txt" of the application folder: one line per moderation
// order carried out, "dd/mm/yyyy   HH:MM:SS   requester   target - label".
#include "platform/Services.h"

#include <string>

namespace zq {

class JournalModeration {
public:
    explicit JournalModeration(const Horloge& horloge) : horloge_(horloge) {}

    static std::string CheminFichier();

    // Appends one line; the file is created by the first one. libelle begins with " - ".
    void Ecrit(const std::string& demandeur, const std::string& cible, const std::string& libelle);

    // Today as "dd/mm/yyyy", refreshed before each line.
    std::string DateTexte;

private:
    const Horloge& horloge_;
};

} // namespace zq
