#include "lists/ui/FntrListes.h"
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <algorithm>
#include "app/Aides.h"
#include "app/Services.h"
#include "app/Textes.h"
#include "documents/InviteEnregistrement.h"
#include "documents/ui/DocumentEnCours.h"
#include "documents/ui/EnregistrementDocument.h"
#include "lists/Listes.h"
#include "platform/Polices.h"
#include "lists/ui/PreferencesListes.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ListBox.h"

namespace {
constexpr int kLargeurDesign = 1000;
constexpr int kHauteurDesign = 750;

// A font name of the lists: "System" and the empty name stand for the
// platform's interface font; any other name is looked up as given (Qt
// substitutes a family when that one is not installed).
QFont policeDe(const QString& nom, double taille)
{
    QFont f = QApplication::font();
    if (!nom.isEmpty() && nom != QString::fromUtf16(Listes::kPoliceDesign))
        f.setFamily(nom);
    f.setPixelSize(std::max(1, static_cast<int>(taille + 0.5)));
    return f;
}

ListBox* nouvelleListe(QWidget* parent, const QString& largeurs)
{
    auto* l = new ListBox(parent);
    l->setHeadingsVisible(false);
    l->setColumnWidths(largeurs);
    l->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                       QAbstractItemView::EditKeyPressed);
    l->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return l;
}

QLabel* nouveauLibelle(QWidget* parent, const QString& texte)
{
    auto* l = new QLabel(texte, parent);
    l->setTextFormat(Qt::PlainText);
    return l;
}
}  // namespace

FntrListes::FntrListes() : FenetrePrincipale(QSize(kLargeurDesign, kHauteurDesign))
{
    // No close, minimise or zoom box: the window is dismissed by its buttons.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(QStringLiteral("Listes"));
    fixerTailleMinimale(800, 600);
    setMaximumSize(32000, 32000);

    QWidget* c = contenu();
    QFont systeme = QApplication::font();
    systeme.setPixelSize(12);
    c->setFont(systeme);
    using A = AnchoredLayout;

    ListeMotsRetenus = nouvelleListe(c, QStringLiteral("30%,70%,0%,0%,0%,0%,0%"));
    ListeMotsRetenus->setObjectName(QStringLiteral("ListeMotsRetenus"));
    ListeMotsRejetes = nouvelleListe(c, QStringLiteral("30%,70%,0%"));
    ListeMotsRejetes->setObjectName(QStringLiteral("ListeMotsRejetes"));
    BtnFermer = new QPushButton(QStringLiteral("Annuler"), c);
    BtnFermer->setObjectName(QStringLiteral("BtnFermer"));
    place(BtnFermer, 771, 712, 93, 20, A::Right | A::Bottom);
    BtnModifier = new QPushButton(QStringLiteral("Accepter"), c);
    BtnModifier->setObjectName(QStringLiteral("BtnModifier"));
    place(BtnModifier, 878, 712, 94, 20, A::Right | A::Bottom);
    StaticText1 = nouveauLibelle(c, QString::fromUtf16(Listes::kTitreDesign1));
    StaticText1->setObjectName(QStringLiteral("StaticText1"));
    place(StaticText1, 20, 14, 315, 20, A::Left | A::Top);
    StaticText2 = nouveauLibelle(c, QString::fromUtf16(Listes::kTitreDesign2));
    StaticText2->setObjectName(QStringLiteral("StaticText2"));
    QFont geneva(QStringLiteral("Geneva"));
    geneva.setPixelSize(10);
    TexteNbMots1 = nouveauLibelle(c, QString::fromUtf16(Listes::kCompteDesign));
    TexteNbMots1->setObjectName(QStringLiteral("TexteNbMots1"));
    TexteNbMots1->setFont(geneva);
    place(TexteNbMots1, 20, 707, 100, 20, A::Left | A::Bottom);
    TexteNbMots2 = nouveauLibelle(c, QString::fromUtf16(Listes::kCompteDesign));
    TexteNbMots2->setObjectName(QStringLiteral("TexteNbMots2"));
    TexteNbMots2->setFont(geneva);
    PushButton1 = new QPushButton(QStringLiteral("-"), c);
    PushButton1->setObjectName(QStringLiteral("PushButton1"));
    place(PushButton1, 950, 14, 30, 20, A::Top | A::Right);
    PushButton2 = new QPushButton(QStringLiteral("+"), c);
    PushButton2->setObjectName(QStringLiteral("PushButton2"));
    place(PushButton2, 910, 14, 30, 20, A::Top | A::Right);
    StaticText3 = nouveauLibelle(c, QStringLiteral("Zoom"));
    StaticText3->setObjectName(QStringLiteral("StaticText3"));
    StaticText3->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    place(StaticText3, 857, 14, 41, 20, A::Top | A::Right);
    MenuPoliceTexte = new QComboBox(c);
    MenuPoliceTexte->setObjectName(QStringLiteral("MenuPoliceTexte"));
    // The lists, the right list's title and count and the font pop-up follow
    // the window's width: dispositionColonnes() places them.
    dispositionColonnes();

    // Building the lists object (when it does not exist) fills both lists from
    // the shared state by the mode key of this moment.
    listes_ = &Listes::listes();
    Listes::ListesMots& l = *listes_;
    ListeMotsRetenus->setTable(&l.retenus().lignes());
    ListeMotsRejetes->setTable(&l.rejetes().lignes());
    for (Listes::ListeRevue* liste : {&l.retenus(), &l.rejetes()}) {
        connect(liste, &Listes::ListeRevue::textesChanges, this, &FntrListes::afficherTextes);
        connect(liste, &Listes::ListeRevue::apparenceChangee, this, &FntrListes::appliquerApparence);
    }
    // Lists ended elsewhere (Listes::fermer()): the window goes with them.
    connect(&l, &Listes::ListesMots::fermee, this, [this] {
        if (fermetureForcee_)
            return;
        fermetureForcee_ = true;
        close();
    });

    c->installEventFilter(this);
    ListeMotsRetenus->installEventFilter(this);
    ListeMotsRejetes->installEventFilter(this);
    connect(BtnFermer, &QPushButton::clicked, this, &FntrListes::BtnFermer_Action);
    connect(BtnModifier, &QPushButton::clicked, this, &FntrListes::BtnModifier_Action);
    connect(PushButton1, &QPushButton::clicked, this, &FntrListes::PushButton1_Action);
    connect(PushButton2, &QPushButton::clicked, this, &FntrListes::PushButton2_Action);
    connect(MenuPoliceTexte, &QComboBox::currentIndexChanged, this, [this](int) { MenuPoliceTexte_Change(); });

    AddMenuHandler(QStringLiteral("QuelvinePreferences"), [this] { return QuelvinePreferences_Action(); });
    AddMenuHandler(QStringLiteral("FileQuit"), [this] { return FileQuit_Action(); });
    AddMenuHandler(QStringLiteral("FichierEnregistrer"), [this] { return FichierEnregistrer_Action(); });
    AddMenuHandler(QStringLiteral("FichierEnregistrersous"), [this] { return FichierEnregistrersous_Action(); });
}

