// Printed grids a class can read. The grid letters fill about two thirds of
// their cells at every cell side, inside them and clear of their lines, and
// every number keeps its place; the grid takes the room the page has, and a
// longer title never makes it larger; the frame of the mystery column and
// the Quelvine rings never cover a letter. Checked on the recording surface
// and on the PDF files the print jobs write, whose letter sizes and boxes
// pdftotext reads back.
#include <gtest/gtest.h>
#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QRegularExpression>
#include <QTextStream>
#include <algorithm>
#include <cmath>
#include <functional>
#include <iostream>
#include <iterator>
#include <tuple>
#include <map>
#include "app/Services.h"
#include "app/ServicesGrille.h"
#include "crossword/DessinMCr.h"
#include "crossword/CompositionMCr.h"
#include "crossword/GrilleMCr.h"
#include "mystery/DessinMotMystere.h"
#include "mystery/GrilleMotMystere.h"
#include "platform/PageSetup.h"
#include "printing/ui/PagesImprimees.h"

using namespace Services;
using namespace pagesimprimees;
using Kind = RecordingGraphics::Kind;

namespace {

// ---------------------------------------------------------------- the puzzles

enum class Sorte { Quelvine, MotsCroises, MotMystere };
const Sorte kSortes[] = {Sorte::Quelvine, Sorte::MotsCroises, Sorte::MotMystere};

const char* nomSorte(Sorte s)
{
    switch (s) {
    case Sorte::Quelvine:
        return "quelvine";
    case Sorte::MotsCroises:
        return "motscroises";
    case Sorte::MotMystere:
        return "motmystere";
    }
    return "";
}

// The largest puzzles of each kind, with this title: a 30 x 30 Quelvine
// grid holding every letter, a crossword of about 29 x 29 with a hidden word
// of 16 letters, a mystery word of 30 letters.
void preparer(Sorte s, const QString& titre = QStringLiteral("Grille"))
{
    ImpressionReponses = true;
    switch (s) {
    case Sorte::Quelvine:
        quelvineLaPlusGrande(phraseCoupee);
        TitreQuvi = titre;
        AnnonceQuVi = QStringLiteral("Le mot caché :");
        ColonneDefinitions = 3;
        break;
    case Sorte::MotsCroises: {
        motsCroisesAvecMotCache();
        TitreMoCr = titre;
        TitreColMcrH = QStringLiteral("Horizontalement");
        TitreColMcrV = QStringLiteral("Verticalement");
        break;
    }
    case Sorte::MotMystere:
        composerMotMystere(phraseCoupee);
        TitreMoMy = titre;
        ColonneDefinitions = 3;
        Impression1ereLettre = true;
        break;
    }
    TronquerLigne = false;
}

// The grid alone, on screen geometry, in cells of side `cote`: every letter
// shown (the Quelvine with its lines and marks, the crossword with its
// numbers and hidden word, the mystery word with its numbers). Returns the
// grid's top-left corner.
QPointF dessinerGrille(Sorte s, int cote, Graphics& g)
{
    ImpressionEnCours = false;
    const int w = NbCasesHoriz * cote + 4, h = NbCasesVert * cote + 4;
    switch (s) {
    case Sorte::Quelvine: {
        static DessinGrilleQuelvine dessin;
        dessin.DessinerGrilleAvecLettres(w, h, g, true, true);
        break;
    }
    case Sorte::MotsCroises: {
        MotsCroises::ModeLettres toutes;
        toutes.toutes = true;
        MotsCroises::DessinerMotCroise(w, h, g, toutes, MotsCroises::ContexteDessin{});
        break;
    }
    case Sorte::MotMystere:
        MoMy::DessinerMotMystere(w, h, g, true, false, false);
        break;
    }
    return QPointF(OffsetGa, OffsetHa);
}

bool estLettre(const QString& t) { return t.trimmed().size() == 1 && t.trimmed().at(0).isLetter(); }
bool estNombre(const QString& t)
{
    static const QRegularExpression chiffres(QStringLiteral("^\\d+$"));
    return chiffres.match(t.trimmed()).hasMatch();
}

bool contient(const QRectF& dehors, const QRectF& dedans, double tolerance = 0.01)
{
    return dedans.left() >= dehors.left() - tolerance && dedans.top() >= dehors.top() - tolerance &&
           dedans.right() <= dehors.right() + tolerance && dedans.bottom() <= dehors.bottom() + tolerance;
}

QString decrireRect(const QRectF& r)
{
    return QStringLiteral("(%1 ; %2 à %3 ; %4)")
        .arg(r.left(), 0, 'f', 2)
        .arg(r.top(), 0, 'f', 2)
        .arg(r.right(), 0, 'f', 2)
        .arg(r.bottom(), 0, 'f', 2);
}

// ---------------------------------------------------------------- PDF reading

// A word of a PDF page as pdftotext reads it back: its box (the font's
// ascent to descent at the size the PDF gives it) and its text.
struct MotPdf {
    int page = 0;
    QRectF boite;
    QString texte;
};

std::vector<MotPdf> motsDuPdf(const QString& pdf)
{
    std::vector<MotPdf> mots;
    const QString html = testsupport::executerOutil(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf,
                                                                                  QStringLiteral("-")});
    static const QRegularExpression balise(QStringLiteral(
        "<page |<word xMin=\"([-\\d.]+)\" yMin=\"([-\\d.]+)\" xMax=\"([-\\d.]+)\" yMax=\"([-\\d.]+)\">([^<]*)</word>"));
    int page = 0;
    for (auto it = balise.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.captured(0).startsWith(QStringLiteral("<page"))) {
            ++page;
            continue;
        }
        MotPdf w;
        w.page = page;
        w.boite = QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                         QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()));
        w.texte = m.captured(5);
        mots.push_back(w);
    }
    return mots;
}

