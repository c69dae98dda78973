/*
 * Starts and stops the open quiz and the QCM, each in a standard and a personal form. A launch
 * runs its checks in order: the file, the timing boxes, then at least one complete question. On
 * the first failure it only posts the refusal in the room. Past the checks, it sets the question
 * count and the starting number, the running flags and the button looks, and prepares the game's
 * timings. It then queues the announcement, and only after that turns on the game's clock. A stop
 * posts its notice, clears the flags, restores the buttons and turns the clock off.
 */
#include "games/Lanceurs.h"

#include "core/Ini.h"
#include "core/Texte.h"
#include "platform/Fichiers.h"
#include "platform/Services.h"
#include "room/Langue.h"
#include "room/SortieSalle.h"

namespace zq {

namespace {

// The look of a stopped game's launch buttons, enabled; the stops put them back.
const AspectBouton kLancerStandard{"Lancer standard", CouleurJeuArrete, true};
const AspectBouton kLancerPerso{"Lancer perso", CouleurJeuArrete, true};

// A timing box read as whole seconds.
int Tempo(const std::string& texte) { return CInt(Val(texte)); }

// A personal file must have a simple name and sit in the application folder.
bool FichierPersoPresent(const std::string& F) {
    return NomDeFichierSimple(F) && FichierExiste(CheminAppli() + "/" + F);
}

std::string RefusSansQuestionComplete(const std::string& fichier) {
    return "Erreur ! Aucune question complète dans le fichier "_cp + fichier + " ! Lancement impossible ...";
}

} // namespace

// Holds only references, so every object passed in must outlive the launcher.
Lanceurs::Lanceurs(Quiz& quiz, Qcm& qcm, QuestionsFichiers& questions, SortieSalle& sortie, const TextesLangue& textes,
                   const ReglagesJeux& reglages, VueJeux& vue, Sommeil& sommeil)
    : quiz_(quiz), qcm_(qcm), questions_(questions), sortie_(sortie), textes_(textes), reglages_(reglages), vue_(vue),
      sommeil_(sommeil) {}

std::string Lanceurs::NomAffiche(const std::string& F, const std::string& extension) {
    // Strips the extension only when F ends with it: "histoire.quiz" with ".quiz" gives
    // "histoire", and any other name comes back whole.
    const long l = Len(extension);
    return EgalTexte(Right(F, l), extension) ? Left(F, Len(F) - l) : F;
}

std::string Lanceurs::RefusTemposQuiz() const {
    const std::string* boites[] = {&reglages_.Text3, &reglages_.Text4, &reglages_.Text5};
    // Every box is checked for emptiness before any value is read, so a missing box is reported
    // even when another is under 20.
    for (const auto* b : boites)
        if (b->empty()) return "Erreur ! Au moins une des tempos est manquante ! Lancement impossible ...";
    // Each value must be at least 20 seconds: "15" in any box refuses the launch.
    for (const auto* b : boites)
        if (Val(*b) < 20)
            return "Erreur ! Les tempos ne peuvent être inférieures à 20 secondes ! Lancement impossible ..."_cp;
    return {};
}

std::string Lanceurs::RefusTemposQcm() const {
    // The QCM boxes only need to be filled; no minimum is checked here.
    if (reglages_.Text1.empty() || reglages_.Text2.empty())
        return "Erreur ! Une au moins des temporisations est manquante ! Lancement impossible ...";
    return {};
}

void Lanceurs::Refuse(const std::string& texte) { sortie_.EnvoiTexteSalon(texte); }

void Lanceurs::LanceQuiz() {
    const std::string fichier = FichierQuizStandard();
    if (!FichierExiste(fichier)) return Refuse(textes_.Q(1));
    if (const std::string refus = RefusTemposQuiz(); !refus.empty()) return Refuse(refus);
    const ContenuStandard contenu = ContenuQuizStandard();
    if (!contenu.uneComplete) return Refuse(textes_.Q(1));
    const long nombre = contenu.nombre;

    // The game starts from the number the file reports as its last question.
    quiz_.NumQuestionQuiz = QuestionsFichiers::DerniereQuestionStandard(fichier);
    quiz_.NbQuestionsQuiz = nombre;
    quiz_.MetQuizEnCours(true);
    quiz_.MetQuizPersoEnCours(false);
    // The standard button keeps its enabled state, and the personal launch is disabled while the
    // standard quiz runs.
    vue_.Command5 = {"Stop standard", CouleurJeuEnCours, vue_.Command5.Enabled};
    vue_.BoutonLancementQuizPerso.Enabled = false;
    vue_.Actualise();
    quiz_.Prepare(Tempo(reglages_.Text3), Tempo(reglages_.Text4), Tempo(reglages_.Text5));
    sortie_.AjouteFileEnvoi("Quiz lancé - "_cp + Str(nombre) + " questions. Commandes: !top  !scores  !q  !rep ");
    // The clock is turned on only after the announcement is queued and a half-second sleep.
    sommeil_.Dors(500);
    quiz_.quiz().SetEnabled(true);
}

void Lanceurs::LanceQuizPerso(const std::string& F) {
    if (!FichierPersoPresent(F)) return Refuse(textes_.Q(1));
    if (const std::string refus = RefusTemposQuiz(); !refus.empty()) return Refuse(refus);
    // The quiz takes the list already loaded for F, and its count is that list's size.
    const auto& chargees = questions_.QuestionsQuizPerso;
    if (!ContientQuestionQuizComplete(chargees)) return Refuse(textes_.Q(1));

    const long nombre = static_cast<long>(chargees.size());
    quiz_.CleFichierQuizPerso = F;
    quiz_.QuestionsQuizPerso = chargees;
    quiz_.NumQuestionQuiz = QuestionsFichiers::DerniereQuestionPerso(F);
    quiz_.NbQuestionsQuiz = nombre;
    quiz_.MetQuizPersoEnCours(true);
    quiz_.MetQuizEnCours(false);
    // Standard launch is disabled while a personal quiz runs.
    vue_.Command5 = {"Lancer standard", CouleurJeuArrete, false};
    vue_.BoutonLancementQuizPerso = {"Stop perso", CouleurJeuEnCours, true};
    vue_.Actualise();
    quiz_.Prepare(Tempo(reglages_.Text3), Tempo(reglages_.Text4), Tempo(reglages_.Text5));
    sortie_.AjouteFileEnvoi("Quiz perso " + NomAffiche(F, ".quiz") + " lancé - "_cp + Str(nombre) +
                            " questions. Commandes: !top  !scores  !q  !rep ");
    sommeil_.Dors(500);
    quiz_.quiz().SetEnabled(true);
}

void Lanceurs::LanceQcm() {
    const std::string fichier = FichierQcmStandard();
    if (!FichierExiste(fichier)) return Refuse("Erreur ! Fichier de questions QCM non trouvé !"_cp);
    if (const std::string refus = RefusTemposQcm(); !refus.empty()) return Refuse(refus);
    const ContenuStandard contenu = ContenuQcmStandard();
    if (!contenu.uneComplete) return Refuse(RefusSansQuestionComplete("QCM.txt"));
    const int nombre = static_cast<int>(contenu.nombre);

    qcm_.VideReponses();
    qcm_.NumQuestionQcm = static_cast<int>(QuestionsFichiers::DerniereQuestionStandard(fichier));
    qcm_.NbQuestionsQcm = nombre;
    // Fewer than 2000 questions are asked through a random order table: 1500 questions build one,
    // while 2500 keep file order.
    questions_.QcmAleatoire = nombre < 2000;
    if (questions_.QcmAleatoire) questions_.CreationTableauAleatoireQcm(nombre);
    qcm_.MetQcmEnCours(true);
    qcm_.MetQcmPersoEnCours(false);
    vue_.Command4 = {"Stop standard", CouleurJeuEnCours, vue_.Command4.Enabled};
    vue_.BoutonLancementQcmPerso = {"Lancer perso", CouleurJeuArrete, false};
    vue_.Actualise();
    qcm_.Prepare(Tempo(reglages_.Text1), Tempo(reglages_.Text2));
    // The clock is held off while the announcement is queued, then turned on.
    qcm_.qcm().SetEnabled(false);
    sortie_.AjouteFileEnvoi("QCM lancé - "_cp + Str(nombre) + " questions. Commandes: !top  !scores  !q ");
    qcm_.qcm().SetEnabled(true);
}

void Lanceurs::LanceQcmPerso(const std::string& F) {
    if (!FichierPersoPresent(F)) return Refuse("Erreur ! Fichier de questions " + F + " non trouvé !"_cp);
    if (const std::string refus = RefusTemposQcm(); !refus.empty()) return Refuse(refus);
    const auto& chargees = questions_.QuestionsQcmPerso;
    if (!ContientQuestionQcmComplete(chargees)) return Refuse(RefusSansQuestionComplete(F));

    const int nombre = CInt(static_cast<double>(chargees.size()));
    qcm_.CleFichierQcmPerso = F;
    // Takes the loaded list whole, since nombre is its size.
    qcm_.QuestionsQcmPerso.assign(chargees.begin(), chargees.begin() + nombre);
    qcm_.VideReponses();
    qcm_.NumQuestionQcm = static_cast<int>(QuestionsFichiers::DerniereQuestionPerso(F));
    qcm_.NbQuestionsQcm = nombre;
    qcm_.MetQcmPersoEnCours(true);
    // A personal QCM runs without the random order table.
    questions_.QcmAleatoire = false;
    qcm_.MetQcmEnCours(false);
    vue_.Command4 = {"Lancer standard", CouleurJeuArrete, false};
    vue_.BoutonLancementQcmPerso = {"Stop perso", CouleurJeuEnCours, true};
    qcm_.Prepare(Tempo(reglages_.Text1), Tempo(reglages_.Text2));
    qcm_.qcm().SetEnabled(false);
    sortie_.AjouteFileEnvoi("QCM Perso " + NomAffiche(F, ".qcm") + " lancé - "_cp + Str(nombre) +
                            " questions. Commandes: !top  !scores  !q ");
    qcm_.qcm().SetEnabled(true);
    vue_.FrameLanceQCMPersoLeft = 10000;
    vue_.Actualise();
    vue_.FocusBidon();
}

void Lanceurs::ArreteQuiz() {
    sortie_.EnvoiTexteSalon("(*) Quiz " + textes_.Q(26) + " " + AuteurArretJeu + " (*)");
    // Only the standard flag is cleared here; the personal stop clears both.
    quiz_.MetQuizEnCours(false);
    vue_.Command5 = kLancerStandard;
    vue_.BoutonLancementQuizPerso = kLancerPerso;
    vue_.Actualise();
    quiz_.quiz().SetEnabled(false);
}

void Lanceurs::ArreteQuizPerso() {
    sortie_.EnvoiTexteSalon("(*) Quiz perso arrêté (*)"_cp);
    quiz_.MetQuizPersoEnCours(false);
    quiz_.MetQuizEnCours(false);
    vue_.Command5 = kLancerStandard;
    // The personal button keeps its enabled state.
    vue_.BoutonLancementQuizPerso = {"Lancer perso", CouleurJeuArrete, vue_.BoutonLancementQuizPerso.Enabled};
    vue_.NomQuizPersoEnCours.clear();
    vue_.Actualise();
    quiz_.quiz().SetEnabled(false);
}

void Lanceurs::ArreteQcm() {
    sortie_.EnvoiTexteSalon("(*) QCM arrêté par "_cp + AuteurArretJeu + " (*)");
    qcm_.MetQcmEnCours(false);
    // Both flags are cleared, so this also ends a personal QCM's flag.
    qcm_.MetQcmPersoEnCours(false);
    vue_.Command4 = kLancerStandard;
    vue_.BoutonLancementQcmPerso = kLancerPerso;
    vue_.Actualise();
    qcm_.qcm().SetEnabled(false);
}

void Lanceurs::ArreteQcmPerso() {
    sortie_.EnvoiTexteSalon("(*) QCM perso arrêté (*)"_cp);
    qcm_.MetQcmPersoEnCours(false);
    qcm_.MetQcmEnCours(false);
    vue_.BoutonLancementQcmPerso = kLancerPerso;
    vue_.Command4 = kLancerStandard;
    vue_.NomQCMPersoEnCours.clear();
    vue_.Actualise();
    qcm_.qcm().SetEnabled(false);
}

void Lanceurs::FinQcm() {
    // Clears only the standard flag and the clock; the buttons are left as they are.
    sortie_.EnvoiTexteSalon("Fin du QCM !");
    qcm_.MetQcmEnCours(false);
    qcm_.qcm().SetEnabled(false);
    sortie_.EnvoiTexteSalon(" :-) Merci d'avoir joué avec Zenquil :-)"_cp);
}

} // namespace zq