FntrListes::~FntrListes() = default;

void FntrListes::afficher()
{
    // The words of the puzzle whose window asks (the mode key it has just
    // set), even when the lists were last filled under another key.
    Listes::listesDe(Listes::modeDe(Services::FenetreParent));
    FntrListes* w = instance();
    w->show();
    w->raise();
    w->activateWindow();
}

void FntrListes::fermerListes()
{
    if (exists())
        instance()->close();
    else
        Listes::fermer();
}

bool FntrListes::demanderDefinitions()
{
    if (!exists())
        return true;
    return instance()->demanderEditions();
}

bool FntrListes::definitionsTapees(Listes::Mode mode)
{
    return exists() && Listes::editionsEnAttente(mode);
}

void FntrListes::fermerAvecPuzzle(Listes::Mode mode)
{
    if (!exists())
        return;
    FntrListes* w = instance();
    const Listes::Mode tenu = w->listes_->retenus().modeRempli();
    if (tenu != mode && tenu != Listes::Mode::Aucun)
        return;
    // Nothing of the puzzle's commands left to refuse: the window goes.
    w->fermetureForcee_ = true;
    w->close();
}

// ---------------------------------------------------------------------------
// The two lists

void FntrListes::ListeMotsRetenus_Open()
{
    // The rows were filled when the lists object was built; the view takes
    // the list's title, count, font and size.
    afficherTextes();
    appliquerApparence();
}

void FntrListes::ListeMotsRejetes_Open()
{
    afficherTextes();
    appliquerApparence();
}

void FntrListes::ListeMotsRetenus_GotFocus()
{
    const int r = ListeMotsRejetes->listIndex();
    if (r >= 0)
        ListeMotsRejetes->setSelected(r, false);
}

void FntrListes::ListeMotsRejetes_GotFocus()
{
    const int r = ListeMotsRetenus->listIndex();
    if (r >= 0)
        ListeMotsRetenus->setSelected(r, false);
}

void FntrListes::afficherTextes()
{
    Listes::ListesMots& l = *listes_;
    StaticText1->setText(l.retenus().titre());
    TexteNbMots1->setText(l.retenus().compte());
    StaticText2->setText(l.rejetes().titre());
    TexteNbMots2->setText(l.rejetes().compte());
}

