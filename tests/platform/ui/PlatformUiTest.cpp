/*
 * Exercises the desktop layer with no user present: a callback answers the dialogs, code drives
 * the list box, key events are posted to the queue, and print jobs go to a PDF that is read back
 * as text. The dialog responder, the remembered folder, the PDF path and the page range are set
 * through static calls and outlive the object or block that uses them. Tests therefore set them
 * before opening a dialog or beginning a job, and put back those they must not leave behind.
 */
#include <gtest/gtest.h>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QKeyEvent>
#include <functional>
#include "platform/ui/CancelKeys.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/Printing.h"
#include "support/TestSupport.h"

TEST(Dialogs, ResponderAnswersAndFiltersAcceptBothCases)
{
    QStringList vus;
    Dialogs::setResponder([&](const Dialogs::Demande& d) {
        vus << d.texte;
        Dialogs::Reponses r;
        // Buttons count from 0, so 2 is the third one, Annuler. The two-button question below gets
        // the same 2, which is out of range there and ends up as Non.
        r.bouton = 2;
        r.chemin = QStringLiteral("/tmp/x.Kz1");
        return r;
    });
    EXPECT_EQ(Dialogs::questionOuiNonAnnuler(QStringLiteral("Enregistrer les modifications ?")), Dialogs::Reponse::Annuler);
    // Without "Annuler" an out-of-range answer becomes the last button.
    EXPECT_EQ(Dialogs::questionOuiNonAnnuler(QStringLiteral("Q"), true), Dialogs::Reponse::Non);
    EXPECT_EQ(Dialogs::ouvrirFichier(QStringLiteral("Ouvrir"), {{QStringLiteral("Entree"), {QStringLiteral("Kz1")}}}),
              QStringLiteral("/tmp/x.Kz1"));
    // The callback holds a reference to the local list, so it must be removed before the test
    // returns.
    Dialogs::setResponder({});
    // Two questions and one file dialog: each asked the responder exactly once.
    EXPECT_EQ(vus.size(), 3);
    const QString f = Dialogs::filtre({{QStringLiteral("Entree"), {QStringLiteral("Kz1"), QStringLiteral("Kv1")}}});
    // The patterns themselves take every letter case, so that a dialog that
    // matches them strictly lists the file too.
    for (const char* nom : {"x.Kz1", "x.kz1", "x.KZ1", "x.kZ1", "x.Kv1", "x.kv1", "x.KV1"})
        EXPECT_TRUE(testsupport::filtreListe(f, QString::fromLatin1(nom))) << nom;
    // Near misses: another extension, the right extension not at the end, and a bare name without
    // a dot.
    for (const char* nom : {"x.Kz2", "x.Kz1.bak", "Kz1"})
        EXPECT_FALSE(testsupport::filtreListe(f, QString::fromLatin1(nom))) << nom;
}