// The height pdftotext gives a word of the grid font per point of its size,
// read from a PDF holding one word at 100 points.
double hauteurParPoint()
{
    static double rapport = 0;
    if (rapport > 0)
        return rapport;
    const QString pdf = testsupport::outputPath(QStringLiteral("lettres-etalon.pdf"));
    QFile::remove(pdf);
    PageSetup s;
    s.layout = QPageLayout(QPageSize(QSizeF(600, 300), QPageSize::Point), QPageLayout::Portrait, QMarginsF(),
                           QPageLayout::Point);
    Printing::setPdfOutput(pdf);
    {
        std::unique_ptr<PrintJob> job = PrintJob::begin(s, nullptr, QStringLiteral("etalon"));
        if (!job)
            return 1;
        Graphics& g = job->graphics();
        g.setTextFont(PoliceGrille);
        g.setTextSize(100);
        g.drawTextLine(QStringLiteral("QUELVINE"), 10, 150);
        job->finish();
    }
    Printing::setPdfOutput(QString());
    const std::vector<MotPdf> mots = motsDuPdf(pdf);
    rapport = mots.empty() ? 1 : mots.front().boite.height() / 100;
    return rapport;
}

// The size of the grid letters of one page of a PDF: the words inside the
// grid's frame made of letters only, their size the height pdftotext gives
// them over the height a point gives; the number of letters they hold.
struct LettresPdf {
    double taille = 0;  // the median size
    double plusPetite = 0;
    int nombre = 0;
};

LettresPdf lettresDansCadre(const std::vector<MotPdf>& mots, int page, const QRectF& cadre)
{
    static const QRegularExpression lettres(QStringLiteral("^\\p{L}+$"));
    std::vector<double> tailles;
    LettresPdf l;
    for (const MotPdf& m : mots) {
        if (m.page != page || !cadre.contains(m.boite.center()) || !lettres.match(m.texte).hasMatch())
            continue;
        tailles.push_back(m.boite.height() / hauteurParPoint());
        l.nombre += static_cast<int>(m.texte.toUcs4().size());
    }
    if (tailles.empty())
        return l;
    std::sort(tailles.begin(), tailles.end());
    l.taille = tailles[tailles.size() / 2];
    l.plusPetite = tailles.front();
    return l;
}

// ---------------------------------------------------------------- letters fill their cells

struct Constat {
    QStringList defauts;
    int lettres = 0;
    int numerosCaches = 0;  // numbers of the crossword's hidden word
    int numeros = 0;
    double encreHaut = 1e9, encreBas = -1e9;  // the letters' ink, from their cells' top
    double taille = 0;
};

// Every letter, number and mark of the grid drawn in cells of side `cote`.
Constat constaterGrille(Sorte s, int cote, const RecordingGraphics& g, const QPointF& origine)
{
    Constat k;
    auto noter = [&](const QString& t) {
        if (k.defauts.size() < 12)
            k.defauts << t;
    };
    const QRectF cadre(origine, QSizeF(NbCasesHoriz * cote, NbCasesVert * cote));
    auto caseEn = [&](const QPointF& p) {
        const int c = static_cast<int>(std::floor((p.x() - origine.x()) / cote));
        const int r = static_cast<int>(std::floor((p.y() - origine.y()) / cote));
        return std::pair{c + 1, r + 1};
    };
    auto rectCase = [&](std::pair<int, int> cr) {
        return QRectF(origine.x() + (cr.first - 1) * cote, origine.y() + (cr.second - 1) * cote, cote, cote);
    };
    // A letter keeps from its cell's edges the cell's outline and a gap: it
    // never touches a line.
    const double retraitLettre = BordCase(cote) + 0.25;
    for (const auto& op : g.ops()) {
        if (op.kind == Kind::Oval) {
            const QRectF r = QRectF(op.x, op.y, op.w, op.h).adjusted(-op.penWidth / 2, -op.penWidth / 2,
                                                                    op.penWidth / 2, op.penWidth / 2);
            if (!contient(rectCase(caseEn(QRectF(op.x, op.y, op.w, op.h).center())), r))
                noter(QStringLiteral("anneau hors de sa case : %1").arg(decrireRect(r)));
            continue;
        }
        if (op.kind != Kind::Text || op.font != PoliceGrille)
            continue;
        const QRectF b = verifpages::boiteTexte(op);
        if (b.isEmpty() || !cadre.contains(b.center()))
            continue;
        const auto cr = caseEn(b.center());
        const QRectF c = rectCase(cr);
        if (estLettre(op.text)) {
            ++k.lettres;
            // A letter's ink, across too.
            {
                RecordingGraphics m;
                m.setTextFont(op.font);
                m.setTextSize(op.size);
                const QRectF e = m.inkBounds(op.text);
                const QRectF encre(op.x + e.left(), op.y + e.top(), e.width(), e.height());
                if (!contient(c.adjusted(retraitLettre, retraitLettre, -retraitLettre, -retraitLettre), encre))
                    noter(QStringLiteral("encre de %1 (%2 pt) hors de sa case %3 : %4")
                              .arg(op.text).arg(op.size).arg(decrireRect(c), decrireRect(encre)));
            }
            // A letter of the hidden word shares its cell with its number.
            const bool cache = s == Sorte::MotsCroises && MotsCroises::MarqueCache(cr.first, cr.second);
            if (!cache) {
                k.taille = op.size;
                k.encreHaut = std::min(k.encreHaut, b.top() - c.top());
                k.encreBas = std::max(k.encreBas, b.bottom() - c.top());
            }
            // Its box (the advance across) inside the cell's outline.
            const double bord = BordCase(cote);
            if (!contient(c.adjusted(bord, bord, -bord, -bord), b))
                noter(QStringLiteral("lettre %1 (%2 pt) hors de sa case %3 : %4")
                          .arg(op.text).arg(op.size).arg(decrireRect(c), decrireRect(b)));
        } else if (estNombre(op.text)) {
            const bool cache = s == Sorte::MotsCroises && MotsCroises::MarqueCache(cr.first, cr.second);
            if (cache)
                ++k.numerosCaches;
            else
                ++k.numeros;
            const double retrait = cache ? BordCase(cote) : 0.0;
            if (!contient(c.adjusted(retrait, retrait, -retrait, -retrait), b))
                noter(QStringLiteral("numéro %1 (%2 pt) hors de sa case %3 : %4")
                          .arg(op.text.trimmed()).arg(op.size).arg(decrireRect(c), decrireRect(b)));
        }
    }
    // Letters and numbers never run into each other.
    const std::vector<verifpages::Boite> boites = verifpages::boites(g);
    for (size_t i = 0; i < boites.size(); ++i)
        for (size_t j = i + 1; j < boites.size(); ++j) {
            const QRectF x = boites[i].rect.intersected(boites[j].rect);
            if (x.width() > 0.01 && x.height() > 0.01 && cadre.contains(boites[i].rect.center()))
                noter(QStringLiteral("%1 chevauche %2").arg(verifpages::decrire(boites[i]), verifpages::decrire(boites[j])));
        }
    return k;
}