void FntrListes::appliquerApparence()
{
    Listes::ListesMots& l = *listes_;
    ListeMotsRetenus->setFont(policeDe(l.retenus().police(), l.retenus().taille()));
    ListeMotsRejetes->setFont(policeDe(l.rejetes().police(), l.rejetes().taille()));
}

// ---------------------------------------------------------------------------
// Buttons

void FntrListes::BtnFermer_Open() { BtnFermer->setText(Services::TxtAnnuler()); }

void FntrListes::BtnFermer_Action()
{
    if (demanderEditions())
        hide();
}

void FntrListes::terminerSaisie()
{
    // The editor of a cell gives its text to the list when it loses the focus.
    QWidget* f = QApplication::focusWidget();
    if (f && (ListeMotsRetenus->isAncestorOf(f) || ListeMotsRejetes->isAncestorOf(f)))
        f->clearFocus();
}

bool FntrListes::celluleEnEdition() const
{
    QWidget* f = QApplication::focusWidget();
    return f && f != ListeMotsRetenus && f != ListeMotsRejetes &&
           (ListeMotsRetenus->isAncestorOf(f) || ListeMotsRejetes->isAncestorOf(f));
}

bool FntrListes::demanderEditions()
{
    terminerSaisie();
    if (!Listes::editionsEnAttente())
        return true;
    const int r = Dialogs::question(QStringLiteral("Conserver les définitions modifiées ?"),
                                    {Services::TxtOui(), Services::TxtNon(), Services::TxtAnnuler()}, this);
    if (r == 0) {
        Listes::garderEditions(PoliceTemp, static_cast<int>(NumIndexPolice));
        return true;
    }
    if (r == 1) {
        Listes::abandonnerEditions();
        return true;
    }
    return false;
}

void FntrListes::BtnModifier_Open()
{
    BtnModifier->setText(Services::TxtValider());
    BtnModifier->setDefault(true);
}

void FntrListes::BtnModifier_Action()
{
    Listes::validerRevue(PoliceTemp, static_cast<int>(NumIndexPolice));
    hide();
}

void FntrListes::PushButton1_Open() { PushButton1->setToolTip(Aides::HelpTListes03()); }

void FntrListes::PushButton2_Open() { PushButton2->setToolTip(Aides::HelpTListes02()); }

void FntrListes::PushButton1_Action()
{
    const Listes::ResultatZoom r = Listes::zoomMoins();
    if (r.appliquee) {
        ListeMotsRejetes->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        ListeMotsRetenus->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    }
    if (r.activerAutreBouton)
        PushButton2->setEnabled(true);
    if (r.desactiverBouton)
        PushButton1->setEnabled(false);
}

void FntrListes::PushButton2_Action()
{
    const Listes::ResultatZoom r = Listes::zoomPlus();
    if (r.appliquee) {
        ListeMotsRejetes->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        ListeMotsRetenus->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    }
    if (r.activerAutreBouton)
        PushButton1->setEnabled(true);
    if (r.desactiverBouton)
        PushButton2->setEnabled(false);
}

// ---------------------------------------------------------------------------
// Font pop-up

void FntrListes::MenuPoliceTexte_Open()
{
    const QStringList polices = Listes::policesInstallees();
    if (Services::PoliceTexte.isEmpty())
        Services::PoliceTexte = polices.value(0);
    {
        // Adding the first row would select it by itself: only a match selects.
        const QSignalBlocker bloque(MenuPoliceTexte);
        MenuPoliceTexte->addItems(polices);
        MenuPoliceTexte->setCurrentIndex(-1);
    }
    choisirLignePolice(Polices::indexFamille(polices, Services::PoliceTexte));
    MenuPoliceTexte->setToolTip(Aides::HelpTListes01());
}

void FntrListes::MenuPoliceTexte_Change()
{
    const int i = MenuPoliceTexte->currentIndex();
    if (i < 0)
        return;
    PoliceTemp = MenuPoliceTexte->currentText();
    NumIndexPolice = i;
    listes_->rejetes().setPolice(PoliceTemp);
    listes_->retenus().setPolice(PoliceTemp);
}

void FntrListes::choisirLignePolice(int row)
{
    if (row < 0 || row >= MenuPoliceTexte->count())
        return;
    if (MenuPoliceTexte->currentIndex() == row)
        MenuPoliceTexte_Change();
    else
        MenuPoliceTexte->setCurrentIndex(row);
}

void FntrListes::selectionnerPoliceVive()
{
    choisirLignePolice(Polices::indexFamille(Listes::policesInstallees(), Services::PoliceTexte));
}

// ---------------------------------------------------------------------------
// Window events and geometry

void FntrListes::Open()
{
    ListeMotsRetenus_Open();
    ListeMotsRejetes_Open();
    BtnFermer_Open();
    BtnModifier_Open();
    PushButton1_Open();
    PushButton2_Open();
    MenuPoliceTexte_Open();
    setWindowTitle(Services::TxtListes());
    appliquerRectanglePartage();
    dispositionColonnes();
}

