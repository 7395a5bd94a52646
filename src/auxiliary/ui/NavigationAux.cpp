/*
 * Sends two requests, showing the word-entry window and opening an address, to their real targets
 * or to replacements. Each replacement sits in a function-local static, built at first use, and
 * counts only while it is not empty.
 */
#include "auxiliary/ui/NavigationAux.h"
#include "entry/ui/FntrEntreeMots.h"
#include <QDesktopServices>
#include <QUrl>

namespace Auxiliaire {

namespace {
std::function<bool()>& remplacante()
{
    static std::function<bool()> r;
    return r;
}
std::function<void(const QUrl&)>& ouvreur()
{
    static std::function<void(const QUrl&)> o;
    return o;
}
}

bool montrerEntreeMots()
{
    if (remplacante())
        return remplacante()();
    return FntrEntreeMots::montrer();
}

void setMontrerEntreeMots(std::function<bool()> routine)
{
    remplacante() = std::move(routine);
}

void ouvrirUrl(const QUrl& url)
{
    if (ouvreur()) {
        ouvreur()(url);
        return;
    }
    QDesktopServices::openUrl(url);
}

void setOuvrirUrl(std::function<void(const QUrl&)> routine)
{
    ouvreur() = std::move(routine);
}

}
