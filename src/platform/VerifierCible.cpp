// The judgment of a path before a save, built on the links' walk of the
// writer (suivreLiens): where a save of the path writes, then what stands
// there, looked at without opening it.
#include "platform/VerifierCible.h"
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <sys/stat.h>
#include "platform/LiensFichier.h"

namespace platform {

ResultatEcritureFichier verifierCible(const QString& chemin)
{
    QByteArray cible = QFile::encodeName(QFileInfo(chemin).absoluteFilePath());
    if (cible.isEmpty())
        return echecSysteme(ENOENT);
    // Where the save writes: the file its links lead to, or the name they
    // lead to in a folder that exists.
    if (ResultatEcritureFichier r = suivreLiens(cible); !r.ok())
        return r;
    struct stat etat {};
    if (::lstat(cible.constData(), &etat) != 0) {
        if (errno != ENOENT)
            return echecSysteme(errno);
        // Nothing there: made by the save, where its folder is a folder.
        const qsizetype barre = cible.lastIndexOf('/');
        const QByteArray dossier = barre <= 0 ? QByteArray("/") : cible.left(barre);
        struct stat d {};
        if (::stat(dossier.constData(), &d) != 0)
            return echecSysteme(errno);
        if (!S_ISDIR(d.st_mode))
            return echecSysteme(ENOTDIR);
        return {};
    }
    if (S_ISREG(etat.st_mode))
        return {};
    // A folder, a FIFO (whose opening would wait for a reader), a device, a
    // socket: never replaced by a file.
    ResultatEcritureFichier r;
    r.echec = EchecEcriture::PasUnFichier;
    r.codeErreur = S_ISDIR(etat.st_mode) ? EISDIR : EINVAL;
    r.cause = S_ISDIR(etat.st_mode) ? causeEnFrancais(EISDIR) : QStringLiteral("ce n'est pas un fichier");
    return r;
}

} // namespace platform
