#include <optional>
#include <limits>
#include <gtest/gtest.h>
#include <QSet>
#include "app/ServicesGrille.h"
#include "crossword/CompositionMCr.h"
#include "crossword/DessinMCr.h"
#include "crossword/GrilleMCr.h"
#include "crossword/OutilsMCr.h"
#include "platform/Graphics.h"
#include "printing/VerificationPages.h"
#include "support/TestSupport.h"

using namespace MotsCroises;
using Kind = RecordingGraphics::Kind;
using Op = RecordingGraphics::Op;

namespace {
const QString kPolice = QStringLiteral("DejaVu Sans");

// The horizontal centre of a recorded text (texts are drawn centred on their anchor).
double centreX(const Op& op)
{
    RecordingGraphics m;
    m.setTextFont(op.font);
    m.setTextSize(op.size);
    return op.x + m.stringWidth(op.text) / 2;
}

// Single-character texts: the letters drawn.
std::vector<Op> lettres(const RecordingGraphics& g)
{
    std::vector<Op> out;
    for (const Op& op : g.opsOf(Kind::Text))
        if (op.text.toUcs4().size() == 1 && op.text != QLatin1String(" "))
            out.push_back(op);
    return out;
}

QStringList textesLettres(const RecordingGraphics& g, const QColor& couleur = Qt::black)
{
    QStringList s;
    for (const Op& op : lettres(g))
        if (op.color == couleur)
            s << op.text;
    return s;
}

std::vector<Op> etiquettes(const RecordingGraphics& g)
{
    std::vector<Op> out;
    for (const Op& op : g.opsOf(Kind::Text))
        if (op.text.startsWith(QLatin1Char(' ')))
            out.push_back(op);
    return out;
}

std::optional<Op> etiquette(const RecordingGraphics& g, const QString& texte, const QColor& couleur)
{
    for (const Op& op : etiquettes(g))
        if (op.text == texte && op.color == couleur)
            return op;
    return std::nullopt;
}

class DessinMCr : public ::testing::Test {
protected:
    // A small crossword on 11 x 11 cells:
    //   . 5001 . . 5002        down 1 CRI, down 2 TOIT
    //   4001 C H A T           across 1 CHAT
    //   . R . . O
    //   4002 I R A I           across 2 IRAI
    //   . . . . T
    void SetUp() override
    {
        testsupport::resetSharedState();
        Services::PoliceGrille = kPolice;
        testmcr::petiteGrille();
    }
    RecordingGraphics dessiner(const ModeLettres& mode, int nbMotsEntiers = 0)
    {
        RecordingGraphics g(769, 718);
        ContexteDessin ctx;
        ctx.nbMotsEntiers = nbMotsEntiers;
        DessinerMotCroise(769, 718, g, mode, ctx);
        return g;
    }
    static ModeLettres toutes() { ModeLettres m; m.toutes = true; return m; }
};
} // namespace

TEST_F(DessinMCr, WorkedGeometryOfTheCanvas)
{
    Services::OmbrePortee = false;
    RecordingGraphics g = dessiner(ModeLettres{});
    EXPECT_EQ(Services::LargeurCase, 64);
    EXPECT_EQ(Services::OffsetGa, 0);
    EXPECT_EQ(Services::OmbreDroite, 8);
    EXPECT_EQ(Services::OmbreBas, 8);
    // The first drawing clears the area.
    ASSERT_FALSE(g.ops().empty());
    EXPECT_EQ(g.ops().front().kind, Kind::FillRect);
    EXPECT_EQ(g.ops().front().w, 769);
    // Across number cell (1, 2): triangle (53.33, 80), (53.33, 112), (64, 96) in red.
    const auto triangles = g.opsOf(Kind::Polygon);
    ASSERT_EQ(triangles.size(), 4u);
    // Row 1 holds the two down numbers; the across number of (1, 2) comes next.
    EXPECT_EQ(triangles[0].color, Services::kCouleurNumVertDefaut);
    const QPolygonF& t = triangles[2].polygon;
    ASSERT_EQ(t.size(), 3);
    EXPECT_NEAR(t[0].x(), 53.333, 0.01);
    EXPECT_NEAR(t[0].y(), 80, 0.01);
    EXPECT_NEAR(t[1].y(), 112, 0.01);
    EXPECT_NEAR(t[2].x(), 64, 0.01);
    EXPECT_NEAR(t[2].y(), 96, 0.01);
    EXPECT_EQ(triangles[2].color, Services::kCouleurNumHorizDefaut);
    const auto un = etiquette(g, QStringLiteral(" 1 "), Services::kCouleurNumHorizDefaut);
    ASSERT_TRUE(un);
    EXPECT_NEAR(centreX(*un), 32, 0.01);
    // At most the letters' size, as large as its part of the cell holds.
    EXPECT_LE(un->size, Services::TailleLettresGrille);
    EXPECT_GT(un->size, 0.5 * Services::TailleLettresGrille);
    // Eleven cells, each a filled square with a black border.
    EXPECT_EQ(g.opsOf(Kind::Rect).size(), 11u);
    EXPECT_EQ(g.opsOf(Kind::FillRect).size(), 12u);
}

