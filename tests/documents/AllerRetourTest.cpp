// Write, then read: every kind comes back as it was saved.
#include <gtest/gtest.h>
#include <QTemporaryDir>
#include "app/Services.h"
#include "documents/CodecDocument.h"
#include "documents/EcritureDocument.h"
#include "support/ExemplesDocuments.h"
#include "documents/LectureDocument.h"
#include "support/TestSupport.h"

using namespace Documents;
using namespace exemples;

namespace {
// Fills the shared Services globals with a sample document, turns them into bytes, loads those
// bytes and compares both the globals and the returned result with what was saved. Because the
// state is global, the order within a test matters: bytes are taken first, the globals are then
// changed, and only then does the load run, so a value that comes back must have come from the
// bytes. The AllerRetour tests do this for four kinds, once in memory and once through a real
// file. The Chargement tests each pin down a narrower loading rule, and two of them call a helper
// function directly without any document.
const OptionsLecture kSansImage{false};

// Some other state, so that a load has to change everything it restores.
void autreEtat()
{
    testsupport::resetSharedState();
    remplirListe({QStringLiteral("zèbre"), QStringLiteral("lapin")});
    // Here 0 and 2 differ from the 1 and 4 expected after a load; with equal values, a load that
    // skipped these fields would still pass.
    Services::TypeAccents = 0;
    Services::NumColonne = 2;
    Services::ContenuCase.fill(77);
    Services::MotRetenu.fill(QStringLiteral("x"));
    // Far larger than the two or three entries of the samples, so a load has to shrink these
    // arrays. ClueOrdersAreSizedToTheirCounts covers the opposite case, where they start too
    // small.
    Services::MotRetenuHasHori.redim(150);
    Services::MotRetenuHasard.redim(300);
    Services::Dirty = true;
    Services::NomFichierOuvert = QStringLiteral("Avant");
}

class AllerRetour : public ::testing::TestWithParam<const char*> {};
} // namespace

TEST_P(AllerRetour, StateComesBackFromTheBytes)
{
    const QString type = QString::fromLatin1(GetParam());
    etatDuType(type);
    const PageEntree page = pageExemple();
    const QByteArray avant = octetsDuType(type);
    // Copied before autreEtat() replaces the list, since the global list itself cannot serve as
    // the reference afterwards.
    const QVector<QStringList> lignes = Services::ListeMots().allRows();
    ASSERT_FALSE(avant.isEmpty());

    autreEtat();
    // The path has the same ".Kz" ending for all four kinds, so the TypeFichier expected below
    // cannot be worked out from the name and has to come from the bytes.
    const ResultatLecture r = LireDocumentDepuisOctets(avant, QStringLiteral("/tmp/dossier/Mon.document.Kz"), kSansImage);
    ASSERT_TRUE(r.charge()) << r.message.toStdString() << r.explication.toStdString();
    EXPECT_EQ(Services::ListeMots().allRows(), lignes);
    EXPECT_EQ(r.tri, TriMots::AlphaInv);
    EXPECT_EQ(r.texteChamp, page.texte);
    EXPECT_EQ(r.genre, GenreDuType(type));
    // The name keeps its own full stops; the extension goes.
    EXPECT_EQ(Services::NomFichierOuvert, QStringLiteral("Mon.document"));
    EXPECT_EQ(Services::TypeFichier, type);
    EXPECT_EQ(Services::VersionFichier, 331);
    EXPECT_EQ(Services::Createur, QStringLiteral("Mac"));
    EXPECT_FALSE(Services::Dirty);
    EXPECT_FALSE(r.dirty);
    EXPECT_EQ(Services::TypeAccents, 1);
    EXPECT_EQ(Services::NumColonne, 4);

    // Saving the loaded state again gives the same bytes: every field came back.
    const ResultatSerialisation apres =
        SerialiserDocument(CapturerEtat(type, PageEntree{page.texte, *r.tri}));
    ASSERT_TRUE(apres.ok());
    EXPECT_EQ(apres.octets, avant);
}

