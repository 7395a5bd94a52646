#pragma once
// Pure logic of the word-entry window: the text rules of its field (separator,
// line counts, Tab insertion, pasted text), the copy back and the pair
// swapping, the two-level undo, the sorts of the word table, the enabling
// gates and the routing of chosen files. No widgets here: the window calls
// these routines and tests call them directly.
#include <QString>
#include <QStringView>
#include <initializer_list>
#include <QStringList>
#include <QVector>
#include "entry/LigneMots.h"

class Random;
class TextTableModel;

namespace EntreeLogique {

// The word-clue separator: space, two hyphens, greater-than sign, space.
inline const QString kSeparateur = QString::fromUtf16(Services::kSeparateurDefinition);

// Position, counted from 1 in characters, of the first separator of the text;
// 0 when there is none.
int positionSeparateur(const QString& texte);

// The swap buttons are offered when the first separator starts at the fourth
// character or later (three characters or more before it).
bool echangeOffert(const QString& texte);

// Number of lines of the text field: the line of the position after the last
// character, counted from 1. Lines are separated by line feeds only (a line
// wrapped by the field's width is not a new line; a final line feed opens a
// counted empty line). An empty text has one line.
int lignesDuChamp(const QString& texte);

// The line label under the text field: the count followed by " ligne" below
// 2, " lignes" from 2 on.
QString etiquetteLignes(int nbLignes);
// The label after a copy back: the plural for every count.
QString etiquetteLignesPluriel(int nbLignes);
// The word-count label under the table: the count followed by " mots", for
// every count.
QString etiquetteMots(int nbMots);

// The Tab key: the separator inserted at the insertion point (a selection is
// dropped, its text stays). Returns the new text; *nouvellePosition receives
// the insertion point just after the separator. Positions count characters.
QString insererSeparateur(const QString& texte, int position, int* nouvellePosition);

// The paste command's text: in composed form (Services::TexteCompose), every
// tab becomes the separator, then every CR LF pair and every remaining CR
// become a line feed. Text dropped or pasted with the middle button is
// inserted in the same form.
QString texteColle(const QString& pressePapiers);
// The same for a text already in composed form (the paste command's, put in
// that form where it came in).
QString texteColleCompose(const QString& compose);

// What the text field takes in, by any way (open, paste, drop, the start
// window's open), measured on the text as the field will hold it (in
// composed form, its TABs as the separator, CR LF and CR as LF; see
// MesureTexte): at most the import's 16 MiB of text in UTF-8; at most a
// million lines, as an editor shows them (each line of the field costs some
// hundreds of bytes, so that a text of line ends only would take
// gigabytes); lines of at most 100,000 characters, in code points (the field
// lays a line out again for each blink of its cursor: a line of millions of
// characters would keep the program busy while it only sits there, and no
// row of a document holds more than 255).
inline constexpr qsizetype kTailleMaxTexte = 16 * 1024 * 1024;
inline constexpr qsizetype kLignesMaxTexte = 1'000'000;
inline constexpr qsizetype kLongueurMaxLigne = 100'000;

// Why the field may not take a text, in French, for a text "ouvert",
// "collé" or "déposé" (the participle given); empty when it may. The text is
// given in composed form, as the field will hold it; its TABs may still be
// there (they count as the separator).
QString refusTexte(QStringView texte, const QString& participe);
// The same for a text brought in pieces that the field will hold joined (a
// drop: the field's text before the insertion point, the text dropped, the
// rest), without joining them.
QString refusTexte(std::initializer_list<QStringView> morceaux, const QString& participe);

// A text as a way in brings it (a paste, a drop): in composed form, with the
// refusal of the field when it may not take it, measured as the field would
// hold it with `avant` and `apres` on either side (a drop: the field's text
// before and after the insertion point; a paste replaces the whole text). A
// text so long that it would be refused whatever composing makes of it is
// refused before it is composed, so that a huge text costs no copy.
struct TexteAdmis {
    QString texte;   // composed (empty when refused)
    QString refus;   // empty: taken
};
TexteAdmis admettreTexte(const QString& brut, const QString& participe, QStringView avant = {},
                         QStringView apres = {});

// The text of the field from its document's raw text: paragraph and line
// separators (U+2029, U+2028) become line feeds; everything else, no-break
// spaces (U+00A0, U+202F) included, stays as typed or pasted.
QString texteDuChamp(const QString& texteBrut);

// Copy back: per row of the table, column 0, the separator, column 3 and a
// line feed. An empty table gives the empty text.
QString texteDepuisTable(const TextTableModel& table);

// The swap buttons. The text's carriage returns become line feeds (normalise);
// with more than one line, blank lines go, lines without separator stay, and
// on lines with a separator word and clue are swapped (always, or when a draw
// from the random source is above 0.5, one draw per such line in line order).
enum class Echange { Toujours, AuHasard };
struct ResultatEchange {
    QString normalise;   // the text with its carriage returns made line feeds
    QString texte;       // the text after the swap (== normalise when not rewritten)
    bool reecrit = false;  // more than one line: the text was rewritten
};
ResultatEchange echangerPaires(const QString& texte, Echange mode, Random& hasard);

// Sorts of the word table, each on one column compared as text.
enum class Tri { Alpha, AlphaInv, Long, LongInv, Hasard };
int colonneDeTri(Tri tri);
bool triDescendant(Tri tri);
// Sorts the table; equal keys keep their order.
void trier(TextTableModel& table, Tri tri);
// A random key: three capital letters, each 'A' + trunc(26 * draw in [0, 1)).
QString cleHasard(Random& hasard);
// Writes a fresh random key into column 6 of every row.
void tirerClesHasard(TextTableModel& table, Random& hasard);

// Enabling gates (the builders' own, 4 to 400 lines or words, is
// Services::CompteOuvreLesGrilles): the row deletion opens the puzzle buttons
// for 6 to 400 rows; the table's events for more than 3 rows.
bool porteSuppression(int nbLignes);
bool porteTable(int nbLignes);

// Total number of characters of column 2 (letters A-Z) over the rows.
int totalLettres(const TextTableModel& table);

// Removes the given rows (indexes in any order, out-of-range ignored) in one
// step; the other rows keep their order. Returns how many were removed.
int supprimerLignes(TextTableModel& table, const QVector<int>& lignes);

// The clue column for a row of the clue pop-up (0, 1, 2 give 3, 7, 8; else 0)
// and the column widths of the table that show it.
int colonneDefinitions(int ligneMenu);
QString largeursColonnes(int colonneDefinitions);
inline const QString kLargeursInitiales = QStringLiteral("30%,32,0%,70%,0%,0%,0%,0%,0%");

}  // namespace EntreeLogique
