// Tables of the upper halves of the 8-bit encodings: the two the documents
// use, and ISO-8859-15 for plain text. Mac OS Roman follows Apple's current
// mapping (0xDB is the euro sign); Windows-1252 maps its five unassigned
// bytes to the C1 controls of the same value.
#include "platform/Encodings.h"
#include <QHash>
#include <algorithm>

namespace Encodings {
namespace {
const char16_t kMacRoman[128] = {
    0x00C4, 0x00C5, 0x00C7, 0x00C9, 0x00D1, 0x00D6, 0x00DC, 0x00E1,
    0x00E0, 0x00E2, 0x00E4, 0x00E3, 0x00E5, 0x00E7, 0x00E9, 0x00E8,
    0x00EA, 0x00EB, 0x00ED, 0x00EC, 0x00EE, 0x00EF, 0x00F1, 0x00F3,
    0x00F2, 0x00F4, 0x00F6, 0x00F5, 0x00FA, 0x00F9, 0x00FB, 0x00FC,
    0x2020, 0x00B0, 0x00A2, 0x00A3, 0x00A7, 0x2022, 0x00B6, 0x00DF,
    0x00AE, 0x00A9, 0x2122, 0x00B4, 0x00A8, 0x2260, 0x00C6, 0x00D8,
    0x221E, 0x00B1, 0x2264, 0x2265, 0x00A5, 0x00B5, 0x2202, 0x2211,
    0x220F, 0x03C0, 0x222B, 0x00AA, 0x00BA, 0x03A9, 0x00E6, 0x00F8,
    0x00BF, 0x00A1, 0x00AC, 0x221A, 0x0192, 0x2248, 0x2206, 0x00AB,
    0x00BB, 0x2026, 0x00A0, 0x00C0, 0x00C3, 0x00D5, 0x0152, 0x0153,
    0x2013, 0x2014, 0x201C, 0x201D, 0x2018, 0x2019, 0x00F7, 0x25CA,
    0x00FF, 0x0178, 0x2044, 0x20AC, 0x2039, 0x203A, 0xFB01, 0xFB02,
    0x2021, 0x00B7, 0x201A, 0x201E, 0x2030, 0x00C2, 0x00CA, 0x00C1,
    0x00CB, 0x00C8, 0x00CD, 0x00CE, 0x00CF, 0x00CC, 0x00D3, 0x00D4,
    0xF8FF, 0x00D2, 0x00DA, 0x00DB, 0x00D9, 0x0131, 0x02C6, 0x02DC,
    0x00AF, 0x02D8, 0x02D9, 0x02DA, 0x00B8, 0x02DD, 0x02DB, 0x02C7,
};
const char16_t kWindows1252[128] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
    0x00A0, 0x00A1, 0x00A2, 0x00A3, 0x00A4, 0x00A5, 0x00A6, 0x00A7,
    0x00A8, 0x00A9, 0x00AA, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x00AF,
    0x00B0, 0x00B1, 0x00B2, 0x00B3, 0x00B4, 0x00B5, 0x00B6, 0x00B7,
    0x00B8, 0x00B9, 0x00BA, 0x00BB, 0x00BC, 0x00BD, 0x00BE, 0x00BF,
    0x00C0, 0x00C1, 0x00C2, 0x00C3, 0x00C4, 0x00C5, 0x00C6, 0x00C7,
    0x00C8, 0x00C9, 0x00CA, 0x00CB, 0x00CC, 0x00CD, 0x00CE, 0x00CF,
    0x00D0, 0x00D1, 0x00D2, 0x00D3, 0x00D4, 0x00D5, 0x00D6, 0x00D7,
    0x00D8, 0x00D9, 0x00DA, 0x00DB, 0x00DC, 0x00DD, 0x00DE, 0x00DF,
    0x00E0, 0x00E1, 0x00E2, 0x00E3, 0x00E4, 0x00E5, 0x00E6, 0x00E7,
    0x00E8, 0x00E9, 0x00EA, 0x00EB, 0x00EC, 0x00ED, 0x00EE, 0x00EF,
    0x00F0, 0x00F1, 0x00F2, 0x00F3, 0x00F4, 0x00F5, 0x00F6, 0x00F7,
    0x00F8, 0x00F9, 0x00FA, 0x00FB, 0x00FC, 0x00FD, 0x00FE, 0x00FF,
};

// ISO-8859-15 (Latin-9): Latin-1 with eight bytes changed (€ Š š Ž ž Œ œ Ÿ);
// 0x80 to 0x9F are the C1 control characters of the same code.
const char16_t kLatin9[128] = {
    0x0080, 0x0081, 0x0082, 0x0083, 0x0084, 0x0085, 0x0086, 0x0087,
    0x0088, 0x0089, 0x008A, 0x008B, 0x008C, 0x008D, 0x008E, 0x008F,
    0x0090, 0x0091, 0x0092, 0x0093, 0x0094, 0x0095, 0x0096, 0x0097,
    0x0098, 0x0099, 0x009A, 0x009B, 0x009C, 0x009D, 0x009E, 0x009F,
    0x00A0, 0x00A1, 0x00A2, 0x00A3, 0x20AC, 0x00A5, 0x0160, 0x00A7,
    0x0161, 0x00A9, 0x00AA, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x00AF,
    0x00B0, 0x00B1, 0x00B2, 0x00B3, 0x017D, 0x00B5, 0x00B6, 0x00B7,
    0x017E, 0x00B9, 0x00BA, 0x00BB, 0x0152, 0x0153, 0x0178, 0x00BF,
    0x00C0, 0x00C1, 0x00C2, 0x00C3, 0x00C4, 0x00C5, 0x00C6, 0x00C7,
    0x00C8, 0x00C9, 0x00CA, 0x00CB, 0x00CC, 0x00CD, 0x00CE, 0x00CF,
    0x00D0, 0x00D1, 0x00D2, 0x00D3, 0x00D4, 0x00D5, 0x00D6, 0x00D7,
    0x00D8, 0x00D9, 0x00DA, 0x00DB, 0x00DC, 0x00DD, 0x00DE, 0x00DF,
    0x00E0, 0x00E1, 0x00E2, 0x00E3, 0x00E4, 0x00E5, 0x00E6, 0x00E7,
    0x00E8, 0x00E9, 0x00EA, 0x00EB, 0x00EC, 0x00ED, 0x00EE, 0x00EF,
    0x00F0, 0x00F1, 0x00F2, 0x00F3, 0x00F4, 0x00F5, 0x00F6, 0x00F7,
    0x00F8, 0x00F9, 0x00FA, 0x00FB, 0x00FC, 0x00FD, 0x00FE, 0x00FF,
};

QString decode8(const QByteArray& bytes, const char16_t* high)
{
    QString out;
    out.reserve(bytes.size());
    for (char c : bytes) {
        auto b = static_cast<unsigned char>(c);
        out.append(b < 0x80 ? QChar(b) : QChar(high[b - 0x80]));
    }
    return out;
}

QHash<char32_t, char> reverseTable(const char16_t* high)
{
    QHash<char32_t, char> h;
    for (int i = 0; i < 128; ++i)
        h.insert(high[i], static_cast<char>(0x80 + i));
    return h;
}

// What the encoder writes for a character: its own byte, or its nearest
// equivalent made of bytes of the encoding. An equivalent is itself made of
// characters that are looked up the same way (½ gives 1, the fraction slash
// and 2; ″ gives two primes, each an apostrophe), a few levels deep at most.
// A null result: no equivalent at all, the substitute is written.
QByteArray octetsPour(char32_t cp, const QHash<char32_t, char>& reverse, int profondeur = 0)
{
    if (cp < 0x80)
        return QByteArray(1, static_cast<char>(cp));
    if (auto it = reverse.constFind(cp); it != reverse.constEnd())
        return QByteArray(1, it.value());
    if (profondeur > 4)
        return QByteArray();
    const QString equivalent = nearestEquivalent(cp);
    if (equivalent.isNull())
        return QByteArray();
    QByteArray out("");   // not null: an empty equivalent writes nothing
    for (char32_t e : equivalent.toUcs4()) {
        const QByteArray b = octetsPour(e, reverse, profondeur + 1);
        if (b.isNull())
            return QByteArray();
        out.append(b);
    }
    return out;
}

void encode1(char32_t cp, const QHash<char32_t, char>& reverse, char substitute, QByteArray& out)
{
    const QByteArray b = octetsPour(cp, reverse);
    if (b.isNull())
        out.append(substitute);
    else
        out.append(b);
}

QByteArray encode8(const QString& text, const QHash<char32_t, char>& reverse, char substitute)
{
    QByteArray out;
    out.reserve(text.size());
    for (char32_t cp : text.normalized(QString::NormalizationForm_C).toUcs4())
        encode1(cp, reverse, substitute, out);
    return out;
}

bool ascii(const QString& text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; });
}

