// Damaged documents: refused whole, with a message, and the shared state
// left exactly as it was.
#include <gtest/gtest.h>
#include "app/Services.h"
#include "documents/CodecDocument.h"
#include "support/ExemplesDocuments.h"
#include "documents/ImportAncien.h"
#include "documents/LectureDocument.h"
#include "support/TestSupport.h"

using namespace Documents;
using namespace exemples;

namespace {
// Feeds spoilt bytes to the two document readers and compares the shared state in Services before
// and after each refusal. Good bytes come from an example state or a reset one and are then cut or
// patched, or one global is spoilt before they are written. They must exist before etatDeDepart
// runs, because CapturerEtat reads the same globals that it changes. empreinte gives the full
// picture of the state, marqueurs a short one for the loops over lengths. The later tests also
// cover bytes that must still load: tags in another letter case, an unknown kind, surplus bytes
// and other versions.
const OptionsLecture kSansImage{false};

// What a failed load must not change: every document field of every kind,
// the word table and the file bookkeeping.
QByteArray empreinte()
{
    QByteArray e;
    // Type1 is left out because the word-entry page, its whole content, also stands at the head of
    // the other three kinds.
    for (const char* type : {"Type2", "Type3", "Type4"}) {
        Document d = CapturerEtat(QString::fromLatin1(type), {QStringLiteral("page"), TriMots::Long});
        // The clue orders as the arrays hold them.
        d.corps.MotRetenuHasHori = QVector<int>(Services::MotRetenuHasHori.begin(), Services::MotRetenuHasHori.end());
        d.corps.MotRetenuHasVert = QVector<int>(Services::MotRetenuHasVert.begin(), Services::MotRetenuHasVert.end());
        d.corps.MotRetenuHasard = QVector<int>(Services::MotRetenuHasard.begin(), Services::MotRetenuHasard.end());
        // The counts follow the lists just put in, for example 150 across words after
        // etatDeDepart, so the two agree when the document is serialised. Only this captured copy
        // changes, not Services.
        d.corps.NbMotsHoriz = static_cast<int>(d.corps.MotRetenuHasHori.size());
        d.corps.NbMotsVert = static_cast<int>(d.corps.MotRetenuHasVert.size());
        e += SerialiserDocument(d).octets;
        e += QByteArray::number(d.corps.NbMotsHoriz) + ',' + QByteArray::number(d.corps.NbMotsVert);
    }
    // The separator keeps neighbouring texts apart: without it, "ab" then "c" would give the same
    // bytes as "a" then "bc".
    for (const QString& s : {Services::NomFichierOuvert, Services::CheminFichierOuvert, Services::DossierFichierOuvert,
                             Services::TypeFichier, Services::Createur})
        e += s.toUtf8() + '|';
    e += QByteArray::number(Services::VersionFichier) + QByteArray::number(Services::Dirty) +
         QByteArray::number(Services::NumColonne) + QByteArray::number(Services::BoutonFermeturePresse) +
         QByteArray::number(Services::ImageAvecFichier);
    return e;
}

// A state that differs from every example document.
void etatDeDepart()
{
    etatMotMystere();
    Services::MotRetenuHasHori.redim(150);
    Services::NomFichierOuvert = QStringLiteral("Ouvert");
    Services::CheminFichierOuvert = QStringLiteral("/tmp/Ouvert.Kz4");
    Services::TypeFichier = QStringLiteral("Type4");
    // A successful load leaves Dirty false, so starting from true shows up a refused load that had
    // already cleared it.
    Services::Dirty = true;
    Services::BoutonFermeturePresse = true;
}

QByteArray avecInt16(QByteArray b, qsizetype pos, int v)
{
    // Int16 values are stored high byte first: 151 becomes 00 97 and -1 becomes FF FF. The array
    // comes in by value, so the caller's bytes stay whole and can be patched again; pos + 1 must
    // lie inside them.
    b[pos] = static_cast<char>((v >> 8) & 0xFF);
    b[pos + 1] = static_cast<char>(v & 0xFF);
    return b;
}

// Puts the starting state in place, takes its fingerprint, tries the load and expects the same
// fingerprint afterwards. The explanation needs only to contain `raison`, which proves that the
// intended check refused the bytes and not an earlier one.
void attendreRefus(const QByteArray& octets, const char* cas, const char16_t* raison)
{
    etatDeDepart();
    const QByteArray avant = empreinte();
    // The same Kz3 name serves for bytes of every kind, so the expected reasons depend on the
    // content and not on the extension. The message shows the name without its folder.
    const ResultatLecture r = LireDocumentDepuisOctets(octets, QStringLiteral("/tmp/Abîmé.Kz3"), kSansImage);
    EXPECT_EQ(r.statut, Statut::Endommage) << cas;
    EXPECT_EQ(r.message, S(u"Le document « Abîmé.Kz3 » est endommagé et ne peut pas être ouvert.")) << cas;
    EXPECT_TRUE(r.explication.contains(QString::fromUtf16(raison))) << cas << ": " << r.explication.toStdString();
    EXPECT_EQ(empreinte(), avant) << cas;
}

// A quick look at what any load changes first (the file bookkeeping).
QByteArray marqueurs()
{
    // Cheap enough to run after each length, whereas empreinte serialises three documents. It can
    // miss a change, so the loops that use it are followed by one full comparison.
    return (Services::NomFichierOuvert + Services::TypeFichier + Services::MotMystere).toUtf8() +
           QByteArray::number(Services::VersionFichier) + QByteArray::number(Services::Dirty) +
           QByteArray::number(Services::ListeMots().rows()) + QByteArray::number(Services::ContenuCase(4, 1));
}

class Troncature : public ::testing::TestWithParam<const char*> {};
} // namespace

