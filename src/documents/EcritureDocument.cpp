#include "documents/EcritureDocument.h"
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include "app/Services.h"
#include "app/Textes.h"
#include "documents/CodecDocument.h"
#include "documents/TypesFichiers.h"

namespace Documents {

ResultatEcriture EcrireDocument(const QString& chemin, const QString& typeFichier, const PageEntree& page)
{
    ResultatEcriture res;
    const QFileInfo info(chemin);
    if (info.exists() && !info.isFile()) {
        res.message = QStringLiteral("« %1 » n'est pas un fichier et ne peut pas être remplacé.").arg(info.fileName());
        return res;
    }
    if (info.exists() && !info.isWritable()) {
        res.message = QStringLiteral("Le fichier est verrouillé !");
        return res;
    }
    const ResultatSerialisation s = SerialiserDocument(CapturerEtat(typeFichier, page));
    if (!s.ok()) {
        res.message = s.refus;
        return res;
    }
    QSaveFile f(chemin);
    if (!f.open(QIODevice::WriteOnly) || f.write(s.octets) != s.octets.size() || !f.commit()) {
        res.message = QStringLiteral("Le document « %1 » n'a pas pu être enregistré : %2.")
                          .arg(info.fileName(), f.errorString());
        return res;
    }
    Services::CheminFichierOuvert = QDir::toNativeSeparators(QFileInfo(chemin).absoluteFilePath());
    Services::NomFichierOuvert = NomDocumentDuFichier(chemin);
    Services::Dirty = false;
    res.ecrit = true;
    return res;
}

} // namespace Documents

namespace Services {
Documents::ResultatEnregistrement EnregistrerFichierQuVi(const QString& typeFichier, bool enregistrerSous,
                                                         const Documents::PageEntree& page,
                                                         const Documents::ChoisirFichier& choisir)
{
    using namespace Documents;
    ResultatEnregistrement res;
    const Genre genre = GenreDuType(typeFichier);
    const QString extension = ExtensionDuGenre(genre);
    const QString nomType = FileTypes::NomTypeDuGenre(genre);
    if (extension.isEmpty()) {
        res.issue = IssueEnregistrement::Refuse;
        res.message = QStringLiteral("Ce genre de document ne peut pas être enregistré.");
        return res;
    }
    const QString nomPropose = (NomFichierOuvert.isEmpty() ? NomFichierDefaut() : NomFichierOuvert) + extension;

    QString cible;
    if (enregistrerSous || NomFichierOuvert.isEmpty()) {
        cible = choisir(nomPropose, nomType);
    } else {
        if (!QFileInfo::exists(CheminFichierOuvert))
            return res;   // the recorded file is gone: nothing happens
        if (CheminFichierOuvert.right(4).compare(extension, Qt::CaseInsensitive) != 0)
            cible = choisir(nomPropose, nomType);   // a file of another kind stays untouched
        else
            cible = CheminFichierOuvert;
    }
    if (cible.isEmpty())
        return res;

    const ResultatEcriture e = EcrireDocument(cible, typeFichier, page);
    res.issue = e.ecrit ? IssueEnregistrement::Enregistre : IssueEnregistrement::Refuse;
    res.message = e.message;
    return res;
}
}
