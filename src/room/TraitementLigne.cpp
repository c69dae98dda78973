#include "room/TraitementLigne.h"

#include "core/Ini.h"
#include "core/Texte.h"
#include "platform/Cp1252.h"
#include "room/Attachement.h"

#include <algorithm>
#include <cstring>

namespace zq {
namespace {

bool CommencePar(const std::string& s, const std::string& debut) { return s.compare(0, debut.size(), debut) == 0; }

} // namespace

const std::string& PriveFrancais() {
    static const std::string texte = "Message privé de "_cp;
    return texte;
}

const std::string& RefusStatut() {
    static const std::string texte = "Opération impossible. Votre statut est"_cp;
    return texte;
}

namespace {

// How rare a byte is in room text: the search anchors on the rarest byte of what it looks for.
int Rarete(unsigned char c) {
    static constexpr std::string_view frequentes = "ESAINTRULODCMPVQFBGHJXYZKW"; // most frequent first
    if (c == ' ') return 0;
    const auto pos = frequentes.find(static_cast<char>(MajusculeCp1252(c)));
    if (pos != std::string_view::npos) return 1 + static_cast<int>(pos);
    return 100;
}

// The last position in [debut, fin) that holds one of the two bytes, or npos.
class RechercheArriere {
public:
    RechercheArriere(std::string_view texte, char a, char b) : texte_(texte), a_(a), b_(b) {}
    std::size_t Precedente(std::size_t debut, std::size_t fin) {
        if (fin <= debut) return std::string_view::npos;
        // Each byte's last position is kept until it is consumed, so the text is read about once per byte.
        // fin only decreases: a byte once found absent stays absent.
        if (posA_ == kInconnue || (posA_ != std::string_view::npos && posA_ >= fin)) posA_ = Cherche(a_, debut, fin);
        if (a_ == b_) return posA_;
        if (posB_ == kInconnue || (posB_ != std::string_view::npos && posB_ >= fin)) posB_ = Cherche(b_, debut, fin);
        if (posA_ == std::string_view::npos) return posB_;
        if (posB_ == std::string_view::npos) return posA_;
        return std::max(posA_, posB_);
    }

private:
    static constexpr std::size_t kInconnue = std::string_view::npos - 1;
    std::size_t Cherche(char c, std::size_t debut, std::size_t fin) const {
        const void* p = ::memrchr(texte_.data() + debut, c, fin - debut);
        return p ? static_cast<std::size_t>(static_cast<const char*>(p) - texte_.data()) : std::string_view::npos;
    }
    std::string_view texte_;
    char a_, b_;
    std::size_t posA_ = kInconnue, posB_ = kInconnue;
};

} // namespace

bool ContientSansCasse(std::string_view texte, std::string_view cherche) {
    if (cherche.empty()) return true;
    if (cherche.size() > texte.size()) return false;
    std::size_t ancre = 0;
    for (std::size_t k = 1; k < cherche.size(); ++k)
        if (Rarete(static_cast<unsigned char>(cherche[k])) > Rarete(static_cast<unsigned char>(cherche[ancre])))
            ancre = k;
    const auto c = static_cast<unsigned char>(cherche[ancre]);
    RechercheArriere recherche(texte, static_cast<char>(MajusculeCp1252(c)), static_cast<char>(MinusculeCp1252(c)));
    const std::size_t dernier = texte.size() - cherche.size(); // last possible start
    std::size_t limite = dernier + ancre + 1;                  // the anchor is searched in [ancre, limite)
    for (;;) {
        const std::size_t pos = recherche.Precedente(ancre, limite);
        if (pos == std::string_view::npos) return false;
        if (EgalSansCasseCp1252(texte.substr(pos - ancre, cherche.size()), cherche)) return true;
        limite = pos;
    }
}

bool QueDesLettresDansMot(const std::string& mot) {
    for (const char c : UCase(mot)) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 64 || u > 90) return false;
    }
    return true;
}

TraitementLigne::TraitementLigne(const EtatSalle& etat, ReglagesSalle& reglages, Historique& historique,
                                 Aiguillage& aiguillage)
    : etat_(etat), reglages_(reglages), historique_(historique), aig_(aiguillage) {}

