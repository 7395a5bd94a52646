#include "play/ui/FntrJeuQuelvine.h"
#include <QAction>
#include <algorithm>
#include <cmath>
#include <functional>
#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QToolButton>
#include "app/Aides.h"
#include "app/Services.h"
#include "app/Textes.h"
#include "app/ui/FenetrePuzzle.h"
#include "app/ui/Images.h"
#include "auxiliary/ui/Canevas.h"
#include "auxiliary/ui/FntrAPropos.h"
#include "auxiliary/ui/FntrAccueil_old.h"
#include "documents/InviteEnregistrement.h"
#include "documents/ui/ChargementDocument.h"
#include "documents/ui/DocumentEnCours.h"
#include "documents/ui/EnregistrementDocument.h"
#include "lists/Listes.h"
#include "documents/TypesFichiers.h"
#include "documents/ui/DialoguesFichiers.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ListBox.h"
#include "play/ui/NavigationJeu.h"
#include "preferences/ui/AppliquerPreferences.h"

using namespace Services;

namespace {
QFont systeme(int taille, bool gras = false)
{
    QFont f = QApplication::font();
    if (taille > 0)
        f.setPixelSize(taille);
    f.setBold(gras);
    return f;
}

// Rows of the word list at their default height.
class HauteurLigne : public QStyledItemDelegate {
public:
    HauteurLigne(int hauteur, QObject* parent) : QStyledItemDelegate(parent), hauteur_(hauteur) {}
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize s = QStyledItemDelegate::sizeHint(option, index);
        s.setHeight(hauteur_);
        return s;
    }

private:
    int hauteur_;
};

// The word list shows whole rows only: the height below the last whole row is
// kept out of the view, so that no row of a page is ever cut, whatever the
// window's height. The page size follows the rows that the view shows.
class ListeLignesEntieres : public ListBox {
public:
    ListeLignesEntieres(int hauteurLigne, QWidget* parent) : ListBox(parent), hauteurLigne_(hauteurLigne)
    {
        // The strip below the last row has the list's own background.
        setBackgroundRole(QPalette::Base);
        setAutoFillBackground(true);
    }
    int lignesVisibles() const { return Jeu::lignesParPage(hauteurUtile(), hauteurLigne_); }
    std::function<void()> changementDePage;

protected:
    void updateGeometries() override
    {
        ListBox::updateGeometries();
        const QMargins m = viewportMargins();
        const int reste = hauteurUtile() - lignesVisibles() * hauteurLigne_;
        if (m.bottom() != reste)
            setViewportMargins(m.left(), m.top(), m.right(), reste);
    }
    void resizeEvent(QResizeEvent* event) override
    {
        ListBox::resizeEvent(event);
        if (changementDePage)
            changementDePage();
    }

private:
    int hauteurUtile() const { return std::max(0, height() - 2 * frameWidth() - viewportMargins().top()); }
    int hauteurLigne_;
};

DessinGrilleQuelvine::Apparence apparenceSysteme()
{
    DessinGrilleQuelvine::Apparence a;
    const QPalette pal = QApplication::palette();
    a.sombre = pal.color(QPalette::Window).lightness() < pal.color(QPalette::WindowText).lightness();
    a.couleurTexte = pal.color(QPalette::WindowText);
    return a;
}
}  // namespace

// ---------------------------------------------------------------- canvas

CanevasJeu::CanevasJeu(FntrJeuQuelvine* fenetre, QWidget* parent) : QWidget(parent), fenetre_(fenetre)
{
    setFocusPolicy(Qt::NoFocus);
}

void CanevasJeu::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    PainterGraphics g(&p, width(), height());
    fenetre_->Canvas1_Paint(g);
}

void CanevasJeu::mousePressEvent(QMouseEvent* e)
{
    // Taking the press sends its release here, wherever the pointer then is.
    if (fenetre_->Canvas1_MouseDown(static_cast<int>(e->position().x()), static_cast<int>(e->position().y())))
        e->accept();
    else
        e->ignore();
}

void CanevasJeu::mouseReleaseEvent(QMouseEvent* e)
{
    fenetre_->Canvas1_MouseUp(static_cast<int>(std::floor(e->position().x())),
                              static_cast<int>(std::floor(e->position().y())));
}

// ---------------------------------------------------------------- entries

void FntrJeuQuelvine::jouer()
{
    Jouer = true;
    instance()->ImporterJeuRetenus();
    instance()->EtatPlacement = 2;
    FntrJeuQuelvine* w = instance();
    w->show();
    w->raise();
    w->activateWindow();
    w->Canvas1->update();
}

void FntrJeuQuelvine::reprendre()
{
    Jouer = true;
    FntrJeuQuelvine* w = instance();
    w->show();
    w->raise();
    w->activateWindow();
}

