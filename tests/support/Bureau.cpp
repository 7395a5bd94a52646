#include "support/Bureau.h"
#include <gtest/gtest.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include "support/TestSupport.h"

namespace bureau {
namespace {
QString idX(QWidget* fenetre)
{
    return QString::number(static_cast<qulonglong>(fenetre->window()->winId()));
}

pid_t gestionnaire()
{
    bool ok = false;
    const qlonglong pid = qEnvironmentVariable("QUELVINE_GESTIONNAIRE_PID").toLongLong(&ok);
    return ok && pid > 0 ? static_cast<pid_t>(pid) : 0;
}

// One call of a tool: whether it started and answered, its status and what
// it printed.
struct Reponse {
    bool demarre = false, repondu = false;
    int code = -1;
    QString sortie, erreurs;
};

// Runs a tool. A call that has not answered after a while of its own (a third
// of delaiAttente()) is stopped and made again, until delaiAttente() has
// passed: on a loaded machine the X server, the window manager or the tool
// itself may be slow to answer, and a call may hang where another answers.
Reponse lancer(const QString& programme, const QStringList& arguments)
{
    const int total = delaiAttente();
    const int parAppel = std::max(20000, total / 3);
    QElapsedTimer t;
    t.start();
    Reponse r;
    for (;;) {
        QProcess p;
        p.start(programme, arguments);
        if (!p.waitForStarted(parAppel)) {
            // A tool that is missing fails at once; one slow to start is tried again.
            if (p.error() == QProcess::FailedToStart || t.elapsed() + parAppel > total)
                return r;
            p.kill();
            p.waitForFinished();
            continue;
        }
        r.demarre = true;
        // The tool talks to the X server only; our own events wait meanwhile.
        if (p.waitForFinished(parAppel)) {
            r.repondu = true;
            r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
            r.sortie = QString::fromLocal8Bit(p.readAllStandardOutput());
            r.erreurs = QString::fromLocal8Bit(p.readAllStandardError());
            return r;
        }
        p.kill();
        p.waitForFinished();
        if (t.elapsed() + parAppel > total)
            return r;
    }
}

// The numbers of an X property as xprop prints them ("NAME(CARDINAL) = 1, 2").
QList<long> nombresPropriete(QWidget* fenetre, const QString& propriete)
{
    const QString sortie = lancer(QStringLiteral("xprop"), {QStringLiteral("-id"), idX(fenetre), propriete}).sortie;
    QList<long> nombres;
    const qsizetype egal = sortie.indexOf(QLatin1Char('='));
    if (egal < 0)
        return nombres;
    for (const QString& n : sortie.mid(egal + 1).split(QLatin1Char(','), Qt::SkipEmptyParts))
        nombres << n.trimmed().toLong();
    return nombres;
}
// The window manager's process as the system has it: running, sleeping,
// stopped or gone, for the message of a wait that failed.
QString etatGestionnaire()
{
    const pid_t pid = gestionnaire();
    if (pid == 0)
        return QStringLiteral("inconnu");
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("processus %1 terminé").arg(pid);
    // "pid (name) S ...": the state follows the name's closing bracket.
    const QByteArray stat = f.readAll();
    const qsizetype fin = stat.lastIndexOf(')');
    return QStringLiteral("processus %1, état %2")
        .arg(pid)
        .arg(fin >= 0 && fin + 2 < stat.size() ? QString(QLatin1Char(stat[fin + 2])) : QStringLiteral("?"));
}
} // namespace

bool present()
{
    return QGuiApplication::platformName() == QLatin1String("xcb") && gestionnaire() != 0;
}

int delaiAttente()
{
    bool ok = false;
    const int entree = qEnvironmentVariableIntValue("QUELVINE_DELAI_ENTREE", &ok);
    if (!ok || entree <= 0)
        return 60000;
    // A third of the entry's time limit less a margin: a test that waits for
    // something that never comes fails by itself, naming what it waited for,
    // well before ctest stops it.
    return std::max(20000, (entree - 30) * 1000 / 3);
}

bool attendre(const std::function<bool()>& condition, int ms)
{
    if (ms < 0)
        ms = delaiAttente();
    QElapsedTimer t;
    t.start();
    while (!condition()) {
        if (t.elapsed() > ms)
            return condition();
        QTest::qWait(10);
    }
    return true;
}

void patienter(int ms) { QTest::qWait(ms); }

namespace {
int& demandesPerdues()
{
    static int n = 0;
    return n;
}
}

void perdreDemandes(int n) { demandesPerdues() = std::max(0, n); }

bool demander(const std::function<void()>& demande, const std::function<bool()>& fait, int ms)
{
    if (ms < 0)
        ms = delaiAttente();
    QElapsedTimer t;
    t.start();
    int intervalle = 250;
    for (;;) {
        if (demandesPerdues() > 0)
            --demandesPerdues();
        else
            demande();
        const int reste = ms - static_cast<int>(t.elapsed());
        if (attendre(fait, std::clamp(reste, 0, intervalle)))
            return true;
        if (t.elapsed() >= ms)
            return fait();
        intervalle = std::min(2 * intervalle, 2000);
    }
}

bool activer(QWidget* fenetre, int ms)
{
    QPointer<QWidget> f = fenetre;
    return demander([f] { if (f) f->activateWindow(); },
                    [f] { return f && f->isActiveWindow() && activeALEcran(f); }, ms);
}

bool activerX(const QString& id, int ms)
{
    return demander([&id] { essayer(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), id}); },
                    [&id] { return essayer(QStringLiteral("xdotool"), {QStringLiteral("getactivewindow")}) == id; },
                    ms);
}

