// The start after an in-place save that never ended (the program was killed
// while writing a document in a shared folder): the user is told, in French,
// where the document's earlier content was kept, and for how long; once.
// When that time is over, a start removes the copy, and also what programs
// that ended mid-way left in the copies folder.
#include <gtest/gtest.h>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include "app/Services.h"
#include "app/ui/Application.h"
#include "app/ui/FenetrePrincipale.h"
#include "auxiliary/ui/FntrAccueil_old.h"
#include "platform/ecriture/FichierAtomique.h"
#include "preferences/FichierPreferences.h"
#include "support/PannesEcriture.h"
#include "support/ReponsesDialogues.h"
#include "support/TestSupport.h"

namespace {

// The substitution function finds nothing for any font, since these tests look at messages and
// files and not at fonts.
EnvironnementDemarrage bureauDeTest()
{
    EnvironnementDemarrage env;
    env.ecranDisponible = QSize(1440, 875);
    env.polices = {QStringLiteral("DejaVu Sans"), QStringLiteral("Times")};
    env.substitut = [](const QString&) { return QString(); };
    env.graine = 42;
    return env;
}

// A short write counts as a failure, and the file is closed on return, so the application started
// next finds the full content.
bool ecrire(const QString& chemin, const QByteArray& octets)
{
    QFile f(chemin);
    return f.open(QIODevice::WriteOnly) && f.write(octets) == octets.size();
}

// Also acts as the dialog responder: messages are recorded instead of waiting for a user. TearDown
// removes the responder first, so that no dialog calls into a fixture that is being destroyed.
class CopiesInterrompues : public ::testing::Test, protected testsupport::ReponsesDialogues {
protected:
    CopiesInterrompues() : ReponsesDialogues(0) {}
    void SetUp() override
    {
        ASSERT_TRUE(dossier.isValid());
        testsupport::resetSharedState();
        Services::reinitialiserEtat();
        Preferences::setDossierUtilisateur(dossier.path());
        repondreAuxDialogues();
    }
    void TearDown() override
    {
        Dialogs::setResponder({});
        Preferences::setDossierUtilisateur(QString());
        setAvantQuitter({});
        if (FntrAccueil_old::exists())
            FntrAccueil_old::instance()->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        testsupport::resetSharedState();
    }
    QTemporaryDir dossier;
};

} // namespace

TEST_F(CopiesInterrompues, NextStartTellsWhereTheEarlierDocumentIs)
{
    const QString copies = platform::dossierCopiesAvantEnregistrement();
    ASSERT_FALSE(copies.isEmpty());
    ASSERT_TRUE(QDir().mkpath(copies));
    // Copies already in the folder are marked as told about, otherwise their messages would be
    // counted with the one this test expects.
    for (const platform::CopieInterrompue& c : platform::copiesInterrompues())
        platform::copieSignalee(c);
    const QString document = QStringLiteral("/srv/classe/Grille du lundi.Kz2");
    const QString copie = QDir(copies).filePath(QStringLiteral("2026-12-17-101500-4242-Grille du lundi.Kz2"));
    ASSERT_TRUE(ecrire(copie, "contenu d'avant"));
    // The note sits beside the copy under the same name plus a suffix and holds the path of the
    // original document. That path is the first name in the message; the copy's own path is the
    // second.
    ASSERT_TRUE(ecrire(copie + platform::kSuffixeNoteCopie, QFile::encodeName(document)));

    {
        Quelvine3 app;
        app.Open(bureauDeTest());
        // The event loop is turned a few times so that work queued by Open() is done before the
        // messages are counted.
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
        ASSERT_EQ(messages().size(), 1) << messages().join(u'|').toStdString();
        EXPECT_EQ(messages().first(),
                  QStringLiteral("L'enregistrement de « %1 » a été interrompu avant sa fin : ce fichier peut être "
                                 "incomplet. Le document tel qu'il était avant cet enregistrement a été gardé dans "
                                 "« %2 », où il restera 30 jours.")
                      .arg(document, copie));
        app.Close();
    }
    // The copy stays; the next start says nothing more.
    EXPECT_TRUE(QFile::exists(copie));
    // Forgets the first start's message and closes its window, so what is counted next belongs to
    // the second start.
    demandes.clear();
    if (FntrAccueil_old::exists())
        FntrAccueil_old::instance()->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    {
        Quelvine3 app;
        app.Open(bureauDeTest());
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
        EXPECT_TRUE(messages().isEmpty()) << messages().join(u'|').toStdString();
        app.Close();
    }
    // Both starts leave the copy in place, so the test has to remove it itself.
    QFile::remove(copie);
}

