#include "entry/FormesLettres.h"
#include "entry/Nettoyage.h"
#include "platform/Encodings.h"
#include "platform/Random.h"
#include <QList>
#include <algorithm>
#include <utility>

namespace Services {
namespace {
// The plain letters of the 28 accented capitals, or nullptr for any other
// code point.
const char* lettresRepliees(char32_t c)
{
    switch (c) {
    case 0x00C4: case 0x00C5: case 0x00C0: case 0x00C3: case 0x00C2: case 0x00C1:
        return "A";
    case 0x00C9: case 0x00CA: case 0x00CB: case 0x00C8:
        return "E";
    case 0x00CD: case 0x00CE: case 0x00CF: case 0x00CC:
        return "I";
    case 0x00D6: case 0x00D5: case 0x00D3: case 0x00D4: case 0x00D2: case 0x00D8:
        return "O";
    case 0x00DC: case 0x00DA: case 0x00DB: case 0x00D9:
        return "U";
    case 0x00C7:
        return "C";
    case 0x00D1:
        return "N";
    case 0x00C6:
        return "AE";
    case 0x0152:
        return "OE";
    default:
        return nullptr;
    }
}

bool estMajusculeAZ(char32_t c) { return c >= U'A' && c <= U'Z'; }
bool estMinusculeAZ(char32_t c) { return c >= U'a' && c <= U'z'; }

// Where a character of a lower-cased anagram falls in the sorted order: an
// accented letter takes the place of its plain letter (then ranks after it by
// its code); any other character ranks by its code.
std::pair<char32_t, char32_t> rangAlphabetique(char16_t c)
{
    const char* plain = lettresRepliees(QChar(c).toUpper().unicode());
    if (plain && c >= 0x80)
        return {static_cast<char32_t>(plain[0] - 'A' + 'a'), c};
    return {c, c};
}
} // namespace

QString MettreEnMajuscules(const QString& texte, int mode)
{
    QString r;
    r.reserve(texte.size() + 4);
    for (char32_t c : TexteCompose(texte).toUpper().toUcs4()) {
        if (!EstLettre(c))
            continue;   // spaces, hyphens, dashes, quotes, symbols and emoji have no cell
        // A Latin letter that Mac OS Roman lacks is its base letter (Ř R,
        // Ł L); a letter of another alphabet that it lacks has no cell.
        if (!Encodings::representableInMacRoman(c)) {
            c = Encodings::baseLatinLetter(c);
            if (c == 0)
                continue;
        }
        if (mode == 0) {
            if (const char* plain = lettresRepliees(c))
                r.append(QLatin1String(plain));
            else if (estMajusculeAZ(c) || estMinusculeAZ(c))
                r.append(QChar(c));
            continue;
        }
        if (!(estMajusculeAZ(c) || estMinusculeAZ(c) || c >= 192))
            continue;
        if (mode == 2) {
            // The lower case where Mac OS Roman has it (Ω stays Ω).
            const char32_t bas = QChar::toLower(c);
            if (Encodings::representableInMacRoman(bas))
                c = bas;
            else if (const char32_t b = Encodings::baseLatinLetter(bas); b != 0)
                c = b;
        }
        r.append(QStringView(QChar::fromUcs4(c)));
    }
    return r;
}

QString MettreEnTirets(const QString& texte)
{
    const QString haut = TexteCompose(texte).toUpper();
    QString r;
    r.reserve(haut.size() * 2);
    for (qsizetype i = 0; i < haut.size(); ++i) {
        const QChar c = haut[i];
        if (c.isHighSurrogate() && i + 1 < haut.size() && haut[i + 1].isLowSurrogate()) {
            // A character outside the basic plane is no letter of the puzzles.
            r.append(c);
            r.append(haut[++i]);
        } else if (estMajusculeAZ(c.unicode()) || lettresRepliees(c.unicode())) {
            r.append(QLatin1Char('_'));
        } else {
            r.append(c);
        }
        r.append(QLatin1Char(' '));
    }
    return r;
}

QString Anagramme(const QString& texte, int mode, Random& rnd)
{
    // Mac OS Roman holds only characters of the basic plane, so every
    // character is one UTF-16 unit here. Lower-casing may leave Mac OS Roman
    // (Ω gives ω), hence the second pass.
    QString lettres = Encodings::throughMacRoman(Encodings::throughMacRoman(texte).toLower());
    if (mode == 1) {
        std::shuffle(lettres.begin(), lettres.end(), rnd.engine());
    } else {
        std::stable_sort(lettres.begin(), lettres.end(), [](QChar a, QChar b) {
            return rangAlphabetique(a.unicode()) < rangAlphabetique(b.unicode());
        });
    }
    return lettres;
}

QString Anagramme(const QString& texte, int mode) { return Anagramme(texte, mode, platform::plainRandom()); }

} // namespace Services
