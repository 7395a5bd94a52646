#include "anagrams/ui/FntrAnagrammes.h"
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QToolButton>
#include "anagrams/ListeAnagrammes.h"
#include "anagrams/PagesAnagrammes.h"
#include "anagrams/ui/NavigationAnag.h"
#include "app/Aides.h"
#include "app/Services.h"
#include "documents/InviteEnregistrement.h"
#include "app/Textes.h"
#include "app/ui/FenetrePuzzle.h"
#include "app/ui/Images.h"
#include "lists/Listes.h"
#include "platform/Polices.h"
#include "lists/ui/FntrListes.h"
#include "platform/Random.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/Printing.h"
#include "printing/TextePage.h"
#include "printing/ui/FntrPrepImpressionAnag.h"
#include "printing/ui/ImpressionRappels.h"

namespace {
constexpr int kLargeurDesign = 1000;
constexpr int kHauteurDesign = 750;
const QString kTypeListeMots = QStringLiteral("Type1");

// A square button showing only its icon; it takes no keyboard focus.
QToolButton* boutonIcone(QWidget* parent, const QString& nom, const QImage& icone)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(nom);
    b->setToolButtonStyle(Qt::ToolButtonIconOnly);
    b->setFocusPolicy(Qt::NoFocus);
    QFont f = QApplication::font();
    f.setPixelSize(12);
    b->setFont(f);
    if (!icone.isNull()) {
        b->setIcon(QIcon(QPixmap::fromImage(icone)));
        b->setIconSize(icone.size().boundedTo(QSize(40, 40)));
    }
    return b;
}

QPushButton* bouton(QWidget* parent, const QString& nom, const QString& texte)
{
    auto* b = new QPushButton(texte, parent);
    b->setObjectName(nom);
    b->setAutoDefault(false);
    b->setDefault(false);
    return b;
}
}  // namespace

