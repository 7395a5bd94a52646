#include "entry/Nettoyage.h"
#include "app/Textes.h"
#include "entry/FormesLettres.h"
#include "platform/Encodings.h"
#include <QSet>
#include <algorithm>

// Each routine makes one or two passes over the text, so the chain stays
// linear in the length of the text, however large the paste.

namespace Services {
namespace {
constexpr char16_t kEspace = u' ';

// Calls f(view) for every piece of the text between spaces, empty pieces too.
template <typename F>
void pourChaqueMot(QStringView texte, F&& f)
{
    qsizetype debut = 0;
    const qsizetype n = texte.size();
    for (;;) {
        qsizetype i = texte.indexOf(QChar(kEspace), debut);
        const qsizetype fin = i < 0 ? n : i;
        if (!f(texte.mid(debut, fin - debut)))
            return;
        if (i < 0)
            return;
        debut = i + 1;
    }
}

// A key equal for two words that differ only by letter case: every code
// point folded with the simple Unicode case folding, which is what QString's
// case-insensitive comparison uses.
QString cleSansCasse(QStringView mot)
{
    QString cle;
    cle.reserve(mot.size());
    for (qsizetype i = 0; i < mot.size(); ++i) {
        const QChar c = mot[i];
        if (c.isHighSurrogate() && i + 1 < mot.size() && mot[i + 1].isLowSurrogate()) {
            const char32_t cp = QChar::toCaseFolded(QChar::surrogateToUcs4(c, mot[i + 1]));
            const auto paire = QChar::fromUcs4(cp);
            cle.append(QStringView(paire.chars, paire.size()));
            ++i;
        } else {
            cle.append(c.toCaseFolded());
        }
    }
    return cle;
}

bool estCourt(QStringView mot) { return NombreCaracteres(mot) < 3; }

// The words of the list of useless words as case-insensitive keys.
QSet<QString> clesDeListe(const QString& liste)
{
    QSet<QString> cles;
    pourChaqueMot(liste, [&](QStringView mot) {
        if (!mot.isEmpty())
            cles.insert(cleSansCasse(mot));
        return true;
    });
    return cles;
}
} // namespace

int NombreCaracteres(QStringView texte)
{
    qsizetype n = texte.size();
    for (qsizetype i = 0; i + 1 < texte.size(); ++i) {
        if (texte[i].isHighSurrogate() && texte[i + 1].isLowSurrogate()) {
            --n;
            ++i;
        }
    }
    return static_cast<int>(n);
}

QString OterRetoursTabs(const QString& texte)
{
    QString r = texte;
    for (QChar& c : r) {
        if (c == QLatin1Char('\n') || c == QLatin1Char('\t'))
            c = QChar(kEspace);
    }
    return r;
}

QString OterDoubleEspace(const QString& texte)
{
    QString r;
    r.reserve(texte.size());
    bool espacePrecedent = false;
    for (QChar c : texte) {
        const bool espace = c == QChar(kEspace);
        if (espace && espacePrecedent)
            continue;
        r.append(c);
        espacePrecedent = espace;
    }
    return r.trimmed();
}

bool EstLettre(char32_t c)
{
    if (c < 0x80)
        return (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z');
    return QChar::isLetter(c) && QChar::category(c) != QChar::Letter_Modifier;
}

bool EstTrait(char32_t c) { return c == 0x002D || c == 0x2010 || c == 0x2011; }

QString TexteCompose(const QString& texte)
{
    QString r = texte.normalized(QString::NormalizationForm_C);
    // The ligatures that PDF readers copy as single characters: their
    // letters. One pass, and a copy only when the text holds one.
    static const char* const kLigatures[] = {"ff", "fi", "fl", "ffi", "ffl", "st", "st"};
    const auto estLigature = [](QChar c) { return c.unicode() >= 0xFB00 && c.unicode() <= 0xFB06; };
    if (std::none_of(r.cbegin(), r.cend(), estLigature))
        return r;
    QString sans;
    sans.reserve(r.size() + 16);
    for (QChar c : r) {
        if (estLigature(c))
            sans.append(QLatin1String(kLigatures[c.unicode() - 0xFB00]));
        else
            sans.append(c);
    }
    r = sans;
    return r;
}

QString OterPonctuation(const QString& texte)
{
    QString r;
    r.reserve(texte.size());
    const qsizetype n = texte.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = texte[i];
        if (c.unicode() < 0x80) {
            // The common case, without a look at the Unicode tables.
            r.append(c == QChar(kEspace) || EstTrait(c.unicode()) || EstLettre(c.unicode()) ? c : QChar(kEspace));
            continue;
        }
        char32_t cp = c.unicode();
        qsizetype unites = 1;
        if (c.isHighSurrogate() && i + 1 < n && texte[i + 1].isLowSurrogate()) {
            cp = QChar::surrogateToUcs4(c, texte[i + 1]);
            unites = 2;
        }
        if (EstLettre(cp) || EstTrait(cp)) {
            r.append(QStringView(texte).mid(i, unites));
        } else {
            switch (QChar::category(cp)) {
            case QChar::Mark_NonSpacing:
            case QChar::Mark_SpacingCombining:
            case QChar::Mark_Enclosing:
            case QChar::Other_Format:
                break;   // part of the word it stands in, and not shown on its own
            default:
                r.append(QChar(kEspace));
                break;
            }
        }
        i += unites - 1;
    }
    // A hyphen belongs to a word only between two of its letters: a run of
    // hyphens at either end of a word goes ("pré- et post-" gives "pré et
    // post").
    const qsizetype m = r.size();
    for (qsizetype i = 0; i < m;) {
        if (!EstTrait(r[i].unicode())) {
            ++i;
            continue;
        }
        qsizetype j = i;
        while (j < m && EstTrait(r[j].unicode()))
            ++j;
        if (i == 0 || r[i - 1] == QChar(kEspace) || j == m || r[j] == QChar(kEspace))
            for (qsizetype k = i; k < j; ++k)
                r[k] = QChar(kEspace);
        i = j;
    }
    return r;
}

QString OterMotsCourts(const QString& texte)
{
    if (texte.isEmpty())
        return QString();
    bool trouve = false;
    pourChaqueMot(texte, [&](QStringView mot) {
        trouve = estCourt(mot);
        return !trouve;
    });
    if (!trouve)
        return texte;

    // Every short word goes, wherever it stands, and the rest keeps its order.
    QString r;
    r.reserve(texte.size());
    pourChaqueMot(texte, [&](QStringView mot) {
        if (!estCourt(mot)) {
            if (!r.isEmpty())
                r.append(QChar(kEspace));
            r.append(mot);
        }
        return true;
    });

    // Trimming the white space at the ends may shorten the first or the last
    // word below 3 characters, which then goes too, and so on inwards.
    QStringView v(r);
    for (;;) {
        v = v.trimmed();
        if (v.isEmpty())
            break;
        qsizetype i = v.indexOf(QChar(kEspace));
        if (estCourt(v.left(i < 0 ? v.size() : i))) {
            v = i < 0 ? QStringView() : v.mid(i + 1);
            continue;
        }
        qsizetype j = v.lastIndexOf(QChar(kEspace));
        if (j >= 0 && estCourt(v.mid(j + 1))) {
            v = v.left(j);
            continue;
        }
        break;
    }
    return v.toString();
}

QString OterMajuscules(const QString& texte)
{
    // Word by word: a word whose letters a document keeps whole keeps a
    // letter whose lower case Mac OS Roman lacks (Ωmega).
    QString r;
    r.reserve(texte.size());
    bool premier = true;
    pourChaqueMot(texte, [&](QStringView mot) {
        if (!premier)
            r.append(QChar(kEspace));
        premier = false;
        const bool ascii = std::all_of(mot.cbegin(), mot.cend(), [](QChar c) { return c.unicode() < 0x80; });
        r.append(ascii ? mot.toString().toLower() : EnMinuscules(mot.toString()));
        return true;
    });
    return r;
}

namespace {

// The code point that begins at texte[i], and the code point that ends just
// before texte[i], with the number of UTF-16 units each takes.
struct PointCode {
    char32_t c;
    qsizetype taille;
};
PointCode pointA(QStringView texte, qsizetype i)
{
    if (texte[i].isHighSurrogate() && i + 1 < texte.size() && texte[i + 1].isLowSurrogate())
        return {QChar::surrogateToUcs4(texte[i], texte[i + 1]), 2};
    return {texte[i].unicode(), 1};
}
PointCode pointAvant(QStringView texte, qsizetype i)
{
    if (texte[i - 1].isLowSurrogate() && i >= 2 && texte[i - 2].isHighSurrogate())
        return {QChar::surrogateToUcs4(texte[i - 2], texte[i - 1]), 2};
    return {texte[i - 1].unicode(), 1};
}

// What a half of a cut word is made of: letters, the accents of a text not
// yet composed, and hyphens.
bool dansUnMot(char32_t c)
{
    if (EstLettre(c) || EstTrait(c))
        return true;
    const QChar::Category cat = QChar::category(c);
    return cat == QChar::Mark_NonSpacing || cat == QChar::Mark_SpacingCombining;
}

// An apostrophe, straight or typographic: between two letters it belongs to
// the word ("chef-d'œuvre", "jusqu'au-boutiste").
bool estApostrophe(char32_t c) { return c == U'\'' || c == 0x2019; }

// A letter, or the accent of a letter in a text not yet composed.
bool lettreOuAccent(char32_t c) { return dansUnMot(c) && !EstTrait(c); }

// A lower-case letter in the word part of a half, leaving out the words
// elided before or after it ("l'", "d'"): only the compound's own letters
// tell whether it is in capitals.
bool minusculeDans(QStringView moitie, bool derniere)
{
    qsizetype debut = 0;
    qsizetype fin = moitie.size();
    for (qsizetype k = 0; k < moitie.size(); ++k) {
        if (!estApostrophe(moitie[k].unicode()))
            continue;
        if (derniere) {
            debut = k + 1;
        } else {
            fin = k;
            break;
        }
    }
    for (qsizetype k = debut; k < fin;) {
        const PointCode p = pointA(moitie, k);
        if (QChar::category(p.c) == QChar::Letter_Lowercase)
            return true;
        k += p.taille;
    }
    return false;
}

// The hyphen at texte[i] of a word cut at a line end (the second half begins
// at texte[j]) is the compound's own: see JoindreCoupures.
template <typename Liste>
bool traitDuCompose(QStringView texte, qsizetype i, qsizetype j, Liste&& liste)
{
    const qsizetype n = texte.size();
    // The halves: the runs of letters, hyphens and apostrophes between two
    // letters on either side, without the hyphens at their outer ends.
    qsizetype fin = j;
    while (fin < n) {
        const PointCode p = pointA(texte, fin);
        if (dansUnMot(p.c)) {
            fin += p.taille;
        } else if (estApostrophe(p.c) && fin > j && lettreOuAccent(pointAvant(texte, fin).c) && fin + 1 < n &&
                   EstLettre(pointA(texte, fin + 1).c)) {
            fin += p.taille;
        } else {
            break;
        }
    }
    while (fin > j && EstTrait(texte[fin - 1].unicode()))
        --fin;
    const QStringView apres = texte.mid(j, fin - j);
    for (QChar c : apres)
        if (EstTrait(c.unicode()))
            return true;
    qsizetype debut = i;
    while (debut > 0) {
        const PointCode p = pointAvant(texte, debut);
        if (dansUnMot(p.c)) {
            debut -= p.taille;
        } else if (estApostrophe(p.c) && debut < i && EstLettre(pointA(texte, debut).c) && debut >= 2 &&
                   lettreOuAccent(pointAvant(texte, debut - 1).c)) {
            debut -= p.taille;
        } else {
            break;
        }
    }
    while (debut < i && EstTrait(texte[debut].unicode()))
        ++debut;
    const QStringView avant = texte.mid(debut, i - debut);
    // A capital after the break begins a part of a name ("Jean-Pierre",
    // "Saint-Étienne"), unless the whole word is in capitals: that one is
    // looked up as if in lower case ("DIFFÉ-RENCE", "PORTE-AVIONS").
    const QChar::Category cat = QChar::category(pointA(texte, j).c);
    if ((cat == QChar::Letter_Uppercase || cat == QChar::Letter_Titlecase) &&
        (minusculeDans(avant, true) || minusculeDans(apres, false)))
        return true;
    return liste().garderTrait(avant, apres);
}

template <typename Liste>
QString joindreCoupures(const QString& texte, Liste&& liste)
{
    const qsizetype n = texte.size();
    const auto blanc = [](QChar c) { return c == QChar(kEspace) || c == QLatin1Char('\t'); };
    QString r;
    bool joint = false;
    qsizetype copie = 0;   // texte[copie, i) is still to be copied
    for (qsizetype i = 1; i < n; ++i) {
        const char16_t t = texte[i].unicode();
        if (!(EstTrait(t) || t == 0x00AD))
            continue;
        // A letter before the hyphen (a low surrogate: a letter outside the
        // basic plane).
        if (!EstLettre(pointAvant(texte, i).c))
            continue;
        // Blanks, one line end (LF, CR LF or CR), blanks, then a letter.
        qsizetype j = i + 1;
        while (j < n && blanc(texte[j]))
            ++j;
        if (j < n && texte[j] == QLatin1Char('\r')) {
            ++j;
            if (j < n && texte[j] == QLatin1Char('\n'))
                ++j;
        } else if (j < n && texte[j] == QLatin1Char('\n')) {
            ++j;
        } else {
            continue;
        }
        while (j < n && blanc(texte[j]))
            ++j;
        if (j >= n)
            continue;
        if (!EstLettre(pointA(texte, j).c))
            continue;
        if (!joint)
            r.reserve(n);
        joint = true;
        r.append(QStringView(texte).mid(copie, i - copie));
        // A soft hyphen never shows; a compound keeps its own hyphen.
        if (t != 0x00AD && traitDuCompose(texte, i, j, liste))
            r.append(texte[i]);
        copie = j;
        i = j - 1;
    }
    if (!joint)
        return texte;
    r.append(QStringView(texte).mid(copie));
    return r;
}

} // namespace

QString JoindreCoupures(const QString& texte)
{
    // The system's list is read only when a break needs it.
    return joindreCoupures(texte, []() -> const MotsComposes& { return MotsComposes::systeme(); });
}

QString JoindreCoupures(const QString& texte, const MotsComposes& mots)
{
    return joindreCoupures(texte, [&mots]() -> const MotsComposes& { return mots; });
}

QString OterMotsInutiles(const QString& texte) { return OterMotsInutiles(texte, MotsAEliminer()); }

QString OterMotsInutiles(const QString& texte, const QString& motsAEliminer)
{
    const QSet<QString> cles = clesDeListe(motsAEliminer);
    QString r;
    r.reserve(texte.size());
    pourChaqueMot(texte, [&](QStringView mot) {
        if (!mot.isEmpty() && !cles.contains(cleSansCasse(mot))) {
            if (!r.isEmpty())
                r.append(QChar(kEspace));
            r.append(mot);
        }
        return true;
    });
    return r.trimmed();
}

QString OterDoublons(const QString& texte)
{
    QSet<QString> vus;
    QString r;
    r.reserve(texte.size());
    pourChaqueMot(texte, [&](QStringView mot) {
        if (mot.isEmpty())
            return true;
        QString cle = cleSansCasse(mot);
        if (vus.contains(cle))
            return true;
        vus.insert(std::move(cle));
        if (!r.isEmpty())
            r.append(QChar(kEspace));
        r.append(mot);
        return true;
    });
    return r;
}

QString NettoyerTexte(const QString& texte) { return NettoyerTexte(texte, MotsAEliminer()); }

QString NettoyerTexte(const QString& texte, const QString& motsAEliminer)
{
    // The words as a document keeps them, before they are cut and counted:
    // an equivalent may hold a space (U+FC61) or more letters (ǆ dz).
    QString t = Encodings::withNearestEquivalents(JoindreCoupures(TexteCompose(texte)));
    t = OterRetoursTabs(t);
    t = OterDoubleEspace(t);
    t = OterPonctuation(t);
    t = OterDoubleEspace(t);
    t = OterMotsCourts(t);
    t = OterMajuscules(t);
    t = OterMotsInutiles(t, motsAEliminer);
    return OterDoublons(t);
}

QStringList MotsExtraits(const QString& texte) { return MotsExtraits(texte, MotsAEliminer()); }

QStringList MotsExtraits(const QString& texte, const QString& motsAEliminer)
{
    const QString propre = NettoyerTexte(texte, motsAEliminer);
    if (propre.isEmpty())
        return {};
    return propre.split(QChar(kEspace));
}

} // namespace Services
