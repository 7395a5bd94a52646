/*
 * Checks the binary preference file at two levels. The plain tests turn a Contenu into bytes and
 * back, and alter single bytes to see which values are clamped and which files are refused. The
 * fixture tests use real files in a temporary folder: Services::EcrirePrefs and
 * Services::LirePrefs carry values between the shared Services state and two files, one for the
 * preferences and one for the page setup. That state belongs to the whole process, so the fixture
 * resets it before and after each of its tests. A read that must change nothing is recognised by
 * marker defaults that are still in place.
 */
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include "app/Services.h"
#include "preferences/FichierPreferences.h"
#include "support/TestSupport.h"

namespace {

// The preference file as start-up defaults write it with the fonts Helvetica
// and Times and the window rectangle at (220, 102), byte by byte.
QByteArray fichierDefaut()
{
    // Numbers are 16 bits wide, high byte first: 03 e8 is 3 x 256 + 232 = 1000. A name follows one
    // length byte, 09 for the nine letters of Helvetica. Nothing separates the fields, so a longer
    // name shifts the offset of all that comes after it.
    return QByteArray::fromHex(
        "0000"                          // first field, skipped by readers
        "09" "48656c766574696361"       // "Helvetica"
        "05" "54696d6573"               // "Times"
        "00ff" "00ec" "008d"            // cells 255, 236, 141
        "00a6" "00ee" "00a4"            // mystery word 166, 238, 164
        "00ff" "0000" "0000"            // across numbers 255, 0, 0
        "0000" "0000" "00ff"            // down numbers 0, 0, 255
        "03e8" "02ee" "00dc" "0066"     // width 1000, height 750, left 220, top 102
        "01"                            // every attempt shown
        "0001"                          // crossword numbering 1
        "01"                            // truncate long clues
        "0000");                        // start-up choice 0
}

Preferences::Contenu contenuDefaut()
{
    // The fields not set here keep the initial values of Contenu. DefaultFileByteLayout compares
    // the two, so those initial values have to agree with the colours, the 1000 x 750 size, the
    // options and the start-up choice spelled out in fichierDefaut().
    Preferences::Contenu c;
    c.policeGrille = QStringLiteral("Helvetica");
    c.policeTexte = QStringLiteral("Times");
    c.gaucheFenetre = 220;
    c.sommetFenetre = 102;
    return c;
}

void ecrire(const QString& chemin, const QByteArray& octets)
{
    // Opening with WriteOnly empties an existing file, so a shorter content leaves no old tail
    // behind; the truncation test relies on this. The file is closed on return, before the caller
    // reads it. A failed ASSERT leaves this helper only, and the calling test goes on.
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(octets);
}

QByteArray lire(const QString& chemin)
{
    // A file that cannot be opened gives the same empty array as an empty file, so a comparison
    // with this result proves something only when the expected bytes are not empty.
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// The shared state as the application's start-up leaves it before it reads
// the preferences.
void defautsDeDemarrage()
{
    // The reset comes first because it would otherwise undo the values set below. The two marker
    // names differ from the Helvetica and Times of fichierDefaut(), so a read that was accepted
    // shows at once, while 220 and 102 are the corner which that file stores.
    testsupport::resetSharedState();
    Services::PoliceGrille = Services::PoliceGrillePrefs = QStringLiteral("DefautGrille");
    Services::PoliceTexte = Services::PoliceTextePrefs = QStringLiteral("DefautTexte");
    Services::GaucheFenetre = 220;
    Services::SommetFenetre = 102;
}

// Gives each test its own temporary folder in the place of the user's, and start-up defaults in
// Services. GoogleTest builds a new fixture object for each test, so no file passes from one test
// to the next.
class FichierPreferences : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here makes GoogleTest skip the test body. The folder has to be in place
        // before the body calls LirePrefs, which looks for its files there.
        ASSERT_TRUE(dossier.isValid());
        Preferences::setDossierUtilisateur(dossier.path());
        defautsDeDemarrage();
    }
    void TearDown() override
    {
        // These settings outlive the fixture object. The page-setup callbacks of the tests capture
        // local variables by reference, so one that stayed registered would refer to variables
        // that are gone.
        Preferences::setDossierUtilisateur(QString());
        Preferences::setDialogueMiseEnPage({});
        testsupport::resetSharedState();
    }
    QString prefs() const { return QDir(dossier.path()).filePath(Preferences::kNomFichierPrefs); }
    QString impression() const { return QDir(dossier.path()).filePath(Preferences::kNomFichierImpression); }
    // Every value that a read of the preference file could change is still the start-up default.
    void attendreDefauts()
    {
        // Live and staged values are both sampled: the grid font and the cell colour through the
        // live ones, the text font and the colour of the down numbers through the staged ones.
        // EXPECT lets a single failed read report each value that changed.
        EXPECT_EQ(Services::PoliceGrille, QStringLiteral("DefautGrille"));
        EXPECT_EQ(Services::PoliceTextePrefs, QStringLiteral("DefautTexte"));
        EXPECT_EQ(Services::CouleurCases, Services::kCouleurCasesDefaut);
        EXPECT_EQ(Services::CoulNumVPrefs, Services::kCouleurNumVertDefaut);
        EXPECT_TRUE(Services::Voir10Etapes);
        EXPECT_EQ(Services::NumerationMCr, 1);
        EXPECT_TRUE(Services::TronquerLigne);
        EXPECT_EQ(Services::FntrDemarrage, 0);
    }
    QTemporaryDir dossier;
};

} // namespace

