#pragma once
// The multiple-choice quiz: a question with up to five lettered options; players type one letter
// for a fixed time, then every right answer scores at once and, after a pause, the next question
// comes. One clock serves the standard QCM (QCM.txt, random or file order) and the personal QCM.
#include "games/QuestionsFichiers.h"
#include "games/ReglagesJeux.h"
#include "platform/Minuterie.h"
#include "room/Aiguillage.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace zq {

struct ReponseQcm {
    std::string Pseudo;
    std::string Reponse;
};

// The stored options string split as the QCM clock shows it, and as the question editor fills its
// boxes: with no "#", one option, the whole text as stored (untrimmed, possibly empty); else one
// trimmed option per "#"-separated piece, empty ones included, five at most, the fifth keeping any
// further "#".
std::vector<std::string> OptionsQcm(const std::string& propositions);

class Qcm final : public JeuQcm {
public:
    static constexpr int NbReponsesQcm = 50; // records; the last one always stays empty

    // DernierRepondantQcm: the line processor's last player whose letter was taken.
    Qcm(LiensJeux liens, QuestionsFichiers& questions, std::string& DernierRepondantQcm);

    bool QcmEnCours() const override { return QcmEnCours_; }
    bool QcmPersoEnCours() const override { return QcmPersoEnCours_; }
    void MetQcmEnCours(bool enCours) { QcmEnCours_ = enCours; }
    void MetQcmPersoEnCours(bool enCours) { QcmPersoEnCours_ = enCours; }

    // The one-second clock `qcm`; its tick is qcm_Timer.
    Minuterie& qcm() { return *qcm_; }
    void qcm_Timer();
    // A letter from "A" to "E" typed by a player.
    void traitementqcm(const std::string& lettre, const std::string& pseudo) override;
    // Scores and announces the question that just closed.
    void calculeetafficheresultats();

    // Prepares the clock for a launch: the first question goes out at the second tick.
    void Prepare(int repQcm, int pauseQcm);
    // The end of a pause of the games: a new question comes within about six seconds.
    void ReprendApresPause();
    // Empties every answer record.
    void VideReponses();

    // The options string split into lettered lines, as shown under the question.
    static std::string FormatePropositions(const std::string& propositions);

    // The questions of the running personal QCM (taken at its launch) and its QuestPers.txt key.
    std::vector<QuestionPerso> QuestionsQcmPerso;
    std::string CleFichierQcmPerso;

    int CompteurQcm = 1000;
    bool QcmActif = true;
    bool QcmQuestionClose = false;
    std::string QuestionQcm;
    std::string BonneReponseQcm;
    std::string PropositionsQcm;
    int NumQuestionQcm = 0;
    int NbQuestionsQcm = 0;
    int TempsRepQcm = 30;
    int TempsPauseQcm = 30;
    // Records 1..NbReponsesQcm (0 unused), in order of arrival up to the first empty Pseudo.
    std::array<ReponseQcm, NbReponsesQcm + 1> TabReponsesQcm;

private:
    void PoseQuestion();
    void FermeQuestion();

    LiensJeux liens_;
    QuestionsFichiers& questions_;
    std::string& DernierRepondantQcm_;
    std::unique_ptr<Minuterie> qcm_;
    bool QcmEnCours_ = false;
    bool QcmPersoEnCours_ = false;
};

} // namespace zq
