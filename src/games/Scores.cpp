#include "games/Scores.h"

#include "core/Texte.h"
#include "platform/Cp1252.h"
#include "platform/Fichiers.h"
#include "room/SortieSalle.h"

#include <QStandardPaths>
#include <QtGlobal>

#include <algorithm>
#include <system_error>

namespace zq {
namespace fs = std::filesystem;

namespace {

const char* const kSqlLireScore = "SELECT COALESCE(score, 0) FROM Scores WHERE PseudoCle = ?1";
const char* const kSqlLireMotus = "SELECT COALESCE(ScoreMotus, 0) FROM Scores WHERE PseudoCle = ?1";
// The first writer's spelling stays in Pseudo: a conflict only updates the counter.
const char* const kSqlEcrireScore = "INSERT INTO Scores(Pseudo, PseudoCle, score, ScoreMotus) VALUES(?1, ?2, ?3, 0) "
                                    "ON CONFLICT(PseudoCle) DO UPDATE SET score = excluded.score";
const char* const kSqlEcrireMotus = "INSERT INTO Scores(Pseudo, PseudoCle, score, ScoreMotus) VALUES(?1, ?2, 0, ?3) "
                                    "ON CONFLICT(PseudoCle) DO UPDATE SET ScoreMotus = excluded.ScoreMotus";
const char* const kSqlAjouterMotus =
    "INSERT INTO Scores(Pseudo, PseudoCle, score, ScoreMotus) VALUES(?1, ?2, 0, ?3) "
    "ON CONFLICT(PseudoCle) DO UPDATE SET ScoreMotus = COALESCE(ScoreMotus, 0) + excluded.ScoreMotus";

// The top lists rank every row, but only a few rows can reach the 20 places: with s the 20th
// greatest score, the selection never takes a row after the 20th that scores below s, nor a row
// scoring s after the first 20 such rows (those are never moved and always have an earlier equal
// row left to take). The rows that remain, in table order, rank exactly as the whole table does,
// and SQLite finds them without handing every row over. `colonne` is "score" or "ScoreMotus".
std::string SqlSeuil(const std::string& colonne) {
    return "SELECT COALESCE(" + colonne + ", 0) AS s FROM Scores ORDER BY s DESC LIMIT 1 OFFSET 19";
}
std::string SqlTop(const std::string& colonne) {
    const std::string s = "COALESCE(" + colonne + ", 0)";
    return "SELECT Pseudo, s FROM ("
           " SELECT * FROM (SELECT Id, Pseudo, " +
           s +
           " AS s FROM Scores ORDER BY Id LIMIT 20)"
           " UNION SELECT Id, Pseudo, " +
           s + " FROM Scores WHERE " + s +
           " > ?1"
           " UNION SELECT * FROM (SELECT Id, Pseudo, " +
           s + " FROM Scores WHERE " + s +
           " = ?1 ORDER BY Id LIMIT 20)"
           ") ORDER BY Id";
}

const char* const kSqlLignes = "SELECT Pseudo, COALESCE(score, 0), COALESCE(ScoreMotus, 0) FROM Scores ORDER BY Id";

const std::string kCrLf = "\r\n";

// Leaves a prepared statement ready for its next use (and releases its read lock) whatever happens.
class Remise {
public:
    explicit Remise(Requete& requete) : requete_(requete) { requete_.Reinitialise(); }
    ~Remise() {
        try {
            requete_.Reinitialise();
        } catch (const ErreurBase&) {
            // Nothing more can be done; the next use resets again.
        }
    }
    Remise(const Remise&) = delete;
    Remise& operator=(const Remise&) = delete;

private:
    Requete& requete_;
};

std::string DeuxChiffres(int n) {
    std::string texte = std::to_string(n);
    if (texte.size() < 2) texte.insert(texte.begin(), '0');
    return texte;
}

} // namespace

Scores::Scores(std::unique_ptr<BaseDonnees> BaseScores, Services& services, SortieSalle& sortie)
    : services_(services), sortie_(sortie), BaseScores_(std::move(BaseScores)),
      lireScore_(BaseScores_->Prepare(kSqlLireScore)), lireMotus_(BaseScores_->Prepare(kSqlLireMotus)),
      ecrireScore_(BaseScores_->Prepare(kSqlEcrireScore)), ecrireMotus_(BaseScores_->Prepare(kSqlEcrireMotus)),
      ajouterMotus_(BaseScores_->Prepare(kSqlAjouterMotus)), lireSeuil_{BaseScores_->Prepare(SqlSeuil("score")),
                                                                        BaseScores_->Prepare(SqlSeuil("ScoreMotus"))},
      lireTop_{BaseScores_->Prepare(SqlTop("score")), BaseScores_->Prepare(SqlTop("ScoreMotus"))} {}

Scores::~Scores() = default;

long Scores::Lit(Requete& requete, const std::string& pseudo) {
    try {
        Remise remise(requete);
        requete.Lie({CleDuPseudo(pseudo)});
        if (!requete.Suivante()) return 0;
        return static_cast<long>(requete.LigneCourante().Entier(0));
    } catch (const ErreurBase& e) {
        qWarning("Scores: read failed: %s", e.what());
        return 0;
    }
}

bool Scores::Ecrit(Requete& requete, const std::string& pseudo, long valeur) {
    try {
        Remise remise(requete);
        requete.Lie({pseudo, CleDuPseudo(pseudo), std::int64_t{valeur}});
        requete.Suivante();
        return true;
    } catch (const ErreurBase& e) {
        qWarning("Scores: write failed: %s", e.what());
        return false;
    }
}

long Scores::LitScore(const std::string& pseudo) { return Lit(lireScore_, pseudo); }
long Scores::LitScoreMotus(const std::string& pseudo) { return Lit(lireMotus_, pseudo); }

bool Scores::EnregistreScore(const std::string& pseudo, long valeur) { return Ecrit(ecrireScore_, pseudo, valeur); }
bool Scores::EnregistreScoreMotus(const std::string& pseudo, long valeur) {
    return Ecrit(ecrireMotus_, pseudo, valeur);
}
bool Scores::AjouteScoreMotus(const std::string& pseudo, long points) { return Ecrit(ajouterMotus_, pseudo, points); }

bool Scores::EffaceScores() {
    try {
        BaseScores_->Execute("DELETE FROM Scores");
        return true;
    } catch (const ErreurBase& e) {
        qWarning("Scores: clearing failed: %s", e.what());
        return false;
    }
}

std::vector<LigneScores> Scores::LignesScores() {
    std::vector<LigneScores> lignes;
    try {
        for (const Ligne& l : BaseScores_->Lignes(kSqlLignes))
            lignes.push_back({l.Texte(0), static_cast<long>(l.Entier(1)), static_cast<long>(l.Entier(2))});
    } catch (const ErreurBase& e) {
        qWarning("Scores: reading the table failed: %s", e.what());
    }
    return lignes;
}

// A selection sort, not a stable one: at each place the first strictly greatest remaining entry
// is swapped in, which decides the order of ties. Only the places shown are sorted.
std::vector<ScoreTop> Scores::ClasseTop(std::vector<ScoreTop> entrees) {
    const std::size_t n = entrees.size();
    const std::size_t places = std::min<std::size_t>(n, TailleTop);
    for (std::size_t i = 0; i < places; ++i) {
        std::size_t meilleur = i;
        for (std::size_t j = i + 1; j < n; ++j)
            if (entrees[j].Score > entrees[meilleur].Score) meilleur = j;
        if (meilleur != i) std::swap(entrees[i], entrees[meilleur]);
    }
    entrees.resize(places);
    return entrees;
}

void Scores::AfficheTopJeux(const std::string& demandeur) { AfficheTop(demandeur, Colonne::Jeux); }
void Scores::AfficheTopMotus(const std::string& demandeur) { AfficheTop(demandeur, Colonne::Motus); }

void Scores::AfficheTop(const std::string& demandeur, Colonne colonne) {
    const bool motus = colonne == Colonne::Motus;
    // Every player takes part, however long the table.
    std::vector<ScoreTop> TabScoresTop;
    try {
        Valeur seuil; // NULL with fewer than 20 rows: then the first 20 rows are all of them
        {
            Requete& requete = lireSeuil_[motus ? 1 : 0];
            Remise remise(requete);
            if (requete.Suivante()) seuil = requete.LigneCourante().Entier(0);
        }
        Requete& requete = lireTop_[motus ? 1 : 0];
        Remise remise(requete);
        requete.Lie(1, seuil);
        while (requete.Suivante()) {
            const Ligne l = requete.LigneCourante();
            TabScoresTop.push_back({l.Texte(0), static_cast<long>(l.Entier(1))});
        }
    } catch (const ErreurBase& e) {
        qWarning("Scores: reading the top list failed: %s", e.what());
    }

    if (TabScoresTop.empty()) {
        sortie_.EnvoiMessagePrive(demandeur,
                                  motus ? "La liste de scores Motus est vide." : "La liste de scores est vide.");
        return;
    }

    const std::vector<ScoreTop> top = ClasseTop(std::move(TabScoresTop));
    std::string lignes;
    for (int ligne = 0; ligne < 4; ++ligne) {
        for (int k = 0; k < 5; ++k) {
            const std::size_t i = static_cast<std::size_t>(ligne * 5 + k);
            if (i >= top.size() || top[i].Score == 0) continue;
            lignes += Left(top[i].Pseudo, 16) + ":" + std::to_string(top[i].Score) + "   ";
        }
        lignes += kCrLf;
    }
    const std::string entete = motus ? "Top Motus : " : "Top jeux : ";
    sortie_.EnvoiTexteSalon("/msg " + demandeur + "  " + kCrLf + entete + lignes + kCrLf);
    services_.sommeil.Dors(500);
}

void Scores::Envoiscores(const std::string& demandeur) {
    sortie_.EnvoiMessagePrive(demandeur, "Score général : "_cp + std::to_string(LitScore(demandeur)) +
                                             "  - Score Motus : " + std::to_string(LitScoreMotus(demandeur)));
}

bool Scores::ImporteAncienScores() {
    const std::string fichier = CheminAppli() + "/scores.txt";
    const int reponse =
        services_.dialogues.MsgBox("Un fichier scores de la version précédente a été trouvé."_cp + kCrLf +
                                       " Voulez-vous l'importer dans le fichier scores actuel ?" + kCrLf +
                                       " Il sera ensuite effacé de toutes façons. "_cp,
                                   vbYesNoCancel | vbQuestion, "Import ancien fichier scores ?");
    if (reponse == vbCancel) return false;

    if (reponse == vbYes) {
        const std::optional<std::string> contenu = LitFichier(fichier);
        if (!contenu) return true; // unreadable: keep it for the next start
        try {
            Transaction lot(*BaseScores_);
            for (const std::string& ligne : LignesDuTexte(*contenu)) {
                const std::vector<std::string> parties = Split(ligne, "=");
                if (parties.size() != 2) continue;
                if (!EnregistreScore(parties[0], CLng(Val(parties[1])))) throw ErreurBase("import write refused");
            }
            lot.Valide();
        } catch (const ErreurBase& e) {
            // Nothing was imported: the old file stays, so no score is lost.
            qWarning("Scores: import failed, scores.txt kept: %s", e.what());
            return true;
        }
    }
    std::error_code ec;
    fs::remove(CheminSysteme(fichier), ec);
    return true;
}

fs::path Scores::DossierBureau() {
    return fs::path(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation).toStdString());
}

