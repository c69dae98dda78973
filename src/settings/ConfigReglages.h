#pragma once
// config.ini [Paramètres] as the settings window keeps it. One table of rows {box, key, setting}
// drives both the load, row after row, and the write that follows the change of a box: the check
// boxes' handlers (CasesReglages) and the timing boxes' commits (TemposReglages) write through it.
// Every write of the window goes through here: a key is written before its setting changes, and a
// write that fails is told to the operator once and brings the box back to what the file holds.
#include "settings/LiensReglages.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zq {

class BoutonsJeux;
class Dialogues;
class EtatsControles;

// What the load reaches besides the settings: the games' flags and clocks, the room's timers and
// the poll.
struct CiblesConfig {
    Blagues& blagues;
    PereFouras& fouras;
    MotsMeles& mots;
    QuestionsMaths& maths;
    QuestionPiege& piege;
    Qcm& qcm;
    Quiz& quiz;
    VueJeux& vueJeux;
    SortieSalle& sortie;
    Minuterie& annonce;
    Minuterie& TimerModParticip;
    EtatVote& vote;
    std::function<std::optional<ObjetVote>()> LitObjetVote;
};

class ConfigReglages {
public:
    ConfigReglages(ReglagesRobot reglages, CiblesConfig cibles, EtatsControles& controles, BoutonsJeux& boutons,
                   Dialogues& dialogues);
    ConfigReglages(const ConfigReglages&) = delete;
    ConfigReglages& operator=(const ConfigReglages&) = delete;

    // litconfig: every row in order, then what the file asks to start. Writes that fail during
    // the load are told once, at its end.
    void Charge();
    // A box of the table changed: its key is written, then its setting takes the box's state.
    // False when the key could not be written: the operator was told, the box shows the file's
    // value again and the setting is unchanged.
    bool EcritCase(const std::string& boite);
    // The box's state under its key; the setting is left as it is. False as above.
    bool EcritCle(const std::string& boite);
    // A timing box committed valeur: its key takes the box's text, then its setting the value.
    // False (told, setting unchanged) when the key could not be written.
    bool EcritTempo(const std::string& boite, int valeur, const std::string& texte);
    // The setting alone (the remote update writes the key itself).
    void AppliqueTempo(const std::string& boite, int valeur);
    // Keys of [Paramètres] the window writes beyond its table's rows, in one rewrite (all or
    // none). False (told) when the file could not be written.
    bool Ecrit(const std::vector<std::pair<std::string, std::string>>& cles);
    bool Ecrit(const std::string& cle, const std::string& valeur) { return Ecrit({{cle, valeur}}); }
    // The key of a box of the table.
    const std::string& Cle(const std::string& boite) const { return LigneDe(boite).cle; }

private:
    // How a row is read at load.
    enum class Lecture {
        Case,          // "1" ticks the box (its handler runs), then the setting follows
        ChampPuisCase, // the same, the setting first
        CaseSaufZero,  // ticked unless "0"
        Entree,        // a menu entry's check mark: the setting first, no handler
        Tempo,         // present: the box shows it and the setting takes it, unbounded; absent: the default
        TempoEtTexte,  // the same, and absent the box shows the default too
        Periode,       // below the load minimum, the default in the box and the setting
        Explicite,     // rows that fit none of these: their own code
    };
    struct Ligne {
        Lecture lecture;
        std::string boite;
        std::string cle;
        std::function<void(bool)> coche; // check boxes: the setting the box mirrors
        std::function<void(int)> nombre; // timing boxes: the setting the value goes to
        int defaut = 0;
        int minimum = 0;
        void (ConfigReglages::*code)(const Ligne&) = nullptr;
    };
    static Ligne Case(std::string boite, std::string cle, std::function<void(bool)> coche,
                      Lecture lecture = Lecture::Case);
    static Ligne Tempo(std::string boite, std::string cle, std::function<void(int)> nombre, int defaut,
                       Lecture lecture = Lecture::Tempo);
    static Ligne Periode(std::string boite, std::string cle, std::function<void(int)> nombre, int minimum, int defaut);
    static Ligne Explicite(void (ConfigReglages::*code)(const Ligne&), std::string boite = {}, std::string cle = {},
                           std::function<void(int)> nombre = {});

    const Ligne& LigneDe(const std::string& boite) const;
    // The box as the file holds its key; its handler does not run.
    void RemetCase(const Ligne& ligne);
    void Lit(const Ligne& ligne);
    void LitHumour(const Ligne& ligne);
    void LitMotPasseSysteme(const Ligne& ligne);
    void LitInterligne(const Ligne& ligne);
    void LitTelec(const Ligne& ligne);
    void LitArretAuto(const Ligne& ligne);
    void LitCommandes(const Ligne& ligne);
    void LitSansNumQuest(const Ligne& ligne);
    void LitCompteurMaths(const Ligne& ligne);
    void LitPeriodePiege(const Ligne& ligne);
    void LitNbVotes(const Ligne& ligne);
    void LitModerationParticipative(const Ligne& ligne);

    ReglagesRobot r_;
    CiblesConfig c_;
    EtatsControles& controles_;
    BoutonsJeux& boutons_;
    Dialogues& dialogues_;
    std::vector<Ligne> lignes_;
    // The load runs: a failed write is told once, at its end.
    bool chargement_ = false;
    bool echecChargement_ = false;
    // The jokes as the file asked for them, checked again once the load is over.
    bool humourDemande_ = false;
};

} // namespace zq
