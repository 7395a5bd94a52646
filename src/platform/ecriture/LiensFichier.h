#pragma once
// The way to a file that a save writes: its path walked name by name from
// the root, and the symbolic links met on the way.
//
// A link leads a save to the file it names: a user's own link keeps working.
// But anyone who may write a folder may put a link there under the name of
// a colleague's document, or under the name of a folder of its path, leading
// to a file of that colleague's own (her shell's start-up file, her thesis):
// her next save would make or overwrite that file, as her. The owner of a
// folder of the group is no more to be trusted than its other members: he
// may make the folder his own, or put a folder of his in the place of hers.
// So a link met on the way (the document's own name, each link of a chain,
// a folder of the path) is followed only when it belongs to the user saving
// or to the super-user, or when it stands in a folder that nobody but the two
// of them may write (theirs, with no write permission for its group or the
// others; an access list that lets anyone else write shows there too, its
// mask being the mode's group bits). Any other link makes the save fail
// before anything is written anywhere (LienRefuse), with a French cause that
// names the link and where it leads.
//
// The walk never follows a link by any other rule: each name is opened in
// the folder opened before it, without following it (O_PATH | O_NOFOLLOW),
// and a link is read through that very descriptor, so that what is judged is
// what is followed. It ends holding the folder of the file: the writer does
// every later step relative to it (DossierEnregistrement.h), whatever is
// renamed or swapped on the path meanwhile.
#include <QByteArray>
#include <QString>
#include <sys/stat.h>
#include "platform/ecriture/Descripteur.h"
#include "platform/ecriture/EmplacementFichier.h"
#include "platform/ecriture/ResultatEcriture.h"

namespace platform {

// Whether a save follows a link whose state is `lien`, standing in a folder
// whose state is `dossier` (the rule above).
bool lienSuivi(const struct stat& lien, const struct stat& dossier);

// Where the walk of a path ended.
struct CheminParcouru {
    Descripteur dossier;        // the folder that holds the end (O_PATH)
    QByteArray cheminDossier;   // its path as the walk found it, with no link in it ("" for the root)
    QByteArray nom;             // the name at the end, in that folder; empty where the end is the folder itself
    Descripteur fichier;        // what has that name (O_PATH, a link not followed), when anything has
    struct stat etat {};        // its state (the folder's where the end is the folder itself)
    bool lienSuivi = false;     // a link was followed on the way
    bool nomEstUnLien = false;  // the last name of the path asked for is a link (followed)
    struct stat etatDossierDuNom {};  // then, the state of the folder where that link stands

    // Whether something is at the end (always where the end is a folder).
    bool existe() const { return nom.isEmpty() || fichier.ouvert(); }
    // The path of the end, as the walk found it.
    QByteArray chemin() const;
};

// Walks the absolute path `chemin` as the system would, following only the
// links that the rule lets a save follow, and holds where it ended in `fin`.
// Only the last name may be missing (a file to make there). On failure the
// result says why: LienRefuse for a link that is not followed; Systeme for
// links going round (ELOOP), for a folder of the way that is a file
// (ENOTDIR) or that does not exist (ENOENT; where the last link leads into a
// missing folder, the cause names where it points). With `creerDossiers`,
// missing folders are made on the way, for the user alone (0700).
ResultatEcritureFichier parcourirChemin(const QByteArray& chemin, CheminParcouru& fin, bool creerDossiers = false);
// The same for a path as the user gives it (relative to the current folder
// where it is not absolute): the one walk that every write, every check of
// a write and every read of a document starts from.
ResultatEcritureFichier parcourirChemin(const QString& chemin, CheminParcouru& fin, bool creerDossiers = false);

// Opens for reading the folder at the absolute path `chemin`, walked by the
// rule, never through a link of its own name (one of its folders may be a
// link that the rule follows); with `creer`, made where it is missing, with
// the folders above it (0700). On failure: Systeme with ENOTDIR where a file
// has its name or one of its folders', ELOOP where its name is a link.
ResultatEcritureFichier ouvrirDossierPropre(const QByteArray& chemin, bool creer, Descripteur& dossier);

// Makes the folder at the path where it is missing, with the missing folders
// above it, for the user alone (0700), as the walk goes: never through a link
// that the rule refuses, never where something else has a folder's name.
// Success where the folder is there, made or found (a link that the rule
// follows may lead to it); otherwise the walk's failure (LienRefuse, or
// Systeme with ENOTDIR where a file has the name of one of its folders).
ResultatEcritureFichier creerDossier(const QString& chemin);

// Opens for reading the regular file at the path, walked by the rule: what a
// save of the path would replace, read through the very folder the walk
// reached, never through a link that the rule refuses, and never waiting on
// anything that is not a regular file (a FIFO under the name stays shut).
// On failure `fichier` is not open and the result says why, as for
// parcourirChemin; PasUnFichier where the end is not a regular file, Systeme
// with ENOENT where nothing has the name. `emplacement`, when given, gets the
// identity of the folder the walk reached and of the file opened there
// (EmplacementFichier.h), taken from their descriptors.
ResultatEcritureFichier ouvrirFichierPourLire(const QString& chemin, Descripteur& fichier,
                                              EmplacementFichier* emplacement = nullptr);

// The failure that a save of this path would meet on its links, or success:
// for a caller that must know before it asks the user anything about the
// file the path leads to.
ResultatEcritureFichier verifierLiens(const QString& chemin);

// The failure that a save of this path would meet before writing anything,
// judged without opening the file (a FIFO never blocks): a link that is not
// followed (LienRefuse), a folder of the path that is missing or that is not
// a folder (Systeme), something at the end that is not a regular file (a
// FIFO, a device, a socket, a folder: PasUnFichier). Success where the name
// is free in a folder that exists, or is a regular file.
ResultatEcritureFichier verifierCible(const QString& chemin);

} // namespace platform
