#include "quelvine/ui/FntrPlacementQuelvine.h"
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QToolButton>
#include "app/Aides.h"
#include "app/Services.h"
#include "documents/InviteEnregistrement.h"
#include "documents/ui/ChargementDocument.h"
#include "documents/FichierPuzzle.h"
#include "documents/ui/DocumentEnCours.h"
#include "documents/ui/EnregistrementDocument.h"
#include "app/Textes.h"
#include "app/ui/CentrerFenetre.h"
#include "platform/ui/CancelKeys.h"
#include "platform/ui/Clipboard.h"
#include "documents/TypesFichiers.h"
#include "documents/ui/DialoguesFichiers.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Printing.h"
#include "printing/ui/FntrPrepImpression.h"
#include "lists/Listes.h"
#include "platform/Polices.h"
#include "quelvine/DessinPage.h"
#include "quelvine/DessinServices.h"
#include "quelvine/FenetreReserve.h"
#include "app/Services.h"
#include "quelvine/ui/FntrDebug.h"
#include "quelvine/ui/FntrMotACacher.h"
#include "quelvine/ui/FntrMotForce.h"
#include "quelvine/ui/MoteurFenetre.h"
#include "quelvine/ui/NavigationQuelvine.h"
#include "play/ui/FntrJeuQuelvine.h"
#include "printing/ui/ImpressionRappels.h"

using namespace Services;

namespace {
QFont systeme(int taille)
{
    QFont f = QApplication::font();
    if (taille > 0)
        f.setPixelSize(taille);
    return f;
}
// "Geneva" where installed, else the family the system substitutes.
QFont geneva(int taille)
{
    QFont f(QStringLiteral("Geneva"));
    f.setFamily(QFontInfo(f).family());
    f.setPixelSize(taille);
    return f;
}
const QString kTypeQuelvine = QStringLiteral("Type2");
}

// ---------------------------------------------------------------- canvas

CanevasQuelvine::CanevasQuelvine(FntrPlacementQuelvine* fenetre, QWidget* parent) : QWidget(parent), fenetre_(fenetre)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void CanevasQuelvine::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    PainterGraphics g(&p, width(), height());
    fenetre_->Canvas1_Paint(g);
}

void CanevasQuelvine::mousePressEvent(QMouseEvent* e)
{
    if (fenetre_->Canvas1_MouseDown(static_cast<int>(e->position().x()), static_cast<int>(e->position().y())))
        e->accept();
}

void CanevasQuelvine::mouseReleaseEvent(QMouseEvent* e)
{
    fenetre_->Canvas1_MouseUp(static_cast<int>(e->position().x()), static_cast<int>(e->position().y()));
}

// ---------------------------------------------------------------- window

FntrPlacementQuelvine::FntrPlacementQuelvine()
    : FenetrePuzzle(QSize(1000, 750), [] { return NomFenetre1(); }, kTypeQuelvine)
{
    setWindowTitle(QStringLiteral("Quelvine"));
    // The four icons along the bottom stay whole on a small screen.
    reserverBarreDuBas(kDebutBarreDuBas);
    fixerTailleMinimale(1000, kHauteurMinimalePuzzle);
    setMaximumSize(32000, 32000);
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    creerControles();

    AddMenuHandler(QStringLiteral("FichierFormatdimpression"), [this] { return FichierFormatdimpression_Action(); });
    AddMenuHandler(QStringLiteral("FichierImprimer"), [this] { return FichierImprimer_Action(); });
    AddMenuHandler(QStringLiteral("FichierEnregistrer"), [this] { return FichierEnregistrer_Action(); });
    AddMenuHandler(QStringLiteral("FichierEnregistrersous"), [this] { return FichierEnregistrersous_Action(); });
    AddMenuHandler(QStringLiteral("AProposDe"), [this] { return AProposDe_Action(); });
    AddMenuHandler(QStringLiteral("QuelvineMotAcacher"), [this] { return QuelvineMotAcacher_Action(); });
    AddMenuHandler(QStringLiteral("QuelvinePreferences"), [this] { return QuelvinePreferences_Action(); });
    AddMenuHandler(QStringLiteral("QuelvineCopierGrille"), [this] { return QuelvineCopierGrille_Action(); });
    AddMenuHandler(QStringLiteral("QuelvineCopierTexte"), [this] { return QuelvineCopierTexte_Action(); });
    AddMenuHandler(QStringLiteral("FichierOuvrir"), [this] { return FichierOuvrir_Action(); });
    AddMenuHandler(QStringLiteral("FileQuit"), [this] { return FileQuit_Action(); });
    AddMenuHandler(QStringLiteral("FichierNouveau"), [this] { return FichierNouveau_Action(); });
    AddMenuHandler(QStringLiteral("QuelvineListes"), [this] { return QuelvineListes_Action(); });
    AddMenuHandler(QStringLiteral("QuelvineExporter"), [this] { return QuelvineExporter_Action(); });
    AddMenuHandler(QStringLiteral("QuelvineJouer"), [this] { return QuelvineJouer_Action(); });

    NavigationQuelvine::enregistrerAupresDesListes();
    // The controls' open handlers run before the window's own.
    ouvrirControles();
    show();
}

FntrPlacementQuelvine::~FntrPlacementQuelvine() = default;