void FntrListes::Activate()
{
    appliquerRectanglePartage();
    selectionnerPoliceVive();
}

void FntrListes::Resized()
{
    // The shared rectangle is stored by the window base.
    dispositionColonnes();
}

bool FntrListes::FileQuit_Action()
{
    // The lists belong to the puzzle of the window that opened them: that
    // puzzle, or the word list, may hold unsaved changes (clues edited here
    // among them). "Annuler" stops the quit here.
    terminerSaisie();
    const QString type = Documents::typeDocumentDeFenetre(Services::FenetreParent);
    return !Services::DemanderAvantQuitter([this, &type] { return Documents::sauverAvantChangement(this, type); });
}

bool FntrListes::CancelClose(bool)
{
    if (fermetureForcee_)
        return false;
    return Services::NePasQuitter;
}

bool FntrListes::DemanderAvantFermer()
{
    // The window has no close box of its own; one that the window manager
    // adds puts the lists away as "Fermer" does, clues typed and not
    // validated asked about first.
    BtnFermer_Action();
    return false;
}

void FntrListes::Close()
{
    // The window ends and its lists with it.
    fermetureForcee_ = true;
    Listes::fermer();
}

void FntrListes::dispositionColonnes()
{
    const Listes::Colonnes k = Listes::calculerColonnes(width());
    const int dh = contenu()->height() - kHauteurDesign;
    const int hauteurListe = std::max(0, 654 + dh);
    ListeMotsRetenus->setGeometry(20, 41, k.largeurListe, hauteurListe);
    ListeMotsRejetes->setGeometry(k.gaucheRejetes, 41, k.largeurListe, hauteurListe);
    TexteNbMots2->setGeometry(k.gaucheRejetes, 707 + dh, 100, 20);
    StaticText2->setGeometry(k.gaucheRejetes, 14, 178, 20);
    MenuPoliceTexte->setGeometry(k.gauchePolice, 712 + dh, 172, 20);
}

bool FntrListes::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == contenu() && event->type() == QEvent::Resize)
        dispositionColonnes();
    else if (event->type() == QEvent::FocusIn && watched == ListeMotsRetenus)
        ListeMotsRetenus_GotFocus();
    else if (event->type() == QEvent::FocusIn && watched == ListeMotsRejetes)
        ListeMotsRejetes_GotFocus();
    return FenetrePrincipale::eventFilter(watched, event);
}

void FntrListes::keyPressEvent(QKeyEvent* event)
{
    // Return presses the default button; Escape presses nothing.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && BtnModifier->isDefault() &&
        BtnModifier->isEnabled()) {
        BtnModifier->click();
        return;
    }
    FenetrePrincipale::keyPressEvent(event);
}

// ---------------------------------------------------------------------------
// Menus

void FntrListes::EnableMenuItems()
{
    if (QAction* a = QuelvinePreferences())
        a->setEnabled(true);
    // The puzzle's document is saved from here as from its own window, where
    // a clue typed here and validated or not makes it changed; a clue still
    // in its cell's editor is handed over when the command runs.
    FenetrePrincipale* puzzle = fenetreDuPuzzle();
    if (puzzle)
        puzzle->updateMenus();
    const bool saisie = celluleEnEdition();
    for (const char* item : {"FichierEnregistrer", "FichierEnregistrersous"}) {
        const QString nom = QString::fromLatin1(item);
        QAction* ici = menuItem(nom);
        QAction* la = puzzle ? puzzle->menuItem(nom) : nullptr;
        if (ici)
            ici->setEnabled(la && (la->isEnabled() || saisie));
    }
}

FenetrePrincipale* FntrListes::fenetreDuPuzzle() const
{
    const Listes::Mode mode = Listes::modeTenu();
    if (mode == Listes::Mode::Aucun)
        return nullptr;
    const Listes::FenetrePuzzle& f = Listes::fenetrePuzzleDe(mode);
    return f.fenetre ? f.fenetre() : nullptr;
}

bool FntrListes::commandeDuPuzzle(const QString& element)
{
    terminerSaisie();
    if (FenetrePrincipale* puzzle = fenetreDuPuzzle())
        puzzle->chooseMenu(element);
    return false;
}

bool FntrListes::FichierEnregistrer_Action() { return commandeDuPuzzle(QStringLiteral("FichierEnregistrer")); }

bool FntrListes::FichierEnregistrersous_Action()
{
    return commandeDuPuzzle(QStringLiteral("FichierEnregistrersous"));
}

bool FntrListes::QuelvinePreferences_Action()
{
    Services::FenetreParent = Services::NomFenetre11();
    PreferencesListes::afficher();
    return false;
}
