#pragma once
// The real program (build/test/quelvine) on the test desktop, as a user runs
// it: started with a document, as another user where the tests run as root
// (a teacher of a school's group), its windows found by their titles, and
// whether it still paints them (a program stopped in a system call shows the
// picture of whatever covered its window).
#include <gtest/gtest.h>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPalette>
#include <QPixmap>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>
#include <cerrno>
#include <cstring>
#include <grp.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>
#include "support/Bureau.h"

namespace bureau {

// The visible window of a process whose title starts with `titre` (is
// `titre`, when `exact`); empty when there is none yet.
inline QString fenetreDe(qint64 pid, const QString& titre, bool exact = false)
{
    const QStringList ids = essayer(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                                               QStringLiteral("--pid"), QString::number(pid)})
                                .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString& id : ids) {
        const QString nom = essayer(QStringLiteral("xdotool"), {QStringLiteral("getwindowname"), id});
        if (exact ? nom == titre : nom.startsWith(titre))
            return id;
    }
    return {};
}

inline QString attendreFenetreDe(qint64 pid, const QString& titre, bool exact = false, int ms = -1)
{
    QString trouvee;
    attendre([&] { return !(trouvee = fenetreDe(pid, titre, exact)).isEmpty(); }, ms);
    return trouvee;
}

// The client area of an X window on the screen.
inline QRect rectangleX(const QString& id)
{
    const QString info = essayer(QStringLiteral("xwininfo"), {QStringLiteral("-id"), id});
    QList<int> v;
    for (const char* cle : {"Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"}) {
        const auto m = QRegularExpression(QString::fromLatin1(cle) + QStringLiteral(":\\s*(-?\\d+)")).match(info);
        v.append(m.hasMatch() ? m.captured(1).toInt() : -1);
    }
    return QRect(v[0], v[1], v[2], v[3]);
}

// What the screen shows in that rectangle.
inline QImage ecranDans(const QRect& r)
{
    QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->grabWindow(0, r.x(), r.y(), r.width(), r.height()).toImage().convertToFormat(QImage::Format_RGB32)
             : QImage();
}

// The pixels of that colour in a picture, every fourth one looked at.
inline int pixelsDeCouleur(const QImage& image, QRgb couleur)
{
    int n = 0;
    for (int y = 0; y < image.height(); y += 4)
        for (int x = 0; x < image.width(); x += 4)
            n += (image.pixel(x, y) & 0xffffff) == (couleur & 0xffffff);
    return n;
}

// Whether the program that owns the window at `client` paints it: a window
// of one colour is laid over it, then taken away; a program that handles its
// events paints what it uncovered again. Screenshots (`nom`-recouverte.png,
// `nom`-decouverte.png) go to the test output folder.
inline bool repeint(const QRect& client, const QString& nom)
{
    const QRgb magenta = qRgb(255, 0, 255);
    {
        QWidget voile(nullptr, Qt::Window | Qt::X11BypassWindowManagerHint | Qt::FramelessWindowHint);
        voile.setAutoFillBackground(true);
        QPalette p = voile.palette();
        p.setColor(QPalette::Window, QColor(magenta));
        voile.setPalette(p);
        voile.setGeometry(client);
        voile.show();
        if (!attendre([&] { return pixelsDeCouleur(ecranDans(client), magenta) > 100; }))
            return false;
        capture(nom + QStringLiteral("-recouverte.png"));
    }
    const bool fait = attendre([&] { return pixelsDeCouleur(ecranDans(client), magenta) == 0; });
    capture(nom + QStringLiteral("-decouverte.png"));
    return fait;
}

// The program as another user can start it. The build's own binary lies in
// the clone, which may be in a folder that only its owner can enter (as any
// clone in root's home is): that user's exec would fail with EACCES. The
// program is self-contained (its resources are compiled in), so a copy in a
// folder of its own that everyone may enter serves; one copy a test program,
// removed when it ends. Empty, with `erreur` set, when the copy fails.
inline QString programmePourTous(QString& erreur)
{
    static std::unique_ptr<QTemporaryDir> dossier;
    static QString copie;
    if (!copie.isEmpty())
        return copie;
    auto d = std::make_unique<QTemporaryDir>(QDir::temp().filePath(QStringLiteral("quelvine-programme-XXXXXX")));
    if (!d->isValid()) {
        erreur = QStringLiteral("dossier temporaire : %1").arg(d->errorString());
        return {};
    }
    const QString chemin = d->filePath(QStringLiteral("quelvine"));
    if (!QFile::copy(QStringLiteral(QUELVINE_PROGRAMME), chemin)) {
        erreur = QStringLiteral("copie de %1 vers %2 impossible").arg(QStringLiteral(QUELVINE_PROGRAMME), chemin);
        return {};
    }
    if (::chmod(QFile::encodeName(d->path()).constData(), 0755) != 0 ||
        ::chmod(QFile::encodeName(chemin).constData(), 0755) != 0) {
        erreur = QStringLiteral("chmod %1 : %2").arg(chemin, QString::fromLocal8Bit(std::strerror(errno)));
        return {};
    }
    dossier = std::move(d);
    copie = chemin;
    return copie;
}

