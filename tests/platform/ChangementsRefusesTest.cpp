// The system refuses to give the writer's new file its mode, its owner or
// its access list (a seccomp filter answers fchmod, fchown or fsetxattr with
// EPERM, as a file system or a security module may): the refusal is never
// taken for a success. A new document is then not written at all, and says
// why; an existing one is written in place, keeping what it carried. Nothing
// of the writer's is left in the folder.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <acl/libacl.h>
#include <string>
#include <vector>
#include <sys/acl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>
#include "platform/ecriture/FichierAtomique.h"
#include "support/PannesEcriture.h"

namespace {

QString S(const char16_t* s)
{
    return QString::fromUtf16(s);
}

// Owner, group, mode and inode of a file.
QString identite(const QString& chemin)
{
    struct stat s {};
    if (::lstat(QFile::encodeName(chemin).constData(), &s) != 0)
        return QStringLiteral("absent");
    return QStringLiteral("%1:%2 0%3").arg(s.st_uid).arg(s.st_gid).arg(s.st_mode & 07777, 0, 8);
}

ino_t inode(const QString& chemin)
{
    struct stat s {};
    return ::lstat(QFile::encodeName(chemin).constData(), &s) == 0 ? s.st_ino : 0;
}

} // namespace

TEST(ChangementsRefuses, ARefusedModeOwnerOrListIsNeverTakenForASuccess)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root: the document belongs to another user (1001 of group 2000), whom the super-user's "
                        "save must give the new file";
    const struct {
        const char* nom;
        std::vector<long> refuses;
        bool existe;          // the document is there before (1001:2000, 0640)
        const char* defaut;   // the folder's default access list
    } cas[] = {
        {"a new document, its mode refused", {SYS_fchmod, SYS_fchmodat}, false, nullptr},
        {"a new document in a folder with a default list, the list refused", {SYS_fsetxattr}, false,
         "u::rwx,g::r-x,g:2000:rwx,m::rwx,o::r-x"},
        {"another user's document, its mode refused", {SYS_fchmod, SYS_fchmodat}, true, nullptr},
        {"another user's document, its owner refused", {SYS_fchown, SYS_fchownat}, true, nullptr},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        QTemporaryDir dossier;
        ASSERT_TRUE(dossier.isValid());
        const QString document = QDir(dossier.path()).filePath(QStringLiteral("classe.Kz1"));
        if (c.defaut) {
            acl_t liste = ::acl_from_text(c.defaut);
            ASSERT_NE(liste, nullptr);
            const int fait = ::acl_set_file(QFile::encodeName(dossier.path()).constData(), ACL_TYPE_DEFAULT, liste);
            ::acl_free(liste);
            if (fait != 0)
                GTEST_SKIP() << "the disk of the test's temporary folder keeps no access lists";
        }
        if (c.existe) {
            ASSERT_TRUE(pannes::ecrire(document, "avant"));
            ASSERT_EQ(::chown(QFile::encodeName(document).constData(), 1001, 2000), 0);
            ASSERT_EQ(::chmod(QFile::encodeName(document).constData(), 0640), 0);
        }
        const QString identiteAvant = identite(document);
        const ino_t inodeAvant = inode(document);

        const pannes::Rapport r = pannes::dansUnEnfant(
            [&] {
                pannes::filtre::Programme p;
                for (const long appel : c.refuses)
                    p.refuser(appel, EPERM);
                return p.installer();
            },
            [&] {
                const platform::ResultatEcritureFichier e = platform::ecrireFichierAtomique(document, "après");
                return QStringList{e.ok() ? QStringLiteral("ok") : e.cause};
            });

        ASSERT_TRUE(r.termine) << r.probleme.toStdString();
        if (c.existe) {
            EXPECT_EQ(r.valeurs, QStringList{QStringLiteral("ok")});
            EXPECT_EQ(pannes::lire(document), QByteArray("après"));
            EXPECT_EQ(inode(document), inodeAvant) << "written in place";
            EXPECT_EQ(identite(document).toStdString(), identiteAvant.toStdString());
            EXPECT_EQ(pannes::contenuDossier(dossier.path()), QStringList{QStringLiteral("classe.Kz1")});
        } else {
            EXPECT_EQ(r.valeurs, QStringList{S(u"le système a refusé de lui donner ses droits d'accès ; rien n'a été "
                                               u"écrit")});
            EXPECT_EQ(pannes::contenuDossier(dossier.path()), QStringList()) << "nothing left";
        }
    }
}
