/*
 * Recognises the staff's private moderation orders, written "<target>, <order>" with an optional
 * reason after kick, ban and punish, and turns them into room commands. TraiteOrdre tries the
 * order table in its fixed order and hands the first match to Execute. Execute extracts the target
 * and reason, checks the requester's rights level, and turns kick and punish aimed at the robot
 * back on the requester. It then sends the commands with short pauses and writes a log line. The
 * "bleu" order records CibleBleu, DemandeurBleu and ReponseAmiFaite, which ReponsesAmis reads
 * against the platform's answer to "/addfriend".
 */
#include "room/OrdresModeration.h"

#include "core/Texte.h"
#include "platform/Cp1252.h"

#include <array>

namespace zq {

namespace {

// With FinExacte and FinSansCasse nothing may follow the order word; only Contient orders leave
// room for a reason.
enum class Forme {
    FinExacte,    // the text ends with ", <order>", same case
    FinSansCasse, // the same, any case
    Contient,     // ", <order>" anywhere, any case, so that a reason may follow
};

enum class Action {
    Matequi,
    Mateparqui,
    Bleu,
    Blocmic,
    Addniv1,
    Delniv1,
    Delniv2,
    Addniv2,
    Swmic,
    Noir,
    Copy,
    Msg,
    Kick,
    Ban1,
    Ban2,
    Puni,
    Depuni
};

// True when s begins with debut as EgalTexte compares them; the prefix taken is as long as debut.
bool CommenceParSansCasse(const std::string& s, const std::string& debut) {
    return EgalTexte(Left(s, Len(debut)), debut);
}

} // namespace

// One row of the order table. A requester whose rights level number is above niveauMax is refused,
// so 1 admits owners only and 2 admits owners and operators.
struct OrdresModerationPrives::Ordre {
    const char* mot;
    Forme forme;
    int niveauMax; // highest rights level allowed; 3 lets everybody
    Action action;
    const char* libelle; // of the log line (UTF-8 source); nullptr: no log line
};

namespace {

using O = OrdresModerationPrives::Ordre;

// In the order they are tested; the first that matches is the order of the line.
const std::array<O, 17>& TableOrdres() {
    // FinExacte orders are tried before Contient ones, so "bob, kick spam, noir" ends with ",
    // noir" and is a noir order although it also contains ", kick".
    static const std::array<O, 17> table{{
        {"matequi", Forme::FinExacte, 2, Action::Matequi, " - regarde qui"},
        {"mateparqui", Forme::FinExacte, 2, Action::Mateparqui, " - regardé par qui"},
        {"bleu", Forme::FinExacte, 2, Action::Bleu, " - mis en bleu"},
        {"blocmic", Forme::FinExacte, 2, Action::Blocmic, " - micro bloqué"},
        {"addniv1", Forme::FinExacte, 1, Action::Addniv1, nullptr},
        {"delniv1", Forme::FinExacte, 1, Action::Delniv1, nullptr},
        {"delniv2", Forme::FinExacte, 1, Action::Delniv2, nullptr},
        {"addniv2", Forme::FinExacte, 1, Action::Addniv2, nullptr},
        {"swmic", Forme::FinExacte, 2, Action::Swmic, " - switch micro"},
        {"noir", Forme::FinExacte, 2, Action::Noir, " - mis en noir"},
        {"copy", Forme::FinSansCasse, 3, Action::Copy, nullptr},
        {"msg", Forme::FinSansCasse, 1, Action::Msg, nullptr},
        {"kick", Forme::Contient, 2, Action::Kick, " - kické "},
        {"ban1", Forme::Contient, 1, Action::Ban1, " - banni un mois"},
        {"ban2", Forme::Contient, 1, Action::Ban2, " - banni définitif"},
        {"puni", Forme::Contient, 2, Action::Puni, " - puni"},
        {"depuni", Forme::Contient, 2, Action::Depuni, " - dépuni"},
    }};
    return table;
}

// Builds ", <word>" and tests it as an exact-case suffix, a suffix in any case, or anywhere,
// InStrTexte giving a 1-based position and 0 when absent.
bool Correspond(const O& ordre, const std::string& texte) {
    const std::string marque = std::string(", ") + ordre.mot;
    switch (ordre.forme) {
    case Forme::FinExacte: return Right(texte, Len(marque)) == marque;
    case Forme::FinSansCasse: return EgalTexte(Right(texte, Len(marque)), marque);
    case Forme::Contient: return InStrTexte(texte, marque) > 0;
    }
    return false;
}

// Only these four take a reason after the order word; depuni never does.
bool AvecRaison(Action a) { return a == Action::Kick || a == Action::Ban1 || a == Action::Ban2 || a == Action::Puni; }

} // namespace

OrdresModerationPrives::OrdresModerationPrives(SortieSalle& sortie, Sommeil& sommeil, Droits& droits,
                                               const TextesLangue& textes, const EtatSalle& etat,
                                               JournalModeration& journal, RelaisStaff& relais)
    : sortie_(sortie), sommeil_(sommeil), droits_(droits), textes_(textes), etat_(etat), journal_(journal),
      relais_(relais) {}

// Only the platform's own answer counts: it begins its line, where a user's line begins with a nickname.
void OrdresModerationPrives::ReponsesAmis(const LigneSalle& l) {
    const std::string& ligne = l.ligne;
    const bool ajoute = CommenceParSansCasse(ligne, "Nouvel ami ajouté"_cp) ||
                        CommenceParSansCasse(ligne, "New friend added successfully");
    // Congratulates the last "bleu" target once: the flag is reset only by the next bleu order, so
    // a repeated platform line is not answered twice.
    if (ajoute && !ReponseAmiFaite && !CibleBleu.empty()) {
        sortie_.EnvoiTexteSalon("(Y) " + CibleBleu +
                                ", félicitations tu fais maintenant partie des amis de la room ! Fais F5 et reviens "
                                "en bleu stp (y)"_cp);
        ReponseAmiFaite = true;
    }
    const bool deja = CommenceParSansCasse(ligne, "Utilisateur déjà enregistré"_cp) ||
                      CommenceParSansCasse(ligne, "User is already exists");
    // Tells the requester rather than the target, and sets the flag so that a later "added" line
    // no longer congratulates.
    if (deja && !DemandeurBleu.empty()) {
        sortie_.EnvoiMessagePrive(DemandeurBleu,
                                  "(st) , " + CibleBleu + " est déjà en bleu , il doit juste faire F5 ! (st)"_cp);
        ReponseAmiFaite = true;
    }
}

bool OrdresModerationPrives::OrdresModeration(const LigneSalle& l) {
    return TraiteOrdre(Trim(l.TexteMessage), l.PseudoCourant, l.EstMsgPrive);
}

// Returns true as soon as an order word matches, even when Execute then refuses it for rights.
bool OrdresModerationPrives::TraiteOrdre(const std::string& texte, const std::string& demandeur, bool EstMsgPrive) {
    if (!EstMsgPrive) return false;
    for (const O& ordre : TableOrdres()) {
        if (!Correspond(ordre, texte)) continue;
        Execute(ordre, texte, demandeur);
        return true;
    }
    return false;
}

void OrdresModerationPrives::Salon(const std::string& ligne, int pauseMs) {
    sortie_.EnvoiTexteSalon(ligne);
    if (pauseMs > 0) sommeil_.Dors(pauseMs);
}

void OrdresModerationPrives::Execute(const O& ordre, const std::string& texte, const std::string& demandeur) {
    // The target is the trimmed text before the first ", <word>": in "Bob , kick spam" the marker
    // is at 5, Left keeps "Bob " and Trim gives "Bob".
    const std::string cible = Trim(Left(texte, InStrTexte(texte, std::string(", ") + ordre.mot) - 1));
    std::string raison;
    // The reason starts seven characters after the target: ", " plus a four-letter word plus one
    // blank. "Bob, kick spam" has 14 characters, 14 > 3 + 6, and Right(14 - 3 - 7) gives "spam";
    // "Bob, kick" (9, not above 9) has none.
    if (AvecRaison(ordre.action) && Len(texte) > Len(cible) + 6) raison = Right(texte, Len(texte) - Len(cible) - 7);

    // Refused before any command is sent or logged, with the language text T(1).
    if (droits_.NiveauDroits(demandeur) > ordre.niveauMax) {
        sortie_.EnvoiMessagePrive(demandeur, textes_.T(1) + " !");
        return;
    }

    // An order against the robot itself is turned against whoever gave it.
    const bool contreRobot = !etat_.PseudoRobot.empty() && UCase(cible) == UCase(etat_.PseudoRobot);
    // Only kick and punish are turned back; any other order against the robot runs as given.
    if (contreRobot && ordre.action == Action::Kick) {
        sortie_.EnvoiTexteSalon("/kick " + demandeur + " " + "ca t'apprendra à me kicker !"_cp);
        return;
    }
    if (contreRobot && ordre.action == Action::Puni) {
        sortie_.EnvoiTexteSalon("/punish " + demandeur + " " + "ca t'apprendra à me punir !"_cp);
        return;
    }

    switch (ordre.action) {
    case Action::Matequi:
        Salon("/watchlist " + cible, 500);
        relais_.matequi(demandeur, cible);
        break;
    case Action::Mateparqui:
        Salon("/whowatching " + cible, 500);
        relais_.mateparqui(demandeur, cible);
        break;
    // Records target and requester for ReponsesAmis and rearms the congratulation before the
    // platform can answer.
    case Action::Bleu:
        sortie_.EnvoiTexteSalon("/addfriend " + cible);
        CibleBleu = cible;
        ReponseAmiFaite = false;
        DemandeurBleu = demandeur;
        sommeil_.Dors(500);
        break;
    case Action::Blocmic: Salon("/blockmic " + cible, 500); break;
    case Action::Addniv1:
    case Action::Delniv1:
    case Action::Delniv2:
    case Action::Addniv2: OrdreNiveau(ordre, cible, demandeur); break;
    // The microphone is blocked, then unblocked 1.5 seconds later.
    case Action::Swmic:
        Salon("/blockmic " + cible, 1500);
        Salon("/unblockmic " + cible, 500);
        break;
    case Action::Noir: Salon("/oplist remove " + cible, 0); break;
    // Repeats the text without its trailing ", copy" (six characters): "salut, copy" gives " :D
    // salut :D". Msg drops ", msg" (five) the same way.
    case Action::Copy: Salon(" :D " + Left(texte, Len(texte) - 6) + " :D", 300); break;
    case Action::Msg: Salon(Left(texte, Len(texte) - 5), 300); break;
    case Action::Kick: Salon("/kick " + cible + " " + raison, 300); break;
    // A kick follows the ban only when a reason was given.
    case Action::Ban1:
        Salon("/banlist add deny nick " + cible + " expire month", 500);
        if (!raison.empty()) Salon("/kick " + cible + " " + raison, 300);
        break;
    case Action::Ban2:
        Salon("/banlist add deny nick " + cible + " no-expire", 300);
        if (!raison.empty()) Salon("/kick " + cible + " " + raison, 300);
        break;
    case Action::Puni: Salon("/punish " + cible + " " + raison, 300); break;
    case Action::Depuni: Salon("/unpunish " + cible, 300); break;
    }

    // Orders with a null libelle write no log line. The label, UTF-8 in the source, is converted
    // to cp1252; kick's label ends in a blank and gets the reason.
    if (ordre.libelle) {
        std::string libelle = Utf8VersCp1252(ordre.libelle);
        if (ordre.action == Action::Kick) libelle += raison;
        journal_.Ecrit(demandeur, cible, libelle);
    }
}

// addniv1/delniv1 work on the owners list (level 1), addniv2/delniv2 on the operators list (level
// 2); every outcome is answered to the requester in private.
void OrdresModerationPrives::OrdreNiveau(const O& ordre, const std::string& cible, const std::string& demandeur) {
    const bool owner = ordre.action == Action::Addniv1 || ordre.action == Action::Delniv1;
    const NiveauListe liste = owner ? NiveauListe::Owners : NiveauListe::Oprs;
    const std::string n = owner ? "1" : "2";
    std::string reponse;
    if (cible.empty()) {
        reponse = "Erreur ! Pseudo vide ou invalide !";
    } else if (ordre.action == Action::Addniv1 || ordre.action == Action::Addniv2) {
        switch (droits_.Ajoute(liste, cible)) {
        case ResultatAjout::Ajoute:
            reponse = " :-)OK, le pseudo " + cible + " a été ajouté en niveau "_cp + n + " :-)";
            break;
        case ResultatAjout::DejaDansListe: reponse = "Erreur ! Ce pseudo est déjà en niveau "_cp + n + " !"; break;
        case ResultatAjout::Invalide: reponse = "Erreur ! Pseudo vide ou invalide !"; break;
        // A full list and a failed write give the same answer.
        case ResultatAjout::ListePleine:
        case ResultatAjout::EchecEcriture:
            reponse = "Erreur ! Le pseudo " + cible + " n'a pas pu être ajouté en niveau "_cp + n + " !";
            break;
        }
    } else if (droits_.Retire(liste, cible)) {
        reponse = " :-)OK, le pseudo " + cible + " a été supprimé du niveau "_cp + n + " :-)";
    } else {
        reponse = "Erreur ! Ce pseudo n'est pas ou plus en niveau " + n + " !";
    }
    sortie_.EnvoiMessagePrive(demandeur, reponse);
}

} // namespace zq