class LettresDansLeursCases : public ::testing::TestWithParam<Sorte> {
protected:
    void SetUp() override { testsupport::resetSharedState(); }
    void TearDown() override
    {
        Printing::setPdfOutput(QString());
        Services::ListeMots().deleteAllRows();
    }
};

// Cell sides from 4 to 30 points: the letters fill about two thirds of the
// cell (the height from the highest ink of the grid's letters to the lowest),
// inside it and clear of its outline; every number is there, inside its cell;
// the Quelvine rings stay inside their cells. The same grids printed to a PDF
// show the letters at the size drawn, every one of them.
TEST_P(LettresDansLeursCases, LettersFillTwoThirdsOfEveryCellSide)
{
    const Sorte s = GetParam();
    preparer(s);
    int numerosAttendus = 0, numerosCaches = 0;
    if (s == Sorte::MotsCroises)
        for (int r = 1; r <= NbCasesVert; ++r)
            for (int c = 1; c <= NbCasesHoriz; ++c)
                numerosCaches += MotsCroises::MarqueCache(c, r) ? 1 : 0;
    if (s == Sorte::MotMystere)
        for (int r = 1; r <= NbCasesVert; ++r)
            for (int c = 1; c <= NbCasesHoriz; ++c)
                numerosAttendus += MoMy::EstCaseNumero(ContenuCase(c, r), r) ? 1 : 0;

    const QString nom = QStringLiteral("cases-%1").arg(QString::fromLatin1(nomSorte(s)));
    const QString pdf = testsupport::outputPath(nom + QStringLiteral(".pdf"));
    QFile::remove(pdf);
    PageSetup grande;
    grande.layout = QPageLayout(QPageSize(QSizeF(NbCasesHoriz * 30 + 10, NbCasesVert * 30 + 10), QPageSize::Point),
                                QPageLayout::Portrait, QMarginsF(), QPageLayout::Point);
    Printing::setPdfOutput(pdf);
    std::unique_ptr<PrintJob> job = PrintJob::begin(grande, nullptr, nom);
    ASSERT_TRUE(job);
    std::map<int, std::pair<Constat, QPointF>> parCote;
    for (int cote = 4; cote <= 30; ++cote) {
        SCOPED_TRACE(cote);
        RecordingGraphics g(NbCasesHoriz * cote + 4, NbCasesVert * cote + 4);
        const QPointF origine = dessinerGrille(s, cote, g);
        ASSERT_EQ(LargeurCase, cote);
        const Constat k = constaterGrille(s, cote, g, origine);
        EXPECT_TRUE(k.defauts.isEmpty()) << k.defauts.join(QLatin1Char('\n')).toStdString();
        ASSERT_GT(k.lettres, 0);
        const double remplie = (k.encreBas - k.encreHaut) / cote;
        EXPECT_GE(remplie, cote >= 12 ? 0.55 : 0.45) << k.taille << " pt";
        EXPECT_LE(remplie, 2.0 / 3 * 1.01) << k.taille << " pt";
        if (s == Sorte::MotsCroises) {
            EXPECT_EQ(k.numerosCaches, numerosCaches);
        }
        if (s == Sorte::MotMystere) {
            EXPECT_EQ(k.numeros, numerosAttendus);
        }
        parCote[cote] = {k, origine};
        if (cote > 4)
            job->graphics().nextPage();
        dessinerGrille(s, cote, job->graphics());
    }
    job->finish();
    job.reset();
    Printing::setPdfOutput(QString());

    const std::vector<MotPdf> mots = motsDuPdf(pdf);
    for (const auto& [cote, constat] : parCote) {
        SCOPED_TRACE(cote);
        const QRectF cadre(constat.second, QSizeF(NbCasesHoriz * cote, NbCasesVert * cote));
        const LettresPdf l = lettresDansCadre(mots, cote - 3, cadre);
        EXPECT_EQ(l.nombre, constat.first.lettres);
        EXPECT_NEAR(l.taille, constat.first.taille, 0.03 * constat.first.taille + 0.05);
        EXPECT_GE(l.taille, 0.5 * cote);
    }
}

