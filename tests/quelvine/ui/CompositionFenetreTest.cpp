/*
 * Runs the placement of a word list through the window's BtnPlacerQV and checks what it leaves in
 * the shared Services state: cell contents, word records, counts, and the buttons and dialog that
 * follow. Each test gives the words and the grid size first, then asks for the window and clicks.
 * The click returns once the run is over, so the results are read straight after it. Three of the
 * tests seed NombreAuHasard just before the click.
 */
#include "quelvine/ui/QuelvineFixture.h"
#include <QKeyEvent>

using namespace Services;

namespace {
// Counts the paints of the grid canvas.
class CompteurPeintures : public QObject {
public:
    int n = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            ++n;
        // False lets the paint go on to the canvas; true would stop it here and the grid would not
        // be drawn.
        return false;
    }
};

class CompositionFenetre : public QuelvineFixture {
protected:
    void dixMots()
    {
        mots({QStringLiteral("chat"), QStringLiteral("porte"), QStringLiteral("arbre"), QStringLiteral("pomme"),
              QStringLiteral("lune"), QStringLiteral("soleil"), QStringLiteral("route"), QStringLiteral("étoile"),
              QStringLiteral("nuage"), QStringLiteral("île")});
    }
    // Every placed word is written in the grid at its recorded cells.
    static void verifierMotsPlaces()
    {
        for (int n = 1; n <= NbMotsRetenus; ++n) {
            const QString forme = ListeMots().cell(MotRetenuIndex(n), NumColonne);
            const QList<uint> l = forme.toUcs4();
            const int dx = (CoordMot(n, 2) > CoordMot(n, 0)) - (CoordMot(n, 2) < CoordMot(n, 0));
            // The sign of the difference between the recorded ends gives a step of -1, 0 or 1 on
            // each axis. A word from (2,5) to (5,2) has dx = 1 and dy = -1, so its third letter is
            // looked for at (4,3).
            const int dy = (CoordMot(n, 3) > CoordMot(n, 1)) - (CoordMot(n, 3) < CoordMot(n, 1));
            for (int k = 0; k < l.size(); ++k)
                EXPECT_EQ(ContenuCase(CoordMot(n, 0) + k * dx, CoordMot(n, 1) + k * dy), static_cast<int>(l.at(k)))
                    << forme.toStdString();
        }
    }
};

TEST_F(CompositionFenetre, FixedSeedGivesTheSameGridAndConsistentRecords)
{
    dixMots();
    MenuQuViH = MenuQuViV = 8;
    std::vector<int> premiere;
    for (int tour = 0; tour < 2; ++tour) {
        auto* w = fenetre();
        // Seeded after the window is made, so that draws made while it opens cannot shift the
        // sequence between the two turns.
        NombreAuHasard.seed(1234);
        w->BtnPlacerQV->click();
        EXPECT_EQ(NbMotsRetenus + NbMotsRejetes, 10);
        EXPECT_GT(NbMotsRetenus, 0);
        verifierMotsPlaces();
        std::vector<int> cases;
        for (int c = 1; c <= 8; ++c)
            for (int r = 1; r <= 8; ++r)
                cases.push_back(ContenuCase(c, r));
        if (tour == 0)
            premiere = cases;
        else
            EXPECT_EQ(cases, premiere);
        fermerTout();
    }
}

TEST_F(CompositionFenetre, EveryAttemptIsRepaintedWhenAsked)
{
    dixMots();
    MenuQuViH = MenuQuViV = 30;  // never complete: every attempt runs
    auto* w = fenetre();
    CompteurPeintures compteur;
    w->Canvas1->installEventFilter(&compteur);
    Voir10Etapes = true;
    NombreAuHasard.seed(5);
    w->BtnPlacerQV->click();
    const int avec = compteur.n;
    EXPECT_GE(avec, 10);
    // Removes the hidden-word dialog, so that the second run does not start with one left from the
    // first.
    delete FntrMotACacher::instance();
    compteur.n = 0;
    Voir10Etapes = false;
    w->BtnPlacerQV->click();
    // The margin leaves room for paints that are not tied to an attempt: if the first run painted
    // 12 times, this one may paint 6 times at most.
    EXPECT_LT(compteur.n, avec - 5);
    w->Canvas1->removeEventFilter(&compteur);
}

