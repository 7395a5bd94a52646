/*
 * Checks the grid's layout and fonts and the placing of windows, all of which work through shared
 * variables of Services. A test sets the grid's counts or the window rectangle, calls one
 * function, then reads the results back from other shared variables. DimensionCases derives the
 * cell side, frame, offsets and letter size from the drawing area, while InitialiserTableau clears
 * the cells of the current grid. Because that state outlives a test, the fixture resets it around
 * each one, and the plain tests that touch it do so by hand.
 */
#include <gtest/gtest.h>
#include <QFontMetricsF>
#include <map>
#include "app/Services.h"
#include "app/ServicesGrille.h"
#include "platform/Graphics.h"
#include "support/TestSupport.h"

namespace {
class ServicesGrille : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::resetSharedState();
        // Letter sizes depend on the font's ink, so the tests need a named font set after the
        // reset.
        Services::PoliceGrille = QStringLiteral("DejaVu Sans");
    }
    void TearDown() override { testsupport::resetSharedState(); }
};

} // namespace

TEST_F(ServicesGrille, DimensionCasesGeometryTable)
{
    // Cells are square: cote is the smaller of the two quotients, rounded down, and the frame is
    // cote times the counts. For 600x600 with 30x12 cells, 596 / 30 = 19.87 gives 19, hence a
    // frame of 570 by 228. The offset is half of the 4-pixel margin, or 0 without margin.
    struct Cas {
        int largeur, hauteur, colonnes, lignes;
        bool sansMarge;
        int cote, cadreL, cadreH, offset;
    };
    const Cas cas[] = {
        {1000, 750, 16, 16, false, 46, 736, 736, 2},   // (750 - 4) / 16 = 46.6 kept over 62.25
        {1000, 750, 16, 16, true, 46, 736, 736, 0},
        {400, 900, 10, 10, false, 39, 390, 390, 2},    // narrower than tall: the width decides
        {600, 600, 30, 12, false, 19, 570, 228, 2},
        {4, 4, 16, 16, false, 0, 0, 0, 2},             // no room at all
        {2, 1, 16, 16, false, 0, 0, 0, 2},             // smaller than the margin: never negative
    };
    for (const Cas& c : cas) {
        Services::NbCasesHoriz = c.colonnes;
        Services::NbCasesVert = c.lignes;
        RecordingGraphics g(c.largeur, c.hauteur);
        Services::DimensionCases(c.largeur, c.hauteur, g, c.sansMarge);
        SCOPED_TRACE(QStringLiteral("%1x%2 grid %3x%4").arg(c.largeur).arg(c.hauteur).arg(c.colonnes).arg(c.lignes).toStdString());
        EXPECT_EQ(Services::LargeurCase, c.cote);
        EXPECT_EQ(Services::HauteurCase, c.cote);
        EXPECT_EQ(Services::LargeurCadre, c.cadreL);
        EXPECT_EQ(Services::HauteurCadre, c.cadreH);
        EXPECT_EQ(Services::OffsetGa, c.offset);
        EXPECT_EQ(Services::OffsetHa, c.offset);
    }
}

TEST_F(ServicesGrille, DimensionCasesWithoutCellsDoesNotDivideByZero)
{
    // A zero or negative count in either direction must give empty cells and the smallest font
    // size, even when the other count is valid.
    for (auto [h, v] : {std::pair{0, 16}, std::pair{16, 0}, std::pair{0, 0}, std::pair{-3, 5}}) {
        Services::NbCasesHoriz = h;
        Services::NbCasesVert = v;
        RecordingGraphics g;
        Services::DimensionCases(1000, 750, g, false);
        EXPECT_EQ(Services::LargeurCase, 0);
        EXPECT_EQ(Services::HauteurCase, 0);
        EXPECT_EQ(Services::TaillePoliceGrille, Services::kTaillePoliceGrilleMin);
    }
}