QString outil(const QString& programme, const QStringList& arguments)
{
    const Reponse r = lancer(programme, arguments);
    if (!r.demarre) {
        ADD_FAILURE() << programme.toStdString() << " ne démarre pas (scripts/setup l'installe)";
        return {};
    }
    if (!r.repondu) {
        ADD_FAILURE() << programme.toStdString() << " " << arguments.join(QLatin1Char(' ')).toStdString()
                      << " ne répond pas en " << delaiAttente() / 1000 << " s";
        return {};
    }
    if (r.code != 0)
        ADD_FAILURE() << programme.toStdString() << " " << arguments.join(QLatin1Char(' ')).toStdString()
                      << " : " << r.erreurs.toStdString();
    return r.sortie;
}

QString essayer(const QString& programme, const QStringList& arguments)
{
    const Reponse r = lancer(programme, arguments);
    return r.repondu && r.code == 0 ? r.sortie.trimmed() : QString();
}

Bords bords(QWidget* fenetre)
{
    const QList<long> n = nombresPropriete(fenetre, QStringLiteral("_NET_FRAME_EXTENTS"));
    Bords b;
    if (n.size() == 4) {
        b.gauche = static_cast<int>(n[0]);
        b.droite = static_cast<int>(n[1]);
        b.haut = static_cast<int>(n[2]);
        b.bas = static_cast<int>(n[3]);
    }
    return b;
}

QRect rectangleClient(QWidget* fenetre)
{
    const QString sortie = outil(QStringLiteral("xwininfo"), {QStringLiteral("-id"), idX(fenetre)});
    auto valeur = [&](const QString& cle) {
        const QRegularExpression re(QRegularExpression::escape(cle) + QStringLiteral(":\\s*(-?\\d+)"));
        const auto m = re.match(sortie);
        return m.hasMatch() ? m.captured(1).toInt() : 0;
    };
    return QRect(valeur(QStringLiteral("Absolute upper-left X")), valeur(QStringLiteral("Absolute upper-left Y")),
                 valeur(QStringLiteral("Width")), valeur(QStringLiteral("Height")));
}

bool visibleALEcran(QWidget* fenetre)
{
    if (!fenetre || !fenetre->window()->testAttribute(Qt::WA_WState_Created))
        return false;
    return lancer(QStringLiteral("xwininfo"), {QStringLiteral("-id"), idX(fenetre)})
        .sortie.contains(QStringLiteral("Map State: IsViewable"));
}