INSTANTIATE_TEST_SUITE_P(TroisGrilles, LettresDansLeursCases, ::testing::ValuesIn(kSortes),
                         [](const ::testing::TestParamInfo<Sorte>& i) { return std::string(nomSorte(i.param)); });

// ---------------------------------------------------------------- the papers

struct Papier {
    const char* nom;
    QPageSize::PageSizeId id;
    double plusPetiteTaille;  // the least grid letter size it may show, in points
};
const Papier kPapiers[] = {{"A4", QPageSize::A4, 6},
                           {"Letter", QPageSize::Letter, 6},
                           {"Legal", QPageSize::Legal, 6},
                           {"A5", QPageSize::A5, 6},
                           {"A6", QPageSize::A6, 0}};

PageSetup miseEnPage(const Papier& p, bool paysage)
{
    PageSetup s;
    s.layout = QPageLayout(QPageSize(p.id), paysage ? QPageLayout::Landscape : QPageLayout::Portrait,
                           QMarginsF(36, 36, 36, 36), QPageLayout::Point);
    return s;
}

void dessinerPages(Sorte s, Graphics& g)
{
    switch (s) {
    case Sorte::Quelvine:
        dessinerQuelvine(g);
        break;
    case Sorte::MotsCroises:
        dessinerMotsCroises(g, phraseCoupee);
        break;
    case Sorte::MotMystere:
        dessinerMotMystere(g);
        break;
    }
}

// The grid's frame on the page, in the PDF's coordinates (the printable
// area starts 36 points from the paper's edges), as the last drawing left it.
QRectF cadreSurLaPage(Sorte s)
{
    const double haut = OffsetHa - (s == Sorte::MotsCroises ? HauteurCase / 3.0 : 0.0);
    return QRectF(36 + OffsetGa, 36 + haut, LargeurCadre, HauteurCadre);
}

// The largest cell side the page's height below the title gives the grid.
int coteDeLaPage(const RecordingGraphics& g)
{
    RecordingGraphics mesure;
    mesure.setTextFont(PoliceGrille);
    mesure.setTextSize(18);
    const int bande = static_cast<int>(2 * mesure.textHeight());
    return std::min((g.width() - 4) / NbCasesHoriz, (g.height() - bande - 4) / NbCasesVert);
}

class GrilleSurLaPage : public PagesImprimees<std::tuple<Sorte, size_t>> {};

// On every paper, in both orientations: the grid letter size of the largest
// grids, read from the PDF of their puzzle page, is at least 6 points on A4,
// Letter, Legal and A5; on A6, where half the page gives smaller letters, the
// grid takes the page below the title. The sizes measured are kept in the
// test output folder, one small table per grid and paper.
TEST_P(GrilleSurLaPage, LettersOfTheLargestGridsOnEveryPaper)
{
    const Sorte s = std::get<0>(GetParam());
    const Papier& p = kPapiers[std::get<1>(GetParam())];
    QString table;
    QTextStream out(&table);
    for (bool paysage : {false, true}) {
        const QString nom =
            QStringLiteral("lisible-%1-%2-%3").arg(QString::fromLatin1(nomSorte(s)), QString::fromLatin1(p.nom),
                                                   paysage ? QStringLiteral("paysage") : QStringLiteral("portrait"));
        SCOPED_TRACE(nom.toStdString());
        FormatDePage = miseEnPage(p, paysage);
        preparer(s);
        RecordingGraphics rg = surfacePage();
        dessinerPages(s, rg);
        const int cote = LargeurCase;
        const int coteMax = coteDeLaPage(rg);
        preparer(s);
        const QString pdf = testsupport::outputPath(nom + QStringLiteral(".pdf"));
        QFile::remove(pdf);
        Printing::setPdfOutput(pdf);
        QPageRanges premiere;
        premiere.addRange(1, 1);
        Printing::setPageRange(premiere);
        ASSERT_TRUE(imprimer(nom, [s](Graphics& g) { dessinerPages(s, g); }));
        Printing::setPageRange({});
        EXPECT_EQ(LargeurCase, cote);
        const LettresPdf l = lettresDansCadre(motsDuPdf(pdf), 1, cadreSurLaPage(s));
        EXPECT_GT(l.nombre, 0);
        EXPECT_GE(l.taille, p.plusPetiteTaille) << "cases de " << cote;
        if (p.plusPetiteTaille == 0) {
            // As large as the page allows: the page's height below the title.
            EXPECT_GE(cote, coteMax - 2);
        }
        out << p.nom << (paysage ? " paysage" : " portrait") << " : cases de " << cote << " pt, lettres de "
            << QString::number(l.taille, 'f', 1) << " pt (la plus petite " << QString::number(l.plusPetite, 'f', 1)
            << " pt)\n";
        if (s == Sorte::Quelvine && (p.id == QPageSize::A4 || p.id == QPageSize::A5 || p.id == QPageSize::A6) &&
            (!paysage || p.id == QPageSize::A4 || p.id == QPageSize::A6)) {
            // A picture at print size (72 dots per inch) to look at.
            testsupport::imagesDuPdf(pdf, nom, {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-f"),
                                                QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
                                                QStringLiteral("-singlefile")});
        }
    }
    QFile f(testsupport::outputPath(QStringLiteral("tailles-lettres-%1-%2.txt")
                                        .arg(QString::fromLatin1(nomSorte(s)), QString::fromLatin1(p.nom))));
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(table.toUtf8());
    std::cout << nomSorte(s) << "\n" << table.toStdString();
}

