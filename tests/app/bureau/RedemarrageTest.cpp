// The windows open again where the user left them: the program itself, run
// with a home of its own on the test desktop, its word-entry window moved by
// the window manager as a user drags it, quit, then started again.
#include <gtest/gtest.h>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QList>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include "preferences/FichierPreferences.h"
#include "support/Bureau.h"
#include "support/TestSupport.h"

namespace {

// A tool's standard output; an empty text when it fails (xdotool's search
// fails while no window matches yet).
QString sortie(const QString& programme, const QStringList& arguments) { return bureau::essayer(programme, arguments); }

// The visible windows of a process whose title starts with `titre`.
QString fenetre(qint64 pid, const QString& titre)
{
    QString trouvee;
    bureau::attendre([&] {
        const QStringList ids = sortie(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                                                   QStringLiteral("--pid"), QString::number(pid)})
                                    .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        for (const QString& id : ids) {
            if (sortie(QStringLiteral("xdotool"), {QStringLiteral("getwindowname"), id}).startsWith(titre)) {
                trouvee = id;
                return true;
            }
        }
        return false;
    });
    return trouvee;
}

// The numbers xwininfo gives for an X window, by their label (-1 where one is
// missing).
QList<int> xwininfo(const QString& id, std::initializer_list<const char*> cles)
{
    const QString info = sortie(QStringLiteral("xwininfo"), {QStringLiteral("-id"), id});
    QList<int> valeurs;
    for (const char* cle : cles) {
        const auto m = QRegularExpression(QString::fromLatin1(cle) + QStringLiteral(":\\s*(-?\\d+)")).match(info);
        valeurs.append(m.hasMatch() ? m.captured(1).toInt() : -1);
    }
    return valeurs;
}

// The client area's top-left corner of an X window, as the X server has it.
QPoint coin(const QString& id)
{
    const QList<int> v = xwininfo(id, {"Absolute upper-left X", "Absolute upper-left Y"});
    return {v[0], v[1]};
}

// The client area's size of an X window.
QSize taille(const QString& id)
{
    const QList<int> v = xwininfo(id, {"Width", "Height"});
    return {v[0], v[1]};
}

std::string texte(QPoint p) { return QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y()).toStdString(); }

// Starts the program with that home and opens its word-entry window from the
// start window's "Créer une nouvelle grille", as the user does; returns the
// entry window's X id (empty on failure).
QString demarrerJusquALaSaisie(QProcess& programme, const QString& maison)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), maison);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), maison + QStringLiteral("/.config"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    programme.setProcessEnvironment(env);
    programme.setProcessChannelMode(QProcess::ForwardedChannels);
    programme.start(QStringLiteral(QUELVINE_PROGRAMME), {});
    if (!programme.waitForStarted(bureau::delaiAttente())) {
        ADD_FAILURE() << "le programme ne démarre pas";
        return {};
    }
    const QString accueil = fenetre(programme.processId(), QStringLiteral("Accueil"));
    if (accueil.isEmpty()) {
        ADD_FAILURE() << "pas de fenêtre d'accueil";
        return {};
    }
    // Clicked once the window manager has put it in its place.
    if (!bureau::attendreCadreX(accueil)) {
        ADD_FAILURE() << "l'accueil n'est pas encadré";
        return {};
    }
    // The picture button "Créer une nouvelle grille", at (55, 68), 164 pixels wide and high.
    bureau::cliquerEcran(coin(accueil) + QPoint(55 + 82, 68 + 82));
    const QString saisie = fenetre(programme.processId(), QStringLiteral("Sans titre"));
    if (!saisie.isEmpty() && !bureau::attendreCadreX(saisie)) {
        ADD_FAILURE() << "la fenêtre de saisie n'est pas encadrée";
        return {};
    }
    return saisie;
}

void quitter(QProcess& programme, const QString& id)
{
    EXPECT_TRUE(bureau::activerX(id)) << "la fenêtre n'est pas activée";
    bureau::outil(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("ctrl+q")});
    if (!programme.waitForFinished(bureau::delaiAttente())) {
        ADD_FAILURE() << "le programme ne quitte pas";
        programme.kill();
        programme.waitForFinished();
    }
}
} // namespace

