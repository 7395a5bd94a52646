#pragma once
#include <QString>

// Qt's own texts (the file, print, page-setup and colour dialogs, the text
// fields' context menus, the standard buttons) in French, whatever the
// system's language: the whole interface is French.
namespace TraductionQt {

// Qt's translations folder (QLibraryInfo::TranslationsPath).
QString dossierQt();

// Makes French the default locale (the system's own French variant when it
// has one) and loads Qt's French translation (qtbase_fr.qm) from the folder
// (Qt's own when empty) into the running application. Returns false when the
// translation could not be loaded (Qt's texts then stay in English and the
// program runs on). Loading again replaces the earlier translation.
bool installer(const QString& dossier = QString());

} // namespace TraductionQt
