#pragma once
class QWidget;

namespace Services {
// Places a dialog window. While the application starts
// (DemarrageApplication), it is centred on the whole first screen, 10 pixels
// below the centre, and shown; afterwards it is centred in the rectangle that
// the main windows share, 20 pixels lower, and left for its owner to show.
void CentrerFenetreDialogue(QWidget* fenetre);
}