void Scores::ExporteScoresTxt() {
    const QDate aujourdhui = services_.horloge.Date();
    const std::string nom = "Scores" + DeuxChiffres(aujourdhui.day()) + "-" + DeuxChiffres(aujourdhui.month()) + "-" +
                            std::to_string(aujourdhui.year()) + ".txt";

    const std::vector<LigneScores> lignes = LignesScores();
    std::string texte = "Scores des jeux autres que Motus" + kCrLf + kCrLf;
    for (const LigneScores& l : lignes)
        if (l.score > 0) texte += l.Pseudo + " = " + std::to_string(l.score) + kCrLf;
    texte += kCrLf + kCrLf + kCrLf + kCrLf + "Scores du Motus" + kCrLf + kCrLf;
    for (const LigneScores& l : lignes)
        if (l.ScoreMotus > 0) texte += l.Pseudo + " = " + std::to_string(l.ScoreMotus) + kCrLf;

    // A home without a desktop folder (a server) gets one rather than losing the export.
    const fs::path bureau = DossierBureau();
    std::error_code ec;
    fs::create_directories(bureau, ec);
    if (!EcritFichier(Utf8VersCp1252((bureau / Cp1252VersUtf8(nom)).string()), texte)) {
        services_.dialogues.MsgBox("Impossible d'écrire le fichier "_cp + nom + " sur votre bureau.", vbCritical,
                                   "Erreur !");
        return;
    }
    services_.dialogues.MsgBox("Votre fichier scores en TXT a été créé sur votre bureau,"_cp + kCrLf + " sous le nom " +
                                   nom,
                               vbInformation, "Exportation réussie"_cp);
}

} // namespace zq
