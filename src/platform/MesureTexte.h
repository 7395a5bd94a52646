#pragma once
// The measure of a text as a text field will hold it: its size, its lines
// and its longest line, in one pass and without a copy. What a way in turns
// the text into is counted as it will be: a TAB as the text that replaces it,
// a CR LF pair or a lone CR as one line feed. The text is measured as given:
// put it in composed form first when the field will hold it composed.
#include <QString>
#include <QStringView>

namespace MesureTexte {

struct Mesure {
    // The size of the text in UTF-8, in bytes, as it would be saved as a
    // plain text file (an unpaired surrogate counts as the 3 bytes of the
    // replacement character).
    qsizetype octets = 0;
    // The lines, as an editor shows them: a line ends at LF, CR, CR LF, VT,
    // FF, NEL (U+0085), the line separator U+2028 and the paragraph separator
    // U+2029; a final line end makes no line of its own, so that a file of N
    // lines each with its line end counts N, and the empty text 0.
    qsizetype lignes = 0;
    // The code points of the longest line, its line end not counted (a
    // character outside the basic plane counts one, a TAB as many as its
    // replacement).
    qsizetype plusLongueLigne = 0;
};

// The measure of a text brought in pieces (the field's text before the
// insertion point, the inserted text, the rest), as if they were joined:
// nothing is joined.
class Mesureur {
public:
    // `tab`: what a TAB becomes (empty: a TAB stays one character).
    explicit Mesureur(QStringView tab = {});
    void ajouter(QStringView morceau);
    Mesure mesure() const;

private:
    qsizetype longueurTab_ = 1;
    qsizetype octetsTab_ = 1;
    Mesure m_;
    qsizetype ligne_ = 0;         // code points of the line being read
    bool ligneOuverte_ = false;   // a character read since the last line end
    bool apresCR_ = false;        // the last unit read is a CR
    bool apresHaut_ = false;      // the last unit read is a high surrogate
};

// The measure of one text.
Mesure mesurer(QStringView texte, QStringView tab = {});

} // namespace MesureTexte
