#include "platform/ecriture/DossierEnregistrement.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace platform {

namespace {

bool memeFichier(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The folder open at `dossier` (O_PATH will do), open again for reading:
// what an O_PATH descriptor cannot do (list, sync, read attributes), this one
// does. Not open where the folder cannot be read.
Descripteur ouvrirPourLire(int dossier)
{
    return Descripteur(::openat(dossier, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NONBLOCK));
}

} // namespace

QList<QByteArray> nomsDuDossier(int dossier)
{
    QList<QByteArray> noms;
    Descripteur lu = ouvrirPourLire(dossier);
    if (!lu.ouvert())
        return noms;
    DIR* d = ::fdopendir(lu.fd());
    if (!d)
        return noms;
    lu.lacher();
    while (const dirent* e = ::readdir(d)) {
        const QByteArray nom(e->d_name);
        if (nom != "." && nom != "..")
            noms << nom;
    }
    ::closedir(d);
    return noms;
}

ResultatEcritureFichier verifierEmplacement(const QString& chemin, const EmplacementFichier& attendu)
{
    DossierEnregistrement dossier;
    return dossier.ouvrir(chemin, &attendu);
}

ResultatEcritureFichier DossierEnregistrement::ouvrir(const QString& chemin, const EmplacementFichier* attendu)
{
    demande_ = QFile::encodeName(QFileInfo(chemin).absoluteFilePath());
    verifie_ = false;
    ecrit_ = EmplacementFichier();
    if (ResultatEcritureFichier r = parcourirChemin(chemin, fin_); !r.ok())
        return r;
    if (fin_.nom.isEmpty())
        return pasUnFichier(fin_.etat);
    if (attendu && attendu->dossier.connue) {
        // The folder held, and what the walk found under the name in it:
        // exactly what the rest of the save writes through.
        struct stat tenu {};
        if (::fstat(fd(), &tenu) != 0)
            return echecSysteme(errno);
        if (!attendu->dossier.meme(tenu)) {
            // The folder of the path may still be the document's, its name
            // now a link that leads elsewhere (as the same walk found it):
            // then it is the file that changed.
            if (fin_.nomEstUnLien && attendu->dossier.meme(fin_.etatDossierDuNom))
                return fichierChange();
            return dossierChange();
        }
        if (existe() && !attendu->fichier.meme(fin_.etat))
            return fichierChange();
        verifie_ = true;
    }
    return {};
}

QByteArray DossierEnregistrement::dossierDemande() const
{
    const qsizetype barre = demande_.lastIndexOf('/');
    return barre <= 0 ? QByteArray("/") : demande_.left(barre);
}

ResultatEcritureFichier DossierEnregistrement::dossierChange() const
{
    ResultatEcritureFichier r = echecSysteme(ESTALE);
    r.echec = EchecEcriture::DossierChange;
    const QByteArray chemin = dossierDemande();
    const QByteArray dossier = chemin.mid(chemin.lastIndexOf('/') + 1);
    r.cause = QStringLiteral("Le dossier « %1 » du document a été remplacé par un autre depuis son ouverture.")
                  .arg(QFile::decodeName(dossier.isEmpty() ? QByteArray("/") : dossier));
    return r;
}

ResultatEcritureFichier DossierEnregistrement::fichierChange() const
{
    ResultatEcritureFichier r = echecSysteme(ESTALE);
    r.echec = EchecEcriture::FichierChange;
    r.cause = QStringLiteral("Le fichier « %1 » du document a été remplacé par un autre depuis son ouverture.")
                  .arg(QFile::decodeName(demande_.mid(demande_.lastIndexOf('/') + 1)));
    return r;
}

void DossierEnregistrement::noterEcrit(const struct stat& etat) const
{
    struct stat dossier {};
    ecrit_ = EmplacementFichier();
    if (::fstat(fd(), &dossier) != 0)
        return;
    ecrit_.dossier = IdentiteObjet::de(dossier);
    ecrit_.fichier = IdentiteObjet::de(etat);
}

bool DossierEnregistrement::estLeFichierVu(int fd) const
{
    struct stat ouvert {};
    return existe() && ::fstat(fd, &ouvert) == 0 && memeFichier(ouvert, fin_.etat);
}

int DossierEnregistrement::accesEcriture() const
{
    // The very file the walk saw, through its descriptor where /proc shows
    // it; its name in the folder otherwise, never through a link.
    char chemin[64];
    std::snprintf(chemin, sizeof chemin, "/proc/self/fd/%d", fin_.fichier.fd());
    const bool parProc = ::access("/proc/self/fd", F_OK) == 0;
    const int fait = parProc ? ::access(chemin, W_OK) : ::faccessat(fd(), nom().constData(), W_OK, AT_SYMLINK_NOFOLLOW);
    return fait == 0 ? 0 : errno;
}

bool DossierEnregistrement::enAjoutSeul() const
{
    const Descripteur lu = ouvrirPourLire(fd());
    int attributs = 0;
    return lu.ouvert() && ::ioctl(lu.fd(), FS_IOC_GETFLAGS, &attributs) == 0 && (attributs & FS_APPEND_FL);
}

QList<QByteArray> DossierEnregistrement::noms() const
{
    return nomsDuDossier(fd());
}

void DossierEnregistrement::synchroniser() const
{
    const Descripteur lu = ouvrirPourLire(fd());
    if (lu.ouvert())
        ::fsync(lu.fd());
}

ResultatEcritureFichier DossierEnregistrement::verifierToujoursLa(bool avantEcriture) const
{
    // The folder held is the document's own, known by its identity: the
    // bytes go back there, wherever it was moved; the path is no longer
    // what says where the document is.
    if (verifie_)
        return {};
    CheminParcouru encore;
    const ResultatEcritureFichier r = parcourirChemin(demande_, encore);
    if (!r.ok() && avantEcriture && r.echec == EchecEcriture::LienRefuse)
        return r;
    struct stat tenu {}, trouve {};
    if (!r.ok() || ::fstat(fd(), &tenu) != 0 || ::fstat(encore.dossier.fd(), &trouve) != 0 ||
        !memeFichier(tenu, trouve) || encore.nom != fin_.nom) {
        ResultatEcritureFichier change = remplace();
        change.contenuEcrit = !avantEcriture;
        return change;
    }
    return {};
}

ResultatEcritureFichier DossierEnregistrement::remplace() const
{
    ResultatEcritureFichier r = echecSysteme(ESTALE);
    r.cause = QStringLiteral("le dossier « %1 » a été remplacé pendant l'enregistrement")
                  .arg(QDir::toNativeSeparators(
                      QFile::decodeName(fin_.cheminDossier.isEmpty() ? QByteArray("/") : fin_.cheminDossier)));
    return r;
}

} // namespace platform
