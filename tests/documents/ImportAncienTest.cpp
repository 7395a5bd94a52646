// Documents of the earlier format and plain text files, built byte by byte.
#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <sys/stat.h>
#include "app/Services.h"
#include "documents/CodecDocument.h"
#include "support/ExemplesDocuments.h"
#include "documents/ImportAncien.h"
#include "documents/ImportTexte.h"
#include "documents/LectureDocument.h"
#include "entry/FormesLettres.h"
#include "support/TestSupport.h"

using namespace Documents;
using namespace exemples;

namespace {
// Switches off the search for the picture, which these tests do not need.
const OptionsLecture kSansImage{false};

// Returns the builder and not the bytes, so that a test can append the fields of a grid section
// after the header and the word table.
Octets ancien(int version, const QByteArray& type, const QList<QByteArray>& lignes = {},
              const QByteArray& texte = QByteArray(), const QByteArray& createur = "Mac",
              const QByteArray& magie = "***Quvi***")
{
    return enteteAncien(version, type, lignes, texte, createur, magie);
}

// The default path has two dots on purpose of the name check: only the last suffix is removed,
// which leaves "Vieux.doc".
ResultatLecture importer(const QByteArray& octets, const QString& chemin = QStringLiteral("/tmp/Vieux.doc.Kv1"))
{
    return ImporterAncienDepuisOctets(octets, chemin, kSansImage);
}

// Puts the letters in a fixed order, so that two shuffles of the same word compare equal.
QString trie(QString s)
{
    std::sort(s.begin(), s.end());
    return s;
}
} // namespace

TEST(ImportAncien, RowsTakeTheFieldsTheirVersionStoresAndComputeTheOthers)
{
    const struct {
        // The version decides how many fields count: four up to 120 (and for -1), six from 121 to
        // 209, eight from 210. Below 210 surplus fields are ignored, as with "x" and "y" at 209.
        // From 210 a surplus TAB stays in the last field, giving "acht\tfin". Missing fields are
        // empty.
        int version;
        QByteArray ligne;
        QStringList attendu;   // columns 0-5, 7 and 8; "*" = computed from the word
        // Expected value of the dirty flag. It depends on the version and not on the content: an
        // empty row of version 120 still counts as computed, an empty one of 210 does not.
        bool calcule;
    } cas[] = {
        {120, "chat\t04\tCHAT\tanimal", {"chat", "04", "CHAT", "animal", "*", "*", "*", "*"}, true},
        {120, "chat\t04\tCHAT\tanimal\tplus\tloin", {"chat", "04", "CHAT", "animal", "*", "*", "*", "*"}, true},
        {-1, "chat\t04\tCHAT\tanimal", {"chat", "04", "CHAT", "animal", "*", "*", "*", "*"}, true},
        {121, "chat\t04\tCHAT\tanimal\tCHAT\tchat", {"chat", "04", "CHAT", "animal", "CHAT", "chat", "*", "*"}, true},
        {209, "chat\t04\tCHAT\tanimal\tCHAT\tchat\tx\ty", {"chat", "04", "CHAT", "animal", "CHAT", "chat", "*", "*"}, true},
        {210, "chat\t04\tCHAT\tanimal\tCHAT\tchat\ttcah\tacht\tfin",
         {"chat", "04", "CHAT", "animal", "CHAT", "chat", "tcah", "acht\tfin"}, false},
        {210, "\t\t\t\t\t\t\t", {"", "", "", "", "", "", "", ""}, false},
        {210, "chat", {"chat", "", "", "", "", "", "", ""}, false},
        {120, "", {"", "", "", "", "", "", "", ""}, true},
    };
    for (const auto& c : cas) {
        testsupport::resetSharedState();
        const ResultatLecture r = importer(ancien(c.version, "Type1", {c.ligne}).data());
        ASSERT_TRUE(r.charge()) << c.version << r.explication.toStdString();
        ASSERT_EQ(Services::ListeMots().rows(), 1);
        const QStringList l = Services::ListeMots().row(0);
        const QString mot = l[0];
        // Maps the eight expected values to table columns. Column 6 is skipped because it is not
        // stored; it is checked apart and must be empty.
        const int colonnes[8] = {0, 1, 2, 3, 4, 5, 7, 8};
        for (int i = 0; i < 8; ++i) {
            const int col = colonnes[i];
            QString attendu = c.attendu[i];
            if (attendu == QLatin1String("*")) {
                // The expected value is worked out from the loaded word with the same functions
                // that the application offers, so the table above need not spell it out.
                switch (col) {
                case 4: attendu = Services::MettreEnMajuscules(mot, 1); break;
                case 5: attendu = Services::MettreEnMajuscules(mot, 2); break;
                case 7: attendu = trie(Services::Anagramme(mot, 2)); break;
                default: attendu = Services::Anagramme(mot, 2); break;
                }
            }
            // A computed column 7 is compared by its sorted letters, as the order of its anagram
            // need not repeat. Column 8 and the stored values must match exactly.
            EXPECT_EQ(col == 7 && c.attendu[i] == QLatin1String("*") ? trie(l[col]) : l[col], attendu)
                << "version " << c.version << " column " << col;
        }
        EXPECT_EQ(l[6], QString());
        EXPECT_EQ(r.dirty, c.calcule) << c.version;
        EXPECT_EQ(Services::Dirty, c.calcule) << c.version;
    }
}

