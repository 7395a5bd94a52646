#include "documents/EmpreinteFichier.h"
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace Documents {

namespace {
EmpreinteFichier& retenue()
{
    static EmpreinteFichier e;
    return e;
}

// The bytes of the last file read whole to be opened.
EmpreinteFichier& lue()
{
    static EmpreinteFichier e;
    return e;
}

EtapeAvantRetenue& etape()
{
    static EtapeAvantRetenue e;
    return e;
}

QString cheminAbsolu(const QString& chemin) { return QFileInfo(chemin).absoluteFilePath(); }

EmpreinteFichier empreinte(const QString& chemin, const QByteArray& octets)
{
    return EmpreinteFichier{cheminAbsolu(chemin), octets.size(),
                            QCryptographicHash::hash(octets, QCryptographicHash::Sha256)};
}
} // namespace

EmpreinteFichier empreinteDuFichier(const QString& chemin)
{
    EmpreinteFichier e;
    const QString absolu = cheminAbsolu(chemin);
    // A regular file only, and never a wait on anything else (a FIFO put in
    // its place).
    const int fd = ::open(QFile::encodeName(absolu).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return e;
    struct stat etat {};
    QFile f;
    if (::fstat(fd, &etat) != 0 || !S_ISREG(etat.st_mode) ||
        !f.open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return e;
    }
    // Size and digest of the same bytes.
    QCryptographicHash condense(QCryptographicHash::Sha256);
    qint64 taille = 0;
    char tampon[65536];
    for (;;) {
        const qint64 n = f.read(tampon, sizeof tampon);
        if (n < 0)
            return e;
        if (n == 0)
            break;
        condense.addData(QByteArrayView(tampon, n));
        taille += n;
    }
    e.chemin = absolu;
    e.taille = taille;
    e.condense = condense.result();
    return e;
}

void noterLecture(const QString& chemin, const QByteArray& octets) { lue() = empreinte(chemin, octets); }

void retenirLecture(const QString& chemin)
{
    if (etape())
        etape()(chemin);
    const QString absolu = cheminAbsolu(chemin);
    retenue() = lue().chemin == absolu ? lue() : EmpreinteFichier{};
    lue() = EmpreinteFichier{};
}

void retenirEcriture(const QString& chemin, const QByteArray& octets)
{
    if (etape())
        etape()(chemin);
    retenue() = empreinte(chemin, octets);
}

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

EtapeAvantRetenue setEtapeAvantRetenue(EtapeAvantRetenue e) { return std::exchange(etape(), std::move(e)); }

} // namespace Documents
