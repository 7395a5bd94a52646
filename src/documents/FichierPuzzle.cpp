#include "documents/FichierPuzzle.h"
#include <QDir>
#include <QFileInfo>
#include "app/Services.h"
#include "documents/DonneesDocument.h"

namespace Documents {

namespace {

// The shared record of the file that holds the puzzle of that kind; none for
// the word list and the other kinds.
QString* fichierDuPuzzle(Genre genre)
{
    switch (genre) {
    case Genre::Quelvine:
        return &Services::FichierPuzzleQuelvine;
    case Genre::MotCroise:
        return &Services::FichierPuzzleMotCroise;
    case Genre::MotMystere:
        return &Services::FichierPuzzleMotMystere;
    default:
        return nullptr;
    }
}

QString cheminAbsolu(const QString& chemin) { return QDir::cleanPath(QFileInfo(chemin).absoluteFilePath()); }

} // namespace

QString fichierEnregistrementDirect(const QString& typeFichier)
{
    const Genre genre = GenreDuType(typeFichier);
    const QString extension = ExtensionDuGenre(genre);
    const QString& chemin = Services::CheminFichierOuvert;
    if (extension.isEmpty() || Services::NomFichierOuvert.isEmpty() || chemin.isEmpty())
        return QString();
    // A file of another kind (or of the earlier format, or plain text) is
    // never replaced by this one.
    if (chemin.right(4).compare(extension, Qt::CaseInsensitive) != 0)
        return QString();
    // The file is gone (deleted, or its folder removed or renamed).
    if (!QFileInfo::exists(chemin))
        return QString();
    if (const QString* puzzle = fichierDuPuzzle(genre)) {
        if (puzzle->isEmpty() || cheminAbsolu(*puzzle) != cheminAbsolu(chemin))
            return QString();
    }
    return chemin;
}

void nouveauPuzzle(const QString& typeFichier)
{
    if (QString* puzzle = fichierDuPuzzle(GenreDuType(typeFichier)))
        puzzle->clear();
}

void puzzleDuFichierOuvert(const QString& typeFichier)
{
    if (QString* puzzle = fichierDuPuzzle(GenreDuType(typeFichier)))
        *puzzle = Services::CheminFichierOuvert;
}

} // namespace Documents