FntrAnagrammes::FntrAnagrammes() : FenetrePrincipale(QSize(kLargeurDesign, kHauteurDesign))
{
    // Frame: a document window without a title, 800 x 600 at the least.
    setWindowTitle(QString());
    fixerTailleMinimale(800, 600);
    setMaximumSize(32000, 32000);

    QWidget* c = contenu();
    QFont douze = QApplication::font();
    douze.setPixelSize(12);
    c->setFont(douze);
    using A = AnchoredLayout;

    // Controls, in creation order: each is given its picture and properties
    // before its handlers are connected, so that setting them up runs none.
    GroupBox2 = new QGroupBox(QStringLiteral("Anagrammes"), c);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    GroupBox2->setFont(QApplication::font());
    place(GroupBox2, 20, 239, 172, 114, A::Left | A::Top);

    // The radio buttons are placed in the window's coordinates (37, 280) and
    // (37, 312), inside the group box.
    BtnTypeAlea = new QRadioButton(QString::fromUtf16(u"Aléatoires"), GroupBox2);
    BtnTypeAlea->setObjectName(QStringLiteral("BtnTypeAlea"));
    BtnTypeAlea->setGeometry(37 - 20, 280 - 239, 140, 20);
    BtnTypeAlea->setChecked(true);
    connect(BtnTypeAlea, &QRadioButton::toggled, this, [this](bool) { BtnTypeAlea_Action(); });

    BtnTypeAlpha = new QRadioButton(QString::fromUtf16(u"Alphabétiques"), GroupBox2);
    BtnTypeAlpha->setObjectName(QStringLiteral("BtnTypeAlpha"));
    BtnTypeAlpha->setGeometry(37 - 20, 312 - 239, 140, 20);
    connect(BtnTypeAlpha, &QRadioButton::toggled, this, [this](bool) { BtnTypeAlpha_Action(); });

    BtnQuelvine = boutonIcone(c, QStringLiteral("BtnQuelvine"), Images::BtnCache2());
    place(BtnQuelvine, 61, 682, 48, 48, A::Left | A::Bottom);
    connect(BtnQuelvine, &QToolButton::clicked, this, &FntrAnagrammes::BtnQuelvine_Action);

    BtnMotCroise = boutonIcone(c, QStringLiteral("BtnMotCroise"), Images::BtnCroise2());
    place(BtnMotCroise, 112, 682, 48, 48, A::Left | A::Bottom);
    connect(BtnMotCroise, &QToolButton::clicked, this, &FntrAnagrammes::BtnMotCroise_Action);

    BtnMotMystere = boutonIcone(c, QStringLiteral("BtnMotMystere"), Images::BtnMystere2());
    place(BtnMotMystere, 163, 682, 48, 48, A::Left | A::Bottom);
    connect(BtnMotMystere, &QToolButton::clicked, this, &FntrAnagrammes::BtnMotMystere_Action);

    BtnEntreeMots = boutonIcone(c, QStringLiteral("BtnEntreeMots"), Images::BtnEntree2());
    place(BtnEntreeMots, 9, 682, 48, 48, A::Left | A::Bottom);
    connect(BtnEntreeMots, &QToolButton::clicked, this, &FntrAnagrammes::BtnEntreeMots_Action);

    Canvas1 = new QLabel(c);
    Canvas1->setObjectName(QStringLiteral("Canvas1"));
    Canvas1->setFocusPolicy(Qt::NoFocus);
    Canvas1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    const QImage logo = Images::Logo3V1();
    if (!logo.isNull())
        Canvas1->setPixmap(QPixmap::fromImage(logo));
    place(Canvas1, 20, 14, 43, 133, A::Left | A::Top);

    BtnImprimer1 = bouton(c, QStringLiteral("BtnImprimer1"), QStringLiteral("Imprimer"));
    place(BtnImprimer1, 75, 637, 118, 20, A::Left | A::Bottom);
    connect(BtnImprimer1, &QPushButton::clicked, this, &FntrAnagrammes::BtnImprimer1_Action);

    MenuPolices1 = new QComboBox(c);
    MenuPolices1->setObjectName(QStringLiteral("MenuPolices1"));
    place(MenuPolices1, 20, 159, 172, 20, A::Left | A::Top);
    // A choice by the user runs the change steps even on the row already
    // selected; a selection made by code runs them once as well.
    connect(MenuPolices1, &QComboBox::currentIndexChanged, this, [this](int) { MenuPolices1_Change(); });
    connect(MenuPolices1, &QComboBox::activated, this, [this](int) { MenuPolices1_Change(); });

    ListeAnagrammes = new ListBox(c);
    ListeAnagrammes->setObjectName(QStringLiteral("ListeAnagrammes"));
    ListeAnagrammes->setFont(QApplication::font());
    table_ = new Anagrammes::TableAnagrammes(this);
    ListeAnagrammes->setTable(table_);
    ListeAnagrammes->setHeadingsVisible(true);
    ListeAnagrammes->setMultipleSelection(true);
    ListeAnagrammes->setDragReorder(false);
    ListeAnagrammes->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    ListeAnagrammes->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListeAnagrammes->header()->setSectionsMovable(false);
    largeurs_ = Anagrammes::largeursColonnes(true);
    ListeAnagrammes->setColumnWidths(Anagrammes::largeursCompletes(true));
    place(ListeAnagrammes, 217, 20, 760, 672, A::Left | A::Top | A::Right | A::Bottom);
    connect(ListeAnagrammes, &ListBox::change, this, &FntrAnagrammes::ListeAnagrammes_Change);

    BtnSupprimer1 = bouton(c, QStringLiteral("BtnSupprimer1"), QStringLiteral("Supprimer"));
    BtnSupprimer1->setEnabled(false);
    place(BtnSupprimer1, 74, 372, 118, 20, A::Left | A::Top);
    connect(BtnSupprimer1, &QPushButton::clicked, this, &FntrAnagrammes::BtnSupprimer1_Action);

    BtnMelanger = bouton(c, QStringLiteral("BtnMelanger"), QString::fromUtf16(u"Mélanger"));
    BtnMelanger->setEnabled(false);
    place(BtnMelanger, 74, 404, 118, 20, A::Left | A::Top);
    connect(BtnMelanger, &QPushButton::clicked, this, &FntrAnagrammes::BtnMelanger_Action);

    // Tab order: the window's own controls in creation order (the icon
    // buttons and the canvas take no focus), the radio buttons inside their box.
    setTabOrder(BtnTypeAlea, BtnTypeAlpha);
    setTabOrder(BtnTypeAlpha, BtnImprimer1);
    setTabOrder(BtnImprimer1, MenuPolices1);
    setTabOrder(MenuPolices1, ListeAnagrammes);
    setTabOrder(ListeAnagrammes, BtnSupprimer1);
    setTabOrder(BtnSupprimer1, BtnMelanger);

    AddMenuHandlers();
}

