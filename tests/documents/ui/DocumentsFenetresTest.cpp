// Saving, opening and importing documents through the windows, as a user
// does it: the file dialogs are answered with paths in a temporary folder.
#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <vector>
#include "app/Services.h"
#include "app/Textes.h"
#include "anagrams/ui/FntrAnagrammes.h"
#include "app/ui/Cablage.h"
#include "auxiliary/ui/FntrAccueil_old.h"
#include "crossword/OutilsMCr.h"
#include "crossword/ui/FntrPlacementMotCroise.h"
#include "documents/Routage.h"
#include "documents/ui/ChargementDocument.h"
#include "documents/ui/EnregistrementDocument.h"
#include "entry/LigneMots.h"
#include "entry/ui/FntrEntreeMots.h"
#include "lists/Listes.h"
#include "lists/ui/FntrListes.h"
#include "mystery/ui/FntrMotMystere.h"
#include "mystery/ui/FntrPlacementMotMystere.h"
#include "platform/Random.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ListBox.h"
#include "play/ui/FntrJeuQuelvine.h"
#include "quelvine/ui/FntrDebug.h"
#include "quelvine/ui/FntrMotACacher.h"
#include "quelvine/ui/FntrPlacementQuelvine.h"
#include "support/EtatFenetres.h"
#include "support/FixtureFenetres.h"
#include "support/TestSupport.h"
// The document fixtures of the logic tests (earlier-format documents written
// field by field), built into this test program too.
#include "support/ExemplesDocuments.h"

using Dialogs::Demande;

namespace {

// Decodes as UTF-8 because the French words, file names and messages carry accents. Plain menu
// item names go through fromLatin1 or QStringLiteral instead.
QString S(const char* s) { return QString::fromUtf8(s); }

// Each test steers the dialogs through fields that are not declared here: cheminSauver answers the
// save dialog, cheminOuvrir the open dialog, and bouton is the index of the button pressed in a
// question. What was asked piles up in demandes, so a test clears that list before it counts
// again. The puzzle itself lives in the shared state of Services, which the helpers below fill,
// copy and wipe.
class DocumentsFenetres : public testsupport::FixtureFenetres {
protected:
    // The argument is the starting answer to questions, so a test that says nothing else declines
    // to save.
    DocumentsFenetres() : FixtureFenetres(1) {}  // "Non"

    // An item that the window does not have counts as disabled, so a wrong name fails the
    // assertion instead of dereferencing null.
    static bool actif(FenetrePrincipale* w, const char* item)
    {
        QAction* a = w->menuItem(QString::fromLatin1(item));
        return a && a->isEnabled();
    }

    // A word list built in the word-entry window from a typed text.
    FntrEntreeMots* listeTapee(const QString& texte)
    {
        // The text only becomes rows of the shared table when BtnRecopier is clicked. The window
        // is a single instance, so a second call reuses it and replaces its text.
        FntrEntreeMots* e = FntrEntreeMots::instance();
        e->setTexte(texte);
        e->BtnRecopier->click();
        return e;
    }

    // Ten lines give ten rows. Some have a definition after the arrow and some have none, and
    // accented words are included, so a round trip covers these forms.
    static QString dixMots()
    {
        return S("chat --> félin\nporte --> on l'ouvre\narbre\npomme --> fruit\nlune\nsoleil\nroute\nétoile\n"
                 "nuage\nrivière");
    }

    // Fills the table directly, without the word-entry window. The generator is local and has a
    // fixed seed, so the rows are the same at each call and the shared generators are not
    // advanced.
    static void remplirTable(const QStringList& mots)
    {
        Random rnd(5);
        Services::ListeMots().deleteAllRows();
        for (const QString& m : mots)
            Services::ListeMots().addRow(Services::ConstruireLigneMots(m, QStringLiteral("déf. ") + m, rnd));
        // Nothing in this loop updates the word count, so it has to be brought into line with the
        // table by hand.
        Services::NbMotsEntree = Services::ListeMots().rows();
    }

    // A finished Quelvine grid composed in its window with a fixed seed; the
    // free cells get random letters.
    FntrPlacementQuelvine* grilleQuelvine()
    {
        // Starts from a known table, then sets the size, opens the window, seeds and places, in
        // that order. The result is left in the shared state, and callers copy it with cases() and
        // motsRetenus().
        remplirTable({S("chat"), S("porte"), S("arbre"), S("pomme"), S("lune"), S("soleil"), S("route"),
                      S("étoile"), S("nuage"), S("île")});
        // Ten columns by nine rows, chosen before the window is asked for. The reopening test
        // looks for the same 10 and 9 in the size pop-ups.
        Services::MenuQuViH = 10;
        Services::MenuQuViV = 9;
        // The word-entry window leads to the puzzle windows: it is there, hidden.
        FntrEntreeMots::instance()->hide();
        FntrPlacementQuelvine* q = FntrPlacementQuelvine::instance();
        q->show();
        // Seeded right before the click, so that numbers drawn earlier, by another test or by the
        // opening of the window, do not shift the placement.
        Services::NombreAuHasard.seed(1234);
        q->BtnPlacerQV->click();
        // The window for the hidden word is handled only if the placement brought it up.
        // BtnAleatoire must come before the validation, because it supplies the letters that are
        // then accepted.
        if (FntrMotACacher::exists()) {
            FntrMotACacher* d = FntrMotACacher::instance();
            d->BtnAleatoire->click();
            d->BtnValiderMotACacher->click();
        }
        // Closed when present, so that it does not stay on the screen during the checks that
        // follow.
        if (FntrDebug::exists())
            FntrDebug::instance()->close();
        return q;
    }

    // The rows without their random sort keys (column 6), which documents
    // do not store.
    static QVector<QStringList> sansCles(QVector<QStringList> lignes)
    {
        // The argument is a copy, so the caller's rows keep their keys. Rows of six columns or
        // fewer have no key and are left as they are. Both sides of a comparison must pass through
        // here, or a drawn key would be compared with an empty one.
        for (QStringList& l : lignes)
            if (l.size() > 6)
                l[6].clear();
        return lignes;
    }