// With the same paper and grid, a longer title never makes the grid larger
// (each grid on each paper, in each orientation).
class TitreSurLaPage : public PagesImprimees<std::tuple<Sorte, size_t, bool>> {};

TEST_P(TitreSurLaPage, ALongerTitleNeverMakesTheGridLarger)
{
    const auto [s, papier, paysage] = GetParam();
    FormatDePage = miseEnPage(kPapiers[papier], paysage);
    int precedent = 1 << 20;
    for (int longueur : {6, 60, 200, 400, 1000, 6000}) {
        SCOPED_TRACE(longueur);
        preparer(s, phraseCoupee(QStringLiteral("Titre"), longueur));
        RecordingGraphics g = surfacePage();
        dessinerPages(s, g);
        EXPECT_LE(LargeurCase, precedent);
        precedent = LargeurCase;
    }
}

// Each grid on each paper: "motscroises_A6", and for the title test its
// orientation too ("motscroises_A6_paysage").
std::string nomGrillePapier(Sorte s, size_t papier)
{
    return std::string(nomSorte(s)) + "_" + kPapiers[papier].nom;
}

INSTANTIATE_TEST_SUITE_P(TroisGrilles, TitreSurLaPage,
                         ::testing::Combine(::testing::ValuesIn(kSortes),
                                            ::testing::Range<size_t>(0, std::size(kPapiers)), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<Sorte, size_t, bool>>& i) {
                             return nomGrillePapier(std::get<0>(i.param), std::get<1>(i.param)) +
                                    (std::get<2>(i.param) ? "_paysage" : "_portrait");
                         });

// In black and white the mystery column's frame lies between the cells: on
// every paper its lines cover no letter and no number.
TEST(CadreMotMystere, TheFrameOfTheMysteryColumnCoversNoLetter)
{
    testsupport::resetSharedState();
    for (const Papier& p : kPapiers)
        for (bool paysage : {false, true}) {
            SCOPED_TRACE(std::string(p.nom) + (paysage ? " paysage" : " portrait"));
            FormatDePage = miseEnPage(p, paysage);
            preparer(Sorte::MotMystere);
            ImpressionNB = true;
            RecordingGraphics g = surfacePage();
            dessinerMotMystere(g);
            std::vector<QRectF> traits;
            for (const auto& op : g.ops()) {
                if (op.kind == Kind::PageBreak)
                    break;
                if (op.kind == Kind::Line && op.penWidth > 1.01 && op.color == QColor(Qt::black)) {
                    const double d = op.penWidth / 2;
                    traits.push_back(QRectF(QPointF(std::min(op.x, op.w) - d, std::min(op.y, op.h) - d),
                                            QPointF(std::max(op.x, op.w) + d, std::max(op.y, op.h) + d)));
                }
            }
            EXPECT_EQ(traits.size(), 4u);
            int couverts = 0;
            QStringList exemples;
            int page = 1;
            for (const auto& op : g.ops()) {
                if (op.kind == Kind::PageBreak && ++page > 1)
                    break;
                if (op.kind != Kind::Text || op.font != PoliceGrille)
                    continue;
                const QRectF b = verifpages::boiteTexte(op);
                for (const QRectF& t : traits) {
                    const QRectF x = t.intersected(b);
                    if (!b.isEmpty() && x.width() > 0.01 && x.height() > 0.01) {
                        ++couverts;
                        if (exemples.size() < 5)
                            exemples << QStringLiteral("%1 %2").arg(op.text, decrireRect(b));
                        break;
                    }
                }
            }
            EXPECT_EQ(couverts, 0) << "cases de " << LargeurCase << " : " << exemples.join(QStringLiteral(", ")).toStdString();
            ImpressionNB = false;
        }
    Services::ListeMots().deleteAllRows();
}

// ---------------------------------------------------------------- the crossword's hidden word

// What one page of a PDF shows in the cells of the crossword, sizes read back
// from pdftotext: the letters outside the hidden word's cells, the letters
// and the numbers inside them. Letters of neighbouring cells may come as one
// word: each character counts in its share of the word's box.
struct CasesMotCache {
    std::vector<double> lettres;
    std::vector<double> lettresCachees;
    std::vector<double> numerosCaches;
};

