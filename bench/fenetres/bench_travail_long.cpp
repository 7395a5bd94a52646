// The long commands of the word-entry window on long texts (4 and 16 MB of
// the tests' French prose, and a file of TABs), timed through the window as
// a teacher runs them, on the offscreen platform:
// - BM_AnnulerOuverture: from the click on « Annuler » of Ouvrir's progress
//   window to the end of the command (the window again the teacher's);
// - BM_Sourd*: the longest time the window did not answer during a whole
//   command (a timer asked to tick every 10 ms: the longest gap between two
//   ticks), as counter "sourd_ms".
// Run one with --benchmark_filter under /usr/bin/time -v for its peak memory.
#include <benchmark/benchmark.h>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProgressDialog>
#include <QPushButton>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include "app/Services.h"
#include "documents/ui/ChargementDocument.h"
#include "entry/ui/FntrEntreeMots.h"
#include "entry/ui/TravailLong.h"
#include "platform/TextTableModel.h"
#include "platform/ui/Dialogs.h"
#include <cstdio>

namespace {

// About `octets` bytes of the tests' French prose in UTF-8, whole lines.
QByteArray prose(qsizetype octets)
{
    QFile f(QStringLiteral(QUELVINE_SOURCE_DIR "/tests/donnees/prose/fr.txt"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QByteArray bloc = f.readAll();
    if (!bloc.endsWith('\n'))
        bloc += '\n';
    QByteArray r;
    r.reserve(octets + bloc.size());
    while (r.size() + bloc.size() <= octets)
        r += bloc;
    return r;
}

// Genre 0: prose; 1: lines of 99,990 TABs (what a spreadsheet of empty cells
// gives), each within the limit of a line.
QString fichier(QTemporaryDir& dossier, qsizetype octets, int genre)
{
    const QString chemin = QDir(dossier.path()).filePath(QStringLiteral("texte-%1-%2.txt").arg(octets).arg(genre));
    if (!QFile::exists(chemin)) {
        QFile f(chemin);
        f.open(QIODevice::WriteOnly);
        QByteArray tabs;
        if (genre == 1) {
            const QByteArray ligne = QByteArray(99'990, '\t') + '\n';
            while (tabs.size() + ligne.size() <= octets)
                tabs += ligne;
        }
        f.write(genre == 0 ? prose(octets) : tabs);
    }
    return chemin;
}

QProgressDialog* fenetreProgres()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* p = qobject_cast<QProgressDialog*>(w); p && p->isVisible())
            return p;
    return nullptr;
}

// The longest gap between two ticks of a 10 ms timer while `commande` runs.
struct Oreille {
    QTimer minuterie;
    QElapsedTimer depuis;
    qint64 plusLong = 0;
    Oreille()
    {
        minuterie.setInterval(10);
        QObject::connect(&minuterie, &QTimer::timeout, [this] {
            plusLong = std::max(plusLong, depuis.restart());
        });
        depuis.start();
        minuterie.start();
    }
    qint64 fin()
    {
        plusLong = std::max(plusLong, depuis.elapsed());
        minuterie.stop();
        return plusLong;
    }
};

const qsizetype kMio = 1024 * 1024;

void BM_AnnulerOuverture(benchmark::State& state)
{
    QTemporaryDir dossier;
    const QString chemin = fichier(dossier, state.range(0) * kMio - (state.range(0) >= 16 ? 4096 : 0),
                                   static_cast<int>(state.range(1)));
    TravailLong::setDelaiFenetre(0);
    double pire = 0;
    for (auto _ : state) {
        QElapsedTimer clic;
        QTimer guet;
        guet.setInterval(5);
        QElapsedTimer depuisDebut;
        depuisDebut.start();
        // « Annuler » 50 ms into the opening, inside its work.
        QObject::connect(&guet, &QTimer::timeout, [&] {
            QProgressDialog* p = fenetreProgres();
            if (!p || clic.isValid() || depuisDebut.elapsed() < 50)
                return;
            if (auto* b = p->findChild<QPushButton*>()) {
                clic.start();
                b->click();
            }
        });
        guet.start();
        Documents::ouvrirFichierDocument(chemin);
        guet.stop();
        const double s = clic.isValid() ? clic.nsecsElapsed() / 1e9 : 0;
        pire = std::max(pire, s);
        state.SetIterationTime(s);
    }
    state.counters["pire_ms"] = pire * 1000;
    TravailLong::setDelaiFenetre(1000);
}
BENCHMARK(BM_AnnulerOuverture)
    ->ArgsProduct({{4, 16}, {0, 1}})
    ->ArgNames({"Mio", "tabs"})
    ->UseManualTime()
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond);

void BM_SourdOuverture(benchmark::State& state)
{
    QTemporaryDir dossier;
    const QString chemin = fichier(dossier, state.range(0) * kMio - 4096, 0);
    qint64 sourd = 0;
    for (auto _ : state) {
        Oreille o;
        Documents::ouvrirFichierDocument(chemin);
        sourd = std::max(sourd, o.fin());
    }
    state.counters["sourd_ms"] = static_cast<double>(sourd);
}
BENCHMARK(BM_SourdOuverture)->Arg(4)->Arg(16)->ArgName("Mio")->Iterations(1)->Unit(benchmark::kMillisecond);

// Recopier (0) and Extraire (1) on a text of that many MiB in the field.
void BM_SourdConstruction(benchmark::State& state)
{
    FntrEntreeMots* e = FntrEntreeMots::instance();
    e->setTexte(QString::fromUtf8(prose(state.range(0) * kMio - 4096)));
    qint64 sourd = 0;
    for (auto _ : state) {
        Oreille o;
        if (state.range(1) == 0)
            e->BtnRecopier_Action();
        else
            e->BtnExtraire_Action();
        sourd = std::max(sourd, o.fin());
    }
    state.counters["sourd_ms"] = static_cast<double>(sourd);
    state.counters["lignes"] = Services::ListeMots().rows();
}
BENCHMARK(BM_SourdConstruction)
    ->ArgsProduct({{4, 16}, {0, 1}})
    ->ArgNames({"Mio", "extraire"})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    Documents::inscrireChargement();
    // No dialog waits for an answer: each is written out and answered "Non".
    Dialogs::setResponder([](const Dialogs::Demande& d) {
        fprintf(stderr, "dialogue : %s\n", qPrintable(d.texte));
        Dialogs::Reponses r;
        r.bouton = 1;
        return r;
    });
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
