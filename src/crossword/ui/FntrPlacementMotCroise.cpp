/*
 * Runs the crossword window: it builds the controls, has a grid composed from the shared word
 * table, draws it, and lets the user mark picked words or hidden letters before saving, copying or
 * printing. The window holds little of its own; grid, colours, fonts and counters are shared state
 * in Services, which the MotsCroises routines and the other windows reach as well. Controls are
 * created, then connected, then opened, so their open handlers already act on that state. The
 * enabled state of BtnImprimer stands for a finished crossword, and Dirty for one that has unsaved
 * changes. Leaving the window goes through the questions about unvalidated clues and unsaved work
 * before it closes.
 */
#include "crossword/ui/FntrPlacementMotCroise.h"
#include <algorithm>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <cmath>
#include "app/Aides.h"
#include "app/Services.h"
#include "documents/InviteEnregistrement.h"
#include "documents/FichierPuzzle.h"
#include "documents/ui/ChargementDocument.h"
#include "documents/ui/DocumentEnCours.h"
#include "documents/ui/EnregistrementDocument.h"
#include "app/Textes.h"
#include "crossword/CompositionMCr.h"
#include "crossword/GrilleMCr.h"
#include "crossword/NormalisationMCr.h"
#include "crossword/ServicesGrilleMCr.h"
#include "crossword/ui/NavigationMCr.h"
#include "lists/Listes.h"
#include "platform/Polices.h"
#include "platform/Graphics.h"
#include "platform/Random.h"
#include "platform/ui/CancelKeys.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Printing.h"
#include "play/ui/FntrJeuQuelvine.h"
#include "printing/ui/ImpressionRappels.h"

using namespace Services;
using AL = AnchoredLayout;

namespace {
constexpr int kTailleMinimale = 11;   // size of row 0 of the size menus ("10")
constexpr int kNbTailles = 20;        // rows "10" to "29"
// Picked words are stored from row 1 of CoordMotsEntiers, so this is also the last row that
// pickMotEntier fills.
constexpr int kMaxMotsEntiers = 5;
constexpr int kMaxLettresCachees = 16;
const QString kFinDeLigne = QStringLiteral("\n");

// A size of zero or less keeps the size of the application font, because setPixelSize accepts only
// positive values.
QFont policeSysteme(int taille)
{
    QFont f = QApplication::font();
    if (taille > 0)
        f.setPixelSize(taille);
    return f;
}
} // namespace

// ---------------------------------------------------------------- canvases

CanevasMCr::CanevasMCr(FntrPlacementMotCroise* fenetre, QWidget* parent) : QWidget(parent), fenetre_(fenetre)
{
    // Without a focus policy, a click in the grid leaves the keyboard focus on the control that
    // had it.
    setFocusPolicy(Qt::NoFocus);
}

// The painter is wrapped in a Graphics surface of the widget's size, so the same drawing routines
// serve the screen and the printed page.
void CanevasMCr::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    PainterGraphics g(&p, width(), height());
    fenetre_->Canvas1_Paint(g);
}

// The press only records whether a release is wanted; the work is done in Canvas1_MouseUp. Qt
// sends the release to the widget that got the press, so its point may lie outside the canvas.
void CanevasMCr::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    relachementAttendu_ = fenetre_->Canvas1_MouseDown(p.x(), p.y());
    event->accept();
}

void CanevasMCr::mouseReleaseEvent(QMouseEvent* event)
{
    // A release with no accepted press before it is dropped. The flag goes down before the handler
    // is called, so one press leads to one call at most.
    if (!relachementAttendu_)
        return;
    relachementAttendu_ = false;
    const QPoint p = event->position().toPoint();
    fenetre_->Canvas1_MouseUp(p.x(), p.y());
}

// The swatch has no drawing or behaviour of its own: brancherControles gives it Paint, MouseDown
// and MouseUp callbacks. Each is tested before it is called, so one that is not set simply does
// nothing.
NuancierMCr::NuancierMCr(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::NoFocus); }

void NuancierMCr::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    PainterGraphics g(&p, width(), height());
    if (Paint)
        Paint(g);
}

void NuancierMCr::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    // With no MouseDown callback the flag stays false, and MouseUp is then not called either.
    relachementAttendu_ = MouseDown && MouseDown(p.x(), p.y());
}

void NuancierMCr::mouseReleaseEvent(QMouseEvent* event)
{
    if (!relachementAttendu_)
        return;
    // Cleared before MouseUp runs, since that callback asks the user for a colour: a release
    // arriving while it is still at work is not taken for a second click.
    relachementAttendu_ = false;
    const QPoint p = event->position().toPoint();
    if (MouseUp)
        MouseUp(p.x(), p.y());
}

// ---------------------------------------------------------------- creation

FntrPlacementMotCroise::FntrPlacementMotCroise()
    : FenetrePuzzle(QSize(1000, 750), [] { return NomFenetre2(); }, QStringLiteral("Type3"))
{
    setWindowTitle(QStringLiteral("Mots croisés"));
    // The four icons along the bottom stay whole on a small screen.
    reserverBarreDuBas(kDebutBarreDuBas);
    fixerTailleMinimale(1000, kHauteurMinimalePuzzle);
    // The order counts. brancherControles uses the widgets made here, and ouvrirControles needs
    // the connections: setting a check box there runs its action handler, just as a click would.
    creerControles();
    brancherControles();
    ajouterGestionnairesMenus();
    NavigationMCr::enregistrerAupresDesListes();
    ouvrirControles();
    show();
}

FntrPlacementMotCroise::~FntrPlacementMotCroise() = default;

