#include "entry/MotsComposes.h"
#include <QByteArrayView>
#include <QFile>
#include <cstring>

namespace Services {
namespace {

// Larger than any word list a system ships (Debian's French one is 4 MB).
constexpr qint64 kTailleMaxListe = 64 * 1024 * 1024;

// The form under which words are compared: composed, every hyphen the
// hyphen-minus, every apostrophe the ASCII one, letter case folded, the
// ligatures œ and æ written as two letters.
QString cle(QStringView mot)
{
    QString c = mot.toString().normalized(QString::NormalizationForm_C).toCaseFolded();
    QString r;
    r.reserve(c.size() + 2);
    for (QChar ch : c) {
        switch (ch.unicode()) {
        case 0x2010:
        case 0x2011:
            r.append(QLatin1Char('-'));
            break;
        case 0x2019:
        case 0x02BC:
            r.append(QLatin1Char('\''));
            break;
        case 0x0153:
            r.append(QLatin1String("oe"));
            break;
        case 0x00E6:
            r.append(QLatin1String("ae"));
            break;
        default:
            r.append(ch);
        }
    }
    return r;
}

// A line of the list whose UTF-8 bytes are their key already: ASCII other
// than capitals, and the lower-case letters of Latin-1 other than æ, which
// are composed and which case folding leaves as they are. Most words of a
// French list are.
bool dejaCle(QByteArrayView ligne)
{
    const auto* o = reinterpret_cast<const unsigned char*>(ligne.data());
    const qsizetype n = ligne.size();
    for (qsizetype k = 0; k < n; ++k) {
        const unsigned char b = o[k];
        if (b < 0x80) {
            if (b >= 'A' && b <= 'Z')
                return false;
            continue;
        }
        // U+00DF to U+00FF: ß, à ... ÿ (and ÷).
        if (b != 0xC3 || k + 1 >= n || o[k + 1] < 0x9F || o[k + 1] > 0xBF || o[k + 1] == 0xA6)
            return false;
        ++k;
    }
    return true;
}

QByteArray cleUtf8(QByteArrayView ligne)
{
    return cle(QString::fromUtf8(ligne).trimmed()).toUtf8();
}

// Each line of the list, without the blanks at its ends; empty lines skipped.
template <typename F>
void pourChaqueLigne(const QByteArray& octets, F&& f)
{
    const char* p = octets.constData();
    const char* const fin = p + octets.size();
    const auto blanc = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; };
    while (p < fin) {
        const char* nl = static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(fin - p)));
        const char* e = nl ? nl : fin;
        const char* d = p;
        while (d < e && blanc(*d))
            ++d;
        const char* g = e;
        while (g > d && blanc(g[-1]))
            --g;
        if (g > d)
            f(QByteArrayView(d, g - d));
        p = e + 1;
    }
}

} // namespace

MotsComposes MotsComposes::lire(const QString& chemin)
{
    MotsComposes m;
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly) || f.size() > kTailleMaxListe)
        return m;
    QByteArray octets = f.read(kTailleMaxListe + 1);
    if (octets.size() > kTailleMaxListe)
        return m;
    // Older lists were written in Latin-1.
    if (!octets.isValidUtf8())
        octets = QString::fromLatin1(octets).toUtf8();

    // First the hyphenated words (a hyphen of any kind: U+2010 and U+2011
    // begin with the byte E2), and each of them with one of its hyphens left
    // out; then which of those joined forms the list holds too. The whole
    // list is never kept: only its few thousand compounds are.
    QSet<QByteArray> candidats;
    pourChaqueLigne(octets, [&](QByteArrayView ligne) {
        if (!ligne.contains('-') && !ligne.contains('\xE2'))
            return;
        const QByteArray c = dejaCle(ligne) ? ligne.toByteArray() : cleUtf8(ligne);
        if (!c.contains('-'))
            return;
        for (qsizetype i = c.indexOf('-'); i >= 0; i = c.indexOf('-', i + 1))
            candidats.insert(c.left(i) + c.mid(i + 1));
        m.composes_.insert(c);
    });
    if (candidats.isEmpty())
        return m;
    pourChaqueLigne(octets, [&](QByteArrayView ligne) {
        if (dejaCle(ligne)) {
            // Compared where it lies, copied only when it is one of them.
            const QByteArray vue = QByteArray::fromRawData(ligne.data(), ligne.size());
            if (candidats.contains(vue))
                m.soudes_.insert(QByteArray(ligne.data(), ligne.size()));
            return;
        }
        QByteArray c = cleUtf8(ligne);
        if (candidats.contains(c))
            m.soudes_.insert(std::move(c));
    });
    return m;
}

const MotsComposes& MotsComposes::systeme()
{
    static const MotsComposes liste = lire(QString::fromLatin1(kCheminListeFrancaise));
    return liste;
}

bool MotsComposes::garderTrait(QStringView avant, QStringView apres) const
{
    if (composes_.isEmpty() || avant.isEmpty() || apres.isEmpty())
        return false;
    const QString a = cle(avant);
    const QString b = cle(apres);
    // The first half whole, then from after each of its apostrophes; the
    // second half whole, then up to each of its apostrophes, the last first.
    for (qsizetype debut = 0; debut >= 0 && debut < a.size();) {
        const QByteArray ka = QStringView(a).mid(debut).toUtf8();
        for (qsizetype fin = b.size(); fin > 0; fin = b.lastIndexOf(QLatin1Char('\''), fin - 1)) {
            const QByteArray kb = QStringView(b).left(fin).toUtf8();
            if (composes_.contains(ka + '-' + kb))
                return !soudes_.contains(ka + kb);
        }
        const qsizetype k = a.indexOf(QLatin1Char('\''), debut);
        debut = k < 0 ? -1 : k + 1;
    }
    return false;
}

} // namespace Services
