#include "app/ui/FenetrePrincipale.h"
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QStyle>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include "app/Services.h"
#include "app/ui/MenuFr.h"
#include "app/ui/RetourClavier.h"
#include "platform/ui/Ecrans.h"

namespace {
QPointer<FenetrePrincipale>& derniereActive()
{
    static QPointer<FenetrePrincipale> w;
    return w;
}
std::function<void()>& avantQuitter()
{
    static std::function<void()> hook;
    return hook;
}
std::function<void()>& finBoucle()
{
    static std::function<void()> fin;
    return fin;
}

// Text editing that the platform provides for Cut, Copy and Clear when no
// window handles them.
bool texteSelectionne(QWidget* w)
{
    if (auto* le = qobject_cast<QLineEdit*>(w))
        return le->hasSelectedText();
    if (auto* te = qobject_cast<QTextEdit*>(w))
        return te->textCursor().hasSelection();
    if (auto* pe = qobject_cast<QPlainTextEdit*>(w))
        return pe->textCursor().hasSelection();
    return false;
}
bool editionTexte(const QString& item, QWidget* w)
{
    const bool cut = item == QLatin1String("EditCut"), copy = item == QLatin1String("EditCopy"),
               clear = item == QLatin1String("EditClear");
    if (!cut && !copy && !clear)
        return false;
    if (auto* le = qobject_cast<QLineEdit*>(w)) {
        if (cut) le->cut();
        else if (copy) le->copy();
        else le->del();
        return true;
    }
    if (auto* te = qobject_cast<QTextEdit*>(w)) {
        if (cut) te->cut();
        else if (copy) te->copy();
        else te->textCursor().removeSelectedText();
        return true;
    }
    if (auto* pe = qobject_cast<QPlainTextEdit*>(w)) {
        if (cut) pe->cut();
        else if (copy) pe->copy();
        else pe->textCursor().removeSelectedText();
        return true;
    }
    return false;
}

// Shortcuts of the items a window handles go to that window's handler, with
// the enabling pass first, before any text field can take them for its own
// editing (the word-entry window's undo and paste commands, for instance).
// The override is accepted so that the key press arrives here, and the key
// press is dispatched and consumed; other shortcuts follow Qt's usual route.
class FiltreRaccourcis : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
            return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget)
            return false;
        auto* k = static_cast<QKeyEvent*>(event);
        if (!(k->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)))
            return false;
        auto* w = qobject_cast<FenetrePrincipale*>(widget->window());
        if (!w)
            return false;
        const QKeySequence seq(k->keyCombination());
        for (const auto& item : Menu_Fr::items()) {
            if (item.shortcut.isEmpty() || !item.visible || item.shortcut.matches(seq) != QKeySequence::ExactMatch ||
                !w->hasMenuHandler(item.name))
                continue;
            if (event->type() == QEvent::ShortcutOverride) {
                event->accept();
                return true;
            }
            w->chooseMenu(item.name);
            return true;
        }
        if (event->type() == QEvent::ShortcutOverride)
            w->updateMenus();
        return false;
    }
};
// Keeps the content of a scrolling area as large as the area's view, never
// below the content's minimum size. The content's own size stays its own
// otherwise (a resize of the content alone is kept until the view changes).
class AjustementContenu : public QObject {
public:
    explicit AjustementContenu(QScrollArea* zone) : QObject(zone), zone_(zone)
    {
        zone->viewport()->installEventFilter(this);
    }
    bool eventFilter(QObject* objet, QEvent* event) override
    {
        if (event->type() == QEvent::Resize && objet == zone_->viewport()) {
            if (QWidget* contenu = zone_->widget())
                contenu->resize(zone_->viewport()->size().expandedTo(contenu->minimumSize()));
        }
        return false;
    }

private:
    QScrollArea* zone_;
};
} // namespace