TEST(ImportAncien, NoRowMeansNothingComputedWhateverTheVersion)
{
    testsupport::resetSharedState();
    // Version 100 would need computed columns, but without a row there is nothing to compute, so
    // the document is not marked as changed.
    const ResultatLecture r = importer(ancien(100, "Type1").data());
    ASSERT_TRUE(r.charge());
    EXPECT_FALSE(Services::Dirty);
    EXPECT_EQ(r.libelleNbMots, QStringLiteral("0 mots"));
    EXPECT_TRUE(r.activerGrilles);
    EXPECT_FALSE(r.activerTri);
}

TEST(ImportAncien, CurrentDocumentsOfOldVersionsGetTheirColumnsComputedToo)
{
    Octets o;
    // The current magic with version 209: the row has six fields, so columns 7 and 8 are left to
    // compute. After it come the five sort flags, the accent flag and the letter form.
    o.raw("***QuVi***").i16(209).p("Mac").p("Type1").i16(0).i16(1).p("chat\t04\tCHAT\tanimal\tCHAT\tchat");
    o.bs(5).b(false).i16(0);
    testsupport::resetSharedState();
    const ResultatLecture r = LireDocumentDepuisOctets(o.data(), QStringLiteral("x.Kz1"), kSansImage);
    ASSERT_TRUE(r.charge());
    EXPECT_TRUE(Services::Dirty);
    // Column 8 holds the letters of "chat" in alphabetical order.
    EXPECT_EQ(Services::ListeMots().cell(0, 8), QStringLiteral("acht"));
}

TEST(ImportAncien, HeaderOptionsAndTextOfAWordTable)
{
    testsupport::resetSharedState();
    // Both values differ from what is expected after the load, so the checks below would notice a
    // reader that leaves them alone.
    Services::BoutonFermeturePresse = true;
    Services::TypeAccents = 0;
    const QByteArray texte = "abc\tcaf\x8E\r\nmot";
    // The importer takes all three spellings of the magic, including the one the current writer
    // uses.
    for (const QByteArray& magie : {QByteArray("***Quvi***"), QByteArray("***QUVI***"), QByteArray("***QuVi***")}) {
        const ResultatLecture r =
            importer(ancien(300, "type1", {"caf\x8E\t04\tCAFE\tboisson\tCAF\x83\tcaf\x8E\tfac\xE9\tacf\x8E"}, texte,
                            "Win", magie)
                         .data());
        ASSERT_TRUE(r.charge()) << magie.constData();
        EXPECT_EQ(r.genre, Genre::Entree);
        EXPECT_EQ(r.fenetre, Fenetre::Entree);
        // Texts are Mac OS Roman whatever the creator; line ends stay as stored.
        EXPECT_EQ(r.texteChamp, S(u"abc --> café\r\nmot"));
        EXPECT_EQ(r.activerEchanges, false);   // the TAB is no " --> " yet when it is tested
        EXPECT_EQ(Services::ListeMots().cell(0, 0), S(u"café"));
        EXPECT_EQ(Services::ListeMots().cell(0, 4), S(u"CAFÉ"));
        EXPECT_EQ(r.tri, TriMots::Hasard);
        EXPECT_TRUE(Services::LettresAccentuees);
        EXPECT_EQ(Services::TypeAccents, 2);
        // The column follows from the letter form 2 that was read.
        EXPECT_EQ(Services::NumColonne, 5);
        EXPECT_EQ(Services::VersionFichier, 300);
        EXPECT_EQ(Services::Createur, QStringLiteral("Win"));
        // The kind keeps its stored spelling, although lower case "type1" was recognised as a word
        // table.
        EXPECT_EQ(Services::TypeFichier, QStringLiteral("type1"));
        EXPECT_FALSE(Services::BoutonFermeturePresse);
        // The folder and the last suffix are gone; the inner ".doc" belongs to the name.
        EXPECT_EQ(Services::NomFichierOuvert, QStringLiteral("Vieux.doc"));
    }
}

