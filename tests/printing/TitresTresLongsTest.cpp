// A title far longer than the page is wide, on each kind of page: set at the
// smallest size and wrapped onto several lines, the whole of it printed, and
// the grid or the rows pushed below it.
#include <gtest/gtest.h>
#include <functional>
#include "anagrams/PagesAnagrammes.h"
#include "app/Services.h"
#include "crossword/ImpressionMCr.h"
#include "crossword/OutilsMCr.h"
#include "mystery/GrilleMotMystere.h"
#include "mystery/ImpressionMoMy.h"
#include "mystery/MoMyTestSupport.h"
#include "platform/Graphics.h"
#include "printing/TextePage.h"
#include "printing/VerificationPages.h"
#include "quelvine/DessinGrille.h"
#include "quelvine/DessinPage.h"
#include "quelvine/DessinServices.h"
#include "support/TestSupport.h"

using namespace Services;
using Kind = RecordingGraphics::Kind;

namespace {

const QString kPolice = QStringLiteral("DejaVu Sans");

// Twenty-eight characters forty times over, 1119 once the last space is trimmed. Single spaces
// inside and none at the ends, so the text is already in the form simplified() gives, and the
// read-back can be compared with it directly.
QString titre() { return QStringLiteral("Un titre vraiment très long ").repeated(40).trimmed(); }

struct Cas {
    const char* nom;
    std::function<void(Graphics&)> imprimer;  // sets its state, prints one page set
};
// GoogleTest finds this by argument-dependent lookup and shows the case's name in messages;
// without it the struct would be printed as raw bytes.
void PrintTo(const Cas& c, std::ostream* os) { *os << c.nom; }

void quelvine(Graphics& g)
{
    NbCasesHoriz = 12;
    NbCasesVert = 12;
    DessinServices::InitialiserTableau();
    // Letters run from 'C' at (1, 1), 'A' + 2, to 'Y' at (12, 12), 'A' + 24, so each cell holds a
    // capital.
    for (int r = 1; r <= 12; ++r)
        for (int c = 1; c <= 12; ++c)
            ContenuCase(c, r) = 'A' + (r + c) % 26;
    QVector<QStringList> table;
    for (int i = 0; i < 20; ++i) {
        QStringList r(9);
        r[0] = QStringLiteral("mot%1").arg(i);
        r[3] = QStringLiteral("indice %1").arg(i);
        table << r;
    }
    ListeMots().setAllRows(table);
    NbMotsRetenus = 20;
    // Values 0 and 2 stay three apart on the same value 1, within the 12 by 12 grid: n = 7 gives
    // 8, 8, 11, 8, and n = 8 starts again at 1.
    for (int n = 1; n <= 20; ++n) {
        CoordMot(n, 0) = 1 + n % 8;
        CoordMot(n, 1) = 1 + n % 12;
        CoordMot(n, 2) = 4 + n % 8;
        CoordMot(n, 3) = 1 + n % 12;
    }
    ColonneDefinitions = 3;
    TitreQuvi = titre();
    Quelvine = QStringLiteral("abc");
    AnnonceQuVi = QStringLiteral("Quelvine : ");
    QVector<int> lignes;
    for (int i = 0; i < 20; ++i)
        lignes << i;
    DessinGrilleQuelvine dessin;
    DessinPage::ImprimerPages(g, DessinPage::EntreesImprimees(lignes), [&](int w, int h, Graphics& s, bool l, bool m) {
        dessin.DessinerGrilleAvecLettres(w, h, s, l, m);
    });
}

void motsCroises(Graphics& g)
{
    testmcr::grilleVide(11, 11);
    // Both words start at 2, 2, one across and one down, so they share their C.
    MotsCroises::PlacerMot(QStringLiteral("CHAT"), QStringLiteral("chat"), 4, 2, 2, MotsCroises::kHorizontal, true, 0);
    MotsCroises::PlacerMot(QStringLiteral("CRI"), QStringLiteral("cri"), 3, 2, 2, MotsCroises::kVertical, true, 0);
    TitreMoCr = titre();
    TitreColMcrH = QStringLiteral("Horizontalement");
    TitreColMcrV = QStringLiteral("Verticalement");
    QuelvineMoCr = QStringLiteral("abc");
    MotsCroises::ModeLettres premieres;
    premieres.premieres = true;
    MotsCroises::ImprimerPagesMCr(g, premieres, 0, [](bool h, int n) {
        return QStringLiteral("%1 %2").arg(h ? QStringLiteral("animal") : QStringLiteral("cri")).arg(n);
    });
}

void motMystere(Graphics& g)
{
    momytest::remplirTable(momytest::motsCourants());
    MotMystere = QStringLiteral("jardin");
    MoMy::TravailMoMy travail;
    Random rnd(2);
    MoMy::ComposerGrilleMoMy(travail, rnd);
    TitreMoMy = titre();
    Impression1ereLettre = true;
    MoMy::ImprimerPagesMoMy(g);
}

void anagrammes(Graphics& g)
{
    Anagrammes::ParametresPages p;
    p.titre = titre();
    p.police = kPolice;
    p.vraiesDefinitions = true;
    // Taken from the shared setting, which SetUp has already turned on; the other page options are
    // passed directly in p.
    p.reponses = ImpressionReponses;
    Anagrammes::dessinerPages(g, {{QStringLiteral("tahc"), QStringLiteral("_ _ _ _ "), QStringLiteral("animal"),
                                   QStringLiteral("chat")}},
                              p);
}

class TitresTresLongs : public ::testing::TestWithParam<Cas> {
protected:
    void SetUp() override
    {
        // Reset first, so that the fonts and the answers setting below are not wiped by it.
        testsupport::resetSharedState();
        PoliceGrille = kPolice;
        PoliceTexte = kPolice;
        ImpressionReponses = true;
    }
    // The quelvine case fills this shared table; emptying it keeps its twenty rows from later
    // tests.
    void TearDown() override { ListeMots().deleteAllRows(); }
};

TEST_P(TitresTresLongs, WrappedAtTheSmallestSizeAndEverythingElseBelow)
{
    RecordingGraphics g(523, 770);
    GetParam().imprimer(g);
    EXPECT_FALSE(ImpressionEnCours);
    const QStringList d = verifpages::defauts(g);
    EXPECT_TRUE(d.isEmpty()) << d.join(QLatin1Char('\n')).toStdString();

    // Page by page: the title's lines come first, at the smallest size; put
    // together they give the whole title back.
    int page = 1;
    // True until the first drawing that is not smallest-size text. After that, small text further
    // down the page counts as the rest, not as title.
    bool enTete = true;
    QString lu;
    // Starting values for a running maximum and a running minimum, put back at each page break.
    double basTitre = 0, hautReste = 1e9;
    // Runs at each page break and once more after the loop, since no break follows the last page.
    auto finDePage = [&] {
        EXPECT_EQ(lu.simplified().toStdString(), titre().toStdString()) << "page " << page;
        EXPECT_GT(hautReste, basTitre) << "page " << page;
    };
    for (const auto& op : g.ops()) {
        if (op.kind == Kind::PageBreak) {
            finDePage();
            ++page;
            enTete = true;
            lu.clear();
            basTitre = 0;
            hautReste = 1e9;
            continue;
        }
        if (enTete && op.kind == Kind::Text && op.size == TextePage::kTailleMinimale) {
            // Each line gets a space in case the wrapping dropped the one it broke at;
            // simplified() later merges doubles and removes the last.
            lu += op.text + QLatin1Char(' ');
            basTitre = std::max(basTitre, verifpages::boiteTexte(op).bottom());
            continue;
        }
        enTete = false;
        // The grid's cells and shadows, the lines and the other texts, below the title.
        if (op.kind == Kind::Text) {
            // A blank text has an empty box whose top is 0; counted, it would seem to lie above
            // the title.
            const QRectF b = verifpages::boiteTexte(op);
            if (!b.isEmpty())
                hautReste = std::min(hautReste, b.top());
        } else if (op.kind == Kind::Rect || op.kind == Kind::Line) {
            // A line keeps its end point in w and h, so its higher end is the smaller of y and h:
            // from 300 up to 120 gives 120. A rectangle's h is a height, so only y counts.
            hautReste = std::min(hautReste, std::min(op.y, op.kind == Kind::Line ? op.h : op.y));
        }
    }
    finDePage();
    // Exactly one page break, and finDePage has required the whole title on both pages.
    EXPECT_EQ(page, 2);
}

// The generator makes nom part of the test's name, so each must be unique and hold only plain
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(QuatreSortes, TitresTresLongs,
                         ::testing::Values(Cas{"Quelvine", quelvine}, Cas{"MotsCroises", motsCroises},
                                           Cas{"MotMystere", motMystere}, Cas{"Anagrammes", anagrammes}),
                         [](const ::testing::TestParamInfo<Cas>& i) { return std::string(i.param.nom); });

} // namespace