FntrAnagrammes::~FntrAnagrammes() = default;

FntrAnagrammes* FntrAnagrammes::afficher()
{
    FntrAnagrammes* w = instance();
    w->show();
    w->raise();
    w->activateWindow();
    return w;
}

Random& FntrAnagrammes::hasard() { return platform::plainRandom(); }

// ---------------------------------------------------------------------------
// The list

void FntrAnagrammes::AfficheMotsRetenus()
{
    const Anagrammes::ListeConstruite l =
        Anagrammes::construireListe(Services::ListeMots(), Services::NbMotsEntree, TypeAnagramme, hasard());
    VraiesDefinitions = l.vraiesDefinitions;
    if (l.lignes.isEmpty())
        return;
    QVector<QStringList> lignes = table_->allRows();
    lignes += l.lignes;
    table_->setAllRows(lignes);
}

void FntrAnagrammes::appliquerLargeurs()
{
    largeurs_ = Anagrammes::largeursColonnes(VraiesDefinitions);
    ListeAnagrammes->setColumnWidths(Anagrammes::largeursCompletes(VraiesDefinitions));
}

void FntrAnagrammes::ListeAnagrammes_Open()
{
    TypeAnagramme = Anagrammes::kTypeAleatoire;
    AfficheMotsRetenus();
    appliquerLargeurs();
}

void FntrAnagrammes::reconstruire(qint64 type)
{
    TypeAnagramme = type;
    table_->deleteAllRows();
    AfficheMotsRetenus();
    // The rows went and no row is selected any more: the row buttons follow.
    ListeAnagrammes_Change();
}

void FntrAnagrammes::BtnTypeAlea_Action()
{
    if (BtnTypeAlea->isChecked())
        reconstruire(Anagrammes::kTypeAleatoire);
}

void FntrAnagrammes::BtnTypeAlpha_Action()
{
    if (BtnTypeAlpha->isChecked())
        reconstruire(Anagrammes::kTypeAlphabetique);
}

void FntrAnagrammes::ListeAnagrammes_Change()
{
    if (ListeAnagrammes->selCount() == 0) {
        BtnSupprimer1->setEnabled(false);
        BtnMelanger->setEnabled(false);
        return;
    }
    BtnSupprimer1->setEnabled(true);
    if (BtnTypeAlea->isChecked())
        BtnMelanger->setEnabled(true);
}

void FntrAnagrammes::BtnMelanger_Open()
{
    BtnMelanger->setText(Services::TxtAnagram1());
    BtnMelanger->setToolTip(Aides::HelpTAnagram01());
}

void FntrAnagrammes::BtnMelanger_Action()
{
    Anagrammes::melangerLignes(*table_, ListeAnagrammes->selectedRows(), hasard());
    ListeAnagrammes->viewport()->update();
}

// ---------------------------------------------------------------------------
// Deleting rows and the list font

void FntrAnagrammes::BtnSupprimer1_Open()
{
    BtnSupprimer1->setText(Services::TxtEntree2());
    BtnSupprimer1->setToolTip(Aides::HelpTEntree04());
}

void FntrAnagrammes::BtnSupprimer1_Action()
{
    Anagrammes::supprimerLignes(*table_, ListeAnagrammes->selectedRows());
    BtnSupprimer1->setEnabled(false);
    ListeAnagrammes->viewport()->update();
    // No row is selected any more.
    ListeAnagrammes_Change();
}