TEST(ImportAncien, UnknownKindAndExtraBytes)
{
    testsupport::resetSharedState();
    Services::MotMystere = QStringLiteral("garde");
    // A kind the importer does not know still yields its word table. The 100 bytes after it are
    // not interpreted, no window is chosen and the state of the grids is left as it was.
    const ResultatLecture r = importer(ancien(300, "Type5", {"chat\t04"}).raw(QByteArray(100, '\x7F')).data());
    ASSERT_TRUE(r.charge());
    EXPECT_EQ(r.fenetre, Fenetre::Aucune);
    EXPECT_EQ(Services::ListeMots().rows(), 1);
    EXPECT_EQ(Services::MotMystere, QStringLiteral("garde"));
    // Bytes left over after a complete document of a known kind do not make it damaged either.
    EXPECT_TRUE(importer(ancien(300, "Type1").raw("reste").data()).charge());
}

TEST(ImportAncien, QuelvineSectionWithSixteenBitCellsAndNoPicture)
{
    for (int version : {309, 310}) {
        Octets o = ancien(version, "TYPE2");
        const qsizetype debut = o.data().size();
        // Eight texts open the section. They are followed by two lists of 301 words whose entry 0
        // is empty, so "chat" is word 1.
        o.p("Annonce").p("cacher").p("CACHER").p("maison").p("MAISON").p("Geneva").p("Times").p("Titre");
        o.p("").p("chat").ps(299).ps(301);
        o.i16(10).i16(12).i16(6).i16(0).i16(3).i16(22).i16(5).i16(0).i16(1).i16(10).i16(14).i16(12);
        // The crossing flag exists only from version 310. A document of 309 goes straight on to
        // the cells and gets true.
        if (version >= 310)
            o.b(false);
        // The cells are 16 bits wide here, against 32 in the current format. The first index is
        // the outer loop, as in ContenuCase; the -1 entries also check that the sign survives the
        // widening.
        for (int c = 0; c < 32; ++c)
            for (int r = 0; r < 32; ++r)
                o.i16(c == 0 || r == 0 ? -1 : c == 2 && r == 3 ? 0xC9 : 0);
        // Four zeros stand for entry 0, then 1, 1, 4, 1 belong to word 1; with 1196 more zeros
        // they make the 301 x 4 = 1204 values.
        o.i16s(4).i16(1).i16(1).i16(4).i16(1).i16s(1196);
        // Fixed sizes: 610 length bytes, 24 for twelve Int16, 2048 for the cells, then 2408, 186,
        // 48 and 602 make 5926. The flag of version 310 adds one.
        o.i16s(93).i16s(24).i16(0).i16(0).i16s(299);
        // The empty section plus the bytes of the nine texts.
        EXPECT_EQ(o.data().size() - debut, (version >= 310 ? 5927 : 5926) + 7 + 6 + 6 + 6 + 6 + 6 + 5 + 5 + 4)
            << version;

        testsupport::resetSharedState();
        // A picture left from an earlier grid, which the import has to clear.
        Services::CheminFichierImage = QStringLiteral("/tmp/ancienne.png");
        Services::NomImage = QStringLiteral("ancienne.png");
        Services::ImageQuVi = QImage(4, 4, QImage::Format_RGB32);
        Services::ImageAvecFichier = true;
        const ResultatLecture r = ImporterAncienDepuisOctets(o.data(), QStringLiteral("g.Kv2"));
        ASSERT_TRUE(r.charge()) << version << r.explication.toStdString();
        EXPECT_EQ(r.fenetre, Fenetre::Quelvine);
        EXPECT_EQ(Services::CroisementsPlus, version < 310);
        // The document holds "cacher" and "CACHER", yet both fields end up empty: the two texts
        // are passed over, while the ones after them are kept.
        EXPECT_TRUE(Services::MotACacher.isEmpty());
        EXPECT_TRUE(Services::MotACacherMaj.isEmpty());
        EXPECT_EQ(Services::Quelvine, QStringLiteral("maison"));
        EXPECT_EQ(Services::TitreQuvi, QStringLiteral("Titre"));
        EXPECT_EQ(Services::NbCasesHoriz, 10);
        EXPECT_EQ(Services::NbCasesVert, 12);
        EXPECT_EQ(Services::TypeDirection, 3);
        EXPECT_EQ(Services::NbMotsRetenus, 1);
        EXPECT_EQ(Services::MotRetenu(1), QStringLiteral("chat"));
        EXPECT_EQ(Services::ContenuCase(0, 5), -1);
        EXPECT_EQ(Services::ContenuCase(2, 3), 0xC9);
        EXPECT_EQ(Services::CoordMot(1, 2), 4);
        // An earlier grid has no picture: none of an earlier grid stays.
        EXPECT_TRUE(Services::CheminFichierImage.isEmpty());
        EXPECT_TRUE(Services::ImageQuVi.isNull());
        EXPECT_FALSE(Services::ImageAvecFichier);
        EXPECT_FALSE(r.imageIntrouvable);
    }
}

