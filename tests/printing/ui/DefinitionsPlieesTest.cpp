// Clues that wrap stay apart on paper. With « Tronquer les longues
// définitions » unticked, a word search and a crossword whose clues take one
// to three lines are printed to a PDF through their windows; the PDF's text
// positions (pdftotext -bbox) give, in every column of every page, the gap
// from each clue's last line to the next clue's first: every gap is the same,
// and wider than the step from one line of a clue to its next (a blank shows
// where a clue ends). Each clue begins with « DebutN » and ends with « FinN »,
// so that its first and last lines can be found.
// (The word search's wrapped clues followed each other with no gap; the
// crossword's rows left a clue beside a longer one as far from its next as
// the longer one took.)
#include <gtest/gtest.h>
#include <QFile>
#include <QImage>
#include <QMap>
#include <QPushButton>
#include <QRegularExpression>
#include <QComboBox>
#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include "app/Services.h"
#include "crossword/ui/FntrPlacementMotCroise.h"
#include "entry/ui/FntrEntreeMots.h"
#include "platform/Random.h"
#include "platform/ui/Printing.h"
#include "printing/ui/FntrPrepImpression.h"
#include "printing/ui/FntrPrepImpressionMCr.h"
#include "quelvine/ui/FntrPlacementQuelvine.h"
#include "support/FixtureFenetres.h"
#include "support/ListeTapee.h"
#include "support/TestSupport.h"

using namespace Services;

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// Clue n, about `longueur` characters long.
QString definition(int n, int longueur)
{
    static const QStringList remplissage = S("une bête de la ferme que les enfants aiment bien regarder le matin "
                                             "quand elle sort dans le pré derrière la grange avec les autres")
                                               .split(u' ');
    QString t = S("Debut%1").arg(n);
    const QString fin = S(" Fin%1").arg(n);
    for (int i = 0; t.size() + fin.size() < longueur; ++i)
        t += u' ' + remplissage[i % remplissage.size()];
    return t + fin;
}

// Eight animals: two short clues, two of 60 to 70 characters, four of 90 to 105.
QString texteListe()
{
    const char* mots[] = {"chat", "lapin", "cheval", "mouton", "poule", "canard", "chevre", "vache"};
    const int longueurs[] = {25, 70, 92, 98, 35, 104, 60, 101};
    QString t;
    for (int i = 0; i < 8; ++i)
        t += QString::fromLatin1(mots[i]) + S(" --> ") + definition(i + 1, longueurs[i]) + u'\n';
    return t;
}

struct Mot {
    QString texte;
    double xMin, yMin, xMax, yMax;
    int page;
};

