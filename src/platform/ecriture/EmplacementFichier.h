#pragma once
// Where a document lives, known by identity rather than by its path: the
// folder that holds it and the file itself, each as the system tells them
// apart (device and inode), with the owner and the kind of thing they are.
// It is taken from the very descriptors that read or wrote the document, so
// that it names what was read or written, never what a path leads to a
// moment later. A save of the document checks it on the descriptors it
// writes through (DossierEnregistrement.h): another folder or another file
// put under the same names, whatever it holds, is never written.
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
        return connue && etat.st_dev == dev && etat.st_ino == ino && etat.st_uid == uid &&
               (etat.st_mode & S_IFMT) == (mode & S_IFMT);
    }
};

struct EmplacementFichier {
    IdentiteObjet dossier;
    IdentiteObjet fichier;
    bool connu() const { return dossier.connue && fichier.connue; }
};

} // namespace platform