void FntrAnagrammes::MenuPolices1_Open()
{
    const QStringList polices = Listes::policesInstallees();
    if (Services::PoliceGrille.isEmpty())
        Services::PoliceGrille = polices.value(0);
    // Listing and selecting the grid font are open steps: they neither give
    // the list its font nor mark the document changed.
    const QSignalBlocker bloque(MenuPolices1);
    MenuPolices1->addItems(polices);
    MenuPolices1->setCurrentIndex(Polices::indexFamille(polices, Services::PoliceGrille));
    MenuPolices1->setToolTip(Aides::HelpTQuVi06());
}

void FntrAnagrammes::MenuPolices1_Change()
{
    if (MenuPolices1->currentIndex() < 0)
        return;
    Services::PoliceGrille = MenuPolices1->currentText();
    Services::Dirty = true;
    // The face only: the list keeps its size.
    QFont f = ListeAnagrammes->font();
    f.setFamilies({Services::PoliceGrille});
    ListeAnagrammes->setFont(f);
    ListeAnagrammes->viewport()->update();
}

void FntrAnagrammes::choisirPolice(int row)
{
    if (row < 0 || row >= MenuPolices1->count())
        return;
    if (MenuPolices1->currentIndex() == row)
        MenuPolices1_Change();
    else
        MenuPolices1->setCurrentIndex(row);
}

// ---------------------------------------------------------------------------
// Printing

void FntrAnagrammes::BtnImprimer1_Open() { BtnImprimer1->setText(Services::TxtImprimer()); }

void FntrAnagrammes::BtnImprimer1_Action()
{
    if (QWidget* f = QApplication::focusWidget())
        f->clearFocus();
    FntrPrepImpressionAnag::afficher();
}

void FntrAnagrammes::ImprimerPageAnag()
{
    // The printer dialog over this window: the options dialog has just hidden
    // itself, and a dialog without a parent may open behind the window.
    std::unique_ptr<PrintJob> job = PrintJob::begin(Services::FormatDePage, this);
    if (!job)
        return;
    const TextePage::ImpressionEnCoursPendant enCours;
    Anagrammes::ParametresPages p;
    p.titre = Services::TitreAnag;
    p.police = Services::PoliceGrille;
    p.vraiesDefinitions = VraiesDefinitions;
    p.reponses = Services::ImpressionReponses;
    Anagrammes::dessinerPages(job->graphics(), table_->allRows(), p,
                              [](int y) { Services::HauteurImprimee = y; });
    ImpressionRappels::terminerImpression(*job, this);
}

// ---------------------------------------------------------------------------
// Navigation

void FntrAnagrammes::passerA(bool (*afficherCible)(), const QString& typePuzzle)
{
    enregistrerRectangle();
    // A puzzle window that would replace the puzzle held by a hidden window
    // (the grid of the play window, which led to the word entry and here)
    // asks about it first; "Annuler" stays here.
    if (!typePuzzle.isEmpty() && !FenetrePuzzle::avantDeMontrer(typePuzzle, this))
        return;
    // The window closes only once the other one is on the screen.
    if (!afficherCible())
        return;
    fermetureNavigation_ = true;
    close();
}

void FntrAnagrammes::BtnQuelvine_Action() { passerA(&NavigationAnag::afficherQuelvine, QStringLiteral("Type2")); }
void FntrAnagrammes::BtnMotCroise_Action() { passerA(&NavigationAnag::afficherMotCroise, QStringLiteral("Type3")); }
void FntrAnagrammes::BtnMotMystere_Action() { passerA(&NavigationAnag::afficherMotMystere, QStringLiteral("Type4")); }
void FntrAnagrammes::BtnEntreeMots_Action() { passerA(&NavigationAnag::afficherEntreeMots, QString()); }

void FntrAnagrammes::BtnQuelvine_Open() { BtnQuelvine->setToolTip(Aides::HelpTEntree07()); }
void FntrAnagrammes::BtnMotCroise_Open() { BtnMotCroise->setToolTip(Aides::HelpTEntree08()); }
void FntrAnagrammes::BtnMotMystere_Open() { BtnMotMystere->setToolTip(Aides::HelpTEntree09()); }
void FntrAnagrammes::BtnEntreeMots_Open() { BtnEntreeMots->setToolTip(Aides::HelpTEntree06()); }

// ---------------------------------------------------------------------------
// Window events

