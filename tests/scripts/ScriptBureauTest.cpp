// scripts/bureau, which every desktop test runs through, as a developer runs
// it from an ordinary account: the desktop it starts keeps what it writes
// (the window manager's settings, log, cache and state) in folders of its
// own, removed when it ends, and leaves the user's home as it found it.
#include <gtest/gtest.h>
#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>

namespace {

// Every path under the folder, hidden ones included, relative to it.
QStringList toutLeContenu(const QString& dossier)
{
    QStringList chemins;
    QDirIterator it(dossier, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        chemins << QDir(dossier).relativeFilePath(it.next());
    chemins.sort();
    return chemins;
}

} // namespace

TEST(ScriptBureau, DesktopLeavesNothingInTheUsersHomeNorInTheTemporaryFolder)
{
    QTemporaryDir maison;
    QTemporaryDir temporaire;
    ASSERT_TRUE(maison.isValid() && temporaire.isValid());

    // A user whose settings live in the usual places under an empty home.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* nom : {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME",
                            "QUELVINE_DANS_BUREAU", "QUELVINE_ECRAN", "DISPLAY", "XAUTHORITY"})
        env.remove(QString::fromLatin1(nom));
    env.insert(QStringLiteral("HOME"), maison.path());
    env.insert(QStringLiteral("TMPDIR"), temporaire.path());

    QProcess bureau;
    bureau.setProcessEnvironment(env);
    bureau.setProcessChannelMode(QProcess::MergedChannels);
    // The command asks the window manager its name, so that the desktop is
    // known to have started for real.
    bureau.start(QStringLiteral(QUELVINE_SOURCE_DIR "/scripts/bureau"), {QStringLiteral("wmctrl"), QStringLiteral("-m")});
    ASSERT_TRUE(bureau.waitForStarted(10000)) << bureau.errorString().toStdString();
    const bool fini = bureau.waitForFinished(120000);
    if (!fini) {
        bureau.kill();
        bureau.waitForFinished(10000);
    }
    const QString sortie = QString::fromLocal8Bit(bureau.readAll());
    ASSERT_TRUE(fini) << "scripts/bureau did not end: " << sortie.toStdString();
    ASSERT_EQ(bureau.exitStatus(), QProcess::NormalExit) << sortie.toStdString();
    ASSERT_EQ(bureau.exitCode(), 0) << sortie.toStdString();
    EXPECT_TRUE(sortie.contains(QStringLiteral("Openbox"))) << sortie.toStdString();

    const QStringList dansLaMaison = toutLeContenu(maison.path());
    EXPECT_TRUE(dansLaMaison.isEmpty()) << "written into the user's home: "
                                        << dansLaMaison.join(QStringLiteral(", ")).toStdString();
    const QStringList laisses = toutLeContenu(temporaire.path());
    EXPECT_TRUE(laisses.isEmpty()) << "left in the temporary folder: "
                                   << laisses.join(QStringLiteral(", ")).toStdString();
}