FenetrePrincipale::FenetrePrincipale(QSize designSize, QWidget* parent) : QMainWindow(parent)
{
    static FiltreRaccourcis* filtre = [] {
        auto* f = new FiltreRaccourcis;
        qApp->installEventFilter(f);
        return f;
    }();
    Q_UNUSED(filtre);
    // A dialog of any window that goes away gives the keyboard back to its
    // window, keys typed meanwhile included.
    Services::installerRetourClavier();
    setAttribute(Qt::WA_DeleteOnClose);
    // The content lies in a scrolling area without a frame of its own: it
    // fills the area, never below its minimum size; its scroll bars show
    // only when the window is smaller than that, and the focus moving with
    // Tab brings the control into view. The area itself takes no focus, so the keyboard order of the
    // controls stays as it is.
    contenu_ = new QWidget;
    defilement_ = new QScrollArea(this);
    defilement_->setObjectName(QStringLiteral("defilement"));
    defilement_->setFrameShape(QFrame::NoFrame);
    defilement_->setFocusPolicy(Qt::NoFocus);
    defilement_->setWidget(contenu_);
    new AjustementContenu(defilement_);
    setCentralWidget(defilement_);
    contenu_->resize(designSize);
    designSize_ = designSize;
    layout_ = new AnchoredLayout(contenu_, designSize);
    buildMenuBar();
    redimensionnerContenu(designSize.width(), designSize.height());
}

FenetrePrincipale::~FenetrePrincipale() = default;

void FenetrePrincipale::buildMenuBar()
{
    QMenuBar* bar = menuBar();
    QHash<QString, QMenu*> menus;
    for (const auto& item : Menu_Fr::items()) {
        using K = Menu_Fr::Item::Kind;
        if (item.kind == K::Menu) {
            QMenu* m = bar->addMenu(item.text);
            m->setObjectName(item.name);
            connect(m, &QMenu::aboutToShow, this, &FenetrePrincipale::updateMenus);
            menus.insert(item.name, m);
            elements_.insert(item.name, m->menuAction());
            continue;
        }
        QMenu* m = menus.value(item.menu);
        if (!m)
            continue;
        QAction* a = item.kind == K::Separator ? m->addSeparator() : m->addAction(item.text);
        a->setObjectName(item.name);
        a->setVisible(item.visible);
        elements_.insert(item.name, a);
        if (item.kind == K::Separator)
            continue;
        if (item.kind == K::Quit)
            a->setMenuRole(QAction::QuitRole);
        else if (item.kind == K::Preferences)
            a->setMenuRole(QAction::PreferencesRole);
        else if (item.kind == K::About)
            a->setMenuRole(QAction::AboutRole);
        else
            a->setMenuRole(QAction::NoRole);
        // Invisible items get no key: nothing reaches them.
        if (item.visible && !item.shortcut.isEmpty())
            a->setShortcut(item.shortcut);
        a->setEnabled(item.autoEnable);
        const QString name = item.name;
        connect(a, &QAction::triggered, this, [this, name] { dispatch(name); });
        actions_.insert(name, a);
    }
}

void FenetrePrincipale::AddMenuHandler(const QString& itemName, std::function<bool()> handler)
{
    handlers_.insert(itemName, std::move(handler));
}

QAction* FenetrePrincipale::menuItem(const QString& itemName) const { return actions_.value(itemName); }

QAction* FenetrePrincipale::element(const QString& name) const { return elements_.value(name); }

void FenetrePrincipale::updateMenus()
{
    QWidget* focus = QApplication::focusWidget();
    for (const auto& item : Menu_Fr::items()) {
        QAction* a = actions_.value(item.name);
        if (!a)
            continue;
        bool on = false;
        if (item.autoEnable) {
            if (handlers_.contains(item.name))
                on = true;
            else if (item.kind == Menu_Fr::Item::Kind::Quit)
                on = true;
            else if (item.name == QLatin1String("EditCut") || item.name == QLatin1String("EditCopy") ||
                     item.name == QLatin1String("EditClear"))
                on = texteSelectionne(focus);
        }
        a->setEnabled(on);
    }
    EnableMenuItems();
}

bool FenetrePrincipale::chooseMenu(const QString& itemName)
{
    updateMenus();
    QAction* a = menuItem(itemName);
    if (!a || !a->isEnabled() || !a->isVisible())
        return false;
    return dispatch(itemName);
}

