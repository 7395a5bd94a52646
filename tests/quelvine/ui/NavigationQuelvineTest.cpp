/*
 * Drives the Quelvine window by its buttons and menu actions, and checks what is left of it:
 * whether it still exists, what its grid holds, and the global state it shares with the rest of
 * the program, such as Dirty. Dialogs are answered from preset values (reponseQuestion,
 * cheminOuvrir) and recorded in demandes, so the answers are set before the click and the record
 * is read after it. Navigation tests then deliver pending deletions before asking whether the
 * window is gone. Placement tests build on the same fixture, from a real run, from simulated
 * canvas clicks, or from a grid filled by hand for screenshots.
 */
#include "quelvine/ui/QuelvineFixture.h"
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include "app/Textes.h"
#include "auxiliary/ui/FntrAccueil_old.h"
#include "app/Services.h"
#include "documents/ui/ChargementDocument.h"
#include "support/ReserveQuelvine.h"
#include "support/ExemplesDocuments.h"

using namespace Services;

namespace {
class NavigationFenetre : public QuelvineFixture {
protected:
    // A test does not return to the event loop between a click and its checks, so widgets given to
    // deleteLater would still be alive. This delivers those deletions at once; pointers to closed
    // windows must not be used afterwards.
    static void supprimerFermees() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    // Messages and file choosers are recorded in demandes too, so only the entries of the Question
    // kind are counted. The count runs from the last demandes.clear().
    int questions() const
    {
        int n = 0;
        for (const auto& d : demandes)
            n += d.genre == Dialogs::Demande::Genre::Question;
        return n;
    }
};

struct CasNavigation {
    bool dirty;
    int reponse;  // 0 Oui, 1 Non, 2 Annuler
    // Whether the window is gone after the click, and below, the value Dirty must then have.
    bool fermee;
    bool dirtyApres;
};

class Boutons : public NavigationFenetre, public ::testing::WithParamInterface<CasNavigation> {};

// Each case is played on the three buttons in turn, with a window taken from fenetre() each time,
// since a round may have closed the last one.
TEST_P(Boutons, NavigationButtonsGoThroughTheSavePrompt)
{
    const auto& k = GetParam();
    for (int b = 0; b < 3; ++b) {
        auto* w = fenetre();
        // Marker values: they must be emptied when the window closes, while Quelvine must survive
        // a cancelled departure.
        Quelvine = QStringLiteral("mot");
        MotACacherMaj = QStringLiteral("IMPOSE");
        Dirty = k.dirty;
        // Read only when a question is asked: with Dirty false, the answer changes nothing and the
        // window closes directly.
        reponseQuestion = k.reponse;
        demandes.clear();
        QToolButton* boutons[] = {w->BtnEntreeMots, w->BtnMotCroise, w->BtnMotMystere};
        boutons[b]->click();
        supprimerFermees();
        EXPECT_EQ(questions(), k.dirty ? 1 : 0);
        EXPECT_EQ(!FntrPlacementQuelvine::exists(), k.fermee) << b;
        EXPECT_EQ(Dirty, k.dirtyApres) << b;
        if (k.fermee) {
            EXPECT_TRUE(Quelvine.isEmpty());
            EXPECT_TRUE(MotACacherMaj.isEmpty());
            // The window shown next sets BoutonFermeturePresse again when it opens.
        } else {
            EXPECT_EQ(Quelvine, QStringLiteral("mot"));
            // The refused departure left the window open; it is closed here so that the next
            // button starts from a new state.
            fermerTout();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Tables, Boutons,
                         ::testing::Values(CasNavigation{false, 1, true, false},
                                           CasNavigation{true, 1, true, false},
                                           CasNavigation{true, 2, false, true},
                                           // "Oui" whose save does not happen counts as "Annuler".
                                           CasNavigation{true, 0, false, true}));

TEST_F(NavigationFenetre, NavigationStoresTheWindowRectangle)
{
    auto* w = fenetre();
    // A size set by hand, so that the stored width and height can only come from the window as it
    // was when left.
    w->redimensionnerContenu(1100, 800);
    w->BtnMotCroise->click();
    EXPECT_EQ(LargeurFenetre, 1100);
    EXPECT_EQ(HauteurFenetre, 800);
}

TEST_F(NavigationFenetre, OpenWithACancelledDialogKeepsTheWindow)
{
    auto* w = fenetre();
    Dirty = true;
    reponseQuestion = 1;
    // An empty path stands for a file dialog that was cancelled.
    cheminOuvrir.clear();
    EXPECT_FALSE(w->FichierOuvrir_Action());
    supprimerFermees();
    EXPECT_TRUE(FntrPlacementQuelvine::exists());
    // Even with "Non" as the prepared answer, the changes still count as unsaved, because no other
    // document replaced them.
    EXPECT_TRUE(Dirty);
    // The open dialog offered plain text and the document types.
    bool filtre = false;
    // One and the same dialog must accept both names. Their mixed-case extensions check that the
    // filter does not depend on case.
    for (const auto& d : demandes)
        filtre = filtre || (d.genre == Dialogs::Demande::Genre::OuvrirFichier &&
                            testsupport::filtreListe(d.filtre, QStringLiteral("g.kZ2")) &&
                            testsupport::filtreListe(d.filtre, QStringLiteral("notes.TXT")));
    EXPECT_TRUE(filtre);
}

TEST_F(NavigationFenetre, OpenClosesTheWindowOnceTheChosenFileLoads)
{
    Documents::inscrireChargement();
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    // A file that is not there: the window and its grid stay.
    QPointer<FntrPlacementQuelvine> w = fenetre();
    // Set before the attempt, so that a failed opening that cleared it would show below.
    BoutonFermeturePresse = true;
    cheminOuvrir = dossier.filePath(QStringLiteral("absente.KZ2"));
    w->FichierOuvrir_Action();
    supprimerFermees();
    ASSERT_TRUE(w);
    EXPECT_TRUE(FntrPlacementQuelvine::exists());
    EXPECT_TRUE(BoutonFermeturePresse);
    // A word-table document: the window closes for it, without bringing the
    // start window back.
    exemples::etatListe();
    cheminOuvrir = dossier.filePath(QStringLiteral("liste.KZ1"));
    QFile f(cheminOuvrir);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(exemples::octetsDuType(QStringLiteral("Type1")));
    // Closing writes out the buffered bytes; the open action must find the whole document on disk.
    f.close();
    w = fenetre();
    w->FichierOuvrir_Action();
    supprimerFermees();
    // A QPointer becomes null when its object is destroyed, so this proves the deletion itself,
    // beyond what exists() reports.
    EXPECT_FALSE(w);
    EXPECT_FALSE(FntrPlacementQuelvine::exists());
    EXPECT_FALSE(FntrAccueil_old::exists());
}

TEST_F(NavigationFenetre, NewGivesUpTheWindowWithItsGrid)
{
    auto* w = fenetre();
    grilleRemplie(8, 8);
    Dirty = false;
    w->FichierNouveau_Action();
    // The grid goes with the list it was made from: no window is left
    // hidden with it, to come back over the next list.
    EXPECT_FALSE(FntrPlacementQuelvine::exists());
    // w is still read here, so pending deletions must not be delivered before this line.
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(questions(), 0);
}

TEST_F(NavigationFenetre, PlayHidesTheWindowWithoutPrompt)
{
    auto* w = fenetre();
    Dirty = true;
    w->QuelvineJouer_Action();
    EXPECT_TRUE(Jouer);
    EXPECT_FALSE(w->isVisible());
    // Hiding the window loses nothing, so the changes stay unsaved and no question is due.
    EXPECT_TRUE(Dirty);
    EXPECT_EQ(questions(), 0);
}

TEST_F(NavigationFenetre, QuitAsksOnlyWithUnsavedChanges)
{
    auto* w = fenetre();
    Dirty = false;
    EXPECT_FALSE(w->FileQuit_Action());
    EXPECT_EQ(questions(), 0);
    Dirty = true;
    reponseQuestion = 2;
    // The return value is false here as it is with nothing to save; the question count and
    // NePasQuitter tell the two cases apart.
    EXPECT_FALSE(w->FileQuit_Action());
    EXPECT_TRUE(NePasQuitter);
    EXPECT_TRUE(w->CancelClose(true));
}

TEST_F(NavigationFenetre, CloseBoxBringsBackTheStartWindow)
{
    auto* w = fenetre();
    EXPECT_TRUE(BoutonFermeturePresse);
    w->close();
    supprimerFermees();
    EXPECT_FALSE(FntrPlacementQuelvine::exists());
    ASSERT_TRUE(FntrAccueil_old::exists());
    EXPECT_TRUE(FntrAccueil_old::instance()->isVisible());
    FntrAccueil_old::instance()->close();
}

// Placement through the window.
class PlacementFenetre : public NavigationFenetre {};

TEST_F(PlacementFenetre, PlacerRunsThePlacementAndMarksTheDocument)
{
    mots({QStringLiteral("chat"), QStringLiteral("porte"), QStringLiteral("arbre"), QStringLiteral("pomme")});
    auto* w = fenetre();
    // The button and QuelvineAlea are put in the state opposite to the one expected, so that the
    // checks below see the run reset them.
    w->BtnMontrerQV->setEnabled(true);
    w->BtnMontrerQV->setChecked(true);
    QuelvineAlea = true;
    w->BtnPlacerQV->click();
    EXPECT_TRUE(w->ReservesDefendues());
    EXPECT_TRUE(w->PlacementEffectue());
    EXPECT_EQ(w->EtatPlacement, 2);
    EXPECT_FALSE(QuelvineAlea);
    EXPECT_FALSE(w->BtnMontrerQV->isChecked());
    EXPECT_TRUE(w->BtnLignes->isEnabled());
    EXPECT_TRUE(w->BtnEffacerReserves->isEnabled());
    EXPECT_FALSE(w->BtnPlacerQV->isDefault());
    EXPECT_TRUE(w->BtnImprimer->isEnabled());
    EXPECT_TRUE(w->BtnImprimer->isDefault());
    EXPECT_TRUE(Dirty);
    EXPECT_EQ(FenetreParent, NomFenetre1());
    EXPECT_EQ(NbTentatives, 10);
    // The hidden-word dialog is on the screen, and the run did not wait for it.
    ASSERT_TRUE(FntrMotACacher::exists());
    EXPECT_TRUE(FntrMotACacher::instance()->isVisible());
    // Statistics once "Imprimer" is the default button.
    w->Activate();
    EXPECT_TRUE(w->ChampInfos->toPlainText().startsWith(TexteStats1() + QStringLiteral("4\n") + TexteStats3()));
    // Reserve clicks are refused from now on.
    w->Canvas1_MouseUp(5, 5);
    // Before a placement this click would have been the first corner of a reserved rectangle; the
    // counter staying at 0 shows it was ignored.
    EXPECT_EQ(w->dessin.reserve.CompteurReserves, 0);
}

TEST_F(PlacementFenetre, EmptyWordTableIsNeverComposed)
{
    auto* w = fenetre();
    w->BtnPlacerQV->click();
    // The run stops before changing anything: one message, no dialog, and a document that is not
    // marked as changed.
    EXPECT_EQ(w->EtatPlacement, 0);
    EXPECT_FALSE(Dirty);
    EXPECT_EQ(messages().size(), 1);
    EXPECT_FALSE(FntrMotACacher::exists());
}

TEST_F(PlacementFenetre, ReserveCoveringTheWholeGridStillPlacesSafely)
{
    mots({QStringLiteral("chat"), QStringLiteral("porte"), QStringLiteral("arbre"), QStringLiteral("pomme")});
    MenuQuViH = MenuQuViV = 6;
    auto* w = fenetre();
    // The frame must equal cells times cell size: 6 x 20 = 120. A click at 119 then falls in the
    // sixth cell (119 / 20 = 5, counted from 0), so both clicks together reserve 6 x 6 = 36 cells.
    LargeurCase = HauteurCase = 20;
    LargeurCadre = HauteurCadre = 120;
    w->Canvas1_MouseUp(0, 0);
    w->Canvas1_MouseUp(119, 119);
    EXPECT_EQ(NbCasesReservees, 36);
    EXPECT_EQ(NbCasesLibres, 0);
    w->BtnPlacerQV->click();
    EXPECT_EQ(w->EtatPlacement, 2);
    // Reserved cells hold -1, and the run must leave them so even when no cell is free for a word.
    for (int c = 1; c <= 6; ++c)
        for (int r = 1; r <= 6; ++r)
            EXPECT_EQ(ContenuCase(c, r), -1);
    // The recorder keeps the drawing operations instead of painting them; a -1 drawn as a letter
    // would appear as a Text operation.
    RecordingGraphics g(769, 718);
    w->Canvas1_Paint(g);
    EXPECT_TRUE(g.opsOf(RecordingGraphics::Kind::Text).empty());
}

TEST_F(PlacementFenetre, PicturesThatAreNotImagesOrHugeAreHandled)
{
    QTemporaryDir dir;
    const QString texte = dir.filePath(QStringLiteral("pas-une-image.png"));
    QFile f(texte);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("ceci n'est pas une image");
    f.close();
    // The content decides, not the extension: text named .png gives a null image, as do a missing
    // file and a folder.
    EXPECT_TRUE(FntrPlacementQuelvine::lireImage(texte).isNull());
    EXPECT_TRUE(FntrPlacementQuelvine::lireImage(dir.filePath(QStringLiteral("absente.jpg"))).isNull());
    EXPECT_TRUE(FntrPlacementQuelvine::lireImage(dir.path()).isNull());
    const QString grande = dir.filePath(QStringLiteral("grande.png"));
    QImage big(9000, 20, QImage::Format_RGB32);
    big.fill(Qt::blue);
    ASSERT_TRUE(big.save(grande));
    const QImage lue = FntrPlacementQuelvine::lireImage(grande);
    EXPECT_FALSE(lue.isNull());
    // The 9000-pixel width must come back as at most 4096: the picture is reduced, not refused.
    EXPECT_LE(lue.width(), 4096);

    // Through the "Image" button: a readable picture after a reserve, then a
    // file that is not one.
    auto* w = fenetre();
    testsupport::faireReserve(w);
    const QString bonne = dir.filePath(QStringLiteral("bonne.jpg"));
    QImage petite(30, 20, QImage::Format_RGB32);
    petite.fill(Qt::red);
    ASSERT_TRUE(petite.save(bonne));
    cheminOuvrir = bonne;
    w->BtnImage_Action();
    EXPECT_FALSE(ImageQuVi.isNull());
    EXPECT_EQ(NomImage, QStringLiteral("bonne.jpg"));
    EXPECT_EQ(w->EtatPlacement, 1);
    EXPECT_TRUE(Dirty);
    // Cleared so that a failed reading that marked the document would be noticed; the earlier
    // picture and its name must also remain.
    Dirty = false;
    cheminOuvrir = texte;
    w->BtnImage_Action();
    EXPECT_EQ(ImageQuVi.size(), QSize(30, 20));
    EXPECT_EQ(NomImage, QStringLiteral("bonne.jpg"));
    EXPECT_FALSE(Dirty);
}

TEST_F(PlacementFenetre, ScreenshotsOfTheWindowAndDialogs)
{
    mots({QStringLiteral("chat"), QStringLiteral("porte"), QStringLiteral("arbre"), QStringLiteral("pomme")});
    auto* w = fenetre();
    grilleRemplie(12, 12);
    // The reserved rectangle is described twice, by -1 in columns 5 to 7 and rows 5 to 6, and by
    // the bounds set below. The two must agree, since no click computes them here.
    for (int c = 5; c <= 7; ++c)
        for (int r = 5; r <= 6; ++r)
            ContenuCase(c, r) = -1;
    NumCaseHorizDep(1) = 5;
    NumCaseHorizArr(1) = 7;
    NumCaseVertDep(1) = 5;
    NumCaseVertArr(1) = 6;
    ImageQuVi = QImage(60, 40, QImage::Format_RGB32);
    ImageQuVi.fill(QColor(120, 180, 240));
    // No placement is run: these flags and buttons are set by hand to show the window as it looks
    // after one.
    w->PlacementEffectue() = true;
    w->EtatPlacement = 2;
    w->BtnLignes->setEnabled(true);
    w->BtnMontrerQV->setEnabled(true);
    w->BtnMontrerQV->setChecked(true);
    w->BtnImprimer->setEnabled(true);
    w->resize(1000, 750);
    EXPECT_TRUE(w->grab().save(testsupport::outputPath(QStringLiteral("fenetre-quelvine.png"))));
    NbCasesLibres = 12;
    auto* m = FntrMotACacher::instance();
    m->show();
    EXPECT_TRUE(m->grab().save(testsupport::outputPath(QStringLiteral("dialogue-mot-a-cacher.png"))));
    delete m;
    auto* f = FntrMotForce::instance();
    f->ChampMotForce->setText(QStringLiteral("arc-en-ciel"));
    // grab() renders a widget that was not shown, so this dialog needs no show().
    EXPECT_TRUE(f->grab().save(testsupport::outputPath(QStringLiteral("dialogue-mot-force.png"))));
    auto* p = FntrPrepImpression::instance();
    EXPECT_TRUE(p->grab().save(testsupport::outputPath(QStringLiteral("dialogue-imprimer-quelvine.png"))));
    delete p;
    auto* r = FntrDebug::instance();
    r->remplir({QStringLiteral("ART  --> E    (3;5)")});
    EXPECT_TRUE(r->grab().save(testsupport::outputPath(QStringLiteral("fenetre-mots-fantomes.png"))));
    r->hide();
}
}
