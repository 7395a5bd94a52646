// Preference files that the user may not write (another user's, or made
// read-only) are reported by their real cause, a permission, at the quit.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <sys/stat.h>
#include <unistd.h>
#include "app/Services.h"
#include "preferences/FichierPreferences.h"
#include "support/PannesEcriture.h"
#include "support/TestSupport.h"

TEST(PreferencesNonModifiables, PermissionIsNamedNotALock)
{
    testsupport::resetSharedState();
    QTemporaryDir racine;
    ASSERT_TRUE(racine.isValid());
    // The folder of the preferences, reachable by an ordinary user.
    ASSERT_EQ(::chmod(QFile::encodeName(racine.path()).constData(), 0755), 0);
    Services::PrefsFolder = racine.path();
    ASSERT_TRUE(Preferences::ecrireFichiers().isEmpty());
    const QStringList fichiers = {QDir(racine.path()).filePath(Preferences::kNomFichierPrefs),
                                  QDir(racine.path()).filePath(Preferences::kNomFichierImpression)};
    for (const QString& f : fichiers) {
        ASSERT_TRUE(QFile::exists(f));
        // Readable by all, writable by their owner only.
        ASSERT_EQ(::chmod(QFile::encodeName(f).constData(), ::geteuid() == 0 ? 0644 : 0444), 0);
    }
    const QByteArray avant = pannes::lire(fichiers[0]);

    // As the super-user, the files are his and the writer another user; as
    // an ordinary user, the files are read-only.
    const pannes::Rapport r = pannes::dansUnEnfant(pannes::devenirUtilisateurOrdinaire, [] {
        Services::MenuQuViH = Services::MenuQuViH + 1;
        return QStringList{Preferences::ecrireFichiers()};
    });
    ASSERT_TRUE(r.termine) << r.probleme.toStdString();
    const QString message = r.valeurs.value(0);
    EXPECT_FALSE(message.contains(QStringLiteral("verrouill"))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("permission"))) << message.toStdString();
    EXPECT_TRUE(message.startsWith(QStringLiteral("Les préférences n'ont pas pu être enregistrées : "))) << message.toStdString();
    if (::geteuid() == 0) {
        EXPECT_TRUE(message.contains(QStringLiteral("appartient à un autre utilisateur"))) << message.toStdString();
    }
    EXPECT_TRUE(pannes::sansTexteAnglais(message));
    EXPECT_EQ(pannes::lire(fichiers[0]), avant);
    for (const QString& f : fichiers)
        ::chmod(QFile::encodeName(f).constData(), 0644);
    Services::PrefsFolder.clear();
}
