#pragma once
// The guess of a plain text's encoding, in one place beside its model.
#include <QByteArray>
#include <QString>

namespace Encodings {

// The text of a file's bytes, in the reading chosen: UTF-16 after a UTF-16
// byte-order mark, or without one when its zero bytes show it (likelyUtf16);
// else UTF-8 (its byte-order mark dropped) when the bytes are valid UTF-8,
// in any script, but where a letter of another script than Latin or an
// unassigned code point stands inside a word of Latin letters and the 8-bit
// reading is likely text or real text word for word (only real text word for
// word, without a sign glued to its letters, where a word is of the other
// script but for Latin letters that look alike: « штaб »), or where none of its
// first words is known and its 8-bit reading is real text word for word
// (one that holds a letter of several bytes needs each 8-bit word known to
// both lists of words); else Windows-1252, Mac OS Roman or ISO-8859-15,
// whichever reads as the most likely text of the Latin script
// (likelyEightBitEncoding). Zero bytes that end the file, an end marker, are
// dropped (in UTF-16, the U+0000 that end it). Line ends and the composed
// form are the caller's.
QString texteDesOctets(const QByteArray& octets);

} // namespace Encodings