void FntrJeuQuelvine::jouerDocument()
{
    Jouer = true;
    FntrJeuQuelvine* w = instance();
    w->show();
    w->raise();
    w->activateWindow();
    instance()->ImporterJeuRetenus();
    instance()->EtatPlacement = 2;
    instance()->Canvas1->repaint();
}

void FntrJeuQuelvine::jouerAuDemarrage()
{
    Jouer = true;
    NavigationJeu::masquerEntreeMots();
    NavigationJeu::masquerQuelvine();
    // The placed words in the order of the lists, under the mode key that the
    // reader left.
    PreparerListeRetenus();
    ValiderListeMots();
    instance()->ImporterJeuRetenus();
    instance()->EtatPlacement = 2;
    // A play window left hidden earlier would leave no window on the screen:
    // the game is shown in every case.
    FntrJeuQuelvine* w = instance();
    w->show();
    w->raise();
    w->activateWindow();
    w->Canvas1->repaint();
}

void FntrJeuQuelvine::terminerPartie(bool autrePuzzle)
{
    RetourJeuPossible = false;
    if (autrePuzzle)
        NavigationJeu::fermerQuelvineCachee();
    if (!exists())
        return;
    FntrJeuQuelvine* w = instance();
    w->Timer1->stop();
    w->partie.charger({}, 0, 0);
    w->EtatPlacement = 0;
    w->StaticText1->setText(QString());
    w->StaticText2->setText(QStringLiteral("00:00"));
    w->StaticText3->setText(QStringLiteral(" "));
    w->ListeJeuRetenus->setVisible(false);
    w->ListeJeuRetenus->setEnabled(false);
    w->Canvas1->update();
}

// ---------------------------------------------------------------- window

FntrJeuQuelvine::FntrJeuQuelvine() : FenetrePrincipale(QSize(kLargeur, kHauteur))
{
    setWindowTitle(QStringLiteral("Quelvine (Jeu)"));
    fixerTailleMinimale(kLargeurMin, kHauteurMin);
    setMaximumSize(32000, 32000);
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    creerControles();

    FntrAPropos::enregistrerCommande(this, true);
    AddMenuHandler(QStringLiteral("QuelvinePreferences"), [this] { return QuelvinePreferences_Action(); });
    AddMenuHandler(QStringLiteral("FichierOuvrir"), [this] { return FichierOuvrir_Action(); });
    AddMenuHandler(QStringLiteral("FichierNouveau"), [this] { return FichierNouveau_Action(); });
    AddMenuHandler(QStringLiteral("FileQuit"), [this] { return FileQuit_Action(); });

    // Fonts applied from the preferences repaint the grid.
    AppliquerPreferences::definirRafraichissement(NomFenetre12(), [] {
        if (exists())
            instance()->Canvas1->update();
    });

    // The controls' open handlers run before the window's own.
    ouvrirControles();
    show();
}

FntrJeuQuelvine::~FntrJeuQuelvine() = default;

void FntrJeuQuelvine::creerControles()
{
    using L = AnchoredLayout;
    QWidget* c = contenu();
    auto icone = [this, c](const QImage& image, int x) {
        auto* b = new QToolButton(c);
        b->setIcon(QIcon(QPixmap::fromImage(image)));
        b->setIconSize(QSize(40, 40));
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoRaise(false);
        place(b, x, 693, 48, 48, L::Left | L::Bottom);
        return b;
    };
    auto etiquette = [c](const QString& texte, const QFont& police, Qt::Alignment alignement) {
        auto* l = new QLabel(texte, c);
        l->setTextFormat(Qt::PlainText);
        l->setFont(police);
        l->setAlignment(alignement | Qt::AlignVCenter);
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, Qt::black);
        l->setPalette(pal);
        return l;
    };

    Canvas2 = new Canevas(c);
    Canvas2->setBackdrop(Images::Logo3L1());
    Canvas2->setEnabled(false);
    place(Canvas2, 848, 693, 140, 44, L::Right | L::Bottom);

    BtnEntreeMots = icone(Images::BtnEntree2(), 20);

    Canvas1 = new CanevasJeu(this, c);
    place(Canvas1, 261, 14, 720, 672, L::Left | L::Top | L::Right | L::Bottom);

    StaticText1 = etiquette(QString(), systeme(0), Qt::AlignLeft);
    place(StaticText1, 20, 14, 229, 25, L::Left | L::Top);

    auto* liste = new ListeLignesEntieres(kHauteurLigneListe, c);
    liste->changementDePage = [this] { ListeJeuRetenus_Open(); };
    ListeJeuRetenus = liste;
    ListeJeuRetenus->setItemDelegate(new HauteurLigne(kHauteurLigneListe, ListeJeuRetenus));
    ListeJeuRetenus->setTable(&partie.liste());
    ListeJeuRetenus->setColumnWidths(QStringLiteral("0%,100%,0%,0%,0%,0%"));
    ListeJeuRetenus->setHeadingsVisible(false);
    ListeJeuRetenus->setMultipleSelection(false);
    ListeJeuRetenus->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    ListeJeuRetenus->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListeJeuRetenus->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    ListeJeuRetenus->setFont(systeme(0));
    ListeJeuRetenus->setVisible(false);
    ListeJeuRetenus->setEnabled(false);
    place(ListeJeuRetenus, 20, 51, 229, 635, L::Left | L::Top | L::Bottom);

    StaticText2 = etiquette(QStringLiteral("00:00"), systeme(16, true), Qt::AlignRight);
    {
        // The clock shows its longest time whole: it grows to the left of its
        // right edge, which lines up with the list's, short of the button.
        const QRect r = AnchoredLayout::widenedToFit(StaticText2, QStringLiteral("999:59"), QRect(192, 698, 57, 34),
                                                     80 + 48 + 6, 249);
        place(StaticText2, r.x(), r.y(), r.width(), r.height(), L::Left | L::Bottom);
    }

    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);
    Timer1->setSingleShot(false);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Action(); });
    Timer1->start();

    StaticText3 = etiquette(QStringLiteral(" "), systeme(16, true), Qt::AlignHCenter);
    place(StaticText3, 261, 698, 581, 34, L::Left | L::Right | L::Bottom);

    BtnQuelvine1 = icone(Images::BtnCache2(), 80);

    // Handlers are bound once the form's values are in place.
    connect(BtnEntreeMots, &QToolButton::clicked, this, [this] { BtnEntreeMots_Action(); });
    connect(BtnQuelvine1, &QToolButton::clicked, this, [this] { BtnQuelvine1_Action(); });
}

