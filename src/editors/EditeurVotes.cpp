#include "editors/EditeurVotes.h"

#include "core/Ini.h"
#include "core/Texte.h"
#include "platform/BaseDonnees.h"
#include "platform/Cp1252.h"
#include "platform/Dialogues.h"

namespace zq {
namespace {

const char* const kSqlAjoute =
    "INSERT INTO Objetduvote(Question, Reponse1, Reponse2, Reponse3, Reponse4, Reponse5) VALUES(?1, ?2, ?3, ?4, ?5, ?6)";
const char* const kSqlComptes = "SELECT choix, COUNT(*) FROM Votants GROUP BY choix";

} // namespace

EditeurVotes::EditeurVotes(BaseDonnees& baseVotes, Sondage& sondage, BoutonAccesVote& bouton, Dialogues& dialogues)
    : base_(baseVotes), sondage_(sondage), bouton_(bouton), dialogues_(dialogues) {}

std::string EditeurVotes::LegendeAcceder() { return "  Accéder  "_cp; }
std::string EditeurVotes::LegendeCreer() { return "Créer nouveau"_cp; }

std::string EditeurVotes::PourCent(long compte, long total) {
    // Whole numbers: 29 votes of 100 are 29 %, which a floating-point division would make 28.
    const long long p = total > 0 ? static_cast<long long>(compte) * 100 / total : 0;
    return "(" + Str(static_cast<long>(p)) + " %)";
}

std::optional<ResultatsVote> EditeurVotes::Form_Load() {
    const auto objet = sondage_.LitObjetVote();
    if (!objet) return std::nullopt;
    ResultatsVote r;
    r.objet = *objet;
    try {
        for (const Ligne& l : base_.Lignes(kSqlComptes)) {
            const auto choix = l.Entier(0);
            const long n = static_cast<long>(l.Entier(1));
            if (choix >= 1 && choix <= 5) r.comptes[static_cast<std::size_t>(choix)] = n;
            r.total += n;
        }
    } catch (const ErreurBase&) {
        // Unreadable votes show as none; the poll itself is still shown.
    }
    return r;
}

bool EditeurVotes::ValiderVote_Click(const std::array<std::string, 6>& textes) {
    if (textes[0].empty() || textes[1].empty() || textes[2].empty()) {
        dialogues_.MsgBox("La question et au moins les 2 premiers choix ne peuvent être vides !!"_cp);
        return false;
    }
    // The table holds one poll at most: a poll is replaced through Editer, never added beside it.
    if (sondage_.LitObjetVote()) return false;
    ObjetVote objet;
    objet.Question = textes[0];
    for (std::size_t k = 1; k <= 5; ++k) objet.Reponse[k] = textes[k];
    try {
        base_.Execute(kSqlAjoute, {objet.Question, objet.Reponse[1], objet.Reponse[2], objet.Reponse[3],
                                   objet.Reponse[4], objet.Reponse[5]});
    } catch (const ErreurBase&) {
        return false;
    }
    sondage_.VoteEnCours = true;
    sondage_.TexteVote = Sondage::ConstruitTexteVote(objet);
    ecrini("AvecVote", "1");
    bouton_.CmdAccesVote(LegendeAcceder());
    return true;
}

bool EditeurVotes::Editer_Click() {
    // The poll and its votes cannot be brought back.
    if (dialogues_.MsgBox("Vous allez supprimer ce vote et tous ses résultats !\nVous Confirmez ?"_cp,
                          vbYesNo | vbQuestion | vbDefaultButton2, "Confirmation de suppression") != vbYes)
        return false;
    sondage_.VoteEnCours = false;
    try {
        Transaction t(base_);
        base_.Execute("DELETE FROM Objetduvote");
        base_.Execute("DELETE FROM Votants");
        t.Valide();
    } catch (const ErreurBase&) {
        // As before: a failed deletion still leads to the entry layout.
    }
    return true;
}

void EditeurVotes::ArretVote_Click() {
    sondage_.VoteEnCours = false;
    ecrini("AvecVote", "0");
}

void EditeurVotes::Continuer_Click() {
    sondage_.VoteEnCours = true;
    ecrini("AvecVote", "1");
}

void EditeurVotes::FermerSansValider_Click() {
    ecrini("AvecVote", "0");
    bouton_.CmdAccesVote(sondage_.LitObjetVote() ? LegendeAcceder() : LegendeCreer());
    sondage_.VoteEnCours = false;
}

} // namespace zq
