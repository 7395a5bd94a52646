#include "documents/ui/DialoguesFichiers.h"
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include "app/Services.h"
#include "app/Textes.h"
#include "documents/TypesFichiers.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Printing.h"

namespace Documents {

QString dossierDeDepart(const QString& prefere)
{
    const QString document =
        Services::CheminFichierOuvert.isEmpty() ? QString() : QFileInfo(Services::CheminFichierOuvert).absolutePath();
    for (const QString& d : {prefere, document, Dialogs::dernierDossier(), Services::DossierFichierOuvert})
        if (!d.isEmpty() && QFileInfo(d).isDir())
            return QFileInfo(d).absoluteFilePath();
    // No document yet: the user's documents, never the folder the program
    // happened to be started from.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return QFileInfo(documents).absoluteFilePath();
    return QDir::homePath();
}

QString dossierDocumentDisparu()
{
    if (Services::CheminFichierOuvert.isEmpty())
        return QString();
    const QString dossier = QFileInfo(Services::CheminFichierOuvert).absolutePath();
    return QFileInfo(dossier).isDir() ? QString() : QDir::toNativeSeparators(dossier);
}

QString fichierImpressionPropose()
{
    const QString nom = Services::NomFichierOuvert.isEmpty() ? Services::NomFichierDefaut() : Services::NomFichierOuvert;
    return QDir(dossierDeDepart()).filePath(nom + QStringLiteral(".pdf"));
}

void inscrireFichierImpression() { Printing::setFichierPropose(&fichierImpressionPropose); }

QString demanderFichierAOuvrir(const QString& titre, const QString& filtre, QWidget* parent, const QString& prefere)
{
    QList<Dialogs::TypeFichier> types;
    for (const FileTypes::FiltreFichiers& f : FileTypes::FiltresOuverture(filtre))
        types << Dialogs::TypeFichier{f.nom, f.extensions};
    return Dialogs::ouvrirFichier(titre, types, parent, dossierDeDepart(prefere));
}

} // namespace Documents
