#include "documents/ui/DialoguesFichiers.h"
#include <QFileInfo>
#include "app/Services.h"
#include "documents/TypesFichiers.h"
#include "platform/ui/Dialogs.h"

namespace Documents {

QString dossierDeDepart(const QString& prefere)
{
    const QString document =
        Services::CheminFichierOuvert.isEmpty() ? QString() : QFileInfo(Services::CheminFichierOuvert).absolutePath();
    for (const QString& d : {prefere, document, Dialogs::dernierDossier(), Services::DossierFichierOuvert})
        if (!d.isEmpty() && QFileInfo(d).isDir())
            return QFileInfo(d).absoluteFilePath();
    return QString();
}

QString demanderFichierAOuvrir(const QString& titre, const QString& filtre, QWidget* parent, const QString& prefere)
{
    QList<Dialogs::TypeFichier> types;
    for (const FileTypes::FiltreFichiers& f : FileTypes::FiltresOuverture(filtre))
        types << Dialogs::TypeFichier{f.nom, f.extensions};
    return Dialogs::ouvrirFichier(titre, types, parent, dossierDeDepart(prefere));
}

} // namespace Documents