void FntrPlacementQuelvine::creerControles()
{
    using L = AnchoredLayout;
    QWidget* c = contenu();
    const int gauche = L::Left;
    const int haut = L::Left | L::Top;
    const int bas = L::Left | L::Bottom;

    auto dans = [](QWidget* w, QGroupBox* boite, int x, int y, int largeur, int hauteur) {
        // Controls of a group box are given in window coordinates.
        w->setParent(boite);
        w->setGeometry(x - boite->x(), y - boite->y(), largeur, hauteur);
    };
    auto icone = [this, c](const QString& nom, int x) {
        auto* b = new QToolButton(c);
        b->setIcon(QIcon(QPixmap::fromImage(NavigationQuelvine::image(nom))));
        b->setIconSize(QSize(40, 40));
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoRaise(false);
        placeEnBas(b, x, 692, 48, 48, L::Left | L::Bottom);
        return b;
    };

    Canvas1 = new CanevasQuelvine(this, c);
    place(Canvas1, 221, 12, 769, 718, L::Left | L::Top | L::Right | L::Bottom);

    GroupBox1 = new QGroupBox(QStringLiteral("Niveau"), c);
    GroupBox1->setFont(systeme(12));
    place(GroupBox1, 106, 462, 102, 125, bas);
    BtnFacile = new QRadioButton(QStringLiteral("Facile"));
    BtnStandard = new QRadioButton(QStringLiteral("Moyen"));
    BtnDifficile = new QRadioButton(QStringLiteral("Difficile"));
    BtnTresFacile = new QRadioButton(QStringLiteral("Très Facile"));
    dans(BtnFacile, GroupBox1, 111, 512, 73, 20);
    dans(BtnStandard, GroupBox1, 111, 536, 73, 20);
    dans(BtnDifficile, GroupBox1, 111, 561, 73, 20);
    dans(BtnTresFacile, GroupBox1, 111, 487, 86, 20);
    BtnStandard->setChecked(true);

    GroupBox3 = new QGroupBox(QStringLiteral("Grille"), c);
    GroupBox3->setFont(systeme(12));
    place(GroupBox3, 20, 109, 172, 59, haut);
    BtnEffacerReserves = new QPushButton(QStringLiteral("Nouvelle"));
    BtnImage = new QPushButton(QStringLiteral("Image"));
    dans(BtnEffacerReserves, GroupBox3, 28, 136, 74, 20);
    dans(BtnImage, GroupBox3, 110, 136, 74, 20);

    MenuCasesHoriz = new QComboBox(c);
    MenuCasesVert = new QComboBox(c);
    for (QComboBox* m : {MenuCasesHoriz, MenuCasesVert}) {
        m->setFont(systeme(12));
        for (int n = 6; n <= 30; ++n)
            m->addItem(QString::number(n));
        m->setCurrentIndex(0);
    }
    place(MenuCasesHoriz, 37, 12, 57, 20, haut);
    place(MenuCasesVert, 135, 12, 57, 20, haut);
    StaticText1 = new QLabel(QStringLiteral("H"), c);
    StaticText2 = new QLabel(QStringLiteral("V"), c);
    place(StaticText1, 20, 12, 23, 20, haut);
    place(StaticText2, 117, 12, 23, 20, haut);
    // The labels stay under their popups where they overlap.
    StaticText1->lower();
    StaticText2->lower();

    ChampInfos = new QPlainTextEdit(c);
    ChampInfos->setReadOnly(true);
    ChampInfos->setFont(geneva(10));
    ChampInfos->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ChampInfos->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ChampInfos->setFocusPolicy(Qt::NoFocus);
    {
        QPalette pal = ChampInfos->palette();
        pal.setColor(QPalette::Base, Qt::white);
        pal.setColor(QPalette::Text, Qt::black);
        ChampInfos->setPalette(pal);
    }
    ChampInfos->setPlainText(QStringLiteral("Nombre de mots:\nNombre de lettres:\nNombre de libres:"));
    place(ChampInfos, 20, 43, 172, 63, haut);

    BtnPlacerQV = new QPushButton(QStringLiteral("Placer"), c);
    BtnPlacerQV->setEnabled(false);
    place(BtnPlacerQV, 20, 660, 74, 20, bas);
    BtnImprimer = new QPushButton(QStringLiteral("Imprimer"), c);
    BtnImprimer->setEnabled(false);
    place(BtnImprimer, 106, 660, 86, 20, bas);

    MenuPoliceGrille = new QComboBox(c);
    MenuPoliceGrille->setFont(systeme(12));
    place(MenuPoliceGrille, 20, 205, 172, 20, haut);

    BtnEntreeMots = icone(QStringLiteral("BtnEntree2"), 8);
    BtnMotCroise = icone(QStringLiteral("BtnCroise2"), 113);
    BtnMotMystere = icone(QStringLiteral("BtnMystere2"), 165);

    BtnLignes = new QCheckBox(QStringLiteral("Lignes"), c);
    BtnLignes->setChecked(true);
    BtnLignes->setEnabled(false);
    place(BtnLignes, 28, 626, 66, 22, bas);
    BtnMontrerQV = new QCheckBox(QStringLiteral("Quelvine"), c);
    BtnMontrerQV->setEnabled(false);
    place(BtnMontrerQV, 103, 627, 96, 21, bas);

    BtnAccentsQuVi = new QComboBox(c);
    BtnAccentsQuVi->setEnabled(false);
    place(BtnAccentsQuVi, 20, 594, 172, 20, bas);
    MenuPoliceListes1 = new QComboBox(c);
    MenuPoliceListes1->setFont(systeme(12));
    place(MenuPoliceListes1, 20, 258, 172, 20, haut);
    ExemplePoliceListe1 = new QLabel(QStringLiteral("Label:"), c);
    ExemplePoliceListe1->setWordWrap(true);
    ExemplePoliceListe1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ExemplePoliceListe1->setTextFormat(Qt::PlainText);
    place(ExemplePoliceListe1, 20, 281, 172, 145, L::Left | L::Top | L::Bottom);

    BevelButton1 = icone(QStringLiteral("BtnCache2"), 61);
    BevelButton1->setCheckable(true);
    BevelButton1->setChecked(true);
    // It stands for this window: shown pressed, and clicking changes nothing.
    BevelButton1->setAttribute(Qt::WA_TransparentForMouseEvents);

    GroupBox2 = new QGroupBox(QStringLiteral("Placement"), c);
    GroupBox2->setFont(systeme(12));
    place(GroupBox2, 20, 462, 79, 90, bas);
    BtnCroisementsPlus = new QCheckBox(QStringLiteral("X+"));
    BtnForcer = new QCheckBox(QStringLiteral("Forcé"));
    dans(BtnCroisementsPlus, GroupBox2, 28, 521, 61, 20);
    dans(BtnForcer, GroupBox2, 28, 489, 62, 20);
    BtnCroisementsPlus->setChecked(true);

    Label1 = new QLabel(QStringLiteral("Police de grille"), c);
    Label2 = new QLabel(QStringLiteral("Police de liste"), c);
    place(Label1, 20, 180, 100, 20, haut);
    place(Label2, 20, 234, 100, 20, haut);
    Q_UNUSED(gauche);

    // Tab follows the form's order: the level, the placement options and the
    // grid buttons come first, although their groups are made at other times.
    AnchoredLayout::setTabChain({BtnFacile, BtnStandard, BtnDifficile, BtnTresFacile, BtnCroisementsPlus, BtnForcer,
                                 BtnEffacerReserves, BtnImage, MenuCasesHoriz, MenuCasesVert, BtnPlacerQV,
                                 BtnImprimer, MenuPoliceGrille, BtnLignes, BtnMontrerQV, BtnAccentsQuVi,
                                 MenuPoliceListes1});

    for (QWidget* w : {static_cast<QWidget*>(StaticText1), static_cast<QWidget*>(StaticText2),
                       static_cast<QWidget*>(ChampInfos)}) {
        QPalette pal = w->palette();
        pal.setColor(QPalette::WindowText, Qt::black);
        w->setPalette(pal);
    }

    // Handlers are bound once the form's values are in place.
    connect(BtnFacile, &QRadioButton::toggled, this, [this] { BtnFacile_Action(); });
    connect(BtnStandard, &QRadioButton::toggled, this, [this] { BtnStandard_Action(); });
    connect(BtnDifficile, &QRadioButton::toggled, this, [this] { BtnDifficile_Action(); });
    connect(BtnTresFacile, &QRadioButton::toggled, this, [this] { BtnTresFacile_Action(); });
    connect(BtnEffacerReserves, &QPushButton::clicked, this, [this] { BtnEffacerReserves_Action(); });
    connect(BtnImage, &QPushButton::clicked, this, [this] { BtnImage_Action(); });
    connect(MenuCasesHoriz, &QComboBox::currentIndexChanged, this, [this] { MenuCasesHoriz_Change(); });
    connect(MenuCasesVert, &QComboBox::currentIndexChanged, this, [this] { MenuCasesVert_Change(); });
    connect(BtnPlacerQV, &QPushButton::clicked, this, [this] { BtnPlacerQV_Action(); });
    connect(BtnImprimer, &QPushButton::clicked, this, [this] { BtnImprimer_Action(); });
    connect(MenuPoliceGrille, &QComboBox::currentIndexChanged, this, [this] { MenuPoliceGrille_Change(); });
    connect(BtnEntreeMots, &QToolButton::clicked, this, [this] { BtnEntreeMots_Action(); });
    connect(BtnMotCroise, &QToolButton::clicked, this, [this] { BtnMotCroise_Action(); });
    connect(BtnMotMystere, &QToolButton::clicked, this, [this] { BtnMotMystere_Action(); });
    connect(BtnLignes, &QCheckBox::toggled, this, [this] { BtnLignes_Action(); });
    connect(BtnMontrerQV, &QCheckBox::toggled, this, [this] { BtnMontrerQV_Action(); });
    connect(BtnAccentsQuVi, &QComboBox::currentIndexChanged, this, [this] { BtnAccentsQuVi_Change(); });
    connect(MenuPoliceListes1, &QComboBox::currentIndexChanged, this, [this] { MenuPoliceListes1_Change(); });
    connect(BtnCroisementsPlus, &QCheckBox::toggled, this, [this] { BtnCroisementsPlus_Action(); });
    connect(BtnForcer, &QCheckBox::toggled, this, [this] { BtnForcer_Action(); });
}