TEST_P(AllerRetour, ThroughFiles)
{
    const QString type = QString::fromLatin1(GetParam());
    etatDuType(type);
    // Set so that the false expected after EcrireDocument proves that a successful write clears
    // it.
    Services::Dirty = true;
    const QByteArray avant = octetsDuType(type);
    // Deletes the directory and its contents when it goes out of scope, so it must live until the
    // file has been read back.
    QTemporaryDir dir;
    const QString chemin = dir.filePath(QStringLiteral("Grille") + ExtensionDuGenre(GenreDuType(type)));
    const ResultatEcriture e = EcrireDocument(chemin, type, pageExemple());
    ASSERT_TRUE(e.ecrit) << e.message.toStdString();
    EXPECT_FALSE(Services::Dirty);
    EXPECT_EQ(Services::NomFichierOuvert, QStringLiteral("Grille"));

    autreEtat();
    const ResultatLecture r = Services::OuvrirFichierQuVi(chemin);
    ASSERT_TRUE(r.charge()) << r.message.toStdString();
    // Both sides are brought to forward slashes first, because absoluteFilePath() returns them on
    // every platform while the stored path may use native separators.
    EXPECT_EQ(QDir::fromNativeSeparators(Services::CheminFichierOuvert), QFileInfo(chemin).absoluteFilePath());
    // The sample page is passed in again, so this compares the state held in the globals; the text
    // and sort returned by the load are checked in StateComesBackFromTheBytes.
    EXPECT_EQ(SerialiserDocument(CapturerEtat(type, pageExemple())).octets, avant);
}

// Each string becomes the parameter of one run of both TEST_P bodies, giving eight tests. A kind
// added here also needs to be known to etatDuType() and octetsDuType().
INSTANTIATE_TEST_SUITE_P(Genres, AllerRetour, ::testing::Values("Type1", "Type2", "Type3", "Type4"));

TEST(Chargement, WindowToShowFollowsTheKind)
{
    // Type2 appears twice because its window also depends on Services::Jouer: false leads to
    // Quelvine, true to Jeu.
    const struct {
        const char* type;
        bool jouer;
        Fenetre fenetre;
    } cas[] = {{"Type1", false, Fenetre::Entree},    {"Type2", false, Fenetre::Quelvine},
               {"Type2", true, Fenetre::Jeu},       {"Type3", false, Fenetre::MotCroise},
               {"Type4", false, Fenetre::MotMystere}};
    for (const auto& c : cas) {
        etatDuType(QString::fromLatin1(c.type));
        const QByteArray b = octetsDuType(QString::fromLatin1(c.type));
        // Set after the sample state and its bytes are ready, so that preparing them cannot
        // overwrite the value the load is to see.
        Services::Jouer = c.jouer;
        const ResultatLecture r = LireDocumentDepuisOctets(b, QStringLiteral("x.Kz"), kSansImage);
        ASSERT_TRUE(r.charge());
        EXPECT_EQ(r.fenetre, c.fenetre) << c.type;
        EXPECT_TRUE(r.activerGrilles);
        EXPECT_EQ(r.libelleNbMots, QStringLiteral("5 mots"));
        EXPECT_TRUE(r.activerTri);
    }
}

TEST(Chargement, SortButtonIsRestoredWithoutSorting)
{
    // Rows dragged out of the "Long-court" order stay where they were dropped.
    testsupport::resetSharedState();
    // The lengths are 4, 11 and 4, so sorting from long to short would move "hippopotame" to the
    // top. A load that sorted again would therefore fail the row comparison.
    remplirListe({QStringLiteral("ours"), QStringLiteral("hippopotame"), QStringLiteral("chat")});
    const QVector<QStringList> lignes = Services::ListeMots().allRows();
    const QByteArray b = SerialiserDocument(CapturerEtat(QStringLiteral("Type1"), {QString(), TriMots::Long})).octets;
    // With the list emptied, matching rows can only come from the bytes.
    Services::ListeMots().deleteAllRows();
    const ResultatLecture r = LireDocumentDepuisOctets(b, QStringLiteral("x.Kz1"), kSansImage);
    ASSERT_TRUE(r.charge());
    EXPECT_EQ(r.tri, TriMots::Long);
    EXPECT_EQ(Services::ListeMots().allRows(), lignes);
    EXPECT_EQ(r.libelleNbMots, QStringLiteral("3 mots"));
    EXPECT_FALSE(r.activerTri);   // 3 rows or fewer
}