    static std::vector<int> cases()
    {
        // Takes 32 by 32 cells, 1024 values, whatever the size of the current grid, so a stray
        // value outside the visible part is noticed too. Columns come first: cell (2, 3) is at
        // index 2 * 32 + 3 = 67.
        std::vector<int> v;
        for (int c = 0; c <= 31; ++c)
            for (int r = 0; r <= 31; ++r)
                v.push_back(Services::ContenuCase(c, r));
        return v;
    }
    static QStringList motsRetenus(int premier, int dernier)
    {
        // Both bounds are included, and callers start at 1. With a count of zero, motsRetenus(1,
        // 0) gives an empty list.
        QStringList m;
        for (int i = premier; i <= dernier; ++i)
            m << Services::MotRetenu(i);
        return m;
    }
    // Another puzzle over the shared state, so that a reading has to bring
    // the saved one back.
    static void effacerGrille()
    {
        // Covers the same 32 by 32 range as cases(), so after this call a snapshot can only match
        // again if the document brought the cells back.
        for (int c = 0; c <= 31; ++c)
            for (int r = 0; r <= 31; ++r)
                Services::ContenuCase(c, r) = 0;
        // Clears indices 0 to 300, which includes the 1 to 300 that the crossword test compares.
        for (int i = 0; i <= 300; ++i)
            Services::MotRetenu(i).clear();
        Services::NbMotsRetenus = 0;
        Services::NbMotsRejetes = 0;
        // 16 by 16 differs from the 10 by 9 of grilleQuelvine(), so a document that failed to
        // restore its size would show. The crossword word counts and the mystery word are not
        // touched here; the tests that need them reset clear them themselves.
        Services::NbCasesHoriz = 16;
        Services::NbCasesVert = 16;
        Services::ListeMots().deleteAllRows();
    }
    static void attendreDrapeauxEteints()
    {
        // A flag left up after a load would keep the window in its loading state, as the size
        // pop-up check in the Quelvine test shows. These are EXPECTs, so one failure still lets
        // the other flags be reported.
        EXPECT_FALSE(Services::OuvertureFichier);
        EXPECT_FALSE(Services::OuvertureFichierQuVi);
        EXPECT_FALSE(Services::OuvertureFichierMoCr);
        EXPECT_FALSE(Services::OuvertureFichierMoMy);
    }
};

// ---------------------------------------------------------------------------
// Word table

TEST_F(DocumentsFenetres, WordListSavedThenReopenedKeepsRowsSortAndText)
{
    // The path runs from typed text to table, shuffled order, file, emptied window and back. The
    // snapshots are taken after the shuffle, because that order is what the file has to hold.
    FntrEntreeMots* e = listeTapee(dixMots());
    ASSERT_EQ(Services::ListeMots().rows(), 10);
    // "Hasard": an order that a new draw would not give back.
    platform::plainRandom().seed(77);
    e->BtnHasard->click();
    ASSERT_TRUE(e->BtnHasard->isChecked());
    const QVector<QStringList> lignes = Services::ListeMots().allRows();
    const QString texte = e->texte();
    ASSERT_TRUE(Services::Dirty);

    // Save As: the dialog proposes "Sans titre.Kz1" under the word-list type.
    cheminSauver = chemin(S("Liste.Kz1"));
    e->chooseMenu(QStringLiteral("FichierEnregistrersous"));
    ASSERT_EQ(nombre(Demande::Genre::EnregistrerFichier), 1);
    EXPECT_EQ(demandes.back().nomPropose, S("Sans titre.Kz1"));
    // One filter entry only: this window offers its own kind of document and no other.
    ASSERT_EQ(testsupport::entreesFiltre(demandes.back().filtre).size(), 1);
    EXPECT_EQ(testsupport::entreesFiltre(demandes.back().filtre).first().nom, S("Listes de mots"));
    EXPECT_TRUE(testsupport::filtreListe(demandes.back().filtre, S("Liste.Kz1")));
    EXPECT_EQ(demandes.back().texte, S("Enregistrer sous"));
    EXPECT_TRUE(QFileInfo(cheminSauver).isFile());
    EXPECT_EQ(Services::NomFichierOuvert, S("Liste"));
    EXPECT_EQ(e->windowTitle(), S("Liste"));
    EXPECT_FALSE(Services::Dirty);
    // Both save items go grey once nothing is left to save. This is why other tests set Dirty by
    // hand before they choose one of them.
    EXPECT_FALSE(e->menuItem(QStringLiteral("FichierEnregistrer"))->isEnabled());
    EXPECT_FALSE(e->menuItem(QStringLiteral("FichierEnregistrersous"))->isEnabled());
    EXPECT_TRUE(messages().isEmpty()) << messages().join(u'|').toStdString();

    // New, then Open of the saved file.
    e->chooseMenu(QStringLiteral("FichierNouveau"));
    ASSERT_EQ(Services::ListeMots().rows(), 0);
    EXPECT_EQ(e->windowTitle(), S("Sans titre"));
    // Selects another sort than the saved one, so that finding BtnHasard checked after the load
    // proves that the document restored it.
    e->BtnLong->setChecked(true);
    cheminOuvrir = cheminSauver;
    // Without pending changes, Open has no save question to ask and goes straight to the file
    // dialog.
    Services::Dirty = false;
    e->chooseMenu(QStringLiteral("FichierOuvrir"));

    // The rows come back in the stored order; their random keys are not stored.
    EXPECT_EQ(sansCles(Services::ListeMots().allRows()), sansCles(lignes));
    // The direct counterpart of sansCles(): a freshly loaded row has an empty key, not one drawn
    // during the load.
    EXPECT_EQ(Services::ListeMots().cell(0, 6), QString());
    EXPECT_TRUE(e->BtnHasard->isChecked());
    EXPECT_EQ(e->texte(), texte);
    EXPECT_EQ(e->windowTitle(), S("Liste"));
    EXPECT_EQ(e->ChampNbMots->text(), S("10 mots"));
    EXPECT_TRUE(e->BtnQuelvine->isEnabled());
    EXPECT_TRUE(e->BtnMotMystere->isEnabled());
    EXPECT_TRUE(e->GroupBox1->isEnabled());
    EXPECT_FALSE(e->annulationPossible());
    EXPECT_TRUE(e->isVisible());
    EXPECT_FALSE(Services::Dirty);
    attendreDrapeauxEteints();
    EXPECT_TRUE(messages().isEmpty()) << messages().join(u'|').toStdString();

    // The next "Hasard" draws a new order: nothing of the load holds it back.
    QTest::mouseClick(e->BtnHasard, Qt::LeftButton, {}, QPoint(8, e->BtnHasard->height() / 2));
    // The button was already checked by the load, so this also shows that clicking it again draws
    // afresh although its checked state does not change.
    EXPECT_NE(sansCles(Services::ListeMots().allRows()), sansCles(lignes));
    // The new draw fills column 6 again, with a key of three characters.
    EXPECT_EQ(Services::ListeMots().cell(0, 6).size(), 3);
    EXPECT_TRUE(Services::Dirty);

    // A plain Save now writes the same file again, without a dialog.
    demandes.clear();
    // Reads the bytes inside a lambda so that the file object is destroyed, and the file closed,
    // before the window writes to the same path.
    const QByteArray avant = [&] {
        QFile f(cheminSauver);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    e->chooseMenu(QStringLiteral("FichierEnregistrer"));
    EXPECT_EQ(nombre(Demande::Genre::EnregistrerFichier), 0);
    QFile f(cheminSauver);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The order was drawn again since the first save, so the bytes must differ. Equal bytes would
    // mean that the save wrote nothing new.
    EXPECT_NE(f.readAll(), avant);
    EXPECT_FALSE(Services::Dirty);
}

// Covers two sorts whose result could be computed again, unlike the random one. If the load sorted
// the rows to match the checked button, the row moved by hand would go back to its place.
TEST_F(DocumentsFenetres, StoredSortIsShownWithoutSortingAgain)
{
    // A row moved by hand after the sort: the stored order is no longer the
    // sort's, and a load must keep it.
    struct Cas {
        const char* nom;
        // A function rather than a pointer, because the window instance is only obtained inside
        // the loop.
        std::function<BoutonRadio*(FntrEntreeMots*)> bouton;
    };
    const Cas cas[] = {{"A-Z", [](FntrEntreeMots* e) { return e->BtnAlpha; }},
                       {"Court-long", [](FntrEntreeMots* e) { return e->BtnLongInv; }}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        FntrEntreeMots* e = listeTapee(dixMots());
        QTest::mouseClick(c.bouton(e), Qt::LeftButton, {}, QPoint(8, c.bouton(e)->height() / 2));
        ASSERT_TRUE(c.bouton(e)->isChecked());
        // Takes the last of the ten rows to the top, while the button of the sort stays checked.
        // The snapshot on the next line is therefore in an order that only the file can give back.
        Services::ListeMots().moveRow(9, 0);
        const QVector<QStringList> lignes = Services::ListeMots().allRows();
        cheminSauver = chemin(QString::fromUtf8(c.nom) + S(".Kz1"));
        e->chooseMenu(QStringLiteral("FichierEnregistrersous"));
        e->chooseMenu(QStringLiteral("FichierNouveau"));
        // Neither case uses BtnLong, so the expected button is certain to be off before the
        // document is opened.
        e->BtnLong->setChecked(true);
        Services::Dirty = false;
        cheminOuvrir = cheminSauver;
        e->chooseMenu(QStringLiteral("FichierOuvrir"));
        EXPECT_EQ(sansCles(Services::ListeMots().allRows()), sansCles(lignes));
        EXPECT_TRUE(c.bouton(e)->isChecked());
        EXPECT_FALSE(Services::Dirty);
    }
}

// The dialog answers with a bare name, and the save completes it with the extension of the
// document's kind.
TEST_F(DocumentsFenetres, NameTypedWithoutExtensionGetsTheKindsOne)
{
    FntrEntreeMots* e = listeTapee(dixMots());
    cheminSauver = chemin(S("Sans extension"));
    e->chooseMenu(QStringLiteral("FichierEnregistrersous"));
    // "Sans extension" becomes "Sans extension.Kz1" on disk, and no file is left under the bare
    // name. The document's name is still shown without extension.
    EXPECT_TRUE(QFileInfo::exists(chemin(S("Sans extension.Kz1"))));
    EXPECT_FALSE(QFileInfo::exists(cheminSauver));
    EXPECT_EQ(Services::NomFichierOuvert, S("Sans extension"));

    // Once that file exists, it is replaced only when the user agrees.
    demandes.clear();
    // The dialog gives the same bare path again. The question can only come from a test on the
    // completed name, since no file exists under the bare one.
    Services::Dirty = true;
    bouton = 1;  // "Non"
    e->chooseMenu(QStringLiteral("FichierEnregistrersous"));
    ASSERT_EQ(nombre(Demande::Genre::Question), 1);
    EXPECT_TRUE(demandes.back().texte.contains(S("existe déjà")));
    // Declining to replace the file counts as not saved, so the changes stay pending.
    EXPECT_TRUE(Services::Dirty);
}

// A failed write must leave the state as if no save had been tried, apart from the message.
TEST_F(DocumentsFenetres, RefusedSaveShowsWhyAndKeepsTheChanges)
{
    FntrEntreeMots* e = listeTapee(dixMots());
    // The folder "absent" is never created in the temporary folder, so the file cannot be opened
    // for writing.
    cheminSauver = chemin(S("absent/Liste.Kz1"));
    e->chooseMenu(QStringLiteral("FichierEnregistrersous"));
    ASSERT_EQ(messages().size(), 1);
    EXPECT_TRUE(messages()[0].contains(S("n'a pas pu être enregistré"))) << messages()[0].toStdString();
    EXPECT_TRUE(Services::Dirty);
    // The document takes its new name only after a successful write. Taking it earlier would let a
    // later plain Save aim at a file that does not exist.
    EXPECT_TRUE(Services::NomFichierOuvert.isEmpty());
    EXPECT_NE(e->windowTitle(), S("Liste"));
}

// The anagram window has no document kind of its own: it works on the shared word table and saves
// it as a word list, with the .Kz1 extension.
TEST_F(DocumentsFenetres, AnagramWindowSavesTheWordTable)
{
    FntrEntreeMots* e = listeTapee(dixMots());
    e->hide();
    const QVector<QStringList> lignes = Services::ListeMots().allRows();
    FntrAnagrammes* a = FntrAnagrammes::afficher();
    // Set by hand so that the save items are enabled, whatever opening the window did to the flag.
    Services::Dirty = true;
    cheminSauver = chemin(S("Anagrammes.Kz1"));
    a->chooseMenu(QStringLiteral("FichierEnregistrersous"));
    ASSERT_EQ(nombre(Demande::Genre::EnregistrerFichier), 1);
    EXPECT_EQ(demandes.back().nomPropose, S("Sans titre.Kz1"));
    ASSERT_TRUE(QFileInfo(cheminSauver).isFile());
    EXPECT_FALSE(Services::Dirty);
    // The word-entry window, hidden, takes the document's name.
    EXPECT_EQ(e->windowTitle(), S("Anagrammes"));
    EXPECT_FALSE(a->menuItem(QStringLiteral("FichierEnregistrer"))->isEnabled());

    // The file is the word table, anagram columns included.
    Services::ListeMots().deleteAllRows();
    // Reads through Services instead of a window's Open, so the check bears on the file itself.
    // The result also names the window the document belongs to, here the word-entry window.
    const Documents::ResultatLecture r = Services::OuvrirFichierQuVi(cheminSauver);
    ASSERT_TRUE(r.charge()) << r.message.toStdString();
    EXPECT_EQ(r.fenetre, Documents::Fenetre::Entree);
    EXPECT_EQ(sansCles(Services::ListeMots().allRows()), sansCles(lignes));
}

// ---------------------------------------------------------------------------
// Puzzles

TEST_F(DocumentsFenetres, QuelvineGridSavedThenReopenedInItsWindow)
{
    FntrPlacementQuelvine* q = grilleQuelvine();
    ASSERT_GT(Services::NbMotsRetenus, 0);
    ASSERT_TRUE(q->BtnImprimer->isEnabled());
    // These snapshots are taken before the save and are the reference for both reopenings below,
    // first from the word-entry window and then from the Quelvine window.
    const std::vector<int> grille = cases();
    const int nbMots = Services::NbMotsRetenus;
    const QStringList mots = motsRetenus(1, nbMots);
    const QVector<QStringList> table = Services::ListeMots().allRows();

    cheminSauver = chemin(S("Grille.Kz2"));
    // Refreshes the menu items, so that actif() reads their present state and not the one from
    // before the placement.
    q->updateMenus();
    ASSERT_TRUE(actif(q, "FichierEnregistrersous"));
    q->chooseMenu(QStringLiteral("FichierEnregistrersous"));
    EXPECT_EQ(demandes.back().nomPropose, S("Sans titre.Kz2"));
    ASSERT_TRUE(QFileInfo(cheminSauver).isFile());
    EXPECT_FALSE(Services::Dirty);
    EXPECT_EQ(FntrEntreeMots::instance()->windowTitle(), S("Grille"));
    EXPECT_FALSE(q->menuItem(QStringLiteral("FichierEnregistrer"))->isEnabled());

    // The export (its menu item is hidden) proposes the document's name.
    cheminSauver = chemin(S("Grille.txt"));
    q->QuelvineExporter_Action();
    EXPECT_EQ(demandes.back().nomPropose, S("Grille.txt"));
    EXPECT_TRUE(QFileInfo(cheminSauver).isFile());

    // New from the Quelvine window, another state, then the word-entry
    // window's Open.
    q->chooseMenu(QStringLiteral("FichierNouveau"));
    // Wipes the shared state after New. Without this, cells left over from the composed grid could
    // make the comparison succeed without any reading.
    effacerGrille();
    FntrEntreeMots* e = FntrEntreeMots::instance();
    ASSERT_TRUE(e->isVisible());
    cheminOuvrir = chemin(S("Grille.Kz2"));
    demandes.clear();
    e->chooseMenu(QStringLiteral("FichierOuvrir"));

    ASSERT_TRUE(FntrPlacementQuelvine::exists());
    // The pointer is fetched again because New closed the earlier window, and the old q may no
    // longer point to a live one.
    q = FntrPlacementQuelvine::instance();
    EXPECT_TRUE(q->isVisible());
    EXPECT_FALSE(e->isVisible());
    EXPECT_EQ(cases(), grille);
    EXPECT_EQ(Services::NbMotsRetenus, nbMots);
    EXPECT_EQ(motsRetenus(1, nbMots), mots);
    EXPECT_EQ(Services::ListeMots().allRows(), table);
    EXPECT_EQ(q->EtatPlacement, 2);
    EXPECT_TRUE(q->BtnImprimer->isEnabled());
    EXPECT_TRUE(q->BtnImprimer->isDefault());
    EXPECT_TRUE(q->BtnLignes->isEnabled());
    // Pop-up entries start at 6 cells, so the index is the size minus 6: 10 columns give index 4
    // and 9 rows give index 3.
    EXPECT_EQ(q->MenuCasesHoriz->currentIndex(), 10 - 6);
    EXPECT_EQ(q->MenuCasesVert->currentIndex(), 9 - 6);
    EXPECT_TRUE(q->MenuCasesHoriz->isEnabled());
    EXPECT_EQ(Services::NbCasesHoriz, 10);
    EXPECT_EQ(Services::NbCasesVert, 9);
    EXPECT_EQ(Services::FenetreParent, Services::NomFenetre1());
    // The window's list is built from the shared words, so it must have as many lines as there are
    // placed words.
    EXPECT_EQ(Listes::lignesEnOrdre(Listes::Cote::Retenus, Listes::Mode::Quelvine).size(), nbMots);
    EXPECT_FALSE(q->ChampInfos->toPlainText().isEmpty());
    EXPECT_EQ(Services::NomFichierOuvert, S("Grille"));
    EXPECT_FALSE(Services::Dirty);
    attendreDrapeauxEteints();
    EXPECT_TRUE(messages().isEmpty()) << messages().join(u'|').toStdString();

    // A size pop-up works again at once: the loading flag is down.
    q->MenuCasesHoriz->setCurrentIndex(12 - 6);
    EXPECT_EQ(Services::NbCasesHoriz, 12);
    // Puts the width back to 10 after the trial with 12, which had changed the shared size.
    q->MenuCasesHoriz->setCurrentIndex(10 - 6);

    // Opened from the Quelvine window itself (which closes first).
    effacerGrille();
    Services::NbCasesHoriz = 10;
    q->chooseMenu(QStringLiteral("FichierOuvrir"));
    // A test runs no event loop, so windows closed with a deferred deletion would linger.
    // Delivering these events destroys them, and exists() then speaks of the newly opened window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(FntrPlacementQuelvine::exists());
    q = FntrPlacementQuelvine::instance();
    EXPECT_TRUE(q->isVisible());
    EXPECT_EQ(cases(), grille);
    EXPECT_TRUE(q->BtnImprimer->isDefault());
    attendreDrapeauxEteints();

    // Leaves a picture of the reopened grid in the test output for a person to look at. The only
    // thing asserted is that the picture could be written.
    q->resize(900, 700);
    q->Canvas1->repaint();
    const QImage image = q->grab().toImage();
    EXPECT_TRUE(image.save(testsupport::outputPath(QStringLiteral("document_quelvine_rouverte.png"))));
}

// The same kind of file has two destinations: opened from the word-entry window it gives a grid to
// compose, opened from the play window it gives a game.
TEST_F(DocumentsFenetres, QuelvineGridOpenedFromThePlayWindowBecomesAGame)
{
    grilleQuelvine();
    const std::vector<int> grille = cases();
    const int nbMots = Services::NbMotsRetenus;
    cheminSauver = chemin(S("Jeu.Kz2"));
    FntrPlacementQuelvine::instance()->chooseMenu(QStringLiteral("FichierEnregistrersous"));
    ASSERT_TRUE(QFileInfo(cheminSauver).isFile());
    effacerGrille();

    FntrJeuQuelvine::reprendre();
    FntrJeuQuelvine* j = FntrJeuQuelvine::instance();
    // Hidden first, so that the later check shows that the load did not bring the composition
    // window forward.
    FntrPlacementQuelvine::instance()->hide();
    cheminOuvrir = cheminSauver;
    demandes.clear();
    j->chooseMenu(QStringLiteral("FichierOuvrir"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    ASSERT_TRUE(FntrJeuQuelvine::exists());
    // Unlike the Quelvine composition window, the play window is kept: the very same object must
    // take in the document.
    EXPECT_EQ(FntrJeuQuelvine::instance(), j);
    EXPECT_TRUE(j->isVisible());
    EXPECT_EQ(j->EtatPlacement, 2);
    EXPECT_EQ(j->ListeJeuRetenus->listCount(), nbMots);
    EXPECT_EQ(cases(), grille);
    EXPECT_TRUE(Services::Jouer);
    EXPECT_FALSE(FntrPlacementQuelvine::instance()->isVisible());
    EXPECT_FALSE(FntrEntreeMots::instance()->isVisible());
    EXPECT_FALSE(Services::Dirty);
    attendreDrapeauxEteints();
    EXPECT_TRUE(messages().isEmpty()) << messages().join(u'|').toStdString();

    // A crossword handed over by the desktop meanwhile ends the game: the
    // play window would draw the crossword's cells as letters.
    testmcr::remplirTable(testmcr::motsFrancais(30, 5));
    FntrPlacementMotCroise* c = FntrPlacementMotCroise::instance();
    c->BtnPlacerMCr_Action();
    cheminSauver = chemin(S("Croisés.Kz3"));
    c->chooseMenu(QStringLiteral("FichierEnregistrersous"));
    ASSERT_TRUE(QFileInfo(cheminSauver).isFile());
    Services::BoutonFermeturePresse = false;
    c->close();
    // Raised again after the crossword work, so that finding it down at the end is the effect of
    // the handover and not of an earlier step.
    Services::Jouer = true;
    // The destination is chosen from the file name alone, then the full path is handed over. This
    // is how these tests stand in for the desktop.
    Documents::transmettre(Documents::destinationBureau(S("Croisés.Kz3")), cheminSauver);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(FntrJeuQuelvine::exists());
    EXPECT_FALSE(Services::Jouer);
    ASSERT_TRUE(FntrPlacementMotCroise::exists());
    EXPECT_TRUE(FntrPlacementMotCroise::instance()->isVisible());
}

// Goes through the start window, and checks the crossword's own counters as well as the cells.
TEST_F(DocumentsFenetres, CrosswordSavedThenReopenedFromTheStartWindow)
{
    testmcr::remplirTable(testmcr::motsFrancais(40, 31));
    // Two separate generators are seeded, the plain one and the one in Services, so that the
    // layout does not depend on the tests run before.
    platform::plainRandom().seed(3);
    Services::NombreAuHasard.seed(3);
    FntrPlacementMotCroise* c = FntrPlacementMotCroise::instance();
    c->show();
    c->BtnPlacerMCr_Action();
    ASSERT_GT(Services::NbMotsHoriz + Services::NbMotsVert, 0);
    const std::vector<int> grille = cases();
    const int horiz = Services::NbMotsHoriz;
    const int vert = Services::NbMotsVert;
    const int largeur = Services::NbCasesHoriz;
    // Copies the whole range up to 300 rather than stopping at a count, because the crossword
    // keeps two counts, across and down.
    const QStringList mots = motsRetenus(1, 300);

    // Saved under a name whose extension is in other letters.
    cheminSauver = chemin(S("mots croisés.kz3"));
    c->chooseMenu(QStringLiteral("FichierEnregistrersous"));
    // The file exists under exactly the name typed, so ".kz3" was accepted as the crossword
    // extension and no second one was added.
    ASSERT_TRUE(QFileInfo(cheminSauver).isFile());
    EXPECT_FALSE(Services::Dirty);
    Services::BoutonFermeturePresse = false;
    c->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    effacerGrille();
    // effacerGrille() leaves these two counters alone, so they are cleared here to make their
    // return prove something.
    Services::NbMotsHoriz = Services::NbMotsVert = 0;

    FntrAccueil_old* accueil = FntrAccueil_old::instance();
    accueil->show();
    cheminOuvrir = cheminSauver;
    accueil->BevelButton2->click();

    ASSERT_TRUE(FntrPlacementMotCroise::exists());
    c = FntrPlacementMotCroise::instance();
    EXPECT_TRUE(c->isVisible());
    EXPECT_FALSE(FntrEntreeMots::instance()->isVisible());
    EXPECT_EQ(cases(), grille);
    EXPECT_EQ(Services::NbMotsHoriz, horiz);
    EXPECT_EQ(Services::NbMotsVert, vert);
    EXPECT_EQ(Services::NbCasesHoriz, largeur);
    EXPECT_EQ(motsRetenus(1, 300), mots);
    EXPECT_TRUE(c->BtnImprimer->isEnabled());
    EXPECT_TRUE(c->BtnImprimer->isDefault());
    EXPECT_EQ(c->BtnAccentsMoCr->currentIndex(), Services::TypeAccents);
    EXPECT_EQ(Services::FenetreParent, Services::NomFenetre2());
    // In crossword mode the two sides of the list do not mean placed and rejected: the first holds
    // the horizontal words and the second the vertical ones.
    EXPECT_EQ(Listes::lignesEnOrdre(Listes::Cote::Retenus, Listes::Mode::MotsCroises).size(), horiz);
    EXPECT_EQ(Listes::lignesEnOrdre(Listes::Cote::Rejetes, Listes::Mode::MotsCroises).size(), vert);
    EXPECT_EQ(Services::NomFichierOuvert, S("mots croisés"));
    EXPECT_FALSE(Services::Dirty);
    attendreDrapeauxEteints();
    EXPECT_TRUE(messages().isEmpty()) << messages().join(u'|').toStdString();

    // A plain Save replaces that file in place, without a dialog.
    demandes.clear();
    // Nothing has changed since the load, so the flag is raised by hand to make Save available.
    Services::Dirty = true;
    c->chooseMenu(QStringLiteral("FichierEnregistrer"));
    EXPECT_EQ(nombre(Demande::Genre::EnregistrerFichier), 0);
    EXPECT_FALSE(Services::Dirty);
}

// Here the document arrives from the desktop while a mystery word window already shows a grid, so
// the load has to cope with an open window of the same kind.
TEST_F(DocumentsFenetres, MysteryWordSavedThenReopenedFromTheDesktop)
{
    remplirTable({S("maison"), S("jardin"), S("voiture"), S("bicyclette"), S("fenêtre"), S("montagne"),
                  S("rivière"), S("château"), S("soleil"), S("nuage"), S("orange"), S("citron")});
    FntrPlacementMotMystere* m = FntrPlacementMotMystere::instance();
    // Opens the window where the mystery word is entered. The word must be validated there before
    // the placement is started.
    m->BtnDefMotMystere->click();
    FntrMotMystere* d = FntrMotMystere::instance();
    d->ChampMotMystere->setText(S("maison"));
    d->BtnValiderMotMystere->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Seeded after the entry window is gone, right before the placement, so the grid is the same
    // at each run.
    platform::plainRandom().seed(4);
    Services::NombreAuHasard.seed(4);
    m->BtnPlacerMoMy->click();
    ASSERT_TRUE(m->BtnImprimer->isEnabled());
    const std::vector<int> grille = cases();
    const int lignes = Services::NbMotsRetenus;
    const QStringList mots = motsRetenus(1, lignes);

    cheminSauver = chemin(S("Mystère.Kz4"));
    m->chooseMenu(QStringLiteral("FichierEnregistrersous"));
    ASSERT_TRUE(QFileInfo(cheminSauver).isFile());
    EXPECT_FALSE(Services::Dirty);
    effacerGrille();
    // Cleared separately because effacerGrille() does not touch it. "maison" can then only come
    // back from the file.
    Services::MotMystere.clear();

    // The desktop hands the file over while the window is on the screen.
    const QString nom = QFileInfo(cheminSauver).fileName();
    Documents::transmettre(Documents::destinationBureau(nom), cheminSauver);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    ASSERT_TRUE(FntrPlacementMotMystere::exists());
    m = FntrPlacementMotMystere::instance();
    EXPECT_TRUE(m->isVisible());
    EXPECT_EQ(Services::MotMystere, S("maison"));
    EXPECT_EQ(cases(), grille);
    EXPECT_EQ(motsRetenus(1, lignes), mots);
    EXPECT_TRUE(m->BtnPlacerMoMy->isEnabled());
    EXPECT_TRUE(m->BtnImprimer->isEnabled());
    EXPECT_TRUE(m->BtnImprimer->isDefault());
    EXPECT_EQ(Services::FenetreParent, Services::NomFenetre3());
    EXPECT_EQ(Listes::lignesEnOrdre(Listes::Cote::Retenus, Listes::Mode::MotMystere).size(), lignes);
    EXPECT_FALSE(Services::Dirty);
    attendreDrapeauxEteints();
    EXPECT_TRUE(messages().isEmpty()) << messages().join(u'|').toStdString();
}

// Runs through the four kinds of the earlier format, each opened from the word-entry window, and
// checks that each one leads to its own window.
TEST_F(DocumentsFenetres, EarlierDocumentsOpenInTheWindowOfTheirKind)
{
    // The window and the print check are functions because they must be evaluated after the load.
    // Calling instance() while the table is built would fetch the windows too early. An empty mode
    // means that the parent window is not checked.
    struct Cas {
        const char* type;
        const char* nom;
        std::function<QWidget*()> fenetre;   // the window that must show the document
        std::function<bool()> imprimable;
        QString mode;
    };
    const Cas cas[] = {
        {"Type1", "ancien.Kv1", [] { return static_cast<QWidget*>(FntrEntreeMots::instance()); }, [] { return true; },
         QString()},
        {"Type2", "ancien.Kv2", [] { return static_cast<QWidget*>(FntrPlacementQuelvine::instance()); },
         [] { return FntrPlacementQuelvine::instance()->BtnImprimer->isDefault(); }, Services::NomFenetre1()},
        {"Type3", "ancien.Kv3", [] { return static_cast<QWidget*>(FntrPlacementMotCroise::instance()); },
         [] { return FntrPlacementMotCroise::instance()->BtnImprimer->isDefault(); }, Services::NomFenetre2()},
        {"Type4", "ancien.Kv4", [] { return static_cast<QWidget*>(FntrPlacementMotMystere::instance()); },
         [] { return FntrPlacementMotMystere::instance()->BtnImprimer->isDefault(); }, Services::NomFenetre3()},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.type);
        // Closes the windows of the previous round, so that a window found visible was shown by
        // this document.
        testsupport::fermerUneAUne();
        demandes.clear();
        const QString p = chemin(S(c.nom));
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(exemples::ancienDocument(c.type, 310));
        f.close();
        // Four typed rows against the two rows of the document: the count alone tells whether the
        // table was replaced or added to.
        FntrEntreeMots* e = listeTapee(S("un\ndeux\ntrois\nquatre"));
        Services::Dirty = false;
        cheminOuvrir = p;
        e->chooseMenu(QStringLiteral("FichierOuvrir"));

        EXPECT_TRUE(messages().isEmpty()) << messages().join(u'|').toStdString();
        EXPECT_EQ(Services::ListeMots().rows(), 2);
        EXPECT_EQ(Services::ListeMots().cell(0, 0), S("chat"));
        EXPECT_TRUE(c.fenetre()->isVisible());
        // The word-entry window stays on the screen only for the word list, and gives way to the
        // puzzle window for the three other kinds.
        EXPECT_EQ(e->isVisible(), QByteArray(c.type) == "Type1");
        EXPECT_TRUE(c.imprimable());
        if (!c.mode.isEmpty()) {
            EXPECT_EQ(Services::FenetreParent, c.mode);
        }
        EXPECT_EQ(Services::NomFichierOuvert, S("ancien"));
        EXPECT_EQ(e->windowTitle(), S("ancien"));
        EXPECT_FALSE(Services::Dirty);
        attendreDrapeauxEteints();
    }
}

// ---------------------------------------------------------------------------
// Refused files and plain text

TEST_F(DocumentsFenetres, RefusedFileSaysWhyAndChangesNothing)
{
    // A real word-table document to damage.
    FntrEntreeMots* e = listeTapee(dixMots());
    cheminSauver = chemin(S("Bonne.Kz1"));
    e->chooseMenu(QStringLiteral("FichierEnregistrersous"));
    QFile bonne(cheminSauver);
    ASSERT_TRUE(bonne.open(QIODevice::ReadOnly));
    // The bytes of a valid document, kept in memory so that the first case can cut them in half.
    const QByteArray octets = bonne.readAll();
    bonne.close();

    struct Cas {
        const char* nom;
        QByteArray contenu;
        const char* message;
    };
    // One case for each way of failing: a document that stops halfway, plain text under a puzzle
    // extension, and an earlier-format marker followed by bytes that make no document. The second
    // has its own message, since it is not a damaged document but no document at all.
    const Cas cas[] = {
        {"Coupée.Kz1", octets.left(octets.size() / 2), "est endommagé"},
        {"Texte.Kz2", QByteArray("chat\nporte\narbre\npomme\n"), "n'est pas un document Quelvine"},
        {"Ancienne.Kv1", QByteArray("***QuVi***") + QByteArray(3, '\xff'), "est endommagé"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const QString p = chemin(S(c.nom));
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.contenu);
        f.close();

        listeTapee(S("un\ndeux --> 2\ntrois\nquatre\ncinq"));
        // Name, path and title are set by hand, as if "Avant.Kz1" were open. A refused file must
        // not replace any of them.
        Services::NomFichierOuvert = S("Avant");
        Services::CheminFichierOuvert = chemin(S("Avant.Kz1"));
        e->setWindowTitle(S("Avant"));
        const QVector<QStringList> lignes = Services::ListeMots().allRows();
        const QString texte = e->texte();
        ASSERT_TRUE(Services::Dirty);
        demandes.clear();
        // The table has unsaved changes, so the save question comes first, and "Non" lets the
        // opening go on to the bad file.
        bouton = 1;  // "Non" to the save question
        cheminOuvrir = p;
        e->chooseMenu(QStringLiteral("FichierOuvrir"));

        ASSERT_EQ(messages().size(), 1);
        EXPECT_TRUE(messages()[0].contains(S(c.message))) << messages()[0].toStdString();
        // The message must name the file that was refused, not the document that is still open.
        EXPECT_TRUE(messages()[0].contains(S(c.nom))) << messages()[0].toStdString();
        EXPECT_EQ(Services::ListeMots().allRows(), lignes);
        EXPECT_EQ(e->texte(), texte);
        EXPECT_EQ(Services::NomFichierOuvert, S("Avant"));
        EXPECT_EQ(e->windowTitle(), S("Avant"));
        // Answering "Non" does not drop the changes by itself: since nothing was loaded, they are
        // still there and still unsaved.
        EXPECT_TRUE(Services::Dirty);
        EXPECT_TRUE(e->isVisible());
        attendreDrapeauxEteints();
    }
}

// From a puzzle window more is at stake than from the word-entry window, because a successful Open
// closes the Quelvine window.
TEST_F(DocumentsFenetres, RefusedFileFromAPuzzleWindowLeavesTheWindowAndItsGrid)
{
    FntrPlacementQuelvine* q = grilleQuelvine();
    FntrEntreeMots::instance()->hide();
    const std::vector<int> grille = cases();
    const QString p = chemin(S("Abîmée.Kz2"));
    QFile f(p);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Writes 11 bytes: the ten characters of the marker and one more byte. The file is recognised
    // as a document but has no content to read.
    f.write("***QuVi***\x01");
    f.close();
    Services::Dirty = false;
    cheminOuvrir = p;
    demandes.clear();
    q->chooseMenu(QStringLiteral("FichierOuvrir"));
    // Any deletion put off by a close is carried out here, so the exists() check below would catch
    // a window that had closed too early.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    ASSERT_EQ(messages().size(), 1);
    EXPECT_TRUE(messages()[0].contains(S("endommagé")));
    EXPECT_EQ(cases(), grille);
    // The file is read before the Quelvine window would close for it: the
    // window stays with its grid.
    ASSERT_TRUE(FntrPlacementQuelvine::exists());
    EXPECT_EQ(FntrPlacementQuelvine::instance(), q);
    EXPECT_TRUE(q->isVisible());
    EXPECT_TRUE(q->BtnImprimer->isEnabled());
    EXPECT_FALSE(FntrEntreeMots::instance()->isVisible());
}

// Text that is not a document has no puzzle window of its own. By either route it ends up in the
// text field, ready to be made into a table.
TEST_F(DocumentsFenetres, PlainTextGoesToTheWordEntryWindow)
{
    struct Cas {
        const char* nom;
        bool bureau;  // handed over by the desktop, else File > Open of a puzzle window
    };
    // The third name has no extension at all and must be treated as text like the two others.
    for (const Cas& c : {Cas{"notes.txt", true}, Cas{"liste.txt", false}, Cas{"sans extension", true}}) {
        SCOPED_TRACE(c.nom);
        testsupport::fermerUneAUne();
        demandes.clear();
        // Two old rows are put in, so that an empty table afterwards shows that the load cleared
        // it.
        remplirTable({S("ancien"), S("mot")});
        const QString p = chemin(S(c.nom));
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // A tab separates word and definition here, and the lines end with CR LF. The field must
        // show "chat --> félin" with plain line feeds, the form that BtnRecopier understands.
        f.write("chat\tfélin\r\nporte\tsur la rue\r\narbre\r\n");
        f.close();
        if (c.bureau) {
            Documents::transmettre(Documents::destinationBureau(QFileInfo(p).fileName()), p);
        } else {
            FntrPlacementMotCroise* w = FntrPlacementMotCroise::instance();
            w->show();
            cheminOuvrir = p;
            w->chooseMenu(QStringLiteral("FichierOuvrir"));
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            // The crossword window closes for a text, since the text is shown elsewhere.
            EXPECT_FALSE(FntrPlacementMotCroise::exists());
        }
        ASSERT_TRUE(FntrEntreeMots::exists());
        FntrEntreeMots* e = FntrEntreeMots::instance();
        EXPECT_TRUE(e->isVisible());
        EXPECT_EQ(e->texte(), S("chat --> félin\nporte --> sur la rue\narbre\n"));
        // Loading fills only the field. The table stays empty, and BtnQuelvine disabled, until
        // BtnRecopier is clicked; the three lines then give three rows.
        EXPECT_EQ(Services::ListeMots().rows(), 0);
        EXPECT_TRUE(e->BtnRecopier->isEnabled());
        EXPECT_TRUE(e->BtnExtraire->isEnabled());
        EXPECT_FALSE(e->BtnQuelvine->isEnabled());
        EXPECT_EQ(e->ChampNbMots->text(), QString());
        // The title is the name up to its first dot: "notes.txt" gives "notes", and a name without
        // a dot is kept whole.
        EXPECT_EQ(e->windowTitle(), QFileInfo(p).fileName().section(u'.', 0, 0));
        EXPECT_FALSE(Services::Dirty);
        EXPECT_TRUE(messages().isEmpty()) << messages().join(u'|').toStdString();
        // The text can be made into a table at once.
        e->BtnRecopier->click();
        EXPECT_EQ(Services::ListeMots().rows(), 3);
    }
}

// Checks that the encoding is recognised from the bytes, since both files have the same extension
// and arrive by the same route.
TEST_F(DocumentsFenetres, OldEightBitFilesShowTheirFrenchInTheWordEntryWindow)
{
    // A Mac OS Roman text with guillemets and a price, and a UTF-8 list that
    // a program ended with a zero byte: the field shows what was written.
    struct Cas {
        const char* nom;
        QByteArray octets;
        const char* attendu;
    };
    // The length 32 is given so that the final zero byte is part of the data; without it the array
    // would stop before that byte. The literal is split before "bre" because b is a hexadecimal
    // digit and would be taken into the \xA8 escape. The first case also ends its lines with CR
    // alone, which the field must show as line feeds.
    const Cas cas[] = {
        {"mac.txt", QByteArray("Il dit \xC7 mot \xC8 et paie 12 \xDB par mois.\rL\xD5\xCFuvre d\xD5\x8Et\x8E.\r"),
         "Il dit « mot » et paie 12 € par mois.\nL’œuvre d’été.\n"},
        {"liste.txt", QByteArray("chat\nchien\nlapin\nsouris\nz\xC3\xA8" "bre\n\0", 32),
         "chat\nchien\nlapin\nsouris\nzèbre\n"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        testsupport::fermerUneAUne();
        const QString p = chemin(S(c.nom));
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.octets);
        f.close();
        Documents::transmettre(Documents::destinationBureau(QFileInfo(p).fileName()), p);
        ASSERT_TRUE(FntrEntreeMots::exists());
        FntrEntreeMots* e = FntrEntreeMots::instance();
        EXPECT_EQ(e->texte(), QString::fromUtf8(c.attendu));
        EXPECT_TRUE(e->BtnRecopier->isEnabled());
        EXPECT_TRUE(e->BtnExtraire->isEnabled());
        e->resize(700, 450);
        const QImage image = e->grab().toImage();
        // Keeps one picture per file, named after it, so that the accents can be looked at as they
        // are drawn.
        EXPECT_TRUE(image.save(testsupport::outputPath(QStringLiteral("texte_ouvert_%1.png").arg(QFileInfo(p).baseName()))));
        e->BtnRecopier->click();
        // The lower bound serves both files: the first has only two lines, the second five.
        EXPECT_GE(Services::ListeMots().rows(), 2);
    }
}

// ---------------------------------------------------------------------------
// The save prompt

TEST_F(DocumentsFenetres, SavePromptBeforeANewWordListFromTheQuelvineWindow)
{
    // One row for each way through the prompt. The window may give way only when the changes were
    // written or knowingly dropped; a cancelled dialog or a failed write after "Oui" must have the
    // same effect as "Annuler".
    struct Cas {
        const char* nom;
        int bouton;            // 0 "Oui", 1 "Non", 2 "Annuler"
        const char* fichier;   // answer of the save dialog (empty: cancelled)
        bool continue_;        // the window gives way to a new word list
        bool ecrit;
    };
    const Cas cas[] = {
        {"Annuler", 2, "", false, false},
        {"Oui, dialogue annulé", 0, "", false, false},
        {"Oui, enregistrement impossible", 0, "absent/Grille.Kz2", false, false},
        {"Oui", 0, "Grille.Kz2", true, true},
        {"Non", 1, "", true, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        testsupport::fermerUneAUne();
        FntrPlacementQuelvine* q = grilleQuelvine();
        ASSERT_TRUE(Services::Dirty);
        demandes.clear();
        bouton = c.bouton;
        // An empty name becomes a null path, which stands for a cancelled save dialog.
        cheminSauver = *c.fichier ? chemin(S(c.fichier)) : QString();
        // The "Oui" round writes this file, and the "Non" round that follows would find it and
        // seem to have saved.
        QFile::remove(chemin(S("Grille.Kz2")));
        q->chooseMenu(QStringLiteral("FichierNouveau"));

        // At least one, because after "Oui" the save dialog follows the question, so only the
        // first request is examined.
        ASSERT_GE(demandes.size(), 1u);
        EXPECT_EQ(demandes[0].texte, S("Enregistrer les modifications ?"));
        EXPECT_EQ(demandes[0].boutons, (QStringList{S("Oui"), S("Non"), S("Annuler")}));
        // q is read without delivering deferred deletions first, because those could destroy a
        // window that has just closed.
        EXPECT_EQ(q->isVisible(), !c.continue_);
        // The table is emptied exactly when the new list goes ahead. In the other cases the words
        // of the grid must still be there.
        EXPECT_EQ(Services::ListeMots().rows() == 0, c.continue_);
        // Raised when the action was given up, so that whatever started it knows that it must
        // stop.
        EXPECT_EQ(Services::NePasQuitter, !c.continue_);
        EXPECT_EQ(QFileInfo::exists(chemin(S("Grille.Kz2"))), c.ecrit);
        if (!c.continue_) {
            EXPECT_TRUE(Services::Dirty);
        }
    }
}

} // namespace