const QHash<char32_t, char>& macReverse()
{
    static const QHash<char32_t, char> h = reverseTable(kMacRoman);
    return h;
}
const QHash<char32_t, char>& winReverse()
{
    static const QHash<char32_t, char> h = reverseTable(kWindows1252);
    return h;
}
// How often French text uses a letter outside A-Z, in either case: 6 for é,
// down to 1 for the rare ones; 0 for any other character.
int poidsLettreFrancaise(char16_t c)
{
    switch (QChar(c).toLower().unicode()) {
    case u'é': return 6;
    case u'è': case u'à': return 4;
    case u'ê': case u'ç': case u'â': case u'î': case u'ô': return 3;
    case u'û': case u'ù': case u'ï': case u'œ': return 2;
    case u'ë': case u'ü': case u'æ': case u'ÿ': return 1;
    default: return 0;
    }
}

QChar caractere(unsigned char b, const char16_t* high) { return b < 0x80 ? QChar(b) : QChar(high[b - 0x80]); }

// Letters, without the modifier letters (ˆ ˜ ˇ) and the ordinal indicators
// (ª º), which stand as signs.
bool lettre(QChar c)
{
    return c.isLetter() && c.category() != QChar::Letter_Modifier && c.unicode() != 0x00AA &&
           c.unicode() != 0x00BA;
}
bool majuscule(QChar c) { return lettre(c) && c.isUpper(); }
bool minuscule(QChar c) { return lettre(c) && c.isLower(); }
bool chiffre(QChar c) { return c.unicode() >= u'0' && c.unicode() <= u'9'; }
bool blanc(QChar c) { return c.isSpace(); }
bool ponctuation(QChar c) { return c == u'.' || c == u'!' || c == u'?' || c == u',' || c == u';' || c == u':'; }

