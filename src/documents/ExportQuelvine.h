#pragma once
// The text export of a Quelvine grid: the title, the number of placed words,
// one line per word with its start cell and direction, then the quelvine,
// all in capitals, in a UTF-8 text file.
#include <QString>
#include "documents/EcritureDocument.h"

namespace Documents {

// The compass point of a word from its start to its end cell (rows grow
// downwards, "O" is west): "E", "SE", "S", "SO", "O", "NO", "N", "NE"; empty
// for a word whose two cells coincide.
QString LibelleDirection(int dx, int dy);

// The export's text from the shared state: n + 3 lines each ended by "\n"
// (n the placed words, at most 300), e.g. "ÉTÉ(3,5,SE)" for a word line.
QString TexteExportQuelvine();

// The extension of the export's files, with its point: ".txt".
QString ExtensionExport();

// The name the save dialog proposes: the document's name, or "Sans titre",
// followed by ".txt".
QString NomProposeExport();

// Writes the export to the path (replacing any file there). An empty title
// first becomes the chosen file's name less its last four characters; when
// the file cannot be written the title is put back as it was. Services::Dirty
// is not changed.
ResultatEcriture ExporterQuelvineVers(const QString& chemin);

} // namespace Documents

namespace Services {
// The export through the save dialog (filter "application/text"); a
// cancelled dialog writes nothing and returns ecrit false with no message.
Documents::ResultatEcriture ExportQuelvine(const Documents::ChoisirFichier& choisir);
}
