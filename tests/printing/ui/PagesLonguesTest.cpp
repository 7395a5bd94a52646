// The four kinds of printed pages with the longest contents the windows
// accept: 400 words, 150 clues each way, long clues, titles and headings of
// 200 characters. Drawn on the recording surface, no two texts overlap and
// everything lies inside the printable area, and no entry is left out; each
// case is also printed once to a PDF, whose pages are kept as pictures.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <cmath>
#include <functional>
#include <map>
#include "anagrams/PagesAnagrammes.h"
#include "app/Services.h"
#include "crossword/CompositionMCr.h"
#include "crossword/ImpressionMCr.h"
#include "crossword/OutilsMCr.h"
#include "entry/FormesLettres.h"
#include "mystery/GrilleMotMystere.h"
#include "mystery/ImpressionMoMy.h"
#include "mystery/MoMyTestSupport.h"
#include "platform/Graphics.h"
#include "platform/ui/Printing.h"
#include "printing/VerificationPages.h"
#include "quelvine/DessinGrille.h"
#include "quelvine/DessinPage.h"
#include "quelvine/DessinServices.h"
#include "support/TestSupport.h"

using namespace Services;

namespace {

const QString kPolice = QStringLiteral("DejaVu Sans");

// A French sentence of about n characters, starting with its marker.
QString phrase(const QString& marqueur, int n)
{
    static const QStringList mots = QStringLiteral(
        "petite maison au bord de la rivière où les enfants jouent le soir avant que la nuit tombe sur "
        "le village endormi et que les étoiles brillent au-dessus des collines couvertes de forêts anciennes")
                                        .split(QLatin1Char(' '));
    QString t = marqueur;
    for (int i = 0; t.size() < n; ++i)
        t += QLatin1Char(' ') + mots[i % mots.size()];
    return t;
}

QString titreLong() { return phrase(QStringLiteral("Titre"), 200).left(200); }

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

DessinGrilleQuelvine& dessinQuelvine()
{
    static DessinGrilleQuelvine d;
    return d;
}

void preparerQuelvine(bool tronquer)
{
    PoliceGrille = kPolice;
    PoliceTexte = kPolice;
    NbCasesHoriz = 30;
    NbCasesVert = 30;
    DessinServices::InitialiserTableau();
    const QString lettres = QStringLiteral("QUELVINEPORTECHATARBREWXYZ");
    int k = 0;
    for (int r = 1; r <= 30; ++r)
        for (int c = 1; c <= 30; ++c)
            ContenuCase(c, r) = lettres.at(k++ % lettres.size()).unicode();
    // 400 words in the table, 300 retained (the capacity), each with a long clue.
    QVector<QStringList> table;
    for (int i = 0; i < 400; ++i) {
        QStringList r;
        for (int j = 0; j < 9; ++j)
            r << QString();
        r[0] = QStringLiteral("mot%1").arg(i);
        r[3] = phrase(QStringLiteral("M%1").arg(i), 90);
        table << r;
    }
    ListeMots().setAllRows(table);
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
    AnnonceQuVi = phrase(QStringLiteral("Annonce"), 200).left(200);
    ColonneDefinitions = 3;
    ImpressionReponses = true;
    TronquerLigne = tronquer;
}

void dessinerQuelvine(Graphics& g)
{
    QVector<int> lignes;
    for (int i = 0; i < 300; ++i)
        lignes << i;
    DessinPage::ImprimerPages(g, DessinPage::EntreesImprimees(lignes), [](int w, int h, Graphics& s, bool l, bool m) {
        dessinQuelvine().DessinerGrilleAvecLettres(w, h, s, l, m);
        dessinQuelvine().PlacerImage(s);
    });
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
    testmcr::remplirTable(testmcr::motsFrancais(400, 9));
    Random rnd(3);
    MotsCroises::ParametresComposition p;
    p.nbCasesHoriz = 30;
    p.nbCasesVert = 30;
    MotsCroises::ComposerGrilleMCr(ListeMots(), NbMotsEntree, rnd, p);
    // The most clues the document holds, each way.
    NbMotsHoriz = 150;
    NbMotsVert = 150;
    NumerationMCr = numerotation;
    TitreMoCr = titreLong();
    TitreColMcrH = phrase(QStringLiteral("Horizontalement"), 200).left(200);
    TitreColMcrV = phrase(QStringLiteral("Verticalement"), 200).left(200);
    QuelvineMoCr = QStringLiteral("motcacheseizelet");
    ImpressionReponses = true;
    TronquerLigne = tronquer;
}

void dessinerMotsCroises(Graphics& g)
{
    MotsCroises::ModeLettres premieres;
    premieres.premieres = true;
    MotsCroises::ImprimerPagesMCr(g, premieres, 0, [](bool horiz, int n) {
        return phrase(QStringLiteral("%1%2").arg(horiz ? QLatin1Char('H') : QLatin1Char('V')).arg(n), 260);
    });
}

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
    QStringList mots = testmcr::motsFrancais(400, 5);
    momytest::remplirTable(mots);
    for (int r = 0; r < ListeMots().rows(); ++r)
        ListeMots().setCell(r, 3, phrase(QStringLiteral("D%1").arg(r), 260));
    MotMystere = QStringLiteral("abcdefghijklmnopqrstuvwxyzabcd");
    MoMy::TravailMoMy travail;
    Random rnd(4);
    MoMy::ComposerGrilleMoMy(travail, rnd);
    TitreMoMy = titreLong();
    ColonneDefinitions = 3;
    ImpressionReponses = true;
    Impression1ereLettre = true;
    TronquerLigne = false;
}

