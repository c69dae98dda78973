/*
 * Runs a poll kept in a database: Objetduvote holds the question and up to five answers, and
 * Votants one row per voter, found by CleDuPseudo of the nickname. Each command but the entry
 * invitation checks VoteEnCours and answers in private. Choix and Voir reread the question each
 * time. A database error (ErreurBase) ends the command without an answer, so the robot keeps
 * running.
 */
#include "room/Sondage.h"

#include "core/Texte.h"
#include "platform/BaseDonnees.h"
#include "platform/Cp1252.h"
#include "room/SortieSalle.h"

namespace zq {

namespace {

// Only the row with the smallest Id is the poll.
const char* const kSqlObjet =
    "SELECT Question, Reponse1, Reponse2, Reponse3, Reponse4, Reponse5 FROM Objetduvote ORDER BY Id LIMIT 1";
const char* const kSqlVotant = "SELECT DateVote, HeureVote, choix FROM Votants WHERE PseudoCle = ?1";
const char* const kSqlAjoute =
    "INSERT INTO Votants(Pseudo, PseudoCle, DateVote, HeureVote, choix) VALUES(?1, ?2, ?3, ?4, ?5)";
// One count per stored choice; a choice nobody took has no row.
const char* const kSqlComptes = "SELECT choix, COUNT(*) FROM Votants GROUP BY choix";

const std::string kCrLf = "\r\n";

} // namespace

Sondage::Sondage(BaseDonnees& BaseVotes, SortieSalle& sortie, Services& services)
    : BaseVotes_(BaseVotes), sortie_(sortie), services_(services) {}

// Answers 1 and 2 are always listed, 3 to 5 only when not empty: with three answers the text has
// four lines.
std::string Sondage::ConstruitTexteVote(const ObjetVote& objet) {
    std::string texte = "Vote en cours : " + objet.Question + kCrLf + "1: " + objet.Reponse[1] + kCrLf +
                        "2: " + objet.Reponse[2] + kCrLf;
    for (std::size_t k = 3; k <= 5; ++k)
        if (!objet.Reponse[k].empty()) texte += Str(static_cast<long>(k)) + ": " + objet.Reponse[k] + kCrLf;
    return texte;
}

// A query error is treated like an empty table; Reponse[0] stays unused.
std::optional<ObjetVote> Sondage::LitObjetVote() {
    try {
        const auto ligne = BaseVotes_.PremiereLigne(kSqlObjet);
        if (!ligne) return std::nullopt;
        ObjetVote objet;
        objet.Question = ligne->Texte(0);
        for (std::size_t k = 1; k <= 5; ++k) objet.Reponse[k] = ligne->Texte(k);
        return objet;
    } catch (const ErreurBase&) {
        return std::nullopt;
    }
}

// Not caught here: each caller catches ErreurBase.
std::optional<Sondage::VoteEnregistre> Sondage::ChercheVotant(const std::string& pseudo) {
    const auto ligne = BaseVotes_.PremiereLigne(kSqlVotant, {CleDuPseudo(pseudo)});
    if (!ligne) return std::nullopt;
    return VoteEnregistre{ligne->Texte(0), ligne->Texte(1), static_cast<long>(ligne->Entier(2))};
}

void Sondage::PasDeVote(const std::string& pseudo) {
    sortie_.EnvoiMessagePrive(pseudo, "(st) Il n'y a pas de vote en cours, désolé ! (st)"_cp);
}

void Sondage::Vote(const std::string& pseudo) {
    if (!VoteEnCours) {
        PasDeVote(pseudo);
        return;
    }
    try {
        if (ChercheVotant(pseudo))
            sortie_.EnvoiMessagePrive(pseudo, TexteVote + "Vous vous êtes déjà exprimé sur ce vote."_cp);
        else
            sortie_.EnvoiMessagePrive(pseudo, TexteVote + "Tapez !CHOIXx pour donner votre voix, où x est le numéro "
                                                          "choisi. Exemple: !CHOIX1 ou !CHOIX2 etc.."_cp);
    } catch (const ErreurBase&) {
        return; // an unreadable table answers nothing and leaves the robot running
    }
    // Pauses only after an answer was sent.
    services_.sommeil.Dors(500);
}

void Sondage::Choix(const std::string& pseudo, const std::string& motCle) {
    // A running poll whose record is gone has nothing to vote on.
    const auto objet = VoteEnCours ? LitObjetVote() : std::nullopt;
    if (!objet) {
        PasDeVote(pseudo);
        return;
    }
    try {
        // A second vote is refused with the date, time and choice of the first.
        if (const auto deja = ChercheVotant(pseudo)) {
            sortie_.EnvoiMessagePrive(pseudo, "(st), " + pseudo + "! Vous avez déjà voté le "_cp + deja->DateVote +
                                                  " à "_cp + deja->HeureVote + " pour le choix " + Str(deja->choix) +
                                                  ".");
            services_.sommeil.Dors(500);
            return;
        }
        // The last character gives the choice: "CHOIX12" is choice 2, "CHOIX" or "CHOIXA" none.
        const int n = CInt(Val(Right(motCle, 1)));
        if (n < 1 || n > 5) {
            sortie_.EnvoiMessagePrive(pseudo,
                                      "(st) Erreur ! Syntaxe !CHOIX1 ou !CHOIX2 ou !CHOIX3 ou !CHOIX4 ou !CHOIX5 (st)");
            return;
        }
        // Choices 1 and 2 are accepted even when their answer is empty; 3 to 5 need one.
        if (n >= 3 && objet->Reponse[static_cast<std::size_t>(n)].empty()) {
            sortie_.EnvoiMessagePrive(pseudo, "(st) Ce choix n'est pas proposé, désolé ! (st)"_cp);
            return;
        }
        const QDateTime maintenant = services_.horloge.Maintenant();
        // Date and time are stored as text, the form shown back by the "already voted" answer.
        BaseVotes_.Execute(kSqlAjoute,
                           {pseudo, CleDuPseudo(pseudo), maintenant.date().toString("dd/MM/yyyy").toStdString(),
                            maintenant.time().toString("HH:mm:ss").toStdString(), std::int64_t{n}});
    } catch (const ErreurBase&) {
        return; // nothing recorded, so nothing confirmed
    }
    // Sent only when the insert did not throw.
    sortie_.EnvoiMessagePrive(
        pseudo, "(y) Votre vote a été pris en compte, merci! Tapez !VOIR pour voir les résultats actuels (y)"_cp);
}

void Sondage::Voir(const std::string& pseudo) {
    const auto objet = VoteEnCours ? LitObjetVote() : std::nullopt;
    if (!objet) {
        PasDeVote(pseudo);
        return;
    }
    try {
        if (!ChercheVotant(pseudo)) {
            sortie_.EnvoiMessagePrive(pseudo, "(st), " + pseudo +
                                                  "! Vous devez d'abord voter avant de voir les résultats !!"_cp);
        } else {
            // Indexed by choice with index 0 unused; rows with another choice are ignored, and a
            // choice nobody took stays 0.
            std::array<long, 6> comptes{};
            for (const Ligne& l : BaseVotes_.Lignes(kSqlComptes)) {
                const auto choix = l.Entier(0);
                if (choix >= 1 && choix <= 5) comptes[static_cast<std::size_t>(choix)] = static_cast<long>(l.Entier(1));
            }
            std::string texte = "Résultats pour le moment :"_cp + objet->Question + kCrLf;
            // All five lines are listed, even for answers that are empty.
            for (std::size_t k = 1; k <= 5; ++k)
                texte += Str(static_cast<long>(k)) + ": " + objet->Reponse[k] + " : " + Str(comptes[k]) + kCrLf;
            sortie_.EnvoiMessagePrive(pseudo, texte);
        }
    } catch (const ErreurBase&) {
        return;
    }
    services_.sommeil.Dors(500);
}

// Invites only nicknames with no recorded vote, without looking at VoteEnCours; an unreadable
// table invites nobody.
void Sondage::TraiteEntreeVote(const std::string& pseudo) {
    try {
        if (ChercheVotant(pseudo)) return;
    } catch (const ErreurBase&) {
        return;
    }
    sortie_.EnvoiMessagePrive(pseudo, "(*)" + pseudo +
                                          ", un vote est en cours. Tapez !VOTE pour obtenir l'objet du vote et les "
                                          "indications nécessaires. Merci. (*)"_cp);
    services_.sommeil.Dors(500);
}

} // namespace zq