namespace {
// Starts the program, moves its word-entry window to `laissee` as a user
// drags it (through the window manager), and quits. Returns the window's
// size (empty on failure).
QSize laisserLaFenetre(const QString& maison, QPoint laissee)
{
    QProcess programme;
    const QString saisie = demarrerJusquALaSaisie(programme, maison);
    if (saisie.isEmpty()) {
        ADD_FAILURE() << "pas de fenêtre de saisie";
        return {};
    }
    const bool deplacee = bureau::demander(
        [&] {
            bureau::outil(QStringLiteral("xdotool"), {QStringLiteral("windowmove"), saisie, QString::number(laissee.x()),
                                                      QString::number(laissee.y())});
        },
        [&] { return coin(saisie) == laissee; });
    EXPECT_TRUE(deplacee) << texte(coin(saisie));
    const QSize t = taille(saisie);
    quitter(programme, saisie);
    return deplacee ? t : QSize();
}

// Starts the program again: its word-entry window opens at `laissee`, where
// a picture of the desktop is taken.
void verifierRetour(const QString& maison, QPoint laissee, const QString& capture)
{
    QProcess programme;
    const QString saisie = demarrerJusquALaSaisie(programme, maison);
    ASSERT_FALSE(saisie.isEmpty()) << "pas de fenêtre de saisie";
    bureau::attendre([&] { return coin(saisie) == laissee; });
    EXPECT_EQ(texte(coin(saisie)), texte(laissee));
    bureau::capture(capture);
    quitter(programme, saisie);
}
} // namespace

TEST(Redemarrage, LaFenetreRevientOuElleAEteLaissee)
{
    ASSERT_TRUE(bureau::present()) << "à lancer par scripts/bureau";
    QTemporaryDir maison;
    ASSERT_TRUE(maison.isValid());
    const QPoint laissee(150, 90);
    ASSERT_TRUE(laisserLaFenetre(maison.path(), laissee).isValid());
    verifierRetour(maison.path(), laissee, QStringLiteral("redemarrage.png"));
}

namespace {
// The frame the window manager has put around an X window.
QMargins cadre(const QString& id)
{
    const QString s = sortie(QStringLiteral("xprop"), {QStringLiteral("-id"), id, QStringLiteral("_NET_FRAME_EXTENTS")});
    const QStringList n = s.section(QLatin1Char('='), 1).split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (n.size() != 4)
        return {};
    return QMargins(n[0].trimmed().toInt(), n[2].trimmed().toInt(), n[1].trimmed().toInt(), n[3].trimmed().toInt());
}

} // namespace

