// The program never runs on with no window: a document from the command line
// or the desktop that cannot be opened brings the start window back, and
// closing the start window from the window manager quits the program. Driven
// through the application object's own start-up and routing.
#include <gtest/gtest.h>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileOpenEvent>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest/qtestspontaneevent.h>
#include <vector>
#include "app/Services.h"
#include "app/ui/Application.h"
#include "app/ui/FenetrePrincipale.h"
#include "auxiliary/ui/FntrAccueil_old.h"
#include "documents/Routage.h"
#include "entry/ui/FntrEntreeMots.h"
#include "lists/Listes.h"
#include "platform/ui/Dialogs.h"
#include "preferences/FichierPreferences.h"
#include "quelvine/ui/FntrPlacementQuelvine.h"
#include "support/EtatFenetres.h"
#include "support/ExemplesDocuments.h"
#include "support/ReponsesDialogues.h"
#include "support/TestSupport.h"

namespace {

// Starts a Quelvine3 object inside the test process with the fixed settings of bureau(), hands it
// a document or a close event, then checks which windows are left on the screen. The
// ReponsesDialogues base answers the dialogs and records them in demandes, while a hook counts the
// quits in fins. Windows, word list and settings are shared by the whole process, so the fixture
// resets them before and after each test. After a document is handed over, traiterEvenements() has
// to run before the windows are checked.
QString S(const char* s) { return QString::fromUtf8(s); }

EnvironnementDemarrage bureau()
{
    EnvironnementDemarrage env;
    env.ecranDisponible = QSize(1440, 875);
    env.polices = {QStringLiteral("DejaVu Sans"), QStringLiteral("DejaVu Serif")};
    env.substitut = [](const QString&) { return QString(); };
    env.graine = 42;
    return env;
}

// Windows on the screen.
QStringList fenetresVisibles()
{
    QStringList v;
    // Hidden windows are top-level widgets too, hence the test on isVisible(). Qt promises no
    // order, so the names are sorted; two windows of one class give two entries, and a comparison
    // with a one-name list also rules out a second window.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            v << w->metaObject()->className();
    v.sort();
    return v;
}

class JamaisSansFenetre : public ::testing::Test, protected testsupport::ReponsesDialogues {
protected:
    JamaisSansFenetre() : ReponsesDialogues(0) {}

