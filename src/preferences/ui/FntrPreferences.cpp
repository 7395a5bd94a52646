/*
 * Builds and runs the preferences dialog, whose controls edit staged fonts and colours in
 * Services, while numbering and the display options go straight into the values in use. Open()
 * fills in the texts and shows the current state; after that the change handlers write choices
 * back as they are made. Applying copies the staged values into the live ones, updates the window
 * that asked, and takes a new snapshot in enVigueur_; cancelling writes that snapshot back and
 * refreshes the controls. The dialog is hidden rather than destroyed, so a snapshot is also taken
 * whenever the program shows it.
 */
#include "preferences/ui/FntrPreferences.h"
#include <QTimer>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QShowEvent>
#include <QColorDialog>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include "app/Aides.h"
#include "app/Services.h"
#include "app/Textes.h"
#include "app/ui/CentrerFenetre.h"
#include "app/ui/FenetrePuzzle.h"
#include "lists/Listes.h"
#include "platform/Polices.h"
#include "platform/Graphics.h"
#include "platform/ui/AnchoredLayout.h"
#include "platform/ui/Dialogs.h"
#include "preferences/FichierPreferences.h"
#include "preferences/PreferencesDialogue.h"
#include "preferences/ui/AppliquerPreferences.h"
#include "quelvine/ui/DialogueQuelvine.h"

namespace {

constexpr int kLargeurPuits = 50;
constexpr int kHauteurPuits = 30;
constexpr int kTailleExemple = 12;

// Holds the picker installed by definirChoixCouleur(); while it is empty, choisirCouleur() falls
// back on choixPlateforme(). As a function-local static it can be set before the dialog exists.
FntrPreferences::ChoixCouleur& choixCouleur()
{
    static FntrPreferences::ChoixCouleur choix;
    return choix;
}

std::optional<QColor> choixPlateforme(const QColor& initiale, const QString& invite, QWidget* parent)
{
    const QColor c = QColorDialog::getColor(initiale, parent, invite);
    // QColorDialog returns an invalid colour when the user cancels; it becomes nullopt, which the
    // caller reads as no change.
    if (!c.isValid())
        return std::nullopt;
    return c;
}

// The system font at 12 points (pixels on screen).
void systeme12(QWidget* w)
{
    QFont f = QApplication::font();
    f.setPixelSize(12);
    w->setFont(f);
}

// A control placed at its frame in window coordinates, inside its parent
// (the dialog or a group box, whose own frame is subtracted).
void placer(QWidget* w, int gauche, int sommet, int largeur, int hauteur, const QPoint& origineParent = {})
{
    // For example, a well given at (152, 164) inside GroupBox1, whose frame starts at (20, 140),
    // lands at (132, 24) in the group. The default origin (0, 0) leaves the frame as given, for
    // children of the dialog itself.
    w->setGeometry(gauche - origineParent.x(), sommet - origineParent.y(), largeur, hauteur);
}

QLabel* nouveauLibelle(const char* nom, const QString& texte, QWidget* parent)
{
    auto* l = new QLabel(texte, parent);
    l->setObjectName(QLatin1String(nom));
    // Keeps a text that contains markup characters from being read as rich text.
    l->setTextFormat(Qt::PlainText);
    l->setTextInteractionFlags(Qt::NoTextInteraction);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, Qt::black);
    l->setPalette(p);
    systeme12(l);
    return l;
}

QPushButton* nouveauBouton(const char* nom, const QString& texte, QWidget* parent)
{
    auto* b = new QPushButton(texte, parent);
    b->setObjectName(QLatin1String(nom));
    // In a QDialog, push buttons are auto-default and would take the Return key once focused;
    // turning that off leaves the key to the button that creerControles() makes the default.
    b->setAutoDefault(false);
    b->setDefault(false);
    systeme12(b);
    return b;
}

// Fills a font pop-up with the installed fonts; no row is selected. An empty
// staged font first becomes the first installed font.
void remplirPolices(QComboBox* menu, QString& policePrefs)
{
    const QStringList polices = Listes::policesInstallees();
    // value(0) gives an empty name instead of failing when no font is installed.
    if (policePrefs.isEmpty())
        policePrefs = polices.value(0);
    // Appending selects no row (Qt would select the first one).
    const QSignalBlocker bloque(menu);
    // With signals on, the first row selected by Qt would run the change handler, which would
    // store the first font's name over the staged one. The row is reset to -1 only if the menu was
    // empty, so a selection already made survives.
    const bool vide = menu->count() == 0;
    menu->addItems(polices);
    if (vide)
        menu->setCurrentIndex(-1);
}