TEST(FormatPreferences, DefaultFileByteLayout)
{
    const QByteArray attendu = fichierDefaut();
    // Without the letters of the names the file has 42 bytes: 2 for the first field, 2 length
    // bytes, 24 for four colours of three numbers, 8 for the window, then 1 + 2 + 1 + 2. Helvetica
    // adds 9 and Times 5, which makes 56.
    EXPECT_EQ(attendu.size(), 42 + 9 + 5);
    EXPECT_EQ(Preferences::encoder(contenuDefaut()).toHex(), attendu.toHex());
    const auto lu = Preferences::decoder(attendu);
    ASSERT_TRUE(lu.has_value());
    EXPECT_EQ(*lu, contenuDefaut());
}

TEST(FormatPreferences, EmptyFontNamesGiveFortyTwoBytes)
{
    // Empty names still take their length byte, so the fields after them begin at offset 4. The
    // tests below that address bytes by offset count on this shortest form.
    Preferences::Contenu c;
    const QByteArray octets = Preferences::encoder(c);
    EXPECT_EQ(octets.size(), 42);
    const auto lu = Preferences::decoder(octets);
    ASSERT_TRUE(lu.has_value());
    EXPECT_TRUE(lu->policeGrille.isEmpty());
    EXPECT_TRUE(lu->policeTexte.isEmpty());
}

TEST(FormatPreferences, WindowValuesAreTheirLowSixteenBits)
{
    Preferences::Contenu c;
    c.gaucheFenetre = -50;
    c.sommetFenetre = 70000;
    const QByteArray octets = Preferences::encoder(c);
    // The offset skips the first field (2), two empty names (2), the colours (24), and width and
    // height (4). In 16 bits -50 is ffce. 70000 is 0x11170, of which 1170 is kept, so a value
    // beyond the range wraps and is not clamped.
    EXPECT_EQ(octets.mid(2 + 2 + 24 + 4, 4).toHex(), QByteArray("ffce1170"));
}