void TraitementLigne::traiteligne(const std::string& ligne) {
    LigneSalle l;
    l.brute = ligne;
    l.ligne = ligne;
    Traite(l);
}

void TraitementLigne::Traite(LigneSalle& l) {
    std::string& ligne = l.ligne;
    l.EstMsgPrive = false;

    // Continuation of a long message.
    if (Left(ligne, 1) == " ") return;
    ligne = RTrim(ligne);
    if (ContientSansCasse(ligne, "Quitte la salle") || ContientSansCasse(ligne, "Quit:")) return;

    // The line as the platform began it, for the tests of its own markers: only a leading
    // "(HH:MM) " stamp is taken off, so nothing a user writes can move a marker to the front.
    const std::string debut = SansHorodatage(ligne);

    // Time stamp: the first bracketed part holding ":" and the character after it, wherever it is.
    if (const long p = InStr(ligne, "("), q = InStr(ligne, ")"); p > 0 && q > p) {
        const std::string marque = Mid(ligne, p, q - p + 2);
        if (InStr(marque, ":")) {
            ligne = Replace(ligne, marque, "");
            l.PosDeuxPoints = InStr(ligne, ":");
        }
    }
    const auto marqueDePlateforme = [&](const std::string& m) {
        return CommencePar(debut, m) && CommencePar(ligne, m);
    };

    // The robot's own lines and every line that names it.
    if (!etat_.PseudoRobot.empty() && ContientSansCasse(ligne, etat_.PseudoRobot)) return;

    if (reglages_.AvecHistorique && InStr(ligne, ":")) historique_.Ecrit(ligne);

    if (CommencePar(ligne, RefusStatut())) {
        // The robot lacks the platform status its orders need.
        reglages_.AvecQuestionInterdite = false;
        const bool enregistree = ecrini("QuestionInterdite", "0");
        aig_.refus->QuestionInterditeCoupee();
        // Off for this run even when the file keeps them on: told once, since every later
        // refusal cuts them again and fails the same way.
        if (!aig_.refus->CoupeModerationParticipative() || !enregistree) {
            if (!coupureSignalee_) aig_.refus->CoupureNonEnregistree();
            coupureSignalee_ = true;
        }
    }

    static const std::string motsMelanges = "Mots mélangés"_cp;
    if (ContientSansCasse(ligne, motsMelanges)) return;

    if (marqueDePlateforme(kPriveAnglais)) {
        l.LigneCourante = ligne;
        ligne = Mid(ligne, 22);
        l.PosDeuxPoints = InStr(ligne, ":");
        l.PseudoCourant = Left(ligne, l.PosDeuxPoints - 1);
        l.TexteMessage = Trim(Replace(Mid(ligne, l.PosDeuxPoints + 2), "\"", ""));
        // A private message names its sender before a ":".
        if (l.PseudoCourant.empty()) return;
        if (InStrTexte(l.TexteMessage, "*Salueur*")) {
            aig_.salueur->SynchroSalueur(ligne, l.PseudoCourant);
            return;
        }
        l.EstMsgPrive = true;
    } else if (marqueDePlateforme(PriveFrancais())) {
        l.LigneCourante = ligne;
        ligne = Mid(ligne, 18);
        l.PosDeuxPoints = InStr(ligne, ":");
        l.PseudoCourant = Left(ligne, l.PosDeuxPoints - 1);
        l.TexteMessage = RTrim(Replace(Replace(Trim(Mid(ligne, l.PosDeuxPoints + 1)), "\"", ""), ":", ""));
        l.EstMsgPrive = true;
        if (l.PseudoCourant.empty()) return;
        if (InStrTexte(l.TexteMessage, "*Salueur*")) {
            aig_.salueur->SynchroSalueur(ligne, l.PseudoCourant);
            return;
        }
    }

    // The greeter's control challenge, only from the greeter that shook hands.
    const std::string texte = Trim(l.TexteMessage);
    if (l.EstMsgPrive && Left(texte, 2) == "%C") {
        const std::string salueur = aig_.salueur->PseudoSalueur();
        if (!salueur.empty() && l.PseudoCourant == salueur) {
            aig_.salueur->SynchroCTRLSalueur(texte, l.PseudoCourant);
            return;
        }
    }

    aig_.ordres->ReponsesAmis(l);

    if (l.EstMsgPrive) {
        aig_.salueur->RequeteNiveau(l.TexteMessage, l.PseudoCourant);
        if (aig_.ordres->OrdresModeration(l)) return;
    }

    l.PosDeuxPoints = InStr(ligne, ":");
    if (l.PosDeuxPoints == 0) return;

    // Only the platform's own join line; a private message is never a join.
    if (!l.EstMsgPrive && (marqueDePlateforme(kEntreeAnglaise) || marqueDePlateforme(kEntreeFrancaise))) {
        aig_.accueil->TraiteEntree(ligne);
        return;
    }

    if (l.EstMsgPrive) {
        l.PseudoCourant = Left(ligne, l.PosDeuxPoints - 1);
        l.TexteMessage = Replace(Trim(Mid(ligne, l.PosDeuxPoints + 2)), "\"", "");
    } else {
        // The two characters before the ":" are the client's, not the nickname's.
        l.PseudoCourant = Left(ligne, l.PosDeuxPoints - 3);
        l.TexteMessage = Trim(Mid(ligne, l.PosDeuxPoints + 2));
    }
    l.TexteMessage = RTrim(l.TexteMessage);
    // A ":" too near the start leaves nobody to answer.
    if (l.PseudoCourant.empty()) return;
    if (!l.EstMsgPrive) aig_.salueur->RequeteNiveau(l.TexteMessage, l.PseudoCourant);

    if (Right(l.TexteMessage, 6) == ", vote") {
        aig_.vote->TraiteVote(l.TexteMessage, l.PseudoCourant, l.EstMsgPrive);
        return;
    }

    l.TexteMessage = Trim(l.TexteMessage);
    if (!etat_.PrefixeCommande.empty() && Left(l.TexteMessage, 1) == etat_.PrefixeCommande)
        aig_.commandes->traitecommande(l.TexteMessage, l.PseudoCourant, l);

    Reponses(l);
}

