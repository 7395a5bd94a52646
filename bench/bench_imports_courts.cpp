// The import of short Windows-1252 lists, as a teacher opens them one after
// another: a few lines, a kilobyte and a megabyte of accented French words,
// and of words glued by dashes (Irish and Portuguese words that hyphens join,
// as a word processor sets « chantail—n-iomasaigh »), alone or beside
// accented letters.
// Each run also reports the page faults per import (the heap grown and given
// back at each import shows there).
#include <benchmark/benchmark.h>
#include <iterator>
#include <sys/resource.h>
#include <thread>
#include <QByteArray>
#include <QString>
#include <QStringList>
#include "documents/ImportTexte.h"

namespace {

long fautesDePage()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_minflt + u.ru_majflt;
}

// A list of accented French words in Windows-1252, about taille bytes long.
QByteArray listeWindows1252(qsizetype taille)
{
    const QStringList mots = {u"école"_qs,  u"élève"_qs, u"crème"_qs,  u"forêt"_qs,  u"théâtre"_qs,
                              u"noël"_qs,   u"maïs"_qs,  u"cœur"_qs,   u"garçon"_qs, u"hôpital"_qs,
                              u"père"_qs,   u"août"_qs,  u"règle"_qs,  u"fenêtre"_qs, u"château"_qs};
    QString texte;
    for (qsizetype i = 0; texte.size() < taille; ++i)
        texte += mots[i % mots.size()] + QString::number(i / mots.size()) + u'\n';
    QByteArray octets;
    for (const QChar c : texte)
        octets += c == u'œ' ? '\x9C' : static_cast<char>(c.unicode());
    return octets;
}

// Words glued two by two by Windows-1252 em and en dashes, about taille bytes
// long, a pair a line.
QByteArray tiretsColles(qsizetype taille)
{
    const char* const paires[] = {"chantail\x97n-iomasaigh", "eilifleog\x97gcorracaithe",
                                  "abagualaram-me\x96" "ex-abalizarmo-la", "bogfaimid\x97mbruachbhaile",
                                  "inabster-lhes-ei\x96" "antiabonado", "node\x97pool"};
    QByteArray octets;
    for (qsizetype i = 0; octets.size() < taille; ++i)
        octets += QByteArray(paires[i % std::size(paires)]) + QByteArray::number(i) + '\n';
    return octets;
}

// Lines whose words glued by dashes stand beside accented letters, about
// taille bytes long: the dashes are left aside and the letters weighed alone.
QByteArray tiretsEtLettres(qsizetype taille)
{
    const char* const lignes[] = {"o\x96uso de UTF est\xE1 desativado pelo aplicativo",
                                  "i\x96nastavi vo\x9Enju ravno", "O\x97protocolo \xE9 desconhecido"};
    QByteArray octets;
    for (qsizetype i = 0; octets.size() < taille; ++i)
        octets += QByteArray(lignes[i % std::size(lignes)]) + QByteArray::number(i) + '\n';
    return octets;
}

void importerOctets(benchmark::State& state, const QByteArray& octets)
{
    benchmark::DoNotOptimize(Documents::TexteDepuisOctets(octets));
    const long avant = fautesDePage();
    for (auto _ : state)
        benchmark::DoNotOptimize(Documents::TexteDepuisOctets(octets));
    state.counters["fautes/import"] =
        benchmark::Counter(double(fautesDePage() - avant) / double(state.iterations()));
}

void importer(benchmark::State& state, qsizetype taille)
{
    const QByteArray octets = listeWindows1252(taille);
    benchmark::DoNotOptimize(Documents::TexteDepuisOctets(octets));
    const long avant = fautesDePage();
    for (auto _ : state)
        benchmark::DoNotOptimize(Documents::TexteDepuisOctets(octets));
    state.counters["fautes/import"] =
        benchmark::Counter(double(fautesDePage() - avant) / double(state.iterations()));
}

// The same, each import on a thread of its own, as the program reads a file.
void importerSurUnFil(benchmark::State& state, qsizetype taille)
{
    const QByteArray octets = listeWindows1252(taille);
    benchmark::DoNotOptimize(Documents::TexteDepuisOctets(octets));
    const long avant = fautesDePage();
    for (auto _ : state) {
        std::thread fil([&] { benchmark::DoNotOptimize(Documents::TexteDepuisOctets(octets)); });
        fil.join();
    }
    state.counters["fautes/import"] =
        benchmark::Counter(double(fautesDePage() - avant) / double(state.iterations()));
}

void BM_ImportQuelquesLignes(benchmark::State& state) { importer(state, 60); }
void BM_ImportUnKo(benchmark::State& state) { importer(state, 1000); }
void BM_ImportUnMo(benchmark::State& state) { importer(state, 1000 * 1000); }
void BM_ImportTiretsQuelquesLignes(benchmark::State& state) { importerOctets(state, tiretsColles(60)); }
void BM_ImportTiretsUnKo(benchmark::State& state) { importerOctets(state, tiretsColles(1000)); }
void BM_ImportTiretsEtLettresQuelquesLignes(benchmark::State& state) { importerOctets(state, tiretsEtLettres(60)); }
void BM_ImportTiretsEtLettresUnKo(benchmark::State& state) { importerOctets(state, tiretsEtLettres(1000)); }
void BM_ImportSurUnFilQuelquesLignes(benchmark::State& state) { importerSurUnFil(state, 60); }
void BM_ImportSurUnFilUnKo(benchmark::State& state) { importerSurUnFil(state, 1000); }
void BM_ImportSurUnFilUnMo(benchmark::State& state) { importerSurUnFil(state, 1000 * 1000); }

} // namespace

BENCHMARK(BM_ImportQuelquesLignes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ImportUnKo)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ImportUnMo)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportTiretsQuelquesLignes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ImportTiretsUnKo)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ImportTiretsEtLettresQuelquesLignes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ImportTiretsEtLettresUnKo)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ImportSurUnFilQuelquesLignes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ImportSurUnFilUnKo)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ImportSurUnFilUnMo)->Unit(benchmark::kMillisecond);
