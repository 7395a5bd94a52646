#pragma once
// Saving the current document in the current format. The file is written
// whole into a temporary file that then replaces the target, once every byte
// has reached the disk (platform/ecriture/FichierAtomique): a failed or refused save
// leaves the previous file byte for byte as it was, leaves no temporary file,
// and keeps Services::Dirty.
#include <QString>
#include <functional>
#include "documents/DonneesDocument.h"

namespace platform {
struct ResultatEcritureFichier;
struct EmplacementFichier;
}

namespace Documents {

struct ResultatEcriture {
    bool ecrit = false;
    QString message;   // French, to show when nothing was written; empty when the user gave the save up
    bool emplacementChange = false;   // nothing written: the document's folder or file was replaced
};

// Writes the shared state as a document of the kind ("Type1" to "Type4",
// letter case ignored; written as given) to the path. On success records the
// file as the open document's (Services::CheminFichierOuvert, NomFichierOuvert)
// and clears Services::Dirty. A file there that cannot be written is refused
// with "Le fichier est verrouillé !"; a symbolic link that another user may
// have planted in a shared folder is not followed, and the message names it
// and where it leads; any other failure says its cause in French (disk full,
// access refused, read-only disk, missing folder, file too large). With
// `attendu` (the document's folder and file, EmpreinteFichier.h), the bytes go
// only there: where the path now leads to another folder or file, nothing is
// written and the message says what changed (emplacementChange). A write
// whose whole content reached its file is a success, also where the path
// was changed meanwhile; the file is recorded as the one written.
ResultatEcriture EcrireDocument(const QString& chemin, const QString& typeFichier, const PageEntree& page,
                                const platform::EmplacementFichier* attendu = nullptr);

// What a failed write was writing, which its message names: a document
// ("Le document « … » n'a pas pu être enregistré : …") or another file, the
// text export ("Le fichier « … » n'a pas pu être écrit : …").
enum class ObjetEcrit { Document, Fichier };

// The message of a failed write, naming the file and the cause; none (an
// empty text) for a write that the user gave up while it waited for another
// program (platform::EchecEcriture::Annule).
QString MessageEchecEcriture(const platform::ResultatEcritureFichier& e, const QString& nomFichier,
                             ObjetEcrit objet = ObjetEcrit::Document);

// The save dialog, as the writer uses it: offered a file name and the name
// of the document's file type ("Entree", "Quelvine", "MotCroise",
// "MotMystere"), it returns the chosen path, or an empty text when cancelled.
using ChoisirFichier = std::function<QString(const QString& nomPropose, const QString& nomType)>;

// What to do with a document's file that another program changed since this
// one read or saved it: write over it, save under another name (the save
// dialog), or save nothing.
enum class ChoixRemplacement { Remplacer, AutreNom, Annuler };
// The question, offered the file's name.
using DemanderRemplacement = std::function<ChoixRemplacement(const QString& nomFichier)>;
// Tells the user something before the save goes on (a message box).
using Avertir = std::function<void(const QString& message)>;

enum class IssueEnregistrement {
    Enregistre,   // the file is written
    Annule,       // the dialog was cancelled, or the wait for another program's lock: nothing changed
    Refuse,       // nothing written; `message` says why
};
struct ResultatEnregistrement {
    IssueEnregistrement issue = IssueEnregistrement::Annule;
    QString message;
    bool enregistre() const { return issue == IssueEnregistrement::Enregistre; }
};

} // namespace Documents

namespace Services {
// Save and Save As of a document of the kind. With enregistrerSous, or for a
// document without a name, the dialog proposes the document's name (or
// "Sans titre") followed by the kind's extension. A plain Save of a named
// document rewrites its file when that file still exists, its path ends in
// the kind's extension (letter case ignored) and, for a puzzle, the puzzle
// window's puzzle is the one that file holds (Documents::
// fichierEnregistrementDirect); otherwise the dialog opens, proposing the
// document's name, and the file there is left alone. After a save, the
// puzzle of that kind is the written file's. A path through a symbolic link
// that another user may have planted (platform/ecriture/LiensFichier.h) is refused
// before anything is asked, nothing written. When the file
// to write is the one last read or saved and another program changed it
// since (Documents::modifieParAilleurs), `demanderRemplacement` decides; without
// it nothing is written. A plain Save of a document read from a file or
// written to one goes back only into that folder and over that file, known
// by identity (Documents::emplacementChange), or into what is taken for
// them: a folder or a file put under the same names by the user herself or
// by their recorded owner (a second run, an editor, mv, a remount) is the
// document seen again, saved as a file changed in place (the question where
// its bytes differ). Where the path now leads to anything else (another
// user's, the super-user's included, a hard link, a link put there since),
// nothing is written there, `avertir` says what changed and the save dialog
// is offered instead (which opens on the user's own documents folder,
// Documents::dossierDeDepart); without `avertir` the save is refused with
// that message. Before any save dialog of a document whose folder is no
// longer hers, `avertir` says what changed. A file chosen in the dialog in
// the document's folder is written only into that folder as recorded
// (Documents::emplacementDuChoix), one chosen elsewhere into the folder the
// path led to when the dialog returned; a folder found replaced then is told
// and the dialog offered once more (on her documents folder). After a save
// the caller sets the word-entry window's title to Services::NomFichierOuvert
// and disables "FichierEnregistrer" and "FichierEnregistrersous"; after a
// refusal it shows the message.
Documents::ResultatEnregistrement EnregistrerFichierQuVi(const QString& typeFichier, bool enregistrerSous,
                                                         const Documents::PageEntree& page,
                                                         const Documents::ChoisirFichier& choisir,
                                                         const Documents::DemanderRemplacement& demanderRemplacement = {},
                                                         const Documents::Avertir& avertir = {});
}
