/*
 * Runs the Père Fouras riddle game. A timer created with 1000 counts ticks, and once the count
 * passes the period plus the answer time, a riddle is read from fouras.txt in the application
 * folder and queued to the room. The file keeps the last riddle's number, so riddles go round in
 * order across runs. Room messages are checked against the answer; a right one is credited and the
 * count is moved so the next riddle comes a period later.
 */
#include "games/Fouras.h"

#include "core/Ini.h"
#include "core/Texte.h"
#include "platform/Fichiers.h"
#include "room/SortieSalle.h"

namespace zq {

PereFouras::PereFouras(LiensJeux liens, const ReglagesMiniJeux& reglages, VueMiniJeux& vue)
    : liens_(liens), reglages_(reglages), vue_(vue), Fouras_(liens.minuteries.Cree(1000)) {
    Fouras_->SurTick([this] { Fouras_Timer(); });
}

std::string PereFouras::Fichier() { return CheminAppli() + "/fouras.txt"; }

std::string PereFouras::SansAccentsFouras(const std::string& texte) {
    // Works byte by byte on cp1252 text: each accented lower-case letter becomes the plain letter
    // at the same position (é to e, ç to c); capitals and other bytes are kept.
    static const std::string accents = "éèêàâïîùôç"_cp;
    static const std::string simples = "eeeaaiiuoc";
    std::string s = texte;
    for (char& c : s) {
        const auto p = accents.find(c);
        if (p != std::string::npos) c = simples[p];
    }
    return s;
}

void PereFouras::Fouras_Timer() {
    ++CompteurFouras;
    // With PeriodeFouras 60 and TempsRepFouras 30, the count must climb from 0 to 91, so a riddle
    // goes out every 91 ticks.
    if (CompteurFouras > reglages_.PeriodeFouras + reglages_.TempsRepFouras) {
        CompteurFouras = 0;
        EnvoiEnigmeFouras();
    }
}

void PereFouras::EnvoiEnigmeFouras() {
    const std::string fichier = Fichier();
    if (!FichierExiste(fichier)) return;
    const IniLu ini(fichier);
    // Round the riddles the file holds, whatever its count says.
    const long nombre = ini.DernierNumero({"Enigme", "Reponse"}, CInt(Val(ini.Lit("nombre", "nbquestions"))));
    // The number after the saved one, back to 1 past the last: saved 12 of 12 gives 1.
    NumEnigme = CInt(Val(ini.Lit("Derniere", "Numero"))) + 1;
    if (NumEnigme > nombre) NumEnigme = 1;
    const std::string enigme = AvecSautsDeLigne(ini.Lit("Enigme", Str(NumEnigme)));
    ReponseFouras = ini.Lit("Reponse", Str(NumEnigme));
    liens_.sortie.AjouteFileEnvoi("Enigme du Père Fouras: "_cp + enigme);
    EnigmeFouras = enigme;
    EnigmePosee_ = true;
    // Saved, so that the next riddle, even after a restart, follows this one.
    EcritIni("Derniere", "Numero", Str(NumEnigme), fichier);
    EnigmeTrouvee_ = false;
}

void PereFouras::TraitementFouras(const std::string& texte, const std::string& pseudo) {
    EnigmeTrouvee_ = false;
    // The stored answer is stripped of accents on each message, and both sides are compared after
    // stripping, so été matches ete.
    ReponseFouras = SansAccentsFouras(ReponseFouras);
    if (texte.empty() || !EgalTexte(SansAccentsFouras(texte), ReponseFouras)) return;
    EnigmeTrouvee_ = true;
    CrediteBonneReponse(liens_, pseudo, 3, "(*) " + texte + "(*) ", liens_.textes.Q(29));
    // Setting the count to TempsRepFouras skips the answer time: with 60 and 30, the next riddle
    // comes 61 ticks later.
    CompteurFouras = reglages_.TempsRepFouras;
}

void PereFouras::FourasOn(const std::string& pseudo) {
    if (FourasEnCours_) {
        liens_.sortie.EnvoiMessagePrive(pseudo, "Erreur ! Le jeu du père Fouras est déjà lancé!"_cp);
        return;
    }
    FourasEnCours_ = true;
    vue_.Command1Caption = "Stop";
    vue_.Actualise();
    // Two below the threshold, so with 60 and 30 the first riddle goes out on the third tick (89,
    // 90, then 91 sends).
    CompteurFouras = reglages_.PeriodeFouras + reglages_.TempsRepFouras - 2;
    Fouras_->SetEnabled(true);
    liens_.sortie.AjouteFileEnvoi("Jeu du père fouras lancé par "_cp + pseudo + ".");
}

void PereFouras::FourasOff(const std::string& pseudo) {
    if (!FourasEnCours_) {
        liens_.sortie.EnvoiMessagePrive(pseudo, "Erreur ! Le jeu du père Fouras n'est pas lancé!"_cp);
        return;
    }
    FourasEnCours_ = false;
    Fouras_->SetEnabled(false);
    vue_.Command1Caption = "Lancer";
    vue_.Actualise();
    liens_.sortie.AjouteFileEnvoi("Jeu du père fouras arrêté par "_cp + pseudo + ".");
}

void PereFouras::Suspend() { Fouras_->SetEnabled(false); }

// Only a running game gets its timer back; relance sets the same near-threshold count as FourasOn.
void PereFouras::Reprend(bool relance) {
    if (!FourasEnCours_) return;
    Fouras_->SetEnabled(true);
    if (relance) CompteurFouras = reglages_.TempsRepFouras + reglages_.PeriodeFouras - 2;
}

std::string PereFouras::QuestionOuverte() const {
    // Empty unless a riddle is out and not yet found; the leading CRLF sets it apart in the Q
    // answer.
    if (!FourasEnCours_ || !EnigmePosee_ || EnigmeTrouvee_) return {};
    return "\r\nPère Fouras : "_cp + EnigmeFouras;
}

} // namespace zq
