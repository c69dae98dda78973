/*
 * Carries out the room's pause, resume and information commands for the games. The quiz and the
 * QCM are wrapped as JeuPausable and the other games come through AjouteJeu; suspends and resumes
 * walk them all, quiz and QCM first. veille_.JeuxEnPause holds whether the games are paused, and
 * JeuxPausesParAdmin_ whether an admin did it, which decides whether a player's Play may resume
 * them. The settings window hears of each pause and its end through VuePause.
 */
#include "games/CommandesPause.h"

#include "core/Texte.h"
#include "games/Lanceurs.h"
#include "games/Qcm.h"
#include "games/QuestionsFichiers.h"
#include "games/Quiz.h"
#include "platform/Cp1252.h"
#include "room/Langue.h"
#include "room/SortieSalle.h"

namespace zq {
namespace {

// Lines of the help and list texts are split by a lone carriage return, while an open question
// ends with CRLF.
constexpr char CR = '\r';
const std::string CRLF = "\r\n";

} // namespace

bool PauseQuiz::EnCours() const { return quiz_.QuizEnCours() || quiz_.QuizPersoEnCours(); }

// Suspending only disables the quiz's timer; Reprend brings the quiz back through
// ReprendApresPause.
void PauseQuiz::Suspend() { quiz_.quiz().SetEnabled(false); }

// relance is ignored: the quiz's own resume is used either way, and only while a quiz runs.
void PauseQuiz::Reprend(bool /*relance*/) {
    if (EnCours()) quiz_.ReprendApresPause();
}

std::string PauseQuiz::QuestionOuverte() const {
    // Empty when no quiz runs or its question is closed, which is what Q tests for.
    if (!EnCours() || quiz_.QuizQuestionClose) return {};
    return quiz_.QuestionQuiz + CRLF;
}

bool PauseQcm::EnCours() const { return qcm_.QcmEnCours() || qcm_.QcmPersoEnCours(); }

void PauseQcm::Suspend() { qcm_.qcm().SetEnabled(false); }

void PauseQcm::Reprend(bool /*relance*/) {
    if (EnCours()) qcm_.ReprendApresPause();
}

std::string PauseQcm::QuestionOuverte() const {
    if (!EnCours() || qcm_.QcmQuestionClose) return {};
    return qcm_.QuestionQcm + CRLF;
}

CommandesPause::CommandesPause(Services& services, SortieSalle& sortie, const TextesLangue& textes, VeilleSalle& veille,
                               Quiz& quiz, Qcm& qcm, Lanceurs& lanceurs, QuestionsFichiers& questions,
                               FichiersPerso& fichiers, VuePause& vue)
    : services_(services), sortie_(sortie), textes_(textes), veille_(veille), quiz_(quiz), qcm_(qcm),
      lanceurs_(lanceurs), questions_(questions), fichiers_(fichiers), vue_(vue), pauseQuiz_(quiz), pauseQcm_(qcm) {}

void CommandesPause::AjouteJeu(JeuPausable& jeu) { autresJeux_.push_back(jeu); }

std::vector<std::reference_wrapper<JeuPausable>> CommandesPause::TousLesJeux() {
    // Built fresh on each call, quiz and QCM first, so games added later are included.
    std::vector<std::reference_wrapper<JeuPausable>> jeux{pauseQuiz_, pauseQcm_};
    jeux.insert(jeux.end(), autresJeux_.begin(), autresJeux_.end());
    return jeux;
}

void CommandesPause::SuspendJeux() {
    for (JeuPausable& jeu : TousLesJeux()) jeu.Suspend();
}

void CommandesPause::ReprendJeux(bool relance) {
    for (JeuPausable& jeu : TousLesJeux()) jeu.Reprend(relance);
}

std::string CommandesPause::Heure() const {
    // The time of day as HH:mm:ss, for example 14:05:09.
    return DepuisQString(services_.horloge.HeureDuJour().toString(QStringLiteral("HH:mm:ss")));
}

void CommandesPause::Pause(const std::string& pseudo) {
    // A second pause must not note the games again: their clocks are already off, and the jokes
    // would be taken for stopped.
    if (!veille_.JeuxEnPause) SuspendJeux();
    veille_.JeuxEnPause = true;
    // Marks the pause as an admin's, so Play refuses players until Reprise.
    JeuxPausesParAdmin_ = true;
    sortie_.AjouteFileEnvoi(pseudo + " " + textes_.T(56) + ".");
    vue_.MontrePause(pseudo, Heure());
}

void CommandesPause::Reprise(const std::string& pseudo) {
    // Outside a pause the games run: resuming them would cut their questions short, or bring back
    // jokes stopped since the last pause.
    if (veille_.JeuxEnPause) ReprendJeux(false);
    veille_.JeuxEnPause = false;
    JeuxPausesParAdmin_ = false;
    sortie_.AjouteFileEnvoi(pseudo + " " + textes_.T(57) + ".");
    vue_.FinPause();
}

void CommandesPause::Play(const std::string& pseudo) {
    // A player's resume: refused with a notice when nothing is paused, and refused while an
    // admin's pause holds.
    if (!veille_.JeuxEnPause) {
        sortie_.AjouteFileEnvoi("(st) " + pseudo +
                                ", les jeux sont déjà lancés ! Tapez !q pour les questions en cours. (st)"_cp);
        return;
    }
    if (JeuxPausesParAdmin_) {
        sortie_.EnvoiTexteSalon(
            "(st) " + pseudo +
            ", les jeux ont été arrêtés par un admin du robot, seul un admin peut le relancer. (st)"_cp);
        return;
    }
    // relance true re-seeds the countdowns; afterwards the inactivity counter starts again from
    // zero.
    ReprendJeux(true);
    veille_.JeuxEnPause = false;
    sortie_.AjouteFileEnvoi(pseudo + " " + textes_.T(57) + ".");
    vue_.FinPause();
    veille_.CompteurInactivite = 0;
}

// The idle pause: games are suspended without the guard Pause uses, veille_.JeuxEnPause is not set
// here, and the admin flag is cleared so a player's Play can resume.
void CommandesPause::PauseAutomatique() {
    vue_.MontrePause(" pause automatique", Heure());
    SuspendJeux();
    JeuxPausesParAdmin_ = false;
}

void CommandesPause::Rep(const std::string& pseudo) {
    // Each running game answers in its own private message, the answer once its question is
    // closed, otherwise a waiting notice, each followed by Dors(500).
    if (pauseQcm_.EnCours()) {
        if (qcm_.QcmQuestionClose)
            sortie_.EnvoiMessagePrive(pseudo, " QCM : " + textes_.T(7) + " : " + qcm_.BonneReponseQcm + " .");
        else sortie_.EnvoiMessagePrive(pseudo, " QCM : question en cours ...");
        services_.sommeil.Dors(500);
    }
    if (pauseQuiz_.EnCours()) {
        if (quiz_.QuizQuestionClose)
            sortie_.EnvoiMessagePrive(pseudo, " QUIZZ : " + textes_.T(7) + " : " + quiz_.ReponseQuiz + " .");
        else sortie_.EnvoiMessagePrive(pseudo, " QUIZZ : question en cours ...");
        services_.sommeil.Dors(500);
    }
}

void CommandesPause::Q(const std::string& pseudo) {
    if (veille_.JeuxEnPause) {
        sortie_.EnvoiMessagePrive(pseudo, "(y) Les jeux sont en pause, tapez !PLAY pour les relancer (y)");
        return;
    }
    // The quiz's question comes first; the QCM's is looked at only when the quiz has none, while
    // the other games' items are all appended.
    std::string texte = pauseQuiz_.QuestionOuverte();
    if (texte.empty()) texte = pauseQcm_.QuestionOuverte();
    for (const JeuPausable& jeu : autresJeux_) texte += jeu.QuestionOuverte();
    // With nothing open anywhere, the stock text T(16) is sent instead.
    if (texte.empty()) texte = textes_.T(16) + "  ! ...";
    // Queued as a /msg command rather than sent through EnvoiMessagePrive.
    sortie_.AjouteFileEnvoi("/msg " + pseudo + " " + texte);
}

std::string CommandesPause::ListeFichiersPerso() const {
    std::string quiz;
    std::string qcm;
    std::string exemple;
    // exemple ends as the last quiz name; a QCM name is taken only while both lists are still
    // empty. Quiz a, b and QCM c give b; only QCM c, d give c.
    for (const FichierPerso& f : fichiers_.TabFichiersPerso) {
        if (f.Type == "quiz") {
            quiz += f.Nom + " - ";
            exemple = f.Nom;
        } else if (f.Type == "qcm") {
            if (qcm.empty() && quiz.empty()) exemple = f.Nom;
            qcm += f.Nom + " - ";
        }
    }
    const bool aucun = quiz.empty() && qcm.empty();
    std::string texte = std::string(1, CR) + "<b>Liste des Quiz et QCM persos : </b>" + CR + "- Quiz : ";
    texte += quiz.empty() ? "Aucun quizz perso trouvé !"_cp : quiz;
    texte += std::string(1, CR) + "- QCM : ";
    // With no QCM the notice gets its own CR; the launch hint is left out only when both lists are
    // empty.
    texte += qcm.empty() ? "Aucun qcm perso trouvé !"_cp + CR : qcm;
    if (!aucun)
        texte +=
            CR + "<b>Pour lancer tapez la commande !PERSO nomduquizdésiré (exemple : !PERSO "_cp + exemple + ")</b>";
    return texte + CR;
}

void CommandesPause::ListePerso(const std::string& pseudo) { sortie_.EnvoiMessagePrive(pseudo, ListeFichiersPerso()); }

void CommandesPause::Perso(const std::string& pseudo, const std::string& motCle) {
    // Strips the command word. nom is compared with upper-cased file names, so motCle must already
    // be upper case: PERSO HISTOIRE finds a file named histoire.
    const std::string nom = Replace(motCle, "PERSO ", "");
    const FichierPerso* trouve = nullptr;
    for (const FichierPerso& f : fichiers_.TabFichiersPerso) {
        if (UCase(f.Nom) == nom) {
            trouve = &f;
            break;
        }
    }
    if (!trouve) {
        sortie_.EnvoiMessagePrive(pseudo, "Erreur ! Aucun QCM ou QUIZ " + nom + " trouvé !"_cp);
        return;
    }
    // The choice is recorded before the file is checked, so a malformed file still becomes
    // FichierPersoCourant.
    fichiers_.FichierPersoCourant = *trouve;
    const FichierPerso f = *trouve;
    if (!questions_.VerifEtLitFicPerso(f.Fichier, f.Type)) {
        sortie_.EnvoiTexteSalon("(st) " + pseudo + "Erreur, le fichier " + f.Fichier +
                                " n'est pas au format requis ! (st)");
        return;
    }
    // Any type but qcm is launched as a quiz. A running normal game of that kind is stopped first,
    // with the speaker as its author; a running personal game is not checked here.
    if (f.Type == "qcm") {
        if (qcm_.QcmEnCours()) {
            lanceurs_.AuteurArretJeu = pseudo;
            lanceurs_.ArreteQcm();
            lanceurs_.FinQcm();
        }
        lanceurs_.LanceQcmPerso(f.Fichier);
    } else {
        if (quiz_.QuizEnCours()) {
            lanceurs_.AuteurArretJeu = pseudo;
            lanceurs_.ArreteQuiz();
        }
        lanceurs_.LanceQuizPerso(f.Fichier);
    }
}

void CommandesPause::Aide(const std::string& pseudo, int niveau) {
    const std::string rep = "!rep pour recevoir la réponse une fois le temps passé"_cp;
    std::string texte;
    // Levels 3 and above get the short player list; lower levels also get the pointers to AIDEJEUX
    // and AIDEMOD.
    if (niveau >= 3) {
        texte = std::string("Liste des commandes : ") + CR + rep + CR + "!score pour votre score" + CR +
                "!top pour recevoir le top 20" + CR + "!q pour revoir la question posée"_cp + CR;
    } else {
        texte = std::string(1, CR) + "<b>Liste des commandes : </b>" + CR +
                "Aide pour lancer ou arrêter les jeux : !AIDEJEUX"_cp + CR +
                "Aide pour la modération participative : !AIDEMOD"_cp + CR + "Commandes pour jouer :" + CR + rep + CR +
                "!score pour votre score" + CR + "!top pour recevoir le top 20" + CR +
                "!q pour recevoir la question posée"_cp + CR;
    }
    sortie_.EnvoiMessagePrive(pseudo, texte);
}

void CommandesPause::AideJeux(const std::string& pseudo) {
    const std::vector<std::string> lignes = {
        "<b>Liste des commandes des jeux : </b>",
        "!QUIZ ON/OFF pour lancer ou arrêter le quiz"_cp,
        "!QCM ON/OFF pour lancer ou arrêter le QCM"_cp,
        "!PAUSE pour mettre en pause tous les jeux lancés"_cp,
        "!REPRISE pour relancer les jeux mis en pause",
        "!HUMOUR ON/OFF pour activer ou arrêter les blagues"_cp,
        "!FOURAS ON/OFF pour activer ou arrêter le jeu du père Fouras"_cp,
        "!MATHS ON/OFF pour activer ou arrêter les questions de maths"_cp,
        "!ANAG ON/OFF pour activer ou arrêter les mots mêlés"_cp,
    };
    // Starts with a CR and ends each line with one.
    std::string texte(1, CR);
    for (const std::string& l : lignes) texte += l + CR;
    sortie_.EnvoiMessagePrive(pseudo, texte);
}

} // namespace zq
