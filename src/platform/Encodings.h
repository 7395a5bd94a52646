#pragma once
#include <QByteArray>
#include <QString>

// Conversions between Unicode text and the byte encodings of documents and
// files: Mac OS Roman, Windows-1252 and UTF-8. A character that an 8-bit
// encoding lacks becomes the substitute byte.
namespace Encodings {
inline constexpr char kSubstitute = '?';

QString fromMacRoman(const QByteArray& bytes);
QByteArray toMacRoman(const QString& text, char substitute = kSubstitute);
QString fromWindows1252(const QByteArray& bytes);
QByteArray toWindows1252(const QString& text, char substitute = kSubstitute);
QString fromUtf8(const QByteArray& bytes);
QByteArray toUtf8(const QString& text);

// The text converted to Mac OS Roman and back: what the word routines keep of
// a text (characters Mac OS Roman lacks become the substitute).
QString throughMacRoman(const QString& text);
bool representableInMacRoman(char32_t codePoint);
}