void dessinerMotMystere(Graphics& g) { MoMy::ImprimerPagesMoMy(g); }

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

void dessinerAnagrammes(Graphics& g)
{
    Anagrammes::ParametresPages p;
    p.titre = TitreAnag;
    p.police = PoliceGrille;
    p.vraiesDefinitions = true;
    p.reponses = true;
    Anagrammes::dessinerPages(g, lignesAnagrammes(), p);
}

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

class PagesLongues : public ::testing::TestWithParam<size_t> {
protected:
    void SetUp() override { testsupport::resetSharedState(); }
    void TearDown() override
    {
        Printing::setPdfOutput(QString());
        ListeMots().deleteAllRows();
    }
};

TEST_P(PagesLongues, NothingOverlapsNothingLeavesThePageNothingIsLeftOut)
{
    const Cas& k = cas()[GetParam()];
    k.preparer();
    // The printable area of the default page setup: A4 with half-inch margins.
    RecordingGraphics g(static_cast<int>(FormatDePage.pageWidth()), static_cast<int>(FormatDePage.pageHeight()));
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
    int pagesAttendues = 0;
    {
        RecordingGraphics compte(static_cast<int>(FormatDePage.pageWidth()),
                                 static_cast<int>(FormatDePage.pageHeight()));
        k.preparer();
        k.dessiner(compte);
        pagesAttendues = verifpages::nombrePages(compte);
    }
    k.preparer();
    std::unique_ptr<PrintJob> job = PrintJob::begin(FormatDePage, nullptr, nom);
    ASSERT_TRUE(job);
    k.dessiner(job->graphics());
    job->finish();
    job.reset();
    ASSERT_TRUE(QFile::exists(pdf));
    const QString info = testsupport::executerOutil(QStringLiteral("pdfinfo"), {pdf});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\b").arg(pagesAttendues))))
        << info.toStdString();
    // Pictures of every page for a person to look at.
    for (const QString& f : QDir(testsupport::outputDir())
                                .entryList({QStringLiteral("pages-longues-%1-*.png").arg(nom)}, QDir::Files))
        QFile::remove(QDir(testsupport::outputDir()).filePath(f));
    testsupport::imagesDuPdf(pdf, QStringLiteral("pages-longues-%1").arg(nom));
    const QStringList images =
        QDir(testsupport::outputDir()).entryList({QStringLiteral("pages-longues-%1-*.png").arg(nom)}, QDir::Files);
    EXPECT_EQ(images.size(), pagesAttendues);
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

// The clue rows of each page, read back from the surface: the lines drawn in
// the clue font at the left edge of either column, a row starting at its
// number ("12) H12 ..." or "12) V12 ...").
std::vector<std::vector<RangeeImprimee>> rangeesParPage(const RecordingGraphics& g)
{
    const double xH = 36, xV = std::floor((g.width() - 36) * 0.5) + 36;
    static const QRegularExpression numero(QStringLiteral("^(\\d+)\\) [HV]\\d+"));
    std::vector<std::vector<RangeeImprimee>> pages(1);
    std::map<double, int> lignesParColonne;  // lines since the row's start, per column
    for (const auto& op : g.ops()) {
        if (op.kind == RecordingGraphics::Kind::PageBreak) {
            pages.emplace_back();
            lignesParColonne.clear();
            continue;
        }
        if (op.kind != RecordingGraphics::Kind::Text || op.bold || op.size != 12 || (op.x != xH && op.x != xV))
            continue;
        auto& rangees = pages.back();
        const QRegularExpressionMatch m = numero.match(op.text);
        if (m.hasMatch() && (rangees.empty() || rangees.back().numero != m.captured(1).toInt())) {
            rangees.push_back({m.captured(1).toInt(), op.y, 0});
            lignesParColonne.clear();
        }
        if (rangees.empty())
            continue;
        const int n = ++lignesParColonne[op.x];
        rangees.back().lignes = std::max(rangees.back().lignes, n);
    }
    return pages;
}

class PagesDefinitionsMotsCroises : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override { testsupport::resetSharedState(); }
    void TearDown() override { ListeMots().deleteAllRows(); }
};

