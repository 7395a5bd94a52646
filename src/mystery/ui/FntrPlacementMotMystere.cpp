/*
 * Runs the mystery-word puzzle window: it gathers the options, has a grid composed and drawn, and
 * hands it to printing, the clipboard and saving. The constructor builds the controls, registers
 * the menu handlers and the callbacks for the lists and the preferences, then runs the controls'
 * open handlers; Open() comes after and settles the starting state. Options live in the shared
 * Services globals, which the handlers write before they refresh what depends on them. The enabled
 * state of BtnImprimer doubles as the sign that a printable grid exists. Leaving by the navigation
 * buttons goes through naviguer(), which settles pending clues and unsaved changes before it
 * closes the window.
 */
#include "mystery/ui/FntrPlacementMotMystere.h"
#include "preferences/ui/AppliquerPreferences.h"
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QToolButton>
#include "app/Aides.h"
#include "app/Services.h"
#include "app/ServicesGrille.h"
#include "app/Textes.h"
#include "app/ui/CentrerFenetre.h"
#include "app/ui/Images.h"
#include "documents/FichierPuzzle.h"
#include "documents/InviteEnregistrement.h"
#include "documents/Routage.h"
#include "documents/TypesFichiers.h"
#include "documents/ui/DialoguesFichiers.h"
#include "documents/ui/ChargementDocument.h"
#include "documents/ui/DocumentEnCours.h"
#include "documents/ui/EnregistrementDocument.h"
#include "lists/Listes.h"
#include "platform/Polices.h"
#include "lists/ui/FntrListes.h"
#include "mystery/ImpressionMoMy.h"
#include "mystery/TexteMotMystere.h"
#include "mystery/ui/FntrMotMystere.h"
#include "mystery/ui/NavigationMoMy.h"
#include "platform/Graphics.h"
#include "platform/Random.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/Printing.h"
#include "play/ui/FntrJeuQuelvine.h"
#include "preferences/FichierPreferences.h"
#include "printing/ui/ImpressionRappels.h"

namespace {
// The positions given to place() in the constructor are measured in a window of this size.
constexpr int kLargeurDesign = 1000;
constexpr int kHauteurDesign = 750;
const QString kTypeDocument = QStringLiteral("Type4");

// A size of 0 keeps the application font as it is; a positive one is in pixels, the unit of the
// window's layout.
QFont systeme(int taille = 0)
{
    QFont f = QApplication::font();
    if (taille > 0)
        f.setPixelSize(taille);
    return f;
}

QToolButton* boutonNavigation(QWidget* parent, const QString& nom, const QImage& image)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(nom);
    b->setIcon(QIcon(QPixmap::fromImage(image)));
    b->setIconSize(QSize(40, 40));
    // Without a focus policy, a click on the icon leaves the keyboard focus where it was.
    b->setFocusPolicy(Qt::NoFocus);
    b->setAutoRaise(false);
    return b;
}

// The three rows of the letter-form menus.
QStringList formesLettres()
{
    QStringList rows;
    // The labels stand in one comma-separated string, and section(',', k, k) takes field k: for
    // "a,b,c", k = 1 gives "b". A missing field gives an empty row, so there are still three rows
    // and the row number stays equal to the letter form.
    for (int k = 0; k < 3; ++k)
        rows << Services::TxtQuvi14().section(QLatin1Char(','), k, k);
    return rows;
}
} // namespace

// ---------------------------------------------------------------------------
// Canvas

CanevasMoMy::CanevasMoMy(QWidget* parent) : QWidget(parent) {}

// The drawing itself is left to the peindre callback, which gets a surface of the widget's current
// size; without a callback nothing is drawn.
void CanevasMoMy::paintEvent(QPaintEvent*)
{
    if (!peindre)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::TextAntialiasing);
    // g draws through p, so p is declared first and destroyed last.
    PainterGraphics g(&p, width(), height());
    peindre(g);
}

// presser answers whether it takes the press, and pressionPrise_ remembers the answer for the
// release. Without a presser, or when it refuses, the event gets the default QWidget handling, and
// the release will too.
void CanevasMoMy::mousePressEvent(QMouseEvent* event)
{
    pressionPrise_ = presser && presser(event->position().toPoint().x(), event->position().toPoint().y());
    if (pressionPrise_)
        event->accept();
    else
        QWidget::mousePressEvent(event);
}