TEST(ImportAncien, EmptyQuelvineSectionSizes)
{
    for (int version : {309, 310}) {
        Octets o = ancien(version, "Type2");
        const qsizetype debut = o.data().size();
        // 610 is the 8 texts plus twice 301 words, one length byte each.
        o.ps(610).i16s(12);
        if (version >= 310)
            o.b(true);
        o.i16s(1024 + 1204 + 93 + 24 + 301);
        EXPECT_EQ(o.data().size() - debut, version >= 310 ? 5927 : 5926);
        testsupport::resetSharedState();
        const ResultatLecture r = importer(o.data());
        ASSERT_TRUE(r.charge()) << r.explication.toStdString();
        // One byte fewer, and the document is cut short.
        EXPECT_EQ(importer(o.data().chopped(1)).statut, Statut::Endommage);
    }
}

TEST(ImportAncien, CrosswordSectionWithThirtyTwoBitColours)
{
    Octets o = ancien(300, "Type3");
    const qsizetype debut = o.data().size();
    o.p("Geneva").p("Times").p("Titre").ps(301).ps(301);
    // Eleven Int16. The third and fourth are the numbers of horizontal and vertical words, 3 and
    // 2, which also say how many order values to read at the end.
    o.i16(12).i16(10).i16(3).i16(2).i16(30).i16(6).i16(1).i16(0).i16(10).i16(12).i16(10);
    // Three colours of three Int32 each take 36 bytes, where the current format needs 18. That is
    // why the empty section has 10882 bytes and not 10864.
    o.i32(255).i32(236).i32(141).i32(255).i32(0).i32(0).i32(0).i32(0).i32(255);
    o.i32s(1024, -1).i16s(1204).i16s(301).p("Horizontalement ").p("Verticalement ").b(true);
    o.i16s(18).p("").bs(1024).i16s(1024).b(true);
    // The fixed size plus the letters of the five texts. The two column titles end with a space,
    // which counts and has to come back.
    EXPECT_EQ(o.data().size() - debut, 10882 + 6 + 5 + 5 + 16 + 14);
    // The order of the horizontal words (2, 3, 1) is followed by that of the vertical ones (1, 2).
    o.i16(2).i16(3).i16(1).i16(1).i16(2);
    testsupport::resetSharedState();
    const ResultatLecture r = importer(o.data());
    ASSERT_TRUE(r.charge()) << r.explication.toStdString();
    EXPECT_EQ(r.fenetre, Fenetre::MotCroise);
    EXPECT_EQ(Services::CouleurCases, QColor(255, 236, 141));
    EXPECT_EQ(Services::CouleurNumVert, QColor(0, 0, 255));
    EXPECT_EQ(Services::NbMotsHoriz, 3);
    ASSERT_EQ(Services::MotRetenuHasHori.size(), 3);
    EXPECT_EQ(Services::MotRetenuHasHori(0), 2);
    ASSERT_EQ(Services::MotRetenuHasVert.size(), 2);
    EXPECT_EQ(Services::MotRetenuHasVert(1), 2);
    EXPECT_TRUE(Services::SansNumerosMoCr);
    EXPECT_EQ(Services::TitreColMcrV, QStringLiteral("Verticalement "));
}

