// Composition of a mystery-word grid: 400 French words of 3 to 12 letters
// crossing a word of 25 letters, in each letter form. "etat" 1 composes again
// and again with one working state, as the window does when « Placer » is
// clicked anew; "etat" 0 starts each composition from a fresh working state,
// as the first composition of a window does. Each iteration has its own seed.
#include <benchmark/benchmark.h>
#include <QFile>
#include <QTextStream>
#include <memory>
#include <vector>
#include "app/Services.h"
#include "entry/FormesLettres.h"
#include "entry/LigneMots.h"
#include "mystery/GrilleMotMystere.h"
#include "platform/Random.h"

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

void BM_MotMystere400Mots(benchmark::State& state)
{
    const QStringList mots = motsFrancais(400);
    if (mots.isEmpty()) {
        state.SkipWithError("Liste de mots français absente (/usr/share/dict/french, paquet wfrench)");
        return;
    }
    remplirTable(mots);
    const int forme = static_cast<int>(state.range(0));
    const bool memeEtat = state.range(1) != 0;
    Services::TypeAccents = forme;
    Services::NumColonne = forme == 0 ? 2 : (forme == 1 ? 4 : 5);
    Services::MotMystere = QStringLiteral("Anticonstitutionnellement");

    auto travail = std::make_unique<MoMy::TravailMoMy>();
    Random hasard(1);
    std::uint64_t graine = 0;
    double croisees = 0;
    for (auto _ : state) {
        if (!memeEtat) {
            state.PauseTiming();
            travail = std::make_unique<MoMy::TravailMoMy>();
            state.ResumeTiming();
        }
        hasard.seed(++graine);
        MoMy::ComposerGrilleMoMy(*travail, hasard);
        benchmark::DoNotOptimize(Services::NbMotsRetenus);
        for (int r = 1; r <= Services::NbCasesVert; ++r)
            if (Services::MotRetenu(r).size() > 1)
                croisees += 1;
    }
    state.counters["croisees"] = benchmark::Counter(croisees, benchmark::Counter::kAvgIterations);
}

// Arguments: letter form (0 capitals without accents, 1 capitals, 2 lower
// case), working state kept between compositions (1) or fresh (0).
BENCHMARK(BM_MotMystere400Mots)
    ->ArgsProduct({{0, 1, 2}, {1, 0}})
    ->ArgNames({"forme", "etat"})
    ->Unit(benchmark::kMillisecond);

} // namespace