TEST_F(DessinMCr, FiveLetterModes)
{
    EXPECT_EQ(textesLettres(dessiner(toutes())).size(), 11);
    EXPECT_TRUE(lettres(dessiner(ModeLettres{})).empty());
    ModeLettres premieres;
    premieres.premieres = true;
    // The C that begins an across and a down word is drawn once.
    EXPECT_EQ(textesLettres(dessiner(premieres)), (QStringList{"C", "T", "I"}));
    ModeLettres croisements;
    croisements.croisements = true;
    EXPECT_EQ(textesLettres(dessiner(croisements)), (QStringList{"C", "T", "I", "I"}));
    ModeLettres mots;
    mots.motsEntiers = true;
    Services::CoordMotsEntiers(1, 0) = kVertical;
    Services::CoordMotsEntiers(1, 1) = 5;
    Services::CoordMotsEntiers(1, 2) = 2;
    RecordingGraphics g = dessiner(mots, 1);
    EXPECT_EQ(textesLettres(g, QColor(180, 180, 180)).size(), 11);
    EXPECT_EQ(textesLettres(g), (QStringList{"T", "O", "I", "T"}));
    EXPECT_TRUE(textesLettres(dessiner(mots, 0)).isEmpty());
}

TEST_F(DessinMCr, NoLettersStillShowsNumbersAndHiddenWord)
{
    SetMarqueCache(3, 2, true);
    Services::NumCasesMoCr(3, 2) = 1;
    RecordingGraphics g = dessiner(ModeLettres{});
    EXPECT_TRUE(lettres(g).empty());
    EXPECT_EQ(g.opsOf(Kind::Polygon).size(), 4u);
    const auto marque = etiquette(g, QStringLiteral(" 1 "), Qt::black);
    ASSERT_TRUE(marque);
    // In the top part of its cell (45 %), clear of the square's outline,
    // which the letter leaves to it.
    EXPECT_LE(marque->size, Services::TailleLettresGrille + 1e-9);
    const QRectF b = verifpages::boiteTexte(*marque);
    const double bord = Services::BordCase(64);
    EXPECT_GE(b.left(), 128 + bord - 1e-6);
    EXPECT_LE(b.right(), 192 - bord + 1e-6);
    EXPECT_GE(b.top(), 64 + bord - 1e-6);
    EXPECT_LE(b.bottom(), 64 + 0.45 * 64 - bord + 1e-6);
    bool caseColoree = false;
    for (const Op& op : g.opsOf(Kind::FillRect))
        caseColoree |= op.x == 128 && op.y == 64 && op.color == Services::kCouleurMotMystDefaut;
    EXPECT_TRUE(caseColoree);
}

TEST_F(DessinMCr, ShadowBandsOnlyWhereNoLetterFollows)
{
    RecordingGraphics g = dessiner(ModeLettres{});
    const auto lignes = g.opsOf(Kind::Line);
    auto ligne = [&](double x1, double y1, double x2, double y2) {
        return std::any_of(lignes.begin(), lignes.end(),
                           [&](const Op& o) { return o.x == x1 && o.y == y1 && o.w == x2 && o.h == y2; });
    };
    // H at (3, 2): A to its right, nothing below: eight lines below, none right.
    for (int k = 1; k <= 8; ++k) {
        EXPECT_TRUE(ligne(128 + k, 128 + k, 128 + k + 64, 128 + k)) << k;
        EXPECT_FALSE(ligne(192 + k, 64 + k, 192 + k, 64 + k + 64)) << k;
    }
    for (const Op& o : lignes)
        EXPECT_EQ(o.color.red(), o.color.green());
    EXPECT_EQ(lignes.front().color, QColor(118, 118, 118));
    Services::OmbrePortee = false;
    EXPECT_TRUE(dessiner(ModeLettres{}).opsOf(Kind::Line).empty());
}

