#pragma once
// What the document's file was when this program last read or wrote it: its
// size and a digest of its content (its time is left out: a file only touched
// holds nothing a save would lose), taken from the very bytes that were read
// or written, never by reading the file again afterwards: another program
// (a second run of this one among them) may write the same file at any
// moment, in between too. Before a save writes over the file, the program
// compares it with what it recorded, so that the other program's work is
// never replaced unasked.
//
// It also knows where the file was: the folder and the file themselves, by
// identity (platform/ecriture/EmplacementFichier.h), taken from the descriptors that
// read or wrote those bytes. A plain save goes back only there: another
// folder or another file put under the same path is never written.
#include <QByteArray>
#include <QString>
#include <functional>
#include "platform/ecriture/EmplacementFichier.h"
#include "platform/ecriture/ResultatEcriture.h"

namespace Documents {

struct EmpreinteFichier {
    QString chemin;          // absolute path; empty: nothing recorded
    qint64 taille = -1;
    QByteArray condense;     // SHA-256 of the content
    platform::EmplacementFichier emplacement;   // its folder and itself; unknown where not read through them
};

// The file as it is now; an empty path when it cannot be read.
EmpreinteFichier empreinteDuFichier(const QString& chemin);

// The whole content of the file at the path was just read (to be opened):
// noted, so that retenirLecture records these bytes if they become the open
// document.
void noterLecture(const QString& chemin, const QByteArray& octets,
                  const platform::EmplacementFichier& emplacement = {});
// The same in two steps: the digest of the bytes, which changes nothing (a
// long file's may be taken off the main thread), then its note.
EmpreinteFichier empreinteDesOctets(const QString& chemin, const QByteArray& octets,
                                    const platform::EmplacementFichier& emplacement = {});
void noterLecture(const EmpreinteFichier& empreinte);
// Records the file as the one this program read last: the bytes that
// noterLecture noted of it, or nothing when none were (the document then
// came from elsewhere and no file is recorded).
void retenirLecture(const QString& chemin);
// Records the file as the one this program wrote last, with these bytes,
// in the folder and the file that the writer wrote them to.
void retenirEcriture(const QString& chemin, const QByteArray& octets,
                     const platform::EmplacementFichier& emplacement = {});

// The folder and the file of the document recorded for this path, where
// they are known; null otherwise (a new document, a file read without them).
const platform::EmplacementFichier* emplacementRetenu(const QString& chemin);

// Whether the path now leads to another folder, or its name to another file,
// than the document recorded for it: the failure that its plain save would
// meet (platform::EchecEcriture::DossierChange or FichierChange, with the
// French sentence that says what changed); success where they are still the
// document's, where its file is gone from its folder, or where nothing is
// recorded.
platform::ResultatEcritureFichier emplacementChange(const QString& chemin);
// A save of the document found its folder or its file replaced (by
// emplacementChange or by the writer itself): its folder is nobody's to go
// back to, until the document is read or written again.
void noterEmplacementChange();
// Whether the folder of the document recorded for this path, as the save
// dialog would show it, is the document's own: through the walk's
// descriptors, by the rule of platform/ecriture/EmplacementFichier.h.
// Success where it is (or is taken for it), or where nothing is recorded;
// otherwise DossierChange with the sentence that says what changed, or the
// walk's failure (a link refused on the way, a folder gone).
platform::ResultatEcritureFichier dossierDuDocumentChange(const QString& chemin);
// Whether the folder of the document's path is not (or was found not to be)
// the document's own: the file dialogs then never open there. A folder
// missing from the path counts as not hers.
bool dossierDuDocumentEcarte(const QString& chemin);

// Where a file chosen in the save dialog may be written: in the folder of
// the open document's path, that folder as recorded (and the document's
// file where the name is its own); elsewhere, the folder the path leads to
// now, as the walk finds it. The save checks it once more on the
// descriptors it writes through (DossierEnregistrement.h). Null where the
// path leads nowhere yet (the save then says why). `tenu` holds it.
const platform::EmplacementFichier* emplacementDuChoix(const QString& chemin, platform::EmplacementFichier& tenu);

// True when the file at the path is the one recorded (the very file, or one
// that the save takes for it: put there by the user herself or by its owner,
// as a second run of this program, an editor, mv or rsync do; another user's
// file under its name is no change of it) and another program changed it
// since: its size or content differ (a file whose time alone changed holds
// nothing that a save would lose). A file that was never
// recorded, or that no longer exists, is not "changed" (the save dialog
// takes care of those).
bool modifieParAilleurs(const QString& chemin);

// For the tests: runs each time a file is about to be recorded, after it
// was read or written (what another program may do in that moment). Returns
// the routine it replaces.
using EtapeAvantRetenue = std::function<void(const QString& chemin)>;
EtapeAvantRetenue setEtapeAvantRetenue(EtapeAvantRetenue etape);

} // namespace Documents
