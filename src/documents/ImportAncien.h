#pragma once
// Opening a file that is not a current-format document: a document of the
// earlier format (".Kv1" to ".Kv4", recognised by the document magic) is
// decoded, checked and loaded the way the reader loads current documents;
// any other file is loaded as plain text into the word-entry window.
#include <QByteArray>
#include <QString>
#include "documents/LectureDocument.h"

namespace Documents {

// From the file's bytes; `chemin` is the file they came from.
ResultatLecture ImporterAncienDepuisOctets(const QByteArray& octets, const QString& chemin,
                                           const OptionsLecture& options = {});

// The load of an earlier document already decoded (AnalyserAncienDocument on
// bytes that begin with the document magic), or its refusal.
ResultatLecture ChargerAncienneAnalyse(const ResultatAnalyse& a, const QString& chemin,
                                       const OptionsLecture& options = {});

} // namespace Documents

namespace Services {
// Opens an earlier document or a plain text file (at most 16 MiB).
Documents::ResultatLecture ImporterAncienFichier(const QString& chemin);
}
