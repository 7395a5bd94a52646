#pragma once
// The language model that tells which 8-bit encoding wrote a plain text: for
// each language written in the Latin script, how likely each character is
// after each other one, counted from that language's word list and from
// translated text (scripts/modele-langues builds it; the program embeds it).
// Characters count by symbol: a letter without its case (but the capital I,
// which has one of its own), a sign of its own, the digits, the spaces and
// the line ends each as one class; a run of spaces and line ends weighs as
// its first one alone.
#include <QByteArray>
#include <QStringView>
#include <array>
#include <cstdint>

namespace Encodings {

// How a text reads through the tables of the 8-bit encodings, weighed by the
// model: for each reading, the log-likelihood of its symbols in the language
// that explains them best, and of the letter case of its letters, in eighths
// of a natural logarithm (0 is certain, more negative is less likely). The
// readings weighed are those whose tables are given (the upper halves, 0x80
// to 0xFF, as UTF-16 code units).
// Each reading is also cut into words (letters, with an apostrophe between
// two of them and one at the end at most); of those that hold a byte above
// 0x7F and two characters at least, how many the list of the words of the
// model's material knows, and how many it does not.
struct PoidsLectures {
    std::array<long long, 3> poids{};   // one per table given, in order
    std::array<long, 3> connus{}, inconnus{};
    // Of the words known, those that a second, independent list knows too,
    // where the other of the first two readings makes a word not known of
    // the same bytes (Mac OS Roman « país », Windows-1252 « pa’s »).
    std::array<long, 3> verifies{};
    // Of the runs of bytes that may make words around a byte above 0x7F:
    // those whose only bytes above 0x7F are dashes of the first reading glued
    // between two ASCII letters, where the second reading makes of them no
    // word that the list knows (« mustóbe ») or one at least (« niño »), and
    // the others.
    long tiretsSansMot = 0, tiretsDansUnMot = 0, autresHauts = 0;
};
PoidsLectures peserLectures(const QByteArray& bytes, const std::array<const char16_t*, 3>& tables);

// A word of up to three ASCII letters as one number, a letter a byte, for the
// lists of short words that the weighing looks each dash's neighbours up in:
// one comparison a word of the list, not a string compared letter by letter.
constexpr std::uint32_t motCourt(const char* m)
{
    std::uint32_t cle = 0;
    for (int k = 0; k < 3 && m[k] != '\0'; ++k)
        cle |= static_cast<std::uint32_t>(static_cast<unsigned char>(m[k])) << (8 * k);
    return cle;
}
template <std::size_t N> constexpr std::array<std::uint32_t, N> motsCourts(const char* const (&mots)[N])
{
    std::array<std::uint32_t, N> cles{};
    for (std::size_t i = 0; i < N; ++i)
        cles[i] = motCourt(mots[i]);
    return cles;
}
// The letters from debut to fin (three at most) in small letters, as motCourt
// makes a number of them.
inline std::uint32_t motCourtEnMinuscules(const unsigned char* o, qsizetype debut, qsizetype fin)
{
    std::uint32_t cle = 0;
    for (qsizetype k = debut; k < fin; ++k)
        cle |= static_cast<std::uint32_t>(o[k] | 0x20) << (8 * (k - debut));
    return cle;
}
template <std::size_t N> bool parmiLesCourts(std::uint32_t cle, const std::array<std::uint32_t, N>& cles)
{
    for (const std::uint32_t c : cles)
        if (c == cle)
            return true;
    return false;
}

// The bytes with a space for each dash of table glued between two ASCII
// letters that stands between two words (as tiretsSansMot counts them: in a
// run of letters whose only bytes above 0x7F are such dashes), so that the
// text's other bytes above 0x7F tell its encoding alone.
QByteArray sansTiretsEntreDeuxMots(const QByteArray& bytes, const char16_t* table);

// Of the first words of a text (cut as above) that hold a character above
// 0x7F and two characters at least, up to auPlus of them, how many the list
// of words knows and how many it does not, and how many characters those
// words hold; of those it knows, how many a second, independent list knows
// too (verifies): a word of the material but for one made-up word in about
// a hundred thousand, where the first list alone says known for one in 800.
struct MotsDuTexte {
    long connus = 0, inconnus = 0, verifies = 0;
    long caracteresConnus = 0, caracteresInconnus = 0;
};
MotsDuTexte compterMotsDuTexte(QStringView texte, long auPlus);

// Whether a word whose only letters above 0x7F are ñ and ó is a word of the
// dictionaries of the languages that write them (their plurals, their other
// forms and their names: « treviño », « petrópolis », « mongólach »), in
// any case; a made-up word is said to be one for about one in 100,000. Also
// whether a word of ASCII letters with an apostrophe typed ' inside it is an
// Irish or Catalan word of the dictionaries that Mac OS Roman í for the
// apostrophe makes no word of (« m'orlaigh », « abakan'l »); and whether a
// word of ASCII letters and í before a Turkish ending, a Polish one after
// e, a Turkish verb's -la- or -le-, or -an is a word of the dictionaries
// (« pyramída », « poseía », « tenían »).
bool motDesDictionnaires(QStringView mot);

// Whether the byte 0x92 at k of the n bytes o stands where the soft sign of
// Russian written in Latin letters stands, after two ASCII letters and
// between letters that it stands between (« Tjumen’ », « kal’tsiya »,
// « Tat’jana »), in a word that Mac OS Roman, reading it í, makes none of
// the dictionaries' of: the shape of a word, which the Czech, Slovak,
// Spanish and Portuguese words in í share with Russian ones (« skrytí »,
// « skryt’ »), is then no evidence for í. False where the filter of the
// words in í is missing.
bool iMacSansPreuve(const unsigned char* o, qsizetype n, qsizetype k);

// How many bytes 0x92 of a text stand inside a word of ASCII letters where no
// apostrophe stands: each before three letters at least that can begin no
// word and make no ending that an apostrophe sets apart, or before an Irish
// or Czech ending, counted twice (« as’ncronos », « zam’tnuta »,
// « T’rdhreach », « riala’onn », « okenn’ho », where Mac OS Roman reads
// « asíncronos », « zamítnuta », « Tírdhreach », « rialaíonn », « okenního »);
// each after a word f or between two consonants that begin a word and a
// consonant once (« F’se », « hl’dat »). Counted twice too: each after three
// letters before a consonant that begins no ending (« kliknut’mi »), before
// the n of the Irish nouns in -ín (« Straith’n »), after a consonant alone
// before two that begin no word (« m’dhleathach », « D’chumasaithe »), and
// each that begins a word before a consonant, unclosed, where no word is cut
// short (« ’dem »); each before the Spanish, Czech and Slovak endings that no
// apostrophe sets apart (« anomal’as », « d’as », « le’das »,
// « transakc’m », « ent’t »), after f in small letters and after Irish ph and
// mh (« f’se », « ph’opa »), each that ends a word of one consonant
// standing apart from the other words of its line (« stopann s’. »), before
// a sign (« L’: ») or alone on its line where no language elides it
// (« b’ »), each after a consonant alone before three that begin no English
// word (« m’stnosti »), before r alone (Irish « m’r »), before one letter and
// another 0x92 (« l’n’ocht ») or before the Portuguese -ia and -io
// (« m’dias »), each after a vowel and a consonant before s alone
// (« ar’s »), each before the Irish -eacht and -ithe (« eis’nteacht »,
// counted four times), and each before the underscore of a menu's shortcut
// (« Tosa’_ocht »). Less two for each where spoken French drops a vowel
// before a consonant (« j’suis », « p’tit ») and spoken English in « c’mon »,
// each after a consonant alone or qu before a long word that begins with a,
// e or u (« qu’ambicionariam », « P’abretajonfed »), each of the Breton c’h
// (« ac’halesejec’h ») and each before the Catalan pronouns joined by a
// hyphen (« Abraham’ls-les »): the count is below 0 where those alone stand.
long apostrophesSansSuite(const QByteArray& bytes);

} // namespace Encodings
