#include "support/TestSupport.h"
#include <QDir>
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
void resetSharedState()
{
    Services::reinitialiserEtat();
    Services::ValeursDeDemarrage();
}
}
