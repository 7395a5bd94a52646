/*
 * Works out from a window's name which kind of document a save should write, and builds the titles
 * that tie the puzzle windows to their files. A puzzle kind is answered only when that puzzle's
 * window exists and its print button is enabled; otherwise the answer is the word list, "Type1".
 * Nothing is remembered between calls: the windows are read as they stand, so the titles have to
 * be refreshed after the file changes.
 */
#include "documents/ui/DocumentEnCours.h"
#include <QFileInfo>
#include <QPushButton>
#include "app/Services.h"
#include "app/Textes.h"
#include "crossword/ui/FntrPlacementMotCroise.h"
#include "documents/FichierPuzzle.h"
#include "mystery/ui/FntrPlacementMotMystere.h"
#include "quelvine/ui/FntrPlacementQuelvine.h"

namespace Documents {

namespace {

bool memeNom(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// A puzzle can be saved once its window offers to print it.
template <class T>
bool puzzleEnregistrable()
{
    // The existence test comes first, so that instance() is not called for a window that is not
    // there.
    return T::exists() && T::instance()->BtnImprimer->isEnabled();
}

} // namespace

QString typeDocumentDeFenetre(const QString& nomFenetre)
{
    const QString liste = QStringLiteral("Type1");
    if (memeNom(nomFenetre, Services::NomFenetre1()) || memeNom(nomFenetre, Services::NomFenetre12()))
        return puzzleEnregistrable<FntrPlacementQuelvine>() ? QStringLiteral("Type2") : liste;
    if (memeNom(nomFenetre, Services::NomFenetre2()))
        return puzzleEnregistrable<FntrPlacementMotCroise>() ? QStringLiteral("Type3") : liste;
    if (memeNom(nomFenetre, Services::NomFenetre3()))
        return puzzleEnregistrable<FntrPlacementMotMystere>() ? QStringLiteral("Type4") : liste;
    // Any other name (the lists window's own, after its preferences): the
    // puzzle window on the screen, whose lists these are.
    if (puzzleEnregistrable<FntrPlacementQuelvine>() && FntrPlacementQuelvine::instance()->isVisible())
        return QStringLiteral("Type2");
    // The first match wins: with this window and the Quelvine one both visible and savable,
    // "Type2" has already been returned.
    if (puzzleEnregistrable<FntrPlacementMotCroise>() && FntrPlacementMotCroise::instance()->isVisible())
        return QStringLiteral("Type3");
    if (puzzleEnregistrable<FntrPlacementMotMystere>() && FntrPlacementMotMystere::instance()->isVisible())
        return QStringLiteral("Type4");
    return QStringLiteral("Type1");
}

QString titreFenetrePuzzle(const QString& nomFenetre, const QString& typeFichier)
{
    const QString fichier = fichierEnregistrementDirect(typeFichier);
    if (fichier.isEmpty())
        return nomFenetre;
    // The folder is dropped: "/home/a/Repro A.Kz4" shows as "Repro A.Kz4".
    return QFileInfo(fichier).fileName() + QStringLiteral(" — ") + nomFenetre;
}

void titrerFenetresPuzzle()
{
    if (FntrPlacementQuelvine::exists())
        FntrPlacementQuelvine::instance()->titrer();
    if (FntrPlacementMotCroise::exists())
        FntrPlacementMotCroise::instance()->titrer();
    if (FntrPlacementMotMystere::exists())
        FntrPlacementMotMystere::instance()->titrer();
}

} // namespace Documents
