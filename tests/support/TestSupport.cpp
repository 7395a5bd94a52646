/*
 * Gives the tests their common tools: an output folder, a clean start for windows and shared
 * state, a reader of file dialog filters, and runs of command-line programs on PDF files. The PDF
 * helpers all go through executerOutil, which records a test failure and returns an empty text
 * when the run goes wrong, so they carry on with that text instead of stopping the test. What is
 * written for a person to look at gets its path from outputPath, which creates the folder on the
 * way.
 */
#include "support/TestSupport.h"
#include <gtest/gtest.h>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QPointer>
#include <QWidget>
#include <QRegularExpression>
#include <algorithm>
#include <cstdio>
#include "app/Services.h"
#include "platform/Random.h"

namespace testsupport {
QString outputDir()
{
    // The environment variable, when set, wins over the folder fixed at build time.
    QString dir = qEnvironmentVariable("QUELVINE_TEST_OUTPUT", QStringLiteral(QUELVINE_TEST_OUTPUT_DIR));
    QDir().mkpath(dir);
    return dir;
}
QString outputPath(const QString& fileName)
{
    return QDir(outputDir()).filePath(fileName);
}
void ecrireRapport(const char* nom, const QString& rapport)
{
    QFile f(outputPath(QString::fromUtf8(nom)));
    if (f.open(QIODevice::WriteOnly))
        f.write(rapport.toUtf8());
    // Printed even when the file could not be opened, so the report still reaches the test log.
    std::printf("%s", rapport.toUtf8().constData());
}
bool horsAscii(const QByteArray& octets)
{
    // Where char is signed, the byte 0xE9 reads as -23 and would never reach 0x80 without the
    // cast.
    return std::any_of(octets.cbegin(), octets.cend(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}
void detruireFenetres()
{
    // Deleting one window may destroy others in the list; their QPointer then turns null and the
    // loop below skips them instead of deleting twice.
    QList<QPointer<QWidget>> fenetres;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (!w->parentWidget())
            fenetres << w;
    for (const auto& w : fenetres)
        if (w)
            delete w.data();
    // Objects given to deleteLater wait for an event loop, which may not be running here, so their
    // deletion is forced now.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
void resetSharedState()
{
    Services::reinitialiserEtat();
    Services::ValeursDeDemarrage();
    // The program seeds its plain draws from the clock; a test starts from
    // one seed so that a command drawn at random (« Brasser », the random
    // order, the anagrams) does the same on every run, rather than, once in
    // a few thousand runs, swapping none of the pairs it is meant to change.
    platform::plainRandom().seed(0x5eed);
}
QList<EntreeFiltre> entreesFiltre(const QString& filtre)
{
    QList<EntreeFiltre> entrees;
    for (const QString& partie : filtre.split(QStringLiteral(";;"), Qt::SkipEmptyParts)) {
        // The last pair of parentheses holds the patterns, so "Texte (ancien) (*.txt)" keeps
        // "Texte (ancien)" as its name.
        const qsizetype ouvrant = partie.lastIndexOf(QLatin1Char('('));
        const qsizetype fermant = partie.lastIndexOf(QLatin1Char(')'));
        EntreeFiltre e;
        // Without a usable pair the whole piece is the name and the patterns stay empty, so
        // filtreListe finds no match in it.
        if (ouvrant < 0 || fermant < ouvrant) {
            e.nom = partie.trimmed();
        } else {
            e.nom = partie.left(ouvrant).trimmed();
            // For "Nom (*.a *.b)" the parentheses are at 4 and 12: mid(5, 7) gives "*.a *.b",
            // split into two patterns.
            e.motifs = partie.mid(ouvrant + 1, fermant - ouvrant - 1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        }
        entrees << e;
    }
    return entrees;
}
bool filtreListe(const QString& filtre, const QString& nomFichier, int entree)
{
    const QList<EntreeFiltre> entrees = entreesFiltre(filtre);
    if (entree < 0 || entree >= entrees.size())
        return false;
    for (const QString& motif : entrees[entree].motifs) {
        // The converted expression is anchored at both ends: "*.txt" does not match "a.txt.bak".
        const QRegularExpression re(QRegularExpression::wildcardToRegularExpression(motif));
        if (re.match(nomFichier).hasMatch())
            return true;
    }
    return false;
}
QString executerOutil(const QString& programme, const QStringList& arguments)
{
    const QString outil = programme + QLatin1Char(' ') + arguments.join(QLatin1Char(' '));
    const QString indication =
        QStringLiteral(" (scripts/setup installs the tools the tests run: poppler-utils for the PDF ones)");
    if (QStandardPaths::findExecutable(programme).isEmpty()) {
        ADD_FAILURE() << programme.toStdString() << " not found" << indication.toStdString();
        return QString();
    }
    QProcess p;
    p.start(programme, arguments);
    if (!p.waitForStarted(60000)) {
        ADD_FAILURE() << outil.toStdString() << ": could not start: " << p.errorString().toStdString()
                      << indication.toStdString();
        return QString();
    }
    // Generous: the sanitizer build runs the whole test program several
    // times slower, and several test programs may run at once.
    if (!p.waitForFinished(60000)) {
        p.kill();
        // Waits for the killed process to end before p is destroyed.
        p.waitForFinished(5000);
        ADD_FAILURE() << outil.toStdString() << ": still running after 60 s";
        return QString();
    }
    // The exit code means something only after a normal exit, so a crash is tested first.
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        ADD_FAILURE() << outil.toStdString() << ": failed, exit code " << p.exitCode() << ": "
                      << QString::fromUtf8(p.readAllStandardError()).toStdString();
        return QString();
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}
QString texteDuPdf(const QString& pdf, const QStringList& options)
{
    // The final "-" sends the text to standard output, which executerOutil returns.
    return executerOutil(QStringLiteral("pdftotext"), options + QStringList{pdf, QStringLiteral("-")});
}
int pagesDuPdf(const QString& pdf)
{
    const QString info = executerOutil(QStringLiteral("pdfinfo"), {pdf});
    for (const QString& l : info.split(QLatin1Char('\n')))
        if (l.startsWith(QLatin1String("Pages:")))
            return l.mid(6).trimmed().toInt();
    // Also reached after a failed run, since the empty text has no "Pages:" line.
    return -1;
}
QString imagesDuPdf(const QString& pdf, const QString& nom, const QStringList& options)
{
    const QString prefixe = outputPath(nom);
    executerOutil(QStringLiteral("pdftoppm"),
                  QStringList{QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60")} + options
                      + QStringList{pdf, prefixe});
    return prefixe;
}
}
