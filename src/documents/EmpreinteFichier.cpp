#include "documents/EmpreinteFichier.h"
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <utility>
#include "platform/LiensFichier.h"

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
    // its place); reached as a save of the path reaches it, never through a
    // link that another user may have planted (the save refuses it: there
    // is nothing of it to compare).
    platform::Descripteur lu;
    if (!platform::ouvrirFichierPourLire(absolu, lu).ok())
        return e;
    QFile f;
    if (!f.open(lu.fd(), QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle))
        return e;
    lu.lacher();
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