// The stored rectangle comes back as the user left it, also where no monitor
// of today's desktop shows it (a second monitor unplugged): each window that
// takes it comes onto a monitor by itself, and the corner stays the user's
// for the next quit to store. A rectangle with no size leaves the one the
// shared state has.
TEST(FormatPreferences, StoredRectangleComesBackAsTheUserLeftIt)
{
    // In the last two rows a width of 0 or a height of -3 rejects the rectangle as a whole: the
    // valid corner (300, 180) is dropped too, and (7, 8, 900, 600) stays.
    struct Cas {
        QRect stocke, attendu;
    };
    const Cas cas[] = {
        {QRect(300, 180, 1000, 750), QRect(300, 180, 1000, 750)},
        {QRect(-40, -30, 1000, 750), QRect(-40, -30, 1000, 750)},
        {QRect(1683, 150, 900, 700), QRect(1683, 150, 900, 700)},
        {QRect(5000, 20, 60, 40), QRect(5000, 20, 60, 40)},
        {QRect(300, 180, 0, 750), QRect(7, 8, 900, 600)},
        {QRect(300, 180, 1000, -3), QRect(7, 8, 900, 600)},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(QStringLiteral("%1,%2 %3x%4").arg(c.stocke.x()).arg(c.stocke.y()).arg(c.stocke.width())
                         .arg(c.stocke.height()).toStdString());
        // The rectangle is set anew in each round; otherwise the rows that expect (7, 8, 900, 600)
        // would find the one accepted by the row before.
        Services::GaucheFenetre = 7;
        Services::SommetFenetre = 8;
        Services::LargeurFenetre = 900;
        Services::HauteurFenetre = 600;
        Preferences::Contenu contenu;
        contenu.gaucheFenetre = c.stocke.x();
        contenu.sommetFenetre = c.stocke.y();
        contenu.largeurFenetre = c.stocke.width();
        contenu.hauteurFenetre = c.stocke.height();
        Preferences::versServices(contenu);
        EXPECT_EQ(QRect(Services::GaucheFenetre, Services::SommetFenetre, Services::LargeurFenetre,
                        Services::HauteurFenetre),
                  c.attendu);
        // Written back unchanged at the quit.
        const Preferences::Contenu ecrit = Preferences::depuisServices();
        EXPECT_EQ(QRect(ecrit.gaucheFenetre, ecrit.sommetFenetre, ecrit.largeurFenetre, ecrit.hauteurFenetre),
                  c.attendu);
    }
}

TEST(FormatPreferences, LongFontNameIsCutBetweenCharacters)
{
    Preferences::Contenu c;
    // The length is one byte, so a name has room for 255 bytes at most. This letter takes two: 127
    // of them fill 254, and a cut at 255 would leave half of the 128th, which the decoder would
    // refuse as invalid UTF-8.
    c.policeGrille = QString(200, QChar(0xE9));  // 400 bytes in UTF-8
    const auto lu = Preferences::decoder(Preferences::encoder(c));
    ASSERT_TRUE(lu.has_value());
    EXPECT_EQ(lu->policeGrille, QString(127, QChar(0xE9)));
}

TEST(FormatPreferences, OutOfRangeValuesAreClamped)
{
    QByteArray octets = Preferences::encoder(Preferences::Contenu{});
    // Writes the high byte first, as the file does. With both names empty, the base offset 4 is
    // the 2 bytes of the first field plus two length bytes of zero.
    auto poserInt16 = [&](int offset, int v) {
        octets[offset] = static_cast<char>((v >> 8) & 0xFF);
        octets[offset + 1] = static_cast<char>(v & 0xFF);
    };
    poserInt16(4, -5);       // red of the cells
    poserInt16(6, 300);      // green of the cells
    // Two different rules apply to bad numbers. The numbering is clamped to 1..3, so 7 becomes 3
    // and, further down, 0 becomes 1. The start-up choice falls back: 5 is no valid choice and
    // gives 0, not the nearest valid one.
    poserInt16(4 + 33, 7);   // crossword numbering
    poserInt16(4 + 36, 5);   // start-up choice
    octets[4 + 32] = 2;      // a Boolean other than 1 is true
    octets[4 + 35] = 0;
    auto lu = Preferences::decoder(octets);
    ASSERT_TRUE(lu.has_value());
    // The -5 is stored as ff fb and has to be read as a signed number: it ends at 0, where an
    // unsigned reading of 65531 would have ended at 255.
    EXPECT_EQ(lu->couleurCases.red(), 0);
    EXPECT_EQ(lu->couleurCases.green(), 255);
    EXPECT_EQ(lu->numerationMCr, 3);
    EXPECT_EQ(lu->fntrDemarrage, 0);
    EXPECT_TRUE(lu->voir10Etapes);
    EXPECT_FALSE(lu->tronquerLigne);

    poserInt16(4 + 33, 0);
    poserInt16(4 + 36, 12);  // the play start-up is a valid choice
    lu = Preferences::decoder(octets);
    ASSERT_TRUE(lu.has_value());
    EXPECT_EQ(lu->numerationMCr, 1);
    EXPECT_EQ(lu->fntrDemarrage, 12);
}

