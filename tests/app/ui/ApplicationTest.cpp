/*
 * Starts and stops the application object against an invented desktop and checks the result
 * through the Services globals, the files written to a temporary folder and the routes that
 * documents take. The fixture returns the process-wide state to zero, points the preferences at
 * its own folder and installs an observer that records a destination and path for a routed
 * document. A test then calls Open with a fixed environment, drives OpenDocument, Close or the
 * quit function, and reads the globals back. Because that state is shared by the whole process,
 * hooks and windows have to be cleared before the next test runs.
 */
#include <gtest/gtest.h>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileOpenEvent>
#include <QTemporaryDir>
#include <QTest>
#include "app/Services.h"
#include "app/ui/Application.h"
#include "app/ui/FenetrePrincipale.h"
#include "auxiliary/ui/FntrAccueil_old.h"
#include "documents/Routage.h"
#include "platform/ecriture/FichierAtomique.h"
#include "preferences/FichierPreferences.h"
#include "support/TestSupport.h"

namespace {

using Documents::Destination;

// Asks exists() first because instance() would build a start window just to close it. The deferred
// deletions are then flushed by hand: without a running event loop, the closed window could linger
// into the next test.
void fermerAccueil()
{
    if (FntrAccueil_old::exists())
        FntrAccueil_old::instance()->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Fixes what start-up would otherwise take from the machine: screen size, font families, font
// substitution and random seed. Helvetica is missing from the families and has a substitute,
// Nimbus Sans, which is why the tests expect that name as the grid font; Times is in the list and
// is kept as it stands.
EnvironnementDemarrage fauxBureau(QSize ecran = QSize(1440, 875))
{
    EnvironnementDemarrage env;
    env.ecranDisponible = ecran;
    env.polices = {QStringLiteral("DejaVu Sans"), QStringLiteral("Times")};
    env.substitut = [](const QString& nom) {
        return nom == QLatin1String("Helvetica") ? QStringLiteral("Nimbus Sans") : QString();
    };
    env.graine = 42;
    return env;
}

// GoogleTest builds a new fixture for each test, so the folder, the recorded routes and the hook
// start empty. The observer appends the route before it calls apresRoutage, so a hook can already
// rely on the new entry and runs while OpenDocument is still under way.
class Application : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dossier.isValid());
        testsupport::resetSharedState();
        // Has to come before Open, so that a value found afterwards was set by start-up and is not
        // left from an earlier test.
        Services::reinitialiserEtat();  // before start-up every global is at its zero value
        Preferences::setDossierUtilisateur(dossier.path());
        Documents::setObservateur([this](Destination d, const QString& chemin) {
            routes.append({d, chemin});
            if (apresRoutage)
                apresRoutage();
        });
    }
    void TearDown() override
    {
        // The observer captures this fixture, and hooks set by tests capture their local variables
        // by reference; left installed, they would be called after those objects are gone.
        Documents::setObservateur({});
        Services::setLancerJeuAuDemarrage({});
        Preferences::setDossierUtilisateur(QString());
        Preferences::setDialogueMiseEnPage({});
        setAvantQuitter({});
        fermerAccueil();
        testsupport::resetSharedState();
    }
    QString prefs() const { return QDir(dossier.path()).filePath(Preferences::kNomFichierPrefs); }
    QString impression() const { return QDir(dossier.path()).filePath(Preferences::kNomFichierImpression); }

    QTemporaryDir dossier;
    QList<std::pair<Destination, QString>> routes;
    std::function<void()> apresRoutage;
};

} // namespace

// The number joins the three parts as decimal digits: 3, 3, 1 gives 331. The text keeps parts of
// several digits whole, as 10.0.12 shows.
TEST(Version, TextAndNumber)
{
    EXPECT_EQ(Services::texteVersion(3, 3, 1), QStringLiteral("3.3.1"));
    EXPECT_EQ(Services::numeroVersion(3, 3, 1), 331);
    EXPECT_EQ(Services::texteVersion(10, 0, 12), QStringLiteral("10.0.12"));
    EXPECT_TRUE(Quelvine3::BuildDate().isValid());
}