bool attendreCadre(QWidget* w, int ms)
{
    const QPointer<QWidget> fenetre(w);   // the window may be destroyed while it is waited for
    QRect avant;
    int stable = 0;
    QString etat;   // what the last turn saw, told when the wait fails
    const bool encadree = attendre(
        [&] {
            if (!fenetre) {
                etat = QStringLiteral("fenêtre détruite");
                return false;
            }
            const bool visible = visibleALEcran(fenetre);
            const Bords b = visible ? bords(fenetre) : Bords{};
            etat = QStringLiteral("Qt %1, X %2, cadre %3/%4/%5/%6")
                       .arg(fenetre->isVisible() ? QStringLiteral("visible") : QStringLiteral("cachée"),
                            visible ? QStringLiteral("affichée") : QStringLiteral("pas affichée"))
                       .arg(b.gauche)
                       .arg(b.droite)
                       .arg(b.haut)
                       .arg(b.bas);
            if (!visible || b.haut <= 0)
                return false;
            const QRect r = rectangleClient(fenetre);
            etat += QStringLiteral(", place %1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
            stable = r == avant ? stable + 1 : 0;
            avant = r;
            // Unchanged over a few turns: the window manager is done with it.
            return stable >= 3;
        },
        ms);
    if (!encadree)
        std::fprintf(stderr, "fenêtre pas encadrée (%s) : %s ; gestionnaire : %s\n",
                     fenetre ? qPrintable(fenetre->windowTitle()) : "?", qPrintable(etat),
                     qPrintable(etatGestionnaire()));
    return encadree;
}

bool attendreCadreX(const QString& id, int ms)
{
    static const QRegularExpression place(QStringLiteral("(Absolute upper-left [XY]|Width|Height):\\s*-?\\d+"));
    static const QRegularExpression etatX(QStringLiteral("Map State: \\w+"));
    QString avant;
    int stable = 0;
    QString etat;   // what the last turn saw, told when the wait fails
    const bool encadree = attendre(
        [&] {
            const QString info = essayer(QStringLiteral("xwininfo"), {QStringLiteral("-id"), id});
            const QString carte = etatX.match(info).captured();
            etat = carte.isEmpty() ? QStringLiteral("xwininfo sans réponse") : carte;
            if (!info.contains(QStringLiteral("Map State: IsViewable")))
                return false;
            const QString cadre =
                essayer(QStringLiteral("xprop"), {QStringLiteral("-id"), id, QStringLiteral("_NET_FRAME_EXTENTS")});
            etat += QStringLiteral(", ") + (cadre.contains(QLatin1Char('=')) ? cadre : QStringLiteral("pas de cadre"));
            if (!cadre.contains(QLatin1Char('=')))
                return false;
            QString ici;
            for (auto it = place.globalMatch(info); it.hasNext();)
                ici += it.next().captured() + QLatin1Char(';');
            etat += QStringLiteral(", ") + ici;
            stable = ici == avant ? stable + 1 : 0;
            avant = ici;
            // Unchanged over a few turns: the window manager is done with it.
            return stable >= 3;
        },
        ms);
    if (!encadree)
        std::fprintf(stderr, "fenêtre X %s pas encadrée : %s ; gestionnaire : %s\n", qPrintable(id), qPrintable(etat),
                     qPrintable(etatGestionnaire()));
    return encadree;
}

void fermerParLeGestionnaire(QWidget* fenetre)
{
    outil(QStringLiteral("wmctrl"), {QStringLiteral("-i"), QStringLiteral("-c"), idX(fenetre)});
}

Actions actionsPermises(QWidget* fenetre)
{
    const QString sortie =
        outil(QStringLiteral("xprop"), {QStringLiteral("-id"), idX(fenetre), QStringLiteral("_NET_WM_ALLOWED_ACTIONS")});
    Actions a;
    a.fermer = sortie.contains(QStringLiteral("_NET_WM_ACTION_CLOSE"));
    a.reduire = sortie.contains(QStringLiteral("_NET_WM_ACTION_MINIMIZE"));
    a.agrandir = sortie.contains(QStringLiteral("_NET_WM_ACTION_MAXIMIZE"));
    a.pleinEcran = sortie.contains(QStringLiteral("_NET_WM_ACTION_FULLSCREEN"));
    return a;
}

void cliquerEcran(const QPoint& point)
{
    // The pointer is moved, waited for where the X server has it, then
    // clicked. xdotool's own wait (--sync) waits for the pointer to move: made
    // again after a call that did not answer, it finds the pointer already
    // there and waits for ever.
    outil(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(point.x()), QString::number(point.y())});
    const QString ici = QStringLiteral("x:%1 y:%2 ").arg(point.x()).arg(point.y());
    const bool arrive = attendre(
        [&] { return essayer(QStringLiteral("xdotool"), {QStringLiteral("getmouselocation")}).startsWith(ici); });
    EXPECT_TRUE(arrive) << "le pointeur n'arrive pas en " << ici.toStdString();
    outil(QStringLiteral("xdotool"), {QStringLiteral("click"), QStringLiteral("1")});
}