TEST(FormatPreferences, DamagedNamesAreRefused)
{
    // Offset 2 holds the length of the first name and offset 3 its first letter. Each case damages
    // a fresh copy in one byte, so the refusal can come from that byte alone.
    QByteArray nonUtf8 = fichierDefaut();
    nonUtf8[3] = static_cast<char>(0xC3);   // a lead byte followed by 'e'
    EXPECT_FALSE(Preferences::decoder(nonUtf8).has_value());
    QByteArray controle = fichierDefaut();
    controle[4] = '\n';
    EXPECT_FALSE(Preferences::decoder(controle).has_value());
    // The length then claims 255 bytes, while 53 are left after it in the 56-byte file; the
    // decoder has to compare the length with what remains before it takes the name.
    QByteArray tropLong = fichierDefaut();
    tropLong[2] = static_cast<char>(0xFF);  // a name longer than the file
    EXPECT_FALSE(Preferences::decoder(tropLong).has_value());
}

TEST(FormatPreferences, EveryTruncationIsRefusedAndTrailingBytesIgnored)
{
    const QByteArray complet = fichierDefaut();
    // The lengths 0 to 55 cut the file within each field and also exactly between two fields, so a
    // missing last field is refused as firmly as half a number.
    for (qsizetype n = 0; n < complet.size(); ++n)
        EXPECT_FALSE(Preferences::decoder(complet.left(n)).has_value()) << n;
    EXPECT_TRUE(Preferences::decoder(complet + QByteArray("reste")).has_value());
}

TEST_F(FichierPreferences, WriteThenReadRestoresPreferences)
{
    Services::PrefsFolder = dossier.path();
    // Each value differs from its start-up default, so a field that the writer or the reader left
    // out would show as a default after the read. The accented name covers letters that take two
    // bytes in UTF-8.
    Services::PoliceGrillePrefs = QStringLiteral("Nimbus Sans");
    Services::PoliceTextePrefs = QStringLiteral("Éléphant Roman");
    Services::CoulCasesPrefs = QColor(1, 2, 3);
    Services::CoulMoMyPrefs = QColor(4, 5, 6);
    Services::CoulNumHPrefs = QColor(7, 8, 9);
    Services::CoulNumVPrefs = QColor(250, 251, 252);
    Services::Voir10Etapes = false;
    Services::NumerationMCr = 3;
    Services::TronquerLigne = false;
    Services::FntrDemarrage = 2;
    Services::GaucheFenetre = 5;
    Services::SommetFenetre = 6;
    Services::LargeurFenetre = 1200;
    Services::HauteurFenetre = 500;
    Services::FormatDePage.layout.setOrientation(QPageLayout::Landscape);
    // Taken before the state is reset, because it serves twice: as the expected content of the
    // page-setup file and as the expected ParametresImprimante after the read.
    const QString reglages = Services::FormatDePage.toSettingsString();
    ASSERT_TRUE(Services::EcrirePrefs());
    EXPECT_EQ(lire(impression()), reglages.toUtf8());  // the string and nothing more

    // Puts start-up values back between writing and reading, so what is found afterwards can come
    // from the files only.
    defautsDeDemarrage();
    Services::LirePrefs();
    EXPECT_EQ(Services::PrefsFolder, dossier.path());
    EXPECT_FALSE(Services::PremierDemarrage);
    EXPECT_EQ(Services::PoliceGrillePrefs, QStringLiteral("Nimbus Sans"));
    EXPECT_EQ(Services::PoliceGrille, QStringLiteral("Nimbus Sans"));
    EXPECT_EQ(Services::PoliceTexte, QStringLiteral("Éléphant Roman"));
    EXPECT_EQ(Services::CouleurCases, QColor(1, 2, 3));
    EXPECT_EQ(Services::CoulCasesPrefs, QColor(1, 2, 3));
    EXPECT_EQ(Services::CouleurMotMyst, QColor(4, 5, 6));
    EXPECT_EQ(Services::CouleurNumHoriz, QColor(7, 8, 9));
    EXPECT_EQ(Services::CouleurNumVert, QColor(250, 251, 252));
    EXPECT_FALSE(Services::Voir10Etapes);
    EXPECT_EQ(Services::NumerationMCr, 3);
    EXPECT_FALSE(Services::TronquerLigne);
    EXPECT_EQ(Services::FntrDemarrage, 2);
    // The windows open again where they were left.
    EXPECT_EQ(Services::GaucheFenetre, 5);
    EXPECT_EQ(Services::SommetFenetre, 6);
    EXPECT_EQ(Services::LargeurFenetre, 1200);
    EXPECT_EQ(Services::HauteurFenetre, 500);
    // The page setup comes back.
    EXPECT_EQ(Services::FormatDePage.layout.orientation(), QPageLayout::Landscape);
    EXPECT_EQ(Services::ParametresImprimante, reglages);
}

