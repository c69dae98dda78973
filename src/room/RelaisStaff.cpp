/*
 * Sends a text in private to every operator or owner in turn, and passes the platform's answer to
 * a watch-list order on to the staff member who asked. Both watch-list readers share LitListe,
 * which reads the whole room text. A FormeListe gives it the order marker, the French and English
 * headers and empty-list lines, and the pieces of the reply.
 */
#include "room/RelaisStaff.h"

#include "core/Texte.h"
#include "platform/Cp1252.h"
#include "room/Attachement.h"

namespace zq {

struct RelaisStaff::FormeListe {
    std::string ordre; // ", mateparqui" or ", matequi", after the target
    std::string enteteFr, enteteEn;
    std::string videFr, videEn;
    std::string reponseVide; // with "%" standing for the target
    std::string milieu;
};

namespace {

// A blank line ends the platform's list.
const std::string kFinListe = "\r\n \r\n";

// The first occurrence of motif at or after debut that begins a line of the room text (after an
// optional "(HH:MM) " stamp): only the platform writes there, a user's line begins with a nickname.
long EnDebutDeLigne(const std::string& salle, long debut, const std::string& motif) {
    // Tries each occurrence from debut (1-based, 0 for none). The text between the previous line
    // feed and the hit must be empty or exactly an 8-character stamp such as "(12:05) ".
    for (long h = InStr(debut, salle, motif); h > 0; h = InStr(h + 1, salle, motif)) {
        const long finPrecedente = InStrRev(Left(salle, h - 1), "\n");
        const std::string avant = Mid(salle, finPrecedente + 1, h - finPrecedente - 1);
        if (avant.empty() || (Len(avant) == 8 && HorodatageDeLigne(avant) == avant)) return h;
    }
    return 0;
}

} // namespace

RelaisStaff::RelaisStaff(SortieSalle& sortie, Sommeil& sommeil, const Droits& droits, const TableFenetres& fenetres,
                         const PoigneesChat& poignees)
    : sortie_(sortie), sommeil_(sommeil), droits_(droits), fenetres_(fenetres), poignees_(poignees) {}

void RelaisStaff::EnvoiMsgNIV2(const std::string& texte, const std::string& de) {
    Relaie(droits_.ListeOprs(), texte, de);
}

void RelaisStaff::EnvoiMsgNIV1(const std::string& texte, const std::string& de) {
    Relaie(droits_.ListeOwners(), texte, de);
}

void RelaisStaff::Relaie(const std::string& liste, const std::string& texte, const std::string& de) {
    const std::vector<std::string> noms = Split(liste, "°"_cp);
    // Every name is followed by "°": the last element is always empty.
    for (std::size_t i = 0; i + 1 < noms.size(); ++i) {
        sortie_.EnvoiMessagePrive(noms[i], texte + " (" + de + ")");
        // The pause follows every message, the last one included.
        sommeil_.Dors(1000);
    }
}

void RelaisStaff::mateparqui(const std::string& demandeur, const std::string& cible) {
    static const FormeListe forme{", mateparqui",
                                  "Liste des pseudos qui regardent cet utilisateur:",
                                  "Viewers list:",
                                  "[la liste des pseudos qui regardent cet utilisateur est vide]",
                                  "[viewers list is empty]",
                                  "Personne ne regarde % !",
                                  " est regardé par : "_cp};
    LitListe(forme, demandeur, cible);
}

void RelaisStaff::matequi(const std::string& demandeur, const std::string& cible) {
    static const FormeListe forme{", matequi",
                                  "Liste des utilisateurs regardés:"_cp,
                                  "User watch list:",
                                  "[la liste des utilisateurs regardés est vide]"_cp,
                                  "[watch list is empty]",
                                  "% ne regarde personne.",
                                  " regarde : "};
    LitListe(forme, demandeur, cible);
}

void RelaisStaff::LitListe(const FormeListe& forme, const std::string& demandeur, const std::string& cible) {
    const Hwnd h = poignees_.hWndTexteChat;
    // Reads the whole room text from the chat window at each call.
    const std::string salle = fenetres_.SendMessageLitTexte(h, fenetres_.SendMessageLongueurTexte(h) + 1);

    // The last line naming the target with the order, so answers are looked for only after the
    // most recent request.
    const long p = InStrRev(salle, cible + forme.ordre);
    if (p == 0) return;
    const long fr = EnDebutDeLigne(salle, p, forme.enteteFr);
    const long en = EnDebutDeLigne(salle, p, forme.enteteEn);
    if (fr == 0 && en == 0) return; // the platform has not answered yet

    // An empty-list line anywhere after the order wins over a header.
    if (EnDebutDeLigne(salle, p, forme.videFr) || EnDebutDeLigne(salle, p, forme.videEn)) {
        sortie_.EnvoiMessagePrive(demandeur, Replace(forme.reponseVide, "%", cible));
        return;
    }
    // The French header is used when both are present. The list starts four characters past the
    // header's end: "Viewers list:" at 100 gives 117.
    const long debut = fr ? fr + Len(forme.enteteFr) + 4 : en + Len(forme.enteteEn) + 4;
    const long fin = InStr(debut, salle, kFinListe);
    if (fin == 0) return; // the answer is not complete
    // List lines are joined on one line, "a" and "b" becoming "a - b".
    const std::string liste = Replace(Mid(salle, debut, fin - debut), "\r\n", " - ");
    sortie_.EnvoiMessagePrive(demandeur, cible + forme.milieu + liste);
}

} // namespace zq
