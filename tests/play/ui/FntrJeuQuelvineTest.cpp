// The play window driven as a player drives it: a grid composed with a fixed
// seed, clicks on the canvas at cell centres, the clock, the end of the
// game, navigation, menus and the entries into play mode.
#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include "app/Aides.h"
#include "app/Services.h"
#include "app/ServicesGrille.h"
#include "app/Textes.h"
#include "app/ui/Application.h"
#include "auxiliary/ui/Canevas.h"
#include "auxiliary/ui/FntrAPropos.h"
#include "auxiliary/ui/FntrAccueil_old.h"
#include "documents/Routage.h"
#include "entry/LigneMots.h"
#include "entry/ui/FntrEntreeMots.h"
#include "lists/Listes.h"
#include "platform/Random.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ListBox.h"
#include "play/ui/FntrJeuQuelvine.h"
#include "play/ui/NavigationJeu.h"
#include "preferences/ui/FntrPreferences.h"
#include "quelvine/ComposeurQuelvine.h"
#include "quelvine/ui/FntrPlacementQuelvine.h"
#include "quelvine/ui/NavigationQuelvine.h"
#include "support/TestSupport.h"

using namespace Services;

namespace {

// Fixture for a play window running among the real windows. The window's state lives partly in
// globals such as Jouer, RetourJeuPossible and LargeurCase, so each test starts and ends with the
// windows closed. Dialog requests, navigation calls and document openings are recorded in the
// members at the bottom, where the tests read them back.
class JeuFenetre : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Windows go before the reset because closing one writes shared state; closing the play
        // window clears Jouer, for instance.
        fermerTout();
        testsupport::resetSharedState();
        PoliceGrille = QStringLiteral("DejaVu Sans");
        PoliceTexte = QStringLiteral("DejaVu Serif");
        ListeMots().deleteAllRows();
        // The responder reads cheminOuvrir at the moment of the request, so a test can change the
        // answer between two openings. An empty path plays the part of a cancelled dialog.
        Dialogs::setResponder([this](const Dialogs::Demande& d) {
            demandes.push_back(d);
            Dialogs::Reponses r;
            r.chemin = cheminOuvrir;
            return r;
        });
        // Each observer only appends, in call order. A test that checks a second step must clear
        // the list itself or use contains().
        NavigationJeu::setObservateur([this](const QString& appel) { appels << appel; });
        Documents::setObservateur([this](Documents::Destination d, const QString& chemin) {
            documents << (d == Documents::Destination::Lecteur ? QStringLiteral("lecteur:")
                                                               : QStringLiteral("importateur:")) +
                             chemin;
        });
    }
    void TearDown() override
    {
        // The windows close while the responder and observers are still in place, so whatever
        // closing triggers is still recorded. The callbacks capture this fixture and have to be
        // removed before it is destroyed.
        fermerTout();
        Dialogs::setResponder({});
        NavigationJeu::setObservateur({});
        Documents::setObservateur({});
        ListeMots().deleteAllRows();
    }
    static void fermerTout()
    {
        Listes::fermer();
        // A true NePasQuitter makes the play window refuse to close, which would carry it over
        // into the next test.
        NePasQuitter = false;
        if (FntrJeuQuelvine::exists()) {
            // ClosingEndsPlayAndShowsTheStartWindow relies on this flag being true when the start
            // window appears, so it is lowered before each of these closes. It is set again for
            // each window rather than once for all three.
            BoutonFermeturePresse = false;
            FntrJeuQuelvine::instance()->close();
        }
        if (FntrPlacementQuelvine::exists()) {
            BoutonFermeturePresse = false;
            FntrPlacementQuelvine::instance()->close();
        }
        if (FntrEntreeMots::exists()) {
            BoutonFermeturePresse = false;
            Dirty = false;
            FntrEntreeMots::instance()->close();
        }
        // The start window comes after the three above, so that one opened by their closing is
        // closed as well.
        if (FntrAccueil_old::exists())
            FntrAccueil_old::instance()->close();
        if (FntrAPropos::exists())
            FntrAPropos::instance()->hide();
        if (FntrPreferences::exists())
            FntrPreferences::instance()->hide();
        // processEvents() alone does not run deleteLater() deletions posted outside an event loop.
        // Sending the DeferredDelete events by type destroys the closed windows now, before a test
        // asks for new ones.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    // A 10 x 10 grid composed from a word table with a fixed seed, its free
    // cells holding a word quelvine, and its lists prepared as the Quelvine
    // window prepares them after a placement.
    void composerGrille(std::uint64_t graine = 2024)
    {
        // The window whose lists the preparation fills, as in a real session.
        FntrPlacementQuelvine::instance();
        // The word rows have their own generator with a constant seed. Changing graine therefore
        // changes the composition and leaves the table of words as it is.
        Random lignes(7);
        const QStringList mots = {"chat",   "porte",  "arbre", "pomme", "lune",  "soleil", "route",
                                  "étoile", "nuage",  "île",   "cheval", "maison", "jardin", "fleur",
                                  "rivière", "montagne", "forêt", "oiseau", "pluie", "neige"};
        QVector<QStringList> table;
        for (const QString& m : mots)
            table << ConstruireLigneMots(m, QStringLiteral("déf. ") + m, lignes);
        ListeMots().setAllRows(table);
        NbMotsEntree = static_cast<int>(mots.size());
        TypeAccents = 0;
        NumColonne = 2;
        // The dimensions are set before InitialiserTableau(), and the 100 free cells below are 10
        // x 10 with none reserved.
        NbCasesHoriz = NbCasesVert = 10;
        InitialiserTableau();
        NbCasesReservees = 0;
        NbCasesLibres = 100;
        TypeDirection = 2;
        NbTentatives = 10;
        CroisementsPlus = true;
        MotACacher.clear();
        MotACacherMaj.clear();
        Random hasard(graine);
        quelvine::ComposeurQuelvine c(hasard);
        const quelvine::ResultatComposition res = c.ComposerQuelvine();
        // A failed ASSERT returns from this helper only, not from the calling test, which then
        // goes on with a grid that is not ready. The first failure reported is the one to look at.
        ASSERT_TRUE(res.composee);
        ASSERT_GT(NbMotsRetenus, 4);
        // Without a filling made by the composer, the free cells need a hidden text of exactly
        // their number. The 29-letter string is doubled to 58 letters and cut to length: 12 free
        // cells give "quelvinemotc". The bounds are checked first, so that the text is neither
        // empty nor beyond the maximum.
        if (!res.remplissage) {
            ASSERT_GE(NbCasesLibres, 1);
            ASSERT_LE(NbCasesLibres, kMaxLettresQuelvine);
            quelvine::ValiderQuelvineMot(
                QStringLiteral("quelvinemotcachepartiesecrete").repeated(2).left(NbCasesLibres));
            ASSERT_TRUE(c.PlacerQuelvine().ecrit);
        }
        ASSERT_FALSE(QuelvineMaj.isEmpty());
        FenetreParent = NomFenetre1();
        NavigationQuelvine::preparerListes();
    }

    // instance() creates the window when there is none, so calling w() is not a neutral test of
    // its presence. Use FntrJeuQuelvine::exists() for that.
    static FntrJeuQuelvine* w() { return FntrJeuQuelvine::instance(); }
    // One paint of the canvas, which measures the grid for it.
    static void peindre() { w()->Canvas1->grab(); }
    // Centre of a cell of the canvas, as the drawing places it.
    static QPoint centre(int colonne, int ligne)
    {
        // Columns and rows count from 1. With cells of 50 pixels, column 3 has its centre at
        // OffsetGa + 2 * 50 + 25 = OffsetGa + 125. LargeurCase and the offsets are measured by a
        // paint, so peindre() must come before the first click and after every change of size.
        const int L = LargeurCase;
        return QPoint(OffsetGa + (colonne - 1) * L + L / 2, OffsetHa + (ligne - 1) * L + L / 2);
    }
    static void cliquer(int colonne, int ligne)
    {
        QTest::mouseClick(w()->Canvas1, Qt::LeftButton, Qt::NoModifier, centre(colonne, ligne));
    }
    // Columns 2 to 5 of a row hold first column, first row, last column and last row as text.
    // toInt() gives 0 for text that is not a number, which is no valid cell since cells count from
    // 1.
    static int cellule(int r, int c) { return w()->partie.liste().cell(r, c).toInt(); }
    // Finds the word of row r of the list by its two clicks.
    static void trouverLigne(int r)
    {
        // All four coordinates are read before clicking, because a found word leaves the list and
        // r would then designate another row or none.
        const int c0 = cellule(r, Jeu::kColColonneDepart), r0 = cellule(r, Jeu::kColLigneDepart);
        const int c1 = cellule(r, Jeu::kColColonneArrivee), r1 = cellule(r, Jeu::kColLigneArrivee);
        cliquer(c0, r0);
        cliquer(c1, r1);
    }
    // Joins the columns of each row, hidden ones included, so that a single comparison shows
    // whether the words, clues, cells and their order are unchanged.
    static QStringList rangees()
    {
        QStringList out;
        for (int r = 0; r < w()->partie.liste().rows(); ++r)
            out << w()->partie.liste().row(r).join(QLatin1Char('|'));
        return out;
    }

    // Requests in the order they were made; an empty vector shows that an action asked the player
    // nothing.
    std::vector<Dialogs::Demande> demandes;
    // Path returned by the next file dialog.
    QString cheminOuvrir;
    QStringList appels;
    QStringList documents;
};