// With 150 long clues each way and headings that wrap, every page of clues but
// the last of the puzzle and of the answers takes as many rows as fit: the
// next row would have gone past the bottom. Rows of further pages follow one
// another at the line height from under the headings, so the pages are as few
// as rows kept whole allow.
TEST_P(PagesDefinitionsMotsCroises, EveryPageButTheLastIsFull)
{
    const bool tronquer = GetParam();
    preparerMotsCroises(tronquer, 1);
    RecordingGraphics g(static_cast<int>(FormatDePage.pageWidth()), static_cast<int>(FormatDePage.pageHeight()));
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
        const auto& rangees = pages[p];
        if (rangees.empty())
            continue;
        SCOPED_TRACE(testing::Message() << "page " << p + 1 << " de " << pages.size());
        lus += static_cast<int>(rangees.size());
        const bool suite = rangees.front().numero > 1;
        // On a further page the rows begin one line under the headings.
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
        const RangeeImprimee& derniere = rangees.back();
        if (derniere.numero == 150 || p + 1 == pages.size() || pages[p + 1].empty())
            continue;
        const RangeeImprimee& prochaine = pages[p + 1].front();
        ASSERT_EQ(prochaine.numero, derniere.numero + 1);
        const double pas = tronquer && rangees.size() > 1 ? derniere.y - rangees[rangees.size() - 2].y
                                                           : std::ceil(derniere.lignes * th);
        const double fond = derniere.y + pas + (prochaine.lignes - 1) * th + descente;
        EXPECT_GT(fond, g.height()) << "la rangée " << prochaine.numero << " tenait encore sous la rangée "
                                    << derniere.numero;
    }
    // Each row of the puzzle page and of the answer page, once each.
    EXPECT_EQ(lus, 300);
}

INSTANTIATE_TEST_SUITE_P(LonguesEtTronquees, PagesDefinitionsMotsCroises, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& i) {
                             return std::string(i.param ? "Tronquees" : "Longues");
                         });

} // namespace

