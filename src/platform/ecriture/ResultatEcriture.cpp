#include "platform/ecriture/ResultatEcriture.h"
#include <cerrno>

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

QString causeEnFrancais(int code)
{
    switch (code) {
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
        return QStringLiteral("le disque est plein");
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
