// A word of the play window counts only when the player clicks its two ends:
// a 16 x 16 grid played with the mouse, where clicking the last letter of a
// word twice, or picking another word in the list between the clicks, must
// neither strike a word through nor lower the counter.
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QLabel>
#include <QTest>
#include "app/Services.h"
#include "app/Textes.h"
#include "platform/ui/ListBox.h"
#include "play/DessinJeu.h"
#include "play/ui/FntrJeuQuelvine.h"
#include "support/EtatFenetres.h"
#include "support/ExemplesDocuments.h"
#include "support/TestSupport.h"

using namespace Services;

namespace {

struct Mot {
    const char16_t* mot;
    const char16_t* definition;
    int c0, r0, c1, r1;  // first and last letters
};
// Across, down, diagonally and right to left.
const Mot kMots[] = {
    {u"cantine", u"On y déjeune à midi", 3, 2, 9, 2},
    {u"cartable", u"Sac pour porter ses cahiers", 14, 3, 14, 10},
    {u"radar", u"Il voit les avions de loin", 2, 5, 6, 9},
    {u"niveau", u"Classe, degré", 12, 14, 7, 14},
};
enum { Cantine, Cartable, Radar, Niveau };

class DeuxBoutsDuMot : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::detruireTout();
        testsupport::resetSharedState();
        QStringList lignes;
        for (const Mot& m : kMots)
            lignes << QString::fromUtf16(m.mot) + QStringLiteral(" --> ") + QString::fromUtf16(m.definition);
        exemples::remplirListe(lignes);
        TypeAccents = 0;
        NumColonne = 2;
        PoliceGrille = QStringLiteral("DejaVu Sans");
        PoliceTexte = QStringLiteral("DejaVu Serif");
        NbCasesHoriz = NbCasesVert = 16;
        ContenuCase.fill(-1);
        for (int c = 1; c <= 16; ++c)
            for (int r = 1; r <= 16; ++r)
                ContenuCase(c, r) = 0;
        NbCasesReservees = 0;
        NbMotsRetenus = 0;
        for (int i = 0; i < 4; ++i) {
            const Mot& m = kMots[i];
            const QString lettres = ListeMots().cell(i, NumColonne);
            const int n = static_cast<int>(lettres.size());
            const int dx = (m.c1 - m.c0) / (n - 1), dy = (m.r1 - m.r0) / (n - 1);
            for (int k = 0; k < n; ++k)
                ContenuCase(m.c0 + k * dx, m.r0 + k * dy) = lettres.at(k).unicode();
            const int w = ++NbMotsRetenus;
            MotRetenu(w) = ListeMots().cell(i, 0);
            MotRetenuIndex(w) = i;
            CoordMot(w, 0) = m.c0;
            CoordMot(w, 1) = m.r0;
            CoordMot(w, 2) = m.c1;
            CoordMot(w, 3) = m.r1;
        }
        NbMotsEntree = 4;
        // The first free cells spell the quelvine; the others hold letters
        // that belong to nothing.
        const QString quelvine = QStringLiteral("RECREATION");
        const QString remplissage = QStringLiteral("ZOUPLIMEST");
        int a = 0, b = 0;
        QuelvineMaj.clear();
        for (int r = 1; r <= 16; ++r)
            for (int c = 1; c <= 16; ++c) {
                if (ContenuCase(c, r) != 0)
                    continue;
                if (a < quelvine.size()) {
                    ContenuCase(c, r) = quelvine.at(a).unicode();
                    QuelvineMaj += quelvine.at(a);
                    ++a;
                    CoordQuelvine(a, 0) = c;
                    CoordQuelvine(a, 1) = r;
                } else {
                    ContenuCase(c, r) = remplissage.at(b++ % remplissage.size()).unicode();
                }
            }
        NbCasesLibres = a;
        Quelvine = QuelvineMaj.toLower();

