// Composition of a Quelvine grid: 400 French words of 3 to 12 letters on the
// largest grid (30 x 30) and 60 words on the default grid (16 x 16), for each
// level, with the crossing rule "X+" on and off. Each iteration composes the
// grid anew (up to 10 attempts) with its own seed.
#include <benchmark/benchmark.h>
#include <QFile>
#include <QTextStream>
#include <vector>
#include "app/Services.h"
#include "app/ServicesGrille.h"
#include "entry/FormesLettres.h"
#include "entry/LigneMots.h"
#include "platform/Random.h"
#include "quelvine/ComposeurQuelvine.h"

namespace {

// n words of the French word list whose letters number 3 to 12, drawn with a fixed seed.
QStringList motsFrancais(int n)
{
    static std::vector<QString> tous = [] {
        std::vector<QString> v;
        QFile f(QStringLiteral("/usr/share/dict/french"));
        if (f.open(QIODevice::ReadOnly | QIODevice::Text)) {
            QTextStream in(&f);
            while (!in.atEnd()) {
                const QString m = in.readLine().trimmed();
                const qsizetype l = Services::MettreEnMajuscules(m, 0).size();
                if (l >= 3 && l <= 12)
                    v.push_back(m);
            }
        }
        return v;
    }();
    QStringList mots;
    if (tous.empty())
        return mots;
    Random r(2024);
    for (int i = 0; i < n; ++i)
        mots << tous[static_cast<size_t>(r.inRange(0, static_cast<int>(tous.size()) - 1))];
    return mots;
}

void remplirTable(const QStringList& mots)
{
    Random hasard(7);
    QVector<QStringList> lignes;
    for (const QString& m : mots)
        lignes.push_back(Services::ConstruireLigneMots(m, QString(), hasard));
    Services::ListeMots().setAllRows(lignes);
    Services::NbMotsEntree = static_cast<int>(mots.size());
}

void grilleVide(int cote)
{
    Services::NbCasesHoriz = Services::NbCasesVert = cote;
    Services::InitialiserTableau();
    Services::NbCasesReservees = 0;
}

void composer(benchmark::State& state, int nbMots, int cote)
{
    const QStringList mots = motsFrancais(nbMots);
    if (mots.isEmpty()) {
        state.SkipWithError("Liste de mots français absente (/usr/share/dict/french, paquet wfrench)");
        return;
    }
    remplirTable(mots);
    Services::TypeAccents = 0;
    Services::NumColonne = 2;
    Services::TypeDirection = static_cast<int>(state.range(0));
    Services::CroisementsPlus = state.range(1) != 0;
    Services::NbTentatives = 10;
    Services::MotACacher.clear();
    Services::MotACacherMaj.clear();

    Random hasard(1);
    quelvine::ComposeurQuelvine composeur(hasard);
    std::uint64_t graine = 0;
    double retenus = 0, libres = 0, essais = 0;
    for (auto _ : state) {
        state.PauseTiming();
        grilleVide(cote);
        hasard.seed(++graine);
        state.ResumeTiming();
        const quelvine::ResultatComposition r = composeur.ComposerQuelvine();
        benchmark::DoNotOptimize(r);
        retenus += Services::NbMotsRetenus;
        libres += Services::NbCasesLibres;
        essais += r.essais;
    }
    state.counters["retenus"] = benchmark::Counter(retenus, benchmark::Counter::kAvgIterations);
    state.counters["libres"] = benchmark::Counter(libres, benchmark::Counter::kAvgIterations);
    state.counters["essais"] = benchmark::Counter(essais, benchmark::Counter::kAvgIterations);
}

void BM_Quelvine400Mots30x30(benchmark::State& state)
{
    composer(state, 400, 30);
}
void BM_Quelvine60Mots16x16(benchmark::State& state)
{
    composer(state, 60, 16);
}

// Arguments: level (0..3), crossing rule X+ (1 on, 0 off).
BENCHMARK(BM_Quelvine400Mots30x30)
    ->ArgsProduct({{0, 1, 2, 3}, {1, 0}})
    ->ArgNames({"niveau", "X+"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Quelvine60Mots16x16)
    ->ArgsProduct({{0, 1, 2, 3}, {1, 0}})
    ->ArgNames({"niveau", "X+"})
    ->Unit(benchmark::kMillisecond);

} // namespace
