#pragma once
// What a save of a path would meet there before it writes anything, judged
// without opening the file: for a caller that proposes or accepts a name for
// the writer (the printer dialog's file) and must never open, make or empty
// anything itself.
#include <QString>
#include "platform/FichierAtomique.h"

namespace platform {

// The failure that a save of this path (platform::ecrireFichierAtomique)
// would meet before writing anything, or success. Its links are judged as
// the save judges them (platform/LiensFichier.h): LienRefuse for a link that
// is not followed; then what is where they lead: nothing (success where its
// folder exists; Systeme "le dossier n'existe pas" where it does not), a
// regular file (success), or anything else, a folder, a FIFO, a device, a
// socket (PasUnFichier, with its French cause). Nothing is opened, made or
// changed.
ResultatEcritureFichier verifierCible(const QString& chemin);

} // namespace platform