TEST_F(JeuFenetre, ANewWindowHoldsNoGame)
{
    // The four globals are set before the first w(), since the window takes its size from them
    // when it is created.
    LargeurFenetre = 1000;
    HauteurFenetre = 750;
    GaucheFenetre = 30;
    SommetFenetre = 40;
    FntrJeuQuelvine* f = w();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Quelvine / Jeu"));
    EXPECT_EQ(FenetreParent, NomFenetre12());
    EXPECT_TRUE(BoutonFermeturePresse);
    EXPECT_TRUE(f->isVisible());
    // The sizes are the content area's, below the menu bar.
    EXPECT_EQ(f->tailleContenu(), QSize(1000, 750));
    EXPECT_EQ(f->contenu()->minimumSize(), QSize(800, 600));
    // EtatPlacement is 0 in a window without a game and 2 once a game is loaded, which is how the
    // later tests tell the two apart.
    EXPECT_EQ(f->EtatPlacement, 0);
    EXPECT_FALSE(f->horlogeEnMarche());
    EXPECT_EQ(f->partie.Secondes, 0);
    EXPECT_EQ(f->StaticText1->text(), QString());
    EXPECT_EQ(f->StaticText2->text(), QStringLiteral("00:00"));
    EXPECT_EQ(f->StaticText3->text(), QStringLiteral(" "));
    EXPECT_FALSE(f->ListeJeuRetenus->isVisible());
    EXPECT_FALSE(f->ListeJeuRetenus->isEnabled());
    EXPECT_EQ(f->ListeJeuRetenus->listCount(), 0);
    EXPECT_EQ(f->partie.NbLignesListe, 31);
    EXPECT_TRUE(f->BtnEntreeMots->isEnabled());
    EXPECT_TRUE(f->BtnQuelvine1->isEnabled());
    EXPECT_TRUE(f->BtnEntreeMots->text().isEmpty());
    EXPECT_FALSE(f->BtnEntreeMots->icon().isNull());
    EXPECT_FALSE(f->BtnQuelvine1->icon().isNull());
    EXPECT_EQ(f->BtnEntreeMots->toolTip(), Aides::HelpTEntree06());
    EXPECT_EQ(f->BtnQuelvine1->toolTip(), Aides::HelpTEntree07());
    EXPECT_FALSE(f->Canvas2->isEnabled());
    EXPECT_FALSE(f->Canvas2->backdrop().isNull());
    // Only the clue column shows, without a header.
    EXPECT_TRUE(f->ListeJeuRetenus->isHeaderHidden());
    // The comparison works in both directions: the clue column must be visible and each of the
    // others hidden.
    for (int c = 0; c < Jeu::kColonnesJeu; ++c)
        EXPECT_EQ(f->ListeJeuRetenus->isColumnHidden(c), c != Jeu::kColDefinition) << c;

    // Nothing is painted and no click reaches a game.
    RecordingGraphics g(720, 672);
    // The handler is called directly with a recorder, so an empty list of operations proves that
    // it drew nothing, which a grabbed picture would not show as plainly.
    f->Canvas1_Paint(g);
    EXPECT_TRUE(g.ops().empty());
    QTest::mouseClick(f->Canvas1, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_FALSE(f->partie.PremiereLettreTrouvee);

    // Two accesses give the same window.
    EXPECT_EQ(w(), f);
}

TEST_F(JeuFenetre, ControlsFollowTheWindowDownToItsSmallestSize)
{
    FntrJeuQuelvine* f = w();
    // The size expected is that of the content area, while resize() acts on the whole window. The
    // difference, taken up by the menu bar, is added so that the content comes to exactly 800 x
    // 600.
    const int barre = f->height() - f->contenu()->height();
    f->resize(800, 600 + barre);
    QCoreApplication::processEvents();
    // The pending resize is delivered first, then the layout is applied at once, so the geometries
    // read below are those of the new size.
    f->disposition()->relayout();
    ASSERT_EQ(f->contenu()->size(), QSize(800, 600));
    struct Cas {
        QWidget* control;
        QRect attendu;
    } cas[] = {
        {f->Canvas1, QRect(261, 14, 520, 522)},     {f->ListeJeuRetenus, QRect(20, 51, 229, 485)},
        {f->StaticText3, QRect(261, 548, 381, 34)},
        {f->BtnEntreeMots, QRect(20, 543, 48, 48)}, {f->BtnQuelvine1, QRect(80, 543, 48, 48)},
        {f->Canvas2, QRect(648, 543, 140, 44)},     {f->StaticText1, QRect(20, 14, 229, 25)},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(c.control->geometry(), c.attendu) << c.control->metaObject()->className();
    // The clock, as wide as its longest time needs, keeps its right edge.
    EXPECT_EQ(f->StaticText2->geometry().right(), 192 + 57 - 1);
    EXPECT_EQ(f->StaticText2->y(), 548);
    EXPECT_EQ(f->StaticText2->height(), 34);
    // Only a minimum width is required, as the text width depends on the font. The right edge
    // checked above is 192 + 57 - 1 = 248 because QRect::right() is the last column inside the
    // rectangle.
    EXPECT_GE(f->StaticText2->width(), 57);
    // While no game shows the list, its page size stays the one measured at
    // creation.
    EXPECT_EQ(f->partie.NbLignesListe, 31);
}

TEST_F(JeuFenetre, AWholeGameOnAComposedGrid)
{
    composerGrille();
    const int n = NbMotsRetenus;
    // The game is started through the Quelvine window's own command, which also has to hide that
    // window and set Jouer.
    FntrPlacementQuelvine::instance()->QuelvineJouer_Action();
    FntrJeuQuelvine* f = w();
    EXPECT_TRUE(Jouer);
    EXPECT_TRUE(f->isVisible());
    EXPECT_FALSE(FntrPlacementQuelvine::instance()->isVisible());
    EXPECT_EQ(f->EtatPlacement, 2);
    ASSERT_EQ(f->ListeJeuRetenus->listCount(), n);
    EXPECT_TRUE(f->ListeJeuRetenus->isVisible());
    EXPECT_TRUE(f->ListeJeuRetenus->isEnabled());
    EXPECT_EQ(f->StaticText1->text(), QString::number(n) + QStringLiteral(" mots à trouver"));
    EXPECT_EQ(f->StaticText3->text(), QStringLiteral("Cliquer sur la première lettre d'un mot"));
    EXPECT_TRUE(f->horlogeEnMarche());
    // The list shows each placed word's clue; its hidden columns hold the
    // word and its cells as the grid records them.
    for (int r = 0; r < n; ++r) {
        const QString mot = f->partie.liste().cell(r, Jeu::kColMot);
        EXPECT_EQ(f->partie.liste().cell(r, Jeu::kColDefinition), QStringLiteral("déf. ") + mot);
        bool enregistre = false;
        // The list is not required to follow the order of MotRetenu, so each row is searched for
        // among all the placed words. The word and its four coordinates must match for the same k;
        // matching them on different words would prove nothing.
        for (int k = 1; k <= n; ++k)
            enregistre |= MotRetenu(k) == mot && CoordMot(k, 0) == cellule(r, 2) && CoordMot(k, 1) == cellule(r, 3) &&
                          CoordMot(k, 2) == cellule(r, 4) && CoordMot(k, 3) == cellule(r, 5);
        EXPECT_TRUE(enregistre) << mot.toStdString();
    }

    peindre();
    ASSERT_GT(LargeurCase, 4);
    // From the bottom of the list up, each word by its first and last letters.
    for (int trouves = 1; trouves <= n; ++trouves) {
        // The row is recomputed on each turn because the list shrinks by one. With 12 words the
        // rows tried are 11, 10 and so on down to 0.
        const int r = f->ListeJeuRetenus->listCount() - 1;
        const QString mot = f->partie.liste().cell(r, Jeu::kColMot);
        const int c0 = cellule(r, 2), r0 = cellule(r, 3), c1 = cellule(r, 4), r1 = cellule(r, 5);
        cliquer(c0, r0);
        EXPECT_TRUE(f->partie.PremiereLettreTrouvee) << mot.toStdString();
        // The first click alone selects the word's row in the list, before anything is counted.
        EXPECT_EQ(f->ListeJeuRetenus->listIndex(), r);
        cliquer(c1, r1);
        ASSERT_EQ(f->partie.NbMotsTrouves, trouves) << mot.toStdString();
        // Found words are numbered from 1 in the order of finding. Index 0 is the first letter's
        // column and index 3 the last letter's row, the same layout as CoordMot.
        EXPECT_EQ(f->partie.CoordMotTrouve(trouves, 0), c0);
        EXPECT_EQ(f->partie.CoordMotTrouve(trouves, 3), r1);
        EXPECT_EQ(f->ListeJeuRetenus->listCount(), n - trouves);
        // The drawing strokes every word found so far.
        peindre();
        EXPECT_EQ(f->dessin.LignesVect->count(), trouves);
        const int restants = n - trouves;
        // Three wordings exist: plural, singular, and the final one, which is checked after the
        // loop. The case of 0 is therefore left out here.
        if (restants > 1) {
            EXPECT_EQ(f->StaticText1->text(), QStringLiteral("Encore %1 mots à trouver").arg(restants));
        } else if (restants == 1) {
            EXPECT_EQ(f->StaticText1->text(), QStringLiteral("Encore 1 mot à trouver"));
        }
        if (trouves == 3) {
            EXPECT_TRUE(f->grab().save(testsupport::outputPath(QStringLiteral("jeu-quelvine.png"))));
        }
        // The quelvine must stay unmarked until the last word is found, or the drawing would give
        // the answer away.
        if (restants > 0) {
            EXPECT_FALSE(f->partie.DernierMotTrouve);
            EXPECT_EQ(f->dessin.QuelvineVect->count(), 0);
        }
    }
    // The end: "Bravo! ", the clock stopped, the quelvine shown and its cells marked.
    EXPECT_EQ(f->StaticText1->text(), QStringLiteral("Bravo! "));
    EXPECT_EQ(f->StaticText3->text(), Quelvine);
    EXPECT_TRUE(f->partie.DernierMotTrouve);
    EXPECT_FALSE(f->horlogeEnMarche());
    peindre();
    // One mark is expected for each letter of QuelvineMaj. They are counted after a paint, since
    // the drawing is what builds them.
    EXPECT_EQ(f->dessin.QuelvineVect->count(), QuelvineMaj.size());
    EXPECT_EQ(f->EtatPlacement, 2);
    EXPECT_TRUE(f->grab().save(testsupport::outputPath(QStringLiteral("jeu-quelvine-fin.png"))));
    // Later clicks change nothing.
    cliquer(1, 1);
    cliquer(10, 10);
    EXPECT_EQ(f->partie.NbMotsTrouves, n);
    EXPECT_EQ(f->StaticText1->text(), QStringLiteral("Bravo! "));
}

// Every word of a composed grid clicked from its last letter to its first is
// found, and stroked from its first letter to its last.
TEST_F(JeuFenetre, AWholeGamePlayedFromTheLastLetters)
{
    composerGrille();
    const int n = NbMotsRetenus;
    // With no word placed the loop below would not run at all, and its checks would pass without
    // testing anything.
    ASSERT_GT(n, 0);
    FntrJeuQuelvine::jouer();
    FntrJeuQuelvine* f = w();
    peindre();
    ASSERT_GT(LargeurCase, 4);
    for (int trouves = 1; trouves <= n; ++trouves) {
        const int r = f->ListeJeuRetenus->listCount() - 1;
        const QString mot = f->partie.liste().cell(r, Jeu::kColMot);
        SCOPED_TRACE(mot.toStdString());
        const int c0 = cellule(r, 2), r0 = cellule(r, 3), c1 = cellule(r, 4), r1 = cellule(r, 5);
        cliquer(c1, r1);
        EXPECT_TRUE(f->partie.PremiereLettreTrouvee);
        cliquer(c0, r0);
        ASSERT_EQ(f->partie.NbMotsTrouves, trouves);
        // The click order is reversed but the record is not: the coordinates stay first letter
        // then last letter, as stored in the list.
        EXPECT_EQ(f->partie.CoordMotTrouve(trouves, 0), c0);
        EXPECT_EQ(f->partie.CoordMotTrouve(trouves, 1), r0);
        EXPECT_EQ(f->partie.CoordMotTrouve(trouves, 2), c1);
        EXPECT_EQ(f->partie.CoordMotTrouve(trouves, 3), r1);
        EXPECT_EQ(f->ListeJeuRetenus->listCount(), n - trouves);
        peindre();
        EXPECT_EQ(f->dessin.LignesVect->count(), trouves);
    }
    EXPECT_TRUE(f->partie.DernierMotTrouve);
    EXPECT_EQ(f->StaticText1->text(), QStringLiteral("Bravo! "));
    EXPECT_FALSE(f->horlogeEnMarche());
}

// Counts the paints of a widget.
class CompteurPeintures : public QObject {
public:
    int n = 0;
    // Returning false lets the event go on to the widget, so counting the paints does not prevent
    // them.
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            ++n;
        return false;
    }
};

TEST_F(JeuFenetre, AFoundWordRepaintsTheGridAndAMissDoesNot)
{
    composerGrille();
    FntrJeuQuelvine::jouer();
    FntrJeuQuelvine* f = w();
    // A window that is not yet exposed receives no paint events, and the count would stay at 0
    // whatever the clicks did.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
    // This paint measures the cells and comes before the filter is installed, so it is not
    // counted.
    peindre();
    CompteurPeintures compteur;
    f->Canvas1->installEventFilter(&compteur);
    const int r = f->ListeJeuRetenus->listCount() - 1;
    cliquer(cellule(r, 2), cellule(r, 3));
    QCoreApplication::processEvents();
    // Events are processed before this check so that a repaint merely scheduled by the first click
    // would be counted too.
    EXPECT_EQ(compteur.n, 0);
    cliquer(cellule(r, 4), cellule(r, 5));
    // The test processes no events after the second click, so the paint has to take place while
    // that click is handled. At least one is asked for, as the exact number is not part of the
    // rule.
    EXPECT_GE(compteur.n, 1);
    EXPECT_EQ(f->dessin.LignesVect->count(), 1);
    f->Canvas1->removeEventFilter(&compteur);
}

TEST_F(JeuFenetre, ReleasesAreMappedByCellArithmetic)
{
    composerGrille();
    FntrJeuQuelvine::jouer();
    FntrJeuQuelvine* f = w();
    peindre();
    const int r = f->ListeJeuRetenus->listCount() - 1;
    const int c0 = cellule(r, 2), r0 = cellule(r, 3), c1 = cellule(r, 4), r1 = cellule(r, 5);

    // A release on the frame's right edge or below it is no click: the first
    // letter stays pending.
    cliquer(c0, r0);
    ASSERT_TRUE(f->partie.PremiereLettreTrouvee);
    // The first point lies at x = LargeurCadre and the second one pixel below HauteurCadre, so
    // each goes past a single limit while the other coordinate stays inside.
    QTest::mouseClick(f->Canvas1, Qt::LeftButton, Qt::NoModifier, QPoint(LargeurCadre, 20));
    QTest::mouseClick(f->Canvas1, Qt::LeftButton, Qt::NoModifier, QPoint(20, HauteurCadre + 1));
    EXPECT_TRUE(f->partie.PremiereLettreTrouvee);
    // The last pixel column of a cell already counts for the next cell.
    QTest::mouseClick(f->Canvas1, Qt::LeftButton, Qt::NoModifier,
                      QPoint(c1 * LargeurCase + 1, (r1 - 1) * LargeurCase + 3));
    // With cells of 50 pixels and c1 = 4, the click falls at x = 201 and counts for column 5. It
    // misses the last letter, so no word is found and the row selected by the first click is
    // released.
    EXPECT_EQ(f->partie.NbMotsTrouves, 0);
    EXPECT_EQ(f->ListeJeuRetenus->listIndex(), -1);

    // A press on the canvas released left of it drops the pending letter.
    cliquer(c0, r0);
    ASSERT_TRUE(f->partie.PremiereLettreTrouvee);
    QTest::mousePress(f->Canvas1, Qt::LeftButton, Qt::NoModifier, centre(c1, r1));
    // The position is relative to the canvas, so x = -10 is left of it. Unlike a release beyond
    // the right edge or the bottom, this one cancels the first letter.
    QTest::mouseRelease(f->Canvas1, Qt::LeftButton, Qt::NoModifier, QPoint(-10, centre(c1, r1).y()));
    EXPECT_FALSE(f->partie.PremiereLettreTrouvee);
    EXPECT_EQ(f->ListeJeuRetenus->listIndex(), -1);
    EXPECT_EQ(f->partie.NbMotsTrouves, 0);

    // The press does not count: the release does.
    QTest::mousePress(f->Canvas1, Qt::LeftButton, Qt::NoModifier, centre(10, 10));
    // Pressed on cell (10, 10) and released on the word's first letter: were the press the one
    // that counted, the word could not be completed by the next click.
    QTest::mouseRelease(f->Canvas1, Qt::LeftButton, Qt::NoModifier, centre(c0, r0));
    EXPECT_TRUE(f->partie.PremiereLettreTrouvee);
    cliquer(c1, r1);
    EXPECT_EQ(f->partie.NbMotsTrouves, 1);

    // A larger window gives larger cells at the next paint, and the clicks follow.
    const int avant = LargeurCase;
    f->resize(f->width() + 300, f->height() + 300);
    QCoreApplication::processEvents();
    // Resize, layout and paint must follow in this order: the canvas gets its new size from the
    // layout, and LargeurCase is measured again only by the paint.
    f->disposition()->relayout();
    peindre();
    EXPECT_GT(LargeurCase, avant);
    trouverLigne(f->ListeJeuRetenus->listCount() - 1);
    EXPECT_EQ(f->partie.NbMotsTrouves, 2);
}

TEST_F(JeuFenetre, TheClockCountsSecondsOfPlay)
{
    composerGrille();
    FntrJeuQuelvine::jouer();
    FntrJeuQuelvine* f = w();
    EXPECT_TRUE(f->horlogeEnMarche());
    EXPECT_EQ(f->Timer1->interval(), 1000);
    // The handler is called directly to avoid a real wait of 65 seconds. No events are processed
    // in between, so the running timer adds no tick of its own, and 65 becomes 1 minute and 5
    // seconds.
    for (int i = 0; i < 65; ++i)
        f->Timer1_Action();
    EXPECT_EQ(f->StaticText2->text(), QStringLiteral("01:05"));
    EXPECT_EQ(f->partie.Secondes, 65);

    // A new game starts the count again; the label waits for the next tick.
    FntrJeuQuelvine::jouer();
    EXPECT_EQ(f->partie.Secondes, 0);
    EXPECT_EQ(f->StaticText2->text(), QStringLiteral("01:05"));
    f->Timer1_Action();
    EXPECT_EQ(f->StaticText2->text(), QStringLiteral("00:01"));

    // The timer itself ticks once a second.
    QTRY_VERIFY_WITH_TIMEOUT(f->partie.Secondes >= 2, 3000);
}

TEST_F(JeuFenetre, TheClockStopsAtTheLastWord)
{
    composerGrille();
    FntrJeuQuelvine::jouer();
    FntrJeuQuelvine* f = w();
    peindre();
    // Leaves exactly one word. The loop ends because each word found shortens the list.
    while (f->ListeJeuRetenus->listCount() > 1)
        trouverLigne(f->ListeJeuRetenus->listCount() - 1);
    // 3599 seconds are 59 x 60 + 59, the last time shown before the minutes reach 60.
    for (int i = 0; i < 3599; ++i)
        f->Timer1_Action();
    EXPECT_EQ(f->StaticText2->text(), QStringLiteral("59:59"));
    EXPECT_TRUE(f->horlogeEnMarche());
    trouverLigne(0);
    EXPECT_TRUE(f->partie.DernierMotTrouve);
    EXPECT_FALSE(f->horlogeEnMarche());
    EXPECT_EQ(f->StaticText2->text(), QStringLiteral("59:59"));
}

TEST_F(JeuFenetre, TheWordEntryCanResumeAGameWithWordsLeft)
{
    composerGrille();
    FntrJeuQuelvine::jouer();
    FntrJeuQuelvine* f = w();
    peindre();
    // One word found and seven seconds counted give the game a state that a reload would wipe out,
    // so the checks after resuming can tell the same game from a new one.
    trouverLigne(f->ListeJeuRetenus->listCount() - 1);
    for (int i = 0; i < 7; ++i)
        f->Timer1_Action();
    const QStringList avant = rangees();
    // A size other than the initial one shows that leaving the window writes its current size to
    // the shared globals.
    f->redimensionnerContenu(900, 700);
    f->move(31, 42);
    f->BtnEntreeMots->click();
    EXPECT_FALSE(f->isVisible());
    EXPECT_FALSE(Jouer);
    EXPECT_TRUE(RetourJeuPossible);
    EXPECT_EQ(appels, QStringList{QStringLiteral("montrerEntreeMots")});
    ASSERT_TRUE(FntrEntreeMots::exists());
    EXPECT_TRUE(FntrEntreeMots::instance()->isVisible());
    EXPECT_EQ(QSize(LargeurFenetre, HauteurFenetre), f->tailleContenu());
    // Hidden, the window keeps its game and its clock runs on.
    EXPECT_TRUE(f->horlogeEnMarche());

    // The word entry's "Jouer" shows the same game again.
    FntrJeuQuelvine::reprendre();
    EXPECT_EQ(w(), f);
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(Jouer);
    EXPECT_EQ(rangees(), avant);
    EXPECT_EQ(f->partie.NbMotsTrouves, 1);
    // Still 7 although the clock was left running: the test has not let the event loop deliver a
    // tick.
    EXPECT_EQ(f->partie.Secondes, 7);
    f->Activate();
    EXPECT_TRUE(f->ListeJeuRetenus->isVisible());
    EXPECT_TRUE(f->ListeJeuRetenus->isEnabled());
    EXPECT_EQ(FenetreParent, NomFenetre12());
}

TEST_F(JeuFenetre, AFinishedGameCannotBeResumed)
{
    composerGrille();
    FntrJeuQuelvine::jouer();
    FntrJeuQuelvine* f = w();
    peindre();
    while (f->ListeJeuRetenus->listCount() > 0)
        trouverLigne(f->ListeJeuRetenus->listCount() - 1);
    // The flag is raised by hand so that the check below proves that the button lowers it, rather
    // than finding it already false.
    RetourJeuPossible = true;
    f->BtnEntreeMots->click();
    EXPECT_FALSE(RetourJeuPossible);
}

TEST_F(JeuFenetre, TheWayToTheQuelvineWindowKeepsTheResumeFlag)
{
    composerGrille();
    FntrJeuQuelvine::jouer();
    FntrJeuQuelvine* f = w();
    f->redimensionnerContenu(880, 690);
    f->setGeometry(QRect(QPoint(33, 44), f->size()));
    // Both values are tried, because a button that set the flag to a fixed value would pass with
    // one of them. Each pass shows the window and raises Jouer again, since the click undoes both.
    for (bool reprise : {true, false}) {
        RetourJeuPossible = reprise;
        Jouer = true;
        f->show();
        f->BtnQuelvine1->click();
        EXPECT_FALSE(f->isVisible());
        EXPECT_FALSE(Jouer);
        EXPECT_EQ(RetourJeuPossible, reprise);
        EXPECT_TRUE(FntrPlacementQuelvine::instance()->isVisible());
        EXPECT_EQ(QSize(LargeurFenetre, HauteurFenetre), QSize(880, 690));
        EXPECT_EQ(QPoint(GaucheFenetre, SommetFenetre), QPoint(33, 44));
    }
    // Neither way asks anything nor closes the window.
    EXPECT_TRUE(demandes.empty());
    EXPECT_TRUE(FntrJeuQuelvine::exists());
}

TEST_F(JeuFenetre, TheQuelvineWindowsPlayCommandStartsAfresh)
{
    composerGrille();
    FntrJeuQuelvine::jouer();
    FntrJeuQuelvine* f = w();
    peindre();
    // A found word and a tick make the fresh start visible: without them, zeros in the checks
    // below would prove nothing.
    trouverLigne(0);
    f->Timer1_Action();
    f->BtnQuelvine1->click();
    FntrPlacementQuelvine::instance()->QuelvineJouer_Action();
    EXPECT_EQ(w(), f);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->partie.NbMotsTrouves, 0);
    EXPECT_EQ(f->partie.Secondes, 0);
    EXPECT_EQ(f->ListeJeuRetenus->listCount(), NbMotsRetenus);
}

