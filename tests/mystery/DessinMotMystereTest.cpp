#include <gtest/gtest.h>
#include <QFontMetricsF>
#include "mystery/DessinMotMystere.h"
#include "app/ServicesGrille.h"
#include "mystery/GrilleMotMystere.h"
#include "mystery/MoMyTestSupport.h"
#include "platform/Graphics.h"

using namespace MoMy;
using momytest::S;
using Kind = RecordingGraphics::Kind;
using Genre = FormeMoMy::Genre;

namespace {
class Dessin : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::resetSharedState();
        Services::PoliceGrille = QStringLiteral("DejaVu Sans");
        Services::PoliceTexte = QStringLiteral("DejaVu Sans");
    }

    // A fixed grid: "abcdefg" crossing row 1 at C, rows 2 and 3 lone W letters.
    void grilleFixe()
    {
        momytest::remplirTable({S(u"abcdefg")});
        Services::MotMystere = S(u"cww");
        Random rnd(1);
        ComposerGrilleMoMy(travail, rnd);
    }

    static int compter(const GroupeFormesMoMy& g, Genre genre)
    {
        return static_cast<int>(std::count_if(g.begin(), g.end(), [&](const FormeMoMy& f) { return f.genre == genre; }));
    }
    static QStringList textes(const GroupeFormesMoMy& g)
    {
        QStringList out;
        for (const auto& f : g)
            if (f.genre == Genre::Texte)
                out << f.texte;
        return out;
    }

    TravailMoMy travail;
};
} // namespace

TEST_F(Dessin, EmptyGridDrawsOnlyTheClearedArea)
{
    InitialiserMotMystere(travail);
    RecordingGraphics g(767, 716);
    const GroupeFormesMoMy groupe = DessinerMotMystere(767, 716, g, true, false);
    EXPECT_TRUE(groupe.empty());
    ASSERT_EQ(g.ops().size(), 1u);
    EXPECT_EQ(g.ops()[0].kind, Kind::FillRect);
    EXPECT_EQ(g.ops()[0].x, 2);
    EXPECT_EQ(g.ops()[0].w, 765);
    EXPECT_EQ(g.ops()[0].color, QColor(255, 255, 255));

    // A composed grid in an area too small for any cell: nothing fails.
    grilleFixe();
    RecordingGraphics petit(3, 3);
    const GroupeFormesMoMy minuscule = DessinerMotMystere(3, 3, petit, true, true);
    EXPECT_EQ(Services::LargeurCase, 0);
    EXPECT_FALSE(minuscule.empty());
}

