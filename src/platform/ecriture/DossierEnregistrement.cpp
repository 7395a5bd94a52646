#include "platform/ecriture/DossierEnregistrement.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <algorithm>
#include <linux/fs.h>
#include <pwd.h>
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

Reconnaissance reconnaitre(const IdentiteObjet& retenu, const struct stat& trouve, bool memeEndroit, bool fichier,
                           uid_t moi)
{
    if (retenu.meme(trouve))
        return Reconnaissance::LeMeme;
    // Hers, or the recorded owner's: nobody else could have made it, nor
    // given it to either of them.
    const bool admis = trouve.st_uid == moi || (retenu.connue && trouve.st_uid == retenu.uid);
    if (retenu.memeObjet(trouve))
        return admis ? Reconnaissance::Retrouve : Reconnaissance::AutreProprietaire;
    if (!admis || !memeEndroit || (trouve.st_mode & S_IFMT) != (retenu.mode & S_IFMT))
        return Reconnaissance::Autre;
    // A file with other names may be another document (a hard link of it):
    // never taken for this one.
    if (fichier && (!S_ISREG(trouve.st_mode) || trouve.st_nlink != 1))
        return Reconnaissance::Autre;
    return Reconnaissance::Retrouve;
}

ResultatEcritureFichier verifierDossierEmplacement(const QString& chemin, const EmplacementFichier& attendu)
{
    // The folder's own path walked, the document's name put aside: what has
    // that name is no matter here.
    DossierEnregistrement d;
    d.demande_ = QFile::encodeName(QFileInfo(chemin).absoluteFilePath());
    if (!attendu.dossier.connue)
        return {};
    CheminParcouru fin;
    if (ResultatEcritureFichier r = parcourirChemin(d.dossierDemande(), fin); !r.ok())
        return r;
    if (!fin.nom.isEmpty())
        return echecSysteme(fin.fichier.ouvert() ? ENOTDIR : ENOENT);
    struct stat tenu {};
    if (::fstat(fin.dossier.fd(), &tenu) != 0)
        return echecSysteme(errno);
    const QByteArray& retenu = attendu.chemin;
    const bool memeEndroit =
        !retenu.isEmpty() && fin.cheminDossier == retenu.left(std::max<qsizetype>(retenu.lastIndexOf('/'), 0));
    switch (reconnaitre(attendu.dossier, tenu, memeEndroit, false, ::geteuid())) {
    case Reconnaissance::LeMeme:
    case Reconnaissance::Retrouve:
        return {};
    case Reconnaissance::AutreProprietaire:
        return d.dossierAutreProprietaire(tenu.st_uid);
    case Reconnaissance::Autre:
        break;
    }
    return d.dossierChange();
}

ResultatEcritureFichier DossierEnregistrement::ouvrir(const QString& chemin, const EmplacementFichier* attendu)
{
    demande_ = QFile::encodeName(QFileInfo(chemin).absoluteFilePath());
    verifie_ = false;
    fichierVerifie_ = false;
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
        const uid_t moi = ::geteuid();
        // Found where the document was, through no link put on the way
        // since (the recorded path is the one the walk found then).
        const QByteArray& retenu = attendu->chemin;
        const bool dossierAuMemeEndroit =
            !retenu.isEmpty() && fin_.cheminDossier == retenu.left(std::max<qsizetype>(retenu.lastIndexOf('/'), 0));
        const Reconnaissance dossier = reconnaitre(attendu->dossier, tenu, dossierAuMemeEndroit, false, moi);
        switch (dossier) {
        case Reconnaissance::LeMeme:
            break;
        case Reconnaissance::Retrouve:
            // Another folder taken for hers holds the document seen again,
            // or is no folder of the document's: a plain save never makes a
            // new file there.
            if (!existe() && attendu->fichier.connue && !attendu->dossier.memeObjet(tenu))
                return dossierChange();
            break;
        case Reconnaissance::AutreProprietaire:
            return dossierAutreProprietaire(tenu.st_uid);
        case Reconnaissance::Autre:
            // The folder of the path may still be the document's, its name
            // now a link that leads elsewhere (as the same walk found it):
            // then it is the file that changed.
            if (fin_.nomEstUnLien && attendu->dossier.meme(fin_.etatDossierDuNom))
                return fichierChange();
            return dossierChange();
        }
        // A Save As into the document's folder knows the folder only: the
        // file of the name chosen is the user's choice.
        if (existe() && attendu->fichier.connue) {
            const bool memeEndroit = !retenu.isEmpty() && fin_.chemin() == retenu && !attendu->ancien(fin_.etat);
            switch (reconnaitre(attendu->fichier, fin_.etat, memeEndroit, true, moi)) {
            case Reconnaissance::LeMeme:
            case Reconnaissance::Retrouve:
                break;
            case Reconnaissance::AutreProprietaire:
                return fichierAutreProprietaire(fin_.etat.st_uid);
            case Reconnaissance::Autre:
                return fichierChange();
            }
        }
        verifie_ = true;
        fichierVerifie_ = attendu->fichier.connue;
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
    r.cause = QStringLiteral("Le dossier « %1 » du document a été remplacé par un autre depuis son ouverture.")
                  .arg(nomDuDossier());
    return r;
}

namespace {
// The user's name, as the system knows it; his number where it knows none.
QString nomUtilisateur(uid_t uid)
{
    struct passwd entree {};
    struct passwd* trouve = nullptr;
    char tampon[4096];
    if (::getpwuid_r(uid, &entree, tampon, sizeof tampon, &trouve) == 0 && trouve && trouve->pw_name)
        return QFile::decodeName(trouve->pw_name);
    return QStringLiteral("l'utilisateur %1").arg(uid);
}
} // namespace

QString DossierEnregistrement::nomDuDossier() const
{
    const QByteArray chemin = dossierDemande();
    const QByteArray dossier = chemin.mid(chemin.lastIndexOf('/') + 1);
    return QFile::decodeName(dossier.isEmpty() ? QByteArray("/") : dossier);
}

ResultatEcritureFichier DossierEnregistrement::dossierAutreProprietaire(uid_t proprietaire) const
{
    ResultatEcritureFichier r = echecSysteme(EPERM);
    r.echec = EchecEcriture::DossierChange;
    r.cause = QStringLiteral("Le dossier « %1 » du document appartient maintenant à %2.")
                  .arg(nomDuDossier(), nomUtilisateur(proprietaire));
    return r;
}

ResultatEcritureFichier DossierEnregistrement::fichierAutreProprietaire(uid_t proprietaire) const
{
    ResultatEcritureFichier r = echecSysteme(EPERM);
    r.echec = EchecEcriture::FichierChange;
    r.cause = QStringLiteral("Le fichier « %1 » du document appartient maintenant à %2.")
                  .arg(QFile::decodeName(demande_.mid(demande_.lastIndexOf('/') + 1)), nomUtilisateur(proprietaire));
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
    ecrit_.chemin = fin_.chemin();
    // The file the walk saw, where this write replaced another: still
    // named somewhere, it had been moved away before the write (its
    // content an older version of the document's).
    struct stat vu {};
    if (existe() && !memeFichier(etat, fin_.etat) && ::fstat(fin_.fichier.fd(), &vu) == 0 && vu.st_nlink > 0 &&
        S_ISREG(vu.st_mode))
        ecrit_.anciens.push_back(IdentiteObjet::de(vu));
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
