#include "app/ui/FenetrePuzzle.h"
#include <QApplication>
#include <QPointer>
#include "app/Services.h"
#include "documents/FichierPuzzle.h"
#include "documents/ui/DocumentEnCours.h"
#include "documents/ui/EnregistrementDocument.h"
#include "lists/Listes.h"

namespace {

// The window whose puzzle the shared grid holds (FenetrePuzzle::puzzleTenu).
QPointer<FenetrePuzzle>& tenu()
{
    static QPointer<FenetrePuzzle> w;
    return w;
}

bool memeType(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

bool ouverte(const FenetrePuzzle* w) { return w && !w->property(kProprieteFermee).toBool(); }

// Closes a puzzle window whose puzzle another one replaces, as the program
// does it rather than the user: nothing asked (the caller has asked), and
// the start window does not come back.
void fermerSansQuestion(FenetrePuzzle* w)
{
    if (!ouverte(w))
        return;
    const bool bouton = Services::BoutonFermeturePresse;
    Services::BoutonFermeturePresse = false;
    Services::NePasQuitter = false;
    w->close();
    Services::BoutonFermeturePresse = bouton;
}

} // namespace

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

FenetrePuzzle* FenetrePuzzle::puzzleTenu()
{
    FenetrePuzzle* w = tenu().data();
    return ouverte(w) ? w : nullptr;
}

void FenetrePuzzle::abandonnerPuzzles()
{
    tenu().clear();
    QList<FenetrePuzzle*> aFermer;
    for (QWidget* f : QApplication::topLevelWidgets())
        if (auto* p = qobject_cast<FenetrePuzzle*>(f); ouverte(p))
            aFermer << p;
    for (FenetrePuzzle* p : aFermer)
        fermerSansQuestion(p);
}

QString FenetrePuzzle::typeDocumentTenu(const QString& typeListe)
{
    const FenetrePuzzle* w = puzzleTenu();
    if (!w)
        return typeListe;
    // Its puzzle when it can be saved, else the word list.
    const QString type = Documents::typeDocumentDeFenetre(w->nomFenetre_());
    return memeType(type, w->typeFichier_) ? type : typeListe;
}

bool FenetrePuzzle::avantDeMontrer(const QString& typeCible, QWidget* parent)
{
    // A new command: an earlier "Annuler" no longer counts.
    Services::NePasQuitter = false;
    FenetrePuzzle* w = puzzleTenu();
    // The target window shows the grid it holds, as it left it.
    if (!w || memeType(w->typeFichier_, typeCible))
        return true;
    if (Services::Dirty || Listes::editionsEnAttente()) {
        // "Oui" saves the puzzle as its own kind (its word list with it).
        if (!Documents::sauverAvantChangement(parent, typeDocumentTenu(QStringLiteral("Type1"))))
            return false;
        if (Services::Dirty) {
            // "Non": the puzzle is given up. Its word list stays in the word
            // entry, which goes on with it: what it may hold unsaved is still
            // asked about when the program quits.
            Services::ListeNonEnregistree = true;
            Services::Dirty = false;
        }
        Listes::abandonnerEditions();
    }
    // The shared grid goes to the target window: the held window, and a
    // window of the target kind that an earlier puzzle left hidden, close,
    // so that none of them shows a grid that is no longer its own.
    QList<FenetrePuzzle*> aFermer{w};
    for (QWidget* f : QApplication::topLevelWidgets())
        if (auto* p = qobject_cast<FenetrePuzzle*>(f); ouverte(p) && memeType(p->typeFichier_, typeCible))
            aFermer << p;
    for (FenetrePuzzle* p : aFermer)
        fermerSansQuestion(p);
    return true;
}

Listes::Mode FenetrePuzzle::modePuzzleTenu()
{
    const FenetrePuzzle* w = puzzleTenu();
    if (!w)
        return Listes::Mode::Aucun;
    if (memeType(w->typeFichier_, QStringLiteral("Type2")))
        return Listes::Mode::Quelvine;
    if (memeType(w->typeFichier_, QStringLiteral("Type3")))
        return Listes::Mode::MotsCroises;
    if (memeType(w->typeFichier_, QStringLiteral("Type4")))
        return Listes::Mode::MotMystere;
    return Listes::Mode::Aucun;
}

FenetrePuzzle::SuiteListe FenetrePuzzle::avantDeChangerLaListe(const QVector<QStringList>& nouvelles,
                                                               QWidget* parent, bool modifie)
{
    // A new command: an earlier "Annuler" no longer counts.
    Services::NePasQuitter = false;
    const Listes::Mode mode = modePuzzleTenu();
    if (mode == Listes::Mode::Aucun)
        return SuiteListe::Suit;
    if (Listes::puzzleSuitLaTable(mode, Listes::suiteDesLignes(Services::ListeMots().allRows(), nouvelles)))
        return SuiteListe::Suit;
    const bool nonEnregistre = Services::Dirty || modifie;
    if (nonEnregistre || Listes::editionsEnAttente()) {
        // "Oui" saves the puzzle as its own kind, with the list it was made from.
        if (!Documents::sauverAvantChangement(parent, typeDocumentTenu(QStringLiteral("Type1"))))
            return SuiteListe::Annule;
        if (nonEnregistre) {
            // "Non": the puzzle is given up; the list, about to change, is
            // unsaved work of the word entry.
            Services::ListeNonEnregistree = true;
            Services::Dirty = false;
        }
        Listes::abandonnerEditions();
    }
    return SuiteListe::Abandonne;
}

void FenetrePuzzle::prendreDocument(bool duFichierOuvert)
{
    // The window opens on a puzzle of its own: the shared grid is its.
    tenu() = this;
    if (duFichierOuvert)
        Documents::puzzleDuFichierOuvert(typeFichier_);
    else
        Documents::nouveauPuzzle(typeFichier_);
}

void FenetrePuzzle::showEvent(QShowEvent* event)
{
    FenetrePrincipale::showEvent(event);
    // Shown again (after the play window, or after a look at the words of
    // its list), the window shows the shared grid as its own.
    tenu() = this;
    titrer();
}