    void SetUp() override
    {
        ASSERT_TRUE(dossier.isValid());
        ASSERT_TRUE(documents.isValid());
        testsupport::detruireTout();
        testsupport::resetSharedState();
        Services::reinitialiserEtat();
        // A temporary folder keeps the tests away from the user's own preference files.
        Preferences::setDossierUtilisateur(dossier.path());
        Documents::setObservateur({});
        setFinBoucle([this] { ++fins; });
        repondreAuxDialogues();
    }
    void TearDown() override
    {
        // The hook set in SetUp captures this, so it has to be removed before the fixture is
        // destroyed.
        setFinBoucle({});
        setAvantQuitter({});
        Dialogs::setResponder({});
        Preferences::setDossierUtilisateur(QString());
        testsupport::detruireTout();
        testsupport::resetSharedState();
    }
    // With creer false only the path is returned and no file exists behind it. Otherwise the file
    // is closed at the end of the inner block, so its bytes are on disk before the caller opens
    // it.
    QString document(const QString& nom, const QByteArray& octets = QByteArray(), bool creer = true)
    {
        const QString p = QDir(documents.path()).filePath(nom);
        if (creer) {
            QFile f(p);
            EXPECT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(octets);
        }
        return p;
    }
    // Runs the events that the start-up and the document events post.
    static void traiterEvenements()
    {
        // processEvents() leaves deferred deletions waiting, so they are sent explicitly. Several
        // rounds are made because handling one event can post another.
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
    // A spontaneous close, as the window manager sends it (Alt+F4).
    static bool fermerParLeGestionnaire(QWidget* w)
    {
        QCloseEvent e;
        QSpontaneKeyEvent::setSpontaneous(&e);
        // notify() is called directly because sendEvent() would clear the spontaneous flag just
        // set, and the close would look like one made by the program. A false result means that
        // the window refused to close.
        QApplication::instance()->notify(w, &e);
        return e.isAccepted();
    }

    QTemporaryDir dossier;    // preference files
    QTemporaryDir documents;  // documents opened
    int fins = 0;
};

} // namespace

TEST_F(JamaisSansFenetre, RefusedDocumentFromTheDesktopShowsTheStartWindow)
{
    // One missing file and two damaged ones: the second holds the ten-character mark and one byte,
    // 11 in all, the third the mark and three bytes, 13 in all.
    const struct {
        const char* nom;
        QByteArray octets;
        bool existe;
        const char* message;
    } fichiers[] = {
        {"Absente.Kz1", {}, false, "est introuvable"},
        {"Abîmée.Kz2", QByteArray("***QuVi***\x01", 11), true, "est endommagé"},
        {"Ancienne.Kv3", QByteArray("***QuVi***") + QByteArray(3, '\xff'), true, "est endommagé"},
    };
    for (const int choix : {2, 1, 0}) {
        for (const auto& f : fichiers) {
            for (const bool ligneDeCommande : {true, false}) {
                SCOPED_TRACE(std::string(f.nom) + " choix " + std::to_string(choix) +
                             (ligneDeCommande ? " ligne de commande" : " bureau"));
                // Three choices, three files and two routes make 18 runs in one test. Windows and
                // recorded dialogs of the previous run must go, or the count of one message below
                // would fail from the second run on.
                testsupport::detruireTout();
                demandes.clear();
                const QString chemin = document(S(f.nom), f.octets, f.existe);
                Quelvine3 app;
                app.installer();
                // The command-line document is handed over before Open(), the desktop one after
                // it, as an event sent to the application.
                if (ligneDeCommande)
                    app.recevoirDocument(chemin);
                app.Open(bureau());
                // The start-up choice as the preference file gives it.
                Services::FntrDemarrage = choix;
                if (!ligneDeCommande) {
                    QFileOpenEvent ouverture(chemin);
                    QApplication::sendEvent(qApp, &ouverture);
                }
                traiterEvenements();

                // Exactly one message: a refusal reported twice fails too. The assertion also
                // protects the index on the next line.
                ASSERT_EQ(messages().size(), 1);
                EXPECT_TRUE(messages()[0].contains(S(f.message))) << messages()[0].toStdString();
                ASSERT_TRUE(FntrAccueil_old::exists());
                EXPECT_EQ(fenetresVisibles(), QStringList{S("FntrAccueil_old")});
                EXPECT_EQ(fins, 0);
                if (choix == 2 && !f.existe && ligneDeCommande)
                    FntrAccueil_old::instance()->grab().save(
                        testsupport::outputPath(QStringLiteral("accueil-apres-document-refuse.png")));
                setAvantQuitter({});
            }
        }
    }
}

TEST_F(JamaisSansFenetre, SoundDocumentFromTheDesktopReplacesTheStartWindow)
{
    // The example state is built only to produce the bytes of the file. It is then wiped, so that
    // what the program shows comes from the document and not from leftovers.
    exemples::etatDuType(QStringLiteral("Type3"));
    const QString chemin = document(S("Grille.Kz3"), exemples::octetsDuType(QStringLiteral("Type3")));
    testsupport::resetSharedState();
    Quelvine3 app;
    app.installer();
    app.Open(bureau());
    Services::FntrDemarrage = 2;
    app.OpenDocument(chemin);
    traiterEvenements();
    EXPECT_TRUE(messages().isEmpty()) << messages().join(u'|').toStdString();
    EXPECT_EQ(fenetresVisibles(), QStringList{S("FntrPlacementMotCroise")});
}

TEST_F(JamaisSansFenetre, ClosingTheStartWindowFromTheWindowManagerQuits)
{
    Quelvine3 app;
    app.Open(bureau());
    app.installer();
    const QString prefs = QDir(dossier.path()).filePath(Preferences::kNomFichierPrefs);
    const QString impression = QDir(dossier.path()).filePath(Preferences::kNomFichierImpression);
    // Absent before the close, so finding the file afterwards proves that quitting wrote it.
    ASSERT_FALSE(QFile::exists(prefs));
    QPointer<FntrAccueil_old> accueil = FntrAccueil_old::instance();
    ASSERT_TRUE(accueil->isVisible());

    EXPECT_TRUE(fermerParLeGestionnaire(accueil));
    EXPECT_EQ(fins, 1);
    EXPECT_TRUE(QFile::exists(prefs));
    EXPECT_TRUE(QFile::exists(impression));
    EXPECT_TRUE(demandes.empty());
}

TEST_F(JamaisSansFenetre, StartWindowClosedByTheProgramDoesNotQuit)
{
    Quelvine3 app;
    app.Open(bureau());
    app.installer();
    // "Créer une nouvelle grille" closes the start window: the program goes
    // on with the word-entry window.
    FntrAccueil_old::instance()->BevelButton1_Action();
    traiterEvenements();
    // The start window was closed by the program, not by a spontaneous event, so no quit is
    // counted.
    EXPECT_EQ(fins, 0);
    EXPECT_FALSE(FntrAccueil_old::exists());
    EXPECT_EQ(fenetresVisibles(), QStringList{S("FntrEntreeMots")});
}

TEST_F(JamaisSansFenetre, ClosingTheStartWindowAsksAboutUnsavedWorkFirst)
{
    Quelvine3 app;
    app.Open(bureau());
    app.installer();
    // A typed list, the Quelvine window, then its close box: back to the
    // start window, the list held by the hidden word-entry window.
    FntrAccueil_old::instance()->BevelButton1_Action();
    FntrEntreeMots* e = FntrEntreeMots::instance();
    // Five lines typed, hence the five rows expected after the refused close.
    e->setTexte(S("soleil\nnuage\nmontagne\nriviere\nforet\n"));
    e->BtnRecopier->click();
    e->BtnQuelvine->click();
    FntrPlacementQuelvine::instance()->close();
    traiterEvenements();
    ASSERT_TRUE(FntrAccueil_old::exists());
    QPointer<FntrAccueil_old> accueil = FntrAccueil_old::instance();
    ASSERT_TRUE(accueil->isVisible());

    bouton = 2;  // "Annuler"
    EXPECT_FALSE(fermerParLeGestionnaire(accueil));
    ASSERT_EQ(demandes.size(), 1u);
    EXPECT_EQ(demandes[0].texte, S("Enregistrer les modifications ?"));
    EXPECT_EQ(fins, 0);
    traiterEvenements();
    // Deferred deletions have been run by now, so a non-null QPointer shows that the refused close
    // did not destroy the window later either.
    ASSERT_TRUE(accueil);
    EXPECT_TRUE(accueil->isVisible());
    EXPECT_EQ(Services::ListeMots().rows(), 5);

    bouton = 1;  // "Non"
    // The list is still unsaved, but "Non" lets the close through: fins goes from 0 to 1.
    EXPECT_TRUE(fermerParLeGestionnaire(accueil));
    EXPECT_EQ(fins, 1);
}