void FntrPlacementQuelvine::remplirPolices(QComboBox* menu, const QString& police)
{
    menu->blockSignals(true);
    menu->clear();
    const QStringList familles = Listes::policesInstallees();
    menu->addItems(familles);
    const int choisi = Polices::indexFamille(familles, police);
    menu->setCurrentIndex(-1);
    menu->blockSignals(false);
    // Selecting the row runs the Change handler, as the user's choice would.
    if (choisi >= 0)
        menu->setCurrentIndex(choisi);
}

void FntrPlacementQuelvine::ouvrirControles()
{
    GroupBox1->setTitle(TxtQuvi8());
    BtnTresFacile->setText(TxtQuvi18());
    BtnTresFacile->setToolTip(Aides::HelpTQuVi19());
    BtnFacile->setText(TxtQuvi9());
    BtnFacile->setToolTip(Aides::HelpTQuVi11());
    BtnStandard->setText(TxtQuvi10());
    BtnStandard->setToolTip(Aides::HelpTQuVi12());
    BtnDifficile->setText(TxtQuvi11());
    BtnDifficile->setToolTip(Aides::HelpTQuVi13());
    GroupBox3->setTitle(TxtQuvi1());
    BtnEffacerReserves->setText(TxtQuvi2());
    BtnEffacerReserves->setToolTip(Aides::HelpTQuVi04());
    BtnImage->setText(TxtQuvi3());
    BtnImage->setToolTip(Aides::HelpTQuVi05());

    // Grid size: a new grid takes the size last chosen in this window.
    if (!OuvertureFichierQuVi)
        NbCasesHoriz = MenuQuViH;
    MenuCasesHoriz->setCurrentIndex(qBound(0, NbCasesHoriz - 6, 24));
    MenuCasesHoriz->setToolTip(Aides::HelpTQuVi01());
    if (!OuvertureFichierQuVi)
        NbCasesVert = MenuQuViV;
    MenuCasesVert->setCurrentIndex(qBound(0, NbCasesVert - 6, 24));
    MenuCasesVert->setToolTip(Aides::HelpTQuVi02());

    ChampInfos->setToolTip(Aides::HelpTQuVi03());
    BtnPlacerQV->setText(TxtPlacer());
    BtnPlacerQV->setToolTip(Aides::HelpTQuVi17());
    BtnImprimer->setText(TxtImprimer());

    remplirPolices(MenuPoliceGrille, PoliceGrille);
    MenuPoliceGrille->setToolTip(Aides::HelpTQuVi06());

    BtnEntreeMots->setToolTip(Aides::HelpTEntree06());
    BtnMotCroise->setToolTip(Aides::HelpTEntree08());
    BtnMotMystere->setToolTip(Aides::HelpTEntree09());

    BtnLignes->setText(TxtQuvi12());
    BtnLignes->setToolTip(Aides::HelpTQuVi14());
    BtnMontrerQV->setText(TxtQuvi13());
    BtnMontrerQV->setToolTip(Aides::HelpTQuVi15());

    BtnAccentsQuVi->setToolTip(Aides::HelpTQuVi16());
    BtnAccentsQuVi->blockSignals(true);
    const QStringList formes = TxtQuvi14().split(QLatin1Char(','));
    for (int i = 0; i < 3; ++i)
        BtnAccentsQuVi->addItem(formes.value(i));
    BtnAccentsQuVi->setCurrentIndex(-1);
    BtnAccentsQuVi->blockSignals(false);
    BtnAccentsQuVi->setCurrentIndex(qBound(0, TypeAccents, 2));

    remplirPolices(MenuPoliceListes1, PoliceTexte);
    appliquerExemplePolice();
    MenuPoliceListes1->setToolTip(Aides::HelpTQuVi20());
    ExemplePoliceListe1->setToolTip(Aides::HelpTPrefs02());

    GroupBox2->setTitle(TxtQuvi4());
    BtnCroisementsPlus->setToolTip(Aides::HelpTQuVi10());
    BtnCroisementsPlus->setChecked(CroisementsPlus);
    BtnForcer->setText(TxtQuvi7());
    BtnForcer->setToolTip(Aides::HelpTQuVi09());
}