void FntrJeuQuelvine::ouvrirControles()
{
    BtnEntreeMots_Open();
    StaticText1_Open();
    ListeJeuRetenus_Open();
    BtnQuelvine1_Open();
}

// ---------------------------------------------------------------- window events

void FntrJeuQuelvine::Open()
{
    setWindowTitle(NomFenetre12());
    FenetreParent = NomFenetre12();
    appliquerRectanglePartage();
    Timer1->stop();
    BoutonFermeturePresse = true;
}

void FntrJeuQuelvine::Activate()
{
    FenetreParent = NomFenetre12();
    appliquerRectanglePartage();
    if (ListeJeuRetenus->listCount() > 0) {
        ListeJeuRetenus->setVisible(true);
        ListeJeuRetenus->setEnabled(true);
        ListeJeuRetenus->setFocus();
        Canvas1->update();
    }
}

bool FntrJeuQuelvine::CancelClose(bool) { return NePasQuitter; }

bool FntrJeuQuelvine::DemanderAvantFermer()
{
    // The close box leads to the start window, away from the grid being
    // played: an unsaved one is asked about first.
    return Documents::demanderAvantFermer(this, Documents::typeDocumentDeFenetre(NomFenetre12()));
}

void FntrJeuQuelvine::Close()
{
    Jouer = false;
    partie.liste().deleteAllRows();
    // The clock goes with the window.
    Timer1->stop();
    Canvas1->update();
    if (BoutonFermeturePresse)
        NavigationJeu::montrerAccueil();
}

void FntrJeuQuelvine::EnableMenuItems()
{
    for (const char* nom : {"AProposDe", "QuelvinePreferences", "FileQuit", "FichierOuvrir"})
        if (QAction* a = menuItem(QString::fromLatin1(nom)))
            a->setEnabled(true);
}

// ---------------------------------------------------------------- navigation

void FntrJeuQuelvine::BtnEntreeMots_Open() { BtnEntreeMots->setToolTip(Aides::HelpTEntree06()); }
void FntrJeuQuelvine::BtnQuelvine1_Open() { BtnQuelvine1->setToolTip(Aides::HelpTEntree07()); }

void FntrJeuQuelvine::BtnEntreeMots_Action()
{
    enregistrerRectangle();
    Jouer = false;
    hide();
    // The word entry can show this game again while words are left to find.
    // The grid stays in the hidden Quelvine window, unsaved changes and all:
    // a puzzle button of the word entry that would replace it asks first.
    RetourJeuPossible = ListeJeuRetenus->listCount() > 0;
    NavigationJeu::montrerEntreeMots();
}

void FntrJeuQuelvine::BtnQuelvine1_Action()
{
    enregistrerRectangle();
    // The Quelvine window shows the grid being played; a puzzle of another
    // kind that it would replace is asked about first.
    if (!FenetrePuzzle::avantDeMontrer(QStringLiteral("Type2"), this))
        return;
    NavigationJeu::montrerQuelvine();
    Jouer = false;
    hide();
}

// ---------------------------------------------------------------- canvas, list, clock

