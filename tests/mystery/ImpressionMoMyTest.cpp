#include <gtest/gtest.h>
#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSet>
#include "entry/FormesLettres.h"
#include "mystery/GrilleMotMystere.h"
#include "mystery/ImpressionMoMy.h"
#include "mystery/MoMyTestSupport.h"
#include "mystery/TexteMotMystere.h"
#include "platform/Graphics.h"

using namespace MoMy;
using momytest::S;
using Kind = RecordingGraphics::Kind;

namespace {
class Impression : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::resetSharedState();
        Services::PoliceGrille = QStringLiteral("DejaVu Sans");
        Services::PoliceTexte = QStringLiteral("DejaVu Sans");
        Services::ColonneDefinitions = 3;
        // Row 1 crosses with "abcdefg", rows 2 and 3 are lone letters W, row 4 "wax".
        momytest::remplirTable({S(u"abcdefg --> les premières lettres"), S(u"axe --> outil")});
        Services::MotMystere = S(u"cwwx");
        Random rnd(3);
        ComposerGrilleMoMy(travail, rnd);
    }

    // The texts drawn at or below a height.
    static QStringList textesSous(const RecordingGraphics& g, double y0)
    {
        QStringList out;
        for (const auto& op : g.opsOf(Kind::Text))
            if (op.y >= y0)
                out << op.text;
        return out;
    }

    TravailMoMy travail;
};
} // namespace

TEST(ColonnesDefinitions, Arithmetic)
{
    // The worked example: 11 clues, 300 high, text 15 high.
    ColonnesDefinitions c = CalculerColonnes(11, 523, 300, 15, 0);
    EXPECT_EQ(c.lignes, 20);
    EXPECT_EQ(c.colonnes, 2);  // one column becomes two
    EXPECT_EQ(c.rangs, 6);
    EXPECT_EQ(c.pas, 50);
    EXPECT_EQ(c.largeur, std::floor((523 - 36) / 2.0));
    // More clues than lines: as many columns as needed.
    c = CalculerColonnes(30, 523, 100, 15.7, 0);
    EXPECT_EQ(c.lignes, 6);
    EXPECT_EQ(c.colonnes, 5);
    // A fixed count is kept, one column included.
    c = CalculerColonnes(11, 523, 300, 15, 1);
    EXPECT_EQ(c.colonnes, 1);
    EXPECT_EQ(c.largeur, 523 - 36);
    EXPECT_EQ(c.rangs, 11);
    // Guarded: nothing to print, no text height, no room.
    EXPECT_EQ(CalculerColonnes(0, 523, 300, 15, 0).colonnes, 0);
    EXPECT_EQ(CalculerColonnes(0, 523, 300, 15, 3).colonnes, 0);
    EXPECT_EQ(CalculerColonnes(5, 523, 300, 0.5, 0).colonnes, 0);
    c = CalculerColonnes(4, 523, 3, 15, 0);
    EXPECT_EQ(c.lignes, 1);
    EXPECT_EQ(c.colonnes, 4);
    EXPECT_EQ(c.pas, 3);
    EXPECT_EQ(CalculerColonnes(4, 523, 300, 15, -2).colonnes, 0);
}

TEST_F(Impression, NumberedCluesWithLoneLetters)
{
    ASSERT_EQ(Services::MotRetenu(4), S(u"axe"));
    RecordingGraphics g(523, 770);
    Services::HauteurImprimee = 400;
    ImprimerDefinitions(523, 370, g);
    EXPECT_EQ(g.texts(), (QStringList{S(u"1) les premières lettres "), S(u"2) W"), S(u"3) W"), S(u"4) outil ")}));
    const auto ops = g.opsOf(Kind::Text);
    // Two columns of two slots; baselines one pitch apart.
    g.setTextFont(Services::PoliceTexte);
    g.setTextSize(12);
    const double t = g.textHeight();
    const ColonnesDefinitions c = CalculerColonnes(4, 523, 370, t, 0);
    EXPECT_EQ(ops[0].x, 36);
    EXPECT_EQ(ops[0].y, static_cast<int>(t + 400));
    EXPECT_EQ(ops[1].y, ops[0].y + static_cast<int>(c.pas));
    EXPECT_EQ(ops[2].x, 36 + static_cast<int>(c.largeur));
    EXPECT_EQ(ops[2].y, ops[0].y);
    EXPECT_EQ(ops[0].font, Services::PoliceTexte);
    EXPECT_EQ(ops[0].size, 12);

    // The anagram columns print instead of the clue.
    g.clear();
    Services::ColonneDefinitions = 8;
    ImprimerDefinitions(523, 370, g);
    EXPECT_EQ(g.texts().value(0), S(u"1) abcdefg "));
    EXPECT_EQ(g.texts().value(3), S(u"4) aex "));
}

