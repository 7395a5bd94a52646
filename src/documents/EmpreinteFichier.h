#pragma once
// What the document's file was when this program last read or wrote it: its
// size and a digest of its content (its time is left out: a file only touched
// holds nothing a save would lose). Another program
// (a second run of this one among them) may write the same file meanwhile;
// before a save writes over the file, the program compares it with what it
// recorded, so that the other program's work is never replaced unasked.
#include <QByteArray>
#include <QString>

namespace Documents {

struct EmpreinteFichier {
    QString chemin;          // absolute path; empty: nothing recorded
    qint64 taille = -1;
    QByteArray condense;     // SHA-256 of the content
    bool operator==(const EmpreinteFichier&) const = default;
};

// The file as it is now; an empty path when it cannot be read.
EmpreinteFichier empreinteDuFichier(const QString& chemin);

// Records the file as the one this program read or wrote last.
void retenirFichier(const QString& chemin);
// Forgets it (a new document, a document that is no longer a file's).
void oublierFichier();
// What is recorded.
const EmpreinteFichier& fichierRetenu();

// True when the file at the path is the one recorded and another program
// changed it since: its size or content differ (a file whose time alone
// changed holds nothing that a save would lose). A file that was never
// recorded, or that no longer exists, is not "changed" (the save dialog
// takes care of those).
bool modifieParAilleurs(const QString& chemin);

} // namespace Documents
