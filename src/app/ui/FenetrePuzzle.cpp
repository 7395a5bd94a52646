#include "app/ui/FenetrePuzzle.h"
#include "documents/FichierPuzzle.h"
#include "documents/ui/DocumentEnCours.h"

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
