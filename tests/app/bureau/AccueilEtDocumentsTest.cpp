// The start window beside the documents it opens, on a desktop with a window
// manager: the document's window comes in front of it, and whichever of the
// two the user clicks or activates comes forward; the start window's close
// box closes it alone while a document window is open, and quits otherwise.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QPointer>
#include <QTemporaryDir>
#include <QToolButton>
#include <functional>
#include "app/Services.h"
#include "app/ui/FenetrePrincipale.h"
#include "crossword/ui/FntrPlacementMotCroise.h"
#include "entry/ui/FntrEntreeMots.h"
#include "quelvine/ui/FntrPlacementQuelvine.h"
#include "support/Bureau.h"
#include "support/EtatFenetres.h"
#include "support/ExemplesDocuments.h"
#include "support/SeanceFenetres.h"

namespace {

// A file that the start window's open command is given, and the window that
// shows what it holds.
struct Document {
    const char* nom;
    const char* fichier;
    std::function<QByteArray()> octets;
    std::function<FenetrePrincipale*()> fenetre;  // nullptr while it is not open
};

template <class F>
FenetrePrincipale* siOuverte()
{
    return F::exists() ? F::instance() : nullptr;
}

std::vector<Document> documents()
{
    return {
        {"Quelvine", "grille.Kz2",
         [] {
             exemples::etatQuelvine();
             return exemples::octetsDuType(QStringLiteral("Type2"));
         },
         &siOuverte<FntrPlacementQuelvine>},
        {"MotCroise", "mots-croises.Kz3",
         [] {
             exemples::etatMotCroise();
             return exemples::octetsDuType(QStringLiteral("Type3"));
         },
         &siOuverte<FntrPlacementMotCroise>},
        {"Texte", "mots.txt",
         [] { return seance::texteMots().toUtf8(); },
         &siOuverte<FntrEntreeMots>},
    };
}

// The window manager's activation, as `wmctrl -a` or a task bar asks for it,
// asked again until `fait` holds.
bool activer(QWidget* w, const std::function<bool()>& fait)
{
    return bureau::demander(
        [w] {
            bureau::outil(QStringLiteral("wmctrl"), {QStringLiteral("-i"), QStringLiteral("-a"),
                                                     QString::number(static_cast<qulonglong>(w->winId()))});
        },
        fait);
}

// The window's frame on the screen.
QRect cadre(QWidget* w)
{
    const bureau::Bords b = bureau::bords(w);
    return bureau::rectangleClient(w).adjusted(-b.gauche, -b.haut, b.droite, b.bas);
}

// A point of the window's title bar that the other window does not cover,
// where the user clicks to bring it forward.
QPoint titreDegage(QWidget* w, QWidget* autre)
{
    const QRect c = cadre(w);
    const QRect a = cadre(autre);
    const int y = c.top() + bureau::bords(w).haut / 2;
    for (int x = c.left() + 40; x < c.right() - 40; x += 10)
        if (!a.contains(QPoint(x, y)))
            return {x, y};
    return {};
}

class AccueilEtDocuments : public ::testing::TestWithParam<size_t> {
public:
    void SetUp() override
    {
        ASSERT_TRUE(bureau::present()) << "à lancer par scripts/bureau";
        ASSERT_TRUE(dossier.isValid());
    }
    void TearDown() override
    {
        setFinBoucle({});
        Dialogs::setResponder({});
        testsupport::fermerUneAUne();
    }

    // The start window on the screen, the document written, its open dialog
    // answered with it; the start window's "Ouvrir un fichier Quelvine"
    // clicked. Returns the document's window once it is framed.
    FenetrePrincipale* ouvrirDepuisLAccueil(const Document& d)
    {
        chemin = dossier.filePath(QLatin1String(d.fichier));
        const QByteArray octets = d.octets();
        seance::demarrer();
        testsupport::demarrerFenetres();
        // The windows where start-up puts them on this screen: the start
        // window over the middle of the document's.
        Services::GaucheFenetre = 300;
        Services::SommetFenetre = 265;
        QFile f(chemin);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(octets);
        f.close();
        seance::repondreNon(nullptr, &chemin);
        accueil = FntrAccueil_old::instance();
        EXPECT_TRUE(bureau::attendreCadre(accueil)) << "accueil pas encadré";
        bureau::cliquer(accueil->BevelButton2, accueil->BevelButton2->rect().center());
        FenetrePrincipale* w = nullptr;
        EXPECT_TRUE(bureau::attendre([&] {
            w = d.fenetre();
            return w && w->isVisible();
        })) << d.nom << " : pas de fenêtre pour le document";
        if (w) {
            EXPECT_TRUE(bureau::attendreCadre(w)) << d.nom << " : pas encadrée";
        }
        return w;
    }

    QTemporaryDir dossier;
    QString chemin;
    QPointer<FntrAccueil_old> accueil;
};

} // namespace

