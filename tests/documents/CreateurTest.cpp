// Texts and letter cells of documents written on other platforms ("Win",
// "Lux") or by an unknown creator, built byte by byte.
#include <gtest/gtest.h>
#include "app/Services.h"
#include "documents/CodecDocument.h"
#include "support/ExemplesDocuments.h"
#include "documents/LectureDocument.h"
#include "support/TestSupport.h"

using namespace Documents;
using namespace exemples;

namespace {
const OptionsLecture kSansImage{false};

// Header and word-entry page with one text and one row.
Octets entete(const QByteArray& createur, const QByteArray& type, const QByteArray& texte = QByteArray(),
              const QByteArray& ligne = QByteArray(), int version = 331)
{
    Octets o;
    o.raw("***QuVi***").i16(version).p(createur).p(type).i16(static_cast<int>(texte.size())).raw(texte);
    if (ligne.isNull())
        o.i16(0);
    else
        o.i16(1).p(ligne);
    o.b(false).b(false).b(false).b(true).b(false).b(false).i16(0);
    return o;
}

// 1,024 Int32 cells, all 0 but one.
void cellules32(Octets& o, int col, int row, int valeur)
{
    for (int c = 0; c < 32; ++c)
        for (int r = 0; r < 32; ++r)
            o.i32(c == col && r == row ? valeur : 0);
}

QByteArray motCroise(const QByteArray& createur, const QByteArray& titre, int col, int row, int valeur)
{
    Octets o = entete(createur, "Type3");
    o.p("Geneva").p("Times").p(titre).ps(301).ps(301);
    o.i16(12).i16(10).i16(1).i16(0).i16(4).i16(1).i16(0).i16(0).i16(10).i16(12).i16(10);
    o.i16s(9, 100);
    cellules32(o, col, row, valeur);
    o.i16s(1204).i16s(301).p(titre).p("V").b(true).i16s(18).p(titre).bs(1024).i16s(1024).b(false).i16(1);
    return o.data();
}

QByteArray motMystere(const QByteArray& createur, const QByteArray& titre, const QByteArray& sansAccents, int valeur)
{
    Octets o = entete(createur, "Type4");
    o.p("Geneva").p("Times").p(titre).p(titre).p(titre).ps(301);
    o.i16(8).i16(3).i16(4).i16(5).i16(0).i16(12).i16(10).i16s(6, 200);
    cellules32(o, 4, 1, valeur);
    o.i16s(301).p(sansAccents).p(sansAccents).b(true).b(false);
    return o.data();
}

QByteArray quelvine(const QByteArray& createur, int col, int row, int valeur, const QByteArray& chemin)
{
    Octets o = entete(createur, "Type2");
    o.ps(8).ps(301).ps(301);
    o.i16(10).i16(10).i16s(10);
    o.b(true);
    cellules32(o, col, row, valeur);
    o.i16s(1204).i16s(93).i16s(24).i16s(301).p(chemin).p("image");
    return o.data();
}

ResultatLecture lire(const QByteArray& b)
{
    testsupport::resetSharedState();
    return LireDocumentDepuisOctets(b, QStringLiteral("x.Kz"), kSansImage);
}
} // namespace

TEST(Createur, CharacterSetOfTheTextsFollowsTheCreatorTag)
{
    const struct {
        const char* createur;
        QByteArray octets;
        const char16_t* attendu;
    } cas[] = {
        {"Mac", "caf\x8E", u"café"},        {"Win", "caf\xE9", u"café"},   {"Lux", "caf\xC3\xA9", u"café"},
        {"mAC", "caf\x8E", u"café"},        {"WIN", "caf\xE9", u"café"},   {"lux", "caf\xC3\xA9", u"café"},
        // Characters Mac OS Roman lacks become their nearest equivalent once
        // converted (Š its base letter, ẞ SS); one with none (☺, a Greek
        // letter) stays itself: only a save, after asking, writes "?".
        {"Win", "\x8A" "a", u"Sa"},         {"Lux", "\xE2\x98\xBA", u"☺"}, {"Win", "\x9C", u"œ"},
        {"Lux", "\xCE\xA0\xCE\xBB", u"Πλ"}, {"Lux", "STRA\xE1\xBA\x9E" "E", u"STRASSE"},
        // Any other creator: each byte is the character of its code, nothing converted.
        {"Xyz", "caf\xE9", u"café"},        {"Xyz", "\x8A", u"\u008A"},    {"", "\xE9", u"é"},
    };
    for (const auto& c : cas) {
        const ResultatLecture r = lire(entete(c.createur, "Type1", c.octets, c.octets + "\t04").data());
        ASSERT_TRUE(r.charge()) << c.createur << r.explication.toStdString();
        EXPECT_EQ(r.texteChamp, S(c.attendu)) << c.createur;
        EXPECT_EQ(Services::ListeMots().cell(0, 0), S(c.attendu)) << c.createur;
        EXPECT_EQ(Services::Createur, QString::fromLatin1(c.createur));
    }
}

