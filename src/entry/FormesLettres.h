#pragma once
#include <QString>

class Random;

// Other forms of a word: its letter forms (the letters the puzzles place in
// grid cells), its blank pattern (where the solver writes the answer) and its
// anagrams. Pure functions: they read no shared state and never fail; an
// empty text gives an empty result. Characters are Unicode code points.
//
// Every routine here first takes the text as a document would keep it
// (Encodings::withNearestEquivalents, after TexteCompose): a character that
// Mac OS Roman lacks is its nearest equivalent where one exists (ẞ SS, Ĳ IJ,
// ǆ dz, Þ TH, Ł L, full-width ｂ b), and stays itself where none exists (a
// letter of another alphabet, Greek or Cyrillic, an emoji); invisible format
// characters are left out. So a word gives the same forms before a save and
// after it is read back, no routine drops a letter, and none writes "?".
//
// Letter case follows Unicode, with one exception: in a text whose letters
// Mac OS Roman all has, a letter whose other case it lacks keeps its own
// case (Ω stays Ω in lower case, µ and π stay in capitals), so that a form
// never holds a character that the word itself did not need.
namespace Services {

// Letter-form modes.
inline constexpr int kFormeSansAccents = 0;   // capitals, Latin letters A to Z (É -> E, Œ -> OE)
inline constexpr int kFormeMajuscules = 1;    // capitals keeping their accents
inline constexpr int kFormeMinuscules = 2;    // lower case keeping their accents

// Anagram modes: 1 shuffled; any other value sorted.
inline constexpr int kAnagrammeAleatoire = 1;
inline constexpr int kAnagrammeAlphabetique = 2;

// The letter form of a text: its letters (EstLettre) only, every one of them,
// in capitals (modes 0 and 1; a letter whose capital is two letters gives
// both: ß SS) or in lower case (mode 2: the lower case of each capital, so
// ß gives ss as well). Digits, spaces of every kind, hyphens, dashes,
// apostrophes, quotes and all other punctuation and symbols are dropped in
// every mode. Mode 0 then writes a Latin letter as A to Z: the 28 accented
// capitals of the fold table ÄÅÀÃÂÁ ÉÊËÈ ÍÎÏÌ ÖÕÓÔÒØ ÜÚÛÙ Ç Ñ as one letter,
// Æ Œ as AE OE, any other as the letters of its decomposition without its
// accents (Ÿ Y, ª A); a letter of another alphabet stays as in mode 1. Any
// mode other than 0 and 2 is mode 1.
// "Cœur": COEUR, CŒUR, cœur; "porte\u202Favions": PORTEAVIONS;
// "Łódź": LODZ, LÓDZ, lódz; "STRAẞE": STRASSE; "Πλάτων": ΠΛΆΤΩΝ, ΠΛΆΤΩΝ, πλάτων.
QString MettreEnMajuscules(const QString& texte, int mode);

// The form in which two words are compared to tell whether they are the same
// word written with other accents or another letter case: every letter
// decomposed (compatibility decomposition) without its combining marks, of
// any script (the tonos, breathings, perispomeni and iota subscript of Greek,
// the diaeresis of Ё, the accents of Latin letters), taken before any change
// of case; then the letter form 0 (so that Œ and Æ count as OE and AE, ß as
// SS, Ł as L), case-folded (the final sigma ς is σ) and without the marks
// that the case change brought. Letters only: "Arc-en-ciel" and "ARCENCIEL"
// give the same form. Every letter gives the form of its capital, of its
// small letter and of its title-case letter, and the form of a form is that
// form. An empty result means the text has no letter, and is the same as
// nothing. "École", "ecole"; "Cœur", "coeur"; "Πλάτων", "πλατων"; "Ἀθῆναι",
// "Αθήναι"; "Ёжик", "ежик"; "ζῷον", "ζωον"; "ᾠδή", "ᾨΔΗ" give one form each
// pair (a word in capitals that writes the iota subscript as a letter, ΑΙΔΩ
// for ᾄδω, keeps that letter).
QString FormeComparable(const QString& texte);

// The blank pattern: every letter of the text, of any alphabet, as one "_"
// per letter that it gives in the letter form of the mode (so that the
// blanks count the letters of the grid: Œ gives two in mode 0, ẞ and ß two
// in every mode), every other character upper-cased as it stands (digits,
// hyphens, apostrophes, spaces, emoji), each followed by a space. Invisible
// format characters (direction marks, zero-width characters, the soft
// hyphen) and lone combining marks take no place. "mot" gives "_ _ _ ",
// "l'été" gives "_ ' _ _ _ ". The one-argument form counts as mode 1.
QString MettreEnTirets(const QString& texte, int mode);
QString MettreEnTirets(const QString& texte);

// An anagram: the characters of the text (spaces, hyphens, apostrophes and
// digits too) in lower case as mode 2 writes letters, shuffled with the given
// random source (mode 1) or sorted (any other mode). The sorted order puts
// every character below "a" (space, apostrophe, hyphen, digits) first, then
// the letters alphabetically, a Latin letter with accents right after its
// plain letter (é after e, œ after o), then everything else by code; one
// word always gives one result. "chat" sorted gives "acht"; "STRAẞE" gives
// "aerssst".
QString Anagramme(const QString& texte, int mode, Random& rnd);
// The same, drawing on the program's plain random source.
QString Anagramme(const QString& texte, int mode);

// The forms a row of the word table holds, each as the routine above gives
// it, the text taken once for all of them: the shuffled anagram (drawn
// first, with rnd), the sorted one, the letter forms 2, 0 and 1.
struct FormesDuMot {
    QString anagrammeHasard;
    QString anagrammeAlphabetique;
    QString minuscules;
    QString sansAccents;
    QString majuscules;
};
FormesDuMot FormesDeMot(const QString& mot, Random& rnd);

// The text in lower case, every character kept (Unicode's simple lower case
// of each, under the exception above): what the extraction keeps of a word.
// "Ωmega" gives "Ωmega", "Сократ" gives "сократ", "Þórr" gives "thórr".
QString EnMinuscules(const QString& texte);

} // namespace Services
