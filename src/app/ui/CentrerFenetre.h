#pragma once
class QWidget;

namespace Services {
// Places a dialog window. While the application starts
// (DemarrageApplication), it is centred on the whole first screen, 10 pixels
// below the centre, and shown; afterwards it is centred in the rectangle that
// the main windows share, 20 pixels lower, and left for its owner to show.
// Either way it ends wholly on a monitor's available area (as much of it as
// that area holds).
void CentrerFenetreDialogue(QWidget* fenetre);

// Shows a dialog in front of the window it is opened from and gives it the
// keyboard: a hidden modal dialog first gets the window active at the call
// (or the given owner) as its transient parent, so that the window manager
// keeps it above that window, and is then shown once; a dialog already shown
// is never hidden again. It is raised above every other window (also when it
// was still open behind one), activated, and the focus goes to its own focus
// control, or else to its first control that takes the focus. Every dialog of
// the program is shown through this, its first showing included.
void MontrerDialogue(QWidget* dialogue, QWidget* proprietaire = nullptr);
}
