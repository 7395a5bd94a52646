#pragma once
// The window side of opening a document: the reader and the importer fill
// the shared state and say what the windows must show (ResultatLecture);
// this applies it to the windows. Installed at start-up as the entry points
// of Documents::ouvrirDocument / importerDocument (Routage).
#include <QString>
#include <functional>
#include "documents/LectureDocument.h"

class QWidget;

namespace Documents {

// Applies what a reading did to the windows. On a loaded document, in this
// order: the word-entry window (title, text, buttons, count, sort button
// restored without sorting, undo snapshots emptied for a word table); for a
// puzzle, the loading flag of its window, the window (built on the loaded
// puzzle when it is not there), the lists prepared in its mode and the window
// shown in place of the word-entry window (a Quelvine grid read in play mode,
// Services::Jouer, becomes a new game of the play window); a word table or a
// plain text shows the word-entry window. Then the reader's message (a missing picture), every
// loading flag cleared and Services::Dirty set last. On a failure: the French
// message (a missing file included), nothing else changed; when no window is
// left on the screen (the start window closed for a document from the
// desktop), the start window comes back. A loaded document leaves no earlier
// change unsaved (Services::ListeNonEnregistree cleared). Returns true when a
// document was loaded.
bool appliquerLecture(const ResultatLecture& resultat, QWidget* parent = nullptr);

// Reads a current-format document and applies it. Before a sound puzzle
// document changes anything, the open puzzle windows close, so that the
// puzzle's window is built on it. A file without the document magic whose
// name is not that of a current document (what the desktop hands to the
// reader: plain text and any other file) goes to the plain-text import
// instead.
bool ouvrirFichierDocument(const QString& chemin);
// Imports an earlier-format document or a plain text file and applies it
// (the puzzle windows close first as above).
bool importerFichierDocument(const QString& chemin);

// Installs the two routines above as the entry points of Routage. Called once
// at start-up; calling it again changes nothing.
void inscrireChargement();

// Scoped to one File > Open command of a window. A puzzle window closes
// itself for the document it opens (so that the document's window is built
// on it); `fermer` does that, once the file has been read and found sound,
// just before the document changes anything. A refused or missing file leaves
// the window as it was. While one is alive, the opening also notes whether
// the file was refused.
class FermetureAuChargement {
public:
    explicit FermetureAuChargement(std::function<void()> fermer = {});
    ~FermetureAuChargement();
    FermetureAuChargement(const FermetureAuChargement&) = delete;
    FermetureAuChargement& operator=(const FermetureAuChargement&) = delete;
    // True when the file was refused (the window and the state unchanged).
    bool refuse() const { return refuse_; }

private:
    friend struct SuiviOuverture;
    std::function<void()> fermer_;
    FermetureAuChargement* precedente_;
    bool refuse_ = false;
};

} // namespace Documents
