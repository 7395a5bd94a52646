#include "documents/EmpreinteFichier.h"
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <utility>
#include <fcntl.h>
#include <sys/stat.h>
#include "app/Services.h"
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

// The size and digest of the whole file open at `lu`, read from its start;
// false where it cannot be read.
bool lireEmpreinte(platform::Descripteur& lu, qint64& taille, QByteArray& condense)
{
    QFile f;
    if (!f.open(lu.fd(), QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle))
        return false;
    lu.lacher();
    // Size and digest of the same bytes.
    QCryptographicHash h(QCryptographicHash::Sha256);
    taille = 0;
    char tampon[65536];
    for (;;) {
        const qint64 n = f.read(tampon, sizeof tampon);
        if (n < 0)
            return false;
        if (n == 0)
            break;
        h.addData(QByteArrayView(tampon, n));
        taille += n;
    }
    condense = h.result();
    return true;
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
    if (!lireEmpreinte(lu, e.taille, e.condense))
        return EmpreinteFichier{};
    e.chemin = absolu;
    e.emplacement = emplacement;
    return e;
}

namespace {
// The file at the path, as the save of the document recorded as `attendu`
// would meet it: through the same walk, judged by the same rule
// (DossierEnregistrement.h), the very file that walk saw read. Nothing where
// the save would refuse what is there, or where nothing is.
EmpreinteFichier empreinteReconnue(const QString& absolu, const platform::EmplacementFichier& attendu)
{
    EmpreinteFichier e;
    platform::DossierEnregistrement dossier;
    if (!dossier.ouvrir(absolu, &attendu).ok() || !dossier.existe() || !S_ISREG(dossier.etat().st_mode))
        return e;
    platform::Descripteur lu(
        ::openat(dossier.fd(), dossier.nom().constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!lu.ouvert() || !dossier.estLeFichierVu(lu.fd()) || !lireEmpreinte(lu, e.taille, e.condense))
        return EmpreinteFichier{};
    e.chemin = absolu;
    return e;
}
} // namespace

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
    // The earlier versions of the document that live on elsewhere stay
    // known while it is the same document's file.
    std::vector<platform::IdentiteObjet> anciens;
    if (retenue().chemin == cheminAbsolu(chemin))
        anciens = retenue().emplacement.anciens;
    retenue() = empreinte(chemin, octets, emplacement);
    if (retenue().emplacement.connu()) {
        std::vector<platform::IdentiteObjet>& a = retenue().emplacement.anciens;
        a.insert(a.begin(), anciens.begin(), anciens.end());
        if (a.size() > 64)
            a.erase(a.begin(), a.end() - 64);
    }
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

platform::ResultatEcritureFichier dossierDuDocumentChange(const QString& chemin)
{
    const platform::EmplacementFichier* attendu = emplacementRetenu(chemin);
    if (!attendu)
        return {};
    // The very walk a save would make, judged by the same rule, through the
    // descriptors it holds.
    return platform::verifierDossierEmplacement(cheminAbsolu(chemin), *attendu);
}

bool dossierDuDocumentEcarte(const QString& chemin)
{
    if (chemin.isEmpty() || !emplacementRetenu(chemin))
        return false;
    // Its folder missing (renamed away, the name free for a moment) is no
    // folder of hers either: whatever takes the name next is unknown.
    return emplacementDitChange() || !dossierDuDocumentChange(chemin).ok() || !emplacementChange(chemin).ok();
}

const platform::EmplacementFichier* emplacementDuChoix(const QString& chemin, platform::EmplacementFichier& tenu)
{
    tenu = platform::EmplacementFichier();
    const QString absolu = QDir::cleanPath(cheminAbsolu(chemin));
    const QString document = Services::CheminFichierOuvert;
    const platform::EmplacementFichier* retenu = document.isEmpty() ? nullptr : emplacementRetenu(document);
    if (retenu && QFileInfo(absolu).absolutePath() == QFileInfo(QDir::cleanPath(cheminAbsolu(document))).absolutePath()) {
        // The document's own folder, known by identity: the file of the
        // name chosen is known only where it is the document's own.
        tenu.dossier = retenu->dossier;
        const qsizetype barre = retenu->chemin.lastIndexOf('/');
        const bool memeNom = absolu == QDir::cleanPath(cheminAbsolu(document));
        if (memeNom) {
            tenu.fichier = retenu->fichier;
            tenu.chemin = retenu->chemin;
        } else if (barre >= 0) {
            tenu.chemin = retenu->chemin.left(barre) + '/' + QFile::encodeName(QFileInfo(absolu).fileName());
        }
        return &tenu;
    }
    // Another folder: the one the name leads to now, right after the
    // dialog, is the one the save may write into.
    platform::CheminParcouru fin;
    if (!platform::parcourirChemin(absolu, fin).ok() || fin.nom.isEmpty())
        return nullptr;
    struct stat dossier {};
    if (::fstat(fin.dossier.fd(), &dossier) != 0)
        return nullptr;
    tenu.dossier = platform::IdentiteObjet::de(dossier);
    tenu.chemin = fin.chemin();
    return &tenu;
}

bool modifieParAilleurs(const QString& chemin)
{
    const EmpreinteFichier& avant = retenue();
    if (avant.chemin.isEmpty() || avant.chemin != cheminAbsolu(chemin))
        return false;
    // What the save would not take for the document's (another user's file
    // or folder, a hard link, a link put there since) is not the document's
    // file changed: the save refuses it (emplacementChange), it asks nothing
    // about it. What it takes for hers, the very file or one put there by
    // her or by its owner, is judged on its bytes.
    const EmpreinteFichier maintenant =
        avant.emplacement.connu() ? empreinteReconnue(avant.chemin, avant.emplacement) : empreinteDuFichier(chemin);
    if (maintenant.chemin.isEmpty())
        return false;
    // The time alone (a file touched, copied back unchanged) loses nothing.
    return maintenant.taille != avant.taille || maintenant.condense != avant.condense;
}

EtapeAvantRetenue setEtapeAvantRetenue(EtapeAvantRetenue e) { return std::exchange(etape(), std::move(e)); }

} // namespace Documents