// The grid letters' size comes from the ink of the letters the grid holds:
// from the highest ink of any of them to the lowest, they fill about two
// thirds of the cell, at sizes between whole pixels, and hold in it clear of
// its outline. Capitals have no descent and get larger letters than a grid
// with a descending letter.
TEST_F(ServicesGrille, GridLettersFillTwoThirdsOfTheCellFromTheirInk)
{
    struct Jeu {
        const char* nom;
        QString lettres;
    };
    // Each set stresses a different limit: accents raise the highest ink, and g, j, p and y lower
    // the lowest.
    const Jeu jeux[] = {{"capitales", QStringLiteral("QUELVINEWMAZ")},
                        {"accents", QStringLiteral("ÉÀÇÔQUELVINE")},
                        {"minuscules", QStringLiteral("quelvinegjpy")}};
    Services::NbCasesHoriz = Services::NbCasesVert = 10;
    // Small cells are tried one by one because there the outline and the clearance take the
    // largest share of the cell.
    for (int cote = 4; cote <= 30; ++cote) {
        std::map<std::string, double> tailles;
        for (const Jeu& j : jeux) {
            SCOPED_TRACE(QStringLiteral("%1, case de %2").arg(QLatin1String(j.nom)).arg(cote).toStdString());
            Services::InitialiserTableau();
            const auto cps = j.lettres.toUcs4();
            // The index r * 10 + c runs through 11 to 110 without a gap, so all 12 letters of a
            // set are in the grid and count towards its size. Cell (1, 1) gets index 11, the last
            // letter.
            for (int r = 1; r <= 10; ++r)
                for (int c = 1; c <= 10; ++c)
                    Services::ContenuCase(c, r) = static_cast<int>(cps[(r * 10 + c) % cps.size()]);
            RecordingGraphics g;
            // The 4 extra pixels are the margin, so the division is exact: for cote 12, (124 - 4)
            // / 10 = 12.
            Services::DimensionCases(10 * cote + 4, 10 * cote + 4, g, false);
            // The limits below are all computed from cote, so they mean nothing if the cell has
            // another side.
            ASSERT_EQ(Services::LargeurCase, cote);
            const double t = Services::TailleLettresGrille;
            // DimensionCases leaves the graphics set to the font and size it chose, which the ink
            // measurements below rely on.
            EXPECT_EQ(g.textSize(), t);
            EXPECT_EQ(g.textFont(), Services::PoliceGrille);
            EXPECT_EQ(Services::TaillePoliceGrille, std::max(1, qRound(t)));
            // The ink of every letter, its baseline DessousLettre above the
            // cell's bottom, from the cell's top.
            const double base = cote - Services::DessousLettre(g, cote);
            // Start values beyond any real ink, so that the first letter replaces them.
            double haut = 1e9, bas = -1e9, large = 0;
            for (char32_t cp : cps) {
                // Ink is measured from the baseline, with negative values above it; adding base
                // turns it into a distance from the cell's top. With base 20, a top of -15 becomes
                // 5.
                const QRectF e = g.inkBounds(QString::fromUcs4(&cp, 1));
                haut = std::min(haut, base + e.top());
                bas = std::max(bas, base + e.bottom());
                large = std::max(large, e.width());
            }
            const double bord = Services::BordCase(cote);
            // Two thirds, to the precision of the outlines' measure.
            EXPECT_LE(bas - haut, cote * 2.0 / 3 * 1.01);
            // Small cells get a looser lower limit, as the outline and clearance leave less room:
            // a cell of 12 needs at least 6.6 of ink height, a cell of 4 only 1.8.
            EXPECT_GE(bas - haut, cote * (cote >= 12 ? 0.55 : 0.45));
            EXPECT_GE(haut, bord + 0.25);
            EXPECT_LE(bas, cote - bord - 0.25);
            // The width must leave the same quarter pixel on each side as the height does above
            // and below.
            EXPECT_LE(large, cote - 2 * bord - 0.5);
            // Centred up and down.
            EXPECT_NEAR(haut, cote - bas, 0.01 * cote);
            EXPECT_TRUE(Services::LettreTientDansCase(g, cote));
            tailles[j.nom] = t;
        }
        // Compared at the same cell side, so that only the letters' ink explains the difference.
        EXPECT_GT(tailles["capitales"], tailles["minuscules"]) << cote;
        EXPECT_GT(tailles["capitales"], tailles["accents"]) << cote;
    }
}

TEST_F(ServicesGrille, GridFontSearchIsBounded)
{
    // One huge cell, 200000 - 4 = 199996 wide, would call for an enormous font; the size must stop
    // at the maximum instead.
    Services::NbCasesHoriz = Services::NbCasesVert = 1;
    RecordingGraphics g(200000, 200000);
    Services::DimensionCases(200000, 200000, g, false);
    EXPECT_EQ(Services::LargeurCase, 199996);
    EXPECT_EQ(Services::TaillePoliceGrille, Services::kTaillePoliceGrilleMax);
}