TEST(Chargement, LastTrueSortValueWinsAndNoneSelectsNothing)
{
    // Positions 0 and 3 are both true; the later one decides, and position 3 stands for Long.
    EXPECT_EQ(TriDesBooleens({true, false, false, true, false}), TriMots::Long);
    EXPECT_EQ(TriDesBooleens({false, false, true, false, false}), TriMots::Hasard);
    EXPECT_EQ(TriDesBooleens({false, false, false, false, false}), TriMots::Aucun);
}

TEST(Chargement, KindsLeaveTheGlobalsOfOtherKindsAlone)
{
    // A crossword leaves the mystery-word colour; a mystery word leaves the
    // crossword's number colours; a Quelvine grid leaves all colours.
    const QColor sentinelle(1, 2, 3);
    for (const char* type : {"Type2", "Type3", "Type4"}) {
        etatDuType(QString::fromLatin1(type));
        const QByteArray b = octetsDuType(QString::fromLatin1(type));
        // The sentinels go in after the bytes are taken. Set earlier, they could be saved with the
        // document and come back from it, and a restored colour would look like an untouched one.
        Services::CouleurMotMyst = sentinelle;
        Services::CouleurNumHoriz = sentinelle;
        Services::CouleurNumVert = sentinelle;
        Services::TitreQuvi = QStringLiteral("garde");
        ASSERT_TRUE(LireDocumentDepuisOctets(b, QStringLiteral("x.Kz"), kSansImage).charge());
        // Wrapped in QLatin1String to compare the characters; == on two const char* would compare
        // addresses.
        const bool motCroise = QLatin1String(type) == QLatin1String("Type3");
        const bool motMystere = QLatin1String(type) == QLatin1String("Type4");
        EXPECT_EQ(Services::CouleurMotMyst == sentinelle, !motMystere) << type;
        EXPECT_EQ(Services::CouleurNumHoriz == sentinelle, !motCroise) << type;
        EXPECT_EQ(Services::TitreQuvi == QStringLiteral("garde"), QLatin1String(type) != QLatin1String("Type2"));
    }
}

TEST(Chargement, ImposedQuelvineIsNotRestored)
{
    etatQuelvine();
    // Set before the bytes are taken, with the same word as the grid's own. After the load only
    // Quelvine still holds "maison", while both of these are empty.
    Services::MotACacher = QStringLiteral("maison");
    Services::MotACacherMaj = QStringLiteral("MAISON");
    const QByteArray b = octetsDuType(QStringLiteral("Type2"));
    ASSERT_TRUE(LireDocumentDepuisOctets(b, QStringLiteral("x.Kz2"), kSansImage).charge());
    EXPECT_TRUE(Services::MotACacher.isEmpty());
    EXPECT_TRUE(Services::MotACacherMaj.isEmpty());
    EXPECT_EQ(Services::Quelvine, QStringLiteral("maison"));
}

