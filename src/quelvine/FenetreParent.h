#pragma once
#include <QString>

// The mode key of the lists window, the preferences and the list routines:
// the localised name of the window they work for.
namespace Services {
inline QString FenetreParent;
}
