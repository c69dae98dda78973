#pragma once
// The remote control's view of the settings window: its controls, the games it starts and stops,
// and the passwords it checks, all read and changed through the window's model.
#include "games/Fouras.h"
#include "games/Lanceurs.h"
#include "games/Maths.h"
#include "games/MotsMeles.h"
#include "games/Motus.h"
#include "games/Qcm.h"
#include "games/QuestionsFichiers.h"
#include "games/Quiz.h"
#include "games/ReglagesJeux.h"
#include "room/Contexte.h"
#include "room/LienServeur.h"
#include "settings/ModeleReglages.h"
#include "telec/MiseAJourTelec.h"
#include "telec/MotPasseTelec.h"

#include <string>
#include <string_view>

namespace zq {

// What the remote control reaches beside the window's controls.
struct SourcesTelec {
    Lanceurs& lanceurs;
    QuestionsFichiers& questions;
    const ReglagesJeux& jeux; // SansNumQuestion
    // The running flags of the games it starts and stops.
    const Qcm& qcm;
    const Quiz& quiz;
    const PereFouras& fouras;
    const MotsMeles& mots;
    const QuestionsMaths& maths;
    const Motus& motus;
    const EtatSalle& etat;                  // PseudoRobot
    const ReglagesLienServeur& lienServeur; // BloqueMsgExt
};

class ReglagesTelecModele final : public ReglagesTelec {
public:
    ReglagesTelecModele(ModeleReglages& modele, SourcesTelec sources) : modele_(modele), s_(sources) {}

    int ValeurCase(std::string_view nom) const override;
    void CocheCase(std::string_view nom, int valeur) override;
    std::string TexteBoite(std::string_view nom) const override;
    void ChangeBoite(std::string_view nom, const std::string& texte, int valeur) override;
    std::string CleConfig(std::string_view nom) const override;
    bool EcritConfig(const std::vector<std::pair<std::string, std::string>>& cles) override;
    bool ValeurPermise(std::string_view nom, int valeur) const override;
    std::string Legende(std::string_view bouton) const override;

    bool JeuEnCours(JeuTelec jeu) const override;
    void DemarreJeu(JeuTelec jeu) override;
    void ArreteJeu(JeuTelec jeu) override;
    void ChangeAuteurArretJeu(const std::string& auteur) override;

    bool SansNumQuestion() const override;
    void PasseSansNumQuest() override;
    void PasseAvecNumQuest() override;

    std::string PseudoRobot() const override;
    bool BloqueMsgExt() const override;

private:
    // Riddles, mixed words, maths and Motus: their window buttons start and stop them.
    void Bascule(JeuTelec jeu);

    ModeleReglages& modele_;
    SourcesTelec s_;
};

// The settings window's passwords, as the remote control checks them.
class MotsDePasseModele final : public MotsDePasseTelec {
public:
    explicit MotsDePasseModele(ModeleReglages& modele) : modele_(modele), m_(modele.MotsDePasse()) {}

    bool EcouteTelec(const std::string& hote) override { return m_.EcouteTelec(hote); }
    bool HoteConnu(const std::string& hote) const override { return m_.HoteConnu(hote); }
    VerdictMotDePasse ControleTelec(const std::string& saisie, const std::string& hote, bool lent) override {
        return m_.ControleTelec(saisie, hote, lent);
    }
    VerdictMotDePasse RefuseTelec(const std::string& hote) override { return m_.RefuseTelec(hote); }
    bool EnregistreTelec(const std::string& texte) override { return modele_.EnregistreMotPasseTelec(texte); }
    bool SystemeDefini() const override { return m_.SystemeDefini(); }
    VerdictMotDePasse ControleSysteme(const std::string& saisie, const std::string& hote, bool lent) override {
        return m_.ControleSysteme(saisie, hote, lent);
    }
    bool VerifieSysteme(const std::string& saisie) const override { return m_.VerifieSysteme(saisie); }

private:
    ModeleReglages& modele_;
    MotsDePasseReglages& m_;
};

} // namespace zq