TEST_F(Dessin, LetterModesShapesAndOrder)
{
    grilleFixe();
    RecordingGraphics g(767, 716);
    // "Toutes": every letter.
    GroupeFormesMoMy toutes = DessinerMotMystere(767, 716, g, true, false);
    EXPECT_EQ(compter(toutes, Genre::Rectangle), 9);
    EXPECT_EQ(compter(toutes, Genre::Figure), 3);
    EXPECT_EQ(textes(toutes), (QStringList{"1 ", "A", "B", "C", "D", "E", "F", "G", "2 ", "W", "3 ", "W"}));
    EXPECT_EQ(Services::OmbreDroite, 8);
    EXPECT_EQ(Services::OmbreBas, 8);

    // Per letter cell: bottom shadows, right shadows, square, letter.
    const double l = Services::LargeurCase;
    const double x = Services::OffsetGa + l;  // column 2, row 1: "A"
    const double y = Services::OffsetHa;
    // Row 1 is the number cell's triangle and number first.
    ASSERT_EQ(toutes[0].genre, Genre::Figure);
    EXPECT_EQ(toutes[0].remplissage, Services::CouleurNumHoriz);
    EXPECT_DOUBLE_EQ(toutes[0].points[2].x(), Services::OffsetGa + l);
    EXPECT_EQ(toutes[1].genre, Genre::Texte);
    ASSERT_EQ(toutes[2].genre, Genre::Ligne);  // A has no letter below: bottom shadow
    EXPECT_DOUBLE_EQ(toutes[2].x, x + 1);
    EXPECT_DOUBLE_EQ(toutes[2].y, y + l + 1);
    EXPECT_DOUBLE_EQ(toutes[2].x2, x + 1 + l);
    EXPECT_EQ(toutes[2].bordure, QColor(118, 118, 118));
    EXPECT_EQ(toutes[9].bordure, QColor(244, 244, 244));
    ASSERT_EQ(toutes[10].genre, Genre::Rectangle);  // B to its right: no right shadow
    EXPECT_DOUBLE_EQ(toutes[10].x, x + l / 2);
    EXPECT_EQ(toutes[10].remplissage, Services::CouleurCases);
    EXPECT_EQ(toutes[11].texte, QStringLiteral("A"));

    // The mystery column in its own colour.
    for (const auto& f : toutes)
        if (f.genre == Genre::Rectangle && qAbs(f.x - (Services::OffsetGa + (Services::NumColMotMyst - 0.5) * l)) < 1e-9) {
            EXPECT_EQ(f.remplissage, Services::CouleurMotMyst);
        }

    // "Premières": the first letter of each row, after the cell shapes.
    GroupeFormesMoMy premieres = DessinerMotMystere(767, 716, g, false, true);
    EXPECT_EQ(textes(premieres), (QStringList{"1 ", "2 ", "3 ", "A", "W", "W"}));
    // "Aucune": squares, shadows, triangles and numbers only.
    GroupeFormesMoMy aucune = DessinerMotMystere(767, 716, g, false, false);
    EXPECT_EQ(textes(aucune), (QStringList{"1 ", "2 ", "3 "}));
    EXPECT_EQ(compter(aucune, Genre::Rectangle), 9);

    // Without numbers the first letters are still found.
    Services::SansNumerosMoMy = true;
    GroupeFormesMoMy sansNum = DessinerMotMystere(767, 716, g, false, true);
    EXPECT_EQ(compter(sansNum, Genre::Figure), 0);
    EXPECT_EQ(textes(sansNum), (QStringList{"A", "W", "W"}));
}

TEST_F(Dessin, DrawnThroughTheSurfaceInColoursAndFonts)
{
    grilleFixe();
    RecordingGraphics g(767, 716);
    DessinerMotMystere(767, 716, g, true, false);
    // Squares: a filled rectangle and its black border.
    const auto fills = g.opsOf(Kind::FillRect);
    ASSERT_EQ(fills.size(), 1u + 9u);
    EXPECT_EQ(g.opsOf(Kind::Rect).size(), 9u);
    for (const auto& r : g.opsOf(Kind::Rect))
        EXPECT_EQ(r.color, QColor(0, 0, 0));
    EXPECT_EQ(g.opsOf(Kind::Polygon).size(), 3u);
    // Letters at the grid letter size; numbers at most as large, to hold in
    // their part of the cell.
    for (const auto& t : g.opsOf(Kind::Text)) {
        EXPECT_EQ(t.font, Services::PoliceGrille);
        if (t.text.trimmed().at(0).isLetter())
            EXPECT_EQ(t.size, Services::TailleLettresGrille);
        else
            EXPECT_LE(t.size, Services::TailleLettresGrille);
    }
    // Text centred on its x: the letter A sits in the middle of its cell.
    const double l = Services::LargeurCase;
    for (const auto& t : g.opsOf(Kind::Text))
        if (t.text == QLatin1String("A")) {
            g.setTextSize(t.size);
            EXPECT_NEAR(t.x + g.stringWidth(QStringLiteral("A")) / 2, Services::OffsetGa + 1.5 * l, 1e-6);
        }
    // The surface is left at the grid font, in black.
    EXPECT_EQ(g.foreColor(), QColor(0, 0, 0));
    EXPECT_EQ(g.textSize(), Services::TailleLettresGrille);
}