TEST_F(CompositionFenetre, CancelKeysStopAfterTheCurrentAttempt)
{
    dixMots();
    MenuQuViH = MenuQuViV = 30;
    auto* w = fenetre();
    CompteurPeintures compteur;
    w->Canvas1->installEventFilter(&compteur);
    Voir10Etapes = true;
    // Escape pressed before the first attempt ends.
    QCoreApplication::postEvent(w, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    // The posted key waits in the event queue until the run itself lets events through, so this
    // also checks that the run does so between attempts.
    w->BtnPlacerQV->click();
    EXPECT_LE(compteur.n, 4);
    // The rest of the run still happens: lists, statistics, the dialog.
    EXPECT_TRUE(FntrMotACacher::exists());
    EXPECT_TRUE(w->BtnLignes->isEnabled());
    EXPECT_TRUE(Dirty);
    w->Canvas1->removeEventFilter(&compteur);
}

TEST_F(CompositionFenetre, FourHundredWordsOnSixBySixEndWithinTheCapacities)
{
    QStringList beaucoup;
    // The fourth and last letters come from i, which keeps the 400 words distinct: i = 27 gives
    // "motbabcb". At eight letters, each is longer than a six-cell side.
    for (int i = 0; i < 400; ++i)
        beaucoup << QStringLiteral("mot%1abc").arg(QChar(u'a' + i % 26)) + QString(QChar(u'a' + (i / 26) % 26));
    mots(beaucoup);
    MenuQuViH = MenuQuViV = 6;
    auto* w = fenetre();
    NombreAuHasard.seed(9);
    w->BtnPlacerQV->click();
    EXPECT_LE(NbMotsRetenus, 300);
    EXPECT_LE(NbMotsRejetes, 300);
    EXPECT_EQ(w->EtatPlacement, 2);
    verifierMotsPlaces();
}

TEST_F(CompositionFenetre, ImposedWordThatFitsIsWrittenAndVerified)
{
    // 6 x 6 with a reserve of 30 cells leaves 6 free cells: a 6-letter
    // imposed word fills them when no word can be placed.
    mots({QStringLiteral("xxxxxxxxxx"), QStringLiteral("yyyyyyyyyy"), QStringLiteral("zzzzzzzzzz"),
          QStringLiteral("wwwwwwwwww")});
    MenuQuViH = MenuQuViV = 6;
    auto* w = fenetre();
    LargeurCase = HauteurCase = 20;
    LargeurCadre = HauteurCadre = 120;
    // With cells of 20 pixels, (0,20) falls in column 1, row 2 and (119,119) in column 6, row 6.
    // The reserve covers rows 2 to 6, 30 cells, and leaves the first row free.
    w->Canvas1_MouseUp(0, 20);
    w->Canvas1_MouseUp(119, 119);
    ASSERT_EQ(NbCasesLibres, 6);
    // "Forcé" ticked with its word, as the "Mot forcé" dialog leaves them.
    MotACacher = QStringLiteral("soleil");
    MotACacherMaj = QStringLiteral("SOLEIL");
    // Ticking the button normally opens the "Mot forcé" dialog; with its signals blocked, it just
    // takes the ticked state.
    w->BtnForcer->blockSignals(true);
    w->BtnForcer->setChecked(true);
    w->BtnForcer->blockSignals(false);
    w->BtnPlacerQV->click();
    EXPECT_FALSE(FntrMotACacher::exists());
    EXPECT_EQ(ContenuCase(1, 1), 'S');
    EXPECT_EQ(ContenuCase(6, 1), 'L');
    EXPECT_TRUE(w->BtnMontrerQV->isChecked());
    EXPECT_TRUE(w->BtnImprimer->isDefault());
    EXPECT_TRUE(messages().contains(TxtQuVi17()));
}
}