TEST_F(JeuFenetre, ADocumentReadInPlayModeIsLoadedAsAGame)
{
    composerGrille();
    FntrJeuQuelvine::jouer();
    FntrJeuQuelvine* f = w();
    peindre();
    trouverLigne(0);
    f->BtnEntreeMots->click();
    ASSERT_FALSE(f->isVisible());
    // Unlike reprendre(), which keeps the found words, this entry reloads the lists, so the word
    // found above is to be found again.
    FntrJeuQuelvine::jouerDocument();
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(Jouer);
    EXPECT_EQ(f->EtatPlacement, 2);
    EXPECT_EQ(f->partie.NbMotsTrouves, 0);
    EXPECT_EQ(f->ListeJeuRetenus->listCount(), NbMotsRetenus);
}

TEST_F(JeuFenetre, StartUpPlayPathLoadsTheGameAndHidesTheOtherWindows)
{
    composerGrille();
    ASSERT_TRUE(FntrPlacementQuelvine::instance()->isVisible());
    FntrEntreeMots::montrer();
    setLancerJeuAuDemarrage({});
    // Jouer is already true when the start-up path is called, as the test has to supply the play
    // mode itself.
    Jouer = true;
    lancerJeuAuDemarrage();
    EXPECT_TRUE(appels.contains(QStringLiteral("masquerEntreeMots")));
    EXPECT_FALSE(FntrEntreeMots::instance()->isVisible());
    EXPECT_FALSE(FntrPlacementQuelvine::instance()->isVisible());
    ASSERT_TRUE(FntrJeuQuelvine::exists());
    FntrJeuQuelvine* f = w();
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->EtatPlacement, 2);
    EXPECT_EQ(f->ListeJeuRetenus->listCount(), NbMotsRetenus);
    EXPECT_TRUE(f->horlogeEnMarche());

    // A play window left hidden is shown again with the new game.
    f->BtnQuelvine1->click();
    ASSERT_FALSE(f->isVisible());
    // Leaving for the Quelvine window has cleared Jouer, so it is raised again before the second
    // launch.
    Jouer = true;
    lancerJeuAuDemarrage();
    EXPECT_TRUE(f->isVisible());
}