// Places are given as x, y, width and height in the 1000 x 750 design of the window, followed by
// the edges the control keeps its distance from. The canvas at 221, 14 with 769 x 718 thus ends 10
// short of the right edge and 18 short of the bottom, and grows with the window.
void FntrPlacementMotCroise::creerControles()
{
    QWidget* c = contenu();
    auto nommer = [](QWidget* w, const char* nom) { w->setObjectName(QString::fromLatin1(nom)); };
    auto popup = [&](const char* nom, int taille) {
        auto* m = new QComboBox(c);
        nommer(m, nom);
        m->setFont(policeSysteme(taille));
        return m;
    };
    auto bevel = [&](const char* nom, const char* icone) {
        auto* b = new QToolButton(c);
        nommer(b, nom);
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoRaise(false);
        const QImage img = NavigationMCr::image(QString::fromLatin1(icone));
        // An image that cannot be found leaves the button without an icon, but still placed and
        // usable.
        if (!img.isNull()) {
            b->setIcon(QIcon(QPixmap::fromImage(img)));
            b->setIconSize(QSize(44, 44));
        }
        return b;
    };

    Canvas1 = new CanevasMCr(this, c);
    nommer(Canvas1, "Canvas1");
    place(Canvas1, 221, 14, 769, 718, AL::Left | AL::Top | AL::Right | AL::Bottom);

    ChampInfosMCr = new QPlainTextEdit(c);
    nommer(ChampInfosMCr, "ChampInfosMCr");
    ChampInfosMCr->setReadOnly(true);
    ChampInfosMCr->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ChampInfosMCr->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    {
        // QFontInfo gives the family that the system really uses for this request, so the field
        // gets an installed font even where Geneva does not exist.
        QFont f(QFontInfo(QFont(QStringLiteral("Geneva"))).family());
        f.setPixelSize(10);
        ChampInfosMCr->setFont(f);
        QPalette pal = ChampInfosMCr->palette();
        // Both colours are fixed together. With only one of them set, a dark desktop theme could
        // give text and background of nearly the same shade.
        pal.setColor(QPalette::Base, Qt::white);
        pal.setColor(QPalette::Text, Qt::black);
        ChampInfosMCr->setPalette(pal);
    }
    place(ChampInfosMCr, 19, 39, 182, 63);

    BtnPlacerMCr = new QPushButton(QStringLiteral("Placer"), c);
    nommer(BtnPlacerMCr, "BtnPlacerMCr");
    BtnPlacerMCr->setFont(policeSysteme(12));
    BtnPlacerMCr->setAutoDefault(false);
    place(BtnPlacerMCr, 20, 666, 80, 20, AL::Left | AL::Bottom);

    BtnImprimer = new QPushButton(QStringLiteral("Imprimer"), c);
    nommer(BtnImprimer, "BtnImprimer");
    BtnImprimer->setFont(policeSysteme(12));
    BtnImprimer->setAutoDefault(false);
    // Disabled means that there is no finished crossword. EnableMenuItems, marquerModifie and
    // changerTaille read this state, so enabling or disabling the button changes more than the
    // button itself.
    BtnImprimer->setEnabled(false);
    place(BtnImprimer, 106, 666, 86, 20, AL::Left | AL::Bottom);

    MenuPolices = popup("MenuPolices", 12);
    place(MenuPolices, 19, 136, 172, 20);

    ChampCouleurCases = new NuancierMCr(c);
    nommer(ChampCouleurCases, "ChampCouleurCases");
    place(ChampCouleurCases, 19, 600, 50, 30, AL::Left | AL::Bottom);
    ChampCouleurNumHoriz = new NuancierMCr(c);
    nommer(ChampCouleurNumHoriz, "ChampCouleurNumHoriz");
    place(ChampCouleurNumHoriz, 79, 600, 50, 30, AL::Left | AL::Bottom);
    ChampCouleurNumVert = new NuancierMCr(c);
    nommer(ChampCouleurNumVert, "ChampCouleurNumVert");
    place(ChampCouleurNumVert, 141, 600, 50, 30, AL::Left | AL::Bottom);

    MenuCasesHoriz = popup("MenuCasesHoriz", 12);
    MenuCasesVert = popup("MenuCasesVert", 12);
    // A label is one less than the size it gives: row 5 reads "15", and changerTaille makes it 5 +
    // 11 = 16 cells. Labels and kTailleMinimale must be changed together.
    for (int i = 0; i < kNbTailles; ++i) {
        MenuCasesHoriz->addItem(QString::number(i + 10));
        MenuCasesVert->addItem(QString::number(i + 10));
    }
    place(MenuCasesHoriz, 37, 12, 57, 20);
    place(MenuCasesVert, 135, 12, 57, 20);

    // The labels are made after their pop-ups and stand in front of them.
    StaticText1 = new QLabel(QStringLiteral("H"), c);
    nommer(StaticText1, "StaticText1");
    StaticText1->setFont(policeSysteme(12));
    place(StaticText1, 20, 12, 17, 20, AL::Left | AL::Top);
    StaticText2 = new QLabel(QStringLiteral("V"), c);
    nommer(StaticText2, "StaticText2");
    StaticText2->setFont(policeSysteme(12));
    place(StaticText2, 117, 12, 18, 20, AL::Left | AL::Top);

    GroupBox1 = new QGroupBox(QStringLiteral("Lettres visibles"), c);
    nommer(GroupBox1, "GroupBox1");
    GroupBox1->setFont(policeSysteme(12));
    place(GroupBox1, 20, 381, 173, 120, AL::Left | AL::Bottom);
    // The radio buttons lie in the group box; their design places are given in window coordinates.
    auto radio = [&](const char* nom, const char* texte, int x, int y, int w, int h, int taille) {
        auto* r = new QRadioButton(QString::fromUtf8(texte), GroupBox1);
        nommer(r, nom);
        r->setFont(policeSysteme(taille));
        // A child is placed relative to its parent, so the corner of the group box (20, 381) is
        // taken off: 27, 408 becomes 7, 27. If the box is moved in the design, these two numbers
        // must follow.
        r->setGeometry(x - 20, y - 381, w, h);
        return r;
    };
    BtnMontrerLettres = radio("BtnMontrerLettres", "Toutes", 27, 408, 67, 20, 12);
    BtnAucuneLettre = radio("BtnAucuneLettre", "Aucune", 27, 440, 67, 20, 12);
    BtnPremLettre = radio("BtnPremLettre", "Premières", 103, 408, 81, 20, 12);
    BtnCroisements = radio("BtnCroisements", "Intersec.", 103, 439, 81, 19, 12);
    BtnMotsEntiers = radio("BtnMotsEntiers", "Mots", 103, 471, 80, 20, 0);
    // Checked before the signals are connected, so no handler runs. The common parent makes the
    // radio buttons exclusive, and one of them is checked from the start.
    BtnMontrerLettres->setChecked(true);

    BtnEntreeMots = bevel("BtnEntreeMots", "BtnEntree2");
    placeEnBas(BtnEntreeMots, 8, 694, 48, 48, AL::Left | AL::Bottom);
    BtnMotMystereQuVi = bevel("BtnMotMystereQuVi", "BtnMystere2");
    placeEnBas(BtnMotMystereQuVi, 166, 694, 48, 48, AL::Left | AL::Bottom);
    BtnQuelvine = bevel("BtnQuelvine", "BtnCache2");
    placeEnBas(BtnQuelvine, 61, 694, 48, 48, AL::Left | AL::Bottom);

    BtnOmbreMoCr = new QCheckBox(QStringLiteral("Ombre"), c);
    nommer(BtnOmbreMoCr, "BtnOmbreMoCr");
    BtnOmbreMoCr->setFont(policeSysteme(12));
    place(BtnOmbreMoCr, 20, 545, 73, 20, AL::Left | AL::Bottom);

    BtnAccentsMoCr = popup("BtnAccentsMoCr", 0);
    place(BtnAccentsMoCr, 20, 513, 173, 20, AL::Left | AL::Bottom);

    BtnQuViCr = new QCheckBox(QStringLiteral("Caché"), c);
    nommer(BtnQuViCr, "BtnQuViCr");
    place(BtnQuViCr, 98, 545, 80, 20, AL::Left | AL::Bottom);
    BtnSansNumMoCr = new QCheckBox(QStringLiteral("Sans numéros"), c);
    nommer(BtnSansNumMoCr, "BtnSansNumMoCr");
    place(BtnSansNumMoCr, 20, 568, 165, 20, AL::Left | AL::Bottom);

    MenuPoliceListes2 = popup("MenuPoliceListes2", 12);
    place(MenuPoliceListes2, 19, 188, 172, 20);

    ExemplePoliceListe2 = new QLabel(QStringLiteral("Label:"), c);
    nommer(ExemplePoliceListe2, "ExemplePoliceListe2");
    ExemplePoliceListe2->setWordWrap(true);
    ExemplePoliceListe2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ExemplePoliceListe2->setTextFormat(Qt::PlainText);
    place(ExemplePoliceListe2, 20, 220, 172, 149, AL::Left | AL::Top | AL::Bottom);

    // The crossword's own button: shown pressed, does nothing.
    BevelButton1 = bevel("BevelButton1", "BtnCroise2");
    BevelButton1->setCheckable(true);
    BevelButton1->setChecked(true);
    // The button stays checkable so that it can look pressed; letting the mouse through keeps a
    // click from releasing it.
    BevelButton1->setAttribute(Qt::WA_TransparentForMouseEvents);
    placeEnBas(BevelButton1, 114, 694, 48, 48, AL::Left | AL::Bottom);

    Label1 = new QLabel(QStringLiteral("Police de grille"), c);
    nommer(Label1, "Label1");
    place(Label1, 19, 112, 100, 20);
    Label2 = new QLabel(QStringLiteral("Police de liste"), c);
    nommer(Label2, "Label2");
    place(Label2, 19, 164, 100, 20);

    // Keyboard order: the order of the form.
    QWidget* ordre[] = {ChampInfosMCr,  BtnPlacerMCr,   BtnImprimer,       MenuPolices,       MenuCasesHoriz,
                        MenuCasesVert,  BtnMontrerLettres, BtnAucuneLettre, BtnPremLettre,     BtnCroisements,
                        BtnMotsEntiers, BtnOmbreMoCr,   BtnAccentsMoCr,    BtnQuViCr,         BtnSansNumMoCr,
                        MenuPoliceListes2};
    // setTabOrder links two widgets at a time, so the pairs must be made from first to last: 16
    // controls give 15 links, each starting where the one before it ended.
    for (size_t i = 1; i < std::size(ordre); ++i)
        QWidget::setTabOrder(ordre[i - 1], ordre[i]);
}