TEST_F(DessinMCr, LabelsFollowTheNumberingScheme)
{
    Services::NbMotsHoriz = 12;
    Services::NumerationMCr = 2;
    RecordingGraphics g = dessiner(ModeLettres{});
    EXPECT_TRUE(etiquette(g, QStringLiteral(" 13 "), Services::kCouleurNumVertDefaut).has_value());
    EXPECT_TRUE(etiquette(g, QStringLiteral(" 14 "), Services::kCouleurNumVertDefaut).has_value());
    Services::NumerationMCr = 3;
    g = dessiner(ModeLettres{});
    EXPECT_TRUE(etiquette(g, QStringLiteral(" A "), Services::kCouleurNumVertDefaut).has_value());
    EXPECT_TRUE(etiquette(g, QStringLiteral(" B "), Services::kCouleurNumVertDefaut).has_value());
    EXPECT_TRUE(etiquette(g, QStringLiteral(" 2 "), Services::kCouleurNumHorizDefaut).has_value());
}

TEST_F(DessinMCr, TwoDigitAcrossLabelsSitFurtherLeft)
{
    Services::ContenuCase(1, 7) = 4009;
    Services::ContenuCase(1, 9) = 4010;
    RecordingGraphics g = dessiner(ModeLettres{});
    const auto neuf = etiquette(g, QStringLiteral(" 9 "), Services::kCouleurNumHorizDefaut);
    const auto dix = etiquette(g, QStringLiteral(" 10 "), Services::kCouleurNumHorizDefaut);
    ASSERT_TRUE(neuf && dix);
    EXPECT_NEAR(centreX(*neuf), 32, 0.01);
    EXPECT_NEAR(centreX(*dix), 5 * 64 / 12.0, 0.01);
}

TEST_F(DessinMCr, CombinedCellHasTwoSmallLabels)
{
    Services::NumerationMCr = 3;
    Services::ContenuCase(7, 7) = codeCombine(4, 7);
    RecordingGraphics g = dessiner(ModeLettres{});
    const double gauche = 6 * 64, haut = 6 * 64, T = Services::TailleLettresGrille;
    const auto h = etiquette(g, QStringLiteral(" 4 "), Services::kCouleurNumHorizDefaut);
    const auto v = etiquette(g, QStringLiteral(" G "), Services::kCouleurNumVertDefaut);
    ASSERT_TRUE(h && v);
    // Each in its part of the cell, left of the arrows: the across number
    // above, the down number below, apart.
    EXPECT_LE(h->size, 0.75 * T + 1e-9);
    EXPECT_LE(v->size, 0.75 * T + 1e-9);
    const QRectF bh = verifpages::boiteTexte(*h), bv = verifpages::boiteTexte(*v);
    const double b = Services::BordNumero(64);
    EXPECT_GE(bh.left(), gauche + b - 1e-6);
    EXPECT_LE(bh.right(), gauche + 5 * 64 / 6.0 - b + 1e-6);
    EXPECT_GE(bh.top(), haut + b - 1e-6);
    EXPECT_LE(bh.bottom(), haut + 0.42 * 64 - b + 1e-6);
    EXPECT_GE(bv.left(), gauche + b - 1e-6);
    EXPECT_GE(bv.top(), haut + 0.4 * 64 + b - 1e-6);
    EXPECT_LE(bv.bottom(), haut + 5 * 64 / 6.0 - b + 1e-6);
    EXPECT_LE(bh.bottom(), bv.top());
    EXPECT_EQ(g.opsOf(Kind::Polygon).size(), 6u);
}

