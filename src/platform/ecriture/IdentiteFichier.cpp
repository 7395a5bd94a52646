#include "platform/ecriture/IdentiteFichier.h"
#include <QFile>
#include <QList>
#include <cerrno>
#include <cstdio>
#include <utility>
#include <acl/libacl.h>
#include <fcntl.h>
#include <sys/acl.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace platform {

namespace {

// An access list of libacl, freed on every road.
class Liste {
public:
    explicit Liste(acl_t acl = nullptr) : acl_(acl) {}
    ~Liste()
    {
        if (acl_)
            ::acl_free(acl_);
    }
    Liste(const Liste&) = delete;
    Liste& operator=(const Liste&) = delete;
    acl_t get() const { return acl_; }
    explicit operator bool() const { return acl_ != nullptr; }
    // Whether it says more than the mode bits do (named users or groups, a mask).
    bool etendue() const { return acl_ && ::acl_equiv_mode(acl_, nullptr) == 1; }

private:
    acl_t acl_;
};

// The file system keeps no such thing (no access lists, no extended attributes).
bool sansPriseEnCharge(int code)
{
    return code == EOPNOTSUPP || code == ENOSYS;
}

// A path that leads to the file open at `fd` (an O_PATH descriptor): the
// calls that read an access list or an attribute by path reach that very
// file through it, never a file put under its name meanwhile. Without /proc,
// the path the walk found (`chemin`).
QByteArray cheminDuDescripteur(int fd, const QByteArray& chemin)
{
    if (::access("/proc/self/fd", F_OK) != 0)
        return chemin;
    char lien[64];
    std::snprintf(lien, sizeof lien, "/proc/self/fd/%d", fd);
    return QByteArray(lien);
}

// The access list of the file at that path: empty where its file system
// keeps none. False when it cannot be read.
bool lireListe(const QByteArray& chemin, acl_type_t type, acl_t& liste)
{
    liste = ::acl_get_file(chemin.constData(), type);
    return liste || sansPriseEnCharge(errno);
}

struct Attribut {
    QByteArray nom;
    QByteArray valeur;
};

// The user.* attributes of the file at that path (none where its file system
// keeps none); errno when they cannot be read.
int lireAttributs(const QByteArray& chemin, QList<Attribut>& attributs)
{
    attributs.clear();
    QByteArray noms;
    for (;;) {
        const ssize_t taille = ::listxattr(chemin.constData(), nullptr, 0);
        if (taille < 0)
            return sansPriseEnCharge(errno) ? 0 : errno;
        noms.resize(taille);
        const ssize_t n = taille == 0 ? 0 : ::listxattr(chemin.constData(), noms.data(), static_cast<size_t>(taille));
        if (n >= 0) {
            noms.truncate(n);
            break;
        }
        if (errno != ERANGE)   // ERANGE: an attribute came meanwhile
            return errno;
    }
    for (const QByteArray& nom : noms.split('\0')) {
        if (!nom.startsWith("user."))
            continue;
        Attribut a{nom, {}};
        for (;;) {
            const ssize_t taille = ::getxattr(chemin.constData(), nom.constData(), nullptr, 0);
            if (taille < 0 && errno == ENODATA)
                break;   // gone meanwhile
            if (taille < 0)
                return errno;
            a.valeur.resize(taille);
            const ssize_t n =
                taille == 0 ? 0 : ::getxattr(chemin.constData(), nom.constData(), a.valeur.data(), static_cast<size_t>(taille));
            if (n >= 0) {
                a.valeur.truncate(n);
                attributs << a;
                break;
            }
            if (errno != ERANGE)
                return errno;
        }
    }
    return 0;
}

// The list that the system gives a file made with `mode` in a folder whose
// default list is `defaut`: the owner's, the others' and the mask's (or,
// without a mask, the group's) permissions cut to those of the mode, the
// umask left out.
bool listeDeCreation(acl_t defaut, mode_t mode, acl_t& liste)
{
    liste = ::acl_dup(defaut);
    if (!liste)
        return false;
    const bool avecMasque = [&] {
        acl_entry_t e;
        for (int quelle = ACL_FIRST_ENTRY; ::acl_get_entry(liste, quelle, &e) == 1; quelle = ACL_NEXT_ENTRY) {
            acl_tag_t tag;
            if (::acl_get_tag_type(e, &tag) == 0 && tag == ACL_MASK)
                return true;
        }
        return false;
    }();
    acl_entry_t e;
    for (int quelle = ACL_FIRST_ENTRY; ::acl_get_entry(liste, quelle, &e) == 1; quelle = ACL_NEXT_ENTRY) {
        acl_tag_t tag;
        if (::acl_get_tag_type(e, &tag) != 0)
            return false;
        int decalage = -1;
        if (tag == ACL_USER_OBJ)
            decalage = 6;
        else if (tag == ACL_OTHER)
            decalage = 0;
        else if (tag == ACL_MASK || (tag == ACL_GROUP_OBJ && !avecMasque))
            decalage = 3;
        if (decalage < 0)
            continue;
        acl_permset_t droits;
        if (::acl_get_permset(e, &droits) != 0)
            return false;
        const std::pair<acl_perm_t, mode_t> bits[] = {{ACL_READ, 4}, {ACL_WRITE, 2}, {ACL_EXECUTE, 1}};
        for (const auto& [droit, bit] : bits)
            if (!((mode >> decalage) & bit) && ::acl_delete_perm(droits, droit) != 0)
                return false;
        if (::acl_set_permset(e, droits) != 0)
            return false;
    }
    return ::acl_valid(liste) == 0;
}

// A new document: what the system gives a file made with mode 0666 in its
// folder, as any other program makes it; errno of a refusal.
int porterIdentiteDeCreation(int fd, const DossierEnregistrement& dossier)
{
    acl_t lu = nullptr;
    const QByteArray chemin = cheminDuDescripteur(dossier.fd(), dossier.cheminDossier());
    if (!lireListe(chemin, ACL_TYPE_DEFAULT, lu))
        return errno;
    const Liste defaut(lu);
    if (defaut && ::acl_entries(defaut.get()) > 0) {
        acl_t cree = nullptr;
        const bool fait = listeDeCreation(defaut.get(), 0666, cree);
        const Liste liste(cree);
        if (!fait)
            return errno ? errno : EINVAL;
        return ::acl_set_fd(fd, liste.get()) == 0 ? 0 : errno;
    }
    return ::fchmod(fd, 0666 & ~umaskDuProcessus()) == 0 ? 0 : errno;
}

} // namespace