TEST(ImportAncien, MysterySectionSizeAndColours)
{
    Octets o = ancien(300, "Type4");
    const qsizetype debut = o.data().size();
    // Five empty texts and 301 empty words, then seven Int16; the third one, 16, comes back in
    // NumColMotMyst.
    o.ps(5).ps(301).i16(30).i16(30).i16(16).i16(0).i16(0).i16(0).i16(0);
    // Two colours in Int32 take 24 bytes, 12 more than in the current format, so the section has
    // 5046 bytes against 5034. The cells already have 32 bits in this kind.
    o.i32(255).i32(236).i32(141).i32(166).i32(238).i32(164).i32s(1024).i16s(301).ps(2).b(true).b(false);
    EXPECT_EQ(o.data().size() - debut, 5046);
    testsupport::resetSharedState();
    const ResultatLecture r = importer(o.data());
    ASSERT_TRUE(r.charge()) << r.explication.toStdString();
    EXPECT_EQ(r.fenetre, Fenetre::MotMystere);
    EXPECT_EQ(Services::CouleurMotMyst, QColor(166, 238, 164));
    EXPECT_EQ(Services::NbCasesHoriz, 30);
    EXPECT_EQ(Services::NumColMotMyst, 16);
    EXPECT_EQ(Services::MotRetenuHasard.size(), 0);
}

TEST(ImportAncien, SmallDocumentsOfEveryKindOpen)
{
    const struct {
        const char* type;
        Fenetre fenetre;
    } cas[] = {{"Type1", Fenetre::Entree}, {"Type2", Fenetre::Quelvine}, {"Type3", Fenetre::MotCroise},
               {"Type4", Fenetre::MotMystere}};
    // The three versions lie on both sides of the two limits: below 210 columns are computed and
    // the document is dirty, and from 310 the Quelvine section has its crossing flag.
    for (const auto& c : cas)
        for (int version : {120, 309, 331}) {
            testsupport::resetSharedState();
            const ResultatLecture r = importer(ancienDocument(c.type, version));
            ASSERT_TRUE(r.charge()) << c.type << " " << version << " " << r.explication.toStdString();
            EXPECT_EQ(r.fenetre, c.fenetre);
            EXPECT_EQ(Services::ListeMots().cell(1, 0), S(u"été"));
            EXPECT_EQ(r.dirty, version < 210);
        }
}

TEST(ImportAncien, ColourComponentsOutsideABytesRefused)
{
    Octets o = ancien(300, "Type4");
    // The layout is complete and of the right length; only the first component, 256, is one above
    // what a byte can hold. The refusal therefore concerns the value and not the size.
    o.ps(5).ps(301).i16s(7).i32(256).i32(0).i32(0).i32s(3).i32s(1024).i16s(301).ps(2).b(true).b(false);
    testsupport::resetSharedState();
    const ResultatLecture r = importer(o.data());
    EXPECT_EQ(r.statut, Statut::Endommage);
    EXPECT_TRUE(r.explication.contains(QStringLiteral("couleur")));
}

// ---------------------------------------------------------------- plain text

TEST(ImportTexte, FileWithoutTheMagicBecomesTheEntryText)
{
    testsupport::resetSharedState();
    // The old word, kind and dirty flag show what a plain text changes: the list is emptied and
    // the flag cleared, but TypeFichier keeps its value.
    exemples::remplirListe({QStringLiteral("vieux")});
    Services::TypeFichier = QStringLiteral("Type3");
    Services::Dirty = true;
    const ResultatLecture r =
        importer(QByteArray("chat\tanimal\r\nchien\tautre animal\rfin"), QStringLiteral("/tmp/Mots.txt"));
    ASSERT_TRUE(r.charge());
    EXPECT_TRUE(r.texteBrut);
    EXPECT_EQ(r.fenetre, Fenetre::Entree);
    // CRLF and a lone CR both become one LF, and each TAB becomes " --> ".
    EXPECT_EQ(r.texteChamp, QStringLiteral("chat --> animal\nchien --> autre animal\nfin"));
    EXPECT_EQ(r.activerConstruction, true);
    // A plain text carries no sort order or word count, so the result leaves both unset.
    EXPECT_FALSE(r.tri.has_value());
    EXPECT_TRUE(r.libelleNbMots.isEmpty());
    EXPECT_EQ(Services::ListeMots().rows(), 0);
    EXPECT_FALSE(Services::Dirty);
    EXPECT_EQ(Services::TypeFichier, QStringLiteral("Type3"));
    EXPECT_EQ(Services::NomFichierOuvert, QStringLiteral("Mots"));
}