// Covers a first start, with neither file in the folder. The window corner follows from the 1440
// by 875 screen and the 1000 by 750 window: (1440 - 1000) / 2 = 220 across, and (875 - 750) / 2 +
// 40 = 102 down, the half pixel being dropped.
TEST_F(Application, StartUpValues)
{
    Quelvine3 app;
    EXPECT_EQ(Quelvine3::App(), &app);
    app.Open(fauxBureau());
    using namespace Services;
    // The table must be built after Open, since a QVariant copies the global's value when its row
    // is constructed. The name is there to tell which row failed.
    const struct {
        const char* nom;
        QVariant valeur, attendue;
    } valeurs[] = {
        {"DemarrageApplication", DemarrageApplication, false},
        {"CouleurCases", CouleurCases, QColor(255, 236, 141)},
        {"CoulCasesPrefs", CoulCasesPrefs, QColor(255, 236, 141)},
        {"CouleurNumHoriz", CouleurNumHoriz, QColor(255, 0, 0)},
        {"CoulNumHPrefs", CoulNumHPrefs, QColor(255, 0, 0)},
        {"CouleurNumVert", CouleurNumVert, QColor(0, 0, 255)},
        {"CoulNumVPrefs", CoulNumVPrefs, QColor(0, 0, 255)},
        {"CouleurMotMyst", CouleurMotMyst, QColor(166, 238, 164)},
        {"CoulMoMyPrefs", CoulMoMyPrefs, QColor(166, 238, 164)},
        {"TaillePoliceListe", TaillePoliceListe, 12},
        {"Voir10Etapes", Voir10Etapes, true},
        {"TypeAccents", TypeAccents, 0},
        {"OmbrePortee", OmbrePortee, true},
        {"NumColonne", NumColonne, 2},
        {"NePasQuitter", NePasQuitter, false},
        {"NumerationMCr", NumerationMCr, 1},
        {"MenuQuViH", MenuQuViH, 16},
        {"MenuQuViV", MenuQuViV, 16},
        {"MenuMoCrH", MenuMoCrH, 21},
        {"MenuMoCrV", MenuMoCrV, 21},
        {"NbCasesHoriz", NbCasesHoriz, 16},
        {"NbCasesVert", NbCasesVert, 16},
        {"TronquerLigne", TronquerLigne, true},
        {"LargeurFenetre", LargeurFenetre, 1000},
        {"HauteurFenetre", HauteurFenetre, 750},
        {"GaucheFenetre", GaucheFenetre, 220},
        {"SommetFenetre", SommetFenetre, 102},
        {"NomVersion", NomVersion, QStringLiteral("3.3.1")},
        {"NumeroVersion", NumeroVersion, 331},
        {"PoliceGrille", PoliceGrille, QStringLiteral("Nimbus Sans")},
        {"PoliceGrillePrefs", PoliceGrillePrefs, QStringLiteral("Nimbus Sans")},
        {"PoliceTexte", PoliceTexte, QStringLiteral("Times")},
        {"PoliceTextePrefs", PoliceTextePrefs, QStringLiteral("Times")},
        {"FntrDemarrage", FntrDemarrage, 0},
        {"PremierDemarrage", PremierDemarrage, true},
        {"PrefsFolder", PrefsFolder, dossier.path()},
    };
    for (const auto& v : valeurs)
        EXPECT_EQ(v.valeur, v.attendue) << v.nom;
    EXPECT_EQ(FormatDePage.toSettingsString(), PageSetup().toSettingsString());
    // The shared random source is seeded from the environment.
    Random meme(42);
    // Comparing draws from a second generator with the same seed also shows that start-up itself
    // took no number from the shared one; a single earlier draw would shift the sequence.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(NombreAuHasard.inRange(1, 1000000), meme.inRange(1, 1000000));
    // The start window is on the screen.
    ASSERT_TRUE(FntrAccueil_old::exists());
    EXPECT_TRUE(FntrAccueil_old::instance()->isVisible());
    EXPECT_TRUE(app.estOuvert());
}

// The screen is smaller than the window, and the corner is not clamped: (900 - 1000) / 2 = -50
// puts the left edge off the screen.
TEST_F(Application, StartUpRectangleFollowsTheScreen)
{
    Quelvine3 app;
    app.Open(fauxBureau(QSize(900, 700)));
    EXPECT_EQ(Services::GaucheFenetre, -50);
    EXPECT_EQ(Services::SommetFenetre, 15);  // (700 - 750) / 2 + 40
}

