#include "entry/FormesLettres.h"
#include "entry/Nettoyage.h"
#include "platform/Encodings.h"
#include "platform/Normalisation.h"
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

void ajouter(QString& s, char32_t c) { s.append(QStringView(QChar::fromUcs4(c))); }

// A Greek capital omega with a breathing, an accent or the iota adscript
// (Ώ, Ὥ, ᾨ, ῼ). The equivalents rule writes it Ω, the one Greek capital that
// Mac OS Roman has, dropping its marks and its iota, while every other Greek
// letter keeps them (Ἡ, Ά): « ὥρα » would lose its marks where « ἡμέρα »
// keeps them, and « ᾨΔΗ » would have a letter fewer than « ᾠδή » (ὨΙΔΉ).
bool estOmegaGrecMarque(char32_t c)
{
    return c == 0x038F || (c >= 0x1F68 && c <= 0x1F6F) || (c >= 0x1FA8 && c <= 0x1FAF) || (c >= 0x1FFA && c <= 0x1FFC);
}

// The equivalents rule, but for those omegas, which stay themselves as
// every other Greek letter does.
QString avecEquivalents(const QString& texte)
{
    const auto omega = [](QChar q) { return estOmegaGrecMarque(q.unicode()); };
    if (std::none_of(texte.cbegin(), texte.cend(), omega))
        return Encodings::withNearestEquivalents(texte);
    QString r;
    qsizetype debut = 0;
    for (qsizetype i = 0; i <= texte.size(); ++i) {
        if (i < texte.size() && !omega(texte.at(i)))
            continue;
        r += Encodings::withNearestEquivalents(texte.mid(debut, i - debut));
        if (i < texte.size())
            r += texte.at(i);
        debut = i + 1;
    }
    return r;
}

// Whether Mac OS Roman has every letter of the text: such a text keeps each
// letter in its own case where Mac OS Roman lacks the other one.
bool lettresToutesGardees(const QList<uint>& codes)
{
    return std::all_of(codes.cbegin(), codes.cend(), [](char32_t c) {
        return !EstLettre(c) || Encodings::representableInMacRoman(c);
    });
}

// The text as a document keeps it, code point by code point, with what the
// forms need to know of it: computed once for all the forms of a word.
struct Codes {
    QList<uint> codes;
    bool toutesGardees = false;
};

Codes codesGardes(const QString& texte)
{
    Codes c;
    c.codes = avecEquivalents(TexteCompose(texte)).toUcs4();
    c.toutesGardees = lettresToutesGardees(c.codes);
    return c;
}

enum class Casse {
    Majuscules,           // Unicode's full upper case (ß SS)
    MinusculesDesFormes,  // lower case of the capitals where a capital is several letters (ß ss)
    Minuscules,           // Unicode's simple lower case (ß ß)
};

// One character in the letter case asked for, then under the equivalents
// rule (the capital of ƒ is Ƒ, written F). In a text whose letters Mac OS
// Roman all has, a character whose other case it lacks stays as it is.
QString enCasse(char32_t c, Casse casse, bool toutesGardees)
{
    if (c < 0x80) {
        const char16_t u = static_cast<char16_t>(c);
        return QString(casse == Casse::Majuscules ? QChar(u).toUpper() : QChar(u).toLower());
    }
    const QString seul = QStringView(QChar::fromUcs4(c)).toString();
    QString r;
    switch (casse) {
    case Casse::Majuscules:
        r = seul.toUpper();
        break;
    case Casse::MinusculesDesFormes: {
        const QString haut = seul.toUpper();
        r = haut.toUcs4().size() > 1 ? haut.toLower() : seul.toLower();
        break;
    }
    case Casse::Minuscules:
        r = seul.toLower();
        break;
    }
    if (r == seul)
        return seul;
    r = avecEquivalents(r);
    if (toutesGardees) {
        for (char32_t x : r.toUcs4())
            if (!Encodings::representableInMacRoman(x))
                return seul;
    }
    return r;
}

