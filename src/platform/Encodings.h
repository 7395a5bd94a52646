#pragma once
#include <QByteArray>
#include <QString>

// Conversions between Unicode text and the byte encodings of documents and
// files: Mac OS Roman, Windows-1252 and UTF-8.
//
// The 8-bit encoders first put the text in composed form (NFC), so that a
// letter typed as a base letter and a combining accent is written as the one
// accented letter. A character that the encoding lacks is then written as its
// nearest equivalent when it has one (nearestEquivalent below: the spaces,
// hyphens, dashes and quotes of typography, and invisible marks, which are
// left out), and only otherwise as the substitute byte.
namespace Encodings {
inline constexpr char kSubstitute = '?';

QString fromMacRoman(const QByteArray& bytes);
QByteArray toMacRoman(const QString& text, char substitute = kSubstitute);
QString fromWindows1252(const QByteArray& bytes);
QByteArray toWindows1252(const QString& text, char substitute = kSubstitute);
QString fromUtf8(const QByteArray& bytes);
QByteArray toUtf8(const QString& text);

// Whether 8-bit text (bytes that are not UTF-8) was written in Mac OS Roman
// rather than Windows-1252. The bytes 0x81, 0x8D, 0x8F, 0x90 and 0x9D are
// unassigned in Windows-1252 and common letters in Mac OS Roman (Å ç è ê ù):
// any of them decides. Otherwise both readings are weighed by their
// characters above 0x7F: accented lower-case letters of French count most,
// other lower-case letters and the usual typographic signs (guillemets,
// quotes, dashes, no-break space) count for a reading, a capital inside a
// lower-case word and the rarer symbols (‰ ™ † ‡ √) and control characters
// count against it.
// Windows-1252 wins a tie, so text without any byte above 0x7F stays
// Windows-1252.
bool likelyMacRoman(const QByteArray& bytes);

// The text converted to Mac OS Roman and back: what the word routines keep of
// a text (characters Mac OS Roman lacks become the substitute).
QString throughMacRoman(const QString& text);
bool representableInMacRoman(char32_t codePoint);

// What an 8-bit encoder writes for a character it lacks, before falling back
// on the substitute: the narrow and figure no-break spaces (U+202F, U+2007)
// give the no-break space U+00A0; the other typographic spaces (U+2000 to
// U+200A, U+205F, U+3000, U+1680) give the space; the hyphen, the
// non-breaking hyphen, the minus sign and the hyphen bullet (U+2010, U+2011,
// U+2212, U+2043) give the hyphen-minus; the figure dash gives the en dash,
// the horizontal bar the em dash; the reversed quotes, primes and the
// modifier apostrophe give their usual quote; the soft hyphen, the zero-width
// characters, the word joiner and the byte-order mark give nothing (an empty
// string). Any other character gives a null string (no equivalent).
QString nearestEquivalent(char32_t codePoint);
}