CasesMotCache casesMotCache(const std::vector<MotPdf>& mots, int page, const QRectF& cadre, double cote)
{
    static const QRegularExpression lettres(QStringLiteral("^\\p{L}+$"));
    static const QRegularExpression chiffres(QStringLiteral("^\\d+$"));
    CasesMotCache k;
    for (const MotPdf& m : mots) {
        if (m.page != page)
            continue;
        const bool mot = lettres.match(m.texte).hasMatch();
        const bool nombre = chiffres.match(m.texte).hasMatch();
        if (!mot && !nombre)
            continue;
        const double taille = m.boite.height() / hauteurParPoint();
        const int n = mot ? static_cast<int>(m.texte.toUcs4().size()) : 1;
        for (int i = 0; i < n; ++i) {
            const QPointF centre(m.boite.left() + (i + 0.5) * m.boite.width() / n, m.boite.center().y());
            if (!cadre.contains(centre))
                continue;
            const int c = static_cast<int>(std::floor((centre.x() - cadre.left()) / cote)) + 1;
            const int r = static_cast<int>(std::floor((centre.y() - cadre.top()) / cote)) + 1;
            const bool cache = MotsCroises::MarqueCache(c, r);
            if (nombre) {
                if (cache)
                    k.numerosCaches.push_back(taille);
            } else {
                (cache ? k.lettresCachees : k.lettres).push_back(taille);
            }
        }
    }
    return k;
}

