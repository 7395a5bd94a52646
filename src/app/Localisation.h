#pragma once
#include <QHash>
#include <QString>

// Lookup of localised texts by key ("Module.Name"), with a built-in default
// when the resources hold no text for the key. Resources: one UTF-8 file per
// language, ":/i18n/<language>.txt", lines "Key=text" where \n, \r and \\ stand
// for a line feed, a carriage return and a backslash; lines starting with # are
// comments.
namespace Localisation {
// The text of the key in the language (empty: the user's current language,
// French when the resources lack it), or the default.
QString texte(const QString& key, const QString& defaut, const QString& language = QString());

// The current language code ("fr", "en", ...).
QString currentLanguage();
void setCurrentLanguage(const QString& language);

// Parses the content of a resource file.
QHash<QString, QString> parse(const QByteArray& content);

// Replaces the resources of a language (tests, or a translation loaded at run time).
void setResources(const QString& language, const QHash<QString, QString>& texts);
// Forgets every loaded language: the next lookup reads the resource files again.
void reset();
}
