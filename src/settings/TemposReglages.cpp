/*
 * Checks the settings window's timing boxes and commits their values. A table built in the
 * constructor gives each box its bounds, reset text, messages and focus sink, and Regle finds a
 * box's row by a linear scan. ClicTempo and SaisieTempo only change the box's state through
 * EtatsControles. EntreeTempo parses the text and refuses it when it is below the minimum, above
 * the maximum or too big for 16 bits; otherwise it saves the value through ConfigReglages and
 * moves the focus to the sink. ChangeTempo is the remote path: it applies a value the caller has
 * already checked, with no file write here.
 */
#include "settings/TemposReglages.h"

#include "core/Texte.h"
#include "games/QuestionPiege.h"
#include "platform/Dialogues.h"
#include "settings/ConfigReglages.h"
#include "settings/EtatsControles.h"
#include "settings/FichiersReglages.h"

#include <stdexcept>

namespace zq {

TemposReglages::TemposReglages(EtatsControles& controles, ConfigReglages& config, QuestionPiege& piege,
                               Dialogues& dialogues)
    : controles_(controles), config_(config), piege_(piege), dialogues_(dialogues) {
    // Text6 and Bidon are the zero-sized focus sinks that FabriqueControles makes. Text9 has no
    // upper bound, so only the 16-bit check caps it, and its empty messageHaut brings up the
    // generic message.
    const std::string bidon = "Bidon", text6 = "Text6";
    regles_ = {
        {"periode_maths", 30, 180, "60", "Valeur < 30 interdite !", "Valeur >180 interdite !", text6},
        {"periode_mots", 30, 180, "60", "Valeur < 30 interdite !", "Valeur >180 interdite !", text6},
        {"PeriodeFouras", 90, 360, "120", "Valeur < 90 interdite !", "Valeur >360 interdite !", text6},
        {"TpsRepFouras", 40, 360, "60", "Valeur < 40 interdite !", "Valeur >360 interdite !", text6},
        {"PeriodeQI", 5, 240, "30", "Valeur < 5 interdite !", "Valeur > 240 interdite !", text6},
        {"tempoensec", 120, 640, "240", "Valeur < 120 interdite !", "Valeur >640 interdite !", text6},
        {"Text1", 30, 240, "45", "Valeur < 30 interdite !", "Valeur >240 interdite !", text6},
        {"Text2", 15, 240, "45", "Valeur < 15 interdite !", "Valeur >240 interdite !", text6},
        {"Text3", 30, 120, "45", "Valeur < 30 interdite !", "Valeur > 120 interdite !", text6},
        {"Text4", 30, 240, "50", "Valeur < 30 interdite !", "Valeur > 240 interdite !", text6},
        {"Text5", 10, 120, "25", "Valeur < 10 interdite !", "Valeur > 120 interdite !", text6},
        {"Text7", 60, 600, "240", "Valeur < 60 interdite !", "Valeur >600 interdite !", text6},
        {"Text8", 5, 30, "10", "Valeur < 5 interdite !", "Valeur > 30 interdite !", text6},
        {"Text9", 60, std::nullopt, "60", "Valeur < 60 interdite !", "", bidon},
        {"Text10", 30, 60, "45", "Valeur < 30 interdite !", "Valeur > 60 interdite !", bidon},
    };
}

// Returns a pointer into regles_, which never changes after construction, so the pointer stays
// valid for the object's life.
const TemposReglages::RegleTempo* TemposReglages::Regle(const std::string& boite) const {
    for (const auto& t : regles_)
        if (t.boite == boite) return &t;
    return nullptr;
}

bool TemposReglages::EstBoiteTempo(const std::string& nom) const { return Regle(nom) != nullptr; }

void TemposReglages::ClicTempo(const std::string& boite) {
    auto& b = controles_.Modifie(boite);
    // An empty red box is how edit mode shows; EntreeTempo sets the colour back to 0.
    b.Text.clear();
    b.ForeColor = CouleurRouge;
    controles_.ApresTexte(boite);
    controles_.Change(boite);
    controles_.Focus(boite);
}

void TemposReglages::SaisieTempo(const std::string& boite, const std::string& texte) {
    controles_.Modifie(boite).Text = texte;
    controles_.ApresTexte(boite);
}

void TemposReglages::EntreeTempo(const std::string& boite) {
    const RegleTempo* regle = Regle(boite);
    if (!regle) return;
    auto& b = controles_.Modifie(boite);
    const std::string texte = b.Text;
    const int n = Nombre(texte);
    // Above what a 16-bit setting holds: refused, never kept at another value than the file's.
    const bool deborde = Val(texte) >= 32767.5;
    b.ForeColor = 0;
    controles_.Change(boite);
    const bool bas = n < regle->min;
    // The low check wins: a text that is both low and overflowing reports messageBas. For example,
    // Text8 with "45" gives 45 > 30, so the box shows "Valeur > 30 interdite !" and its text goes
    // back to "10".
    const bool haut = !bas && ((regle->max && n > *regle->max) || deborde);
    if (bas || haut) {
        // A refused idle-stop delay goes back to ten minutes, in the file too; when the file
        // cannot take it (the operator was told), the box shows what the file and the setting keep.
        std::string remise = regle->remise;
        // Only Text8's reset is also written to the file. If that write fails, the box shows the
        // file's value, or "10" when the file holds none.
        if (boite == "Text8" && !config_.EcritTempo(boite, 10, "10")) {
            const std::string fichier = LitConfig(config_.Cle(boite));
            if (!fichier.empty()) remise = fichier;
        }
        dialogues_.MsgBox(bas                          ? regle->messageBas
                          : regle->messageHaut.empty() ? "Valeur > 32767 interdite !"
                                                       : regle->messageHaut,
                          0, {});
        controles_.MetTexte(boite, remise);
        return;
    }
    // EcritTempo gets both the parsed number and the raw text the operator typed.
    if (!config_.EcritTempo(boite, n, texte)) {
        // Not saved: the box shows the file's value again (the operator was told).
        const std::string fichier = LitConfig(config_.Cle(boite));
        controles_.MetTexte(boite, fichier.empty() ? regle->remise : fichier);
        return;
    }
    // The focus leaves the box only after a successful commit; on a refusal or a failed write it
    // stays in the box.
    controles_.Focus(regle->puits);
}

bool TemposReglages::ValeurTempoPermise(const std::string& boite, int valeur) const {
    const RegleTempo* regle = Regle(boite);
    // A missing max means only the lower bound applies; any name not in the table gives false.
    return regle && valeur >= regle->min && (!regle->max || valeur <= *regle->max);
}

void TemposReglages::ChangeTempo(const std::string& boite, const std::string& texte, int valeur) {
    // Unlike EntreeTempo, which returns quietly for an unknown box, this throws.
    if (!Regle(boite)) throw std::out_of_range("not a timing box " + boite);
    controles_.Modifie(boite).ForeColor = 0;
    controles_.MetTexte(boite, texte);
    // The trap-question period comes already drawn: set it, do not draw it again.
    if (boite == "PeriodeQI") piege_.PeriodeQuestionInterdite = valeur;
    else config_.AppliqueTempo(boite, valeur);
}

} // namespace zq
