#include "platform/LiensFichier.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// The most links one path may go through, as the system counts them.
constexpr int kLiensAuPlus = 40;

// Whether users other than its owner may add names to the folder or take
// them away. With an access list, the mode's group bits are the list's mask,
// which bounds every entry but the owner's and "other": whoever else the
// list lets write, the mask, and so the mode, shows it.
bool ouvertAuxAutres(const struct stat& dossier)
{
    return (dossier.st_mode & (S_IWGRP | S_IWOTH)) != 0;
}

// The text of the link at this path; false with errno.
bool lireLien(const QByteArray& lien, QByteArray& vers)
{
    QByteArray tampon(PATH_MAX, '\0');
    const ssize_t n = ::readlink(lien.constData(), tampon.data(), static_cast<size_t>(tampon.size()));
    if (n < 0)
        return false;
    if (n >= tampon.size()) {
        errno = ENAMETOOLONG;
        return false;
    }
    vers = tampon.left(n);
    return true;
}

// Where a link standing in `dossier` ("" for the root) points, as a path
// from the root.
QByteArray depuis(const QByteArray& dossier, const QByteArray& vers)
{
    return vers.startsWith('/') ? vers : dossier + '/' + vers;
}

// Whether a name is left to walk.
bool resteDesNoms(const QList<QByteArray>& reste)
{
    return std::any_of(reste.begin(), reste.end(), [](const QByteArray& n) { return !n.isEmpty() && n != "."; });
}

// A link that another user may have planted: its name (the file's name when
// it is the path asked for, its whole path otherwise) and where it points.
ResultatEcritureFichier lienRefuse(const QByteArray& lien, const QByteArray& vers, const QByteArray& demande)
{
    ResultatEcritureFichier r;
    r.echec = EchecEcriture::LienRefuse;
    r.codeErreur = EACCES;
    const QString nom = lien == demande ? QFile::decodeName(lien.mid(lien.lastIndexOf('/') + 1))
                                        : QDir::toNativeSeparators(QFile::decodeName(lien));
    r.cause = QStringLiteral("« %1 » est un lien symbolique vers « %2 », posé par un autre utilisateur dans un "
                             "dossier partagé ; il n'a pas été suivi")
                  .arg(nom, QDir::toNativeSeparators(QDir::cleanPath(QFile::decodeName(vers))));
    return r;
}

} // namespace

ResultatEcritureFichier suivreLiens(QByteArray& cible)
{
    // The path is walked name by name, as the system walks it, each link
    // judged in the folder it stands in before its text takes its place.
    QList<QByteArray> reste = cible.split('/');
    QByteArray fait;          // the folders walked, none of them a link ("": the root)
    QByteArray versDernier;   // where the last link met at the end of the path points
    bool suivi = false;
    int liens = 0;
    while (!reste.isEmpty()) {
        const QByteArray nom = reste.takeFirst();
        if (nom.isEmpty() || nom == ".")
            continue;
        if (nom == "..") {
            fait.truncate(std::max<qsizetype>(0, fait.lastIndexOf('/')));
            continue;
        }
        const bool dernier = !resteDesNoms(reste);
        const QByteArray ici = fait + '/' + nom;
        struct stat etat {};
        if (::lstat(ici.constData(), &etat) != 0) {
            const int code = errno;
            // Only the file itself may be missing: it is made there.
            if (code == ENOENT && dernier) {
                fait = ici;
                break;
            }
            ResultatEcritureFichier r = echecSysteme(code);
            if (code == ENOENT && !versDernier.isEmpty())
                r.cause = QStringLiteral("c'est un lien symbolique vers « %1 », dont le dossier n'existe pas")
                              .arg(QDir::toNativeSeparators(QFile::decodeName(versDernier)));
            return r;
        }
        if (S_ISLNK(etat.st_mode)) {
            QByteArray vers;
            if (!lireLien(ici, vers))
                return echecSysteme(errno);
            struct stat dossier {};
            if (::stat(fait.isEmpty() ? "/" : fait.constData(), &dossier) != 0)
                return echecSysteme(errno);
            if (ouvertAuxAutres(dossier) && etat.st_uid != ::geteuid() && etat.st_uid != dossier.st_uid)
                return lienRefuse(ici, depuis(fait, vers), cible);
            if (++liens > kLiensAuPlus)
                return echecSysteme(ELOOP);
            suivi = true;
            if (dernier)
                versDernier = depuis(fait, vers);
            reste = vers.split('/') + reste;
            if (vers.startsWith('/'))
                fait.clear();
            continue;
        }
        if (!dernier && !S_ISDIR(etat.st_mode))
            return echecSysteme(ENOTDIR);
        fait = ici;
    }
    if (suivi)
        cible = fait.isEmpty() ? QByteArray("/") : fait;
    return {};
}

ResultatEcritureFichier verifierLiens(const QString& chemin)
{
    QByteArray cible = QFile::encodeName(QFileInfo(chemin).absoluteFilePath());
    if (cible.isEmpty())
        return echecSysteme(ENOENT);
    return suivreLiens(cible);
}

} // namespace platform
