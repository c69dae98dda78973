/*
 * Runs the Motus word game on two one-second clocks. The round clock waits for the first word, and
 * after each found or given-up word it waits TempsEntreDeuxMotus seconds before calling
 * envoiemotus. envoiemotus picks a length and a row, reveals one random letter and resets the
 * per-round letter arrays. TraitementMotus checks each guess against the dictionary column and
 * credits letters newly placed (5) or newly reported misplaced (1). The hint clock reveals a
 * hidden letter after quiet seconds, and once fewer than two letters remain hidden it sets
 * IndicesEpuises so that the round clock gives the answer.
 */
#include "games/Motus.h"

#include "core/Aleatoire.h"
#include "core/Ini.h"
#include "core/Texte.h"
#include "games/Scores.h"
#include "platform/BaseDonnees.h"
#include "platform/Cp1252.h"
#include "platform/SchemaBases.h"
#include "room/SortieSalle.h"
#include "room/TraitementLigne.h"

#include <cmath>

namespace zq {

namespace {

bool LongueurValide(int longueur) { return longueur >= schema::kLongueurMin && longueur <= schema::kLongueurMax; }

// Letter positions are 1-based ints; the cast only changes the type, so k must not be negative.
std::size_t Index(int k) { return static_cast<std::size_t>(k); }

} // namespace

// Neither clock is enabled here: DemarreMotus turns on the round clock and each draw turns on the
// hint clock. The callbacks capture this, and the clocks are owned members destroyed with it.
Motus::Motus(LiensMotus liens)
    : liens_(liens), motus_(liens.jeux.minuteries.Cree(1000)), indice_(liens.jeux.minuteries.Cree(1000)) {
    motus_->SurTick([this] { Motus_Timer(); });
    indice_->SurTick([this] { IndiceMotus_Timer(); });
}

// For 3 the mask is " _ _ _ ", 2L+1 characters, with letter k at zero-based index 2k-1.
std::string Motus::MasqueVide(int longueur) {
    std::string masque = " ";
    for (int k = 0; k < longueur; ++k) masque += "_ ";
    return masque;
}

// Any length other than 6 or 7 lands on NbMotus8, so callers validate the length first.
int& Motus::NbMotus(int longueur) {
    if (longueur == 6) return NbMotus6;
    if (longueur == 7) return NbMotus7;
    return NbMotus8;
}

// With length 6 and letters M (1) and S (4) found, this gives " M _ _ S _ _ ".
std::string Motus::MasqueCourant() const {
    std::string masque = MasqueVide(LongueurMotus_);
    for (int k = 1; k <= LongueurMotus_; ++k)
        if (!LettresDecouvertes[Index(k)].empty()) masque[Index(2 * k - 1)] = LettresDecouvertes[Index(k)][0];
    return masque;
}

// For each length, counts the rows of that length's column in number order until the first end
// marker; rows after the marker are never counted.
void Motus::CompteMotsMotus() {
    for (int longueur = schema::kLongueurMin; longueur <= schema::kLongueurMax; ++longueur) {
        int compte = 0;
        try {
            Requete liste = liens_.BaseMotus.Prepare("SELECT " + std::string(schema::ColonneMotsMotus(longueur)) +
                                                     " FROM motus ORDER BY " + std::string(schema::kColonneNumero));
            while (liste.Suivante() && liste.LigneCourante().Texte(0) != schema::kFinListe) ++compte;
        } catch (const ErreurBase&) {
            compte = 0; // an unreadable list draws no word
        }
        NbMotus(longueur) = compte;
    }
    // Set even when a length failed to read, so DemarreMotus does not count again.
    MotsMotusComptes_ = true;
}

bool Motus::envoiemotus() {
    // Cleared before any draw, so the round clock does not take the new word for a given-up one.
    IndicesEpuises = false;
    // r runs from 1 to 1000: 1-332 gives 6 letters, 333-665 gives 7, 666-998 gives 8, and 999 or
    // 1000 returns false without drawing.
    const int r = static_cast<int>(std::floor(liens_.hasard.Tirage() * 1000)) + 1;
    if (r <= 332) return envoiemotus(6);
    if (r <= 665) return envoiemotus(7);
    if (r <= 998) return envoiemotus(8);
    return false;
}

bool Motus::envoiemotus(int longueur) {
    if (!LongueurValide(longueur)) return false;
    // n = floor(count × draw) + 1 lies in 1..count; with 500 words and 0.4 it is row 201. With a
    // count of 0, n is 1, and the length check below rejects whatever comes back.
    const int n = static_cast<int>(std::floor(NbMotus(longueur) * liens_.hasard.Tirage())) + 1;
    std::string mot;
    try {
        const auto ligne =
            liens_.BaseMotus.PremiereLigne("SELECT " + std::string(schema::ColonneMotsMotus(longueur)) +
                                               " FROM motus WHERE " + std::string(schema::kColonneNumero) + " = ?",
                                           {std::int64_t{n}});
        if (ligne) mot = UCase(ligne->Texte(0));
    } catch (const ErreurBase&) {
        return false;
    }
    // A missing row, the end marker of an empty list or a malformed word gives no round.
    if (Len(mot) != longueur || !QueDesLettresDansMot(mot)) return false;

    MotMotus = mot;
    // p lies in 1..longueur; for p = 3 the letter goes to mask index 5.
    const int p = liens_.aleatoire.NombreAleatoire(longueur);
    std::string masque = MasqueVide(longueur);
    masque[Index(2 * p - 1)] = MotMotus[Index(p - 1)];
    liens_.jeux.sortie.AjouteFileEnvoi("Motus : " + masque + "  proposez un mot de " + std::to_string(longueur) +
                                       " lettres.");
    MasqueMotus = masque;
    MotusMotEnJeu_ = true;
    MotusTrouve_ = false;
    // All eight slots are rewritten, so a 6-letter word keeps no letters from a previous 8-letter
    // one.
    for (int k = 1; k <= LongueurMax; ++k) {
        LettresMotus[Index(k)] = k <= longueur ? Mid(MotMotus, k, 1) : std::string();
        LettresDecouvertes[Index(k)].clear();
    }
    // The revealed letter counts as found, so placing it again scores nothing.
    LettresDecouvertes[Index(p)] = LettresMotus[Index(p)];
    MalPlaceesSignalees.clear();
    CompteurIndiceMotus = 0;
    indice_->SetEnabled(true);
    // Set last; guesses and hints read the length from here.
    LongueurMotus_ = longueur;
    return true;
}

// Looks for any row whose dictionary column for the current length matches, ignoring case. A
// database error counts as not found, so the guess is refused.
bool Motus::DansDictionnaire(const std::string& mot) {
    try {
        return liens_.BaseMotus
            .PremiereLigne("SELECT 1 FROM motus WHERE " + std::string(schema::ColonneDicoMotus(LongueurMotus_)) +
                               " = ? COLLATE NOCASE LIMIT 1",
                           {mot})
            .has_value();
    } catch (const ErreurBase&) {
        return false;
    }
}

void Motus::TraitementMotus(const std::string& texte, const std::string& pseudo) {
    // Stopped, the word stays for the next start but nobody scores on it meanwhile.
    if (!MotusEnCours_) return;
    const int L = LongueurMotus_;
    // The letter arrays hold L letters: anything else is not a guess of this round.
    if (!LongueurValide(L) || Len(texte) != L || !QueDesLettresDansMot(texte)) return;

    auto& sortie = liens_.jeux.sortie;
    // Flips on every guess of the right length, so two consecutive refusals are sent with
    // different spacing.
    liens_.BasculeEspace = !liens_.BasculeEspace;
    liens_.jeux.CompteurInactivite = 0;
    // Accents are removed before the dictionary check and the letter comparisons; the refusal
    // message echoes the raw text.
    const std::string proposition = SansAccents(texte);

    if (!DansDictionnaire(proposition)) {
        sortie.EnvoiTexteSalon(pseudo + ", le mot \"" + texte + "\"" +
                               (liens_.BasculeEspace ? " n'est pas accepté !"_cp : " n'est pas accepté  !"_cp));
        return;
    }

    long points = 0;
    std::string placees;
    for (int k = 1; k <= L; ++k) {
        const std::string lettre = Mid(proposition, k, 1);
        // Word MAISON with M found, guess MARRON: A, O and N are new at their places, giving 15
        // points and "AON"; M was already found and scores nothing.
        if (lettre == LettresMotus[Index(k)] && lettre != LettresDecouvertes[Index(k)]) {
            LettresDecouvertes[Index(k)] = lettre;
            placees += lettre;
            points += 5;
        }
    }

    std::array<std::string, LongueurMax + 1> malPlacee;
    int nbMalPlacees = 0;
    // Each guess letter is matched against every hidden position holding it. The first match adds
    // the letter to MalPlaceesSignalees, which blocks later matches, so each distinct letter
    // scores 1 at most once per round, until the next draw clears the list.
    for (int i = 1; i <= L; ++i) {
        const std::string lettre = Mid(proposition, i, 1);
        for (int j = 1; j <= L; ++j) {
            if (lettre == LettresMotus[Index(j)] && lettre != LettresDecouvertes[Index(j)] &&
                InStr(MalPlaceesSignalees, lettre) == 0) {
                MalPlaceesSignalees += lettre;
                malPlacee[Index(j)] = lettre;
                ++nbMalPlacees;
                ++points;
            }
        }
    }
    std::string malPlacees;
    // Misplaced letters are listed in the order of their answer positions, not their order in the
    // guess.
    for (int j = 1; j <= L; ++j) malPlacees += malPlacee[Index(j)];

    // MasqueCourant already holds this guess's newly placed letters.
    const std::string P = "MOTUS: " + pseudo + " propose " + proposition + ". Réponse : "_cp + MasqueCourant();
    if (points > 0) {
        liens_.jeux.scores.AjouteScoreMotus(pseudo, points);
        const std::string total = std::to_string(liens_.jeux.scores.LitScoreMotus(pseudo));
        std::string ligne = P;
        if (!placees.empty()) ligne += " : Trouvé : "_cp + placees;
        ligne += " : " + pseudo + " - " + total + "pts ";
        if (nbMalPlacees == 1) ligne += "- 1 lettre mal placée : "_cp + malPlacees;
        else if (nbMalPlacees >= 2)
            ligne += "- " + std::to_string(nbMalPlacees) + " lettres mal placées : "_cp + malPlacees;
        sortie.AjouteFileEnvoi(ligne);
        // Only a scoring guess restarts the hint countdown, so hints come after IndiceMotusTousLes
        // seconds without progress.
        CompteurIndiceMotus = 0;
    } else {
        sortie.AjouteFileEnvoi(P + " : rien de nouveau !");
    }

    // The MotusTrouve_ guard announces the pause once; a later identical guess finds nothing new
    // and scores 0.
    if (proposition == MotMotus && !MotusTrouve_) {
        sortie.AjouteFileEnvoi("Prochain Motus dans " + std::to_string(liens_.reglages.TempsEntreDeuxMotus) +
                               " secondes");
        MotusTrouve_ = true;
        // The pause before the next word is counted from this moment.
        CompteurMotus = 0;
        indice_->SetEnabled(false);
    }
    liens_.jeux.CompteurInactivite = 0;
}

void Motus::Motus_Timer() {
    ++CompteurMotus;
    // Before the first word, the draw happens on the sixth tick (counter above 5).
    if (!MotusMotEnJeu_) {
        if (CompteurMotus > 5) {
            CompteurMotus = 0;
            MotusMotEnJeu_ = true;
            MotusTrouve_ = false;
            // Without a word the round clock would never draw again: wait for the first word anew.
            if (!envoiemotus()) MotusMotEnJeu_ = false;
        }
        return;
    }
    // This branch is tested before IndicesEpuises, which stays true after a given-up round, so the
    // pause still ends with a draw. If the draw fails, MotusTrouve_ stays true and the draw is
    // retried after another full pause.
    if (MotusTrouve_ && CompteurMotus > liens_.reglages.TempsEntreDeuxMotus) {
        envoiemotus();
        CompteurMotus = 0;
    } else if (IndicesEpuises) {
        // The answer is given only once; MotusTrouve_ then starts the pause.
        if (!MotusTrouve_) {
            liens_.jeux.sortie.EnvoiTexteSalon("(*) Motus : la réponse était : "_cp + MotMotus +
                                               ". Prochain Motus dans " +
                                               std::to_string(liens_.reglages.TempsEntreDeuxMotus) + " secondes");
            MotusTrouve_ = true;
            CompteurMotus = 0;
            CompteurIndiceMotus = 0;
        }
        indice_->SetEnabled(false);
    }
}

void Motus::IndiceMotus_Timer() {
    // Tied to the round clock, so a stop or a pause freezes the hints without turning off the hint
    // clock.
    if (!motus_->Enabled()) return;
    // With 45, the hint comes on the 46th tick since the last reset.
    if (++CompteurIndiceMotus <= liens_.reglages.IndiceMotusTousLes) return;
    CompteurIndiceMotus = 0;
    int caches = 0;
    for (int k = 1; k <= LongueurMotus_; ++k)
        if (LettresDecouvertes[Index(k)].empty()) ++caches;
    // The last hidden letter is never given as a hint; the round clock reveals the answer on its
    // next tick.
    if (caches < 2) {
        IndicesEpuises = true;
        CompteurMotus = 0;
        return;
    }
    // rang picks the rang-th hidden position: with positions 2, 3 and 5 hidden and rang 2, letter
    // 3 is revealed.
    int rang = liens_.aleatoire.NombreAleatoire(caches);
    for (int k = 1; k <= LongueurMotus_; ++k) {
        if (LettresDecouvertes[Index(k)].empty() && --rang == 0) {
            LettresDecouvertes[Index(k)] = LettresMotus[Index(k)];
            break;
        }
    }
    // MasqueMotus changes only here and at a draw; guesses do not update it, so "!Q" shows the
    // last hint mask.
    MasqueMotus = MasqueCourant();
    liens_.jeux.sortie.EnvoiTexteSalon("MOTUS : un indice : " + MasqueMotus);
}

void Motus::DemarreMotus() {
    CompteurMotus = 0;
    // With no word yet in play, the reset counter brings the first draw six ticks after starting.
    motus_->SetEnabled(true);
    MotusEnCours_ = true;
    // Counted once; later starts reuse the counts.
    if (!MotsMotusComptes_) CompteMotsMotus();
    // A stop that also stopped the hints must not leave the word in play without them.
    if (MotusMotEnJeu_ && !MotusTrouve_ && !indice_->Enabled()) indice_->SetEnabled(true);
}

void Motus::ArreteMotus() {
    // The hint clock stays on, but its ticks return at once while this clock is off.
    motus_->SetEnabled(false);
    MotusEnCours_ = false;
}

void Motus::Reprend(bool relance) {
    // A stopped game stays stopped at the end of a pause.
    if (!MotusEnCours_) return;
    if (relance) CompteurMotus = 0;
    motus_->SetEnabled(true);
}

std::string Motus::QuestionOuverte() const {
    if (!MotusMotEnJeu_ || MotusTrouve_) return {};
    return "\r\nMotus : " + MasqueMotus;
}

// A repeated ON gets a private refusal. Otherwise the game starts, is announced in the room, and
// the view's button is set to "Stop".
void Motus::CommandeOn(const std::string& pseudo) {
    if (MotusEnCours_) {
        liens_.jeux.sortie.EnvoiMessagePrive(pseudo, "Le motus est déjà lancé !"_cp);
        return;
    }
    DemarreMotus();
    liens_.jeux.sortie.AjouteFileEnvoi("MOTUS lancé"_cp);
    liens_.vue.ReyCommand4.Caption = "Stop";
    liens_.vue.Actualise();
}

void Motus::CommandeOff(const std::string& pseudo) {
    if (!MotusEnCours_) {
        liens_.jeux.sortie.EnvoiMessagePrive(pseudo, "Le motus n'est pas lancé !"_cp);
        return;
    }
    ArreteMotus();
    liens_.jeux.sortie.AjouteFileEnvoi("MOTUS arrêté par "_cp + pseudo);
    liens_.vue.ReyCommand4.Caption = "Lancer";
    liens_.vue.Actualise();
}

} // namespace zq
