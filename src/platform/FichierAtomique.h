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
// written in place: its earlier content is kept in memory until the new one
// is on the disk, and put back when any step fails; it is also copied first
// into the user's own folder (dossierCopiesAvantEnregistrement), so that it
// outlives a program that ends mid-way, and the copy is removed once the new
// content is complete. A temporary file is never left behind: it is removed
// on failure, and one that an earlier save left (its program ended mid-way)
// is removed by the next save of that file.
#include <QByteArray>
#include <QList>
#include <QString>

namespace platform {

// Why a write failed.
enum class EchecEcriture {
    Aucun,         // written
    Verrouille,    // the target exists and may not be changed (no write permission, immutable)
    PasUnFichier,  // a folder or another non-file item has the target's name
    Systeme,       // the system refused a step: `codeErreur` says why
};

struct ResultatEcritureFichier {
    EchecEcriture echec = EchecEcriture::Aucun;
    int codeErreur = 0;   // errno of the failed step (Systeme; also Verrouille)
    QString cause;        // French, e.g. "le disque est plein"; empty when written
    bool ok() const { return echec == EchecEcriture::Aucun; }
};

// Replaces the file at the path by exactly these bytes, or changes nothing.
// The folder must exist. An existing file keeps its permissions; a new one
// gets the usual ones (0666 less the umask). A symbolic link is followed and
// its target replaced. Written in place when the folder refuses a temporary
// file but the existing file may be written (the owner and permissions stay).
ResultatEcritureFichier ecrireFichierAtomique(const QString& chemin, const QByteArray& octets);

// From now on, a write past the process's file-size limit fails (EFBIG, "le
// fichier est trop grand") instead of ending the process with SIGXFSZ and
// the user's unsaved work. The application calls it first thing at start-up;
// the writer and the print jobs call it too, for the programs (tests,
// benchmarks) that use them without that start-up.
void ignorerSignalTailleFichier();

// The French cause of a system error number, as a phrase to follow a colon:
// "le disque est plein", "l'accès en écriture est refusé", "le disque est en
// lecture seule", "le dossier n'existe pas", "le fichier est trop grand"...
// Never the system's own (English) text.
QString causeEnFrancais(int codeErreur);

// Where the in-place write keeps the earlier content of a file until the new
// one is complete: the user's own data folder ("~/.local/share/quelvine/
// copies-avant-enregistrement"). Each copy has a note beside it, named like
// it followed by kSuffixeNoteCopie, that holds the path of the file.
QString dossierCopiesAvantEnregistrement();
inline const QString kSuffixeNoteCopie = QStringLiteral(".document");

// A copy whose write never ended: the program ended before the new content
// of `document` was complete; its earlier content is in `copie`.
struct CopieInterrompue {
    QString document;
    QString copie;
    QString note;
};
// The copies of writes that never ended (not those of a write going on).
QList<CopieInterrompue> copiesInterrompues();
// The user was told: the copy stays where it is, and is not told again.
void copieSignalee(const CopieInterrompue& c);

// Temporary files start with this prefix (then the target's name), so that
// a person or a test can tell them.
inline const QString kPrefixeTemporaire = QStringLiteral(".enregistrement-");

} // namespace platform