// A capital of mode 0: A to Z for a Latin letter, or the letter itself.
void ajouterSansAccents(QString& r, char32_t c)
{
    if (estMajusculeAZ(c) || estMinusculeAZ(c)) {
        r.append(QChar(static_cast<char16_t>(c)));
        return;
    }
    if (const char* plain = lettresRepliees(c)) {
        r.append(QLatin1String(plain));
        return;
    }
    // Another Latin letter: the letters of its decomposition without the
    // accents (Ÿ Y, ª A), when they are all A to Z.
    const QString decompose = Normalisation::decomposeeCompat(QStringView(QChar::fromUcs4(c)).toString());
    QString base;
    for (char32_t x : decompose.toUcs4()) {
        const auto cat = QChar::category(x);
        if (cat == QChar::Mark_NonSpacing || cat == QChar::Mark_SpacingCombining || cat == QChar::Mark_Enclosing)
            continue;
        if (!estMajusculeAZ(x) && !estMinusculeAZ(x)) {
            base.clear();
            break;
        }
        base.append(QChar(static_cast<char16_t>(x)));
    }
    if (!base.isEmpty())
        r.append(base.toUpper());
    else
        ajouter(r, c);   // a letter of another alphabet stays itself
}

// The letters that one letter gives in the letter form of the mode.
QString formeDeLettre(char32_t c, int mode, bool toutesGardees)
{
    const QString casse = enCasse(c, mode == kFormeMinuscules ? Casse::MinusculesDesFormes : Casse::Majuscules,
                                  toutesGardees);
    QString r;
    for (char32_t x : casse.toUcs4()) {
        if (!EstLettre(x))
            continue;   // the apostrophe of ŉ ('N)
        if (mode == kFormeSansAccents)
            ajouterSansAccents(r, x);
        else
            ajouter(r, x);
    }
    return r;
}

// Where a character of a lower-cased anagram falls in the sorted order: a
// Latin letter with accents takes the place of its plain letter (then ranks
// after it by its code); any other character ranks by its code.
std::pair<char32_t, char32_t> rangAlphabetique(char32_t c)
{
    if (c < 0x80 || !EstLettre(c))
        return {c, c};
    QString plain;
    const QString haut = enCasse(c, Casse::Majuscules, false);
    for (char32_t x : haut.toUcs4())
        ajouterSansAccents(plain, x);
    if (!plain.isEmpty() && estMajusculeAZ(plain.at(0).unicode()))
        return {static_cast<char32_t>(plain.at(0).unicode() - u'A' + u'a'), c};
    return {c, c};
}
} // namespace