// The letter under a French letter's accent, in lower case (É e, ç c, œ o);
// any other character lower-cased.
char16_t base(QChar c)
{
    const char16_t l = c.toLower().unicode();
    switch (l) {
    case u'à': case u'â': case u'ä': case u'æ': return u'a';
    case u'é': case u'è': case u'ê': case u'ë': return u'e';
    case u'î': case u'ï': return u'i';
    case u'ô': case u'ö': case u'œ': return u'o';
    case u'ù': case u'û': case u'ü': return u'u';
    case u'ç': return u'c';
    case u'ÿ': return u'y';
    default: return l;
    }
}
bool voyelle(QChar c)
{
    if (!lettre(c))
        return false;
    switch (base(c)) {
    case u'a': case u'e': case u'i': case u'o': case u'u': case u'y': return true;
    default: return false;
    }
}
bool consonne(QChar c)
{
    const char16_t b = base(c);
    return lettre(c) && b >= u'a' && b <= u'z' && !voyelle(c);
}
bool parmi(QChar c, const char16_t* bases)
{
    for (; *bases; ++bases)
        if (base(c) == *bases)
            return true;
    return false;
}

// Where a French letter stands in its word, as French spells: ç before a, o,
// u; ù in "où" only; à ends its word; è before a consonant, and begins a word
// only in "ère" and "Ève"; à alone or after l, j, ç; ê, â, î, ô before a consonant (î before the few
// that follow it: île, dîner, maître, abîme); ï, ë, ü, ÿ after a vowel; œ
// before the letters it stands before (cœur, œil, œnologie, Œdipe, fœtus,
// œsophage). Above 0 where it stands as in French, below where it never does.
int placeFrancaise(char16_t l, QChar avant, QChar apres)
{
    switch (l) {
    case u'ç': return parmi(apres, u"aou") ? 1 : -6;
    case u'ù': return base(avant) == u'o' && !lettre(apres) ? 1 : -6;
    case u'à':   // alone, or ending là, déjà, voilà, holà, çà
        if (lettre(apres))
            return -6;
        return !lettre(avant) || parmi(avant, u"ljc") ? 0 : -3;
    case u'è':
        if (!lettre(avant))
            return parmi(apres, u"rv") ? 1 : -5;
        return consonne(apres) ? 0 : !lettre(apres) ? -2 : -5;   // koinè
    case u'ê': case u'â': return consonne(apres) ? 0 : -3;
    case u'ô': return voyelle(apres) || !lettre(apres) ? -3 : 0;
    case u'û': return voyelle(apres) ? -3 : 0;
    case u'î': return parmi(apres, u"tlnmcrs") ? 0 : voyelle(apres) ? -4 : -3;
    case u'ï': case u'ë': case u'ü': return voyelle(avant) ? 1 : -5;
    case u'ÿ': return base(avant) == u'a' ? 0 : -5;
    case u'œ': return base(apres) == u'u' ? 2 : parmi(apres, u"indtsc") ? 1 : -5;
    case u'æ': return parmi(apres, u"qctn") ? 0 : -4;
    default: return 0;
    }
}