TEST_F(DessinMCr, LongNumbersStayInTheirCells)
{
    // Numbering scheme 2 on a large crossword: a down number of three digits
    // (37 + 150) next to an across number of two (28, drawn left of centre).
    Services::NumerationMCr = 2;
    Services::NbMotsHoriz = 150;
    Services::ContenuCase(6, 7) = kBaseVert + 37;
    Services::ContenuCase(7, 7) = kBaseHoriz + 28;
    RecordingGraphics g = dessiner(ModeLettres{});
    const auto cent = etiquette(g, QStringLiteral(" 187 "), Services::kCouleurNumVertDefaut);
    const auto vingt = etiquette(g, QStringLiteral(" 28 "), Services::kCouleurNumHorizDefaut);
    ASSERT_TRUE(cent);
    ASSERT_TRUE(vingt);
    const QRectF b187 = verifpages::boiteTexte(*cent), b28 = verifpages::boiteTexte(*vingt);
    EXPECT_GE(b187.left(), 5 * 64 - 1e-6);
    EXPECT_LE(b187.right(), 6 * 64 + 1e-6);
    EXPECT_LT(cent->size, vingt->size);  // set smaller to fit
    EXPECT_GE(b28.left(), 6 * 64 - 1e-6);
    EXPECT_LE(vingt->size, Services::TailleLettresGrille);
    const QStringList d = verifpages::defauts(g);
    EXPECT_TRUE(d.isEmpty()) << d.join(QLatin1Char('\n')).toStdString();
}

TEST_F(DessinMCr, WithoutNumbersFirstLettersStillShow)
{
    Services::SansNumerosMoCr = true;
    ModeLettres premieres;
    premieres.premieres = true;
    RecordingGraphics g = dessiner(premieres);
    EXPECT_TRUE(g.opsOf(Kind::Polygon).empty());
    EXPECT_TRUE(etiquettes(g).empty());
    EXPECT_EQ(textesLettres(g).size(), 3);
}

TEST_F(DessinMCr, PrintedInBlackAndWhiteAThirdOfACellHigher)
{
    Services::ImpressionEnCours = true;
    Services::ImpressionNB = true;
    SetMarqueCache(3, 2, true);
    Services::NumCasesMoCr(3, 2) = 1;
    ModeLettres mots;
    mots.motsEntiers = true;
    Services::CoordMotsEntiers(1, 0) = kHorizontal;
    Services::CoordMotsEntiers(1, 1) = 2;
    Services::CoordMotsEntiers(1, 2) = 4;
    RecordingGraphics g(500, 400);
    DessinerMotCroise(500, 400, g, mots, ContexteDessin{1, false});
    Services::ImpressionEnCours = false;
    const double L = Services::LargeurCase;
    ASSERT_GT(L, 0);
    EXPECT_GT(Services::OffsetHa, 0);  // under the title band
    EXPECT_EQ(Services::OffsetGa, (500 - 11 * Services::LargeurCase) / 2);
    // Only the chosen word, no grey letters.
    EXPECT_EQ(textesLettres(g), (QStringList{"I", "R", "A", "I"}));
    EXPECT_TRUE(textesLettres(g, QColor(180, 180, 180)).isEmpty());
    for (const Op& op : g.opsOf(Kind::Polygon))
        EXPECT_EQ(op.color, QColor(Qt::black));
    int grises = 0;
    for (const Op& op : g.opsOf(Kind::FillRect)) {
        if (op.color == QColor(196, 196, 196)) {
            ++grises;
            EXPECT_NEAR(op.y, Services::OffsetHa + L - L / 3, 0.01);
        } else {
            EXPECT_EQ(op.color, QColor(Qt::white));
        }
    }
    EXPECT_EQ(grises, 1);
}

TEST_F(DessinMCr, ClipboardKeepsTheCallersGeometry)
{
    Services::LargeurCase = Services::HauteurCase = 20;
    Services::OffsetGa = Services::OffsetHa = 2;
    Services::TaillePoliceGrille = 13;
    Services::TailleLettresGrille = 13;
    RecordingGraphics g(300, 300);
    DessinerMotCroise(300, 300, g, toutes(), ContexteDessin{0, true});
    EXPECT_EQ(Services::LargeurCase, 20);
    bool carre = false;
    for (const Op& op : g.opsOf(Kind::Rect))
        carre |= op.x == 2 + 20 && op.y == 2 + 20 && op.w == 20;
    EXPECT_TRUE(carre);
    for (const Op& op : lettres(g))
        EXPECT_EQ(op.size, 13);
}

