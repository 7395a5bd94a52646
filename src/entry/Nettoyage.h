#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include "entry/MotsComposes.h"

// The text-cleaning chain that turns prose into a list of distinct useful
// words. Every routine takes a text and returns a text; none keeps state,
// shows anything or fails. An empty text gives an empty text.
//
// A word is a run of characters between spaces (U+0020 only, as each routine
// sees it; in the chain, OterPonctuation has turned every other kind of space
// and every character that is neither a letter nor a hyphen into U+0020). Lengths count Unicode code points. Comparisons of words ignore
// letter case (simple Unicode case folding, as QString's case-insensitive
// comparison does).
namespace Services {

// Every line feed and every tab replaced by a space; nothing else changes
// (carriage returns and other control characters pass through).
QString OterRetoursTabs(const QString& texte);

// Each run of spaces reduced to one space, then the white space at both ends
// removed (QString::trimmed: spaces, tabs, line ends and the other Unicode
// white space). Only U+0020 is collapsed inside the text.
QString OterDoubleEspace(const QString& texte);

// Every character that is neither a letter (EstLettre) nor a hyphen
// (EstTrait) replaced by a space: the ASCII punctuation, symbols and digits,
// and as well every space of any kind (no-break spaces U+00A0 and U+202F, thin
// spaces, carriage returns...), the typographic apostrophes and quotes,
// guillemets, dashes, ellipses, symbols and emoji. So "l'été" and "l’été" both
// give "l été", "« vive »" gives "  vive  ", while "porte-avions" and
// "ouvre‑boîte" (non-breaking hyphen) stay single words. Combining marks left
// over by the composed form and invisible format characters (soft hyphen,
// zero-width space, byte-order mark) are removed: they belong to the word
// they stand in. A hyphen stays only between two letters of a word: the
// hyphens at either end of a word become spaces too ("pré- et post-"
// gives "pré  et post "), and so does the euphonic t of an inversion left
// without its verb ("-t-il" gives "   il").
QString OterPonctuation(const QString& texte);
// The same, except for the apostrophes (' and ’) of the words that the list
// holds with their apostrophes (MotsComposes::connaitAvecApostrophe, any
// letter case, œ as "oe"): those stay, in the text's own apostrophe, and the
// word stays whole ("chef-d’œuvre", "aujourd'hui", "presqu’île",
// "c'est-à-dire", "trompe-l’œil"; "l'aujourd'hui" gives "  aujourd'hui").
// Every other apostrophe becomes a space, and an elided word right before it
// goes with it: a word of one or two letters, one ending in "qu" (jusqu',
// lorsqu', puisqu', quelqu'), "entr", or one the list holds with an
// apostrophe after it (aujourd'). So "l'école" gives "  école", "va-t’en"
// gives "va   en", and no word keeps a piece of a compound ("chef-d'équipe",
// unknown, gives "chef   équipe"). Other words before an apostrophe stay
// ("dell'anno", "teacher's"). Linear in the length of the text: a word is
// looked up only in spans no longer than the list's longest word with an
// apostrophe.
QString OterPonctuation(const QString& texte, const MotsComposes& mots);

// The text without its words of fewer than 3 characters. When the text holds
// no such word it comes back unchanged; otherwise the result is collapsed and
// trimmed as OterDoubleEspace does (and a word that the trimming shortens
// below 3 characters at either end goes too).
QString OterMotsCourts(const QString& texte);

// Each word in lower case as EnMinuscules gives it: a character that Mac OS
// Roman lacks is its nearest equivalent (U+2011 gives "-", Þ gives "th") or,
// having none, stays itself ("Сократ" gives "сократ"); never "?".
QString OterMajuscules(const QString& texte);

// Words cut at a line end by a hyphen, as text copied from a PDF holds them,
// joined again: a letter, a hyphen (EstTrait, or the soft hyphen U+00AD),
// blanks, one line end (LF, CR LF or CR), blanks, then a letter become the
// two halves joined, without the hyphen ("diffé-\nrence" gives "différence").
// The hyphen stays where the break is a compound's own hyphen:
//  - the second half begins with a capital and the word is not all in
//    capitals: the capital begins a part of a name ("Saint-\nÉtienne" gives
//    "Saint-Étienne"); a word in capitals follows the other rules, as in
//    lower case ("DIFFÉ-\nRENCE" gives "DIFFÉRENCE");
//  - the second half holds another hyphen between two of its letters
//    ("arc-\nen-ciel", "c'est-\nà-dire");
//  - the word list knows the halves joined by a hyphen and not joined
//    without it (MotsComposes::garderTrait: "porte-\navions", "week-\nend",
//    "belle-\nsœur", "chef-\nd'œuvre").
// The halves are the runs of letters and hyphens on either side of the
// break, with the apostrophes (' and ’) that stand between two letters
// ("trompe-\nl’œil"). A soft hyphen never stays. The first form uses the system's French
// word list, read the first time it decides a break; without that file the
// word-list rule keeps no hyphen.
QString JoindreCoupures(const QString& texte);
QString JoindreCoupures(const QString& texte, const MotsComposes& mots);

// The text without the words of the list of useless words
// (Services::MotsAEliminer(): words separated by spaces, every one of them
// applied, the first too), matched as whole words ignoring case and the kind
// of apostrophe (' and ’ alike); the result collapsed and trimmed as
// OterDoubleEspace does. A list word inside a longer word is kept ("aura"
// removes "aura", not "auras"). A word with apostrophes goes too when each
// of its pieces between them is a word of the list ("aujourd'hui" with a list
// that holds "aujourd" and "hui", "quelqu’un" with "quelqu" and "un"), as it
// did when the extraction cut it into those pieces.
QString OterMotsInutiles(const QString& texte);
// The same with a list given as a text of words separated by spaces; an
// empty list removes nothing (the text is still collapsed and trimmed).
QString OterMotsInutiles(const QString& texte, const QString& motsAEliminer);

// The first occurrence of every word (ignoring case and the kind of
// apostrophe: "chef-d'œuvre" repeats "Chef-d’œuvre"), unchanged and in text
// order, separated by single spaces, with no space at either end.
QString OterDoublons(const QString& texte);

// The whole cleaning chain of the extraction, on the text in composed form
// (TexteCompose) with its line-end hyphens joined (JoindreCoupures) and
// taken as a document keeps it (Encodings::withNearestEquivalents: ｂ b,
// ǆ dz, Þ TH, U+FC61 a space; letters of other alphabets stay), in its
// order: OterRetoursTabs, OterDoubleEspace, OterPonctuation with the word
// list, OterDoubleEspace, OterMotsCourts, OterMajuscules, OterMotsInutiles,
// OterDoublons. The result is empty or words in lower case of at least 3
// characters, pairwise different, separated by single spaces; no word
// begins or ends with a hyphen or an apostrophe, a word holds an apostrophe
// only when the list holds it with it, and none holds "?" that the text did
// not. The first two forms use the system's French word list
// (MotsComposes::systeme()), read the first time a break or an apostrophe
// needs it; the third the list given.
QString NettoyerTexte(const QString& texte);
QString NettoyerTexte(const QString& texte, const QString& motsAEliminer);
QString NettoyerTexte(const QString& texte, const QString& motsAEliminer, const MotsComposes& mots);

// The words that the extraction turns into rows: the cleaned text cut at its
// spaces, in text order. An empty list when the cleaning leaves nothing.
QStringList MotsExtraits(const QString& texte);
QStringList MotsExtraits(const QString& texte, const QString& motsAEliminer);
// The same, asking `continuer` between the steps of the cleaning: nothing
// (std::nullopt) as soon as it says to stop.
std::optional<QStringList> MotsExtraits(const QString& texte, const QString& motsAEliminer,
                                        const std::function<bool()>& continuer);

// Number of Unicode code points of a text (a lone surrogate counts as one).
int NombreCaracteres(QStringView texte);

// The text in composed form (Unicode NFC): a letter followed by combining
// accents becomes the one accented letter where Unicode has it ("e" and
// U+0301 give "é"), and the Latin ligatures U+FB00 to U+FB06 (ﬀ ﬁ ﬂ ﬃ ﬄ ﬅ ﬆ,
// which PDF readers copy as single characters) become their letters ("ﬁn"
// gives "fin"). Applied wherever text enters the program: typed, pasted,
// dropped, imported or read from a document.
QString TexteCompose(const QString& texte);

// The letters of the word routines: Unicode letters (upper case, lower case,
// title case and other letters such as ª), not the modifier letters (ʼ ˆ ˇ),
// which are marks and apostrophes in running text.
bool EstLettre(char32_t c);
// The hyphens that join the parts of a word: the hyphen-minus (U+002D), the
// hyphen (U+2010) and the non-breaking hyphen (U+2011).
bool EstTrait(char32_t c);

} // namespace Services