void FntrPlacementQuelvine::appliquerPoliceListe(int numIndexPolice)
{
    appliquerExemplePolice();
    if (numIndexPolice >= 0 && numIndexPolice < MenuPoliceListes1->count())
        MenuPoliceListes1->setCurrentIndex(numIndexPolice);
}

void FntrPlacementQuelvine::appliquerExemplePolice()
{
    QFont f(PoliceTexte);
    f.setPixelSize(12);
    ExemplePoliceListe1->setFont(f);
    ExemplePoliceListe1->setText(TxtPrefs12() + QLatin1Char('\n'));
}

// ---------------------------------------------------------------- window events

void FntrPlacementQuelvine::Open()
{
    appliquerRectanglePartage();
    // The grid is the one of the document just read, or a new one.
    prendreDocument(OuvertureFichierQuVi);
    if (OuvertureFichierQuVi) {
        ReservesDefendues() = true;
        OuvertureFichierQuVi = false;
    } else {
        TypeDirection = 2;
        DessinServices::InitialiserTableau();
        InitialiserGrilleQuVi();
        NbTentatives = 10;
        CroisementsPlus = true;
        BtnCroisementsPlus->setChecked(true);
        BtnPlacerQV->setEnabled(true);
        BtnPlacerQV->setDefault(true);
    }
    BtnAccentsQuVi->setEnabled(true);
    Dirty = false;
    BoutonFermeturePresse = true;
    titrer();
}

void FntrPlacementQuelvine::Activate()
{
    appliquerRectanglePartage();
    titrer();
    if (BtnForcer->isChecked())
        accorderMotImpose();
    Canvas1->update();
    if (BtnImprimer->isDefault())
        AfficherStatistiques();
    else
        MettreAJourInfos();
}

void FntrPlacementQuelvine::Resized() { Canvas1->update(); }

bool FntrPlacementQuelvine::CancelClose(bool) { return NePasQuitter; }

bool FntrPlacementQuelvine::DemanderAvantFermer()
{
    // The close box drops the grid: an unsaved one is asked about first.
    return Documents::demanderAvantFermer(this, Documents::typeDocumentDeFenetre(NomFenetre1()));
}

void FntrPlacementQuelvine::Close()
{
    // The imposed word lives with the "Forcé" box that shows it: the window
    // that opens next starts with the box unticked and nothing imposed.
    MotACacher.clear();
    MotACacherMaj.clear();
    // The lists of the grid go with it.
    NavigationQuelvine::fermerListesDuPuzzle();
    if (BoutonFermeturePresse)
        NavigationQuelvine::montrerAccueil();
}

void FntrPlacementQuelvine::EnableMenuItems()
{
    auto activer = [this](const char* nom, bool on) {
        if (QAction* a = menuItem(QString::fromLatin1(nom)))
            a->setEnabled(on);
    };
    for (const char* nom : {"AProposDe", "QuelvinePreferences", "FileQuit", "FichierOuvrir", "FichierNouveau",
                            "FichierFormatdimpression"})
        activer(nom, true);
    if (BtnImprimer->isEnabled()) {
        // A clue typed in the lists window and not validated is a change of
        // the grid's document: saving asks about it.
        if (Dirty || NavigationQuelvine::definitionsTapees()) {
            activer("FichierEnregistrer", true);
            activer("FichierEnregistrersous", true);
        }
        for (const char* nom : {"FichierImprimer", "QuelvineCopierGrille", "QuelvineCopierTexte", "QuelvineListes",
                                "QuelvineExporter", "QuelvineJouer"})
            activer(nom, true);
    } else {
        for (const char* nom : {"FichierEnregistrer", "FichierEnregistrersous", "FichierImprimer",
                                "QuelvineCopierGrille", "QuelvineCopierTexte", "QuelvineListes", "QuelvineExporter",
                                "QuelvineJouer"})
            activer(nom, false);
    }
    const bool attendMot = BtnLignes->isEnabled() && !BtnMontrerQV->isEnabled();
    activer("QuelvineMotAcacher", attendMot && !QuelvineAlea);
}

// ---------------------------------------------------------------- setup controls

void FntrPlacementQuelvine::changerTaille(QComboBox* menu, int& nb, int& memoire)
{
    if (OuvertureFichierQuVi)
        return;
    const int n = menu->currentIndex() + 6;
    // Another size is a new empty grid: a finished grid with unsaved changes
    // is asked about first, and "Annuler" leaves it, the pop-up back on the
    // size in force.
    if (!demanderAvantVider(BtnImprimer->isEnabled())) {
        const QSignalBlocker bloque(menu);
        menu->setCurrentIndex(qBound(0, nb - 6, 24));
        return;
    }
    nb = n;
    memoire = n;
    InitialiserGrilleQuVi();
    DessinServices::InitialiserTableau();
    BtnEffacerReserves->setEnabled(false);
    // An empty grid of another size: a new puzzle, no file holds it.
    nouveauPuzzle();
    rafraichir();
}

