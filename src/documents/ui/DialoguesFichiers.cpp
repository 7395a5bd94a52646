#include "documents/ui/DialoguesFichiers.h"
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include "app/Services.h"
#include "app/Textes.h"
#include "documents/EmpreinteFichier.h"
#include "documents/TypesFichiers.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Printing.h"

namespace Documents {

QString dossierDeDepart(const QString& prefere)
{
    const QString document =
        Services::CheminFichierOuvert.isEmpty() ? QString() : QFileInfo(Services::CheminFichierOuvert).absolutePath();
    // Where the document's folder was replaced by another (another user's,
    // put under its name), the dialogs never open on that folder, nor on
    // the last one chosen (the same path, as often as not): the user's own
    // documents instead.
    const bool ecarte = dossierDuDocumentEcarte(Services::CheminFichierOuvert);
    QStringList dossiers{prefere};
    if (!ecarte)
        dossiers << document << Dialogs::dernierDossier() << Services::DossierFichierOuvert;
    for (const QString& d : dossiers)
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
