#include "support/TestSupport.h"
#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QWidget>
#include <QRegularExpression>
#include "app/Services.h"

namespace testsupport {
QString outputDir()
{
    QString dir = qEnvironmentVariable("QUELVINE_TEST_OUTPUT", QStringLiteral(QUELVINE_TEST_OUTPUT_DIR));
    QDir().mkpath(dir);
    return dir;
}
QString outputPath(const QString& fileName)
{
    return QDir(outputDir()).filePath(fileName);
}
void detruireFenetres()
{
    QList<QPointer<QWidget>> fenetres;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (!w->parentWidget())
            fenetres << w;
    for (const auto& w : fenetres)
        if (w)
            delete w.data();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
void resetSharedState()
{
    Services::reinitialiserEtat();
    Services::ValeursDeDemarrage();
}
QList<EntreeFiltre> entreesFiltre(const QString& filtre)
{
    QList<EntreeFiltre> entrees;
    for (const QString& partie : filtre.split(QStringLiteral(";;"), Qt::SkipEmptyParts)) {
        const qsizetype ouvrant = partie.lastIndexOf(QLatin1Char('('));
        const qsizetype fermant = partie.lastIndexOf(QLatin1Char(')'));
        EntreeFiltre e;
        if (ouvrant < 0 || fermant < ouvrant) {
            e.nom = partie.trimmed();
        } else {
            e.nom = partie.left(ouvrant).trimmed();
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
        const QRegularExpression re(QRegularExpression::wildcardToRegularExpression(motif));
        if (re.match(nomFichier).hasMatch())
            return true;
    }
    return false;
}
}
