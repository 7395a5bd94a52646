#include "documents/EcritureDocument.h"
#include <QDir>
#include <QFileInfo>
#include "app/Services.h"
#include "app/Textes.h"
#include "documents/CodecDocument.h"
#include "documents/EmpreinteFichier.h"
#include "documents/FichierPuzzle.h"
#include "documents/TypesFichiers.h"
#include "platform/ecriture/FichierAtomique.h"
#include "platform/ecriture/LiensFichier.h"

namespace Documents {

ResultatEcriture EcrireDocument(const QString& chemin, const QString& typeFichier, const PageEntree& page,
                                const platform::EmplacementFichier* attendu)
{
    ResultatEcriture res;
    const QFileInfo info(chemin);
    const ResultatSerialisation s = SerialiserDocument(CapturerEtat(typeFichier, page));
    if (!s.ok()) {
        res.message = s.refus;
        return res;
    }
    // Either the whole document reaches the disk or the earlier file stays.
    platform::EmplacementFichier ecrit;
    const platform::ResultatEcritureFichier e = platform::ecrireFichierAtomique(chemin, s.octets, attendu, &ecrit);
    // The path was changed once the document was complete in the file of the
    // folder the save held: the document is saved, in that file, which its
    // next plain save checks (and refuses where the path now leads elsewhere).
    if (!e.ok() && !e.contenuEcrit) {
        res.emplacementChange =
            e.echec == platform::EchecEcriture::DossierChange || e.echec == platform::EchecEcriture::FichierChange;
        if (res.emplacementChange)
            noterEmplacementChange();
        res.message = MessageEchecEcriture(e, info.fileName());
        return res;
    }
    Services::CheminFichierOuvert = QDir::toNativeSeparators(info.absoluteFilePath());
    Services::NomFichierOuvert = NomDocumentDuFichier(chemin);
    Services::Dirty = false;
    // What was written, not what the file may hold a moment later.
    retenirEcriture(chemin, s.octets, ecrit);
    res.ecrit = true;
    return res;
}

QString MessageEchecEcriture(const platform::ResultatEcritureFichier& e, const QString& nomFichier, ObjetEcrit objet)
{
    switch (e.echec) {
    case platform::EchecEcriture::Annule:
        // The user gave the save up himself: nothing to tell him.
        return QString();
    case platform::EchecEcriture::Verrouille:
        return QStringLiteral("Le fichier est verrouillé !");
    case platform::EchecEcriture::LienRefuse:
        // Nothing was written anywhere: the user may save elsewhere.
        if (objet == ObjetEcrit::Document)
            return QStringLiteral("Le document « %1 » n'a pas été enregistré : %2. Rien n'a été écrit ; "
                                  "enregistrez-le sous un autre nom ou dans un autre dossier.")
                .arg(nomFichier, e.cause);
        break;
    case platform::EchecEcriture::DossierChange:
    case platform::EchecEcriture::FichierChange:
        // The whole sentence: what changed, nothing written there.
        if (objet == ObjetEcrit::Document)
            return e.cause;
        break;
    case platform::EchecEcriture::PasUnFichier:
        // A document says so in its own words; the export names the cause
        // ("un dossier porte ce nom") like any other failure.
        if (objet == ObjetEcrit::Document)
            return QStringLiteral("« %1 » n'est pas un fichier et ne peut pas être remplacé.").arg(nomFichier);
        break;
    default:
        break;
    }
    return objet == ObjetEcrit::Document
               ? QStringLiteral("Le document « %1 » n'a pas pu être enregistré : %2.").arg(nomFichier, e.cause)
               : QStringLiteral("Le fichier « %1 » n'a pas pu être écrit : %2.").arg(nomFichier, e.cause);
}

} // namespace Documents

namespace Services {
Documents::ResultatEnregistrement EnregistrerFichierQuVi(const QString& typeFichier, bool enregistrerSous,
                                                         const Documents::PageEntree& page,
                                                         const Documents::ChoisirFichier& choisir,
                                                         const Documents::DemanderRemplacement& demanderRemplacement,
                                                         const Documents::Avertir& avertir)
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

