/*
 * Reduces font names to plain family names and builds sorted lists of them. Comparison, search and
 * list building all go through familleSimple, so a tagged and an untagged name meet on the same
 * text; the installed fonts take the same path once private ones are dropped.
 */
#include "platform/Polices.h"
#include <QCollator>
#include <QFontDatabase>
#include <QLocale>
#include <QSet>
#include <algorithm>

namespace Polices {

QString familleSimple(const QString& nom)
{
    QString n = nom.trimmed();
    // A foundry tag is a bracketed suffix after a space: "Family [foundry]".
    if (n.endsWith(QLatin1Char(']'))) {
        // Only the last tag goes: "A [b] [c]" gives "A [b]". A bare "[urw]" has no space before
        // its bracket and stays whole.
        const qsizetype ouvrant = n.lastIndexOf(QLatin1String(" ["));
        if (ouvrant > 0)
            n = n.left(ouvrant).trimmed();
    }
    return n;
}

bool memeFamille(const QString& a, const QString& b)
{
    return QString::compare(familleSimple(a), familleSimple(b), Qt::CaseInsensitive) == 0;
}

int indexFamille(const QStringList& familles, const QString& nom)
{
    // From the end: where a list holds a family twice, the later row wins.
    for (qsizetype i = familles.size() - 1; i >= 0; --i)
        if (memeFamille(familles[i], nom))
            return static_cast<int>(i);
    return -1;
}

QStringList famillesTriees(const QStringList& noms)
{
    QStringList familles;
    QSet<QString> vues;
    for (const QString& nom : noms) {
        const QString famille = familleSimple(nom);
        if (famille.isEmpty())
            continue;
        const QString cle = famille.toCaseFolded();
        if (vues.contains(cle))
            continue;
        vues.insert(cle);
        familles << famille;
    }
    QCollator collation{QLocale(QLocale::French, QLocale::France)};
    collation.setCaseSensitivity(Qt::CaseInsensitive);
    // Digits compare as numbers: "Font 2" comes before "Font 10".
    collation.setNumericMode(true);
    std::stable_sort(familles.begin(), familles.end(),
                     [&collation](const QString& a, const QString& b) { return collation.compare(a, b) < 0; });
    return familles;
}

QStringList famillesInstallees()
{
    QStringList publiques;
    const QStringList toutes = QFontDatabase::families();
    // Qt is asked with the name as it gave it, before familleSimple drops the tag.
    for (const QString& f : toutes)
        if (!QFontDatabase::isPrivateFamily(f))
            publiques << f;
    return famillesTriees(publiques);
}

} // namespace Polices