        FntrJeuQuelvine::jouer();
        f = FntrJeuQuelvine::instance();
        f->Canvas1->grab();  // measures the grid
    }
    void TearDown() override
    {
        testsupport::detruireTout();
        ListeMots().deleteAllRows();
    }
    static QPoint centre(int colonne, int ligne)
    {
        const int L = LargeurCase;
        return QPoint(OffsetGa + (colonne - 1) * L + L / 2, OffsetHa + (ligne - 1) * L + L / 2);
    }
    void cliquer(int colonne, int ligne)
    {
        QTest::mouseClick(f->Canvas1, Qt::LeftButton, Qt::NoModifier, centre(colonne, ligne));
    }
    // The player picks the word's clue in the list with the mouse.
    void choisirDansLaListe(const QString& mot)
    {
        for (int r = 0; r < f->ListeJeuRetenus->listCount(); ++r)
            if (f->ListeJeuRetenus->cell(r, Jeu::kColMot) == mot) {
                const QModelIndex i = f->ListeJeuRetenus->model()->index(r, Jeu::kColDefinition);
                f->ListeJeuRetenus->scrollTo(i);
                QTest::mouseClick(f->ListeJeuRetenus->viewport(), Qt::LeftButton, Qt::NoModifier,
                                  f->ListeJeuRetenus->visualRect(i).center());
                ASSERT_EQ(f->ListeJeuRetenus->listIndex(), r);
                return;
            }
        FAIL() << "no row " << mot.toStdString();
    }
    QStringList restants() const
    {
        QStringList out;
        for (int r = 0; r < f->partie.liste().rows(); ++r)
            out << f->partie.liste().cell(r, Jeu::kColMot);
        return out;
    }
    // Nothing counted: every word still to find, the counter as loaded and
    // no stroke on the grid.
    void rienCompte(const char* apres)
    {
        SCOPED_TRACE(apres);
        EXPECT_EQ(f->partie.NbMotsTrouves, 0);
        EXPECT_EQ(restants(), (QStringList{"cantine", "cartable", "niveau", "radar"}));
        EXPECT_EQ(f->ListeJeuRetenus->listCount(), 4);
        EXPECT_EQ(f->StaticText1->text(), compteurDeDepart);
        EXPECT_FALSE(f->partie.PremiereLettreTrouvee);
        f->Canvas1->grab();
        EXPECT_EQ(f->dessin.LignesVect->count(), 0);
    }

    FntrJeuQuelvine* f = nullptr;
    QString compteurDeDepart;
};

TEST_F(DeuxBoutsDuMot, TheLastLetterClickedTwiceCountsNothing)
{
    compteurDeDepart = f->StaticText1->text();
    ASSERT_EQ(compteurDeDepart, QStringLiteral("4 mots à trouver"));
    ASSERT_GT(LargeurCase, 4);
    ASSERT_EQ(ContenuCase(9, 2), 'E');  // the last E of CANTINE

    cliquer(9, 2);
    EXPECT_TRUE(f->partie.PremiereLettreTrouvee);
    cliquer(9, 2);
    rienCompte("the last E of CANTINE twice");
    EXPECT_TRUE(f->grab().save(testsupport::outputPath(QStringLiteral("jeu-cantine-e-deux-fois.png"))));

    // Each pair on a game loaded afresh.
    const struct {
        const char* nom;
        QPoint premier, second;
    } cas[] = {
        {"the last letter of CARTABLE twice", {14, 10}, {14, 10}},
        {"the last letter of RADAR twice", {6, 9}, {6, 9}},
        {"the last letter of NIVEAU twice", {7, 14}, {7, 14}},
        {"the first letter of CANTINE twice", {3, 2}, {3, 2}},
        {"CANTINE's last letter to its middle", {9, 2}, {5, 2}},
        {"CANTINE's first letter, CARTABLE's last", {3, 2}, {14, 10}},
        {"RADAR's last letter, NIVEAU's first", {6, 9}, {12, 14}},
    };
    for (const auto& c : cas) {
        FntrJeuQuelvine::jouer();
        f->Canvas1->grab();
        cliquer(c.premier.x(), c.premier.y());
        cliquer(c.second.x(), c.second.y());
        rienCompte(c.nom);
    }
}

TEST_F(DeuxBoutsDuMot, AWordPickedInTheListFollowsTheSameRule)
{
    compteurDeDepart = f->StaticText1->text();
    // CANTINE's first letter, then RADAR picked in the list and RADAR's last
    // letter: the ends of two different words.
    cliquer(3, 2);
    choisirDansLaListe(QStringLiteral("radar"));
    cliquer(6, 9);
    rienCompte("RADAR picked after CANTINE's first letter");
    // RADAR's last letter, RADAR picked, the same cell again.
    cliquer(6, 9);
    choisirDansLaListe(QStringLiteral("radar"));
    cliquer(6, 9);
    rienCompte("RADAR's last letter twice with RADAR picked");

    // CANTINE from its last letter to its first is found and struck through.
    cliquer(9, 2);
    cliquer(3, 2);
    EXPECT_EQ(f->partie.NbMotsTrouves, 1);
    EXPECT_EQ(restants(), (QStringList{"cartable", "niveau", "radar"}));
    EXPECT_EQ(f->StaticText1->text(), QStringLiteral("Encore 3 mots à trouver"));
    f->Canvas1->grab();
    ASSERT_EQ(f->dessin.LignesVect->count(), 1);
    const Jeu::Trait* t = f->dessin.LignesVect->itemAs<Jeu::Trait>(0);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->debut, Jeu::DessinJeu::centreCase(3, 2));
    EXPECT_EQ(t->fin, Jeu::DessinJeu::centreCase(9, 2));
    // NIVEAU, written right to left, picked in the list after its own first
    // letter, is found by its last letter.
    cliquer(12, 14);
    choisirDansLaListe(QStringLiteral("niveau"));
    cliquer(7, 14);
    EXPECT_EQ(f->partie.NbMotsTrouves, 2);
    EXPECT_EQ(restants(), (QStringList{"cartable", "radar"}));
    EXPECT_TRUE(f->grab().save(testsupport::outputPath(QStringLiteral("jeu-cantine-trouve.png"))));
}

}  // namespace