    // A plain Save writes the document's file again only while that file
    // holds what is being saved (documents/FichierPuzzle.h): a new puzzle, a
    // file of another kind and a file that is gone go through the dialog,
    // which proposes the document's name; the file there stays untouched.
    //
    // A document read from a file or written to one goes back only into
    // that folder and over that file: where the path now leads to another
    // folder or file, nothing is written there; the user is told what
    // changed, and chooses where to save (the dialog opens on a folder of
    // hers, never on the one that replaced hers).
    bool ailleurs = false;
    bool dit = false;   // the sentence of what changed was said in this call
    const auto emplacementRefuse = [&](const QString& message) {
        if (!avertir) {
            res.issue = IssueEnregistrement::Refuse;
            res.message = message;
            return true;
        }
        avertir(message);
        dit = true;
        ailleurs = true;
        return false;
    };
    if (!enregistrerSous && !CheminFichierOuvert.isEmpty()) {
        if (const platform::ResultatEcritureFichier change = emplacementChange(CheminFichierOuvert); !change.ok())
            if (emplacementRefuse(change.cause))
                return res;
    }
    // The save dialog opens on the document's folder only while that folder
    // is hers (documents/ui/DialoguesFichiers.h); where it no longer is, the
    // user is told what changed before the dialog opens elsewhere (a folder
    // gone from its path is told by the dialog's caller).
    const auto choisirAilleursSiChange = [&]() {
        if (!dit && avertir && !CheminFichierOuvert.isEmpty()) {
            const platform::ResultatEcritureFichier change = dossierDuDocumentChange(CheminFichierOuvert);
            const bool refuse = change.echec == platform::EchecEcriture::DossierChange ||
                                change.echec == platform::EchecEcriture::FichierChange ||
                                change.echec == platform::EchecEcriture::LienRefuse;
            if (!change.ok() && refuse) {
                noterEmplacementChange();
                avertir(change.echec == platform::EchecEcriture::LienRefuse
                            ? MessageEchecEcriture(change, QFileInfo(CheminFichierOuvert).fileName())
                            : change.cause);
                dit = true;
            }
        }
        return choisir(nomPropose, nomType);
    };
    QString cible = enregistrerSous || ailleurs ? QString() : fichierEnregistrementDirect(typeFichier);
    bool direct = !cible.isEmpty();
    if (cible.isEmpty())
        cible = choisirAilleursSiChange();
    if (cible.isEmpty())
        return res;
    // A link that another user put under the document's name is refused
    // before anything is asked about the file it leads to (the question
    // would name the document, and offer to replace a file of the user's
    // own).
    if (const platform::ResultatEcritureFichier l = platform::verifierLiens(cible);
        l.echec == platform::EchecEcriture::LienRefuse) {
        res.issue = IssueEnregistrement::Refuse;
        res.message = MessageEchecEcriture(l, QFileInfo(cible).fileName());
        return res;
    }
    // Another program wrote the file since it was read or saved here.
    if (modifieParAilleurs(cible)) {
        const ChoixRemplacement choix =
            demanderRemplacement ? demanderRemplacement(QFileInfo(cible).fileName()) : ChoixRemplacement::Annuler;
        if (choix == ChoixRemplacement::Annuler)
            return res;
        if (choix == ChoixRemplacement::AutreNom) {
            cible = choisirAilleursSiChange();
            direct = false;
            if (cible.isEmpty())
                return res;
        }
    }

    // The document's own file, or the folder the dialog returned: checked
    // again on the very descriptors the save writes through, so that a
    // folder or a file swapped meanwhile is caught too. A save through the
    // dialog into the document's folder goes only into that folder as
    // recorded, never by its path alone into whatever took its name.
    platform::EmplacementFichier choix;
    const auto ecrireVers = [&](const QString& c, bool d) {
        return EcrireDocument(c, typeFichier, page, d ? emplacementRetenu(c) : emplacementDuChoix(c, choix));
    };
    ResultatEcriture e = ecrireVers(cible, direct);
    if (e.emplacementChange) {
        if (dit && avertir) {
            // Said already: the second refusal ends the command.
            res.issue = IssueEnregistrement::Refuse;
            res.message = e.message;
            return res;
        }
        if (emplacementRefuse(e.message))
            return res;
        cible = choisir(nomPropose, nomType);
        if (cible.isEmpty())
            return res;
        e = ecrireVers(cible, false);
    }
    // The puzzle is now the one of the file written.
    if (e.ecrit)
        puzzleDuFichierOuvert(typeFichier);
    // A save given up while it waited for another program is cancelled,
    // like one whose dialog was.
    res.issue = e.ecrit                ? IssueEnregistrement::Enregistre
                : e.message.isEmpty() ? IssueEnregistrement::Annule
                                      : IssueEnregistrement::Refuse;
    res.message = e.message;
    return res;
}
}