void amenerALaVue(QWidget* widget, const QPoint& point)
{
    // From the innermost scrolling area out: each brings the point into its
    // view, as the user scrolls to it.
    bool defile = false;
    for (QWidget* p = widget->parentWidget(); p; p = p->parentWidget()) {
        auto* zone = qobject_cast<QScrollArea*>(p);
        if (!zone || !zone->widget() || !zone->widget()->isAncestorOf(widget))
            continue;
        const QPoint dansZone = widget->mapTo(zone->widget(), point);
        const QPoint avant = zone->widget()->pos();
        zone->ensureVisible(dansZone.x(), dansZone.y(), 20, 20);
        defile = defile || zone->widget()->pos() != avant;
    }
    // The window drawn again before the click reaches it.
    if (defile)
        patienter(100);
}

void cliquer(QWidget* widget, const QPoint& point)
{
    amenerALaVue(widget, point);
    const QRect client = rectangleClient(widget->window());
    const QPoint dansFenetre = widget->mapTo(widget->window(), point);
    cliquerEcran(client.topLeft() + dansFenetre);
}

void touches(const QString& suite)
{
    outil(QStringLiteral("xdotool"), {QStringLiteral("key"), suite});
}

void suspendreGestionnaire()
{
    if (pid_t p = gestionnaire())
        ::kill(p, SIGSTOP);
}

void reprendreGestionnaire()
{
    if (pid_t p = gestionnaire())
        ::kill(p, SIGCONT);
}

void capture(const QString& nomFichier)
{
    QScreen* ecran = QGuiApplication::primaryScreen();
    if (!ecran)
        return;
    // On a screen of another size than the usual one, the name starts with
    // the size, so that the same test run on several screens keeps each picture.
    QString nom = nomFichier;
    const QString taille = qEnvironmentVariable("QUELVINE_ECRAN");
    if (!taille.isEmpty())
        nom = taille.section(QLatin1Char('x'), 0, 1) + QLatin1Char('-') + nom;
    // The whole desktop, every monitor of it.
    const QRect bureau = ecran->virtualGeometry(), ici = ecran->geometry();
    ecran->grabWindow(0, bureau.x() - ici.x(), bureau.y() - ici.y(), bureau.width(), bureau.height())
        .save(testsupport::outputPath(nom));
}
} // namespace bureau

namespace bureau {
namespace {
// Stops the window manager when the mouse button goes down on the widget. A
// press soon after another one at the same place reaches the widget as a
// double click, in place of a press.
class ArretAuClic : public QObject {
public:
    bool arrete = false;
    bool eventFilter(QObject*, QEvent* event) override
    {
        const bool appui = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
        if (appui && !arrete) {
            suspendreGestionnaire();
            arrete = true;
        }
        return false;
    }
};
} // namespace

void cliquerEnRetard(QWidget* widget, int ms)
{
    // The window manager holds a click on a window until it has seen it
    // (openbox raises and focuses on click): it is stopped when the button
    // reaches the program, so that what the click does (windows shown and
    // hidden) meets a window manager that answers late.
    ArretAuClic arret;
    QPointer<QWidget> garde(widget);
    widget->installEventFilter(&arret);
    cliquer(widget, widget->rect().center());
    const bool vu = attendre([&] { return arret.arrete; });
    patienter(ms);
    reprendreGestionnaire();
    if (garde)
        garde->removeEventFilter(&arret);
    EXPECT_TRUE(vu) << "le clic n'est pas arrivé";
}

QPoint coinClient(QWidget* fenetre) { return rectangleClient(fenetre).topLeft(); }
} // namespace bureau

