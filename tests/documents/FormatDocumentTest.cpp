// The byte layout of documents as the writer produces them.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include "app/Services.h"
#include "documents/CodecDocument.h"
#include "documents/EcritureDocument.h"
#include "support/ExemplesDocuments.h"
#include "support/TestSupport.h"

using namespace Documents;
using namespace exemples;

namespace {
QByteArray lireTout(const QString& chemin)
{
    QFile f(chemin);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

// The check on ok() is not fatal, so a refused state fails the test but the function still returns
// s.octets. Tests that index into the result should therefore assert its size first when the size
// is in question.
QByteArray serialiser(const QString& type, const PageEntree& page = {})
{
    const ResultatSerialisation s = SerialiserDocument(CapturerEtat(type, page));
    EXPECT_TRUE(s.ok()) << s.refus.toStdString();
    return s.octets;
}

// Joins two bytes, high byte first, and reads the result as signed: 01 4B gives 331, FF FF gives
// -1. Both pos and pos + 1 must lie inside b.
int int16A(const QByteArray& b, qsizetype pos)
{
    // The casts to uint8_t matter where char is signed: a low byte such as 8D would otherwise be
    // extended to a negative int and overwrite the high byte in the OR.
    return static_cast<int16_t>((static_cast<uint8_t>(b[pos]) << 8) | static_cast<uint8_t>(b[pos + 1]));
}

int32_t int32A(const QByteArray& b, qsizetype pos)
{
    // The four bytes are gathered in an unsigned value so that the shifts never work on a negative
    // number; the sign appears only in the last cast, where FF FF FF FF becomes -1.
    uint32_t u = 0;
    for (int i = 0; i < 4; ++i)
        u = (u << 8) | static_cast<uint8_t>(b[pos + i]);
    return static_cast<int32_t>(u);
}

// 10 bytes of magic, 2 of version, 4 for the creator (length byte and "Mac") and 6 for the kind
// (length byte and five letters) make 22. A creator or kind of another length would move this
// offset.
constexpr int kDebutPage = 22;
// 22 plus 2 for the text length, 2 for the row count, 5 sort flags, 1 accent flag and 2 for the
// letter form.
constexpr int kDebutCorpsVide = 34;   // header and an empty word-entry page
} // namespace

TEST(FormatDocument, SmallWordTableDocumentByteByByte)
{
    testsupport::resetSharedState();
    // Column 6 holds "KQZ", which occurs nowhere else in the row, so it would show up in the bytes
    // if the writer stored it.
    Services::ListeMots().addRow({QStringLiteral("chat"), QStringLiteral("04"), QStringLiteral("CHAT"),
                                  QStringLiteral("animal"), QStringLiteral("CHAT"), QStringLiteral("chat"),
                                  QStringLiteral("KQZ"), QStringLiteral("tcah"), QStringLiteral("acht")});
    Services::TypeAccents = 2;
    Services::LettresAccentuees = false;
    const PageEntree page{S(u"chat --> animal\né"), TriMots::Hasard};

    QTemporaryDir dir;
    const QString chemin = dir.filePath(QStringLiteral("Liste.Kz1"));
    ASSERT_TRUE(EcrireDocument(chemin, QStringLiteral("Type1"), page).ecrit);

    // Pieces that contain a zero byte pass their length, since the constructor would otherwise
    // stop at that zero. The row length 27 stands in a literal of its own because the "c" of
    // "chat" would be read as another hexadecimal digit. The row is 32 characters and 7 TABs,
    // hence 39.
    const QByteArray attendu = QByteArray("***QuVi***")          // magic
                               + QByteArray("\x01\x4B", 2)       // version 331
                               + QByteArray("\x03Mac")           // creator
                               + QByteArray("\x05Type1")         // kind
                               + QByteArray("\x00\x11", 2)       // 17 bytes of text
                               + QByteArray("chat --> animal\n\x8E")
                               + QByteArray("\x00\x01", 2)       // one row
                               + QByteArray("\x27")              // 39 bytes; column 6 is not stored
                               + QByteArray("chat\t04\tCHAT\tanimal\tCHAT\tchat\ttcah\tacht")
                               + QByteArray("\x00\x00\x01\x00\x00", 5)   // A-Z, Z-A, Hasard, Long, LongInv
                               + QByteArray("\x00", 1)           // accented-letters flag
                               + QByteArray("\x00\x02", 2);      // letter form
    const QByteArray ecrit = lireTout(chemin);
    // A fatal check, because the loop below indexes both arrays up to the expected size.
    ASSERT_EQ(ecrit.size(), attendu.size());
    for (qsizetype i = 0; i < attendu.size(); ++i)
        EXPECT_EQ(static_cast<uint8_t>(ecrit[i]), static_cast<uint8_t>(attendu[i])) << "byte " << i;
}

TEST(FormatDocument, EmptyWordTableIs34Bytes)
{
    testsupport::resetSharedState();
    const QByteArray b = serialiser(QStringLiteral("Type1"));
    ASSERT_EQ(b.size(), 34);
    EXPECT_EQ(b.mid(kDebutPage, 4), QByteArray(4, '\0'));   // text length 0, no row
    // Offset 26 follows the two empty counts at 22 and 24. The fourth of the five flags is set,
    // which is Long.
    EXPECT_EQ(b.mid(26, 5), QByteArray("\x00\x00\x00\x01\x00", 5));   // "Long-court" by default
}

TEST(FormatDocument, KindTagIsWrittenAsGiven)
{
    testsupport::resetSharedState();
    const QByteArray b = serialiser(QStringLiteral("tYpE1"));
    // Offset 16 is the magic, the version and the creator (10 + 2 + 4). The length byte comes
    // first, then the letters in the case they were given.
    EXPECT_EQ(b.mid(16, 6), QByteArray("\x05tYpE1"));
}

TEST(FormatDocument, BodySizesWithEveryTextEmpty)
{
    // Every text empty, every count 0: the fixed parts of each body.
    const struct {
        const char* type;
        // Size of what follows the entry page. For Type4: 306 length bytes, 14 for seven Int16, 12
        // for two colours, 4096 for the cells, 602 for 301 Int16, 2 more empty texts and 2 Bools
        // make 5034.
        int corps;
    } cas[] = {{"Type2", 7977}, {"Type3", 10864}, {"Type4", 5034}};
    for (const auto& c : cas) {
        testsupport::resetSharedState();
        EXPECT_EQ(serialiser(QString::fromLatin1(c.type)).size(), kDebutCorpsVide + c.corps) << c.type;
    }
}

TEST(FormatDocument, ColourTripleAndMysteryFieldOffsets)
{
    testsupport::resetSharedState();
    Services::CouleurCases = QColor(255, 236, 141);
    Services::NumColMotMyst = 16;
    const QByteArray b = serialiser(QStringLiteral("Type4"));
    // 5 empty texts and 301 empty words, then seven Int16, then the colour.
    const int champ9 = kDebutCorpsVide + 5 + 301 + 4;
    EXPECT_EQ(int16A(b, champ9), 16);
    // Seven Int16 take 14 bytes. Each colour component then fills 16 bits, high byte first: 00 FF
    // is 255, 00 EC is 236, 00 8D is 141.
    EXPECT_EQ(b.mid(kDebutCorpsVide + 5 + 301 + 14, 6), QByteArray("\x00\xFF\x00\xEC\x00\x8D", 6));
}

TEST(FormatDocument, CrosswordCellsAndCluesOrderSitWhereTheFormatSays)
{
    testsupport::resetSharedState();
    // This value does not fit in 16 bits, so it also proves that a cell is stored as an Int32.
    Services::ContenuCase(3, 7) = 40'035'007;
    Services::ContenuCase(0, 0) = -1;
    Services::CoordMot(151, 2) = 1;
    Services::NbMotsHoriz = 3;
    Services::NbMotsVert = 2;
    // redim takes the highest index, not the count: 2 gives room for the three entries 0 to 2, to
    // agree with NbMotsHoriz.
    Services::MotRetenuHasHori.redim(2);
    Services::MotRetenuHasVert.redim(1);
    const int ordreH[] = {3, 1, 2}, ordreV[] = {2, 1};
    for (int i = 0; i < 3; ++i)
        Services::MotRetenuHasHori(i) = ordreH[i];
    for (int i = 0; i < 2; ++i)
        Services::MotRetenuHasVert(i) = ordreV[i];
    const QByteArray b = serialiser(QStringLiteral("Type3"));
    const int bloc = kDebutCorpsVide + 3 + 301 + 301;   // fields 6 to 22
    EXPECT_EQ(int16A(b, bloc + 4), 3);
    EXPECT_EQ(int16A(b, bloc + 6), 2);
    EXPECT_EQ(int32A(b, bloc + 40), -1);
    // The first index moves slowest, 32 cells per step: cell (3, 7) is number 103, so it lies 412
    // bytes after the start of the cells.
    EXPECT_EQ(int32A(b, bloc + 40 + 4 * (32 * 3 + 7)), 40'035'007);
    // 4136 is 40 plus 1024 cells of 4 bytes. Each word has four Int16, so entry (151, 2) is number
    // 606 and lies 1212 bytes further on.
    EXPECT_EQ(int16A(b, bloc + 4136 + 2 * (4 * 151 + 2)), 1);
    // After the last Bool: h then v Int16.
    ASSERT_EQ(b.size(), kDebutCorpsVide + 10864 + 2 * 5);
    const int fin = b.size() - 10;
    const int attendu[] = {3, 1, 2, 2, 1};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(int16A(b, fin + 2 * i), attendu[i]);
}

TEST(FormatDocument, QuelvineBodyStoresCrossingFlagThenCellsThenPicture)
{
    testsupport::resetSharedState();
    Services::CroisementsPlus = false;
    Services::NbCasesHoriz = 6;
    Services::ContenuCase(1, 1) = 0xC9;   // É
    Services::CheminFichierImage = QStringLiteral("/tmp/é.png");
    Services::NomImage = QStringLiteral("é.png");
    const QByteArray b = serialiser(QStringLiteral("Type2"));
    const int bloc = kDebutCorpsVide + 8 + 301 + 301;   // fields 11 to 31
    EXPECT_EQ(int16A(b, bloc), 6);
    // Twelve Int16 fill the first 24 bytes. The flag takes a single byte without padding, so the
    // cells start at the odd offset 25.
    EXPECT_EQ(static_cast<uint8_t>(b[bloc + 24]), 0);
    EXPECT_EQ(int32A(b, bloc + 25 + 4 * (32 + 1)), 0xC9);
    // The picture's path and name are the system's bytes (UTF-8 here), not Mac OS Roman.
    const QByteArray chemin = QStringLiteral("/tmp/é.png").toUtf8();
    // The length byte counts bytes, not characters: the path has 10 characters but 11 bytes, as é
    // takes two in UTF-8.
    EXPECT_EQ(b.mid(bloc + 7365, 1 + chemin.size()), char(chemin.size()) + chemin);
    EXPECT_EQ(b.size(), bloc + 7365 + 1 + chemin.size() + 1 + QStringLiteral("é.png").toUtf8().size());
}

TEST(FormatDocument, TextsAreMacRomanWithSubstituteForMissingCharacters)
{
    testsupport::resetSharedState();
    Services::TitreMoMy = S(u"Été ☺");
    const QByteArray b = serialiser(QStringLiteral("Type4"));
    // Two empty texts come before the title. É is 83 and é is 8E in Mac OS Roman; the missing
    // character becomes a single "?", so the length stays 5.
    EXPECT_EQ(b.mid(kDebutCorpsVide + 2, 6), QByteArray("\x05\x83t\x8E ?", 6));
}