TEST_F(JeuFenetre, ClosingEndsPlayAndShowsTheStartWindow)
{
    composerGrille();
    FntrJeuQuelvine::jouer();
    // A QPointer becomes null when its object is destroyed, which lets the test tell a closed
    // window from a deleted one.
    QPointer<FntrJeuQuelvine> f = w();
    RetourJeuPossible = true;

    // A refused close keeps everything.
    NePasQuitter = true;
    EXPECT_FALSE(f->close());
    EXPECT_TRUE(FntrJeuQuelvine::exists());
    EXPECT_TRUE(Jouer);
    NePasQuitter = false;

    ASSERT_TRUE(BoutonFermeturePresse);
    EXPECT_TRUE(f->close());
    EXPECT_FALSE(Jouer);
    // The window stops being the current instance as soon as it closes, while the object lives on
    // until its deferred deletion. That gap allows the emptied list and stopped clock to be read
    // below.
    EXPECT_FALSE(FntrJeuQuelvine::exists());
    ASSERT_TRUE(f);
    EXPECT_EQ(f->partie.liste().rows(), 0);
    EXPECT_FALSE(f->horlogeEnMarche());
    EXPECT_TRUE(appels.contains(QStringLiteral("montrerAccueil")));
    EXPECT_TRUE(FntrAccueil_old::exists());
    EXPECT_TRUE(RetourJeuPossible);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(f.isNull());

    // The word entry's "Jouer" then shows a new, empty window.
    FntrJeuQuelvine::reprendre();
    // The previous game went with the closed window, so resuming builds a window in the same state
    // as ANewWindowHoldsNoGame describes.
    EXPECT_EQ(w()->EtatPlacement, 0);
    EXPECT_EQ(w()->ListeJeuRetenus->listCount(), 0);
    EXPECT_EQ(w()->StaticText2->text(), QStringLiteral("00:00"));
    EXPECT_FALSE(w()->horlogeEnMarche());
}

