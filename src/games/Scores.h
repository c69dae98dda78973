#pragma once
// The players' points: table Scores of Scores.qzd, held open for the whole run. Every game credits
// points here by nickname; a nickname finds its row without regard to case (cp1252 letters
// included) and the row keeps the spelling of its first writer.
#include "platform/BaseDonnees.h"
#include "room/Contexte.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace zq {

class SortieSalle;

// One entry of a top list.
struct ScoreTop {
    std::string Pseudo;
    long Score = 0;
};

// One row of the table, as read in table order (an empty counter reads as 0).
struct LigneScores {
    std::string Pseudo;
    long score = 0;
    long ScoreMotus = 0;
};

class Scores {
public:
    static constexpr int TailleTop = 20;

    // Takes the open Scores.qzd. Throws ErreurBase when the file has no usable Scores table.
    Scores(std::unique_ptr<BaseDonnees> BaseScores, Services& services, SortieSalle& sortie);
    ~Scores();
    Scores(const Scores&) = delete;
    Scores& operator=(const Scores&) = delete;

    // Reads give 0 for a nick without a row or when the database fails.
    long LitScore(const std::string& pseudo);
    long LitScoreMotus(const std::string& pseudo);
    // Writes create the row when none matches (the other counter at 0). They never throw: false
    // when the database refused the write, which then leaves the table as it was.
    bool EnregistreScore(const std::string& pseudo, long valeur);
    bool EnregistreScoreMotus(const std::string& pseudo, long valeur);
    bool AjouteScoreMotus(const std::string& pseudo, long points);
    bool EffaceScores();

    // Every row in table order (the order in which the rows were created).
    std::vector<LigneScores> LignesScores();

    // Several writes committed together (a whole replacement): commit with Valide(); rolled back
    // when destroyed first.
    Transaction Lot() { return Transaction(*BaseScores_); }

    // Room commands TOP and SCORES: private answers to the requester.
    void AfficheTopJeux(const std::string& demandeur);
    void AfficheTopMotus(const std::string& demandeur);
    void Envoiscores(const std::string& demandeur);

    // Start-up, when scores.txt exists in the application folder: asks Yes/No/Cancel, imports on
    // Yes, then deletes the file. False when the operator chose Cancel: the program must end and
    // the file is kept.
    bool ImporteAncienScores();
    // Writes the dated export file on the desktop and tells the operator.
    void ExporteScoresTxt();

    // The operator's desktop folder (in the user's home).
    static std::filesystem::path DossierBureau();
    // The first TailleTop entries of the ranking of `entrees` (table order), best first.
    static std::vector<ScoreTop> ClasseTop(std::vector<ScoreTop> entrees);

private:
    enum class Colonne { Jeux, Motus };
    void AfficheTop(const std::string& demandeur, Colonne colonne);
    long Lit(Requete& requete, const std::string& pseudo);
    bool Ecrit(Requete& requete, const std::string& pseudo, long valeur);

    Services& services_;
    SortieSalle& sortie_;
    std::unique_ptr<BaseDonnees> BaseScores_;
    // Prepared once; declared after the database so that they are finalised before it closes.
    Requete lireScore_;
    Requete lireMotus_;
    Requete ecrireScore_;
    Requete ecrireMotus_;
    Requete ajouterMotus_;
    Requete lireSeuil_[2];
    Requete lireTop_[2];
};

} // namespace zq
