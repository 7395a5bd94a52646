#pragma once
// What a file is to the users of a shared folder, besides its bytes: its
// owner, group and mode, its access list (POSIX ACL) and the extended
// attributes that users give it (user.*). The writer's new file of a save
// takes them from the document it replaces, so that a save opens the
// document to nobody it was shut to and shuts it to nobody it was open to;
// a new document takes what the system gives any new file in its folder.
#include <sys/types.h>
#include <sys/stat.h>
#include "platform/ecriture/DossierEnregistrement.h"

namespace platform {

// The process's umask, read where the system shows it without changing it
// (another thread may be making a file meanwhile).
mode_t umaskDuProcessus();

// The new file of a save, open at `fd`, named and still open to its maker
// alone (0600 or narrower, with no access list beyond that), takes the
// identity of the document that the walk of its path found in `dossier`
// (the state it saw, read through the descriptor it holds): first its user.*
// attributes, then its owner and group, then its access list, then its
// mode. The file is never more open than the document on the way, nor open
// to anyone before it carries the document's list. The errno of the step
// that the system refused (every change's result is checked) where the file
// cannot carry it all (an ordinary user may not give a file to another
// user, nor to a group he is not in; a set-group-ID bit goes when the group
// is not his; a file system may refuse the list or the attributes): the
// document must then be written in place. 0 once it carries it all.
//
// Where nothing had the document's name, the file is a new document of the
// folder: where the folder has a default access list, it gets what the
// system gives a file made there with mode 0666 (the default list, its mask
// cut to 0666, no umask); elsewhere the usual mode, 0666 less the umask. The
// errno of a refusal: the new document cannot be written as any other
// program would make it.
int porterIdentite(int fd, const DossierEnregistrement& dossier);

} // namespace platform
