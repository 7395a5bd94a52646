#include "documents/EmpreinteFichier.h"
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <utility>
#include "platform/ecriture/DossierEnregistrement.h"
#include "platform/ecriture/LiensFichier.h"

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

// A save found the document's folder or file replaced.
bool& emplacementDitChange()
{
    static bool change = false;
    return change;
}

EtapeAvantRetenue& etape()
{
    static EtapeAvantRetenue e;
    return e;
}

QString cheminAbsolu(const QString& chemin) { return QFileInfo(chemin).absoluteFilePath(); }

EmpreinteFichier empreinte(const QString& chemin, const QByteArray& octets,
                           const platform::EmplacementFichier& emplacement)
{
    return EmpreinteFichier{cheminAbsolu(chemin), octets.size(),
                            QCryptographicHash::hash(octets, QCryptographicHash::Sha256), emplacement};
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
    platform::EmplacementFichier emplacement;
    if (!platform::ouvrirFichierPourLire(absolu, lu, &emplacement).ok())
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
    e.emplacement = emplacement;
    return e;
}

void noterLecture(const QString& chemin, const QByteArray& octets, const platform::EmplacementFichier& emplacement)
{
    noterLecture(empreinteDesOctets(chemin, octets, emplacement));
}

EmpreinteFichier empreinteDesOctets(const QString& chemin, const QByteArray& octets,
                                    const platform::EmplacementFichier& emplacement)
{
    return empreinte(chemin, octets, emplacement);
}

void noterLecture(const EmpreinteFichier& e) { lue() = e; }

void retenirLecture(const QString& chemin)
{
    if (etape())
        etape()(chemin);
    const QString absolu = cheminAbsolu(chemin);
    retenue() = lue().chemin == absolu ? lue() : EmpreinteFichier{};
    lue() = EmpreinteFichier{};
    emplacementDitChange() = false;
}

void retenirEcriture(const QString& chemin, const QByteArray& octets, const platform::EmplacementFichier& emplacement)
{
    if (etape())
        etape()(chemin);
    retenue() = empreinte(chemin, octets, emplacement);
    emplacementDitChange() = false;
}

const platform::EmplacementFichier* emplacementRetenu(const QString& chemin)
{
    const EmpreinteFichier& r = retenue();
    if (r.chemin.isEmpty() || r.chemin != cheminAbsolu(chemin) || !r.emplacement.connu())
        return nullptr;
    return &r.emplacement;
}

platform::ResultatEcritureFichier emplacementChange(const QString& chemin)
{
    const platform::EmplacementFichier* attendu = emplacementRetenu(chemin);
    if (!attendu)
        return {};
    platform::ResultatEcritureFichier r = platform::verifierEmplacement(cheminAbsolu(chemin), *attendu);
    if (r.echec == platform::EchecEcriture::DossierChange || r.echec == platform::EchecEcriture::FichierChange) {
        noterEmplacementChange();
        return r;
    }
    return {};
}

void noterEmplacementChange() { emplacementDitChange() = true; }

bool dossierDuDocumentEcarte(const QString& chemin)
{
    if (chemin.isEmpty() || !emplacementRetenu(chemin))
        return false;
    return emplacementDitChange() || !emplacementChange(chemin).ok();
}

bool modifieParAilleurs(const QString& chemin)
{
    const EmpreinteFichier& avant = retenue();
    if (avant.chemin.isEmpty() || avant.chemin != cheminAbsolu(chemin))
        return false;
    const EmpreinteFichier maintenant = empreinteDuFichier(chemin);
    if (maintenant.chemin.isEmpty())
        return false;
    // Another file put under its name is not the document's file changed:
    // the save refuses it (emplacementChange), it asks nothing about it.
    if (avant.emplacement.connu() && !(maintenant.emplacement.fichier.connue &&
                                       maintenant.emplacement.fichier.dev == avant.emplacement.fichier.dev &&
                                       maintenant.emplacement.fichier.ino == avant.emplacement.fichier.ino))
        return false;
    // The time alone (a file touched, copied back unchanged) loses nothing.
    return maintenant.taille != avant.taille || maintenant.condense != avant.condense;
}

EtapeAvantRetenue setEtapeAvantRetenue(EtapeAvantRetenue e) { return std::exchange(etape(), std::move(e)); }

} // namespace Documents
