#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace testsupport {
// Time bounds of the performance checks are multiplied by this factor in the
// sanitizer build, which runs several times slower.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr int kFacteurLenteur = 10;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr int kFacteurLenteur = 10;
#else
inline constexpr int kFacteurLenteur = 1;
#endif
#else
inline constexpr int kFacteurLenteur = 1;
#endif

// Folder where tests write screenshots and rendered PDF pages for a person to look at.
QString outputDir();
// Path of a file in the test output folder (the folder is created).
QString outputPath(const QString& fileName);
// Writes a test's report to the test output folder under the given name, and
// prints it.
void ecrireRapport(const char* nom, const QString& rapport);
// Whether the bytes hold one above 0x7F (text that an 8-bit encoding may read
// otherwise).
bool horsAscii(const QByteArray& octets);
// Destroys every window and dialog, hidden ones included. Only windows without
// a parent are deleted: the others (dialogs, the pop-up lists of combo boxes)
// go with their parent, which still points to them.
void detruireFenetres();
// Resets the whole shared state to its start-up values.
void resetSharedState();
// The entries of a file dialog's filter text ("Nom (*.a *.b);;Autre (*.c)"),
// each name and its patterns.
struct EntreeFiltre {
    QString nom;
    QStringList motifs;
};
QList<EntreeFiltre> entreesFiltre(const QString& filtre);
// True when the entry of that index lists a file of that name: its patterns
// are matched as written, letter case included, as a strict file dialog does.
bool filtreListe(const QString& filtre, const QString& nomFichier, int entree = 0);

// Runs a tool that scripts/setup installs (the poppler tools that read printed
// PDF files back) and returns its standard output. A missing tool, a failed
// start, a run past one minute or a non-zero exit status fails the current
// test and gives an empty text: the checks that read the output always run.
QString executerOutil(const QString& programme, const QStringList& arguments);
// The text of a PDF file through pdftotext, with these options before the
// file name ("-layout", "-f", "2", ...). Pages end with a form feed.
QString texteDuPdf(const QString& pdf, const QStringList& options = {});
// The number of pages of a PDF file, as pdfinfo reads it; -1 when it cannot
// be read (the test has then failed).
int pagesDuPdf(const QString& pdf);
// Renders the pages of a PDF file to PNG images at 60 dots per inch in the
// test output folder, for a person to look at, and returns the path the
// images' names start with (outputPath(nom)): pdftoppm names them nom-1.png,
// nom-2.png... (page numbers padded with zeros from ten pages on), or nom.png
// with "-singlefile". The options come before the file name ("-f", "1",
// "-l", "1", "-singlefile").
QString imagesDuPdf(const QString& pdf, const QString& nom, const QStringList& options = {});
}
