// The four kinds of printed pages with the longest contents the windows
// accept: 400 words, 150 clues each way, long clues, titles and headings of
// 200 characters. Drawn on the recording surface, no two texts overlap and
// everything lies inside the printable area, and no entry is left out; each
// case is also printed once to a PDF, whose pages are kept as pictures.
#include <gtest/gtest.h>
#include <QFile>
#include <QRegularExpression>
#include <cmath>
#include <functional>
#include <map>
#include "app/Services.h"
#include "entry/FormesLettres.h"
#include "printing/ui/PagesImprimees.h"

using namespace Services;
using namespace pagesimprimees;

namespace {

const QString kPolice = QStringLiteral("DejaVu Sans");

QString titreLong() { return phraseCoupee(QStringLiteral("Titre"), 200); }

// One kind of page with its contents: the set-up of the shared state, the
// drawing of every page on a surface, and what the pages must hold.
struct Cas {
    const char* nom;
    std::function<void()> preparer;
    std::function<void(Graphics&)> dessiner;
    // The markers that each must appear on the pages exactly `fois` times.
    std::function<QStringList()> marqueurs;
    int fois = 2;
};

// ---------------------------------------------------------------- Quelvine

void preparerQuelvine(bool tronquer)
{
    PoliceGrille = kPolice;
    PoliceTexte = kPolice;
    grilleQuelvinePleine(QStringLiteral("QUELVINEPORTECHATARBREWXYZ"));
    // 400 words in the table, 300 retained (the capacity), each with a long clue.
    tableMotsAvecDefinitions(400, phrase);
    NbMotsRetenus = 300;
    for (int n = 1; n <= 300; ++n) {
        const int c = 1 + (n % 26), r = 1 + (n % 30);
        CoordMot(n, 0) = c;
        CoordMot(n, 1) = r;
        CoordMot(n, 2) = c + 4;
        CoordMot(n, 3) = r;
    }
    Quelvine = QStringLiteral("abracadabrantesquement");
    QuelvineMaj = Quelvine.toUpper();
    for (int a = 1; a <= Quelvine.size(); ++a) {
        CoordQuelvine(a, 0) = a;
        CoordQuelvine(a, 1) = 30;
    }
    TitreQuvi = titreLong();
    AnnonceQuVi = phraseCoupee(QStringLiteral("Annonce"), 200);
    ColonneDefinitions = 3;
    ImpressionReponses = true;
    TronquerLigne = tronquer;
}

QStringList marqueursQuelvine()
{
    QStringList m;
    for (int i = 0; i < 300; ++i)
        m << QStringLiteral("M%1 ").arg(i);
    return m;
}

// ---------------------------------------------------------------- crossword

void preparerMotsCroises(bool tronquer, int numerotation)
{
    PoliceGrille = kPolice;
    PoliceTexte = kPolice;
    composerMotsCroises();
    // The most clues the document holds, each way.
    NbMotsHoriz = 150;
    NbMotsVert = 150;
    NumerationMCr = numerotation;
    TitreMoCr = titreLong();
    TitreColMcrH = phraseCoupee(QStringLiteral("Horizontalement"), 200);
    TitreColMcrV = phraseCoupee(QStringLiteral("Verticalement"), 200);
    QuelvineMoCr = QStringLiteral("motcacheseizelet");
    ImpressionReponses = true;
    TronquerLigne = tronquer;
}

// Clues of whole words.
void dessinerMotsCroises(Graphics& g) { pagesimprimees::dessinerMotsCroises(g, phrase); }

QStringList marqueursMotsCroises()
{
    QStringList m;
    for (int n = 1; n <= 150; ++n)
        m << QStringLiteral(") H%1 ").arg(n) << QStringLiteral(") V%1 ").arg(n);
    return m;
}

// ---------------------------------------------------------------- mystery word

void preparerMotMystere()
{
    PoliceGrille = kPolice;
    PoliceTexte = kPolice;
    composerMotMystere(phrase);
    TitreMoMy = titreLong();
    ColonneDefinitions = 3;
    ImpressionReponses = true;
    Impression1ereLettre = true;
    TronquerLigne = false;
}

QStringList marqueursMotMystere()
{
    QStringList m;
    for (int k = 1; k <= NbMotsRetenus; ++k)
        if (MotRetenu(k).size() > 1)
            m << QStringLiteral(") D%1 ").arg(MotRetenuIndex(k));
    return m;
}

// ---------------------------------------------------------------- anagrams

QVector<QStringList> lignesAnagrammes()
{
    QVector<QStringList> l;
    for (int i = 0; i < 400; ++i) {
        const QString mot = QStringLiteral("w%1anticonstitutionnellementencore").arg(i, 3, 10, QLatin1Char('0'));
        QString anagramme = mot;
        std::reverse(anagramme.begin(), anagramme.end());
        anagramme = QStringLiteral("Z%1_").arg(i, 3, 10, QLatin1Char('0')) + anagramme;
        l.push_back({anagramme, MettreEnTirets(mot), phrase(QStringLiteral("d%1").arg(i), 120), mot});
    }
    return l;
}

void preparerAnagrammes()
{
    PoliceGrille = kPolice;
    TitreAnag = titreLong();
    ImpressionReponses = true;
}

void dessinerAnagrammes(Graphics& g) { pagesimprimees::dessinerAnagrammes(g, lignesAnagrammes()); }

QStringList marqueursAnagrammes()
{
    QStringList m;
    for (int i = 0; i < 400; ++i)
        m << QStringLiteral("Z%1_").arg(i, 3, 10, QLatin1Char('0'));
    return m;
}

const std::vector<Cas>& cas()
{
    static const std::vector<Cas> c = {
        {"quelvine-300-mots-tronques", [] { preparerQuelvine(true); }, dessinerQuelvine, marqueursQuelvine},
        {"quelvine-300-mots-longs", [] { preparerQuelvine(false); }, dessinerQuelvine, marqueursQuelvine},
        {"mots-croises-150-tronques", [] { preparerMotsCroises(true, 1); }, dessinerMotsCroises,
         marqueursMotsCroises},
        {"mots-croises-150-longs", [] { preparerMotsCroises(false, 2); }, dessinerMotsCroises, marqueursMotsCroises},
        {"mot-mystere-30-lignes-longues", preparerMotMystere, dessinerMotMystere, marqueursMotMystere},
        {"anagrammes-400", preparerAnagrammes, dessinerAnagrammes, marqueursAnagrammes},
    };
    return c;
}

class PagesLongues : public PagesImprimees<size_t> {};

TEST_P(PagesLongues, NothingOverlapsNothingLeavesThePageNothingIsLeftOut)
{
    const Cas& k = cas()[GetParam()];
    k.preparer();
    // The printable area of the default page setup: A4 with half-inch margins.
    RecordingGraphics g = surfacePage();
    k.dessiner(g);
    EXPECT_FALSE(ImpressionEnCours);

    const QStringList d = verifpages::defauts(g);
    EXPECT_TRUE(d.isEmpty()) << k.nom << "\n" << d.join(QLatin1Char('\n')).toStdString();

    // Every entry is printed, as often as the pages show it.
    QStringList tout;
    for (const QStringList& page : verifpages::textesParPage(g))
        tout << page;
    const QString texte = tout.join(QLatin1Char('\n'));
    QStringList manquants;
    for (const QString& m : k.marqueurs()) {
        const int n = static_cast<int>(texte.count(m));
        if (n != k.fois)
            manquants << QStringLiteral("%1 (%2 fois)").arg(m).arg(n);
    }
    EXPECT_TRUE(manquants.isEmpty()) << k.nom << " : " << manquants.mid(0, 20).join(QStringLiteral(", ")).toStdString();
    // A page holds something besides its title: no page is started for nothing.
    const auto pages = verifpages::textesParPage(g);
    for (size_t p = 0; p < pages.size(); ++p)
        EXPECT_GE(pages[p].size(), 2) << k.nom << " page " << p + 1;
}

TEST_P(PagesLongues, PrintsToPdfWithAPictureOfEachPage)
{
    const Cas& k = cas()[GetParam()];
    const QString nom = QString::fromLatin1(k.nom);
    const QString pdf = testsupport::outputPath(QStringLiteral("pages-longues-%1.pdf").arg(nom));
    QFile::remove(pdf);
    Printing::setPdfOutput(pdf);
    k.preparer();
    const int pagesAttendues = pagesDessinees(k.dessiner);
    k.preparer();
    ASSERT_TRUE(imprimer(nom, k.dessiner));
    ASSERT_TRUE(QFile::exists(pdf));
    const QString info = testsupport::executerOutil(QStringLiteral("pdfinfo"), {pdf});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\b").arg(pagesAttendues))))
        << info.toStdString();
    // Pictures of every page for a person to look at.
    const QString prefixe = QStringLiteral("pages-longues-%1").arg(nom);
    effacerImages(prefixe);
    testsupport::imagesDuPdf(pdf, prefixe);
    EXPECT_EQ(images(prefixe).size(), pagesAttendues);
}

INSTANTIATE_TEST_SUITE_P(QuatreSortes, PagesLongues, ::testing::Range<size_t>(0, 6),
                         [](const ::testing::TestParamInfo<size_t>& i) {
                             QString n = QString::fromLatin1(cas()[i.param].nom);
                             n.remove(QLatin1Char('-'));
                             return n.toStdString();
                         });

// ---------------------------------------------------------------- crossword clue pages

// One row of clues as printed: its number, the baseline of its first line and
// the lines it takes (the higher of its two columns).
struct RangeeImprimee {
    int numero = 0;
    double y = 0;
    int lignes = 0;
};

// The lowest baseline of the column headings (bold, at the left edge of either
// column) on each page; 0 on a page without them.
std::vector<double> basEntetesParPage(const RecordingGraphics& g)
{
    const double xH = 36, xV = std::floor((g.width() - 36) * 0.5) + 36;
    std::vector<double> pages(1, 0.0);
    for (const auto& op : g.ops()) {
        if (op.kind == RecordingGraphics::Kind::PageBreak)
            pages.push_back(0);
        else if (op.kind == RecordingGraphics::Kind::Text && op.bold && (op.x == xH || op.x == xV))
            pages.back() = std::max(pages.back(), op.y);
    }
    return pages;
}

// The clues of each page, column by column (by the column's left edge), read
// back from the surface: the lines drawn in the clue font at the left edge of
// either column, a clue starting at its number ("12) H12 ..." or
// "12) V12 ..."). Each column goes down on its own.
using ColonnesPage = std::map<double, std::vector<RangeeImprimee>>;
std::vector<ColonnesPage> rangeesParPage(const RecordingGraphics& g)
{
    const double xH = 36, xV = std::floor((g.width() - 36) * 0.5) + 36;
    static const QRegularExpression numero(QStringLiteral("^(\\d+)\\) [HV]\\d+"));
    std::vector<ColonnesPage> pages(1);
    for (const auto& op : g.ops()) {
        if (op.kind == RecordingGraphics::Kind::PageBreak) {
            pages.emplace_back();
            continue;
        }
        if (op.kind != RecordingGraphics::Kind::Text || op.bold || op.size != 12 || (op.x != xH && op.x != xV))
            continue;
        auto& rangees = pages.back()[op.x];
        const QRegularExpressionMatch m = numero.match(op.text);
        if (m.hasMatch() && (rangees.empty() || rangees.back().numero != m.captured(1).toInt()))
            rangees.push_back({m.captured(1).toInt(), op.y, 0});
        if (rangees.empty())
            continue;
        ++rangees.back().lignes;
    }
    return pages;
}

class PagesDefinitionsMotsCroises : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override { testsupport::resetSharedState(); }
    void TearDown() override { ListeMots().deleteAllRows(); }
};

