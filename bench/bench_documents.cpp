// Saving and opening a full document: 400 words in the table and a 30 x 30
// grid holding 300 placed words (Quelvine grid) or 150 across and 150 down
// words (crossword).
#include <benchmark/benchmark.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>
#include "app/Services.h"
#include "documents/CodecDocument.h"
#include "documents/EcritureDocument.h"
#include "documents/LectureDocument.h"
#include "entry/LigneMots.h"
#include "platform/ecriture/FichierAtomique.h"
#include "platform/Random.h"

namespace {
// Writes k in base 26 after the fixed stem, lowest digit first, so different non-negative k give
// different words: 0 gives étéa, 25 étéz, 26 étéab, and 300 étéol (14 is o, 11 is l).
QString motDistinct(int k)
{
    QString m = QStringLiteral("été");
    // The test comes after the append so that k = 0 still gets a letter.
    do {
        m += QChar(u'a' + k % 26);
        k /= 26;
    } while (k > 0);
    return m;
}

// Fills the shared Services state that the captures below read. The reset and the startup values
// come first, because they would otherwise overwrite what is set after them.
void etatComplet()
{
    using namespace Services;
    reinitialiserEtat();
    ValeursDeDemarrage();
    // A fixed seed, so that runs are compared on the same table rows.
    Random rnd(3);
    for (int i = 0; i < 400; ++i)
        ListeMots().addRow(ConstruireLigneMots(motDistinct(i), QStringLiteral("définition du mot numéro %1").arg(i), rnd));
    PoliceGrille = QStringLiteral("Helvetica");
    PoliceTexte = QStringLiteral("Times");
    TitreQuvi = TitreMoCr = QStringLiteral("Une grande grille");
    NbCasesHoriz = NbCasesVert = 30;
    // Cells outside 1 to 30 keep -1; the loops then put a letter code in each cell of the grid.
    // Cell (1, 1) gets 'A' + 8, which is I.
    ContenuCase.fill(-1);
    for (int c = 1; c <= 30; ++c)
        for (int r = 1; r <= 30; ++r)
            ContenuCase(c, r) = 'A' + (c * 7 + r) % 26;
    for (int n = 1; n <= 300; ++n) {
        MotRetenu(n) = motDistinct(n);
        // Rejected words are numbers 301 to 600, so none is also a retained word; those from 400
        // up are not in the table.
        MotRejete(n) = motDistinct(n + 300);
        MotRetenuIndex(n) = n;
        // Gives each word its own pair of coordinates: n = 1 gives (2, 1), n = 30 gives (1, 2) and
        // n = 300 gives (1, 11). The second pair repeats the first.
        CoordMot(n, 0) = 1 + n % 30;
        CoordMot(n, 1) = 1 + n / 30 % 30;
        CoordMot(n, 2) = CoordMot(n, 0);
        CoordMot(n, 3) = CoordMot(n, 1);
    }
    NbMotsRetenus = NbMotsRejetes = 300;
    NbMotsHoriz = NbMotsVert = 150;
    // 149 is the last index the loop writes, not the number of entries.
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

// Times the capture of the state together with its encoding, both in memory. The state is filled
// once, before the clock runs.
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

// Encodes the document once before the loop, so that only the reading of its bytes is timed.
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
    // The folder and the document in it are deleted when this object goes out of scope. The first
    // iteration creates the document, the later ones replace it.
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
// The writer alone, on a full document's bytes, in a folder of the test's
// temporary folder: the walk of the path, the temporary file given the
// document's identity, written, synced and renamed over the document.
void BM_EcrireFichierRemplacement(benchmark::State& state)
{
    etatComplet();
    const QByteArray octets =
        Documents::SerialiserDocument(Documents::CapturerEtat(QStringLiteral("Type2"), kPage)).octets;
    QTemporaryDir dir;
    const QString chemin = QDir(dir.path()).filePath(QStringLiteral("classe/Grande.Kz2"));
    // The subfolder has to exist before the first write. That write finds no document at the path;
    // the later ones replace the one before.
    QDir().mkpath(QDir(dir.path()).filePath(QStringLiteral("classe")));
    for (auto _ : state) {
        const platform::ResultatEcritureFichier e = platform::ecrireFichierAtomique(chemin, octets);
        if (!e.ok()) {
            state.SkipWithError(qPrintable(e.cause));
            // SkipWithError only marks the run as failed, so the loop has to be left explicitly.
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * octets.size());
}

// The in-place write: the folder refuses every new name but keeps the
// document writable (append-only for the super-user, without write
// permission for an ordinary user), so that the document's earlier content
// is copied into the user's folder, then the new bytes written over it.
void BM_EcrireFichierSurPlace(benchmark::State& state)
{
    etatComplet();
    const QByteArray octets =
        Documents::SerialiserDocument(Documents::CapturerEtat(QStringLiteral("Type2"), kPage)).octets;
    QTemporaryDir dir;
    const QString dossier = QDir(dir.path()).filePath(QStringLiteral("classe"));
    const QString chemin = QDir(dossier).filePath(QStringLiteral("Grande.Kz2"));
    QDir().mkpath(dossier);
    // The document must be written while the folder still accepts new names; the timed writes then
    // find it there to overwrite.
    if (!platform::ecrireFichierAtomique(chemin, octets).ok()) {
        state.SkipWithError("no document to write over");
        return;
    }
    const QByteArray d = QFile::encodeName(dossier);
    // Sets or clears the folder's append-only flag. The current flags are read first so that the
    // others are kept, and a failed open or read leaves ok false, which skips the write of the
    // flags.
    const auto ajoutSeul = [&d](bool mettre) {
        const int fd = ::open(d.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        int attributs = 0;
        bool ok = fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &attributs) == 0;
        attributs = mettre ? (attributs | FS_APPEND_FL) : (attributs & ~FS_APPEND_FL);
        ok = ok && ::ioctl(fd, FS_IOC_SETFLAGS, &attributs) == 0;
        if (fd >= 0)
            ::close(fd);
        return ok;
    };
    const bool superUtilisateur = ::geteuid() == 0;
    // Permission bits do not stop the super-user, hence the append-only flag, under which Linux
    // refuses a rename over an entry of the folder. Mode 0555 does the job for an ordinary user
    // and leaves the document's own mode alone. The condition is true when the lock failed, for
    // instance on a file system without these flags.
    if (superUtilisateur ? !ajoutSeul(true) : ::chmod(d.constData(), 0555) != 0) {
        state.SkipWithError("the folder cannot refuse new names here");
        return;
    }
    for (auto _ : state) {
        const platform::ResultatEcritureFichier e = platform::ecrireFichierAtomique(chemin, octets);
        if (!e.ok()) {
            state.SkipWithError(qPrintable(e.cause));
            break;
        }
    }
    // Must run after a failed write too, which is why the loop above uses break and not return:
    // while the folder is locked, the temporary folder's destructor cannot delete what is in it.
    if (superUtilisateur)
        ajoutSeul(false);
    else
        ::chmod(d.constData(), 0755);
    state.SetBytesProcessed(state.iterations() * octets.size());
}
} // namespace

// Each benchmark fills the shared state itself, so one can be run alone with a filter.
BENCHMARK(BM_EnregistrerQuelvine)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EnregistrerMotCroise)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OuvrirQuelvine)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OuvrirMotCroise)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EnregistrerQuelvineFichier)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OuvrirQuelvineFichier)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EcrireFichierRemplacement)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EcrireFichierSurPlace)->Unit(benchmark::kMicrosecond);