void FntrPlacementMotCroise::brancherControles()
{
    ChampCouleurCases->Paint = [this](Graphics& g) { ChampCouleurCases_Paint(g); };
    ChampCouleurCases->MouseDown = [this](int x, int y) { return ChampCouleurCases_MouseDown(x, y); };
    ChampCouleurCases->MouseUp = [this](int x, int y) { ChampCouleurCases_MouseUp(x, y); };
    ChampCouleurNumHoriz->Paint = [this](Graphics& g) { ChampCouleurNumHoriz_Paint(g); };
    ChampCouleurNumHoriz->MouseDown = [this](int x, int y) { return ChampCouleurNumHoriz_MouseDown(x, y); };
    ChampCouleurNumHoriz->MouseUp = [this](int x, int y) { ChampCouleurNumHoriz_MouseUp(x, y); };
    ChampCouleurNumVert->Paint = [this](Graphics& g) { ChampCouleurNumVert_Paint(g); };
    ChampCouleurNumVert->MouseDown = [this](int x, int y) { return ChampCouleurNumVert_MouseDown(x, y); };
    ChampCouleurNumVert->MouseUp = [this](int x, int y) { ChampCouleurNumVert_MouseUp(x, y); };

    connect(BtnPlacerMCr, &QPushButton::clicked, this, [this] { BtnPlacerMCr_Action(); });
    connect(BtnImprimer, &QPushButton::clicked, this, [this] { BtnImprimer_Action(); });
    connect(MenuPolices, &QComboBox::currentIndexChanged, this, [this] { MenuPolices_Change(); });
    connect(MenuCasesHoriz, &QComboBox::currentIndexChanged, this, [this] { MenuCasesHoriz_Change(); });
    connect(MenuCasesVert, &QComboBox::currentIndexChanged, this, [this] { MenuCasesVert_Change(); });
    // A change of choice among the radio buttons sends toggled twice, once from the button
    // released and once from the button pressed. The handlers therefore look at isChecked before
    // they act.
    connect(BtnMontrerLettres, &QRadioButton::toggled, this, [this] { BtnMontrerLettres_Action(); });
    connect(BtnAucuneLettre, &QRadioButton::toggled, this, [this] { BtnAucuneLettre_Action(); });
    connect(BtnPremLettre, &QRadioButton::toggled, this, [this] { BtnPremLettre_Action(); });
    connect(BtnCroisements, &QRadioButton::toggled, this, [this] { BtnCroisements_Action(); });
    connect(BtnMotsEntiers, &QRadioButton::toggled, this, [this] { BtnMotsEntiers_Action(); });
    connect(BtnEntreeMots, &QToolButton::clicked, this, [this] { BtnEntreeMots_Action(); });
    connect(BtnMotMystereQuVi, &QToolButton::clicked, this, [this] { BtnMotMystereQuVi_Action(); });
    connect(BtnQuelvine, &QToolButton::clicked, this, [this] { BtnQuelvine_Action(); });
    connect(BtnOmbreMoCr, &QCheckBox::toggled, this, [this] { BtnOmbreMoCr_Action(); });
    connect(BtnAccentsMoCr, &QComboBox::currentIndexChanged, this, [this] { BtnAccentsMoCr_Change(); });
    connect(BtnQuViCr, &QCheckBox::toggled, this, [this] { BtnQuViCr_Action(); });
    connect(BtnSansNumMoCr, &QCheckBox::toggled, this, [this] { BtnSansNumMoCr_Action(); });
    connect(MenuPoliceListes2, &QComboBox::currentIndexChanged, this, [this] { MenuPoliceListes2_Change(); });
}

void FntrPlacementMotCroise::ajouterGestionnairesMenus()
{
    // The returned value tells whether the command ends here. These handlers return false, except
    // FileQuit_Action, which returns true when the user cancels the quit.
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
    AddMenuHandler(QStringLiteral("QuelvineJouer"), [this] { return QuelvineJouer_Action(); });
    AddMenuHandler(QString::fromUtf8("Quelvine2QuelvMiseàjour"), [this] { return Quelvine2QuelvMiseajour_Action(); });
}

// The controls' open events, in the order of the form.
void FntrPlacementMotCroise::ouvrirControles()
{
    ChampInfosMCr_Open();
    BtnPlacerMCr_Open();
    BtnImprimer_Open();
    MenuPolices_Open();
    ChampCouleurCases_Open();
    ChampCouleurNumHoriz_Open();
    ChampCouleurNumVert_Open();
    // The size menus look at OuvertureFichierMoCr to choose between the size of the document and
    // the remembered one. They must be opened before Open() clears that flag.
    MenuCasesHoriz_Open();
    MenuCasesVert_Open();
    GroupBox1_Open();
    BtnMontrerLettres_Open();
    BtnAucuneLettre_Open();
    BtnPremLettre_Open();
    BtnCroisements_Open();
    BtnMotsEntiers_Open();
    BtnEntreeMots_Open();
    BtnMotMystereQuVi_Open();
    BtnQuelvine_Open();
    BtnOmbreMoCr_Open();
    BtnAccentsMoCr_Open();
    BtnQuViCr_Open();
    BtnSansNumMoCr_Open();
    MenuPoliceListes2_Open();
    ExemplePoliceListe2_Open();
}

// ---------------------------------------------------------------- window events

void FntrPlacementMotCroise::Open()
{
    // Closes the opening sequence: it either keeps the grid of a document just read or starts an
    // empty one, and then puts the change and closing flags in their starting state.
    appliquerRectanglePartage();
    // The crossword is the one of the document just read, or a new one.
    prendreDocument(OuvertureFichierMoCr);
    if (OuvertureFichierMoCr) {
        // A crossword document has just been read: its grid stays.
        OuvertureFichierMoCr = false;
    } else {
        // A held game uses the same shared grid, so it is ended before the grid is emptied under
        // it.
        FntrJeuQuelvine::terminerPartie(true);
        // This resets the cells of the current size, NbCasesHoriz x NbCasesVert. The size menus
        // set both from the remembered sizes when they are opened, as there is no finished
        // crossword yet.
        MotsCroises::InitialiserTableau();
        NbTentatives = 10;
        NbMotsHoriz = 0;
        NbMotsVert = 0;
        // For a new crossword "Placer" is the default button until BtnPlacerMCr_Action has
        // composed a grid.
        BtnPlacerMCr->setDefault(true);
    }
    // The horizontal title alone decides for both: if it is empty the two defaults are set,
    // otherwise both titles stay as they are.
    if (TitreColMcrH.isEmpty()) {
        TitreColMcrH = TexteMcrH();
        TitreColMcrV = TexteMcrV();
    }
    // Filling the grid font menu runs MenuPolices_Change, which sets Dirty. Opening a window is
    // not a change, so the flag must be cleared after the controls have been opened.
    Dirty = false;
    // The closing is taken to come from the close box until a command says otherwise: quitterVers
    // and FichierOuvrir_Action put the flag down before they close the window.
    BoutonFermeturePresse = true;
    titrer();
}

void FntrPlacementMotCroise::Activate()
{
    appliquerRectanglePartage();
    titrer();
    // The word list may have changed while another window was in front, so the counts are shown
    // again at each activation.
    AfficherStatistiques();
}

// The shared flag NePasQuitter decides, whatever the argument says: while it is true the close is
// refused.
bool FntrPlacementMotCroise::CancelClose(bool) { return NePasQuitter; }

bool FntrPlacementMotCroise::DemanderAvantFermer()
{
    // The close box drops the crossword: an unsaved one is asked about first.
    return Documents::demanderAvantFermer(this, Documents::typeDocumentDeFenetre(NomFenetre2()));
}