TEST(Dialogs, FileDialogsStartInTheFolderGivenElseTheLastOneChosen)
{
    QTemporaryDir racine;
    ASSERT_TRUE(racine.isValid());
    const QString un = QDir(racine.path()).filePath(QStringLiteral("un"));
    const QString deux = QDir(racine.path()).filePath(QStringLiteral("deux"));
    ASSERT_TRUE(QDir().mkpath(un));
    ASSERT_TRUE(QDir().mkpath(deux));
    // A path chosen by an earlier test in the same process could have left a folder behind, and
    // the first step expects none.
    Dialogs::oublierDernierDossier();
    // Captured by reference, so each step changes the answer without installing a new responder.
    QString reponse;
    QStringList dossiers;
    Dialogs::setResponder([&](const Dialogs::Demande& d) {
        dossiers << d.dossier;
        Dialogs::Reponses r;
        r.chemin = reponse;
        return r;
    });
    const QList<Dialogs::TypeFichier> types{{QStringLiteral("Entree"), {QStringLiteral("Kz1")}}};
    const QString titre = QStringLiteral("Ouvrir");
    struct Pas {
        const char* nom;
        std::function<QString()> dialogue;
        QString reponse;
        QString dossierVu;     // where the dialog opened
        QString dernierApres;  // the folder remembered afterwards
    };
    // The steps form a chain and cannot be reordered. The second opens in "un" but picks
    // deux/a.Kz1, so "deux" is remembered; the third gives no folder and opens there, and its
    // empty answer, a cancelled dialog, leaves "deux" in place; the fourth shows that a folder
    // passed in wins over the remembered one.
    const Pas pas[] = {
        {"nothing chosen yet", [&] { return Dialogs::ouvrirFichier(titre, types); }, QString(), QString(), QString()},
        {"the caller's folder", [&] { return Dialogs::ouvrirFichier(titre, types, nullptr, un); },
         deux + QStringLiteral("/a.Kz1"), un, deux},
        {"the last one chosen", [&] { return Dialogs::enregistrerFichier(titre, QStringLiteral("b.Kz1"), types); },
         QString(), deux, deux},
        {"the caller's folder first",
         [&] { return Dialogs::enregistrerFichier(titre, QStringLiteral("b.Kz1"), types, nullptr, un); },
         un + QStringLiteral("/b.Kz1"), un, un},
    };
    for (const Pas& p : pas) {
        // Emptied for each step, so that comparing with a one-item list also proves the dialog
        // asked only once.
        dossiers.clear();
        reponse = p.reponse;
        EXPECT_EQ(p.dialogue(), p.reponse) << p.nom;
        EXPECT_EQ(dossiers, QStringList{p.dossierVu}) << p.nom;
        EXPECT_EQ(Dialogs::dernierDossier(), p.dernierApres) << p.nom;
    }
    // A folder that has gone is not offered.
    ASSERT_TRUE(QDir(un).removeRecursively());
    dossiers.clear();
    reponse.clear();
    // The last step left "un" as the remembered folder, and it has just been deleted, so the
    // dialog gets an empty folder instead.
    Dialogs::ouvrirFichier(titre, types);
    EXPECT_EQ(dossiers, QStringList{QString()});
    Dialogs::setResponder({});
    Dialogs::oublierDernierDossier();
}

TEST(ListBox, SelectionAndHiddenColumns)
{
    TextTableModel model(3);
    for (int i = 0; i < 5; ++i)
        model.addRow({QString::number(i), QStringLiteral("x"), QStringLiteral("y")});
    ListBox box;
    box.resize(300, 200);
    box.setTable(&model);
    // Percentages and a plain number can be mixed; the zero width is what hides column 1.
    box.setColumnWidths(QStringLiteral("50%,0%,40"));
    EXPECT_TRUE(box.isColumnHidden(1));
    EXPECT_FALSE(box.isColumnHidden(2));
    int changes = 0;
    QObject::connect(&box, &ListBox::change, [&] { ++changes; });
    EXPECT_EQ(box.listIndex(), -1);
    box.setMultipleSelection(true);
    box.setSelected(3, true);
    box.setSelected(1, true);
    // Selected in the order 3, 1 but reported in ascending order.
    EXPECT_EQ(box.selectedRows(), (QVector<int>{1, 3}));
    EXPECT_EQ(box.listIndex(), 1);
    // Replaces the whole selection, even with multiple selection on.
    box.setListIndex(4);
    EXPECT_EQ(box.selectedRows(), (QVector<int>{4}));
    // A lower bound, for the two setSelected calls and setListIndex; extra notifications are
    // accepted.
    EXPECT_GE(changes, 3);
    // The row is taken out and inserted, not swapped: 0 1 2 3 4 becomes 4 0 1 2 3. A swap would
    // leave "0" in the last row.
    model.moveRow(4, 0);
    EXPECT_EQ(model.cell(0, 0), QStringLiteral("4"));
    EXPECT_EQ(model.cell(4, 0), QStringLiteral("3"));
}