TEST_F(ServicesGrille, DimensionCasesWhilePrinting)
{
    Services::NbCasesHoriz = Services::NbCasesVert = 16;
    Services::ImpressionEnCours = true;
    RecordingGraphics g(540, 720);
    // Both settings must give the same layout when printing: the frame is centred across the page
    // by (540 - 352) / 2 = 94, not placed at the margin.
    for (bool sansMarge : {false, true}) {
        Services::DimensionCases(540, 360, g, sansMarge);
        // (360 - 4) / 16 = 22.25 -> 22; frame 352 centred on 540.
        EXPECT_EQ(Services::LargeurCase, 22);
        EXPECT_EQ(Services::OffsetGa, 94);
        // Measured on separate graphics, so that g's own font settings play no part. The band
        // above the grid is two text lines at size 18, cut to whole pixels, and it is set afresh
        // on each call, not added up.
        RecordingGraphics mesure;
        mesure.setTextFont(Services::PoliceGrille);
        mesure.setTextSize(18);
        const int bande = static_cast<int>(2 * mesure.textHeight());
        EXPECT_EQ(Services::OffsetHa, bande);
        EXPECT_EQ(Services::HauteurImprimee, bande);
    }
}

TEST_F(ServicesGrille, InitialiserTableauResetsCurrentGridOnly)
{
    Services::NbCasesHoriz = 10;
    Services::NbCasesVert = 12;
    Services::NbMotsRetenus = 7;
    Services::NbMotsRejetes = 3;
    Services::ContenuCase(5, 5) = 65;
    // One marked cell lies inside the 10 by 12 grid and one outside, to show how far the clearing
    // reaches.
    Services::NumCasesMoCr(5, 5) = 4;
    Services::NumCasesMoCr(20, 20) = 9;
    Services::InitialiserTableau();
    EXPECT_EQ(Services::NbMotsRetenus, 0);
    EXPECT_EQ(Services::NbMotsRejetes, 0);
    EXPECT_EQ(Services::ContenuCase(10, 12), 0);
    EXPECT_EQ(Services::ContenuCase(1, 1), 0);
    EXPECT_EQ(Services::ContenuCase(5, 5), 0);
    EXPECT_EQ(Services::NumCasesMoCr(5, 5), 0);
    EXPECT_EQ(Services::NumCasesMoCr(20, 20), 9);  // outside the grid: untouched
    // The cells just past the last column and row hold -1, which tells them apart from an empty
    // cell, 0.
    EXPECT_EQ(Services::ContenuCase(11, 1), -1);
    EXPECT_EQ(Services::ContenuCase(1, 13), -1);
    // Row 0 and column 0 are edges too, marked along their whole length and not just beside the
    // current grid.
    for (int i = 0; i <= 31; ++i) {
        EXPECT_EQ(Services::ContenuCase(0, i), -1);
        EXPECT_EQ(Services::ContenuCase(i, 0), -1);
    }
}

TEST_F(ServicesGrille, InitialiserTableauStaysInsideTheArrays)
{
    // 40 columns exceed the highest index used here, 31, so the clearing has to stop at the
    // arrays' limit; cell (31, 31) still belongs to the grid and is emptied.
    Services::NbCasesHoriz = 40;
    Services::NbCasesVert = 31;
    EXPECT_NO_THROW(Services::InitialiserTableau());
    EXPECT_EQ(Services::ContenuCase(31, 31), 0);
    EXPECT_EQ(Services::ContenuCase(0, 31), -1);
}

TEST(PlacementFenetres, CentredOnWholeScreenTenPixelsLow)
{
    struct Cas { int w, h, gauche, sommet; };
    // The top is (h - 519 + 20) / 2, cut toward zero only at the end. For a height of 500 that is
    // 1 / 2, so 0; cutting -9.5 to -9 first and then adding 10 would give 1.
    const Cas cas[] = {
        {1440, 900, 349, 200}, {1280, 800, 269, 150}, {1920, 1080, 589, 290}, {1024, 768, 141, 134},
        {741, 539, 0, 20},
        {700, 539, -20, 20},    // -20.5 truncated toward zero
        {741, 480, 0, -9},      // -9.5 truncated toward zero
        {741, 500, 0, 0},       // the 20 is added before truncating
    };
    for (const Cas& c : cas) {
        const QPoint p = Services::PositionCentreeEcran(QSize(c.w, c.h), QSize(741, 519));
        EXPECT_EQ(p, QPoint(c.gauche, c.sommet)) << c.w << "x" << c.h;
    }
}

