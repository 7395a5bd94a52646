#include "app/ui/FenetrePuzzle.h"
#include "app/Services.h"
#include "documents/FichierPuzzle.h"
#include "documents/ui/DocumentEnCours.h"
#include "documents/ui/EnregistrementDocument.h"

FenetrePuzzle::FenetrePuzzle(QSize designSize, std::function<QString()> nomFenetre, QString typeFichier)
    : FenetrePrincipale(designSize), nomFenetre_(std::move(nomFenetre)), typeFichier_(std::move(typeFichier))
{
}

void FenetrePuzzle::titrer() { setWindowTitle(Documents::titreFenetrePuzzle(nomFenetre_(), typeFichier_)); }

void FenetrePuzzle::nouveauPuzzle()
{
    Documents::nouveauPuzzle(typeFichier_);
    titrer();
}

bool FenetrePuzzle::demanderAvantVider(bool fini)
{
    if (!fini) {
        // A new command: an earlier "Annuler" no longer counts.
        Services::NePasQuitter = false;
        return true;
    }
    // The close box's question: the puzzle's unsaved changes (clues typed in
    // its lists window included) are what emptying it would lose.
    return Documents::demanderAvantFermer(this, typeFichier_);
}

void FenetrePuzzle::prendreDocument(bool duFichierOuvert)
{
    if (duFichierOuvert)
        Documents::puzzleDuFichierOuvert(typeFichier_);
    else
        Documents::nouveauPuzzle(typeFichier_);
}

void FenetrePuzzle::showEvent(QShowEvent* event)
{
    FenetrePrincipale::showEvent(event);
    titrer();
}