// With 150 long clues each way and headings that wrap, every page of clues but
// the last of the puzzle and of the answers takes, in each column, as many
// clues as fit: the next would have gone past the bottom. Clues of further
// pages follow one another from under the headings, one-line rows one line
// apart and wrapped clues a line and a half apart, so the pages are as few as
// clues kept whole allow.
TEST_P(PagesDefinitionsMotsCroises, EveryPageButTheLastIsFull)
{
    const bool tronquer = GetParam();
    preparerMotsCroises(tronquer, 1);
    RecordingGraphics g = surfacePage();
    dessinerMotsCroises(g);
    g.setTextFont(kPolice);
    g.setTextSize(12);
    g.setBold(false);
    const double th = g.textHeight(), descente = g.textDescent();
    const auto pages = rangeesParPage(g);
    const auto entetes = basEntetesParPage(g);
    ASSERT_EQ(entetes.size(), pages.size());

    int lus = 0;
    for (size_t p = 0; p < pages.size(); ++p) {
        for (const auto& [x, rangees] : pages[p]) {
            if (rangees.empty())
                continue;
            SCOPED_TRACE(testing::Message() << "page " << p + 1 << " de " << pages.size() << ", colonne " << x);
            lus += static_cast<int>(rangees.size());
            const bool suite = rangees.front().numero > 1;
            // On a further page the clues begin one line under the headings.
            if (suite) {
                EXPECT_GT(entetes[p], 0.0);
                EXPECT_LE(rangees.front().y - entetes[p], std::ceil(th) + 1);
            }
            if (suite && tronquer) {
                // One-line rows one line apart.
                double plusGrand = 0;
                for (size_t i = 1; i < rangees.size(); ++i)
                    plusGrand = std::max(plusGrand, rangees[i].y - rangees[i - 1].y);
                EXPECT_LE(plusGrand, std::ceil(th));
            }
            // From a clue's last line to the next one's first line, alike
            // down the column.
            double ecart = tronquer ? std::ceil(th) : std::ceil(th) + std::ceil(th / 2);
            for (size_t i = 1; i < rangees.size(); ++i) {
                const double e = rangees[i].y - (rangees[i - 1].y + (rangees[i - 1].lignes - 1) * th);
                if (i == 1)
                    ecart = e;
                EXPECT_NEAR(e, ecart, 0.01) << "après la définition " << rangees[i - 1].numero;
            }
            const RangeeImprimee& derniere = rangees.back();
            if (derniere.numero == 150 || p + 1 == pages.size() || pages[p + 1].count(x) == 0 ||
                pages[p + 1].at(x).empty())
                continue;
            const RangeeImprimee& prochaine = pages[p + 1].at(x).front();
            ASSERT_EQ(prochaine.numero, derniere.numero + 1);
            const double fond = derniere.y + (derniere.lignes - 1) * th + ecart + (prochaine.lignes - 1) * th + descente;
            EXPECT_GT(fond, g.height()) << "la définition " << prochaine.numero << " tenait encore sous la "
                                        << derniere.numero;
        }
    }
    // Each clue of both columns, on the puzzle page and on the answer page, once each.
    EXPECT_EQ(lus, 600);
}

INSTANTIATE_TEST_SUITE_P(LonguesEtTronquees, PagesDefinitionsMotsCroises, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& i) {
                             return std::string(i.param ? "Tronquees" : "Longues");
                         });

} // namespace

