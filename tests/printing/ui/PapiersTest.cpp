// The four kinds of printed pages on every paper the page setup offers, in
// both orientations, with the longest contents: 30 x 30 Quelvine grid with a
// hidden word of 30 letters, a crossword of about 29 x 29 with long clues and
// headings of 1,500 characters, a mystery word of 30 letters, 400 anagram
// rows. On the recording surface every grid letter, number and mark lies
// inside its cell and apart from the others, and every text inside the
// printable area; each case is printed once to a PDF, whose first pages are
// kept as pictures in the test output folder.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <functional>
#include "anagrams/PagesAnagrammes.h"
#include "app/Services.h"
#include "crossword/CompositionMCr.h"
#include "crossword/GrilleMCr.h"
#include "crossword/ImpressionMCr.h"
#include "crossword/OutilsMCr.h"
#include "entry/FormesLettres.h"
#include "mystery/GrilleMotMystere.h"
#include "mystery/ImpressionMoMy.h"
#include "mystery/MoMyTestSupport.h"
#include "platform/Graphics.h"
#include "platform/PageSetup.h"
#include "platform/ui/Printing.h"
#include "printing/VerificationPages.h"
#include "quelvine/DessinGrille.h"
#include "quelvine/DessinPage.h"
#include "quelvine/DessinServices.h"
#include "support/TestSupport.h"

using namespace Services;
using Kind = RecordingGraphics::Kind;

namespace {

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
    return t.left(n);
}

// ---------------------------------------------------------------- the kinds

enum class Sorte { Quelvine, MotsCroises, MotMystere, Anagrammes };

const char* nomSorte(Sorte s)
{
    switch (s) {
    case Sorte::Quelvine:
        return "quelvine";
    case Sorte::MotsCroises:
        return "motscroises";
    case Sorte::MotMystere:
        return "motmystere";
    case Sorte::Anagrammes:
        return "anagrammes";
    }
    return "";
}

DessinGrilleQuelvine& dessinQuelvine()
{
    static DessinGrilleQuelvine d;
    return d;
}