TEST(CancelWatcher, EscapeIsSeenOtherInputHeldBack)
{
    QWidget w;
    w.show();
    CancelWatcher watch;
    EXPECT_FALSE(watch.poll());
    // postEvent takes ownership of the event, hence the bare new, and only queues it.
    QApplication::postEvent(&w, new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a")));
    EXPECT_FALSE(watch.poll());
    // The cancelling key here is Control with a period, which Qt maps to Command-period on macOS.
    QApplication::postEvent(&w, new QKeyEvent(QEvent::KeyPress, Qt::Key_Period, Qt::ControlModifier, QStringLiteral(".")));
    EXPECT_TRUE(watch.poll());
}

TEST(Printing, PdfOutputHasPagesInPoints)
{
    const QString pdf = testsupport::outputPath(QStringLiteral("printing-smoke.pdf"));
    // A file left by an earlier run would satisfy the existence check below.
    QFile::remove(pdf);
    Printing::setPdfOutput(pdf);
    PageSetup setup;
    {
        auto job = PrintJob::begin(setup, nullptr, QStringLiteral("essai"));
        ASSERT_TRUE(job);
        Graphics& g = job->graphics();
        EXPECT_NEAR(g.width(), setup.pageWidth(), 1.0);
        g.setTextFont(QStringLiteral("DejaVu Sans"));
        g.setTextSize(18);
        g.drawString(QStringLiteral("Page un"), 10, 30);
        g.drawRect(10, 40, 200, 200);
        g.nextPage();
        g.drawString(QStringLiteral("Page deux"), 10, 30);
        job->finish();
    }
    Printing::setPdfOutput(QString());
    ASSERT_TRUE(QFile::exists(pdf));
    const QString text = testsupport::texteDuPdf(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("Page un")));
    EXPECT_TRUE(text.contains(QStringLiteral("Page deux")));
    // The extracted text has a form feed after each page, the last included, so two pages give
    // two.
    EXPECT_EQ(text.count(QLatin1Char('\f')), 2);
}

// Five sheets drawn, some of them chosen: exactly those print, in order,
// each with its own drawing; the drawing of the others goes nowhere. With
// no sheet chosen at all (a range past the last page), no file is written.
TEST(Printing, OnlyTheChosenSheetsPrint)
{
    // An empty range list means every sheet, whereas a range wholly past sheet 5 selects none; 5
    // to 9 is cut down to sheet 5.
    const struct {
        const char* nom;
        QList<std::pair<int, int>> plages;
        QList<int> imprimees;
    } cas[] = {
        {"every sheet", {}, {1, 2, 3, 4, 5}},
        {"2 to 2", {{2, 2}}, {2}},
        {"1 to 1", {{1, 1}}, {1}},
        {"2 to 4", {{2, 4}}, {2, 3, 4}},
        {"5 to 9", {{5, 9}}, {5}},
        {"1, 3 and 5", {{1, 1}, {3, 3}, {5, 5}}, {1, 3, 5}},
        {"7 to 8", {{7, 8}}, {}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        const QString pdf = testsupport::outputPath(QStringLiteral("feuilles-choisies.pdf"));
        QFile::remove(pdf);
        QPageRanges plages;
        for (const auto& [de, a] : c.plages)
            plages.addRange(de, a);
        Printing::setPdfOutput(pdf);
        Printing::setPageRange(plages);
        {
            auto job = PrintJob::begin(PageSetup(), nullptr, QStringLiteral("essai"));
            ASSERT_TRUE(job);
            Graphics& g = job->graphics();
            g.setTextFont(QStringLiteral("DejaVu Sans"));
            g.setTextSize(18);
            for (int feuille = 1; feuille <= 5; ++feuille) {
                // The job starts on its first page, so five sheets need only four page changes.
                if (feuille > 1)
                    g.nextPage();
                g.drawString(QStringLiteral("Feuille %1").arg(feuille), 10, 30);
                g.drawRect(10, 40, 100, 100);
            }
            // Finishing succeeds even when no sheet was selected and no file results.
            EXPECT_TRUE(job->finish().ok());
        }
        // Both settings are cleared before the checks, since a failed ASSERT leaves the test at
        // once and would carry them into later tests.
        Printing::setPdfOutput(QString());
        Printing::setPageRange({});
        if (c.imprimees.isEmpty()) {
            EXPECT_FALSE(QFile::exists(pdf));
            continue;
        }
        ASSERT_EQ(testsupport::pagesDuPdf(pdf), c.imprimees.size());
        // The form feed after the last page would add an empty piece, which SkipEmptyParts drops.
        const QStringList pages = testsupport::texteDuPdf(pdf).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
        // Must stop here on a mismatch, because the loop indexes the expected sheets by page
        // position.
        ASSERT_EQ(pages.size(), c.imprimees.size());
        for (int i = 0; i < pages.size(); ++i)
            EXPECT_EQ(pages[i].trimmed(), QStringLiteral("Feuille %1").arg(c.imprimees[i]));
    }
}