TEST_F(DessinMCr, LettersBeyondLatinOneAreDrawn)
{
    // The oe ligature and other letters from code 255 on are letter cells too.
    Services::ContenuCase(4, 2) = 0x153;
    EXPECT_TRUE(textesLettres(dessiner(toutes())).contains(QString(QChar(0x153))));
}

TEST(DessinMCrCompose, LabelsAndLettersOfComposedGrids)
{
    testsupport::resetSharedState();
    Services::PoliceGrille = kPolice;
    testmcr::remplirTable(testmcr::motsFrancais(60, 21));
    for (unsigned graine = 1; graine <= 6; ++graine) {
        Random rnd(graine);
        ParametresComposition p;
        ComposerGrilleMCr(Services::ListeMots(), Services::NbMotsEntree, rnd, p);
        const int H = Services::NbMotsHoriz, V = Services::NbMotsVert;
        int cellulesLettres = 0;
        for (int c = 1; c <= Services::NbCasesHoriz; ++c)
            for (int r = 1; r <= Services::NbCasesVert; ++r)
                cellulesLettres += estLettre(Services::ContenuCase(c, r));
        // The cells that begin a word, each once even when two words begin there.
        QSet<QPair<int, int>> debuts;
        for (int i = 1; i <= H; ++i)
            debuts.insert({Services::CoordMot(indexHoriz(i), 0), Services::CoordMot(indexHoriz(i), 1)});
        for (int i = 1; i <= V; ++i)
            debuts.insert({Services::CoordMot(indexVert(i), 0), Services::CoordMot(indexVert(i), 1)});
        for (int schema = 1; schema <= 3; ++schema) {
            Services::NumerationMCr = schema;
            for (int mode = 0; mode < 3; ++mode) {
                ModeLettres m;
                m.toutes = mode == 1;
                m.premieres = mode == 2;
                RecordingGraphics g(769, 718);
                DessinerMotCroise(769, 718, g, m, ContexteDessin{});
                QSet<QString> attendusH, attendusV, vusH, vusV;
                for (int i = 1; i <= H; ++i)
                    attendusH << TexteNumero(LibelleHoriz(i));
                for (int i = 1; i <= V; ++i)
                    attendusV << TexteNumero(LibelleVert(i, schema, H));
                for (const Op& op : etiquettes(g)) {
                    if (op.color == Services::CouleurNumHoriz)
                        vusH << op.text;
                    else if (op.color == Services::CouleurNumVert)
                        vusV << op.text;
                }
                EXPECT_EQ(vusH, attendusH) << graine << " " << schema;
                EXPECT_EQ(vusV, attendusV) << graine << " " << schema;
                const int n = static_cast<int>(lettres(g).size());
                EXPECT_EQ(n, mode == 0 ? 0 : mode == 1 ? cellulesLettres : static_cast<int>(debuts.size()))
                    << graine << " mode " << mode;
            }
        }
    }
}

// ---------------------------------------------------------------- the hidden word's cells on paper