TEST_F(JeuFenetre, MenusOfferOpenPreferencesAboutAndQuitOnly)
{
    FntrJeuQuelvine* f = w();
    f->updateMenus();
    const QStringList offerts = {"AProposDe", "QuelvinePreferences", "FileQuit", "FichierOuvrir"};
    int items = 0;
    for (QAction* titre : f->menuBar()->actions())
        for (QAction* a : titre->menu()->actions()) {
            if (a->isSeparator())
                continue;
            ++items;
            // Looking each action up by its name must give back the same action, which also fails
            // if two menu items share a name.
            ASSERT_EQ(f->menuItem(a->objectName()), a) << a->objectName().toStdString();
            EXPECT_EQ(a->isEnabled(), offerts.contains(a->objectName())) << a->objectName().toStdString();
        }
    // Separators are not counted. The total makes the test fail when an item is added or removed
    // without its state here being considered.
    EXPECT_EQ(items, 21);
    // chooseMenu() returns false for these disabled items, and the empty list of calls below
    // confirms that none of them acted.
    for (const char* nom : {"FichierNouveau", "FichierEnregistrer", "FichierEnregistrersous",
                            "FichierFormatdimpression", "FichierImprimer", "QuelvineMotAcacher",
                            "QuelvineCopierGrille", "QuelvineCopierTexte", "QuelvineJouer", "QuelvineListes"})
        EXPECT_FALSE(f->chooseMenu(QString::fromLatin1(nom))) << nom;
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(appels.isEmpty());
    // Command-G and Command-T do nothing here.
    QTest::keyClick(f, Qt::Key_G, Qt::ControlModifier);
    QTest::keyClick(f, Qt::Key_T, Qt::ControlModifier);
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(appels.isEmpty());
}