void FntrPlacementMotCroise::Close()
{
    // The lists of the crossword go with it.
    NavigationMCr::fermerListesDuPuzzle();
    // Only a close from the close box brings back the welcome window. After a navigation command
    // or a file being opened, another window takes its place.
    if (BoutonFermeturePresse)
        NavigationMCr::montrerAccueil();
}

// Printing, copying and the lists need a finished crossword, whereas quitting, a new file and
// opening are offered in any case. The two save commands are touched only if there is something to
// save; otherwise they keep the state they are found in.
void FntrPlacementMotCroise::EnableMenuItems()
{
    const bool pret = BtnImprimer->isEnabled();
    for (const char* item : {"FichierImprimer", "FichierFormatdimpression", "QuelvineCopierGrille",
                             "QuelvineCopierTexte", "QuelvineListes"})
        menuItem(QString::fromLatin1(item))->setEnabled(pret);
    for (const char* item : {"FileQuit", "FichierNouveau", "FichierOuvrir"})
        menuItem(QString::fromLatin1(item))->setEnabled(true);
    // A clue typed in the lists window and not validated is a change of the
    // crossword's document: saving asks about it.
    if (Dirty || NavigationMCr::definitionsTapees()) {
        menuItem(QStringLiteral("FichierEnregistrer"))->setEnabled(pret);
        menuItem(QStringLiteral("FichierEnregistrersous"))->setEnabled(pret);
    }
    menuItem(QStringLiteral("AProposDe"))->setEnabled(true);
    menuItem(QStringLiteral("QuelvinePreferences"))->setEnabled(true);
}

// ---------------------------------------------------------------- grid canvas

void FntrPlacementMotCroise::Canvas1_Paint(Graphics& g)
{
    const int w = Canvas1->width(), h = Canvas1->height();
    MotsCroises::DimensionCases(w, h, g, true);
    // LargeurCase is shared with printing and copying, which compute it for other areas. The
    // canvas keeps its own copy, so that a click is measured with the cells last drawn on the
    // screen.
    CoteCaseCanevas = LargeurCase;
    const MotsCroises::ModeLettres m = modeLettres();
    DessinerMotCroise(w, h, g, m.toutes, m.premieres, m.croisements, m.motsEntiers);
}

// The answer true makes the canvas pass on the release, where the pick is made.
bool FntrPlacementMotCroise::Canvas1_MouseDown(int, int) { return true; }

void FntrPlacementMotCroise::Canvas1_MouseUp(int x, int y)
{
    // Picking whole words comes before hiding letters when both are on. With neither, a click in
    // the grid has no effect.
    const bool mots = BtnMotsEntiers->isChecked();
    if (!mots && !BtnQuViCr->isChecked())
        return;
    const int s = CoteCaseCanevas;
    // The side is 0 for a grid without cells, and there is then nothing to divide by or to pick.
    if (s > 0) {
        // Cells are counted from 1: with a side of 30, x = 65 gives floor(2.17) + 1 = column 3,
        // and the click lies 65 - 60 = 5 into that cell. Rounding down matters left of the grid: x
        // = -5 gives column 0, which is refused below, where plain truncation would give column 1.
        const int c = static_cast<int>(std::floor(x / static_cast<double>(s))) + 1;
        const int r = static_cast<int>(std::floor(y / static_cast<double>(s))) + 1;
        if (c >= 1 && c <= NbCasesHoriz && r >= 1 && r <= NbCasesVert && ContenuCase.inBounds(c, r)) {
            if (mots)
                pickMotEntier(c, r, x - (c - 1) * s, y - (r - 1) * s, s);
            else
                pickLettreCachee(c, r);
        }
    }
    Canvas1->update();
}

// A word is picked by clicking the cell that carries its number, not its letters. The word begins
// in the next cell, to the right for a horizontal number and below for a vertical one, and that
// first letter is what is stored.
void FntrPlacementMotCroise::pickMotEntier(int c, int r, double dx, double dy, int s)
{
    using namespace MotsCroises;
    const int code = ContenuCase(c, r);
    int direction = 0, col = 0, lig = 0;
    if (estNumeroHoriz(code)) {
        direction = kHorizontal;
        col = c + 1;
        lig = r;
    } else if (estNumeroVert(code)) {
        direction = kVertical;
        col = c;
        lig = r + 1;
    } else if (estNumeroCombine(code)) {
        // A cell with two numbers is split into quarters: lower left picks the vertical word,
        // upper right the horizontal one. With a side of 30, a click at 8, 20 is vertical and one
        // at 20, 8 horizontal. The other two quarters and the middle lines pick nothing.
        const double moitie = s / 2.0;
        if (dx < moitie && dy > moitie) {
            direction = kVertical;
            col = c;
            lig = r + 1;
        } else if (dx > moitie && dy < moitie) {
            direction = kHorizontal;
            col = c + 1;
            lig = r;
        }
    }
    if (direction == 0)
        return;
    // The counter is raised first because rows start at 1. A sixth pick takes it to 6, is put back
    // to 5 and returns without storing anything, so the count always matches the filled rows.
    ++NbMotsEntiers;
    if (NbMotsEntiers > kMaxMotsEntiers) {
        NbMotsEntiers = kMaxMotsEntiers;
        return;
    }
    CoordMotsEntiers(NbMotsEntiers, 0) = direction;
    CoordMotsEntiers(NbMotsEntiers, 1) = col;
    CoordMotsEntiers(NbMotsEntiers, 2) = lig;
    marquerModifie();
}

// Options may be changed before there is a crossword, and that leaves nothing to save. Only with a
// finished one does a change raise Dirty and so bring up the save question.
void FntrPlacementMotCroise::marquerModifie()
{
    if (BtnImprimer->isEnabled())
        Dirty = true;
}

void FntrPlacementMotCroise::pickLettreCachee(int c, int r)
{
    using namespace MotsCroises;
    const int longueur = static_cast<int>(QuelvineMoCr.size());
    if (longueur >= kMaxLettresCachees)
        return;
    const int code = ContenuCase(c, r);
    // A click on a marked cell takes its letter back; on an unmarked one it adds the letter.
    // QuelvineMoCr holds the hidden word and NumCasesMoCr the place of each marked cell in it,
    // counted from 1, so both must change together.
    if (MarqueCache(c, r)) {
        // Taking a letter back: the hidden word loses that letter, and the
        // letters after it move up one place, so every marked cell keeps the
        // position of its letter in the word.
        const int k = NumCasesMoCr(c, r);
        SetMarqueCache(c, r, false);
        NumCasesMoCr(c, r) = 0;
        // With the word CHAT, taking back the H (k = 2) removes the character at index 1 and
        // leaves CAT. The loop below then moves A from 3 to 2 and T from 4 to 3, while C keeps 1.
        if (k >= 1 && k <= longueur)
            QuelvineMoCr.remove(k - 1, 1);
        else if (longueur > 0)
            QuelvineMoCr.chop(1);
        for (int x = 0; x <= ContenuCase.ubound1(); ++x)
            for (int y = 0; y <= ContenuCase.ubound2(); ++y)
                if (MarqueCache(x, y) && NumCasesMoCr(x, y) > k)
                    --NumCasesMoCr(x, y);
        Dirty = true;
        return;
    }
    // Number cells, empty cells and the rest of the grid hold no letter to hide, so a click there
    // changes nothing.
    if (!estLettre(code))
        return;
    SetMarqueCache(c, r, true);
    QuelvineMoCr += QChar(static_cast<char16_t>(code));
    // Read after the letter has been added, so the new length is the place of that letter: the
    // first one gets 1.
    NumCasesMoCr(c, r) = static_cast<int>(QuelvineMoCr.size());
    Dirty = true;
}

// ---------------------------------------------------------------- statistics

void FntrPlacementMotCroise::ChampInfosMCr_Open() { ChampInfosMCr->setToolTip(Aides::HelpTQuVi03()); }

