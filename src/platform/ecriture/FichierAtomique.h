#pragma once
// Writing a whole file so that a failure never destroys the file that was
// there: the bytes go into a temporary file in the target's folder, written
// without any buffer of ours and checked byte for byte, forced to the disk,
// then renamed over the target. On any failure the temporary file is removed
// and the target stays byte for byte as it was. Every file the program writes
// goes through here.
//
// A folder that refuses new files (a shared folder of another user), refuses
// the rename of the temporary file over the target (a sticky shared folder
// where the file is another user's) or keeps every name it is given (an
// append-only folder), while the file itself may be written, gets the file
// written in place. Before a byte of it changes, its earlier content is
// copied whole, and forced to the disk, into the user's own folder
// (dossierCopiesAvantEnregistrement); where that copy cannot be made the file
// is not written at all (SansCopie). The earlier content is put back when a
// step of the write fails; the copy is removed once the new content is
// complete or the earlier one is back. Two in-place writes of one file, by
// any programs of any users, never mix: each holds the file (an exclusive
// lock on it) from before its copy until its new content is checked or the
// earlier one is back, and the other waits for its turn, up to
// kSecondesAttenteTour seconds, after which it fails and says why; a program
// with windows lets them live meanwhile, and lets the user give the wait up
// (setAttenteTour). Where the earlier content cannot be put
// back, the failure says so at once and names the copy (NonRestaure); where
// the program ends mid-way, the next start says where the copy is.
//
// Every file the writer makes (temporary file, copy, note, mark) is made open
// to its maker alone (0600; a temporary file as narrow as the document where
// that is narrower) before it has a name; a temporary file takes the
// document's owner, group, access list, user attributes and mode only once
// named (IdentiteFichier.h). Another user watching a
// shared folder never reads a private document through the writer's files.
//
// Temporary files and copies get their name only once this program holds
// them (locked): a second program running the clean-up below never takes
// them for leftovers. The clean-up touches only regular files of the user
// that nobody holds, never follows a link and never waits on a file: a
// temporary file that an earlier save left (its program ended mid-way) is
// removed by the next save of that file, and the copies folder keeps no
// leftover and no copy for longer than kJoursCopiesGardees days after the
// user was told about it.
#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include "platform/ecriture/EmplacementFichier.h"
#include "platform/ecriture/ResultatEcriture.h"