bool FenetrePrincipale::dispatch(const QString& itemName)
{
    auto it = handlers_.find(itemName);
    if (it != handlers_.end() && it.value() && it.value()()) {
        // A quit that the window's own handler stopped ends here: its
        // "Annuler" does not stop the next close or command.
        if (itemName == QLatin1String("FileQuit"))
            Services::NePasQuitter = false;
        return true;
    }
    if (itemName == QLatin1String("FileQuit")) {
        // Without a handler of the window the quit is a new command: the answer
        // of an earlier save prompt does not stop it. A handler that asked its
        // own question and answered false leaves that answer for the windows'
        // cancel-close.
        if (it == handlers_.end())
            Services::NePasQuitter = false;
        quitterApplication();
        return true;
    }
    return editionTexte(itemName, QApplication::focusWidget());
}

void FenetrePrincipale::appliquerRectanglePartage()
{
    // The rectangle is the client area's (what lies inside the window
    // manager's frame): setGeometry places the client area, and tells the
    // window manager so (static gravity on X11), whether or not the window
    // has been framed yet. move() would place the frame, whose size is not
    // known before the window manager has framed the window.
    // Every size and move the placing gives the window, its new minimum's
    // included, is the program's, never stored as the user's.
    Services::PremiereOuvertureFenetre = true;
    const QRect voulu(Services::GaucheFenetre, Services::SommetFenetre, Services::LargeurFenetre,
                      Services::HauteurFenetre + hauteurBarreMenus(Services::LargeurFenetre));
    adapterTailleMinimale(voulu);
    // Where the window can stand: the shared rectangle itself when it is
    // wholly on the monitors and the window accepts its size.
    QRect cible = Ecrans::placer(this, voulu);
    // A content that scrolls up and down gets the width of the scroll bar
    // besides its own, where the monitor has it, so that it need not scroll
    // sideways too.
    if (minimumContenu_.isValid() && cible.height() - hauteurBarreMenus(cible.width()) < minimumContenu_.height()) {
        const int barre = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, defilement_);
        const int largeur = std::min(minimumContenu_.width() + barre, Ecrans::tailleDisponible(this, cible).width());
        if (cible.width() < largeur)
            cible = Ecrans::placer(this, QRect(cible.topLeft(), QSize(largeur, cible.height())));
    }
    cible.setSize(cible.size().expandedTo(minimumSize()).boundedTo(maximumSize()));
    if (geometry().topLeft() != cible.topLeft())
        placementAttendu_ = cible.topLeft();
    const QSize contenuCible(cible.width(), cible.height() - hauteurBarreMenus(cible.width()));
    if (contenuCible != QSize(Services::LargeurFenetre, Services::HauteurFenetre))
        tailleImposee_ = contenuCible;
    else
        tailleImposee_.reset();
    if (cible.topLeft() != voulu.topLeft())
        coinImpose_ = cible.topLeft();
    else
        coinImpose_.reset();
    tailleAppliquee_ = contenuCible;
    donnerTaille(contenuCible);
    setGeometry(cible);
    Services::PremiereOuvertureFenetre = false;
    // A window fitted to its monitor before the window manager has framed
    // it was fitted with a supposed frame: once the real one is known, a
    // different one fits it again (the title bar at the top of the area).
    bool cadrePropre = true;
    const QMargins cadre = Ecrans::cadre(this, &cadrePropre);
    cadreSuppose_.reset();
    if (!cadrePropre && (tailleImposee_ || coinImpose_)) {
        cadreSuppose_ = cadre;
        verificationsCadre_ = 0;
        QTimer::singleShot(50, this, &FenetrePrincipale::verifierCadre);
    }
}

void FenetrePrincipale::verifierCadre()
{
    if (!cadreSuppose_)
        return;
    bool propre = false;
    const QMargins cadre = Ecrans::cadre(this, &propre);
    if (!propre) {
        // Framed in the window manager's own time: looked at again, for a
        // few seconds at most.
        if (++verificationsCadre_ < 100)
            QTimer::singleShot(50, this, &FenetrePrincipale::verifierCadre);
        else
            cadreSuppose_.reset();
        return;
    }
    const QMargins suppose = *cadreSuppose_;
    cadreSuppose_.reset();
    // Placed again with the real frame while it stands where it was put, or
    // when the window manager fitted it to the screen in its own way
    // meanwhile (with the frame it knew and the placement did not): that
    // size was never the user's and is not kept.
    const bool ajustee = tailleContenu() != tailleAppliquee_;
    if (isVisible() && (cadre != suppose || ajustee) &&
        (tailleImposee_ || ajustee || (coinImpose_ && geometry().topLeft() == *coinImpose_)))
        appliquerRectanglePartage();
}