// Cuts a good document at each length from 0 to one byte short of the end. The starting state is
// set once, before the loop, so a change left by one refusal would also be seen at the following
// lengths.
TEST_P(Troncature, EveryShorterLengthIsRefusedAndChangesNothing)
{
    const QString type = QString::fromLatin1(GetParam());
    etatDuType(type);
    // Must come before etatDeDepart, which replaces the state these bytes describe.
    const QByteArray complet = octetsDuType(type);
    etatDeDepart();
    const QByteArray avant = empreinte();
    const QByteArray marques = marqueurs();
    for (qsizetype n = 0; n < complet.size(); ++n) {
        const ResultatLecture r = LireDocumentDepuisOctets(complet.left(n), QStringLiteral("x.Kz"), kSansImage);
        // Below the length of the magic nothing identifies a document. From exactly that length
        // on, the magic is whole and the same bytes count as a damaged document.
        ASSERT_EQ(r.statut, n < kLongueurMagie ? Statut::PasUnDocument : Statut::Endommage) << "length " << n;
        ASSERT_FALSE(r.message.isEmpty());
        ASSERT_EQ(marqueurs(), marques) << "length " << n;
    }
    // Compared before the complete load below, which is meant to change the state. That load then
    // shows that the refusals came from the missing bytes alone.
    EXPECT_EQ(empreinte(), avant);
    EXPECT_TRUE(LireDocumentDepuisOctets(complet, QStringLiteral("x.Kz"), kSansImage).charge());
}

INSTANTIATE_TEST_SUITE_P(Genres, Troncature, ::testing::Values("Type1", "Type2", "Type3", "Type4"));

TEST(Robustesse, EarlierDocumentsCutShortAreRefusedToo)
{
    etatMotCroise();
    // The earlier crossword: current layout but colours as three 32-bit values.
    Octets o;
    // With empty texts this page takes 34 bytes: magic 10, version 2, creator 4, kind 6, two Int16
    // 4, five bytes, one flag and a last Int16. Version 300 marks the earlier layout.
    o.raw("***Quvi***").i32(300).p("Mac").p("Type3").i16(0).i16(0).bs(5).b(false).i16(0);
    // The nine 32-bit values are three colours of three components. The 1024 cells are a 32 by 32
    // grid, indices 0 to 31. The closing flag matters too: the loop expects a refusal when that
    // last byte alone is missing.
    o.ps(3).ps(301).ps(301).i16s(11).i32s(9).i32s(1024).i16s(1204).i16s(301).ps(2).b(true).i16s(18).p("")
        .bs(1024).i16s(1024).b(false);
    const QByteArray complet = o.data();
    etatDeDepart();
    const QByteArray avant = empreinte();
    const QByteArray marques = marqueurs();
    // Starts at the length of the magic, so a single status is expected throughout.
    for (qsizetype n = kLongueurMagie; n < complet.size(); ++n) {
        const ResultatLecture r = ImporterAncienDepuisOctets(complet.left(n), QStringLiteral("x.Kv3"), kSansImage);
        ASSERT_EQ(r.statut, Statut::Endommage) << "length " << n;
        ASSERT_EQ(marqueurs(), marques) << "length " << n;
    }
    EXPECT_EQ(empreinte(), avant);
    EXPECT_TRUE(ImporterAncienDepuisOctets(complet, QStringLiteral("x.Kv3"), kSansImage).charge());
}