TEST_F(Dessin, ShadowLines)
{
    momytest::remplirTable({});
    Services::MotMystere = S(u"abc");
    Random rnd(1);
    ComposerGrilleMoMy(travail, rnd);
    RecordingGraphics g(767, 716);
    // A column of three lone letters: right shadows for each, bottom only for the last.
    auto lignesGrises = [&] {
        int n = 0;
        for (const auto& op : g.opsOf(Kind::Line))
            if (op.color.red() == op.color.green() && op.color.red() >= 118 && op.color.red() <= 244)
                ++n;
        return n;
    };
    Services::OmbrePortee = true;
    DessinerMotMystere(767, 716, g, true, false);
    EXPECT_EQ(lignesGrises(), 8 * 3 + 8);
    g.clear();
    Services::OmbrePortee = false;
    DessinerMotMystere(767, 716, g, true, false);
    EXPECT_EQ(lignesGrises(), 0);
}

TEST_F(Dessin, TwoDigitRowNumbersShiftLeft)
{
    momytest::remplirTable({});
    Services::MotMystere = S(u"abcdefghijkl");
    Random rnd(1);
    ComposerGrilleMoMy(travail, rnd);
    RecordingGraphics g(767, 716);
    const GroupeFormesMoMy groupe = DessinerMotMystere(767, 716, g, false, false);
    const double l = Services::LargeurCase;
    std::vector<std::pair<double, double>> unChiffre, deuxChiffres;  // left edge, size
    for (const auto& f : groupe)
        if (f.genre == Genre::Texte) {
            const int n = f.texte.trimmed().toInt();
            // Inside its cell, left of its arrow; two digits further left
            // than one, at a size no larger.
            g.setTextFont(f.police);
            g.setTextSize(f.taille);
            const double gauche = f.x - g.stringWidth(f.texte) / 2;
            const double b = Services::BordNumero(l);
            EXPECT_GE(gauche, Services::OffsetGa + b - 1e-6) << n;
            EXPECT_LE(gauche + g.stringWidth(f.texte.trimmed()), Services::OffsetGa + 5 * l / 6 - b + 1e-6) << n;
            EXPECT_LE(f.taille, Services::TailleLettresGrille) << n;
            (n > 9 ? deuxChiffres : unChiffre).push_back({gauche, f.taille});
        }
    ASSERT_FALSE(unChiffre.empty());
    ASSERT_FALSE(deuxChiffres.empty());
    for (const auto& deux : deuxChiffres)
        for (const auto& un : unChiffre) {
            EXPECT_LE(deux.first, un.first + 1e-6);
            EXPECT_LE(deux.second, un.second + 1e-6);
        }
}

TEST_F(Dessin, BlackAndWhiteOnlyOnPrintedPages)
{
    grilleFixe();
    Services::ImpressionNB = true;
    RecordingGraphics g(523, 770);
    GroupeFormesMoMy ecran = DessinerMotMystere(523, 385, g, true, false);
    EXPECT_EQ(std::count_if(ecran.begin(), ecran.end(), [](const FormeMoMy& f) { return f.epaisseur > 1; }), 0);

    Services::ImpressionEnCours = true;
    GroupeFormesMoMy page = DessinerMotMystere(523, 385, g, true, false);
    for (const auto& f : page) {
        if (f.genre == Genre::Rectangle) {
            EXPECT_EQ(f.remplissage, QColor(255, 255, 255));
        }
        if (f.genre == Genre::Figure) {
            EXPECT_EQ(f.remplissage, QColor(0, 0, 0));
        }
    }
    // Four black lines frame the mystery column, on the borders between its
    // cells and their neighbours, as thick as the cells allow (3 at most).
    const double l = Services::LargeurCase;
    const double ep = std::min(3.0, 2 * Services::BordCase(l) + std::max(0.5, l * 0.06));
    std::vector<FormeMoMy> cadre;
    for (const auto& f : page)
        if (f.genre == Genre::Ligne && f.epaisseur > 1)
            cadre.push_back(f);
    ASSERT_EQ(cadre.size(), 4u);
    for (const auto& f : cadre) {
        EXPECT_DOUBLE_EQ(f.epaisseur, ep);
        EXPECT_EQ(f.bordure, QColor(0, 0, 0));
    }
    const double gauche = Services::OffsetGa + (Services::NumColMotMyst - 1) * l;
    const double haut = Services::OffsetHa, bas = haut + Services::NbCasesVert * l;
    EXPECT_DOUBLE_EQ(cadre[0].x, gauche - ep / 2);
    EXPECT_DOUBLE_EQ(cadre[0].y, haut);
    EXPECT_DOUBLE_EQ(cadre[0].x2, gauche + l + ep / 2);
    EXPECT_DOUBLE_EQ(cadre[1].y, bas);
    EXPECT_DOUBLE_EQ(cadre[2].x, gauche);
    EXPECT_DOUBLE_EQ(cadre[2].y2, bas + ep / 2);
    EXPECT_DOUBLE_EQ(cadre[3].x, gauche + l);
}

