// The encoding guess of plain-text import on a file of the largest size the
// import opens (16 MiB): French prose in Mac OS Roman without the bytes that
// decide for it alone, whose bytes above 0x7F are weighed in each reading,
// English prose in Windows-1252 whose only bytes above 0x7F are the
// apostrophes, quotes and dashes a word processor types, and bytes that are
// all above 0x7F.
#include <benchmark/benchmark.h>
#include "documents/ImportTexte.h"
#include "documents/LectureDocument.h"
#include "platform/Encodings.h"

namespace {
QByteArray remplir(const QByteArray& ligne)
{
    QByteArray b;
    b.reserve(Documents::kTailleMaxFichier);
    while (b.size() + ligne.size() <= Documents::kTailleMaxFichier)
        b += ligne;
    return b;
}

QByteArray proseMac()
{
    return remplir(Encodings::toMacRoman(QString::fromUtf8(
        "Un été à côté du château : l’œuvre « âgée » de Noël, à Mâcon ; il paie 12 € — “déjà”…\n")));
}

void BM_DevinerEncodage16Mo(benchmark::State& state)
{
    const QByteArray octets = proseMac();
    for (auto _ : state)
        benchmark::DoNotOptimize(Encodings::likelyEightBitEncoding(octets));
}
BENCHMARK(BM_DevinerEncodage16Mo)->Unit(benchmark::kMillisecond);

void BM_DevinerEncodageApostrophes16Mo(benchmark::State& state)
{
    const QByteArray octets = remplir(Encodings::toWindows1252(QString::fromUtf8(
        "Don’t forget: it’s the teacher’s list, and the pupils’ “homework” – due Monday…\n")));
    for (auto _ : state)
        benchmark::DoNotOptimize(Encodings::likelyEightBitEncoding(octets));
}
BENCHMARK(BM_DevinerEncodageApostrophes16Mo)->Unit(benchmark::kMillisecond);

void BM_DevinerEncodageOctetsHauts16Mo(benchmark::State& state)
{
    QByteArray octets(Documents::kTailleMaxFichier, '\0');
    for (qsizetype i = 0; i < octets.size(); ++i)
        octets[i] = static_cast<char>(0xA0 + i % 0x60);
    for (auto _ : state)
        benchmark::DoNotOptimize(Encodings::likelyEightBitEncoding(octets));
}
BENCHMARK(BM_DevinerEncodageOctetsHauts16Mo)->Unit(benchmark::kMillisecond);

void BM_TexteDepuisOctets16Mo(benchmark::State& state)
{
    const QByteArray octets = proseMac();
    for (auto _ : state)
        benchmark::DoNotOptimize(Documents::TexteDepuisOctets(octets));
}
BENCHMARK(BM_TexteDepuisOctets16Mo)->Unit(benchmark::kMillisecond);
} // namespace

// UTF-8 text in Latin letters whose words the list of words does not know
// (Polish), so that its 8-bit reading is weighed against it, and French
// UTF-8 text, whose first accented words the list knows.
void BM_TexteDepuisOctetsUtf8MotsInconnus16Mo(benchmark::State& state)
{
    const QByteArray octets = remplir(QString::fromUtf8("Pliki są identyczne, dane są uszkodzone; określić później.\n").toUtf8());
    for (auto _ : state)
        benchmark::DoNotOptimize(Documents::TexteDepuisOctets(octets));
}
BENCHMARK(BM_TexteDepuisOctetsUtf8MotsInconnus16Mo)->Unit(benchmark::kMillisecond);

void BM_TexteDepuisOctetsUtf8Francais16Mo(benchmark::State& state)
{
    const QByteArray octets = remplir(QString::fromUtf8("Un été à côté du château : l’œuvre « âgée » de Noël.\n").toUtf8());
    for (auto _ : state)
        benchmark::DoNotOptimize(Documents::TexteDepuisOctets(octets));
}
BENCHMARK(BM_TexteDepuisOctetsUtf8Francais16Mo)->Unit(benchmark::kMillisecond);