void FntrPlacementMotCroise::AfficherStatistiques()
{
    const QString texte = MotsCroises::TexteStatistiques(NbMotsEntree, NbMotsHoriz, NbMotsVert, kFinDeLigne);
    // An empty text means there is nothing to show, and the field keeps what it had.
    if (texte.isEmpty())
        return;
    ChampInfosMCr->setPlainText(texte);
    // Painted at once, because the counts also change between two attempts, while
    // ComposerGrilleMCr has not yet returned.
    ChampInfosMCr->repaint();
}

void FntrPlacementMotCroise::MettreAJourInfos()
{
    ChampInfosMCr->setPlainText(TexteStats1() + QString::number(NbMotsEntree) + kFinDeLigne + TexteStats5() +
                                QString::number(NbLettresEntree));
}

// ---------------------------------------------------------------- composition

void FntrPlacementMotCroise::BtnPlacerMCr_Open()
{
    // The text from TxtPlacer replaces the caption given when the button was made. The other open
    // handlers do the same for their controls and add the help tip.
    BtnPlacerMCr->setText(TxtPlacer());
    BtnPlacerMCr->setToolTip(Aides::HelpTQuVi17());
}

void FntrPlacementMotCroise::BtnPlacerMCr_Action()
{
    // A crossword is never composed from an empty table.
    if (std::min(NbMotsEntree, ListeMots().rows()) < 1) {
        Dialogs::avertissement(QStringLiteral("La liste de mots est vide : il n'y a aucun mot à placer."), this);
        return;
    }
    // The placement fills the lists again for the new grid: a clue typed in
    // the lists window and not validated is asked about first.
    if (!NavigationMCr::demanderDefinitions())
        return;
    // Refusals return above this line, so a cancelled placement leaves the present crossword
    // whole. From here on its hidden letters and picked words are dropped, since they refer to
    // cells of the old grid.
    CouleurCasesMoCr.fill(false);
    QuelvineMoCr.clear();
    CoordMotsEntiers.clear();
    NbMotsEntiers = 0;
    // While the new grid is being made there is no finished crossword: menu commands that need one
    // are held back, and marquerModifie does nothing.
    BtnImprimer->setEnabled(false);
    // If the box was checked, this runs BtnQuViCr_Action. The marks and the hidden word are
    // already cleared, so it finds no change to report.
    BtnQuViCr->setChecked(false);
    ComposerGrilleMCr();
    BtnPlacerMCr->setDefault(false);
    NavigationMCr::definirFenetreParent(NomFenetre2());
    // The lists are made from the words placed, so this comes after the composition, and after the
    // parent window has been named.
    NavigationMCr::preparerListes();
    // Set directly: marquerModifie depends on the state of BtnImprimer, which was switched off
    // above, and a new grid is a change in any case.
    Dirty = true;
}

void FntrPlacementMotCroise::ComposerGrilleMCr()
{
    // The crossword takes the grid that a held game was played on.
    FntrJeuQuelvine::terminerPartie(true);
    MotsCroises::ParametresComposition p;
    // The size comes from the menus, not from NbCasesHoriz, which still describes the former
    // crossword. A menu with no selection has index -1 and counts as row 0, so 11 cells.
    p.nbCasesHoriz = std::max(0, MenuCasesHoriz->currentIndex()) + kTailleMinimale;
    p.nbCasesVert = std::max(0, MenuCasesVert->currentIndex()) + kTailleMinimale;
    // The column of the word table from which the letters are taken, as chosen in
    // BtnAccentsMoCr_Change.
    p.numColonne = NumColonne;
    p.nbTentatives = 10;
    p.montrerEtapes = Voir10Etapes;
    // The cancel keys are read between two attempts; the best attempt so far is kept.
    CancelWatcher veille;
    MotsCroises::RappelsComposition rappels;
    // The callback refers to veille, so the watcher must live until the composition returns; both
    // are local to this method.
    rappels.annuler = [&veille] { return veille.poll(); };
    // Called after each attempt: the counts are shown every time, the grid itself only if the user
    // asked to see the steps.
    rappels.tentativeTerminee = [this](int) {
        AfficherStatistiques();
        if (Voir10Etapes)
            rafraichirCanevas();
    };
    const MotsCroises::ResultatComposition r =
        MotsCroises::ComposerGrilleMCr(ListeMots(), NbMotsEntree, platform::plainRandom(), p, rappels);
    OxGrille = r.oxGrille;
    OyGrille = r.oyGrille;
    AfficherStatistiques();
    rafraichirCanevas();
    // Tested once the canvas has been drawn, so the message appears over the empty grid it speaks
    // of.
    if (r.motsPlaces == 0)
        Dialogs::avertissement(QStringLiteral("Aucun mot n'a pu être placé dans cette grille : "
                                              "les mots sont plus longs qu'elle."),
                               this);
}

// The work on the shared grid is done in MotsCroises; this method and the three that follow only
// pass the call on.
void FntrPlacementMotCroise::PlacerMot(const QString& lettres, const QString& mot, int n, int colonne, int ligne,
                                       int direction, bool place, int ligneTable)
{
    MotsCroises::PlacerMot(lettres, mot, n, colonne, ligne, direction, place, ligneTable);
}

void FntrPlacementMotCroise::DecalerGrille(int ox, int oy) { MotsCroises::DecalerGrille(ox, oy); }
void FntrPlacementMotCroise::RenumeroterGrille() { MotsCroises::RenumeroterGrille(); }
void FntrPlacementMotCroise::AdapterDimensionsGrille() { MotsCroises::AdapterDimensionsGrille(); }

// ---------------------------------------------------------------- drawing

MotsCroises::ModeLettres FntrPlacementMotCroise::modeLettres() const
{
    // "Aucune" has no flag of its own: when that button is checked the four values are false,
    // which stands for a grid without letters.
    MotsCroises::ModeLettres m;
    m.toutes = BtnMontrerLettres->isChecked();
    m.premieres = BtnPremLettre->isChecked();
    m.croisements = BtnCroisements->isChecked();
    m.motsEntiers = BtnMotsEntiers->isChecked();
    return m;
}

void FntrPlacementMotCroise::DessinerMotCroise(int largeur, int hauteur, Graphics& g, bool toutes, bool premieres,
                                               bool croisements, bool motsEntiers)
{
    MotsCroises::ModeLettres m;
    m.toutes = toutes;
    m.premieres = premieres;
    m.croisements = croisements;
    m.motsEntiers = motsEntiers;
    // The count of picked words and the clipboard flag travel in the context, so the drawing
    // routine gets them from here and not from the window.
    MotsCroises::ContexteDessin ctx;
    ctx.nbMotsEntiers = NbMotsEntiers;
    ctx.transfertPressePapier = TransfertPressePapier;
    MotsCroises::DessinerMotCroise(largeur, hauteur, g, m, ctx);
}

// A visible canvas is painted before the call returns, which is what lets the attempts be followed
// during a composition. A hidden one is only marked for its next painting.
void FntrPlacementMotCroise::rafraichirCanevas()
{
    if (Canvas1->isVisible())
        Canvas1->repaint();
    else
        Canvas1->update();
}

// ---------------------------------------------------------------- display options

void FntrPlacementMotCroise::GroupBox1_Open() { GroupBox1->setTitle(TxtMocr1()); }

void FntrPlacementMotCroise::BtnMontrerLettres_Open()
{
    BtnMontrerLettres->setText(TxtMocr2());
    BtnMontrerLettres->setToolTip(Aides::HelpTMoCr01());
}
void FntrPlacementMotCroise::BtnAucuneLettre_Open()
{
    BtnAucuneLettre->setText(TxtMocr3());
    BtnAucuneLettre->setToolTip(Aides::HelpTMoCr02());
}
void FntrPlacementMotCroise::BtnPremLettre_Open()
{
    BtnPremLettre->setText(TxtMocr4());
    BtnPremLettre->setToolTip(Aides::HelpTMoCr03());
}
void FntrPlacementMotCroise::BtnCroisements_Open()
{
    BtnCroisements->setText(TxtMocr5());
    BtnCroisements->setToolTip(Aides::HelpTMoCr04());
}
void FntrPlacementMotCroise::BtnMotsEntiers_Open()
{
    BtnMotsEntiers->setText(TxtMocr7());
    BtnMotsEntiers->setToolTip(Aides::HelpTMoCr05());
}