// The window of the document opened from the start window comes in front of
// it; afterwards each window that the user activates or clicks comes in front
// of the other, the start window included.
TEST_P(AccueilEtDocuments, LaFenetreActiveOuCliqueeVientDevant)
{
    const Document d = documents().at(GetParam());
    QPointer<FenetrePrincipale> w = ouvrirDepuisLAccueil(d);
    ASSERT_TRUE(w);
    ASSERT_TRUE(accueil) << "l'accueil reste ouvert après sa commande";
    ASSERT_TRUE(accueil->isVisible());
    EXPECT_TRUE(bureau::attendre([&] { return bureau::devant(w, accueil); }))
        << d.nom << " : l'accueil cache le document qu'il a ouvert";
    bureau::capture(QStringLiteral("accueil-et-%1.png").arg(QLatin1String(d.nom)));

    // The start window activated comes forward...
    EXPECT_TRUE(activer(accueil, [&] { return bureau::devant(accueil, w); })) << d.nom;
    // ...and the document's window, activated in turn, goes in front of it.
    EXPECT_TRUE(activer(w, [&] { return bureau::devant(w, accueil) && bureau::activeALEcran(w); }))
        << d.nom << " : wmctrl -a n'amène pas le document devant l'accueil";

    // A real click on the title bar of each in turn.
    ASSERT_TRUE(activer(accueil, [&] { return bureau::devant(accueil, w); })) << d.nom;
    const QPoint titre = titreDegage(w, accueil);
    ASSERT_FALSE(titre.isNull()) << d.nom << " : la barre de titre est toute couverte";
    bureau::cliquerEcran(titre);
    EXPECT_TRUE(bureau::attendre([&] { return bureau::devant(w, accueil); }))
        << d.nom << " : un clic n'amène pas le document devant l'accueil";
    bureau::capture(QStringLiteral("accueil-et-%1-clic.png").arg(QLatin1String(d.nom)));
}

// The start window's close box, while a document window is open, closes the
// start window alone: the document window stays as it is, unchanged documents
// included, and the program goes on. Closing the document window then brings
// the start window back.
TEST_P(AccueilEtDocuments, LaCaseDeFermetureDeLAccueilLaisseLeDocument)
{
    const Document d = documents().at(GetParam());
    QPointer<FenetrePrincipale> w = ouvrirDepuisLAccueil(d);
    ASSERT_TRUE(w);
    ASSERT_TRUE(accueil);
    bool quitte = false;
    setFinBoucle([&] { quitte = true; });
    QStringList questions;
    seance::repondreNon(&questions, &chemin);

    bureau::fermerParLeGestionnaire(accueil);
    EXPECT_TRUE(bureau::attendre([&] { return !FntrAccueil_old::exists(); })) << d.nom << " : l'accueil reste";
    bureau::patienter(300);
    EXPECT_FALSE(quitte) << d.nom << " : le programme a quitté";
    ASSERT_TRUE(w) << d.nom << " : la fenêtre du document a été fermée";
    EXPECT_TRUE(w->isVisible()) << d.nom;
    EXPECT_TRUE(questions.isEmpty()) << questions.join(QLatin1Char('|')).toStdString();
    bureau::capture(QStringLiteral("accueil-ferme-%1.png").arg(QLatin1String(d.nom)));

    // The document's own close box: the start window comes back.
    bureau::fermerParLeGestionnaire(w);
    EXPECT_TRUE(bureau::attendre([] { return FntrAccueil_old::exists() && FntrAccueil_old::instance()->isVisible(); }))
        << d.nom << " : l'accueil ne revient pas";
    EXPECT_FALSE(quitte) << d.nom;
}

INSTANTIATE_TEST_SUITE_P(Bureau, AccueilEtDocuments, ::testing::Range<size_t>(0, documents().size()),
                         [](const ::testing::TestParamInfo<size_t>& i) { return std::string(documents().at(i.param).nom); });

namespace {
// A tool's standard output; an empty text when it fails.
QString sortie(const QString& programme, const QStringList& arguments) { return bureau::essayer(programme, arguments); }

// The windows of the desktop from the bottom to the top, as the window
// manager stacks them.
QList<qulonglong> pile()
{
    QList<qulonglong> ids;
    static const QRegularExpression hexa(QStringLiteral("0x[0-9a-fA-F]+"));
    const QString s = sortie(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING")});
    for (auto it = hexa.globalMatch(s.section(QLatin1Char('#'), 1)); it.hasNext();)
        ids << it.next().captured().toULongLong(nullptr, 16);
    return ids;
}

// The visible window of a process whose title starts with `titre` (0 when
// there is none).
qulonglong fenetreDuProgramme(qint64 pid, const QString& titre)
{
    const QStringList ids = sortie(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                                               QStringLiteral("--pid"), QString::number(pid)})
                                .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString& id : ids)
        if (sortie(QStringLiteral("xdotool"), {QStringLiteral("getwindowname"), id}).startsWith(titre))
            return id.toULongLong();
    return 0;
}
} // namespace