// How French a sign outside ASCII stands: the guillemets « » with a space
// inside, quotes around words, the apostrophe after a letter, dashes between
// spaces, the ellipsis after a word, € after a number, ™ after a name, ½
// after a digit, the no-break space beside a sign; any sign between two
// letters, and the C1 control characters, count against.
int placeSigne(QChar c, QChar avant2, QChar avant, QChar apres)
{
    constexpr int kContre = -6;
    const bool autourLettres = lettre(avant) || lettre(apres);
    switch (c.unicode()) {
    case 0x00A0: return lettre(avant) && lettre(apres) ? kContre : 1;
    case 0x00AB:   // «
        if (lettre(avant))
            return kContre;
        return blanc(apres) ? 3 : lettre(apres) ? 1 : -3;
    case 0x00BB:   // »
        if (lettre(apres))
            return kContre;
        return blanc(avant) ? 3 : lettre(avant) || ponctuation(avant) ? 1 : -3;
    case 0x201C: return !lettre(avant) && (lettre(apres) || blanc(apres)) ? 3 : kContre;
    case 0x201D:
        return !lettre(apres) && (lettre(avant) || blanc(avant) || ponctuation(avant)) ? 3 : kContre;
    case 0x2018: return !lettre(avant) && lettre(apres) ? 2 : kContre;
    case 0x2019: return lettre(avant) ? 3 : -4;
    case 0x2013: case 0x2014:
        if (blanc(avant) && blanc(apres))
            return 2;
        return lettre(avant) && lettre(apres) ? kContre : -1;
    case 0x2026: return lettre(apres) ? kContre : lettre(avant) || ponctuation(avant) ? 2 : -1;
    case 0x20AC:
        if (chiffre(avant) || (blanc(avant) && chiffre(avant2)))
            return 3;
        if (chiffre(apres))
            return 0;
        return autourLettres ? kContre : -2;
    case 0x2122: case 0x00AE: return lettre(avant) && !lettre(apres) ? 3 : kContre;
    case 0x00BD: case 0x00BC: case 0x00BE:
        return chiffre(avant) || !autourLettres ? 1 : kContre;
    case 0x00A4: return autourLettres ? kContre : 0;
    case 0x2022: return !autourLettres ? 1 : kContre;
    case 0x00B0: return chiffre(avant) || avant == u'n' || avant == u'N' ? 1 : autourLettres ? kContre : -3;
    default:
        if (c.unicode() >= 0x80 && c.unicode() <= 0x9F)
            return -10;
        return autourLettres ? kContre : -3;
    }
}

// How French the bytes read through the given table: the sum of the weights
// of the characters above 0x7F. A French letter counts by how often French
// uses it and by whether it stands where French spells it (placeFrancaise);
// a letter French never uses (ì ò ñ ƒ Ω Ž...) counts against, and so does a
// letter that breaks the letter case of its word ("cafÈ", "FORæT", "ÇÊmaison")
// or a capital standing alone ("Ç mot È", "12 Û": only À and Ô stand alone).
// A sign counts as it stands (placeSigne).
long vraisemblance(const QByteArray& bytes, const char16_t* high)
{
    constexpr int kCasseRompue = 8, kEtrangere = -8;
    long score = 0;
    const qsizetype n = bytes.size();
    const auto a = [&](qsizetype i) {
        return i >= 0 && i < n ? caractere(static_cast<unsigned char>(bytes[i]), high) : QChar(u' ');
    };
    for (qsizetype i = 0; i < n; ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b < 0x80)
            continue;
        const QChar c = caractere(b, high);
        const QChar avant = a(i - 1), apres = a(i + 1);
        int s = 0;
        if (lettre(c)) {
            const int poids = poidsLettreFrancaise(c.unicode());
            if (poids == 0) {
                s = kEtrangere;
            } else {
                const char16_t l = c.toLower().unicode();
                s = poids + placeFrancaise(l, avant, apres);
                if (c.isUpper() && !lettre(avant) && !lettre(apres) && l != u'à' && l != u'ô')
                    s -= kCasseRompue;
                // "Ère" and "Ève", whole words: no word begins with "ére" or "éve".
                if (c.unicode() == u'È' && !lettre(avant) && parmi(apres, u"rv") && a(i + 2) == u'e' &&
                    !lettre(a(i + 3)))
                    s += 3;
            }
            if (c.isUpper()) {
                if (minuscule(avant) || (majuscule(avant) && minuscule(apres)))
                    s -= kCasseRompue;
            } else if (majuscule(apres) || (majuscule(avant) && lettre(a(i - 2)))) {
                s -= kCasseRompue;
            }
        } else {
            s = placeSigne(c, a(i - 2), avant, apres);
        }
        score += s;
    }
    return score;
}

