// The scores store beside the same SQL statements run bare on SQLite: recording right answers
// (read, then write the sum) and the top list. The figures are printed side by side, with the
// ratio store / bare. The databases go to a temporary folder under $TMPDIR.
#include "games/Scores.h"

#include "platform/BaseDonnees.h"
#include "platform/Cp1252.h"
#include "platform/Dialogues.h"
#include "platform/Fenetres.h"
#include "platform/Minuterie.h"
#include "platform/SchemaBases.h"
#include "platform/Services.h"
#include "room/Langue.h"
#include "room/SortieSalle.h"

#include <QTemporaryDir>
#include <SQLiteCpp/SQLiteCpp.h>
#include <benchmark/benchmark.h>

#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace zq;

namespace {

// Answers go to players in turn (i % kJoueursReponses), so each of the 10,000 players answers 10
// times and ends on a score of 10.
constexpr int kReponses = 100000;
constexpr int kJoueursReponses = 10000;
constexpr int kJoueursTop = 100000;

// Any pause the store asks for costs nothing, so the time measured is the database's.
class SommeilNul final : public Sommeil {
public:
    void Dors(int) override {}
};

// The services the store needs, with no chat client attached and no real pause.
struct Banc {
    HorlogeVirtuelle horloge;
    SommeilNul sommeil;
    HasardScripte hasard;
    DialoguesScriptes dialogues;
    OrdonnanceurVirtuel ordonnanceur{horloge};
    TableFenetres fenetres;
    Services services{horloge, sommeil, hasard, dialogues, ordonnanceur, fenetres};
    PoigneesChat poignees;
    TextesLangue textes;
    SortieSalle sortie{services, poignees, textes};
};

// Function-local static: one folder for the whole run, made on first use and, as QTemporaryDir
// does by default, removed with its contents at exit.
QTemporaryDir& Dossier() {
    static QTemporaryDir dossier;
    return dossier;
}

// A new Scores.qzd made as the database maker does; gives its path.
std::string NouvelleBase(const std::string& nom) {
    // The path is handed to BaseDonnees in CP1252; the bare benchmarks turn it back with
    // Cp1252VersUtf8 before SQLite opens it.
    const std::string chemin = Utf8VersCp1252(Dossier().path().toStdString()) + "/" + nom;
    auto cree = BaseDonnees::Cree(chemin);
    if (!cree.base) throw std::runtime_error("cannot create " + chemin + ": " + cree.erreur);
    schema::CreeSchemaScores(*cree.base);
    return chemin;
}

std::unique_ptr<BaseDonnees> Ouvre(const std::string& chemin) {
    auto o = BaseDonnees::Ouvre(chemin, BaseDonnees::Acces::LectureEcriture);
    if (!o.base) throw std::runtime_error(o.erreur);
    return std::move(o.base);
}

// The digits are appended at run time, so they are never read as part of the "\xe9" escape; each
// name holds one non-ASCII byte.
std::string Pseudo(int i) { return "Joueur\xe9" + std::to_string(i); }

// With no row for the key, executeStep finds nothing and the caller takes 0; COALESCE also reads a
// NULL score as 0.
const char* const kSqlLire = "SELECT COALESCE(score, 0) FROM Scores WHERE PseudoCle = ?1";
// An upsert on PseudoCle, which SQLite only accepts when that column carries a unique constraint;
// a new player gets ScoreMotus 0, an existing one only has score replaced.
const char* const kSqlEcrire = "INSERT INTO Scores(Pseudo, PseudoCle, score, ScoreMotus) VALUES(?1, ?2, ?3, 0) "
                               "ON CONFLICT(PseudoCle) DO UPDATE SET score = excluded.score";
// The two statements of the general top list, as the store runs them.
const char* const kSqlSeuil = "SELECT COALESCE(score, 0) AS s FROM Scores ORDER BY s DESC LIMIT 1 OFFSET 19";
// Rows are the first 20 by Id, every score above the 20th best (at most 19), and up to 20 tied
// with it; UNION drops duplicates, so at most 59 rows return, ordered by Id. On the top base the
// threshold is 4999, nothing is above it and 20 players tie.
const char* const kSqlTop =
    "SELECT Pseudo, s FROM ("
    " SELECT * FROM (SELECT Id, Pseudo, COALESCE(score, 0) AS s FROM Scores ORDER BY Id LIMIT 20)"
    " UNION SELECT Id, Pseudo, COALESCE(score, 0) FROM Scores WHERE COALESCE(score, 0) > ?1"
    " UNION SELECT * FROM (SELECT Id, Pseudo, COALESCE(score, 0) FROM Scores WHERE COALESCE(score, 0) = ?1 ORDER BY Id "
    "LIMIT 20)"
    ") ORDER BY Id";
// For scale: handing every row over, as a plain ranking would need.
const char* const kSqlToutesLesLignes = "SELECT Pseudo, COALESCE(score, 0) FROM Scores ORDER BY Id";

// ---- 100,000 right answers from 10,000 players ----

void Reponses_Scores(benchmark::State& etat) {
    std::vector<std::string> pseudos;
    for (int p = 0; p < kJoueursReponses; ++p) pseudos.push_back(Pseudo(p));
    // Static, so each iteration and each repeated run gets an unused file name and starts on an
    // empty base.
    static int tour = 0;
    for (auto _ : etat) {
        etat.PauseTiming();
        Banc banc;
        // Building the services and creating and opening the base stay out of the timing.
        Scores scores(Ouvre(NouvelleBase("reponses" + std::to_string(tour++) + ".qzd")), banc.services, banc.sortie);
        etat.ResumeTiming();
        for (int i = 0; i < kReponses; ++i) {
            const std::string& pseudo = pseudos[static_cast<std::size_t>(i % kJoueursReponses)];
            scores.EnregistreScore(pseudo, scores.LitScore(pseudo) + 1);
        }
    }
    etat.SetItemsProcessed(etat.iterations() * kReponses);
}

void Reponses_SqlNu(benchmark::State& etat) {
    std::vector<std::string> pseudos, cles;
    for (int p = 0; p < kJoueursReponses; ++p) {
        pseudos.push_back(Pseudo(p));
        // Keys are computed before timing, so the bare loop runs only its two statements.
        cles.push_back(CleDuPseudo(pseudos.back()));
    }
    static int tour = 0;
    for (auto _ : etat) {
        etat.PauseTiming();
        const std::string chemin = NouvelleBase("nu" + std::to_string(tour++) + ".qzd");
        SQLite::Database base(Cp1252VersUtf8(chemin), SQLite::OPEN_READWRITE);
        SQLite::Statement lire(base, kSqlLire);
        SQLite::Statement ecrire(base, kSqlEcrire);
        etat.ResumeTiming();
        for (int i = 0; i < kReponses; ++i) {
            const auto p = static_cast<std::size_t>(i % kJoueursReponses);
            lire.bind(1, cles[p]);
            // No row yet gives 0, so a player's first answer writes 1.
            const std::int64_t actuel = lire.executeStep() ? lire.getColumn(0).getInt64() : 0;
            // Each prepared statement is reset after use so it can run again with new bindings.
            lire.reset();
            ecrire.bind(1, pseudos[p]);
            ecrire.bind(2, cles[p]);
            ecrire.bind(3, actuel + 1);
            ecrire.exec();
            ecrire.reset();
        }
    }
    etat.SetItemsProcessed(etat.iterations() * kReponses);
}

// ---- the top list over 100,000 players ----

const std::string& BaseTop() {
    // Built once, on first call, and shared by the three top benchmarks. 7919 is prime and shares
    // no factor with 5000, so (i * 7919) % 5000 takes each value 0 to 4999 exactly 20 times over
    // 100,000 players; i = 1 gives 2919. The largest product, 99,999 × 7919, fits in an int.
    static const std::string chemin = [] {
        const std::string c = NouvelleBase("top.qzd");
        auto base = Ouvre(c);
        // One transaction around all 100,000 inserts, committed by Valide.
        Transaction lot(*base);
        for (int i = 0; i < kJoueursTop; ++i) {
            const std::string pseudo = Pseudo(i);
            base->Execute(kSqlEcrire, {pseudo, CleDuPseudo(pseudo), std::int64_t{(i * 7919) % 5000}});
        }
        lot.Valide();
        return c;
    }();
    return chemin;
}

void Top_Scores(benchmark::State& etat) {
    Banc banc;
    Scores scores(Ouvre(BaseTop()), banc.services, banc.sortie);
    // The list goes out through sortie, which has no chat client attached.
    for (auto _ : etat) scores.AfficheTopJeux("Demandeur");
    // Items are the players in the base, not the rows the list returns.
    etat.SetItemsProcessed(etat.iterations() * kJoueursTop);
}

void Top_SqlNu(benchmark::State& etat) {
    SQLite::Database base(Cp1252VersUtf8(BaseTop()), SQLite::OPEN_READWRITE);
    SQLite::Statement seuil(base, kSqlSeuil);
    SQLite::Statement top(base, kSqlTop);
    for (auto _ : etat) {
        // The threshold is bound only when a 20th score exists; both statements are reset to run
        // again on the next pass.
        if (seuil.executeStep()) top.bind(1, seuil.getColumn(0).getInt64());
        seuil.reset();
        std::int64_t somme = 0;
        while (top.executeStep())
            somme += static_cast<std::int64_t>(top.getColumn(0).size()) + top.getColumn(1).getInt64();
        top.reset();
        benchmark::DoNotOptimize(somme);
    }
    etat.SetItemsProcessed(etat.iterations() * kJoueursTop);
}

// In no ratio: it shows what handing over all 100,000 rows costs beside the two-statement list.
void Top_ParcoursCompletNu(benchmark::State& etat) {
    SQLite::Database base(Cp1252VersUtf8(BaseTop()), SQLite::OPEN_READWRITE);
    SQLite::Statement tout(base, kSqlToutesLesLignes);
    for (auto _ : etat) {
        std::int64_t somme = 0;
        while (tout.executeStep())
            somme += static_cast<std::int64_t>(tout.getColumn(0).size()) + tout.getColumn(1).getInt64();
        tout.reset();
        benchmark::DoNotOptimize(somme);
    }
    etat.SetItemsProcessed(etat.iterations() * kJoueursTop);
}

// Each write commits on its own, as in a game: on a disk the time is mostly the disk's (set
// TMPDIR=/dev/shm to see the layer's own cost).
BENCHMARK(Reponses_Scores)->Unit(benchmark::kMillisecond)->Iterations(1);
// One iteration each, since every iteration builds a new base with 100,000 separate commits; the
// top runs repeat for at least a second.
BENCHMARK(Reponses_SqlNu)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(Top_Scores)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(Top_SqlNu)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(Top_ParcoursCompletNu)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// The console report, then each store figure over its bare figure (mean real time per iteration).
class RapportAvecRatios final : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            if (r.run_type != Run::RT_Iteration || r.error_occurred) continue;
            // Time and count are summed per function name, so repetitions of one benchmark are
            // averaged in Finalize.
            auto& [total, n] = temps_[r.run_name.function_name];
            total += r.GetAdjustedRealTime();
            ++n;
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        for (const char* cas : {"Reponses", "Top"}) {
            const auto store = temps_.find(std::string(cas) + "_Scores");
            const auto nu = temps_.find(std::string(cas) + "_SqlNu");
            // Only the Reponses and Top pairs are compared; a pair with either side filtered out
            // or failed prints nothing, and a ratio up to 2.0 is marked within 2x.
            if (store == temps_.end() || nu == temps_.end()) continue;
            const double a = store->second.first / store->second.second;
            const double b = nu->second.first / nu->second.second;
            GetOutputStream() << cas << ": store " << a << " ms, bare SQL " << b << " ms, ratio " << a / b
                              << (a / b <= 2.0 ? " (within 2x)" : " (OVER 2x)") << "\n";
        }
    }

private:
    std::map<std::string, std::pair<double, int>> temps_;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RapportAvecRatios rapport;
    benchmark::RunSpecifiedBenchmarks(&rapport);
    benchmark::Shutdown();
    return 0;
}
