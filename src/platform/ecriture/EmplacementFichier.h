#pragma once
// Where a document lives, known by identity rather than by its path: the
// folder that holds it and the file itself, each as the system tells them
// apart (device and inode), with the owner and the kind of thing they are,
// and the path the walk found them at (LiensFichier.h). It is taken from the
// very descriptors that read or wrote the document, so that it names what
// was read or written, never what a path leads to a moment later.
//
// A save of the document checks it on the descriptors it writes through
// (DossierEnregistrement.h). What counts is who could have put something in
// the document's place, not the inode number: nearly everything that rewrites
// a file (this program's own save, an editor, mv, rsync, a second run of the
// program, a disk mounted again) gives it a new one. So a folder or a file met
// under the document's names that is not the recorded one is the document's
// own, seen again, when it is of the same kind at the same place (no link put
// on the way since) and belongs to the user saving or to the recorded owner
// (the colleague whose shared document it is); a file so taken must have no
// other name (a hard link of another document is never taken for this one).
// Anything of another owner, the super-user included, is not the user's:
// it is never written.
#include <QByteArray>
#include <vector>
#include <sys/stat.h>
#include <sys/types.h>

namespace platform {

struct IdentiteObjet {
    dev_t dev = 0;
    ino_t ino = 0;
    uid_t uid = 0;
    mode_t mode = 0;
    bool connue = false;

    static IdentiteObjet de(const struct stat& etat)
    {
        return IdentiteObjet{etat.st_dev, etat.st_ino, etat.st_uid, etat.st_mode, true};
    }
    // Whether `etat` is this very object: the same inode of the same device,
    // still of the same owner and kind (an inode number that the system gave
    // again to a new object comes with its new owner or kind). A change of
    // the permission bits alone (its owner's chmod) leaves it the same.
    bool meme(const struct stat& etat) const
    {
        return memeObjet(etat) && etat.st_uid == uid && (etat.st_mode & S_IFMT) == (mode & S_IFMT);
    }
    // The same inode of the same device, whoever owns it now.
    bool memeObjet(const struct stat& etat) const { return connue && etat.st_dev == dev && etat.st_ino == ino; }
};

// How an object met under one of the document's names stands to the one
// recorded there.
enum class Reconnaissance {
    LeMeme,            // the very object
    Retrouve,          // another object (or the same given to her), taken for the document's own
    AutreProprietaire, // the very object, given since to someone else (an administrator's chown)
    Autre,             // another object, not hers: never written
};

// The rule above, for an object whose state is `trouve`, met where `retenu`
// was, by the user `moi`. `memeEndroit`: the walk found it at the path
// recorded, through no link that was not there then. `fichier`: the object
// is the document's file (a regular file with no other name), not its folder.
Reconnaissance reconnaitre(const IdentiteObjet& retenu, const struct stat& trouve, bool memeEndroit, bool fichier,
                           uid_t moi);

struct EmplacementFichier {
    IdentiteObjet dossier;
    IdentiteObjet fichier;
    // The file's path as the walk found it, with no link in it; empty where
    // unknown (nothing is then taken for the document's but the very objects).
    QByteArray chemin;
    // Earlier files of the document that a save of this program replaced
    // under its name while they lived on under another (someone had moved
    // them away in between): an older version of the document, never taken
    // for it again should it come back under the name.
    std::vector<IdentiteObjet> anciens;
    bool connu() const { return dossier.connue && fichier.connue; }
    bool ancien(const struct stat& etat) const
    {
        for (const IdentiteObjet& a : anciens)
            if (a.memeObjet(etat))
                return true;
        return false;
    }
};

} // namespace platform