// A Quelvine grid named on the command line, whose picture cannot be found:
// while the program says so, the start window, still open, hides neither the
// grid's window nor the message, even when it is activated; once the message
// is answered, the grid's window takes the start window's place.
TEST(AccueilEtLigneDeCommande, LeDocumentNEstPasCacheParLAccueil)
{
    ASSERT_TRUE(bureau::present()) << "à lancer par scripts/bureau";
    QTemporaryDir maison;
    ASSERT_TRUE(maison.isValid());
    const QString chemin = QDir(maison.path()).filePath(QStringLiteral("grille.Kz2"));
    {
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(exemples::quelvineAvecImage("Mac", QDir(maison.path()).filePath(QStringLiteral("absente.png")).toLatin1(),
                                            "absente.png"));
    }
    testsupport::resetSharedState();
    QProcess programme;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), maison.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), maison.path() + QStringLiteral("/.config"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    programme.setProcessEnvironment(env);
    programme.setProcessChannelMode(QProcess::ForwardedChannels);
    programme.start(QStringLiteral(QUELVINE_PROGRAMME), {chemin});
    ASSERT_TRUE(programme.waitForStarted(bureau::delaiAttente()));

    // The grid's window and the message about its picture (titled after the
    // program), on the screen together.
    qulonglong grille = 0, message = 0;
    const bool vus = bureau::attendre(
        [&] {
            const QStringList ids = sortie(QStringLiteral("xdotool"),
                                           {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                            QStringLiteral("--pid"), QString::number(programme.processId())})
                                        .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            grille = message = 0;
            for (const QString& id : ids) {
                const QString type = sortie(QStringLiteral("xprop"), {QStringLiteral("-id"), id,
                                                                      QStringLiteral("_NET_WM_WINDOW_TYPE")});
                const QString titre = sortie(QStringLiteral("xdotool"), {QStringLiteral("getwindowname"), id});
                if (titre.startsWith(QStringLiteral("Accueil")))
                    continue;
                // The grid's window by its title: the word-entry window, titled
                // after the file without its extension, shows for a moment
                // while the document opens.
                if (type.contains(QStringLiteral("_NET_WM_WINDOW_TYPE_DIALOG")))
                    message = id.toULongLong();
                else if (titre.startsWith(QStringLiteral("grille.Kz2")))
                    grille = id.toULongLong();
            }
            return grille != 0 && message != 0;
        });
    ASSERT_TRUE(vus) << "ni la grille ni le message";
    bureau::patienter(500);
    const qulonglong accueil = fenetreDuProgramme(programme.processId(), QStringLiteral("Accueil"));
    bureau::capture(QStringLiteral("accueil-ligne-de-commande.png"));
    if (accueil != 0) {
        const QList<qulonglong> p = pile();
        EXPECT_GT(p.indexOf(grille), p.indexOf(accueil)) << "l'accueil cache la grille";
        EXPECT_GT(p.indexOf(message), p.indexOf(accueil)) << "l'accueil cache le message";
        auto wmctrl = [](qulonglong id) {
            return [id] {
                sortie(QStringLiteral("wmctrl"), {QStringLiteral("-i"), QStringLiteral("-a"), QString::number(id)});
            };
        };
        auto devantDe = [](qulonglong dessus, qulonglong dessous) {
            return [dessus, dessous] {
                const QList<qulonglong> q = pile();
                return q.indexOf(dessus) > q.indexOf(dessous);
            };
        };
        // The start window activated while the message waits for its answer:
        // the activation goes to the message, which stays in front of it with
        // the grid's window, where the user can read and answer it.
        wmctrl(accueil)();
        bureau::patienter(800);
        EXPECT_TRUE(devantDe(message, accueil)()) << "l'accueil activé cache le message";
        EXPECT_TRUE(devantDe(grille, accueil)()) << "l'accueil activé cache la grille";
        bureau::capture(QStringLiteral("accueil-active-pendant-le-message.png"));
        EXPECT_TRUE(bureau::demander(wmctrl(grille), devantDe(grille, accueil)))
            << "wmctrl -a n'amène pas la grille devant l'accueil";
        // The message answered, the grid's window replaces the start window.
        ASSERT_TRUE(bureau::activerX(QString::number(message))) << "le message ne devient pas actif";
        bureau::touches(QStringLiteral("Return"));
        EXPECT_TRUE(bureau::attendre([&] {
            const QList<qulonglong> q = pile();
            return !q.contains(message) && !q.contains(accueil) && q.contains(grille);
        })) << "après le message, l'accueil reste ou la grille s'en va";
    }
    programme.kill();
    programme.waitForFinished();
}
