#include "documents/ui/DialoguesFichiers.h"
#include "documents/TypesFichiers.h"
#include "platform/ui/Dialogs.h"

namespace Documents {

QString demanderFichierAOuvrir(const QString& titre, const QString& filtre, QWidget* parent)
{
    QList<Dialogs::TypeFichier> types;
    for (const FileTypes::FiltreFichiers& f : FileTypes::FiltresOuverture(filtre))
        types << Dialogs::TypeFichier{f.nom, f.extensions};
    return Dialogs::ouvrirFichier(titre, types, parent);
}

} // namespace Documents
