// Tables of the upper halves of the 8-bit encodings: the two the documents
// use, and ISO-8859-15 for plain text. Mac OS Roman follows Apple's current
// mapping (0xDB is the euro sign); Windows-1252 maps its five unassigned
// bytes to the C1 controls of the same value.
#include "platform/Encodings.h"
#include "platform/ModeleLangues.h"
#include "platform/Normalisation.h"
#include <QHash>
#include <QSet>
#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <array>
#include <cstdint>
#include <vector>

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
    // Written in place: one character a byte.
    QString out(bytes.size(), Qt::Uninitialized);
    char16_t* d = reinterpret_cast<char16_t*>(out.data());
    for (char c : bytes) {
        auto b = static_cast<unsigned char>(c);
        *d++ = b < 0x80 ? char16_t(b) : high[b - 0x80];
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
    for (char32_t cp : Normalisation::composee(text).toUcs4())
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
// How often the languages written in the Latin script use a letter outside
// A-Z (French, German, Spanish, Italian, Portuguese, Catalan, Dutch, the
// Nordic languages...), in either case: 6 for é, down to 1 for the rare ones
// (ÿ, š, ž, ý, ð, þ); 2 for the dotless ı, that Turkish and the Turkic
// languages write in most of their words (Mac OS Roman « Adım Artımı » is not
// Windows-1252 « Adõm Artõmõ »); below 0 for a letter that none of them writes
// in text (the ligatures ﬁ ﬂ, the florin ƒ, the Greek letters of Mac OS
// Roman's signs of mathematics π Ω, the micro sign µ).
int poidsLettre(char16_t c)
{
    switch (QChar(c).toLower().unicode()) {
    case u'é': return 6;
    case u'è': case u'à': case u'ä': case u'ö': case u'ü': return 5;
    case u'á': case u'í': case u'ó': case u'ú': case u'ñ': case u'ç': case u'ß':
    case u'ø': case u'æ': case u'ã':
        return 4;
    case u'å': case u'ê': case u'â': case u'ô': case u'î': case u'û': case u'ò': case u'ì': case u'ù':
    case u'õ': case u'œ':
        return 3;
    case u'ï': case u'ë': return 2;
    case u'ÿ': case u'š': case u'ž': case u'ý': case u'ð': case u'þ': return 1;
    case u'ı': return 2;
    default: return -4;
    }
}

QChar caractere(unsigned char b, const char16_t* high) { return b < 0x80 ? QChar(b) : QChar(high[b - 0x80]); }

// Letters, without the modifier letters (ˆ ˜ ˇ) and the ordinal indicators
// (ª º), which stand as signs, and without the florin ƒ, a sign of money.
bool lettreCalculee(QChar c)
{
    if (c.unicode() < 0x80)
        return (c.unicode() | 0x20) >= u'a' && (c.unicode() | 0x20) <= u'z';
    return c.isLetter() && c.category() != QChar::Letter_Modifier && c.unicode() != 0x00AA &&
           c.unicode() != 0x00BA && c.unicode() != 0x0192;
}

// The letter under a letter's accent, in lower case (É e, ç c, œ o, ø o, å a);
// any other character lower-cased.
char16_t baseCalculee(QChar c)
{
    const char16_t l = c.toLower().unicode();
    if (l < 0x80)
        return l;
    switch (l) {
    case u'æ': return u'a';
    case u'œ': case u'ø': return u'o';
    default: break;
    }
    const char32_t b = baseLatinLetter(l);
    return b ? static_cast<char16_t>(b) : l;
}

// What the weighing asks of a character, worked out once for ASCII and the
// characters of the three tables (the only ones the readings give), so that
// the weighing of 16 MiB stays a matter of table look-ups.
struct Proprietes {
    char16_t base = 0;         // baseCalculee
    char16_t minuscule = 0;    // the character lower-cased
    std::uint8_t drapeaux = 0;
    std::int8_t poids = 0;     // poidsLettre, for a letter
};
enum : std::uint8_t { kLettre = 1, kMajuscule = 2, kMinuscule = 4, kVoyelle = 8, kConsonne = 16 };

const Proprietes* proprietes();

Proprietes calculer(char16_t u)
{
    const QChar c(u);
    Proprietes p;
    p.base = baseCalculee(c);
    p.minuscule = c.toLower().unicode();
    if (lettreCalculee(c)) {
        p.drapeaux |= kLettre;
        if (c.isUpper())
            p.drapeaux |= kMajuscule;
        if (c.isLower())
            p.drapeaux |= kMinuscule;
        switch (p.base) {
        case u'a': case u'e': case u'i': case u'o': case u'u': case u'y': p.drapeaux |= kVoyelle; break;
        default:
            if (p.base >= u'a' && p.base <= u'z')
                p.drapeaux |= kConsonne;
            break;
        }
        p.poids = static_cast<std::int8_t>(poidsLettre(u));
    }
    return p;
}

// Looked up once, when the program starts.
extern const Proprietes* const kProprietes;
const Proprietes& prop(QChar c) { return kProprietes[c.unicode()]; }
bool lettre(QChar c) { return prop(c).drapeaux & kLettre; }
bool majuscule(QChar c) { return prop(c).drapeaux & kMajuscule; }
bool minuscule(QChar c) { return prop(c).drapeaux & kMinuscule; }
bool chiffre(QChar c) { return c.unicode() >= u'0' && c.unicode() <= u'9'; }
bool blanc(QChar c) { return c.isSpace(); }
bool ponctuation(QChar c) { return c == u'.' || c == u'!' || c == u'?' || c == u',' || c == u';' || c == u':'; }
char16_t base(QChar c) { return prop(c).base; }
bool voyelle(QChar c) { return prop(c).drapeaux & kVoyelle; }
bool consonne(QChar c) { return prop(c).drapeaux & kConsonne; }
// Whether the capital of a small letter begins words often: É, À, È, Ê, Ç, Œ,
// Â in French, Ä, Ö, Ü in German, Å, Ä, Ö, Æ, Ø in the Nordic languages, Š, Ž
// in the Slavic and Baltic languages (« Želite li… », « Žymimas »), Ì in
// Sardinian names (« Ìsula de Man »). The others (Ó, Í, Û, Ï...) mostly stand
// in words in capitals.
bool capitaleInitiale(char16_t l)
{
    return QStringView(u"éàèêçœâäöüåæøšžì").contains(QChar(l));
}

// Whether the character at i begins a sentence: the first of the text, or
// after the end of a sentence (. ! ?) and spaces.
bool debutDePhrase(const QByteArray& bytes, qsizetype i)
{
    // A few spaces or line ends back at most: the weighing stays linear.
    for (qsizetype j = i - 1; j >= i - 4; --j) {
        if (j < 0)
            return true;
        const char c = bytes[j];
        if (c == '.' || c == '!' || c == '?')
            return true;
        if (c != ' ' && c != '\n' && c != '\r' && c != '\t')
            return false;
    }
    return false;
}

// Whether only spaces and line ends stand before the character at i (a few
// at most).
bool debutDeTexte(const QByteArray& bytes, qsizetype i)
{
    for (qsizetype j = i - 1; j >= i - 4; --j) {
        if (j < 0)
            return true;
        const char c = bytes[j];
        if (c != ' ' && c != '\n' && c != '\r' && c != '\t')
            return false;
    }
    return false;
}

// Whether a word begins after the character: not after a letter, a digit, a
// hyphen or an apostrophe, which join the parts of one word.
bool debutDeMot(QChar avant)
{
    return !lettre(avant) && !chiffre(avant) && avant != u'-' && avant != u'\'' && avant != QChar(0x2019);
}
bool parmi(QChar c, const char16_t* bases)
{
    for (; *bases; ++bases)
        if (base(c) == *bases)
            return true;
    return false;
}

// Where a letter stands in its word, by the rules that the languages of the
// script keep: ç before a, o, u or ending its word (Catalan feliç); ù and ì
// end their word (où, più, così, costruì); à ends its word (là, città), or
// stands inside a Catalan one after a consonant (màquina); è before a
// consonant or ending its word, beginning one in "ère" or alone (Italian è);
// ê, â, ô, î, û never before a vowel (but crûe), â begins âge, âme, âpre;
// û ends dû, ô ends allô or avô after a consonant, never after a vowel; ï, ë
// after a vowel or beginning a word (ïambe), ë ending one too (Albanian të,
// Brontë); ÿ after a; œ before u, never
// after q, beginning œil, Œdipe, œnologie, œsophage, before n, d, t, s, c
// inside a word (fœtus); ñ before a vowel; ã before o or e more than ending
// a word, never after a vowel; ß
// begins no word; å and ú stand before no u (nor å before i, o, y). Above 0
// where it stands as written, below where no language writes it. apres2 is
// the character after apres.
int placeLettre(char16_t l, QChar avant, QChar apres, QChar apres2)
{
    const bool debut = !lettre(avant), fin = !lettre(apres);
    switch (l) {
    case u'ç': return parmi(apres, u"aou") ? 1 : fin ? 0 : -4;
    case u'ù': return !fin ? -5 : base(avant) == u'o' ? 1 : 0;
    case u'ì': return !fin ? -4 : consonne(avant) ? 1 : base(avant) != u'u' ? -2 : 0;   // così, costruì
    case u'à':
        if (fin)
            return debut || parmi(avant, u"ljc") ? 1 : voyelle(avant) ? -2 : 0;
        return voyelle(avant) ? -4 : -1;
    case u'è':
        if (debut)
            return fin ? 0 : parmi(apres, u"r") ? 1 : parmi(apres, u"v") ? 0 : -4;
        return consonne(apres) || fin ? 0 : -4;
    case u'ê': return voyelle(apres) ? -3 : 0;
    case u'â':   // âge, âme, âpre
        if (debut)
            return consonne(apres) && lettre(apres2) ? 1 : -2;
        return voyelle(apres) ? -3 : 0;
    case u'û':   // dû, mû, crû, crûe
        if (fin)
            return consonne(avant) ? 2 : 0;
        return apres == u'e' || apres == u'E' ? 0 : voyelle(apres) ? -3 : 0;
    case u'ô':
        if (fin)
            return voyelle(avant) ? -3 : 1;
        return voyelle(apres) ? -3 : 0;
    case u'î':
        if (fin)
            return -1;
        return parmi(apres, u"tlnmcrs") ? 0 : voyelle(apres) ? -4 : -3;
    case u'ï': return voyelle(avant) ? 1 : debut ? 0 : -4;
    case u'ë': return voyelle(avant) ? 1 : debut || fin ? 0 : -4;   // Albanian në, të, Brontë
    case u'ÿ': return base(avant) == u'a' ? 0 : -4;
    case u'œ':
        if (base(avant) == u'q')
            return -5;
        if (base(apres) == u'u')
            return 2;
        // œil, Œdipe, œsophage; « œno » (œnologie) counts no more than
        // « úno » of Czech and Spanish (únor, único), which the words tell apart.
        if (debut) {
            if (base(apres) == u'i' || (parmi(apres, u"ds") && voyelle(apres2)))
                return 2;
            return base(apres) == u'n' && voyelle(apres2) ? 0 : -5;
        }
        return parmi(apres, u"indtsc") ? 0 : -5;
    case u'ñ': return voyelle(apres) ? 0 : -3;
    case u'ã':   // não, mãe, irmã, but no "uã"
        if (fin)
            return voyelle(avant) ? -2 : -1;
        return parmi(apres, u"oe") ? 1 : 0;
    case u'ß': return debut ? -4 : 0;
    case u'å': return parmi(apres, u"iouy") ? -3 : 0;   // blåa, åen, but no "åi", "åu"
    case u'ú': return base(apres) == u'u' ? -4 : 0;
    // éolien, éon, but no word begins with "ée", "éi", "éy" (« Žemyn », « Želite »
    // in Windows-1252 read as Mac OS Roman).
    case u'é': return debut && voyelle(apres) && base(apres) != u'o' ? -3 : 0;
    default: return 0;
    }
}

// The weight of a sign, a symbol or a control character that stands between
// two letters: the strongest evidence against a reading. Beside one letter
// only, it still counts against.
constexpr int kDansLeMot = -10, kContre = -6;

bool apostrophe(QChar c) { return c == u'\'' || c == u'\u2019'; }

// Whether a letter above 0x7F is a word by itself: à, è, é.
bool seuleMot(QChar c) { return QStringView(u"àèéÀÈÉ").contains(c); }

// How a sign outside ASCII stands: the guillemets « » with a space inside,
// quotes around words („ “ as German sets them), the apostrophe after a
// letter, dashes between spaces, the ellipsis after a word, € after a number,
// ™ after a name, ½ after a digit, ° after a number or before C and F, ¡ and ¿
// before a word, the middle dot of Catalan l·l, the ordinal indicators after a
// digit, the no-break space beside a sign or a digit. Any sign between two
// letters counts as kDansLeMot, beside one as kContre; the C1 control
// characters count against.
int placeSigne(QChar c, QChar avant2, QChar avant, QChar apres, QChar apres2, bool motCapitale,
               bool guillemetOuvert)
{
    const bool autourLettres = lettre(avant) || lettre(apres);
    const int contre = lettre(avant) && lettre(apres) ? kDansLeMot : kContre;
    switch (c.unicode()) {
    case 0x00A0:
        if (lettre(avant) && lettre(apres))
            return kDansLeMot;
        // Before : ; ! ? after a word, as French sets them ("NOM : Dupont").
        if ((lettre(avant) || chiffre(avant)) && (apres == u':' || apres == u';' || apres == u'!' || apres == u'?'))
            return 3;
        return autourLettres && !(ponctuation(apres) || chiffre(apres) || chiffre(avant)) ? 0 : 1;
    case 0x00AB:   // «
        if (lettre(avant))
            return contre;
        return blanc(apres) ? 3 : lettre(apres) ? 1 : -3;
    case 0x00BB:   // »
        if (lettre(apres))
            return contre;
        return blanc(avant) ? 3 : lettre(avant) || ponctuation(avant) ? 1 : -3;
    case 0x2039: case 0x203A:   // ‹ ›
        if (lettre(avant) && lettre(apres))
            return kDansLeMot;
        return blanc(avant) || blanc(apres) ? 0 : -3;
    case 0x201E: case 0x201A:   // „ ‚ open a quotation
        return !lettre(avant) && lettre(apres) ? 2 : contre;
    case 0x201C:   // “ opens a quotation, or closes one in German
        // A quoted number opens as a quoted word does (« enter “0” »).
        if (!lettre(avant) && (lettre(apres) || blanc(apres) || (chiffre(apres) && !chiffre(avant))))
            return 3;
        if ((lettre(avant) || ponctuation(avant)) && !lettre(apres))
            return guillemetOuvert ? 1 : 0;
        return contre;
    case 0x201D:   // ” closes a quotation opened before it
        if (lettre(apres))
            return contre;
        return lettre(avant) || blanc(avant) || ponctuation(avant) || (chiffre(avant) && !chiffre(apres))
                   ? (guillemetOuvert ? 3 : 0)
                   : contre;
    case 0x2018: return !lettre(avant) && lettre(apres) ? 1 : (lettre(avant) && !lettre(apres) ? 0 : contre);
    case 0x2019:   // ’ after a letter; eliding a word of one letter (l’, d’, qu’) or in ’s, ’t
        if (lettre(avant))
            return (voyelle(apres) || parmi(apres, u"h") || parmi(avant, u"ld")) &&
                           ((!lettre(avant2) && parmi(avant, u"ldsnjmtc")) ||
                            (base(avant) == u'u' && base(avant2) == u'q'))
                       ? 5
                       : 3;
        return parmi(apres, u"stn") && !lettre(apres2) ? 5 : -4;
    case 0x2013: case 0x2014:
        if (blanc(avant) && blanc(apres))
            return 2;
        // The dash that opens a line of dialogue: "—A seis euros", "—¡Eso no vale!".
        if (blanc(avant) && (lettre(apres) || apres == u'\u00A1' || apres == u'\u00BF'))
            return 2;
        // Glued between a small letter and a capital, where the other
        // reading's letter would break the case of its word
        // (« certificadoóX.509 », « nomÑX »): no evidence either way.
        if (minuscule(avant) && majuscule(apres))
            return 0;
        // Glued between two words of two letters at least, as word
        // processors set « word—word », « Paris–Lyon »: no evidence either
        // way (the model weighs it as the space it stands for); beside a
        // word of one letter, Mac OS Roman « niño », « caña » read as
        // Windows-1252 « ni–o », « ca–a ».
        // À, è and é are words of one letter of their own (« è—stato »,
        // « ou–à »), which Mac OS Roman reads as no word (« Ëóstato »).
        // So are a, e, o, u, y after a word that ends in a consonant
        // (« of—a variable », « Conectar–a um »), where Mac OS Roman ñ and
        // ó stand after a vowel (« caña », « dueño »); i too after an en
        // dash, not after an em dash (Portuguese « herói », « destrói »).
        // A word of one letter cut by its apostrophe is a word too: an
        // elided one after the dash (« no—s’ha », « tampon—d'une »), t or s
        // before it (« can’t–monitor », « Don’t—export »); so are a letter
        // given a value (« release—n=trixie ») and an option of a command
        // (« -n—test »).
        if (lettre(avant) && lettre(apres))
            return (lettre(avant2) || seuleMot(avant) || (apostrophe(avant2) && parmi(avant, u"ts")) ||
                    avant2 == u'-') &&
                           (lettre(apres2) || seuleMot(apres) || (apostrophe(apres2) && parmi(apres, u"cdjlmnst")) ||
                            apres2 == u'=' ||
                            (lettre(avant2) && consonne(avant) &&
                             parmi(apres, c.unicode() == 0x2013 ? u"aeiouy" : u"aeouy")))
                       ? 0
                       : kDansLeMot;
        return -1;
    case 0x2026:
        if (lettre(apres))
            return contre;
        // Glued to a word before a closing bracket: "[FICHIER…]", "[OPTION…]".
        if (lettre(avant) && parmi(apres, u"])}>"))
            return 5;
        if (lettre(avant) || ponctuation(avant))
            return 2;
        // After a number, a space or a bracket ("FICHIER …", "[ARG] …",
        // "1, 2, 3 …"), before no letter.
        return chiffre(avant) || blanc(avant) || avant == u')' || avant == u']' ? 1 : -1;
    case 0x20AC:
        if (chiffre(avant) || (blanc(avant) && chiffre(avant2)))
            return 3;
        // Before a number, as English and Dutch set it ("€45", "€ 2,40").
        if (chiffre(apres) || (blanc(apres) && chiffre(apres2)))
            return 3;
        return autourLettres ? contre : -2;
    case 0x2122: case 0x00AE:
        if (!lettre(avant) || lettre(apres))
            return contre;
        return motCapitale ? 3 : 0;
    case 0x00BD: case 0x00BC: case 0x00BE:
        return chiffre(avant) || !autourLettres ? 1 : contre;
    case 0x00A4: return autourLettres ? contre : 0;
    case 0x00B4: return lettre(avant) && lettre(apres) ? 1 : contre;   // ´ typed as an apostrophe
    case 0x2022: return !autourLettres ? 1 : contre;
    case 0x00B0:   // °: 20 °C, 12°, n°
        if ((parmi(apres, u"cf") && (chiffre(avant) || (blanc(avant) && chiffre(avant2)))))
            return 3;
        return chiffre(avant) || avant == u'n' || avant == u'N' ? 1 : autourLettres ? contre : -3;
    case 0x00A1: case 0x00BF:   // ¡ ¿ open a Spanish sentence
        if (lettre(avant))
            return contre;
        if (parmi(apres, u"cf") && !lettre(apres2) && (chiffre(avant2) || chiffre(avant)))
            return -3;   // 20 °C read otherwise
        return lettre(apres) ? 2 : -3;
    case 0x00B7:   // ·: Catalan l·l
        if (base(avant) == u'l' && base(apres) == u'l')
            return 5;
        return lettre(avant) && lettre(apres) ? kDansLeMot : autourLettres ? kContre : 0;
    case 0x00AA: case 0x00BA:   // ª º after a number
        if (chiffre(avant) || (avant == u'.' && chiffre(avant2)))
            return 1;
        return lettre(avant) && lettre(apres) ? kDansLeMot : autourLettres ? kContre : -3;
    default:
        if (c.unicode() >= 0x80 && c.unicode() <= 0x9F)
            return kDansLeMot;
        return autourLettres ? contre : -3;
    }
}

// Classes of the ASCII characters, for the weighing's pass over them.
enum : std::uint8_t { kAsciiLettre = 1, kAsciiChiffre = 2, kAsciiJoint = 4, kAsciiFinDePhrase = 8 };
constexpr std::array<std::uint8_t, 128> kClassesAscii = [] {
    std::array<std::uint8_t, 128> t{};
    for (int c = 'a'; c <= 'z'; ++c)
        t[c] = t[c - 'a' + 'A'] = kAsciiLettre;
    for (int c = '0'; c <= '9'; ++c)
        t[c] = kAsciiChiffre;
    t['-'] = t['\''] = kAsciiJoint;
    t['.'] = t['!'] = t['?'] = kAsciiFinDePhrase;
    return t;
}();

// How the words of a text begin, whatever its reading: the words begun by a
// letter A to Z, in capital or in small letter (not after a hyphen or an
// apostrophe, which join the parts of a word), and whether the text ends a
// sentence somewhere (. ! ?), as prose does and a list of words does not.
struct CasseDesMots {
    long motsCapitales = 0, motsMinuscules = 0;
    long lettresCapitales = 0, lettresMinuscules = 0;   // of ASCII
    bool prose = false;
};

CasseDesMots casseDesMots(const QByteArray& bytes)
{
    CasseDesMots casse;
    bool dansUnMot = false;   // after a letter, a digit, a hyphen, an apostrophe or a byte above 0x7F
    for (char o : bytes) {
        const auto b = static_cast<unsigned char>(o);
        if (b >= 0x80) {
            dansUnMot = true;
            continue;
        }
        const std::uint8_t k = kClassesAscii[b];
        if (k & kAsciiLettre) {
            ++(b < 'a' ? casse.lettresCapitales : casse.lettresMinuscules);
            if (!dansUnMot)
                ++(b < 'a' ? casse.motsCapitales : casse.motsMinuscules);
            dansUnMot = true;
        } else {
            dansUnMot = k & (kAsciiChiffre | kAsciiJoint);
            casse.prose = casse.prose || (k & kAsciiFinDePhrase);
        }
    }
    return casse;
}

const Proprietes* proprietes()
{
    static const std::vector<Proprietes> table = [] {
        std::vector<Proprietes> t(0x10000);
        for (char16_t u = 0; u < 0x80; ++u)
            t[u] = calculer(u);
        for (const char16_t* high : {kWindows1252, kMacRoman, kLatin9})
            for (int i = 0; i < 128; ++i)
                t[high[i]] = calculer(high[i]);
        return t;
    }();
    return table.data();
}

const Proprietes* const kProprietes = proprietes();

// The bytes whose hand weights below the corpora proved wrong in most
// languages, and that the learned model weighs alone: the two that are the
// apostrophe ’ of one of Windows-1252 and Mac OS Roman and a letter of the
// other (0x92: ’ and í; 0xD5: Õ and ’; texts typed in a word processor hold
// ’ more than any other character above 0x7F), and the two that are Š and š
// in Windows-1252 and ä and ö in Mac OS Roman (Škoda, Košice, Malmö).
bool octetApostrophe(unsigned char b)
{
    return b == 0x92 || b == 0xD5 || b == 0x8A || b == 0x9A;
}

// How likely the bytes read as text through the given table: the sum of the
// weights of the characters above 0x7F. A letter counts by how often the
// languages of the Latin script use it (poidsLettre; a capital a little less)
// and by whether it stands where they spell it (placeLettre); a letter that
// breaks the letter case of its word ("cafÈ", "FORæT", "ÇÊmaison", "ÑWort")
// counts as kDansLeMot, and a capital standing alone ("Ç mot È", "12 Û": only
// À, Ô, È and É stand alone) against. A sign counts as it stands (placeSigne).
long vraisemblance(const QByteArray& bytes, const char16_t* high, const CasseDesMots& casse)
{
    constexpr int kCasseRompue = -kDansLeMot, kSeule = 8;
    long score = 0, lettres = 0;   // the letters apart, then together
    const qsizetype n = bytes.size();
    const auto a = [&](qsizetype i) {
        return i >= 0 && i < n ? caractere(static_cast<unsigned char>(bytes[i]), high) : QChar(u' ');
    };
    // Whether only spaces stand from j to the end of its line.
    const auto finDeLigne = [&](qsizetype j) {
        while (j < n && (bytes[j] == ' ' || bytes[j] == '\t'))
            ++j;
        return j >= n || bytes[j] == '\n' || bytes[j] == '\r';
    };
    // Whether j begins its line (or the text).
    const auto debutDeLigne = [&](qsizetype j) { return j == 0 || bytes[j - 1] == '\n' || bytes[j - 1] == '\r'; };
    // Whether only small letters run from j to the end of their word: a
    // capital before them begins the word ("Ìsula"), not "ÈlicenseÇ".
    const auto motEnMinuscules = [&](qsizetype j) {
        const qsizetype fin = std::min(n, j + 64);
        while (j < fin && minuscule(a(j)))
            ++j;
        return !lettre(a(j));
    };
    // Whether vu(j) holds for a character of i's line after it (pas 1) or
    // before it (pas -1), a few hundred characters at most.
    const auto surLaLigne = [&](qsizetype i, int pas, const auto& vu) {
        for (qsizetype j = i + pas, d = 1; d < 256 && j >= 0 && j < n && bytes[j] != '\n' && bytes[j] != '\r';
             j += pas, ++d)
            if (vu(j))
                return true;
        return false;
    };
    // Whether a ” closes a word after the character at i, on its line (a
    // few hundred characters at most), a word of two letters at least or a
    // capital.
    const auto fermeeSurLaLigne = [&](qsizetype i) {
        const qsizetype fin = std::min(n, i + 256);
        for (qsizetype j = i + 2; j < fin && bytes[j] != '\n' && bytes[j] != '\r'; ++j)
            if (a(j).unicode() == 0x201D && lettre(a(j - 1)) && !lettre(a(j + 1)))
                return j > i + 2 || majuscule(a(i + 1));   // a small letter alone is no word: Kurdish « înî »
        return false;
    };
    // The other 8-bit reading, and whether the byte at i closes a word
    // further on its line (a few dozen characters at most), a word of two
    // characters at least or a capital.
    const char16_t* const autre = high == kMacRoman ? kWindows1252 : kMacRoman;
    const auto fermeParLeMeme = [&](qsizetype i) {
        const qsizetype fin = std::min(n, i + 64);
        for (qsizetype j = i + 2; j < fin && bytes[j] != '\n' && bytes[j] != '\r'; ++j)
            if (bytes[j] == bytes[i] && (lettre(a(j - 1)) || chiffre(a(j - 1)) || a(j - 1) == u'_') &&
                !lettre(a(j + 1)) && !chiffre(a(j + 1)))
                return j > i + 2 || majuscule(a(i + 1));   // not a small letter alone: Kurdish « înî »
        return false;
    };
    bool guillemetOuvert = false;
    bool chevronsOuverts = false;   // a « before, or a » that opened a German quotation
    // Words begun by a letter outside ASCII and followed by small letters.
    long capitalesEnTete = 0, minusculesEnTete = 0,
         capitalesRaresEnTete = 0, capitalesDansLaPhrase = 0;
    long capitalesEnTeteDeLigne = 0, minusculesEnTeteDeLigne = 0;   // of those, the first of their line
    // A capital that begins the text begins a sentence in prose only, a text
    // with an end of sentence (. ! ?); not in a list of words.
    bool capitaleEnTeteDuTexte = false;
    for (qsizetype i = 0; i < n; ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b < 0x80) {
            if (b == '"')
                guillemetOuvert = !guillemetOuvert;
            continue;
        }
        const QChar c = caractere(b, high);
        const QChar avant = a(i - 1), apres = a(i + 1);
        if (octetApostrophe(b)) {
            // Only the letter case that the reading breaks counts for them:
            // "aujourdÕhui", "AUJOURDíHUI" are no word in any language. A
            // small letter after a capital that follows a small one breaks
            // nothing: the capital begins a part of a name written in camel
            // case, or a noun after the letter that Irish sets before it
            // (« DirFísica », « VecSím », « tSín »).
            if (lettre(c)) {
                if (majuscule(c) ? minuscule(avant) || (majuscule(avant) && minuscule(apres)) ||
                                       (!lettre(avant) && majuscule(apres) && minuscule(a(i + 2)))
                                 : c.unicode() != u'ß' && (majuscule(apres) || (majuscule(avant) && lettre(a(i - 2)) &&
                                                                               !minuscule(a(i - 2)))))
                    score -= kCasseRompue;
            } else if (c.unicode() == 0x2019 && lettre(avant) && base(apres) == u'n' &&
                       ((!lettre(a(i - 2)) && parmi(avant, u"mz") && !lettre(a(i + 2))) ||
                        (base(a(i + 2)) == u't' && base(a(i + 3)) == u'e' && !lettre(a(i + 4))))) {
                // The apostrophe of a word cut short: Dutch « m’n », « z’n »
                // (mijn, zijn), Swedish « vet’nte » (vet inte). Mac OS Roman
                // reads the byte as í: « mín », a word of Irish and Icelandic
                // that seldom stands alone in a Mac OS Roman file, and
                // « vetínte », a word of none.
                score += 2;
            } else if (c.unicode() == 0x2019 && (avant == u'\'' || avant == u'\u2019')) {
                // Two apostrophes in a row: Catalan « l'índex » in Mac OS
                // Roman, read as « l'’ndex ».
                score += kDansLeMot;
            }
            continue;
        }
        int s = 0;
        // A letter that opens a word where the same byte closes a word
        // further on the line, and that the other reading reads as ”: the
        // quotes ”…” of Finnish and Swedish (« ”N” », « ”LSL” tai ”ASR” »,
        // « ”scalar list” »), not a word begun and ended by Ó or î.
        if (lettre(c) && autre[b - 0x80] == u'\u201D' && !lettre(avant) && (lettre(apres) || chiffre(apres)) &&
            fermeParLeMeme(i))
            s += kDansLeMot;
        if (lettre(c)) {
            const int poids = prop(c).poids;
            if (poids < 0) {
                lettres += poids;
            } else {
                const char16_t l = prop(c).minuscule;
                lettres += poids + placeLettre(l, avant, apres, a(i + 2));
                const bool seule = !lettre(avant) && !lettre(apres);
                if (majuscule(c)) {
                    // "9É": a capital glued to a digit.
                    if (seule && (chiffre(avant) || chiffre(apres)))
                        s -= kSeule + 2;
                    else if (seule && l != u'à' && l != u'ô' && l != u'è' && l != u'é')
                        s -= kSeule + 2;
                    // À, È, É, Ô alone begin a sentence or stand in one
                    // ("À BIENTÔT"), but do not end a line after a comma, a
                    // bracket or a number ("1K = 1024, 1M = 1048576, …",
                    // "(%s) …"), nor stand after a word in small letters or a
                    // closing bracket on the same line ("parando'l conductu
                    // …", "[VALG] … eller", "< %s … %s >"), nor before a
                    // closing bracket ("[FIL …]", "\x{…}"): Mac OS Roman …
                    // read as Windows-1252.
                    else if (seule) {
                        const auto fermante = [](QChar x) { return parmi(x, u"])}>"); };
                        const bool finApresSigne = blanc(avant) && !lettre(a(i - 2)) && !blanc(a(i - 2)) &&
                                                   !parmi(a(i - 2), u".!?:;") && finDeLigne(i + 1);
                        const bool apresUnMot = (avant == u' ' || avant == u'\t') &&
                                                (minuscule(a(i - 2)) || fermante(a(i - 2)));
                        const bool avantFermante = fermante(apres) || (apres == u' ' && fermante(a(i + 2)));
                        // Glued to the comma or the bracket before it, as
                        // Mac OS Roman … ends a list (« aid,… »,
                        // « [FLAGGA]… »).
                        const bool apresSigne = parmi(avant, u",;)]}");
                        if (finApresSigne || apresUnMot || avantFermante || apresSigne)
                            s -= kSeule + 2;
                    }
                } else if (seule && !QStringView(u"àèéåøöû").contains(c)) {
                    // No other accented letter is a word by itself; û is
                    // the Kurdish « and » (« Saint Kitts û Nevis »).
                    s -= 4;
                }
                // A text in capitals: a small letter after a capital breaks
                // its word ("DU VOIT 'Dó'"); ß has no capital of its own.
                if (minuscule(c) && c.unicode() != u'ß' && majuscule(avant) && casse.lettresMinuscules == 0 &&
                    casse.lettresCapitales >= 3)
                    s -= kCasseRompue;
                // "Ère" and "Ève", whole words: no word begins with "ére" or "éve".
                if (c.unicode() == u'È' && !lettre(avant) && parmi(apres, u"rv") && a(i + 2) == u'e' &&
                    !lettre(a(i + 3)))
                    s += 3;
                // A word begun by this letter, in small letters after it:
                // weighed at the end against the case the other words begin with.
                if (minuscule(apres) && debutDeMot(avant)) {
                    ++(majuscule(c) ? capitalesEnTete : minusculesEnTete);
                    if (debutDeLigne(i) && motEnMinuscules(i + 1))
                        ++(majuscule(c) ? capitalesEnTeteDeLigne : minusculesEnTeteDeLigne);
                    if (majuscule(c) && !capitaleInitiale(l))
                        ++capitalesRaresEnTete;
                    if (majuscule(c) && !debutDePhrase(bytes, i))
                        ++capitalesDansLaPhrase;
                    else if (majuscule(c) && debutDeTexte(bytes, i))
                        capitaleEnTeteDuTexte = true;
                } else if (minuscule(apres) && majuscule(c) && !lettre(avant) && !capitaleInitiale(l)) {
                    s -= 2;   // after a hyphen or an apostrophe: presqu'île, not presqu'Óle
                }
            }
            if (majuscule(c)) {
                // Nor between a word of capitals and a word that a capital
                // begins (« GNUÐGettext », « KÐBig »: Mac OS Roman's dash
                // between two names).
                if (minuscule(avant) || (majuscule(avant) && minuscule(apres)) ||
                    (!lettre(avant) && majuscule(apres) && minuscule(a(i + 2))) ||
                    (majuscule(avant) && majuscule(apres) && minuscule(a(i + 2))))
                    s -= kCasseRompue;
            } else if (c.unicode() != u'ß' && (majuscule(apres) || (majuscule(avant) && lettre(a(i - 2))))) {
                s -= kCasseRompue;
            }
        } else {
            // The first character of the word the sign ends (a few back at most).
            qsizetype debutMot = i;
            while (debutMot > 0 && debutMot > i - 64 && (lettre(a(debutMot - 1)) || chiffre(a(debutMot - 1))))
                --debutMot;
            const QChar premier = a(debutMot);
            s = placeSigne(c, a(i - 2), avant, apres, a(i + 2), majuscule(premier) || chiffre(premier),
                           guillemetOuvert);
            // ¿ opens a Spanish question that ? closes on the same line (a
            // few hundred characters at most): unclosed, it is no sign of
            // Spanish (Scottish Gaelic « Àrainn nach eil ann » read as
            // « ¿rainn »). The catalogues leave a ¡ unclosed (Basque
            // « ¡autentifikazio errorea »).
            if (c.unicode() == 0x00BF && !surLaLigne(i, 1, [&](qsizetype j) { return bytes[j] == '?'; }))
                s -= kSeule;
            // A quote that opens a quotation before a word where nothing
            // closes it on its line is no evidence of one: “ where no ” nor
            // the “ that closes a German one follows (after its last word,
            // not inside a word: « tha ionadair “osal a dh“th »), the low ‚
            // of a German single one where no ‘, ’ nor ' follows, « where
            // no » follows (Scottish Gaelic « Òirleach », « ìosal », Manx
            // « Yn Çheer Injil », « Yn Çhimbabwe » read as « “irleach »,
            // « “osal », « Yn ‚heer Injil », « Yn «himbabwe »).
            const char16_t u = c.unicode();
            if ((u == 0x201C || u == 0x201A || u == 0x00AB) && !lettre(avant) && lettre(apres) && s > 0 &&
                !surLaLigne(i, 1, [&](qsizetype j) {
                    const char16_t x = a(j).unicode();
                    return u == 0x201C   ? x == 0x201D || (x == 0x201C && !lettre(a(j + 1)))
                           : u == 0x201A ? x == 0x2018 || x == 0x2019 || bytes[j] == '\''
                                         : x == 0x00BB;
                }))
                s = 0;
            // German sets its quotes the other way round, »…« around the
            // word (« »$TMPDIR« », « »http« | »ftp« »): a » before a word
            // where a « closes one further on its line, and a « after a word
            // where a » opened one before it on its line.
            if ((u == 0x00BB && !lettre(avant) && lettre(apres)) || (u == 0x00AB && lettre(avant) && !lettre(apres))) {
                const bool ouvrant = u == 0x00BB;
                if (surLaLigne(i, ouvrant ? 1 : -1, [&](qsizetype j) {
                        return ouvrant ? a(j).unicode() == 0x00AB && lettre(a(j - 1)) && !lettre(a(j + 1))
                                       : a(j).unicode() == 0x00BB && !lettre(a(j - 1)) && !blanc(a(j + 1));
                    }))
                    s = std::max(s, 1);
            }
            // ” that opens a quotation, as Finnish and Swedish set them
            // (”eject”, ”N”): before a word, where another ” closes one
            // further on the line.
            const bool droitOuvrant = c.unicode() == 0x201D && !lettre(avant) && lettre(apres) && fermeeSurLaLigne(i);
            if (droitOuvrant)
                s = 3;
            // Mac OS Roman's dashes are Windows-1252's capitals Ð and Ñ, which
            // stand beside a small letter in no word (« ConvertireÑa »,
            // « AÐstring »): there a dash glued beside a word of one letter
            // weighs as any dash glued between words (« Convertire—a PS »,
            // « A–string »).
            if (high == kMacRoman && (c.unicode() == 0x2013 || c.unicode() == 0x2014) && lettre(avant) &&
                lettre(apres) && (minuscule(avant) || minuscule(apres)))
                s = std::max(s, 0);

            // The dash that opens a line of dialogue, before a word of one
            // capital letter and the small letters of the sentence: "—A seis
            // euros", "—O no". Windows-1252 reads the dash's byte as Ñ, and a
            // sentence seldom begins with a word in capitals such as « ÑA » or
            // « ÑO ».
            if (c.unicode() == 0x2014 && debutDeLigne(i) && majuscule(apres) && a(i + 2) == u' ' && minuscule(a(i + 3)))
                s += 7;
            // » closing a word with no « before it (a German » opens a
            // quotation, before its word): "KOIN»" is no quotation.
            if (c.unicode() == 0x00BB && lettre(avant) && !lettre(apres) && !chevronsOuverts)
                s -= 4;
            if (c.unicode() == 0x00AB || (c.unicode() == 0x00BB && lettre(apres)))
                chevronsOuverts = true;
            if (c.unicode() == 0x201C || c.unicode() == 0x201E)
                guillemetOuvert = true;
            else if (c.unicode() == 0x201D)
                guillemetOuvert = droitOuvrant;
        }
        score += s;
    }
    // In a text whose words mostly begin with a capital (a list of names, of
    // capitalised words), a capital begins a word rather than a small letter;
    // elsewhere a capital that seldom begins a word (Ó, Í, Û...) weighs less
    // than its small letter.
    // In a text whose words mostly begin with a small letter, a capital
    // begins a sentence.
    if (casse.motsCapitales >= 3 && casse.motsCapitales > 2 * casse.motsMinuscules)
        score += capitalesEnTete - 2 * minusculesEnTete;
    else if (casse.motsMinuscules >= 3 && casse.motsMinuscules > 2 * casse.motsCapitales)
        score -= 2 * std::max(capitalesRaresEnTete,
                              capitalesDansLaPhrase + (capitaleEnTeteDuTexte && !casse.prose ? 1 : 0));
    else {
        score -= 2 * capitalesRaresEnTete;
        // A line whose other words begin with a capital as often as with a
        // small letter, a name ("Ìsula Bouvet", "Ìsula de Man", "Òlt e
        // Garona"), begins with one too.
        if (casse.motsCapitales >= 1 && casse.motsCapitales >= casse.motsMinuscules)
            score += 2 * capitalesEnTeteDeLigne - 2 * minusculesEnTeteDeLigne;
    }
    return score + lettres;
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

namespace {
// How much a reading's hand weight counts against its learned weight (in
// eighths of a natural logarithm): a point of the hand weights is worth
// 8 / kPartModele eighths.
constexpr double kPartModele = 0.35;
// How much more often a byte 0x92 is ’ in Windows-1252 than í in Mac OS
// Roman, and a byte 0xD5 ’ in Mac OS Roman than Õ in Windows-1252, in the
// texts that come to the program, in eighths of a natural logarithm: about
// eighteen times as often (e^2.9), ’ being the commonest character above 0x7F
// of the text that word processors write, in every language.
constexpr int kApostropheTapee = 23;

// How much a word of a reading that the list of words knows counts for it,
// and one that it does not know against it, in eighths of a natural
// logarithm: the list knows most words of the languages that the model
// knows, and few of what a wrong reading makes of them (« neamhbhail’ »,
// « hipocres’a », « Lorenzí »).
constexpr int kMotConnu = 34;
constexpr int kMotInconnu = 23;
// A word that both lists of words know, where the other reading makes of its
// bytes a word that the first list does not know or a word cut by an
// apostrophe (Mac OS Roman « país », « ítem »; Windows-1252 « pa’s »,
// « ’tem »), counts this much more: the second list makes « known » sure.
constexpr int kMotVerifie = 34;

double poidsDesMots(const PoidsLectures& p, int r)
{
    return kPartModele * (kMotConnu * static_cast<double>(p.connus[r]) - kMotInconnu * static_cast<double>(p.inconnus[r]) +
                          kMotVerifie * static_cast<double>(p.verifies[r]));
}

struct Lectures {
    double windows = 0, mac = 0;   // windows: ISO-8859-15's weight where it reads better
    bool latin9 = false;
};

// Past this many bytes above 0x7F, more of them no longer change which
// reading wins: the weighing stops at the end of the line that holds the
// last of them (or right after it, in a line of thousands of bytes), so that
// a long file costs what its first few hundred pages cost.
constexpr long kHautsPeses = 1L << 18;

bool lettreAscii(unsigned char b) { return (b | 0x20) >= 'a' && (b | 0x20) <= 'z'; }

// Whether the ASCII letters from debut to fin end as the words that Mac OS
// Roman í ends in Czech, Slovak, Spanish and Irish, where the Windows-1252 ’
// would end a word after letters that the apostrophes of English, German,
// Danish, Dutch and Italian do not follow (they do in « goin’ », « hab’ »,
// « users’ », « Moritz’ », « Diaz’ », « ska’ », « piu’ », French
// « aujourd’ »):
// - after three letters at least: n, c, j or v, not « in » (« psaní »,
//   « ignorací », « upravují », « pohlaví »); the Czech and Slovak nouns in
//   -nutí, -ytí and -ostí and verbs in -istí (« uzamknutí », « zakrytí »,
//   « velikostí », « zajistí »), the nouns in -omí and the Slovak plurals in
//   -cií (« soukromí », « sekvencií »); the Irish nouns in -cmí, and those
//   in -lí after a consonant (« aicmí », « poiblí »); the Czech and Slovak
//   -ají, -obí, -ozí, -upí, -hlí, -slí, -ybí, -dzí (« odebírají », « období »,
//   « odchozí », « nesestoupí », « Urychlí », « myslí », « nechybí »,
//   « obmedzí »), the Irish -irí (« Conairí »), and -khí, -ipí
//   (« Gurmukhí », « Filipí »);
// - after four letters at least: the Irish nouns in -raí, -laí and -saí
//   (« fionraí », « jabfhreastalaí », « Tosaí »; not Italian « fra’ »),
//   -raí after a capital from five letters only (« Fionraí »; not the
//   names of four letters that an apostrophe closes, « Lara’ », « Nora’ »),
//   -uí, -auí, -huí and -guí (« malauí », « chomhshuí », Spanish
//   « Kirguí »), -aií in small letters (« neamhbhaií »; not the names
//   that end in -ai’, « Daantanai’ »), the Czech nouns
//   in -ití (« nabití »), the words in -atí, -astí, -orí, -arí and -aín
//   (« emiratí », « ztratí », « tvorí », « Nedarí », « Afgainí »; the
//   English « goin’ » drops the g of -ing), -astí in small letters
//   (« oblastí »; not the Russian soft sign of « Oblast’ »), and those in -lí
//   after a vowel (« okolí », « Mailí », « dospelí »; not « ol’ »);
// - after five letters at least, the Czech and Slovak verbs in -dí after a
//   vowel (« Nenahradí »), and the Irish plurals in -htaí, -ntaí and
//   -ataí (« theachtaireachtaí », « sriantaí », « bhrataí »; the Italian
//   accent typed as an apostrophe follows -ita and -tta, « qualita’ »,
//   « citta’ »);
// - after six letters at least, -rií (« kategorií »);
// - in a word in small letters, the Czech and Slovak verbs in -azí
//   (« narazí », « kazí »), the nouns in -etí after j, i, z, l or two
//   consonants and in -estí, after four letters at least (« najetí »,
//   « sietí », « smetí », « nevmestí »; not « ol cemet’ »), -alí, -elí, -olí and
//   -ulí from three letters (« balí »; not « lil’ ») and -dí after a vowel
//   from four (« pradí »): the apostrophe after such endings closes names,
//   which take a capital (Dutch « Diaz’ », « Boaz’ », the script
//   « Ol Cemet’ »);
// - a word of two consonants alone (Irish « Dlí »), but for « th’ ».
bool finDeMotIMac(const unsigned char* o, qsizetype debut, qsizetype fin)
{
    const qsizetype n = fin - debut;
    if (n == 2) {
        const bool seul = debut == 0 || !(lettreAscii(o[debut - 1]) || o[debut - 1] >= 0x80 ||
                                          o[debut - 1] == '\'' || o[debut - 1] == '-');
        const char a = static_cast<char>(o[debut] | 0x20), b = static_cast<char>(o[debut + 1] | 0x20);
        return seul && std::strchr("aeiouy", a) == nullptr && std::strchr("aeiouyh", b) == nullptr;
    }
    if (n < 3)
        return false;
    char mot[4] = {};   // the last three letters, in lower case
    for (int j = 0; j < 3; ++j)
        mot[j] = static_cast<char>(o[fin - 3 + j] | 0x20);
    // Whether the word ends in f, of two or three letters: compared letter
    // by letter, since it runs for each 0x92 that ends a word.
    const auto finit = [&](const char* f) {
        return f[2] == '\0' ? mot[1] == f[0] && mot[2] == f[1] : mot[0] == f[0] && mot[1] == f[1] && mot[2] == f[2];
    };
    const auto uneDe = [&](std::initializer_list<const char*> fins) { return std::any_of(fins.begin(), fins.end(), finit); };
    const auto voyelle = [](char c) { return c != '\0' && std::strchr("aeiouy", c) != nullptr; };
    const bool petit = o[debut] >= 'a';   // a word in small letters, not a name
    if ((mot[2] == 'n' || mot[2] == 'c' || mot[2] == 'j' || mot[2] == 'v') && !finit("in"))
        return true;
    if (uneDe({"nut", "yt", "ost", "ist", "om", "cm", "ci"}))
        return true;
    if (mot[2] == 'l' && mot[1] != '\0' && std::strchr("bcdfgpt", mot[1]) != nullptr)
        return true;
    if (uneDe({"aj", "ob", "oz", "up", "ir", "hl", "sl", "yb", "dz", "kh", "ip"}))
        return true;
    if (n >= 4 && uneDe({"la", "sa", "ui", "au", "hu", "gu", "it", "at", "or", "ar", "ain"}))
        return true;
    if ((n >= 5 || petit) && n >= 4 && finit("ra"))
        return true;
    if (n >= 4 && petit && finit("ai"))
        return true;
    if (n >= 4 && petit && finit("ast"))
        return true;
    if (mot[2] == 'l' && voyelle(mot[1]) && (n >= 4 || (petit && mot[1] != 'i' && mot[1] != 'y')))
        return true;
    // -etí after j, i, z, l or two consonants (« najetí », « sietí »,
    // « vzetí », « století », « smetí »), not « cemet’ ».
    const bool et = n >= 4 && finit("et") && (std::strchr("jizl", mot[0]) != nullptr ||
                                    (!voyelle(mot[0]) && !voyelle(static_cast<char>(o[fin - 4] | 0x20))));
    if (petit && (finit("az") || (n >= 4 && (et || finit("est")))))
        return true;
    if (n >= 5 && uneDe({"hta", "nta", "ata"}))
        return true;
    if (n >= 6 && finit("ri"))
        return true;
    return (n >= 5 || (n == 4 && petit)) && mot[2] == 'd' && voyelle(mot[1]);
}

// Whether a text is the byte 0x92 alone, with spaces or line ends around it:
// the Irish word « í » (she), where an apostrophe alone is no word.
bool iMacSeul(const QByteArray& bytes)
{
    const QByteArray t = bytes.trimmed();
    return t.size() == 1 && static_cast<unsigned char>(t[0]) == 0x92;
}

// Whether the byte 0x92 at k ends a word as Mac OS Roman í ends it
// (finDeMotIMac), but where it stands as the soft sign of Russian in Latin
// letters in a word that no dictionary holds in Mac OS Roman (« Tjumen’ »,
// « proshtampovat’ », not « skrytí »: iMacSansPreuve).
bool finDeMotIMacEn(const unsigned char* o, qsizetype k, qsizetype n)
{
    if (k + 1 < n && (lettreAscii(o[k + 1]) || o[k + 1] >= 0x80 || o[k + 1] == '\''))
        return false;
    qsizetype g = k;
    while (g > 0 && lettreAscii(o[g - 1]))
        --g;
    // The single quotes ‘…’ around a word (« ‘eyuan’ ») and those that a grave
    // accent opens (« `until’ »): the byte closes them.
    if (g > 0 && (o[g - 1] == 0x91 || o[g - 1] == '`'))
        return false;
    return finDeMotIMac(o, g, k) && !iMacSansPreuve(o, n, k);
}

// Whether the only bytes above 0x7F of a text are 0x92 that end words, each
// as Mac OS Roman í ends them (finDeMotIMac). Not inside a word, where the
// apostrophes of Norwegian, Swedish, Finnish and Dutch stand before
// consonants too (« vet’kke », « Bordeaux’sta », « sms’jes »), nor where one
// begins a word: the single quotes of Finnish and Swedish (« ’html’ »).
bool iMacSeulEnFinDeMot(const QByteArray& bytes)
{
    const auto* o = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype n = bytes.size();
    bool un = false;
    for (qsizetype k = 0; k < n; ++k) {
        if (o[k] < 0x80)
            continue;
        if (o[k] != 0x92 || !finDeMotIMacEn(o, k, n))
            return false;
        un = true;
    }
    return un;
}

// Calls regarder(k) for each byte 0x92 of a text, at k, in order:
// regarder says whether it looked the byte's word over, and may move k on
// past that word. Past auPlus bytes looked over (a few thousand), the rest
// of the text is left, so that the work stays linear.
template <class F> void chaque92(const QByteArray& bytes, long auPlus, F&& regarder)
{
    const auto* o = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype n = bytes.size();
    long vus = 0;
    for (qsizetype k = 0; k < n && vus < auPlus; ++k) {
        const void* suivant = std::memchr(o + k, 0x92, static_cast<size_t>(n - k));
        if (suivant == nullptr)
            break;
        k = static_cast<const unsigned char*>(suivant) - o;
        vus += regarder(k);
    }
}

// How many bytes 0x92 of a text stand alone between two words, a space on
// either side (« Vista í möppu », « Birta dagsetningu í klukku »): the
// Icelandic, Faroese and Irish « í », where no apostrophe stands (the
// quotes ‘ ’ that a catalogue leaves empty follow no letter).
long iMacEntreDeuxMots(const QByteArray& bytes)
{
    const auto* o = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype n = bytes.size();
    const auto lettreOuHaut = [](unsigned char b) { return lettreAscii(b) || b >= 0x80; };
    long nombre = 0;
    chaque92(bytes, 1L << 12, [&](qsizetype& k) {
        nombre += k >= 2 && k + 2 < n && o[k - 1] == ' ' && o[k + 1] == ' ' && lettreOuHaut(o[k - 2]) &&
                  o[k - 2] != 0x91 && o[k - 2] != 0x92 && lettreOuHaut(o[k + 2]);
        return true;
    });
    return nombre;
}

// How many bytes 0x92 of a text end words as Mac OS Roman í ends them
// (finDeMotIMac), also where other bytes 0x92 stand inside words
// (« odebírají », « píblíne an jabfhreastalaí »).
long iMacEnFinDeMot(const QByteArray& bytes)
{
    const auto* o = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype n = bytes.size();
    long nombre = 0;
    chaque92(bytes, std::numeric_limits<long>::max(), [&](qsizetype& k) {
        nombre += k > 0 && lettreAscii(o[k - 1]) && finDeMotIMacEn(o, k, n);
        return false;
    });
    return nombre;
}

// Whether the ASCII letters from debut to fin make one of the short words
// that the languages of the glued dashes write most, in any case (« be »,
// « to », « of », « and », « los »): Mac OS Roman ó stands before or after
// them in no word (« mustóbe », « Losópaquetes »).
bool motCourant(const unsigned char* o, qsizetype debut, qsizetype fin)
{
    static constexpr const char* kCourants[] = {
        "al", "an", "as", "at", "be", "by", "da", "de", "di", "do", "du", "el", "en", "er", "es", "et", "he",
        "if", "im", "in", "is", "it", "la", "le", "me", "my", "ne", "no", "of", "on", "or", "se", "so", "te",
        "to", "un", "up", "we", "zu", "als", "and", "are", "aus", "can", "con", "das", "del", "den", "der",
        "des", "die", "dos", "een", "ein", "for", "het", "les", "los", "not", "par", "per", "por", "que",
        "sur", "the", "una", "und", "une", "van"};
    static constexpr auto kCles = motsCourts(kCourants);
    if (fin - debut < 2 || fin - debut > 3)
        return false;
    return parmiLesCourts(motCourtEnMinuscules(o, debut, fin), kCles);
}

// Whether every byte above 0x7F of a text is a Windows-1252 dash glued
// between two ASCII letters (there is one at least).
bool tiretsSeulsColles(const QByteArray& bytes)
{
    const auto* o = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype n = bytes.size();
    bool un = false;
    for (qsizetype k = 0; k < n; ++k) {
        if (o[k] < 0x80)
            continue;
        if ((o[k] != 0x96 && o[k] != 0x97) || k == 0 || k + 1 == n || !lettreAscii(o[k - 1]) || !lettreAscii(o[k + 1]))
            return false;
        un = true;
    }
    return un;
}

// How far Mac OS Roman must lead Windows-1252 for a word alone on its line
// (a word alone, a list of words one a line) to read with Mac OS Roman ñ or
// ó where Windows-1252 reads a dash glued between two words; below 0 where
// no such word stands. A dash glued inside a word that stands alone is weak
// evidence against a name or a word that the lists do not hold
// (« Treviño », « Politónico », « biológia »), where Mac OS Roman's letter
// stands where the languages write it: ó between two consonants, in a word
// of a few letters on either side of it or before a final consonant
// (« Ramón »); ñ between two vowels, before a short ending of alternate
// consonants and vowels (-o, -as, -ero, -ada, but not before u, two vowels
// or two consonants: « Karbi–amri »). There the weights tell, with a lead
// that the glued dashes of word processors seldom give Mac OS Roman
// (« Session—type », « Prado–adir »): none at all for ó after a pair of
// consonants that begins syllables and ends no word (« Petrópolis ») or
// before the Irish -ach (« Mongólach »). Not beside the short words that
// the glued dashes stand beside most (« must—be », « Page–or »).
// Where the word that Mac OS Roman reads is a word of the dictionaries of
// the languages that write ñ and ó, their plurals and their names
// (« treviño », « mongólach »), it reads so (kMotDuDictionnaire).
constexpr double kAvanceO = 25, kAvanceN = 80, kMotDuDictionnaire = -1e9;
double avanceLettreMac(const QByteArray& bytes)
{
    const auto* o = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype n = bytes.size();
    const auto espace = [&](qsizetype j) { return o[j] == ' ' || o[j] == '\t'; };
    const auto finDeLigne = [&](qsizetype j) { return o[j] == '\n' || o[j] == '\r'; };
    const auto voyelle = [](unsigned char b) { return std::strchr("aeiouy", b | 0x20) != nullptr; };
    const auto parmi = [](unsigned char b, const char* lettres) { return std::strchr(lettres, b | 0x20) != nullptr; };
    double avance = -1;
    bool trouve = false;
    for (qsizetype k = 1; k + 1 < n; ++k) {
        if ((o[k] != 0x96 && o[k] != 0x97) || !lettreAscii(o[k - 1]) || !lettreAscii(o[k + 1]))
            continue;
        qsizetype a = k, z = k + 1;   // the letters around the dash
        while (a > 0 && a > k - 64 && lettreAscii(o[a - 1]))
            --a;
        while (z < n && z < k + 64 && lettreAscii(o[z]))
            ++z;
        const qsizetype avant = k - a, apres = z - k - 1;
        // The word that Mac OS Roman reads, over the other dashes of the
        // same word too (« Gu–ar–gordo »).
        qsizetype ma = k, mz = k + 1;
        // The apostrophe typed ' between two letters stays in the word (Breton
        // « c'h » and elided « d' », « abrediñjec'h », « N'abrediñjoc'h »).
        const auto dansLeMot = [&](qsizetype j) {
            return lettreAscii(o[j]) || o[j] == 0x96 || o[j] == 0x97 ||
                   (o[j] == '\'' && j > 0 && j + 1 < n && lettreAscii(o[j - 1]) && lettreAscii(o[j + 1]));
        };
        while (ma > 0 && ma > k - 64 && dansLeMot(ma - 1))
            --ma;
        while (mz < n && mz < k + 64 && dansLeMot(mz))
            ++mz;
        // A capital right after the byte breaks the word (« CasanareñO »):
        // Windows-1252 glues a dash before a word that begins so; and so
        // does the small ñ or ó after two capitals (« UNIója »), after
        // which Windows-1252 glues a dash to a word of capitals. Elsewhere a
        // capital after a small letter stays in the word, as the Irish
        // capital after its prefix h or n (« hIónacha »).
        const auto capitale = [](unsigned char b) { return b >= 'A' && b <= 'Z'; };
        char16_t mac[130];
        bool casse = true;
        for (qsizetype j = ma; j < mz; ++j) {
            const bool lettreMac = o[j] == 0x96 || o[j] == 0x97;
            mac[j - ma] = o[j] == 0x96 ? u'ñ' : o[j] == 0x97 ? u'ó' : static_cast<char16_t>(o[j]);
            casse = casse && !(j > ma && capitale(o[j]) && (o[j - 1] == 0x96 || o[j - 1] == 0x97)) &&
                    !(lettreMac && j >= ma + 2 && capitale(o[j - 1]) && capitale(o[j - 2]));
        }
        double ici = -1;
        if (casse && motDesDictionnaires(QStringView(mac, mz - ma)))
            ici = kMotDuDictionnaire;
        else if (motCourant(o, a, k) || motCourant(o, k + 1, z))
            continue;
        // Nor before the Irish n- and t- that a word beginning with a small
        // vowel takes (« chantail—n-iomasaigh », « eilite—t-icneoman »).
        else if (apres == 1 && (o[k + 1] == 'n' || o[k + 1] == 't') && z + 1 < n && o[z] == '-' &&
                 voyelle(o[z + 1]) && o[z + 1] >= 'a')
            continue;
        // Nor before a consonant elided before the next word (« Nivell—d'alerta »),
        // but Breton c'h.
        else if (apres == 1 && z + 1 < n && o[z] == '\'' && lettreAscii(o[z + 1]) && parmi(o[k + 1], "cdjlmnst") &&
                 !((o[k + 1] | 0x20) == 'c' && (o[z + 1] | 0x20) == 'h'))
            continue;
        else if (o[k] == 0x97) {
            // Nor before a final x, q or h, which ó ends no word before (« m—x »).
            if (voyelle(o[k - 1]) || voyelle(o[k + 1]) || !(apres == 1 || (avant <= 5 && apres <= 5)) ||
                (apres == 1 && parmi(o[k + 1], "xqh")))
                continue;
            const bool attaque = avant >= 3 && parmi(o[k - 1], "rl") && parmi(o[k - 2], "bcdfgkpt");
            const bool ach = apres >= 4 && (o[z - 3] | 0x20) == 'a' && (o[z - 2] | 0x20) == 'c' && (o[z - 1] | 0x20) == 'h';
            ici = attaque || ach ? 0 : kAvanceO;
        } else {
            if (!voyelle(o[k - 1]) || (o[k - 1] | 0x20) == 'y' || !voyelle(o[k + 1]) || apres > 4 || avant > 9 ||
                (o[k + 1] | 0x20) == 'u' ||
                (apres > 1 && voyelle(o[k + 2])))
                continue;
            bool alternees = true;
            for (qsizetype j = k + 2; j < z && alternees; ++j)
                alternees = voyelle(o[j]) || voyelle(o[j - 1]);
            if (!alternees)
                continue;
            ici = kAvanceN;
        }
        // The word around the dash, to the spaces around it, and whether
        // only spaces stand between it and its line's ends: a few dozen
        // bytes at most, past which no word stands alone, so that the work
        // stays linear.
        qsizetype g = k, d = k + 1;
        while (g > 0 && g > k - 64 && !espace(g - 1) && !finDeLigne(g - 1))
            --g;
        while (d < n && d < k + 64 && !espace(d) && !finDeLigne(d))
            ++d;
        while (g > 0 && g > k - 128 && espace(g - 1))
            --g;
        while (d < n && d < k + 128 && espace(d))
            ++d;
        if ((g == 0 || finDeLigne(g - 1)) && (d == n || finDeLigne(d))) {
            avance = trouve ? std::min(avance, ici) : ici;
            trouve = true;
        }
    }
    return avance;
}

// How many words of a text whose only bytes above 0x7F are bytes 0x92
// between two letters make, read as Windows-1252 ’, a word of the
// dictionaries that the apostrophe elides or joins (Irish « m’orlaigh »,
// « d’fhiosaithe », Scottish Gaelic « dh’obadh »), where Mac OS Roman í
// makes none of their words of the same bytes (« míorlaigh »; the
// dictionaries hold « dífhostaithe », so « d’fhostaithe » does not count).
// A few thousand words at most, each looked through once, so that the work
// stays linear.
long apostrophesDesDictionnaires(const QByteArray& bytes)
{
    const auto* o = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype n = bytes.size();
    constexpr long kMotsAuPlus = 1 << 12;
    long mots = 0;
    chaque92(bytes, kMotsAuPlus, [&](qsizetype& k) {
        if (k == 0 || k + 1 >= n || !lettreAscii(o[k - 1]) || !lettreAscii(o[k + 1]))
            return false;
        const auto dansLeMot = [&](qsizetype j) {
            return lettreAscii(o[j]) ||
                   ((o[j] == 0x92 || o[j] == '\'') && j > 0 && j + 1 < n && lettreAscii(o[j - 1]) &&
                    lettreAscii(o[j + 1]));
        };
        qsizetype a = k, z = k + 1;
        while (a > 0 && a > k - 64 && dansLeMot(a - 1))
            --a;
        while (z < n && z < k + 64 && dansLeMot(z))
            ++z;
        // The word must end where its letters end: another byte above 0x7F
        // glued to it makes another word of it.
        if ((a > 0 && o[a - 1] >= 0x80) || (z < n && o[z] >= 0x80)) {
            k = z;
            return true;
        }
        char16_t mot[128];
        for (qsizetype j = a; j < z; ++j)
            mot[j - a] = o[j] == 0x92 ? u'\'' : static_cast<char16_t>(o[j] | 0x20);
        mots += motDesDictionnaires(QStringView(mot, z - a));
        k = z;
        return true;
    });
    return mots;
}
// How much such a word counts for Windows-1252, in eighths of a natural
// logarithm: more than a word that the list of words knows, as the
// dictionaries' word is sure.
constexpr int kApostropheDuDictionnaire = 3 * kMotConnu;

// How many bytes 0x92 of a text stand, read as Windows-1252 ’, between a
// word and the ending that its language writes after an apostrophe, where
// Mac OS Roman í makes no word of the languages that write it:
// - after a word of capitals, an ending of one to five small letters
//   (« USB’den », « CD’de »): Mac OS Roman reads a small í after capitals,
//   which no word has (« CDíde »); after a name that holds a capital after
//   its first letter, an ending of one to three small letters after a
//   small letter (« DBus’a », « POV-Ray’a », « autoSetupRemote’a »), not
//   after a capital, which begins a word joined to the name
//   (« DirFísica »);
// - after a word of three letters at least, a name or a word in small
//   letters (the Turkish translations write the English words of
//   computing so, « git’ten », « object’ler »), the endings of Turkish
//   case, number, possession and derivation of two letters at least
//   (« Cem’siz », « Tunus’lu », « Siirt’liler », « diff’teki »), and those
//   of three letters at least after a word of one or two letters
//   (« R’deki », « sp’nin »; not « Síle »). Not -ne, -na, -ni, -nu, -ci
//   and -cu, which Czech and Slovak write after í (« Kolínu », « Berlíne »,
//   « vlastníci »), nor -te but after two consonants (« hovoríte »,
//   « vidíte »); -ca, -ce, -la, -le, -li and -lu after names only
//   (« Demirel’ce »; Slovak « bledolíca ») or two consonants, nor -la-
//   and -lu- after b, f, m, p and v in small letters, which Faroese and
//   Icelandic write after í (« stillingarfíla », « tesílu »,
//   « sendibílar »); after a vowel, only those that Turkish binds with y,
//   the genitive, and the others of three letters but those in n-
//   (« Ankara’ya », « Ece’nin », « nomacro’dan »), as Portuguese, Spanish
//   and Galician write í after a vowel before -da, -li, -nda (« Adelaída »,
//   « Suaíli », « Aínda »); and nowhere that Mac OS Roman reads a word of
//   the dictionaries (« pyramída », « hvítur »).
// - after a name of four letters at least that ends in e, the Polish
//   endings -a, -em, -owi and -u (« Morse’a », « Greenphone’a »), but
//   where Mac OS Roman reads a word of the dictionaries (Spanish
//   « Poseía »).
// - the dative -a, -e and the accusative -i after a consonant, in a word
//   of three or four letters or after two consonants (« log’a », « quad’a »,
//   « short’a », « umask’a »), the locative -te after two consonants
//   (« list’te »), and -le, -la, -li there after a word in small letters
//   (« pdesc’le »), but after the b, f, m, p and v of Faroese and
//   Icelandic;
// - after a consonant, the verbs that Turkish makes of a noun with -la-
//   and -le- before a consonant, with any ending up to thirteen letters
//   (« hash’lenemedi », « tail’lanamayan »);
// - after a name that begins with one of the Turkish capitals that
//   Windows-1252 writes, Ç, Ö and Ü, the same endings (« Çelik’le »,
//   « Ömer’in »).
// Not the English ’s, which Catalan and Occitan names and verbs read as -ís
// (« Sentís », « Macorís », « Possedís »).
// A few thousand bytes at most are looked at, each once, so that the work
// stays linear.
long apostrophesDeSuffixes(const QByteArray& bytes)
{
    // The same lists as TURQUES and POLONAISES in
    // scripts/mesure-lecture/mots_dictionnaires.py, which puts in the
    // dictionaries' filter the words that Mac OS Roman reads with í before
    // one of them.
    static constexpr const char* kTurques[] = {
        "a", "ca", "ce", "da", "daki", "dan", "de", "deki", "den", "dir", "dur", "e", "i", "in", "la", "lar", "lara",
        "larda", "lardan", "larla", "le", "ler", "lerde", "lerdeki", "lerden", "lere", "leri", "lerin", "lerinde",
        "lerine", "lerini", "lerinin", "lerle", "li", "lide", "liden", "lik", "liler", "lileri", "lilerin", "linin",
        "lisi", "liye", "liyi", "lu", "luk", "lular", "nda", "ndan", "nde", "nden", "nin", "nun", "si", "sinde",
        "sinden", "sine", "sini", "sinin", "siyle", "siz", "su", "suna", "sunda", "sundan", "sunu", "sunun", "suz",
        "ta", "taki", "tan", "te", "teki", "ten", "tir", "tur", "un", "ya", "ye", "yi", "yla", "yle", "yu"};
    const auto* o = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype n = bytes.size();
    // The capitals of the Latin letters and the three of Turkish that
    // Windows-1252 writes (« Çelik’le », « Ömer’in », « Ünal’a »).
    const auto turque = [](unsigned char b) { return b == 0xC7 || b == 0xD6 || b == 0xDC; };
    const auto grande = [&](unsigned char b) { return (b >= 'A' && b <= 'Z') || turque(b); };
    const auto petite = [](unsigned char b) { return b >= 'a' && b <= 'z'; };
    constexpr long kAuPlus = 1 << 12;
    constexpr qsizetype kFinAuPlus = 7, kVerbeAuPlus = 13;
    const auto consonne = [](unsigned char b) { return std::strchr("aeiouy", b | 0x20) == nullptr; };
    long nombre = 0;
    chaque92(bytes, kAuPlus, [&](qsizetype& k) {
        if (k == 0 || k + 1 >= n || !lettreAscii(o[k - 1]) || !petite(o[k + 1]))
            return false;
        // The word, over the hyphens between its parts (« POV-Ray »), and
        // the suffixe, to the end of the word.
        qsizetype a = k;
        while (a > 0 && a > k - 64 &&
               (lettreAscii(o[a - 1]) || (o[a - 1] == '-' && a >= 2 && lettreAscii(o[a - 2]) && lettreAscii(o[a]))))
            --a;
        if (a > 0 && a < k && turque(o[a - 1]) && (a == 1 || !(lettreAscii(o[a - 2]) || o[a - 2] >= 0x80)))
            --a;
        qsizetype z = k + 1;
        while (z < n && z <= k + kVerbeAuPlus + 1 && petite(o[z]))
            ++z;
        if ((a > 0 && (o[a - 1] >= 0x80 || o[a - 1] == '\'')) ||
            (z < n && (lettreAscii(o[z]) || o[z] >= 0x80 || o[z] == '\'' || o[z] == '-')))
            return true;
        const qsizetype fin = z - k - 1;
        // The verbs that Turkish makes of a noun with -la- and -le- before
        // a consonant, whatever their endings (« hash’lenemedi »,
        // « tail’lanamayan », « mmap’lenmesi »).
        const bool verbe = fin >= 4 && o[k + 1] == 'l' && (o[k + 2] == 'a' || o[k + 2] == 'e') && consonne(o[k + 3]);
        if (fin > (verbe ? kVerbeAuPlus : kFinAuPlus))
            return true;
        int capitales = 0;
        for (qsizetype j = a; j < k; ++j)
            capitales += grande(o[j]);
        const qsizetype lettres = k - a;
        if (grande(o[a]) && capitales == lettres - std::count(o + a, o + k, '-') && lettres >= 2) {
            nombre += fin <= 5;
            return true;
        }
        if (capitales >= 2 || (capitales == 1 && !grande(o[a]))) {
            nombre += fin <= 3 && petite(o[k - 1]);
            return true;
        }
        if (lettres < 3 && fin < 3)
            return true;
        char suffixe[kVerbeAuPlus + 1] = {};
        for (qsizetype j = 0; j < fin; ++j)
            suffixe[j] = static_cast<char>(o[k + 1 + j]);
        const auto dansLaListe = [&](const auto& liste) {
            return std::any_of(std::begin(liste), std::end(liste), [&](const char* t) { return std::strcmp(t, suffixe) == 0; });
        };
        // The Polish endings after a name that ends in a silent e
        // (« Morse’a », « Readline’a »).
        static constexpr const char* kPolonaises[] = {"a", "em", "owi", "u"};
        const bool polonaise = capitales == 1 && lettres >= 4 && o[k - 1] == 'e' && dansLaListe(kPolonaises);
        const bool voyelle = !consonne(o[k - 1]);
        const bool finTurque = polonaise || dansLaListe(kTurques) || (verbe && !voyelle && lettres >= 3);
        const bool genitif = std::strcmp(suffixe, "nin") == 0 || std::strcmp(suffixe, "nun") == 0;
        const bool nordique = capitales == 0 && suffixe[0] == 'l' && (suffixe[1] == 'a' || suffixe[1] == 'u') &&
                              std::strchr("bfmpv", o[k - 1]) != nullptr;
        const bool lVoyelle = (fin == 2 && (suffixe[0] == 'l' || suffixe[0] == 'c')) || nordique;
        const bool apresVoyelle = polonaise || suffixe[0] == 'y' || genitif || (fin >= 3 && suffixe[0] != 'n');
        const bool deuxConsonnes = k - a >= 3 && consonne(o[k - 1]) && consonne(o[k - 2]);
        if (!finTurque || (voyelle && !apresVoyelle) || (lVoyelle && capitales == 0 && (nordique || !deuxConsonnes)))
            return true;
        if (std::strcmp(suffixe, "te") == 0 && !deuxConsonnes)
            return true;
        // The dative -a, -e and the accusative -i after a consonant, in a
        // word of three or four letters or after two consonants
        // (« log’a », « short’a », « umask’a », « thumb’a »): Spanish,
        // Asturian and Galician write í before -a, -e, -u after a vowel and
        // a consonant in the longer words that the dictionaries miss
        // (« concejalía », « golosía », « Mensaxería », « desconocíu »),
        // the short ones being in every dictionary (« manía », « orgía »);
        // after -nd, in a word of five letters at most (« found’a »), not
        // in the rare longer ones (« merchandía », « espandía »).
        if (fin == 1 && !polonaise) {
            qsizetype partie = k;
            while (partie > a && lettreAscii(o[partie - 1]))
                --partie;
            if (k - partie < 3 || !consonne(o[k - 1]) || (!deuxConsonnes && k - partie > 4) ||
                (o[k - 2] == 'n' && o[k - 1] == 'd' && k - partie > 5))
                return true;
        }
        // Nor where Mac OS Roman reads a word of the dictionaries
        // (« pyramída », « vlastníci », « hvítur », « fungaicíde »).
        char16_t mac[64 + kVerbeAuPlus + 1];
        for (qsizetype j = a; j < z; ++j)
            // Mac OS Roman reads the Turkish capitals Ç, Ö, Ü as signs
            // (« ÷ ‹), which make no word.
            mac[j - a] = o[j] == 0x92 ? u'í' : o[j] >= 0x80 ? u'«' : static_cast<char16_t>(o[j] | 0x20);
        nombre += !motDesDictionnaires(QStringView(mac, z - a));
        return true;
    });
    return nombre;
}

// How many bytes 0x92 of a text make, read as Windows-1252 ’, the Aragonese
// « d’a » and « d’as » (of the, de la) between two words, the one before
// them of three small letters at least, or a capital and small letters
// (« capitero d’a ringlera », « nombre d’as claus », « Nombres d’a
// interficie »), where Mac OS Roman reads the Spanish and Galician « día »
// and « días »: those follow an article, a preposition, a number or a word
// that counts, shows or praises days (« el día », « Buenos días »,
// « cada día », « tres días », « Feliz día »), or a verb (« Mostrar día »),
// and seldom stand between a noun and another word. A few thousand bytes at
// most are looked at, each once, so that the work stays linear.
long contractionsAragonaises(const QByteArray& bytes)
{
    static constexpr const char* kAvantDia[] = {
        "anterior", "aquel",   "aquellos", "algunos",  "ambos",   "bonito",  "bos",      "buen",    "buenos",
        "cada",     "catorce", "cien",     "cinco",    "cualquier", "cuantos", "cuatro", "del",     "desde",
        "dichos",   "dicho",   "diez",     "doce",     "dos",     "dous",    "ese",      "esos",    "este",
        "estos",    "excelente", "feliz",  "gran",     "hasta",   "hermoso", "hoy",      "largo",   "lindo",
        "los",      "mal",     "malos",    "medio",    "mejor",   "mil",     "mismo",    "mismos",  "muchos",
        "nueve",    "nuestro", "ocho",     "once",     "otro",    "otros",   "para",     "peor",    "pocos",
        "por",      "primer",  "quince",   "seis",     "siete",   "siguiente", "sus",    "tal",     "tantos",
        "todo",     "todos",   "trece",    "tres",     "unos",    "varios",  "veinte",   "vuestro"};
    const auto* o = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype n = bytes.size();
    const auto petite = [](unsigned char b) { return b >= 'a' && b <= 'z'; };
    constexpr long kAuPlus = 1 << 12;
    long nombre = 0;
    chaque92(bytes, kAuPlus, [&](qsizetype& k) {
        // « d’a » or « d’as », a space before and after.
        if (k < 3 || k + 3 >= n || o[k - 1] != 'd' || o[k - 2] != ' ' || o[k + 1] != 'a')
            return false;
        qsizetype z = k + 2;
        if (o[z] == 's')
            ++z;
        if (z + 3 >= n || o[z] != ' ' || !lettreAscii(o[z + 1]) || !lettreAscii(o[z + 2]) || !lettreAscii(o[z + 3]))
            return true;
        // The word before, in small letters but its first, to the space
        // before it.
        qsizetype a = k - 2;
        while (a > 0 && a > k - 34 && petite(o[a - 1]))
            --a;
        if (a > 0 && a < k - 2 && o[a - 1] >= 'A' && o[a - 1] <= 'Z')
            --a;
        const qsizetype lettres = k - 2 - a;
        if (lettres < 3 || lettres > 30 || (a > 0 && lettreAscii(o[a - 1])) || (a > 0 && o[a - 1] >= 0x80))
            return true;
        char mot[32] = {};
        for (qsizetype j = a; j < k - 2; ++j)
            mot[j - a] = static_cast<char>(o[j] | 0x20);
        // An infinitive (« Mostrar », « Ver », « Elegir »).
        const char* f = mot + lettres - 2;
        if ((f[0] == 'a' || f[0] == 'e' || f[0] == 'i') && f[1] == 'r')
            return true;
        if (std::none_of(std::begin(kAvantDia), std::end(kAvantDia),
                         [&](const char* m) { return std::strcmp(m, mot) == 0; }))
            ++nombre;
        return true;
    });
    return nombre;
}

// How many bytes 0x92 of a text make, read as Windows-1252 ’, the Scottish
// Gaelic « a’ » (the article, and the particle before a verbal noun) before
// a word that only Gaelic writes: one that lenition begins with bh, dh, fh,
// gh, mh, ph, sh or th, or ch before another h (« a’ ghlas »,
// « a’ mheadhain », « a’ chumhachd »), or a verbal noun
// in -dh (« a’ fosgladh », « a’ chruthachaidh »). Mac OS Roman reads the
// Portuguese « aí » (there), which no such word follows. A few thousand
// bytes at most are looked at, each once, so that the work stays linear.
long articlesGaeliques(const QByteArray& bytes)
{
    const auto* o = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype n = bytes.size();
    constexpr long kAuPlus = 1 << 12;
    long nombre = 0;
    chaque92(bytes, kAuPlus, [&](qsizetype& k) {
        // The particle begins its word, or follows a dash glued to the word
        // before it (« Mearachd—a’ fosgladh »).
        const bool tiretColle = k >= 3 && (o[k - 2] == 0x96 || o[k - 2] == 0x97) && lettreAscii(o[k - 3]);
        if (k < 1 || k + 3 >= n || ((o[k - 1] | 0x20) != 'a' && (o[k - 1] | 0x20) != 'b') || o[k + 1] != ' ' ||
            (k >= 2 && !tiretColle && (lettreAscii(o[k - 2]) || o[k - 2] >= 0x80 || o[k - 2] == '\'')))
            return false;
        qsizetype z = k + 2;
        while (z < n && z < k + 66 && (lettreAscii(o[z]) || o[z] == '-'))
            ++z;
        if (z - k - 2 < 3 || (z < n && o[z] >= 0x80))
            return true;
        const unsigned char premiere = o[k + 2] | 0x20, deuxieme = o[k + 3] | 0x20;
        // ch too where another h follows in the word, as in Gaelic
        // (« a’ chleachdaiche », « a’ chumhachd »), not in the Portuguese
        // « aí chegou ».
        const bool autreH = std::find(o + k + 4, o + z, 'h') != o + z;
        const bool lenition = deuxieme == 'h' && (std::strchr("bdfgmpst", premiere) != nullptr ||
                                                  (premiere == 'c' && autreH));
        const bool nomVerbal = (o[z - 2] | 0x20) == 'd' && (o[z - 1] | 0x20) == 'h';
        // The copula « b’ » before « urrainn » (« cha b’ urrainn dhuinn »:
        // we could not) or a word that lenition begins.
        if ((o[k - 1] | 0x20) == 'b') {
            const bool urrainn = z - k - 2 == 7 && QByteArrayView(o + k + 2, 7).compare("urrainn", Qt::CaseInsensitive) == 0;
            nombre += lenition || urrainn;
            return true;
        }
        nombre += lenition || nomVerbal;
        return true;
    });
    return nombre;
}

// How many bytes 0x92 of a text close, read as Windows-1252 ’, a quote
// that a grave accent or a Windows-1252 ‘ opens before the same word
// (« `until’ », « `until’loop », « ‘eyuan’ »): the quotes of the GNU
// catalogues, closed with the apostrophe of a word processor. Mac OS Roman
// í inside such quotes is closed by the quote typed ' (« `aquí' »,
// « `todavía' »), which does not count. A few thousand bytes at most are
// looked at, each once, so that the work stays linear.
long guillemetsFermes(const QByteArray& bytes)
{
    const auto* o = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype n = bytes.size();
    const auto dansLeMot = [&](qsizetype j) {
        return lettreAscii(o[j]) || (o[j] >= '0' && o[j] <= '9') || o[j] == '_' || o[j] == '-' || o[j] == '.';
    };
    constexpr long kAuPlus = 1 << 12;
    long nombre = 0;
    chaque92(bytes, kAuPlus, [&](qsizetype& k) {
        if (k < 3 || !lettreAscii(o[k - 1]))
            return false;
        qsizetype a = k;
        while (a > 0 && a > k - 64 && dansLeMot(a - 1))
            --a;
        if (a == 0 || k - a < 2 || (o[a - 1] != '`' && o[a - 1] != 0x91))
            return true;
        qsizetype z = k + 1;
        while (z < n && z < k + 64 && dansLeMot(z))
            ++z;
        nombre += z >= n || (o[z] != '\'' && o[z] < 0x80);
        k = z - 1;
        return true;
    });
    return nombre;
}

// The weight of the readings: the hand weights of vraisemblance and the
// learned model's log-likelihood (peserLectures) together, over the bytes up
// to kHautsPeses bytes above 0x7F.
Lectures peser(const QByteArray& tout)
{
    Lectures l;
    bool c1 = false, differents = false;
    long n92 = 0, nD5 = 0, hauts = 0;
    qsizetype fin = tout.size();
    for (qsizetype i = 0; i < tout.size(); ++i) {
        const auto b = static_cast<unsigned char>(tout[i]);
        c1 = c1 || (b >= 0x80 && b <= 0x9F);
        differents = differents || octetLatin9(b);
        if (fin < tout.size() || b < 0x80)
            continue;
        n92 += b == 0x92;
        nD5 += b == 0xD5;
        if (++hauts == kHautsPeses) {
            // The end of its line, a few thousand bytes further at most.
            const qsizetype ligne = QByteArrayView(tout).sliced(i, std::min<qsizetype>(4096, tout.size() - i)).indexOf('\n');
            fin = ligne < 0 ? i + 1 : i + ligne + 1;
        }
    }
    const QByteArray bytes = QByteArray::fromRawData(tout.constData(), fin);
    const PoidsLectures p = peserLectures(bytes, {kWindows1252, kMacRoman, kLatin9});
    // Dashes glued between two words beside other bytes above 0x7F
    // (« o–uso de UTF está desativado », « i–nastavi vožnju ravno »): the
    // dashes stand where Mac OS Roman's ñ and ó stand in no word, and the
    // hand weights, which count a glued dash against Windows-1252 and ñ and ó
    // for Mac OS Roman, leave them aside, weighing the text with a space for
    // each of them, so that the other bytes tell. The pairs of bytes weigh
    // them as they stand.
    const bool tiretsAPart = p.tiretsSansMot > 0 && p.tiretsDansUnMot == 0 && p.autresHauts > 0;
    const QByteArray pese = tiretsAPart ? sansTiretsEntreDeuxMots(bytes, kWindows1252) : bytes;
    const CasseDesMots casse = casseDesMots(pese);
    const auto total = [&](int r, long main) {
        return 8.0 * static_cast<double>(main) + kPartModele * static_cast<double>(p.poids[r]);
    };
    const long mainWindows = vraisemblance(pese, kWindows1252, casse);
    // The byte 0x92 counts as the apostrophe that it mostly is, but where it
    // stands where no apostrophe stands (« as’ncronos », « f’se »): there the
    // readings weigh it as they weigh any other byte, or it counts against
    // the apostrophe, as it does twice where it ends a word as í ends it.
    const long apostrophes =
        n92 > 0 ? n92 - apostrophesSansSuite(bytes) - 2 * iMacEnFinDeMot(bytes) - iMacEntreDeuxMots(bytes) : 0;
    l.windows = total(0, mainWindows) + kPartModele * kApostropheTapee * static_cast<double>(apostrophes) +
                poidsDesMots(p, 0) +
                (n92 > 0 ? kPartModele * kApostropheDuDictionnaire *
                               static_cast<double>(apostrophesDesDictionnaires(bytes) + apostrophesDeSuffixes(bytes) +
                                                   contractionsAragonaises(bytes) + articlesGaeliques(bytes) +
                                                   guillemetsFermes(bytes))
                         : 0.0);
    l.mac = total(1, vraisemblance(pese, kMacRoman, casse)) + kPartModele * kApostropheTapee * static_cast<double>(nD5) +
            poidsDesMots(p, 1);
    // A text whose only bytes above 0x7F are Windows-1252 dashes glued
    // between two words, none of which Mac OS Roman reads as a word that the
    // list knows (« must—be », « fehlt–nach » against « mustóbe »,
    // « fehltñnach »), is Windows-1252: Mac OS Roman ñ and ó stand in words
    // of the list (« niño », « caña », « nación »). Not where such a dash
    // stands in a word alone on its line where Mac OS Roman's letter stands
    // where the languages write it (« Treviño », « Petrópolis »): there the
    // weights tell (avanceLettreMac).
    // Where every byte above 0x7F is such a dash, a word alone on its line
    // that the dictionaries know in Mac OS Roman reads so, whatever the
    // weights (« symbióza », not « symbi—za »).
    const double avance = tiretsSeulsColles(bytes) ? avanceLettreMac(bytes) : -1;
    if (avance == kMotDuDictionnaire)
        l.mac = std::max(l.mac, l.windows + 1);
    else if (p.tiretsSansMot > 0 && p.tiretsDansUnMot == 0 && p.autresHauts == 0 &&
             (avance < 0 || l.mac <= l.windows + avance))
        l.windows = std::max(l.windows, l.mac + 1);
    if (iMacSeulEnFinDeMot(bytes) || iMacSeul(bytes))
        l.mac = std::max(l.mac, l.windows + 1);
    // ISO-8859-15 has no character from 0x80 to 0x9F; without them and
    // without its eight bytes, it reads as Windows-1252.
    if (!c1 && differents) {
        // Latin-1 (read as Windows-1252) and ISO-8859-15 differ only by
        // eight signs and letters (¤ and €, ½ and œ...) that the material
        // holds too seldom: the hand weights alone tell them apart, and the
        // one they choose is weighed against Mac OS Roman.
        const long mainLatin9 = vraisemblance(pese, kLatin9, casse);
        if (mainLatin9 > mainWindows) {
            l.latin9 = true;
            l.windows = total(2, mainLatin9) + poidsDesMots(p, 2);
        }
    }
    return l;
}
} // namespace

EightBitEncoding likelyEightBitEncoding(const QByteArray& bytes)
{
    for (char c : bytes)
        if (octetMacSeul(static_cast<unsigned char>(c)))
            return EightBitEncoding::MacRoman;
    const Lectures l = peser(bytes);
    return l.mac > l.windows ? EightBitEncoding::MacRoman
           : l.latin9        ? EightBitEncoding::Latin9
                             : EightBitEncoding::Windows1252;
}

long frenchLikelihood(const QByteArray& bytes, EightBitEncoding encoding)
{
    switch (encoding) {
    case EightBitEncoding::MacRoman: return vraisemblance(bytes, kMacRoman, casseDesMots(bytes));
    case EightBitEncoding::Latin9: return vraisemblance(bytes, kLatin9, casseDesMots(bytes));
    case EightBitEncoding::Windows1252: break;
    }
    return vraisemblance(bytes, kWindows1252, casseDesMots(bytes));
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
    const Lectures l = peser(bytes);
    return l.mac > l.windows;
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
    for (char32_t cp : Normalisation::composee(text).toUcs4()) {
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
    const QString decompose = Normalisation::decomposeeCompat(seul);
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
    const QString d = Normalisation::decomposee(QString::fromUcs4(&cp, 1));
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
    QSet<char32_t> vus;   // each character looked up once, however long the text
    const auto& reverse = macReverse();
    for (char32_t cp : Normalisation::composee(text).toUcs4()) {
        if (cp < 0x80 || vus.contains(cp))
            continue;
        vus.insert(cp);
        if (octetsPour(cp, reverse).isNull())
            perdus.append(QString::fromUcs4(&cp, 1));
    }
    return perdus;
}

bool representableInMacRoman(char32_t cp)
{
    return cp < 0x80 || macReverse().contains(cp);
}
} // namespace Encodings
