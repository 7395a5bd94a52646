#pragma once
#include <QByteArray>
#include <QString>

// Conversions between Unicode text and the byte encodings of documents and
// files: Mac OS Roman, Windows-1252 and UTF-8; ISO-8859-15 and UTF-16 are
// read too, for plain text.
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
// ISO-8859-15 (Latin-9): Latin-1 with € Š š Ž ž Œ œ Ÿ in place of
// ¤ ¦ ¨ ´ ¸ ¼ ½ ¾ (0xA4, 0xA6, 0xA8, 0xB4, 0xB8, 0xBC, 0xBD, 0xBE).
QString fromLatin9(const QByteArray& bytes);

// The 8-bit encodings of plain text.
enum class EightBitEncoding { Windows1252, MacRoman, Latin9 };

// Which 8-bit encoding wrote bytes that are not UTF-8: the one whose reading
// is the most likely text in a language of the Latin script (French, German,
// Spanish, Italian, Portuguese, Catalan, Dutch, the Nordic languages...). The
// bytes 0x81, 0x8D, 0x8F, 0x90 and 0x9D, unassigned in Windows-1252 and common
// letters in Mac OS Roman (Å ç è ê ù), decide for Mac OS Roman. Otherwise each
// reading is weighed by its characters above 0x7F, in one pass over them:
// - a letter counts for it by how often these languages use it (é, ä, ö, ü,
//   ñ, å, ø... many; š, ž, ÿ few) and by whether it stands where they spell it
//   (ç before a, o, u or ending a word; ù, ì ending one; ô ending one after a
//   consonant, as in allô; ï, ë after a vowel or beginning a word, as in
//   ïambe; œ before u, i, n...); a letter that none of them writes in text
//   (ﬁ ﬂ ı π Ω µ) counts against;
// - the strongest evidence against it is a sign, a symbol or a control
//   character between two letters ("M‰dchen", "GAR‚ON", "ni–o") and a letter
//   that breaks the letter case of its word ("cafÈ", "FORæT", "MŠdchen");
//   against it count too a sign beside one letter, a capital alone or glued
//   to a digit ("Ç mot È", "9É"; À, Ô, È and É stand alone), and a capital
//   that begins a word where the other words of the text begin with a small
//   letter outside a sentence's start, or one that seldom begins a word (Ó,
//   Í, Û, Ï... rather than É, À, Ä, Ö, Å, Œ), unless the text's words begin
//   with capitals;
// - a sign counts for it where the languages set it: « » with a space
//   inside, quotes around words (German „ “ too; ” only after its opening
//   quote), ’ after a letter (most of all eliding l’, d’, qu’) and in ’s,
//   dashes between spaces, … after a word (or a space, a bracket), € after a
//   number, ™ after a name begun by a capital, ½ after a digit, ° after a
//   number or before C and F, ¡ ¿ before a word, the middle dot of l·l, ª º
//   after a digit, ´ between letters as an apostrophe; » after a word only
//   where a « came before it.
// Those hand weights leave out the four bytes that they proved wrong for
// (0x92 and 0xD5, ’ in one encoding and í or Õ in the other; 0x8A and 0x9A,
// Š and š or ä and ö) but for the letter case a reading breaks, and they go
// together with a learned weight: the log-likelihood of each reading under a
// character-pair model of the Latin-script languages (ModeleLangues.h), and
// a prior for ’, which texts typed in a word processor hold more than any
// other character above 0x7F. Past 2^18 bytes above 0x7F the weighing stops
// at the end of that line.
// Windows-1252 wins a tie, then Mac OS Roman: text without any byte above
// 0x7F is Windows-1252, and ISO-8859-15 (which reads as Windows-1252 but for
// eight bytes, and has nothing from 0x80 to 0x9F) is chosen only when its
// reading is the most likely (œ inside a word, € after a number, š in a word,
// rather than ½ or ¤). Latin-1 text reads as Windows-1252. The weighing takes
// a time in proportion to the number of bytes.
EightBitEncoding likelyEightBitEncoding(const QByteArray& bytes);
QString fromEightBit(const QByteArray& bytes, EightBitEncoding encoding);

