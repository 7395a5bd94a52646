/*
 * Links the preferences dialog to the open windows through a list of registered handlers, looked
 * up by mode key. A second piece of state is the order in which top-level windows were last shown
 * or activated, kept by an event filter on the application object. appliquerAuxFenetres() uses
 * both: the key selects the handlers to run, and under the lists key the window order finds the
 * puzzle window behind. It reads the live fonts, so the staged ones must have been copied before
 * it is called.
 */
#include "preferences/ui/AppliquerPreferences.h"
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QList>
#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <utility>
#include "app/Services.h"
#include "app/ui/CentrerFenetre.h"
#include "lists/Listes.h"
#include "platform/Polices.h"
#include "lists/ui/FntrListes.h"
#include "preferences/PreferencesDialogue.h"
#include "preferences/ui/FntrPreferences.h"

namespace AppliquerPreferences {
namespace {

struct Inscription {
    QString cle;
    Fenetre fenetre;
};

QList<Inscription>& inscriptions()
{
    // Built on first use, so a registration made during static initialisation already finds the
    // list ready.
    static QList<Inscription> liste;
    return liste;
}

bool vide(const Fenetre& f) { return !f.choisirPoliceGrille && !f.choisirPoliceListe && !f.rafraichir; }

// Top-level windows, the one shown or activated last first. The platform
// gives no stacking order of its own, so the order is followed here.
class SuiviFenetres : public QObject {
public:
    QList<QPointer<QWidget>> ordre;

protected:
    bool eventFilter(QObject* objet, QEvent* event) override
    {
        const QEvent::Type t = event->type();
        if ((t == QEvent::Show || t == QEvent::WindowActivate) && objet->isWidgetType()) {
            auto* w = static_cast<QWidget*>(objet);
            // Child widgets get Show events too; only windows of the counted types move to the
            // front, so a menu or tooltip shifts no position.
            if (w->isWindow() && compte(w))
                devant(w);
        }
        // Returning false lets the event go on to its receiver; this filter only watches.
        return false;
    }

public:
    static bool compte(const QWidget* w)
    {
        const Qt::WindowType type = w->windowType();
        return type == Qt::Window || type == Qt::Dialog || type == Qt::Sheet || type == Qt::Drawer;
    }
    void devant(QWidget* w)
    {
        // Removes the earlier entry of w and the entries of destroyed windows in one pass, so that
        // a window stands in the list once.
        ordre.erase(std::remove_if(ordre.begin(), ordre.end(),
                                   [w](const QPointer<QWidget>& p) { return p.isNull() || p.data() == w; }),
                    ordre.end());
        ordre.prepend(w);
    }
};

SuiviFenetres* suivi()
{
    // The application object owns the follower; the QPointer turns null when that owner is
    // destroyed, so no later call uses a dead object.
    static QPointer<SuiviFenetres> s;
    if (s.isNull() && QCoreApplication::instance()) {
        s = new SuiviFenetres;
        s->setParent(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(s);
    }
    return s.data();
}

}  // namespace
}  // namespace AppliquerPreferences

namespace {
void suivreAuDemarrage() { AppliquerPreferences::suivreOrdreFenetres(); }
}  // namespace
// Follow the windows from the moment the application object exists, so that
// the order is known before the preferences are first opened.
Q_COREAPP_STARTUP_FUNCTION(suivreAuDemarrage)

namespace AppliquerPreferences {

void definirFenetre(const QString& cleMode, Fenetre f)
{
    QList<Inscription>& liste = inscriptions();
    liste.erase(std::remove_if(liste.begin(), liste.end(),
                               [&](const Inscription& i) { return Preferences::memeNom(i.cle, cleMode); }),
                liste.end());
    if (!vide(f))
        liste.append({cleMode, std::move(f)});
}

void definirRafraichissement(const QString& cleMode, std::function<void()> rafraichir)
{
    Fenetre f;
    // Copied, because definirFenetre() erases the entry that this pointer refers to.
    if (const Fenetre* existante = fenetre(cleMode))
        f = *existante;
    f.rafraichir = std::move(rafraichir);
    definirFenetre(cleMode, std::move(f));
}

// The pointer leads into the list, so a later registration or removal may leave it dangling; copy
// a handler before running it.
const Fenetre* fenetre(const QString& cleMode)
{
    for (const Inscription& i : inscriptions())
        if (Preferences::memeNom(i.cle, cleMode))
            return &i.fenetre;
    return nullptr;
}

void oublierFenetres() { inscriptions().clear(); }

void suivreOrdreFenetres() { suivi(); }

QWidget* fenetreALaPosition(int position)
{
    SuiviFenetres* s = suivi();
    if (!s || position < 0)
        return nullptr;
    int n = 0;
    for (const QPointer<QWidget>& p : s->ordre) {
        // Skipped windows take no number: with a hidden window between two visible ones, the
        // second visible one is still at position 1.
        if (p.isNull() || !p->isVisible() || !SuiviFenetres::compte(p.data()))
            continue;
        if (n == position)
            return p.data();
        ++n;
    }
    return nullptr;
}

void appliquerAuxFenetres(bool& changerPoliceGrille)
{
    using Preferences::Cible;
    // Copies: a handler run below may register or remove a window.
    const QString cle = Services::FenetreParent;
    const Cible cible = Preferences::cibleDe(cle);
    const QStringList polices = Listes::policesInstallees();

    switch (cible) {
    case Cible::Quelvine:
    case Cible::MotsCroises:
    case Cible::MotMystere:
        if (const Fenetre* f = fenetre(cle)) {
            const Fenetre copie = *f;
            Preferences::parcourirPolices(polices, Services::PoliceGrille, Services::PoliceTexte,
                                          copie.choisirPoliceGrille, copie.choisirPoliceListe);
        }
        break;
    case Cible::Listes:
        if (FntrListes::exists())
            FntrListes::instance()->selectionnerPoliceVive();
        if (changerPoliceGrille) {
            // Cleared before the search, so the request is spent even when no puzzle window is
            // found.
            changerPoliceGrille = false;
            // The window behind the lists window, recognised by its title:
            // as a rule the puzzle window the lists were opened from.
            const int j = Polices::indexFamille(polices, Services::PoliceGrille);
            // With the preferences dialog in front at 0 and the lists window at 1, position 2 is
            // the window behind them. An uninstalled grid font (j = -1) skips the search.
            const QWidget* derriere = j >= 0 ? fenetreALaPosition(2) : nullptr;
            const Cible puzzle = derriere ? Preferences::ciblePuzzleDuTitre(derriere->windowTitle()) : Cible::Aucune;
            if (puzzle != Cible::Aucune) {
                if (const Fenetre* f = fenetre(Preferences::cleDe(puzzle)); f && f->choisirPoliceGrille) {
                    const auto choisir = f->choisirPoliceGrille;
                    choisir(j);
                }
            }
        }
        break;
    case Cible::Aucune:
        break;
    }

    // Looked up afresh, because the font handlers run above may have changed the registrations.
    if (const Fenetre* f = fenetre(cle); f && f->rafraichir) {
        const auto rafraichir = f->rafraichir;
        rafraichir();
    }
}

}  // namespace AppliquerPreferences

void afficherPreferences()
{
    Services::MontrerDialogue(FntrPreferences::instance());
}

void afficherPreferences(const QString& cleMode)
{
    // Set before the dialog appears, since applying reads the key from the shared state.
    Services::FenetreParent = cleMode;
    afficherPreferences();
}
