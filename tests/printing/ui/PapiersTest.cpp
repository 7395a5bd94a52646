// The four kinds of printed pages on every paper the page setup offers, in
// both orientations, with the longest contents: 30 x 30 Quelvine grid with a
// hidden word of 30 letters, a crossword of about 29 x 29 with long clues and
// headings of 1,500 characters, a mystery word of 30 letters, 400 anagram
// rows. On the recording surface every grid letter, number and mark lies
// inside its cell and apart from the others, and every text inside the
// printable area; each case is printed once to a PDF, whose first pages are
// kept as pictures in the test output folder.
#include <gtest/gtest.h>
#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <functional>
#include "app/Services.h"
#include "app/ServicesGrille.h"
#include "crossword/GrilleMCr.h"
#include "entry/FormesLettres.h"
#include "platform/PageSetup.h"
#include "printing/ui/PagesImprimees.h"

using namespace Services;
using namespace pagesimprimees;
using Kind = RecordingGraphics::Kind;

namespace {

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

void preparerQuelvine()
{
    quelvineLaPlusGrande(phraseCoupee);
    TitreQuvi = phraseCoupee(QStringLiteral("Titre"), 200);
    AnnonceQuVi = phraseCoupee(QStringLiteral("Annonce"), 200);
    ColonneDefinitions = 3;
    TronquerLigne = false;
}

void preparerMotsCroises()
{
    motsCroisesAvecMotCache();
    TitreMoCr = phraseCoupee(QStringLiteral("Titre"), 200);
    TitreColMcrH = phraseCoupee(QStringLiteral("Horizontalement"), 1500);
    TitreColMcrV = phraseCoupee(QStringLiteral("Verticalement"), 1500);
    TronquerLigne = false;
}

void preparerMotMystere()
{
    composerMotMystere(phraseCoupee);
    TitreMoMy = phraseCoupee(QStringLiteral("Titre"), 200);
    ColonneDefinitions = 3;
    Impression1ereLettre = true;
    TronquerLigne = false;
}

QVector<QStringList> lignesAnagrammes()
{
    QVector<QStringList> l;
    for (int i = 0; i < 400; ++i) {
        const QString mot = QStringLiteral("w%1anticonstitutionnellement").arg(i, 3, 10, QLatin1Char('0'));
        QString anagramme = mot;
        std::reverse(anagramme.begin(), anagramme.end());
        l.push_back({anagramme, MettreEnTirets(mot), phraseCoupee(QStringLiteral("d%1").arg(i), 120), mot});
    }
    return l;
}

void preparerAnagrammes() { TitreAnag = phraseCoupee(QStringLiteral("Titre"), 200); }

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
        dessinerMotsCroises(g, phraseCoupee);
        break;
    case Sorte::MotMystere:
        dessinerMotMystere(g);
        break;
    case Sorte::Anagrammes:
        dessinerAnagrammes(g, lignesAnagrammes());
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
    // The Quelvine's border line is one and a half outlines wide on the
    // cells' edges; the other grids' squares have their outline inside them
    // (one unit, thinner in small cells).
    const double bord = (s == Sorte::Quelvine ? 0.75 : 1.0) * Services::BordCase(grille.cote);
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

class Papiers : public PagesImprimees<Cas> {};

TEST_P(Papiers, EveryTextAndMarkInsideItsCellAndThePrintableArea)
{
    const Cas& c = GetParam();
    FormatDePage = miseEnPage(c);
    preparer(c.sorte);
    RecordingGraphics g = surfacePage();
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
    const QString tresLong = phraseCoupee(QStringLiteral("Long"), 6000);
    TitreQuvi = TitreMoCr = TitreMoMy = TitreAnag = tresLong;
    AnnonceQuVi = TitreColMcrH = TitreColMcrV = tresLong;
    RecordingGraphics g = surfacePage();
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
    const int pagesAttendues = pagesDessinees([&c](Graphics& g) { dessiner(c.sorte, g); });
    preparer(c.sorte);
    Printing::setPdfOutput(pdf);
    ASSERT_TRUE(imprimer(nom, [&c](Graphics& g) {
        EXPECT_EQ(g.width(), static_cast<int>(FormatDePage.pageWidth()));
        EXPECT_EQ(g.height(), static_cast<int>(FormatDePage.pageHeight()));
        dessiner(c.sorte, g);
    }));
    EXPECT_EQ(testsupport::pagesDuPdf(pdf), pagesAttendues);
    effacerImages(nom);
    testsupport::imagesDuPdf(pdf, nom, {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                        QStringLiteral("2")});
    EXPECT_FALSE(images(nom).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(QuatreSortes, Papiers, ::testing::ValuesIn(tousLesCas()),
                         [](const ::testing::TestParamInfo<Cas>& i) { return i.param.nom(); });

} // namespace
