#pragma once
// Shared globals that the word-entry window needs and that the shared module
// does not declare yet. To move into app/Services.h.
#include <QString>
#include "app/Services.h"

namespace Services {
// The mode key: the name of the window that opened the preferences or the lists.
inline QString FenetreParent;
}