TEST(PlacementFenetres, StartUpRectangle)
{
    struct Cas { int w, h, gauche, sommet; };
    // Here the full 40 is added after halving the difference, and negative results are kept: a
    // height of 600 gives -75 + 40 = -35.
    const Cas cas[] = {
        {1440, 875, 220, 102},  // (875 - 750) / 2 + 40 = 102.5
        {900, 875, -50, 102},   // not clamped to the screen
        {1000, 750, 0, 40},
        {1000, 705, 0, 17},     // -22.5 + 40 = 17.5
        {1000, 600, 0, -35},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(Services::PositionRectangleDemarrage(QSize(c.w, c.h), QSize(1000, 750)), QPoint(c.gauche, c.sommet))
            << c.w << "x" << c.h;
}

TEST(PlacementFenetres, DialogCentredInSharedRectangle)
{
    testsupport::resetSharedState();
    Services::GaucheFenetre = 220;
    Services::SommetFenetre = 102;
    Services::LargeurFenetre = 1000;
    Services::HauteurFenetre = 750;
    // The dialog is centred in the shared rectangle and lowered by 20: 220 + (1000 - 400) / 2 =
    // 520 and 102 + (750 - 300) / 2 + 20 = 347.
    EXPECT_EQ(Services::PositionDansRectanglePartage(QSize(400, 300)), QPoint(520, 347));
    EXPECT_EQ(Services::PositionDansRectanglePartage(QSize(401, 301)), QPoint(519, 346));  // 519.5, 346.5
    Services::GaucheFenetre = -50;
    EXPECT_EQ(Services::PositionDansRectanglePartage(QSize(1101, 300)), QPoint(-100, 347));  // -100.5
    testsupport::resetSharedState();
}

TEST(PolicesParDefaut, ChoiceFromInstalledFonts)
{
    // An empty answer means that the system has no substitute for the font.
    const auto substitut = [](const QString& nom) {
        if (nom == QLatin1String("Helvetica")) return QStringLiteral("Nimbus Sans");
        if (nom == QLatin1String("Times")) return QStringLiteral("Nimbus Roman");
        return QString();
    };
    const auto sansSubstitut = [](const QString&) { return QString(); };
    struct Cas {
        QStringList installees;
        bool avecSubstitut;
        QString grille, texte;
    };
    // The grid font looks for Helvetica and the text font for Times, each on its own. The order
    // is: installed name, substitute, first installed font, and an empty name when nothing is
    // installed. A match in other letter case still stores the standard spelling.
    const Cas cas[] = {
        {{"Arial", "Helvetica", "Times"}, true, "Helvetica", "Times"},
        {{"arial", "HELVETICA", "times"}, true, "Helvetica", "Times"},  // letter case ignored
        {{"DejaVu Sans", "Times"}, true, "Nimbus Sans", "Times"},       // only Times installed
        {{"DejaVu Sans", "Z003"}, true, "Nimbus Sans", "Nimbus Roman"}, // neither: the system's substitutes
        {{"DejaVu Sans", "Z003"}, false, "DejaVu Sans", "DejaVu Sans"}, // no substitute: first installed
        {{}, false, "", ""},
    };
    for (const Cas& c : cas) {
        // Needed for each row, because a font already set would be kept when its preferred name is
        // not installed.
        testsupport::resetSharedState();
        if (c.avecSubstitut)
            Services::PolicesParDefaut(c.installees, substitut);
        else
            Services::PolicesParDefaut(c.installees, sansSubstitut);
        EXPECT_EQ(Services::PoliceGrille, c.grille) << c.installees.join(',').toStdString();
        EXPECT_EQ(Services::PoliceTexte, c.texte) << c.installees.join(',').toStdString();
        EXPECT_EQ(Services::PoliceGrillePrefs, c.grille);
        EXPECT_EQ(Services::PoliceTextePrefs, c.texte);
    }
    testsupport::resetSharedState();
}

TEST(PolicesParDefaut, KeepsAFontAlreadyChosenWhenTheNameIsNotInstalled)
{
    testsupport::resetSharedState();
    Services::PoliceGrille = QStringLiteral("Courier");
    Services::PoliceTexte = QStringLiteral("Palatino");
    // Helvetica is missing, so Courier stays even though a substitute is offered and Courier is
    // not in the list. Times is installed, so it replaces Palatino.
    Services::PolicesParDefaut({QStringLiteral("DejaVu Sans"), QStringLiteral("Times")},
                               [](const QString&) { return QStringLiteral("Nimbus Sans"); });
    EXPECT_EQ(Services::PoliceGrille, QStringLiteral("Courier"));
    EXPECT_EQ(Services::PoliceTexte, QStringLiteral("Times"));
    EXPECT_EQ(Services::PoliceGrillePrefs, QStringLiteral("Courier"));
    testsupport::resetSharedState();
}

TEST(PolicesParDefaut, SystemFontsGiveRealFamilies)
{
    testsupport::resetSharedState();
    // The result depends on the machine's fonts, so only non-empty names can be expected.
    Services::PolicesParDefaut();
    EXPECT_FALSE(Services::PoliceGrille.isEmpty());
    EXPECT_FALSE(Services::PoliceTexte.isEmpty());
    testsupport::resetSharedState();
}