// Whether a byte is one of the eight that ISO-8859-15 reads otherwise than
// Windows-1252 (and Latin-1) in 0xA0 to 0xFF.
bool octetLatin9(unsigned char b)
{
    switch (b) {
    case 0xA4: case 0xA6: case 0xA8: case 0xB4: case 0xB8: case 0xBC: case 0xBD: case 0xBE:
        return true;
    default:
        return false;
    }
}

// The bytes unassigned in Windows-1252 and common letters in Mac OS Roman
// (Å ç è ê ù).
bool octetMacSeul(unsigned char b)
{
    return b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D;
}
} // namespace

EightBitEncoding likelyEightBitEncoding(const QByteArray& bytes)
{
    bool c1 = false, differents = false;
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (octetMacSeul(b))
            return EightBitEncoding::MacRoman;
        c1 = c1 || (b >= 0x80 && b <= 0x9F);
        differents = differents || octetLatin9(b);
    }
    const long windows = vraisemblance(bytes, kWindows1252), mac = vraisemblance(bytes, kMacRoman);
    EightBitEncoding choix = mac > windows ? EightBitEncoding::MacRoman : EightBitEncoding::Windows1252;
    // ISO-8859-15 has no character from 0x80 to 0x9F; without them and
    // without its eight bytes, it reads as Windows-1252.
    if (!c1 && differents && vraisemblance(bytes, kLatin9) > std::max(windows, mac))
        choix = EightBitEncoding::Latin9;
    return choix;
}

long frenchLikelihood(const QByteArray& bytes, EightBitEncoding encoding)
{
    switch (encoding) {
    case EightBitEncoding::MacRoman: return vraisemblance(bytes, kMacRoman);
    case EightBitEncoding::Latin9: return vraisemblance(bytes, kLatin9);
    case EightBitEncoding::Windows1252: break;
    }
    return vraisemblance(bytes, kWindows1252);
}

QString fromEightBit(const QByteArray& bytes, EightBitEncoding encoding)
{
    switch (encoding) {
    case EightBitEncoding::MacRoman: return fromMacRoman(bytes);
    case EightBitEncoding::Latin9: return fromLatin9(bytes);
    case EightBitEncoding::Windows1252: break;
    }
    return fromWindows1252(bytes);
}

Utf16ByteOrder likelyUtf16(const QByteArray& bytes)
{
    // Zero bytes that end the bytes are no evidence: some programs end a
    // file of 8-bit or UTF-8 text with one or more of them. The units weighed
    // run to the last one that holds a byte other than zero.
    qsizetype n = bytes.size();
    while (n > 0 && bytes[n - 1] == '\0')
        --n;
    const qsizetype fin = n + n % 2;
    if (n == 0 || fin > bytes.size())
        return Utf16ByteOrder::None;
    qsizetype pairs = 0, impairs = 0;
    for (qsizetype i = 0; i < n; ++i)
        if (bytes[i] == '\0')
            ++(i % 2 == 0 ? pairs : impairs);
    // The zero byte of a Latin letter, a digit, a space or a line end is its
    // high byte: second in little-endian order, first in big-endian order.
    // A few characters of other scripts have a zero low byte of their own.
    // One unit in 64 at least has it (a space or a line end between words of
    // another script), not a lone zero byte lost in a long 8-bit text.
    const qsizetype unites = fin / 2;
    Utf16ByteOrder ordre = Utf16ByteOrder::None;
    if (impairs > 0 && pairs * 4 <= impairs && impairs * 64 >= unites)
        ordre = Utf16ByteOrder::LittleEndian;
    else if (pairs > 0 && impairs * 4 <= pairs && pairs * 64 >= unites)
        ordre = Utf16ByteOrder::BigEndian;
    else
        return Utf16ByteOrder::None;
    // And the bytes decode whole: no surrogate without its pair.
    const bool petit = ordre == Utf16ByteOrder::LittleEndian;
    bool attendBas = false;   // a high surrogate waits for its low one
    for (qsizetype i = 0; i < fin; i += 2) {
        const auto b0 = static_cast<unsigned char>(bytes[i]), b1 = static_cast<unsigned char>(bytes[i + 1]);
        const char16_t u = petit ? char16_t(b0 | (b1 << 8)) : char16_t((b0 << 8) | b1);
        const bool haut = QChar::isHighSurrogate(u), bas = QChar::isLowSurrogate(u);
        if (bas != attendBas)
            return Utf16ByteOrder::None;
        attendBas = haut;
    }
    return attendBas ? Utf16ByteOrder::None : ordre;
}