TEST_F(Dessin, ClipboardCopyKeepsTheCallersGeometry)
{
    grilleFixe();
    Services::LargeurCase = 20;
    Services::OffsetGa = 0;
    Services::OffsetHa = 0;
    Services::TaillePoliceGrille = 12;
    RecordingGraphics g(50, 50);
    const GroupeFormesMoMy groupe = DessinerMotMystere(50, 50, g, true, false, true);
    for (const auto& f : groupe)
        if (f.genre == Genre::Rectangle) {
            EXPECT_EQ(f.w, 20);
        }
    EXPECT_EQ(Services::LargeurCase, 20);
}

TEST_F(Dessin, LettersBeyondLatin1AreDrawn)
{
    // Letter forms 1 and 2 keep Œ and œ (code points 338, 339).
    momytest::remplirTable({S(u"cœur")});
    Services::TypeAccents = 2;
    Services::NumColonne = 5;
    Services::MotMystere = S(u"œuf");
    Random rnd(1);
    ComposerGrilleMoMy(travail, rnd);
    RecordingGraphics g(767, 716);
    const GroupeFormesMoMy groupe = DessinerMotMystere(767, 716, g, true, false);
    EXPECT_TRUE(textes(groupe).contains(S(u"œ")));
    EXPECT_EQ(compter(groupe, Genre::Rectangle), 4 + 2);
}

TEST_F(Dessin, PictureForTheClipboard)
{
    grilleFixe();
    PageSetup page;
    Services::OmbrePortee = true;
    const QImage avecOmbre = ImageGrilleMoMy(true, false, page);
    // Cell size of the printed puzzle page: the page width and half its height.
    const int largeurPage = static_cast<int>(page.pageWidth());
    const int hauteurPage = static_cast<int>(page.pageHeight() * 5 / 10);
    const int l = std::min(static_cast<int>((largeurPage - 4) / Services::NbCasesHoriz),
                           static_cast<int>((hauteurPage - 4) / Services::NbCasesVert));
    EXPECT_EQ(Services::LargeurCase, l);
    EXPECT_EQ(Services::OffsetGa, 0);
    EXPECT_EQ(avecOmbre.width(), Services::LargeurCadre + 10);
    EXPECT_EQ(avecOmbre.height(), Services::HauteurCadre + 10);
    // White is transparent; a cell is opaque in its colour.
    EXPECT_EQ(qAlpha(avecOmbre.pixel(1, Services::HauteurCadre + 9)), 0);  // below row 3's number cell
    const QRgb milieu = avecOmbre.pixel(static_cast<int>(Services::LargeurCase * 1.1), static_cast<int>(l * 0.1));
    EXPECT_EQ(qAlpha(milieu), 255);
    EXPECT_EQ(QColor(milieu).rgb() & 0xffffff, Services::CouleurCases.rgb() & 0xffffff);

    Services::OmbrePortee = false;
    const QImage sansOmbre = ImageGrilleMoMy(true, false, page);
    EXPECT_EQ(sansOmbre.width(), Services::LargeurCadre + 2);

    // An empty grid: a transparent picture of the frame plus the margin.
    InitialiserMotMystere(travail);
    const QImage vide = ImageGrilleMoMy(true, false, page);
    EXPECT_EQ(vide.width(), Services::LargeurCadre + 2);
    for (int y = 0; y < vide.height(); y += 7)
        for (int x = 0; x < vide.width(); x += 7)
            ASSERT_EQ(qAlpha(vide.pixel(x, y)), 0);
    vide.save(testsupport::outputPath(QStringLiteral("momy-copie-vide.png")));
    avecOmbre.save(testsupport::outputPath(QStringLiteral("momy-copie-grille.png")));
}
