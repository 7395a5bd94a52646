// Saving and opening a full document: 400 words in the table and a 30 x 30
// grid holding 300 placed words (Quelvine grid) or 150 across and 150 down
// words (crossword).
#include <benchmark/benchmark.h>
#include <QTemporaryDir>
#include "app/Services.h"
#include "documents/CodecDocument.h"
#include "documents/EcritureDocument.h"
#include "documents/LectureDocument.h"
#include "entry/LigneMots.h"
#include "platform/Random.h"

namespace {
QString motDistinct(int k)
{
    QString m = QStringLiteral("été");
    do {
        m += QChar(u'a' + k % 26);
        k /= 26;
    } while (k > 0);
    return m;
}

void etatComplet()
{
    using namespace Services;
    reinitialiserEtat();
    ValeursDeDemarrage();
    Random rnd(3);
    for (int i = 0; i < 400; ++i)
        ListeMots().addRow(ConstruireLigneMots(motDistinct(i), QStringLiteral("définition du mot numéro %1").arg(i), rnd));
    PoliceGrille = QStringLiteral("Helvetica");
    PoliceTexte = QStringLiteral("Times");
    TitreQuvi = TitreMoCr = QStringLiteral("Une grande grille");
    NbCasesHoriz = NbCasesVert = 30;
    ContenuCase.fill(-1);
    for (int c = 1; c <= 30; ++c)
        for (int r = 1; r <= 30; ++r)
            ContenuCase(c, r) = 'A' + (c * 7 + r) % 26;
    for (int n = 1; n <= 300; ++n) {
        MotRetenu(n) = motDistinct(n);
        MotRejete(n) = motDistinct(n + 300);
        MotRetenuIndex(n) = n;
        CoordMot(n, 0) = 1 + n % 30;
        CoordMot(n, 1) = 1 + n / 30 % 30;
        CoordMot(n, 2) = CoordMot(n, 0);
        CoordMot(n, 3) = CoordMot(n, 1);
    }
    NbMotsRetenus = NbMotsRejetes = 300;
    NbMotsHoriz = NbMotsVert = 150;
    MotRetenuHasHori.redim(149);
    MotRetenuHasVert.redim(149);
    for (int i = 0; i < 150; ++i) {
        MotRetenuHasHori(i) = i + 1;
        MotRetenuHasVert(i) = 150 - i;
    }
    Quelvine = QStringLiteral("quelvine");
    QuelvineMaj = QStringLiteral("QUELVINE");
}

const Documents::PageEntree kPage{QStringLiteral("mot --> définition\n").repeated(400), Documents::TriMots::Long};

void enregistrer(benchmark::State& state, const char* type)
{
    etatComplet();
    qsizetype taille = 0;
    for (auto _ : state) {
        const Documents::ResultatSerialisation s =
            Documents::SerialiserDocument(Documents::CapturerEtat(QString::fromLatin1(type), kPage));
        taille = s.octets.size();
        benchmark::DoNotOptimize(s.octets.data());
    }
    state.counters["octets"] = static_cast<double>(taille);
}

void ouvrir(benchmark::State& state, const char* type)
{
    etatComplet();
    const QByteArray octets =
        Documents::SerialiserDocument(Documents::CapturerEtat(QString::fromLatin1(type), kPage)).octets;
    const Documents::OptionsLecture options{false};
    for (auto _ : state) {
        const Documents::ResultatLecture r =
            Documents::LireDocumentDepuisOctets(octets, QStringLiteral("/tmp/Grande.Kz"), options);
        if (!r.charge())
            state.SkipWithError(qPrintable(r.explication));
        benchmark::DoNotOptimize(r.statut);
    }
    state.SetBytesProcessed(state.iterations() * octets.size());
}

void BM_EnregistrerQuelvine(benchmark::State& state) { enregistrer(state, "Type2"); }
void BM_EnregistrerMotCroise(benchmark::State& state) { enregistrer(state, "Type3"); }
void BM_OuvrirQuelvine(benchmark::State& state) { ouvrir(state, "Type2"); }
void BM_OuvrirMotCroise(benchmark::State& state) { ouvrir(state, "Type3"); }

// The whole save to disk: encoding, temporary file, rename.
void BM_EnregistrerQuelvineFichier(benchmark::State& state)
{
    etatComplet();
    QTemporaryDir dir;
    const QString chemin = dir.filePath(QStringLiteral("Grande.Kz2"));
    for (auto _ : state) {
        const Documents::ResultatEcriture e = Documents::EcrireDocument(chemin, QStringLiteral("Type2"), kPage);
        if (!e.ecrit)
            state.SkipWithError("not written");
    }
}

// Opening from disk: reading, decoding, checking, applying.
void BM_OuvrirQuelvineFichier(benchmark::State& state)
{
    etatComplet();
    QTemporaryDir dir;
    const QString chemin = dir.filePath(QStringLiteral("Grande.Kz2"));
    Documents::EcrireDocument(chemin, QStringLiteral("Type2"), kPage);
    Services::CheminFichierImage.clear();
    for (auto _ : state) {
        const Documents::ResultatLecture r = Services::OuvrirFichierQuVi(chemin);
        if (!r.charge())
            state.SkipWithError(qPrintable(r.explication));
    }
}
} // namespace

BENCHMARK(BM_EnregistrerQuelvine)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EnregistrerMotCroise)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OuvrirQuelvine)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OuvrirMotCroise)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EnregistrerQuelvineFichier)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OuvrirQuelvineFichier)->Unit(benchmark::kMicrosecond);