bool likelyMacRoman(const QByteArray& bytes)
{
    if (std::any_of(bytes.cbegin(), bytes.cend(), [](char c) { return octetMacSeul(static_cast<unsigned char>(c)); }))
        return true;
    return vraisemblance(bytes, kMacRoman) > vraisemblance(bytes, kWindows1252);
}

QString fromMacRoman(const QByteArray& bytes) { return decode8(bytes, kMacRoman); }
QByteArray toMacRoman(const QString& text, char substitute) { return encode8(text, macReverse(), substitute); }
QString fromWindows1252(const QByteArray& bytes) { return decode8(bytes, kWindows1252); }
QString fromLatin9(const QByteArray& bytes) { return decode8(bytes, kLatin9); }
QByteArray toWindows1252(const QString& text, char substitute) { return encode8(text, winReverse(), substitute); }
QString fromUtf8(const QByteArray& bytes) { return QString::fromUtf8(bytes); }
QByteArray toUtf8(const QString& text) { return text.toUtf8(); }

QString withNearestEquivalents(const QString& text)
{
    // Plain ASCII, the common case, is its own equivalent.
    if (ascii(text))
        return text;
    const auto& reverse = macReverse();
    QString out;
    out.reserve(text.size());
    for (char32_t cp : text.normalized(QString::NormalizationForm_C).toUcs4()) {
        if (cp < 0x80 || reverse.contains(cp)) {
            out.append(QChar(static_cast<char16_t>(cp)));   // Mac OS Roman's own: all in the basic plane
            continue;
        }
        const QByteArray b = octetsPour(cp, reverse);
        if (b.isNull())
            out.append(QStringView(QChar::fromUcs4(cp)));   // no equivalent: the character itself
        else
            out.append(fromMacRoman(b));
    }
    return out;
}

