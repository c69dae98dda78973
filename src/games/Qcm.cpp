/*
 * Drives the multiple-choice quiz from one one-second clock. qcm_Timer advances CompteurQcm
 * through an answer window of TempsRepQcm seconds and a pause of TempsPauseQcm; QcmActif true
 * means no question is open. PoseQuestion picks the next number from the standard file (random or
 * file order) or from the personal list, announces it with its lettered options and empties the
 * answer records. traitementqcm keeps each player's first letter. When the window ends,
 * FermeQuestion calls calculeetafficheresultats, which adds one point per right letter.
 */
#include "games/Qcm.h"

#include "core/Ini.h"
#include "core/Texte.h"
#include "games/Scores.h"
#include "room/SortieSalle.h"

namespace zq {

Qcm::Qcm(LiensJeux liens, QuestionsFichiers& questions, std::string& DernierRepondantQcm)
    : liens_(liens), questions_(questions), DernierRepondantQcm_(DernierRepondantQcm),
      qcm_(liens.minuteries.Cree(1000)) {
    qcm_->SurTick([this] { qcm_Timer(); });
}

void Qcm::Prepare(int repQcm, int pauseQcm) {
    // 1000 is above any usual window plus pause, so the first tick resets the counter to 0 and the
    // second one poses.
    CompteurQcm = 1000;
    TempsRepQcm = repQcm;
    TempsPauseQcm = pauseQcm;
    QcmActif = true;
    QcmQuestionClose = false;
}

void Qcm::ReprendApresPause() {
    qcm_->SetEnabled(true);
    QcmQuestionClose = false;
    QcmActif = true;
    // With 30 and 30 the counter starts at 55: the sixth tick takes it to 61 and resets it, and
    // the seventh poses.
    CompteurQcm = TempsPauseQcm + TempsRepQcm - 5;
}

void Qcm::VideReponses() {
    for (auto& r : TabReponsesQcm) r = {};
}

// "Paris # Lyon#Nice" gives "Paris", "Lyon" and "Nice": each piece up to a "#" is trimmed, and the
// rest after the last "#" is the final option.
std::vector<std::string> OptionsQcm(const std::string& propositions) {
    std::vector<std::string> options;
    long debut = 1;
    while (options.size() < 4) {
        const long p = InStr(debut, propositions, "#");
        if (p == 0) break;
        options.push_back(Trim(Mid(propositions, debut, p - debut)));
        debut = p + 1;
    }
    if (options.empty()) return {propositions};
    options.push_back(Trim(Mid(propositions, debut))); // a fifth option keeps any further "#"
    return options;
}

std::string Qcm::FormatePropositions(const std::string& propositions) {
    const std::vector<std::string> options = OptionsQcm(propositions);
    // A lone option ends with a line break; several options each start on a new line, with no
    // break after the last.
    if (options.size() == 1) return "A) " + options[0] + "\r\n";
    std::string texte;
    char lettre = 'A';
    for (const auto& option : options) texte += "\r\n" + std::string(1, lettre++) + ") " + option;
    return texte;
}

void Qcm::PoseQuestion() {
    int n = 0;
    QuestionPerso q;
    if (QcmEnCours_) {
        const std::string fichier = FichierQcmStandard();
        if (questions_.QcmAleatoire) {
            n = questions_.ProchaineQuestionAleatoire();
            // The random pick is also written as the last number, as file order does through
            // ProchaineQuestionStandard.
            EcritIni("Derniere", "Numero", Str(n), fichier);
        } else {
            n = static_cast<int>(questions_.ProchaineQuestionStandard(fichier, NbQuestionsQcm));
        }
        q = QuestionQcmStandard(n);
    } else {
        const auto nombre = static_cast<long>(QuestionsQcmPerso.size());
        n = static_cast<int>(questions_.ProchaineQuestionPerso(CleFichierQcmPerso, nombre));
        // An empty list still gives n = 1, which is above 0, so q stays empty and the question is
        // reported as incomplete.
        if (n <= nombre) q = QuestionsQcmPerso[static_cast<std::size_t>(n - 1)];
    }
    NumQuestionQcm = n;
    QuestionQcm = q.Question;
    BonneReponseQcm = q.Reponse;
    if (!QuestionQcmComplete(q)) {
        liens_.sortie.EnvoiTexteSalon("Question n° "_cp + Str(n) + " incomplète. Je passe à la suivante ... "_cp);
        QcmActif = true;
        // qcm_Timer tests the counter right after this returns: one past the window plus pause, it
        // resets to 0 in the same tick, and the next tick poses the next question.
        CompteurQcm = TempsPauseQcm + TempsRepQcm + 1;
        return;
    }
    PropositionsQcm = FormatePropositions(q.Propositions);
    liens_.sortie.AjouteFileEnvoi(questions_.PrefixeNumero(n) + QuestionQcm + "\r\n" + Space(7) + PropositionsQcm);
    // QcmActif false marks the question open, which is what lets the timer close it later.
    QcmActif = false;
    DernierRepondantQcm_.clear();
    VideReponses();
}

void Qcm::FermeQuestion() {
    QcmQuestionClose = true;
    liens_.sortie.AjouteFileEnvoi("(*) (*) Fin du temps ! Prochaine question dans " + Str(TempsPauseQcm) +
                                  " secondes (*) (*)");
    QcmActif = true;
    calculeetafficheresultats();
}

void Qcm::qcm_Timer() {
    ++CompteurQcm;
    // With 30 and 30: posed at 1, closed at 31, reset at 61. A question can be posed at any count
    // below the window whenever none is open.
    if (CompteurQcm < TempsRepQcm && QcmActif && (QcmEnCours_ || QcmPersoEnCours_)) PoseQuestion();
    if (CompteurQcm > TempsRepQcm && !QcmActif) FermeQuestion();
    if (CompteurQcm > TempsPauseQcm + TempsRepQcm) {
        QcmActif = true;
        CompteurQcm = 0;
        QcmQuestionClose = false;
    }
}

void Qcm::traitementqcm(const std::string& lettre, const std::string& pseudo) {
    const std::string reponse = UCase(lettre);
    // The last record stays empty: it ends the list.
    for (int i = 1; i < NbReponsesQcm; ++i) {
        auto& r = TabReponsesQcm[static_cast<std::size_t>(i)];
        if (r.Pseudo.empty()) {
            r = {pseudo, reponse};
            break;
        }
        if (r.Pseudo == pseudo) {
            if (r.Reponse.empty()) r.Reponse = reponse; // else the first answer stands
            break;
        }
    }
    liens_.CompteurInactivite = 0;
}

void Qcm::calculeetafficheresultats() {
    std::string gagnants;
    std::string scores;
    int i = 1;
    for (; i <= NbReponsesQcm && !TabReponsesQcm[static_cast<std::size_t>(i)].Pseudo.empty(); ++i) {
        const auto& r = TabReponsesQcm[static_cast<std::size_t>(i)];
        // The typed letter was uppercased, but the stored answer is compared exactly as read.
        if (r.Reponse == BonneReponseQcm) {
            gagnants += "  " + r.Pseudo;
            const long score = liens_.scores.LitScore(r.Pseudo) + 1;
            liens_.scores.EnregistreScore(r.Pseudo, score);
            scores += r.Pseudo + " : " + Str(score) + " - ";
        }
        if (liens_.QuestionPiegeArmee) {
            liens_.sortie.kicke(r.Pseudo);
            liens_.QuestionPiegeArmee = false;
        }
    }
    // Drops the final "- ", leaving its leading space.
    if (!scores.empty()) scores.resize(scores.size() - 2);
    const std::string bonne = "(*) La bonne réponse était : "_cp + BonneReponseQcm + " (*)\r\n" + Space(10);
    const std::string personne = "(*) Personne n'a donné la bonne réponse :-( (*)"_cp;
    if (!gagnants.empty()) {
        std::string texte = bonne + "(*) Bonne réponse donnée par : "_cp + gagnants + " (*)";
        if (liens_.reglages.RappelScoresQcm) texte += "\r\n\r\n   (*) Scores : " + scores + "  (*)";
        liens_.sortie.AjouteFileEnvoi(texte);
        // The walked records and the empty one after them.
        for (int k = 1; k <= i && k <= NbReponsesQcm; ++k) TabReponsesQcm[static_cast<std::size_t>(k)] = {};
    } else {
        // AfficheRepQcm decides whether an unanswered question reveals its answer; records stay
        // until the next question empties them.
        liens_.sortie.AjouteFileEnvoi(liens_.reglages.AfficheRepQcm ? bonne + personne : personne);
    }
}

} // namespace zq