// Only the button that has just been chosen asks for a new drawing. A change of display mode does
// not count by itself as a change of the document.
void FntrPlacementMotCroise::choisirLettre(QRadioButton* bouton)
{
    if (bouton->isChecked())
        Canvas1->update();
}
void FntrPlacementMotCroise::BtnMontrerLettres_Action() { choisirLettre(BtnMontrerLettres); }
void FntrPlacementMotCroise::BtnAucuneLettre_Action() { choisirLettre(BtnAucuneLettre); }
void FntrPlacementMotCroise::BtnPremLettre_Action() { choisirLettre(BtnPremLettre); }
void FntrPlacementMotCroise::BtnCroisements_Action() { choisirLettre(BtnCroisements); }

// Choosing this mode starts with no picked word. The picks are lost by that, so the change is
// recorded first, while the count still tells whether there were any. Leaving the mode keeps them
// until it is chosen again.
void FntrPlacementMotCroise::BtnMotsEntiers_Action()
{
    if (!BtnMotsEntiers->isChecked())
        return;
    if (NbMotsEntiers > 0)
        marquerModifie();
    CoordMotsEntiers.clear();
    NbMotsEntiers = 0;
    Canvas1->update();
}

void FntrPlacementMotCroise::BtnOmbreMoCr_Open()
{
    BtnOmbreMoCr->setChecked(OmbrePortee);
    BtnOmbreMoCr->setText(TxtMocr6());
    BtnOmbreMoCr->setToolTip(Aides::HelpTMoCr06());
}

void FntrPlacementMotCroise::BtnOmbreMoCr_Action()
{
    // Compared before the new value is stored. When the open handler sets the box from OmbrePortee
    // the two are equal, so opening the window records no change.
    if (OmbrePortee != BtnOmbreMoCr->isChecked())
        marquerModifie();
    OmbrePortee = BtnOmbreMoCr->isChecked();
    Canvas1->update();
}

void FntrPlacementMotCroise::BtnAccentsMoCr_Open()
{
    {
        // Adding the first item to an empty menu selects row 0 and would run the change handler,
        // which would set TypeAccents to 0 before the line below reads it.
        const QSignalBlocker bloque(BtnAccentsMoCr);
        BtnAccentsMoCr->clear();
        const QStringList formes = TxtQuvi14().split(QLatin1Char(','));
        // There are always three rows, to match the columns in BtnAccentsMoCr_Change: value()
        // gives an empty text if the list has fewer parts.
        for (int i = 0; i < 3; ++i)
            BtnAccentsMoCr->addItem(formes.value(i));
        BtnAccentsMoCr->setCurrentIndex(std::clamp(TypeAccents, 0, 2));
    }
    // The signals were blocked, so the handler is called by hand; without this NumColonne would
    // not follow the row shown.
    BtnAccentsMoCr_Change();
    BtnAccentsMoCr->setToolTip(Aides::HelpTQuVi16());
}

void FntrPlacementMotCroise::BtnAccentsMoCr_Change()
{
    const int ligne = BtnAccentsMoCr->currentIndex();
    if (ligne < 0 || ligne > 2)
        return;
    // The row chosen gives the column of the word table to compose from: row 0 gives column 2, row
    // 1 column 4, row 2 column 5.
    static const int colonnes[] = {2, 4, 5};
    NumColonne = colonnes[ligne];
    if (TypeAccents != ligne)
        marquerModifie();
    TypeAccents = ligne;
}

void FntrPlacementMotCroise::BtnQuViCr_Open()
{
    BtnQuViCr->setToolTip(Aides::HelpTMoCr07());
    BtnQuViCr->setText(TxtMoCr9());
}

void FntrPlacementMotCroise::BtnQuViCr_Action()
{
    // Checking the box only allows letters to be picked. Unchecking it drops the hidden word and
    // its marks.
    if (BtnQuViCr->isChecked())
        return;
    const auto& marques = CouleurCasesMoCr.values();
    // The test comes before the clearing, and a change is recorded only if a letter or a mark is
    // about to be lost.
    if (!QuelvineMoCr.isEmpty() || std::any_of(marques.begin(), marques.end(), [](auto b) { return bool(b); }))
        marquerModifie();
    CouleurCasesMoCr.fill(false);
    QuelvineMoCr.clear();
    Canvas1->update();
}

void FntrPlacementMotCroise::BtnSansNumMoCr_Open()
{
    BtnSansNumMoCr->setText(TxtMoCr8());
    BtnSansNumMoCr->setChecked(SansNumerosMoCr);
    BtnSansNumMoCr->setToolTip(Aides::HelpTMoCr08());
}

void FntrPlacementMotCroise::BtnSansNumMoCr_Action()
{
    if (SansNumerosMoCr != BtnSansNumMoCr->isChecked())
        marquerModifie();
    SansNumerosMoCr = BtnSansNumMoCr->isChecked();
    Canvas1->update();
}

// ---------------------------------------------------------------- fonts, colours, sizes

void FntrPlacementMotCroise::remplirPolices(QComboBox* menu, QString& police,
                                            void (FntrPlacementMotCroise::*change)())
{
    const QStringList familles = Listes::policesInstallees();
    // With no font chosen yet, the first installed one is taken, and the reference writes it back
    // into the shared setting.
    if (police.isEmpty() && !familles.isEmpty())
        police = familles.first();
    const int choisie = Polices::indexFamille(familles, police);
    {
        // Clearing and refilling the menu would otherwise run the change handler for row 0 and
        // overwrite the chosen font with the first one of the list. If the chosen family is not
        // found, no row is selected and its name is kept.
        const QSignalBlocker bloque(menu);
        menu->clear();
        menu->addItems(familles);
        menu->setCurrentIndex(choisie);
    }
    // A row selected by code runs the change handler, as a user's choice does.
    if (choisie >= 0)
        (this->*change)();
}

void FntrPlacementMotCroise::MenuPolices_Open()
{
    remplirPolices(MenuPolices, PoliceGrille, &FntrPlacementMotCroise::MenuPolices_Change);
    MenuPolices->setToolTip(Aides::HelpTQuVi06());
}

void FntrPlacementMotCroise::MenuPolices_Change()
{
    if (MenuPolices->currentIndex() < 0)
        return;
    PoliceGrille = MenuPolices->currentText();
    Dirty = true;
    update();
    Canvas1->update();
}

void FntrPlacementMotCroise::appliquerExemple()
{
    QFont f(PoliceTexte);
    f.setPixelSize(12);
    ExemplePoliceListe2->setFont(f);
    ExemplePoliceListe2->setText(TxtPrefs12() + kFinDeLigne);
}

void FntrPlacementMotCroise::MenuPoliceListes2_Open()
{
    remplirPolices(MenuPoliceListes2, PoliceTexte, &FntrPlacementMotCroise::MenuPoliceListes2_Change);
    // The sample is drawn here as well because the change handler is not run when the chosen font
    // has no row in the menu.
    appliquerExemple();
    MenuPoliceListes2->setToolTip(Aides::HelpTQuVi20());
}

// Selecting another row runs MenuPoliceListes2_Change, which stores the font and records the
// change. For the row already shown Qt sends no signal, and an index outside the menu selects
// nothing; the sample is up to date in both cases because it is redrawn first.
void FntrPlacementMotCroise::appliquerPoliceListe(int numIndexPolice)
{
    appliquerExemple();
    if (numIndexPolice >= 0 && numIndexPolice < MenuPoliceListes2->count())
        MenuPoliceListes2->setCurrentIndex(numIndexPolice);
}

void FntrPlacementMotCroise::MenuPoliceListes2_Change()
{
    if (MenuPoliceListes2->currentIndex() < 0)
        return;
    if (PoliceTexte != MenuPoliceListes2->currentText())
        marquerModifie();
    PoliceTexte = MenuPoliceListes2->currentText();
    appliquerExemple();
}

