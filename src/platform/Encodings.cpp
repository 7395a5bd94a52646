// Tables of the upper halves of the two 8-bit encodings the documents use.
// Mac OS Roman follows Apple's current mapping (0xDB is the euro sign);
// Windows-1252 maps its five unassigned bytes to the C1 controls of the same value.
#include "platform/Encodings.h"
#include <QHash>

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

void encode1(char32_t cp, const QHash<char32_t, char>& reverse, char substitute, QByteArray& out)
{
    if (cp < 0x80) {
        out.append(static_cast<char>(cp));
        return;
    }
    auto it = reverse.constFind(cp);
    if (it != reverse.constEnd()) {
        out.append(it.value());
        return;
    }
    const QString equivalent = nearestEquivalent(cp);
    if (equivalent.isNull()) {
        out.append(substitute);
        return;
    }
    // The equivalents are characters of the basic plane that have no
    // equivalent of their own, so this goes one level deep at most.
    for (QChar c : equivalent) {
        const char32_t e = c.unicode();
        if (e < 0x80)
            out.append(static_cast<char>(e));
        else if (auto ie = reverse.constFind(e); ie != reverse.constEnd())
            out.append(ie.value());
        else
            out.append(substitute);
    }
}

QByteArray encode8(const QString& text, const QHash<char32_t, char>& reverse, char substitute)
{
    QByteArray out;
    out.reserve(text.size());
    for (char32_t cp : text.normalized(QString::NormalizationForm_C).toUcs4())
        encode1(cp, reverse, substitute, out);
    return out;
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
// Letters that French text uses most outside A-Z.
bool lettreFrancaiseCourante(char16_t c)
{
    switch (c) {
    case u'é': case u'è': case u'ê': case u'ë': case u'à': case u'â': case u'ç':
    case u'î': case u'ï': case u'ô': case u'ù': case u'û': case u'ü': case u'œ': case u'æ':
        return true;
    default:
        return false;
    }
}

// Signs of running text outside ASCII.
bool signeTypographique(char16_t c)
{
    switch (c) {
    case 0x00A0: case 0x00AB: case 0x00BB: case 0x2018: case 0x2019: case 0x201C: case 0x201D:
    case 0x201E: case 0x2013: case 0x2014: case 0x2026: case 0x2022: case 0x20AC: case 0x00B0:
    case 0x2039: case 0x203A:
        return true;
    default:
        return false;
    }
}

QChar caractere(unsigned char b, const char16_t* high) { return b < 0x80 ? QChar(b) : QChar(high[b - 0x80]); }

// How plausible the bytes read through the given table are as running text:
// the sum of the weights of the characters above 0x7F.
long plausibilite(const QByteArray& bytes, const char16_t* high)
{
    long score = 0;
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n; ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b < 0x80)
            continue;
        const QChar c = caractere(b, high);
        const QChar avant = i > 0 ? caractere(static_cast<unsigned char>(bytes[i - 1]), high) : QChar(u' ');
        if (lettreFrancaiseCourante(c.unicode()))
            score += 3;
        else if (c.isLower())
            score += 1;
        else if (c.isUpper())
            score += avant.isLower() ? -2 : 1;   // "cafÈ" is a misreading, "École" is not
        else if (signeTypographique(c.unicode()))
            score += 1;
        else
            score -= 3;
    }
    return score;
}
} // namespace

bool likelyMacRoman(const QByteArray& bytes)
{
    for (char c : bytes) {
        switch (static_cast<unsigned char>(c)) {
        case 0x81: case 0x8D: case 0x8F: case 0x90: case 0x9D:
            return true;
        default:
            break;
        }
    }
    return plausibilite(bytes, kMacRoman) > plausibilite(bytes, kWindows1252);
}

QString fromMacRoman(const QByteArray& bytes) { return decode8(bytes, kMacRoman); }
QByteArray toMacRoman(const QString& text, char substitute) { return encode8(text, macReverse(), substitute); }
QString fromWindows1252(const QByteArray& bytes) { return decode8(bytes, kWindows1252); }
QByteArray toWindows1252(const QString& text, char substitute) { return encode8(text, winReverse(), substitute); }
QString fromUtf8(const QByteArray& bytes) { return QString::fromUtf8(bytes); }
QByteArray toUtf8(const QString& text) { return text.toUtf8(); }

QString throughMacRoman(const QString& text) { return fromMacRoman(toMacRoman(text)); }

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
    // Invisible: nothing to write.
    case 0x00AD: case 0x200B: case 0x200C: case 0x200D: case 0x200E: case 0x200F: case 0x2060:
    case 0xFEFF:
        return QStringLiteral("");
    default:
        return QString();
    }
}

bool representableInMacRoman(char32_t cp)
{
    return cp < 0x80 || macReverse().contains(cp);
}
} // namespace Encodings
