#pragma once
// Loading a plain text file into the word-entry window: the file's text
// becomes the text of its field, ready to be copied or extracted into the
// word table, which is emptied.
#include <QByteArray>
#include <QString>
#include "documents/LectureDocument.h"

namespace Documents {

// The text of a file's bytes, in the reading that the guess of its encoding
// chooses (Encodings::texteDesOctets: UTF-16, UTF-8 or one of the 8-bit
// encodings), CR LF and lone CR turned into LF, in composed form.
QString TexteDepuisOctets(const QByteArray& octets);

// Loads the bytes as plain text (at most kTailleMaxFichier of them, then the
// text measured as the field will hold it, EntreeLogique::refusTexte): records
// the file as the open document, empties the word table, and returns the
// field's text with each TAB shown as " --> ". BtnRecopier and BtnExtraire
// open when the text holds more than 18 characters (TABs counted as one).
// Services::Dirty becomes false; the document kind and the puzzles are left
// as they are.
ResultatLecture ImporterTexteDepuisOctets(const QByteArray& octets, const QString& chemin);
// The two halves of it: the reading, which changes nothing (it may run off
// the main thread) and gives the result or the refusal; then, on a text read,
// the file recorded and the table emptied.
ResultatLecture LireTexteDepuisOctets(const QByteArray& octets);
ResultatLecture ImporterTexteLu(const ResultatLecture& lu, const QString& chemin);

} // namespace Documents