void FntrPlacementMotCroise::ExemplePoliceListe2_Open() { ExemplePoliceListe2->setToolTip(Aides::HelpTPrefs02()); }

// The colour is a reference to the shared setting, so the assignment changes it for the grid and
// for the swatch together. No answer leaves it as it was, and choosing the same colour again does
// not count as a change.
void FntrPlacementMotCroise::choisirCouleur(QColor& couleur, const QString& invite, NuancierMCr* nuancier)
{
    const std::optional<QColor> choisie = NavigationMCr::choisirCouleur(couleur, invite, this);
    if (!choisie)
        return;
    if (couleur != *choisie)
        marquerModifie();
    couleur = *choisie;
    nuancier->update();
    Canvas1->update();
}

void FntrPlacementMotCroise::ChampCouleurCases_Open() { ChampCouleurCases->setToolTip(Aides::HelpTMoCr09()); }
void FntrPlacementMotCroise::ChampCouleurCases_Paint(Graphics& g)
{
    g.setForeColor(CouleurCases);
    // The same 50 x 30 that creerControles gives the swatch; the three colour fields must be
    // changed in both places.
    g.fillRect(0, 0, 50, 30);
}
bool FntrPlacementMotCroise::ChampCouleurCases_MouseDown(int, int) { return true; }
void FntrPlacementMotCroise::ChampCouleurCases_MouseUp(int, int)
{
    choisirCouleur(CouleurCases, TexteCouleurCases(), ChampCouleurCases);
}

void FntrPlacementMotCroise::ChampCouleurNumHoriz_Open() { ChampCouleurNumHoriz->setToolTip(Aides::HelpTMoCr10()); }
void FntrPlacementMotCroise::ChampCouleurNumHoriz_Paint(Graphics& g)
{
    g.setForeColor(CouleurNumHoriz);
    g.fillRect(0, 0, 50, 30);
}
bool FntrPlacementMotCroise::ChampCouleurNumHoriz_MouseDown(int, int) { return true; }
void FntrPlacementMotCroise::ChampCouleurNumHoriz_MouseUp(int, int)
{
    choisirCouleur(CouleurNumHoriz, TexteCouleurNumH(), ChampCouleurNumHoriz);
}

void FntrPlacementMotCroise::ChampCouleurNumVert_Open() { ChampCouleurNumVert->setToolTip(Aides::HelpTMoCr11()); }
void FntrPlacementMotCroise::ChampCouleurNumVert_Paint(Graphics& g)
{
    g.setForeColor(CouleurNumVert);
    g.fillRect(0, 0, 50, 30);
}
bool FntrPlacementMotCroise::ChampCouleurNumVert_MouseDown(int, int) { return true; }
void FntrPlacementMotCroise::ChampCouleurNumVert_MouseUp(int, int)
{
    choisirCouleur(CouleurNumVert, TexteCouleurNumV(), ChampCouleurNumVert);
}

void FntrPlacementMotCroise::ouvrirMenuTaille(QComboBox* menu, int taille, void (FntrPlacementMotCroise::*change)())
{
    // The reverse of changerTaille: 16 cells give row 5, labelled "15". The clamp below shows row
    // 0 for 8 cells and row 19 for 40.
    const int ligne = taille - kTailleMinimale;
    {
        // The handler is kept out while the row is set, so that a clamped row is not stored at
        // once. A loaded grid 8 wide shows "10" but stays 8; without a loaded document a
        // remembered 40 does go through the handler and becomes 19 + 11 = 30.
        const QSignalBlocker bloque(menu);
        menu->setCurrentIndex(std::clamp(ligne, 0, kNbTailles - 1));
    }
    // A loaded crossword narrower or lower than the menus offer keeps its size;
    // the next "Placer" starts from the row shown.
    if ((ligne >= 0 && ligne < kNbTailles) || !OuvertureFichierMoCr)
        (this->*change)();
}

void FntrPlacementMotCroise::MenuCasesHoriz_Open()
{
    ouvrirMenuTaille(MenuCasesHoriz, OuvertureFichierMoCr ? NbCasesHoriz : MenuMoCrH,
                     &FntrPlacementMotCroise::MenuCasesHoriz_Change);
    MenuCasesHoriz->setToolTip(Aides::HelpTQuVi01());
}

void FntrPlacementMotCroise::MenuCasesVert_Open()
{
    ouvrirMenuTaille(MenuCasesVert, OuvertureFichierMoCr ? NbCasesVert : MenuMoCrV,
                     &FntrPlacementMotCroise::MenuCasesVert_Change);
    MenuCasesVert->setToolTip(Aides::HelpTQuVi02());
}

// Both sizes are references. memoire is the choice found again when the window is next opened,
// nbCases the size of the grid in use. With a finished crossword of 16, choosing "20" stores 21 in
// memoire and leaves nbCases at 16.
void FntrPlacementMotCroise::changerTaille(QComboBox* menu, int& nbCases, int& memoire)
{
    if (menu->currentIndex() < 0)
        return;
    const int taille = menu->currentIndex() + kTailleMinimale;
    memoire = taille;
    // The pop-ups choose the size of the next crossword ("Placer" reads
    // them): a finished crossword keeps its own size, on the screen and in
    // its document.
    if (!BtnImprimer->isEnabled())
        nbCases = taille;
}

void FntrPlacementMotCroise::MenuCasesHoriz_Change() { changerTaille(MenuCasesHoriz, NbCasesHoriz, MenuMoCrH); }
void FntrPlacementMotCroise::MenuCasesVert_Change() { changerTaille(MenuCasesVert, NbCasesVert, MenuMoCrV); }

// ---------------------------------------------------------------- navigation

void FntrPlacementMotCroise::quitterVers(void (*montrer)())
{
    // Put down before the questions and read again after them: if it has been raised by then, the
    // window stays open.
    NePasQuitter = false;
    // The window closes with its lists: a clue typed there and not validated
    // is asked about first; "Oui" puts it in the crossword, which the save
    // prompt then asks about.
    if (!NavigationMCr::demanderDefinitions()) {
        enregistrerRectangle();
        return;
    }
    if (Dirty && NavigationMCr::sauverAvantChangement(this, QStringLiteral("Type3")))
        Dirty = false;
    enregistrerRectangle();
    if (NePasQuitter)
        return;
    // Without this, Close() would show the welcome window next to the one asked for.
    BoutonFermeturePresse = false;
    ChampInfosMCr->clear();
    // The window closes before the next one is shown. montrer is a plain function, so nothing of
    // this window is needed after the close.
    close();
    montrer();
}

void FntrPlacementMotCroise::BtnEntreeMots_Open() { BtnEntreeMots->setToolTip(Aides::HelpTEntree06()); }
void FntrPlacementMotCroise::BtnEntreeMots_Action() { quitterVers(&NavigationMCr::montrerEntreeMots); }
void FntrPlacementMotCroise::BtnMotMystereQuVi_Open() { BtnMotMystereQuVi->setToolTip(Aides::HelpTEntree09()); }
void FntrPlacementMotCroise::BtnMotMystereQuVi_Action() { quitterVers(&NavigationMCr::montrerMotMystere); }
void FntrPlacementMotCroise::BtnQuelvine_Open() { BtnQuelvine->setToolTip(Aides::HelpTEntree07()); }
void FntrPlacementMotCroise::BtnQuelvine_Action() { quitterVers(&NavigationMCr::montrerQuelvine); }

// ---------------------------------------------------------------- printing

void FntrPlacementMotCroise::BtnImprimer_Open() { BtnImprimer->setText(TxtImprimer()); }

void FntrPlacementMotCroise::BtnImprimer_Action()
{
    if (QWidget* f = QApplication::focusWidget(); f && f->window() == this)
        f->clearFocus();
    NavigationMCr::montrerOptionsImpression();
}

bool FntrPlacementMotCroise::FichierImprimer_Action()
{
    // The menu command does what the button does: it opens the print options. The printing itself
    // is in ImprimerPageMCr.
    BtnImprimer_Action();
    return false;
}

