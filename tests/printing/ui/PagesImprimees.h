#pragma once
// What the tests of the four kinds of printed pages share: long French texts
// to fill the pages, the drawing of each kind's pages from the shared state,
// the recording surface of the page setup's printable area, and the print of
// the same pages to the PDF output through a real print job.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QVector>
#include <functional>
#include <memory>
#include "anagrams/PagesAnagrammes.h"
#include "app/Services.h"
#include "crossword/CompositionMCr.h"
#include "crossword/ImpressionMCr.h"
#include "crossword/OutilsMCr.h"
#include "mystery/GrilleMotMystere.h"
#include "mystery/ImpressionMoMy.h"
#include "mystery/MoMyTestSupport.h"
#include "platform/Graphics.h"
#include "platform/Random.h"
#include "platform/ui/Printing.h"
#include "printing/VerificationPages.h"
#include "quelvine/DessinGrille.h"
#include "quelvine/DessinPage.h"
#include "quelvine/DessinServices.h"
#include "support/TestSupport.h"

namespace pagesimprimees {

// A French sentence of at least n characters, in whole words, starting with
// its marker.
inline QString phrase(const QString& marqueur, int n)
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

// The same sentence cut to n characters.
inline QString phraseCoupee(const QString& marqueur, int n) { return phrase(marqueur, n).left(n); }

// One of the two: the long texts of a test are cut or in whole words.
using Phrase = QString (*)(const QString& marqueur, int n);

// A Quelvine grid of 30 x 30 cells holding these letters in turn, row by row.
inline void grilleQuelvinePleine(const QString& lettres)
{
    Services::NbCasesHoriz = 30;
    Services::NbCasesVert = 30;
    DessinServices::InitialiserTableau();
    int k = 0;
    for (int r = 1; r <= 30; ++r)
        for (int c = 1; c <= 30; ++c)
            Services::ContenuCase(c, r) = lettres.at(k++ % lettres.size()).unicode();
}

// A word table of n rows, the words "mot0", "mot1"..., each with a clue of 90
// characters starting with "M<row>".
inline void tableMotsAvecDefinitions(int n, Phrase definition)
{
    QVector<QStringList> table;
    for (int i = 0; i < n; ++i) {
        QStringList r(9);
        r[0] = QStringLiteral("mot%1").arg(i);
        r[3] = definition(QStringLiteral("M%1").arg(i), 90);
        table << r;
    }
    Services::ListeMots().setAllRows(table);
}

// A crossword of 30 x 30 cells composed from 400 French words.
inline void composerMotsCroises()
{
    testmcr::remplirTable(testmcr::motsFrancais(400, 9));
    Random rnd(3);
    MotsCroises::ParametresComposition p;
    p.nbCasesHoriz = 30;
    p.nbCasesVert = 30;
    MotsCroises::ComposerGrilleMCr(Services::ListeMots(), Services::NbMotsEntree, rnd, p);
}

// The largest Quelvine grid: 30 x 30 cells holding every letter of the
// alphabet (the wide and the low ones among them), 300 words with their
// clues, each with its line in the grid, and a hidden word of 30 letters on
// the last row and down the last column; no picture.
inline void quelvineLaPlusGrande(Phrase definition)
{
    using namespace Services;
    grilleQuelvinePleine(QStringLiteral("QUELVINEWMJGYPORTCHABDFKSXZ"));
    tableMotsAvecDefinitions(300, definition);
    NbMotsRetenus = 300;
    for (int n = 1; n <= 300; ++n) {
        const int c = 1 + (n % 26), r = 1 + (n % 30);
        CoordMot(n, 0) = c;
        CoordMot(n, 1) = r;
        CoordMot(n, 2) = n % 2 ? c + 4 : c;
        CoordMot(n, 3) = n % 2 ? r : (r > 5 ? r - 4 : r + 4);
    }
    Quelvine = QStringLiteral("abracadabrantesquementnouveaux");
    QuelvineMaj = Quelvine.toUpper();
    for (int a = 1; a <= 30; ++a) {
        CoordQuelvine(a, 0) = a <= 15 ? a : 30;
        CoordQuelvine(a, 1) = a <= 15 ? 30 : a;
    }
    ImageQuVi = QImage();
}

// A hidden word of `lettres` letters (16 at most) marked in the cells of the
// current crossword, in place of any other: the first letter of every other
// row.
inline void marquerMotCache(int lettres)
{
    using namespace Services;
    for (int r = 1; r <= NbCasesVert; ++r)
        for (int c = 1; c <= NbCasesHoriz; ++c) {
            MotsCroises::SetMarqueCache(c, r, false);
            NumCasesMoCr(c, r) = 0;
        }
    QuelvineMoCr.clear();
    int position = 0;
    for (int r = 1; r <= NbCasesVert && position < lettres; r += 2)
        for (int c = 1; c <= NbCasesHoriz && position < lettres; ++c)
            if (MotsCroises::estLettre(ContenuCase(c, r))) {
                MotsCroises::SetMarqueCache(c, r, true);
                NumCasesMoCr(c, r) = ++position;
                QuelvineMoCr += QChar(static_cast<char16_t>(ContenuCase(c, r)));
                break;
            }
    QuelvineMoCr = QuelvineMoCr.toLower();
}

// The crossword of composerMotsCroises with its down words numbered after the
// across ones (the longest labels) and a hidden word of 16 letters.
inline void motsCroisesAvecMotCache()
{
    composerMotsCroises();
    Services::NumerationMCr = 2;
    marquerMotCache(16);
}

// A mystery word of 30 letters composed from 400 French words, each with a
// clue of 260 characters starting with "D<row>".
inline void composerMotMystere(Phrase definition)
{
    momytest::remplirTable(testmcr::motsFrancais(400, 5));
    for (int r = 0; r < Services::ListeMots().rows(); ++r)
        Services::ListeMots().setCell(r, 3, definition(QStringLiteral("D%1").arg(r), 260));
    Services::MotMystere = QStringLiteral("abcdefghijklmnopqrstuvwxyzabcd");
    MoMy::TravailMoMy travail;
    Random rnd(4);
    MoMy::ComposerGrilleMoMy(travail, rnd);
}

// The Quelvine pages of the first 300 rows of the word table.
inline void dessinerQuelvine(Graphics& g)
{
    static DessinGrilleQuelvine dessin;
    QVector<int> lignes;
    for (int i = 0; i < 300; ++i)
        lignes << i;
    DessinPage::ImprimerPages(g, DessinPage::EntreesImprimees(lignes), [](int w, int h, Graphics& s, bool l, bool m) {
        dessin.DessinerGrilleAvecLettres(w, h, s, l, m);
        dessin.PlacerImage(s);
    });
}

// The crossword pages with their first letters, each clue a sentence of 260
// characters starting with "H<n>" or "V<n>".
inline void dessinerMotsCroises(Graphics& g, Phrase definition)
{
    MotsCroises::ModeLettres premieres;
    premieres.premieres = true;
    MotsCroises::ImprimerPagesMCr(g, premieres, 0, [definition](bool horiz, int n) {
        return definition(QStringLiteral("%1%2").arg(horiz ? QLatin1Char('H') : QLatin1Char('V')).arg(n), 260);
    });
}

inline void dessinerMotMystere(Graphics& g) { MoMy::ImprimerPagesMoMy(g); }

// The anagram pages of these rows, under the shared title, with the clues
// and the answers.
inline void dessinerAnagrammes(Graphics& g, const QVector<QStringList>& lignes)
{
    Anagrammes::ParametresPages p;
    p.titre = Services::TitreAnag;
    p.police = Services::PoliceGrille;
    p.vraiesDefinitions = true;
    p.reponses = true;
    Anagrammes::dessinerPages(g, lignes, p);
}

// A recording surface the size of the printable area of the page setup.
inline RecordingGraphics surfacePage()
{
    return RecordingGraphics(static_cast<int>(Services::FormatDePage.pageWidth()),
                             static_cast<int>(Services::FormatDePage.pageHeight()));
}

// How many pages the drawing takes on that surface.
inline int pagesDessinees(const std::function<void(Graphics&)>& dessiner)
{
    RecordingGraphics compte = surfacePage();
    dessiner(compte);
    return verifpages::nombrePages(compte);
}

// The drawing printed through a print job of the page setup, to the PDF
// output set beforehand; false when the job could not start.
inline bool imprimer(const QString& nom, const std::function<void(Graphics&)>& dessiner)
{
    std::unique_ptr<PrintJob> job = PrintJob::begin(Services::FormatDePage, nullptr, nom);
    if (!job)
        return false;
    dessiner(job->graphics());
    job->finish();
    return true;
}

// The pictures of the test output folder whose names start with `nom-`.
inline QStringList images(const QString& nom)
{
    return QDir(testsupport::outputDir()).entryList({nom + QStringLiteral("-*.png")}, QDir::Files);
}

// Removes those pictures, left by an earlier run.
inline void effacerImages(const QString& nom)
{
    for (const QString& f : images(nom))
        QFile::remove(QDir(testsupport::outputDir()).filePath(f));
}

// The shared state at its start-up values before each case; no PDF output
// and an empty word table after it.
template <typename Parametre>
class PagesImprimees : public ::testing::TestWithParam<Parametre> {
protected:
    void SetUp() override { testsupport::resetSharedState(); }
    void TearDown() override
    {
        Printing::setPdfOutput(QString());
        Services::ListeMots().deleteAllRows();
    }
};

} // namespace pagesimprimees