TEST_F(Impression, UnnumberedCluesFollowTheShuffledOrder)
{
    Services::SansNumerosMoMy = true;
    // Five rows would leave the last slot empty; four fill two columns of two.
    RecordingGraphics g(523, 770);
    ImprimerDefinitions(523, 370, g);
    QStringList attendu;
    for (int i = 0; i <= Services::MotRetenuHasard.ubound(); ++i)
        attendu << TexteDefinition(Services::MotRetenuHasard(i), false, RangRetenu);
    EXPECT_EQ(g.texts(), attendu);
    EXPECT_TRUE(attendu.contains(S(u"outil ")));
    EXPECT_TRUE(attendu.contains(S(u"W")));

    // Odd count: the second column has one clue fewer.
    Services::MotMystere = S(u"cwx");
    Random rnd(5);
    ComposerGrilleMoMy(travail, rnd);
    g.clear();
    ImprimerDefinitions(523, 370, g);
    const auto ops = g.opsOf(Kind::Text);
    ASSERT_EQ(ops.size(), 3u);
    EXPECT_EQ(ops[0].x, ops[1].x);
    EXPECT_NE(ops[2].x, ops[0].x);
}

TEST_F(Impression, WrappedCluesPushTheNextOneDown)
{
    Services::ListeMots().setCell(0, 3, QString(60, QChar(u'm')).replace(QChar(u'm'), QStringLiteral("mot ")));
    Services::TronquerLigne = false;
    Services::NbColonnesAImprimer = 4;
    RecordingGraphics g(523, 770);
    ImprimerDefinitions(523, 370, g);
    const auto ops = g.opsOf(Kind::Text);
    // Column 1 holds clue 1, wrapped on several lines; nothing else in it.
    int lignesClue1 = 0;
    for (const auto& op : ops)
        if (op.x == 36)
            ++lignesClue1;
    EXPECT_GT(lignesClue1, 2);
    // Condensed: one line per clue.
    Services::TronquerLigne = true;
    g.clear();
    ImprimerDefinitions(523, 370, g);
    EXPECT_EQ(g.opsOf(Kind::Text).size(), 4u);
}

TEST_F(Impression, PuzzleAndAnswerPages)
{
    Services::TitreMoMy = S(u"Mon titre");
    Services::ImpressionReponses = true;
    RecordingGraphics g(523, 770);
    ImprimerPagesMoMy(g);
    EXPECT_FALSE(Services::ImpressionEnCours);
    const auto& ops = g.ops();
    const auto saut = std::find_if(ops.begin(), ops.end(), [](const auto& op) { return op.kind == Kind::PageBreak; });
    ASSERT_NE(saut, ops.end());
    EXPECT_EQ(g.opsOf(Kind::PageBreak).size(), 1u);
    QStringList page1, page2;
    for (auto it = ops.begin(); it != ops.end(); ++it)
        if (it->kind == Kind::Text)
            (it < saut ? page1 : page2) << it->text;
    EXPECT_EQ(page1.first(), S(u"Mon titre "));
    EXPECT_EQ(page2.first(), S(u"Mon titre "));
    // Puzzle page: no letter in the grid, the word as blanks.
    EXPECT_TRUE(page1.contains(S(u"_ _ _ _  ")));  // the blanks and one space
    EXPECT_FALSE(page1.contains(S(u"A")));
    // Answer page: every letter, the word in clear.
    EXPECT_TRUE(page2.contains(S(u"cwwx ")));
    EXPECT_TRUE(page2.contains(S(u"G")));
    // The same clues in the same order on both pages.
    EXPECT_EQ(page1.mid(page1.size() - 4), page2.mid(page2.size() - 4));
    EXPECT_EQ(page1.last(), S(u"4) outil "));

    // Without answers, one page; first letters on request.
    g.clear();
    Services::ImpressionReponses = false;
    Services::Impression1ereLettre = true;
    ImprimerPagesMoMy(g);
    EXPECT_TRUE(g.opsOf(Kind::PageBreak).empty());
    EXPECT_TRUE(g.texts().contains(S(u"A")));
    EXPECT_FALSE(g.texts().contains(S(u"B")));
}

TEST_F(Impression, MysteryWordLineAdvancesThePrintedHeight)
{
    RecordingGraphics g(523, 770);
    Services::HauteurImprimee = 300;
    AfficherTiretsMoMy(true, g);
    g.setTextFont(Services::PoliceGrille);
    g.setTextSize(14);
    const double t = g.textHeight();
    ASSERT_EQ(g.opsOf(Kind::Text).size(), 1u);
    const auto op = g.opsOf(Kind::Text)[0];
    EXPECT_EQ(op.text, S(u"_ _ _ _  "));
    EXPECT_EQ(op.y, static_cast<int>(1.5 * t + 300));
    EXPECT_EQ(op.x, static_cast<int>((523 - g.stringWidth(op.text)) * 0.5));
    EXPECT_EQ(Services::HauteurImprimee, static_cast<int>(2 * t + 300));
}