namespace {
// The grid of DessinMCr and AMI across the first row, with the C of CHAT and
// CRI (cell (2, 2), a first letter), the A of CHAT (cell (4, 2)) and the A of
// AMI (cell (7, 1), in the row that paper draws a third of a cell higher) in
// the hidden word, drawn in cells of a given side on each surface.
class CasesCachees : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        testsupport::resetSharedState();
        Services::PoliceGrille = kPolice;
        testmcr::petiteGrille();
        PlacerMot(QStringLiteral("AMI"), QStringLiteral("ami"), 3, 7, 1, kHorizontal, true, 0);
        Services::QuelvineMoCr = QStringLiteral("caa");
        SetMarqueCache(2, 2, true);
        Services::NumCasesMoCr(2, 2) = 1;
        SetMarqueCache(4, 2, true);
        Services::NumCasesMoCr(4, 2) = 12;
        SetMarqueCache(7, 1, true);
        Services::NumCasesMoCr(7, 1) = 3;
    }
    void TearDown() override { Services::ImpressionEnCours = false; }

    int cote() const { return GetParam(); }
    // On a page: the grid alone in an area that gives it cells of that side.
    RecordingGraphics imprimer(const ModeLettres& mode)
    {
        const int w = 11 * cote() + 4;
        RecordingGraphics g(w, w + 60);
        Services::ImpressionEnCours = true;
        DessinerMotCroise(w, w, g, mode, ContexteDessin{});
        Services::ImpressionEnCours = false;
        EXPECT_EQ(Services::LargeurCase, cote());
        return g;
    }
    // The clipboard picture: the geometry computed by the caller, kept.
    RecordingGraphics copier(const ModeLettres& mode)
    {
        const int w = 11 * cote() + 4;
        RecordingGraphics g(w + 8, w + 8);
        Services::DimensionCases(w, w, g, false);
        EXPECT_EQ(Services::LargeurCase, cote());
        DessinerMotCroise(w + 8, w + 8, g, mode, ContexteDessin{0, true});
        return g;
    }
    // The cell (c, r) as drawn: on paper a third of a cell higher.
    QRectF rectCase(int c, int r, bool papier) const
    {
        const double L = Services::LargeurCase;
        return QRectF(Services::OffsetGa + (c - 1) * L, Services::OffsetHa + (r - 1) * L - (papier ? L / 3.0 : 0), L, L);
    }
    static std::optional<Op> texteDans(const RecordingGraphics& g, const QRectF& cellule, bool nombre)
    {
        for (const Op& op : g.opsOf(Kind::Text)) {
            const QRectF b = verifpages::boiteTexte(op);
            bool chiffres = !op.text.trimmed().isEmpty();
            for (const QChar ch : op.text.trimmed())
                chiffres = chiffres && ch.isDigit();
            if (!b.isEmpty() && cellule.contains(b.center()) && chiffres == nombre)
                return op;
        }
        return std::nullopt;
    }
    static ModeLettres mode(int n)
    {
        ModeLettres m;
        m.toutes = n == 1;
        m.premieres = n == 2;
        return m;
    }
};

// The ink of the digits per unit of their size.
double encreChiffres()
{
    RecordingGraphics m;
    m.setTextFont(kPolice);
    m.setTextSize(100);
    return m.inkBounds(QStringLiteral("0123456789")).height() / 100;
}
} // namespace

// On the puzzle page the number of a hidden word's letter fills the top part
// of its cell: at least 4.5 points wherever the grid letters reach 6, its ink
// 30 % of the cell's height at least (two thirds of its 45 % part), inside
// the cell's outline; a first letter shown in the same cell keeps clear of
// it, beside a number of one digit where that lets it be taller.
TEST_P(CasesCachees, PuzzlePageNumbersFillTheTopOfTheirCells)
{
    for (int m : {0, 2}) {
        SCOPED_TRACE(m);
        const RecordingGraphics g = imprimer(mode(m));
        const double L = cote(), T = Services::TailleLettresGrille;
        for (const auto& [c, r, texte] :
             {std::tuple{2, 2, " 1 "}, std::tuple{4, 2, " 12 "}, std::tuple{7, 1, " 3 "}}) {
            const QRectF cellule = rectCase(c, r, true);
            const auto numero = texteDans(g, cellule, true);
            ASSERT_TRUE(numero) << c;
            EXPECT_EQ(numero->text, QString::fromLatin1(texte));
            if (T >= 6) {
                EXPECT_GE(numero->size, 4.5) << "lettres de " << T;
            }
            const QRectF b = verifpages::boiteTexte(*numero);
            EXPECT_GE(numero->size * encreChiffres(), 0.3 * L - 1e-6) << numero->size;
            const double bord = Services::BordCase(L);
            EXPECT_GE(b.left(), cellule.left() + bord - 1e-6);
            EXPECT_LE(b.right(), cellule.right() - bord + 1e-6);
            EXPECT_GE(b.top(), cellule.top() + bord - 1e-6);
            EXPECT_LE(b.bottom(), cellule.bottom() - bord + 1e-6);
            // Below the title's band, into which the first row rises.
            EXPECT_GE(b.top(), Services::OffsetHa - 1e-6) << c;
            // "Premières": the first letters of the hidden word show in their
            // cells, clear of the number and inside the outline.
            const auto lettre = texteDans(g, cellule, false);
            EXPECT_EQ(lettre.has_value(), m == 2 && c != 4) << c;
            if (lettre) {
                const QRectF bl = verifpages::boiteTexte(*lettre);
                EXPECT_FALSE(bl.intersects(b)) << c;
                EXPECT_GE(bl.left(), cellule.left() + bord - 1e-6) << c;
                EXPECT_LE(bl.right(), cellule.right() - bord + 1e-6) << c;
                EXPECT_LE(bl.bottom(), cellule.bottom() - bord + 1e-6) << c;
                // Where the room below the number is too low for the letter at
                // the grid's size, the letter (C beside 1, A beside 3) rises
                // beside the number of one digit, taller than that room.
                RecordingGraphics m;
                m.setTextFont(kPolice);
                m.setTextSize(T);
                const double pleine = m.inkBounds(lettre->text).height();
                const double dessous = cellule.bottom() - Services::MargeLettre(L) - b.bottom();
                if (pleine > dessous) {
                    EXPECT_GT(bl.height(), dessous + 0.05) << c << " : " << lettre->size << " pt";
                }
            }
        }
        const QStringList d = verifpages::defauts(g);
        EXPECT_TRUE(d.isEmpty()) << d.join(QLatin1Char('\n')).toStdString();
    }
}

