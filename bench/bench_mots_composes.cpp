// The join of words cut at a line end, as « Extraire » does it on a page
// copied from a PDF: the first call of a run reads the system's French word
// list, the next ones reuse it. A first call needs a process that has never
// read the list: each iteration forks a child that makes the first and the
// second call and hands back how long each took; the benchmark counts the
// child's time only (not the fork). The list is in the page cache after the
// first iteration, as it is on a desktop where it was read once since boot.
#include <benchmark/benchmark.h>
#include <QString>
#include <chrono>
#include <sys/wait.h>
#include <unistd.h>
#include "entry/Nettoyage.h"

namespace {

// A page of prose with a dozen words cut at a line end, compounds and not.
QString pageCoupee()
{
    QString t;
    for (int i = 0; i < 4; ++i)
        t += QStringLiteral(
            "Sa belle-\nsœur lisait un chef-\nd'œuvre sous l'arc-\nen-ciel, sur le pont du porte-\n"
            "avions, et la diffé-\nrence se voyait à l'œil nu, en trompe-\nl’œil ; la DIFFÉ-\nRENCE.\n");
    return t;
}

struct Durees {
    double premiere = -1;   // seconds
    double seconde = -1;
};

// The two calls, in a child process that has not read the list yet.
Durees mesurerDansUnEnfant(const QString& texte)
{
    int tube[2];
    if (pipe(tube) != 0)
        return {};
    const pid_t pid = fork();
    if (pid == 0) {
        close(tube[0]);
        Durees d;
        using Horloge = std::chrono::steady_clock;
        auto t0 = Horloge::now();
        QString r = Services::JoindreCoupures(texte);
        benchmark::DoNotOptimize(r);
        auto t1 = Horloge::now();
        r = Services::JoindreCoupures(texte);
        benchmark::DoNotOptimize(r);
        auto t2 = Horloge::now();
        d.premiere = std::chrono::duration<double>(t1 - t0).count();
        d.seconde = std::chrono::duration<double>(t2 - t1).count();
        const ssize_t ecrit = write(tube[1], &d, sizeof d);
        _exit(ecrit == static_cast<ssize_t>(sizeof d) ? 0 : 1);
    }
    close(tube[1]);
    Durees d;
    if (pid > 0) {
        if (read(tube[0], &d, sizeof d) != static_cast<ssize_t>(sizeof d))
            d = {};
        int etat = 0;
        waitpid(pid, &etat, 0);
    }
    close(tube[0]);
    return d;
}

void mesurer(benchmark::State& state, bool premiere)
{
    const QString texte = pageCoupee();
    for (auto _ : state) {
        const Durees d = mesurerDansUnEnfant(texte);
        const double s = premiere ? d.premiere : d.seconde;
        if (s < 0) {
            state.SkipWithError("the child process failed");
            break;
        }
        state.SetIterationTime(s);
    }
}

void BM_JoindreCoupuresPremierAppel(benchmark::State& state) { mesurer(state, true); }
BENCHMARK(BM_JoindreCoupuresPremierAppel)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(10)->ReportAggregatesOnly(true);

void BM_JoindreCoupuresSecondAppel(benchmark::State& state) { mesurer(state, false); }
BENCHMARK(BM_JoindreCoupuresSecondAppel)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(1)->Repetitions(10)->ReportAggregatesOnly(true);

} // namespace

namespace {

// The reading of the list alone, once it is in the page cache.
void BM_LireListeFrancaise(benchmark::State& state)
{
    const QString chemin = QString::fromLatin1(Services::kCheminListeFrancaise);
    qsizetype composes = 0;
    for (auto _ : state) {
        const Services::MotsComposes m = Services::MotsComposes::lire(chemin);
        composes = m.nombreComposes();
        benchmark::DoNotOptimize(composes);
    }
    state.counters["composes"] = static_cast<double>(composes);
}
BENCHMARK(BM_LireListeFrancaise)->Unit(benchmark::kMillisecond);

} // namespace

namespace {

// The worst case of the join: a word cut at a line end whose halves hold
// hundreds of elided words each ("l'l'l'…l-" on one line, "l'l'…l" on the
// next), of `taille` characters in all. The join once looked up every
// apostrophe of one half against every apostrophe of the other, each time
// with a copy of both halves: the time grew as the cube of the length
// (12.8 KB: 9 s; 25.6 KB: 91 s). It now looks up only the ends of the halves
// that the longest compound of the list can reach, so the time grows as the
// text does (12.8 KB: 0.2 ms; 25.6 KB: 0.35 ms).
QString moitiesElidees(qsizetype taille)
{
    const qsizetype paires = (taille - 3) / 4;   // "l'" in each half
    QString moitie;
    moitie.reserve(2 * paires + 1);
    for (qsizetype i = 0; i < paires; ++i)
        moitie += QStringLiteral("l'");
    moitie += QLatin1Char('l');
    return moitie + QStringLiteral("-\n") + moitie;
}

void BM_JoindreCoupuresApostrophes(benchmark::State& state)
{
    const QString texte = moitiesElidees(state.range(0));
    Services::MotsComposes::systeme();   // read before the clock runs
    for (auto _ : state) {
        QString r = Services::JoindreCoupures(texte);
        benchmark::DoNotOptimize(r);
    }
    state.SetBytesProcessed(state.iterations() * texte.size());
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_JoindreCoupuresApostrophes)
    ->Arg(12'800)
    ->Arg(25'600)
    ->Arg(102'400)
    ->Arg(1'024'000)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oN);

// The same text through the whole extraction, whose handling of the
// apostrophes looks up words no longer than the list's longest word with an
// apostrophe.
void BM_ExtraireApostrophes(benchmark::State& state)
{
    const QString texte = moitiesElidees(state.range(0));
    Services::MotsComposes::systeme();
    for (auto _ : state) {
        QStringList r = Services::MotsExtraits(texte, QString());
        benchmark::DoNotOptimize(r);
    }
    state.SetBytesProcessed(state.iterations() * texte.size());
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ExtraireApostrophes)
    ->Arg(12'800)
    ->Arg(25'600)
    ->Arg(102'400)
    ->Arg(1'024'000)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oN);

} // namespace