void preparerQuelvine()
{
    NbCasesHoriz = 30;
    NbCasesVert = 30;
    DessinServices::InitialiserTableau();
    // Every letter of the alphabet, the wide and the low ones among them.
    const QString lettres = QStringLiteral("QUELVINEWMJGYPORTCHABDFKSXZ");
    int k = 0;
    for (int r = 1; r <= 30; ++r)
        for (int c = 1; c <= 30; ++c)
            ContenuCase(c, r) = lettres.at(k++ % lettres.size()).unicode();
    QVector<QStringList> table;
    for (int i = 0; i < 300; ++i) {
        QStringList r(9);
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
        CoordMot(n, 2) = n % 2 ? c + 4 : c;
        CoordMot(n, 3) = n % 2 ? r : (r > 5 ? r - 4 : r + 4);
    }
    // A hidden word of 30 letters, on the last row and down the last column.
    Quelvine = QStringLiteral("abracadabrantesquementnouveaux");
    QuelvineMaj = Quelvine.toUpper();
    for (int a = 1; a <= 30; ++a) {
        CoordQuelvine(a, 0) = a <= 15 ? a : 30;
        CoordQuelvine(a, 1) = a <= 15 ? 30 : a;
    }
    ImageQuVi = QImage();
    TitreQuvi = phrase(QStringLiteral("Titre"), 200);
    AnnonceQuVi = phrase(QStringLiteral("Annonce"), 200);
    ColonneDefinitions = 3;
    TronquerLigne = false;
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

void preparerMotsCroises()
{
    testmcr::remplirTable(testmcr::motsFrancais(400, 9));
    Random rnd(3);
    MotsCroises::ParametresComposition p;
    p.nbCasesHoriz = 30;
    p.nbCasesVert = 30;
    MotsCroises::ComposerGrilleMCr(ListeMots(), NbMotsEntree, rnd, p);
    // Down words numbered after the across ones: the longest labels.
    NumerationMCr = 2;
    // A hidden word of 16 letters marked in the grid, its positions in the cells.
    QuelvineMoCr = QStringLiteral("motcacheseizelet");
    int position = 0;
    for (int r = 1; r <= NbCasesVert && position < 16; r += 2)
        for (int c = 1; c <= NbCasesHoriz && position < 16; ++c)
            if (MotsCroises::estLettre(ContenuCase(c, r))) {
                MotsCroises::SetMarqueCache(c, r, true);
                NumCasesMoCr(c, r) = ++position;
                break;
            }
    TitreMoCr = phrase(QStringLiteral("Titre"), 200);
    TitreColMcrH = phrase(QStringLiteral("Horizontalement"), 1500);
    TitreColMcrV = phrase(QStringLiteral("Verticalement"), 1500);
    TronquerLigne = false;
}

void dessinerMotsCroises(Graphics& g)
{
    MotsCroises::ModeLettres premieres;
    premieres.premieres = true;
    MotsCroises::ImprimerPagesMCr(g, premieres, 0, [](bool horiz, int n) {
        return phrase(QStringLiteral("%1%2").arg(horiz ? QLatin1Char('H') : QLatin1Char('V')).arg(n), 260);
    });
}

void preparerMotMystere()
{
    momytest::remplirTable(testmcr::motsFrancais(400, 5));
    for (int r = 0; r < ListeMots().rows(); ++r)
        ListeMots().setCell(r, 3, phrase(QStringLiteral("D%1").arg(r), 260));
    MotMystere = QStringLiteral("abcdefghijklmnopqrstuvwxyzabcd");
    MoMy::TravailMoMy travail;
    Random rnd(4);
    MoMy::ComposerGrilleMoMy(travail, rnd);
    TitreMoMy = phrase(QStringLiteral("Titre"), 200);
    ColonneDefinitions = 3;
    Impression1ereLettre = true;
    TronquerLigne = false;
}

void dessinerMotMystere(Graphics& g) { MoMy::ImprimerPagesMoMy(g); }

QVector<QStringList> lignesAnagrammes()
{
    QVector<QStringList> l;
    for (int i = 0; i < 400; ++i) {
        const QString mot = QStringLiteral("w%1anticonstitutionnellement").arg(i, 3, 10, QLatin1Char('0'));
        QString anagramme = mot;
        std::reverse(anagramme.begin(), anagramme.end());
        l.push_back({anagramme, MettreEnTirets(mot), phrase(QStringLiteral("d%1").arg(i), 120), mot});
    }
    return l;
}

void preparerAnagrammes() { TitreAnag = phrase(QStringLiteral("Titre"), 200); }

void dessinerAnagrammes(Graphics& g)
{
    Anagrammes::ParametresPages p;
    p.titre = TitreAnag;
    p.police = PoliceGrille;
    p.vraiesDefinitions = true;
    p.reponses = true;
    Anagrammes::dessinerPages(g, lignesAnagrammes(), p);
}

void preparer(Sorte s)
{
    ImpressionReponses = true;
    switch (s) {
    case Sorte::Quelvine:
        preparerQuelvine();
        break;
    case Sorte::MotsCroises:
        preparerMotsCroises();
        break;
    case Sorte::MotMystere:
        preparerMotMystere();
        break;
    case Sorte::Anagrammes:
        preparerAnagrammes();
        break;
    }
}

void dessiner(Sorte s, Graphics& g)
{
    switch (s) {
    case Sorte::Quelvine:
        dessinerQuelvine(g);
        break;
    case Sorte::MotsCroises:
        dessinerMotsCroises(g);
        break;
    case Sorte::MotMystere:
        dessinerMotMystere(g);
        break;
    case Sorte::Anagrammes:
        dessinerAnagrammes(g);
        break;
    }
}

// ---------------------------------------------------------------- the papers

struct Papier {
    const char* nom;
    QPageSize::PageSizeId id;
};
const Papier kPapiers[] = {{"A4", QPageSize::A4},
                           {"Letter", QPageSize::Letter},
                           {"Legal", QPageSize::Legal},
                           {"A5", QPageSize::A5},
                           {"A6", QPageSize::A6}};

struct Cas {
    Papier papier;
    bool paysage;
    Sorte sorte;
    std::string nom() const
    {
        return std::string(nomSorte(sorte)) + "_" + papier.nom + (paysage ? "_paysage" : "_portrait");
    }
};

std::vector<Cas> tousLesCas()
{
    std::vector<Cas> c;
    for (Sorte s : {Sorte::Quelvine, Sorte::MotsCroises, Sorte::MotMystere, Sorte::Anagrammes})
        for (const Papier& p : kPapiers)
            for (bool paysage : {false, true})
                c.push_back({p, paysage, s});
    return c;
}

PageSetup miseEnPage(const Cas& c)
{
    PageSetup s;
    s.layout = QPageLayout(QPageSize(c.papier.id), c.paysage ? QPageLayout::Landscape : QPageLayout::Portrait,
                           QMarginsF(36, 36, 36, 36), QPageLayout::Point);
    return s;
}

// ---------------------------------------------------------------- grid checks

// Where the grid of the last page set lies on its page, as the drawing left
// the shared geometry (the crossword is drawn a third of a cell higher).
struct Grille {
    double gauche = 0, haut = 0, cote = 0;
    int colonnes = 0, lignes = 0;
    QRectF cadre() const { return QRectF(gauche, haut, colonnes * cote, lignes * cote); }
    QRectF caseEn(const QPointF& p) const
    {
        const int c = static_cast<int>(std::floor((p.x() - gauche) / cote));
        const int r = static_cast<int>(std::floor((p.y() - haut) / cote));
        return QRectF(gauche + c * cote, haut + r * cote, cote, cote);
    }
};

Grille grilleImprimee(Sorte s)
{
    Grille g;
    g.gauche = OffsetGa;
    g.haut = OffsetHa - (s == Sorte::MotsCroises ? HauteurCase / 3.0 : 0.0);
    g.cote = LargeurCase;
    g.colonnes = NbCasesHoriz;
    g.lignes = NbCasesVert;
    return g;
}

bool contient(const QRectF& dehors, const QRectF& dedans, double tolerance = 0.01)
{
    return dedans.left() >= dehors.left() - tolerance && dedans.top() >= dehors.top() - tolerance &&
           dedans.right() <= dehors.right() + tolerance && dedans.bottom() <= dehors.bottom() + tolerance;
}

// Every fault of the grids: a letter or number of the grid font whose ink
// leaves its cell (less the half of the border line), runs into a number
// triangle or out of a hidden-word square, and a mark (square, ring) that
// leaves its cell or shrinks below a readable size.
QStringList defautsGrille(const RecordingGraphics& rg, Sorte s, const Grille& grille)
{
    QStringList d;
    auto noter = [&](const QString& t) {
        if (d.size() < 20)
            d << t;
    };
    if (grille.cote <= 0) {
        noter(QStringLiteral("grille sans cases"));
        return d;
    }
    const QRectF cadre = grille.cadre();
    // The pages that hold the grid: those whose texts of the grid font fall in its frame.
    int page = 1;
    struct Marque {
        QRectF rect;
        int page;
    };
    std::vector<Marque> carres, triangles, carresGrille;
    std::vector<std::pair<QRectF, QString>> textes;
    std::vector<int> pagesTextes;
    // A grid's drawing starts by clearing the paper from the grid's top-left
    // corner: from there on the page holds a grid.
    bool grillePage = false;
    for (const auto& op : rg.ops()) {
        if (op.kind == Kind::PageBreak) {
            ++page;
            grillePage = false;
            continue;
        }
        if (op.kind == Kind::FillRect && op.color == QColor(Qt::white) && std::abs(op.x - cadre.left()) < 1 &&
            std::abs(op.y - grille.haut) <= grille.cote)
            grillePage = true;
        if (!grillePage)
            continue;
        if (op.kind == Kind::Text) {
            if (op.font != PoliceGrille)
                continue;
            const QRectF b = verifpages::boiteTexte(op);
            if (b.isEmpty() || !cadre.contains(b.center()))
                continue;
            textes.push_back({b, verifpages::decrire({b, op.text, page, op.size})});
            pagesTextes.push_back(page);
            continue;
        }
        if (s == Sorte::Quelvine && (op.kind == Kind::Rect || op.kind == Kind::Oval)) {
            const QRectF r(op.x, op.y, op.w, op.h);
            if (!cadre.contains(r.center()))
                continue;
            const QRectF c = grille.caseEn(r.center());
            if (!contient(c, r.adjusted(-op.penWidth / 2, -op.penWidth / 2, op.penWidth / 2, op.penWidth / 2)))
                noter(QStringLiteral("page %1 : marque hors de sa case (%2, %3, %4 x %5)")
                          .arg(page).arg(op.x).arg(op.y).arg(op.w).arg(op.h));
            if (op.w < grille.cote * 0.5 || op.h < grille.cote * 0.5)
                noter(QStringLiteral("page %1 : marque réduite à %2 x %3 dans une case de %4")
                          .arg(page).arg(op.w).arg(op.h).arg(grille.cote));
            if (op.kind == Kind::Rect)
                carres.push_back({r, page});
        }
        if (s != Sorte::Quelvine && op.kind == Kind::Rect && cadre.contains(QRectF(op.x, op.y, op.w, op.h).center()))
            carresGrille.push_back({QRectF(op.x, op.y, op.w, op.h), page});
        if (op.kind == Kind::Polygon && !op.polygon.isEmpty() && cadre.contains(op.polygon.boundingRect().center()))
            triangles.push_back({op.polygon.boundingRect(), page});
    }
    if (textes.empty())
        noter(QStringLiteral("aucune lettre dans la grille"));
    // The Quelvine's border line is 1.5 wide on the cells' edges; the other
    // grids' squares have their one-unit outline inside them.
    const double bord = s == Sorte::Quelvine ? 0.75 : 1.0;
    for (size_t i = 0; i < textes.size(); ++i) {
        const QRectF& b = textes[i].first;
        // A number cell has no square: its numbers may reach its edges.
        const QRectF caseTexte = grille.caseEn(b.center());
        const bool avecCarre = s == Sorte::Quelvine ||
                               std::any_of(carresGrille.begin(), carresGrille.end(), [&](const Marque& m) {
                                   return m.page == pagesTextes[i] && m.rect.contains(b.center());
                               });
        const double retrait = avecCarre ? bord : 0.0;
        const QRectF c = caseTexte.adjusted(retrait, retrait, -retrait, -retrait);
        if (!contient(c, b))
            noter(QStringLiteral("page %1 : hors de sa case %2 : %3")
                      .arg(pagesTextes[i])
                      .arg(QStringLiteral("(%1 ; %2 à %3 ; %4)")
                               .arg(c.left(), 0, 'f', 1).arg(c.top(), 0, 'f', 1)
                               .arg(c.right(), 0, 'f', 1).arg(c.bottom(), 0, 'f', 1))
                      .arg(textes[i].second));
        for (const Marque& t : triangles) {
            const QRectF x = t.rect.intersected(b);
            if (t.page == pagesTextes[i] && x.width() > 0.01 && x.height() > 0.01)
                noter(QStringLiteral("page %1 : touche un triangle : %2").arg(t.page).arg(textes[i].second));
        }
        for (const Marque& m : carres)
            if (m.page == pagesTextes[i] && m.rect.contains(b.center()) && !contient(m.rect, b))
                noter(QStringLiteral("page %1 : sort de sa marque : %2").arg(m.page).arg(textes[i].second));
    }
    return d;
}

class Papiers : public ::testing::TestWithParam<Cas> {
protected:
    void SetUp() override { testsupport::resetSharedState(); }
    void TearDown() override
    {
        Printing::setPdfOutput(QString());
        ListeMots().deleteAllRows();
    }
};

TEST_P(Papiers, EveryTextAndMarkInsideItsCellAndThePrintableArea)
{
    const Cas& c = GetParam();
    FormatDePage = miseEnPage(c);
    preparer(c.sorte);
    RecordingGraphics g(static_cast<int>(FormatDePage.pageWidth()), static_cast<int>(FormatDePage.pageHeight()));
    dessiner(c.sorte, g);
    EXPECT_FALSE(ImpressionEnCours);
    const QStringList d = verifpages::defauts(g);
    EXPECT_TRUE(d.isEmpty()) << d.join(QLatin1Char('\n')).toStdString();
    if (c.sorte != Sorte::Anagrammes) {
        const Grille grille = grilleImprimee(c.sorte);
        const QStringList dg = defautsGrille(g, c.sorte, grille);
        EXPECT_TRUE(dg.isEmpty()) << "case de " << grille.cote << "\n" << dg.join(QLatin1Char('\n')).toStdString();
        // The grid keeps its size: its cells at least as large as a third of
        // the page's height (less a title band) gives them.
        const double cote = std::min((g.width() - 4.0) / grille.colonnes, (g.height() / 3.0 - 60) / grille.lignes);
        EXPECT_GE(grille.cote, std::floor(cote));
    }
}

// A title, an announcement and headings of 6,000 characters: cut to a share of
// the page, with an ellipsis; the grid keeps its size and every text its place.
TEST_P(Papiers, TextsOfAnyLengthLeaveTheGridItsRoom)
{
    const Cas& c = GetParam();
    FormatDePage = miseEnPage(c);
    preparer(c.sorte);
    const QString tresLong = phrase(QStringLiteral("Long"), 6000);
    TitreQuvi = TitreMoCr = TitreMoMy = TitreAnag = tresLong;
    AnnonceQuVi = TitreColMcrH = TitreColMcrV = tresLong;
    RecordingGraphics g(static_cast<int>(FormatDePage.pageWidth()), static_cast<int>(FormatDePage.pageHeight()));
    dessiner(c.sorte, g);
    const QStringList d = verifpages::defauts(g);
    EXPECT_TRUE(d.isEmpty()) << d.join(QLatin1Char('\n')).toStdString();
    // The texts are cut: an ellipsis ends the last line kept.
    EXPECT_TRUE(g.texts().join(QLatin1Char('\n')).contains(QStringLiteral("…")));
    if (c.sorte != Sorte::Anagrammes) {
        const Grille grille = grilleImprimee(c.sorte);
        EXPECT_TRUE(defautsGrille(g, c.sorte, grille).isEmpty());
        const double cote = std::min((g.width() - 4.0) / grille.colonnes, (g.height() / 3.0 - 60) / grille.lignes);
        EXPECT_GE(grille.cote, std::floor(cote));
    }
}

TEST_P(Papiers, PrintsToPdfWithPicturesOfTheFirstPages)
{
    const Cas& c = GetParam();
    const QString nom = QStringLiteral("papiers-%1").arg(QString::fromStdString(c.nom()));
    const QString pdf = testsupport::outputPath(nom + QStringLiteral(".pdf"));
    QFile::remove(pdf);
    FormatDePage = miseEnPage(c);
    preparer(c.sorte);
    int pagesAttendues = 0;
    {
        RecordingGraphics compte(static_cast<int>(FormatDePage.pageWidth()),
                                 static_cast<int>(FormatDePage.pageHeight()));
        dessiner(c.sorte, compte);
        pagesAttendues = verifpages::nombrePages(compte);
    }
    preparer(c.sorte);
    Printing::setPdfOutput(pdf);
    std::unique_ptr<PrintJob> job = PrintJob::begin(FormatDePage, nullptr, nom);
    ASSERT_TRUE(job);
    EXPECT_EQ(job->graphics().width(), static_cast<int>(FormatDePage.pageWidth()));
    EXPECT_EQ(job->graphics().height(), static_cast<int>(FormatDePage.pageHeight()));
    dessiner(c.sorte, job->graphics());
    job->finish();
    job.reset();
    EXPECT_EQ(testsupport::pagesDuPdf(pdf), pagesAttendues);
    for (const QString& f : QDir(testsupport::outputDir()).entryList({nom + QStringLiteral("-*.png")}, QDir::Files))
        QFile::remove(QDir(testsupport::outputDir()).filePath(f));
    testsupport::imagesDuPdf(pdf, nom, {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                        QStringLiteral("2")});
    EXPECT_FALSE(QDir(testsupport::outputDir()).entryList({nom + QStringLiteral("-*.png")}, QDir::Files).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(QuatreSortes, Papiers, ::testing::ValuesIn(tousLesCas()),
                         [](const ::testing::TestParamInfo<Cas>& i) { return i.param.nom(); });

} // namespace
