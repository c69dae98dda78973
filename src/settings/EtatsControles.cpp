/*
 * Keeps the settings window's controls as plain state in a map keyed by name, with no widgets. The
 * constructor creates every known control with its starting text, caption, visibility or tick.
 * Controle and Modifie throw std::out_of_range for any other name, so a control must be created
 * here before anything reads or changes it. MetTexte, Coche and MetValeur pass each change to the
 * change observer. Coche also runs the handler registered with SurClic, and only when the tick
 * really changes. Texts of Text1 to Text5 are copied into ReglagesJeux.
 */
#include "settings/EtatsControles.h"

#include "platform/Cp1252.h"

#include <stdexcept>
#include <utility>

namespace zq {

namespace {

// The timing boxes and their texts before the settings file is read.
const std::pair<const char*, const char*> kTextesInitiaux[] = {
    {"Text1", "45"},          {"Text2", "45"},        {"Text3", "45"},         {"Text4", "50"},
    {"Text5", "25"},          {"Text7", "240"},       {"Text8", "10"},         {"Text9", "120"},
    {"Text10", "60"},         {"tempoensec", "240"},  {"periode_maths", "60"}, {"periode_mots", "60"},
    {"PeriodeFouras", "120"}, {"TpsRepFouras", "60"}, {"PeriodeQI", "30"},
};

} // namespace

EtatsControles::EtatsControles(ReglagesJeux& jeux, const Observateur& surChangement, const Observateur& surFocus)
    : jeux_(jeux), surChangement_(surChangement), surFocus_(surFocus) {
    // operator[] inserts a default entry, so this makes Check1 to Check27 exist, all unticked
    // except Check21 just below.
    for (int i = 1; i <= 27; ++i) controles_["Check" + std::to_string(i)];
    controles_["Check21"].Value = true;
    for (const auto& [boite, texte] : kTextesInitiaux) controles_[boite].Text = texte;
    // These entries keep default state; creating them is what lets lookups by these names succeed
    // instead of throwing.
    controles_["Text6"];
    controles_["Reglages"];
    controles_["Bidon"];
    for (const char* b : {"Command1", "Command12", "Command2", "ReyCommand4"}) controles_[b].Caption = "Lancer";
    for (const char* b : {"Command4", "Command5"}) controles_[b].Caption = "Lancer standard";
    for (const char* b : {"BoutonLancementQcmPerso", "BoutonLancementQuizPerso"})
        controles_[b].Caption = "Lancer perso";
    controles_["Command14"].Caption = "Test";
    controles_["Command14"].Enabled = false;
    for (const char* f : {"Frame1", "FrameLanceQCMPerso", "FrameLanceQuizPerso", "FrameReponses"})
        controles_[f].Visible = false;
    controles_["Option1"];
    controles_["Option2"].Value = true;
    controles_["Label39"];
    controles_["CmdAccesVote"];
    for (const char* b : {"VoirRep", "Image3", "Enlever", "Command10", "ReyCommand1", "Command11", "Command3",
                          "Command6", "ReyCommand2", "salutations", "AccueilGenPublic", "AccueilHelp",
                          "AccueilPersoPublic", "AnnulerChoixQCMPerso", "Label68"})
        controles_[b];
    // The remote control's snapshot reports this caption.
    controles_["ReyCommand3"].Caption = "Configurer";
    controles_["QuestionsAvecOuSansNum"].Caption = "Sans affichage des n° de questions"_cp;
    controles_["FACscores"];
    for (const char* l : {"NomQCMPersoEnCours", "NomQuizPersoEnCours", "PauseParQui", "PauseHeure", "AffRepQuiz",
                          "AffRepQcm", "AffRepEnigme", "AffRepMotsMel", "AffRepMaths", "AffRepMotus"})
        controles_[l];
}

const EtatControle& EtatsControles::Controle(const std::string& nom) const {
    const auto it = controles_.find(nom);
    if (it == controles_.end()) throw std::out_of_range("unknown control " + nom);
    return it->second;
}

EtatControle& EtatsControles::Modifie(const std::string& nom) {
    const auto it = controles_.find(nom);
    if (it == controles_.end()) throw std::out_of_range("unknown control " + nom);
    return it->second;
}

// The names come in map order, that is sorted by string comparison, so "Check10" comes before
// "Check2".
std::vector<std::string> EtatsControles::Noms() const {
    std::vector<std::string> noms;
    for (const auto& [nom, etat] : controles_) noms.push_back(nom);
    return noms;
}

// An empty observer is skipped. The observers are held by reference, so one set after construction
// is the one called here.
void EtatsControles::Change(const std::string& nom) {
    if (surChangement_) surChangement_(nom);
}

void EtatsControles::Focus(const std::string& nom) {
    if (surFocus_) surFocus_(nom);
}

// The copy into ReglagesJeux happens before the observer is told, so the observer already sees the
// copied value.
void EtatsControles::MetTexte(const std::string& boite, const std::string& texte) {
    Modifie(boite).Text = texte;
    ApresTexte(boite);
    Change(boite);
}

// Only Text1 to Text5 are copied; any other box's text stays only in its control state.
void EtatsControles::ApresTexte(const std::string& boite) {
    const std::string& t = Controle(boite).Text;
    if (boite == "Text1") jeux_.Text1 = t;
    else if (boite == "Text2") jeux_.Text2 = t;
    else if (boite == "Text3") jeux_.Text3 = t;
    else if (boite == "Text4") jeux_.Text4 = t;
    else if (boite == "Text5") jeux_.Text5 = t;
}

// A second registration for the same box replaces the first.
void EtatsControles::SurClic(const std::string& boite, std::function<void()> handler) {
    handlers_[boite] = std::move(handler);
}

// When the tick already matches, nothing happens: no observer call and no handler. For example,
// Coche("Check3", false) on an unticked box is a no-op.
void EtatsControles::Coche(const std::string& boite, bool valeur) {
    auto& b = Modifie(boite);
    if (b.Value == valeur) return;
    b.Value = valeur;
    Change(boite);
    CheckClick(boite);
}

// Unlike Coche, this tells the observer even when the value is unchanged, and it never runs the
// handler.
void EtatsControles::MetValeur(const std::string& boite, bool valeur) {
    Modifie(boite).Value = valeur;
    Change(boite);
}

void EtatsControles::CheckClick(const std::string& boite) {
    const auto it = handlers_.find(boite);
    if (it != handlers_.end()) it->second();
}

} // namespace zq