TEST(Createur, TextsKeepTheirLineEndsWhateverTheCreator)
{
    // The field shows every line end as a line break; the text keeps the
    // ends it was written with, so that the next save writes them back.
    for (const char* createur : {"Mac", "Win", "WIN", "Lux", "lux", "Xyz", ""}) {
        SCOPED_TRACE(createur);
        EXPECT_EQ(lire(entete(createur, "Type1", "a\r\nb\rc\nd").data()).texteChamp, QStringLiteral("a\r\nb\rc\nd"));
        EXPECT_EQ(lire(entete(createur, "Type1", "a\r\nb").data()).texteChamp, QStringLiteral("a\r\nb"));
        EXPECT_EQ(lire(entete(createur, "Type1", "a\rb\r").data()).texteChamp, QStringLiteral("a\rb\r"));
    }
}

TEST(Createur, CrosswordTextsConvertedAndLetterCellsRecoded)
{
    const struct {
        const char* createur;
        int valeur;
        int attendu;
    } cas[] = {
        {"Win", 0x9C, 0x153},   // œ in Windows-1252
        {"Win", 0x80, 0x20AC},  // €
        {"Win", 233, 233},      // é
        {"Lux", 0x9C, 0x9C},    // a control character in Unicode: kept as it is
        {"Win", 32, 32},        // below 33: kept
        {"Win", 255, 255},      // above 254: kept
        {"Win", -1, -1},
        {"Win", 3, 3},
        {"Win", 4001, 4001},
        {"Win", 40'015'001, 40'015'001},
        {"Mac", 0x9C, 0x9C},    // nothing re-coded
        {"Xyz", 0x9C, 0x9C},
    };
    for (const auto& c : cas) {
        const ResultatLecture r = lire(motCroise(c.createur, "Titre", 3, 3, c.valeur));
        ASSERT_TRUE(r.charge()) << c.createur << " " << c.valeur << r.explication.toStdString();
        EXPECT_EQ(Services::ContenuCase(3, 3), c.attendu) << c.createur << " " << c.valeur;
    }
    lire(motCroise("Win", "\x8A\xE9t\xE9", 0, 0, 0));
    EXPECT_EQ(Services::TitreMoCr, S(u"Sété"));
    EXPECT_EQ(Services::TitreColMcrH, S(u"Sété"));
    EXPECT_EQ(Services::QuelvineMoCr, S(u"Sété"));
    lire(motCroise("Xyz", "\x8A\xE9t\xE9", 0, 0, 0));
    EXPECT_EQ(Services::TitreMoCr, S(u"\u008Aété"));
}

TEST(Createur, QuelvineCellsRecodedWhateverTheirSizePictureBytesKept)
{
    const QByteArray chemin = QStringLiteral("/tmp/é.png").toUtf8();
    const struct {
        const char* createur;
        int valeur;
        int attendu;
    } cas[] = {{"Win", 0x9C, 0x153}, {"Win", 0x153, 0x153}, {"Win", 0x263A, 0x263A}, {"Lux", 0x263A, 0x263A},
               {"Win", 0, 0},        {"Win", -1, -1},       {"Mac", 0x263A, 0x263A}};
    for (const auto& c : cas) {
        const ResultatLecture r = lire(quelvine(c.createur, 2, 2, c.valeur, chemin));
        ASSERT_TRUE(r.charge()) << c.createur << r.explication.toStdString();
        EXPECT_EQ(Services::ContenuCase(2, 2), c.attendu) << c.createur << " " << c.valeur;
        EXPECT_EQ(Services::CheminFichierImage, QStringLiteral("/tmp/é.png"));
    }
}

TEST(Createur, MysteryWordConvertsOnlyItsTwoAccentForms)
{
    const ResultatLecture r = lire(motMystere("Win", "\x8A\xE9t\xE9", "\x8A\xC9T\xC9", 0x9C));
    ASSERT_TRUE(r.charge()) << r.explication.toStdString();
    EXPECT_EQ(Services::TitreMoMy, S(u"Šété"));        // read as Windows-1252, not converted
    EXPECT_EQ(Services::MotMystere, S(u"Šété"));
    EXPECT_EQ(Services::MotMystereSansAccents, S(u"SÉTÉ"));
    EXPECT_EQ(Services::MotMystereAvecAccents, S(u"SÉTÉ"));
    EXPECT_EQ(Services::ContenuCase(4, 1), 0x9C);        // cells are not re-coded
    EXPECT_EQ(Services::CouleurCases, QColor(200, 200, 200));
    EXPECT_EQ(Services::NumColMotMyst, 4);
}
