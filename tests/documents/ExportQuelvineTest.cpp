// The text export of a Quelvine grid.
#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>
#include "app/Services.h"
#include "support/ExemplesDocuments.h"
#include "documents/ExportQuelvine.h"
#include "support/TestSupport.h"

using namespace Documents;
using namespace exemples;

// Checks the export at three levels: the text built from the shared state of Services, the file
// written from that text, and the command that first asks for a file name through a callback. The
// text holds the title in capitals, the number of words, a line for each word with its position
// and direction, and a last line that stays empty when the state holds nothing for it. Tests that
// read the shared state set it up first.
TEST(ExportQuelvine, LinesOfTheExampleGrid)
{
    etatQuelvine();
    EXPECT_EQ(TexteExportQuelvine(), S(u"GRILLE D'ÉTÉ\n3\nCHAT(1,1,E)\nÉTÉ(6,1,S)\nCŒUR(5,6,NO)\nMAISON\n"));
}

TEST(ExportQuelvine, DirectionLabels)
{
    // Only the signs of dx and dy count, not the length: (3, 0) is "E" just as (-5, 0) is "O". dy
    // grows downwards, so (0, 4) is "S".
    const struct {
        int dx, dy;
        const char* attendu;
    } cas[] = {{3, 0, "E"},   {2, 2, "SE"}, {0, 4, "S"},  {-1, 1, "SO"}, {-5, 0, "O"},
               {-2, -2, "NO"}, {0, -3, "N"}, {4, -4, "NE"}, {0, 0, ""}};
    for (const auto& c : cas)
        EXPECT_EQ(LibelleDirection(c.dx, c.dy), QString::fromLatin1(c.attendu)) << c.dx << "," << c.dy;
}

TEST(ExportQuelvine, GridWithoutWordsOrQuelvine)
{
    testsupport::resetSharedState();
    Services::TitreQuvi = QStringLiteral("vide");
    EXPECT_EQ(TexteExportQuelvine(), QStringLiteral("VIDE\n0\n\n"));
    // A count beyond the arrays never reads past them.
    Services::NbMotsRetenus = 1000;
    // The count is capped in the text too: 1000 is written as 300.
    EXPECT_TRUE(TexteExportQuelvine().startsWith(QStringLiteral("VIDE\n300\n")));
    // A one-letter word has no direction of its own.
    Services::NbMotsRetenus = 1;
    Services::MotRetenu(1) = QStringLiteral("a");
    // Both ends lie on the same square, so the differences are 0 and 0, the label is empty and the
    // line reads A(2,3,).
    Services::CoordMot(1, 0) = Services::CoordMot(1, 2) = 2;
    Services::CoordMot(1, 1) = Services::CoordMot(1, 3) = 3;
    EXPECT_EQ(TexteExportQuelvine(), QStringLiteral("VIDE\n1\nA(2,3,)\n\n"));
}

TEST(ExportQuelvine, EmptyTitleTakesTheFileNameLessFourCharacters)
{
    QTemporaryDir dir;
    // Four characters are cut whether or not they are an extension: "notes" leaves "n", and "abc",
    // shorter than four, leaves nothing. A title already set is kept.
    const struct {
        const char* titre;
        const char* fichier;
        const char* titreApres;
    } cas[] = {{"", "grille.txt", "grille"}, {"", "notes", "n"}, {"", "abc", ""}, {"Mon titre", "x.txt", "Mon titre"}};
    for (const auto& c : cas) {
        etatQuelvine();
        Services::TitreQuvi = QString::fromLatin1(c.titre);
        // Cleared first, to show that the export leaves the document unmodified even when it fills
        // in the title.
        Services::Dirty = false;
        const QString chemin = dir.filePath(QString::fromLatin1(c.fichier));
        const ResultatEcriture r = ExporterQuelvineVers(chemin);
        ASSERT_TRUE(r.ecrit) << r.message.toStdString();
        EXPECT_EQ(Services::TitreQuvi, QString::fromLatin1(c.titreApres));
        EXPECT_FALSE(Services::Dirty);
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray octets = f.readAll();
        // The expected text is built after the export, so it already carries the title taken from
        // the file name.
        EXPECT_EQ(octets, TexteExportQuelvine().toUtf8());   // UTF-8, no byte-order mark
        EXPECT_TRUE(octets.startsWith(QString::fromLatin1(c.titreApres).toUpper().toUtf8() + '\n'));
    }
}

TEST(ExportQuelvine, DialogProposesTheDocumentNameAndCancelWritesNothing)
{
    testsupport::resetSharedState();
    QString propose, type;
    // Plays the dialog: it notes the name and type proposed, then returns an empty path, which
    // means cancelled.
    const auto annuler = [&](const QString& nom, const QString& t) {
        propose = nom;
        type = t;
        return QString();
    };
    EXPECT_FALSE(Services::ExportQuelvine(annuler).ecrit);
    EXPECT_EQ(propose, QStringLiteral("Sans titre.txt"));
    EXPECT_EQ(type, QStringLiteral("application/text"));
    // The title is still empty: a cancelled export takes none from the name proposed.
    EXPECT_TRUE(Services::TitreQuvi.isEmpty());
    Services::NomFichierOuvert = QStringLiteral("Grille");
    Services::ExportQuelvine(annuler);
    EXPECT_EQ(propose, QStringLiteral("Grille.txt"));
}

// Nothing exported: the title that the chosen name gave is put back.
TEST(ExportQuelvine, FailureToWriteKeepsTheTitleAndSaysSo)
{
    etatQuelvine();
    // Only an empty title is filled from the file name, so this is the case with something to
    // undo: "grille.txt" would give "grille".
    Services::TitreQuvi.clear();
    const ResultatEcriture r = ExporterQuelvineVers(QStringLiteral("/nulle-part/dossier/grille.txt"));
    EXPECT_FALSE(r.ecrit);
    EXPECT_FALSE(r.message.isEmpty());
    EXPECT_EQ(Services::TitreQuvi, QString());
}
