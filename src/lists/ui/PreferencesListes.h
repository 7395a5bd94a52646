#pragma once
// The one place where the lists window reaches the preferences dialog
// ("Préférences..." of its menu bar).
#include <functional>

namespace PreferencesListes {
// Shows the preferences dialog (its single instance).
void afficher();
// Replaces what afficher() does (tests; the application until the
// preferences dialog is part of it).
void definir(std::function<void()> affichage);
}