// The stored corner 3, 4 differs from the computed 220, 102, so the test can tell that the file
// wins over the centring. Finding stored preferences also turns PremierDemarrage off.
TEST_F(Application, PreferencesReplaceDefaultsAndTheRectangle)
{
    Preferences::Contenu c;
    c.policeGrille = QStringLiteral("Grille Perso");
    c.policeTexte = QStringLiteral("Texte Perso");
    c.couleurCases = QColor(10, 20, 30);
    c.gaucheFenetre = 3;
    c.sommetFenetre = 4;
    c.numerationMCr = 2;
    c.fntrDemarrage = 12;
    ASSERT_TRUE(platform::ecrireFichierAtomique(prefs(), Preferences::encoder(c)).ok());
    ASSERT_TRUE(platform::ecrireFichierAtomique(impression(), PageSetup().toSettingsString().toUtf8()).ok());
    Quelvine3 app;
    app.Open(fauxBureau());
    EXPECT_EQ(Services::PoliceGrille, QStringLiteral("Grille Perso"));
    EXPECT_EQ(Services::PoliceTextePrefs, QStringLiteral("Texte Perso"));
    EXPECT_EQ(Services::CouleurCases, QColor(10, 20, 30));
    EXPECT_EQ(Services::NumerationMCr, 2);
    EXPECT_EQ(Services::FntrDemarrage, 12);
    EXPECT_FALSE(Services::PremierDemarrage);
    EXPECT_EQ(Services::GaucheFenetre, 3);
    EXPECT_EQ(Services::SommetFenetre, 4);
}

// A corner left on a monitor that is not there at start-up (here beyond the
// one screen, and above it) stays the user's: the windows bring themselves
// onto the screen when they open, and the next quit stores the same corner.
TEST_F(Application, PreferencesKeepACornerOffTodaysScreens)
{
    for (const QPoint coin : {QPoint(5000, 150), QPoint(300, -900)}) {
        SCOPED_TRACE(QStringLiteral("%1, %2").arg(coin.x()).arg(coin.y()).toStdString());
        Preferences::Contenu c;
        c.gaucheFenetre = coin.x();
        c.sommetFenetre = coin.y();
        ASSERT_TRUE(platform::ecrireFichierAtomique(prefs(), Preferences::encoder(c)).ok());
        ASSERT_TRUE(platform::ecrireFichierAtomique(impression(), PageSetup().toSettingsString().toUtf8()).ok());
        {
            // The inner block destroys the application before the file is read back, so the check
            // sees what Close() stored and not the file prepared above.
            Quelvine3 app;
            app.Open(fauxBureau());
            EXPECT_EQ(QPoint(Services::GaucheFenetre, Services::SommetFenetre), coin);
            app.Close();
        }
        QFile f(prefs());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const std::optional<Preferences::Contenu> ecrit = Preferences::decoder(f.readAll());
        ASSERT_TRUE(ecrit.has_value());
        EXPECT_EQ(QPoint(ecrit->gaucheFenetre, ecrit->sommetFenetre), coin);
        // The start window outlives the application object, so it is closed here to let the second
        // corner begin without one.
        fermerAccueil();
    }
}

// The print file is deliberately absent while the preferences exist, which makes start-up call the
// page setup hook. The expectations inside the hook pin the order: version already set, start-up
// flag still on, start window not yet built.
TEST_F(Application, PageSetupDialogOfStartUpComesBeforeTheStartWindow)
{
    ASSERT_TRUE(platform::ecrireFichierAtomique(prefs(), Preferences::encoder(Preferences::Contenu{})).ok());
    bool demande = false;
    Preferences::setDialogueMiseEnPage([&](PageSetup&) {
        demande = true;
        EXPECT_TRUE(Services::DemarrageApplication);
        EXPECT_FALSE(FntrAccueil_old::exists());
        EXPECT_EQ(Services::NomVersion, QStringLiteral("3.3.1"));
        return false;
    });
    Quelvine3 app;
    app.Open(fauxBureau());
    // Without this check, a hook that was never called would skip its inner expectations and the
    // test would still pass.
    EXPECT_TRUE(demande);
    EXPECT_FALSE(Services::DemarrageApplication);
}

