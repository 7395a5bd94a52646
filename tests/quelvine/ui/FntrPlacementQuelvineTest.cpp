/*
 * Drives the Quelvine placement window and checks its controls against the shared state of
 * Services. Most tests set globals, obtain the window through the fixture, act on a control or
 * call a handler, then read back both sides. The order matters: values meant to influence the
 * window's opening are set before fenetre(), while a grid meant to be changed by an action is
 * filled after it. Two parameterised suites cover the word counts and the menu enabling rule.
 * Dirty, EtatPlacement and the grid dimensions are the values that tie the cases together.
 */
#include "quelvine/ui/QuelvineFixture.h"
#include <QFontDatabase>
#include <QToolButton>
#include <QGroupBox>
#include "app/Textes.h"
#include "app/ui/FenetrePuzzle.h"
#include <QPainter>
#include "app/Services.h"

using namespace Services;

namespace {
class FenetreQuelvine : public QuelvineFixture {};

TEST_F(FenetreQuelvine, NewGridWindowTakesItsDefaults)
{
    // Four words of 4, 5, 5 and 5 letters give the 19 letters expected in the information text.
    mots({QStringLiteral("chat"), QStringLiteral("porte"), QStringLiteral("arbre"), QStringLiteral("pomme")});
    // The crossing rule, level and Dirty start at values opposed to the expected ones, so the
    // checks fail if opening the window leaves them alone.
    CroisementsPlus = false;
    TypeDirection = 0;
    // These two are the remembered Quelvine dimensions and must survive. NbCasesHoriz, set to 21
    // below, must be overwritten from them: the new grid is 12 x 9, hence 108 free cells.
    MenuQuViH = 12;
    MenuQuViV = 9;
    NbCasesHoriz = 21;  // a crossword was built in between
    Dirty = true;
    auto* w = fenetre();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Quelvine"));
    EXPECT_EQ(TypeDirection, 2);
    EXPECT_EQ(NbTentatives, 10);
    EXPECT_TRUE(CroisementsPlus);
    EXPECT_TRUE(w->BtnCroisementsPlus->isChecked());
    EXPECT_EQ(NbCasesHoriz, 12);
    EXPECT_EQ(NbCasesVert, 9);
    EXPECT_EQ(w->MenuCasesHoriz->currentText(), QStringLiteral("12"));
    EXPECT_TRUE(w->BtnPlacerQV->isEnabled());
    EXPECT_TRUE(w->BtnPlacerQV->isDefault());
    EXPECT_FALSE(w->BtnImprimer->isEnabled());
    EXPECT_TRUE(w->BtnAccentsQuVi->isEnabled());
    EXPECT_FALSE(Dirty);
    EXPECT_TRUE(BoutonFermeturePresse);
    EXPECT_EQ(w->EtatPlacement, 0);
    // Cell (12, 9) is the last one of the grid and is empty, which reads 0. One column further is
    // outside and reads -1, so the pair pins the exact right edge.
    EXPECT_EQ(ContenuCase(12, 9), 0);
    EXPECT_EQ(ContenuCase(13, 9), -1);
    EXPECT_EQ(w->ChampInfos->toPlainText(),
              QStringLiteral("Nombre de mots en entrée: 4\nNombre de lettres: 19\nNombre de cases libres: 108"));
}

TEST_F(FenetreQuelvine, FormPlacesEveryControl)
{
    auto* w = fenetre();
    // Expected rectangle of one control: x and y, then l as width and h as height, in the order
    // QRect takes them. All are written in the coordinates of the full 1000 x 750 design, even for
    // the icons of the bottom bar.
    struct Cas {
        QWidget* c;
        int x, y, l, h;
    } cas[] = {{w->Canvas1, 221, 12, 769, 718 - (750 - kDebutBarreDuBas)}, {w->GroupBox1, 106, 462, 102, 125},
               {w->GroupBox3, 20, 109, 172, 59},      {w->MenuCasesHoriz, 37, 12, 57, 20},
               {w->MenuCasesVert, 135, 12, 57, 20},   {w->StaticText1, 20, 12, 23, 20},
               {w->StaticText2, 117, 12, 23, 20},     {w->ChampInfos, 20, 43, 172, 63},
               {w->BtnPlacerQV, 20, 660, 74, 20},     {w->BtnImprimer, 106, 660, 86, 20},
               {w->MenuPoliceGrille, 20, 205, 172, 20}, {w->BtnEntreeMots, 8, 692, 48, 48},
               {w->BtnMotCroise, 113, 692, 48, 48},   {w->BtnMotMystere, 165, 692, 48, 48},
               {w->BtnLignes, 28, 626, 66, 22},       {w->BtnMontrerQV, 103, 627, 96, 21},
               {w->BtnAccentsQuVi, 20, 594, 172, 20}, {w->MenuPoliceListes1, 20, 258, 172, 20},
               {w->ExemplePoliceListe1, 20, 281, 172, 145}, {w->BevelButton1, 61, 692, 48, 48},
               {w->GroupBox2, 20, 462, 79, 90},       {w->Label1, 20, 180, 100, 20},
               {w->Label2, 20, 234, 100, 20}};
    // The content area at its design size: the scrolling content above the
    // bottom bar, which holds the four icons (the grid ends as far above the
    // bar as it ended above the bottom).
    w->contenu()->resize(1000, kDebutBarreDuBas);
    // Asked for explicitly so that the positions are computed before they are read, without
    // relying on a resize event having been delivered.
    w->disposition()->relayout();
    ASSERT_TRUE(w->barreDuBas());
    w->barreDuBas()->resize(1000, 750 - kDebutBarreDuBas);
    // Brings both parents into one coordinate system. A control of the bar is mapped into the bar
    // and shifted down by kDebutBarreDuBas, so an icon at 692 - kDebutBarreDuBas inside the bar
    // reads back as 692, the figure in the table.
    auto dansLaZone = [w](QWidget* c) {
        if (w->barreDuBas()->isAncestorOf(c))
            return QRect(c->mapTo(w->barreDuBas(), QPoint(0, kDebutBarreDuBas)), c->size());
        return QRect(c->mapTo(w->contenu(), QPoint(0, 0)), c->size());
    };
    for (const auto& k : cas)
        EXPECT_EQ(dansLaZone(k.c), QRect(k.x, k.y, k.l, k.h)) << k.c->metaObject()->className();
    // The rectangles alone would not show which parent holds an icon, since the mapping hides the
    // difference; the ancestry is therefore checked separately.
    for (QWidget* icone : {static_cast<QWidget*>(w->BtnEntreeMots), static_cast<QWidget*>(w->BtnMotCroise),
                           static_cast<QWidget*>(w->BtnMotMystere), static_cast<QWidget*>(w->BevelButton1)})
        EXPECT_TRUE(w->barreDuBas()->isAncestorOf(icone));
    // Controls of the group boxes, in window coordinates.
    auto fen = [w](QWidget* c) { return QRect(c->mapTo(w->contenu(), QPoint(0, 0)), c->size()); };
    // Mapping to the content area includes the offset of the group box: GroupBox1 stands at (106,
    // 462), so (111, 487) is 5 pixels right of and 25 below its corner.
    EXPECT_EQ(fen(w->BtnTresFacile), QRect(111, 487, 86, 20));
    EXPECT_EQ(fen(w->BtnDifficile), QRect(111, 561, 73, 20));
    EXPECT_EQ(fen(w->BtnForcer), QRect(28, 489, 62, 20));
    EXPECT_EQ(fen(w->BtnCroisementsPlus), QRect(28, 521, 61, 20));
    EXPECT_EQ(fen(w->BtnImage), QRect(110, 136, 74, 20));
    // The minimum height is also stated for the whole window, so the height of the bar is taken
    // off to get the share of the scrolling content.
    EXPECT_EQ(w->contenu()->minimumSize(), QSize(1000, kHauteurMinimalePuzzle - (750 - kDebutBarreDuBas)));
    // The rows run from 6 to 30, so the row index is the size minus 6. The tests that choose a
    // size by index depend on this.
    EXPECT_EQ(w->MenuCasesHoriz->count(), 25);
    EXPECT_EQ(w->MenuCasesHoriz->itemText(0), QStringLiteral("6"));
    EXPECT_EQ(w->MenuCasesHoriz->itemText(24), QStringLiteral("30"));
    EXPECT_TRUE(w->BevelButton1->isChecked());
    EXPECT_FALSE(w->BtnEntreeMots->isChecked());
    EXPECT_TRUE(w->BtnStandard->isChecked());
    EXPECT_EQ(w->BtnAccentsQuVi->count(), 3);
    EXPECT_EQ(w->BtnAccentsQuVi->itemText(2), QStringLiteral("Minuscules accentuées"));
    EXPECT_EQ(w->BtnTresFacile->text(), QStringLiteral("Très Facile"));
    EXPECT_EQ(w->BtnFacile->toolTip(), w->BtnTresFacile->toolTip());
    EXPECT_EQ(w->BtnLignes->toolTip(),
              QStringLiteral("Montre les mots placés à l'aide de lignes. La première lettre est entourée"));
    EXPECT_EQ(w->ExemplePoliceListe1->text(), TxtPrefs12() + QLatin1Char('\n'));
    EXPECT_EQ(w->ExemplePoliceListe1->font().pixelSize(), 12);
    // Each fixed text may be on any of the four labels or on the crossing button; the check is
    // that it appears somewhere, not which control carries it. The cast expects the four widgets
    // to be QLabel objects.
    for (const char* fixe : {"H", "V", "X+", "Police de grille", "Police de liste"}) {
        bool vu = false;
        for (QWidget* c : {static_cast<QWidget*>(w->StaticText1), static_cast<QWidget*>(w->StaticText2),
                           static_cast<QWidget*>(w->Label1), static_cast<QWidget*>(w->Label2)})
            vu = vu || qobject_cast<QLabel*>(c)->text() == QString::fromUtf8(fixe);
        vu = vu || w->BtnCroisementsPlus->text() == QString::fromUtf8(fixe);
        EXPECT_TRUE(vu) << fixe;
    }
}

TEST_F(FenetreQuelvine, EnlargedWindowMovesBottomControlsAndStretchesTheCanvas)
{
    auto* w = fenetre();
    // A content area of 1200 x 900: the scrolling content above the bar of
    // the icons, which keeps its height.
    const int barre = 750 - kDebutBarreDuBas;
    // Both heights exclude the bar, so the content grows by 200 in width and 150 in height
    // compared with the design.
    w->contenu()->resize(1200, 900 - barre);
    w->disposition()->relayout();
    // The canvas takes the whole growth: 769 + 200 = 969 and 718 + 150 = 868, less the bar. Its
    // top left corner stays put.
    EXPECT_EQ(w->Canvas1->geometry(), QRect(221, 12, 969, 868 - barre));
    // Bottom controls keep their size and move down by the 150 added pixels: 462 becomes 612, and
    // 660 becomes 810 for the placement button.
    EXPECT_EQ(w->GroupBox1->y(), 612);
    EXPECT_EQ(w->GroupBox2->y(), 612);
    EXPECT_EQ(w->BtnPlacerQV->y(), 810);
    ASSERT_TRUE(w->barreDuBas());
    // The icons do not follow the growth: their position is relative to the bar, whose height is
    // unchanged.
    EXPECT_EQ(w->BtnEntreeMots->y(), 692 - kDebutBarreDuBas);
    // The font sample stretches instead of moving, from 145 to 295 pixels high, while the controls
    // above it, such as the grid font popup, stay in place.
    EXPECT_EQ(w->ExemplePoliceListe1->geometry(), QRect(20, 281, 172, 295));
    EXPECT_EQ(w->MenuPoliceGrille->y(), 205);
}

TEST_F(FenetreQuelvine, SizeChangeDiscardsTheGridWithoutMarkingIt)
{
    auto* w = fenetre();
    grilleRemplie(16, 16);
    // State 2 is that of a finished grid. With the two buttons enabled, the test can see that the
    // size change undoes all of it.
    w->EtatPlacement = 2;
    w->BtnImprimer->setEnabled(true);
    w->BtnEffacerReserves->setEnabled(true);
    // Saved: nothing is asked (a finished grid with unsaved changes is asked
    // about first, see ViderGrille).
    Dirty = false;
    // Row 14 is 6 + 14 = 20 columns. The rows stay at 16, which gives the 320 free cells expected
    // below.
    w->MenuCasesHoriz->setCurrentIndex(14);  // 20
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_EQ(NbCasesHoriz, 20);
    EXPECT_EQ(MenuQuViH, 20);
    EXPECT_EQ(w->EtatPlacement, 0);
    EXPECT_FALSE(w->BtnImprimer->isEnabled());
    EXPECT_FALSE(w->BtnEffacerReserves->isEnabled());
    EXPECT_TRUE(Quelvine.isEmpty());
    EXPECT_EQ(ContenuCase(1, 1), 0);
    EXPECT_EQ(NbMotsRetenus, 0);
    EXPECT_FALSE(Dirty);
    EXPECT_TRUE(w->ChampInfos->toPlainText().endsWith(QStringLiteral("Nombre de cases libres: 320")));
}

TEST_F(FenetreQuelvine, SizeRowsDoNothingWhileADocumentLoads)
{
    auto* w = fenetre();
    grilleRemplie(16, 16);
    // While this flag is set, a change of row must not touch the grid, because the loader fills
    // the same globals. Row 3 would otherwise mean 9 rows and discard the 16 x 16 grid.
    OuvertureFichierQuVi = true;
    w->MenuCasesVert->setCurrentIndex(3);
    EXPECT_EQ(NbCasesVert, 16);
    EXPECT_EQ(MenuQuViV, 16);
    EXPECT_EQ(ContenuCase(1, 1), static_cast<int>('Q'));
}

TEST_F(FenetreQuelvine, WindowCreatedForALoadingDocumentKeepsItsGrid)
{
    grilleRemplie(10, 8);
    // Must be set before the window is created: the window then keeps the loaded grid instead of
    // preparing an empty one, and lowers the flag itself.
    OuvertureFichierQuVi = true;
    auto* w = fenetre();
    EXPECT_FALSE(OuvertureFichierQuVi);
    EXPECT_EQ(NbCasesHoriz, 10);
    EXPECT_EQ(NbCasesVert, 8);
    // The letters fill the grid row by row. With 10 columns, cell (2, 2) has index 1 * 10 + 1 =
    // 11, a T.
    EXPECT_EQ(ContenuCase(2, 2), static_cast<int>(QStringLiteral("QUELVINEPORTECHATARBRE").at(11).unicode()));
    EXPECT_TRUE(w->ReservesDefendues());
    EXPECT_FALSE(w->BtnPlacerQV->isEnabled());  // as the loader sets it
    // Nothing has been drawn, so the geometry is set by hand: 10 columns and 8 rows of 20 pixels
    // make a frame of 200 x 160. The click at (30, 30) thus falls on cell (2, 2), inside the grid,
    // and is refused because reserves are forbidden, not because it missed.
    LargeurCase = HauteurCase = 20;
    LargeurCadre = 200;
    HauteurCadre = 160;
    w->Canvas1_MouseUp(30, 30);
    EXPECT_EQ(w->dessin.reserve.CompteurReserves, 0);
}

struct CasInfos {
    QStringList mots;
    int nbMots;
    int nbLettres;
};

// Joins the fixture's window helpers to a table of cases; TEST_F cannot take parameters, so this
// needs a class of its own.
class Infos : public QuelvineFixture, public ::testing::WithParamInterface<CasInfos> {};

TEST_P(Infos, CountsComeFromTheWordTable)
{
    mots(GetParam().mots);
    auto* w = fenetre();
    w->MettreAJourInfos();
    EXPECT_EQ(NbMotsEntree, GetParam().nbMots);
    EXPECT_EQ(NbLettresEntree, GetParam().nbLettres);
    // The third line, the free cells, depends on the grid size and not on the words, so only the
    // number of lines covers it here.
    const QStringList l = w->ChampInfos->toPlainText().split(QLatin1Char('\n'));
    ASSERT_EQ(l.size(), 3);
    EXPECT_EQ(l[0], TexteStats1() + QString::number(GetParam().nbMots));
    EXPECT_EQ(l[1], TexteStats5() + QString::number(GetParam().nbLettres));
}

// The total of 10 is 3 + 4 + 3: the ligature of "œuf" counts as two letters. The second case is an
// empty table, which must give zeros and still three lines.
INSTANTIATE_TEST_SUITE_P(Tables, Infos,
                         ::testing::Values(CasInfos{{QStringLiteral("été"), QStringLiteral("œuf"), QStringLiteral("abc")}, 3, 10},
                                           CasInfos{{}, 0, 0}));

TEST_F(FenetreQuelvine, ReserveClicksOnTheCanvas)
{
    auto* w = fenetre();
    // 16 x 16 on the canvas: the geometry of the last drawing.
    QImage img(769, 718, QImage::Format_ARGB32);
    {
        // The painter lives in this inner block so that it ends before the image does. The cell
        // size measured by the drawing stays in the shared globals, and the clicks below are
        // computed from it.
        QPainter p(&img);
        PainterGraphics g(&p, 769, 718);
        w->Canvas1->resize(769, 718);
        w->Canvas1_Paint(g);
    }
    const int L = LargeurCase;
    // A cell size of zero would put all the clicks on the same spot, so the test stops here.
    ASSERT_GT(L, 0);
    // Reserve of 4 x 3 cells: columns 3..6, rows 2..4.
    w->Canvas1_MouseUp(2 * L + 1, 1 * L + 1);
    EXPECT_TRUE(w->dessin.reserve.Coin1Pose);
    // One pixel past 5 cell widths is column 6, and past 3 cell heights is row 4. With the first
    // corner at (3, 2) the reserve is 4 x 3 = 12 cells, leaving 256 - 12 = 244.
    w->Canvas1_MouseUp(5 * L + 1, 3 * L + 1);
    EXPECT_EQ(NbCasesReservees, 12);
    EXPECT_EQ(w->EtatPlacement, 1);
    EXPECT_TRUE(w->BtnImage->isEnabled());
    EXPECT_TRUE(w->BtnEffacerReserves->isEnabled());
    EXPECT_TRUE(w->ChampInfos->toPlainText().endsWith(QStringLiteral("Nombre de cases libres: 244")));
    // A third click is refused with the message, nothing changes.
    w->Canvas1_MouseUp(10 * L + 1, 10 * L + 1);
    EXPECT_TRUE(messages().contains(QStringLiteral("Désolé, pas plus d'une seule réserve!")));
    EXPECT_EQ(NbCasesReservees, 12);
    // "Nouvelle" empties everything; the next click starts a new corner.
    w->BtnEffacerReserves->click();
    EXPECT_EQ(NbCasesReservees, 0);
    EXPECT_EQ(w->EtatPlacement, 0);
    EXPECT_EQ(ContenuCase(3, 2), 0);
    EXPECT_FALSE(w->BtnImage->isEnabled());
    w->Canvas1_MouseUp(1, 1);
    EXPECT_TRUE(w->dessin.reserve.Coin1Pose);
    // A size change between the two clicks abandons the first corner.
    w->MenuCasesHoriz->setCurrentIndex(0);
    EXPECT_FALSE(w->dessin.reserve.Coin1Pose);
    EXPECT_EQ(w->dessin.reserve.CompteurReserves, 0);
}

TEST_F(FenetreQuelvine, LevelsLetterFormAndCrossingRuleGoToTheSharedState)
{
    auto* w = fenetre();
    struct {
        QRadioButton* b;
        int niveau;
    } niveaux[] = {{w->BtnDifficile, 3}, {w->BtnTresFacile, 0}, {w->BtnFacile, 1}, {w->BtnStandard, 2}};
    // Standard, the level checked at opening, comes last, so each click really changes the
    // selection.
    for (auto& n : niveaux) {
        n.b->click();
        EXPECT_EQ(TypeDirection, n.niveau);
    }
    const int colonnes[] = {2, 4, 5};
    // A combo box signals only a change of index. Going down from 2 to 0 makes each step after the
    // first a real change; rows 0, 1 and 2 select word columns 2, 4 and 5.
    for (int row = 2; row >= 0; --row) {
        w->BtnAccentsQuVi->setCurrentIndex(row);
        EXPECT_EQ(TypeAccents, row);
        EXPECT_EQ(NumColonne, colonnes[row]);
    }
    w->BtnCroisementsPlus->click();
    EXPECT_FALSE(CroisementsPlus);
    w->BtnCroisementsPlus->click();
    EXPECT_TRUE(CroisementsPlus);
}

TEST_F(FenetreQuelvine, GridFontMarksTheDocumentListFontOnlyTheSample)
{
    auto* w = fenetre();
    ASSERT_GE(w->MenuPoliceGrille->count(), 2);
    EXPECT_EQ(w->MenuPoliceGrille->currentText(), QStringLiteral("DejaVu Sans"));
    EXPECT_FALSE(Dirty);
    const int autre = w->MenuPoliceGrille->findText(QStringLiteral("DejaVu Serif"));
    // The list font is changed first, while Dirty is still false; after the grid font has set it,
    // this check would prove nothing.
    w->MenuPoliceListes1->setCurrentIndex(w->MenuPoliceListes1->findText(QStringLiteral("DejaVu Sans Mono")));
    EXPECT_EQ(PoliceTexte, QStringLiteral("DejaVu Sans Mono"));
    EXPECT_EQ(w->ExemplePoliceListe1->font().family(), QStringLiteral("DejaVu Sans Mono"));
    EXPECT_FALSE(Dirty);
    w->MenuPoliceGrille->setCurrentIndex(autre);
    EXPECT_EQ(PoliceGrille, QStringLiteral("DejaVu Serif"));
    EXPECT_TRUE(Dirty);
}

TEST_F(FenetreQuelvine, MissingFontLeavesThePopupWithoutRowAndTheNameKept)
{
    // The name must be in place before the window fills its popup, so a window already open is
    // closed first.
    fermerTout();
    PoliceGrille = QStringLiteral("Police Introuvable 123");
    auto* w = fenetre();
    EXPECT_EQ(w->MenuPoliceGrille->currentIndex(), -1);
    EXPECT_EQ(PoliceGrille, QStringLiteral("Police Introuvable 123"));
    // The grid still draws (the system substitutes a family).
    grilleRemplie(8, 8);
    w->EtatPlacement = 2;
    RecordingGraphics g(769, 718);
    w->Canvas1_Paint(g);
    // One text is drawn for each cell, 8 x 8 = 64, so a missing family loses no letter.
    EXPECT_EQ(g.texts().size(), 64);
}

// The enabling rule of the menus, as tables.
struct CasMenus {
    // The first line holds the state given to the window, the second the expected state of the
    // save items, of the print group and of the hidden word item.
    bool imprimer, dirty, lignes, montrer, alea;
    bool enregistrer, imprimerItem, motACacher;
};

class Menus : public QuelvineFixture, public ::testing::WithParamInterface<CasMenus> {};

TEST_P(Menus, ItemsFollowTheButtonsAndFlags)
{
    const auto& k = GetParam();
    auto* w = fenetre();
    w->BtnImprimer->setEnabled(k.imprimer);
    w->BtnLignes->setEnabled(k.lignes);
    w->BtnMontrerQV->setEnabled(k.montrer);
    Dirty = k.dirty;
    QuelvineAlea = k.alea;
    // Called by hand, as setting the flags and buttons directly does not count on the menus
    // following by themselves.
    w->updateMenus();
    auto on = [w](const char* n) { return w->menuItem(QString::fromLatin1(n))->isEnabled(); };
    for (const char* toujours : {"AProposDe", "QuelvinePreferences", "FileQuit", "FichierOuvrir", "FichierNouveau",
                                 "FichierFormatdimpression"})
        EXPECT_TRUE(on(toujours)) << toujours;
    // Saving needs both a printable grid and unsaved changes: in the table, either one alone
    // leaves the two save items disabled.
    EXPECT_EQ(on("FichierEnregistrer"), k.enregistrer);
    EXPECT_EQ(on("FichierEnregistrersous"), k.enregistrer);
    // "Exporter..." is built invisible: it can never be chosen.
    for (const char* n : {"FichierImprimer", "QuelvineCopierGrille", "QuelvineCopierTexte", "QuelvineListes",
                          "QuelvineJouer"})
        EXPECT_EQ(on(n), k.imprimerItem) << n;
    EXPECT_EQ(on("QuelvineMotAcacher"), k.motACacher);
    EXPECT_FALSE(w->menuItem(QStringLiteral("QuelvineExporter"))->isVisible());
}

// The print group follows the print button in each row. The hidden word item is enabled in the one
// row where the lines button is on and the print button off.
INSTANTIATE_TEST_SUITE_P(
    Tables, Menus,
    ::testing::Values(CasMenus{false, true, false, false, false, false, false, false},
                      CasMenus{false, false, false, false, false, false, false, false},
                      CasMenus{true, false, false, false, false, false, true, false},
                      CasMenus{true, true, false, false, false, true, true, false},
                      CasMenus{false, false, true, false, false, false, false, true},   // hidden word cancelled
                      CasMenus{true, false, true, false, true, false, true, false},     // random letters
                      CasMenus{true, false, true, true, false, false, true, false},     // hidden word shown
                      CasMenus{false, false, false, false, true, false, false, false}));

TEST_F(FenetreQuelvine, EveryMenuHandlerReturnsFalse)
{
    auto* w = fenetre();
    grilleRemplie(8, 8);
    EXPECT_FALSE(w->FichierEnregistrer_Action());
    EXPECT_FALSE(w->FichierEnregistrersous_Action());
    EXPECT_FALSE(w->AProposDe_Action());
    EXPECT_FALSE(w->QuelvinePreferences_Action());
    // Checked right after the preferences handler, which records the window that called it.
    EXPECT_EQ(FenetreParent, NomFenetre1());
    EXPECT_FALSE(w->QuelvineListes_Action());
    EXPECT_FALSE(w->QuelvineExporter_Action());
    EXPECT_FALSE(w->QuelvineCopierTexte_Action());
    EXPECT_FALSE(w->QuelvineCopierGrille_Action());
    EXPECT_FALSE(w->FileQuit_Action());
    EXPECT_FALSE(w->FichierImprimer_Action());
    // The print preparation window is a shared instance; hiding it keeps it from staying on screen
    // for the tests that follow.
    FntrPrepImpression::instance()->hide();
}

TEST_F(FenetreQuelvine, CloseBoxRefusedWhileACancelledPromptHolds)
{
    auto* w = fenetre();
    // close() returns false when the window refuses the close event, and the instance must then
    // still exist. The flag is shared, so it is lowered before the second attempt, which shows
    // that it alone held the window.
    NePasQuitter = true;
    EXPECT_FALSE(w->close());
    EXPECT_TRUE(FntrPlacementQuelvine::exists());
    NePasQuitter = false;
    EXPECT_TRUE(w->close());
}
}