void FntrPlacementQuelvine::MenuCasesHoriz_Change() { changerTaille(MenuCasesHoriz, NbCasesHoriz, MenuQuViH); }
void FntrPlacementQuelvine::MenuCasesVert_Change() { changerTaille(MenuCasesVert, NbCasesVert, MenuQuViV); }

void FntrPlacementQuelvine::ActiverMenusDimension(bool enable)
{
    MenuCasesHoriz->setEnabled(enable);
    MenuCasesVert->setEnabled(enable);
    StaticText1->setEnabled(enable);
    StaticText2->setEnabled(enable);
}

void FntrPlacementQuelvine::choisirNiveau(QRadioButton* bouton, int niveau)
{
    if (!bouton->isChecked())
        return;
    if (TypeDirection != niveau)
        marquerModifie();
    TypeDirection = niveau;
}
void FntrPlacementQuelvine::BtnTresFacile_Action() { choisirNiveau(BtnTresFacile, 0); }
void FntrPlacementQuelvine::BtnFacile_Action() { choisirNiveau(BtnFacile, 1); }
void FntrPlacementQuelvine::BtnStandard_Action() { choisirNiveau(BtnStandard, 2); }
void FntrPlacementQuelvine::BtnDifficile_Action() { choisirNiveau(BtnDifficile, 3); }

void FntrPlacementQuelvine::BtnPlacerQV_Action()
{
    NbTentatives = 10;
    ReservesDefendues() = true;
    PlacementQV();
}

void FntrPlacementQuelvine::BtnImprimer_Action()
{
    if (QWidget* f = QApplication::focusWidget())
        f->clearFocus();
    FntrPrepImpression* d = FntrPrepImpression::instance();
    d->actualiser();
    MontrerDialogue(d, this);
}

void FntrPlacementQuelvine::BtnCroisementsPlus_Action()
{
    if (CroisementsPlus != BtnCroisementsPlus->isChecked())
        marquerModifie();
    CroisementsPlus = BtnCroisementsPlus->isChecked();
}

void FntrPlacementQuelvine::marquerModifie()
{
    if (BtnImprimer->isEnabled())
        Dirty = true;
}

void FntrPlacementQuelvine::BtnForcer_Action()
{
    if (BtnForcer->isChecked()) {
        NbTentatives = 10;
        if (QWidget* f = QApplication::focusWidget())
            f->clearFocus();
        MontrerDialogue(FntrMotForce::instance(), this);
    } else {
        if (!MotACacher.isEmpty())
            marquerModifie();
        MotACacher.clear();
        MotACacherMaj.clear();
    }
}

void FntrPlacementQuelvine::accorderMotImpose()
{
    // "Forcé" and the imposed word are one: a word is imposed only while the
    // box is ticked, and a ticked box whose word has gone (a document read
    // since empties it) is unticked, which empties the word as a click would.
    // While the "Mot forcé" dialog is up, the box waits for its answer.
    if (!BtnForcer->isChecked()) {
        MotACacher.clear();
        MotACacherMaj.clear();
    } else if (MotACacher.isEmpty() && !(FntrMotForce::exists() && FntrMotForce::instance()->isVisible())) {
        BtnForcer->setChecked(false);
    }
}

void FntrPlacementQuelvine::BtnAccentsQuVi_Change()
{
    const int row = BtnAccentsQuVi->currentIndex();
    if (row < 0)
        return;
    NumColonne = row == 0 ? 2 : row == 1 ? 4 : 5;
    if (TypeAccents != row)
        marquerModifie();
    TypeAccents = row;
}

void FntrPlacementQuelvine::MenuPoliceGrille_Change()
{
    if (MenuPoliceGrille->currentIndex() < 0)
        return;
    PoliceGrille = MenuPoliceGrille->currentText();
    Dirty = true;
    rafraichir();
}

void FntrPlacementQuelvine::MenuPoliceListes1_Change()
{
    if (MenuPoliceListes1->currentIndex() < 0)
        return;
    if (PoliceTexte != MenuPoliceListes1->currentText())
        marquerModifie();
    PoliceTexte = MenuPoliceListes1->currentText();
    appliquerExemplePolice();
}

void FntrPlacementQuelvine::MettreAJourInfos()
{
    const auto& table = ListeMots();
    NbMotsEntree = table.rows();
    NbLettresEntree = 0;
    for (int r = 0; r < NbMotsEntree; ++r)
        NbLettresEntree += static_cast<int>(table.cell(r, 2).toUcs4().size());
    ChampInfos->setPlainText(TexteStats1() + QString::number(NbMotsEntree) + QLatin1Char('\n') + TexteStats5() +
                             QString::number(NbLettresEntree) + QLatin1Char('\n') + TexteStats4() +
                             QString::number(NbCasesHoriz * NbCasesVert - NbCasesReservees));
}

void FntrPlacementQuelvine::rafraichir()
{
    update();
    Canvas1->update();
}

// ---------------------------------------------------------------- reserve and picture

bool FntrPlacementQuelvine::Canvas1_MouseDown(int, int) { return true; }

void FntrPlacementQuelvine::Canvas1_MouseUp(int x, int y)
{
    switch (FenetreReserve::Clic(dessin.reserve, x, y)) {
    case FenetreReserve::Resultat::Ignore:
        return;
    case FenetreReserve::Resultat::Refuse:
        Dialogs::message(QString::fromUtf8(FenetreReserve::kMessageRefus), this);
        return;
    case FenetreReserve::Resultat::PremierCoin:
        Canvas1->repaint();
        return;
    case FenetreReserve::Resultat::ReserveFaite:
        BtnImage->setEnabled(true);
        BtnEffacerReserves->setEnabled(true);
        EtatPlacement = 1;
        Canvas1->repaint();
        MettreAJourInfos();
        return;
    }
}

void FntrPlacementQuelvine::BtnEffacerReserves_Action()
{
    // A finished grid with unsaved changes is asked about first; "Annuler"
    // leaves it as it was.
    if (!demanderAvantVider(BtnImprimer->isEnabled()))
        return;
    BtnEffacerReserves->setEnabled(false);
    DessinServices::InitialiserTableau();
    InitialiserGrilleQuVi();
    // "Nouvelle" empties the grid: a new puzzle, no file holds it.
    nouveauPuzzle();
}

