#pragma once
// The settings page of the remote control: the snapshot "Sync" it fills from the settings window,
// and the bulk update "MAJ" it sends back, applied to the window as if typed there by hand.
#include "platform/Cp1252.h"
#include "platform/Services.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zq {

// The games the update can start and stop.
enum class JeuTelec { Qcm, Quiz, Fouras, Mots, Maths, Motus };

// What the remote control reads and changes on the settings window (`Reglages`). Controls are
// named as on the window ("Check13", "Text1", "Command4").
class ReglagesTelec {
public:
    virtual ~ReglagesTelec() = default;

    // A check box: 0 or 1.
    virtual int ValeurCase(std::string_view nom) const = 0;
    // Ticks or unticks the box and runs its click handler once, as a click would.
    virtual void CocheCase(std::string_view nom, int valeur) = 0;
    // A timing box's text.
    virtual std::string TexteBoite(std::string_view nom) const = 0;
    // Sets a timing box's text and the running value it stands for (the caller writes its key).
    virtual void ChangeBoite(std::string_view nom, const std::string& texte, int valeur) = 0;
    // The key of config.ini [Paramètres] that a box or a timing box is stored under.
    virtual std::string CleConfig(std::string_view nom) const = 0;
    // Writes keys of config.ini [Paramètres] in one rewrite, all or none. False, with the operator
    // told, when the file could not be written.
    virtual bool EcritConfig(const std::vector<std::pair<std::string, std::string>>& cles) = 0;
    // The value lies within the bounds the timing box enforces when it is typed in.
    virtual bool ValeurPermise(std::string_view nom, int valeur) const = 0;
    // A button's caption.
    virtual std::string Legende(std::string_view bouton) const = 0;

    virtual bool JeuEnCours(JeuTelec jeu) const = 0;
    // LanceQcm / LanceQuiz, or the start/stop button of the other games.
    virtual void DemarreJeu(JeuTelec jeu) = 0;
    // ArreteQcm / ArreteQuiz, or the start/stop button of the other games.
    virtual void ArreteJeu(JeuTelec jeu) = 0;
    // Who the room is told started or stopped a game.
    virtual void ChangeAuteurArretJeu(const std::string& auteur) = 0;

    virtual bool SansNumQuestion() const = 0;
    virtual void PasseSansNumQuest() = 0;
    virtual void PasseAvecNumQuest() = 0;

    virtual std::string PseudoRobot() const = 0;
    virtual bool BloqueMsgExt() const = 0;
};

class MiseAJourTelec {
public:
    static constexpr int NbChamps = 38;
    static constexpr int NbPositions = 45;
    static inline const std::string kAuteur = "la télécommande."_cp;
    static inline const std::string kSeraArrete = "Sera arrêté"_cp;
    static inline const std::string kSeraDemarre = "Sera démarré"_cp;

    MiseAJourTelec(ReglagesTelec& reglages, Hasard& hasard) : reglages_(reglages), hasard_(hasard) {}

    // "Sync" then the 45 positions joined with "#".
    std::string SynchroTelec() const;
    // Applies a "MAJ" request. The whole request is checked first: one that lacks a field, holds
    // a box value other than 0/1 or a number that does not fit 16 bits, or changes a timing box
    // to a text that is not a number within the box's bounds, changes nothing (false). Then every
    // key it changes is written in one rewrite of config.ini; when that fails nothing changes
    // either (false). No reply either way.
    bool TraiteMAJ(const std::string& requete);

private:
    ReglagesTelec& reglages_;
    Hasard& hasard_;
};

} // namespace zq
