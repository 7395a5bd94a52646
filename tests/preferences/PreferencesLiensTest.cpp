// The preferences folder is made, where it is missing, as the writer walks a
// path: through the user's own links, never through one that another user
// may have planted. The teacher's home is a folder that her group may write
// (2775, as a school's server may make them); a colleague puts a link to a
// folder of his (open to all) in the place of her ".config". Her preferences
// are not written there, the message says why, and nothing at all is made
// where his link leads. Her own link to a folder of hers leads the write as
// before, the missing folder being made at its end.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include "app/Services.h"
#include "preferences/FichierPreferences.h"
#include "support/LiensPlantes.h"
#include "support/PannesEcriture.h"
#include "support/TestSupport.h"

using namespace liens;

TEST(PreferencesLiens, TheFolderIsMadeOnlyThroughALinkThatTheWriterFollows)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root: the teacher (1001) and her colleague (1002, of group 2000) work in processes "
                        "of their own";
    const struct {
        const char* nom;
        uid_t proprietaireLien;
        bool ecrit;
    } cas[] = {
        {"a colleague's link in her home that the group may write", kCollegue, false},
        {"her own link", kProfesseur, true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        testsupport::resetSharedState();
        QTemporaryDir racine;
        ASSERT_TRUE(racine.isValid());
        const QString base = QFileInfo(racine.path()).canonicalFilePath();
        ASSERT_EQ(::chmod(QFile::encodeName(base).constData(), 0755), 0);
        const QString maison = base + QStringLiteral("/maison");
        ASSERT_TRUE(dossier(maison, kProfesseur, kGroupe, 02775));
        // Where the link leads: a folder of the colleague's that anyone may
        // write, or a folder of hers.
        const QString vers = base + (c.ecrit ? QStringLiteral("/reglages-a-elle") : QStringLiteral("/chez-lui"));
        ASSERT_TRUE(c.ecrit ? dossier(vers, kProfesseur, kProfesseur, 0700) : dossier(vers, kCollegue, kCollegue, 0777));
        const QString config = maison + QStringLiteral("/.config");
        if (c.proprietaireLien == kCollegue) {
            ASSERT_EQ(planter(kCollegue, config, vers).toStdString(), "");
        } else {
            ASSERT_EQ(::symlink(QFile::encodeName(vers).constData(), QFile::encodeName(config).constData()), 0);
            ASSERT_EQ(::lchown(QFile::encodeName(config).constData(), kProfesseur, kProfesseur), 0);
        }
        Services::PrefsFolder = config + QStringLiteral("/quelvine");

        const pannes::Rapport r = pannes::dansUnEnfant([&] { return devenir(kProfesseur, maison); },
                                                       [] { return QStringList{Preferences::ecrireFichiers()}; });

        ASSERT_TRUE(r.termine) << r.probleme.toStdString();
        const QString message = r.valeurs.value(0);
        if (c.ecrit) {
            EXPECT_EQ(message.toStdString(), "");
            EXPECT_TRUE(QFileInfo(vers + QStringLiteral("/quelvine/") + Preferences::kNomFichierPrefs).isFile());
        } else {
            EXPECT_EQ(message.toStdString(),
                      S(u"Les préférences n'ont pas pu être enregistrées : « %1 » est un lien symbolique vers « %2 », "
                        u"posé par un autre utilisateur dans un dossier partagé ; il n'a pas été suivi.")
                          .arg(config, vers)
                          .toStdString());
            EXPECT_EQ(texte(pannes::contenuDossier(vers)), "") << "made where the colleague's link leads";
        }
        EXPECT_EQ(versDuLien(config).toStdString(), vers.toStdString());
        EXPECT_EQ(texte(pannes::contenuDossier(maison)), ".config");
        Services::PrefsFolder.clear();
    }
    testsupport::resetSharedState();
}
