// The clean-up of the copies folder (rangerCopiesAvantEnregistrement, run at
// start-up and by each in-place write) removes only the files the writer
// makes there, by the exact shapes of their names, never works through a
// link of the folder's name, and keeps a copy that the user saved since he
// was told about it.
#include <gtest/gtest.h>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include "platform/ecriture/FichierAtomique.h"
#include "support/PannesEcriture.h"

namespace {

constexpr qint64 kJour = 86400;
constexpr qint64 kTropVieux = (platform::kJoursCopiesGardees + 1) * kJour;

struct RangementCopies : ::testing::Test {
    void SetUp() override
    {
        copies = platform::dossierCopiesAvantEnregistrement();
        ASSERT_FALSE(copies.isEmpty());
        oter();
        ASSERT_TRUE(QDir().mkpath(copies));
    }
    void TearDown() override { oter(); }
    // The copies folder goes, or the link of its name (never what it leads to).
    void oter() const
    {
        if (QFileInfo(copies).isSymLink())
            QFile::remove(copies);
        else
            QDir(copies).removeRecursively();
    }
    QString f(const QString& nom) const { return QDir(copies).filePath(nom); }
    // A file of that name and content, its last change that many seconds ago.
    void planter(const QString& chemin, qint64 age, const QByteArray& octets = "x") const
    {
        ASSERT_TRUE(pannes::ecrire(chemin, octets));
        ASSERT_TRUE(pannes::vieillir(chemin, age));
    }
    QString copies;
};

// In a child, so that nothing else of the test runs meanwhile: the clean-up,
// then what the next start would tell.
QStringList rangerPuisLister()
{
    const pannes::Rapport r = pannes::dansUnEnfant([] { return pannes::surveiller(); }, [] {
        platform::rangerCopiesAvantEnregistrement();
        QStringList l;
        for (const platform::CopieInterrompue& c : platform::copiesInterrompues())
            l << QFileInfo(c.copie).fileName();
        return l;
    });
    EXPECT_TRUE(r.termine) << r.probleme.toStdString();
    return r.valeurs.size() == 1 && r.valeurs[0].isEmpty() ? QStringList() : r.valeurs;
}

} // namespace

// Names that come near the writer's shapes without being them are the
// user's, whatever their age: they stay. The writer's own leftovers go. A
// copy of a document whose name ends like a note, told about lately, stays
// with its mark.
TEST_F(RangementCopies, OnlyNamesOfTheWritersExactShapesGo)
{
    const QString note = platform::kSuffixeNoteCopie;
    const QString marque = platform::kSuffixeCopieSignalee;
    const QString tmp = platform::kPrefixeTemporaire;
    const struct {
        QString nom;
        qint64 age;   // seconds
        bool reste;
    } fichiers[] = {
        // The user's own files.
        {QStringLiteral("mes-notes") + note, kTropVieux, true},
        {QStringLiteral("rapport") + marque, kTropVieux, true},
        {note, kTropVieux, true},
        {tmp + QStringLiteral("brouillon.txt"), kTropVieux, true},
        {tmp + QStringLiteral("brouillon-0BADF00D"), kTropVieux, true},
        {tmp + QStringLiteral("brouillon-0badf00"), kTropVieux, true},
        {tmp + QStringLiteral("brouillon-0badf00dd"), kTropVieux, true},
        {tmp + QStringLiteral("brouillon-0badf00d.txt"), kTropVieux, true},
        {tmp + QStringLiteral("-0badf00d"), kTropVieux, true},
        {QStringLiteral("2026-13-01-100000-11-a.Kz1") + note, kTropVieux, true},
        {QStringLiteral("2026-01-01-250000-11-a.Kz1") + marque, kTropVieux, true},
        {QStringLiteral("2026-01-01-100000-a.Kz1") + note, kTropVieux, true},
        {QStringLiteral("2026-01-01-100000--a.Kz1") + note, kTropVieux, true},
        {QStringLiteral("2026-01-01-100000-11") + marque, kTropVieux, true},
        {QStringLiteral("2026-1-01-100000-11-a.Kz1"), kTropVieux, true},
        {QStringLiteral("notes 2026-01-01-100000-11-a.Kz1"), kTropVieux, true},
        {QStringLiteral("2026-01-01-100000-12345678901-a.Kz1"), kTropVieux, true},
        // A copy of "rapport.document" told about two days ago, and its mark.
        {QStringLiteral("2026-01-02-100000-12-rapport") + note, 3 * kJour, true},
        {QStringLiteral("2026-01-02-100000-12-rapport") + note + marque, 2 * kJour, true},
        // The writer's leftovers: a temporary file, a note and a mark whose
        // copy is gone, copies whose write never began.
        {tmp + QStringLiteral("brouillon-0badf00d"), 600, false},
        {QStringLiteral("2026-01-07-100000-18-h.Kz1") + note, 600, false},
        {QStringLiteral("2026-01-07-100000-19-h.Kz1") + marque, 600, false},
        {QStringLiteral("2026-01-04-100000-14-d.Kz1"), kTropVieux, false},
        {QStringLiteral("2026-01-04-100000-14-2-d.Kz1"), kTropVieux, false},
    };
    QStringList restent;
    for (const auto& x : fichiers) {
        planter(f(x.nom), x.age);
        if (x.reste)
            restent << x.nom;
    }
    restent.sort();

    EXPECT_EQ(rangerPuisLister(), QStringList());
    EXPECT_EQ(pannes::contenuDossier(copies).join(u'\n').toStdString(), restent.join(u'\n').toStdString());
}

