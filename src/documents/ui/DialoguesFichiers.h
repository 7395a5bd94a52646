#pragma once
#include <QString>

class QWidget;

namespace Documents {

// The folder where the file dialogs open: `prefere` when the caller names one
// (the folder of the grid's picture for the picture chooser), else the folder
// of the current document, else the folder of the last file chosen in a file
// dialog during this run, else the folder of the last document opened. A
// folder that no longer exists is passed over; when none is left (no
// document yet), the user's documents folder, or the home folder when there
// is none: never the folder the program was started from. Where the
// document's folder is not the one recorded (nor taken for it by the save's
// rule, checked through a descriptor), is missing from its path, or was
// found replaced, or its file was (dossierDuDocumentEcarte), straight to the
// user's documents folder (or home): never the folder that replaced hers,
// nor a folder met later under its name.
QString dossierDeDepart(const QString& prefere = QString());

// The folder of the open document's file (Services::CheminFichierOuvert)
// when it no longer exists: the medium it was on was removed (a USB stick
// pulled out), or the folder renamed or removed. Empty while it exists, and
// for a document without a file.
QString dossierDocumentDisparu();

// The file that printing to a file proposes: the document's name with ".pdf"
// (the default document name before the first save) in dossierDeDepart(), as
// "Enregistrer sous" proposes the document itself.
QString fichierImpressionPropose();
// Makes the printer dialog propose fichierImpressionPropose(), or a free
// name beside it where the writer would refuse that one
// (Printing::fichierImpressionLibre).
void inscrireFichierImpression();

// The open dialog of a window for the file types named in `filtre` (one of
// FileTypes' open filters): its first, preselected entry lists every kind
// that the window accepts. It opens in dossierDeDepart(prefere). Returns the
// chosen path, or an empty string when the user cancels.
QString demanderFichierAOuvrir(const QString& titre, const QString& filtre, QWidget* parent,
                               const QString& prefere = QString());

} // namespace Documents
