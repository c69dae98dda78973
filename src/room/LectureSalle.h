#pragma once
// The reading loop: every 200 ms, the whole room text is read from the chat client; the complete
// lines that came after the last one processed are handed, oldest first, to the line processor.
// The same tick watches for the echo of the robot's last text and for the change of day.
#include "platform/Cp1252.h"
#include "room/Aiguillage.h"
#include "room/Contexte.h"
#include "room/Historique.h"
#include "room/SortieSalle.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace zq {

class LectureSalle {
public:
    static constexpr int IntervalleMs = 200;
    static constexpr int MaxLignesNouvelles = 300;
    // A monthly clearing of the scores that the database refused is tried again this often, for
    // the rest of that day; the operator is told of the first refusal.
    static constexpr int EssaiEffacementMs = 60000;
    static inline const std::string kTexteEffacementRate =
        "Erreur ! Les scores n'ont pas pu être effacés en ce début de mois (base des scores en lecture seule ou "
        "accès refusé). Nouvel essai chaque minute aujourd'hui."_cp;
    using TraiteLigne = std::function<void(const std::string&)>;

    LectureSalle(Services& services, const PoigneesChat& poignees, SortieSalle& sortie, const ReglagesSalle& reglages,
                 VeilleSalle& veille, Historique& historique, Aiguillage& aiguillage, TraiteLigne traiteligne);

    // One tick. Returns at once while an earlier pass is still running.
    void BouclesansFAC_Timer();
    // Hands the new lines of TexteChat to the line processor. When the last processed line is no
    // longer among the last 300 complete lines (the room text was cleared, or too many lines came
    // at once), it resynchronises on the newest line without handing anything over.
    void Traitebuffer();

    // Sets the day the loop is in, and the history file name, as the connection does.
    void InitialiseJour();

    std::string DerniereLigneTraitee;
    std::string DateDuJour;
    // The room text as last read.
    const std::string& TexteChat() const { return texteChat_; }
    Minuterie& BouclesansFAC() { return *bouclesansFAC_; }

    static std::string TexteDate(const QDate& jour);

private:
    void Echo();
    void ChangementDeJour();
    void EffacementMensuel();

    Services& services_;
    const PoigneesChat& poignees_;
    SortieSalle& sortie_;
    const ReglagesSalle& reglages_;
    VeilleSalle& veille_;
    Historique& historique_;
    Aiguillage& aiguillage_;
    TraiteLigne traiteligne_;
    std::unique_ptr<Minuterie> bouclesansFAC_;
    std::string texteChat_;
    bool passeEnCours_ = false;
    bool effacementEnAttente_ = false;
    bool effacementSignale_ = false;
    std::int64_t prochainEffacementMs_ = 0;
};

// The last complete line of a room text (the one before the last CR LF); false when the text has
// no CR LF at all.
bool DerniereLigneComplete(std::string_view texte, std::string_view& ligne);

} // namespace zq