// On the answer page and in the clipboard picture of every letter, a letter
// of the hidden word is as large as the grid's other letters and sits where
// they sit in their cells; a number kept in its cell is as readable as on the
// puzzle page and runs into nothing.
TEST_P(CasesCachees, AnswerLettersAsLargeAsTheOthers)
{
    for (bool pressePapier : {false, true}) {
        SCOPED_TRACE(pressePapier ? "presse-papiers" : "page");
        const RecordingGraphics g = pressePapier ? copier(mode(1)) : imprimer(mode(1));
        const bool papier = !pressePapier;
        const double T = Services::TailleLettresGrille;
        // H (3, 2) is a letter of no hidden word in the same row.
        const auto h = texteDans(g, rectCase(3, 2, papier), false);
        ASSERT_TRUE(h);
        EXPECT_EQ(h->size, T);
        for (const auto& [c, r] : {std::pair{2, 2}, std::pair{4, 2}, std::pair{7, 1}}) {
            const auto lettre = texteDans(g, rectCase(c, r, papier), false);
            ASSERT_TRUE(lettre) << c;
            EXPECT_EQ(lettre->size, T) << c;
            EXPECT_NEAR(lettre->y - rectCase(c, r, papier).top(), h->y - rectCase(3, 2, papier).top(), 1e-6) << c;
            const auto numero = texteDans(g, rectCase(c, r, papier), true);
            if (numero) {
                EXPECT_GE(numero->size, T >= 6 ? 4.5 : 0.25) << c;
            }
        }
        const QStringList d = verifpages::defauts(g);
        EXPECT_TRUE(d.isEmpty()) << d.join(QLatin1Char('\n')).toStdString();
    }
}

// On screen the hidden word's cells keep their drawing: the number in the
// top part of the cell, the letter below it, smaller than the others.
TEST_P(CasesCachees, ScreenKeepsNumberAboveASmallerLetter)
{
    const int w = 11 * cote() + 4;
    RecordingGraphics g(w, w);
    DessinerMotCroise(w, w, g, mode(1), ContexteDessin{});
    ASSERT_EQ(Services::LargeurCase, cote());
    const QRectF cellule = rectCase(4, 2, false);
    const auto numero = texteDans(g, cellule, true);
    const auto lettre = texteDans(g, cellule, false);
    ASSERT_TRUE(numero && lettre);
    const double bord = Services::BordCase(cote());
    const QRectF bn = verifpages::boiteTexte(*numero), bl = verifpages::boiteTexte(*lettre);
    EXPECT_GE(bn.top(), cellule.top() + bord - 1e-6);
    EXPECT_LE(bn.bottom(), cellule.top() + 0.45 * cote() + 1e-6);
    EXPECT_GE(bl.top(), cellule.top() + 0.45 * cote() - 1e-6);
    EXPECT_LT(lettre->size, Services::TailleLettresGrille);
}

INSTANTIATE_TEST_SUITE_P(Cotes, CasesCachees, ::testing::Values(8, 9, 11, 14, 20, 32, 48),
                         [](const ::testing::TestParamInfo<int>& i) { return "cote" + std::to_string(i.param); });

// ---------------------------------------------------------------- two labels in a cell on paper

