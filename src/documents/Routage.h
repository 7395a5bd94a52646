#pragma once
// Which routine receives a document that the user opens: the reader of
// current documents or the importer of earlier documents and plain text.
#include <QString>
#include <functional>

namespace Documents {

enum class Destination { Lecteur, Importateur };

// The pair tested: of the last three characters of a name (the whole name
// when shorter), the first two. Characters are counted, not bytes.
QString paireTestee(const QString& nom);

// Rule of the start window and the File > Open commands: "Kz" (any letter
// case) goes to the reader, any other name to the importer.
Destination destinationOuverture(const QString& nomAffiche);
// Rule of documents opened from the desktop: "Kv" (any letter case) goes to
// the importer, any other name (plain text included) to the reader.
Destination destinationBureau(const QString& nomFichier);

// The two entry points. The reader reads a current-format document into the
// shared state and shows the window of its kind; the importer does the same
// for an earlier-format document and loads any other file as plain text into
// the word-entry window. They hand the file to the routines that the window
// side installed (definirPointsEntree); without them (the logic library on
// its own) a file is ignored.
void ouvrirDocument(const QString& chemin);
void importerDocument(const QString& chemin);

// Installed once at start-up by the window side, which owns the windows that
// a document fills. An empty function leaves that entry point doing nothing.
using PointEntree = std::function<void(const QString& chemin)>;
void definirPointsEntree(PointEntree lecteur, PointEntree importateur);

// Hands the file to the entry point that the destination names.
void transmettre(Destination destination, const QString& chemin);

// Tests: while set, transmettre() calls this instead of the entry points.
using Observateur = std::function<void(Destination, const QString& chemin)>;
void setObservateur(Observateur observateur);

} // namespace Documents
