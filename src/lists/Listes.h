#pragma once
// The two word lists of the lists window, held without the window.
//
// After a puzzle is composed or a puzzle document is read, the list routines
// put the puzzle's words into two lists:
//   - the left list ("retenus", the window's ListeMotsRetenus, 7 columns):
//     the placed words of a Quelvine grid sorted by word, the across words of
//     a crossword in number order, or one row per grid row of a mystery word;
//   - the right list ("rejetés", the window's ListeMotsRejetes, 3 columns):
//     the rejected words of a Quelvine grid sorted by word, the down words of
//     a crossword in number order, nothing for a mystery word.
// Columns of a row: 0 the word as typed, 1 its clue (column 3 of the word
// table, editable in the window), 2 the word's row in Services::ListeMots()
// in decimal, 3 to 6 (left list, Quelvine grid, after the preparation only)
// the column and row of the first letter and of the last letter.
//
// The lists window (lists/ui/FntrListes.h) only shows these lists: whether it
// exists or not, the lists live here, in one object reached through
// Listes::listes(), which builds and fills it on first use like the window
// would (by the mode key Services::FenetreParent of that moment).
//
// What a puzzle window calls:
//   after composing, or after a document put a puzzle into the shared state:
//       Services::FenetreParent = Services::NomFenetre1();   // or 2, 3
//       Services::PreparerListeRejetes();
//       Services::PreparerListeRetenus();
//       Services::ValiderListeMots();
//   to print or copy its word list, in print order:
//       for (const Listes::LigneListe& l :
//            Listes::lignesEnOrdre(Listes::Cote::Retenus, Listes::Mode::Quelvine)) {
//           // l.mot: the word as typed; l.definition: the clue shown in the list;
//           // l.ligneTable: the word's row in Services::ListeMots(), or -1 when
//           // the row names no row of the current table (a mystery word's lone
//           // letter, a damaged document): then use l.mot / l.definition alone.
//           // The printed clue is Services::ListeMots().cell(l.ligneTable,
//           // Services::ColonneDefinitions) when l.ligneTable >= 0.
//       }
//     and, for a crossword's down words, Listes::lignesEnOrdre(Listes::Cote::Rejetes,
//     Listes::Mode::MotsCroises).
//     Row r of the left list is placed word r + 1 (Services::MotRetenu(r + 1));
//     row r of the right list of a crossword is down word r + 1 (entry 151 + r).
//   "Copier les mots", as its last step: FntrListes::fermerListes() (or
//     Listes::fermer() where no window code is at hand), so that the next
//     reach fills the lists again from the shared state.
//   once, at start-up: Listes::definirFenetrePuzzle(mode, {...}) with what
//     Services::ValiderListeMots and "Valider" do to the puzzle window of that
//     mode: enable its print button and make it the default button; show
//     Services::PoliceTexte in its list-font sample and select a row of its
//     list-font pop-up. The functions should reach the window through its
//     instance() (building it when needed): a document read before the window
//     exists must still find the print button enabled.
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>
#include <array>
#include <functional>
#include <optional>
#include "lists/FenetreParent.h"
#include "platform/TextTableModel.h"

class FenetrePrincipale;

namespace Listes {

// The puzzle kind that the mode key names.
enum class Mode { Aucun, Quelvine, MotsCroises, MotMystere };

// The two lists: left (retained, across words, mystery-word rows) and right
// (rejected, down words).
enum class Cote { Retenus, Rejetes };

inline constexpr int kColMot = 0;
inline constexpr int kColDefinition = 1;
inline constexpr int kColLigneTable = 2;
inline constexpr int kColCoord = 3;  // 3 to 6
inline constexpr int kColonnesRetenus = 7;
inline constexpr int kColonnesRejetes = 3;
// Design texts of a newly built lists object.
inline constexpr const char16_t* kTitreDesign1 = u"Mots 1";
inline constexpr const char16_t* kTitreDesign2 = u"Mots 2";
inline constexpr const char16_t* kCompteDesign = u"0 mot";
// Design font of the lists ("System" stands for the platform's interface font).
inline constexpr const char16_t* kPoliceDesign = u"System";
inline constexpr double kTailleDesign = 12.0;

// Cell type of a column: plain text or text that the user edits in place.
enum class TypeCellule { Texte = 1, Editable = 3 };

// One list of the lists window: its rows, the title above it, the count
// under it, its text font and size, its cell types and its sort settings.
class ListeRevue : public QObject {
    Q_OBJECT
public:
    ListeRevue(int colonnes, QString titreDesign);

    TextTableModel& lignes() { return lignes_; }
    const TextTableModel& lignes() const { return lignes_; }
    int nbLignes() const { return lignes_.rows(); }

