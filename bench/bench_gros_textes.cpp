// Every command on a long text, at 1 and 4 MB, on French prose in composed
// form and on the same prose holding one lone combining mark (« h̃ », h and
// U+0303, which has no composed form): opening (the bytes read as text and
// put in composed form), pasting, « Recopier », « Extraire » and the save's
// check of the characters Mac OS Roman lacks. Each should cost in proportion
// to the text: the figure at 4 MB about four times the one at 1 MB, and the
// lone mark changing little.
#include <benchmark/benchmark.h>
#include <QFile>
#include "documents/ImportTexte.h"
#include "entry/EntreeLogique.h"
#include "entry/LigneMots.h"
#include "entry/Nettoyage.h"
#include "platform/Encodings.h"
#include "platform/Random.h"

namespace {
constexpr qsizetype kMo = 1024 * 1024;

// About `taille` characters of the tests' French prose, repeated; with one
// lone mark in the middle when asked.
QString prose(qsizetype taille, bool marque)
{
    QFile f(QStringLiteral(QUELVINE_SOURCE_DIR "/tests/donnees/prose/fr.txt"));
    QString base;
    if (f.open(QIODevice::ReadOnly))
        base = QString::fromUtf8(f.readAll());
    if (base.isEmpty())
        base = QStringLiteral("La rentrée à l’école : « Bonjour à tous », dit-elle.\n");
    QString t;
    t.reserve(taille + base.size());
    while (t.size() < taille)
        t += base;
    t.truncate(taille);
    if (marque)
        t.insert(t.indexOf(QLatin1Char('\n'), taille / 2) + 1, QStringLiteral("Un h\u0303 seul.\n"));
    return t;
}

void arguments(benchmark::internal::Benchmark* b)
{
    for (int mo : {1, 4})
        for (int marque : {0, 1})
            b->Args({mo, marque});
    b->ArgNames({"Mo", "marque"})->Unit(benchmark::kMillisecond)->Iterations(1);
}

void BM_GrosOuvrir(benchmark::State& state)
{
    const QByteArray octets = prose(state.range(0) * kMo, state.range(1)).toUtf8();
    for (auto _ : state) {
        const QString t = Documents::TexteDepuisOctets(octets);
        benchmark::DoNotOptimize(t.constData());
    }
}
BENCHMARK(BM_GrosOuvrir)->Apply(arguments);

void BM_GrosColler(benchmark::State& state)
{
    const QString presse = prose(state.range(0) * kMo, state.range(1));
    for (auto _ : state) {
        // As the paste command does: the clipboard's text in composed form,
        // then made ready for the field.
        const QString t = EntreeLogique::texteColle(Services::TexteCompose(presse));
        benchmark::DoNotOptimize(t.constData());
    }
}
BENCHMARK(BM_GrosColler)->Apply(arguments);

// A build of the word table from the text, by one of the two commands.
template <typename Construction>
void construire(benchmark::State& state, Construction construction)
{
    const QString texte = prose(state.range(0) * kMo, state.range(1));
    for (auto _ : state) {
        Random rnd(1);
        const Services::LignesConstruites r = construction(texte, rnd);
        benchmark::DoNotOptimize(r.lignes.data());
    }
}

void BM_GrosRecopier(benchmark::State& state)
{
    construire(state, [](const QString& t, Random& rnd) { return Services::LignesParRecopie(t, rnd); });
}
BENCHMARK(BM_GrosRecopier)->Apply(arguments);

void BM_GrosExtraire(benchmark::State& state)
{
    construire(state, [](const QString& t, Random& rnd) { return Services::LignesParExtraction(t, rnd); });
}
BENCHMARK(BM_GrosExtraire)->Apply(arguments);

void BM_GrosVerifierEnregistrement(benchmark::State& state)
{
    const QString texte = prose(state.range(0) * kMo, state.range(1));
    for (auto _ : state) {
        // What the save does with the page's text: the characters Mac OS
        // Roman lacks, then the text written in it.
        const QString perdus = Encodings::charactersWithoutEquivalent(texte);
        const QByteArray octets = Encodings::toMacRoman(texte);
        benchmark::DoNotOptimize(perdus.constData());
        benchmark::DoNotOptimize(octets.constData());
    }
}
BENCHMARK(BM_GrosVerifierEnregistrement)->Apply(arguments);
} // namespace

namespace {
// The save's check on a text in Chinese: thousands of distinct characters
// that Mac OS Roman lacks, each to be named once.
void BM_GrosVerifierEnregistrementIdeogrammes(benchmark::State& state)
{
    QString texte;
    texte.reserve(state.range(0) * kMo);
    for (char32_t c = 0x4E00; texte.size() < state.range(0) * kMo; c = c == 0x9FFF ? 0x4E00 : c + 1)
        texte.append(QChar(static_cast<char16_t>(c)));
    for (auto _ : state) {
        const QString perdus = Encodings::charactersWithoutEquivalent(texte);
        benchmark::DoNotOptimize(perdus.constData());
    }
}
BENCHMARK(BM_GrosVerifierEnregistrementIdeogrammes)->Arg(1)->ArgName("Mo")->Unit(benchmark::kMillisecond)->Iterations(1);
} // namespace
