#pragma once
// The writer's wait for its turn (platform::AttenteTour), as a program with
// windows lives it: while another program holds the file being written (a
// lock on it, even one taken only to read it), the windows keep repainting,
// and after a short while a small dialog says what the save waits for, with
// « Annuler » to give it up. A wait that ends quickly shows nothing.
#include <QString>
#include <memory>
#include "platform/ecriture/FichierAtomique.h"

namespace Dialogs {

// Installs it as the writer's wait (platform::setAttenteTour): every save of
// the program, of documents, preferences or printed files, waits this way.
void installerAttenteTour();

// The wait for the file at this path: what installerAttenteTour gives the
// writer.
std::unique_ptr<platform::AttenteTour> attenteTourFenetre(const QString& chemin);

// How long a wait goes on before its dialog shows, in milliseconds.
inline constexpr int kDelaiDialogueAttente = 400;
// The dialog's object name, by which a test finds it among the windows.
inline const QString kNomDialogueAttente = QStringLiteral("AttenteTour");
// The dialog's text for the file of that name.
QString texteAttenteTour(const QString& nomFichier);

} // namespace Dialogs
