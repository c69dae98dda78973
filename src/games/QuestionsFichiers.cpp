/*
 * Loads and sequences questions for the quiz and QCM. The standard Quiz.txt and QCM.txt are ini
 * files whose sections hold questions, answers and options by number. Personal files are plain
 * text of "Q:", "R:" and "P:" lines parsed into QuestionPerso lists. The position in each list is
 * kept under a [Derniere] key, so sequencing survives restarts, with NumeroSuivant wrapping to 1.
 * Random QCM order walks a shuffled table with a cursor, and the number-display setting is saved
 * before the view reflects it.
 */
#include "games/QuestionsFichiers.h"

#include "core/Ini.h"
#include "core/Texte.h"
#include "platform/Fichiers.h"

#include <algorithm>
#include <optional>
#include <unordered_map>

namespace zq {

namespace {

const std::string& SectionReponse() {
    // Built once, on first use.
    static const std::string s = "Réponse"_cp;
    return s;
}

bool Prefixe(const std::string& ligne, const char* attendu) { return Left(ligne, 2) == attendu; }

// The personal file's entries: pairs (quiz) or triples (QCM) of lines. A trailing entry cut short
// by the end of the file is dropped.
std::vector<QuestionPerso> EntreesQuiz(const std::vector<std::string>& lignes) {
    std::vector<QuestionPerso> entrees;
    std::size_t i = 0;
    while (i < lignes.size()) {
        const std::string& question = lignes[i++];
        // Blank lines are skipped only where a question is expected; a blank answer line is
        // consumed with its question, and the pair is dropped. Example: "Q:A", "R:B", "", "Q:C",
        // "R:D" gives two entries.
        if (question.empty()) continue; // blank lines only where a question is expected
        if (i >= lignes.size()) break;
        const std::string& reponse = lignes[i++];
        if (Prefixe(question, "Q:") && Prefixe(reponse, "R:"))
            // Players' lines reach the checker trimmed, so must the answer they are compared with.
            entrees.push_back({Mid(question, 3), Trim(Mid(reponse, 3)), {}});
    }
    return entrees;
}

std::vector<QuestionPerso> EntreesQcm(const std::vector<std::string>& lignes) {
    std::vector<QuestionPerso> entrees;
    // Fixed triples with no blank-line skipping: a malformed triple is dropped without shifting
    // the next, and fewer than three leftover lines are ignored.
    for (std::size_t i = 0; i + 2 < lignes.size(); i += 3) {
        const std::string& q = lignes[i];
        const std::string& r = lignes[i + 1];
        const std::string& p = lignes[i + 2];
        // The letter typed is compared with it: "R: B" must read as B, as a quiz answer does.
        if (Prefixe(q, "Q:") && Prefixe(r, "R:") && Prefixe(p, "P:"))
            entrees.push_back({Mid(q, 3), Trim(Mid(r, 3)), Mid(p, 3)});
    }
    return entrees;
}

// A question is complete when every one of its sections holds it.
ContenuStandard Contenu(const IniLu& ini, long plafond, std::initializer_list<std::string_view> sections) {
    // For QCM, a number listed only in "Questions" and "Bonnerep" counts 2 of 3 sections and is
    // not complete. nombre is the largest number seen in any section.
    std::unordered_map<long, std::size_t> tenues; // question number -> sections holding it
    for (const std::string_view s : sections)
        for (const long n : ini.Numeros(s, plafond)) ++tenues[n];
    ContenuStandard c;
    for (const auto& [n, nombreSections] : tenues) {
        c.nombre = std::max(c.nombre, n);
        if (nombreSections == sections.size()) c.uneComplete = true;
    }
    return c;
}

} // namespace

std::string FichierQuizStandard() { return CheminAppli() + "/Quiz.txt"; }
std::string FichierQcmStandard() { return CheminAppli() + "/QCM.txt"; }
std::string FichierQuestPers() { return CheminAppli() + "/QuestPers.txt"; }

// (5, 5) gives 1, (0, 10) gives 1, (-3, 10) gives 1, and any nombre of 0 gives 1.
long NumeroSuivant(long dernier, long nombre) {
    const long suivant = dernier + 1;
    return (suivant > nombre || suivant < 1) ? 1 : suivant;
}

bool QuestionQuizComplete(const QuestionPerso& q) { return !q.Question.empty() && !q.Reponse.empty(); }
bool QuestionQcmComplete(const QuestionPerso& q) { return QuestionQuizComplete(q) && !q.Propositions.empty(); }

bool ContientQuestionQuizComplete(const std::vector<QuestionPerso>& questions) {
    for (const auto& q : questions)
        if (QuestionQuizComplete(q)) return true;
    return false;
}

bool ContientQuestionQcmComplete(const std::vector<QuestionPerso>& questions) {
    for (const auto& q : questions)
        if (QuestionQcmComplete(q)) return true;
    return false;
}

QuestionPerso QuestionQuizStandard(long n) {
    const std::string fichier = FichierQuizStandard();
    return {LitIni("Question", Str(n), fichier), LitIni(SectionReponse(), Str(n), fichier), {}};
}

QuestionPerso QuestionQcmStandard(long n) {
    const std::string fichier = FichierQcmStandard();
    return {LitIni("Questions", Str(n), fichier), LitIni("Bonnerep", Str(n), fichier),
            LitIni("propositions", Str(n), fichier)};
}

ContenuStandard ContenuQuizStandard() {
    const IniLu ini(FichierQuizStandard());
    return Contenu(ini, CLng(Val(ini.Lit("NbQuestions", "Nombre"))), {"Question", SectionReponse()});
}

ContenuStandard ContenuQcmStandard() {
    const IniLu ini(FichierQcmStandard());
    return Contenu(ini, CInt(Val(ini.Lit("NbQuestions", "Nombre"))), {"Questions", "propositions", "Bonnerep"});
}

bool QuestionsFichiers::VerifEtLitFicPerso(const std::string& Fichier, const std::string& Type) {
    // Only a plain file name is taken, resolved in the application folder.
    if (!NomDeFichierSimple(Fichier)) return false;
    const std::optional<std::string> contenu = LitFichier(CheminAppli() + "/" + Fichier);
    // A file that does not start with "Q:" is rejected before any parsing, leaving the previous
    // lists untouched.
    if (!contenu || Left(*contenu, 2) != "Q:") return false;
    const std::vector<std::string> lignes = LignesDuTexte(*contenu);
    if (Type == "quiz") {
        QuestionsQuizPerso = EntreesQuiz(lignes);
        // Replaces the previous list even when no entry is valid, and then reports false.
        return !QuestionsQuizPerso.empty();
    }
    if (Type == "qcm") {
        QuestionsQcmPerso = EntreesQcm(lignes);
        return !QuestionsQcmPerso.empty();
    }
    return false;
}

long QuestionsFichiers::DerniereQuestionStandard(const std::string& fichier) {
    return CLng(Val(LitIni("Derniere", "Numero", fichier)));
}

long QuestionsFichiers::DerniereQuestionPerso(const std::string& cle) {
    return CLng(Val(LitIni("Derniere", cle, FichierQuestPers())));
}

long QuestionsFichiers::ProchaineQuestionStandard(const std::string& fichier, long nombre) {
    const long n = NumeroSuivant(DerniereQuestionStandard(fichier), nombre);
    EcritIni("Derniere", "Numero", Str(n), fichier);
    return n;
}

long QuestionsFichiers::ProchaineQuestionPerso(const std::string& cle, long nombre) {
    const long n = NumeroSuivant(DerniereQuestionPerso(cle), nombre);
    EcritIni("Derniere", cle, Str(n), FichierQuestPers());
    return n;
}

void QuestionsFichiers::CreationTableauAleatoireQcm(int n) {
    vue_.CalculAleatoireEnCours(true);
    aleatoire_.MelangeTableau(n);
    vue_.CalculAleatoireEnCours(false);
    // The cursor restarts at the first shuffled entry.
    CurseurOrdre = 1;
}

int QuestionsFichiers::ProchaineQuestionAleatoire() {
    const auto& ordre = aleatoire_.OrdreQuestions;
    // The order table is 1-based with index 0 unused; an empty table always yields question 1.
    const int taille = static_cast<int>(ordre.size()) - 1;
    if (taille < 1) return 1;
    if (CurseurOrdre < 1 || CurseurOrdre > taille) CurseurOrdre = 1;
    const int n = ordre[static_cast<std::size_t>(CurseurOrdre)];
    // With 3 entries the cursor runs 1, 2, 3 and then back to 1.
    CurseurOrdre = CurseurOrdre < taille ? CurseurOrdre + 1 : 1;
    return n;
}

bool QuestionsFichiers::PasseAvecNumQuest() {
    // The setting is written first; if that fails, neither the settings nor the view change.
    if (!ecrini("SansNumQuest", "0")) return false;
    reglages_.SansNumQuestion = false;
    // The caption offers the opposite choice from the mode now in effect.
    vue_.QuestionsAvecOuSansNum = "Sans affichage des n° de questions"_cp;
    vue_.Actualise();
    return true;
}

bool QuestionsFichiers::PasseSansNumQuest() {
    if (!ecrini("SansNumQuest", "1")) return false;
    reglages_.SansNumQuestion = true;
    vue_.QuestionsAvecOuSansNum = "Avec affichage des n° de questions"_cp;
    vue_.Actualise();
    return true;
}

std::string QuestionsFichiers::PrefixeNumero(long n) const {
    // Gives "N° 12 - " for 12, or nothing when numbers are hidden.
    return reglages_.SansNumQuestion ? std::string() : "N° "_cp + Str(n) + " - ";
}

} // namespace zq
