#pragma once
// The mode key of the shared routines: the localised name of the window for
// which the list routines, the lists window and the preferences work
// ("Quelvine", "Mots croisés", "Mot mystère", "Listes", "Quelvine / Jeu",
// "Entrée"). Compared without regard to letter case by its readers.
//
// It belongs with the other globals of the shared state; it lives here until
// the shared module declares it.
#include <QString>

namespace Services {
inline QString FenetreParent;
}
