#pragma once
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

class Random;

// The rows of the word table and how they are made from the text of the
// word-entry field, either line by line ("Recopier") or from prose
// ("Extraire"). Pure routines: they build rows; the window puts them into the
// table, sorts it and sets its controls.
namespace Services {

// Columns of a row of the word table.
enum ColonneMots : int {
    kColMot = 0,            // the word as typed (or as extracted)
    kColCleLongueur = 1,    // length key: letters of column 4, two digits at least ("04", "12")
    kColSansAccents = 2,    // letter form mode 0: capitals A-Z
    kColDefinition = 3,     // the clue
    kColMajuscules = 4,     // letter form mode 1: capitals with accents
    kColMinuscules = 5,     // letter form mode 2: lower case with accents
    kColCleHasard = 6,      // random sort key, empty when the row is built
    kColAnagrammeHasard = 7,        // random anagram
    kColAnagrammeAlphabetique = 8,  // sorted anagram
    kNbColonnesMots = 9
};

// The word-clue separator of a line: space, two hyphens, greater-than, space.
inline constexpr char16_t kSeparateurDefinition[] = u" --> ";

// Words of fewer characters (code points, as typed, spaces and punctuation
// included) make no row when the text is copied line by line.
inline constexpr int kLongueurMinimaleMot = 3;

// The length key of a word whose column 4 holds n characters: n in decimal,
// with one "0" in front when n is 9 or less ("00", "04", "09", "10", "100").
QString CleLongueur(int n);

// The nine cells of one row of the word table for a word and its clue:
// 0 the word, 1 the length key of column 4, 2 MettreEnMajuscules(mot, 0),
// 3 the clue, 4 MettreEnMajuscules(mot, 1), 5 MettreEnMajuscules(mot, 2),
// 6 empty, 7 Anagramme(mot, 1, rnd), 8 Anagramme(mot, 2). Every form is
// computed from the word as given; nothing is trimmed.
QStringList ConstruireLigneMots(const QString& mot, const QString& definition, Random& rnd);

// The lines of the entry text: its pieces between line feeds, empty pieces
// included. An empty text has no line; any other text has one line more than
// it has line feeds (a final line feed opens an empty last line). A carriage
// return is an ordinary character here.
QStringList LignesDuTexte(const QString& texte);

// One line cut at its first " --> ": the word before it and the clue after
// it, neither trimmed (later separators stay in the clue). A line without
// separator is word and clue at once.
struct MotEtDefinition {
    QString mot;
    QString definition;
    bool avecSeparateur = false;
};
MotEtDefinition DecouperLigne(const QString& ligne);

// Whether a word is long enough to make a row when copying lines.
bool MotAssezLong(const QString& mot);

// The rows that a build makes, in text order (not yet sorted), and the count
// that decides whether the puzzle buttons open (4 to 400).
struct LignesConstruites {
    QVector<QStringList> lignes;
    // "Recopier": the number of lines of the text, blank and too-short lines
    // included; "Extraire": the number of extracted words. 0 means the build
    // changes nothing (empty text, or nothing left after cleaning).
    int compte = 0;
    // The build was stopped by its follower (SuiviConstruction): no rows.
    bool annulee = false;
};

// Told now and then how far a build has gone (rows done, rows in all, the
// cleaning of the text counting as the first tenth of an extraction); returns
// false to stop the build, which then gives nothing (compte 0, annulee).
using SuiviConstruction = std::function<bool(qsizetype fait, qsizetype total)>;

// "Recopier": one row per line whose word has at least 3 characters, the
// clue after the first " --> " (or the word itself); word and clue as typed,
// in composed form (TexteCompose).
LignesConstruites LignesParRecopie(const QString& texte, Random& rnd);
LignesConstruites LignesParRecopie(const QString& texte, Random& rnd, const SuiviConstruction& suivi);

// "Extraire": the text through the cleaning chain, one row per remaining
// word, the word being its own clue. With no list, the localised list of
// useless words (Services::MotsAEliminer()).
LignesConstruites LignesParExtraction(const QString& texte, Random& rnd);
LignesConstruites LignesParExtraction(const QString& texte, const QString& motsAEliminer, Random& rnd);
LignesConstruites LignesParExtraction(const QString& texte, const QString& motsAEliminer, Random& rnd,
                                      const SuiviConstruction& suivi);

// True when a build of that count opens the puzzle buttons (4 to 400).
bool CompteOuvreLesGrilles(int compte);

// The order the builders leave the table in: row a before row b when its
// length key is greater, keys compared as text (so "10" comes before "09").
// Use with a stable sort.
bool PlusLongueDAbord(const QStringList& a, const QStringList& b);

} // namespace Services
