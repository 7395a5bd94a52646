// The one routine through which the program writes its files: the new file
// whole, or the earlier one untouched.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <sys/stat.h>
#include "platform/FichierAtomique.h"
#include "support/PannesEcriture.h"

using platform::EchecEcriture;

namespace {
mode_t modeDe(const QString& chemin)
{
    struct stat s {};
    ::stat(QFile::encodeName(chemin).constData(), &s);
    return s.st_mode & 07777;
}

mode_t umaskCourant()
{
    const mode_t m = ::umask(022);
    ::umask(m);
    return m;
}
} // namespace

TEST(FichierAtomique, WritesNewAndReplacesWholeKeepingPermissions)
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("a.b.Kz1"));
    // New file: every byte, the usual permissions.
    QByteArray grand(3 * 1024 * 1024 + 17, '\0');
    for (qsizetype i = 0; i < grand.size(); ++i)
        grand[i] = static_cast<char>(i * 7);
    ASSERT_TRUE(platform::ecrireFichierAtomique(chemin, grand).ok());
    EXPECT_EQ(pannes::lire(chemin), grand);
    EXPECT_EQ(modeDe(chemin), 0666 & ~umaskCourant());

    // Replaced by a shorter one: nothing of the longer remains; its permissions stay.
    ASSERT_TRUE(QFile::setPermissions(chemin, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup));
    ASSERT_TRUE(platform::ecrireFichierAtomique(chemin, "court").ok());
    EXPECT_EQ(pannes::lire(chemin), QByteArray("court"));
    EXPECT_EQ(modeDe(chemin), mode_t(0640));

    // An empty content is a file too.
    ASSERT_TRUE(platform::ecrireFichierAtomique(chemin, QByteArray()).ok());
    EXPECT_EQ(QFileInfo(chemin).size(), 0);
    EXPECT_EQ(pannes::contenuDossier(dossier.path()), QStringList{QStringLiteral("a.b.Kz1")});
}

TEST(FichierAtomique, SymbolicLinkKeepsPointingAtTheReplacedFile)
{
    QTemporaryDir dossier;
    const QString vrai = dossier.filePath(QStringLiteral("vrai.Kz1"));
    const QString lien = dossier.filePath(QStringLiteral("lien.Kz1"));
    ASSERT_TRUE(pannes::ecrire(vrai, "ancien"));
    ASSERT_TRUE(QFile::link(vrai, lien));
    ASSERT_TRUE(platform::ecrireFichierAtomique(lien, "nouveau").ok());
    EXPECT_TRUE(QFileInfo(lien).isSymLink());
    EXPECT_EQ(pannes::lire(vrai), QByteArray("nouveau"));
    EXPECT_EQ(pannes::contenuDossier(dossier.path()), (QStringList{QStringLiteral("lien.Kz1"), QStringLiteral("vrai.Kz1")}));
}

TEST(FichierAtomique, RefusalsSayWhy)
{
    QTemporaryDir dossier;
    // A folder of that name.
    const QString sousDossier = dossier.filePath(QStringLiteral("dossier"));
    ASSERT_TRUE(QDir().mkdir(sousDossier));
    platform::ResultatEcritureFichier r = platform::ecrireFichierAtomique(sousDossier, "x");
    EXPECT_EQ(r.echec, EchecEcriture::PasUnFichier);
    EXPECT_EQ(r.cause, QStringLiteral("un dossier porte ce nom"));
    // A folder that is not there, and a "folder" that is a file.
    r = platform::ecrireFichierAtomique(dossier.filePath(QStringLiteral("absent/x")), "x");
    EXPECT_EQ(r.echec, EchecEcriture::Systeme);
    EXPECT_EQ(r.codeErreur, ENOENT);
    EXPECT_EQ(r.cause, QStringLiteral("le dossier n'existe pas"));
    ASSERT_TRUE(pannes::ecrire(dossier.filePath(QStringLiteral("f")), "f"));
    r = platform::ecrireFichierAtomique(dossier.filePath(QStringLiteral("f/x")), "x");
    EXPECT_EQ(r.codeErreur, ENOTDIR);
    EXPECT_EQ(r.cause, QStringLiteral("le dossier n'existe pas"));
    EXPECT_EQ(pannes::contenuDossier(dossier.path()), (QStringList{QStringLiteral("dossier"), QStringLiteral("f")}));
}

TEST(FichierAtomique, SizeLimitLeavesTheEarlierFileAndNoTemporary)
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("liste.Kz1"));
    const QByteArray ancien(10700, 'a');
    ASSERT_TRUE(pannes::ecrire(chemin, ancien));
    const pannes::Rapport r = pannes::dansUnEnfant([] { return pannes::limiterTaille(8192); },
                                                   [&] {
                                                       const platform::ResultatEcritureFichier e =
                                                           platform::ecrireFichierAtomique(chemin, QByteArray(10800, 'b'));
                                                       return QStringList{QString::number(int(e.echec)),
                                                                          QString::number(e.codeErreur), e.cause};
                                                   });
    ASSERT_TRUE(r.termine) << r.probleme.toStdString();
    EXPECT_EQ(r.valeurs, (QStringList{QString::number(int(EchecEcriture::Systeme)), QString::number(EFBIG),
                                      QStringLiteral("le fichier est trop grand")}));
    EXPECT_EQ(pannes::lire(chemin), ancien);
    EXPECT_EQ(pannes::contenuDossier(dossier.path()), QStringList{QStringLiteral("liste.Kz1")});
}

TEST(FichierAtomique, CausesAreFrench)
{
    const struct {
        int code;
        const char16_t* cause;
    } cas[] = {
        {ENOSPC, u"le disque est plein"},
        {EDQUOT, u"le disque est plein"},
        {EACCES, u"l'accès en écriture est refusé"},
        {EPERM, u"l'accès en écriture est refusé"},
        {EROFS, u"le disque est en lecture seule"},
        {ENOENT, u"le dossier n'existe pas"},
        {ENOTDIR, u"le dossier n'existe pas"},
        {EFBIG, u"le fichier est trop grand"},
        {EISDIR, u"un dossier porte ce nom"},
        {ENAMETOOLONG, u"le nom du fichier est trop long"},
        {EIO, u"le disque a signalé une erreur d'écriture"},
        {12345, u"le système a refusé l'écriture (erreur n° 12345)"},
    };
    for (const auto& c : cas) {
        const QString cause = platform::causeEnFrancais(c.code);
        EXPECT_EQ(cause, QString::fromUtf16(c.cause)) << c.code;
        EXPECT_TRUE(pannes::sansTexteAnglais(cause)) << c.code;
    }
}
