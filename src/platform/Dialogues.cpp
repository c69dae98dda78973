/*
 * Turns a VB message-box style number into its buttons, its default button and the answer that
 * changes nothing. MsgBox and Notifie check first whether the end of the program is decided. If it
 * is, MsgBox returns that neutral answer and Notifie does nothing; otherwise they call the virtual
 * MontreModal or MontreSansBloquer. The write-failure helpers build one critical OK box from a
 * shared first sentence. The scripted subclass records each box and replays queued answers.
 */
#include "platform/Dialogues.h"

#include "platform/Cp1252.h"
#include "platform/FinProgramme.h"

#include <algorithm>

namespace zq {

namespace {

void SignaleEcriture(Dialogues& dialogues, const std::string& nom, const std::string& suite) {
    dialogues.MsgBox(TexteEcritureRatee(nom) + "\n" + suite, vbCritical + vbOKOnly, "Erreur !");
}

} // namespace

std::string TexteEcritureRatee(const std::string& nom) {
    return "Erreur ! Le fichier "_cp + nom + " n'a pas pu être enregistré (disque plein ou accès refusé)."_cp;
}

void SignaleEcritureRatee(Dialogues& dialogues, const std::string& nom) {
    SignaleEcriture(dialogues, nom, "Rien n'a été changé : votre saisie est gardée."_cp);
}

void SignaleEcritureAnnulee(Dialogues& dialogues, const std::string& nom) {
    SignaleEcriture(dialogues, nom, "Rien n'a été changé : la valeur enregistrée est remise."_cp);
}

// Only the low three bits choose the buttons; the icon and default-button bits are masked off.
// Example: vbYesNo + vbCritical = 20, and 20 & 7 = 4, which gives {vbYes, vbNo}. The values 6 and
// 7 fall to the default, {vbOK}.
std::vector<int> ReponsesDuStyle(int style) {
    switch (style & 7) {
    case vbOKCancel: return {vbOK, vbCancel};
    case vbAbortRetryIgnore: return {vbAbort, vbRetry, vbIgnore};
    case vbYesNoCancel: return {vbYes, vbNo, vbCancel};
    case vbYesNo: return {vbYes, vbNo};
    case vbRetryCancel: return {vbRetry, vbCancel};
    default: return {vbOK};
    }
}

// The default button sits in bits 8-9. Example: vbYesNo + vbDefaultButton3 gives rank 2, but n =
// 2, so the rank falls back to 0.
std::size_t RangParDefaut(int style, std::size_t n) {
    const auto rang = static_cast<std::size_t>((style >> 8) & 3);
    return rang < n ? rang : 0;
}

int Dialogues::MsgBox(const std::string& texte, int style, const std::string& titre) {
    if (FinDecidee()) return ReponseNeutre(style);
    return MontreModal(texte, style, titre);
}

void Dialogues::Notifie(const std::string& texte, int style, const std::string& titre) {
    if (FinDecidee()) return;
    MontreSansBloquer(texte, style, titre);
}

bool Dialogues::FinDecidee() const { return fin_ && fin_->Decidee(); }

// Cancel is tried before No, so vbYesNoCancel answers vbCancel. ReponsesDuStyle never returns an
// empty list, so front() is always valid.
int ReponseNeutre(int style) {
    const auto reponses = ReponsesDuStyle(style);
    for (const int r : {vbCancel, vbNo})
        if (std::find(reponses.begin(), reponses.end(), r) != reponses.end()) return r;
    return reponses.front();
}

int PremierBouton(int style) { return ReponsesDuStyle(style).front(); }

int BoutonParDefaut(int style) {
    const auto reponses = ReponsesDuStyle(style);
    return reponses[RangParDefaut(style, reponses.size())];
}

// Scripted answers are used first in, first out. When the end is decided, MsgBox returns before
// reaching this point, so nothing is recorded for that box.
int DialoguesScriptes::MontreModal(const std::string& texte, int style, const std::string& titre) {
    affiches_.push_back({texte, style, titre, true});
    if (reponses_.empty()) return PremierBouton(style);
    const int r = reponses_.front();
    reponses_.pop_front();
    return r;
}

void DialoguesScriptes::MontreSansBloquer(const std::string& texte, int style, const std::string& titre) {
    affiches_.push_back({texte, style, titre, false});
}

} // namespace zq
