#pragma once
// The folder of a save, held from the walk of the path (LiensFichier.h) to
// the end of the write. Every step of the writer names the file relative to
// that folder, never by its path again: whatever another user renames or
// swaps on the path during the save (a folder of the path for a link to the
// user's own files, or for a folder of his), the bytes go into this folder
// or nowhere. Before the step that changes the document, and after it, the
// path is walked again: a save whose path no longer leads to this folder
// fails and says so.
//
// A save of a document that was read from a file or written to one goes
// back only into that folder and over that file (EmplacementFichier.h): the
// folder that the walk reached, and the file it found there, must be the
// ones recorded or be taken for them by the rule of their owners, or nothing
// is written (DossierChange, FichierChange). The
// folder held being the document's own, a later change of the path no longer
// matters: the bytes go into the document's folder, wherever it was moved.
#include <QByteArray>
#include <QList>
#include <sys/stat.h>
#include "platform/ecriture/EmplacementFichier.h"
#include "platform/ecriture/LiensFichier.h"
#include "platform/ecriture/ResultatEcriture.h"

namespace platform {

class DossierEnregistrement {
public:
    // Walks the path `chemin` (LiensFichier.h) and holds its folder;
    // the walk's failure where it cannot. The end must be a name in a folder
    // (PasUnFichier where the path ends on a folder). With `attendu` (a
    // document's folder and file), the folder reached must be the recorded
    // one or be taken for it (DossierChange otherwise) and what has the name
    // there, when anything has, the recorded file or one taken for it
    // (FichierChange otherwise; EmplacementFichier.h says which are); a name
    // left free in the document's folder (its file removed) is a new file
    // there. With the folder alone known (a Save As into the document's
    // folder), whatever has the name there is the user's choice.
    ResultatEcritureFichier ouvrir(const QString& chemin, const EmplacementFichier* attendu = nullptr);

    // The folder (O_PATH: for the calls relative to it only).
    int fd() const { return fin_.dossier.fd(); }
    // The file's name in it.
    const QByteArray& nom() const { return fin_.nom; }
    // The paths of the folder and of the file, as the walk found them (for
    // the messages, the notes of the copies and the tests' followers).
    const QByteArray& cheminDossier() const { return fin_.cheminDossier; }
    QByteArray chemin() const { return fin_.chemin(); }

    // Whether something had the name when the walk came, and its state then
    // (a link at the end is never this: the walk followed it or refused it).
    bool existe() const { return fin_.fichier.ouvert(); }
    const struct stat& etat() const { return fin_.etat; }
    // What had the name (O_PATH), -1 where nothing had.
    int fichierVu() const { return fin_.fichier.fd(); }
    // Whether the file open at `fd` is the one the walk saw.
    bool estLeFichierVu(int fd) const;
    // Whether the file the walk saw may be written (access(2): the user's
    // permissions, a read-only disk, an immutable file); errno where not.
    int accesEcriture() const;

    // Whether the folder keeps every name it was given (the append-only
    // attribute, chattr +a): a temporary file there could be neither renamed
    // over the document nor removed. False where the folder cannot be read.
    bool enAjoutSeul() const;
    // The names in the folder (none where it cannot be read).
    QList<QByteArray> noms() const;
    // The folder's entries reach the disk. Best effort: a folder that cannot
    // be read (a drop folder, 0733) or a file system that cannot sync a
    // folder is left as it is, the file itself being complete already.
    void synchroniser() const;

    // Walks the path again: success while it still leads to this folder and
    // this name. Otherwise, `avantEcriture` (nothing was written yet): the
    // failure of the walk where a link on the way is refused now (LienRefuse),
    // else the folder was replaced (Systeme, remplace()); after the write,
    // the folder was replaced, the file of this folder holding the new
    // content (contenuEcrit).
    ResultatEcritureFichier verifierToujoursLa(bool avantEcriture) const;
    // The failure of a save whose folder was replaced on its path meanwhile.
    ResultatEcritureFichier remplace() const;

    // Whether the folder and the file were checked against a document's
    // (ouvrir with `attendu`).
    bool emplacementVerifie() const { return verifie_; }
    // Whether the file under the name was checked too (not where only the
    // folder was known: a Save As into the document's folder).
    bool fichierVerifie() const { return verifie_ && fichierVerifie_; }
    // The failures of a save whose path leads to another folder, or whose
    // name leads to another file, than the document's.
    ResultatEcritureFichier dossierChange() const;
    ResultatEcritureFichier fichierChange() const;
    // The same for the very folder or file of the document, given since to
    // another owner (« … appartient maintenant à root. »).
    ResultatEcritureFichier dossierAutreProprietaire(uid_t proprietaire) const;
    ResultatEcritureFichier fichierAutreProprietaire(uid_t proprietaire) const;
    // The file whose state is `etat` now holds the written content under the
    // name, in this folder: what the document's next save checks.
    void noterEcrit(const struct stat& etat) const;
    // The folder and the file written (noterEcrit); unknown before.
    const EmplacementFichier& emplacementEcrit() const { return ecrit_; }

private:
    friend ResultatEcritureFichier verifierDossierEmplacement(const QString&, const EmplacementFichier&);
    // The folder of the path asked for, as asked (before any link).
    QByteArray dossierDemande() const;
    // Its last name, for the messages.
    QString nomDuDossier() const;

    QByteArray demande_;
    CheminParcouru fin_;
    bool verifie_ = false;
    bool fichierVerifie_ = false;
    mutable EmplacementFichier ecrit_;
};

// Whether a save of the document recorded as `attendu` could write at the
// path now: the failure (DossierChange, FichierChange, or the
// walk's) that ouvrir would meet, success otherwise. Nothing is opened but
// for the walk (a FIFO never blocks).
ResultatEcritureFichier verifierEmplacement(const QString& chemin, const EmplacementFichier& attendu);
// The same for the document's folder alone, as a file dialog would show it:
// the walk's failure (a folder gone, a link refused on the way), or
// DossierChange where the folder the path leads to is not the document's
// (nor taken for it); success otherwise, whatever has the file's name.
ResultatEcritureFichier verifierDossierEmplacement(const QString& chemin, const EmplacementFichier& attendu);

// The names in the folder open at `dossier` (O_PATH will do), read through a
// descriptor of its own, never found again by its path.
QList<QByteArray> nomsDuDossier(int dossier);

} // namespace platform