TEST_F(JeuFenetre, AboutAndPreferences)
{
    FntrJeuQuelvine* f = w();
    f->chooseMenu(QStringLiteral("AProposDe"));
    ASSERT_TRUE(FntrAPropos::exists());
    EXPECT_TRUE(FntrAPropos::instance()->isVisible());

    // Another window's name is put in first, so the check proves that the action writes its own
    // name before showing the preferences.
    FenetreParent = NomFenetre1();
    EXPECT_FALSE(f->QuelvinePreferences_Action());
    EXPECT_EQ(FenetreParent, NomFenetre12());
    EXPECT_EQ(appels, QStringList{QStringLiteral("montrerPreferences")});
    EXPECT_TRUE(FntrPreferences::instance()->isVisible());
}

TEST_F(JeuFenetre, OpenSendsAQuelvineDocumentIntoPlay)
{
    FntrJeuQuelvine* f = w();
    struct Cas {
        const char* chemin;
        const char* destination;
    } cas[] = {{"/tmp/doc/grille.Kz2", "lecteur:"},
               {"/tmp/doc/grille.kZ2", "lecteur:"},
               {"/tmp/doc/ancienne.Kv2", "importateur:"},
               {"/tmp/doc/sans-extension", "importateur:"}};
    for (const Cas& c : cas) {
        // Jouer is lowered before each opening because it is the opening that must raise it,
        // whichever of the two destinations the path leads to.
        Jouer = false;
        documents.clear();
        cheminOuvrir = QString::fromUtf8(c.chemin);
        f->chooseMenu(QStringLiteral("FichierOuvrir"));
        EXPECT_TRUE(Jouer) << c.chemin;
        // The whole list is compared, so the document must be sent once and to one destination.
        // The extension is matched without regard to case: .Kz2 and .kZ2 both go to the reader,
        // while .Kv2 and a name without extension go to the importer.
        EXPECT_EQ(documents, QStringList{QString::fromLatin1(c.destination) + cheminOuvrir});
    }
    // The dialog offers Quelvine grids of both formats.
    ASSERT_FALSE(demandes.empty());
    EXPECT_EQ(demandes.back().genre, Dialogs::Demande::Genre::OuvrirFichier);
    for (const char* nom : {"g.Kz2", "g.kZ2", "g.KV2"})
        EXPECT_TRUE(testsupport::filtreListe(demandes.back().filtre, QString::fromLatin1(nom))) << nom;
    EXPECT_FALSE(testsupport::filtreListe(demandes.back().filtre, QStringLiteral("l.Kz1")));
    EXPECT_EQ(testsupport::entreesFiltre(demandes.back().filtre).first().nom, QStringLiteral("Grilles Quelvine"));

    // Cancelled: nothing more, play mode as it was.
    Jouer = false;
    documents.clear();
    cheminOuvrir.clear();
    // The new width shows that the window's size is recorded even when the dialog is cancelled.
    f->resize(870, 650);
    EXPECT_FALSE(f->FichierOuvrir_Action());
    EXPECT_FALSE(Jouer);
    EXPECT_TRUE(documents.isEmpty());
    EXPECT_EQ(LargeurFenetre, 870);
}

TEST_F(JeuFenetre, NewHidesTheWindowForANewWordList)
{
    FntrJeuQuelvine* f = w();
    Jouer = true;
    EXPECT_FALSE(f->FichierNouveau_Action());
    EXPECT_FALSE(f->isVisible());
    // Play mode is left on here, unlike the way out through BtnEntreeMots, which clears it.
    EXPECT_TRUE(Jouer);
    EXPECT_EQ(appels, QStringList{QStringLiteral("nouvelleListeEntree")});
    ASSERT_TRUE(FntrEntreeMots::exists());
    EXPECT_TRUE(FntrEntreeMots::instance()->isVisible());
    EXPECT_TRUE(demandes.empty());
}

}  // namespace