TEST_F(Impression, ClueTextForTheClipboard)
{
    auto definition = [](int i) {
        return Services::MotRetenu(i).size() > 1
                   ? Services::ListeMots().cell(Services::MotRetenuIndex(i), Services::kColDefinition)
                   : Services::MotRetenu(i);
    };
    Random rnd(1);
    EXPECT_EQ(TexteIndicesMoMy(definition, rnd),
              S(u"_ _ _ _ \n\n1) les premières lettres\n2) W\n3) W\n4) outil\n"));

    // Unnumbered: lone letters left out, a new order at each copy.
    Services::SansNumerosMoMy = true;
    QSet<QString> ordres;
    for (std::uint64_t s = 1; s <= 20; ++s) {
        Random r(s);
        const QString texte = TexteIndicesMoMy(definition, r);
        EXPECT_TRUE(texte.startsWith(S(u"_ _ _ _ \n\n")));
        EXPECT_FALSE(texte.contains(S(u"W\n")));
        EXPECT_EQ(texte.count(QLatin1Char('\n')), 4);
        ordres.insert(texte);
    }
    EXPECT_EQ(ordres.size(), 2);

    // No rows: the blanks line and the empty line only.
    Services::NbMotsRetenus = 0;
    EXPECT_EQ(TexteIndicesMoMy(definition, rnd), S(u"_ _ _ _ \n\n"));
}

// The answer page of ζῷον composed from a list that holds it in capitals
// (ΖΩΙΟΝ, as the grid writes it) and without its subscript (ζωον): neither
// twin's clue is printed, on either page, in any letter form; the other
// words that share its letters are. The pages are written to a PDF of the
// test output folder, and its answer page to a picture, to be looked at.
TEST_F(Impression, TheMysteryWordAsTheGridWritesItIsNotPrintedAcrossIt)
{
    Services::TitreMoMy = S(u"Le mot mystère");
    Services::ImpressionReponses = true;
    momytest::remplirTable({S(u"ΖΩΙΟΝ --> jumeau en capitales"), S(u"ζωον --> jumeau sans iota"),
                            S(u"ζῴδιον --> Petit animal"), S(u"ζῷα --> Des animaux"), S(u"ζωή --> La vie"),
                            S(u"νόος --> L'esprit"), S(u"ὄνομα --> Le nom")});
    for (int forme = 0; forme <= 2; ++forme) {
        SCOPED_TRACE(forme);
        Services::TypeAccents = forme;
        Services::NumColonne = forme == 0 ? 2 : (forme == 1 ? 4 : 5);
        Services::MotMystere = S(u"ζῷον");
        for (std::uint64_t graine = 1; graine <= 20; ++graine) {
            Random rnd(graine);
            ComposerGrilleMoMy(travail, rnd);
            RecordingGraphics g(523, 770);
            ImprimerPagesMoMy(g);
            const QString textes = g.texts().join(QLatin1Char('|'));
            EXPECT_FALSE(textes.contains(S(u"jumeau"))) << graine << ": " << textes.toStdString();
            EXPECT_TRUE(textes.contains(S(u"Petit animal")) || textes.contains(S(u"Des animaux")) ||
                        textes.contains(S(u"La vie")));
        }
    }

    // One of them on paper, in capitals keeping their accents.
    Services::TypeAccents = 1;
    Services::NumColonne = 4;
    Random rnd(3);
    ComposerGrilleMoMy(travail, rnd);
    const QString pdf = testsupport::outputPath(QStringLiteral("momy-iota-souscrit.pdf"));
    QFile::remove(pdf);
    {
        QPdfWriter ecrivain(pdf);
        ecrivain.setResolution(72);
        ecrivain.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(36, 36, 36, 36),
                                           QPageLayout::Point));
        QPainter peintre(&ecrivain);
        const QRect zone = ecrivain.pageLayout().paintRectPixels(72);
        PainterGraphics g(&peintre, zone.width(), zone.height(), [&ecrivain] { ecrivain.newPage(); });
        ImprimerPagesMoMy(g);
    }
    ASSERT_TRUE(QFile::exists(pdf));
    const QString texte = testsupport::texteDuPdf(pdf);
    EXPECT_FALSE(texte.contains(S(u"jumeau")));
    EXPECT_TRUE(texte.contains(S(u"ζῷον")));
    testsupport::imagesDuPdf(pdf, QStringLiteral("momy-iota-souscrit-page"),
                             {QStringLiteral("-r"), QStringLiteral("90")});
}