void FntrJeuQuelvine::Canvas1_Paint(Graphics& g)
{
    if (EtatPlacement != 2)
        return;
    dessin.grille.apparence = apparenceSysteme();
    dessin.Peindre(Canvas1->width(), Canvas1->height(), g, partie.CoordMotTrouve, partie.NbMotsTrouves, true,
                   partie.DernierMotTrouve);
}

bool FntrJeuQuelvine::Canvas1_MouseDown(int, int) { return true; }

void FntrJeuQuelvine::Canvas1_MouseUp(int x, int y)
{
    if (const std::optional<QPoint> c =
            Jeu::caseSousPointeur(x, y, LargeurCadre, HauteurCadre, LargeurCase, HauteurCase))
        AnalyserClic(c->x(), c->y());
}

void FntrJeuQuelvine::StaticText1_Open() {}

void FntrJeuQuelvine::ListeJeuRetenus_Open()
{
    partie.NbLignesListe = static_cast<ListeLignesEntieres*>(ListeJeuRetenus)->lignesVisibles();
}

void FntrJeuQuelvine::Timer1_Action() { StaticText2->setText(partie.tic()); }

bool FntrJeuQuelvine::horlogeEnMarche() const { return Timer1->isActive(); }

// ---------------------------------------------------------------- the game

void FntrJeuQuelvine::ImporterJeuRetenus()
{
    partie.charger(Jeu::lignesDuJeu(), NbCasesHoriz, NbCasesVert);
    Timer1->start(1000);
    StaticText1->setText(partie.compteurInitial());
    StaticText3->setText(QString());
    ListeJeuRetenus->setVisible(true);
    ListeJeuRetenus->setEnabled(true);
    ListeJeuRetenus->setFocus();
    ListeJeuRetenus->scrollToTop();
    StaticText3->setText(TxtJeuQuVi6());
}

void FntrJeuQuelvine::AnalyserClic(int x, int y)
{
    appliquer(partie.AnalyserClic(x, y, ListeJeuRetenus->listIndex()));
}

void FntrJeuQuelvine::appliquer(const Jeu::EffetsClic& e)
{
    ListeJeuRetenus->setListIndex(e.selection);
    if (e.premiereLigneVisible && ListeJeuRetenus->listCount() > 0) {
        const int haut = std::clamp(*e.premiereLigneVisible, 0, ListeJeuRetenus->listCount() - 1);
        ListeJeuRetenus->scrollTo(ListeJeuRetenus->model()->index(haut, 0), QAbstractItemView::PositionAtTop);
    }
    if (e.indication)
        StaticText3->setText(*e.indication);
    if (e.compteur)
        StaticText1->setText(*e.compteur);
    if (e.finDePartie)
        Timer1->stop();
    if (e.redessiner)
        Canvas1->repaint();
}

// ---------------------------------------------------------------- menus

bool FntrJeuQuelvine::QuelvinePreferences_Action()
{
    FenetreParent = NomFenetre12();
    NavigationJeu::montrerPreferences();
    return false;
}

bool FntrJeuQuelvine::FichierOuvrir_Action()
{
    enregistrerRectangle();
    // The grid played, or the word list it was made from, may hold unsaved
    // changes: they are asked about before the file is chosen.
    if (!demanderAvantRemplacer())
        return false;
    const QString chemin = Documents::demanderFichierAOuvrir(Dialogs::titreOuvrir(), FileTypes::kFiltreJeu, this);
    if (chemin.isEmpty())
        return false;
    // A Quelvine grid read now goes into this window as a game. A refused
    // file leaves the game and the play mode as they were.
    const bool jouait = Jouer;
    Jouer = true;
    const Documents::FermetureAuChargement ouverture;
    NavigationJeu::ouvrirDocument(chemin);
    if (ouverture.refuse())
        Jouer = jouait;
    return false;
}

bool FntrJeuQuelvine::demanderAvantRemplacer()
{
    const QString type = Documents::typeDocumentDeFenetre(NomFenetre12());
    return DemanderAvantRemplacer([this, &type] { return Documents::sauverAvantChangement(this, type); });
}

bool FntrJeuQuelvine::FichierNouveau_Action()
{
    // A new list replaces the grid and the word list: anything unsaved of
    // them is asked about first, "Annuler" keeps the game on the screen.
    if (!demanderAvantRemplacer())
        return false;
    hide();
    NavigationJeu::nouvelleListeEntree();
    return false;
}

bool FntrJeuQuelvine::FileQuit_Action()
{
    // The grid played, or the word list it was made from, may hold unsaved
    // changes: they are asked about; "Annuler" stops the quit here.
    const QString type = Documents::typeDocumentDeFenetre(NomFenetre12());
    return !DemanderAvantQuitter([this, &type] { return Documents::sauverAvantChangement(this, type); });
}