TEST_F(Application, DamagedPreferenceFileDoesNotStopStartUp)
{
    // The length is given explicitly because the data begins with zero bytes; read as a C string
    // it would be empty, and the test would cover an empty file instead of a damaged one.
    ASSERT_TRUE(platform::ecrireFichierAtomique(prefs(), QByteArray("\x00\x00\xff", 3)).ok());
    Quelvine3 app;
    app.Open(fauxBureau());
    EXPECT_EQ(Services::PoliceGrille, QStringLiteral("Nimbus Sans"));
    EXPECT_EQ(Services::CouleurCases, Services::kCouleurCasesDefaut);
    EXPECT_TRUE(FntrAccueil_old::exists());
}

// The extension is matched without regard to case, as Kv2 and kV3 both go to the importer. Other
// names, notes.txt included, go to the reader and are not rejected at this stage.
TEST_F(Application, OpenDocumentRoutesByName)
{
    Quelvine3 app;
    app.Open(fauxBureau());
    const struct {
        const char* chemin;
        Destination attendue;
    } cas[] = {
        {"/d/ancien.Kv2", Destination::Importateur},
        {"/d/ancien.kV3", Destination::Importateur},
        {"/d/grille.Kz2", Destination::Lecteur},
        {"/d/notes.txt", Destination::Lecteur},
        {"/d/bizarre.Kv", Destination::Lecteur},
        {"/d/Kv", Destination::Importateur},
    };
    for (const auto& c : cas) {
        routes.clear();
        app.OpenDocument(QString::fromLatin1(c.chemin));
        // Stops the test before routes[0] is read from an empty list, and catches a document
        // routed twice.
        ASSERT_EQ(routes.size(), 1);
        EXPECT_EQ(routes[0].first, c.attendue) << c.chemin;
        EXPECT_EQ(routes[0].second, QString::fromLatin1(c.chemin));
    }
}

// Play starts when two conditions meet: choice 12 and a document of Type2, compared without regard
// to case. Choice 12 with Type1, or Type2 with choice 0, leaves it off.
TEST_F(Application, PlayStartUpOnlyForQuelvineDocumentsWithChoiceTwelve)
{
    Quelvine3 app;
    app.Open(fauxBureau());
    int jeux = 0;
    Services::setLancerJeuAuDemarrage([&] { ++jeux; });
    QString typeLu;
    // Sets the file type from within the routing, at the point where reading a document would make
    // it known, so OpenDocument finds it when it decides about play.
    apresRoutage = [&] { Services::TypeFichier = typeLu; };
    const struct {
        int choix;
        const char* type;
        bool jouer;
    } cas[] = {
        {12, "Type2", true}, {12, "type2", true}, {12, "Type1", false}, {12, "Type3", false},
        {12, "Type4", false}, {0, "Type2", false}, {2, "Type2", false},
    };
    for (const auto& c : cas) {
        Services::FntrDemarrage = c.choix;
        // Starts from the opposite of the expected value, so OpenDocument must write the flag in
        // both directions. For choice 12 with Type1, Jouer goes in as true and has to come out
        // false.
        Services::Jouer = !c.jouer;
        typeLu = QString::fromLatin1(c.type);
        const int avant = jeux;
        app.OpenDocument(QStringLiteral("/d/doc.Kz2"));
        EXPECT_EQ(Services::Jouer, c.jouer) << c.choix << " " << c.type;
        EXPECT_EQ(jeux - avant, c.jouer ? 1 : 0) << c.choix << " " << c.type;
    }
}

TEST_F(Application, ChoiceTwoClosesTheStartWindowBeforeReading)
{
    Quelvine3 app;
    app.Open(fauxBureau());
    Services::FntrDemarrage = 2;
    // Starts as true so that the test fails if the routing hook never runs.
    bool accueilVisible = true;
    // Closed, the start window is gone (a later use would build a new one).
    apresRoutage = [&] { accueilVisible = FntrAccueil_old::exists() && FntrAccueil_old::instance()->isVisible(); };
    app.OpenDocument(QStringLiteral("/d/doc.Kz1"));
    EXPECT_FALSE(accueilVisible);
    EXPECT_TRUE(Services::BoutonFermeturePresse);
}