// Answers are taken alike from public and private messages; one line may reach several checkers.
void TraitementLigne::Reponses(const LigneSalle& l) {
    const std::string& texte = l.TexteMessage;
    const std::string& pseudo = l.PseudoCourant;

    if ((aig_.qcm->QcmEnCours() || aig_.qcm->QcmPersoEnCours()) && Len(texte) == 1 && pseudo != DernierRepondantQcm) {
        const std::string lettre = UCase(texte);
        if (lettre >= "A" && lettre <= "E") {
            DernierRepondantQcm = pseudo;
            aig_.qcm->traitementqcm(lettre, pseudo);
        }
    }
    if (aig_.quiz->QuizEnCours() || aig_.quiz->QuizPersoEnCours()) aig_.quiz->Traitementquiz(texte, pseudo);
    if (aig_.fouras->FourasEnCours() && aig_.fouras->EnigmePosee() && !aig_.fouras->EnigmeTrouvee())
        aig_.fouras->TraitementFouras(texte, pseudo);
    if (aig_.mots->MotsEnCours() && aig_.mots->MotPose() && !aig_.mots->MotTrouve())
        aig_.mots->TraitementMotsMel(texte, pseudo);
    if ((texte == "0" || (Val(texte) != 0 && aig_.maths->MathsEnCours())) && aig_.maths->MathsPosee() &&
        !aig_.maths->MathsTrouvee())
        aig_.maths->TraitementMaths(texte, pseudo);
    if (aig_.motus->MotusMotEnJeu() && !aig_.motus->MotusTrouve() && Len(texte) == aig_.motus->LongueurMotus() &&
        SansChiffre(texte) && InStr(texte, " ") == 0 && QueDesLettresDansMot(texte))
        aig_.motus->TraitementMotus(texte, pseudo);
}

} // namespace zq