// Spoils one global per row, lets the writer store it and expects the reader to refuse it. Many
// values sit just past a limit: 0x110000 follows the last Unicode code point, 0xD800 is the first
// surrogate, and 32 follows the last grid index, 31. A cell of -2 is refused although -1 is a
// legal content. In the numbered cells, 4151 stands for across number 151 and 4031 for mystery row
// 31.
TEST(Robustesse, ValuesOutsideTheirLimitsAreRefused)
{
    // Documents whose fields the writer stores as given, one value out of bounds each.
    const struct {
        const char* cas;
        const char* type;
        // A fragment of the expected explanation, in French because it is matched against the text
        // shown to the user.
        const char16_t* raison;
        // A plain function pointer is enough: the lambdas capture nothing and reach the state
        // through the Services globals.
        void (*gater)();
    } cas[] = {
        {"letter form 3", "Type1", u"forme des lettres", [] { Services::TypeAccents = 3; }},
        {"letter form -1", "Type2", u"forme des lettres", [] { Services::TypeAccents = -1; }},
        {"grid width 31", "Type2", u"largeur de la grille", [] { Services::NbCasesHoriz = 31; }},
        {"grid height -1", "Type3", u"hauteur de la grille", [] { Services::NbCasesVert = -1; }},
        {"301 placed words", "Type2", u"mots retenus", [] { Services::NbMotsRetenus = 301; }},
        {"301 rejected words", "Type3", u"mots rejetés", [] { Services::NbMotsRejetes = 301; }},
        {"level 4", "Type2", u"niveau", [] { Services::TypeDirection = 4; }},
        {"cell beyond Unicode", "Type2", u"case (3, 3)", [] { Services::ContenuCase(3, 3) = 0x110000; }},
        {"cell -2", "Type2", u"case (31, 31)", [] { Services::ContenuCase(31, 31) = -2; }},
        {"surrogate cell", "Type2", u"case (2, 2)", [] { Services::ContenuCase(2, 2) = 0xD800; }},
        {"word cell outside the arrays", "Type2", u"case d'un mot retenu", [] { Services::CoordMot(2, 3) = 32; }},
        {"quelvine of 31 letters", "Type2", u"longueur de la quelvine", [] { Services::QuelvineMaj = QString(31, QLatin1Char('A')); }},
        {"quelvine cell outside", "Type2", u"lettre de la quelvine", [] { Services::CoordQuelvine(6, 0) = 40; }},
        {"reserve reversed", "Type2", u"colonnes de la réserve", [] { Services::NumCaseHorizDep(1) = 8; Services::NumCaseHorizArr(1) = 7; }},
        {"reserve beyond the arrays", "Type2", u"réserve", [] { Services::NumCaseVertArr(3) = 99; }},
        {"negative table row", "Type2", u"ligne d'un mot retenu", [] { Services::MotRetenuIndex(2) = -5; }},
        {"across number 151", "Type3", u"case (5, 5)", [] { Services::ContenuCase(5, 5) = 4151; }},
        {"number cell 5000", "Type3", u"case (5, 5)", [] { Services::ContenuCase(5, 5) = 5000; }},
        {"shared number cell with down word 151", "Type3", u"case (5, 5)", [] { Services::ContenuCase(5, 5) = 40'015'151 + 5'000; }},
        {"crossword cell -3", "Type3", u"case (5, 5)", [] { Services::ContenuCase(5, 5) = -3; }},
        {"word number 151", "Type3", u"numéro d'un mot", [] { Services::CoordMot(2, 2) = 151; }},
        {"whole word direction 3", "Type3", u"sens d'un mot entier", [] { Services::CoordMotsEntiers(4, 0) = 3; }},
        {"whole word outside", "Type3", u"case d'un mot entier", [] { Services::CoordMotsEntiers(1, 1) = 32; }},
        {"crossword quelvine of 17", "Type3", u"longueur de la quelvine", [] { Services::QuelvineMoCr = QString(17, QLatin1Char('A')); }},
        {"quelvine position 17", "Type3", u"position d'une lettre", [] { Services::NumCasesMoCr(9, 9) = 17; }},
        {"across order naming word 3", "Type3", u"définitions horizontales", [] { Services::MotRetenuHasHori(1) = 3; }},
        {"down order naming word 0", "Type3", u"définitions verticales", [] { Services::MotRetenuHasVert(0) = 0; }},
        {"mystery column 32", "Type4", u"colonne du mot mystère", [] { Services::NumColMotMyst = 32; }},
        {"mystery number cell of row 31", "Type4", u"case (1, 1)", [] { Services::ContenuCase(1, 1) = 4031; }},
        {"mystery word of 31 letters", "Type4", u"longueur du mot mystère", [] { Services::MotMystereMaj = QString(31, QLatin1Char('E')); }},
        {"mystery order naming row 4", "Type4", u"ordre des définitions", [] { Services::MotRetenuHasard(2) = 4; }},
    };
    for (const auto& c : cas) {
        etatDuType(QString::fromLatin1(c.type));
        // Runs after etatDuType, which would otherwise overwrite the bad value, and before the
        // capture that puts it into the bytes.
        c.gater();
        const ResultatSerialisation s =
            SerialiserDocument(CapturerEtat(QString::fromLatin1(c.type), pageExemple()));
        // The writer has to accept the bad value; if it failed, there would be no document on
        // which to test the reader.
        ASSERT_TRUE(s.ok()) << c.cas;
        attendreRefus(s.octets, c.cas, c.raison);
    }
}

TEST(Robustesse, HostileCountsAndLengthsInTheBytes)
{
    // With the state reset, the texts are empty and take their shortest form, so the fields lie at
    // the fixed offsets used below.
    testsupport::resetSharedState();
    const QByteArray type1 = SerialiserDocument(CapturerEtat(QStringLiteral("Type1"), {})).octets;
    const QByteArray type3 = SerialiserDocument(CapturerEtat(QStringLiteral("Type3"), {})).octets;
    const QByteArray type4 = SerialiserDocument(CapturerEtat(QStringLiteral("Type4"), {})).octets;
    // Gives 639, where the crossword's numeric fields start: 34 bytes of word-entry page, then 3 +
    // 301 + 301 empty texts of one byte each.
    const int blocMotCroise = 34 + 3 + 301 + 301;
    // The same sum for the mystery word: 34 + 5 + 301 = 340.
    const int blocMotMystere = 34 + 5 + 301;
    attendreRefus(avecInt16(type1, 22, -1), "negative text length", u"longueur du texte");
    // A length of 32767 is not refused for its value but because the bytes run out, hence another
    // reason than for -1. The row counts at offset 24 behave alike.
    attendreRefus(avecInt16(type1, 22, 32767), "text longer than the file", u"s'arrête avant");
    attendreRefus(avecInt16(type1, 24, -3), "negative row count", u"nombre de mots");
    attendreRefus(avecInt16(type1, 24, 32767), "rows beyond the file", u"s'arrête avant");
    attendreRefus(avecInt16(type3, blocMotCroise + 4, 151), "151 across words", u"mots horizontaux");
    // This count has a limit of its own, so 32767 is refused as a number of words before the
    // missing bytes matter.
    attendreRefus(avecInt16(type3, blocMotCroise + 6, 32767), "32767 down words", u"mots verticaux");
    attendreRefus(avecInt16(type3, blocMotCroise + 6, -5), "negative down words", u"mots verticaux");
    // Eleven Int16 (22 bytes) come before the colours, so this is the first component, at 639 + 22
    // = 661. The offset 34 below lies six components further on, at the first one of the third
    // colour.
    attendreRefus(avecInt16(type3, blocMotCroise + 22, 256), "colour component 256", u"couleur");
    attendreRefus(avecInt16(type3, blocMotCroise + 34, -1), "colour component -1", u"couleur");
    // The fifth Int16 of the block, at 340 + 8 = 348.
    attendreRefus(avecInt16(type4, blocMotMystere + 8, 31), "31 mystery rows", u"nombre de lignes");
    attendreRefus(avecInt16(type4, blocMotMystere + 8, -3), "negative mystery rows", u"nombre de lignes");
}

TEST(Robustesse, FileWithoutTheMagicIsNoDocument)
{
    etatDeDepart();
    const QByteArray avant = empreinte();
    // An empty file, a magic one star short, plain text, and a magic with a star missing in front.
    // The last needs its length, 11, because the zero byte inside would otherwise end the string
    // early.
    for (const QByteArray& b : {QByteArray(), QByteArray("***QuVi**"), QByteArray("Bonjour, ceci est un texte."),
                                QByteArray("**QuVi***\0\1", 11)}) {
        const ResultatLecture r = LireDocumentDepuisOctets(b, QStringLiteral("/tmp/notes.txt"), kSansImage);
        EXPECT_EQ(r.statut, Statut::PasUnDocument);
        EXPECT_EQ(r.message, S(u"Le fichier « notes.txt » n'est pas un document Quelvine."));
    }
    EXPECT_EQ(empreinte(), avant);
}

TEST(Robustesse, MagicCreatorAndKindTagsIgnoreLetterCase)
{
    etatMotCroise();
    QByteArray b = octetsDuType(QStringLiteral("Type3"));
    // The three replacements keep the lengths (10, 4 and 6 bytes), so the fields behind them do
    // not move. The \x03 and \x05 are the length bytes of the texts that follow them.
    b.replace(0, 10, "***qUvI***");
    b.replace(12, 4, "\x03mAC");
    b.replace(16, 6, "\x05tyPE3");
    etatDeDepart();
    const ResultatLecture r = LireDocumentDepuisOctets(b, QStringLiteral("x.Kz3"), kSansImage);
    ASSERT_TRUE(r.charge()) << r.explication.toStdString();
    EXPECT_EQ(r.genre, Genre::MotCroise);
    // The starting state is a mystery word, so this checks that the crossword's own fields were
    // read, not just its tag.
    EXPECT_EQ(Services::NbMotsHoriz, 2);
}

TEST(Robustesse, UnknownKindReadsTheWordEntryPageOnly)
{
    etatListe();
    QByteArray b = octetsDuType(QStringLiteral("Type1"));
    b.replace(16, 6, "\x05Type5");
    // Read as Int16, these bytes would give -1 for counts and lengths, values that the known kinds
    // refuse.
    b += QByteArray(500, '\xFF');   // whatever follows is not read
    etatDeDepart();
    const ResultatLecture r = LireDocumentDepuisOctets(b, QStringLiteral("x.Kz5"), kSansImage);
    ASSERT_TRUE(r.charge());
    EXPECT_EQ(r.genre, Genre::Inconnu);
    EXPECT_EQ(r.fenetre, Fenetre::Aucune);
    // The word table comes from the file, while the mystery word checked below is still the one
    // set by etatDeDepart.
    EXPECT_EQ(Services::ListeMots().rows(), 5);
    EXPECT_EQ(Services::MotMystere, S(u"été"));   // the puzzle globals are left alone
}

TEST(Robustesse, BytesAfterTheLastFieldAreIgnored)
{
    etatMotMystere();
    const QByteArray b = octetsDuType(QStringLiteral("Type4")) + QByteArray("reste");
    EXPECT_TRUE(LireDocumentDepuisOctets(b, QStringLiteral("x.Kz4"), kSansImage).charge());
}

TEST(Robustesse, VersionsAboveAndBelowTheThresholds)
{
    etatQuelvine();
    const QByteArray b = octetsDuType(QStringLiteral("Type2"));
    // A later version reads like the current one.
    ASSERT_TRUE(LireDocumentDepuisOctets(avecInt16(b, 10, 400), QStringLiteral("x.Kz2"), kSansImage).charge());
    EXPECT_FALSE(Services::CroisementsPlus);
    // The document in the file was just read, so nothing is left to save.
    EXPECT_FALSE(Services::Dirty);

    // Version 309 has no crossing byte: the cells follow the twelve Int16 directly.
    testsupport::resetSharedState();
    // Fixes the crossing byte at zero, which the check on octetCroisement relies on. It also
    // differs from the value expected after reading version 309.
    Services::CroisementsPlus = false;
    Services::NbCasesHoriz = Services::NbCasesVert = 6;
    Services::ContenuCase(1, 1) = 'Z';
    // The first and last cells are marked so that a reader still expecting the crossing byte, and
    // so one byte off, would be noticed.
    Services::ContenuCase(31, 31) = -1;
    QByteArray v = SerialiserDocument(CapturerEtat(QStringLiteral("Type2"), {})).octets;
    // 34 + 8 + 301 + 301 = 644 bytes come before the numeric fields; the twelve Int16 add 24,
    // which puts the crossing byte at 668.
    const int octetCroisement = 34 + 8 + 301 + 301 + 24;
    ASSERT_EQ(v[octetCroisement], '\0');
    v.remove(octetCroisement, 1);
    v = avecInt16(v, 10, 309);
    // Clears the marked cells, so the values checked below can only come from the bytes.
    testsupport::resetSharedState();
    ASSERT_TRUE(LireDocumentDepuisOctets(v, QStringLiteral("x.Kz2"), kSansImage).charge());
    // Without a crossing byte in the file, the reader sets this option to true itself.
    EXPECT_TRUE(Services::CroisementsPlus);
    EXPECT_EQ(Services::ContenuCase(1, 1), 'Z');
    EXPECT_EQ(Services::ContenuCase(31, 31), -1);
    EXPECT_EQ(Services::VersionFichier, 309);
}