// The copies folder is a link to the user's documents: the clean-up, and
// the look for interrupted saves, do nothing there. Links inside the folder
// are not followed either.
TEST_F(RangementCopies, ALinkedCopiesFolderIsNeverWorkedThrough)
{
    QTemporaryDir documents;
    ASSERT_TRUE(documents.isValid());
    const QDir precieux(documents.path());
    const QStringList noms{
        QStringLiteral("these.document"),
        QStringLiteral("2026-01-01-100000-11-these.Kz1"),
        QStringLiteral("2026-01-07-100000-18-h.Kz1.document"),
        QStringLiteral("2026-01-07-100000-18-g.Kz1.signalee"),
        platform::kPrefixeTemporaire + QStringLiteral("these.Kz1-0badf00d"),
    };
    for (const QString& nom : noms)
        planter(precieux.filePath(nom), kTropVieux, "précieux");
    oter();
    ASSERT_TRUE(QFile::link(documents.path(), copies));

    EXPECT_EQ(rangerPuisLister(), QStringList());
    QStringList attendus = noms;
    attendus.sort();
    EXPECT_EQ(pannes::contenuDossier(documents.path()), attendus);
    for (const QString& nom : noms)
        EXPECT_EQ(pannes::lire(precieux.filePath(nom)), QByteArray("précieux")) << nom.toStdString();

    // Inside the real folder: links under the names of an old copy and of
    // its mark, and of a note without copy, lead to precious files.
    oter();
    ASSERT_TRUE(QDir().mkpath(copies));
    const QString copie = QStringLiteral("2026-01-01-100000-11-a.Kz1");
    ASSERT_TRUE(QFile::link(precieux.filePath(noms[1]), f(copie)));
    ASSERT_TRUE(QFile::link(precieux.filePath(noms[0]), f(copie + platform::kSuffixeCopieSignalee)));
    ASSERT_TRUE(QFile::link(precieux.filePath(noms[2]), f(QStringLiteral("2026-01-08-100000-18-h.Kz1.document"))));
    for (const QString& nom : pannes::contenuDossier(copies))
        ASSERT_TRUE(pannes::vieillir(f(nom), kTropVieux));
    EXPECT_EQ(rangerPuisLister(), QStringList());
    EXPECT_EQ(pannes::contenuDossier(copies).size(), 3);
    EXPECT_EQ(pannes::contenuDossier(documents.path()), attendus);
}

// An in-place write never puts its copy through a link of the copies
// folder's name: it writes nothing and says why, and the folder the link
// leads to keeps all its files.
TEST_F(RangementCopies, AnInPlaceWriteRefusesALinkedCopiesFolder)
{
    // The folder the link leads to is the user's, where the writer may
    // make files.
    QTemporaryDir racine, documents(QDir::homePath() + QStringLiteral("/documents-XXXXXX"));
    ASSERT_TRUE(racine.isValid());
    ASSERT_TRUE(documents.isValid());
    const QString chemin = QDir(racine.path()).filePath(QStringLiteral("classe.Kz1"));
    ASSERT_TRUE(pannes::ecrire(chemin, "avant"));
    const QString precieux = QDir(documents.path()).filePath(QStringLiteral("these.document"));
    planter(precieux, kTropVieux, "précieux");
    oter();
    ASSERT_TRUE(QFile::link(documents.path(), copies));

    const pannes::Rapport r = pannes::dansUnEnfant(
        [] {
            pannes::surveiller();
            return pannes::refuserNouveauxFichiersHors(QDir::homePath());
        },
        [&] {
            const platform::ResultatEcritureFichier e = platform::ecrireFichierAtomique(chemin, "après");
            return QStringList{QString::number(int(e.echec)), e.cause};
        });
    ASSERT_TRUE(r.termine) << r.probleme.toStdString();
    EXPECT_EQ(r.valeurs.value(0), QString::number(int(platform::EchecEcriture::SansCopie)));
    EXPECT_TRUE(r.valeurs.value(1).contains(QStringLiteral("(ce dossier est un lien vers un autre)")))
        << r.valeurs.value(1).toStdString();
    EXPECT_EQ(pannes::lire(chemin), QByteArray("avant"));
    EXPECT_EQ(pannes::contenuDossier(documents.path()), QStringList{QStringLiteral("these.document")});
    EXPECT_EQ(pannes::lire(precieux), QByteArray("précieux"));
}

// A copy told about more than the days it is kept, but changed since (the
// user opened it to recover his document and saved it there) is his now:
// it stays, with its mark. One unchanged since goes, with its mark.
TEST_F(RangementCopies, ACopySavedSinceItWasToldAboutStays)
{
    const QString marque = platform::kSuffixeCopieSignalee;
    const QString gardee = QStringLiteral("2026-01-01-100000-11-recuperee.Kz1");
    const QString perimee = QStringLiteral("2026-01-01-100000-12-oubliee.Kz1");
    // Told about 31 days ago; recovered and saved 10 days ago.
    planter(f(gardee + marque), kTropVieux);
    planter(f(gardee), 10 * kJour, "travail récupéré");
    // Made, then told about 31 days ago, never changed since.
    planter(f(perimee), kTropVieux + 60);
    planter(f(perimee + marque), kTropVieux);

    EXPECT_EQ(rangerPuisLister(), QStringList());
    EXPECT_EQ(pannes::contenuDossier(copies), (QStringList{gardee, gardee + marque}));
    EXPECT_EQ(pannes::lire(f(gardee)), QByteArray("travail récupéré"));
}