double mediane(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The crossword of about 29 x 29 cells with a hidden word of 14 letters, its
// pages with their answers.
void preparerMotCache()
{
    preparer(Sorte::MotsCroises);
    marquerMotCache(14);
}

// The page on which the answer grid is drawn: the first page after the
// puzzle page that has cells.
int pageDeLaReponse(const RecordingGraphics& g)
{
    int page = 1;
    for (const auto& op : g.ops()) {
        if (op.kind == Kind::PageBreak)
            ++page;
        else if (op.kind == Kind::Rect && page > 1)
            return page;
    }
    return 0;
}

class MotCacheSurLaPage : public PagesImprimees<size_t> {};

// On every paper, in both orientations, read from the PDF of the puzzle page
// and of the answer page: wherever the grid letters reach 6 points, the
// numbers of the hidden word are at least 4.5 points and their ink takes at
// least 30 % of the cell's height (the top part of the cell is theirs);
// the letters of the hidden word on the answer page are as large as the
// other letters of the grid. The sizes read are kept in the test output
// folder, one small table per paper, with the two pages as pictures.
TEST_P(MotCacheSurLaPage, NumbersAndAnswerLettersOfTheHiddenWord)
{
    const Papier& p = kPapiers[GetParam()];
    QString table;
    QTextStream out(&table);
    for (bool paysage : {false, true}) {
        const QString nom = QStringLiteral("mot-cache-%1-%2").arg(QString::fromLatin1(p.nom),
                                                                 paysage ? QStringLiteral("paysage")
                                                                         : QStringLiteral("portrait"));
        SCOPED_TRACE(nom.toStdString());
        FormatDePage = miseEnPage(p, paysage);
        preparerMotCache();
        ASSERT_EQ(QuelvineMoCr.size(), 14);
        RecordingGraphics rg = surfacePage();
        dessinerPages(Sorte::MotsCroises, rg);
        const int cote = LargeurCase;
        const QRectF cadre = cadreSurLaPage(Sorte::MotsCroises);
        const int reponse = pageDeLaReponse(rg);
        ASSERT_GT(reponse, 1);

        preparerMotCache();
        const QString pdf = testsupport::outputPath(nom + QStringLiteral(".pdf"));
        QFile::remove(pdf);
        Printing::setPdfOutput(pdf);
        QPageRanges pages;
        pages.addPage(1);
        pages.addPage(reponse);
        Printing::setPageRange(pages);
        ASSERT_TRUE(imprimer(nom, [](Graphics& g) { dessinerPages(Sorte::MotsCroises, g); }));
        Printing::setPageRange({});
        ASSERT_EQ(LargeurCase, cote);
        const std::vector<MotPdf> mots = motsDuPdf(pdf);
        const CasesMotCache enigme = casesMotCache(mots, 1, cadre, cote);
        const CasesMotCache solution = casesMotCache(mots, 2, cadre, cote);

        // The ink of the digits per point of their size.
        RecordingGraphics mesure;
        mesure.setTextFont(PoliceGrille);
        mesure.setTextSize(100);
        const double encreChiffres = mesure.inkBounds(QStringLiteral("0123456789")).height() / 100;

        const double lettres = mediane(solution.lettres);
        ASSERT_GT(lettres, 0);
        auto plage = [](const std::vector<double>& v) {
            return v.empty() ? std::pair{0.0, 0.0} : std::pair{*std::min_element(v.begin(), v.end()),
                                                               *std::max_element(v.begin(), v.end())};
        };
        const auto [numeroMin, numeroMax] = plage(enigme.numerosCaches);
        const auto [cacheMin, cacheMax] = plage(solution.lettresCachees);
        const auto [reponseMin, reponseMax] = plage(solution.numerosCaches);
        EXPECT_EQ(enigme.numerosCaches.size(), 14u);
        if (lettres >= 6) {
            EXPECT_GE(numeroMin, 4.5) << "cases de " << cote << " pt";
            EXPECT_GE(numeroMin * encreChiffres, 0.3 * cote) << "cases de " << cote << " pt";
            // A number printed on the answer page is as readable.
            if (!solution.numerosCaches.empty()) {
                EXPECT_GE(reponseMin, 4.5) << "réponse, cases de " << cote << " pt";
            }
        }
        EXPECT_EQ(solution.lettresCachees.size(), 14u);
        EXPECT_GE(cacheMin, lettres * 0.98) << "cases de " << cote << " pt";
        EXPECT_LE(cacheMax, lettres * 1.02) << "cases de " << cote << " pt";
        out << p.nom << (paysage ? " paysage" : " portrait") << " : cases de " << cote << " pt ; lettres de la grille "
            << QString::number(lettres, 'f', 1) << " pt ; numéros du mot caché "
            << QString::number(numeroMin, 'f', 1) << " à " << QString::number(numeroMax, 'f', 1) << " pt (encre "
            << QString::number(100 * numeroMin * encreChiffres / cote, 'f', 0)
            << " % de la case) ; lettres du mot caché sur la réponse " << QString::number(cacheMin, 'f', 1) << " à "
            << QString::number(cacheMax, 'f', 1) << " pt ; numéros sur la réponse : " << solution.numerosCaches.size();
        if (!solution.numerosCaches.empty())
            out << " (" << QString::number(reponseMin, 'f', 1) << " à " << QString::number(reponseMax, 'f', 1)
                << " pt)";
        const auto [donneeMin, donneeMax] = plage(enigme.lettresCachees);
        out << " ; lettres données dans ses cases sur la grille : " << enigme.lettresCachees.size();
        if (!enigme.lettresCachees.empty())
            out << " (" << QString::number(donneeMin, 'f', 1) << " à " << QString::number(donneeMax, 'f', 1)
                << " pt)";
        out << "\n";
        testsupport::imagesDuPdf(pdf, nom, {QStringLiteral("-r"), QStringLiteral("100")});
    }
    QFile f(testsupport::outputPath(QStringLiteral("tailles-mot-cache-%1.txt").arg(QString::fromLatin1(p.nom))));
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(table.toUtf8());
    std::cout << table.toStdString();
}

// ---------------------------------------------------------------- the crossword's labels

// What the puzzle page of a PDF shows in the crossword's cells, sizes read
// back from pdftotext: the labels alone in their cell, the two labels of a
// cell that starts an across and a down word, the numbers of the hidden word
// and the letters given in its cells. Letters of neighbouring cells may come
// as one word: each character counts in its share of the word's box.
struct EtiquettesPdf {
    std::vector<double> seules, doubles, numerosCaches, lettresDonnees;
};

EtiquettesPdf etiquettesDuPdf(const std::vector<MotPdf>& mots, int page, const QRectF& cadre, double cote)
{
    static const QRegularExpression lettres(QStringLiteral("^\\p{L}+$"));
    static const QRegularExpression chiffres(QStringLiteral("^\\d+$"));
    EtiquettesPdf k;
    for (const MotPdf& m : mots) {
        if (m.page != page)
            continue;
        const bool mot = lettres.match(m.texte).hasMatch();
        const bool nombre = chiffres.match(m.texte).hasMatch();
        if (!mot && !nombre)
            continue;
        const double taille = m.boite.height() / hauteurParPoint();
        const int n = mot ? static_cast<int>(m.texte.toUcs4().size()) : 1;
        for (int i = 0; i < n; ++i) {
            const QPointF centre(m.boite.left() + (i + 0.5) * m.boite.width() / n, m.boite.center().y());
            if (!cadre.contains(centre))
                continue;
            const int c = static_cast<int>(std::floor((centre.x() - cadre.left()) / cote)) + 1;
            const int r = static_cast<int>(std::floor((centre.y() - cadre.top()) / cote)) + 1;
            const int code = ContenuCase(c, r);
            if (MotsCroises::estNumeroCombine(code))
                k.doubles.push_back(taille);
            else if (MotsCroises::estNumeroHoriz(code) || MotsCroises::estNumeroVert(code))
                k.seules.push_back(taille);
            else if (MotsCroises::estLettre(code) && MotsCroises::MarqueCache(c, r))
                (nombre ? k.numerosCaches : k.lettresDonnees).push_back(taille);
        }
    }
    return k;
}

// A crossword of 20 x 21 cells, number column and row included, with a
// hidden word of 10 letters (one in every other row).
void motsCroisesMoyens()
{
    testmcr::remplirTable(testmcr::motsFrancais(200, 9));
    Random rnd(5);
    MotsCroises::ParametresComposition p;
    p.nbCasesHoriz = 20;
    p.nbCasesVert = 21;
    MotsCroises::ComposerGrilleMCr(Services::ListeMots(), Services::NbMotsEntree, rnd, p);
    marquerMotCache(14);
    TitreMoCr = QStringLiteral("Grille");
    TitreColMcrH = QStringLiteral("Horizontalement");
    TitreColMcrV = QStringLiteral("Verticalement");
    TronquerLigne = false;
}

class EtiquettesSurLesPapiers : public PagesImprimees<size_t> {};

// On every paper, in both orientations and with the three numbering schemes
// (one number per direction, down words after the across ones, letters for
// the down words), read from the PDF of the puzzle page: the labels, the two
// labels of a cell that starts two words, the hidden word's numbers and the
// letters given in its cells are at least 4.5 points on A4, Letter, Legal and
// A5, where the grid takes the page below the title if need be; on A5 a
// crossword of about 19 x 20 cells too. A6 is only measured. The sizes read
// are kept in the test output folder, one small table per paper.
TEST_P(EtiquettesSurLesPapiers, LabelsAndGivenLettersOfThePuzzlePage)
{
    const Papier& p = kPapiers[GetParam()];
    const bool exigee = p.plusPetiteTaille > 0;
    QString table;
    QTextStream out(&table);
    auto plage = [](const std::vector<double>& v) {
        if (v.empty())
            return QStringLiteral("aucune");
        return QStringLiteral("%1 à %2 pt (%3)")
            .arg(*std::min_element(v.begin(), v.end()), 0, 'f', 1)
            .arg(*std::max_element(v.begin(), v.end()), 0, 'f', 1)
            .arg(v.size());
    };
    int doubles = 0, donnees = 0;
    auto mesurer = [&](const QString& grille, const std::function<void()>& preparerGrille, bool paysage,
                       int numeration) {
        const QString nom = QStringLiteral("etiquettes-%1-%2-%3-n%4")
                                .arg(grille, QString::fromLatin1(p.nom),
                                     paysage ? QStringLiteral("paysage") : QStringLiteral("portrait"))
                                .arg(numeration);
        SCOPED_TRACE(nom.toStdString());
        FormatDePage = miseEnPage(p, paysage);
        auto preparerTout = [&] {
            preparerGrille();
            NumerationMCr = numeration;
        };
        preparerTout();
        RecordingGraphics rg = surfacePage();
        dessinerPages(Sorte::MotsCroises, rg);
        const int cote = LargeurCase;
        const QRectF cadre = cadreSurLaPage(Sorte::MotsCroises);
        const int largeur = NbCasesHoriz, hauteur = NbCasesVert;

        preparerTout();
        const QString pdf = testsupport::outputPath(nom + QStringLiteral(".pdf"));
        QFile::remove(pdf);
        Printing::setPdfOutput(pdf);
        QPageRanges premiere;
        premiere.addRange(1, 1);
        Printing::setPageRange(premiere);
        ASSERT_TRUE(imprimer(nom, [](Graphics& g) { dessinerPages(Sorte::MotsCroises, g); }));
        Printing::setPageRange({});
        ASSERT_EQ(LargeurCase, cote);
        const EtiquettesPdf e = etiquettesDuPdf(motsDuPdf(pdf), 1, cadre, cote);
        EXPECT_FALSE(e.seules.empty());
        EXPECT_EQ(e.numerosCaches.size(), static_cast<size_t>(QuelvineMoCr.size()));
        doubles += static_cast<int>(e.doubles.size());
        donnees += static_cast<int>(e.lettresDonnees.size());
        if (exigee) {
            for (const auto* v : {&e.seules, &e.doubles, &e.numerosCaches, &e.lettresDonnees})
                for (double t : *v) {
                    EXPECT_GE(t, 4.495) << "cases de " << cote << " pt";
                }
        }
        out << p.nom << (paysage ? " paysage" : " portrait") << ", " << largeur << " x " << hauteur
            << " cases, numérotation " << numeration << " : cases de " << cote << " pt ; étiquettes seules "
            << plage(e.seules) << " ; étiquettes doubles " << plage(e.doubles) << " ; numéros du mot caché "
            << plage(e.numerosCaches) << " ; lettres données dans ses cases " << plage(e.lettresDonnees) << "\n";
    };
    for (bool paysage : {false, true})
        for (int numeration : {1, 2, 3})
            mesurer(QStringLiteral("29x29"), preparerMotCache, paysage, numeration);
    // The grid holds cells with two labels and letters given under the
    // hidden word's numbers.
    EXPECT_GT(doubles, 0);
    EXPECT_GT(donnees, 0);
    if (p.id == QPageSize::A5)
        for (bool paysage : {false, true})
            for (int numeration : {1, 2, 3})
                mesurer(QStringLiteral("moyenne"), motsCroisesMoyens, paysage, numeration);
    QFile f(testsupport::outputPath(QStringLiteral("tailles-etiquettes-%1.txt").arg(QString::fromLatin1(p.nom))));
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(table.toUtf8());
    std::cout << table.toStdString();
}

INSTANTIATE_TEST_SUITE_P(MotsCroises, EtiquettesSurLesPapiers, ::testing::Range<size_t>(0, std::size(kPapiers)),
                         [](const ::testing::TestParamInfo<size_t>& i) { return std::string(kPapiers[i.param].nom); });

INSTANTIATE_TEST_SUITE_P(MotsCroises, MotCacheSurLaPage, ::testing::Range<size_t>(0, std::size(kPapiers)),
                         [](const ::testing::TestParamInfo<size_t>& i) { return std::string(kPapiers[i.param].nom); });

INSTANTIATE_TEST_SUITE_P(TroisGrilles, GrilleSurLaPage,
                         ::testing::Combine(::testing::ValuesIn(kSortes),
                                            ::testing::Range<size_t>(0, std::size(kPapiers))),
                         [](const ::testing::TestParamInfo<std::tuple<Sorte, size_t>>& i) {
                             return nomGrillePapier(std::get<0>(i.param), std::get<1>(i.param));
                         });

} // namespace
