/*
 * Browses, edits, adds and deletes the numbered questions of an ini-style question file, with the
 * view state kept in vue_ and the current number in courante_. Form_Load reads the count and takes
 * a fingerprint (Empreinte) of the count and every numbered key. Valider and Command1 compare that
 * fingerprint with the file as it is now before writing. Each write goes through a single
 * EcritIniCles call and then refreshes the fingerprint, so the editor's own writes are not taken
 * for outside changes. Deletion marks the last number, and Form_Unload strips those marked lines.
 * EditeurQuiz and EditeurQcm supply the file, sections, parsing and checks.
 */
#include "editors/EditeurQuestions.h"

#include "core/Ini.h"
#include "core/Texte.h"
#include "editors/FichiersContenu.h"
#include "games/Qcm.h"
#include "platform/Cp1252.h"
#include "platform/Dialogues.h"
#include "platform/Fichiers.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <system_error>

namespace zq {
namespace {

// The quiz deletion mark. MarqueeASupprimer also accepts an empty value, which is the QCM mark.
const std::string kMarque = "****";

// The file's lines, each with its own line break.
std::vector<std::string> LignesBrutes(const std::string& contenu) {
    // A "\r\n" pair counts as one break, and so does a lone "\r" or "\n". "a\r\nb\nc" gives
    // "a\r\n", "b\n", "c". Concatenating the pieces rebuilds the input exactly, which Form_Unload
    // relies on to detect "nothing removed".
    std::vector<std::string> lignes;
    std::size_t debut = 0;
    while (debut < contenu.size()) {
        std::size_t fin = contenu.find_first_of("\r\n", debut);
        if (fin == std::string::npos) fin = contenu.size();
        else if (contenu[fin] == '\r' && fin + 1 < contenu.size() && contenu[fin + 1] == '\n') fin += 2;
        else fin += 1;
        lignes.push_back(contenu.substr(debut, fin - debut));
        debut = fin;
    }
    return lignes;
}

} // namespace

// --- the shared editor ---

EditeurQuestions::EditeurQuestions(Dialogues& dialogues, std::size_t nbBoites)
    : dialogues_(dialogues), nbBoites_(nbBoites) {
    // Sized now so Vue() has the right number of boxes even before Form_Load.
    vue_.boites.assign(nbBoites_, {});
    sauvees_.assign(nbBoites_, {});
}

bool EditeurQuestions::Form_Load() {
    // Cleared first so a second load after a missing file can succeed.
    absent_ = false;
    if (!FichierExiste(Fichier())) {
        dialogues_.MsgBox(MessageFichierAbsent(), vbOKOnly);
        absent_ = true;
        return false;
    }
    // Set only when the file exists, so Form_Unload cleans only a file that was loaded.
    charge_ = true;
    const IniLu lu(Fichier());
    nombre_ = NombreDuFichier(lu);
    // The baseline that later changes by other writers are measured against.
    empreinte_ = Empreinte(lu);
    vue_.nombreq = nombre_;
    courante_ = 1;
    LitEtAffiche(1);
    ModeEdition(false);
    return true;
}

void EditeurQuestions::LitEtAffiche(long n) {
    std::vector<std::string> boites = LitBoites(n);
    // Pads or cuts the subclass's boxes to the window's count.
    boites.resize(nbBoites_);
    vue_.boites = std::move(boites);
    vue_.numquest = n;
    vue_.nombreq = nombre_;
    // Previous is disabled on question 1 and Next on the last counted question.
    vue_.precedenteActif = n != 1;
    vue_.suivanteActif = n != nombre_;
}

void EditeurQuestions::ModeEdition(bool edition) { vue_.modeEdition = edition; }

long EditeurQuestions::NombreDuFichier(const IniLu& lu) const {
    const std::string valeur = lu.Lit("NbQuestions", "Nombre");
    // A negative count reads as no question.
    if (IsNumeric(valeur)) return std::max(0L, LitNombre(valeur));
    // Counting from 0 would make the next new question overwrite question 1.
    long dernier = 0;
    // Each section's last listed number up to NombreMax counts. With [Question] 1..3 and [Réponse]
    // 1..4 the count is 4.
    for (const std::string& s : Sections())
        if (const std::vector<long> n = lu.Numeros(s, NombreMax()); !n.empty()) dernier = std::max(dernier, n.back());
    return dernier;
}

std::size_t EditeurQuestions::Empreinte(const IniLu& lu) const {
    // The count's raw text is included, so changing only [NbQuestions] also changes the
    // fingerprint.
    std::string tout = lu.Lit("NbQuestions", "Nombre");
    for (const std::string& s : Sections()) {
        // A separator before each section keeps a key moved from one section to the next from
        // producing the same text.
        tout += '\x01';
        // No upper limit here, so even entries above the count are covered by the fingerprint.
        for (const long n : lu.Numeros(s, std::numeric_limits<long>::max())) {
            tout += Str(n);
            tout += '=';
            tout += lu.Lit(s, Str(n));
            tout += '\n';
        }
    }
    // Only this hash is stored; equal hashes are treated as an unchanged file.
    return std::hash<std::string>{}(tout);
}

void EditeurQuestions::RelitApresChangement(const IniLu& lu, const std::string& message) {
    nombre_ = NombreDuFichier(lu);
    empreinte_ = Empreinte(lu);
    vue_.nombreq = nombre_;
    // Neither courante_ nor the shown boxes are changed here; the callers decide what to show.
    dialogues_.MsgBox(message, vbExclamation + vbOKOnly, "Fichier modifié"_cp);
}

void EditeurQuestions::precedente_Click() {
    // Navigation is locked during an edit and stops at number 1.
    if (vue_.modeEdition || courante_ <= 1) return;
    --courante_;
    LitEtAffiche(courante_);
}

void EditeurQuestions::Suivante_Click() {
    if (vue_.modeEdition || courante_ >= nombre_) return;
    ++courante_;
    LitEtAffiche(courante_);
}

void EditeurQuestions::Modifier_Click() {
    if (vue_.modeEdition) return;
    // The boxes as read, restored by Annuler and exposed by BoitesStockees.
    sauvees_ = vue_.boites;
    ModeEdition(true);
}

void EditeurQuestions::nouvelle_Click() {
    if (vue_.modeEdition) return;
    ModeEdition(true);
    // Saved before the boxes are cleared so Annuler can show the previous question again.
    sauvees_ = vue_.boites;
    indexSauve_ = courante_;
    // The count is raised provisionally so the new number is shown. With 10 questions viewed at
    // number 4, the edit shows 11, and Annuler returns to 4 and 10.
    ++nombre_;
    courante_ = nombre_;
    vue_.boites.assign(nbBoites_, {});
    vue_.numquest = courante_;
    vue_.nombreqVisible = false;
    nouvelle_ = true;
}

bool EditeurQuestions::Valider_Click(std::vector<std::string> boites) {
    if (!vue_.modeEdition) return false;
    // Missing boxes become empty strings and extra ones are dropped.
    boites.resize(nbBoites_);
    // A line break pasted into a one-line box cannot be kept by the file.
    for (std::string& b : boites) b = SurUneLigne(b);
    // Verifie can rewrite the boxes (the QCM letter), and the view shows the result even when the
    // check refuses it.
    const bool accepte = Verifie(boites);
    vue_.boites = boites;
    if (!accepte) return false;
    const std::string fichier = Fichier();
    const IniLu lu(fichier);
    long numero = courante_;
    if (nouvelle_) {
        // After the file's last question, whatever another writer did meanwhile.
        numero = NombreDuFichier(lu) + 1;
    } else if (Empreinte(lu) != empreinte_) {
        const long nombre = NombreDuFichier(lu);
        // The edited number no longer exists in the file, so the edit is refused instead of
        // writing past the count.
        if (numero > nombre) {
            RelitApresChangement(lu, "Le fichier "_cp + NomFichier() +
                                         " a été modifié ailleurs et n'a plus de question n° "_cp + Str(numero) +
                                         " : annulez, puis ajoutez-la comme nouvelle question."_cp);
            return false;
        }
        const std::string question = lu.Lit(Sections().front(), Str(numero));
        // Shows what the number holds now. The default button is No.
        if (dialogues_.MsgBox("Le fichier "_cp + NomFichier() + " a été modifié ailleurs pendant l'édition.\n"_cp +
                                  "Sa question n° "_cp + Str(numero) + " est maintenant : " + question +
                                  "\nLa remplacer par votre saisie ?",
                              vbYesNo + vbQuestion + vbDefaultButton2, "Fichier modifié"_cp) != vbYes) {
            // On No the new count and fingerprint are taken, but edit mode and the typed boxes
            // stay.
            nombre_ = nombre;
            empreinte_ = Empreinte(lu);
            vue_.nombreq = nombre_;
            return false;
        }
        nombre_ = nombre;
    }
    // The count goes with its question, in one rewrite: never a count without its question.
    std::vector<CleIni> cles;
    // The count key is written only for a new question; an edit leaves the count as the file holds
    // it.
    if (nouvelle_) cles.push_back({"NbQuestions", "Nombre", Str(numero)});
    const std::vector<std::string> sections = Sections();
    const std::vector<std::string> valeurs = Valeurs(boites);
    // One key per section, each under the question's number, taken from Valeurs in section order.
    for (std::size_t i = 0; i < sections.size() && i < valeurs.size(); ++i)
        cles.push_back({sections[i], Str(numero), valeurs[i]});
    // On failure the edit mode and the new-question state stay, so the operator can retry or
    // cancel.
    if (!EcritIniCles(cles, fichier)) {
        SignaleEcritureRatee(dialogues_, NomFichier());
        return false;
    }
    ModeEdition(false);
    if (nouvelle_) {
        // The editor's count becomes the written number, which can be above the provisional one.
        courante_ = nombre_ = numero;
        vue_.numquest = courante_;
        vue_.nombreqVisible = true;
        nouvelle_ = false;
        vue_.nombreq = nombre_;
        vue_.suivanteActif = false;
        vue_.precedenteActif = true;
    }
    // Recomputed from the file as written, so the editor's own change is not later seen as an
    // outside one.
    empreinte_ = Empreinte(IniLu(fichier));
    return true;
}

void EditeurQuestions::Annuler_Click() {
    if (!vue_.modeEdition) return;
    ModeEdition(false);
    vue_.boites = sauvees_;
    if (nouvelle_) {
        // Undoes the provisional increment made by nouvelle_Click.
        --nombre_;
        courante_ = indexSauve_;
        vue_.numquest = courante_;
        vue_.nombreqVisible = true;
        nouvelle_ = false;
        vue_.nombreq = nombre_;
        // The navigation flags are not recomputed here; only the two ends are forced off.
        if (courante_ == nombre_) vue_.suivanteActif = false;
        if (courante_ == 1) vue_.precedenteActif = false;
    }
}

void EditeurQuestions::Command1_Click() {
    // During an edit the count and the saved texts belong to the edit: deleting would corrupt both.
    if (vue_.modeEdition || nombre_ < 1) return;
    // The default button is Cancel.
    if (dialogues_.MsgBox("Vous allez supprimer cette question !\nVous Confirmez ?",
                          vbOKCancel | vbQuestion | vbDefaultButton2, "Confirmation de suppression") != vbOK)
        return;
    const std::string fichier = Fichier();
    const IniLu lu(fichier);
    // Any outside change blocks the delete, since the number shown may now hold another question.
    if (Empreinte(lu) != empreinte_) {
        // The number shown may now hold another question: show what it holds before deleting.
        RelitApresChangement(lu, "Le fichier "_cp + NomFichier() +
                                     " a été modifié ailleurs : la question affichée a été relue. "
                                     "Vérifiez-la, puis supprimez-la à nouveau si besoin."_cp);
        // Keeps the number in 1..count; with a count of 0 it becomes 1.
        courante_ = std::clamp(courante_, 1L, std::max(1L, nombre_));
        LitEtAffiche(courante_);
        return;
    }
    // Every following question moves down one number, the last number gets the mark and the count
    // goes down: one rewrite, whatever the file's size. Above the file's last question every key
    // is empty already.
    const std::vector<std::string> sections = Sections();
    // The highest number, at or below the count, that any section still holds.
    long dernier = 0;
    for (const std::string& s : sections)
        if (const std::vector<long> n = lu.Numeros(s, nombre_); !n.empty()) dernier = std::max(dernier, n.back());
    std::vector<CleIni> cles;
    // Each key takes the value of the next number. With a count of 5, question 2 deleted and
    // dernier 5: 2←3, 3←4, 4←5, then 5 is marked and the count becomes 4. Copying stops at dernier
    // because the keys above it are empty.
    for (long i = courante_; i < nombre_ && i <= dernier; ++i)
        for (const std::string& s : sections) cles.push_back({s, Str(i), lu.Lit(s, Str(i + 1))});
    // Quiz writes "****" and QCM writes empty values; Form_Unload strips both once they lie above
    // the count.
    for (const std::string& s : sections) cles.push_back({s, Str(nombre_), MarqueSupprimee()});
    cles.push_back({"NbQuestions", "Nombre", Str(nombre_ - 1)});
    if (!EcritIniCles(cles, fichier)) {
        SignaleEcritureRatee(dialogues_, NomFichier());
        return;
    }
    empreinte_ = Empreinte(IniLu(fichier));
    // Steps back one number, except from question 1.
    courante_ = courante_ < 2 ? 1 : courante_ - 1;
    LitEtAffiche(courante_);
    --nombre_;
    vue_.nombreq = nombre_;
}

bool EditeurQuestions::Text1_KeyDown(int codeTouche, const std::string& texte) {
    if (codeTouche != kToucheEntree) return false;
    long n = 0;
    // Enter always empties the box, but it moves only outside an edit and to a number within
    // 1..count.
    if (!vue_.modeEdition && NumeroAllerA(texte, n) && n >= 1 && n <= nombre_) {
        LitEtAffiche(n);
        courante_ = n;
    }
    return true;
}

bool EditeurQuestions::Text1_KeyUp(int codeTouche) {
    // Keypad digits 96..105 keep the box; 97 (keypad 1) returns false.
    return codeTouche < kToucheChiffrePave0 || codeTouche > kToucheChiffrePave0 + 9;
}

bool EditeurQuestions::MarqueeASupprimer(const std::string& section, const std::string& cle,
                                         const std::string& valeur) const {
    bool dansLesQuestions = false;
    // The section must match one of Sections() by EgalTexte.
    for (const auto& s : Sections()) dansLesQuestions = dansLesQuestions || EgalTexte(s, section);
    // A deleted entry's keys always lie above the count: a text of the questions that holds or is
    // "****" stays.
    return dansLesQuestions && (valeur == kMarque || valeur.empty()) && IsNumeric(cle) && CLng(Val(cle)) > nombre_;
}

void EditeurQuestions::Form_Unload() {
    // Runs once per successful load, never after a missing file.
    if (!charge_ || absent_) return;
    charge_ = false;
    const std::string fichier = Fichier();
    const auto contenu = LitFichier(fichier);
    // An unreadable file is left as it is.
    if (!contenu) return;
    // The marks lie above the count as the file now holds it.
    nombre_ = NombreDuFichier(IniLu(fichier));
    std::string garde;
    std::string section;
    for (const std::string& brute : LignesBrutes(*contenu)) {
        // The key and section are parsed from a trimmed copy, while the raw line with its break is
        // what gets kept.
        const std::string ligne = Trim(Replace(Replace(brute, "\r", ""), "\n", ""));
        if (Left(ligne, 1) == "[" && InStr(ligne, "]") > 0) {
            // Takes the text between "[" and the last "]": for "[Question]" the last "]" is at 10,
            // so Mid takes 8 characters, "Question".
            section = Trim(Mid(ligne, 2, InStrRev(ligne, "]") - 2));
        } else if (const long egal = InStr(ligne, "="); egal > 0) {
            // Lines without "=" and lines outside the question sections are always kept.
            if (MarqueeASupprimer(section, Trim(Left(ligne, egal - 1)), Trim(Mid(ligne, egal + 1)))) continue;
        }
        garde += brute;
    }
    // No write when no line was dropped.
    if (garde == *contenu) return;
    // The cleaned copy replaces the file through the one writer (on disk before the rename, with
    // the file's mode): a failure leaves the old file whole.
    if (EcritFichier(fichier, garde)) return;
    // Nothing is lost: the deleted entries stay marked above the count, where no game reads.
    dialogues_.MsgBox("Le fichier "_cp + NomFichier() +
                          " n'a pas pu être nettoyé (disque plein ou accès refusé) : les questions supprimées y "
                          "restent marquées, sans effet sur les jeux."_cp,
                      vbExclamation + vbOKOnly);
}

// --- quiz ---

std::string EditeurQuiz::Fichier() const { return CheminAppli() + "/Quiz.txt"; }
std::string EditeurQuiz::NomFichier() const { return "Quiz.txt"; }
std::string EditeurQuiz::MessageFichierAbsent() const { return "Erreur ! fichier Quiz non trouvé !"_cp; }
// The section order follows the box order: question, then answer.
std::vector<std::string> EditeurQuiz::Sections() const { return {"Question", "Réponse"_cp}; }
long EditeurQuiz::LitNombre(const std::string& valeur) const { return CLng(Val(valeur)); }
// NombreDuFichier looks no higher than this when the count is not numeric.
long EditeurQuiz::NombreMax() const { return std::numeric_limits<std::int32_t>::max(); }

std::vector<std::string> EditeurQuiz::LitBoites(long n) {
    const std::string f = Fichier();
    // The file is read again on each display, so outside changes show up when navigating.
    return {LitIni("Question", Str(n), f), LitIni("Réponse"_cp, Str(n), f)};
}

bool EditeurQuiz::Verifie(std::vector<std::string>& boites) {
    if (boites[0].empty()) {
        dialogues_.MsgBox("Erreur ! pas de question !!", vbOKOnly);
        return false;
    }
    if (boites[1].empty()) {
        dialogues_.MsgBox("Erreur ! pas de réponse !!"_cp, vbOKOnly);
        return false;
    }
    return true;
}

// The two boxes map one to one onto the two sections.
std::vector<std::string> EditeurQuiz::Valeurs(const std::vector<std::string>& boites) const { return boites; }

bool EditeurQuiz::NumeroAllerA(const std::string& texte, long& n) const {
    // Always accepted; Text1_KeyDown checks the range.
    n = CLng(Val(texte));
    return true;
}

// --- QCM ---

std::array<std::string, 5> DecoupePropositions(const std::string& propositions) {
    std::array<std::string, 5> boites;
    std::size_t i = 0;
    // Options that OptionsQcm does not return leave their boxes empty.
    for (auto& o : OptionsQcm(propositions)) boites[i++] = std::move(o);
    return boites;
}

std::string JointPropositions(const std::array<std::string, 5>& o) {
    const auto plein = [&](std::size_t i) { return !o[i].empty(); };
    // Only a run of filled leading options is joined short. Any other shape keeps all five fields
    // so each option keeps its letter: {"x","","z","",""} gives "x##z##".
    if (plein(0) && plein(1) && !plein(2) && !plein(3) && !plein(4)) return o[0] + "#" + o[1];
    if (plein(0) && plein(1) && plein(2) && !plein(3) && !plein(4)) return o[0] + "#" + o[1] + "#" + o[2];
    if (plein(0) && plein(1) && plein(2) && plein(3) && !plein(4)) return o[0] + "#" + o[1] + "#" + o[2] + "#" + o[3];
    return o[0] + "#" + o[1] + "#" + o[2] + "#" + o[3] + "#" + o[4];
}

std::string EditeurQcm::Fichier() const { return CheminAppli() + "/qcm.txt"; }
// The operator-facing name used in messages; the path comes from Fichier().
std::string EditeurQcm::NomFichier() const { return "QCM.txt"; }
std::string EditeurQcm::MessageFichierAbsent() const { return "Erreur ! fichier Qcmperso non trouvé !"_cp; }
std::vector<std::string> EditeurQcm::Sections() const { return {"Questions", "Bonnerep", "propositions"}; }
// The count is read with CInt, and NombreMax stays at 32767.
long EditeurQcm::LitNombre(const std::string& valeur) const { return CInt(Val(valeur)); }
long EditeurQcm::NombreMax() const { return std::numeric_limits<std::int16_t>::max(); }

std::vector<std::string> EditeurQcm::LitBoites(long n) {
    const std::string f = Fichier();
    const std::string propositions = LitIni("propositions", Str(n), f);
    // The question is still shown, with empty option boxes.
    if (propositions.empty())
        dialogues_.MsgBox("Erreur dans le fichier ! La question " + Str(n) + " n'a pas de propositions !", vbOKOnly);
    // Seven boxes: question, letter, then options A to E.
    std::vector<std::string> boites{LitIni("Questions", Str(n), f), LitIni("Bonnerep", Str(n), f)};
    for (auto& o : DecoupePropositions(propositions)) boites.push_back(std::move(o));
    return boites;
}

bool EditeurQcm::Verifie(std::vector<std::string>& boites) {
    std::string& lettre = boites[1];
    // Uppercased in place, so "c" is saved and shown as "C".
    lettre = UCase(lettre);
    const bool lettreValide = lettre.size() == 1 && lettre[0] >= 'A' && lettre[0] <= 'E';
    const auto refuse = [&](const std::string& message) {
        dialogues_.MsgBox(message, vbOKOnly);
        return false;
    };
    if (!lettre.empty() && !lettreValide) {
        // An invalid letter is cleared in the boxes the view will show.
        lettre.clear();
        return refuse("Erreur ! La réponse ne peut-être que A B C D ou E !!"_cp);
    }
    // The letter picks its option box: "C" checks boxes[4].
    if (lettreValide && boites[2 + static_cast<std::size_t>(lettre[0] - 'A')].empty())
        return refuse("Erreur ! Le champ correspondant à votre réponse est vide !"_cp);
    if (boites[0].empty()) return refuse("Erreur ! pas de question !!");
    if (lettre.empty()) return refuse("Erreur ! pas de réponse !!"_cp);
    // Options A and B are required; C to E are optional.
    if (boites[2].empty() || boites[3].empty()) return refuse("Erreur ! Au moins deux propositions !!");
    // "#" separates the stored options: one inside an option would shift the letters. A text the
    // file already holds (a sixth option, shown with the fifth) is kept as it stands.
    const std::vector<std::string>* stockees = BoitesStockees();
    for (std::size_t i = 2; i < 7; ++i) {
        // A text identical to the stored box at the same index passes even with "#".
        const bool dejaStockee = stockees && i < stockees->size() && (*stockees)[i] == boites[i];
        if (InStr(boites[i], "#") > 0 && !dejaStockee)
            return refuse("Erreur ! Le caractère # est interdit dans les propositions !!"_cp);
    }
    return true;
}

std::vector<std::string> EditeurQcm::Valeurs(const std::vector<std::string>& boites) const {
    // Question, letter, and the options joined into a single value.
    return {boites[0], boites[1], JointPropositions({boites[2], boites[3], boites[4], boites[5], boites[6]})};
}

bool EditeurQcm::NumeroAllerA(const std::string& texte, long& n) const {
    const double v = Val(texte);
    // Values from 32767 up, and NaN, are refused before CInt.
    if (!(v < 32767)) return false;
    n = CInt(v);
    return true;
}

} // namespace zq
