/*
 * Sets up small sample puzzles in the program's shared state and produces document bytes for tests
 * to read. Each puzzle state resets the shared variables, fills the word table, clears the grid,
 * then places words and records them, in that order, because each step overwrites or refers to the
 * one before. Serialising captures whatever the shared state holds at that moment, so a state must
 * be set up first. The earlier-format documents take nothing from that state: their fields are
 * written one by one, and their order and counts are the layout itself.
 */
#include "support/ExemplesDocuments.h"
#include "app/Services.h"
#include "documents/CodecDocument.h"
#include "entry/LigneMots.h"
#include "platform/Encodings.h"
#include "platform/Random.h"
#include "support/TestSupport.h"

namespace exemples {
using namespace Services;

QString S(const char16_t* s) { return QString::fromUtf16(s); }
QByteArray mac(const QString& s) { return Encodings::toMacRoman(s); }

// Replaces the whole word table. Row numbers follow the order of the lines from 0, and the puzzle
// states store those numbers, so reordering a list means changing the indexes too.
void remplirListe(const QStringList& lignes)
{
    // A new generator with the same argument on each call, so that a list does not depend on what
    // earlier tests drew.
    Random rnd(7);
    ListeMots().deleteAllRows();
    for (const QString& ligne : lignes) {
        const MotEtDefinition md = DecouperLigne(ligne);
        ListeMots().addRow(ConstruireLigneMots(md.mot, md.definition, rnd));
    }
}

namespace {
// The rows are 0 chat, 1 été, 2 cœur, 3 maison, 4 arbre; the MotRetenuIndex values of the puzzle
// states rely on this order.
void listeDeBase()
{
    remplirListe({S(u"chat --> animal qui ronronne"), S(u"été --> saison chaude"), S(u"cœur"),
                  S(u"maison --> où l'on habite"), S(u"arbre")});
    TypeAccents = 1;
    NumColonne = 4;
    LettresAccentuees = true;
}

// Writes one code point per cell from (col, row), moving by (dx, dy) after each letter and
// replacing what was there. The caller keeps the word inside the grid: nothing is checked here.
// CŒUR from (5, 6) by (-1, -1) fills (5, 6), (4, 5), (3, 4) and (2, 3).
void poser(int col, int row, const QString& mot, int dx, int dy)
{
    int c = col, r = row;
    for (char32_t ch : mot.toUcs4()) {
        ContenuCase(c, r) = static_cast<int>(ch);
        c += dx;
        r += dy;
    }
}

void polices()
{
    PoliceGrille = QStringLiteral("Helvetica");
    PoliceTexte = QStringLiteral("Times");
    TaillePoliceGrille = 14;
    TaillePoliceTexte = 12;
}
} // namespace

void etatListe()
{
    testsupport::resetSharedState();
    listeDeBase();
}

void etatQuelvine()
{
    testsupport::resetSharedState();
    listeDeBase();
    polices();
    TitreQuvi = S(u"Grille d'été");
    AnnonceQuVi = S(u"Le mot caché :");
    NbCasesHoriz = 8;
    NbCasesVert = 6;
    // Everything becomes -1 first, then only the 8 x 6 playing area becomes 0, so index 0 and the
    // cells beyond the grid stay outside it.
    ContenuCase.fill(-1);
    for (int c = 1; c <= 8; ++c)
        for (int r = 1; r <= 6; ++r)
            ContenuCase(c, r) = 0;
    // Reserve: columns 7-8, rows 5-6.
    NumCaseHorizDep(1) = 7;
    NumCaseHorizArr(1) = 8;
    NumCaseVertDep(1) = 5;
    NumCaseVertArr(1) = 6;
    NumCaseHorizDep(0) = 8;
    NumCaseVertDep(0) = 6;
    // The reserved cells go back to -1, so the loop that looks for cells at 0 cannot put a letter
    // there.
    for (int c = 7; c <= 8; ++c)
        for (int r = 5; r <= 6; ++r)
            ContenuCase(c, r) = -1;
    NbCasesReservees = 4;
    poser(1, 1, S(u"CHAT"), 1, 0);
    poser(6, 1, S(u"ÉTÉ"), 0, 1);
    poser(5, 6, S(u"CŒUR"), -1, -1);   // towards the upper left
    NbMotsRetenus = 3;
    const QString mots[] = {S(u"chat"), S(u"été"), S(u"cœur")};
    const int index[] = {0, 1, 2};
    // Start column, start row, end column, end row of each word; they must agree with the poser
    // calls above.
    const int coords[][4] = {{1, 1, 4, 1}, {6, 1, 6, 3}, {5, 6, 2, 3}};
    for (int i = 0; i < 3; ++i) {
        MotRetenu(i + 1) = mots[i];
        MotRetenuIndex(i + 1) = index[i];
        for (int j = 0; j < 4; ++j)
            CoordMot(i + 1, j) = coords[i][j];
    }
    MotRejete(1) = S(u"arbre");
    NbMotsRejetes = 1;
    Quelvine = S(u"maison");
    QuelvineMaj = S(u"MAISON");
    int a = 0;
    // Spreads MAISON over the first six free cells in reading order: (5, 1), (7, 1), (8, 1), (1,
    // 2), (2, 2), (3, 2). The words must already be placed, and both loops test the count so that
    // they stop after the N.
    for (int r = 1; r <= 6 && a < 6; ++r)
        for (int c = 1; c <= 8 && a < 6; ++c)
            if (ContenuCase(c, r) == 0) {
                ++a;
                ContenuCase(c, r) = static_cast<int>(QuelvineMaj[a - 1].unicode());
                CoordQuelvine(a, 0) = c;
                CoordQuelvine(a, 1) = r;
            }
    NbCasesLibres = 6;
    TypeDirection = 2;
    NbTentatives = 10;
    CroisementsPlus = false;
    NbMotsEntree = 5;
    // chat 4, été 3, cœur 4, maison 6, arbre 5: 22 letters, œ counting as one.
    NbLettresEntree = 22;
    CheminFichierImage = QStringLiteral("/nulle-part/photos/été.png");
    NomImage = S(u"été.png");
    // Entries that the grid does not use travel as they stand.
    MotRetenu(0) = QStringLiteral("reste");
    MotRetenu(250) = QStringLiteral("ancien");
    CoordMot(299, 3) = 7;
    CoordQuelvine(30, 2) = 5;
    NumCaseVertArr(4) = 3;
}

void etatQuelvineTroisMotsDUnC(const QList<int>& ordre)
{
    testsupport::resetSharedState();
    remplirListe({S(u"chat --> animal qui ronronne"), S(u"cheval --> animal qui galope"),
                  S(u"crayon --> pour dessiner")});
    TypeAccents = 0;
    NumColonne = 2;
    polices();
    NbCasesHoriz = 6;
    NbCasesVert = 6;
    ContenuCase.fill(-1);
    for (int c = 1; c <= 6; ++c)
        for (int r = 1; r <= 6; ++r)
            ContenuCase(c, r) = 0;
    NbCasesReservees = 0;
    const QString mots[] = {S(u"CHAT"), S(u"CHEVAL"), S(u"CRAYON")};
    const int coords[][4] = {{1, 1, 4, 1}, {1, 1, 1, 6}, {1, 1, 6, 6}};
    const int pas[][2] = {{1, 0}, {0, 1}, {1, 1}};
    NbMotsRetenus = 0;
    // The three words cross only at (1, 1), and each rewrites the same C there, so the order
    // changes the records but not the grid. With {2, 0, 1}, record 1 is row 2, crayon.
    for (int i : ordre) {
        poser(1, 1, mots[i], pas[i][0], pas[i][1]);
        const int n = ++NbMotsRetenus;
        MotRetenu(n) = ListeMots().cell(i, 0);
        MotRetenuIndex(n) = i;
        for (int j = 0; j < 4; ++j)
            CoordMot(n, j) = coords[i][j];
    }
    NbMotsEntree = 3;
    NbLettresEntree = 16;
    Quelvine.clear();
    QuelvineMaj.clear();
    // The free cells, in reading order, spell the quelvine.
    const QString lettres = S(u"QUELVINEMOTCACHEPARTIESECRETEMOTS");
    // The three words cover 14 of the 36 cells, leaving 22 free. The text has 33 letters, enough
    // as long as at least one word is placed; kMaxLettresQuelvine also caps the count. Coordinates
    // are numbered from 1 and letters from 0, hence the increment between the two.
    int a = 0;
    for (int r = 1; r <= 6; ++r)
        for (int c = 1; c <= 6; ++c)
            if (ContenuCase(c, r) == 0 && a < kMaxLettresQuelvine) {
                ContenuCase(c, r) = static_cast<int>(lettres[a].unicode());
                QuelvineMaj += lettres[a];
                ++a;
                CoordQuelvine(a, 0) = c;
                CoordQuelvine(a, 1) = r;
            }
    Quelvine = QuelvineMaj.toLower();
    NbCasesLibres = a;
    TypeDirection = 2;
    NbTentatives = 10;
}

void etatMotCroise()
{
    testsupport::resetSharedState();
    listeDeBase();
    polices();
    TitreMoCr = S(u"Mots croisés d'été");
    TitreColMcrH = QStringLiteral("Horizontalement ");
    TitreColMcrV = QStringLiteral("Verticalement ");
    NbCasesHoriz = 12;
    NbCasesVert = 10;
    ContenuCase.fill(-1);
    for (int c = 1; c <= 12; ++c)
        for (int r = 1; r <= 10; ++r)
            ContenuCase(c, r) = 0;
    // Across 1 "CHAT" at row 2, down 1 "CŒUR" from (2,2), across 2 "ÉTÉ" at row 5.
    ContenuCase(1, 2) = 40'000'000 + 10'000 * 1 + 5'000 + 1;
    poser(2, 2, S(u"CHAT"), 1, 0);
    // The down word starts at its second letter, since its C is already the C of CHAT at (2, 2).
    poser(2, 3, S(u"ŒUR"), 0, 1);
    ContenuCase(3, 4) = 4002;
    poser(4, 4, S(u"ÉTÉ"), 1, 0);
    ContenuCase(6, 2) = 3;
    ContenuCase(1, 3) = 1;
    ContenuCase(3, 1) = 2;
    NbMotsHoriz = 2;
    NbMotsVert = 1;
    MotRetenu(1) = S(u"chat");
    MotRetenu(2) = S(u"été");
    // Down words are recorded from 151 and across words from 1, in the same arrays.
    MotRetenu(151) = S(u"cœur");
    MotRetenuIndex(1) = 0;
    MotRetenuIndex(2) = 1;
    MotRetenuIndex(151) = 2;
    // Unlike the Quelvine grid, a crossword keeps only the start column and row here, followed by
    // 1, 2 and 1 for the three words, not an end position.
    CoordMot(1, 0) = 2; CoordMot(1, 1) = 2; CoordMot(1, 2) = 1;
    CoordMot(2, 0) = 4; CoordMot(2, 1) = 4; CoordMot(2, 2) = 2;
    CoordMot(151, 0) = 2; CoordMot(151, 1) = 2; CoordMot(151, 2) = 1;
    CoordMot(151, 3) = 9;   // never set by a crossword: travels as it stands
    MotRejete(1) = S(u"maison");
    MotRejete(2) = S(u"arbre");
    NbMotsRejetes = 2;
    NbMotsEntree = 5;
    NbLettresEntree = 22;
    NbTentatives = 10;
    CouleurCases = QColor(255, 236, 141);
    CouleurNumHoriz = QColor(200, 10, 20);
    CouleurNumVert = QColor(0, 0, 255);
    OmbrePortee = false;
    CoordMotsEntiers(1, 0) = 1;
    CoordMotsEntiers(1, 1) = 2;
    CoordMotsEntiers(1, 2) = 2;
    CoordMotsEntiers(2, 0) = 2;
    CoordMotsEntiers(2, 1) = 2;
    CoordMotsEntiers(2, 2) = 2;
    QuelvineMoCr = QStringLiteral("CA");
    // The marked cells hold the C and the A of CHAT, which spell QuelvineMoCr in the order given
    // by NumCasesMoCr.
    CouleurCasesMoCr(2, 2) = true;
    CouleurCasesMoCr(4, 2) = true;
    NumCasesMoCr(2, 2) = 1;
    NumCasesMoCr(4, 2) = 2;
    SansNumerosMoCr = true;
    // The argument of redim is the last index, not the size: 1 makes room for entries 0 and 1.
    MotRetenuHasHori.redim(1);
    MotRetenuHasHori(0) = 2;
    MotRetenuHasHori(1) = 1;
    MotRetenuHasVert.redim(0);
    MotRetenuHasVert(0) = 1;
}

void etatMotMystere()
{
    testsupport::resetSharedState();
    listeDeBase();
    polices();
    TitreMoMy = S(u"Le mot mystère");
    MotMystere = S(u"été");
    MotMystereMaj = S(u"ÉTÉ");
    MotMystereSansAccents = QStringLiteral("ETE");
    MotMystereAvecAccents = S(u"ÉTÉ");
    NbCasesHoriz = 8;
    NbCasesVert = 3;
    // Column 4 must spell the mystery word downwards: the É of MÉTÉO (starting in column 3), the
    // lone T, then the first É of ÉTÉ.
    NumColMotMyst = 4;
    // Cells outside the grid are 0 here, where the other two kinds of grid hold -1.
    ContenuCase.fill(0);
    // Row 1 "chat" does not hold É: in this example the rows are not words of the grid letters.
    ContenuCase(2, 1) = 4001;
    poser(3, 1, S(u"MÉTÉO"), 1, 0);
    ContenuCase(4, 2) = static_cast<int>(u'T');
    ContenuCase(3, 3) = 4003;
    poser(4, 3, S(u"ÉTÉ"), 1, 0);
    MotRetenu(1) = S(u"météo");
    MotRetenu(2) = QStringLiteral("T");
    MotRetenu(3) = S(u"été");
    MotRetenuIndex(1) = 4;
    MotRetenuIndex(2) = 77;   // a lone letter's entry carries no meaning
    MotRetenuIndex(3) = 1;
    NbMotsRetenus = 3;
    NbMotsEntree = 5;
    CouleurCases = QColor(250, 240, 130);
    CouleurMotMyst = QColor(166, 238, 164);
    OmbrePortee = true;
    SansNumerosMoMy = true;
    MotRetenuHasard.redim(2);
    MotRetenuHasard(0) = 3;
    MotRetenuHasard(1) = 1;
    MotRetenuHasard(2) = 2;
}

void etatDuType(const QString& type)
{
    switch (Documents::GenreDuType(type)) {
    case Documents::Genre::Quelvine: etatQuelvine(); break;
    case Documents::Genre::MotCroise: etatMotCroise(); break;
    case Documents::Genre::MotMystere: etatMotMystere(); break;
    default: etatListe(); break;
    }
}

Documents::PageEntree pageExemple()
{
    // The same five words in the same order as listeDeBase; the two have to change together.
    Documents::PageEntree p;
    p.texte = S(u"chat --> animal qui ronronne\nété --> saison chaude\ncœur\nmaison --> où l'on habite\narbre");
    p.tri = Documents::TriMots::AlphaInv;
    return p;
}

// Saves the current shared state under the given kind without setting it up, so the matching state
// function has to run before.
QByteArray octetsDuType(const QString& type)
{
    const Documents::ResultatSerialisation s =
        Documents::SerialiserDocument(Documents::CapturerEtat(type, pageExemple()));
    return s.octets;
}

// Returns an empty array if the tag is not three bytes long or the document does not end with two
// empty strings. The tag is overwritten in place, so its stored length remains right only for
// three letters.
QByteArray quelvineAvecImage(const QByteArray& createur, const QByteArray& chemin, const QByteArray& nom)
{
    etatQuelvine();
    CheminFichierImage.clear();
    NomImage.clear();
    QByteArray b = octetsDuType(QStringLiteral("Type2"));
    // The picture's path and name are the last fields of the grid's body:
    // two empty strings here, replaced by the given bytes.
    if (!b.endsWith(QByteArray(2, '\0')) || createur.size() != 3)
        return QByteArray();
    // Each empty string is a single zero length byte, so two bytes go and the two new strings take
    // their place.
    b.chop(2);
    Octets image;
    image.p(chemin).p(nom);
    b += image.data();
    // The creator tag follows the magic and the version: its length, then its letters.
    b.replace(Documents::kLongueurMagie + 3, 3, createur);
    return b;
}

Octets enteteAncien(int version, const QByteArray& type, const QList<QByteArray>& lignes, const QByteArray& texte,
                    const QByteArray& createur, const QByteArray& magie)
{
    // The entry text has a 16-bit length before it, while the tags and rows are Pascal strings
    // with a one-byte length, so a row cannot exceed 255 bytes.
    Octets o;
    o.raw(magie).i32(version).p(createur).p(type).i16(static_cast<int>(texte.size())).raw(texte);
    o.i16(static_cast<int>(lignes.size()));
    for (const QByteArray& l : lignes)
        o.p(l);
    o.b(false).b(false).b(true).b(false).b(false);
    o.b(true).i16(2);
    return o;
}

// The kind decides the fields after the header; a kind without a grid gets the header alone.
QByteArray ancienDocument(const QByteArray& type, int version)
{
    // Mac Roman bytes: 8E is é and 83 is É. A hex escape swallows any hex digit that follows it,
    // so a letter from a to f right after one would need a split literal.
    const QList<QByteArray> lignes = {"chat\t04\tCHAT\tanimal\tCHAT\tchat\ttcah\tacht",
                                      "\x8Et\x8E\t03\tETE\tsaison\t\x83T\x83\t\x8Et\x8E\tt\x8E\x8E\t\x8E\x8Et"};
    Octets o = enteteAncien(version, type, lignes, "chat --> animal\n\x8Et\x8E\tsaison");
    const Documents::Genre g = Documents::GenreDuType(QString::fromLatin1(type));
    if (g == Documents::Genre::Quelvine) {
        o.p("Le mot :").p("").p("").p("ours").p("OURS").p("Geneva").p("Times").p("Titre");
        // Each word list has 301 entries, 0 to 300: an empty entry 0, one word, then 299 empty
        // ones.
        o.p("").p("chat").ps(299).p("").p("\x8Et\x8E").ps(299);
        o.i16(6).i16(6).i16(4).i16(0).i16(2).i16(7).i16(2).i16(1).i16(1).i16(10).i16(14).i16(12);
        // Versions from 310 on have one more flag, which moves the grid after it by a byte.
        if (version >= 310)
            o.b(true);
        // The grid is stored column by column, always 32 x 32, whatever the size of the puzzle.
        for (int c = 0; c < 32; ++c)
            for (int r = 0; r < 32; ++r)
                o.i16(c == 0 || r == 0 || c > 6 || r > 6 ? -1 : r == 1 && c <= 4 ? "CHAT"[c - 1] : 0);
        // Four numbers for each of 301 entries: 4 zeros, the word's 4, then 299 x 4 = 1196 zeros.
        o.i16s(4).i16(1).i16(1).i16(4).i16(1).i16s(1196);
        o.i16s(3).i16(1).i16(2).i16(0).i16(2).i16(2).i16(0).i16(3).i16(2).i16(0).i16(4).i16(2).i16(0).i16s(78);
        o.i16s(24).i16(0).i16(0).i16s(299);
    } else if (g == Documents::Genre::MotCroise) {
        o.p("Geneva").p("Times").p("Titre").p("").p("chat").ps(299).p("").p("\x8Et\x8E").ps(299);
        o.i16(6).i16(3).i16(1).i16(0).i16(7).i16(2).i16(1).i16(0).i16(10).i16(12).i16(10);
        o.i32(255).i32(236).i32(141).i32(255).i32(0).i32(0).i32(0).i32(0).i32(255);
        // Crossword cells take 32 bits. In row 2, columns 2 to 5 give CHAT and column 6 reads the
        // literal's final zero, an empty cell; a wider grid would read beyond the literal.
        for (int c = 0; c < 32; ++c)
            for (int r = 0; r < 32; ++r)
                o.i32(c == 0 || r == 0 || c > 6 || r > 3 ? -1 : r == 2 && c == 1 ? 4001 : r == 2 && c >= 2 ? "CHAT"[c - 2] : 0);
        o.i16s(4).i16(2).i16(2).i16(1).i16(0).i16s(1196).i16(0).i16(0).i16s(299);
        o.p("Horizontalement ").p("Verticalement ").b(true).i16s(18).p("").bs(1024).i16s(1024).b(false).i16(1);
    } else if (g == Documents::Genre::MotMystere) {
        o.p("Geneva").p("Times").p("Titre").p("ours").p("OURS").p("").p("chat").p("O").p("U").p("R").ps(296);
        o.i16(6).i16(4).i16(3).i16(2).i16(4).i16(14).i16(12);
        o.i32(255).i32(236).i32(141).i32(166).i32(238).i32(164);
        // CHAT runs across row 1 from column 3, and O, U, R go down column 3 in rows 2 to 4, so
        // (3, 2) gets "OUR"[0]. Remaining cells are 0, even outside the grid.
        for (int c = 0; c < 32; ++c)
            for (int r = 0; r < 32; ++r)
                o.i32(c == 2 && r == 1 ? 4001 : c >= 3 && c <= 6 && r == 1 ? "CHAT"[c - 3] : c == 3 && r > 1 && r <= 4 ? "OUR"[r - 2] : 0);
        o.i16(0).i16(0).i16s(299).p("OURS").p("OURS").b(true).b(false).i16(2).i16(1).i16(4).i16(3);
    }
    return o.data();
}

} // namespace exemples
