// The preferences dialog driven offscreen, as a user would: fonts and colours
// staged, applied by "Appliquer" and "Enregistrer", put back by "Annuler";
// numbering and options written at once; the window that opened the dialog
// brought up to date through the registry of preferences/ui/AppliquerPreferences.h.
#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QCloseEvent>
#include <QTest>
#include <QtTest/qtestspontaneevent.h>
#include <functional>
#include "app/Aides.h"
#include "app/Localisation.h"
#include "app/Services.h"
#include "app/Textes.h"
#include "lists/Listes.h"
#include "platform/Polices.h"
#include "lists/ui/FntrListes.h"
#include "lists/ui/PreferencesListes.h"
#include "platform/Graphics.h"
#include "platform/ui/Dialogs.h"
#include "preferences/FichierPreferences.h"
#include "preferences/PreferencesDialogue.h"
#include "preferences/ui/AppliquerPreferences.h"
#include "preferences/ui/FntrPreferences.h"
#include "support/TestSupport.h"

namespace {

// Builds the accented texts from UTF-16 literals up to their closing zero, so the expected
// captions do not depend on how the compiler encodes narrow strings.
QString u(const char16_t* s) { return QString::fromUtf16(s); }

// The four start-up colours, which are also what "Couleurs originales" stages. They are spelled
// out here and not taken from Services, so a changed constant there makes the tests fail.
const QColor kCases{255, 236, 141};
const QColor kMotMyst{166, 238, 164};
const QColor kNumH{255, 0, 0};
const QColor kNumV{0, 0, 255};

// instance() builds the dialog when there is none, hence the question first. The dialog fills its
// controls when it is built, so a test that wants other start values deletes it, sets Services and
// then opens it again.
void detruireDialogue()
{
    if (FntrPreferences::exists())
        delete FntrPreferences::instance();
}

// What a registered window saw of the apply step, in order.
struct Journal {
    // The three callbacks write into one list, so the order of the calls can be checked as well as
    // their number. They hold a pointer to this object, which therefore has to outlive any apply
    // step that can reach them.
    QStringList appels;
    AppliquerPreferences::Fenetre fenetre(const QString& nom)
    {
        return {[this, nom](int i) { appels << QStringLiteral("%1 grille %2").arg(nom).arg(i); },
                [this, nom](int i) { appels << QStringLiteral("%1 liste %2").arg(nom).arg(i); },
                [this, nom] { appels << QStringLiteral("%1 rafraichir").arg(nom); }};
    }
};

// Prepares what the dialog reads when it is built: language, installed fonts, staged and live
// fonts, window rectangle and preferences folder. The colour chooser and the message boxes are
// replaced by functions that record the request and answer at once, so no test waits for a user.
class FntrPreferencesTest : public ::testing::Test {
public:
    void SetUp() override
    {
        Localisation::setResources(QStringLiteral("fr"), {});
        Localisation::setCurrentLanguage(QStringLiteral("fr"));
        testsupport::resetSharedState();
        polices = Listes::policesInstallees();
        // The tests take fonts 0 and 1 as the ones in force and font 2 as the new choice, so with
        // fewer than three a change could not be told from the start value.
        ASSERT_GE(polices.size(), 3) << "the tests need three installed fonts";
        ASSERT_TRUE(dossier.isValid());
        Preferences::setDossierUtilisateur(dossier.path());
        Services::PrefsFolder = dossier.path();
        Services::PoliceGrillePrefs = polices[0];
        Services::PoliceTextePrefs = polices[1];
        Services::PoliceGrille = polices[0];
        Services::PoliceTexte = polices[1];
        Services::FenetreParent = Services::NomFenetre0();
        // Together with the default size of 1000 x 750 this is the rectangle in which the dialog
        // centres itself; FormeEtTextesALOuverture derives the expected position from these two
        // numbers.
        Services::GaucheFenetre = 100;
        Services::SommetFenetre = 50;
        // A dialog left by an earlier test would keep its old rows and position. Windows
        // registered earlier are forgotten for the same reason, as their callbacks may belong to
        // objects that are gone.
        detruireDialogue();
        AppliquerPreferences::oublierFenetres();
        // Stands in for the system's colour chooser. It returns whatever reponseCouleur holds at
        // that moment, so a test sets the answer before it clicks; an empty optional means that
        // the user cancelled.
        FntrPreferences::definirChoixCouleur([this](const QColor& initiale, const QString& invite, QWidget*) {
            demandes << qMakePair(initiale, invite);
            return reponseCouleur;
        });
        // Each message box is answered with default replies and its text is kept, so a test can
        // require one message or none.
        Dialogs::setResponder([this](const Dialogs::Demande& d) {
            messages << d.texte;
            return Dialogs::Reponses{};
        });
    }
    void TearDown() override
    {
        // The dialog goes first, while the state it works on is still set up. The recording
        // functions capture this fixture and have to be unregistered before it is destroyed.
        detruireDialogue();
        AppliquerPreferences::oublierFenetres();
        FntrPreferences::definirChoixCouleur({});
        Dialogs::setResponder({});
        Preferences::setDossierUtilisateur(QString());
        Services::FenetreParent.clear();
        Localisation::reset();
        testsupport::resetSharedState();
    }

    // The dialog as a "Préférences..." menu handler shows it.
    FntrPreferences* ouvrir(const QString& cle)
    {
        // The key names the window that opens the dialog and becomes Services::FenetreParent, by
        // which the apply step later finds the window to update. instance() then returns the
        // dialog just shown and builds no second one.
        afficherPreferences(cle);
        return FntrPreferences::instance();
    }