    QString titre() const { return titre_; }
    void setTitre(const QString& t);
    QString compte() const { return compte_; }
    // Count label: the row count in decimal followed by Services::TexteMots().
    void majCompte();

    QString police() const { return police_; }
    double taille() const { return taille_; }
    void setPolice(const QString& p);
    void setTaille(double t);

    TypeCellule typeColonne(int colonne) const;
    void setTypeColonne(int colonne, TypeCellule type);

    int colonneTri() const { return colonneTri_; }   // -1: none
    int directionTri(int colonne) const;              // 1 ascending, -1 descending, 0 unset
    void setDirectionTri(int colonne, int direction);
    void setColonneTri(int colonne) { colonneTri_ = colonne; }
    // Sorts whole rows by the text of the sort column in its direction
    // (French collation, letter case ignored; equal texts keep their order).
    void trier();

    // The puzzle whose words the rows are (Aucun: none, as built).
    Mode modeRempli() const { return modeRempli_; }
    void setModeRempli(Mode m)
    {
        modeRempli_ = m;
        editee_ = false;
    }

    // Back to the design state: no row, design title, "0 mot", design font,
    // every column plain text, no sort column, no puzzle.
    void reinitialiser();

    // A clue was typed in a row through the window since the list was filled
    // or written back; cleared by a new fill, reinitialiser() and
    // oublierEdition().
    bool editee() const { return editee_; }
    void oublierEdition() { editee_ = false; }

Q_SIGNALS:
    void textesChanges();     // title or count
    void apparenceChangee();  // font or size

private:
    TextTableModel lignes_;
    QString titreDesign_;
    QString titre_;
    QString compte_;
    QString police_;
    double taille_ = kTailleDesign;
    QVector<TypeCellule> types_;
    QVector<int> directions_;
    int colonneTri_ = -1;
    Mode modeRempli_ = Mode::Aucun;
    bool editee_ = false;
};

// The one object that holds both lists. It is built on first reach and ends
// with fermer(); the next reach builds it again and fills it from the shared
// state by the mode key of that moment.
class ListesMots : public QObject {
    Q_OBJECT
public:
    ListesMots();
    ListeRevue& retenus() { return retenus_; }
    ListeRevue& rejetes() { return rejetes_; }
    ListeRevue& liste(Cote c) { return c == Cote::Retenus ? retenus_ : rejetes_; }

Q_SIGNALS:
    // The object ended (fermer()): a window that shows it closes.
    void fermee();

private:
    ListeRevue retenus_;
    ListeRevue rejetes_;
};

// The lists object; builds and fills it when it does not exist.
ListesMots& listes();
// The lists object holding the words of the puzzle of that mode. A list that
// holds another puzzle's words, or none (it was filled under a mode key that
// names no puzzle: the play window's, the lists window's, the word entry's),
// is filled again for this puzzle from the shared state; a list that already
// holds this puzzle's words keeps its order and its clue edits. Mode Aucun
// changes nothing.
ListesMots& listesDe(Mode mode);
bool existe();
// Ends the lists object (its rows and the clue edits not validated are lost).
void fermer();

// One row of a list as printing and copying read it.
struct LigneListe {
    QString mot;                 // column 0
    QString definition;          // column 1
    int ligneTable = -1;         // column 2 as a row of Services::ListeMots(); -1: none
    std::array<int, 4> coord{};  // columns 3 to 6 (left list of a Quelvine grid)
};
// The rows of a list of the puzzle of that mode (listesDe), top to bottom:
// the print order, what a puzzle window prints and copies, whichever window
// set the mode key last.
QVector<LigneListe> lignesEnOrdre(Cote cote, Mode mode);

// The word table changes under a composed puzzle (a sort, a row dragged or
// deleted, the table built again from the text): each row of the table as it
// was, `avant`, is found in the table as it is, `apres`. A row goes to a row
// holding the same word with the same cells (the random key and the random
// anagram, drawn again with each build, aside), else to one holding the same
// word; each row of `apres` takes at most one row, rows of a word that comes
// several times taken in their order. The row of `apres` for each row of
// `avant`, -1 for a row whose word is no longer in the table. Linear in the
// size of both tables.
QVector<int> suiteDesLignes(const QVector<QStringList>& avant, const QVector<QStringList>& apres);
// The entries of Services::MotRetenuIndex that name a row of the word table
// in the puzzle of that mode, as its lists read them: placed words 1 to
// NbMotsRetenus of a Quelvine grid, across words 1 to NbMotsHoriz and down
// words 151 to 150 + NbMotsVert of a crossword, the rows 1 to NbMotsRetenus of
// a mystery word that hold a word (not a lone letter).
QVector<int> entreesDuPuzzle(Mode mode);
// Whether every word of the puzzle of that mode keeps a row after a change of
// the table whose rows went where `suite` says (suiteDesLignes): true when
// each of its entries that named a row of the table before names one after.
bool puzzleSuitLaTable(Mode mode, const QVector<int>& suite);
// Makes the puzzle follow its words to their new rows: every entry of
// Services::MotRetenuIndex, and column 2 of every row of both lists, that
// names row k of the table as it was names row suite[k]; a row whose word is
// gone is named -1 (no row) in the lists and is left as it was in the
// entries (which then only a puzzle given up holds).
void suivreLaTable(const QVector<int>& suite);

// The mode named by a key, compared without regard to letter case with the
// current texts of Services::NomFenetre1, (NomFenetre12 when avecJeu: the
// Quelvine mode too), NomFenetre2 and NomFenetre3, in this order.
Mode modeDe(const QString& cle, bool avecJeu = false);

// The decimal text of a list cell cut toward zero; nothing when it is no
// finite number within the integer range.
std::optional<int> entierTronque(const QString& texte);

// What a puzzle window does when its lists are ready to print.
struct FenetrePuzzle {
    // Enable the window's print button, then make it the default button.
    std::function<void()> rendreImprimable;
    // Show Services::PoliceTexte in the window's list-font sample and select
    // row numIndexPolice (an installed-font index) of its list-font pop-up.
    std::function<void(int numIndexPolice)> appliquerPoliceListe;
    // The window itself when it exists (null otherwise): the lists window
    // hands it the commands that concern its document ("Enregistrer").
    std::function<FenetrePrincipale*()> fenetre;
};
void definirFenetrePuzzle(Mode mode, FenetrePuzzle fenetre);
// What the puzzle window of that mode registered.
const FenetrePuzzle& fenetrePuzzleDe(Mode mode);
// The puzzle whose words the lists hold: Aucun when the lists object does not
// exist or holds no puzzle's words.
Mode modeTenu();

// Filling routines shared by the lists' own fill when the object is built
// and by the list preparation. Each empties its list first.
//   retenus: avecPreparation adds the Quelvine coordinates (columns 3 to 6)
//   and takes the play mode key as the Quelvine mode.
void remplirRetenus(bool avecPreparation);
void remplirRejetes();

// Writes the lists back into the shared state for the mode of the key:
// the words into Services::MotRetenu and the clues into column 3 of the word
// table (plus, with indexEtCoordonnees, Services::MotRetenuIndex and
// Services::CoordMot in the Quelvine mode). Returns the mode that was written.
Mode ecrireListes(bool indexEtCoordonnees);

// Clues typed in the lists window and not yet written back by "Valider":
// true when a list was edited through the window and one of its rows holds a
// clue that differs from the one of its row in the word table. A quit, a
// closed puzzle window or a replaced document would drop them.
bool editionsEnAttente();
// The same for the lists of the puzzle of that mode only: its document has
// changes that a save must ask about.
bool editionsEnAttente(Mode mode);
// Keeps them: writes the lists back into the shared state as "Valider" does,
// for the puzzle whose words the lists hold (whatever the mode key names
// now), with that list font; the document counts as changed.
void garderEditions(const QString& policeTemp, int numIndexPolice);
// The same with the live list font Services::PoliceTexte.
void garderEditions();
// Gives them up: every row takes back the clue of its row in the word table.
void abandonnerEditions();

// "Valider" of the lists window: the pending font becomes the live list font,
// the lists are written back for the puzzle whose words they hold (whatever
// window set the mode key last: the play window's names no puzzle), that
// puzzle's window is made ready to print and shows the font, and the
// document counts as changed. Lists that hold no puzzle's words are written
// back by the mode key.
void validerRevue(const QString& policeTemp, int numIndexPolice);

// Zoom of both lists by 2 points, on Services::TaillePoliceListe.
struct ResultatZoom {
    bool appliquee = false;          // the lists took the new size
    bool activerAutreBouton = false; // the other button is enabled again
    bool desactiverBouton = false;   // the pressed button disables itself
};
ResultatZoom zoomMoins();
ResultatZoom zoomPlus();

// Installed font families, in one order for every pop-up and look-up.
QStringList policesInstallees();

// Side-by-side layout of the two lists for a window width.
struct Colonnes {
    int largeurListe;   // width of each list
    int gaucheRejetes;  // left edge of the right list, its title and its count
    int gauchePolice;   // left edge of the font pop-up
};
Colonnes calculerColonnes(int largeurFenetre);

}  // namespace Listes

// The three list routines of the shared module. The caller sets
// Services::FenetreParent first and runs them in this order.
namespace Services {
// Fills the right list for the mode of the key.
void PreparerListeRejetes();
// Fills the left list for the mode of the key (also "Quelvine / Jeu").
void PreparerListeRetenus();
// Writes both lists back into the shared state and makes the puzzle window of
// the mode ready to print.
void ValiderListeMots();
}
