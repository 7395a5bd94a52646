#pragma once
// The compound words of a French word list, for the join of words cut at a
// line end: French typesetting breaks a compound at its own hyphen
// ("porte-" at a line end, "avions" on the next), and that hyphen must stay;
// and its words written with an apostrophe, for the extraction: the
// apostrophe of "chef-d'œuvre" or "aujourd'hui" belongs to the word, the one
// of "l'école" separates an elided word from the next.
#include <QByteArray>
#include <QSet>
#include <QString>
#include <QStringView>

namespace Services {

// Where Debian's French word list (package wfrench) lies.
inline constexpr const char* kCheminListeFrancaise = "/usr/share/dict/french";

class MotsComposes {
public:
    // An empty list: it knows no word.
    MotsComposes() = default;

    // The list of a file of one word a line (UTF-8; Latin-1 when the bytes
    // are not UTF-8). A missing or unreadable file, or one larger than
    // 64 MiB, gives an empty list. Reading Debian's French list (4 MB) takes
    // some 10 to 25 ms, on the window's thread the first time a break or an
    // apostrophe needs it: the bytes are scanned as they are, and only the
    // compounds, the words with an apostrophe and the lines that are not
    // plain lower-case Latin-1 letters are decoded.
    static MotsComposes lire(const QString& chemin);
    // The system's French word list (kCheminListeFrancaise), read on first
    // use only, once for the whole run.
    static const MotsComposes& systeme();

    // True when the list holds the two halves joined by a hyphen
    // ("porte" "avions": porte-avions) and not the two halves joined without
    // it ("weekend" is unknown, "week-end" known). Words are compared in a
    // key form: letter case is ignored, composed form (NFC), the hyphens of
    // any kind (U+002D, U+2010, U+2011) alike, the apostrophes ' and ’ alike,
    // and the ligatures œ and æ as the letters "oe" and "ae" (a list spells
    // belle-sœur "belle-soeur"). A half may hold apostrophes: "chef" "d'œuvre"
    // is looked up whole; when the whole is unknown, the words elided before
    // the compound are left out ("l'arrière" "pensée": arrière-pensée), and so
    // are those after it.
    // Only the ends of the halves that touch the break are looked up, as
    // far as the longest compound of the list reaches: a half of any length
    // (hundreds of elided words, "l'l'l'…l") costs what a word costs, beyond
    // the one pass that puts it in the key form.
    bool garderTrait(QStringView avant, QStringView apres) const;

    // True when the list holds the word as written with its apostrophes, in
    // the key form ("chef-d’œuvre", "AUJOURD'HUI", "c’est-à-dire").
    bool connaitAvecApostrophe(QStringView mot) const;
    // False when no word of the list with an apostrophe between two letters
    // begins with this run of letters followed by a hyphen or an apostrophe
    // ("chef" for chef-d'œuvre, "aujourd" for aujourd'hui; not "l"): the
    // spans that begin with it need no look-up.
    bool commenceUnMot(QStringView premiereSuite) const;
    // True when the list holds the word followed by an apostrophe: a word
    // elided before the next ("aujourd" for "aujourd'", "l" for "l'").
    bool connaitElision(QStringView mot) const;
    // The length of the longest word of the list that holds an apostrophe, in
    // UTF-8 bytes of its key: a text of more UTF-16 units is none of them (a
    // key has at least as many bytes as the text has units). 0 for none.
    qsizetype longueurMaxApostrophes() const { return longueurMaxApostrophes_; }

    // Number of hyphenated words the list holds.
    qsizetype nombreComposes() const { return composes_.size(); }
    // Number of words with an apostrophe the list holds (elided words too).
    qsizetype nombreApostrophes() const { return apostrophes_.size(); }

private:
    // The hyphenated words of the list, and the words of the list that are
    // one of them with one hyphen left out; both in the key form, in UTF-8.
    QSet<QByteArray> composes_;
    QSet<QByteArray> soudes_;
    // The words of the list that hold an apostrophe, in the key form, and
    // the first run of letters of those that end with a letter.
    QSet<QByteArray> apostrophes_;
    QSet<QByteArray> debuts_;
    // The longest key of each set, in bytes.
    qsizetype longueurMaxComposes_ = 0;
    qsizetype longueurMaxApostrophes_ = 0;
};

} // namespace Services
