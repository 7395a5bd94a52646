/*
 * Turns a server setting into the two addresses of the check, and a server reply into a verdict.
 * adresseServeur() gives the setting, which adresseSousQuelvine() normalises for either file.
 * juger() filters the reply, has lireFichierVersion() parse it and compares the numbers. The
 * imposed address is the only state kept between calls that changes.
 */
#include "auxiliary/MiseAJour.h"
#include <QRegularExpression>
#include <QSettings>

namespace MiseAJour {

namespace {

// An optional tells an address set to empty, which means no server, from none set, which sends
// adresseServeur() to the settings file.
std::optional<QString>& adresseImposee()
{
    static std::optional<QString> a;
    return a;
}

// The server address followed by "/quelvine/" and the file name.
QUrl adresseSousQuelvine(const QString& serveur, const QString& fichier)
{
    QString texte = serveur.trimmed();
    if (texte.isEmpty())
        return {};
    // Without a scheme, QUrl would take a bare host name for a path and leave the host empty, so
    // the test below would refuse it.
    if (!texte.contains(QLatin1String("://")))
        texte.prepend(QLatin1String("http://"));
    QUrl url(texte, QUrl::StrictMode);
    const QString schema = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (schema != QLatin1String("http") && schema != QLatin1String("https")))
        return {};
    url.setScheme(schema);
    QString chemin = url.path();
    // Avoids a double slash at the join: the path "/a//" gives "/a/quelvine/NumVers.txt".
    while (chemin.endsWith(QLatin1Char('/')))
        chemin.chop(1);
    url.setPath(chemin + QLatin1String("/quelvine/") + fichier);
    url.setQuery(QString());
    url.setFragment(QString());
    url.setUserInfo(QString());
    return url;
}

} // namespace

QString messageSiteInaccessible() { return QStringLiteral("Impossible d'accéder au site!"); }
QString messageAJour() { return QStringLiteral("Cette version est à jour."); }
QString messageDisponible(const QString& version)
{
    return QStringLiteral("La version ") + version + QStringLiteral(" est disponible.");
}
QString boutonAllerSurLeSite() { return QStringLiteral("Aller sur le site"); }
QString boutonPlusTard() { return QStringLiteral("Plus tard"); }

QString adresseServeur()
{
    if (adresseImposee())
        return *adresseImposee();
    QSettings reglages(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("quelvine"),
                       QStringLiteral("quelvine"));
    return reglages.value(QStringLiteral("MiseAJour/Serveur")).toString();
}

void setAdresseServeur(const QString& adresse) { adresseImposee() = adresse; }
void oublierAdresseServeur() { adresseImposee().reset(); }

QUrl adresseFichierVersion(const QString& serveur)
{
    return adresseSousQuelvine(serveur, QStringLiteral("NumVers.txt"));
}

QUrl adressePageTelechargement(const QString& serveur)
{
    return adresseSousQuelvine(serveur, QStringLiteral("Telecharger.html"));
}

std::optional<FichierVersion> lireFichierVersion(const QString& texte)
{
    QString reponse = texte;
    // A byte-order mark written by some editors is not part of the number.
    if (reponse.startsWith(QChar(0xFEFF)))
        reponse.remove(0, 1);
    const qsizetype barre = reponse.indexOf(QLatin1Char('/'));
    if (barre < 0)
        return std::nullopt;
    const QString nombre = reponse.left(barre).trimmed();
    // Only the signed integer part is captured: "331.9" and "331." both give 331, while ".9" does
    // not match.
    static const QRegularExpression syntaxe(QStringLiteral("^([+-]?[0-9]+)(?:\\.[0-9]*)?$"));
    const QRegularExpressionMatch m = syntaxe.match(nombre);
    if (!m.hasMatch())
        return std::nullopt;
    bool ok = false;
    // The integer part alone: the fraction is dropped, toward zero.
    const qlonglong valeur = m.captured(1).toLongLong(&ok);
    // The pattern sets no limit on the digits, so a number too large for 64 bits fails here.
    if (!ok)
        return std::nullopt;
    FichierVersion f;
    f.numero = valeur;
    f.version = reponse.mid(barre + 1);
    return f;
}

Resultat juger(const ReponseServeur& reponse, std::int64_t numeroApplication)
{
    // The verdict starts as SiteInaccessible, so the early returns below report just that.
    Resultat r;
    if (!reponse.recue || reponse.statut != 200 || reponse.corps.size() > kTailleMaxReponse)
        return r;
    const std::optional<FichierVersion> fichier = lireFichierVersion(QString::fromUtf8(reponse.corps));
    if (!fichier)
        return r;
    // Equal numbers count as up to date: 331 against "331.9/..." compares 331 with 331.
    if (numeroApplication >= fichier->numero) {
        r.verdict = Verdict::AJour;
        return r;
    }
    r.verdict = Verdict::NouvelleVersion;
    r.version = fichier->version;
    return r;
}

} // namespace MiseAJour
