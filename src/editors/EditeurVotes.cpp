#include "editors/EditeurVotes.h"

#include "core/Ini.h"
#include "core/Texte.h"
#include "editors/FichiersContenu.h"
#include "platform/BaseDonnees.h"
#include "platform/Cp1252.h"
#include "platform/Dialogues.h"
#include "platform/Fichiers.h"

namespace zq {
namespace {

const char* const kSqlAjoute = "INSERT INTO Objetduvote(Question, Reponse1, Reponse2, Reponse3, Reponse4, Reponse5) "
                               "VALUES(?1, ?2, ?3, ?4, ?5, ?6)";
const char* const kSqlComptes = "SELECT choix, COUNT(*) FROM Votants GROUP BY choix";

} // namespace

EditeurVotes::EditeurVotes(BaseDonnees& baseVotes, Sondage& sondage, BoutonAccesVote& bouton, Dialogues& dialogues)
    : base_(baseVotes), sondage_(sondage), bouton_(bouton), dialogues_(dialogues) {}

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

bool EditeurVotes::ValiderVote_Click(const std::array<std::string, 6>& boites) {
    // A line break would cut the poll's announcement in the room.
    std::array<std::string, 6> textes;
    for (std::size_t k = 0; k < textes.size(); ++k) textes[k] = SurUneLigne(boites[k]);
    if (textes[0].empty() || textes[1].empty() || textes[2].empty()) {
        dialogues_.MsgBox("La question et au moins les 2 premiers choix ne peuvent être vides !!"_cp);
        return false;
    }
    // The table holds one poll at most: another one goes only through "Nouveau vote".
    if (!remplacement_ && sondage_.LitObjetVote()) {
        dialogues_.MsgBox("Un vote existe déjà : cliquez sur « Nouveau vote » pour le remplacer."_cp,
                          vbExclamation + vbOKOnly);
        return false;
    }
    ObjetVote objet;
    objet.Question = textes[0];
    for (std::size_t k = 1; k <= 5; ++k) objet.Reponse[k] = textes[k];
    try {
        // The old poll and its votes go with the new poll's arrival, never before: a failure or a
        // kill in between leaves the old one.
        Transaction t(base_);
        base_.Execute("DELETE FROM Votants");
        base_.Execute("DELETE FROM Objetduvote");
        base_.Execute(kSqlAjoute, {objet.Question, objet.Reponse[1], objet.Reponse[2], objet.Reponse[3],
                                   objet.Reponse[4], objet.Reponse[5]});
        t.Valide();
    } catch (const ErreurBase& e) {
        dialogues_.MsgBox("Erreur ! Le vote n'a pas pu être enregistré dans Votes.mdb ("_cp + e.what() +
                              ").\nRien n'a été changé : votre saisie est gardée."_cp,
                          vbCritical + vbOKOnly, "Erreur !");
        return false;
    }
    remplacement_ = false;
    sondage_.TexteVote = Sondage::ConstruitTexteVote(objet);
    // The poll runs as config.ini says: when the key cannot be written, as the file still has it.
    if (ecrini("AvecVote", "1")) {
        sondage_.VoteEnCours = true;
    } else {
        sondage_.VoteEnCours = LitIni("Paramètres"_cp, "AvecVote", CheminAppli() + "/config.ini") == "1";
        dialogues_.MsgBox("Le vote est enregistré, mais config.ini n'a pas pu être écrit (disque plein ou accès "
                          "refusé) : son lancement n'a pas pu être enregistré."_cp,
                          vbExclamation + vbOKOnly);
    }
    bouton_.EtatVote(true, sondage_.VoteEnCours);
    return true;
}

bool EditeurVotes::Editer_Click() {
    // The poll and its votes cannot be brought back.
    if (dialogues_.MsgBox("Vous allez supprimer ce vote et tous ses résultats !\nVous Confirmez ?"_cp,
                          vbYesNo | vbQuestion | vbDefaultButton2, "Confirmation de suppression") != vbYes)
        return false;
    sondage_.VoteEnCours = false;
    // Deleted when the new poll is validated, or when the window closes without one.
    remplacement_ = true;
    return true;
}

bool EditeurVotes::EcritAvecVote(const char* valeur) {
    if (ecrini("AvecVote", valeur)) return true;
    SignaleEcritureRatee(dialogues_, "config.ini");
    return false;
}

void EditeurVotes::ArretVote_Click() {
    if (EcritAvecVote("0")) sondage_.VoteEnCours = false;
    bouton_.EtatVote(true, sondage_.VoteEnCours);
}

void EditeurVotes::Continuer_Click() {
    if (EcritAvecVote("1")) sondage_.VoteEnCours = true;
    bouton_.EtatVote(true, sondage_.VoteEnCours);
}

void EditeurVotes::FermerSansValider_Click() {
    if (remplacement_) {
        remplacement_ = false;
        try {
            Transaction t(base_);
            base_.Execute("DELETE FROM Votants");
            base_.Execute("DELETE FROM Objetduvote");
            t.Valide();
        } catch (const ErreurBase& e) {
            dialogues_.MsgBox("Erreur ! L'ancien vote n'a pas pu être supprimé de Votes.mdb ("_cp + e.what() + ")."_cp,
                              vbCritical + vbOKOnly, "Erreur !");
        }
    }
    if (EcritAvecVote("0")) sondage_.VoteEnCours = false;
    bouton_.EtatVote(sondage_.LitObjetVote().has_value(), sondage_.VoteEnCours);
}

} // namespace zq
