#pragma once
#include <QString>

class Random;

// Other forms of a word: its letter forms (the letters the puzzles place in
// grid cells), its blank pattern (where the solver writes the answer) and its
// anagrams. Pure functions: they read no shared state and never fail; an
// empty text gives an empty result. Characters are Unicode code points.
namespace Services {

// Letter-form modes.
inline constexpr int kFormeSansAccents = 0;   // capitals A to Z, accents folded (É -> E, Œ -> OE)
inline constexpr int kFormeMajuscules = 1;    // capitals keeping their accents
inline constexpr int kFormeMinuscules = 2;    // lower case keeping their accents

// Anagram modes: 1 shuffled; any other value sorted.
inline constexpr int kAnagrammeAleatoire = 1;
inline constexpr int kAnagrammeAlphabetique = 2;

// The letter form of a text. The text is put in composed form and
// upper-cased first; a Latin letter that Mac OS Roman lacks is then taken as
// its base letter (Encodings::baseLatinLetter: Ř R, Ł L, Ễ E, Ğ G, Ō O) and a
// letter of another alphabet that Mac OS Roman lacks is dropped; then:
// mode 0 keeps A to Z and folds the 28 accented capitals
//   ÄÅÀÃÂÁ ÉÊËÈ ÍÎÏÌ ÖÕÓÔÒØ ÜÚÛÙ Ç Ñ (one letter) and Æ Œ (AE, OE);
// any other mode keeps A to Z and the letters (EstLettre) from code 192 on;
//   mode 2 lower-cases each letter where Mac OS Roman has its lower case.
// A letter form holds letters only: digits, spaces of every kind, hyphens
// (U+002D, U+2010, U+2011), dashes, apostrophes, quotes, guillemets and all
// other punctuation and symbols are dropped in every mode. Every character
// of the result is in Mac OS Roman: no grid cell ever holds "?".
// "Cœur": COEUR, CŒUR, cœur; "porte\u202Favions": PORTEAVIONS;
// "Łódź": LODZ, LÓDZ, lódz.
QString MettreEnMajuscules(const QString& texte, int mode);

// The blank pattern: the text in composed form and upper-cased, then every
// character followed by a space, with A to Z and the 28 accented capitals of
// the fold table shown as "_". Other characters (digits, hyphens, apostrophes,
// Ý...) stay as they are. "mot" gives "_ _ _ ". No change of encoding.
QString MettreEnTirets(const QString& texte);

// An anagram: the text taken through Mac OS Roman (composed first, typographic
// spaces and hyphens as their nearest equivalents) and lower-cased, every
// character (spaces, hyphens, apostrophes and digits too) shuffled with the
// given random source (mode 1) or sorted (any other mode). The sorted order
// puts every character below "a" (space, apostrophe, hyphen, digits) first,
// then the letters alphabetically, an accented letter right after its plain
// letter (é after e, œ after o), then everything else by code; one word
// always gives one result. "chat" sorted gives "acht".
QString Anagramme(const QString& texte, int mode, Random& rnd);
// The same, drawing on the program's plain random source.
QString Anagramme(const QString& texte, int mode);

} // namespace Services