TEST(Chargement, ClueOrdersAreSizedToTheirCounts)
{
    etatMotCroise();
    const QByteArray b = octetsDuType(QStringLiteral("Type3"));
    Services::MotRetenuHasHori.redim(0);   // a previous composition left one entry
    ASSERT_TRUE(LireDocumentDepuisOctets(b, QStringLiteral("x.Kz3"), kSansImage).charge());
    // An assertion that stops the test, because the next two lines index entries 0 and 1, which do
    // not exist if the load left the array at its single entry.
    ASSERT_EQ(Services::MotRetenuHasHori.size(), 2);
    EXPECT_EQ(Services::MotRetenuHasHori(0), 2);
    EXPECT_EQ(Services::MotRetenuHasHori(1), 1);
    EXPECT_EQ(Services::MotRetenuHasVert.size(), 1);

    etatMotMystere();
    const QByteArray m = octetsDuType(QStringLiteral("Type4"));
    Services::MotRetenuHasard.redim(0);
    ASSERT_TRUE(LireDocumentDepuisOctets(m, QStringLiteral("x.Kz4"), kSansImage).charge());
    ASSERT_EQ(Services::MotRetenuHasard.size(), 3);
    EXPECT_EQ(Services::MotRetenuHasard(0), 3);
}

TEST(Chargement, SwapButtonsFollowTheFirstSeparator)
{
    const struct {
        const char16_t* texte;
        // Three outcomes: an empty optional is not equal to false, so the empty text must give no
        // answer at all and not a "no".
        std::optional<bool> attendu;
    } cas[] = {{u"", std::nullopt},
               {u"ab --> deux lettres", false},
               {u"abc --> trois lettres", true},
               {u"sans séparateur\nabc --> plus loin", true},
               {u"mot\tdéfinition", false}};
    for (const auto& c : cas) {
        testsupport::resetSharedState();
        const QByteArray b =
            SerialiserDocument(CapturerEtat(QStringLiteral("Type1"), {S(c.texte), TriMots::Long})).octets;
        const ResultatLecture r = LireDocumentDepuisOctets(b, QStringLiteral("x.Kz1"), kSansImage);
        ASSERT_TRUE(r.charge());
        EXPECT_EQ(r.activerEchanges, c.attendu) << QString::fromUtf16(c.texte).toStdString();
    }
}

TEST(Chargement, TabsOfTheTextAreShownAsSeparators)
{
    testsupport::resetSharedState();
    const QByteArray b =
        SerialiserDocument(CapturerEtat(QStringLiteral("Type1"), {S(u"mot\tdéfinition\nchat\tanimal"), TriMots::Long}))
            .octets;
    const ResultatLecture r = LireDocumentDepuisOctets(b, QStringLiteral("x.Kz1"), kSansImage);
    EXPECT_EQ(r.texteChamp, S(u"mot --> définition\nchat --> animal"));
}

TEST(Chargement, DocumentNameIsTheDisplayNameWithoutItsExtension)
{
    const struct {
        // One known extension at most is removed, whatever its case: "a.b.Kz1" gives "a.b",
        // "Liste.txt.Kz1" stops at "Liste.txt", and ".kZ3" goes too. Endings such as ".2024",
        // ".2", ".crème" or a lone final stop are not extensions and stay. Full stops in a folder
        // name, as in "b.c", have no effect.
        const char16_t* chemin;
        const char16_t* nom;
    } cas[] = {
        {u"/a/b/Liste.Kz1", u"Liste"},
        {u"/a/b.c/a.b.Kz1", u"a.b"},
        {u"/a/Grille du 12.03.2024.Kz2", u"Grille du 12.03.2024"},
        {u"/a/Liste.txt.Kz1", u"Liste.txt"},
        {u"/a/Mots.kZ3", u"Mots"},
        {u"/a/notes.txt", u"notes"},
        {u"/a/Ancienne.Kv4", u"Ancienne"},
        // No extension: the full stops are the name's own.
        {u"/a/Grille du 12.03.2024", u"Grille du 12.03.2024"},
        {u"/a/Version 1.2", u"Version 1.2"},
        {u"/a/Sans point", u"Sans point"},
        {u"/a/point final.", u"point final."},
        {u"/a/été.crème", u"été.crème"},
        // A name that is all extension.
        {u"/a/.Kz1", u""},
    };
    for (const auto& c : cas)
        EXPECT_EQ(NomDocumentDuFichier(QString::fromUtf16(c.chemin)), QString::fromUtf16(c.nom))
            << QString::fromUtf16(c.chemin).toStdString();
}
