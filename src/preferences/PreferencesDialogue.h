#pragma once
// What the preferences dialog does to the shared state, without the dialog:
// the staged fonts and colours made live, the built-in colours put back into
// the staged ones, the window that a mode key names, and the pass over the
// installed fonts that selects a font's rows in a window's pop-ups.
#include <QColor>
#include <QString>
#include <QStringList>
#include <functional>

namespace Preferences {

// The window that the preferences are applied to, named by the mode key
// Services::FenetreParent.
enum class Cible { Aucune, Quelvine, MotsCroises, MotMystere, Listes };

// The key compared, without regard to letter case, with the current texts of
// Services::NomFenetre1, NomFenetre2, NomFenetre3 and NomFenetre11, in this
// order; Aucune when it equals none of them (word entry, anagrams, play).
Cible cibleDe(const QString& cleMode);
// A window title compared the same way with NomFenetre1, 2 and 3 only: the
// puzzle window that the title names, or Aucune.
Cible ciblePuzzleDuTitre(const QString& titre);
// The mode key of a window (the current text of its window-name constant);
// empty for Aucune.
QString cleDe(Cible cible);

// The six staged values become live, in this order: the colours of the cells,
// of the mystery word, of the across numbers and of the down numbers, then the
// grid font and the list font.
void rendreVives();

// The four colours and the two fonts that rendreVives() writes, as they are
// live now.
struct ValeursVives {
    QColor cases, motMyst, numHoriz, numVert;
    QString policeGrille, policeTexte;
};
ValeursVives valeursVives();

// Whether a document of the kind `typeFichier` ("Type1" to "Type4", letter
// case ignored) stores one of the live values that differs between `avant`
// and `apres`, as its file would hold it: a Quelvine grid stores the two
// fonts; a crossword the fonts and the colours of the cells and of the
// across and down numbers; a mystery word the fonts and the colours of the
// cells and of the mystery word; a word list none of them.
bool changeDocument(const QString& typeFichier, const ValeursVives& avant, const ValeursVives& apres);

// The built-in colours into the four staged colours, in this order: cells,
// across numbers, down numbers, mystery word. The live colours stay.
void couleursOriginales();

// Whole names equal without regard to letter case.
bool memeNom(const QString& a, const QString& b);

// One pass over the installed fonts: for each index i, when font i is the grid
// font, choisirGrille(i); then, when it is the list font, choisirListe(i).
// Every match is reported, so of two names that differ only in letter case the
// later one is reported last. An empty function is skipped.
void parcourirPolices(const QStringList& polices, const QString& policeGrille, const QString& policeListe,
                      const std::function<void(int)>& choisirGrille, const std::function<void(int)>& choisirListe);

// The prompt of the colour picker of each well.
QString inviteCouleurCases();
QString inviteCouleurMotMyst();   // the same French text in every language
QString inviteCouleurNumHoriz();
QString inviteCouleurNumVert();

}  // namespace Preferences