// The program, started on the desktop with these arguments and `maison` as
// its home (its settings inside), as the user `uid` with these groups where
// `uid` is given (the tests then run as root); killed at the end.
class Programme {
public:
    Programme(const QString& maison, const QStringList& arguments, int uid = -1, std::vector<gid_t> groupes = {})
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), maison);
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), maison + QStringLiteral("/.config"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), maison + QStringLiteral("/.local/share"));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), maison + QStringLiteral("/.cache"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        // No print server: the printer dialog lists printing to a file alone.
        env.insert(QStringLiteral("CUPS_SERVER"), maison + QStringLiteral("/pas-de-cups"));
        if (uid >= 0) {
            const QString runtime = maison + QStringLiteral("/.run");
            QDir().mkpath(runtime);
            ::chmod(QFile::encodeName(runtime).constData(), 0700);
            ::chown(QFile::encodeName(runtime).constData(), static_cast<uid_t>(uid), static_cast<gid_t>(uid));
            env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
            // The X server's cookie, readable by that user.
            const QString cookie = qEnvironmentVariable("XAUTHORITY");
            if (!cookie.isEmpty()) {
                const QString sien = maison + QStringLiteral("/.Xauthority");
                QFile::remove(sien);
                QFile::copy(cookie, sien);
                ::chown(QFile::encodeName(sien).constData(), static_cast<uid_t>(uid), static_cast<gid_t>(uid));
                ::chmod(QFile::encodeName(sien).constData(), 0600);
                env.insert(QStringLiteral("XAUTHORITY"), sien);
            }
            const uid_t u = static_cast<uid_t>(uid);
            groupes_ = std::move(groupes);
            processus_.setChildProcessModifier([this, u] {
                if (::setgroups(groupes_.size(), groupes_.data()) != 0 || ::setgid(u) != 0 || ::setuid(u) != 0)
                    ::_exit(97);
            });
            chemin_ = programmePourTous(erreur_);
            if (chemin_.isEmpty())
                return;
        }
        processus_.setProcessEnvironment(env);
        processus_.setWorkingDirectory(maison);
        processus_.setProcessChannelMode(QProcess::ForwardedChannels);
        processus_.start(chemin_, arguments);
        demarre_ = processus_.waitForStarted(delaiAttente());
        if (!demarre_)
            erreur_ = QStringLiteral("%1 : %2").arg(chemin_, processus_.errorString());
    }
    ~Programme()
    {
        processus_.kill();
        processus_.waitForFinished();
    }
    Programme(const Programme&) = delete;
    Programme& operator=(const Programme&) = delete;

    bool demarre() const { return demarre_; }
    // Why it did not start: the program's path and the system's error.
    QString erreur() const { return erreur_; }
    qint64 pid() const { return processus_.processId(); }
    bool enMarche() const { return processus_.state() == QProcess::Running; }
    // Its visible window whose title starts with `titre` (is `titre`, when
    // `exact`), once it shows.
    // A program that did not start, or that ended, has no window to wait for:
    // the wait stops at once and says why.
    QString attendreFenetre(const QString& titre, bool exact = false, int ms = -1) const
    {
        if (!demarre_) {
            ADD_FAILURE() << "the program did not start: " << erreur_.toStdString();
            return {};
        }
        QString trouvee;
        attendre([&] { return !enMarche() || !(trouvee = fenetreDe(pid(), titre, exact)).isEmpty(); }, ms);
        if (trouvee.isEmpty() && !enMarche())
            ADD_FAILURE() << "the program ended (exit code " << processus_.exitCode() << ") before its window « "
                          << titre.toStdString() << " » showed";
        return trouvee;
    }
    QString fenetre(const QString& titre, bool exact = false) const { return fenetreDe(pid(), titre, exact); }

private:
    QProcess processus_;
    std::vector<gid_t> groupes_;
    QString chemin_ = QStringLiteral(QUELVINE_PROGRAMME);
    QString erreur_;
    bool demarre_ = false;
};

} // namespace bureau