void FntrAnagrammes::Open()
{
    // The controls' open steps, in creation order.
    BtnQuelvine_Open();
    BtnMotCroise_Open();
    BtnMotMystere_Open();
    BtnEntreeMots_Open();
    BtnImprimer1_Open();
    MenuPolices1_Open();
    ListeAnagrammes_Open();
    BtnSupprimer1_Open();
    BtnMelanger_Open();
    // The window's own.
    appliquerRectanglePartage();
    BtnEntreeMots->setEnabled(true);
}

void FntrAnagrammes::Activate() { appliquerRectanglePartage(); }

bool FntrAnagrammes::CancelClose(bool appQuitting)
{
    demandeQuitter_ = appQuitting;
    if (fermetureNavigation_)
        return false;
    return Services::NePasQuitter;
}

void FntrAnagrammes::Close()
{
    // Closed with its close box: the word-entry window, hidden while this one
    // was shown, comes back, so that the user is never left without a window.
    if (!fermetureNavigation_ && !demandeQuitter_)
        NavigationAnag::afficherEntreeMots();
}

// ---------------------------------------------------------------------------
// Menus

void FntrAnagrammes::AddMenuHandlers()
{
    AddMenuHandler(QStringLiteral("FichierEnregistrer"), [this] { return FichierEnregistrer_Action(); });
    AddMenuHandler(QStringLiteral("FichierEnregistrersous"), [this] { return FichierEnregistrersous_Action(); });
    AddMenuHandler(QStringLiteral("AProposDe"), [this] { return AProposDe_Action(); });
    AddMenuHandler(QStringLiteral("QuelvinePreferences"), [this] { return QuelvinePreferences_Action(); });
    AddMenuHandler(QStringLiteral("FileQuit"), [this] { return FileQuit_Action(); });
    AddMenuHandler(QStringLiteral("QuelvineCopierTexte"), [this] { return QuelvineCopierTexte_Action(); });
}

void FntrAnagrammes::EnableMenuItems()
{
    for (QAction* a : {FileQuit(), QuelvinePreferences(), AProposDe(), QuelvineCopierTexte()})
        if (a)
            a->setEnabled(true);
    // Saving the word list is offered as the word-entry window offers it:
    // while it has unsaved changes and more than three rows. "Ouvrir..." has
    // no command in this window and stays disabled.
    const bool enregistrable = Services::ModificationsNonEnregistrees() && Services::ListeMots().rows() > 3;
    for (QAction* a : {FichierEnregistrer(), FichierEnregistrersous()})
        if (a && enregistrable)
            a->setEnabled(true);
}

// The word list, or, while a hidden window holds a puzzle (the grid of the
// play window, which led here), that puzzle with the list: a word list would
// not hold it, and would leave it marked saved.
bool FntrAnagrammes::FichierEnregistrer_Action()
{
    NavigationAnag::enregistrerDocument(FenetrePuzzle::typeDocumentTenu(kTypeListeMots), false);
    return false;
}

bool FntrAnagrammes::FichierEnregistrersous_Action()
{
    NavigationAnag::enregistrerDocument(FenetrePuzzle::typeDocumentTenu(kTypeListeMots), true);
    return false;
}

bool FntrAnagrammes::AProposDe_Action()
{
    NavigationAnag::afficherAPropos();
    return false;
}

bool FntrAnagrammes::QuelvinePreferences_Action()
{
    Services::FenetreParent = Services::NomFenetre0();
    NavigationAnag::afficherPreferences();
    return false;
}

bool FntrAnagrammes::FileQuit_Action()
{
    // A new command: an earlier prompt's answer does not count.
    // "Oui" saves the puzzle that a hidden window holds, as a puzzle, with
    // the list; the list alone otherwise.
    const QString type = FenetrePuzzle::typeDocumentTenu(kTypeListeMots);
    if (!Services::DemanderAvantQuitter([this, &type] { return NavigationAnag::sauverAvantChangement(this, type); }))
        return true;  // "Annuler" (or a save that did not happen): the quit stops here.
    return false;
}

bool FntrAnagrammes::QuelvineCopierTexte_Action()
{
    Clipboard::setText(Anagrammes::texteCopie(table_->allRows(), VraiesDefinitions));
    FntrListes::fermerListes();
    return false;
}