void CanevasMoMy::mouseReleaseEvent(QMouseEvent* event)
{
    // The position is not tested: Qt sends the release to the widget that was pressed, so letting
    // go outside it still calls relacher.
    if (pressionPrise_) {
        // Lowered before relacher runs, because the colour wells ask for a colour in that
        // callback: an event that arrives meanwhile must not be matched to this press.
        pressionPrise_ = false;
        event->accept();
        if (relacher)
            relacher(event->position().toPoint().x(), event->position().toPoint().y());
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

// ---------------------------------------------------------------------------
// Construction: the controls in creation order, each with its events.

FntrPlacementMotMystere::FntrPlacementMotMystere()
    : FenetrePuzzle(QSize(kLargeurDesign, kHauteurDesign), [] { return Services::NomFenetre3(); }, kTypeDocument)
{
    setWindowTitle(QStringLiteral("Mot mystère"));
    // The four icons along the bottom stay whole on a small screen.
    reserverBarreDuBas(kDebutBarreDuBas);
    fixerTailleMinimale(kLargeurDesign, kHauteurMinimalePuzzle);
    setMaximumSize(32000, 32000);
    // Changing the window flags hides a widget that is already visible, so this is done here,
    // before Open() shows the window.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);
    QWidget* c = contenu();
    c->setFont(systeme(12));
    using A = AnchoredLayout;
    const int gaucheBas = A::Left | A::Bottom;
    const int gaucheHaut = A::Left | A::Top;

    Canvas1 = new CanevasMoMy(c);
    Canvas1->setObjectName(QStringLiteral("Canvas1"));
    // Held to all four sides, the canvas takes up the window's growth. In the design size, 217 +
    // 767 = 984 leaves 16 pixels at the right and 20 + 716 = 736 leaves 14 at the bottom.
    place(Canvas1, 217, 20, 767, 716, A::Left | A::Top | A::Right | A::Bottom);
    // The grid takes no clicks here; the drawing callback does not look at the enabled state, so
    // the grid is drawn as usual.
    Canvas1->setEnabled(false);
    Canvas1->peindre = [this](Graphics& g) { Canvas1_Paint(g); };

    BtnPlacerMoMy = new QPushButton(QStringLiteral("Placer"), c);
    BtnPlacerMoMy->setObjectName(QStringLiteral("BtnPlacerMoMy"));
    place(BtnPlacerMoMy, 19, 659, 73, 20, gaucheBas);
    // FntrMotMystere enables it when a word has been validated, since there is nothing to place
    // before that.
    BtnPlacerMoMy->setEnabled(false);
    connect(BtnPlacerMoMy, &QPushButton::clicked, this, [this] { BtnPlacerMoMy_Action(); });

    BtnImprimer = new QPushButton(QStringLiteral("Imprimer"), c);
    BtnImprimer->setObjectName(QStringLiteral("BtnImprimer"));
    place(BtnImprimer, 106, 659, 86, 20, gaucheBas);
    // This state is more than cosmetic: EnableMenuItems() opens the grid commands by it and
    // marquerModifie() tests it before it records a change. The rendreImprimable callback
    // registered in inscrireAupresDesListes() enables the button.
    BtnImprimer->setEnabled(false);
    connect(BtnImprimer, &QPushButton::clicked, this, [this] { BtnImprimer_Action(); });

    MenuPolices = new QComboBox(c);
    MenuPolices->setObjectName(QStringLiteral("MenuPolices"));
    place(MenuPolices, 20, 198, 172, 20, gaucheHaut);
    // Connected before the open handlers run, so the row that MenuPolices_Open() selects already
    // passes through MenuPolices_Change().
    connect(MenuPolices, &QComboBox::currentIndexChanged, this, [this] { MenuPolices_Change(); });

    ChampCouleurCases = new CanevasMoMy(c);
    ChampCouleurCases->setObjectName(QStringLiteral("ChampCouleurCases"));
    place(ChampCouleurCases, 19, 584, 50, 30, gaucheBas);
    ChampCouleurCases->relacher = [this](int x, int y) { ChampCouleurCases_MouseUp(x, y); };
    // presser has to return true, or CanevasMoMy would not pass the release on to relacher and the
    // well would not react.
    ChampCouleurCases->presser = [this](int x, int y) { return ChampCouleurCases_MouseDown(x, y); };
    ChampCouleurCases->peindre = [this](Graphics& g) { ChampCouleurCases_Paint(g); };

    ChampCouleurMotMyst = new CanevasMoMy(c);
    ChampCouleurMotMyst->setObjectName(QStringLiteral("ChampCouleurMotMyst"));
    place(ChampCouleurMotMyst, 80, 584, 50, 30, gaucheBas);
    ChampCouleurMotMyst->presser = [this](int x, int y) { return ChampCouleurMotMyst_MouseDown(x, y); };
    ChampCouleurMotMyst->relacher = [this](int x, int y) { ChampCouleurMotMyst_MouseUp(x, y); };
    ChampCouleurMotMyst->peindre = [this](Graphics& g) { ChampCouleurMotMyst_Paint(g); };

    BtnDefMotMystere = new QPushButton(QStringLiteral("Définir le mot à trouver"), c);
    BtnDefMotMystere->setObjectName(QStringLiteral("BtnDefMotMystere"));
    place(BtnDefMotMystere, 19, 627, 173, 20, gaucheBas);
    connect(BtnDefMotMystere, &QPushButton::clicked, this, [this] { BtnDefMotMystere_Action(); });

    // Two columns, matching the "50%,50%" widths below. AfficherInfos() fills the model and
    // naviguer() empties it.
    infos_ = new TextTableModel(2, this);
    ListeInfosMoMy = new ListBox(c);
    ListeInfosMoMy->setObjectName(QStringLiteral("ListeInfosMoMy"));
    ListeInfosMoMy->setTable(infos_);
    ListeInfosMoMy->setColumnWidths(QStringLiteral("50%,50%"));
    ListeInfosMoMy->setHeadingsVisible(false);
    ListeInfosMoMy->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListeInfosMoMy->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListeInfosMoMy->setEditTriggers(QAbstractItemView::NoEditTriggers);
    {
        QFont geneva(Services::FamilleSubstituee(QStringLiteral("Geneva")));
        geneva.setPixelSize(10);
        ListeInfosMoMy->setFont(geneva);
    }
    place(ListeInfosMoMy, 20, 14, 173, 152, gaucheHaut);

    ChampCouleurNumMoMy = new CanevasMoMy(c);
    ChampCouleurNumMoMy->setObjectName(QStringLiteral("ChampCouleurNumMoMy"));
    place(ChampCouleurNumMoMy, 142, 584, 50, 30, gaucheBas);
    ChampCouleurNumMoMy->presser = [this](int x, int y) { return ChampCouleurNumMoMy_MouseDown(x, y); };
    ChampCouleurNumMoMy->relacher = [this](int x, int y) { ChampCouleurNumMoMy_MouseUp(x, y); };
    ChampCouleurNumMoMy->peindre = [this](Graphics& g) { ChampCouleurNumMoMy_Paint(g); };

    GroupBox1 = new QGroupBox(QStringLiteral("Lettres visibles"), c);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    place(GroupBox1, 20, 418, 173, 96, gaucheBas);

    // The radio buttons stand in the group box (window coordinates less the box's).
    BtnMontrerLettres = new QRadioButton(QStringLiteral("Toutes"), GroupBox1);
    BtnMontrerLettres->setObjectName(QStringLiteral("BtnMontrerLettres"));
    BtnMontrerLettres->setGeometry(27 - 20, 446 - 418, 67, 20);
    // Checked before the signal is connected, so the starting choice does not run the handler.
    BtnMontrerLettres->setChecked(true);
    connect(BtnMontrerLettres, &QRadioButton::toggled, this, [this] { BtnMontrerLettres_Action(); });

    BtnPremLettre = new QRadioButton(QStringLiteral("Premières"), GroupBox1);
    BtnPremLettre->setObjectName(QStringLiteral("BtnPremLettre"));
    BtnPremLettre->setGeometry(103 - 20, 446 - 418, 81, 20);
    connect(BtnPremLettre, &QRadioButton::toggled, this, [this] { BtnPremLettre_Action(); });

    BtnPasDeLettres = new QRadioButton(QStringLiteral("Aucune"), GroupBox1);
    BtnPasDeLettres->setObjectName(QStringLiteral("BtnPasDeLettres"));
    BtnPasDeLettres->setGeometry(27 - 20, 478 - 418, 100, 20);
    BtnPasDeLettres->setFont(systeme());
    connect(BtnPasDeLettres, &QRadioButton::toggled, this, [this] { BtnPasDeLettres_Action(); });

    BtnEntreeMots = boutonNavigation(c, QStringLiteral("BtnEntreeMots"), Images::BtnEntree2());
    placeEnBas(BtnEntreeMots, 7, 691, 48, 48, gaucheBas);
    connect(BtnEntreeMots, &QToolButton::clicked, this, [this] { BtnEntreeMots_Action(); });

    BtnMotCroiseQuVi = boutonNavigation(c, QStringLiteral("BtnMotCroiseQuVi"), Images::BtnCroise2());
    placeEnBas(BtnMotCroiseQuVi, 113, 691, 48, 48, gaucheBas);
    connect(BtnMotCroiseQuVi, &QToolButton::clicked, this, [this] { BtnMotCroiseQuVi_Action(); });

    BtnQuelvine = boutonNavigation(c, QStringLiteral("BtnQuelvine"), Images::BtnCache2());
    placeEnBas(BtnQuelvine, 60, 691, 48, 48, gaucheBas);
    connect(BtnQuelvine, &QToolButton::clicked, this, [this] { BtnQuelvine_Action(); });

    BtnOmbreMoCr = new QCheckBox(QStringLiteral("Ombre"), c);
    BtnOmbreMoCr->setObjectName(QStringLiteral("BtnOmbreMoCr"));
    place(BtnOmbreMoCr, 28, 552, 73, 20, gaucheBas);
    connect(BtnOmbreMoCr, &QCheckBox::toggled, this, [this] { BtnOmbreMoCr_Action(); });

    BtnAccentsMoMy = new QComboBox(c);
    BtnAccentsMoMy->setObjectName(QStringLiteral("BtnAccentsMoMy"));
    BtnAccentsMoMy->setFont(systeme());
    place(BtnAccentsMoMy, 19, 526, 173, 20, gaucheBas);
    connect(BtnAccentsMoMy, &QComboBox::currentIndexChanged, this, [this] { BtnAccentsMoMy_Change(); });

    BtnSansNumMoMy = new QCheckBox(QStringLiteral("Sans n°"), c);
    BtnSansNumMoMy->setObjectName(QStringLiteral("BtnSansNumMoMy"));
    BtnSansNumMoMy->setFont(systeme());
    place(BtnSansNumMoMy, 105, 551, 100, 20, gaucheBas);
    connect(BtnSansNumMoMy, &QCheckBox::toggled, this, [this] { BtnSansNumMoMy_Action(); });

    MenuPoliceListes3 = new QComboBox(c);
    MenuPoliceListes3->setObjectName(QStringLiteral("MenuPoliceListes3"));
    place(MenuPoliceListes3, 20, 251, 172, 20, gaucheHaut);
    connect(MenuPoliceListes3, &QComboBox::currentIndexChanged, this, [this] { MenuPoliceListes3_Change(); });

    ExemplePoliceListe3 = new QLabel(QStringLiteral("Label:"), c);
    ExemplePoliceListe3->setObjectName(QStringLiteral("ExemplePoliceListe3"));
    ExemplePoliceListe3->setTextFormat(Qt::PlainText);
    ExemplePoliceListe3->setWordWrap(true);
    ExemplePoliceListe3->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ExemplePoliceListe3->setAutoFillBackground(true);
    // Anchored at the top and at the bottom, the sample stretches between the menus above and the
    // group box below. In the design size it ends at 273 + 133 = 406, 12 pixels above GroupBox1 at
    // 418.
    place(ExemplePoliceListe3, 20, 273, 172, 133, A::Left | A::Top | A::Bottom);

    BevelButton1 = boutonNavigation(c, QStringLiteral("BevelButton1"), Images::BtnMystere2());
    BevelButton1->setCheckable(true);
    BevelButton1->setChecked(true);
    // It stands for this window in the row: shown pressed, it does nothing.
    BevelButton1->setAttribute(Qt::WA_TransparentForMouseEvents);
    placeEnBas(BevelButton1, 166, 691, 48, 48, gaucheBas);

    Label1 = new QLabel(QStringLiteral("Police de grille"), c);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(systeme());
    place(Label1, 19, 175, 100, 20, gaucheHaut);
    Label2 = new QLabel(QStringLiteral("Police de liste"), c);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setFont(systeme());
    place(Label2, 20, 227, 100, 20, gaucheHaut);

    AddMenuHandlers();
    inscrireAupresDesListes();

    // The controls' open events, in creation order; the window's own Open
    // follows (run by instance()).
    BtnPlacerMoMy_Open();
    BtnImprimer_Open();
    MenuPolices_Open();
    ChampCouleurCases_Open();
    ChampCouleurMotMyst_Open();
    BtnDefMotMystere_Open();
    ListeInfosMoMy_Open();
    ChampCouleurNumMoMy_Open();
    GroupBox1_Open();
    BtnMontrerLettres_Open();
    BtnPremLettre_Open();
    BtnPasDeLettres_Open();
    BtnEntreeMots_Open();
    BtnMotCroiseQuVi_Open();
    BtnQuelvine_Open();
    BtnOmbreMoCr_Open();
    // Selecting the letter form here runs BtnAccentsMoMy_Change(), which analyses the words and
    // fills infos_: the open handlers must therefore come after the construction of the controls.
    BtnAccentsMoMy_Open();
    BtnSansNumMoMy_Open();
    MenuPoliceListes3_Open();
    ExemplePoliceListe3_Open();
}

FntrPlacementMotMystere::~FntrPlacementMotMystere() = default;

// Gives the lists and the preferences callbacks rather than a pointer to the window. The lambdas
// capture nothing and fetch the window when they are called, so a registration that outlives the
// window holds no stale pointer.
void FntrPlacementMotMystere::inscrireAupresDesListes()
{
    Listes::FenetrePuzzle f;
    f.rendreImprimable = [] {
        FntrPlacementMotMystere* w = instance();
        w->BtnImprimer->setEnabled(true);
        // From then on Return prints, because keyPressEvent() clicks an enabled button that
        // carries the default flag.
        w->BtnImprimer->setDefault(true);
    };
    f.appliquerPoliceListe = [](int numIndexPolice) {
        FntrPlacementMotMystere* w = instance();
        // Refreshed explicitly, because setCurrentIndex() emits nothing when the row is already
        // the current one, and the menu's handler would then not update the sample.
        w->majExemplePoliceListe();
        w->MenuPoliceListes3->setCurrentIndex(numIndexPolice);
    };
    f.fenetre = []() -> FenetrePrincipale* { return exists() ? instance() : nullptr; };
    Listes::definirFenetrePuzzle(Listes::Mode::MotMystere, std::move(f));

    // The preferences select the fonts through the window's pop-up menus, then
    // redraw the grid and the colour wells.
    AppliquerPreferences::Fenetre p;
    p.choisirPoliceGrille = [](int ligne) {
        if (exists())
            instance()->MenuPolices->setCurrentIndex(ligne);
    };
    p.choisirPoliceListe = [](int ligne) {
        if (exists())
            instance()->MenuPoliceListes3->setCurrentIndex(ligne);
    };
    p.rafraichir = [] {
        // Tested first, so that a change of preferences does not call for a window that is not
        // open.
        if (!exists())
            return;
        FntrPlacementMotMystere* w = instance();
        w->Canvas1->update();
        w->ChampCouleurCases->update();
        w->ChampCouleurMotMyst->update();
        w->ChampCouleurNumMoMy->update();
    };
    AppliquerPreferences::definirFenetre(Services::NomFenetre3(), std::move(p));
}

// Ties each menu command, by name, to its method. All twelve methods return false; for FileQuit
// that is what lets the standard quit follow.
void FntrPlacementMotMystere::AddMenuHandlers()
{
    AddMenuHandler(QStringLiteral("FichierEnregistrer"), [this] { return FichierEnregistrer_Action(); });
    AddMenuHandler(QStringLiteral("FichierEnregistrersous"), [this] { return FichierEnregistrersous_Action(); });
    AddMenuHandler(QStringLiteral("FichierFormatdimpression"), [this] { return FichierFormatdimpression_Action(); });
    AddMenuHandler(QStringLiteral("FichierImprimer"), [this] { return FichierImprimer_Action(); });
    AddMenuHandler(QStringLiteral("AProposDe"), [this] { return AProposDe_Action(); });
    AddMenuHandler(QStringLiteral("QuelvinePreferences"), [this] { return QuelvinePreferences_Action(); });
    AddMenuHandler(QStringLiteral("QuelvineCopierGrille"), [this] { return QuelvineCopierGrille_Action(); });
    AddMenuHandler(QStringLiteral("QuelvineCopierTexte"), [this] { return QuelvineCopierTexte_Action(); });
    AddMenuHandler(QStringLiteral("FichierOuvrir"), [this] { return FichierOuvrir_Action(); });
    AddMenuHandler(QStringLiteral("FileQuit"), [this] { return FileQuit_Action(); });
    AddMenuHandler(QStringLiteral("FichierNouveau"), [this] { return FichierNouveau_Action(); });
    AddMenuHandler(QStringLiteral("QuelvineListes"), [this] { return QuelvineListes_Action(); });
}

// ---------------------------------------------------------------------------
// Grid: composition, letter list, drawing

void FntrPlacementMotMystere::InitialiserMotMystere()
{
    // The grid that a held game was played on is emptied.
    FntrJeuQuelvine::terminerPartie(true);
    MoMy::InitialiserMotMystere(Travail);
}

void FntrPlacementMotMystere::AnalyserMots() { MoMy::AnalyserMots(Travail); }

void FntrPlacementMotMystere::ComposerGrilleMoMy()
{
    // A held game is ended before the composition replaces the grid it is played on.
    FntrJeuQuelvine::terminerPartie(true);
    MoMy::ComposerGrilleMoMy(Travail, platform::plainRandom());
    // update() merely queues the repaint, so Canvas1_Paint() runs later and finds the finished
    // grid.
    Canvas1->update();
}

void FntrPlacementMotMystere::AfficherInfos()
{
    // The rows are built from Travail, so the words are analysed again first; otherwise the table
    // could still describe the words as they stood before a change of letter form.
    AnalyserMots();
    infos_->setAllRows(MoMy::LignesInfosMoMy(Travail));
}

void FntrPlacementMotMystere::DessinerMotMystere(int largeur, int hauteur, Graphics& g, bool toutes, bool premieres)
{
    // TransfertPressePapier tells the drawing whether a copy to the clipboard is in progress; the
    // result is kept in Groupe2DMoMy.
    Groupe2DMoMy = MoMy::DessinerMotMystere(largeur, hauteur, g, toutes, premieres, TransfertPressePapier);
}

void FntrPlacementMotMystere::Canvas1_Paint(Graphics& g)
{
    // Two flags carry the choice of three radio buttons: true and false for all the letters, false
    // and true for the first letters, false and false for none. That is why BtnPasDeLettres is not
    // read here.
    DessinerMotMystere(Canvas1->width(), Canvas1->height(), g, BtnMontrerLettres->isChecked(),
                       BtnPremLettre->isChecked());
}

void FntrPlacementMotMystere::BtnPlacerMoMy_Open()
{
    BtnPlacerMoMy->setText(Services::TxtPlacer());
    BtnPlacerMoMy->setToolTip(Aides::HelpTQuVi17());
}

// Composes another grid for the word already defined. Both early returns, for a word of the wrong
// length and for a refused question about clues, come before the composition, so the current grid
// and the state of the buttons are then kept.
void FntrPlacementMotMystere::BtnPlacerMoMy_Action()
{
    // The word was accepted in one letter form; in the one chosen since, it
    // may hold too many or too few letters for the grid.
    // The rule of the definition dialog's "Valider".
    const MoMy::CompteMotMystere compte = MoMy::CompterLettresMotMystere(Services::MotMystere, Services::TypeAccents);
    if (!compte.validerActif) {
        Dialogs::avertissement(QStringLiteral("Le mot à trouver doit compter de 3 à 30 lettres dans la forme de "
                                              "lettres choisie ; il en compte %1. Choisissez une autre forme de "
                                              "lettres ou définissez un autre mot.")
                                   .arg(compte.lettres),
                               this);
        return;
    }
    // The placement fills the lists again for the new grid: a clue typed in
    // the lists window and not validated is asked about first.
    if (!FntrListes::demanderDefinitions())
        return;
    // The grid it stood for is about to be replaced; the rendreImprimable callback is what enables
    // the button again for the new one.
    BtnImprimer->setEnabled(false);
    BtnPlacerMoMy->setDefault(false);
    ComposerGrilleMoMy();
    Services::FenetreParent = Services::NomFenetre3();
    // Rejected list, kept list, then validation: the same sequence, after the same FenetreParent,
    // as in FntrMotMystere::BtnValiderMotMystere_Action(). The two places have to change together.
    Services::PreparerListeRejetes();
    Services::PreparerListeRetenus();
    Services::ValiderListeMots();
    // Set directly: marquerModifie() does nothing while BtnImprimer is disabled, and it was
    // disabled above.
    Services::Dirty = true;
}

void FntrPlacementMotMystere::ListeInfosMoMy_Open() { ListeInfosMoMy->setToolTip(Aides::HelpTMoMy03()); }

// ---------------------------------------------------------------------------
// Definition of the mystery word

void FntrPlacementMotMystere::BtnDefMotMystere_Open()
{
    BtnDefMotMystere->setText(Services::TxtMomy1());
    BtnDefMotMystere->setToolTip(Aides::HelpTMoMy01());
}

void FntrPlacementMotMystere::BtnDefMotMystere_Action()
{
    // focusWidget() is null when no widget of the application has the keyboard focus, hence the
    // test.
    if (QWidget* f = QApplication::focusWidget())
        f->clearFocus();
    // After "Annuler" the dialog is merely hidden, so instance() returns the same object with its
    // text as it was left; otherwise it builds a new one.
    Services::MontrerDialogue(FntrMotMystere::instance(), this);
}

// ---------------------------------------------------------------------------
// Printing

void FntrPlacementMotMystere::BtnImprimer_Open() { BtnImprimer->setText(Services::TxtImprimer()); }

// Opens the print options and draws nothing itself; the pages are produced by ImprimerPageMoMy().
void FntrPlacementMotMystere::BtnImprimer_Action()
{
    if (QWidget* f = QApplication::focusWidget())
        f->clearFocus();
    NavigationMoMy::AfficherOptionsImpression(this);
}

bool FntrPlacementMotMystere::FichierImprimer_Action()
{
    BtnImprimer_Action();
    return false;
}

// Maps a grid row k, counted from 1, to its row in the word table, in the order of the kept list.
// The lines are copied into the lambda, so the lookup outlives this call and a later change of the
// lists does not affect it. With 8 lines, k = 1 reads lignes[0], k = 8 reads lignes[7], and k = 0
// or 9 gives -1.
std::function<int(int)> FntrPlacementMotMystere::rangsDesListes() const
{
    const QVector<Listes::LigneListe> lignes = Listes::lignesEnOrdre(Listes::Cote::Retenus, Listes::Mode::MotMystere);
    return [lignes](int k) { return k >= 1 && k <= lignes.size() ? lignes[k - 1].ligneTable : -1; };
}

void FntrPlacementMotMystere::ImprimerPageMoMy()
{
    // The puzzle page shows the first letters as the window did when the print
    // options were shown (FntrPrepImpressionMoMy::actualiser).
    const QString nom = Services::TitreMoMy.isEmpty() ? Services::NomFenetre3() : Services::TitreMoMy;
    // A null job means that printing did not start: nothing is drawn and nothing has to be ended.
    std::unique_ptr<PrintJob> job = PrintJob::begin(Services::FormatDePage, this, nom);
    if (!job)
        return;
    // rangsDesListes() replaces the default RangRetenu, so the printed clues are looked up through
    // the same ordered lines as the text copy.
    MoMy::ImprimerPagesMoMy(job->graphics(), rangsDesListes());
    ImpressionRappels::terminerImpression(*job, this);
}

void FntrPlacementMotMystere::AfficherTiretsMoMy(bool tirets, Graphics& g) { MoMy::AfficherTiretsMoMy(tirets, g); }

void FntrPlacementMotMystere::ImprimerDefinitions(int largeur, int hauteur, Graphics& g)
{
    // No page callback is given, so clues that do not fit in the area go on over plain next
    // sheets, without a title.
    MoMy::ImprimerDefinitions(largeur, hauteur, g, rangsDesListes());
}

bool FntrPlacementMotMystere::FichierFormatdimpression_Action()
{
    // Stored settings replace what FormatDePage holds, so the dialog opens on the last setup that
    // was saved; an empty string leaves the current format alone.
    if (!Services::ParametresImprimante.isEmpty())
        Services::FormatDePage.fromSettingsString(Services::ParametresImprimante);
    if (!Printing::pageSetupDialog(Services::FormatDePage, this))
        return false;
    // The settings string is renewed before EcrirePrefs() so that the new setup is what gets
    // written. A cancelled dialog has already returned and writes nothing.
    Services::ParametresImprimante = Services::FormatDePage.toSettingsString();
    Services::EcrirePrefs();
    return false;
}

// ---------------------------------------------------------------------------
// Copies

bool FntrPlacementMotMystere::QuelvineCopierGrille_Action()
{
    // DessinerMotMystere() passes this flag to the drawing, so it is raised for the length of the
    // copy and lowered before control returns to the event loop and Canvas1 can be repainted.
    TransfertPressePapier = true;
    // The same two flags as in Canvas1_Paint(): the picture shows the letters that are visible in
    // the window.
    const QImage image =
        MoMy::ImageGrilleMoMy(BtnMontrerLettres->isChecked(), BtnPremLettre->isChecked(), Services::FormatDePage);
    Clipboard::setPicture(image);
    TransfertPressePapier = false;
    return false;
}

bool FntrPlacementMotMystere::QuelvineCopierTexte_Action()
{
    // The copy closes the lists window: a clue typed there and not validated
    // is asked about first ("Oui" puts it in the copy).
    if (!FntrListes::demanderDefinitions())
        return false;
    // Read after the question above, so that a clue just accepted is among the lines.
    const QVector<Listes::LigneListe> lignes = Listes::lignesEnOrdre(Listes::Cote::Retenus, Listes::Mode::MotMystere);
    // Capturing by reference is enough here, unlike in rangsDesListes(): TexteIndicesMoMy() makes
    // all its calls before it returns. A row outside the list gives an empty clue.
    auto definition = [&lignes](int i) { return i >= 1 && i <= lignes.size() ? lignes[i - 1].definition : QString(); };
    Clipboard::setText(MoMy::TexteIndicesMoMy(definition, platform::plainRandom()));
    FntrListes::fermerListes();
    return false;
}

// ---------------------------------------------------------------------------
// Display options

void FntrPlacementMotMystere::remplirPolices(QComboBox* menu, QString& option)
{
    const QStringList polices = Listes::policesInstallees();
    // option refers to a Services global: when it is empty, the first installed family is written
    // into it, so the menu and the option agree from the start.
    if (option.isEmpty() && !polices.isEmpty())
        option = polices.first();
    // A family that is not installed gives a negative index. No row is then selected, the menu's
    // handler does not run, and the name in the option is kept.
    const int choisie = Polices::indexFamille(polices, option);
    {
        // Rows are added without a selection; the selection below is the one
        // change the menu's handler sees.
        const QSignalBlocker bloque(menu);
        menu->clear();
        menu->addItems(polices);
        // QComboBox makes row 0 current when rows are added to an empty menu. Going back to -1
        // makes the later selection a real change, so the signal is emitted even when the wanted
        // row is row 0.
        menu->setCurrentIndex(-1);
    }
    if (choisie >= 0)
        menu->setCurrentIndex(choisie);
}

void FntrPlacementMotMystere::majExemplePoliceListe()
{
    // The family is read from the option, not from the menu, so callers must write
    // Services::PoliceTexte before they call this.
    QFont f(Services::PoliceTexte);
    f.setPixelSize(12);
    ExemplePoliceListe3->setFont(f);
    ExemplePoliceListe3->setText(Services::TxtPrefs12() + QLatin1Char('\n'));
}

void FntrPlacementMotMystere::MenuPolices_Open()
{
    remplirPolices(MenuPolices, Services::PoliceGrille);
    MenuPolices->setToolTip(Aides::HelpTQuVi06());
}

void FntrPlacementMotMystere::MenuPolices_Change()
{
    // With no row selected, currentText() is empty and would erase the chosen font.
    if (MenuPolices->currentIndex() < 0)
        return;
    Services::PoliceGrille = MenuPolices->currentText();
    Services::Dirty = true;
    update();
    Canvas1->update();
}

void FntrPlacementMotMystere::MenuPoliceListes3_Open()
{
    remplirPolices(MenuPoliceListes3, Services::PoliceTexte);
    // Still needed after the menu is filled: when the font is not installed no row is selected,
    // the handler does not run, and the label would keep its placeholder text.
    majExemplePoliceListe();
    MenuPoliceListes3->setToolTip(Aides::HelpTQuVi20());
}

void FntrPlacementMotMystere::MenuPoliceListes3_Change()
{
    if (MenuPoliceListes3->currentIndex() < 0)
        return;
    // Compared before the option is overwritten below: selecting the font already in use, as the
    // opening of the window does, is not a change.
    if (Services::PoliceTexte != MenuPoliceListes3->currentText())
        marquerModifie();
    Services::PoliceTexte = MenuPoliceListes3->currentText();
    majExemplePoliceListe();
}

// Records a change of an option that the document stores, provided a printable grid exists; before
// that there is no puzzle to save. Callers compare the old and the new value first, so setting a
// control to the value it already stands for does not make the document unsaved.
void FntrPlacementMotMystere::marquerModifie()
{
    if (BtnImprimer->isEnabled())
        Services::Dirty = true;
}

void FntrPlacementMotMystere::ExemplePoliceListe3_Open() { ExemplePoliceListe3->setToolTip(Aides::HelpTPrefs02()); }

// Shared by the three colour wells: option is the global to change, puits the well to repaint, and
// stockee tells whether the puzzle's document holds this colour. When no colour comes back,
// nothing is touched.
void FntrPlacementMotMystere::choisirCouleur(QColor& option, const QString& invite, CanevasMoMy* puits,
                                             bool stockee)
{
    const std::optional<QColor> c = NavigationMoMy::ChoisirCouleur(option, invite, this);
    if (!c)
        return;
    // Tested before the assignment, while the old colour can still be compared. A colour that the
    // document does not store is applied without marking it as changed.
    if (stockee && option != *c)
        marquerModifie();
    option = *c;
    puits->update();
    Canvas1->update();
}

// Taking the press is the whole task: the colour is asked for on release, which CanevasMoMy
// delivers when the press was taken.
bool FntrPlacementMotMystere::ChampCouleurCases_MouseDown(int, int) { return true; }
void FntrPlacementMotMystere::ChampCouleurCases_MouseUp(int, int)
{
    choisirCouleur(Services::CouleurCases, Services::TexteCouleurCases(), ChampCouleurCases, true);
}
void FntrPlacementMotMystere::ChampCouleurCases_Paint(Graphics& g)
{
    g.setForeColor(Services::CouleurCases);
    // 50 by 30 is the size the constructor gives this well; the other two use the same figures, so
    // position and drawing have to change together.
    g.fillRect(0, 0, 50, 30);
}
void FntrPlacementMotMystere::ChampCouleurCases_Open() { ChampCouleurCases->setToolTip(Aides::HelpTMoCr09()); }

bool FntrPlacementMotMystere::ChampCouleurMotMyst_MouseDown(int, int) { return true; }
void FntrPlacementMotMystere::ChampCouleurMotMyst_MouseUp(int, int)
{
    choisirCouleur(Services::CouleurMotMyst, QStringLiteral("Couleur du mot mystère"), ChampCouleurMotMyst, true);
}
void FntrPlacementMotMystere::ChampCouleurMotMyst_Paint(Graphics& g)
{
    g.setForeColor(Services::CouleurMotMyst);
    g.fillRect(0, 0, 50, 30);
}
void FntrPlacementMotMystere::ChampCouleurMotMyst_Open() { ChampCouleurMotMyst->setToolTip(Aides::HelpTMoMy02()); }

bool FntrPlacementMotMystere::ChampCouleurNumMoMy_MouseDown(int, int) { return true; }
void FntrPlacementMotMystere::ChampCouleurNumMoMy_MouseUp(int, int)
{
    // The numbers' colour is the crossword's: the mystery word's document does not store it.
    choisirCouleur(Services::CouleurNumHoriz, Services::TexteCouleurNumH(), ChampCouleurNumMoMy, false);
}
void FntrPlacementMotMystere::ChampCouleurNumMoMy_Paint(Graphics& g)
{
    g.setForeColor(Services::CouleurNumHoriz);
    g.fillRect(0, 0, 50, 30);
}
void FntrPlacementMotMystere::ChampCouleurNumMoMy_Open() { ChampCouleurNumMoMy->setToolTip(Aides::HelpTMoCr10()); }

void FntrPlacementMotMystere::GroupBox1_Open() { GroupBox1->setTitle(Services::TxtMocr1()); }

void FntrPlacementMotMystere::BtnMontrerLettres_Open()
{
    BtnMontrerLettres->setText(Services::TxtMocr2());
    BtnMontrerLettres->setToolTip(Aides::HelpTMoCr01());
}
void FntrPlacementMotMystere::BtnMontrerLettres_Action()
{
    // Choosing one radio button toggles two, the one that loses the mark and the one that gains
    // it. Testing the state lets the newly chosen button alone ask for the repaint; the two other
    // handlers do the same.
    if (BtnMontrerLettres->isChecked())
        Canvas1->update();
}

void FntrPlacementMotMystere::BtnPremLettre_Open()
{
    BtnPremLettre->setText(Services::TxtMocr4());
    BtnPremLettre->setToolTip(Aides::HelpTMoCr03());
}
void FntrPlacementMotMystere::BtnPremLettre_Action()
{
    if (BtnPremLettre->isChecked())
        Canvas1->update();
}

void FntrPlacementMotMystere::BtnPasDeLettres_Action()
{
    if (BtnPasDeLettres->isChecked())
        Canvas1->update();
}
void FntrPlacementMotMystere::BtnPasDeLettres_Open()
{
    BtnPasDeLettres->setText(Services::TxtMocr3());
    BtnPasDeLettres->setToolTip(Aides::HelpTMoMy04());
}

void FntrPlacementMotMystere::BtnOmbreMoCr_Open()
{
    // If this changes the box, its handler runs at once, but it finds the option equal to the box
    // and marks nothing as changed.
    BtnOmbreMoCr->setChecked(Services::OmbrePortee);
    BtnOmbreMoCr->setText(Services::TxtMocr6());
    BtnOmbreMoCr->setToolTip(Aides::HelpTMoCr06());
}
void FntrPlacementMotMystere::BtnOmbreMoCr_Action()
{
    // This comparison has to come before the assignment below, after which the two values are
    // always equal.
    if (Services::OmbrePortee != BtnOmbreMoCr->isChecked())
        marquerModifie();
    Services::OmbrePortee = BtnOmbreMoCr->isChecked();
    Canvas1->update();
}

void FntrPlacementMotMystere::BtnAccentsMoMy_Open()
{
    {
        // Blocked while the rows are replaced, so that BtnAccentsMoMy_Change() does not see the
        // passing selection of row 0 and overwrite the letter form.
        const QSignalBlocker bloque(BtnAccentsMoMy);
        BtnAccentsMoMy->clear();
        BtnAccentsMoMy->addItems(formesLettres());
        // As in remplirPolices(), -1 makes even row 0 a change afterwards, so the handler runs and
        // sets NumColonne for the form in use.
        BtnAccentsMoMy->setCurrentIndex(-1);
    }
    // A letter form outside the three (a damaged document) selects no row.
    if (Services::TypeAccents >= 0 && Services::TypeAccents <= 2)
        BtnAccentsMoMy->setCurrentIndex(Services::TypeAccents);
    BtnAccentsMoMy->setToolTip(Aides::HelpTQuVi16());
}
void FntrPlacementMotMystere::BtnAccentsMoMy_Change()
{
    const int r = BtnAccentsMoMy->currentIndex();
    // No row selected (the menu is being emptied) changes nothing.
    if (r < 0 || r > 2)
        return;
    // The letter form selects NumColonne: form 0 gives 2, form 1 gives 4 and form 2 gives 5. The
    // test above keeps r within the three entries.
    static const int colonnes[] = {2, 4, 5};
    Services::NumColonne = colonnes[r];
    if (Services::TypeAccents != r)
        marquerModifie();
    // Written before the analysis and the information rows, which are renewed for the new form.
    // The grid is not composed again here; BtnPlacerMoMy_Action() counts the word's letters in the
    // new form before the next placement.
    Services::TypeAccents = r;
    AnalyserMots();
    AfficherInfos();
}

void FntrPlacementMotMystere::BtnSansNumMoMy_Action()
{
    if (Services::SansNumerosMoMy != BtnSansNumMoMy->isChecked())
        marquerModifie();
    // The option reaches further than the grid: TexteIndicesMoMy() reads it too, to choose between
    // numbered clues and shuffled ones.
    Services::SansNumerosMoMy = BtnSansNumMoMy->isChecked();
    Canvas1->update();
}
void FntrPlacementMotMystere::BtnSansNumMoMy_Open()
{
    BtnSansNumMoMy->setChecked(Services::SansNumerosMoMy);
    BtnSansNumMoMy->setText(Services::TxtMoMy3());
    BtnSansNumMoMy->setToolTip(Aides::HelpTMoCr08());
}

// ---------------------------------------------------------------------------
// Window events

void FntrPlacementMotMystere::Open()
{
    // The rectangle is applied before show(), so the window appears at its place at once.
    appliquerRectanglePartage();
    // The puzzle is the one of the document just read, or a new one.
    prendreDocument(Services::OuvertureFichierMoMy);
    // For a document, the word and the grid are kept and just the information rows are worked out
    // again; the other branch empties them for a new puzzle.
    if (Services::OuvertureFichierMoMy) {
        BtnMontrerLettres->setEnabled(true);
        BtnPremLettre->setEnabled(true);
        // The flag serves for one opening. Left true, it would make the next new window keep the
        // previous puzzle instead of starting empty.
        Services::OuvertureFichierMoMy = false;
        AnalyserMots();
        AfficherInfos();
    } else {
        Services::MotMystere.clear();
        Services::MotMystereMaj.clear();
        InitialiserMotMystere();
        // Return then opens the definition dialog, the first step of a new puzzle, by way of
        // keyPressEvent().
        BtnDefMotMystere->setDefault(true);
    }
    // Cleared last, because the open handlers run by the constructor may have set it: selecting
    // the grid font goes through MenuPolices_Change(), which sets it without a comparison.
    Services::Dirty = false;
    // The close box is assumed until naviguer() or FichierOuvrir_Action() lowers this flag;
    // Close() reads it to decide whether the start window comes back.
    Services::BoutonFermeturePresse = true;
    titrer();
    show();
}

void FntrPlacementMotMystere::Activate()
{
    appliquerRectanglePartage();
    titrer();
}

bool FntrPlacementMotMystere::CancelClose(bool appQuitting)
{
    // The close box asks nothing and is never refused.
    if (!appQuitting)
        return false;
    // Quitting, whichever window started it, asks about unsaved changes here
    // (the puzzle, or the word list it was made from); a window whose quit
    // command asked already has left nothing unsaved behind.
    const QString type = Documents::typeDocumentDeFenetre(Services::NomFenetre3());
    // A refusal comes back through Services::NePasQuitter, which is then this method's answer:
    // true stops the quit.
    Services::DemanderAvantQuitter([this, &type] { return NavigationMoMy::SauverAvantChangement(this, type); });
    if (!Services::NePasQuitter) {
        // The windows close right after this answer; the start window must
        // not come back meanwhile.
        quitEnCours_ = true;
        // The zero delay lowers the flag once control is back in the event loop. If the
        // application is still running then, a later use of the close box brings the start window
        // back as usual. With this as context, the call is dropped if the window has been
        // destroyed.
        QTimer::singleShot(0, this, [this] { quitEnCours_ = false; });
    }
    return Services::NePasQuitter;
}

bool FntrPlacementMotMystere::DemanderAvantFermer()
{
    // The close box drops the puzzle: an unsaved one is asked about first.
    return Documents::demanderAvantFermer(this, Documents::typeDocumentDeFenetre(Services::NomFenetre3()));
}

void FntrPlacementMotMystere::Close()
{
    // The word is shared state, not a member, so it would outlive the window if it were not
    // emptied here.
    Services::MotMystere.clear();
    Services::MotMystereMaj.clear();
    // The dialog may still exist, hidden by "Annuler" with the old word in its field; closing it
    // makes the next use build a fresh one.
    FntrMotMystere::fermer();
    // The lists of the puzzle go with it.
    FntrListes::fermerAvecPuzzle(Listes::Mode::MotMystere);
    // The start window stays away when another window takes over, since naviguer() and
    // FichierOuvrir_Action() lower the first flag, and during a quit, when CancelClose() raises
    // the second.
    if (Services::BoutonFermeturePresse && !quitEnCours_)
        NavigationMoMy::AfficherAccueil();
}

void FntrPlacementMotMystere::keyPressEvent(QKeyEvent* event)
{
    // Return acts on the window's default button while it is enabled.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // If several buttons carry the default flag, this order decides. BtnDefMotMystere comes
        // first, which is why FntrMotMystere takes the flag from it once a word is validated. A
        // default button that is disabled is passed over.
        for (QPushButton* b : {BtnDefMotMystere, BtnImprimer, BtnPlacerMoMy})
            if (b->isDefault() && b->isEnabled()) {
                b->click();
                event->accept();
                return;
            }
    }
    // Other keys, and Return when no default button is enabled, keep their usual handling.
    FenetrePrincipale::keyPressEvent(event);
}

// ---------------------------------------------------------------------------
// Navigation

void FntrPlacementMotMystere::naviguer(const std::function<void()>& afficherCible)
{
    // A refusal left over from an earlier question does not stop this one.
    Services::NePasQuitter = false;
    // The window closes with its lists: a clue typed there and not validated
    // is asked about first; "Oui" puts it in the puzzle, which the save
    // prompt then asks about.
    if (!FntrListes::demanderDefinitions()) {
        // The rectangle is recorded even though the window stays, as it is on the other paths
        // through this method.
        enregistrerRectangle();
        return;
    }
    if (Services::Dirty && NavigationMoMy::SauverAvantChangement(this, kTypeDocument))
        Services::Dirty = false;
    enregistrerRectangle();
    // Read after the save question, whose refusal is reported here and not by its result.
    // Everything that drops the puzzle comes after this test, so a refusal keeps the word and the
    // rows.
    if (Services::NePasQuitter)
        return;
    Services::MotMystere.clear();
    infos_->deleteAllRows();
    // Lowered before close(), because Close() reads it: the start window must not appear beside
    // the window that is about to be shown.
    Services::BoutonFermeturePresse = false;
    close();
    // The target appears after this window has closed, and no member is used from here on. The
    // callback is the caller's argument, so it lasts until this method returns.
    afficherCible();
}

// The three navigation buttons share naviguer() and differ just in the function that shows the
// next window.
void FntrPlacementMotMystere::BtnEntreeMots_Action() { naviguer(NavigationMoMy::AfficherFenetreEntree); }
void FntrPlacementMotMystere::BtnEntreeMots_Open() { BtnEntreeMots->setToolTip(Aides::HelpTEntree06()); }
void FntrPlacementMotMystere::BtnMotCroiseQuVi_Action() { naviguer(NavigationMoMy::AfficherFenetreMotCroise); }
void FntrPlacementMotMystere::BtnMotCroiseQuVi_Open() { BtnMotCroiseQuVi->setToolTip(Aides::HelpTEntree08()); }
void FntrPlacementMotMystere::BtnQuelvine_Action() { naviguer(NavigationMoMy::AfficherFenetreQuelvine); }
void FntrPlacementMotMystere::BtnQuelvine_Open() { BtnQuelvine->setToolTip(Aides::HelpTEntree07()); }

// ---------------------------------------------------------------------------
// Menus

void FntrPlacementMotMystere::EnableMenuItems()
{
    // Printing, page setup, both copies and the lists need a composed grid, and the print button's
    // state stands for it.
    const bool grille = BtnImprimer->isEnabled();
    FichierImprimer()->setEnabled(grille);
    FichierFormatdimpression()->setEnabled(grille);
    QuelvineCopierGrille()->setEnabled(grille);
    QuelvineCopierTexte()->setEnabled(grille);
    QuelvineListes()->setEnabled(grille);
    FileQuit()->setEnabled(true);
    FichierOuvrir()->setEnabled(true);
    FichierNouveau()->setEnabled(true);
    // A clue typed in the lists window and not validated is a change of the
    // puzzle's document: saving asks about it.
    if (Services::Dirty || FntrListes::definitionsTapees(Listes::Mode::MotMystere)) {
        // Having something unsaved is not enough: without a printable grid both commands are
        // disabled. When nothing is unsaved, this method leaves their state as it stands.
        FichierEnregistrer()->setEnabled(grille);
        FichierEnregistrersous()->setEnabled(grille);
    }
    AProposDe()->setEnabled(true);
    QuelvinePreferences()->setEnabled(true);
}

bool FntrPlacementMotMystere::FichierEnregistrer_Action()
{
    // A clue typed in the lists window and not validated is asked about
    // first: "Oui" saves it with the puzzle, "Non" saves the puzzle without
    // it, "Annuler" saves nothing.
    if (FntrListes::demanderDefinitions())
        NavigationMoMy::EnregistrerFichierQuVi(kTypeDocument, false);
    return false;
}

bool FntrPlacementMotMystere::FichierEnregistrersous_Action()
{
    // The same question and the same call as in FichierEnregistrer_Action(), with true as the last
    // argument.
    if (FntrListes::demanderDefinitions())
        NavigationMoMy::EnregistrerFichierQuVi(kTypeDocument, true);
    return false;
}

bool FntrPlacementMotMystere::FichierOuvrir_Action()
{
    // Recorded first, so that the window's place is kept whether the opening goes through or is
    // given up.
    enregistrerRectangle();
    // Anything unsaved, the puzzle or the word list it was made from, is
    // asked about before the file is chosen.
    if (!demanderAvantRemplacer())
        return false;
    const QString chemin = Documents::demanderFichierAOuvrir(Dialogs::titreOuvrir(), FileTypes::kFiltreGrilles, this);
    if (chemin.isEmpty())
        return false;
    // The window closes once the file is known to load, not before: a refused
    // file leaves it and its puzzle as they were.
    const Documents::FermetureAuChargement fermeture([this] {
        // As in naviguer(), the flag is lowered before close(), since the window of the loaded
        // document takes the place of this one.
        Services::BoutonFermeturePresse = false;
        close();
    });
    // fermeture has to be alive during this call, because the closing it holds is meant for this
    // load; that is why it is a named local and not a temporary. The file name alone selects the
    // destination, while the full path goes with it.
    Documents::transmettre(Documents::destinationOuverture(QFileInfo(chemin).fileName()), chemin);
    return false;
}

// True lets the caller go on and replace the puzzle; FichierOuvrir_Action() and
// FichierNouveau_Action() both stop on false, before they close the window.
bool FntrPlacementMotMystere::demanderAvantRemplacer()
{
    const QString type = Documents::typeDocumentDeFenetre(Services::NomFenetre3());
    return Services::DemanderAvantRemplacer(
        [this, &type] { return NavigationMoMy::SauverAvantChangement(this, type); });
}

bool FntrPlacementMotMystere::FichierNouveau_Action()
{
    // The new list replaces the puzzle and the word list it was made from:
    // anything unsaved of them is asked about first, "Annuler" keeps them.
    if (!demanderAvantRemplacer())
        return false;
    close();
    NavigationMoMy::NouveauFichierEntree();
    return false;
}

bool FntrPlacementMotMystere::FileQuit_Action()
{
    // The standard quit follows, and asks about unsaved changes in
    // CancelClose, once, however the quit was started. A new command: an
    // earlier "Annuler" does not stop it.
    Services::NePasQuitter = false;
    return false;
}

bool FntrPlacementMotMystere::QuelvinePreferences_Action()
{
    // The preferences callbacks were registered under this same name in inscrireAupresDesListes(),
    // so it is set before the preferences are shown.
    Services::FenetreParent = Services::NomFenetre3();
    NavigationMoMy::AfficherPreferences();
    return false;
}

bool FntrPlacementMotMystere::QuelvineListes_Action()
{
    // Set before the lists are shown, as it is before each preparation of the lists for this
    // puzzle.
    Services::FenetreParent = Services::NomFenetre3();
    FntrListes::afficher();
    return false;
}

bool FntrPlacementMotMystere::AProposDe_Action()
{
    NavigationMoMy::AfficherAPropos();
    return false;
}