QString nearestEquivalent(char32_t cp)
{
    switch (cp) {
    // No-break spaces.
    case 0x2007: case 0x202F:
        return QString(QChar(0x00A0));
    // Spaces that allow a line break.
    case 0x1680: case 0x2000: case 0x2001: case 0x2002: case 0x2003: case 0x2004: case 0x2005:
    case 0x2006: case 0x2008: case 0x2009: case 0x200A: case 0x205F: case 0x3000:
        return QStringLiteral(" ");
    // Hyphens and the minus sign.
    case 0x2010: case 0x2011: case 0x2043: case 0x2212: case 0xFE63: case 0xFF0D:
        return QStringLiteral("-");
    case 0x2012:   // figure dash
        return QString(QChar(0x2013));
    case 0x2015:   // horizontal bar
        return QString(QChar(0x2014));
    // Quotes.
    case 0x201B:   // single high-reversed-9 quotation mark
        return QString(QChar(0x2018));
    case 0x201F:   // double high-reversed-9 quotation mark
        return QString(QChar(0x201C));
    case 0x02BC:   // modifier letter apostrophe
        return QString(QChar(0x2019));
    case 0x2032:   // prime
        return QStringLiteral("'");
    case 0x2033:   // double prime
        return QStringLiteral("\"");
    // Dashes of two and three em.
    case 0x2E3A:
        return QString(2, QChar(0x2014));
    case 0x2E3B:
        return QString(3, QChar(0x2014));
    case 0x2053:   // swung dash
        return QStringLiteral("~");
    // Signs of arithmetic and arrows, as plain text writes them.
    case 0x00D7: case 0x2715: case 0x2716:
        return QStringLiteral("x");
    case 0x2192: case 0x27F6: case 0x2794: case 0x279C: case 0x27A1:
        return QStringLiteral("->");
    case 0x2190: case 0x27F5: case 0x2B05:
        return QStringLiteral("<-");
    case 0x2194: case 0x27F7:
        return QStringLiteral("<->");
    case 0x21D2: case 0x27F9:
        return QStringLiteral("=>");
    case 0x21D0: case 0x27F8:
        return QStringLiteral("<=");
    case 0x21D4: case 0x27FA:
        return QStringLiteral("<=>");
    case 0x00A6:   // broken bar
        return QStringLiteral("|");
    // Letters that Latin script writes with two letters.
    case 0x1E9E:   // capital sharp s
        return QStringLiteral("SS");
    case 0x00DE:   // thorn
        return QStringLiteral("TH");
    case 0x00FE:
        return QStringLiteral("th");
    default:
        break;
    }
    // Invisible format characters (direction marks and isolates, the soft
    // hyphen, the zero-width characters, the byte-order mark...): nothing.
    if (QChar::category(cp) == QChar::Other_Format)
        return QStringLiteral("");
    if (const char32_t base = baseLatinLetter(cp))
        return QString::fromUcs4(&base, 1);
    // The compatibility decomposition (ᵉ gives e, ² gives 2, ﬀ gives ff, the
    // full-width forms their plain forms), without the accents it sets apart.
    const QString seul = QString::fromUcs4(&cp, 1);
    const QString decompose = seul.normalized(QString::NormalizationForm_KD);
    QString sansMarques;
    for (char32_t c : decompose.toUcs4()) {
        switch (QChar::category(c)) {
        case QChar::Mark_NonSpacing:
        case QChar::Mark_SpacingCombining:
        case QChar::Mark_Enclosing:
            break;
        default:
            sansMarques.append(QString::fromUcs4(&c, 1));
            break;
        }
    }
    if (sansMarques == seul)
        return QString();
    return sansMarques.isEmpty() ? QStringLiteral("") : sansMarques;
}

char32_t baseLatinLetter(char32_t cp)
{
    switch (cp) {
    case 0x0141: return U'L';   // Ł
    case 0x0142: return U'l';
    case 0x0110: case 0x00D0: case 0x0189: return U'D';   // Đ Ð Ɖ
    case 0x0111: case 0x00F0: case 0x0256: return U'd';
    case 0x0126: return U'H';   // Ħ
    case 0x0127: return U'h';
    case 0x0166: return U'T';   // Ŧ
    case 0x0167: return U't';
    case 0x013F: return U'L';   // Ŀ
    case 0x0140: return U'l';
    case 0x014A: return U'N';   // Ŋ
    case 0x014B: return U'n';
    case 0x0138: return U'k';   // ĸ
    case 0x0180: return U'b';   // ƀ
    case 0x0197: return U'I';   // Ɨ
    case 0x0268: return U'i';
    case 0x019A: return U'l';   // ƚ
    case 0x0131: return U'i';   // ı
    case 0x0130: return U'I';   // İ
    case 0x0237: return U'j';   // ȷ
    case 0x0191: return U'F';   // Ƒ, the capital of Mac OS Roman's ƒ
    default: break;
    }
    if (!QChar::isLetter(cp))
        return 0;
    // A Latin letter with accents: the letter under them (ř gives r, ễ e).
    const QString d = QString::fromUcs4(&cp, 1).normalized(QString::NormalizationForm_D);
    if (d.size() >= 2) {
        const char16_t b = d.at(0).unicode();
        if ((b >= u'A' && b <= u'Z') || (b >= u'a' && b <= u'z'))
            return b;
    }
    return 0;
}

QString charactersWithoutEquivalent(const QString& text)
{
    QString perdus;
    const auto& reverse = macReverse();
    for (char32_t cp : text.normalized(QString::NormalizationForm_C).toUcs4()) {
        if (octetsPour(cp, reverse).isNull() && !perdus.contains(QString::fromUcs4(&cp, 1)))
            perdus.append(QString::fromUcs4(&cp, 1));
    }
    return perdus;
}

bool representableInMacRoman(char32_t cp)
{
    return cp < 0x80 || macReverse().contains(cp);
}
} // namespace Encodings
