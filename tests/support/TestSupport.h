#pragma once
#include <QList>
#include <QString>
#include <QStringList>

namespace testsupport {
// Time bounds of the performance checks are multiplied by this factor in the
// sanitizer build, which runs several times slower.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr int kFacteurLenteur = 10;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr int kFacteurLenteur = 10;
#else
inline constexpr int kFacteurLenteur = 1;
#endif
#else
inline constexpr int kFacteurLenteur = 1;
#endif

// Folder where tests write screenshots and rendered PDF pages for a person to look at.
QString outputDir();
// Path of a file in the test output folder (the folder is created).
QString outputPath(const QString& fileName);
// Destroys every window and dialog, hidden ones included. Only windows without
// a parent are deleted: the others (dialogs, the pop-up lists of combo boxes)
// go with their parent, which still points to them.
void detruireFenetres();
// Resets the whole shared state to its start-up values.
void resetSharedState();
// The entries of a file dialog's filter text ("Nom (*.a *.b);;Autre (*.c)"),
// each name and its patterns.
struct EntreeFiltre {
    QString nom;
    QStringList motifs;
};
QList<EntreeFiltre> entreesFiltre(const QString& filtre);
// True when the entry of that index lists a file of that name: its patterns
// are matched as written, letter case included, as a strict file dialog does.
bool filtreListe(const QString& filtre, const QString& nomFichier, int entree = 0);
}
