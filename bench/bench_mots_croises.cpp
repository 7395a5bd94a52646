// The crossword composer: ten attempts over 400 words on the largest grid
// (29 x 29 letter cells) and over 60 words on the usual 21 x 21 grid.
#include <benchmark/benchmark.h>
#include "app/Services.h"
#include "crossword/CompositionMCr.h"
#include "entry/LigneMots.h"
#include "platform/Random.h"

namespace {
// Words of 3 to 11 letters drawn with French letter frequencies.
void remplirTable(int n)
{
    static const char lettres[] = "eeeeeeeaaaaassssiiiiinnnnnttttrrrrrllluuuooodddcccpppmmmvgfbqhxjyzk";
    Random rnd(2024);
    auto& table = Services::ListeMots();
    table.deleteAllRows();
    for (int i = 0; i < n; ++i) {
        QString mot;
        const int longueur = rnd.inRange(3, 11);
        for (int j = 0; j < longueur; ++j)
            mot += QLatin1Char(lettres[rnd.inRange(0, static_cast<int>(sizeof(lettres)) - 2)]);
        table.addRow(Services::ConstruireLigneMots(mot, mot, rnd));
    }
    Services::NbMotsEntree = n;
}

void composer(benchmark::State& state, int nbMots, int taille)
{
    Services::reinitialiserEtat();
    Services::ValeursDeDemarrage();
    remplirTable(nbMots);
    MotsCroises::ParametresComposition p;
    p.nbCasesHoriz = taille;
    p.nbCasesVert = taille;
    Random rnd(7);
    int places = 0;
    for (auto _ : state) {
        const auto r = MotsCroises::ComposerGrilleMCr(Services::ListeMots(), nbMots, rnd, p);
        places = r.motsPlaces;
        benchmark::DoNotOptimize(places);
    }
    state.counters["mots_places"] = places;
}

void BM_MotsCroises400Sur29(benchmark::State& state) { composer(state, 400, 30); }
void BM_MotsCroises60Sur21(benchmark::State& state) { composer(state, 60, 22); }
} // namespace

BENCHMARK(BM_MotsCroises400Sur29)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MotsCroises60Sur21)->Unit(benchmark::kMillisecond);