TEST(ImportTexte, EighteenCharactersKeepTheBuildButtonsClosed)
{
    const struct {
        QByteArray octets;
        // The buttons need more than 18 characters. Fifteen letters and four TABs make 19, which
        // is enough. Ten é take 20 bytes but count as 10 characters, which is not.
        bool attendu;
    } cas[] = {{QByteArray(18, 'a'), false},
               {QByteArray(19, 'a'), true},
               {"abcdefghijklmno\t\t\t\t", true},   // TABs count once each before they become " --> "
               {"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", false},
               {"", false},
               {"court", false}};
    for (const auto& c : cas) {
        testsupport::resetSharedState();
        const ResultatLecture r = importer(c.octets, QStringLiteral("t.txt"));
        ASSERT_TRUE(r.charge());
        EXPECT_EQ(r.activerConstruction, c.attendu) << c.octets.constData();
    }
}

TEST(ImportTexte, EncodingOfThePlainText)
{
    // A byte order mark is recognised and removed. Without one, valid UTF-8 is read as such and
    // anything else as Windows-1252, where E9 is é and 9C is œ. The UTF-16 case passes its length
    // of 10 because it contains zero bytes.
    const struct {
        QByteArray octets;
        const char16_t* attendu;
    } cas[] = {
        {"caf\xC3\xA9", u"café"},                       // UTF-8
        {"\xEF\xBB\xBF" "caf\xC3\xA9", u"café"},        // UTF-8 with its mark
        {"caf\xE9 \x9C" "uvre", u"café œuvre"},         // not UTF-8: Windows-1252
        {QByteArray("\xFF\xFE" "c\0a\0f\0\xE9\0", 10), u"café"},   // UTF-16
        {"a\r\n\r\nb\r", u"a\n\nb\n"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(TexteDepuisOctets(c.octets), S(c.attendu));
}

TEST(ImportTexte, FilesAreReadOnlyWithinTheirLimits)
{
    QTemporaryDir dir;
    testsupport::resetSharedState();
    // A known name and one row, so that the checks after each refusal can show that the open
    // document was not touched.
    Services::NomFichierOuvert = QStringLiteral("Avant");
    exemples::remplirListe({QStringLiteral("garde")});

    const QString gros = dir.filePath(QStringLiteral("gros.txt"));
    {
        QFile f(gros);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // One byte over the limit, set without writing any content.
        ASSERT_TRUE(f.resize(kTailleMaxFichier + 1));
    }
    ResultatLecture r = Services::ImporterAncienFichier(gros);
    EXPECT_EQ(r.statut, Statut::TropVolumineux);
    EXPECT_EQ(r.message, S(u"Le fichier « gros.txt » est trop volumineux pour être ouvert (16 Mo au plus)."));
    EXPECT_EQ(Services::NomFichierOuvert, QStringLiteral("Avant"));
    EXPECT_EQ(Services::ListeMots().rows(), 1);
    // The ordinary open applies the same limit as the import.
    EXPECT_EQ(Services::OuvrirFichierQuVi(gros).statut, Statut::TropVolumineux);

    r = Services::ImporterAncienFichier(dir.filePath(QStringLiteral("absent.txt")));
    EXPECT_EQ(r.statut, Statut::Introuvable);
    EXPECT_EQ(r.message, S(u"Le fichier « absent.txt » est introuvable."));
    // A folder exists, so it is unreadable and not missing.
    EXPECT_EQ(Services::ImporterAncienFichier(dir.path()).statut, Statut::Illisible);
    // A named pipe is never opened (reading it would wait for a writer).
    const QString tube = dir.filePath(QStringLiteral("tube.Kz1"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(tube).constData(), 0600), 0);
    EXPECT_EQ(Services::OuvrirFichierQuVi(tube).statut, Statut::Illisible);
    EXPECT_EQ(Services::ImporterAncienFichier(tube).statut, Statut::Illisible);
    EXPECT_EQ(Services::ListeMots().rows(), 1);

    // At the limit the file is read.
    {
        QFile f(gros);
        // ReadWrite keeps the existing file, which is then shortened by one byte to exactly the
        // limit. It holds only zeros, so it has no magic and is imported as plain text.
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.resize(kTailleMaxFichier));
    }
    EXPECT_TRUE(Services::ImporterAncienFichier(gros).charge());
    // Only this successful import replaces the name that the refused files left at "Avant".
    EXPECT_EQ(Services::NomFichierOuvert, QStringLiteral("gros"));
}
