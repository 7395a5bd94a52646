#include "lists/ui/PreferencesListes.h"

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
    if (affichage())
        affichage()();
}

void definir(std::function<void()> f) { affichage() = std::move(f); }
}  // namespace PreferencesListes
