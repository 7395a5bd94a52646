#include "lists/ui/PreferencesListes.h"
#include "preferences/ui/AppliquerPreferences.h"

namespace PreferencesListes {
namespace {
std::function<void()>& affichage()
{
    static std::function<void()> f;
    return f;
}
}  // namespace

void afficher()
{
    // A replacement (tests) takes the place of the dialog.
    if (affichage())
        affichage()();
    else
        afficherPreferences();
}

void definir(std::function<void()> f) { affichage() = std::move(f); }
}  // namespace PreferencesListes