namespace bureau {
namespace {
// The window ids of a property of the root window ("NAME(WINDOW): window id # 0x1, 0x2").
QList<qulonglong> fenetresRacine(const QString& propriete)
{
    const QString sortie = outil(QStringLiteral("xprop"), {QStringLiteral("-root"), propriete});
    QList<qulonglong> ids;
    static const QRegularExpression hexa(QStringLiteral("0x[0-9a-fA-F]+"));
    for (auto it = hexa.globalMatch(sortie.section(QLatin1Char('#'), 1)); it.hasNext();)
        ids << it.next().captured().toULongLong(nullptr, 16);
    return ids;
}

qulonglong idSiCree(QWidget* fenetre)
{
    if (!fenetre || !fenetre->window()->testAttribute(Qt::WA_WState_Created))
        return 0;
    return static_cast<qulonglong>(fenetre->window()->winId());
}
} // namespace

bool activeALEcran(QWidget* fenetre)
{
    const qulonglong id = idSiCree(fenetre);
    if (id == 0 || fenetresRacine(QStringLiteral("_NET_ACTIVE_WINDOW")).value(0) != id)
        return false;
    // The X server's input focus too: the window manager may name a window
    // active that the keyboard does not reach.
    return outil(QStringLiteral("xdotool"), {QStringLiteral("getwindowfocus")}).trimmed().toULongLong() == id;
}

bool devant(QWidget* dessus, QWidget* dessous)
{
    const qulonglong haut = idSiCree(dessus), bas = idSiCree(dessous);
    const QList<qulonglong> pile = fenetresRacine(QStringLiteral("_NET_CLIENT_LIST_STACKING"));
    const qsizetype h = pile.indexOf(haut), b = pile.indexOf(bas);
    return haut != 0 && bas != 0 && h >= 0 && b >= 0 && h > b;
}
} // namespace bureau

namespace bureau {
QWidget* poserPanneau(int hauteur)
{
    QScreen* ecran = QGuiApplication::primaryScreen();
    if (!ecran)
        return nullptr;
    const QRect tout = ecran->geometry();
    auto* panneau = new QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint);
    panneau->setObjectName(QStringLiteral("panneau"));
    panneau->setAttribute(Qt::WA_X11NetWmWindowTypeDock);
    panneau->setAttribute(Qt::WA_DeleteOnClose);
    panneau->setAutoFillBackground(true);
    QPalette p = panneau->palette();
    p.setColor(QPalette::Window, QColor(40, 60, 90));
    panneau->setPalette(p);
    panneau->setGeometry(tout.left(), tout.bottom() + 1 - hauteur, tout.width(), hauteur);
    panneau->show();
    if (!attendre([&] { return visibleALEcran(panneau); })) {
        delete panneau;
        return nullptr;
    }
    const QString id = QString::number(static_cast<qulonglong>(panneau->winId()));
    // Left, right, top, bottom; then the ends of each strip along its edge.
    outil(QStringLiteral("xprop"),
          {QStringLiteral("-id"), id, QStringLiteral("-f"), QStringLiteral("_NET_WM_STRUT_PARTIAL"), QStringLiteral("32c"),
           QStringLiteral("-set"), QStringLiteral("_NET_WM_STRUT_PARTIAL"),
           QStringLiteral("0,0,0,%1,0,0,0,0,0,0,%2,%3").arg(hauteur).arg(tout.left()).arg(tout.right())});
    outil(QStringLiteral("xprop"), {QStringLiteral("-id"), id, QStringLiteral("-f"), QStringLiteral("_NET_WM_STRUT"),
                                    QStringLiteral("32c"), QStringLiteral("-set"), QStringLiteral("_NET_WM_STRUT"),
                                    QStringLiteral("0,0,0,%1").arg(hauteur)});
    if (!attendre([&] { return ecran->availableGeometry().bottom() == tout.bottom() - hauteur; })) {
        ADD_FAILURE() << "la zone disponible de l'écran ne tient pas compte du panneau";
        delete panneau;
        return nullptr;
    }
    return panneau;
}
} // namespace bureau
