// Work that must not grow with what a file says or a server does: reading a question file for a
// launch whatever count it claims, the question editor's delete in a large file (one rewrite), and
// a content update from a server that accepts the connection and never answers (its time-outs,
// once). The tests prove these by counts; the times are here. Files go to a temporary folder.
#include "editors/EditeurQuestions.h"
#include "games/QuestionsFichiers.h"
#include "platform/ClientFtp.h"
#include "platform/Dialogues.h"
#include "platform/Fichiers.h"
#include "room/MisesAJour.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QTcpServer>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

using namespace zq;

namespace {

// A Quiz.txt of n questions with their answers, whose count says nombre.
std::string FichierQuiz(long n, const std::string& nombre) {
    std::string questions = "[NbQuestions]\r\nNombre=" + nombre + "\r\n[Question]\r\n";
    std::string reponses = "[R\xE9ponse]\r\n";
    for (long i = 1; i <= n; ++i) {
        questions += std::to_string(i) + "=Question " + std::to_string(i) + " ?\r\n";
        reponses += std::to_string(i) + "=R" + std::to_string(i) + "\r\n";
    }
    return questions + reponses;
}

// What a launch reads: the questions the file holds, then the last number asked.
void LancementQuiz(benchmark::State& etat) {
    const long n = etat.range(0);
    if (!EcritFichier(FichierQuizStandard(), FichierQuiz(n, "2147483647"))) etat.SkipWithError("write failed");
    for (auto _ : etat) {
        const ContenuStandard contenu = ContenuQuizStandard();
        benchmark::DoNotOptimize(contenu.nombre);
        benchmark::DoNotOptimize(QuestionsFichiers::DerniereQuestionStandard(FichierQuizStandard()));
        if (contenu.nombre != n) etat.SkipWithError("wrong count");
    }
    etat.SetComplexityN(n);
}
BENCHMARK(LancementQuiz)->Arg(2000)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();

// Deleting the first question, which moves every other one down.
void SuppressionEditeur(benchmark::State& etat) {
    const long n = etat.range(0);
    const std::string contenu = FichierQuiz(n, std::to_string(n));
    DialoguesScriptes dialogues;
    for (auto _ : etat) {
        etat.PauseTiming();
        if (!EcritFichier(FichierQuizStandard(), contenu)) etat.SkipWithError("write failed");
        EditeurQuiz editeur{dialogues};
        if (!editeur.Form_Load()) etat.SkipWithError("load failed");
        dialogues.Efface();
        dialogues.Repond(vbOK);
        etat.ResumeTiming();
        editeur.Command1_Click();
    }
    etat.SetComplexityN(n);
}
BENCHMARK(SuppressionEditeur)->Arg(2000)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();

// Connection 1 s, session 1.5 s, silence 1 s: the list is given up after about a second.
void ServeurMuet(benchmark::State& etat) {
    QTcpServer muet;
    if (!muet.listen(QHostAddress::LocalHost, 0)) etat.SkipWithError("listen failed");
    ClientFtp client;
    MisesAJour maj(client, ParametresFtp{"127.0.0.1", muet.serverPort(), "robot", "secret", 1000, 1500, 1000});
    for (auto _ : etat) maj.TraiteMajFic("REPMAJFIC|Absent1.txt$01/01/2026|Absent2.txt$01/01/2026|");
}
BENCHMARK(ServeurMuet)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    QCoreApplication appli(argc, argv);
    QTemporaryDir dossier;
    ::setenv("ZENQUIL_APPLI", dossier.path().toUtf8().constData(), 1);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
