/*
 * Exercises the platform helpers on their own, with no state shared between tests. Conversions are
 * checked as round trips: bytes to text and back, values written then read in the same order, page
 * settings to a string and back. Limits follow: an index past the bound throws, whereas an
 * unmappable character, a truncated stream or a damaged settings string is reported through a
 * substitute, a flag or a false result.
 */
#include <gtest/gtest.h>
#include "platform/BinaryStream.h"
#include "platform/CheckedArray.h"
#include "platform/Encodings.h"
#include "platform/PageSetup.h"
#include "platform/Random.h"

TEST(CheckedArray, OutOfBoundsThrows)
{
    CheckedArray<int> a(5);
    // The size given is itself a valid index: with 5, index 5 is accepted and 6 throws. After
    // redim(2), 3 throws.
    a(5) = 3;
    EXPECT_EQ(a(5), 3);
    EXPECT_THROW(a(6), std::out_of_range);
    EXPECT_THROW(a(-1), std::out_of_range);
    a.redim(2);
    EXPECT_THROW(a(3), std::out_of_range);
    CheckedArray2<int> g(31, 31, 0);
    g(31, 31) = 1;
    EXPECT_THROW(g(32, 0), std::out_of_range);
    EXPECT_THROW(g(0, -1), std::out_of_range);
}

TEST(Encodings, MacRomanRoundTripsAllBytes)
{
    QByteArray all;
    for (int i = 0; i < 256; ++i)
        all.append(static_cast<char>(i));
    QString text = Encodings::fromMacRoman(all);
    EXPECT_EQ(text.size(), 256);
    EXPECT_EQ(Encodings::toMacRoman(text), all);
    EXPECT_EQ(Encodings::fromMacRoman(QByteArray("\xDB", 1)), QString(QChar(0x20AC)));
    EXPECT_EQ(Encodings::fromMacRoman(QByteArray("\x8E", 1)), QStringLiteral("é"));
}

TEST(Encodings, MissingCharactersBecomeSubstitute)
{
    EXPECT_EQ(Encodings::toMacRoman(QStringLiteral("a\u4e2db")), QByteArray("a?b"));
    // U+1F600 takes two UTF-16 units in a QString, yet must give one '?', not two.
    EXPECT_EQ(Encodings::toMacRoman(QString::fromUcs4(U"x\U0001F600y")), QByteArray("x?y"));
    EXPECT_EQ(Encodings::toWindows1252(QStringLiteral("œ€ж")), QByteArray("\x9C\x80?"));
    // Unlike ж, ŀ is not replaced by '?': it falls back to its base letter l.
    EXPECT_EQ(Encodings::toWindows1252(QStringLiteral("œ€ŀ")), QByteArray("\x9C\x80l"));
    QByteArray all;
    for (int i = 0; i < 256; ++i)
        all.append(static_cast<char>(i));
    EXPECT_EQ(Encodings::toWindows1252(Encodings::fromWindows1252(all)), all);
}

TEST(BinaryStream, BigEndianRoundTripAndTruncation)
{
    BinaryWriter w;
    w.writeInt16(-2);
    w.writeInt32(0x01020304);
    w.writeBool(true);
    EXPECT_TRUE(w.writePString("abc"));
    // The length prefix is one byte, so 255 is the longest string it can announce; 256 is refused.
    EXPECT_FALSE(w.writePString(QByteArray(256, 'x')));
    EXPECT_EQ(w.data().left(6), QByteArray("\xFF\xFE\x01\x02\x03\x04", 6));
    BinaryReader r(w.data());
    EXPECT_EQ(r.readInt16(), -2);
    EXPECT_EQ(r.readInt32(), 0x01020304);
    EXPECT_TRUE(r.readBool());
    EXPECT_EQ(r.readPString(), QByteArray("abc"));
    EXPECT_TRUE(r.ok());
    EXPECT_EQ(r.readInt16(), 0);
    EXPECT_FALSE(r.ok());
    // The length announces five bytes and only two follow. The literal is split because "\x05ab"
    // would be read as a single hex escape.
    QByteArray cut("\x05" "ab", 3);
    BinaryReader r2(cut);
    EXPECT_TRUE(r2.readPString().isEmpty());
    EXPECT_FALSE(r2.ok());
}

TEST(PageSetup, SettingsStringRoundTripAndRejectsDamage)
{
    PageSetup p;
    p.layout.setOrientation(QPageLayout::Landscape);
    p.printerName = QStringLiteral("Bureau");
    PageSetup q;
    ASSERT_TRUE(q.fromSettingsString(p.toSettingsString()));
    EXPECT_EQ(q.layout.orientation(), QPageLayout::Landscape);
    EXPECT_EQ(q.printerName, QStringLiteral("Bureau"));
    EXPECT_NEAR(q.pageWidth(), p.pageWidth(), 0.01);
    for (const char* bad : {"", "garbage", "quelvine-page/1;size=0x0;margins=0,0,0,0",
                            "quelvine-page/1;size=595x842;margins=900,900,900,900", "quelvine-page/1;size=axb"}) {
        PageSetup r;
        EXPECT_FALSE(r.fromSettingsString(QString::fromLatin1(bad))) << bad;
    }
}

TEST(Random, SeedIsReproducible)
{
    Random a(42), b(42);
    // Draws from a and b alternate, so equality also shows that neither generator advances the
    // other.
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(a.inRange(1, 8), b.inRange(1, 8));
    EXPECT_EQ(a.inRange(5, 5), 5);
}