    QStringList polices;
    QTemporaryDir dossier;
    QList<QPair<QColor, QString>> demandes;
    // Empty at the start of each test, so a colour click counts as cancelled until a test gives an
    // answer.
    std::optional<QColor> reponseCouleur;
    QStringList messages;
};

// ---------------------------------------------------------------------------
// The form and the instance

TEST_F(FntrPreferencesTest, FormeEtTextesALOuverture)
{
    FntrPreferences* d = ouvrir(Services::NomFenetre0());
    EXPECT_TRUE(d->isVisible());
    EXPECT_TRUE(d->isModal());
    EXPECT_EQ(d->windowTitle(), u(u"Préférences"));
    EXPECT_EQ(d->size(), QSize(521, 445));
    // Equal limits mean that the user cannot resize the window, so the fixed frames checked below
    // stay valid.
    EXPECT_EQ(d->minimumSize(), d->maximumSize());
    EXPECT_FALSE(d->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(d->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(d->windowFlags() & Qt::WindowMaximizeButtonHint);
    // Centred in the shared rectangle (100, 50, 1000 x 750), 20 pixels lower.
    EXPECT_EQ(d->geometry().topLeft(), QPoint(100 + 239, 50 + 172));

    // Frames in window coordinates, also inside the two groups.
    struct Cadre {
        QWidget* w;
        QRect r;
    };
    for (const Cadre& c : {Cadre{d->MenuPolicesGrilles, {20, 46, 190, 20}},
                           Cadre{d->MenuPoliceListes, {309, 45, 192, 20}},
                           Cadre{d->BtnEnregistrerPrefs, {381, 405, 120, 20}},
                           Cadre{d->BtnAnnulerPrefs, {20, 405, 120, 20}},
                           Cadre{d->BtnAppliquerprefs, {250, 405, 120, 20}},
                           Cadre{d->ExemplePoliceGrille, {20, 78, 190, 50}},
                           Cadre{d->PrefCouleurCases, {152, 164, 50, 30}},
                           Cadre{d->PrefCouleurMotMyst, {152, 199, 50, 30}},
                           Cadre{d->PrefCouleurNumHoriz, {428, 164, 50, 30}},
                           Cadre{d->PrefCouleurNumVert, {428, 199, 50, 30}},
                           Cadre{d->BtnCouleursOriginales, {152, 237, 218, 20}},
                           Cadre{d->BtnNumStandard, {33, 311, 205, 20}},
                           Cadre{d->BtnNumLettres, {33, 335, 205, 20}},
                           Cadre{d->BtnNumContinu, {33, 359, 205, 20}},
                           Cadre{d->BtnTronquerLignes, {255, 332, 246, 20}}}) {
        // A control inside a group box has a position relative to that box. mapTo adds up the
        // parents' offsets, so one table in window coordinates serves both the grouped and the
        // free controls.
        const QRect dansFenetre(c.w->mapTo(d, QPoint(0, 0)), c.w->size());
        EXPECT_EQ(dansFenetre, c.r) << c.w->objectName().toStdString();
    }
    EXPECT_EQ(d->PrefCouleurCases->parentWidget(), d->GroupBox1);
    EXPECT_EQ(d->BtnNumContinu->parentWidget(), d->GroupBox2);
    EXPECT_EQ(d->PrefCouleurCases->focusPolicy(), Qt::NoFocus);

    // Captions and tooltips of the localised constants.
    EXPECT_EQ(d->StaticText2->text(), u(u"Police de grille"));
    EXPECT_EQ(d->StaticText1->text(), u(u"Police de listes"));
    EXPECT_EQ(d->GroupBox1->title(), u(u"Couleurs"));
    EXPECT_EQ(d->StaticText3->text(), u(u"Couleur des cases"));
    EXPECT_EQ(d->StaticText5->text(), u(u"Couleur des numéros"));
    EXPECT_EQ(d->StaticText6->text(), u(u"Couleur des numéros"));
    // Both captions read the same, so the tooltip is what tells the across numbers from the down
    // numbers.
    EXPECT_NE(d->StaticText5->toolTip(), d->StaticText6->toolTip());
    EXPECT_EQ(d->BtnCouleursOriginales->text(), u(u"Couleurs originales"));
    EXPECT_EQ(d->GroupBox2->title(), u(u"Numérotation (Mots croisés)"));
    EXPECT_EQ(d->BtnNumContinu->text(), u(u"Numéros en continu"));
    EXPECT_EQ(d->BtnNumLettres->text(), u(u"Numéros et Lettres"));
    EXPECT_EQ(d->BtnTronquerLignes->text(), u(u"Tronquer les longues définitions"));
    EXPECT_EQ(d->BtnChoixDemarrage->text(), u(u"Afficher les choix au démarrage"));
    EXPECT_EQ(d->BtnEnregistrerPrefs->text(), u(u"Enregistrer"));
    EXPECT_EQ(d->BtnEnregistrerPrefs->toolTip(), Aides::HelpTPrefs14());
    EXPECT_EQ(d->BtnAppliquerprefs->toolTip(), Aides::HelpTPrefs13());
    EXPECT_TRUE(d->BtnAnnulerPrefs->toolTip().isEmpty());
    EXPECT_TRUE(d->PrefCouleurCases->toolTip().isEmpty());

    // Enregistrer alone is the default button; the two boxes stay hidden and disabled.
    EXPECT_TRUE(d->BtnEnregistrerPrefs->isDefault());
    // Qt makes push buttons in a dialog autoDefault unless told otherwise, and such a button takes
    // over the Return key when it has the focus. With it off, Return keeps meaning "Enregistrer".
    for (QPushButton* b : {d->BtnAnnulerPrefs, d->BtnAppliquerprefs, d->BtnCouleursOriginales})
        EXPECT_FALSE(b->isDefault() || b->autoDefault()) << b->objectName().toStdString();
    // Hidden or not, the boxes still carry values: tests below read their checked state, and
    // "Enregistrer" derives the start-up choice from one of them.
    for (QCheckBox* c : {d->BtnVoir10Etapes, d->BtnChoixDemarrage}) {
        EXPECT_FALSE(c->isVisible());
        EXPECT_FALSE(c->isEnabled());
    }
    EXPECT_TRUE(d->BtnTronquerLignes->isVisible());

    // Saving an image does not create missing folders, so the output folder is made first.
    QDir().mkpath(testsupport::outputDir());
    EXPECT_TRUE(d->grab().save(testsupport::outputPath(QStringLiteral("preferences.png"))));
}

TEST_F(FntrPreferencesTest, UneSeuleInstanceRemplieUneFois)
{
    FntrPreferences* d = ouvrir(Services::NomFenetre0());
    const int lignes = d->MenuPolicesGrilles->count();
    EXPECT_EQ(lignes, polices.size());
    // The visit leaves traces in a font row, a numbering button and the position. "Appliquer"
    // hides the dialog without destroying it, so all three have to be found again at the next
    // opening.
    d->MenuPolicesGrilles->setCurrentIndex(2);
    d->BtnNumLettres->click();
    d->move(d->pos() + QPoint(30, 40));
    const QPoint deplace = d->pos();
    d->BtnAppliquerprefs->click();
    EXPECT_FALSE(d->isVisible());

    // Another window, another key: the same dialog, neither refilled nor centred again.
    Services::GaucheFenetre = 400;
    FntrPreferences* encore = ouvrir(Services::NomFenetre2());
    EXPECT_EQ(encore, d);
    EXPECT_TRUE(encore->isVisible());
    EXPECT_EQ(d->MenuPolicesGrilles->count(), lignes);
    EXPECT_EQ(d->MenuPolicesGrilles->currentIndex(), 2);
    EXPECT_TRUE(d->BtnNumLettres->isChecked());
    EXPECT_EQ(d->pos(), deplace);
    EXPECT_EQ(Services::FenetreParent, Services::NomFenetre2());
}

TEST_F(FntrPreferencesTest, EchapEtFermetureNeRenvoientPasLeDialogue)
{
    FntrPreferences* d = ouvrir(Services::NomFenetre0());
    // A plain QDialog closes on Escape; this one has to ignore it, and close() called from the
    // program as well. A close sent by the window manager is another case, tested in
    // LaFermetureDuGestionnaireAnnuleAussi.
    QTest::keyClick(d, Qt::Key_Escape);
    EXPECT_TRUE(d->isVisible());
    d->close();
    EXPECT_TRUE(d->isVisible());
    EXPECT_TRUE(FntrPreferences::exists());
    // Return presses "Enregistrer": applied, saved, hidden.
    Services::CoulCasesPrefs = QColor(1, 2, 3);
    QTest::keyClick(d, Qt::Key_Return);
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(Services::CouleurCases, QColor(1, 2, 3));
    EXPECT_TRUE(QFile::exists(QDir(dossier.path()).filePath(Preferences::kNomFichierPrefs)));
}

// ---------------------------------------------------------------------------
// Fonts and samples

TEST_F(FntrPreferencesTest, RemplissageDesPolices)
{
    // One row describes a staged name before the dialog is built and what the fill makes of it:
    // the row selected, the name staged afterwards and the flag.
    struct Cas {
        const char* nom;
        QString stagee;
        int ligne;          // expected selected row, -1: none
        QString stageeApres;
        bool drapeau;       // ChangerPoliceGrille after the build
    };
    const QString inconnue = QStringLiteral("Police Introuvable 123");
    // An empty name takes the first font and stages it. A name in capitals finds its font and is
    // replaced by the installed spelling. An unknown name selects no row, stays staged as it is
    // and leaves the flag down, because no row was chosen.
    const QList<Cas> cas = {
        {"vide: la premiere police", QString(), 0, polices[0], true},
        {"casse differente", polices[2].toUpper(), Polices::indexFamille(polices, polices[2]), polices[2], true},
        {"non installee", inconnue, -1, inconnue, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        detruireDialogue();
        // Staged before instance(), since the fonts are filled in while the dialog is built; the
        // dialog need not be shown for that.
        Services::PoliceGrillePrefs = c.stagee;
        FntrPreferences* d = FntrPreferences::instance();
        EXPECT_EQ(d->MenuPolicesGrilles->currentIndex(), c.ligne);
        EXPECT_EQ(Services::PoliceGrillePrefs, c.stageeApres);
        EXPECT_EQ(d->ChangerPoliceGrille, c.drapeau);
        // The sample uses the staged name even where no such font is installed; family() returns
        // the name that was asked for, not the one the system puts in its place.
        EXPECT_EQ(d->ExemplePoliceGrille->font().family(), c.stageeApres);
        EXPECT_EQ(d->ExemplePoliceGrille->font().pixelSize(), 12);
        EXPECT_EQ(d->ExemplePoliceGrille->text(), Services::TxtPrefs10() + QLatin1Char('\n'));
        EXPECT_EQ(d->MenuPolicesGrilles->count(), polices.size());
        for (int i = 0; i < polices.size(); ++i)
            ASSERT_EQ(d->MenuPolicesGrilles->itemText(i), polices[i]);
    }
}

TEST_F(FntrPreferencesTest, ChoixDesPolicesStagesSeulement)
{
    FntrPreferences* d = ouvrir(Services::NomFenetre0());
    // The first fill selected a row and so raised the flag. It is lowered by hand to show which
    // later choice raises it again.
    d->ChangerPoliceGrille = false;

    // Changing the row from the program takes the same path as a choice by the user: the name is
    // staged and the sample changes its font.
    d->MenuPoliceListes->setCurrentIndex(2);
    EXPECT_EQ(Services::PoliceTextePrefs, polices[2]);
    EXPECT_EQ(d->ExemplePoliceListe->font().family(), polices[2]);
    EXPECT_EQ(d->ExemplePoliceListe->text(), Services::TxtPrefs12() + QLatin1Char('\n'));
    EXPECT_FALSE(d->ChangerPoliceGrille) << "a list font leaves the grid flag alone";

    d->MenuPolicesGrilles->setCurrentIndex(1);
    EXPECT_EQ(Services::PoliceGrillePrefs, polices[1]);
    EXPECT_TRUE(d->ChangerPoliceGrille);
    EXPECT_EQ(d->ExemplePoliceGrille->font().family(), polices[1]);

    // The live fonts wait for "Appliquer".
    EXPECT_EQ(Services::PoliceGrille, polices[0]);
    EXPECT_EQ(Services::PoliceTexte, polices[1]);
    d->BtnAppliquerprefs->click();
    EXPECT_EQ(Services::PoliceGrille, polices[1]);
    EXPECT_EQ(Services::PoliceTexte, polices[2]);
}

// ---------------------------------------------------------------------------
// Colours

TEST_F(FntrPreferencesTest, PuitsDeCouleur)
{
    FntrPreferences* d = ouvrir(Services::NomFenetre0());
    // Ties each well to the staged colour it edits, to the live colour that it must leave alone
    // and to the prompt given to the chooser. The pointers lead into Services, so a later read
    // sees the current value.
    struct Puits {
        PuitsCouleur* puits;
        QColor* stagee;
        QColor* vive;
        QString invite;
    };
    const QList<Puits> puits = {
        {d->PrefCouleurCases, &Services::CoulCasesPrefs, &Services::CouleurCases, u(u"Couleur des cases :")},
        {d->PrefCouleurMotMyst, &Services::CoulMoMyPrefs, &Services::CouleurMotMyst, u(u"Couleur du mot mystère")},
        {d->PrefCouleurNumHoriz, &Services::CoulNumHPrefs, &Services::CouleurNumHoriz, u(u"Couleur des N° horiz.")},
        {d->PrefCouleurNumVert, &Services::CoulNumVPrefs, &Services::CouleurNumVert, u(u"Couleur des N° vert.")},
    };
    for (const Puits& p : puits) {
        SCOPED_TRACE(p.puits->objectName().toStdString());
        const QColor avant = *p.stagee;
        const QColor viveAvant = *p.vive;

        // Cancelled: nothing stored, nothing redrawn.
        demandes.clear();
        // The empty answer is the cancelled chooser. The well still has to ask, offering the
        // staged colour as the start value, but neither the colour nor the redraw count may move.
        reponseCouleur.reset();
        const int redessins = p.puits->redessins();
        QTest::mouseClick(p.puits, Qt::LeftButton, {}, QPoint(10, 10));
        ASSERT_EQ(demandes.size(), 1);
        EXPECT_EQ(demandes[0].first, avant);
        EXPECT_EQ(demandes[0].second, p.invite);
        EXPECT_EQ(*p.stagee, avant);
        EXPECT_EQ(p.puits->redessins(), redessins);

        // Confirmed, released outside the well: the staged colour (opacity
        // dropped) and a redraw; the live colour waits.
        reponseCouleur = QColor(10, 20, 30, 40);
        // The press alone decides which well is meant. It is 50 x 30, so (200, 90) lies far
        // outside, and the release there still opens the chooser.
        QTest::mousePress(p.puits, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseRelease(p.puits, Qt::LeftButton, {}, QPoint(200, 90));
        EXPECT_EQ(demandes.size(), 2);
        // QColor compares opacity too: had the 40 been kept, this would differ from the opaque
        // colour. The preference file has three numbers for each colour and no place for an
        // opacity.
        EXPECT_EQ(*p.stagee, QColor(10, 20, 30));
        EXPECT_EQ(p.puits->redessins(), redessins + 1);
        EXPECT_EQ(*p.vive, viveAvant);

        // The well paints its whole 50 x 30 in the staged colour.
        RecordingGraphics g(50, 30);
        p.puits->Paint(g);
        const auto remplis = g.opsOf(RecordingGraphics::Kind::FillRect);
        ASSERT_EQ(remplis.size(), 1u);
        EXPECT_EQ(QRectF(remplis[0].x, remplis[0].y, remplis[0].w, remplis[0].h), QRectF(0, 0, 50, 30));
        EXPECT_EQ(remplis[0].color, QColor(10, 20, 30));
    }
}

TEST_F(FntrPreferencesTest, CouleursOriginalesStageesPuisAnnuler)
{
    // Staged and live are set to the same unusual colours, one for each well, so a mix-up between
    // wells and a return to the built-in colours would both be noticed.
    Services::CoulCasesPrefs = Services::CouleurCases = QColor(1, 1, 1);
    Services::CoulMoMyPrefs = Services::CouleurMotMyst = QColor(2, 2, 2);
    Services::CoulNumHPrefs = Services::CouleurNumHoriz = QColor(3, 3, 3);
    Services::CoulNumVPrefs = Services::CouleurNumVert = QColor(4, 4, 4);
    FntrPreferences* d = ouvrir(Services::NomFenetre2());
    // The count of one well is the baseline for all four. This holds because up to here the wells
    // have been redrawn equally often, and the button redraws each of them once.
    const int redessins = d->PrefCouleurNumVert->redessins();
    d->BtnCouleursOriginales->click();
    EXPECT_EQ(Services::CoulCasesPrefs, kCases);
    EXPECT_EQ(Services::CoulMoMyPrefs, kMotMyst);
    EXPECT_EQ(Services::CoulNumHPrefs, kNumH);
    EXPECT_EQ(Services::CoulNumVPrefs, kNumV);
    for (PuitsCouleur* p : {d->PrefCouleurCases, d->PrefCouleurMotMyst, d->PrefCouleurNumHoriz, d->PrefCouleurNumVert})
        EXPECT_EQ(p->redessins(), redessins + 1);
    EXPECT_TRUE(d->isVisible()) << "the button neither applies nor hides";

    // "Annuler" puts the colours in force back: the grids keep their colours,
    // the wells show them again, and nothing is saved.
    d->BtnAnnulerPrefs->click();
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(Services::CouleurCases, QColor(1, 1, 1));
    EXPECT_EQ(Services::CouleurMotMyst, QColor(2, 2, 2));
    EXPECT_EQ(Services::CouleurNumHoriz, QColor(3, 3, 3));
    EXPECT_EQ(Services::CouleurNumVert, QColor(4, 4, 4));
    EXPECT_EQ(Services::CoulCasesPrefs, QColor(1, 1, 1));
    EXPECT_EQ(Services::CoulMoMyPrefs, QColor(2, 2, 2));
    EXPECT_EQ(Services::CoulNumHPrefs, QColor(3, 3, 3));
    EXPECT_EQ(Services::CoulNumVPrefs, QColor(4, 4, 4));
    // The second redraw belongs to "Annuler": without it the wells would go on showing the
    // original colours although the staged ones are back.
    for (PuitsCouleur* p : {d->PrefCouleurCases, d->PrefCouleurMotMyst, d->PrefCouleurNumHoriz, d->PrefCouleurNumVert})
        EXPECT_EQ(p->redessins(), redessins + 2);
    EXPECT_FALSE(QFile::exists(QDir(dossier.path()).filePath(Preferences::kNomFichierPrefs)));
}

// ---------------------------------------------------------------------------
// The three buttons

TEST_F(FntrPreferencesTest, AppliquerRendVivesLesSixValeurs)
{
    // A document set other live values: "Appliquer" puts the staged ones back,
    // also those the visit did not change.
    Services::CouleurCases = QColor(9, 9, 9);
    // A font name that no list contains, so it can disappear from the live state only by being
    // overwritten with the staged name.
    Services::PoliceGrille = QStringLiteral("Police du document");
    Services::FntrDemarrage = 0;
    FntrPreferences* d = ouvrir(Services::NomFenetre0());
    reponseCouleur = QColor(50, 60, 70);
    // Calls the handler directly in place of a mouse release; the recorded chooser answers with
    // the colour set just above.
    d->PrefCouleurNumVert_MouseUp(0, 0);
    d->BtnAppliquerprefs->click();
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(Services::CouleurCases, kCases);
    EXPECT_EQ(Services::CouleurMotMyst, kMotMyst);
    EXPECT_EQ(Services::CouleurNumHoriz, kNumH);
    EXPECT_EQ(Services::CouleurNumVert, QColor(50, 60, 70));
    EXPECT_EQ(Services::PoliceGrille, polices[0]);
    // Together with the grid font and four colours this makes the six values that "Appliquer"
    // copies. The text font had not been changed beforehand and has to come through the copy
    // unharmed.
    EXPECT_EQ(Services::PoliceTexte, polices[1]);
    EXPECT_EQ(Services::FntrDemarrage, 0) << "only Enregistrer sets the start-up choice";
    EXPECT_FALSE(QFile::exists(QDir(dossier.path()).filePath(Preferences::kNomFichierPrefs)));
}

TEST_F(FntrPreferencesTest, EnregistrerEcritLeFichier)
{
    struct Cas {
        int demarrageALaCreation;
        int demarrageEnregistre;
    };
    // The box is checked for each start value but 1, and saving stores 2 for a checked box and 1
    // for an unchecked one. So 0 and 12 both become 2, while 1 and 2 stay as they are.
    for (const Cas& c : {Cas{0, 2}, Cas{1, 1}, Cas{2, 2}, Cas{12, 2}}) {
        SCOPED_TRACE(c.demarrageALaCreation);
        detruireDialogue();
        // Each round removes the file, so the bytes decoded below were written by this round's
        // "Enregistrer".
        QFile::remove(QDir(dossier.path()).filePath(Preferences::kNomFichierPrefs));
        Services::FntrDemarrage = c.demarrageALaCreation;
        FntrPreferences* d = ouvrir(Services::NomFenetre0());
        EXPECT_EQ(d->BtnChoixDemarrage->isChecked(), c.demarrageALaCreation != 1);
        d->MenuPolicesGrilles->setCurrentIndex(2);
        reponseCouleur = QColor(11, 22, 33);
        d->PrefCouleurMotMyst_MouseUp(0, 0);
        d->BtnNumContinu->click();
        d->BtnEnregistrerPrefs->click();
        EXPECT_FALSE(d->isVisible());
        EXPECT_TRUE(messages.isEmpty());
        EXPECT_EQ(Services::FntrDemarrage, c.demarrageEnregistre);
        EXPECT_EQ(Services::PoliceGrille, polices[2]);
        EXPECT_EQ(Services::CouleurMotMyst, QColor(11, 22, 33));

        QFile f(QDir(dossier.path()).filePath(Preferences::kNomFichierPrefs));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // Decoding the bytes, not asking Services, shows what a later start would find. The list
        // font and the cell colour were not touched and have to be in the file with their staged
        // values.
        const std::optional<Preferences::Contenu> lu = Preferences::decoder(f.readAll());
        ASSERT_TRUE(lu.has_value());
        EXPECT_EQ(lu->policeGrille, polices[2]);
        EXPECT_EQ(lu->policeTexte, polices[1]);
        EXPECT_EQ(lu->couleurMotMyst, QColor(11, 22, 33));
        EXPECT_EQ(lu->couleurCases, kCases);
        EXPECT_EQ(lu->numerationMCr, 2);
        EXPECT_EQ(lu->fntrDemarrage, c.demarrageEnregistre);
        EXPECT_TRUE(QFile::exists(QDir(dossier.path()).filePath(Preferences::kNomFichierImpression)));
    }
}

TEST_F(FntrPreferencesTest, EnregistrerImpossibleLeDitEtGardeLeDialogue)
{
    // The preferences folder is a file: nothing can be written there.
    const QString fichier = QDir(dossier.path()).filePath(QStringLiteral("pas-un-dossier"));
    {
        // The inner block closes the file before the dialog tries to use its path as a folder.
        QFile f(fichier);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    Services::PrefsFolder = fichier;
    FntrPreferences* d = ouvrir(Services::NomFenetre0());
    Services::CoulCasesPrefs = QColor(7, 7, 7);
    d->BtnEnregistrerPrefs->click();
    // Saving concerns two files and both fail for the same cause, yet the user is told once.
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(u(u"n'ont pas pu être enregistrées")));
    // The cause, in French; said once for the two files.
    EXPECT_EQ(messages[0], u(u"Les préférences n'ont pas pu être enregistrées : un élément du chemin n'est pas un dossier."));
    EXPECT_TRUE(d->isVisible()) << "the user sees that nothing was saved";
    // "Enregistrer" applies first and writes afterwards, so a failed write does not take back the
    // colours already in force. Code that relies on the dialog being hidden after a save has to
    // allow for this case.
    EXPECT_EQ(Services::CouleurCases, QColor(7, 7, 7)) << "applied all the same";
}

// ---------------------------------------------------------------------------
// "Annuler" puts every control back to the preferences in force

namespace {
// What the controls show, as the preference file would hold it; the fields
// that no control shows are taken from base.
Preferences::Contenu affiche(FntrPreferences* d, Preferences::Contenu base)
{
    // Reads the colour from the middle of the painted well and not from Services. A value that was
    // put back without a redraw is therefore noticed.
    auto couleur = [](PuitsCouleur* p) { return p->grab().toImage().pixelColor(p->width() / 2, p->height() / 2); };
    base.policeGrille = d->MenuPolicesGrilles->currentText();
    base.policeTexte = d->MenuPoliceListes->currentText();
    base.couleurCases = couleur(d->PrefCouleurCases);
    base.couleurMotMyst = couleur(d->PrefCouleurMotMyst);
    base.couleurNumHoriz = couleur(d->PrefCouleurNumHoriz);
    base.couleurNumVert = couleur(d->PrefCouleurNumVert);
    // With no button on, the result is 0, which none of the three buttons stands for, so a lost
    // selection differs from every numbering used in the test.
    base.numerationMCr = d->BtnNumStandard->isChecked()  ? 1
                         : d->BtnNumContinu->isChecked() ? 2
                         : d->BtnNumLettres->isChecked() ? 3
                                                         : 0;
    base.tronquerLigne = d->BtnTronquerLignes->isChecked();
    base.voir10Etapes = d->BtnVoir10Etapes->isChecked();
    return base;
}

// One line of text for failure messages. The window rectangle is left out, so two contents that
// compare unequal but read the same here differ in the rectangle.
std::string decrire(const Preferences::Contenu& c)
{
    auto rvb = [](const QColor& q) { return q.name().toStdString(); };
    return c.policeGrille.toStdString() + " / " + c.policeTexte.toStdString() + " / " + rvb(c.couleurCases) + " " +
           rvb(c.couleurMotMyst) + " " + rvb(c.couleurNumHoriz) + " " + rvb(c.couleurNumVert) + " / numérotation " +
           std::to_string(c.numerationMCr) + " / tronquer " + std::to_string(c.tronquerLigne) + " / étapes " +
           std::to_string(c.voir10Etapes) + " / démarrage " + std::to_string(c.fntrDemarrage);
}
}  // namespace

// Each kind of control is changed as a user would, then "Annuler": the shared
// state and every control are back to the preferences in force, also at the
// next visit. Another control is then changed and "Enregistrer" pressed: the
// file holds that change alone, and only it is applied.
TEST_F(FntrPreferencesTest, AnnulerRemetChaqueControleAuxPreferencesEnVigueur)
{
    // changer acts on the dialog as a user would, and attendu makes the same change in a plain
    // Contenu. A new control needs both halves, or the comparison with the saved file fails.
    struct Cas {
        const char* nom;
        std::function<void(FntrPreferences*)> changer;
        std::function<void(Preferences::Contenu&)> attendu;
    };
    const QList<Cas> cas = {
        {"police de grille", [](FntrPreferences* d) { d->MenuPolicesGrilles->setCurrentIndex(2); },
         [this](Preferences::Contenu& c) { c.policeGrille = polices[2]; }},
        {"police de listes", [](FntrPreferences* d) { d->MenuPoliceListes->setCurrentIndex(2); },
         [this](Preferences::Contenu& c) { c.policeTexte = polices[2]; }},
        {"couleur des cases",
         [this](FntrPreferences* d) {
             // The answer has to be ready before the click, because the chooser is asked during
             // the mouse release.
             reponseCouleur = QColor(10, 20, 30);
             QTest::mouseClick(d->PrefCouleurCases, Qt::LeftButton);
         },
         [](Preferences::Contenu& c) { c.couleurCases = QColor(10, 20, 30); }},
        {"couleur du mot mystere",
         [this](FntrPreferences* d) {
             reponseCouleur = QColor(40, 50, 60);
             QTest::mouseClick(d->PrefCouleurMotMyst, Qt::LeftButton);
         },
         [](Preferences::Contenu& c) { c.couleurMotMyst = QColor(40, 50, 60); }},
        {"couleur des numeros horizontaux",
         [this](FntrPreferences* d) {
             reponseCouleur = QColor(70, 80, 90);
             QTest::mouseClick(d->PrefCouleurNumHoriz, Qt::LeftButton);
         },
         [](Preferences::Contenu& c) { c.couleurNumHoriz = QColor(70, 80, 90); }},
        {"couleur des numeros verticaux",
         [this](FntrPreferences* d) {
             reponseCouleur = QColor(100, 110, 120);
             QTest::mouseClick(d->PrefCouleurNumVert, Qt::LeftButton);
         },
         [](Preferences::Contenu& c) { c.couleurNumVert = QColor(100, 110, 120); }},
        {"couleurs originales", [](FntrPreferences* d) { d->BtnCouleursOriginales->click(); },
         [](Preferences::Contenu& c) {
             c.couleurCases = kCases;
             c.couleurMotMyst = kMotMyst;
             c.couleurNumHoriz = kNumH;
             c.couleurNumVert = kNumV;
         }},
        {"numerotation", [](FntrPreferences* d) { QTest::mouseClick(d->BtnNumLettres, Qt::LeftButton); },
         [](Preferences::Contenu& c) { c.numerationMCr = 3; }},
        {"tronquer les definitions",
         [](FntrPreferences* d) { QTest::mouseClick(d->BtnTronquerLignes, Qt::LeftButton); },
         [](Preferences::Contenu& c) { c.tronquerLigne = false; }},
        {"tous les placements (case cachee)",
         [](FntrPreferences* d) {
             // A mouse click does not reach a hidden and disabled box, so the state is set and the
             // handler is called by hand.
             d->BtnVoir10Etapes->setChecked(false);
             d->BtnVoir10Etapes_Action();
         },
         [](Preferences::Contenu& c) { c.voir10Etapes = false; }},
    };
    const QString fichier = QDir(dossier.path()).filePath(Preferences::kNomFichierPrefs);
    for (int i = 0; i < cas.size(); ++i) {
        const Cas& c = cas[i];
        // Each case is cancelled once and saved once: the following case serves as the second
        // change, and the last one is paired with the first.
        const Cas& autre = cas[(i + 1) % cas.size()];
        SCOPED_TRACE(std::string(c.nom) + ", puis " + autre.nom);
        detruireDialogue();
        QFile::remove(fichier);
        // Preferences in force that no case gives back by chance.
        Services::PoliceGrillePrefs = Services::PoliceGrille = polices[0];
        // Staged and live have to agree at the start of a round, otherwise the "Appliquer" below
        // would itself count as a change. The previous round left its saved change behind, so the
        // values are all set again.
        Services::PoliceTextePrefs = Services::PoliceTexte = polices[1];
        Services::CoulCasesPrefs = Services::CouleurCases = QColor(1, 1, 1);
        Services::CoulMoMyPrefs = Services::CouleurMotMyst = QColor(2, 2, 2);
        Services::CoulNumHPrefs = Services::CouleurNumHoriz = QColor(3, 3, 3);
        Services::CoulNumVPrefs = Services::CouleurNumVert = QColor(4, 4, 4);
        Services::NumerationMCr = 1;
        Services::TronquerLigne = true;
        Services::Voir10Etapes = true;
        // 2 is the value that "Enregistrer" stores for a checked box, and this start value checks
        // it. With 0 the save would turn it into 2 and the file would differ by more than the one
        // change.
        Services::FntrDemarrage = 2;
        // Applied from the lists window: no grid-font choice is pending.
        FntrPreferences* d = ouvrir(Services::NomFenetre11());
        // The fill of the new dialog raised the flag. Applying from the lists window lowers it, so
        // that after "Annuler" a raised flag could come only from the cancelled choice.
        d->BtnAppliquerprefs->click();
        ASSERT_FALSE(d->ChangerPoliceGrille);
        // A snapshot of the state before the visit, against which the controls, Services and
        // finally the file are compared.
        const Preferences::Contenu enVigueur = Preferences::depuisServices();

        ouvrir(Services::NomFenetre0());
        ASSERT_EQ(affiche(d, enVigueur), enVigueur) << decrire(affiche(d, enVigueur));
        c.changer(d);
        // Guards the test itself: if the change did not show in a control, the check that
        // "Annuler" takes it back would pass without proving anything.
        ASSERT_NE(affiche(d, enVigueur), enVigueur) << "the control shows the change";
        d->BtnAnnulerPrefs->click();
        EXPECT_FALSE(d->isVisible());
        // The options and the numbering are written to Services at once when clicked, so "Annuler"
        // has to undo these too, not just drop staged values.
        EXPECT_EQ(Preferences::depuisServices(), enVigueur) << decrire(Preferences::depuisServices());
        EXPECT_FALSE(d->ChangerPoliceGrille) << "no grid font was chosen";
        EXPECT_FALSE(QFile::exists(fichier));

        // The next visit shows the preferences in force.
        ouvrir(Services::NomFenetre2());
        // The dialog was hidden in between and is not refilled at the next opening, so the
        // controls must have been put back by "Annuler" itself.
        EXPECT_EQ(affiche(d, enVigueur), enVigueur) << decrire(affiche(d, enVigueur));
        EXPECT_EQ(d->ExemplePoliceGrille->font().family(), enVigueur.policeGrille);
        EXPECT_EQ(d->ExemplePoliceListe->font().family(), enVigueur.policeTexte);

        // Another change, saved: the file holds it alone, and only it is live.
        Preferences::Contenu attendu = enVigueur;
        autre.attendu(attendu);
        autre.changer(d);
        d->BtnEnregistrerPrefs->click();
        EXPECT_FALSE(d->isVisible());
        QFile f(fichier);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const std::optional<Preferences::Contenu> lu = Preferences::decoder(f.readAll());
        ASSERT_TRUE(lu.has_value());
        EXPECT_EQ(*lu, attendu) << decrire(*lu) << "\n  attendu : " << decrire(attendu);
        EXPECT_EQ(Services::PoliceGrille, attendu.policeGrille);
        EXPECT_EQ(Services::PoliceTexte, attendu.policeTexte);
        EXPECT_EQ(Services::CouleurCases, attendu.couleurCases);
        EXPECT_EQ(Services::CouleurMotMyst, attendu.couleurMotMyst);
        EXPECT_EQ(Services::CouleurNumHoriz, attendu.couleurNumHoriz);
        EXPECT_EQ(Services::CouleurNumVert, attendu.couleurNumVert);
        // The checks above go on after a failure. Stopping after the first failing pair keeps its
        // messages from being buried under those of the later rounds.
        if (HasFailure())
            return;
    }
}

// The dialog has no close box, but a window manager may offer one: its close
// does what "Annuler" does, putting back the preferences in force. Escape
// dismisses nothing and undoes nothing.
TEST_F(FntrPreferencesTest, LaFermetureDuGestionnaireAnnuleAussi)
{
    // The snapshot is taken after opening and before any change, and so holds what a cancel has to
    // restore. The two changes differ in kind: the font is only staged, the numbering is in force
    // at once.
    FntrPreferences* d = ouvrir(Services::NomFenetre0());
    const Preferences::Contenu enVigueur = Preferences::depuisServices();
    d->MenuPolicesGrilles->setCurrentIndex(2);
    d->BtnNumContinu->click();
    // Escape must neither close nor cancel, so the font and the numbering chosen before it have to
    // be still there.
    QTest::keyClick(d, Qt::Key_Escape);
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(Services::PoliceGrillePrefs, polices[2]);
    EXPECT_EQ(Services::NumerationMCr, 2);

    QCloseEvent fermeture;
    // Marks the event as coming from the window system. That mark sets it apart from close(),
    // which the dialog refuses in EchapEtFermetureNeRenvoientPasLeDialogue.
    QSpontaneKeyEvent::setSpontaneous(&fermeture);
    // notify() delivers the event as it is, whereas sendEvent() would clear the spontaneous mark
    // first and turn this into an ordinary close.
    QApplication::instance()->notify(d, &fermeture);
    // Runs the event loop until the window is hidden, or until the time limit is over, so the test
    // holds even if the dialog hides itself a little later.
    EXPECT_TRUE(QTest::qWaitFor([d] { return !d->isVisible(); }));
    EXPECT_EQ(Preferences::depuisServices(), enVigueur) << decrire(Preferences::depuisServices());
    EXPECT_EQ(d->MenuPolicesGrilles->currentText(), enVigueur.policeGrille);
    EXPECT_TRUE(d->BtnNumStandard->isChecked());
}

// A grid font whose name no installed font has shows no row; a row chosen
// and cancelled leaves none selected again, and the staged name as it was.
TEST_F(FntrPreferencesTest, AnnulerRendUnePoliceNonInstallee)
{
    const QString inconnue = QStringLiteral("Police Introuvable 123");
    // The live font is still polices[0], so staged and live differ here. What comes back at the
    // end is the staged name from the start of the visit, not the live font.
    Services::PoliceGrillePrefs = inconnue;
    FntrPreferences* d = ouvrir(Services::NomFenetre0());
    ASSERT_EQ(d->MenuPolicesGrilles->currentIndex(), -1);
    d->MenuPolicesGrilles->setCurrentIndex(1);
    EXPECT_EQ(Services::PoliceGrillePrefs, polices[1]);
    d->BtnAnnulerPrefs->click();
    EXPECT_EQ(Services::PoliceGrillePrefs, inconnue);
    // The row goes back to -1 and stays there: selecting row 0 in its place would stage an
    // installed font and lose the user's name.
    EXPECT_EQ(d->MenuPolicesGrilles->currentIndex(), -1);
    EXPECT_EQ(d->ExemplePoliceGrille->font().family(), inconnue);
}

// ---------------------------------------------------------------------------
// Numbering and options

TEST_F(FntrPreferencesTest, NumerotationALOuvertureEtAuClic)
{
    struct Cas {
        int numeration;
        bool standard, continu, lettres;
    };
    // 7 is outside the three known numberings: no button is on, and the value is kept rather than
    // corrected while the dialog is being built.
    for (const Cas& c : {Cas{1, true, false, false}, Cas{2, false, true, false}, Cas{3, false, false, true},
                         Cas{7, false, false, false}}) {
        SCOPED_TRACE(c.numeration);
        detruireDialogue();
        Services::NumerationMCr = c.numeration;
        FntrPreferences* d = FntrPreferences::instance();
        EXPECT_EQ(d->BtnNumStandard->isChecked(), c.standard);
        EXPECT_EQ(d->BtnNumContinu->isChecked(), c.continu);
        EXPECT_EQ(d->BtnNumLettres->isChecked(), c.lettres);
        EXPECT_EQ(Services::NumerationMCr, c.numeration) << "opening writes nothing back";
    }

    // Each choice is in force at once; "Annuler" puts back the numbering of
    // the visit's start (7 here: no button on).
    FntrPreferences* d = ouvrir(Services::NomFenetre2());
    const QList<QPair<QRadioButton*, int>> clics = {
        {d->BtnNumLettres, 3}, {d->BtnNumContinu, 2}, {d->BtnNumStandard, 1}, {d->BtnNumLettres, 3}};
    for (const auto& [radio, valeur] : clics) {
        radio->click();
        EXPECT_EQ(Services::NumerationMCr, valeur);
        // The three states add up as 0 or 1 each, so a sum of 1 means that the buttons exclude one
        // another.
        EXPECT_EQ(d->BtnNumStandard->isChecked() + d->BtnNumContinu->isChecked() + d->BtnNumLettres->isChecked(), 1);
    }
    d->BtnAnnulerPrefs->click();
    EXPECT_EQ(Services::NumerationMCr, 7);
    // No click leads to a state with all three off, as a click turns one on; "Annuler" has to
    // clear them itself when the visit began with such a number.
    EXPECT_FALSE(d->BtnNumStandard->isChecked() || d->BtnNumContinu->isChecked() || d->BtnNumLettres->isChecked());
}

TEST_F(FntrPreferencesTest, OptionsEcritesAussitot)
{
    // Both start values must be set before the dialog is built, since the boxes take their state
    // from Services at that moment.
    Services::TronquerLigne = false;
    Services::Voir10Etapes = true;
    FntrPreferences* d = ouvrir(Services::NomFenetre0());
    EXPECT_FALSE(d->BtnTronquerLignes->isChecked());
    EXPECT_TRUE(d->BtnVoir10Etapes->isChecked());
    d->BtnTronquerLignes->click();
    // No "Appliquer" is needed: the value follows each click in both directions.
    EXPECT_TRUE(Services::TronquerLigne);
    d->BtnTronquerLignes->click();
    EXPECT_FALSE(Services::TronquerLigne);
    d->BtnVoir10Etapes->setChecked(false);
    d->BtnVoir10Etapes_Action();
    EXPECT_FALSE(Services::Voir10Etapes);
    d->BtnAppliquerprefs->click();
    EXPECT_FALSE(Services::TronquerLigne) << "the buttons neither apply nor undo the options";
}

// ---------------------------------------------------------------------------
// Applying to the window that opened the dialog

TEST_F(FntrPreferencesTest, RegistreParCleDeMode)
{
    // One journal serves three windows, told apart by the prefix of each entry. An update sent to
    // the wrong window therefore shows as a wrong prefix.
    Journal j;
    AppliquerPreferences::definirFenetre(Services::NomFenetre1(), j.fenetre(QStringLiteral("QV")));
    AppliquerPreferences::definirFenetre(Services::NomFenetre2(), j.fenetre(QStringLiteral("MC")));
    AppliquerPreferences::definirFenetre(Services::NomFenetre3(), j.fenetre(QStringLiteral("MM")));
    Services::PoliceGrillePrefs = polices[2];
    Services::PoliceTextePrefs = polices[2];
    // Both staged fonts are the same, so the grid and list calls carry the same row number and are
    // told apart by their word. The row is looked up as a family name and not assumed to be 2.
    const int i = Polices::indexFamille(polices, polices[2]);

    struct Cas {
        QString cle;
        QStringList attendu;
    };
    // The keys with an empty expectation have no window in this registry or match none. "Mots" is
    // just a part of a known name and must not be taken for it.
    const QList<Cas> cas = {
        // Letter case does not matter; the grid row before the list row, then the repaint.
        {u(u"MOTS CROISÉS"),
         {QStringLiteral("MC grille %1").arg(i), QStringLiteral("MC liste %1").arg(i), QStringLiteral("MC rafraichir")}},
        {u(u"quelvine"),
         {QStringLiteral("QV grille %1").arg(i), QStringLiteral("QV liste %1").arg(i), QStringLiteral("QV rafraichir")}},
        {u(u"Mot Mystère"),
         {QStringLiteral("MM grille %1").arg(i), QStringLiteral("MM liste %1").arg(i), QStringLiteral("MM rafraichir")}},
        // Word entry, anagrams and play: the copy only.
        {Services::NomFenetre0(), {}},
        {Services::NomFenetre12(), {}},
        {QStringLiteral("Mots"), {}},
    };
    FntrPreferences* d = ouvrir(Services::NomFenetre0());
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.cle.toStdString());
        j.appels.clear();
        // Spoils the live colour in each round, so the check after "Appliquer" shows that the
        // staged values are copied even for a key that updates no window.
        Services::CouleurCases = QColor(5, 5, 5);
        afficherPreferences(c.cle);
        d->BtnAppliquerprefs->click();
        EXPECT_EQ(j.appels, c.attendu);
        EXPECT_EQ(Services::CouleurCases, kCases);
        EXPECT_EQ(Services::FenetreParent, c.cle) << "the key stays after the dialog is hidden";
    }

    // A window registered under the word-entry key (the anagram window, say) is refreshed too.
    AppliquerPreferences::definirRafraichissement(Services::NomFenetre0(), [&j] { j.appels << QStringLiteral("E"); });
    j.appels.clear();
    afficherPreferences(u(u"ENTRÉE"));
    d->BtnEnregistrerPrefs->click();
    EXPECT_EQ(j.appels, QStringList{QStringLiteral("E")});
}

TEST_F(FntrPreferencesTest, ModeListesChoisitLaPoliceDansLaFenetreDerriere)
{
    Journal j;
    AppliquerPreferences::definirFenetre(Services::NomFenetre2(), j.fenetre(QStringLiteral("MC")));
    AppliquerPreferences::definirFenetre(Services::NomFenetre1(), j.fenetre(QStringLiteral("QV")));
    PreferencesListes::definir({});

    // A crossword window, then the lists window opened from it.
    QWidget motsCroises;
    // The title is what marks this bare widget as a crossword window when the dialog looks for the
    // window behind the lists; further down, a new title alone takes that role away.
    motsCroises.setWindowTitle(Services::NomFenetre2());
    motsCroises.show();
    Services::FenetreParent = Services::NomFenetre2();
    FntrListes* listes = FntrListes::instance();
    listes->show();
    // Lets the pending show events take effect, so the order of the windows is settled before it
    // is asked for.
    QApplication::processEvents();

    // "Préférences..." of the lists window shows the dialog.
    listes->chooseMenu(QStringLiteral("QuelvinePreferences"));
    FntrPreferences* d = FntrPreferences::instance();
    ASSERT_TRUE(d->isVisible());
    EXPECT_EQ(Services::FenetreParent, Services::NomFenetre11());
    QApplication::processEvents();
    // Positions count from the front: the dialog itself, the lists window that opened it, then the
    // puzzle window. In lists mode the window at position 2 receives the grid font.
    EXPECT_EQ(AppliquerPreferences::fenetreALaPosition(0), d);
    EXPECT_EQ(AppliquerPreferences::fenetreALaPosition(1), listes);
    EXPECT_EQ(AppliquerPreferences::fenetreALaPosition(2), &motsCroises);

    // The first fill set the flag: the grid font goes to the crossword window.
    EXPECT_TRUE(d->ChangerPoliceGrille);
    d->MenuPoliceListes->setCurrentIndex(2);
    d->BtnAppliquerprefs->click();
    EXPECT_FALSE(d->ChangerPoliceGrille);
    // The crossword window gets the grid row and nothing else, neither a list row nor a repaint.
    // The Quelvine window is registered too but is not the one behind, so it hears nothing.
    EXPECT_EQ(j.appels, QStringList{QStringLiteral("MC grille %1").arg(Polices::indexFamille(polices, polices[0]))});
    // The list font goes to the lists window itself, which shows the new row and keeps the name in
    // PoliceTemp.
    EXPECT_EQ(listes->MenuPoliceTexte->currentIndex(), 2);
    EXPECT_EQ(listes->PoliceTemp, polices[2]);

    // Flag down: only the lists window.
    j.appels.clear();
    // The first "Appliquer" lowered the flag and no grid font has been chosen since, so the window
    // behind is left alone although it is still a crossword window.
    listes->chooseMenu(QStringLiteral("QuelvinePreferences"));
    d->BtnAppliquerprefs->click();
    EXPECT_TRUE(j.appels.isEmpty());

    // A new grid font, but the window behind is no puzzle window: flag cleared, nothing chosen.
    motsCroises.setWindowTitle(Services::NomFenetre0());
    // The flag is lowered even though nobody received the font. Otherwise the choice would stay
    // pending and reach some puzzle window at a later visit.
    listes->chooseMenu(QStringLiteral("QuelvinePreferences"));
    d->MenuPolicesGrilles->setCurrentIndex(1);
    EXPECT_TRUE(d->ChangerPoliceGrille);
    d->BtnAppliquerprefs->click();
    EXPECT_FALSE(d->ChangerPoliceGrille);
    EXPECT_TRUE(j.appels.isEmpty());

    Services::NePasQuitter = false;
    FntrListes::fermerListes();
    // Objects released with deleteLater() go away when their DeferredDelete event is delivered. No
    // event loop is running here, so the events are sent by hand, before the lists themselves are
    // closed.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Listes::fermer();
}

TEST_F(FntrPreferencesTest, CiblesEtParcoursDesPolices)
{
    using Preferences::Cible;
    EXPECT_EQ(Preferences::cibleDe(u(u"listes")), Cible::Listes);
    EXPECT_EQ(Preferences::cibleDe(u(u"MOT MYSTÈRE")), Cible::MotMystere);
    EXPECT_EQ(Preferences::cibleDe(u(u"Quelvine / Jeu")), Cible::Aucune);
    EXPECT_EQ(Preferences::cibleDe(QString()), Cible::Aucune);
    // A key may name the lists window as a target, but the search by title accepts puzzle windows
    // alone, so the same word gives a target above and none here.
    EXPECT_EQ(Preferences::ciblePuzzleDuTitre(u(u"Listes")), Cible::Aucune);
    EXPECT_EQ(Preferences::ciblePuzzleDuTitre(u(u"mots croisés")), Cible::MotsCroises);

    // Every match in turn (the later one last), the grid row before the list row.
    QStringList appels;
    // The walk goes through the installed names once, ignoring letter case. Row 0 matches the list
    // font and gives l0, rows 1 and 2 match the grid font and give g1 and g2. With names that
    // differ in case only, the last match is therefore the row that stays selected.
    Preferences::parcourirPolices({QStringLiteral("Alpha"), QStringLiteral("beta"), QStringLiteral("BETA")},
                                  QStringLiteral("Beta"), QStringLiteral("alpha"),
                                  [&](int i) { appels << QStringLiteral("g%1").arg(i); },
                                  [&](int i) { appels << QStringLiteral("l%1").arg(i); });
    EXPECT_EQ(appels, (QStringList{QStringLiteral("l0"), QStringLiteral("g1"), QStringLiteral("g2")}));
}

}  // namespace
