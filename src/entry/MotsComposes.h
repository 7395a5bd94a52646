#pragma once
// The compound words of a French word list, for the join of words cut at a
// line end: French typesetting breaks a compound at its own hyphen
// ("porte-" at a line end, "avions" on the next), and that hyphen must stay.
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
    // some 10 to 25 ms, on the window's thread the first time a break needs
    // it: the bytes are scanned as they are, and only the compounds and the
    // lines that are not plain lower-case Latin-1 letters are decoded.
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
    bool garderTrait(QStringView avant, QStringView apres) const;

    // Number of hyphenated words the list holds.
    qsizetype nombreComposes() const { return composes_.size(); }

private:
    // The hyphenated words of the list, and the words of the list that are
    // one of them with one hyphen left out; both in the key form, in UTF-8.
    QSet<QByteArray> composes_;
    QSet<QByteArray> soudes_;
};

} // namespace Services