// How likely the bytes read as text in the encoding, as likelyEightBitEncoding
// weighs it: above 0 when their characters above 0x7F read as letters and
// signs of the Latin script standing where its languages set them.
long frenchLikelihood(const QByteArray& bytes, EightBitEncoding encoding);

// Whether 8-bit text was written in Mac OS Roman rather than Windows-1252,
// weighed as likelyEightBitEncoding weighs them.
bool likelyMacRoman(const QByteArray& bytes);

// Whether bytes without a byte-order mark are UTF-16, by their zero bytes:
// text that is 8-bit or UTF-8 has none, while in UTF-16 every Latin letter,
// digit, space and line end has one, on the odd bytes in little-endian order
// and on the even bytes in big-endian order. Zero bytes that end the bytes
// are left out (some programs end a file of 8-bit or UTF-8 text with them).
// The bytes are UTF-16 when, up to the end of the last 16-bit unit holding a
// byte other than zero, their zero bytes lie (four in five at least) on one
// side, one 16-bit unit in 64 at least has one there, and they decode without
// a lone surrogate.
enum class Utf16ByteOrder { None, LittleEndian, BigEndian };
Utf16ByteOrder likelyUtf16(const QByteArray& bytes);

// The one rule for a character that Mac OS Roman lacks, followed alike by the
// letter forms, the anagrams, the blanks, the extraction and the document
// encoder: the text in composed form (NFC), each character that Mac OS Roman
// lacks replaced by its nearest equivalent (nearestEquivalent below) when
// that equivalent is made, in turn, of characters Mac OS Roman has (ẞ SS,
// Ĳ IJ, ǆ dz, Þ TH, ł l, ｂ b, ② 2); invisible format characters and lone
// combining marks are left out. A character with no such equivalent (a
// letter of another alphabet such as Greek or Cyrillic, an emoji, an
// ideograph) stays itself: only the encoder writes it as the substitute.
// toMacRoman(text) writes exactly this text, each character that stays
// outside Mac OS Roman as the substitute. Applying it twice changes nothing.
QString withNearestEquivalents(const QString& text);

bool representableInMacRoman(char32_t codePoint);

// What an 8-bit encoder writes for a character it lacks, before falling back
// on the substitute; the characters of the result are looked up in turn.
// - The narrow and figure no-break spaces (U+202F, U+2007) give the no-break
//   space U+00A0; the other typographic spaces (U+2000 to U+200A, U+205F,
//   U+3000, U+1680) give the space; the hyphen, the non-breaking hyphen, the
//   minus sign and the hyphen bullet give the hyphen-minus; the figure dash
//   gives the en dash, the horizontal bar the em dash, the two- and three-em
//   dashes two and three em dashes; the reversed quotes, primes and the
//   modifier apostrophe give their usual quote; × gives x, the arrows -> <-
//   <-> => <= <=>.
// - Every format character (Unicode category Cf: direction marks and
//   isolates, the soft hyphen, the zero-width characters, the word joiner,
//   the byte-order mark) gives nothing (an empty string).
// - A Latin letter gives its base letter (baseLatinLetter: ř r, ł l), and the
//   letters that Latin script writes with two letters give them (ẞ SS, Þ TH,
//   þ th).
// - Any other character gives its compatibility decomposition without its
//   combining marks (ᵉ e, ² 2, ½ 1⁄2, ﬀ ff, № No, ＂ "), and a lone
//   combining mark gives nothing.
// A character with none of these (letters of other alphabets, emoji,
// ideographs) gives a null string (no equivalent).
QString nearestEquivalent(char32_t codePoint);

// The Latin letter under a letter's accents or strokes, in its letter case:
// the first letter of its canonical decomposition when that is A to Z
// (ř r, Ễ E, ğ g, ō o), or from a short table for the letters that Unicode
// does not decompose (Ł L, đ d, Ħ H, Ŧ T, Ŀ L, Ŋ N, ı i, Ƒ F...). 0 for any other
// character (letters of other alphabets, A to Z themselves).
char32_t baseLatinLetter(char32_t codePoint);

// The distinct characters of a text (in composed form) that Mac OS Roman
// writes as the substitute: those with neither a byte nor an equivalent.
// Empty when the text is written whole.
QString charactersWithoutEquivalent(const QString& text);
}
