#pragma once
#include <QString>

class QWidget;

namespace Documents {

// The folder where the file dialogs open: `prefere` when the caller names one
// (the folder of the grid's picture for the picture chooser), else the folder
// of the current document, else the folder of the last file chosen in a file
// dialog during this run, else the folder of the last document opened. A
// folder that no longer exists is passed over; empty when none is left (the
// platform chooses).
QString dossierDeDepart(const QString& prefere = QString());

// The open dialog of a window for the file types named in `filtre` (one of
// FileTypes' open filters): its first, preselected entry lists every kind
// that the window accepts. It opens in dossierDeDepart(prefere). Returns the
// chosen path, or an empty string when the user cancels.
QString demanderFichierAOuvrir(const QString& titre, const QString& filtre, QWidget* parent,
                               const QString& prefere = QString());

} // namespace Documents
