#include "documents/EmpreinteFichier.h"
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>

namespace Documents {

namespace {
EmpreinteFichier& retenue()
{
    static EmpreinteFichier e;
    return e;
}

QString cheminAbsolu(const QString& chemin) { return QFileInfo(chemin).absoluteFilePath(); }
} // namespace

EmpreinteFichier empreinteDuFichier(const QString& chemin)
{
    EmpreinteFichier e;
    const QString absolu = cheminAbsolu(chemin);
    struct stat etat {};
    if (::stat(QFile::encodeName(absolu).constData(), &etat) != 0 || !S_ISREG(etat.st_mode))
        return e;
    QFile f(absolu);
    if (!f.open(QIODevice::ReadOnly))
        return e;
    QCryptographicHash condense(QCryptographicHash::Sha256);
    if (!condense.addData(&f))
        return e;
    e.chemin = absolu;
    e.taille = static_cast<qint64>(etat.st_size);
    e.condense = condense.result();
    return e;
}

void retenirFichier(const QString& chemin) { retenue() = empreinteDuFichier(chemin); }

void oublierFichier() { retenue() = EmpreinteFichier{}; }

const EmpreinteFichier& fichierRetenu() { return retenue(); }

bool modifieParAilleurs(const QString& chemin)
{
    const EmpreinteFichier& avant = retenue();
    if (avant.chemin.isEmpty() || avant.chemin != cheminAbsolu(chemin))
        return false;
    const EmpreinteFichier maintenant = empreinteDuFichier(chemin);
    if (maintenant.chemin.isEmpty())
        return false;
    // The time alone (a file touched, copied back unchanged) loses nothing.
    return maintenant.taille != avant.taille || maintenant.condense != avant.condense;
}

} // namespace Documents
