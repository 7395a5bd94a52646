#include "entry/MotsComposes.h"
#include <QFile>
#include <QStringDecoder>
#include <algorithm>

namespace Services {
namespace {

// Larger than any word list a system ships (Debian's French one is 4 MB).
constexpr qint64 kTailleMaxListe = 64 * 1024 * 1024;

// A word whose key is itself: Latin-1 letters and signs other than
// capitals and the micro sign (which folds to mu) are composed already, and
// case folding leaves them as they are. Most words of a French list are.
bool dejaCle(QStringView mot)
{
    for (QChar ch : mot) {
        const char16_t u = ch.unicode();
        if (u >= 0x100 || u == 0xB5 || ch.isUpper())
            return false;
    }
    return true;
}

// The form under which words are compared: composed, every hyphen the
// hyphen-minus, letter case folded.
QString cle(QStringView mot)
{
    if (dejaCle(mot))
        return mot.toString();
    QString c = mot.toString().normalized(QString::NormalizationForm_C);
    for (QChar& ch : c)
        if (ch.unicode() == 0x2010 || ch.unicode() == 0x2011)
            ch = QLatin1Char('-');
    return c.toCaseFolded();
}

QString texteDeLaListe(const QByteArray& octets)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString texte = utf8.decode(octets);
    if (!utf8.hasError())
        return texte;
    // Older lists were written in Latin-1.
    return QString::fromLatin1(octets);
}

} // namespace

MotsComposes MotsComposes::lire(const QString& chemin)
{
    MotsComposes m;
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly) || f.size() > kTailleMaxListe)
        return m;
    const QByteArray octets = f.read(kTailleMaxListe + 1);
    if (octets.size() > kTailleMaxListe)
        return m;
    const QString texte = texteDeLaListe(octets);
    const QList<QStringView> lignes = QStringView(texte).split(QLatin1Char('\n'), Qt::SkipEmptyParts);

    // First the hyphenated words, and each of them with one of its hyphens
    // left out; then which of those joined forms the list holds too. The
    // whole list is never kept: only its few thousand compounds are.
    QSet<QString> candidats;
    const auto estTrait = [](QChar ch) {
        return ch == QLatin1Char('-') || ch.unicode() == 0x2010 || ch.unicode() == 0x2011;
    };
    for (QStringView ligne : lignes) {
        ligne = ligne.trimmed();
        if (ligne.isEmpty() || std::none_of(ligne.begin(), ligne.end(), estTrait))
            continue;
        const QString c = cle(ligne);
        for (qsizetype i = c.indexOf(QLatin1Char('-')); i >= 0; i = c.indexOf(QLatin1Char('-'), i + 1))
            candidats.insert(c.left(i) + c.mid(i + 1));
        m.composes_.insert(c);
    }
    if (candidats.isEmpty())
        return m;
    for (QStringView ligne : lignes) {
        ligne = ligne.trimmed();
        if (ligne.isEmpty())
            continue;
        QString c = cle(ligne);
        if (candidats.contains(c))
            m.soudes_.insert(std::move(c));
    }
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
    return composes_.contains(a + QLatin1Char('-') + b) && !soudes_.contains(a + b);
}

} // namespace Services
