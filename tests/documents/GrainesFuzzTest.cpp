// The seed files of the two document fuzz targets: each one opens. With
// QUELVINE_ECRIRE_GRAINES set they are first written again from the
// examples of these tests.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include "support/ExemplesDocuments.h"
#include "documents/ImportAncien.h"
#include "documents/LectureDocument.h"

using namespace Documents;
using namespace exemples;

namespace {
// The path is fixed at build time from the source directory, so the test reads the corpus of the
// source tree whatever directory it is run from.
QString dossierCorpus(const char* nom)
{
    return QDir(QStringLiteral(QUELVINE_SOURCE_DIR)).filePath(QStringLiteral("fuzz/corpus/") + QLatin1String(nom));
}

// Creates the folder if needed and replaces a file of the same name. A failed open leaves only
// this function, and the remaining seeds are still written.
void ecrire(const QString& dossier, const QString& nom, const QByteArray& octets)
{
    QDir().mkpath(dossier);
    QFile f(QDir(dossier).filePath(nom));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(octets);
}

void ecrireGraines()
{
    const QString document = dossierCorpus("document");
    for (const char* type : {"Type1", "Type2", "Type3", "Type4"}) {
        // The state has to be set up before octetsDuType turns it into bytes.
        etatDuType(QString::fromLatin1(type));
        ecrire(document, QString::fromLatin1(type).toLower() + QStringLiteral(".Kz"),
               octetsDuType(QString::fromLatin1(type)));
    }
    etatMotCroise();
    QByteArray win = octetsDuType(QStringLiteral("Type3"));
    // Offset 12 follows the magic (10 bytes) and the version (2). The four bytes are the creator's
    // length and its three letters; the replacement is as long, so no later field moves.
    win.replace(12, 4, "\x03Win");
    ecrire(document, QStringLiteral("type3-win.Kz3"), win);
    etatQuelvine();
    QByteArray lux = octetsDuType(QStringLiteral("Type2"));
    lux.replace(12, 4, "\x03Lux");
    ecrire(document, QStringLiteral("type2-lux.Kz2"), lux);

    const QString ancien = dossierCorpus("ancien");
    for (const char* type : {"Type1", "Type2", "Type3", "Type4"})
        for (int version : {120, 331})
            ecrire(ancien, QStringLiteral("%1-%2.Kv").arg(QString::fromLatin1(type).toLower()).arg(version),
                   ancienDocument(type, version));
    // Has no magic, so it takes the plain text path. It mixes CRLF and LF line ends, a TAB, a
    // written arrow and UTF-8 accents.
    ecrire(ancien, QStringLiteral("texte.txt"), "chat --> animal\r\nchien\tautre animal\n\xC3\xA9t\xC3\xA9\n");
}
} // namespace

TEST(GrainesFuzz, SeedFilesOpen)
{
    // Being set is enough, even to an empty value. The files are written into the source tree
    // before the checks below read them.
    if (qEnvironmentVariableIsSet("QUELVINE_ECRIRE_GRAINES"))
        ecrireGraines();
    const OptionsLecture sansImage{false};
    const QDir document(dossierCorpus("document"));
    const QStringList documents = document.entryList(QDir::Files);
    // A missing or empty folder gives an empty list, and the loop would then pass without testing
    // a file. Six is what ecrireGraines writes here: four kinds and two other creators. Further
    // files are welcome, but each must open.
    EXPECT_GE(documents.size(), 6);
    for (const QString& nom : documents) {
        QFile f(document.filePath(nom));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_TRUE(LireDocumentDepuisOctets(f.readAll(), nom, sansImage).charge()) << nom.toStdString();
    }
    const QDir ancien(dossierCorpus("ancien"));
    const QStringList anciens = ancien.entryList(QDir::Files);
    // Four kinds in two versions and the text file make nine. These go through the importer, not
    // the reader used above.
    EXPECT_GE(anciens.size(), 9);
    for (const QString& nom : anciens) {
        QFile f(ancien.filePath(nom));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_TRUE(ImporterAncienDepuisOctets(f.readAll(), nom, sansImage).charge()) << nom.toStdString();
    }
}
