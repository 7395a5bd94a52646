#pragma once
// What the crossword and mystery-word print-options dialogs need of the puzzle
// windows, and what those windows need of the dialogs.
//
// The dialogs do not include the puzzle windows: the application installs, at
// start-up, the routines through which a dialog's "Imprimer" reaches the page
// printing of its window and the mystery-word dialog reads the window's
// "Premières" radio button. A routine not installed does nothing (prints
// nothing, reads False).
#include <QPageRanges>
#include <QString>
#include <functional>

class PrintJob;
class QWidget;

namespace ImpressionRappels {

// Ends a print job of a puzzle window. When its pages went to a file that
// could not be written, the window shows why ("Le fichier « … » n'a pas pu
// être écrit : le disque est plein."); the earlier file is then as it was.
// When a range of pages was chosen that holds none of the printed pages
// (past the last one), nothing was printed and the window says so.
void terminerImpression(PrintJob& job, QWidget* fenetre);
// That message, for the range chosen and the number of pages of the print.
QString MessagePlageSansPage(const QPageRanges& plage, int pages);

// Page printing of the crossword window (its ImprimerPageMCr on the single
// instance), called by the crossword dialog's "Imprimer" after the dialog has
// stored its texts and hidden itself.
void definirImpressionMotsCroises(std::function<void()> imprimer);
// Page printing of the mystery-word window (its ImprimerPageMoMy on the
// single instance), called by the mystery-word dialog's "Imprimer".
void definirImpressionMotMystere(std::function<void()> imprimer);
// Whether the mystery-word window's radio button "Premières" is on; read
// when the mystery-word dialog is created and each time it is shown.
void definirPremieresLettresMotMystere(std::function<bool()> premieresLettres);

// Calls the installed routines (nothing / False when none is installed).
void imprimerMotsCroises();
void imprimerMotMystere();
bool premieresLettresMotMystere();

// The puzzle windows' "Imprimer" button and "Imprimer..." menu item: take the
// keyboard focus away from the control that holds it, get the dialog's single
// instance (built on first use), bring it up to date with the puzzle open now
// (its actualiser) and show it. Nothing follows: printing starts from the
// dialog's own print button.
void afficherImpressionMotsCroises();
void afficherImpressionMotMystere();

}
