#pragma once
// What the document's file was when this program last read or wrote it: its
// size and a digest of its content (its time is left out: a file only touched
// holds nothing a save would lose), taken from the very bytes that were read
// or written, never by reading the file again afterwards: another program
// (a second run of this one among them) may write the same file at any
// moment, in between too. Before a save writes over the file, the program
// compares it with what it recorded, so that the other program's work is
// never replaced unasked.
#include <QByteArray>
#include <QString>
#include <functional>

namespace Documents {

struct EmpreinteFichier {
    QString chemin;          // absolute path; empty: nothing recorded
    qint64 taille = -1;
    QByteArray condense;     // SHA-256 of the content
};

// The file as it is now; an empty path when it cannot be read.
EmpreinteFichier empreinteDuFichier(const QString& chemin);

// The whole content of the file at the path was just read (to be opened):
// noted, so that retenirLecture records these bytes if they become the open
// document.
void noterLecture(const QString& chemin, const QByteArray& octets);
// Records the file as the one this program read last: the bytes that
// noterLecture noted of it, or nothing when none were (the document then
// came from elsewhere and no file is recorded).
void retenirLecture(const QString& chemin);
// Records the file as the one this program wrote last, with these bytes.
void retenirEcriture(const QString& chemin, const QByteArray& octets);

// True when the file at the path is the one recorded and another program
// changed it since: its size or content differ (a file whose time alone
// changed holds nothing that a save would lose). A file that was never
// recorded, or that no longer exists, is not "changed" (the save dialog
// takes care of those).
bool modifieParAilleurs(const QString& chemin);

// For the tests: runs each time a file is about to be recorded, after it
// was read or written (what another program may do in that moment). Returns
// the routine it replaces.
using EtapeAvantRetenue = std::function<void(const QString& chemin)>;
EtapeAvantRetenue setEtapeAvantRetenue(EtapeAvantRetenue etape);

} // namespace Documents