namespace {
struct DeuxEtiquettes {
    int cote;
    int horiz, vert;  // the across number and the down word's index
    int numeration;
};

class EtiquettesDoubles : public ::testing::TestWithParam<DeuxEtiquettes> {
protected:
    void SetUp() override
    {
        testsupport::resetSharedState();
        Services::PoliceGrille = kPolice;
        testmcr::petiteGrille();
        Services::NbMotsHoriz = 150;
    }
    void TearDown() override { Services::ImpressionEnCours = false; }
};
} // namespace

// On paper a cell that starts an across and a down word shows its two labels
// one above the other at 4.5 points at least in cells of 10 points and more
// (12 with a down number of three digits), inside the cell, apart, and clear
// of both arrows; the drawing reports the smallest label it drew.
TEST_P(EtiquettesDoubles, BothLabelsReadableInsideTheirCell)
{
    const DeuxEtiquettes k = GetParam();
    Services::NumerationMCr = k.numeration;
    Services::ContenuCase(7, 7) = codeCombine(k.horiz, k.vert);
    const int w = 11 * k.cote + 4;
    RecordingGraphics g(w, w + 60);
    Services::ImpressionEnCours = true;
    const double plusPetite = DessinerMotCroise(w, w, g, ModeLettres{}, ContexteDessin{});
    Services::ImpressionEnCours = false;
    ASSERT_EQ(Services::LargeurCase, k.cote);
    const double L = k.cote;
    const QRectF cellule(Services::OffsetGa + 6 * L, Services::OffsetHa + 6 * L - L / 3, L, L);
    const auto h = etiquette(g, TexteNumero(LibelleHoriz(k.horiz)), Services::kCouleurNumHorizDefaut);
    const auto v = etiquette(g, TexteNumero(LibelleVert(k.vert, k.numeration, 150)), Services::kCouleurNumVertDefaut);
    ASSERT_TRUE(h && v);
    const double exigee = LibelleVert(k.vert, k.numeration, 150).size() >= 3 ? 12 : 10;
    if (L >= exigee) {
        EXPECT_GE(h->size, 4.5);
        EXPECT_GE(v->size, 4.5);
    }
    const QRectF bh = verifpages::boiteTexte(*h), bv = verifpages::boiteTexte(*v);
    // Half a point from the cell's edges at least.
    const double b = std::min(Services::BordNumero(L), 0.5);
    for (const QRectF& r : {bh, bv}) {
        EXPECT_GE(r.left(), cellule.left() + b - 1e-6);
        EXPECT_LE(r.right(), cellule.right() - b + 1e-6);
        EXPECT_GE(r.top(), cellule.top() + b - 1e-6);
        EXPECT_LE(r.bottom(), cellule.bottom() - b + 1e-6);
    }
    EXPECT_LE(bh.bottom(), bv.top());
    int fleches = 0;
    for (const Op& op : g.opsOf(Kind::Polygon)) {
        if (!cellule.contains(op.polygon.boundingRect().center()))
            continue;
        ++fleches;
        EXPECT_FALSE(op.polygon.intersects(QPolygonF(bh))) << h->size;
        EXPECT_FALSE(op.polygon.intersects(QPolygonF(bv))) << v->size;
    }
    EXPECT_EQ(fleches, 2);
    // The smallest of every label of the grid, these two included.
    double attendue = std::numeric_limits<double>::infinity();
    for (const Op& op : etiquettes(g))
        attendue = std::min(attendue, op.size);
    EXPECT_DOUBLE_EQ(plusPetite, attendue);
    EXPECT_LE(plusPetite, std::min(h->size, v->size));
    const QStringList d = verifpages::defauts(g);
    EXPECT_TRUE(d.isEmpty()) << d.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cotes, EtiquettesDoubles,
                         ::testing::Values(DeuxEtiquettes{10, 21, 3, 1}, DeuxEtiquettes{10, 4, 6, 3},
                                           DeuxEtiquettes{10, 28, 37, 2}, DeuxEtiquettes{11, 21, 12, 1},
                                           DeuxEtiquettes{12, 28, 37, 2}, DeuxEtiquettes{14, 21, 3, 1},
                                           DeuxEtiquettes{20, 99, 27, 3}, DeuxEtiquettes{32, 28, 37, 2}),
                         [](const ::testing::TestParamInfo<DeuxEtiquettes>& i) {
                             return "cote" + std::to_string(i.param.cote) + "_" + std::to_string(i.param.horiz) +
                                    "_" + std::to_string(i.param.vert) + "_n" + std::to_string(i.param.numeration);
                         });
