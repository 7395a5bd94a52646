#pragma once
// A school's shared folders for real, for the super-user's tests: a teacher
// (kProfesseur) and her colleagues (kCollegue, kCoordinateur) of one group
// (kGroupe), folders of the group (root:kGroupe 2775) or open to all
// (sticky, 1777), and a colleague who, in a process of his own, takes a
// document's name away and puts a symbolic link in its place.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <cerrno>
#include <cstdint>
#include <string>
#include <vector>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include "support/PannesEcriture.h"

namespace liens {

inline QString S(const char16_t* s)
{
    return QString::fromUtf16(s);
}

// A list as the failures show it.
inline std::string texte(const QStringList& l)
{
    return l.join(QStringLiteral(" | ")).toStdString();
}

inline constexpr uid_t kProfesseur = 1001;
inline constexpr uid_t kCollegue = 1002;
inline constexpr uid_t kCoordinateur = 1003;
inline constexpr gid_t kGroupe = 2000;

// In a child process: the user `uid`, member of the group, his home folder
// being `maison`.
inline QString devenir(uid_t uid, const QString& maison)
{
    return pannes::devenirMembre(uid, uid, {kGroupe}, maison);
}

// Makes the folder (and those above it) with that owner, group and mode.
inline bool dossier(const QString& chemin, uid_t uid, gid_t gid, mode_t mode)
{
    const QByteArray c = QFile::encodeName(chemin);
    return QDir().mkpath(chemin) && ::chown(c.constData(), uid, gid) == 0 && ::chmod(c.constData(), mode) == 0;
}

// Writes a file with that owner, group and mode.
inline bool fichier(const QString& chemin, const QByteArray& octets, uid_t uid, gid_t gid, mode_t mode)
{
    const QByteArray c = QFile::encodeName(chemin);
    return pannes::ecrire(chemin, octets) && ::chown(c.constData(), uid, gid) == 0 &&
           ::chmod(c.constData(), mode) == 0;
}

// The user `uid`, in a process of his own, removes what has the name `lien`
// (when there is something) and puts there a symbolic link to `vers`. An
// error text when he cannot.
inline QString planter(uid_t uid, const QString& lien, const QString& vers)
{
    const pannes::Rapport r = pannes::dansUnEnfant([uid] { return devenir(uid, QStringLiteral("/")); }, [&] {
        const QByteArray l = QFile::encodeName(lien);
        if (::unlink(l.constData()) != 0 && errno != ENOENT)
            return QStringList{QStringLiteral("unlink: errno %1").arg(errno)};
        if (::symlink(QFile::encodeName(vers).constData(), l.constData()) != 0)
            return QStringList{QStringLiteral("symlink: errno %1").arg(errno)};
        return QStringList{QString()};
    });
    return r.termine ? r.valeurs.value(0) : r.probleme;
}

// The user `uid`, in a process of his own, takes the folder `dossier` of a
// folder that lets him (a folder of the group) away under another name
// (`dossier` followed by "-ancien"), makes a folder of his own under its
// name (his, 0755, that nobody else may write) and puts there a symbolic
// link named `nom` to `vers`. An error text when he cannot.
inline QString remplacerDossier(uid_t uid, const QString& dossier, const QString& nom, const QString& vers)
{
    const pannes::Rapport r = pannes::dansUnEnfant([uid] { return devenir(uid, QStringLiteral("/")); }, [&] {
        const QByteArray d = QFile::encodeName(dossier);
        const QByteArray l = QFile::encodeName(dossier + QLatin1Char('/') + nom);
        if (::rename(d.constData(), (d + "-ancien").constData()) != 0)
            return QStringList{QStringLiteral("rename: errno %1").arg(errno)};
        if (::mkdir(d.constData(), 0755) != 0 || ::chmod(d.constData(), 0755) != 0)
            return QStringList{QStringLiteral("mkdir: errno %1").arg(errno)};
        if (::symlink(QFile::encodeName(vers).constData(), l.constData()) != 0)
            return QStringList{QStringLiteral("symlink: errno %1").arg(errno)};
        return QStringList{QString()};
    });
    return r.termine ? r.valeurs.value(0) : r.probleme;
}

// Where the symbolic link points; "<pas un lien>" when it is none.
inline QString versDuLien(const QString& lien)
{
    struct stat etat {};
    if (::lstat(QFile::encodeName(lien).constData(), &etat) != 0 || !S_ISLNK(etat.st_mode))
        return QStringLiteral("<pas un lien>");
    QByteArray vers(4096, '\0');
    const ssize_t n = ::readlink(QFile::encodeName(lien).constData(), vers.data(), static_cast<size_t>(vers.size()));
    return QFile::decodeName(vers.left(n < 0 ? 0 : n));
}

// Gives the user `uid` every right on the folder through its access list
// (as "setfacl -m u:UID:rwx" does), written as the system keeps it: the
// entries of the mode, the named user's, and a mask that lets it through.
inline bool accesPourUtilisateur(const QString& chemin, uid_t uid)
{
    struct stat etat {};
    const QByteArray c = QFile::encodeName(chemin);
    if (::stat(c.constData(), &etat) != 0)
        return false;
    const std::uint32_t aucun = 0xffffffffu;
    const auto bits = [&](int decalage) { return static_cast<std::uint16_t>((etat.st_mode >> decalage) & 7); };
    // {tag, perm, id}, by tag: user_obj, user, group_obj, mask, other.
    const struct {
        std::uint16_t tag, perm;
        std::uint32_t id;
    } entrees[] = {{0x01, bits(6), aucun}, {0x02, 7, uid}, {0x04, bits(3), aucun}, {0x10, 7, aucun},
                   {0x20, bits(0), aucun}};
    QByteArray acl;
    const auto ajouter = [&acl](auto v) {
        for (std::size_t i = 0; i < sizeof v; ++i)
            acl.append(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    ajouter(std::uint32_t{2});
    for (const auto& e : entrees) {
        ajouter(e.tag);
        ajouter(e.perm);
        ajouter(e.id);
    }
    return ::setxattr(c.constData(), "system.posix_acl_access", acl.constData(), static_cast<size_t>(acl.size()), 0) ==
           0;
}

} // namespace liens