void FenetrePrincipale::enregistrerRectangle()
{
    // (An earlier size the program gave the window, that the window system
    // reported late, is not the user's either.)
    const QSize taille = tailleContenu();
    if (!tailleImposee() && (taille == tailleAppliquee_ || !taillesDonnees_.contains(taille))) {
        Services::LargeurFenetre = width();
        Services::HauteurFenetre = hauteurContenu();
    }
    if (!coinImpose_ || geometry().topLeft() != *coinImpose_) {
        Services::GaucheFenetre = geometry().x();
        Services::SommetFenetre = geometry().y();
    }
}

void FenetrePrincipale::adapterTailleMinimale(const QRect& client)
{
    if (!minimumContenu_.isValid())
        return;
    const int largeur = minimumContenu_.width();
    const QSize voulue(largeur, minimumContenu_.height() + hauteurBarreMenus(largeur));
    setMinimumSize(voulue.boundedTo(Ecrans::tailleDisponible(this, client)));
}

int FenetrePrincipale::hauteurBarreMenus(int largeur) const
{
    // The same height as the main window's layout gives the bar: its height
    // for the window's width (a narrow window wraps the menus onto more
    // lines), never below its smallest height.
    QMenuBar* barre = qobject_cast<QMenuBar*>(menuWidget());
    if (!barre || barre->isNativeMenuBar() || !barre->isVisibleTo(this))
        return 0;
    int h = barre->heightForWidth(qMax(largeur, barre->minimumWidth()));
    if (h < 0)
        h = barre->sizeHint().height();
    return qBound(barre->minimumSizeHint().height(), h, barre->maximumHeight());
}

void FenetrePrincipale::donnerTaille(const QSize& contenu)
{
    // A hidden window's earlier sizes have all come back from the window
    // system: only the sizes given since it was shown are kept.
    if (!isVisible())
        taillesDonnees_.clear();
    if (!taillesDonnees_.contains(contenu))
        taillesDonnees_.append(contenu);
}

void FenetrePrincipale::redimensionnerContenu(int largeur, int hauteur)
{
    resize(largeur, hauteur + hauteurBarreMenus(largeur));
}

void FenetrePrincipale::reserverBarreDuBas(int debut)
{
    if (barreBas_ || debut <= 0 || debut >= designSize_.height())
        return;
    debutBas_ = debut;
    hauteurBas_ = designSize_.height() - debut;
    // The scrolling area above, the bar below at its own height: the window
    // keeps the bar whole and gives the rest to the area.
    auto* centre = new QWidget;
    auto* pile = new QVBoxLayout(centre);
    pile->setContentsMargins(0, 0, 0, 0);
    pile->setSpacing(0);
    takeCentralWidget();
    pile->addWidget(defilement_, 1);
    barreBas_ = new QWidget(centre);
    barreBas_->setObjectName(QStringLiteral("barreDuBas"));
    barreBas_->setFixedHeight(hauteurBas_);
    pile->addWidget(barreBas_);
    setCentralWidget(centre);
    // The scrolling content is what lies above the bar.
    delete layout_;
    contenu_->resize(designSize_.width(), debut);
    layout_ = new AnchoredLayout(contenu_, QSize(designSize_.width(), debut));
    layoutBas_ = new AnchoredLayout(barreBas_, QSize(designSize_.width(), hauteurBas_));
    if (minimumContenu_.isValid())
        contenu_->setMinimumSize(minimumContenu_.width(), std::max(0, minimumContenu_.height() - hauteurBas_));
}

void FenetrePrincipale::placeEnBas(QWidget* control, int x, int y, int w, int h, int locks)
{
    if (!layoutBas_) {
        place(control, x, y, w, h, locks);
        return;
    }
    // A control moved to another parent is hidden until it is shown again.
    const bool cache = control->isHidden();
    control->setParent(barreBas_);
    if (!cache)
        control->show();
    layoutBas_->place(control, x, y - debutBas_, w, h, locks);
}

void FenetrePrincipale::fixerTailleMinimale(int largeur, int hauteur)
{
    contenu_->setMinimumSize(largeur, std::max(0, hauteur - hauteurBas_));
    minimumContenu_ = QSize(largeur, hauteur);
    // The bar is at its tallest in the narrowest window.
    adapterTailleMinimale(geometry());
}

