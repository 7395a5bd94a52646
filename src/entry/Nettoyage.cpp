#include "entry/Nettoyage.h"
#include "app/Textes.h"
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
    return Encodings::throughMacRoman(texte.toLower());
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
    QString t = OterRetoursTabs(TexteCompose(texte));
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