TEST_F(FichierPreferences, UnchangedPreferencesAreRewrittenIdentically)
{
    ecrire(prefs(), fichierDefaut());
    ecrire(impression(), Services::FormatDePage.toSettingsString().toUtf8());
    Services::LirePrefs();
    // Without the removal, a write that did nothing would leave the original file in place and the
    // comparison would still succeed.
    QFile::remove(prefs());
    Services::EcrirePrefs();
    EXPECT_EQ(lire(prefs()).toHex(), fichierDefaut().toHex());
}

TEST_F(FichierPreferences, MissingFileIsTheFirstStart)
{
    // A page-setup file with a landscape page is laid out on purpose: the portrait page expected
    // at the end shows that a missing preference file stops the read before this one is opened.
    PageSetup autre;
    autre.layout.setOrientation(QPageLayout::Landscape);
    ecrire(impression(), autre.toSettingsString().toUtf8());
    bool dialogue = false;
    Preferences::setDialogueMiseEnPage([&](PageSetup&) { dialogue = true; return true; });
    Services::LirePrefs();
    EXPECT_TRUE(Services::PremierDemarrage);
    EXPECT_FALSE(dialogue);
    attendreDefauts();
    // The page-setup file is not looked at.
    EXPECT_EQ(Services::FormatDePage.layout.orientation(), QPageLayout::Portrait);
    EXPECT_TRUE(Services::ParametresImprimante.isEmpty());
}

TEST_F(FichierPreferences, MissingPageSetupFileAsksForThePageSetup)
{
    ecrire(prefs(), fichierDefaut());
    int appels = 0;
    // Returning false stands for a cancelled dialog. The preferences themselves are applied all
    // the same, and since no page-setup file is written, the next LirePrefs asks again.
    Preferences::setDialogueMiseEnPage([&](PageSetup&) { ++appels; return false; });
    Services::LirePrefs();
    EXPECT_EQ(appels, 1);
    EXPECT_FALSE(QFile::exists(impression()));  // cancelled: nothing written
    EXPECT_TRUE(Services::ParametresImprimante.isEmpty());
    EXPECT_EQ(Services::PoliceGrille, QStringLiteral("Helvetica"));

    // The callback edits the page setup it is handed by reference, and true accepts it: the result
    // goes into FormatDePage, into ParametresImprimante and into the file.
    Preferences::setDialogueMiseEnPage([&](PageSetup& s) {
        ++appels;
        s.layout.setOrientation(QPageLayout::Landscape);
        return true;
    });
    Services::LirePrefs();
    EXPECT_EQ(appels, 2);
    EXPECT_EQ(Services::FormatDePage.layout.orientation(), QPageLayout::Landscape);
    EXPECT_EQ(Services::ParametresImprimante, Services::FormatDePage.toSettingsString());
    EXPECT_EQ(lire(impression()), Services::ParametresImprimante.toUtf8());
    EXPECT_TRUE(QFile::exists(prefs()));
}