QImage FntrPlacementQuelvine::lireImage(const QString& chemin) { return FenetreReserve::LireImage(chemin).image; }

void FntrPlacementQuelvine::BtnImage_Action()
{
    // A picture goes only into the reserve: without one, "Image" takes
    // nothing (the button is disabled then).
    if (!FenetreReserve::ReserveDefinie()) {
        BtnImage->setEnabled(false);
        return;
    }
    // The chooser opens in the folder of the grid's picture when it has one.
    const QString chemin = Documents::demanderFichierAOuvrir(
        QStringLiteral("Choisir une image"), FileTypes::kFiltreImages, this,
        CheminFichierImage.isEmpty() ? QString() : QFileInfo(CheminFichierImage).absolutePath());
    if (chemin.isEmpty())
        return;
    // The rule of the document reader too, so that the picture opens again
    // with the grid's document.
    const FenetreReserve::ImageLue lue = FenetreReserve::LireImage(chemin);
    if (lue.statut == FenetreReserve::LectureImage::TropGrande) {
        // Refused from its size alone: the grid keeps its picture.
        Dialogs::avertissement(FenetreReserve::MessageImageTropGrande(QFileInfo(chemin).fileName(), lue.taille),
                               this);
        return;
    }
    if (lue.statut != FenetreReserve::LectureImage::Lue) {
        // Damaged, not a picture, or a file too large: the grid keeps its
        // picture, and the user learns why nothing changed.
        Dialogs::avertissement(FenetreReserve::MessageImageIllisible(QFileInfo(chemin).fileName()), this);
        return;
    }
    ImageQuVi = lue.image;
    CheminFichierImage = QFileInfo(chemin).absoluteFilePath();
    NomImage = QFileInfo(chemin).fileName();
    if (EtatPlacement == 0)
        EtatPlacement = 1;
    Canvas1->update();
    Dirty = true;
}

// ---------------------------------------------------------------- drawing

DessinGrilleQuelvine::Apparence FntrPlacementQuelvine::apparenceSysteme() const
{
    DessinGrilleQuelvine::Apparence a;
    const QPalette pal = QApplication::palette();
    a.sombre = pal.color(QPalette::Window).lightness() < pal.color(QPalette::WindowText).lightness();
    a.couleurTexte = pal.color(QPalette::WindowText);
    return a;
}

void FntrPlacementQuelvine::Canvas1_Paint(Graphics& g)
{
    dessin.apparence = apparenceSysteme();
    dessin.Peindre(EtatPlacement, Canvas1->width(), Canvas1->height(), g, BtnLignes->isChecked(),
                   BtnMontrerQV->isChecked());
}

void FntrPlacementQuelvine::DessinerGrilleVierge(int w, int h, Graphics& g) { dessin.DessinerGrilleVierge(w, h, g); }
void FntrPlacementQuelvine::DessinerGrilleAvecReserves(int w, int h, Graphics& g)
{
    dessin.DessinerGrilleAvecReserves(w, h, g);
}
void FntrPlacementQuelvine::DessinerGrilleAvecLettres(int w, int h, Graphics& g, bool lignes, bool marques)
{
    dessin.apparence = apparenceSysteme();
    dessin.DessinerGrilleAvecLettres(w, h, g, lignes, marques);
}
void FntrPlacementQuelvine::PlacerImage(Graphics& g) { dessin.PlacerImage(g); }

void FntrPlacementQuelvine::BtnLignes_Action()
{
    if (BtnImprimer->isEnabled())
        Canvas1->repaint();
}
void FntrPlacementQuelvine::BtnMontrerQV_Action()
{
    if (BtnImprimer->isEnabled())
        Canvas1->repaint();
}

// ---------------------------------------------------------------- placement

void FntrPlacementQuelvine::InitialiserGrilleQuVi()
{
    // A new grid: no game goes on over it.
    FntrJeuQuelvine::terminerPartie();
    NbCasesReservees = 0;
    dessin.reserve = FenetreReserve::Etat{};
    PlacementEffectue() = false;
    BtnImprimer->setEnabled(false);
    MettreAJourInfos();
    Quelvine.clear();
    QuelvineMaj.clear();
    ImageQuVi = QImage();
    CheminFichierImage.clear();
    NumCaseHorizArr(1) = 0;
    NumCaseHorizDep(1) = 0;
    NumCaseVertDep(1) = 0;
    NumCaseVertArr(1) = 0;
    BtnImage->setEnabled(false);
    BtnLignes->setEnabled(false);
    BtnLignes->setChecked(true);
    BtnMontrerQV->setEnabled(false);
    BtnMontrerQV->setChecked(false);
    ImageAvecFichier = false;
    EtatPlacement = 0;
    if (QAction* a = menuItem(QStringLiteral("QuelvineJouer")))
        a->setEnabled(false);
    Canvas1->repaint();
}

void FntrPlacementQuelvine::AfficherStatistiques()
{
    const QString t = MoteurFenetre::TexteStatistiques();
    if (!t.isEmpty())
        ChampInfos->setPlainText(t);
}

void FntrPlacementQuelvine::PlacementQV()
{
    // A puzzle is never composed from an empty word table.
    if (ListeMots().rows() < 1) {
        Dialogs::avertissement(QStringLiteral("La liste de mots est vide : il n'y a rien à placer."), this);
        return;
    }
    // The placement fills the lists again for the new grid: a clue typed in
    // the lists window and not validated is asked about first.
    if (!NavigationQuelvine::demanderDefinitions())
        return;
    if (NbMotsEntree < 1 || NbMotsEntree > ListeMots().rows())
        NbMotsEntree = ListeMots().rows();
    if (NbTentatives < 1)
        NbTentatives = 10;
    accorderMotImpose();
    // An imposed word goes into the grid in the letter form now chosen, which
    // may have changed since it was validated; a form that gives it too few
    // or too many letters refuses the placement and keeps the grid.
    const QString refus = MoteurFenetre::MotImposeDansLaForme();
    if (!refus.isEmpty()) {
        Dialogs::avertissement(refus, this);
        return;
    }
    // The placement replaces the grid that a held game was played on.
    FntrJeuQuelvine::terminerPartie();
    BtnMontrerQV->setChecked(false);
    BtnMontrerQV->setEnabled(false);
    QuelvineAlea = false;
    BtnImprimer->setDefault(false);
    BtnPlacerQV->setDefault(false);
    BtnEffacerReserves->setEnabled(true);
    EtatPlacement = 2;
    ComposerQuelvine();
    FenetreParent = NomFenetre1();
    NavigationQuelvine::preparerListes();
    Dirty = true;
}

