/*
 * Finds a text by language and key in tables cached for the whole process. texte settles the
 * language, then asks for its table, which is read and parsed on first use; a missing key gives
 * the caller's default. Changing the language or the tables affects later lookups, not strings
 * already returned.
 */
#include "app/Localisation.h"
#include <QFile>
#include <QLocale>

namespace Localisation {
namespace {
QHash<QString, QHash<QString, QString>>& cache()
{
    static QHash<QString, QHash<QString, QString>> c;
    return c;
}
QString& languageOverride()
{
    static QString l;
    return l;
}

// A file that cannot be opened is cached as an empty table, so it is not tried again until reset.
// The reference points into the cache: do not keep it across a change there.
const QHash<QString, QString>& resourcesOf(const QString& language)
{
    auto& c = cache();
    auto it = c.find(language);
    if (it == c.end()) {
        QHash<QString, QString> texts;
        QFile f(QStringLiteral(":/i18n/%1.txt").arg(language));
        if (f.open(QIODevice::ReadOnly))
            texts = parse(f.readAll());
        it = c.insert(language, texts);
    }
    return it.value();
}

QString unescape(const QString& s)
{
    QString out;
    out.reserve(s.size());
    for (int i = 0; i < s.size(); ++i) {
        QChar ch = s[i];
        // A lone backslash at the end of the text is kept; before any other character than n, r or
        // t it is dropped.
        if (ch == QLatin1Char('\\') && i + 1 < s.size()) {
            QChar n = s[++i];
            if (n == QLatin1Char('n'))
                out += QLatin1Char('\n');
            else if (n == QLatin1Char('r'))
                out += QLatin1Char('\r');
            else if (n == QLatin1Char('t'))
                out += QLatin1Char('\t');
            else
                out += n;
        } else {
            out += ch;
        }
    }
    return out;
}
} // namespace

QHash<QString, QString> parse(const QByteArray& content)
{
    QHash<QString, QString> texts;
    const QString all = QString::fromUtf8(content);
    for (const QString& rawLine : all.split(QLatin1Char('\n'))) {
        QString line = rawLine;
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        int eq = line.indexOf(QLatin1Char('='));
        // Skips lines with no "=" or no key. Only the first "=" splits: "K = a=b" gives key "K"
        // and text " a=b", its leading space kept.
        if (eq <= 0)
            continue;
        texts.insert(line.left(eq).trimmed(), unescape(line.mid(eq + 1)));
    }
    return texts;
}

QString currentLanguage()
{
    if (!languageOverride().isEmpty())
        return languageOverride();
    // "fr_CH" gives "fr".
    QString l = QLocale().name().section(QLatin1Char('_'), 0, 0);
    if (l.isEmpty() || l == QLatin1String("C") || resourcesOf(l).isEmpty())
        return QStringLiteral("fr");
    return l;
}

void setCurrentLanguage(const QString& language) { languageOverride() = language; }

QString texte(const QString& key, const QString& defaut, const QString& language)
{
    const QString lang = language.isEmpty() ? currentLanguage() : language;
    const auto& texts = resourcesOf(lang);
    auto it = texts.constFind(key);
    // A key present with an empty text yields that empty text, not the default.
    return it != texts.constEnd() ? it.value() : defaut;
}

void setResources(const QString& language, const QHash<QString, QString>& texts)
{
    cache().insert(language, texts);
}

void reset()
{
    cache().clear();
    languageOverride().clear();
}
} // namespace Localisation