// Follows one copy through three starts: told about at the first, kept in silence at the second,
// removed at the third. The folder is emptied beforehand because the last check expects it to be
// empty.
TEST_F(CopiesInterrompues, CopiesToldAboutLongAgoAndLeftoversGoAtAStart)
{
    const QString copies = platform::dossierCopiesAvantEnregistrement();
    ASSERT_FALSE(copies.isEmpty());
    QDir(copies).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(copies));
    const QString copie = QDir(copies).filePath(QStringLiteral("2026-12-17-101500-4242-Grille du lundi.Kz2"));
    ASSERT_TRUE(ecrire(copie, "contenu d'avant"));
    ASSERT_TRUE(ecrire(copie + platform::kSuffixeNoteCopie, "/srv/classe/Grille du lundi.Kz2"));
    // What a program killed while it wrote a copy left.
    const QString abandonne =
        QDir(copies).filePath(platform::kPrefixeTemporaire + QStringLiteral("2026-12-18-090000-77-Liste.Kz1-0badf00d"));
    ASSERT_TRUE(ecrire(abandonne, "contenu d'avant"));
    // An age in seconds, one day past the time copies are kept. With the 30 days named in the
    // message it is 31 * 86400 = 2678400; taking two days off gives 29 days, still inside the
    // limit.
    const qint64 tropVieux = (platform::kJoursCopiesGardees + 1) * qint64(86400);
    // Gives the leftover an age of ten minutes, so that it is not a file written just now when the
    // first start looks at it.
    ASSERT_TRUE(pannes::vieillir(abandonne, 600));

    // Runs one complete start and stop. Clearing the requests first makes messages() speak for
    // this run alone, and the inner block ends the application before its start window is closed
    // and deleted.
    const auto demarrer = [this] {
        demandes.clear();
        {
            Quelvine3 app;
            app.Open(bureauDeTest());
            for (int i = 0; i < 3; ++i)
                QApplication::processEvents();
            app.Close();
        }
        if (FntrAccueil_old::exists())
            FntrAccueil_old::instance()->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    // Told about; the leftover goes.
    demarrer();
    // This start must come before the files are aged: the later removal concerns a copy the user
    // has already been told about.
    EXPECT_EQ(messages().size(), 1);
    EXPECT_TRUE(QFile::exists(copie));
    EXPECT_FALSE(QFile::exists(abandonne));
    // Days later, the copy is still there.
    for (const QString& nom : pannes::contenuDossier(copies))
        ASSERT_TRUE(pannes::vieillir(QDir(copies).filePath(nom), tropVieux - 2 * 86400));
    demarrer();
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_TRUE(QFile::exists(copie));
    // Once its time is over, it goes.
    for (const QString& nom : pannes::contenuDossier(copies))
        ASSERT_TRUE(pannes::vieillir(QDir(copies).filePath(nom), tropVieux));
    demarrer();
    EXPECT_TRUE(messages().isEmpty());
    // An empty folder means that the note went together with its copy.
    EXPECT_TRUE(pannes::contenuDossier(copies).isEmpty()) << pannes::contenuDossier(copies).join(u' ').toStdString();
}