std::vector<Mot> motsDuPdf(const QString& pdf)
{
    const QString html = testsupport::texteDuPdf(pdf, {S("-bbox")});
    std::vector<Mot> out;
    int page = 0;
    static const QRegularExpression re(
        S("<page |<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
    auto it = re.globalMatch(html);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        if (m.captured(0).startsWith(S("<page"))) {
            ++page;
            continue;
        }
        out.push_back({m.captured(5), m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                       m.captured(4).toDouble(), page});
    }
    return out;
}

// One printed clue: its page, column (left edge of its first word), and the
// bottoms of its first and last lines.
struct Indice {
    int n;
    int page;
    double x;
    double premiere, derniere;
};

// Checks the gaps on every page and column; returns the line counts seen.
std::set<int> verifierEcarts(const QString& pdf, int nbIndices)
{
    const std::vector<Mot> mots = motsDuPdf(pdf);
    // Each clue as many times as it is printed (the answer page too).
    std::map<int, std::vector<const Mot*>> debuts, fins;
    for (const Mot& m : mots) {
        static const QRegularExpression d(S("^Debut(\\d+)$")), f(S("^Fin(\\d+)$"));
        if (auto md = d.match(m.texte); md.hasMatch())
            debuts[md.captured(1).toInt()].push_back(&m);
        if (auto mf = f.match(m.texte); mf.hasMatch())
            fins[mf.captured(1).toInt()].push_back(&m);
    }
    std::vector<Indice> indices;
    for (auto& [n, ds] : debuts) {
        EXPECT_EQ(ds.size(), fins[n].size()) << n;
        for (size_t i = 0; i < ds.size() && i < fins[n].size(); ++i) {
            EXPECT_EQ(ds[i]->page, fins[n][i]->page) << "clue " << n << " split over two pages";
            indices.push_back({n, ds[i]->page, ds[i]->xMin, ds[i]->yMax, fins[n][i]->yMax});
        }
    }
    EXPECT_GE(static_cast<int>(debuts.size()), nbIndices);
    // The step from one line of a clue to the next: the smallest step
    // between two lines of text among the clues.
    double pasLigne = 0;
    for (const Indice& k : indices) {
        std::vector<double> ys;
        for (const Mot& m : mots)
            if (m.page == k.page && std::abs(m.xMin - k.x) < 300 && m.yMax >= k.premiere - 0.5 &&
                m.yMax <= k.derniere + 0.5)
                ys.push_back(m.yMax);
        std::sort(ys.begin(), ys.end());
        for (size_t i = 1; i < ys.size(); ++i)
            if (ys[i] - ys[i - 1] > 1 && (pasLigne == 0 || ys[i] - ys[i - 1] < pasLigne))
                pasLigne = ys[i] - ys[i - 1];
    }
    std::set<int> lignes;
    for (const Indice& k : indices)
        lignes.insert(pasLigne > 0 ? 1 + static_cast<int>(std::lround((k.derniere - k.premiere) / pasLigne)) : 1);

    // By page and column, in order down the column.
    std::map<std::pair<int, int>, std::vector<Indice>> colonnes;
    for (const Indice& k : indices)
        colonnes[{k.page, static_cast<int>(std::lround(k.x / 20.0))}].push_back(k);
    int ecartsVus = 0;
    for (auto& [cle, ks] : colonnes) {
        std::sort(ks.begin(), ks.end(), [](const Indice& a, const Indice& b) { return a.premiere < b.premiere; });
        std::vector<double> ecarts;
        QString detail;
        for (size_t i = 1; i < ks.size(); ++i) {
            ecarts.push_back(ks[i].premiere - ks[i - 1].derniere);
            detail += S(" %1→%2: %3").arg(ks[i - 1].n).arg(ks[i].n).arg(ecarts.back(), 0, 'f', 1);
        }
        for (double e : ecarts) {
            ++ecartsVus;
            EXPECT_NEAR(e, ecarts.front(), 0.6) << "page " << cle.first << ", column at x " << ks.front().x << ":"
                                                << detail.toStdString();
            EXPECT_GE(e, 1.4 * pasLigne) << "page " << cle.first << ", no blank between two clues:"
                                         << detail.toStdString() << " (line step " << pasLigne << ")";
        }
    }
    EXPECT_GT(ecartsVus, 0);
    return lignes;
}

class DefinitionsPliees : public testsupport::FixtureFenetres {
protected:
    DefinitionsPliees() : FixtureFenetres(1, true) {}
    void SetUp() override
    {
        FixtureFenetres::SetUp();
        TronquerLigne = false;
        ColonneDefinitions = 3;
        FntrAccueil_old::instance()->BevelButton1_Action();
        FntrEntreeMots* e = FntrEntreeMots::instance();
        e->setTexte(texteListe());
        e->BtnRecopier->click();
        NombreAuHasard.seed(4321);
        platform::plainRandom().seed(4321);
    }
    void TearDown() override
    {
        Printing::setPdfOutput(QString());
        FixtureFenetres::TearDown();
    }
    static void regarder(const QString& pdf, const QString& nom)
    {
        const QString prefixe = testsupport::imagesDuPdf(
            pdf, nom, {S("-f"), S("1"), S("-l"), S("1"), S("-singlefile"), S("-r"), S("80")});
        EXPECT_FALSE(QImage(prefixe + S(".png")).isNull());
    }
};

TEST_F(DefinitionsPliees, TheWordSearchsWrappedCluesAreSetApartAlike)
{
    FntrEntreeMots::instance()->BtnQuelvine->click();
    FntrPlacementQuelvine* q = FntrPlacementQuelvine::instance();
    q->MenuCasesHoriz->setCurrentIndex(10 - 6);
    q->MenuCasesVert->setCurrentIndex(10 - 6);
    testsupport::placerGrille(q);
    ASSERT_TRUE(q->BtnImprimer->isEnabled());
    ASSERT_GE(NbMotsRetenus, 6);
    const QString pdf = testsupport::outputPath(S("definitions-pliees-quelvine.pdf"));
    QFile::remove(pdf);
    Printing::setPdfOutput(pdf);
    q->BtnImprimer->click();
    FntrPrepImpression::instance()->PushButton1->click();
    ASSERT_TRUE(QFile::exists(pdf));
    const std::set<int> lignes = verifierEcarts(pdf, NbMotsRetenus);
    EXPECT_TRUE(lignes.count(1) && lignes.count(2) && lignes.count(3)) << "clues of 1 to 3 lines";
    regarder(pdf, S("definitions-pliees-quelvine"));
}

TEST_F(DefinitionsPliees, TheCrosswordsWrappedCluesAreSetApartAlikeInBothColumns)
{
    FntrEntreeMots::instance()->BtnMotCroise->click();
    FntrPlacementMotCroise* w = FntrPlacementMotCroise::instance();
    w->BtnPlacerMCr->click();
    ASSERT_TRUE(w->BtnImprimer->isEnabled());
    ASSERT_GE(NbMotsHoriz + NbMotsVert, 5);
    const QString pdf = testsupport::outputPath(S("definitions-pliees-mots-croises.pdf"));
    QFile::remove(pdf);
    Printing::setPdfOutput(pdf);
    w->BtnImprimer->click();
    FntrPrepImpressionMCr::instance()->PushButton1->click();
    ASSERT_TRUE(QFile::exists(pdf));
    const std::set<int> lignes = verifierEcarts(pdf, NbMotsHoriz + NbMotsVert);
    EXPECT_TRUE(lignes.count(1) && lignes.count(2) && lignes.count(3)) << "clues of 1 to 3 lines";
    regarder(pdf, S("definitions-pliees-mots-croises"));
}

} // namespace
