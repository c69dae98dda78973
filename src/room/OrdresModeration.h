#pragma once
// The private moderation orders of owners and operators ("<target>, kick spam"...), and the
// robot's reaction to the platform's answers to "/addfriend".
#include "platform/Services.h"
#include "room/Aiguillage.h"
#include "room/Contexte.h"
#include "room/Droits.h"
#include "room/JournalModeration.h"
#include "room/Langue.h"
#include "room/RelaisStaff.h"
#include "room/SortieSalle.h"

#include <string>

namespace zq {

class OrdresModerationPrives final : public OrdresPrives {
public:
    OrdresModerationPrives(SortieSalle& sortie, Sommeil& sommeil, Droits& droits, const TextesLangue& textes,
                           const EtatSalle& etat, JournalModeration& journal, RelaisStaff& relais);

    void ReponsesAmis(const LigneSalle& ligne) override;
    bool OrdresModeration(const LigneSalle& ligne) override;

    // The orders on one message text; false when no order matched. Orders come only by private
    // message: a public text is never an order.
    bool TraiteOrdre(const std::string& texte, const std::string& demandeur, bool EstMsgPrive);

    // The last "bleu" order: its target, its requester, and whether the congratulation was said.
    std::string CibleBleu;
    std::string DemandeurBleu;
    bool ReponseAmiFaite = false;

    struct Ordre;

private:
    void Execute(const Ordre& ordre, const std::string& texte, const std::string& demandeur);
    void OrdreNiveau(const Ordre& ordre, const std::string& cible, const std::string& demandeur);
    void Salon(const std::string& ligne, int pauseMs);

    SortieSalle& sortie_;
    Sommeil& sommeil_;
    Droits& droits_;
    const TextesLangue& textes_;
    const EtatSalle& etat_;
    JournalModeration& journal_;
    RelaisStaff& relais_;
};

} // namespace zq
