// Word entry on huge inputs: a 2 MB paste made ready for the text field, and
// the word table built from 2 MB of text by "Recopier" and "Extraire"; and a
// picture refused for its size, which must never be decoded.
#include <benchmark/benchmark.h>
#include <QTemporaryDir>
#include "../tests/support/ImagesTest.h"
#include "entry/EntreeLogique.h"
#include "entry/LigneMots.h"
#include "entry/Nettoyage.h"
#include "platform/Random.h"
#include "platform/TextTableModel.h"
#include "quelvine/FenetreReserve.h"

namespace {
constexpr int kDeuxMo = 2 * 1024 * 1024;

// About two million characters of "word <tab> clue" lines ending in CR LF, as
// a spreadsheet puts them on the clipboard.
QString presseDeuxMo()
{
    QString t;
    t.reserve(kDeuxMo + 64);
    for (int i = 0; t.size() < kDeuxMo; ++i)
        t += QStringLiteral("mot%1\td\u00e9finition num\u00e9ro %1\r\n").arg(i);
    return t;
}

// The same lines as typed in the field, "word --> clue".
QString texteDeuxMo()
{
    QString t;
    t.reserve(kDeuxMo + 64);
    for (int i = 0; t.size() < kDeuxMo; ++i)
        t += QStringLiteral("mot%1 --> d\u00e9finition num\u00e9ro %1\n").arg(i);
    return t;
}

void BM_CollageDeuxMo(benchmark::State& state)
{
    const QString presse = presseDeuxMo();
    for (auto _ : state) {
        const QString champ = EntreeLogique::texteDuChamp(EntreeLogique::texteColle(presse));
        benchmark::DoNotOptimize(champ.constData());
    }
    state.SetBytesProcessed(state.iterations() * presse.size() * 2);
}
BENCHMARK(BM_CollageDeuxMo)->Unit(benchmark::kMillisecond);

void BM_RecopieDeuxMoEnTable(benchmark::State& state)
{
    const QString texte = texteDeuxMo();
    TextTableModel table(9);
    int lignes = 0;
    for (auto _ : state) {
        Random rnd(1);
        const Services::LignesConstruites r = Services::LignesParRecopie(texte, rnd);
        table.setAllRows(r.lignes);
        lignes = table.rows();
        benchmark::DoNotOptimize(lignes);
    }
    state.counters["lignes"] = lignes;
    state.SetBytesProcessed(state.iterations() * texte.size() * 2);
}
BENCHMARK(BM_RecopieDeuxMoEnTable)->Unit(benchmark::kMillisecond);

void BM_ExtractionDeuxMoEnTable(benchmark::State& state)
{
    const QString texte = texteDeuxMo();
    TextTableModel table(9);
    int lignes = 0;
    for (auto _ : state) {
        Random rnd(1);
        const Services::LignesConstruites r =
            Services::LignesParExtraction(texte, QStringLiteral("mot de la le les"), rnd);
        table.setAllRows(r.lignes);
        lignes = table.rows();
        benchmark::DoNotOptimize(lignes);
    }
    state.counters["lignes"] = lignes;
    state.SetBytesProcessed(state.iterations() * texte.size() * 2);
}
BENCHMARK(BM_ExtractionDeuxMoEnTable)->Unit(benchmark::kMillisecond);

void BM_RefusImageTropGrande(benchmark::State& state)
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("enorme.png"));
    if (!imagestest::ecrirePngNoir(chemin, 20000, 20000, false)) {
        state.SkipWithError("picture not written");
        return;
    }
    for (auto _ : state) {
        const FenetreReserve::ImageLue lue = FenetreReserve::LireImage(chemin);
        benchmark::DoNotOptimize(lue.taille);
    }
}
BENCHMARK(BM_RefusImageTropGrande)->Unit(benchmark::kMillisecond);
// Short words whose removal at an end shortens the next one: the removal must
// stay linear in the length of the text (a restart from the start at each
// removal would be quadratic).
void BM_MotsCourtsAdverses(benchmark::State& state)
{
    QString texte = QStringLiteral("x ");
    for (int i = 0; i < state.range(0); ++i)
        texte += QStringLiteral("a\r\r ");
    texte = texte.trimmed();
    for (auto _ : state) {
        const QString r = Services::OterMotsCourts(texte);
        benchmark::DoNotOptimize(r.constData());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_MotsCourtsAdverses)->RangeMultiplier(4)->Range(9'375, 150'000)->Complexity()->Unit(benchmark::kMillisecond);
} // namespace
