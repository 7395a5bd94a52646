#pragma once
// The bytes of documents: the current format (".Kz1" to ".Kz4") both ways,
// and the earlier format (".Kv1" to ".Kv4") for reading. Pure functions on
// byte arrays: no file, no shared state.
#include <QByteArray>
#include <QString>
#include "documents/DonneesDocument.h"
#include "platform/Random.h"

namespace Documents {

// Character set of the texts of a document, chosen by its creator tag.
enum class JeuCaracteres {
    MacRoman,     // "Mac"
    Windows1252,  // "Win"
    Utf8,         // "Lux"
    Aucun,        // any other tag: each byte is taken as the character of that code
};
JeuCaracteres JeuDuCreateur(const QString& createur);
// A text of the document in its character set, in composed form with the
// Latin ligatures as their letters (Services::TexteCompose).
QString DecoderTexte(const QByteArray& octets, JeuCaracteres jeu);
// A picture path or name as a document stores it, in the system's own bytes:
// UTF-8 when the bytes are UTF-8; otherwise, as documents of earlier systems
// hold them, Windows-1252 in a "Win" document, and in any other document
// Mac OS Roman, Windows-1252 or ISO-8859-15 as the bytes show
// (Encodings::likelyEightBitEncoding): documents are saved "Mac" with the
// picture bytes kept as they were read.
QString DecoderCheminImage(const QByteArray& octets, JeuCaracteres jeu);

// Whether the bytes begin with the document magic "***QuVi***" in any letter
// case (both formats share it).
bool CommenceParLaMagie(const QByteArray& octets);

// The encoded document, or why it cannot be written (nothing then).
struct ResultatSerialisation {
    QByteArray octets;
    QString refus;   // French; empty when the bytes are complete
    bool ok() const { return refus.isEmpty(); }
};

// Encodes a document in the current format: header with the creator "Mac",
// the word-entry page and the body of its kind. Texts are converted to Mac OS
// Roman (each character it lacks as its nearest equivalent, "?" for what has
// none: Encodings::toMacRoman), the picture's path and name excepted (UTF-8,
// or the bytes they were read from while their text is unchanged).
// Refused, with a French message: an entry text of more than 32,767 bytes,
// more than 32,767 rows, a row line of more than 255 bytes, a picture path or
// name of more than 255 bytes, counts the body cannot hold. Other texts longer
// than 255 bytes (titles, headings, fonts) are cut at 255 characters. A TAB
// inside a cell of the word table is written as a space.
ResultatSerialisation SerialiserDocument(const Document& d);

// The distinct characters that SerialiserDocument would write as "?" (Mac
// OS Roman has neither them nor an equivalent: letters of other alphabets,
// emoji), in the order met; empty when every text is kept or written as its
// nearest equivalent.
QString CaracteresSansEquivalent(const Document& d);

// A decoding: the document, or why the bytes are not one.
struct ResultatAnalyse {
    enum class Etat { Ok, PasUnDocument, Endommage } etat = Etat::Endommage;
    Document document;
    QString detail;   // French: what is wrong (damaged documents)
    bool ok() const { return etat == Etat::Ok; }
};

// Decodes a document of the current format and checks it whole
// (VerifierDocument). Texts of "Win" and "Lux" documents are converted to
// Mac OS Roman where the format says so, and their letter cells re-coded.
// A document cut short, or holding a count, size, index, colour or code
// outside the format's limits, is Endommage; bytes after the last field of
// the kind are ignored. The columns of the rows that an earlier version did
// not store are drawn from `hasard` (a copy of the program's, off the main
// thread, so that a reading given up leaves its draws as they were).
ResultatAnalyse AnalyserDocument(const QByteArray& octets, Random& hasard = platform::plainRandom());

// Decodes a document of the earlier format: a 32-bit version, texts in Mac
// OS Roman whatever the creator tag, colours as three 32-bit components, the
// Quelvine grid's cells as 16-bit values and no picture. Checked as above.
ResultatAnalyse AnalyserAncienDocument(const QByteArray& octets, Random& hasard = platform::plainRandom());

// The code that a letter cell of a "Win" or "Lux" document takes: the
// character of that code in the document's character set, as Mac OS Roman
// keeps it (its nearest equivalent's first letter; a letter with none, such
// as a Greek one, stays itself; a value that names no character is kept).
int RecoderCase(int v, JeuCaracteres jeu);

} // namespace Documents