bool FntrPlacementMotCroise::FichierFormatdimpression_Action()
{
    // The dialog starts from the stored settings. They are replaced, and the preferences written,
    // only if it is accepted; after a cancel the next call reads the old ones again.
    FormatDePage.fromSettingsString(ParametresImprimante);
    if (Printing::pageSetupDialog(FormatDePage, this)) {
        ParametresImprimante = FormatDePage.toSettingsString();
        NavigationMCr::ecrirePreferences();
    }
    return false;
}

MotsCroises::SourceDefinitions FntrPlacementMotCroise::definitionsImprimees() const
{
    // The clue, the random anagram or the sorted anagram; any other column
    // (before the word-entry window has set one) would print the answers.
    const int colonne = ColonneDefinitions == 7 || ColonneDefinitions == 8 ? ColonneDefinitions : 3;
    // The column is copied into the function, so one print run keeps the same kind of clue
    // throughout. A word without a row in the table gets an empty clue.
    return [colonne](bool horizontal, int numero) {
        const int ligne = NavigationMCr::ligneTableMot(horizontal, numero);
        return ligne < 0 ? QString() : ListeMots().cell(ligne, colonne);
    };
}

// The copied text takes its clues from column 3, whatever was chosen for printing in
// ColonneDefinitions.
MotsCroises::SourceDefinitions FntrPlacementMotCroise::definitionsColonne3()
{
    return [](bool horizontal, int numero) {
        const int ligne = NavigationMCr::ligneTableMot(horizontal, numero);
        return ligne < 0 ? QString() : ListeMots().cell(ligne, 3);
    };
}

void FntrPlacementMotCroise::ImprimerPageMCr()
{
    // The printer dialog over this window: the options dialog has just hidden
    // itself, and a dialog without a parent may open behind the window.
    std::unique_ptr<PrintJob> job = PrintJob::begin(FormatDePage, this, TitreMoCr);
    // No job means that printing did not start, for instance after a cancel in the printer dialog,
    // and nothing is drawn.
    if (!job)
        return;
    MotsCroises::ImprimerPagesMCr(job->graphics(), modeLettres(), NbMotsEntiers, definitionsImprimees());
    ImpressionRappels::terminerImpression(*job, this);
}

void FntrPlacementMotCroise::ImprimerDefinitions(int largeur, int hauteur, Graphics& g)
{
    MotsCroises::ImprimerDefinitions(largeur, hauteur, g, definitionsImprimees());
}

void FntrPlacementMotCroise::ImprimerTiretsMoCr(bool tirets, Graphics& g) { MotsCroises::ImprimerTiretsMoCr(tirets, g); }

QString FntrPlacementMotCroise::TiretsMoCr(const QString& mot) { return MotsCroises::TiretsMoCr(mot); }

// ---------------------------------------------------------------- clipboard

bool FntrPlacementMotCroise::QuelvineCopierGrille_Action()
{
    // Raised only while the picture is made. The canvas passes the same flag to the drawing
    // routine, so it must be down again before the next painting on the screen.
    TransfertPressePapier = true;
    const QImage image = MotsCroises::ImageGrilleMCr(modeLettres(), NbMotsEntiers);
    TransfertPressePapier = false;
    Clipboard::setPicture(image);
    return false;
}

bool FntrPlacementMotCroise::QuelvineCopierTexte_Action()
{
    // The copy closes the lists window: a clue typed there and not validated
    // is asked about first ("Oui" puts it in the copy).
    if (!NavigationMCr::demanderDefinitions())
        return false;
    Clipboard::setText(MotsCroises::TexteDefinitionsMCr(definitionsColonne3(), kFinDeLigne));
    NavigationMCr::fermerListes();
    return false;
}

// ---------------------------------------------------------------- menus

bool FntrPlacementMotCroise::FichierEnregistrer_Action()
{
    // A clue typed in the lists window and not validated is asked about
    // first: "Oui" saves it with the crossword, "Non" saves the crossword
    // without it, "Annuler" saves nothing.
    if (NavigationMCr::demanderDefinitions())
        NavigationMCr::enregistrerDocument(QStringLiteral("Type3"), false);
    return false;
}

bool FntrPlacementMotCroise::FichierEnregistrersous_Action()
{
    if (NavigationMCr::demanderDefinitions())
        NavigationMCr::enregistrerDocument(QStringLiteral("Type3"), true);
    return false;
}

bool FntrPlacementMotCroise::FichierOuvrir_Action()
{
    // The place of the window is stored now, because a successful load closes it further down.
    enregistrerRectangle();
    // Anything unsaved, the crossword or the word list it was made from, is
    // asked about before the file is chosen.
    if (!demanderAvantRemplacer())
        return false;
    const QString chemin = NavigationMCr::choisirFichierAOuvrir(this);
    if (chemin.isEmpty())
        return false;
    // The window closes once the file is known to load, not before: a refused
    // file leaves it and its crossword as they were.
    const Documents::FermetureAuChargement fermeture([this] {
        // Runs during ouvrirFichier once the file is accepted. The flag goes down first, so that
        // Close() does not bring up the welcome window. The object holding this function must stay
        // in scope until the load has returned.
        BoutonFermeturePresse = false;
        close();
    });
    NavigationMCr::ouvrirFichier(chemin);
    return false;
}

bool FntrPlacementMotCroise::FileQuit_Action()
{
    // Anything unsaved, the crossword or the word list it was made from, is
    // asked about; "Annuler" stops the quit here: the command counts as
    // handled.
    const QString type = Documents::typeDocumentDeFenetre(NomFenetre2());
    // The answer is turned round: when the quit may go on the result is false and the command
    // continues, and a cancel gives true, which stops it here.
    return !DemanderAvantQuitter([this, &type] { return NavigationMCr::sauverAvantChangement(this, type); });
}

bool FntrPlacementMotCroise::demanderAvantRemplacer()
{
    const QString type = Documents::typeDocumentDeFenetre(NomFenetre2());
    // Used before opening and before a new file. False means that the user cancelled, and the
    // callers then leave everything in place.
    return DemanderAvantRemplacer([this, &type] { return NavigationMCr::sauverAvantChangement(this, type); });
}

bool FntrPlacementMotCroise::FichierNouveau_Action()
{
    // The new list replaces the crossword and the word list it was made
    // from: anything unsaved of them is asked about first, "Annuler" keeps
    // them.
    if (!demanderAvantRemplacer())
        return false;
    // The window is hidden and not closed, so Close() does not run and its lists are closed
    // explicitly. The word-entry window is shown before it is told to start a new list.
    hide();
    NavigationMCr::fermerListesDuPuzzle();
    NavigationMCr::montrerEntreeMots();
    NavigationMCr::nouveauFichierEntree();
    // The new list has no file: a plain Save of the hidden crossword will ask.
    titrer();
    return false;
}

bool FntrPlacementMotCroise::QuelvineListes_Action()
{
    // The lists are told which window they belong to before they are shown; the preferences below
    // follow the same order.
    NavigationMCr::definirFenetreParent(NomFenetre2());
    NavigationMCr::montrerListes();
    return false;
}

bool FntrPlacementMotCroise::QuelvinePreferences_Action()
{
    NavigationMCr::definirFenetreParent(NomFenetre2());
    NavigationMCr::montrerPreferences();
    return false;
}

bool FntrPlacementMotCroise::AProposDe_Action()
{
    NavigationMCr::montrerAPropos();
    return false;
}

bool FntrPlacementMotCroise::QuelvineJouer_Action()
{
    if (QWidget* f = QApplication::focusWidget(); f && f->window() == this)
        f->clearFocus();
    hide();
    // Set before the game window is shown. This window is only hidden, so the grid to be played
    // stays in the shared state.
    Jouer = true;
    NavigationMCr::montrerJeu();
    return false;
}

bool FntrPlacementMotCroise::Quelvine2QuelvMiseajour_Action()
{
    NavigationMCr::verifierMiseAJour();
    return false;
}