FenetrePrincipale* FenetrePrincipale::active()
{
    if (auto* w = qobject_cast<FenetrePrincipale*>(QApplication::activeWindow()))
        return w;
    return derniereActive().data();
}

void FenetrePrincipale::closeEvent(QCloseEvent* event)
{
    if (!closingForQuit_) {
        // Closed by the user from the window manager (close box, Alt+F4): a
        // command of its own, which an "Annuler" answered earlier does not
        // stop, and which never drops unsaved work without asking.
        const bool parLUtilisateur = event->spontaneous();
        if (parLUtilisateur)
            Services::NePasQuitter = false;
        if ((parLUtilisateur && !DemanderAvantFermer()) || CancelClose(false)) {
            // The refusal ends with this close: the next one is asked anew.
            Services::NePasQuitter = false;
            event->ignore();
            return;
        }
    }
    Close();
    setProperty(kProprieteFermee, true);
    event->accept();
}

void FenetrePrincipale::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    // Until the window system shows the window where the shared rectangle put
    // it, its moves are the window manager's placing it (mapping, framing, a
    // first position of its own), never the user's: they are not stored.
    const QPoint coin = geometry().topLeft();
    if (placementAttendu_) {
        if (event->spontaneous() && coin == *placementAttendu_)
            placementAttendu_.reset();
    } else if (coinImpose_ && coin == *coinImpose_) {
        // Still where the window had to stand in place of the shared corner.
    } else if (!Services::PremiereOuvertureFenetre && isVisible()) {
        coinImpose_.reset();
        Services::GaucheFenetre = coin.x();
        Services::SommetFenetre = coin.y();
    }
    Moved();
}

void FenetrePrincipale::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    // A size the window took because it could not take the shared one is not
    // the user's: it is not stored. Nor is a size the program gave the window
    // itself: the window system reports each size asked of it in turn, an
    // earlier one sometimes after the window was placed again. Any other size
    // is the user's, and is stored; the sizes reported after it are all newer
    // than the program's.
    if (!Services::PremiereOuvertureFenetre && isVisible() && !tailleImposee() &&
        !taillesDonnees_.contains(tailleContenu())) {
        tailleImposee_.reset();
        taillesDonnees_.clear();
        Services::LargeurFenetre = width();
        Services::HauteurFenetre = hauteurContenu();
        // The user sizes the window from where it stands on the screen (the
        // window manager is done placing it): a window that had to stand
        // elsewhere than the shared corner (fitted to a small screen) keeps
        // that corner as the user's from now on, so that neither its next
        // activation nor the next window moves it back to a corner that the
        // user never saw it at.
        const QPoint coin = geometry().topLeft();
        if (event->spontaneous() && (!placementAttendu_ || coin == *placementAttendu_)) {
            placementAttendu_.reset();
            coinImpose_.reset();
            Services::GaucheFenetre = coin.x();
            Services::SommetFenetre = coin.y();
        }
    }
    Resized();
}

void FenetrePrincipale::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange) {
        // Active where it was put: the window manager is done placing it.
        if (isActiveWindow() && placementAttendu_ && geometry().topLeft() == *placementAttendu_)
            placementAttendu_.reset();
        if (isActiveWindow()) {
            derniereActive() = this;
            Activate();
        } else {
            Deactivate();
        }
    }
}

bool FenetrePrincipale::event(QEvent* event)
{
    if (event->type() == QEvent::Show)
        derniereActive() = this;
    return QMainWindow::event(event);
}

void setAvantQuitter(std::function<void()> hook) { avantQuitter() = std::move(hook); }

void setFinBoucle(std::function<void()> fin) { finBoucle() = std::move(fin); }

bool quitterApplication()
{
    QList<FenetrePrincipale*> fenetres;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<FenetrePrincipale*>(w))
            fenetres << f;
    for (FenetrePrincipale* f : fenetres)
        if (f->CancelClose(true)) {
            // The quit is over: its "Annuler" stops nothing more.
            Services::NePasQuitter = false;
            return false;
        }
    for (FenetrePrincipale* f : fenetres) {
        f->closingForQuit_ = true;
        f->close();
    }
    if (avantQuitter())
        avantQuitter()();
    if (finBoucle())
        finBoucle()();
    else
        QCoreApplication::quit();
    return true;
}
