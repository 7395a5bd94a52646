#include "platform/ecriture/LiensFichier.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <vector>
#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace platform {

namespace {

// The most links one path may go through, as the system counts them.
constexpr int kLiensAuPlus = 40;
// How many of the last folders walked stay open for a ".." to come: a path
// thousands of folders deep must not take as many descriptors (a desktop
// session allows a thousand or so), the root and these are enough.
constexpr std::size_t kDossiersTenus = 32;

// Whether users other than its owner may add names to the folder or take
// them away. With an access list, the mode's group bits are the list's mask,
// which bounds every entry but the owner's and "other": whoever else the
// list lets write, the mask, and so the mode, shows it.
bool ouvertAuxAutres(const struct stat& dossier)
{
    return (dossier.st_mode & (S_IWGRP | S_IWOTH)) != 0;
}

// The user saving, or the super-user.
bool deConfiance(uid_t uid)
{
    return uid == ::geteuid() || uid == 0;
}

// The text of the link open at `lien` (O_PATH | O_NOFOLLOW): the very link
// whose owner was looked at. False with errno.
bool lireLien(int lien, QByteArray& vers)
{
    QByteArray tampon(PATH_MAX, '\0');
    const ssize_t n = ::readlinkat(lien, "", tampon.data(), static_cast<size_t>(tampon.size()));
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

// A folder walked: held open, with its path.
struct Etape {
    Descripteur fd;
    QByteArray chemin;   // "" for the root
};

// The end of the path `chemin` reached in one call of the system that
// follows no link (openat2 with RESOLVE_NO_SYMLINKS), where the path holds
// no link, no "." and no "..": what the walk name by name would find, for a
// few calls instead of three for each name (a save walks its path three
// times). False, `fin` left as it was, whenever that is not so (a link on
// the way or at the end, a missing folder, a system without openat2, any
// refusal): the walk name by name then finds, and says, what there is.
bool parcourirSansLien(const QByteArray& chemin, CheminParcouru& fin)
{
    const qsizetype barre = chemin.lastIndexOf('/');
    if (!chemin.startsWith('/') || barre < 0)
        return false;
    const QByteArray dessus = chemin.left(barre);
    const QByteArray nom = chemin.mid(barre + 1);
    if (nom.isEmpty() || nom == "." || nom == ".." || dessus.contains("//") || dessus.contains("/./") ||
        dessus.contains("/../") || dessus.endsWith("/.") || dessus.endsWith("/.."))
        return false;
    open_how facon{};
    facon.flags = O_PATH | O_DIRECTORY | O_CLOEXEC;
    facon.resolve = RESOLVE_NO_SYMLINKS;
    Descripteur dossier(static_cast<int>(
        ::syscall(SYS_openat2, AT_FDCWD, dessus.isEmpty() ? "/" : dessus.constData(), &facon, sizeof facon)));
    if (!dossier.ouvert())
        return false;
    Descripteur nomme(::openat(dossier.fd(), nom.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
    struct stat etat {};
    if (nomme.ouvert()) {
        if (::fstat(nomme.fd(), &etat) != 0 || S_ISLNK(etat.st_mode))
            return false;
    } else if (errno != ENOENT) {
        return false;
    }
    if (nomme.ouvert() && S_ISDIR(etat.st_mode)) {
        // The path ends on a folder.
        fin.dossier = std::move(nomme);
        fin.cheminDossier = chemin;
        fin.nom.clear();
    } else {
        fin.dossier = std::move(dossier);
        fin.cheminDossier = dessus;
        fin.nom = nom;
        fin.fichier = std::move(nomme);
    }
    fin.etat = etat;
    return true;
}

QByteArray absolu(const QString& chemin)
{
    return QFile::encodeName(QFileInfo(chemin).absoluteFilePath());
}

} // namespace

bool lienSuivi(const struct stat& lien, const struct stat& dossier)
{
    if (deConfiance(lien.st_uid))
        return true;
    // Nobody but the user and the super-user could have put it there.
    return deConfiance(dossier.st_uid) && !ouvertAuxAutres(dossier);
}

QByteArray CheminParcouru::chemin() const
{
    if (nom.isEmpty())
        return cheminDossier.isEmpty() ? QByteArray("/") : cheminDossier;
    return cheminDossier + '/' + nom;
}

ResultatEcritureFichier parcourirChemin(const QByteArray& chemin, CheminParcouru& fin, bool creerDossiers)
{
    fin = CheminParcouru();
    if (!creerDossiers && parcourirSansLien(chemin, fin))
        return {};
    // The folders walked, from the root: ".." goes back to the one before,
    // held since, never to a folder found again by its name.
    std::vector<Etape> pile;
    pile.push_back({Descripteur(::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC)), QByteArray()});
    if (!pile.back().fd.ouvert())
        return echecSysteme(errno);
    QList<QByteArray> reste = chemin.split('/');
    QByteArray versDernier;   // where the last link met at the end of the path points
    int liens = 0;
    while (!reste.isEmpty()) {
        const QByteArray nom = reste.takeFirst();
        if (nom.isEmpty() || nom == ".")
            continue;
        if (nom == "..") {
            if (pile.size() > 1) {
                const Etape quitte = std::move(pile.back());
                pile.pop_back();
                // A folder far up the path was let go: it is the parent of
                // the one left, held until now.
                if (!pile.back().fd.ouvert()) {
                    pile.back().fd = Descripteur(::openat(quitte.fd.fd(), "..", O_PATH | O_DIRECTORY | O_CLOEXEC));
                    if (!pile.back().fd.ouvert())
                        return echecSysteme(errno);
                }
            }
            continue;
        }
        const bool dernier = !resteDesNoms(reste);
        const Etape& ici = pile.back();
        const QByteArray cheminIci = ici.chemin + '/' + nom;
        // The name itself, whatever it is, never what it leads to.
        Descripteur nomme(::openat(ici.fd.fd(), nom.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
        if (!nomme.ouvert() && errno == ENOENT && creerDossiers) {
            if (::mkdirat(ici.fd.fd(), nom.constData(), 0700) != 0 && errno != EEXIST)
                return echecSysteme(errno);
            nomme = Descripteur(::openat(ici.fd.fd(), nom.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
        }
        if (!nomme.ouvert()) {
            const int code = errno;
            // Only the file itself may be missing: it is made there.
            if (code == ENOENT && dernier) {
                fin.nom = nom;
                break;
            }
            ResultatEcritureFichier r = echecSysteme(code);
            if (code == ENOENT && !versDernier.isEmpty())
                r.cause = QStringLiteral("c'est un lien symbolique vers « %1 », dont le dossier n'existe pas")
                              .arg(QDir::toNativeSeparators(QFile::decodeName(versDernier)));
            return r;
        }
        struct stat etat {};
        if (::fstat(nomme.fd(), &etat) != 0)
            return echecSysteme(errno);
        if (S_ISLNK(etat.st_mode)) {
            QByteArray vers;
            if (!lireLien(nomme.fd(), vers))
                return echecSysteme(errno);
            struct stat dossier {};
            if (::fstat(ici.fd.fd(), &dossier) != 0)
                return echecSysteme(errno);
            if (!lienSuivi(etat, dossier))
                return lienRefuse(cheminIci, depuis(ici.chemin, vers), chemin);
            if (++liens > kLiensAuPlus)
                return echecSysteme(ELOOP);
            fin.lienSuivi = true;
            if (dernier && !fin.nomEstUnLien) {
                fin.nomEstUnLien = true;
                fin.etatDossierDuNom = dossier;
            }
            if (dernier)
                versDernier = depuis(ici.chemin, vers);
            reste = vers.split('/') + reste;
            if (vers.startsWith('/'))
                pile.resize(1);
            continue;
        }
        if (S_ISDIR(etat.st_mode)) {
            pile.push_back({std::move(nomme), cheminIci});
            if (pile.size() > kDossiersTenus + 1)
                pile[pile.size() - kDossiersTenus - 1].fd.fermer();
            continue;
        }
        if (!dernier)
            return echecSysteme(ENOTDIR);
        // The end: a file, or another thing that is no folder.
        fin.nom = nom;
        fin.fichier = std::move(nomme);
        fin.etat = etat;
        break;
    }
    fin.dossier = std::move(pile.back().fd);
    fin.cheminDossier = pile.back().chemin;
    // The path ends on a folder.
    if (fin.nom.isEmpty() && ::fstat(fin.dossier.fd(), &fin.etat) != 0)
        return echecSysteme(errno);
    return {};
}

ResultatEcritureFichier ouvrirDossierPropre(const QByteArray& chemin, bool creer, Descripteur& dossier)
{
    dossier.fermer();
    const qsizetype barre = chemin.lastIndexOf('/');
    const QByteArray nom = chemin.mid(barre + 1);
    const QByteArray cheminDessus = barre <= 0 ? QByteArray("/") : chemin.left(barre);
    CheminParcouru dessus;
    ResultatEcritureFichier r = parcourirChemin(cheminDessus, dessus);
    // The folders are made only where one is missing.
    const bool manque = r.ok() ? !dessus.nom.isEmpty() && !dessus.fichier.ouvert()
                               : r.echec == EchecEcriture::Systeme && r.codeErreur == ENOENT;
    if (creer && manque)
        r = parcourirChemin(cheminDessus, dessus, true);
    if (!r.ok())
        return r;
    if (!dessus.nom.isEmpty())
        return echecSysteme(dessus.fichier.ouvert() ? ENOTDIR : ENOENT);
    if (nom.isEmpty()) {
        dossier = Descripteur(::openat(dessus.dossier.fd(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NONBLOCK));
        return dossier.ouvert() ? ResultatEcritureFichier() : echecSysteme(errno);
    }
    const auto ouvrir = [&] {
        return Descripteur(
            ::openat(dessus.dossier.fd(), nom.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK));
    };
    dossier = ouvrir();
    if (!dossier.ouvert() && errno == ENOENT && creer) {
        if (::mkdirat(dessus.dossier.fd(), nom.constData(), 0700) != 0 && errno != EEXIST)
            return echecSysteme(errno);
        dossier = ouvrir();
    }
    if (dossier.ouvert())
        return {};
    const int code = errno;
    struct stat etat {};
    if (::fstatat(dessus.dossier.fd(), nom.constData(), &etat, AT_SYMLINK_NOFOLLOW) == 0)
        return echecSysteme(S_ISLNK(etat.st_mode) ? ELOOP : S_ISDIR(etat.st_mode) ? code : ENOTDIR);
    return echecSysteme(code);
}

ResultatEcritureFichier parcourirChemin(const QString& chemin, CheminParcouru& fin, bool creerDossiers)
{
    const QByteArray cible = absolu(chemin);
    if (cible.isEmpty()) {
        fin = CheminParcouru();
        return echecSysteme(ENOENT);
    }
    return parcourirChemin(cible, fin, creerDossiers);
}

ResultatEcritureFichier creerDossier(const QString& chemin)
{
    CheminParcouru fin;
    ResultatEcritureFichier r = parcourirChemin(chemin, fin);
    // The folders are made only where one is missing.
    const bool manque = r.ok() ? !fin.existe() : r.echec == EchecEcriture::Systeme && r.codeErreur == ENOENT;
    if (manque)
        r = parcourirChemin(chemin, fin, true);
    if (!r.ok())
        return r;
    return fin.nom.isEmpty() ? ResultatEcritureFichier() : echecSysteme(ENOTDIR);
}

ResultatEcritureFichier ouvrirFichierPourLire(const QString& chemin, Descripteur& fichier,
                                              EmplacementFichier* emplacement)
{
    fichier.fermer();
    if (emplacement)
        *emplacement = EmplacementFichier();
    CheminParcouru fin;
    if (ResultatEcritureFichier r = parcourirChemin(chemin, fin); !r.ok())
        return r;
    if (!fin.existe())
        return echecSysteme(ENOENT);
    if (!S_ISREG(fin.etat.st_mode))
        return pasUnFichier(fin.etat);
    Descripteur lu(
        ::openat(fin.dossier.fd(), fin.nom.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!lu.ouvert())
        return echecSysteme(errno);
    // The file the walk saw, not one put under its name since.
    struct stat ouvert {};
    if (::fstat(lu.fd(), &ouvert) != 0)
        return echecSysteme(errno);
    if (ouvert.st_dev != fin.etat.st_dev || ouvert.st_ino != fin.etat.st_ino)
        return echecSysteme(ESTALE);
    struct stat dossier {};
    if (emplacement && ::fstat(fin.dossier.fd(), &dossier) == 0)
        *emplacement = EmplacementFichier{IdentiteObjet::de(dossier), IdentiteObjet::de(ouvert), fin.chemin()};
    fichier = std::move(lu);
    return {};
}

ResultatEcritureFichier verifierLiens(const QString& chemin)
{
    CheminParcouru fin;
    return parcourirChemin(chemin, fin);
}

ResultatEcritureFichier verifierCible(const QString& chemin)
{
    CheminParcouru fin;
    if (ResultatEcritureFichier r = parcourirChemin(chemin, fin); !r.ok())
        return r;
    if (fin.existe() && !S_ISREG(fin.etat.st_mode))
        return pasUnFichier(fin.etat);
    return {};
}

} // namespace platform
