/*
 * Runs the mixed words on a one-second clock. AnagOn loads words.txt through PrepareMots, and each
 * tick counts towards the period. EnvoiMotMelange then picks the next entry, mixes each word of
 * its answer and shows it with its clue. TraitementMotsMel credits the first matching message and
 * starts a waiting phase before the next word.
 */
#include "games/MotsMeles.h"

#include "core/Texte.h"
#include "platform/Fichiers.h"
#include "room/Langue.h"
#include "room/SortieSalle.h"

#include <algorithm>

namespace zq {

MotsMeles::MotsMeles(LiensJeux liens, const ReglagesMiniJeux& reglages, Aleatoire& aleatoire)
    : liens_(liens), reglages_(reglages), aleatoire_(aleatoire), mots_(liens.minuteries.Cree(1000)) {
    mots_->SurTick([this] { mots_Timer(); });
}

std::string MotsMeles::Fichier() { return CheminAppli() + "/words.txt"; }

void MotsMeles::mots_Timer() {
    ++CompteurMots;
    if (CompteurMots > reglages_.PeriodeMots && !MotEnAttente) EnvoiMotMelange();
    if (MotEnAttente) {
        ++AttenteMot;
        // The counter keeps running through the wait. With period 60 it reaches 121 when the 61
        // waiting ticks end, so the next tick shows a word.
        if (AttenteMot > reglages_.PeriodeMots) MotEnAttente = false;
    }
}

bool MotsMeles::PrepareMots() {
    ListeMots.assign(1, EntreeMot{});
    NbMots = 0;
    const auto contenu = LitFichier(Fichier());
    if (!contenu) return false;
    for (const auto& ligne : LignesDuTexte(*contenu)) {
        const long barre = InStr(ligne, "|");
        // Lines without "|" are skipped. "animal|chat" gives the clue "animal" and the answer
        // "chat", split around the bar at position 7, counted from 1.
        if (barre == 0) continue;
        ListeMots.push_back({Left(ligne, barre - 1), Mid(ligne, barre + 1)});
    }
    NbMots = static_cast<int>(ListeMots.size()) - 1;
    if (NbMots == 0) return false;
    // Below SeuilOrdreFichier entries a random order table is built; the starting index is random
    // either way.
    if (NbMots < SeuilOrdreFichier) aleatoire_.MelangeTableauMots(NbMots);
    IndexMot = aleatoire_.NombreAleatoire(NbMots);
    return true;
}

std::string MotsMeles::CreeMelangeMot(const std::string& mot) {
    const long n = Len(mot);
    if (n <= 1) return mot;
    // Two letters are swapped: "ab" becomes "ba".
    if (n == 2) return Right(mot, 1) + Left(mot, 1);
    aleatoire_.MelangeLettres(static_cast<int>(n));
    std::string melange;
    // Each position 1..n takes the letter of the word whose number OrdreLettres holds at that
    // position.
    for (long i = 1; i <= n; ++i) melange += Mid(mot, aleatoire_.OrdreLettres[static_cast<std::size_t>(i)], 1);
    return melange;
}

int MotsMeles::CompteMots(const std::string& texte) {
    // One more than the number of spaces: "le chat" counts 2.
    return static_cast<int>(std::count(texte.begin(), texte.end(), ' ')) + 1;
}

void MotsMeles::EnvoiMotMelange() {
    // A failed reload leaves no entry to show.
    if (NbMots == 0) return;
    ++IndexMot;
    if (IndexMot > NbMots) IndexMot = 1;
    // With a random order table, IndexMot is a position in that table rather than an entry number.
    const int n = NbMots < SeuilOrdreFichier ? aleatoire_.OrdreMots[static_cast<std::size_t>(IndexMot)] : IndexMot;
    const EntreeMot& entree = ListeMots[static_cast<std::size_t>(n)];
    MotMelange = entree.Reponse;
    std::string affiche;
    if (CompteMots(MotMelange) == 1) {
        affiche = CreeMelangeMot(MotMelange);
    } else {
        std::vector<std::string> mots;
        // Each word of a multi-word answer is mixed on its own, and the spaces stay where they
        // were.
        for (const auto& mot : Split(MotMelange, " ")) mots.push_back(CreeMelangeMot(mot));
        affiche = Join(mots, " ");
    }
    MotMelangeAffiche = affiche;
    // An entry whose display is too long or holds "|" is skipped. With period 60 the counter goes
    // to 57, so another word is tried on the fourth tick.
    if (Len(affiche) <= 40 && InStr(affiche, "|") == 0 && Len(entree.Indice) <= 30 && InStr(entree.Indice, "|") == 0) {
        liens_.sortie.AjouteFileEnvoi(liens_.textes.T(35) + " : " + entree.Indice + " : " + affiche);
        MotPose_ = true;
        MotTrouve_ = false;
        CompteurMots = 0;
    } else {
        MotPose_ = false;
        CompteurMots = reglages_.PeriodeMots - 3;
    }
}

void MotsMeles::TraitementMotsMel(const std::string& texte, const std::string& pseudo) {
    MotTrouve_ = false;
    // Compared through EgalTexte with the whole answer, not with the mixed display.
    if (texte.empty() || !EgalTexte(texte, MotMelange)) return;
    MotTrouve_ = true;
    CrediteBonneReponse(liens_, pseudo, 1, "(*) " + liens_.textes.T(35) + " : " + texte + " (y) ", liens_.textes.Q(5));
    MotPose_ = false;
    CompteurMots = reglages_.PeriodeMots;
    MotEnAttente = true;
    AttenteMot = 0;
}

void MotsMeles::AnagOn(const std::string& pseudo) {
    const auto& textes = liens_.textes;
    if (MotsEnCours_) {
        liens_.sortie.EnvoiMessagePrive(pseudo, textes.T(36) + " !");
        return;
    }
    // The file is read again at every start.
    if (!PrepareMots()) {
        liens_.sortie.EnvoiTexteSalon("Le fichier words.txt n'est pas au bon format ! ou inexistant !");
        return;
    }
    MotsEnCours_ = true;
    CompteurMots = reglages_.PeriodeMots;
    mots_->SetEnabled(true);
    liens_.sortie.AjouteFileEnvoi(pseudo + " " + textes.T(37) + ".");
}

void MotsMeles::AnagOff(const std::string& pseudo) {
    const auto& textes = liens_.textes;
    if (!MotsEnCours_) {
        liens_.sortie.EnvoiMessagePrive(pseudo, textes.T(38) + " !");
        return;
    }
    MotsEnCours_ = false;
    mots_->SetEnabled(false);
    liens_.sortie.AjouteFileEnvoi(pseudo + " " + textes.T(39) + ".");
}

void MotsMeles::Suspend() { mots_->SetEnabled(false); }

void MotsMeles::Reprend(bool relance) {
    if (!MotsEnCours_) return;
    mots_->SetEnabled(true);
    if (!relance) return;
    // Period 60 gives 58, so the next word comes on the third tick after the resume.
    CompteurMots = reglages_.PeriodeMots - 2;
    MotEnAttente = false;
}

std::string MotsMeles::QuestionOuverte() const {
    if (!MotsEnCours_ || !MotPose_ || MotTrouve_) return {};
    return "\r\n" + liens_.textes.T(35) + " : " + MotMelangeAffiche + "\r\n";
}

} // namespace zq
