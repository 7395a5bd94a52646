#pragma once
// A disk of a test's own, of a chosen kind, mounted on a folder of the test
// for the life of the object and unmounted at its end: a tmpfs, or an ext4
// file system made in an image file and mounted through a loop device. The
// super-user alone may mount; where the system refuses, `probleme` says why
// and the folder stays a plain one (the mount is seen by the whole system,
// under the test's temporary folder).
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <cerrno>
#include <sys/mount.h>
#include <unistd.h>

namespace disques {

enum class Genre { Tmpfs, Ext4 };

inline const char* nomDuGenre(Genre g)
{
    return g == Genre::Tmpfs ? "tmpfs" : "ext4 image";
}

class DisqueDeTest {
public:
    // Mounts a disk of that kind on `dossier` (made where missing), its image
    // (ext4) in `image`.
    DisqueDeTest(Genre genre, const QString& dossier, const QString& image) : dossier_(dossier)
    {
        if (::geteuid() != 0) {
            probleme_ = QStringLiteral("needs root to mount a %1").arg(QString::fromLatin1(nomDuGenre(genre)));
            return;
        }
        if (!QDir().mkpath(dossier)) {
            probleme_ = QStringLiteral("cannot make the mount point %1").arg(dossier);
            return;
        }
        const QByteArray d = QFile::encodeName(dossier);
        if (genre == Genre::Tmpfs) {
            if (::mount("tmpfs", d.constData(), "tmpfs", 0, "size=8m,mode=0755") != 0) {
                probleme_ = QStringLiteral("mount -t tmpfs refused here: errno %1").arg(errno);
                return;
            }
            monte_ = true;
            return;
        }
        // A fresh image: the loop device of an earlier one may still hold it.
        QFile::remove(image);
        QFile f(image);
        if (!f.open(QIODevice::WriteOnly) || !f.resize(32 * 1024 * 1024)) {
            probleme_ = QStringLiteral("cannot make the image file %1").arg(image);
            return;
        }
        f.close();
        QString sortie;
        if (!lancer(QStringLiteral("mkfs.ext4"), {QStringLiteral("-q"), QStringLiteral("-F"), image}, sortie)) {
            probleme_ = QStringLiteral("mkfs.ext4 failed (e2fsprogs): ") + sortie;
            return;
        }
        // A loop device the system frees once the disk is unmounted.
        if (!lancer(QStringLiteral("mount"), {QStringLiteral("-o"), QStringLiteral("loop"), image, dossier}, sortie)) {
            probleme_ = QStringLiteral("a loop mount of an ext4 image is refused here: ") + sortie;
            return;
        }
        monte_ = true;
        ::chmod(d.constData(), 0755);
    }
    ~DisqueDeTest()
    {
        if (monte_)
            ::umount2(QFile::encodeName(dossier_).constData(), MNT_DETACH);
    }
    DisqueDeTest(const DisqueDeTest&) = delete;
    DisqueDeTest& operator=(const DisqueDeTest&) = delete;

    bool monte() const { return monte_; }
    QString probleme() const { return probleme_; }

private:
    static bool lancer(const QString& programme, const QStringList& arguments, QString& sortie)
    {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(programme, arguments);
        const bool fini = p.waitForFinished(120000);
        sortie = QString::fromLocal8Bit(p.readAll()).trimmed();
        if (!fini)
            sortie += QStringLiteral(" (did not end, or could not start: %1)").arg(p.errorString());
        return fini && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }

    QString dossier_;
    QString probleme_;
    bool monte_ = false;
};

} // namespace disques