namespace platform {

// Replaces the file at the path by exactly these bytes, or changes nothing
// (but for NonRestaure, which says where the earlier content is). The folder
// must exist.
//
// An existing file keeps its owner, group, mode, access list and user.*
// attributes: where the new file cannot be given them (the file is another
// user's, or of a group the user is not in; only the super-user may give a
// file away; the system refuses the list or the attributes), the file is
// written in place instead. A new file gets what the system gives any file
// made there: the folder's default access list where it has one, the usual
// mode (0666 less the umask) elsewhere.
// Written in place too when the folder refuses a temporary file but the
// existing file may be written. Before a file is written in place its
// earlier content is copied (SansCopie where it cannot be).
//
// A symbolic link, or a chain of them, is followed: the file it leads to is
// replaced, or made where it does not exist yet and its folder does; where
// that folder does not exist, nothing is written and the cause says so. The
// link itself stays a link. A link is followed only when it belongs to the
// user saving or to the super-user, or stands in a folder that nobody else
// may write: any other is refused (LienRefuse) and nothing is written
// anywhere (platform/ecriture/LiensFichier.h). The path is walked once; every later
// step is relative to the folder the walk reached, so that a folder of the
// path renamed or swapped during the save never takes the bytes elsewhere:
// a save whose path no longer leads to that folder fails and says that the
// folder was replaced (platform/ecriture/DossierEnregistrement.h); where the path
// changed only once the new content was complete, the failure says so too
// (`contenuEcrit`: the file of that folder holds the bytes). A file with other
// hard links is replaced under this name only: its other names keep the
// earlier content (unless it is written in place).
//
// The writer keeps its own reference to the bytes: a caller may change or
// drop its buffer while the write waits for its turn. A second save of a
// file whose save waits for its turn in this program (started from the
// program's wait, AttenteTour) is refused at once and writes nothing: the
// first one, older, would otherwise write over it.
ResultatEcritureFichier ecrireFichierAtomique(const QString& chemin, const QByteArray& octets);
// The same for a document that was read from a file or written to one: with
// `attendu` (its folder and its file, EmplacementFichier.h), the bytes go only
// into that folder and over that file, checked on the descriptors the save
// writes through: where the path now leads to another folder, or the name to
// another file, nothing is written (DossierChange, FichierChange, `cause`
// saying what changed). The folder held being the document's own, a change
// of the path during the save no longer matters. `ecrit`, when given, gets
// the folder and the file that hold the new content (on success, and with
// `contenuEcrit`), for the document's next save.
ResultatEcritureFichier ecrireFichierAtomique(const QString& chemin, const QByteArray& octets,
                                              const EmplacementFichier* attendu, EmplacementFichier* ecrit);

// From now on, a write past the process's file-size limit fails (EFBIG, "le
// fichier est trop grand") instead of ending the process with SIGXFSZ and
// the user's unsaved work. The application calls it first thing at start-up;
// the writer and the print jobs call it too, for the programs (tests,
// benchmarks) that use them without that start-up.
void ignorerSignalTailleFichier();

// Where the in-place write keeps the earlier content of a file until the new
// one is complete: the user's own data folder ("~/.local/share/quelvine/
// copies-avant-enregistrement"). Each copy has a note beside it, named like
// it followed by kSuffixeNoteCopie, that holds the path of the file; once the
// user was told about a copy, the note becomes a mark (kSuffixeCopieSignalee)
// whose time is when he was told.
QString dossierCopiesAvantEnregistrement();
inline const QString kSuffixeNoteCopie = QStringLiteral(".document");
inline const QString kSuffixeCopieSignalee = QStringLiteral(".signalee");
// How long a write waits while another program holds the file (an in-place
// write of it, or any lock on it), in seconds.
inline constexpr int kSecondesAttenteTour = 30;
// While another program holds the file (a lock on it, even one it took
// through a descriptor open only for reading), a write waits for its turn,
// trying again and again. A program with windows must not freeze meanwhile:
// it installs its way to wait, which the writer starts when a wait begins,
// asks to let time go by between two attempts, and ends (destroys) when the
// wait ends, whichever way. Without one the writer sleeps between attempts.
class AttenteTour {
public:
    virtual ~AttenteTour() = default;
    // Lets about `millisecondes` go by before the next attempt (the windows
    // live meanwhile). False when the wait is given up: the write ends at
    // once with EchecEcriture::Annule, nothing written.
    virtual bool patienter(int millisecondes) = 0;
};
// Starts the wait for the file at this path.
using DebutAttenteTour = std::function<std::unique_ptr<AttenteTour>(const QString& chemin)>;
// Installs it for every write (empty: none); returns the one it replaces.
DebutAttenteTour setAttenteTour(DebutAttenteTour debut);
// For the tests: how long a write waits for its turn, in milliseconds
// (kSecondesAttenteTour seconds until changed); returns the bound it
// replaces.
int setLimiteAttenteTour(int millisecondes);
// How long a copy that the user was told about stays, in days.
inline constexpr int kJoursCopiesGardees = 30;

// A copy whose write never ended: the program ended before the new content
// of `document` was complete; its earlier content is in `copie`.
struct CopieInterrompue {
    QString document;
    QString copie;
    QString note;
};
// The copies of writes that never ended (not those of a write going on).
QList<CopieInterrompue> copiesInterrompues();
// The user was told: the copy stays where it is for kJoursCopiesGardees days
// from now, and is not told again.
void copieSignalee(const CopieInterrompue& c);
// Removes from the copies folder what nobody needs any more: the copies that
// the user was told about kJoursCopiesGardees days ago or more, copies that
// never got a note (their write never began), notes without a copy, and the
// temporary files of programs that ended mid-way. Only names of the exact
// shapes the writer gives its files are looked at: anything else there is
// the user's. Never a file that a running program holds, nor anything but
// the user's own regular files, nor a copy changed since the user was told
// about it (he saved his recovered work there), and never through a link
// of the folder's name (where the in-place write makes no copy either).
// Each in-place write runs it, and so does the start of the program.
void rangerCopiesAvantEnregistrement();

// Temporary files start with this prefix (then the target's name), so that
// a person or a test can tell them.
inline const QString kPrefixeTemporaire = QStringLiteral(".enregistrement-");

// For the tests: what the writer is doing, at the moments where another
// program could see its files.
enum class EtapeEcriture {
    FichierNomme,   // a file of the writer (temporary file, copy, note) just got its name
    AttenteTour,    // another program writes this file in place: this one waits for its turn
                    // (the path is the file's)
    EcritureSurPlace, // the file is held and its earlier content copied: its bytes change now
                      // (the path is the file's)
    DocumentEcrit,  // the file's new content is complete in the folder that the walk reached; the
                    // path is walked once more now (the path is the file's)
};
using SuiviEcriture = std::function<void(EtapeEcriture etape, const QString& chemin)>;
// Installs the follower (empty: none); returns the one it replaces.
SuiviEcriture setSuiviEcriture(SuiviEcriture suivi);

} // namespace platform
