// One reading tick against the size of the room text, beside a plain scan of the same text for
// its line ends. A tick should stay within a few times that scan at every size.
#include "platform/Dialogues.h"
#include "platform/Fenetres.h"
#include "platform/Minuterie.h"
#include "platform/Services.h"
#include "room/Aiguillage.h"
#include "room/Contexte.h"
#include "room/Historique.h"
#include "room/Langue.h"
#include "room/LectureSalle.h"
#include "room/SortieSalle.h"
#include "room/TraitementLigne.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

using namespace zq;

namespace {

constexpr int kNouvelles = 300;

// The robot wired as in the application, on a room text of n lines, with the default components.
struct Salle {
    // Each line ends in "\r\n" and the speakers cycle over 97 names; n must be at least 1, since
    // the last line is taken as already treated.
    explicit Salle(int n) {
        poignees.hWndTexteChat = fenetres.CreeFenetre(0, "RichEdit20W");
        etat.PseudoRobot = "Robot";
        std::string texte;
        for (int i = 0; i < n; ++i) {
            lignes.push_back("(12:00) Joueur" + std::to_string(i % 97) + "  : message numero " + std::to_string(i) +
                             " avec quelques mots de plus");
            texte += lignes.back() + "\r\n";
        }
        fenetres.ModifieTexte(poignees.hWndTexteChat, texte);
        // With the newest line marked as treated, a tick on the unchanged text finds nothing new,
        // which is the case TickSansNouvelle times.
        lecture.DerniereLigneTraitee = lignes.back();
        lecture.InitialiseJour();
    }
    const std::string& Texte() const { return lecture.TexteChat(); }

    // Members are built in declaration order and several take references to ones above them
    // (services to the clock and its peers, sortie to services, lecture to most), so moving one
    // below its user hands that user an unbuilt object.
    HorlogeVirtuelle horloge;
    SommeilVirtuel sommeil{&horloge};
    HasardScripte hasard;
    DialoguesScriptes dialogues;
    OrdonnanceurVirtuel ordonnanceur{horloge};
    TableFenetres fenetres;
    Services services{horloge, sommeil, hasard, dialogues, ordonnanceur, fenetres};
    PoigneesChat poignees;
    EtatSalle etat;
    TextesLangue textes;
    SortieSalle sortie{services, poignees, textes};
    ReglagesSalle reglages;
    VeilleSalle veille;
    Historique historique{horloge, reglages, etat};
    Aiguillage aiguillage;
    TraitementLigne traitement{etat, reglages, historique, aiguillage};
    LectureSalle lecture{services, poignees,   sortie,     reglages,
                         veille,   historique, aiguillage, [this](const std::string& l) { traitement.traiteligne(l); }};
    std::vector<std::string> lignes;
};

void ScanMemchr(benchmark::State& state) {
    Salle s(static_cast<int>(state.range(0)));
    // A tick runs first so that Texte(), which reads back from the reading, gives the room text
    // the tick benchmarks go over.
    s.lecture.BouclesansFAC_Timer();
    const std::string& t = s.Texte();
    for (auto _ : state) {
        std::size_t fins = 0;
        const char* p = t.data();
        const char* fin = t.data() + t.size();
        while ((p = static_cast<const char*>(std::memchr(p, '\r', static_cast<std::size_t>(fin - p))))) {
            // Only a "\r" directly followed by "\n" counts, and the p + 1 < fin test keeps the
            // look-ahead inside the text when it ends on "\r".
            if (p + 1 < fin && p[1] == '\n') ++fins;
            ++p;
        }
        benchmark::DoNotOptimize(fins);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(t.size()));
}

void TickSansNouvelle(benchmark::State& state) {
    Salle s(static_cast<int>(state.range(0)));
    for (auto _ : state) s.lecture.BouclesansFAC_Timer();
}

// The robot's last text has not come back yet: the echo watch searches the whole text for it.
void TickEchoAttendu(benchmark::State& state) {
    Salle s(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // Set again on every pass so each tick, not only the first, has an echo to look for; no
        // generated line holds this text, so the search never stops early.
        s.sortie.DernierTexteEnvoye = "Bonjour tout le monde";
        s.lecture.BouclesansFAC_Timer();
    }
}

void Tick300Nouvelles(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Salle s(n);
    // Rewinding is left out of the timing, so only the tick counts.
    const std::string depart = s.lignes[static_cast<std::size_t>(n - kNouvelles - 1)];
    for (auto _ : state) {
        state.PauseTiming();
        s.lecture.DerniereLigneTraitee = depart;
        state.ResumeTiming();
        s.lecture.BouclesansFAC_Timer();
    }
    // Checked after the loop: the last tick must have moved the treated line to the newest one, or
    // its time is not that of a full 300-line pass.
    if (s.lecture.DerniereLigneTraitee != s.lignes.back())
        state.SkipWithError("the pass did not reach the newest line");
}

// Prints each tick's time as a multiple of the scan of the same size.
class RapportAvecRapports final : public benchmark::ConsoleReporter {
public:
    RapportAvecRapports() : ConsoleReporter(OO_Tabular) {}
    // Keeps the adjusted real time of each plain iteration run under its full name, such as
    // "ScanMemchr/1000"; failed runs and aggregates are left out.
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const auto& r : runs)
            if (!r.error_occurred && r.run_type == Run::RT_Iteration)
                temps_[r.benchmark_name()] = r.GetAdjustedRealTime();
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\ntick / memchr scan of the same text:\n");
        for (const char* n : {"1000", "10000", "100000"}) {
            const double scan = temps_["ScanMemchr/" + std::string(n)];
            // A missing name reads as 0 through operator[], so a size whose scan was filtered out
            // or failed is skipped instead of divided by zero; a missing tick shows as 0.00x.
            if (scan <= 0) continue;
            std::printf("  %7s lines: no new line %.2fx, 300 new lines %.2fx, echo awaited %.2fx\n", n,
                        temps_["TickSansNouvelle/" + std::string(n)] / scan,
                        temps_["Tick300Nouvelles/" + std::string(n)] / scan,
                        temps_["TickEchoAttendu/" + std::string(n)] / scan);
        }
    }

private:
    std::map<std::string, double> temps_;
};

} // namespace

int main(int argc, char** argv) {
    // Registered by hand, one per size; these sizes must match the list Finalize reads back.
    for (const int n : {1000, 10000, 100000}) {
        benchmark::RegisterBenchmark("ScanMemchr", ScanMemchr)->Arg(n)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("TickSansNouvelle", TickSansNouvelle)->Arg(n)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("Tick300Nouvelles", Tick300Nouvelles)->Arg(n)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("TickEchoAttendu", TickEchoAttendu)->Arg(n)->Unit(benchmark::kMicrosecond);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RapportAvecRapports rapport;
    benchmark::RunSpecifiedBenchmarks(&rapport);
    benchmark::Shutdown();
    return 0;
}