// Selects the row of the staged font (the selection runs the change handler
// when the row changes); a font that no row names leaves none selected.
void selectionnerPolice(QComboBox* menu, const QString& policePrefs)
{
    const int i = Polices::indexFamille(Listes::policesInstallees(), policePrefs);
    // The installed fonts are asked for again here, so the index is checked against the rows that
    // the menu really holds.
    if (i >= 0 && i < menu->count()) {
        menu->setCurrentIndex(i);
        return;
    }
    const QSignalBlocker bloque(menu);
    menu->setCurrentIndex(-1);
}

// The pangram of a sample in a font at 12 points, ending with a line end.
void ecrireExemple(QLabel* exemple, const QString& police, const QString& texte)
{
    QFont f = exemple->font();
    f.setFamily(police);
    f.setPixelSize(kTailleExemple);
    exemple->setFont(f);
    exemple->setText(texte + QLatin1Char('\n'));
}

}  // namespace

// ---------------------------------------------------------------------------
// Colour well

PuitsCouleur::PuitsCouleur(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    // Tells Qt not to clear the background first, so Paint has to cover the whole well; peindre()
    // does, since it fills 50 by 30 pixels, the size that creerControles() gives each well.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PuitsCouleur::redessiner()
{
    ++redessins_;
    repaint();
}

void PuitsCouleur::paintEvent(QPaintEvent*)
{
    if (!Paint)
        return;
    QPainter painter(this);
    PainterGraphics g(&painter, width(), height());
    Paint(g);
}

void PuitsCouleur::mousePressEvent(QMouseEvent* event)
{
    // Only a press for which MouseDown returns true is followed. Otherwise, or with no handler,
    // the event stays unaccepted, Qt offers it to the parent, and the matching release is ignored
    // here.
    suitPression_ = MouseDown && MouseDown(event->position().toPoint().x(), event->position().toPoint().y());
    event->setAccepted(suitPression_);
}

void PuitsCouleur::mouseReleaseEvent(QMouseEvent* event)
{
    // The release is reported wherever it happens, inside the well or not.
    if (!suitPression_)
        return;
    // Cleared before the handler runs: MouseUp can open a modal picker with its own event loop,
    // and a release arriving meanwhile must not start a second one.
    suitPression_ = false;
    if (MouseUp)
        MouseUp(event->position().toPoint().x(), event->position().toPoint().y());
}

// ---------------------------------------------------------------------------
// The dialog and its form

void FntrPreferences::definirChoixCouleur(ChoixCouleur choix) { choixCouleur() = std::move(choix); }

FntrPreferences::FntrPreferences()
{
    setObjectName(QStringLiteral("FntrPreferences"));
    // A movable modal dialog without close, minimise, zoom or full-screen box.
    barreDeTitreSansBoutons(this);
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle(QString::fromUtf16(u"Préférences"));
    setFixedSize(kLargeur, kHauteur);
    setSizeGripEnabled(false);
    creerControles();
}

// The literal texts are starting values, most of which Open() replaces. The choice of signal
// matters: currentIndexChanged also fires when code selects a row, whereas clicked fires for a
// user's click but not for setChecked(), so showing a stored option never runs its Action handler.
void FntrPreferences::creerControles()
{
    MenuPolicesGrilles = new QComboBox(this);
    MenuPolicesGrilles->setObjectName(QStringLiteral("MenuPolicesGrilles"));
    systeme12(MenuPolicesGrilles);
    placer(MenuPolicesGrilles, 20, 46, 190, 20);
    connect(MenuPolicesGrilles, &QComboBox::currentIndexChanged, this, [this] { MenuPolicesGrilles_Change(); });

    MenuPoliceListes = new QComboBox(this);
    MenuPoliceListes->setObjectName(QStringLiteral("MenuPoliceListes"));
    systeme12(MenuPoliceListes);
    placer(MenuPoliceListes, 309, 45, 192, 20);
    connect(MenuPoliceListes, &QComboBox::currentIndexChanged, this, [this] { MenuPoliceListes_Change(); });

    BtnEnregistrerPrefs = nouveauBouton("BtnEnregistrerPrefs", QStringLiteral("Enregistrer"), this);
    BtnEnregistrerPrefs->setDefault(true);  // the Return key presses it
    placer(BtnEnregistrerPrefs, 381, 405, 120, 20);
    connect(BtnEnregistrerPrefs, &QPushButton::clicked, this, [this] { BtnEnregistrerPrefs_Action(); });

    BtnAnnulerPrefs = nouveauBouton("BtnAnnulerPrefs", QStringLiteral("Annuler"), this);
    placer(BtnAnnulerPrefs, 20, 405, 120, 20);
    connect(BtnAnnulerPrefs, &QPushButton::clicked, this, [this] { BtnAnnulerPrefs_Action(); });

    StaticText1 = nouveauLibelle("StaticText1", QStringLiteral("Police de listes"), this);
    placer(StaticText1, 309, 13, 172, 20);
    StaticText2 = nouveauLibelle("StaticText2", QStringLiteral("Police de grille"), this);
    placer(StaticText2, 20, 14, 172, 20);

    ExemplePoliceListe = nouveauLibelle("ExemplePoliceListe", QStringLiteral("Label:"), this);
    ExemplePoliceListe->setWordWrap(true);
    // Each line centred; the lines start at the top, so that the line end
    // after the sample never pushes its first line out of the label.
    ExemplePoliceListe->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    placer(ExemplePoliceListe, 309, 77, 192, 50);
    ExemplePoliceGrille = nouveauLibelle("ExemplePoliceGrille", QStringLiteral("Label:"), this);
    ExemplePoliceGrille->setWordWrap(true);
    ExemplePoliceGrille->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    placer(ExemplePoliceGrille, 20, 78, 190, 50);

    GroupBox1 = new QGroupBox(QStringLiteral("Couleurs"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    systeme12(GroupBox1);
    placer(GroupBox1, 20, 140, 481, 124);
    const QPoint g1(20, 140);

    // g1 is captured by reference, which holds because this helper is used only while
    // creerControles() runs.
    auto nouveauPuits = [this, &g1](const char* nom, int gauche, int sommet) {
        auto* p = new PuitsCouleur(GroupBox1);
        p->setObjectName(QLatin1String(nom));
        placer(p, gauche, sommet, kLargeurPuits, kHauteurPuits, g1);
        return p;
    };
    PrefCouleurCases = nouveauPuits("PrefCouleurCases", 152, 164);
    // The handlers capture this; the wells belong to the dialog through GroupBox1, so they do not
    // outlive it.
    PrefCouleurCases->MouseUp = [this](int x, int y) { PrefCouleurCases_MouseUp(x, y); };
    PrefCouleurCases->MouseDown = [this](int x, int y) { return PrefCouleurCases_MouseDown(x, y); };
    PrefCouleurCases->Paint = [this](Graphics& g) { PrefCouleurCases_Paint(g); };
    PrefCouleurMotMyst = nouveauPuits("PrefCouleurMotMyst", 152, 199);
    PrefCouleurMotMyst->MouseUp = [this](int x, int y) { PrefCouleurMotMyst_MouseUp(x, y); };
    PrefCouleurMotMyst->MouseDown = [this](int x, int y) { return PrefCouleurMotMyst_MouseDown(x, y); };
    PrefCouleurMotMyst->Paint = [this](Graphics& g) { PrefCouleurMotMyst_Paint(g); };
    PrefCouleurNumVert = nouveauPuits("PrefCouleurNumVert", 428, 199);
    PrefCouleurNumVert->MouseUp = [this](int x, int y) { PrefCouleurNumVert_MouseUp(x, y); };
    PrefCouleurNumVert->MouseDown = [this](int x, int y) { return PrefCouleurNumVert_MouseDown(x, y); };
    PrefCouleurNumVert->Paint = [this](Graphics& g) { PrefCouleurNumVert_Paint(g); };
    PrefCouleurNumHoriz = nouveauPuits("PrefCouleurNumHoriz", 428, 164);
    PrefCouleurNumHoriz->MouseUp = [this](int x, int y) { PrefCouleurNumHoriz_MouseUp(x, y); };
    PrefCouleurNumHoriz->MouseDown = [this](int x, int y) { return PrefCouleurNumHoriz_MouseDown(x, y); };
    PrefCouleurNumHoriz->Paint = [this](Graphics& g) { PrefCouleurNumHoriz_Paint(g); };

    StaticText3 = nouveauLibelle("StaticText3", QStringLiteral("Cases"), GroupBox1);
    placer(StaticText3, 33, 170, 100, 20, g1);
    StaticText4 = nouveauLibelle("StaticText4", QString::fromUtf16(u"Mot mystère"), GroupBox1);
    placer(StaticText4, 33, 205, 100, 20, g1);
    StaticText5 = nouveauLibelle("StaticText5", QString::fromUtf16(u"N° horizontaux"), GroupBox1);
    placer(StaticText5, 309, 170, 107, 20, g1);
    StaticText6 = nouveauLibelle("StaticText6", QString::fromUtf16(u"N° verticaux"), GroupBox1);
    placer(StaticText6, 309, 205, 107, 20, g1);

    BtnCouleursOriginales = nouveauBouton("BtnCouleursOriginales", QStringLiteral("Couleurs originales"), GroupBox1);
    placer(BtnCouleursOriginales, 152, 237, 218, 20, g1);
    connect(BtnCouleursOriginales, &QPushButton::clicked, this, [this] { BtnCouleursOriginales_Action(); });

    BtnAppliquerprefs = nouveauBouton("BtnAppliquerprefs", QStringLiteral("Appliquer"), this);
    placer(BtnAppliquerprefs, 250, 405, 120, 20);
    connect(BtnAppliquerprefs, &QPushButton::clicked, this, [this] { BtnAppliquerprefs_Action(); });

    BtnVoir10Etapes = new QCheckBox(QStringLiteral("Afficher tous les placements"), this);
    BtnVoir10Etapes->setObjectName(QStringLiteral("BtnVoir10Etapes"));
    systeme12(BtnVoir10Etapes);
    placer(BtnVoir10Etapes, 255, 293, 246, 20);
    BtnVoir10Etapes->setChecked(false);
    // Hidden and disabled, yet still loaded from Services::Voir10Etapes, so the stored option
    // passes through the dialog unchanged.
    BtnVoir10Etapes->setVisible(false);
    BtnVoir10Etapes->setEnabled(false);
    connect(BtnVoir10Etapes, &QCheckBox::clicked, this, [this] { BtnVoir10Etapes_Action(); });

    // The numbering group and the check boxes use the system font at its own size.
    GroupBox2 = new QGroupBox(QString::fromUtf16(u"Numérotation (Mots croisés)"), this);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    placer(GroupBox2, 20, 281, 222, 112);
    const QPoint g2(20, 281);

    // The radio buttons share GroupBox2 as parent: selecting one deselects the others.
    BtnNumStandard = new QRadioButton(QStringLiteral("Standard"), GroupBox2);
    BtnNumStandard->setObjectName(QStringLiteral("BtnNumStandard"));
    placer(BtnNumStandard, 33, 311, 205, 20, g2);
    // Only a starting state: no signal is connected yet, and BtnNumStandard_Open() sets the button
    // from Services::NumerationMCr.
    BtnNumStandard->setChecked(true);
    connect(BtnNumStandard, &QRadioButton::clicked, this, [this] { BtnNumStandard_Action(); });
    BtnNumContinu = new QRadioButton(QStringLiteral("Nombres en continu"), GroupBox2);
    BtnNumContinu->setObjectName(QStringLiteral("BtnNumContinu"));
    placer(BtnNumContinu, 33, 359, 205, 20, g2);
    connect(BtnNumContinu, &QRadioButton::clicked, this, [this] { BtnNumContinu_Action(); });
    BtnNumLettres = new QRadioButton(QStringLiteral("Nombres et Lettres"), GroupBox2);
    BtnNumLettres->setObjectName(QStringLiteral("BtnNumLettres"));
    placer(BtnNumLettres, 33, 335, 205, 20, g2);
    connect(BtnNumLettres, &QRadioButton::clicked, this, [this] { BtnNumLettres_Action(); });

    BtnTronquerLignes = new QCheckBox(QString::fromUtf16(u"Tronquer les longues définitions"), this);
    BtnTronquerLignes->setObjectName(QStringLiteral("BtnTronquerLignes"));
    placer(BtnTronquerLignes, 255, 332, 246, 20);
    BtnTronquerLignes->setChecked(true);
    connect(BtnTronquerLignes, &QCheckBox::clicked, this, [this] { BtnTronquerLignes_Action(); });

    BtnChoixDemarrage = new QCheckBox(QString::fromUtf16(u"Afficher les choix au démarrage"), this);
    BtnChoixDemarrage->setObjectName(QStringLiteral("BtnChoixDemarrage"));
    placer(BtnChoixDemarrage, 255, 364, 247, 20);
    BtnChoixDemarrage->setChecked(false);
    // Hidden as well, and without a handler: its tick is read only when
    // BtnEnregistrerPrefs_Action() derives FntrDemarrage from it.
    BtnChoixDemarrage->setVisible(false);
    BtnChoixDemarrage->setEnabled(false);
}

// The texts come first, because the widening below measures them. The snapshot comes last, because
// opening a font menu can fill in an empty staged font, and cancelling should return to that
// result.
void FntrPreferences::Open()
{
    // The controls' Open handlers, in creation order, then the window's own.
    MenuPolicesGrilles_Open();
    MenuPoliceListes_Open();
    BtnEnregistrerPrefs_Open();
    BtnAnnulerPrefs_Open();
    StaticText1_Open();
    StaticText2_Open();
    ExemplePoliceListe_Open();
    ExemplePoliceGrille_Open();
    GroupBox1_Open();
    StaticText3_Open();
    StaticText4_Open();
    StaticText5_Open();
    StaticText6_Open();
    BtnCouleursOriginales_Open();
    BtnAppliquerprefs_Open();
    BtnVoir10Etapes_Open();
    GroupBox2_Open();
    BtnNumStandard_Open();
    BtnNumContinu_Open();
    BtnNumLettres_Open();
    BtnTronquerLignes_Open();
    BtnChoixDemarrage_Open();

    // The colour labels take the width of their texts: toward their well,
    // then, on the right column, toward the left column's wells.
    auto elargir = [](QLabel* libelle, const QWidget* puits, int gaucheMin) {
        // In group coordinates the left wells start at x = 132, so their labels may reach 128,
        // four pixels short.
        libelle->setGeometry(AnchoredLayout::widenedToFit(libelle, libelle->text(), libelle->geometry(), gaucheMin,
                                                          puits->x() - 4));
    };
    elargir(StaticText3, PrefCouleurCases, StaticText3->x());
    elargir(StaticText4, PrefCouleurMotMyst, StaticText4->x());
    // A left well spans x = 132 to 181 in the group; right() is the last pixel inside, hence the
    // +1, and 12 more leave a gap, giving 194. The right labels start at 289, so they have 95
    // pixels to grow into on their left.
    const int colonneDroite = PrefCouleurCases->geometry().right() + 1 + 12;
    elargir(StaticText5, PrefCouleurNumHoriz, colonneDroite);
    elargir(StaticText6, PrefCouleurNumVert, colonneDroite);

    setWindowTitle(Services::NomFenetre10());
    Services::CentrerFenetreDialogue(this);
    retenirPrefsEnVigueur();
}

void FntrPreferences::closeEvent(QCloseEvent* event)
{
    // No close box: one that the window manager adds does what "Annuler" does.
    event->ignore();
    // Only a request from the window system counts as a cancel; close() called by the program is
    // just refused. The zero timer lets the close event finish before the cancel hides the dialog.
    if (event->spontaneous())
        QTimer::singleShot(0, this, [this] { BtnAnnulerPrefs_Action(); });
}

// What is in force when the user arrives is what cancelling brings back, even if other code
// changed the preferences while the dialog was hidden.
void FntrPreferences::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A showing asked by the program begins a visit; the window system's own
    // (a desktop switched back) does not.
    if (!event->spontaneous())
        retenirPrefsEnVigueur();
}

// Takes what BtnAnnulerPrefs_Action() restores. The values are positional and must follow the
// field order of enVigueur_. FntrDemarrage is absent because, within this dialog, only saving
// writes it.
void FntrPreferences::retenirPrefsEnVigueur()
{
    enVigueur_ = {Services::PoliceGrillePrefs, Services::PoliceTextePrefs, Services::CoulCasesPrefs,
                  Services::CoulMoMyPrefs,     Services::CoulNumHPrefs,     Services::CoulNumVPrefs,
                  Services::NumerationMCr,     Services::TronquerLigne,     Services::Voir10Etapes,
                  ChangerPoliceGrille};
}

// Brings the controls back in line with the shared state. Selecting a font row may run the menu's
// change handler, which writes the staged font and raises ChangerPoliceGrille, so a caller that
// wants another value sets the flag afterwards.
void FntrPreferences::montrerPreferences()
{
    montrerPoliceGrille();
    montrerPoliceListe();
    montrerCouleurs();
    montrerVoir10Etapes();
    montrerNumerotation(BtnNumStandard, 1);
    montrerNumerotation(BtnNumContinu, 2);
    montrerNumerotation(BtnNumLettres, 3);
    montrerTronquerLignes();
    BtnChoixDemarrage_Open();
}

// ---------------------------------------------------------------------------
// Fonts

void FntrPreferences::MenuPolicesGrilles_Open()
{
    // Filling comes first: a row can be selected only once the names are in the menu, and an empty
    // staged font has received its name by then.
    remplirPolices(MenuPolicesGrilles, Services::PoliceGrillePrefs);
    montrerPoliceGrille();
}

void FntrPreferences::montrerPoliceGrille()
{
    selectionnerPolice(MenuPolicesGrilles, Services::PoliceGrillePrefs);
    // Called even though the selection may have run the handler: when the row stays the same or no
    // row matches, the handler does not run and the sample would keep its old font.
    TexteGrille();
}

void FntrPreferences::MenuPolicesGrilles_Change()
{
    const int i = MenuPolicesGrilles->currentIndex();
    // -1 means that no row is selected; the staged font then keeps its name, even one that the
    // menu does not list.
    if (i < 0)
        return;
    Services::PoliceGrillePrefs = MenuPolicesGrilles->itemText(i);
    // Tells appliquerAuxFenetres(), when applying from the lists window, that the puzzle window
    // behind it needs the new grid font.
    ChangerPoliceGrille = true;
    TexteGrille();
}

void FntrPreferences::MenuPoliceListes_Open()
{
    remplirPolices(MenuPoliceListes, Services::PoliceTextePrefs);
    montrerPoliceListe();
}

void FntrPreferences::montrerPoliceListe()
{
    selectionnerPolice(MenuPoliceListes, Services::PoliceTextePrefs);
    TexteListe();
}

void FntrPreferences::MenuPoliceListes_Change()
{
    const int i = MenuPoliceListes->currentIndex();
    if (i < 0)
        return;
    // No flag is raised here, unlike for the grid font: applying from the lists window updates its
    // own font without asking whether it changed.
    Services::PoliceTextePrefs = MenuPoliceListes->itemText(i);
    TexteListe();
}

void FntrPreferences::StaticText1_Open()
{
    StaticText1->setText(Services::TxtPrefs6());
    StaticText1->setToolTip(Aides::HelpTPrefs02());
}

void FntrPreferences::StaticText2_Open()
{
    StaticText2->setText(Services::TxtPrefs5());
    StaticText2->setToolTip(Aides::HelpTPrefs01());
}

void FntrPreferences::ExemplePoliceListe_Open() { ExemplePoliceListe->setToolTip(Aides::HelpTPrefs02()); }

void FntrPreferences::ExemplePoliceGrille_Open() { ExemplePoliceGrille->setToolTip(Aides::HelpTPrefs01()); }

// The sample uses the staged font, not the live one, so the user sees a choice before it is
// applied.
void FntrPreferences::TexteGrille()
{
    ecrireExemple(ExemplePoliceGrille, Services::PoliceGrillePrefs, Services::TxtPrefs10());
}

void FntrPreferences::TexteListe()
{
    ecrireExemple(ExemplePoliceListe, Services::PoliceTextePrefs, Services::TxtPrefs12());
}

// ---------------------------------------------------------------------------
// Buttons

void FntrPreferences::BtnEnregistrerPrefs_Open()
{
    BtnEnregistrerPrefs->setText(Services::TxtEnregistrer());
    BtnEnregistrerPrefs->setToolTip(Aides::HelpTPrefs14());
}

void FntrPreferences::BtnEnregistrerPrefs_Action()
{
    // Set before the files are written, since they are built from the shared state. The box shows
    // as ticked for any value but 1, so a default of 0 is saved as 2.
    Services::FntrDemarrage = BtnChoixDemarrage->isChecked() ? 2 : 1;
    AppliquerPrefs();
    // An empty text means success. After a failure, saving can be tried again; cancelling then
    // returns to the applied values, because AppliquerPrefs() has taken a new snapshot.
    if (const QString erreur = Preferences::ecrireFichiers(); !erreur.isEmpty()) {
        // The dialog stays up: what was chosen is applied but not saved.
        Dialogs::avertissement(erreur, this);
        return;
    }
    // hide() rather than close(), which closeEvent() refuses.
    hide();
}

void FntrPreferences::BtnAnnulerPrefs_Open() { BtnAnnulerPrefs->setText(Services::TxtAnnuler()); }

// Numbering and the options are in use from the moment they are clicked, so they are written back
// along with the staged fonts and colours. The live fonts and colours need nothing, since in this
// dialog only applying touches them.
void FntrPreferences::BtnAnnulerPrefs_Action()
{
    // The preferences in force come back, and every control shows them.
    Services::PoliceGrillePrefs = enVigueur_.policeGrille;
    Services::PoliceTextePrefs = enVigueur_.policeTexte;
    Services::CoulCasesPrefs = enVigueur_.cases;
    Services::CoulMoMyPrefs = enVigueur_.motMyst;
    Services::CoulNumHPrefs = enVigueur_.numHoriz;
    Services::CoulNumVPrefs = enVigueur_.numVert;
    Services::NumerationMCr = enVigueur_.numeration;
    Services::TronquerLigne = enVigueur_.tronquerLigne;
    Services::Voir10Etapes = enVigueur_.voir10Etapes;
    // Must follow the assignments, since the controls take their state from the shared values, and
    // precede the flag below, which the grid menu's handler may set.
    montrerPreferences();
    // Selecting the font's row again is no new choice of grid font.
    ChangerPoliceGrille = enVigueur_.changerPoliceGrille;
    hide();
}

void FntrPreferences::BtnAppliquerprefs_Open()
{
    BtnAppliquerprefs->setText(Services::TxtPrefs9());
    BtnAppliquerprefs->setToolTip(Aides::HelpTPrefs13());
}

void FntrPreferences::BtnAppliquerprefs_Action()
{
    AppliquerPrefs();
    hide();
}

void FntrPreferences::AppliquerPrefs()
{
    // The open document (the puzzle held, when it can be saved, else the word
    // list) stores some of the live fonts and colours: when the application
    // changes one of them, the document has unsaved changes, whichever window
    // opened the dialog. The same values applied again change nothing.
    const QString document = FenetrePuzzle::typeDocumentTenu(QStringLiteral("Type1"));
    const Preferences::ValeursVives avant = Preferences::valeursVives();
    Preferences::rendreVives();
    // Runs after the copy, because the windows select their rows from the live fonts. It may clear
    // the flag, and the snapshot below then keeps it cleared.
    AppliquerPreferences::appliquerAuxFenetres(ChangerPoliceGrille);
    // The live values are read again after the window handlers have run, so a font set by one of
    // them counts too. Dirty is only raised here, so an earlier unsaved change stays marked.
    if (Preferences::changeDocument(document, avant, Preferences::valeursVives()))
        Services::Dirty = true;
    // What is applied is in force, also while the dialog stays up after a
    // save that failed.
    retenirPrefsEnVigueur();
}

// ---------------------------------------------------------------------------
// Colours

void FntrPreferences::GroupBox1_Open() { GroupBox1->setTitle(Services::TxtPrefs4()); }

void FntrPreferences::peindre(Graphics& g, const QColor& couleur)
{
    g.setForeColor(couleur);
    g.fillRect(0, 0, kLargeurPuits, kHauteurPuits);
}

// couleurPrefs refers straight to a staged colour in Services, so the choice reaches the live
// colours only when the user applies. An installed picker takes precedence over the platform's.
void FntrPreferences::choisirCouleur(QColor& couleurPrefs, const QString& invite, PuitsCouleur* puits)
{
    const QColor initiale = couleurPrefs;
    const std::optional<QColor> choisie =
        choixCouleur() ? choixCouleur()(initiale, invite, this) : choixPlateforme(initiale, invite, this);
    // A missing and an invalid colour both count as a cancel and leave the staged colour and the
    // well as they were.
    if (!choisie || !choisie->isValid())
        return;
    // 24-bit RGB: no opacity is kept.
    couleurPrefs = QColor(choisie->red(), choisie->green(), choisie->blue());
    puits->redessiner();
}

// Returning true makes the well follow the press, so that the picker opens on release; the other
// three wells work the same way.
bool FntrPreferences::PrefCouleurCases_MouseDown(int, int) { return true; }
void FntrPreferences::PrefCouleurCases_MouseUp(int, int)
{
    choisirCouleur(Services::CoulCasesPrefs, Preferences::inviteCouleurCases(), PrefCouleurCases);
}
void FntrPreferences::PrefCouleurCases_Paint(Graphics& g) { peindre(g, Services::CoulCasesPrefs); }

bool FntrPreferences::PrefCouleurMotMyst_MouseDown(int, int) { return true; }
void FntrPreferences::PrefCouleurMotMyst_MouseUp(int, int)
{
    choisirCouleur(Services::CoulMoMyPrefs, Preferences::inviteCouleurMotMyst(), PrefCouleurMotMyst);
}
void FntrPreferences::PrefCouleurMotMyst_Paint(Graphics& g) { peindre(g, Services::CoulMoMyPrefs); }

bool FntrPreferences::PrefCouleurNumVert_MouseDown(int, int) { return true; }
void FntrPreferences::PrefCouleurNumVert_MouseUp(int, int)
{
    choisirCouleur(Services::CoulNumVPrefs, Preferences::inviteCouleurNumVert(), PrefCouleurNumVert);
}
void FntrPreferences::PrefCouleurNumVert_Paint(Graphics& g) { peindre(g, Services::CoulNumVPrefs); }

bool FntrPreferences::PrefCouleurNumHoriz_MouseDown(int, int) { return true; }
void FntrPreferences::PrefCouleurNumHoriz_MouseUp(int, int)
{
    choisirCouleur(Services::CoulNumHPrefs, Preferences::inviteCouleurNumHoriz(), PrefCouleurNumHoriz);
}
void FntrPreferences::PrefCouleurNumHoriz_Paint(Graphics& g) { peindre(g, Services::CoulNumHPrefs); }

void FntrPreferences::StaticText3_Open()
{
    StaticText3->setText(Services::TxtPrefs1());
    StaticText3->setToolTip(Aides::HelpTPrefs03());
}

void FntrPreferences::StaticText4_Open()
{
    StaticText4->setText(Services::TxtPrefs8());
    StaticText4->setToolTip(Aides::HelpTPrefs04());
}

void FntrPreferences::StaticText5_Open()
{
    StaticText5->setText(Services::TxtPrefs2());
    StaticText5->setToolTip(Aides::HelpTPrefs05());
}

void FntrPreferences::StaticText6_Open()
{
    StaticText6->setText(Services::TxtPrefs3());
    StaticText6->setToolTip(Aides::HelpTPrefs06());
}

void FntrPreferences::BtnCouleursOriginales_Open()
{
    BtnCouleursOriginales->setText(Services::TxtPrefs7());
    BtnCouleursOriginales->setToolTip(Aides::HelpTPrefs07());
}

// Resets only the staged colours, so cancelling still brings back the earlier ones.
void FntrPreferences::BtnCouleursOriginales_Action()
{
    Preferences::couleursOriginales();
    montrerCouleurs();
}

void FntrPreferences::montrerCouleurs()
{
    // No colour is passed on: each well's Paint handler reads its own staged value.
    PrefCouleurCases->redessiner();
    PrefCouleurMotMyst->redessiner();
    PrefCouleurNumHoriz->redessiner();
    PrefCouleurNumVert->redessiner();
}

// ---------------------------------------------------------------------------
// Numbering and options: written the moment they change

void FntrPreferences::BtnVoir10Etapes_Open()
{
    montrerVoir10Etapes();
    BtnVoir10Etapes->setText(Services::TxtPrefs11());
    BtnVoir10Etapes->setToolTip(Aides::HelpTPrefs11());
}

void FntrPreferences::montrerVoir10Etapes() { BtnVoir10Etapes->setChecked(Services::Voir10Etapes); }

void FntrPreferences::BtnVoir10Etapes_Action() { Services::Voir10Etapes = BtnVoir10Etapes->isChecked(); }

void FntrPreferences::GroupBox2_Open() { GroupBox2->setTitle(Services::TxtPrefs13()); }

namespace {
// Sets a radio button of the group on or off; a value outside 1..3 leaves
// every button of the group off, which Qt's exclusive group would refuse.
void selectionnerRadio(QRadioButton* radio, bool selectionne)
{
    if (selectionne) {
        radio->setChecked(true);
        return;
    }
    if (!radio->isChecked())
        return;
    // Exclusivity is lifted for this one change and then put back; left off, later clicks could
    // leave two buttons on.
    radio->setAutoExclusive(false);
    radio->setChecked(false);
    radio->setAutoExclusive(true);
}
}  // namespace

// With NumerationMCr at 2, the calls for 1, 2 and 3 give off, on and off. With 5, all three
// buttons end up off.
void FntrPreferences::montrerNumerotation(QRadioButton* radio, int numeration)
{
    selectionnerRadio(radio, Services::NumerationMCr == numeration);
}

// The numbers 1, 2 and 3 written by the three Action handlers must match those passed to
// montrerNumerotation(). They do not follow the screen order: the button for 3 stands between
// those for 1 and 2.
void FntrPreferences::BtnNumStandard_Action() { Services::NumerationMCr = 1; }

void FntrPreferences::BtnNumStandard_Open()
{
    BtnNumStandard->setText(Services::TxtPrefs14());
    BtnNumStandard->setToolTip(Aides::HelpTPrefs08());
    montrerNumerotation(BtnNumStandard, 1);
}

void FntrPreferences::BtnNumContinu_Action() { Services::NumerationMCr = 2; }

void FntrPreferences::BtnNumContinu_Open()
{
    BtnNumContinu->setText(Services::TxtPrefs15());
    BtnNumContinu->setToolTip(Aides::HelpTPrefs09());
    montrerNumerotation(BtnNumContinu, 2);
}

void FntrPreferences::BtnNumLettres_Open()
{
    BtnNumLettres->setText(Services::TxtPrefs16());
    BtnNumLettres->setToolTip(Aides::HelpTPrefs10());
    montrerNumerotation(BtnNumLettres, 3);
}

void FntrPreferences::BtnNumLettres_Action() { Services::NumerationMCr = 3; }

// Takes effect without applying; cancelling restores it from enVigueur_.
void FntrPreferences::BtnTronquerLignes_Action() { Services::TronquerLigne = BtnTronquerLignes->isChecked(); }

void FntrPreferences::montrerTronquerLignes() { BtnTronquerLignes->setChecked(Services::TronquerLigne); }

void FntrPreferences::BtnTronquerLignes_Open()
{
    montrerTronquerLignes();
    BtnTronquerLignes->setText(Services::TxtPrefs17());
    BtnTronquerLignes->setToolTip(Aides::HelpTPrefs12());
}

// Also called by montrerPreferences(), so a tick changed but not saved goes back to the stored
// choice: 0, 2 and 12 show as ticked, 1 as unticked.
void FntrPreferences::BtnChoixDemarrage_Open() { BtnChoixDemarrage->setChecked(Services::FntrDemarrage != 1); }