// Here the start-up choice keeps its default of 0, so the start window is not closed in advance;
// it goes because a document window appeared during the routing.
TEST_F(Application, DocumentWindowReplacesTheStartWindow)
{
    Quelvine3 app;
    app.Open(fauxBureau());
    QWidget fenetreDocument;
    apresRoutage = [&] { fenetreDocument.show(); };
    app.OpenDocument(QStringLiteral("/d/doc.Kz1"));
    EXPECT_FALSE(FntrAccueil_old::exists() && FntrAccueil_old::instance()->isVisible());
    EXPECT_TRUE(Services::BoutonFermeturePresse);
}

// The counterpart of the test above: the routing shows no window, so the start window must stay,
// or the user would be left with nothing on the screen.
TEST_F(Application, RefusedDocumentLeavesTheStartWindowOpen)
{
    Quelvine3 app;
    app.Open(fauxBureau());
    app.OpenDocument(QStringLiteral("/d/pas-un-document.Kz1"));
    ASSERT_TRUE(FntrAccueil_old::exists());
    EXPECT_TRUE(FntrAccueil_old::instance()->isVisible());
    EXPECT_FALSE(Services::BoutonFermeturePresse);
}

// Documents arriving by direct call and by desktop event share one queue, which keeps their order
// of arrival. Open() releases them as posted events, so nothing is routed until the event loop
// turns.
TEST_F(Application, DocumentsReceivedBeforeStartUpWaitForIt)
{
    Quelvine3 app;
    app.installer();
    app.recevoirDocument(QStringLiteral("/d/un.Kz1"));
    QFileOpenEvent ouverture(QStringLiteral("/d/deux.Kv1"));
    QApplication::sendEvent(qApp, &ouverture);
    QApplication::processEvents();
    EXPECT_TRUE(routes.isEmpty());
    bool accueilAuRoutage = false;
    // Overwritten at each routing, so the value checked below is what the last of the waiting
    // documents saw.
    apresRoutage = [&] { accueilAuRoutage = FntrAccueil_old::exists(); };
    app.Open(fauxBureau());
    EXPECT_TRUE(routes.isEmpty());  // each document is an event of its own, after start-up
    QApplication::processEvents();
    ASSERT_EQ(routes.size(), 2);
    EXPECT_EQ(routes[0], std::make_pair(Destination::Lecteur, QStringLiteral("/d/un.Kz1")));
    EXPECT_EQ(routes[1], std::make_pair(Destination::Importateur, QStringLiteral("/d/deux.Kv1")));
    EXPECT_TRUE(accueilAuRoutage);

    // Once started, a file-open event from the desktop is routed too.
    QFileOpenEvent plusTard(QStringLiteral("/d/trois.Kz3"));
    QApplication::sendEvent(qApp, &plusTard);
    QApplication::processEvents();
    ASSERT_EQ(routes.size(), 3);
    EXPECT_EQ(routes[2].second, QStringLiteral("/d/trois.Kz3"));
}

// Quitting goes through quitterApplication() here, after installer(), whereas other tests call
// Close() directly. No file may exist before that, which shows that Open() alone writes no
// preferences.
TEST_F(Application, ShutDownWritesBothFilesEveryTime)
{
    Quelvine3 app;
    app.Open(fauxBureau());
    EXPECT_FALSE(QFile::exists(prefs()));
    app.installer();
    // Quitting through the application's quit writes the files, unchanged
    // preferences included.
    EXPECT_TRUE(quitterApplication());
    ASSERT_TRUE(QFile::exists(prefs()));
    ASSERT_TRUE(QFile::exists(impression()));
    // The lambda's QFile closes when it returns, so the file is no longer open when it is removed
    // below.
    const auto lu = Preferences::decoder([&] {
        QFile f(prefs());
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }());
    ASSERT_TRUE(lu.has_value());
    EXPECT_EQ(lu->policeGrille, QStringLiteral("Nimbus Sans"));
    EXPECT_EQ(lu->gaucheFenetre, 220);
    // Written once per run.
    QFile::remove(prefs());
    // The file was just deleted, so a second write would bring it back; its absence proves that
    // Close() does nothing more after the quit.
    app.Close();
    EXPECT_FALSE(QFile::exists(prefs()));
}
