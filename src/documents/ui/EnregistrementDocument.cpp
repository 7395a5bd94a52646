#include "documents/ui/EnregistrementDocument.h"
#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include "app/Services.h"
#include "app/Textes.h"
#include "app/ui/FenetrePrincipale.h"
#include "documents/EcritureDocument.h"
#include "documents/ExportQuelvine.h"
#include "documents/InviteEnregistrement.h"
#include "documents/TypesFichiers.h"
#include "documents/ui/CaracteresPerdus.h"
#include "documents/ui/DialoguesFichiers.h"
#include "documents/ui/DocumentEnCours.h"
#include "entry/ui/FntrEntreeMots.h"
#include "platform/ecriture/LiensFichier.h"
#include "platform/ui/Dialogs.h"

namespace Documents {

namespace {

// The dialog filter of a file type, by its name; only the first (current)
// extension when `courante`.
QList<Dialogs::TypeFichier> filtreDuType(const QString& nomType, bool courante)
{
    QList<Dialogs::TypeFichier> types;
    if (const FileTypes::TypeFichier* t = FileTypes::ParNom(nomType)) {
        QStringList extensions = t->extensions;
        if (courante && !extensions.isEmpty())
            extensions = QStringList{extensions.first()};
        types << Dialogs::TypeFichier{t->libelle, extensions};
    }
    return types;
}

// The document's folder is gone (a USB stick pulled out, a folder renamed):
// the save dialog cannot open there and opens elsewhere, while the windows
// still name the document. The user is told first, so that she never
// believes her work went back where it was.
void signalerDossierDisparu(QWidget* parent)
{
    const QString dossier = dossierDocumentDisparu();
    if (dossier.isEmpty())
        return;
    Dialogs::avertissement(QStringLiteral("Le dossier « %1 » du document « %2 » n'existe plus (un support retiré, un "
                                          "dossier renommé ou supprimé). Choisissez où enregistrer le fichier.")
                               .arg(dossier, Services::NomFichierOuvert),
                           parent);
}

// The save dialog of a document or of the text export. A name that does not
// end in the kind's extension would give a file that the open commands do not
// take for one of the kind: it gets the extension, also when it holds full
// stops of its own ("Grille du 12.03.2024"), and an existing file of the name
// so made is replaced only when the user agrees. The dialog opens where the
// user's documents are (the current document's folder first), so that the
// proposed name is the document's own file; where that folder is gone, the
// user is told before it opens elsewhere.
QString choisirFichierAvecExtension(const QString& titre, const QString& nomPropose,
                                    const QList<Dialogs::TypeFichier>& filtre, const QString& extension,
                                    QWidget* parent)
{
    signalerDossierDisparu(parent);
    const QString choisi = Dialogs::enregistrerFichier(titre, nomPropose, filtre, parent, dossierDeDepart());
    if (choisi.isEmpty())
        return QString();
    const QString chemin = FileTypes::AvecExtension(choisi, extension);
    if (chemin != choisi) {
        // Only a file that the save would replace is asked about: a link that
        // another user planted under the name, or anything the writer refuses,
        // goes on to the save, which says why it cannot write there.
        const QFileInfo info(chemin);
        if (info.exists() && platform::verifierCible(chemin).ok()) {
            const int r = Dialogs::question(
                QStringLiteral("Le fichier « %1 » existe déjà. Voulez-vous le remplacer ?").arg(info.fileName()),
                {Services::TxtOui(), Services::TxtNon()}, parent);
            if (r != 0)
                return QString();
        }
    }
    return chemin;
}

// The file of the document was changed by another program since it was read
// or saved here: the user chooses. The question closed means "Annuler".
ChoixRemplacement demanderRemplacement(const QString& nomFichier, QWidget* parent)
{
    const int r = Dialogs::question(
        QStringLiteral("Le fichier « %1 » a été modifié par un autre programme depuis qu'il a été ouvert ou "
                       "enregistré ici. Voulez-vous le remplacer par ce document ?")
            .arg(nomFichier),
        {QStringLiteral("Remplacer"), QStringLiteral("Enregistrer sous un autre nom"), Services::TxtAnnuler()},
        parent, Dialogs::Icone::Attention);
    if (r == 0)
        return ChoixRemplacement::Remplacer;
    if (r == 1)
        return ChoixRemplacement::AutreNom;
    return ChoixRemplacement::Annuler;
}

// What the windows show once a document is saved.
void apresEnregistrement()
{
    // Every document carries the word list: none of it is left unsaved.
    Services::ListeNonEnregistree = false;
    if (FntrEntreeMots::exists())
        FntrEntreeMots::instance()->setWindowTitle(Services::NomFichierOuvert);
    // The puzzle windows name the file that their next plain Save writes.
    titrerFenetresPuzzle();
    const QWidgetList fenetres = QApplication::topLevelWidgets();
    for (QWidget* w : fenetres) {
        auto* f = qobject_cast<FenetrePrincipale*>(w);
        if (!f)
            continue;
        for (const char* nom : {"FichierEnregistrer", "FichierEnregistrersous"})
            if (QAction* a = f->menuItem(QString::fromLatin1(nom)))
                a->setEnabled(false);
    }
}

} // namespace

PageEntree pageEntreeCourante()
{
    PageEntree page;
    if (!FntrEntreeMots::exists())
        return page;
    const FntrEntreeMots* w = FntrEntreeMots::instance();
    page.texte = w->texteAEnregistrer();
    page.tri = TriMots::Aucun;
    const std::pair<const BoutonRadio*, TriMots> boutons[] = {{w->BtnAlpha, TriMots::Alpha},
                                                             {w->BtnAlphaInv, TriMots::AlphaInv},
                                                             {w->BtnHasard, TriMots::Hasard},
                                                             {w->BtnLong, TriMots::Long},
                                                             {w->BtnLongInv, TriMots::LongInv}};
    for (const auto& [bouton, tri] : boutons)
        if (bouton->isChecked())
            page.tri = tri;
    return page;
}

bool enregistrerDocument(const QString& typeFichier, bool sousNom, QWidget* parent)
{
    if (!accepterCaracteresPerdus(typeFichier, parent))
        return false;
    const QString extension = ExtensionDuGenre(GenreDuType(typeFichier));
    const ResultatEnregistrement r = Services::EnregistrerFichierQuVi(
        typeFichier, sousNom, pageEntreeCourante(),
        [parent, extension](const QString& nomPropose, const QString& nomType) {
            return choisirFichierAvecExtension(Dialogs::titreEnregistrer(), nomPropose, filtreDuType(nomType, true),
                                               extension, parent);
        },
        [parent](const QString& nomFichier) { return demanderRemplacement(nomFichier, parent); },
        [parent](const QString& message) { Dialogs::avertissement(message, parent); });
    if (r.enregistre()) {
        apresEnregistrement();
        return true;
    }
    if (!r.message.isEmpty())
        Dialogs::avertissement(r.message, parent);
    return false;
}

bool sauverAvantChangement(QWidget* fenetre, const QString& typeFichier)
{
    return Services::SauverAvantChangement(
        typeFichier,
        [fenetre](const QString& texte, const QStringList& boutons) { return Dialogs::question(texte, boutons, fenetre); },
        [fenetre](const QString& type) { return enregistrerDocument(type, true, fenetre); });
}

bool demanderAvantFermer(QWidget* fenetre, const QString& typeFichier)
{
    return Services::DemanderAvantFermer([fenetre, &typeFichier] { return sauverAvantChangement(fenetre, typeFichier); });
}

bool exporterQuelvine(QWidget* parent)
{
    const ResultatEcriture r = Services::ExportQuelvine([parent](const QString& nomPropose, const QString& nomType) {
        return choisirFichierAvecExtension(QStringLiteral("Exporter"), nomPropose, filtreDuType(nomType, false),
                                           ExtensionExport(), parent);
    });
    if (!r.ecrit && !r.message.isEmpty())
        Dialogs::avertissement(r.message, parent);
    return r.ecrit;
}

} // namespace Documents