TEST_F(FichierPreferences, EveryTruncatedFileKeepsTheDefaults)
{
    ecrire(prefs(), fichierDefaut());
    ecrire(impression(), PageSetup().toSettingsString().toUtf8());
    const QByteArray complet = lire(prefs());
    for (qsizetype n = 0; n < complet.size(); ++n) {
        // Defaults come back before each read, so a length that was wrongly accepted cannot affect
        // the rounds after it. A damaged file still counts as a file: PremierDemarrage stays
        // false, unlike with a missing one.
        defautsDeDemarrage();
        ecrire(prefs(), complet.left(n));
        Services::LirePrefs();
        SCOPED_TRACE(n);
        EXPECT_FALSE(Services::PremierDemarrage);
        attendreDefauts();
    }
    defautsDeDemarrage();
    // The complete file is read last as a counter-check: had LirePrefs ignored the file
    // altogether, the loop would have passed too.
    ecrire(prefs(), complet);
    Services::LirePrefs();
    EXPECT_EQ(Services::PoliceGrille, QStringLiteral("Helvetica"));
}

TEST_F(FichierPreferences, HostileFilesKeepTheDefaults)
{
    // A preference "file" that is a folder, then one far too large.
    QDir(dossier.path()).mkdir(Preferences::kNomFichierPrefs);
    Services::LirePrefs();
    attendreDefauts();
    EXPECT_FALSE(Services::PremierDemarrage);
    // The folder has to go before a file can be created under the same name.
    QDir(dossier.path()).rmdir(Preferences::kNomFichierPrefs);

    ecrire(prefs(), QByteArray(5 * 1024 * 1024, '\xff'));
    Services::LirePrefs();
    attendreDefauts();
}

TEST_F(FichierPreferences, DamagedPageSetupFileGivesTheDefaultPageSetup)
{
    ecrire(prefs(), fichierDefaut());
    // Three ways to be unusable: text of another format, 100 KiB of letters, and the right form
    // with a page size of zero. In each case the default settings string ends up in
    // ParametresImprimante, which is not left empty as it is after a cancelled dialog.
    for (const QByteArray& contenu : {QByteArray("n'importe quoi"), QByteArray(100 * 1024, 'x'),
                                      QByteArray("quelvine-page/1;size=0x0;margins=1,1,1,1")}) {
        Services::FormatDePage = PageSetup();
        ecrire(impression(), contenu);
        Services::LirePrefs();
        EXPECT_EQ(Services::FormatDePage.toSettingsString(), PageSetup().toSettingsString());
        EXPECT_EQ(Services::ParametresImprimante, PageSetup().toSettingsString());
    }
}

TEST_F(FichierPreferences, WritingCreatesTheFolderAndReportsFailure)
{
    // Neither a nor b exists yet, so the writer has to make both levels before the file.
    Services::PrefsFolder = QDir(dossier.path()).filePath(QStringLiteral("a/b"));
    EXPECT_TRUE(Services::EcrirePrefs());
    EXPECT_TRUE(QFile::exists(QDir(Services::PrefsFolder).filePath(Preferences::kNomFichierPrefs)));

    // A folder that cannot exist: nothing written, no crash.
    ecrire(QDir(dossier.path()).filePath(QStringLiteral("fichier")), "x");
    // A path cannot continue below a regular file, so creating the folder fails for any user, the
    // super-user included, whom permissions would not stop.
    Services::PrefsFolder = QDir(dossier.path()).filePath(QStringLiteral("fichier/dessous"));
    EXPECT_FALSE(Services::EcrirePrefs());

    Services::PrefsFolder.clear();
    EXPECT_FALSE(Services::EcrirePrefs());
}