void FntrPlacementQuelvine::ComposerQuelvine()
{
    BtnImprimer->setEnabled(false);
    PlacementEffectue() = true;
    quelvine::ResultatComposition resultat;
    {
        // The cancel keys are read between two attempts; other input waits.
        CancelWatcher veilleur;
        MoteurFenetre::Rappels rappels;
        rappels.finTentative = [this] { AfficherStatistiques(); };
        rappels.annulation = [&veilleur] { return veilleur.poll(); };
        rappels.repeindre = [this] {
            if (Voir10Etapes)
                Canvas1->repaint();
        };
        resultat = MoteurFenetre::Composer(rappels);
    }
    BtnLignes->setEnabled(true);
    Canvas1->repaint();
    AfficherStatistiques();
    if (resultat.remplissage) {
        appliquerRemplissage(*resultat.remplissage);
    } else {
        // "Forcé" gave up: the user is told why before choosing what fills
        // the free cells instead.
        if (resultat.composee && !resultat.grilleComplete && !resultat.annulee && !MotACacherMaj.isEmpty())
            Dialogs::avertissement(MoteurFenetre::MotImposeAbandonne(MotACacher,
                                                                      static_cast<int>(MotACacherMaj.toUcs4().size()),
                                                                      NbCasesLibres, resultat.essais,
                                                                      MoteurFenetre::GrilleAvecRectangleReserve()),
                                   this);
        if (QWidget* f = QApplication::focusWidget())
            f->clearFocus();
        MontrerDialogue(FntrMotACacher::instance(), this);
    }
    if (!Quelvine.isEmpty())
        Canvas1->repaint();
}

void FntrPlacementQuelvine::PlacerQuelvine() { appliquerRemplissage(MoteurFenetre::RemplirCasesLibres()); }

void FntrPlacementQuelvine::appliquerRemplissage(const quelvine::ResultatRemplissage& r)
{
    if (r.marquerQuelvine) {
        BtnMontrerQV->setEnabled(true);
        BtnMontrerQV->setChecked(true);
    }
    if (r.ecrit) {
        BtnPlacerQV->setDefault(false);
        BtnImprimer->setDefault(true);
        // The filled grid is on screen before the verification speaks.
        Canvas1->repaint();
    }
    rapporterVerification(r.verification);
}

void FntrPlacementQuelvine::VerifierGrille() { rapporterVerification(MoteurFenetre::composeur().VerifierGrille()); }

void FntrPlacementQuelvine::rapporterVerification(const quelvine::ResultatVerification& v)
{
    if (v.grilleCorrecte()) {
        MessageGrilleVerifiee();
        return;
    }
    QStringList lignes;
    for (const auto& f : v.fantomes)
        lignes << f.mot + QStringLiteral("    (") + QString::number(f.colonne) + QLatin1Char(';') +
                      QString::number(f.ligne) + QLatin1Char(')');
    FntrDebug* rapport = FntrDebug::instance();
    MontrerDialogue(rapport, this);
    rapport->remplir(lignes);
}

bool FntrPlacementQuelvine::MessageGrilleVerifiee()
{
    Dialogs::message(Dialogs::Message{TxtQuVi17(), {}, Dialogs::Icone::Note, TxtDaccord()}, this);
    NePasQuitter = false;
    return true;
}

// ---------------------------------------------------------------- printing

void FntrPlacementQuelvine::ImprimerPageQV()
{
    // The printer dialog over this window: the options dialog has just hidden
    // itself, and a dialog without a parent may open behind the window.
    auto job = PrintJob::begin(FormatDePage, this, TitreQuvi.isEmpty() ? NomFenetre1() : TitreQuvi);
    if (!job)
        return;
    const QStringList entrees = DessinPage::EntreesImprimees(NavigationQuelvine::lignesMotsRetenus());
    DessinPage::ImprimerPages(job->graphics(), entrees, [this](int w, int h, Graphics& g, bool l, bool m) {
        DessinerGrilleAvecLettres(w, h, g, l, m);
        PlacerImage(g);
    });
    ImpressionRappels::terminerImpression(*job, this);
}

bool FntrPlacementQuelvine::FichierFormatdimpression_Action()
{
    FormatDePage.fromSettingsString(ParametresImprimante);
    if (!Printing::pageSetupDialog(FormatDePage, this))
        return false;
    ParametresImprimante = FormatDePage.toSettingsString();
    NavigationQuelvine::ecrirePreferences();
    return false;
}

bool FntrPlacementQuelvine::FichierImprimer_Action()
{
    BtnImprimer_Action();
    return false;
}

// ---------------------------------------------------------------- clipboard

QImage FntrPlacementQuelvine::imageGrille()
{
    TransfertPressePapier() = true;
    const int w = qMax(1, static_cast<int>(FormatDePage.pageWidth()));
    const int h = qMax(1, static_cast<int>(5 * FormatDePage.pageHeight() / 10));
    {
        QImage brouillon(w, h, QImage::Format_RGB16);
        QPainter p(&brouillon);
        PainterGraphics g(&p, w, h);
        DessinServices::DimensionCases(w, h, g, false);
    }
    QImage image(LargeurCadre + 4, HauteurCadre + 4, QImage::Format_RGB16);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        PainterGraphics g(&p, image.width(), image.height());
        DessinerGrilleAvecLettres(LargeurCadre + 4, HauteurCadre + 4, g, BtnLignes->isChecked(),
                                  BtnMontrerQV->isChecked());
        PlacerImage(g);
    }
    TransfertPressePapier() = false;
    return image;
}

