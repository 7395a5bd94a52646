#pragma once
// The symbolic links on the way to a file that a save writes.
//
// A link leads a save to the file it names: a user's own link keeps working.
// But in a folder that other users may write (its mode gives its group or
// everybody write permission; an access list that lets anyone but the owner
// write shows there too, its mask being the mode's group bits), anyone of
// them may put a link under the name of a colleague's document, leading to
// a file of that colleague's own (her shell's start-up file, her thesis):
// her next save would make or overwrite that file, as her. In such a folder
// a link is followed only when it belongs to the user who saves or to the
// folder's owner, the rule the system applies in sticky folders when
// fs.protected_symlinks is set, applied here to every such folder whatever
// that setting says. Each link of the way is judged in the folder where it
// stands: the document's own name, each link of a chain, and a folder of
// the path that is a link. Any other link makes the save fail before
// anything is written anywhere (LienRefuse), with a French cause that names
// the link and where it leads.
#include <QByteArray>
#include <QString>
#include "platform/FichierAtomique.h"

namespace platform {

// Where a save of the absolute path `cible` writes: where its links lead
// (the file itself, or, where it does not exist yet, the name to make in a
// folder that exists), given back in `cible` (unchanged where the path holds
// no link). On failure nothing is changed and the result says why:
// LienRefuse for a link that is not followed; Systeme for links going round
// (ELOOP), for a folder of the way that is a file (ENOTDIR) or that does not
// exist (ENOENT; where the last link leads into a missing folder, the cause
// names where it points).
ResultatEcritureFichier suivreLiens(QByteArray& cible);

// The failure that a save of this path would meet on its links, or success:
// for a caller that must know before it asks the user anything about the
// file the path leads to.
ResultatEcritureFichier verifierLiens(const QString& chemin);

} // namespace platform
