#include "entry/Nettoyage.h"
#include "app/Textes.h"
#include "entry/FormesLettres.h"
#include "platform/Encodings.h"
#include "platform/Normalisation.h"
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

// A key equal for two words that differ only by letter case or by the kind
// of apostrophe: every code point folded with the simple Unicode case
// folding, which is what QString's case-insensitive comparison uses, and ’
// written ' (a word kept whole with its apostrophe is the same word
// whichever apostrophe the text used).
QString cleDeMot(QStringView mot)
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
        } else if (c.unicode() == 0x2019) {
            cle.append(QLatin1Char('\''));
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
            cles.insert(cleDeMot(mot));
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
    QString r = Normalisation::composee(texte);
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

namespace {

// An apostrophe, straight or typographic: between two letters it belongs to
// the word ("chef-d'œuvre", "jusqu'au-boutiste").
bool estApostrophe(char32_t c) { return c == U'\'' || c == 0x2019; }

// Every character that is neither a letter nor a hyphen replaced by a space,
// the marks and format characters removed; the apostrophes kept where asked.
QString lettresEtTraits(const QString& texte, bool garderApostrophes)
{
    QString r;
    r.reserve(texte.size());
    const qsizetype n = texte.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = texte[i];
        if (c.unicode() < 0x80) {
            // The common case, without a look at the Unicode tables.
            const bool garde = c == QChar(kEspace) || EstTrait(c.unicode()) || EstLettre(c.unicode()) ||
                               (garderApostrophes && c == QLatin1Char('\''));
            r.append(garde ? c : QChar(kEspace));
            continue;
        }
        char32_t cp = c.unicode();
        qsizetype unites = 1;
        if (c.isHighSurrogate() && i + 1 < n && texte[i + 1].isLowSurrogate()) {
            cp = QChar::surrogateToUcs4(c, texte[i + 1]);
            unites = 2;
        }
        if (EstLettre(cp) || EstTrait(cp) || (garderApostrophes && estApostrophe(cp))) {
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

// A hyphen belongs to a word only between two of its letters: a run of
// hyphens at either end of a word goes ("pré- et post-" gives "pré et
// post"). The euphonic t of an inversion whose verb is not there goes with
// it ("-t-il" gives "il", "va-t-" gives "va"): alone it is no word.
void oterTraitsDesBords(QString& r)
{
    const qsizetype m = r.size();
    const auto bord = [&](qsizetype k) { return k < 0 || k >= m || r[k] == QChar(kEspace); };
    const auto estT = [&](qsizetype k) {
        return k >= 0 && k < m && (r[k] == QLatin1Char('t') || r[k] == QLatin1Char('T'));
    };
    const auto trait = [&](qsizetype k) { return k >= 0 && k < m && EstTrait(r[k].unicode()); };
    for (qsizetype i = 0; i < m;) {
        if (!EstTrait(r[i].unicode())) {
            ++i;
            continue;
        }
        qsizetype j = i;
        while (j < m && EstTrait(r[j].unicode()))
            ++j;
        if (bord(i - 1) || bord(j)) {
            for (qsizetype k = i; k < j; ++k)
                r[k] = QChar(kEspace);
            // "-t-" at the start of a word, "-t-" at its end.
            if (bord(i - 1) && estT(j) && trait(j + 1))
                r[j] = QChar(kEspace);
            else if (bord(j) && estT(i - 1) && trait(i - 2)) {
                r[i - 1] = QChar(kEspace);
                for (qsizetype k = i - 2; k >= 0 && EstTrait(r[k].unicode()); --k)
                    r[k] = QChar(kEspace);
            }
        }
        i = j;
    }
}

} // namespace

QString OterPonctuation(const QString& texte)
{
    QString r = lettresEtTraits(texte, false);
    oterTraitsDesBords(r);
    return r;
}

namespace {

// A run of letters before an apostrophe that is an elided word: one or two
// letters (l', d', qu', s', n'), a word ending in "qu" (jusqu', lorsqu',
// puisqu', quoiqu', quelqu', presqu'), "entr" (entr'ouvert), or a word the
// list holds with the apostrophe after it (aujourd').
template <typename Liste>
bool estElision(QStringView mot, Liste&& liste)
{
    if (NombreCaracteres(mot) < 3)
        return true;
    const auto finit = [&](QLatin1String s) { return mot.endsWith(s, Qt::CaseInsensitive); };
    if (finit(QLatin1String("qu")) || mot.compare(QLatin1String("entr"), Qt::CaseInsensitive) == 0)
        return true;
    return liste().connaitElision(mot);
}

// The apostrophes of a text in which only letters, hyphens, apostrophes and
// spaces are left: a word the list holds with its apostrophes keeps them
// ("chef-d'œuvre", "aujourd’hui", "c'est-à-dire"); every other apostrophe
// becomes a space, and the elided word before it goes ("l'école" gives
// "  école", "chef-d'équipe" "chef-  équipe", whose hyphen then goes too).
//
// A word of the list begins and ends with a run of letters of the text
// (after a space, a hyphen or an apostrophe; before one of them); from each
// run that begins a word of the list (MotsComposes::commenceUnMot), the
// longest span of the text that the list holds is kept, and the search goes
// on after it. A span is never longer than the longest word of the list with
// an apostrophe, so each run costs a bounded number of look-ups, however
// many apostrophes a word holds.
template <typename Liste>
void traiterApostrophes(QString& r, Liste&& liste)
{
    const qsizetype n = r.size();
    const auto lettre = [&](qsizetype k) {
        const char16_t u = r[k].unicode();
        return u != kEspace && !EstTrait(u) && !estApostrophe(u);
    };
    // The runs of letters of the current word: [debut, fin).
    struct Suite {
        qsizetype debut;
        qsizetype fin;
    };
    QList<Suite> suites;
    QList<bool> gardee;    // the character right after a run is inside a word kept
    QList<bool> gardees;   // for each character of the current word: an apostrophe kept
    // Each word that holds an apostrophe: the text is scanned for them, and
    // only their words are looked at.
    for (qsizetype i = 0; i < n; ++i) {
        if (!estApostrophe(r[i].unicode()))
            continue;
        qsizetype debutMot = i;
        while (debutMot > 0 && r[debutMot - 1] != QChar(kEspace))
            --debutMot;
        qsizetype finMot = i + 1;
        while (finMot < n && r[finMot] != QChar(kEspace))
            ++finMot;
        i = finMot;

        suites.clear();
        for (qsizetype k = debutMot; k < finMot;) {
            if (!lettre(k)) {
                ++k;
                continue;
            }
            const qsizetype d = k;
            while (k < finMot && lettre(k))
                ++k;
            suites.append({d, k});
        }
        gardee.fill(false, suites.size());
        // The words of the list, from left to right. Two runs of a word are
        // one character apart (a hyphen or an apostrophe).
        const qsizetype maximum = liste().longueurMaxApostrophes();
        for (qsizetype s = 0; s < suites.size();) {
            qsizetype meilleure = -1;
            bool avecApostrophe = false;
            // A word of the list holds two runs at least, one character apart.
            const bool candidate =
                s + 1 < suites.size() && suites[s + 1].debut == suites[s].fin + 1 &&
                liste().commenceUnMot(QStringView(r).mid(suites[s].debut, suites[s].fin - suites[s].debut));
            for (qsizetype e = s + 1; candidate && e < suites.size(); ++e) {
                if (suites[e].debut != suites[e - 1].fin + 1)
                    break;
                if (suites[e].fin - suites[s].debut > maximum)
                    break;
                avecApostrophe = avecApostrophe || estApostrophe(r[suites[e - 1].fin].unicode());
                if (avecApostrophe &&
                    liste().connaitAvecApostrophe(QStringView(r).mid(suites[s].debut, suites[e].fin - suites[s].debut)))
                    meilleure = e;
            }
            if (meilleure < 0) {
                ++s;
                continue;
            }
            for (qsizetype e = s; e < meilleure; ++e)
                gardee[e] = true;
            s = meilleure + 1;
        }
        // Every other apostrophe: a space, and the elided word before it
        // goes unless it ends a word kept ("aujourd'hui'" keeps "hui").
        gardees.fill(false, finMot - debutMot);
        for (qsizetype x = 0; x < suites.size(); ++x) {
            const qsizetype k = suites[x].fin;
            if (k >= finMot || !estApostrophe(r[k].unicode()))
                continue;
            if (gardee[x]) {
                gardees[k - debutMot] = true;
                continue;
            }
            const bool finDUnMotGarde = x > 0 && gardee[x - 1];
            if (!finDUnMotGarde &&
                estElision(QStringView(r).mid(suites[x].debut, suites[x].fin - suites[x].debut), liste)) {
                for (qsizetype y = suites[x].debut; y < suites[x].fin; ++y)
                    r[y] = QChar(kEspace);
            }
        }
        for (qsizetype k = debutMot; k < finMot; ++k)
            if (estApostrophe(r[k].unicode()) && !gardees[k - debutMot])
                r[k] = QChar(kEspace);
    }
}

template <typename Liste>
QString ponctuationAvecListe(const QString& texte, Liste&& liste)
{
    QString r = lettresEtTraits(texte, true);
    traiterApostrophes(r, liste);
    oterTraitsDesBords(r);
    return r;
}

} // namespace

QString OterPonctuation(const QString& texte, const MotsComposes& mots)
{
    return ponctuationAvecListe(texte, [&mots]() -> const MotsComposes& { return mots; });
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
    // A word with apostrophes whose every piece is in the list is useless
    // too: "aujourd'hui" for a list that holds "aujourd" and "hui", as the
    // two pieces were when the extraction cut every such word.
    const auto inutile = [&](QStringView mot) {
        const QString cle = cleDeMot(mot);
        if (cles.contains(cle))
            return true;
        if (std::none_of(cle.cbegin(), cle.cend(), [](QChar c) { return c == QLatin1Char('\''); }))
            return false;
        const QList<QStringView> morceaux = QStringView(cle).split(QLatin1Char('\''));
        return std::all_of(morceaux.cbegin(), morceaux.cend(),
                           [&](QStringView m) { return !m.isEmpty() && cles.contains(m.toString()); });
    };
    QString r;
    r.reserve(texte.size());
    pourChaqueMot(texte, [&](QStringView mot) {
        if (!mot.isEmpty() && !inutile(mot)) {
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
        QString cle = cleDeMot(mot);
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

namespace {
// The cleaning's steps, each over the whole text; `continuer`, when given, is
// asked between two (nothing when it says to stop).
template <typename Liste>
std::optional<QString> nettoyer(const QString& texte, const QString& motsAEliminer, Liste&& liste,
                                const std::function<bool()>& continuer)
{
    const auto arret = [&continuer] { return continuer && !continuer(); };
    // The words as a document keeps them, before they are cut and counted:
    // an equivalent may hold a space (U+FC61) or more letters (ǆ dz).
    QString t = TexteCompose(texte);
    if (arret())
        return std::nullopt;
    t = joindreCoupures(t, liste);
    if (arret())
        return std::nullopt;
    t = Encodings::withNearestEquivalents(t);
    const std::function<QString(const QString&)> etapes[] = {
        [](const QString& x) { return OterRetoursTabs(x); },
        [](const QString& x) { return OterDoubleEspace(x); },
        [&liste](const QString& x) { return ponctuationAvecListe(x, liste); },
        [](const QString& x) { return OterDoubleEspace(x); },
        [](const QString& x) { return OterMotsCourts(x); },
        [](const QString& x) { return OterMajuscules(x); },
        [&motsAEliminer](const QString& x) { return OterMotsInutiles(x, motsAEliminer); },
        [](const QString& x) { return OterDoublons(x); },
    };
    for (const auto& etape : etapes) {
        if (arret())
            return std::nullopt;
        t = etape(t);
    }
    return t;
}

template <typename Liste>
QString nettoyer(const QString& texte, const QString& motsAEliminer, Liste&& liste)
{
    return *nettoyer(texte, motsAEliminer, std::forward<Liste>(liste), {});
}
} // namespace

QString NettoyerTexte(const QString& texte) { return NettoyerTexte(texte, MotsAEliminer()); }

QString NettoyerTexte(const QString& texte, const QString& motsAEliminer)
{
    // The system's list is read only when a break or an apostrophe needs it.
    return nettoyer(texte, motsAEliminer, []() -> const MotsComposes& { return MotsComposes::systeme(); });
}

QString NettoyerTexte(const QString& texte, const QString& motsAEliminer, const MotsComposes& mots)
{
    return nettoyer(texte, motsAEliminer, [&mots]() -> const MotsComposes& { return mots; });
}

QStringList MotsExtraits(const QString& texte) { return MotsExtraits(texte, MotsAEliminer()); }

std::optional<QStringList> MotsExtraits(const QString& texte, const QString& motsAEliminer,
                                        const std::function<bool()>& continuer)
{
    const std::optional<QString> propre =
        nettoyer(texte, motsAEliminer, []() -> const MotsComposes& { return MotsComposes::systeme(); }, continuer);
    if (!propre)
        return std::nullopt;
    if (propre->isEmpty())
        return QStringList();
    return propre->split(QChar(kEspace));
}

QStringList MotsExtraits(const QString& texte, const QString& motsAEliminer)
{
    const QString propre = NettoyerTexte(texte, motsAEliminer);
    if (propre.isEmpty())
        return {};
    return propre.split(QChar(kEspace));
}

} // namespace Services