// A window left on a monitor that is gone (its corner beyond today's screen,
// as the preference file holds it) comes back wholly on the screen that is
// there, at the size the user gave it.
TEST(Redemarrage, UneFenetreLaisseeSurUnEcranDisparuRevientEntiere)
{
    ASSERT_TRUE(bureau::present()) << "à lancer par scripts/bureau";
    QTemporaryDir maison;
    ASSERT_TRUE(maison.isValid());
    QProcess premier;
    const QString saisie = demarrerJusquALaSaisie(premier, maison.path());
    ASSERT_FALSE(saisie.isEmpty()) << "pas de fenêtre de saisie";
    quitter(premier, saisie);

    // The preference file written at the quit, its window rectangle moved to
    // the right of this 1600-pixel-wide screen, where a second monitor stood.
    QDirIterator it(maison.path(), {Preferences::kNomFichierPrefs}, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    ASSERT_TRUE(it.hasNext()) << "pas de fichier de préférences";
    const QString chemin = it.next();
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    std::optional<Preferences::Contenu> contenu = Preferences::decoder(f.readAll());
    f.close();
    ASSERT_TRUE(contenu.has_value());
    const struct {
        int gauche, sommet;
    } cas[] = {{2400, 300}, {1650, 1250}, {-1500, 200}};
    for (const auto& c : cas) {
        const std::string nom = texte(QPoint(c.gauche, c.sommet));
        contenu->gaucheFenetre = c.gauche;
        contenu->sommetFenetre = c.sommet;
        contenu->largeurFenetre = 900;
        contenu->hauteurFenetre = 700;
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(Preferences::encoder(*contenu));
        f.close();

        QProcess second;
        const QString deNouveau = demarrerJusquALaSaisie(second, maison.path());
        ASSERT_FALSE(deNouveau.isEmpty()) << nom << " : pas de fenêtre de saisie";
        const QRect ecran(0, 0, 1600, 1200);
        QRect fenetre;
        bureau::attendre(
            [&] {
                fenetre = QRect(coin(deNouveau), taille(deNouveau)).marginsAdded(cadre(deNouveau));
                return ecran.contains(fenetre);
            });
        EXPECT_TRUE(ecran.contains(fenetre)) << nom << " : (" << fenetre.x() << ", " << fenetre.y() << ") "
                                             << fenetre.width() << " x " << fenetre.height();
        // The width the user gave it (the menu bar adds to the height).
        EXPECT_EQ(taille(deNouveau).width(), 900) << nom;
        if (c.gauche == 2400)
            bureau::capture(QStringLiteral("redemarrage-ecran-disparu.png"));
        quitter(second, deNouveau);
    }
}

namespace {
// Cuts the desktop's screen into the monitors given, named `noms` (xrandr's
// monitors, as a desk's monitors side by side), and waits until the X server
// lists them.
bool poserMoniteurs(const QList<QRect>& moniteurs, const QStringList& noms)
{
    // The monitors of an earlier call go first (the X server's own monitor of
    // the whole screen cannot be deleted, and goes when one is set on its output).
    const QString liste = sortie(QStringLiteral("xrandr"), {QStringLiteral("--listmonitors")});
    static const QRegularExpression nomMoniteur(QStringLiteral("^\\s*\\d+:\\s+[+*]*(\\S+)"),
                                                QRegularExpression::MultilineOption);
    for (auto it = nomMoniteur.globalMatch(liste); it.hasNext();) {
        const QString nom = it.next().captured(1);
        sortie(QStringLiteral("xrandr"), {QStringLiteral("--delmonitor"), nom});
    }
    for (qsizetype i = 0; i < moniteurs.size(); ++i) {
        const QRect& m = moniteurs[i];
        // Sizes in millimetres too (about 96 dots per inch).
        const QString geometrie = QStringLiteral("%1/%2x%3/%4+%5+%6")
                                      .arg(m.width())
                                      .arg(m.width() * 254 / 960)
                                      .arg(m.height())
                                      .arg(m.height() * 254 / 960)
                                      .arg(m.x())
                                      .arg(m.y());
        bureau::outil(QStringLiteral("xrandr"), {QStringLiteral("--setmonitor"), noms[i], geometrie,
                                                 i == 0 ? QStringLiteral("screen") : QStringLiteral("none")});
    }
    return bureau::attendre([&] {
        const QString l = sortie(QStringLiteral("xrandr"), {QStringLiteral("--listmonitors")});
        return l.startsWith(QStringLiteral("Monitors: %1").arg(moniteurs.size()));
    });
}

QRect fenetreEncadree(const QString& id) { return QRect(coin(id), taille(id)).marginsAdded(cadre(id)); }

std::string texte(const QRect& r)
{
    return QStringLiteral("(%1, %2) %3 x %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
}
} // namespace

// On a desk with two monitors side by side, a window left on the second one
// opens there again at the next start; once that monitor is gone, it comes
// back wholly on the one that is left; and after a run without it, quit
// without the window being touched, the window opens on the second monitor
// again once that monitor is back: the corner the window had to take on the
// first is never stored as the user's. Run on a desktop whose screen holds
// both monitors (3200 x 1200).
TEST(DeuxEcrans, DISABLED_LaFenetreRevientSurLEcranOuElleAEteLaissee)
{
    ASSERT_TRUE(bureau::present()) << "à lancer par scripts/bureau";
    ASSERT_GE(QGuiApplication::primaryScreen()->virtualGeometry().width(), 3200) << "à lancer sur un écran de 3200 x 1200";
    const QRect gauche(0, 0, 1600, 1200), droite(1600, 0, 1600, 1200);
    ASSERT_TRUE(poserMoniteurs({gauche, droite}, {QStringLiteral("GAUCHE"), QStringLiteral("DROITE")}));
    QTemporaryDir maison;
    ASSERT_TRUE(maison.isValid());
    const QPoint laissee(1900, 150);
    const QSize tailleLaissee = laisserLaFenetre(maison.path(), laissee);
    ASSERT_TRUE(tailleLaissee.isValid());
    // The second monitor is still there: the window opens on it, where it was.
    verifierRetour(maison.path(), laissee, QStringLiteral("deux-ecrans.png"));

    // The second monitor is gone: wholly on the first, at the size it had.
    ASSERT_TRUE(poserMoniteurs({gauche}, {QStringLiteral("GAUCHE")}));
    QProcess troisieme;
    const QString seule = demarrerJusquALaSaisie(troisieme, maison.path());
    ASSERT_FALSE(seule.isEmpty()) << "pas de fenêtre de saisie";
    QRect r;
    bureau::attendre(
        [&] {
            r = fenetreEncadree(seule);
            return gauche.contains(r);
        });
    EXPECT_TRUE(gauche.contains(r)) << texte(r);
    EXPECT_EQ(taille(seule), tailleLaissee);
    bureau::capture(QStringLiteral("deux-ecrans-un-seul-reste.png"));
    quitter(troisieme, seule);

    // The second monitor plugged in again: the window is back where the user
    // left it.
    ASSERT_TRUE(poserMoniteurs({gauche, droite}, {QStringLiteral("GAUCHE"), QStringLiteral("DROITE")}));
    verifierRetour(maison.path(), laissee, QStringLiteral("deux-ecrans-de-retour.png"));
}