bool FntrPlacementQuelvine::QuelvineCopierGrille_Action()
{
    Clipboard::setPicture(imageGrille());
    return false;
}

bool FntrPlacementQuelvine::QuelvineCopierTexte_Action()
{
    // The copy closes the lists window: a clue typed there and not validated
    // is asked about first ("Oui" puts it in the copy).
    if (!NavigationQuelvine::demanderDefinitions())
        return false;
    Clipboard::setText(DessinPage::TexteCopie(NavigationQuelvine::lignesMotsRetenus()));
    NavigationQuelvine::fermerListes();
    return false;
}

// ---------------------------------------------------------------- documents and navigation

void FntrPlacementQuelvine::quitterVers(void (*montrer)())
{
    // The prompt starts from a clear answer: an earlier "Annuler" does not
    // stop this command.
    NePasQuitter = false;
    // The window closes with its lists: a clue typed there and not validated
    // is asked about first; "Oui" puts it in the grid, which the save prompt
    // then asks about.
    if (!NavigationQuelvine::demanderDefinitions()) {
        enregistrerRectangle();
        return;
    }
    if (Dirty && NavigationQuelvine::sauverAvantChangement(this, kTypeQuelvine))
        Dirty = false;
    enregistrerRectangle();
    if (NePasQuitter)
        return;
    Quelvine.clear();
    MotACacherMaj.clear();
    BoutonFermeturePresse = false;
    close();
    montrer();
}

void FntrPlacementQuelvine::BtnEntreeMots_Action() { quitterVers(&NavigationQuelvine::montrerEntreeMots); }
void FntrPlacementQuelvine::BtnMotCroise_Action() { quitterVers(&NavigationQuelvine::montrerMotsCroises); }
void FntrPlacementQuelvine::BtnMotMystere_Action() { quitterVers(&NavigationQuelvine::montrerMotMystere); }

bool FntrPlacementQuelvine::FichierOuvrir_Action()
{
    enregistrerRectangle();
    // Anything unsaved, the grid or the word list it was made from, is asked
    // about before the file is chosen.
    if (!demanderAvantRemplacer())
        return false;
    const QString chemin = Documents::demanderFichierAOuvrir(Dialogs::titreOuvrir(), FileTypes::kFiltreGrilles, this);
    if (chemin.isEmpty())
        return false;
    // The window closes once the file is known to load, not before: a refused
    // file leaves it and its grid as they were.
    const Documents::FermetureAuChargement fermeture([this] {
        BoutonFermeturePresse = false;
        close();
    });
    const QString nom = QFileInfo(chemin).fileName();
    if (nom.size() >= 3 && nom.mid(nom.size() - 3, 2).compare(QLatin1String("Kz"), Qt::CaseInsensitive) == 0)
        NavigationQuelvine::ouvrirDocument(chemin);
    else
        NavigationQuelvine::importerAncienFichier(chemin);
    return false;
}

bool FntrPlacementQuelvine::demanderAvantRemplacer()
{
    const QString type = Documents::typeDocumentDeFenetre(NomFenetre1());
    return DemanderAvantRemplacer([this, &type] { return NavigationQuelvine::sauverAvantChangement(this, type); });
}

bool FntrPlacementQuelvine::FichierNouveau_Action()
{
    // The new list replaces the grid and the word list it was made from:
    // anything unsaved of them is asked about first, "Annuler" keeps them.
    if (!demanderAvantRemplacer())
        return false;
    hide();
    NavigationQuelvine::fermerListesDuPuzzle();
    NavigationQuelvine::montrerEntreeMots();
    NavigationQuelvine::nouveauFichierEntree();
    // The new list has no file: a plain Save of the hidden grid will ask.
    titrer();
    return false;
}

bool FntrPlacementQuelvine::FichierEnregistrer_Action()
{
    // A clue typed in the lists window and not validated is asked about
    // first: "Oui" saves it with the grid, "Non" saves the grid without it,
    // "Annuler" saves nothing.
    if (NavigationQuelvine::demanderDefinitions())
        NavigationQuelvine::enregistrerDocument(kTypeQuelvine, false);
    return false;
}

bool FntrPlacementQuelvine::FichierEnregistrersous_Action()
{
    if (NavigationQuelvine::demanderDefinitions())
        NavigationQuelvine::enregistrerDocument(kTypeQuelvine, true);
    return false;
}

bool FntrPlacementQuelvine::FileQuit_Action()
{
    // Anything unsaved, the grid or the word list it was made from, is asked
    // about; "Annuler" stops the quit through CancelClose.
    const QString type = Documents::typeDocumentDeFenetre(NomFenetre1());
    DemanderAvantQuitter([this, &type] { return NavigationQuelvine::sauverAvantChangement(this, type); });
    return false;
}

bool FntrPlacementQuelvine::QuelvineMotAcacher_Action()
{
    if (QWidget* f = QApplication::focusWidget())
        f->clearFocus();
    MontrerDialogue(FntrMotACacher::instance(), this);
    return false;
}

bool FntrPlacementQuelvine::QuelvineJouer_Action()
{
    // The game lists the clues of the words to find: a clue typed in the
    // lists window and not validated is asked about first, as when the
    // window is left another way; "Annuler" stays here.
    if (!NavigationQuelvine::demanderDefinitions())
        return false;
    Jouer = true;
    if (QWidget* f = QApplication::focusWidget())
        f->clearFocus();
    NavigationQuelvine::jouer();
    hide();
    return false;
}

bool FntrPlacementQuelvine::QuelvineListes_Action()
{
    FenetreParent = NomFenetre1();
    NavigationQuelvine::montrerListes();
    return false;
}

bool FntrPlacementQuelvine::QuelvinePreferences_Action()
{
    FenetreParent = NomFenetre1();
    NavigationQuelvine::montrerPreferences();
    return false;
}

bool FntrPlacementQuelvine::AProposDe_Action()
{
    if (QWidget* f = QApplication::focusWidget())
        f->clearFocus();
    NavigationQuelvine::montrerAPropos();
    return false;
}

bool FntrPlacementQuelvine::QuelvineExporter_Action()
{
    NavigationQuelvine::exporterQuelvine();
    return false;
}
