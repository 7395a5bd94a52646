#pragma once
// What a write of a file came to: written, or why not, in French. Shared by
// the writer (FichierAtomique.h), the walk of its path (LiensFichier.h) and
// the folder it holds while it writes (DossierEnregistrement.h).
#include <QString>
#include <sys/stat.h>

namespace platform {

// Why a write failed.
enum class EchecEcriture {
    Aucun,         // written
    Verrouille,    // the target exists and may not be changed (no write permission, immutable)
    PasUnFichier,  // a folder or another non-file item has the target's name
    Systeme,       // the system refused a step: `codeErreur` says why
    SansCopie,     // written in place only, and its earlier content could not be copied first: untouched
    NonRestaure,   // the in-place write failed part way and the earlier content could not be put back:
                   // the file is incomplete, its earlier content is whole in `copieGardee`
    Annule,        // another program held the file and the wait for it was given up (AttenteTour):
                   // untouched
    LienRefuse,    // a symbolic link on the way may have been planted by another user: not followed,
                   // nothing written anywhere (`cause` names the link and where it points)
    DossierChange, // the path now leads to another folder than the one the document was read from or last
                   // written to (EmplacementFichier.h): nothing written (`cause`: the whole sentence)
    FichierChange, // the name in the document's folder now leads to another file than the document's:
                   // nothing written (`cause`: the whole sentence)
};

struct ResultatEcritureFichier {
    EchecEcriture echec = EchecEcriture::Aucun;
    int codeErreur = 0;   // errno of the failed step (Systeme; also Verrouille)
    QString cause;        // French, e.g. "le disque est plein"; empty when written. For SansCopie
                          // and NonRestaure, the whole story (what was kept, where)
    QString copieGardee;  // NonRestaure: the complete copy of the earlier content
    bool contenuEcrit = false;  // a failure that came once the new content was complete in the file
                                // that the walk of the path reached (its folder was replaced on the
                                // path afterwards): that file holds the bytes
    bool ok() const { return echec == EchecEcriture::Aucun; }
};

// The failure of a step that the system refused with this error number,
// its cause in French.
ResultatEcritureFichier echecSysteme(int codeErreur);

// The French cause of a system error number, as a phrase to follow a colon:
// "le disque est plein", "votre quota d'espace disque est épuisé", "l'accès en
// écriture est refusé", "le disque est en lecture seule", "le dossier n'existe
// pas", "le fichier est trop grand"... Never the system's own (English) text.
QString causeEnFrancais(int codeErreur);

// The file there (its state `fichier`, in the folder open at `dossier`, whose
// path is `cheminDossier`) may not be written: the system said `codeErreur`
// when asked. Only a file that carries a lock of its own is locked
// (Verrouille, "le fichier est verrouillé"): the immutable attribute, or the
// user's own file made read-only in a folder she may write. Anything else is
// said as it is (Systeme): a read-only disk, a file of another user that she
// may not write ("le fichier appartient à un autre utilisateur (« … ») et vous
// n'avez pas la permission de le modifier"), her file and its folder both
// made read-only ("vous n'avez pas la permission de modifier ce fichier ni
// d'écrire dans son dossier « … »").
ResultatEcritureFichier fichierNonModifiable(int codeErreur, const struct stat& fichier, int dossier,
                                             const QByteArray& cheminDossier);

// The folder whose path is `cheminDossier` refused a new file with this
// error number: a permission refused is said with the folder's name ("vous
// n'avez pas la permission d'écrire dans le dossier « … »"), anything else as
// echecSysteme says it.
ResultatEcritureFichier dossierNonModifiable(int codeErreur, const QByteArray& cheminDossier);

// Something that is not a regular file has the target's name (`etat` is
// its state): a folder, a FIFO, a device, a socket.
ResultatEcritureFichier pasUnFichier(const struct stat& etat);

} // namespace platform
