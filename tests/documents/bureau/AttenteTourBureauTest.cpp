// The program itself saving a document that another program holds open and
// locked (a shared lock through a descriptor open for reading only), on a real desktop: while the save waits its turn, its
// dialog shows, the word-entry window repaints what a window laid over it and
// taken away uncovered, and a click on « Annuler » ends the save with the
// file as it was and the document still changed; once the other program
// lets go, Ctrl+S saves it.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QWidget>
#include "support/Bureau.h"
#include "support/ExemplesDocuments.h"
#include "support/PannesEcriture.h"
#include "support/TestSupport.h"
#include "support/VerrouAutreProgramme.h"

namespace {

// The visible windows of a process whose title starts with `titre` (empty
// when there is none yet).
QString fenetreDe(qint64 pid, const QString& titre)
{
    const QStringList ids = bureau::essayer(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                                                        QStringLiteral("--pid"), QString::number(pid)})
                                .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString& id : ids)
        if (bureau::essayer(QStringLiteral("xdotool"), {QStringLiteral("getwindowname"), id}).startsWith(titre))
            return id;
    return {};
}

QString attendreFenetre(qint64 pid, const QString& titre)
{
    QString trouvee;
    bureau::attendre([&] { return !(trouvee = fenetreDe(pid, titre)).isEmpty(); });
    return trouvee;
}

// The client area of an X window on the screen.
QRect rectangle(const QString& id)
{
    const QString info = bureau::essayer(QStringLiteral("xwininfo"), {QStringLiteral("-id"), id});
    QList<int> v;
    for (const char* cle : {"Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"}) {
        const auto m = QRegularExpression(QString::fromLatin1(cle) + QStringLiteral(":\\s*(-?\\d+)")).match(info);
        v.append(m.hasMatch() ? m.captured(1).toInt() : -1);
    }
    return QRect(v[0], v[1], v[2], v[3]);
}

// What the screen shows in that rectangle.
QImage ecran(const QRect& r)
{
    QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->grabWindow(0, r.x(), r.y(), r.width(), r.height()).toImage().convertToFormat(QImage::Format_RGB32)
             : QImage();
}

// The pixels of that colour in a picture, every fourth one looked at.
int pixelsDeCouleur(const QImage& image, QRgb couleur)
{
    int n = 0;
    for (int y = 0; y < image.height(); y += 4)
        for (int x = 0; x < image.width(); x += 4)
            n += (image.pixel(x, y) & 0xffffff) == (couleur & 0xffffff);
    return n;
}

} // namespace

TEST(AttenteTourBureau, TheWindowRepaintsAndCancelsWhileASaveWaitsForAnotherProgramsLock)
{
    ASSERT_TRUE(bureau::present()) << "à lancer par scripts/bureau";
    QTemporaryDir maison;
    ASSERT_TRUE(maison.isValid());
    const QString fichier = QDir(maison.path()).filePath(QStringLiteral("classe.Kz1"));
    exemples::etatListe();
    ASSERT_TRUE(pannes::ecrire(fichier, exemples::octetsDuType(QStringLiteral("Type1"))));
    const QByteArray avant = pannes::lire(fichier);

    // The program, with the document named on its command line.
    QProcess programme;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), maison.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), maison.path() + QStringLiteral("/.config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), maison.path() + QStringLiteral("/.local/share"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    programme.setProcessEnvironment(env);
    programme.setProcessChannelMode(QProcess::ForwardedChannels);
    programme.start(QStringLiteral(QUELVINE_PROGRAMME), {fichier});
    ASSERT_TRUE(programme.waitForStarted(bureau::delaiAttente()));
    struct Fin {
        QProcess& p;
        ~Fin()
        {
            p.kill();
            p.waitForFinished();
        }
    } fin{programme};
    const qint64 pid = programme.processId();
    const QString saisie = attendreFenetre(pid, QStringLiteral("classe"));
    ASSERT_FALSE(saisie.isEmpty()) << "pas de fenêtre de saisie";
    ASSERT_TRUE(bureau::attendreCadreX(saisie));
    const QRect client = rectangle(saisie);

    // A word typed into the text field: the document is changed.
    bureau::cliquerEcran(client.topLeft() + QPoint(150, 250));
    bureau::touches(QStringLiteral("ctrl+End"));
    bureau::outil(QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral(" lune")});

    // Another program holds the document, as a colleague's that reads it.
    testsupport::VerrouAutreProgramme autre(fichier, LOCK_SH);
    ASSERT_TRUE(autre.tenu()) << autre.probleme.toStdString();

    ASSERT_TRUE(bureau::activerX(saisie)) << "the word entry is not made active";
    bureau::touches(QStringLiteral("ctrl+s"));
    const QString attente = attendreFenetre(pid, QStringLiteral("Enregistrement en attente"));
    bureau::capture(QStringLiteral("attente-verrou-dialogue.png"));
    ASSERT_FALSE(attente.isEmpty()) << "no dialog while the save waits";
    ASSERT_TRUE(bureau::attendreCadreX(attente));

    // A window laid over the word-entry window, then taken away: what it
    // covered is painted again.
    const QRgb magenta = qRgb(255, 0, 255);
    {
        QWidget voile(nullptr, Qt::X11BypassWindowManagerHint | Qt::FramelessWindowHint | Qt::Tool);
        voile.setAutoFillBackground(true);
        QPalette p = voile.palette();
        p.setColor(QPalette::Window, QColor(magenta));
        voile.setPalette(p);
        voile.setGeometry(client);
        voile.show();
        ASSERT_TRUE(bureau::attendre([&] { return pixelsDeCouleur(ecran(client), magenta) > 100; }));
        bureau::capture(QStringLiteral("attente-verrou-recouverte.png"));
    }
    const bool repeinte = bureau::attendre([&] { return pixelsDeCouleur(ecran(client), magenta) == 0; });
    bureau::capture(QStringLiteral("attente-verrou-decouverte.png"));
    EXPECT_TRUE(repeinte) << "the word-entry window keeps the picture of the window that covered it";
    EXPECT_FALSE(fenetreDe(pid, QStringLiteral("Enregistrement en attente")).isEmpty());

    // « Annuler », at the bottom right of the dialog.
    const QRect r = rectangle(attente);
    bureau::cliquerEcran(r.bottomRight() - QPoint(40, 20));
    EXPECT_TRUE(bureau::attendre([&] { return fenetreDe(pid, QStringLiteral("Enregistrement en attente")).isEmpty(); }))
        << "the dialog stays after « Annuler »";
    bureau::capture(QStringLiteral("attente-verrou-annulee.png"));
    EXPECT_EQ(pannes::lire(fichier), avant) << "the document was written";
    EXPECT_EQ(programme.state(), QProcess::Running);

    // The other program lets go: the document, still changed, is saved.
    autre.lacher();
    ASSERT_TRUE(bureau::activerX(saisie)) << "the word entry is not made active";
    bureau::touches(QStringLiteral("ctrl+s"));
    EXPECT_TRUE(bureau::attendre([&] { return pannes::lire(fichier) != avant; })) << "the document was not saved";
    EXPECT_TRUE(pannes::lire(fichier).contains("arbre lune"));
}
