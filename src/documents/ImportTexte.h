#pragma once
// Loading a plain text file into the word-entry window: the file's text
// becomes the text of its field, ready to be copied or extracted into the
// word table, which is emptied.
#include <QByteArray>
#include <QString>
#include "documents/LectureDocument.h"

namespace Documents {

// The text of a file's bytes: UTF-16 after a UTF-16 byte-order mark, or
// without one when its zero bytes show it (Encodings::likelyUtf16); else
// UTF-8 (its byte-order mark dropped) when the bytes are valid UTF-8, in any
// script, but where a letter of another script than Latin stands inside a
// word of Latin letters (8-bit text that happens to be valid UTF-8, "lՉge")
// and the 8-bit reading is likely text; else Windows-1252, Mac OS Roman or
// ISO-8859-15, whichever reads as the most likely text of the Latin script
// (Encodings::likelyEightBitEncoding). Zero bytes that end the file,
// an end marker, are dropped (in UTF-16, the U+0000 that end it). CR LF and
// lone CR become LF.
QString TexteDepuisOctets(const QByteArray& octets);

// Loads the bytes as plain text (at most kTailleMaxFichier of them): records
// the file as the open document, empties the word table, and returns the
// field's text with each TAB shown as " --> ". BtnRecopier and BtnExtraire
// open when the text holds more than 18 characters (TABs counted as one).
// Services::Dirty becomes false; the document kind and the puzzles are left
// as they are.
ResultatLecture ImporterTexteDepuisOctets(const QByteArray& octets, const QString& chemin);

} // namespace Documents
