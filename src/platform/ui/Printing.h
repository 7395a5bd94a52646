#pragma once
#include <functional>
#include <QPageRanges>
#include <QString>
#include <memory>
#include "platform/ecriture/FichierAtomique.h"
#include "platform/Graphics.h"
#include "platform/PageSetup.h"

class QWidget;
class QPrinter;
class QPainter;
class FeuillesChoisies;

// Printing on the saved page setup. A print job opens the printer dialog and,
// when confirmed, gives a drawing surface in points (72 units per inch) whose
// origin is the top-left corner of the printable area; nextPage() starts a new
// sheet. In tests (or whenever a PDF path is set) no dialog is shown and the
// pages go to that PDF file.
//
// The pages are numbered as they print, from 1; when the printer dialog
// chose a range of them ("Pages de 2 à 2"), only those are printed: the
// drawing of the others goes nowhere.
//
// Printing to a file (the PDF path, or the dialog's printing to a file) is a
// write like the others: the pages are made in memory, checked whole, and
// only then written over the file by the program's one writer
// (platform/ecriture/FichierAtomique). A failure leaves the earlier file as it was and
// no half-written file; finish() says why.
class PrintJob {
public:
    ~PrintJob();
    // Returns nullptr when the user cancels the printer dialog or the printer
    // cannot be opened.
    static std::unique_ptr<PrintJob> begin(const PageSetup& setup, QWidget* parent = nullptr,
                                           const QString& documentName = QString());
    Graphics& graphics();
    // Ends the printing and, for a file, writes it. Not ok when the file
    // could not be written (nothing changed then); always ok for a printer.
    platform::ResultatEcritureFichier finish();
    // The file the pages go to; empty for a printer.
    QString fichier() const { return fichier_; }
    // True when a range of pages was chosen and none of the drawn pages lies
    // in it (a range past the last page): nothing was printed.
    bool plageSansPage() const;
    // The range chosen (empty: every page) and the number of pages drawn.
    QPageRanges plageChoisie() const;
    int pagesDessinees() const;

private:
    PrintJob() = default;
    platform::ResultatEcritureFichier ecrireFichier();
    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QPainter> painter_;
    std::unique_ptr<PainterGraphics> graphics_;
    std::unique_ptr<FeuillesChoisies> feuilles_;
    QString fichier_;      // the target of a print to a file
    int memoire_ = -1;     // the file in memory that the pages are made in
    int erreur_ = 0;       // errno of a failure before any page was made
    bool finished_ = false;
    platform::ResultatEcritureFichier resultat_;
};

namespace Printing {
// The file that the printer dialog proposes for printing to a file, asked
// each time the dialog opens; without it (or when it answers an empty text)
// the dialog proposes what Qt does. Either is judged first
// (fichierImpressionLibre): the dialog never proposes a name that the
// program's writer would refuse.
void setFichierPropose(std::function<QString()> proposer);

// The file that printing to a file proposes in place of `propose` (an
// absolute path): `propose` itself when the program's writer would write
// there (nothing there yet, or a regular file, through the links a save
// follows: platform::verifierCible); otherwise the first free name beside
// it that the writer accepts, numbered as "Grille (2).pdf", "Grille
// (3).pdf"... Where something the writer would refuse holds the name (a
// FIFO, which would stop the program in its opening; a device, a socket, a
// folder; a link that another user may have planted), accepting the
// dialog's proposal never opens, makes or empties anything there. Empty
// when no name of the folder will do. Nothing is opened or made.
QString fichierImpressionLibre(const QString& propose);

// Why printing to this file (a path as the printer dialog's field holds it:
// relative to the home folder, as Qt takes it) cannot be written, as a
// French message naming the file and the writer's cause; empty when the
// writer would write there. A file there that may not be written is refused
// too, with the writer's cause (locked by its owner, another user's, on a
// read-only disk, in a folder made read-only). The printer dialog says it when « Imprimer » is
// pressed on such a name, and stays open; it never opens the file itself
// (Qt's own check of the name, which opens it to append, making it where it
// is missing, is passed over), and asks before a file already there is
// replaced.
QString refusFichierImpression(const QString& chemin);
// When not empty, print jobs write to this PDF file without any dialog.
void setPdfOutput(const QString& path);
QString pdfOutput();
// The pages that print jobs without a dialog (a PDF path set) print, as the
// printer dialog's range would choose them: numbered from 1 as they print.
// Empty: every page.
void setPageRange(const QPageRanges& pages);
QPageRanges pageRange();
// Runs the page-setup dialog on the setup; returns true when confirmed.
// With a PDF output set (tests), confirms without showing anything.
bool pageSetupDialog(PageSetup& setup, QWidget* parent = nullptr);
}
