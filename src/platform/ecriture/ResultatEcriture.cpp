#include "platform/ecriture/ResultatEcriture.h"
#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace platform {

ResultatEcritureFichier echecSysteme(int code)
{
    ResultatEcritureFichier r;
    r.echec = EchecEcriture::Systeme;
    r.codeErreur = code;
    r.cause = causeEnFrancais(code);
    return r;
}

ResultatEcritureFichier pasUnFichier(const struct stat& etat)
{
    ResultatEcritureFichier r;
    r.echec = EchecEcriture::PasUnFichier;
    r.codeErreur = S_ISDIR(etat.st_mode) ? EISDIR : EINVAL;
    r.cause = S_ISDIR(etat.st_mode) ? causeEnFrancais(EISDIR) : QStringLiteral("ce n'est pas un fichier");
    return r;
}

namespace {

// The last name of a folder's path, as the user sees it ("/" for the root).
QString nomDuDossier(const QByteArray& chemin)
{
    const QByteArray nom = chemin.mid(chemin.lastIndexOf('/') + 1);
    return nom.isEmpty() ? QStringLiteral("/") : QFile::decodeName(nom);
}

// The user's login name, or where the system knows none, her number.
QString nomUtilisateur(uid_t uid)
{
    std::vector<char> tampon(16384);
    struct passwd entree {};
    struct passwd* trouve = nullptr;
    if (::getpwuid_r(uid, &entree, tampon.data(), tampon.size(), &trouve) == 0 && trouve && trouve->pw_name &&
        *trouve->pw_name)
        return QStringLiteral("« %1 »").arg(QString::fromLocal8Bit(trouve->pw_name));
    return QStringLiteral("n° %1").arg(uid);
}

ResultatEcritureFichier verrouille(int code)
{
    ResultatEcritureFichier r;
    r.echec = EchecEcriture::Verrouille;
    r.codeErreur = code;
    r.cause = QStringLiteral("le fichier est verrouillé");
    return r;
}

} // namespace

ResultatEcritureFichier fichierNonModifiable(int code, const struct stat& fichier, int dossier,
                                             const QByteArray& cheminDossier)
{
    // Permissions refuse it; an attribute of the file (immutable) says EPERM.
    if (code != EACCES)
        return code == EPERM ? verrouille(code) : echecSysteme(code);
    ResultatEcritureFichier r = echecSysteme(code);
    if (fichier.st_uid != ::geteuid()) {
        r.cause = QStringLiteral("le fichier appartient à un autre utilisateur (%1) et vous n'avez pas la "
                                 "permission de le modifier")
                      .arg(nomUtilisateur(fichier.st_uid));
        return r;
    }
    // Her folder made read-only with its files: the folder is said too,
    // since a file of hers there that she could write would still be saved.
    if (::faccessat(dossier, ".", W_OK, 0) != 0 && errno == EACCES) {
        r.cause = QStringLiteral("vous n'avez pas la permission de modifier ce fichier ni d'écrire dans son "
                                 "dossier « %1 »")
                      .arg(nomDuDossier(cheminDossier));
        return r;
    }
    // Her own file that she made read-only: her way to lock it.
    if (!(fichier.st_mode & S_IWUSR))
        return verrouille(code);
    r.cause = QStringLiteral("vous n'avez pas la permission de modifier ce fichier");
    return r;
}

ResultatEcritureFichier dossierNonModifiable(int code, const QByteArray& cheminDossier)
{
    ResultatEcritureFichier r = echecSysteme(code);
    if (code == EACCES)
        r.cause = QStringLiteral("vous n'avez pas la permission d'écrire dans le dossier « %1 »")
                      .arg(nomDuDossier(cheminDossier));
    return r;
}

QString causeEnFrancais(int code)
{
    switch (code) {
    case ENOSPC:
        return QStringLiteral("le disque est plein");
#ifdef EDQUOT
    // The disk may have room: the user's own share of it is used up.
    case EDQUOT:
        return QStringLiteral("votre quota d'espace disque est épuisé");
#endif
    case EACCES:
    case EPERM:
        return QStringLiteral("l'accès en écriture est refusé");
    case EROFS:
        return QStringLiteral("le disque est en lecture seule");
    case ENOENT:
        return QStringLiteral("le dossier n'existe pas");
    case ENOTDIR:
        return QStringLiteral("un élément du chemin n'est pas un dossier");
    case EFBIG:
        return QStringLiteral("le fichier est trop grand");
    case EISDIR:
        return QStringLiteral("un dossier porte ce nom");
    case ENAMETOOLONG:
        return QStringLiteral("le nom du fichier est trop long");
    case EIO:
        return QStringLiteral("le disque a signalé une erreur d'écriture");
    case EBUSY:
    case ETXTBSY:
        return QStringLiteral("le fichier est occupé");
    case ENOLCK:
        return QStringLiteral("le disque ne permet pas de le réserver pendant l'enregistrement");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("trop de fichiers sont ouverts");
    case ELOOP:
        return QStringLiteral("le chemin contient trop de liens");
    case EINVAL:
        return QStringLiteral("le disque n'accepte pas ce nom de fichier");
    case ENOMEM:
        return QStringLiteral("la mémoire manque");
    default:
        return QStringLiteral("le système a refusé l'écriture (erreur n° %1)").arg(code);
    }
}

} // namespace platform
