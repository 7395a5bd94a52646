#pragma once
#include <QString>

class QWidget;

namespace Documents {

// The open dialog of a window for the file types named in `filtre` (one of
// FileTypes' open filters): its first, preselected entry lists every kind
// that the window accepts. Returns the chosen path, or an empty string when
// the user cancels.
QString demanderFichierAOuvrir(const QString& titre, const QString& filtre, QWidget* parent);

} // namespace Documents
