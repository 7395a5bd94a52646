#pragma once
#include <QString>

// Qt's own texts (the file, print, page-setup and colour dialogs, the text
// fields' context menus, the standard buttons) in French, whatever the
// system's language: the whole interface is French.
namespace TraductionQt {

// Qt's translations folder (QLibraryInfo::TranslationsPath).
QString dossierQt();

// Makes French the default locale (the system's own French variant when it
// has one) and, on a system of another language, the locale that Qt's
// widgets read as the system's (the file dialog's sizes and dates), but for
// the short form of a date alone. Then loads Qt's French translation
// (qtbase_fr.qm) from the folder (Qt's own when empty) into the running
// application, with the program's own French for the texts that it lacks
// (TraductionsProgramme). Returns false when the translation could not be
// loaded (Qt's texts then stay in English and the program runs on). Loading
// again replaces the earlier translations.
bool installer(const QString& dossier = QString());

} // namespace TraductionQt