namespace {
QString majusculesDe(const Codes& codes, int mode)
{
    QString r;
    r.reserve(codes.codes.size() + 4);
    for (char32_t c : codes.codes) {
        if (c < 0x80) {
            // The common case, without a string of its own: A to Z.
            if (EstLettre(c)) {
                const QChar l(static_cast<char16_t>(c));
                r.append(mode == kFormeMinuscules ? l.toLower() : l.toUpper());
            }
            continue;
        }
        if (EstLettre(c))   // spaces, hyphens, dashes, quotes, symbols and emoji have no cell
            r.append(formeDeLettre(c, mode, codes.toutesGardees));
    }
    return r;
}

QString anagrammeDe(const Codes& codes, int mode, Random& rnd)
{
    // Shuffled and sorted by code point, so that a character outside the
    // basic plane stays whole.
    QList<char32_t> lettres;
    lettres.reserve(codes.codes.size());
    for (char32_t c : codes.codes) {
        if (c < 0x80) {
            lettres.append(QChar(static_cast<char16_t>(c)).toLower().unicode());
            continue;
        }
        for (char32_t x : enCasse(c, Casse::MinusculesDesFormes, codes.toutesGardees).toUcs4())
            lettres.append(x);
    }
    if (mode == kAnagrammeAleatoire) {
        std::shuffle(lettres.begin(), lettres.end(), rnd.engine());
    } else {
        // Each letter's rank computed once, not at every comparison.
        QList<std::pair<std::pair<char32_t, char32_t>, char32_t>> rangs;
        rangs.reserve(lettres.size());
        for (char32_t c : lettres)
            rangs.append({rangAlphabetique(c), c});
        std::stable_sort(rangs.begin(), rangs.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (qsizetype i = 0; i < rangs.size(); ++i)
            lettres[i] = rangs[i].second;
    }
    QString r;
    r.reserve(lettres.size());
    for (char32_t c : lettres)
        ajouter(r, c);
    return r;
}
} // namespace

QString MettreEnMajuscules(const QString& texte, int mode) { return majusculesDe(codesGardes(texte), mode); }

FormesDuMot FormesDeMot(const QString& mot, Random& rnd)
{
    const Codes codes = codesGardes(mot);
    FormesDuMot f;
    // The random anagram is drawn first, as a row is filled.
    f.anagrammeHasard = anagrammeDe(codes, kAnagrammeAleatoire, rnd);
    f.anagrammeAlphabetique = anagrammeDe(codes, kAnagrammeAlphabetique, rnd);
    f.minuscules = majusculesDe(codes, kFormeMinuscules);
    f.sansAccents = majusculesDe(codes, kFormeSansAccents);
    f.majuscules = majusculesDe(codes, kFormeMajuscules);
    return f;
}

namespace {
// The text decomposed (compatibility decomposition) without its combining
// marks (Mn, Me): the accents of Latin letters, the tonos, breathings,
// perispomeni and iota subscript of Greek, the diaeresis of Ё.
QString sansMarques(const QString& texte)
{
    const QString decompose = Normalisation::decomposeeCompat(texte);
    QString r;
    r.reserve(decompose.size());
    for (char32_t c : decompose.toUcs4()) {
        const auto cat = QChar::category(c);
        if (cat == QChar::Mark_NonSpacing || cat == QChar::Mark_Enclosing)
            continue;
        ajouter(r, c);
    }
    return r;
}

// Enough passes for every letter: the longest chain (a capital folding to a
// letter that the equivalents rule writes otherwise) takes three.
constexpr int kPassesComparable = 6;

// Whether a text holds the letters a to z alone (or nothing): such a form is
// its own form, so that no further pass is needed to see that it stays.
bool lettresAZSeules(const QString& forme)
{
    return std::all_of(forme.cbegin(), forme.cend(), [](QChar c) { return c >= u'a' && c <= u'z'; });
}
} // namespace

QString FormeComparable(const QString& texte)
{
    // The marks go before any change of case: the iota subscript (U+0345) is
    // a mark, which upper case and case folding would make the letter ι, so
    // that ᾠ and its capital ᾨ would give ωι while ω gives ω. Then the letter
    // form 0 (Œ OE, ß SS, Ł L), the case folding, and the marks out again: a
    // capital or a folded letter may bring marks of its own (the capital of ΐ
    // is three code points). A pass may give a letter that a further pass
    // changes again (Ƀ folds to ƀ, which the equivalents rule writes b): the
    // passes go on until nothing changes, so the form of a form is itself. A
    // form of the letters a to z alone (any Latin word after one pass) stays.
    QString forme = texte;
    for (int passe = 0; passe < kPassesComparable; ++passe) {
        QString suivante =
            sansMarques(sansMarques(MettreEnMajuscules(sansMarques(forme), kFormeSansAccents)).toCaseFolded());
        const bool stable = suivante == forme;
        forme = std::move(suivante);
        if (stable || lettresAZSeules(forme))
            break;
    }
    return forme;
}

QString MettreEnTirets(const QString& texte, int mode)
{
    const Codes gardes = codesGardes(texte);
    const QList<uint>& codes = gardes.codes;
    const bool toutesGardees = gardes.toutesGardees;
    QString r;
    r.reserve(codes.size() * 2);
    for (char32_t c : codes) {
        if (EstLettre(c)) {
            const qsizetype n = formeDeLettre(c, mode, toutesGardees).toUcs4().size();
            for (qsizetype i = 0; i < n; ++i)
                r.append(QLatin1String("_ "));
            continue;
        }
        switch (QChar::category(c)) {
        case QChar::Mark_NonSpacing:
        case QChar::Mark_SpacingCombining:
        case QChar::Mark_Enclosing:
        case QChar::Other_Format:
            continue;   // no place of their own in the answer
        default:
            break;
        }
        r.append(enCasse(c, Casse::Majuscules, toutesGardees));
        r.append(QLatin1Char(' '));
    }
    return r;
}

QString MettreEnTirets(const QString& texte) { return MettreEnTirets(texte, kFormeMajuscules); }

QString Anagramme(const QString& texte, int mode, Random& rnd) { return anagrammeDe(codesGardes(texte), mode, rnd); }

QString Anagramme(const QString& texte, int mode) { return Anagramme(texte, mode, platform::plainRandom()); }

QString EnMinuscules(const QString& texte)
{
    const Codes codes = codesGardes(texte);
    QString r;
    r.reserve(codes.codes.size());
    for (char32_t c : codes.codes)
        r.append(enCasse(c, Casse::Minuscules, codes.toutesGardees));
    return r;
}

} // namespace Services