mode_t umaskDuProcessus()
{
    QFile etat(QStringLiteral("/proc/self/status"));
    if (etat.open(QIODevice::ReadOnly)) {
        for (const QByteArray& ligne : etat.readAll().split('\n')) {
            if (ligne.startsWith("Umask:")) {
                bool ok = false;
                const uint masque = ligne.mid(6).trimmed().toUInt(&ok, 8);
                if (ok)
                    return static_cast<mode_t>(masque & 0777);
            }
        }
    }
    const mode_t masque = ::umask(022);
    ::umask(masque);
    return masque;
}

int porterIdentite(int fd, const DossierEnregistrement& dossier)
{
    if (!dossier.existe())
        return porterIdentiteDeCreation(fd, dossier);
    const struct stat& etat = dossier.etat();

    // What the document carries, read from the file that the walk saw.
    const QByteArray chemin = cheminDuDescripteur(dossier.fichierVu(), dossier.chemin());
    acl_t lu = nullptr;
    if (!lireListe(chemin, ACL_TYPE_ACCESS, lu))
        return errno;
    const Liste liste(lu);
    QList<Attribut> attributs;
    if (const int code = lireAttributs(chemin, attributs))
        return code;

    // The attributes first: they open the file to nobody.
    for (const Attribut& a : attributs)
        if (::fsetxattr(fd, a.nom.constData(), a.valeur.constData(), static_cast<size_t>(a.valeur.size()), 0) != 0)
            return errno;

    // Then the owner and group, while the file is still open to its owner
    // alone: only the document's owner may open it now.
    struct stat nouveau {};
    if (::fstat(fd, &nouveau) != 0)
        return errno;
    if ((nouveau.st_uid != etat.st_uid || nouveau.st_gid != etat.st_gid) &&
        ::fchown(fd, etat.st_uid, etat.st_gid) != 0)
        return errno;

    // Then the access list, which sets the permission bits with it (the
    // group's bits are its mask): the file opens to the document's list and
    // to no one else. A list that the file got from its folder's default
    // one gives way to the document's too.
    acl_t aLui = ::acl_get_fd(fd);
    if (!aLui && !sansPriseEnCharge(errno))
        return errno;
    const Liste actuelle(aLui);
    if (liste.etendue() || actuelle.etendue()) {
        const Liste duMode(liste ? nullptr : ::acl_from_mode(etat.st_mode));
        const acl_t voulue = liste ? liste.get() : duMode.get();
        if (!voulue)
            return ENOMEM;
        if (::acl_set_fd(fd, voulue) != 0)
            return errno;
    }

    // The mode last: it adds the set-ID bits, which a change of owner or of
    // list may have cleared; with a list, its group bits are the mask the
    // list has already.
    const mode_t mode = etat.st_mode & 07777;
    if (::fchmod(fd, mode) != 0 || ::fstat(fd, &nouveau) != 0)
        return errno;
    // The system may have dropped a bit silently (a set-group-ID bit of a
    // group that is not the user's).
    return nouveau.st_uid == etat.st_uid && nouveau.st_gid == etat.st_gid && (nouveau.st_mode & 07777) == mode ? 0
                                                                                                               : EPERM;
}

} // namespace platform
