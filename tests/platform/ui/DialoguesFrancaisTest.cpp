// Qt's own dialogs and buttons speak French, and the program's message boxes
// carry the icons and buttons they are meant to. Each standard dialog is
// shown offscreen as the program builds it, looked at, photographed into the
// test output folder and cancelled.
#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QColorDialog>
#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLibraryInfo>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPageSize>
#include <QPrintDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include "app/Services.h"
#include "app/Textes.h"
#include "documents/LectureDocument.h"
#include "documents/ui/ChargementDocument.h"
#include "documents/ui/EnregistrementDocument.h"
#include "entry/ui/FntrEntreeMots.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Printing.h"
#include "platform/ui/TraductionQt.h"
#include "platform/ui/TraductionsProgramme.h"
#include "preferences/ui/FntrPreferences.h"
#include "quelvine/ui/FntrPlacementQuelvine.h"
#include "support/DialoguesReels.h"
#include "support/TestSupport.h"

namespace {

// Every text a dialog shows: its title, labels, buttons, group titles and
// the rows of its pop-ups, without the accelerator marks.
QStringList textesVisibles(QWidget* dialogue)
{
    // findChildren walks all descendants, hidden ones included, hence the isVisibleTo tests. That
    // test asks whether a widget would show with the dialogue, so the page of a tab that is not
    // current is left out: to have its texts, make the tab current first, as ouvrirImpression
    // does.
    QStringList textes{dialogue->windowTitle()};
    for (auto* b : dialogue->findChildren<QAbstractButton*>())
        if (b->isVisibleTo(dialogue))
            textes << b->text();
    for (auto* l : dialogue->findChildren<QLabel*>())
        if (l->isVisibleTo(dialogue))
            textes << l->text();
    for (auto* g : dialogue->findChildren<QGroupBox*>())
        if (g->isVisibleTo(dialogue))
            textes << g->title();
    // The rows are read from the combo box itself, so its pop-up need not be opened.
    for (auto* c : dialogue->findChildren<QComboBox*>())
        if (c->isVisibleTo(dialogue))
            for (int i = 0; i < c->count(); ++i)
                textes << c->itemText(i);
    for (auto* o : dialogue->findChildren<QTabWidget*>())
        if (o->isVisibleTo(dialogue))
            for (int i = 0; i < o->count(); ++i)
                textes << o->tabText(i);
    // Tooltips, list headings and the rows of the lists (the file dialog's
    // "Type" column among them).
    for (auto* w : dialogue->findChildren<QWidget*>())
        if (w->isVisibleTo(dialogue))
            textes << w->toolTip();
    // A file dialog holds a list and a detailed view; the hidden one is skipped here, so a caller
    // that wants the column headings and the size, type and date cells sets the Detail mode first.
    for (auto* v : dialogue->findChildren<QAbstractItemView*>()) {
        if (!v->isVisibleTo(dialogue) || !v->model())
            continue;
        const QAbstractItemModel* m = v->model();
        const QModelIndex racine = v->rootIndex();
        for (int c = 0; c < m->columnCount(racine); ++c) {
            textes << m->headerData(c, Qt::Horizontal).toString();
            // Only the rows directly under the view's root are read, and at most 20 of them for
            // each column, which bounds the work when the dialog opens on a large folder.
            for (int r = 0; r < std::min(m->rowCount(racine), 20); ++r)
                textes << m->index(r, c, racine).data().toString();
        }
    }
    // The comparisons in attendreFrancais are on whole texts: "&Annuler" has to become "Annuler"
    // to be found.
    for (QString& t : textes)
        t.remove(QLatin1Char('&'));
    // A null QString equals an empty one, so this drops every blank title, label or tooltip. A
    // dialog that shows no text at all then gives an empty list, which attendreFrancais refuses.
    textes.removeAll(QString());
    return textes;
}

// English words of Qt's dialogs that must not show once the French
// translation is loaded.
const QStringList kAnglais = {"Cancel",     "Open",          "Save",         "Print",         "Page Setup",
                              "Look in:",   "File name:",    "Files of type:", "Paper",       "Landscape",
                              "Margins",    "Basic colors",  "Custom colors", "Hue:",         "Pick Screen Color",
                              "Yes",        "No",            "Folder",        "Properties",   "Printer",
                              "Detail View", "List View",    "Back",          "Forward",      "Parent Directory",
                              // The print dialog's options, the printer properties, paper names.
                              "Double Sided Printing", "Off", "Long side binding", "Short side binding",
                              "Printer Properties", "Advanced", "Letter Plus", "Letter Small", "A4 Small",
                              "Statement", "Architect A", "PRC 32K Big", "Job Options", "Paper source:"};

// Sizes and dates in English, inside a longer text ("2 bytes", "2.93 KiB",
// "17 Dec 2024 10:00:00").
const QRegularExpression kMotsAnglais(QStringLiteral(
    "\\b(bytes?|KiB|MiB|GiB|Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec)\\b"));

// Two searches with different reach. kAnglais is compared with the whole trimmed text, so "No" is
// caught but "Non" or a longer sentence is not. kMotsAnglais looks for whole words anywhere in a
// text: "2.93 KiB" fails, "2,93 Kio" passes, and "Marges" passes because "Mar" is followed by a
// letter.
void attendreFrancais(const QStringList& textes, const char* dialogue)
{
    // Without this, an empty list would go through the loop below with nothing checked.
    EXPECT_FALSE(textes.isEmpty()) << dialogue;
    for (const QString& t : textes) {
        EXPECT_FALSE(kAnglais.contains(t.trimmed())) << dialogue << ": " << t.toStdString();
        EXPECT_FALSE(kMotsAnglais.match(t).hasMatch()) << dialogue << ": " << t.toStdString();
    }
    // The loop only shows that known English words are absent. This asks for a French button as
    // well: "Annuler" for dialogs that can be cancelled, "D'accord" for a message box that has
    // that single button.
    EXPECT_TRUE(textes.contains(QStringLiteral("Annuler")) || textes.contains(QString::fromUtf8("D'accord")))
        << dialogue << ": " << textes.join(QStringLiteral(" | ")).toStdString();
}

class DialoguesFrancais : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::resetSharedState();
        // An empty responder lets the real boxes open, which the tests need in order to look at
        // them; MessageBoxesCarryTheirIconAndButton sets one of its own for its last part.
        Dialogs::setResponder({});
        Printing::setPdfOutput(QString());
    }
    void TearDown() override
    {
        // Whatever a test did to it, the next one finds Qt in French again.
        TraductionQt::installer();
        FntrPreferences::definirChoixCouleur({});
    }
};

TEST_F(DialoguesFrancais, QtTranslationIsLoadedWhateverTheSystemLanguage)
{
    // An ASSERT, because the lookups below mean nothing when Qt's French catalogue is not on the
    // machine; the message names the package to install.
    ASSERT_TRUE(QFile::exists(TraductionQt::dossierQt() + QStringLiteral("/qtbase_fr.qm")))
        << "qt6-translations-l10n is not installed";
    EXPECT_TRUE(TraductionQt::installer());
    EXPECT_EQ(QLocale().language(), QLocale::French);
    // Asks for the texts by context and source, as Qt's own code does, so no dialog has to be
    // opened here.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Annuler"));
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Open"), QStringLiteral("Ouvrir"));
}

TEST_F(DialoguesFrancais, WithoutTheTranslationFileTheProgramRunsOn)
{
    QTemporaryDir vide;
    // Two ways of having no file: a folder that exists but is empty, and a path that does not
    // exist. Both must be reported as false without removing what was loaded before.
    EXPECT_FALSE(TraductionQt::installer(vide.path()));
    EXPECT_FALSE(TraductionQt::installer(QStringLiteral("/nulle/part")));
    // The French already loaded stays; the program's own texts never depend on it.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Annuler"));
    bool montre = testsupport::pendantDialogue<QMessageBox>(
        [] { Dialogs::message(QStringLiteral("Bonjour")); }, [](QMessageBox* m) {
            // An ASSERT that fails inside this callback leaves the callback only, and protects
            // first() on the next line from an empty list; the test itself goes on to check
            // montre.
            ASSERT_EQ(m->buttons().size(), 1);
            EXPECT_EQ(m->buttons().first()->text(), QStringLiteral("D'accord"));
        });
    EXPECT_TRUE(montre);
}

TEST_F(DialoguesFrancais, TheTextFieldsContextMenuIsFrench)
{
    FntrEntreeMots* w = FntrEntreeMots::instance();
    // createStandardContextMenu gives the menu to its caller, so the unique_ptr has to delete it.
    std::unique_ptr<QMenu> menu(w->ChampTexte->createStandardContextMenu());
    QStringList textes;
    // An action's text can carry an accelerator mark and, after a tab, its shortcut:
    // "&Undo\tCtrl+Z" is cut down to "Undo" so that it can be compared with the bare words below.
    for (QAction* a : menu->actions())
        if (!a->isSeparator())
            textes << a->text().remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0);
    for (const char* anglais : {"Undo", "Redo", "Cut", "Copy", "Paste", "Delete", "Select All"})
        EXPECT_FALSE(textes.contains(QString::fromLatin1(anglais))) << anglais;
    // The absence of the English words would also hold for an empty menu; one French entry shows
    // that the menu was really read.
    EXPECT_TRUE(textes.contains(QStringLiteral("Coller"))) << textes.join(QLatin1Char('|')).toStdString();
}

TEST_F(DialoguesFrancais, MessageBoxesCarryTheirIconAndButton)
{
    // The grid is correct: the note icon and "D'accord", as a real box.
    FntrPlacementQuelvine* q = FntrPlacementQuelvine::instance();
    bool montre = testsupport::pendantDialogue<QMessageBox>([q] { q->MessageGrilleVerifiee(); }, [](QMessageBox* m) {
        EXPECT_EQ(m->icon(), QMessageBox::Information);
        EXPECT_EQ(m->text(), QString::fromUtf8("Vérification terminée. Cette grille est correcte."));
        ASSERT_EQ(m->buttons().size(), 1);
        EXPECT_EQ(m->buttons().first()->text(), QStringLiteral("D'accord"));
        EXPECT_FALSE(m->windowTitle().isEmpty());
        attendreFrancais(textesVisibles(m), "message");
        // The picture is there for a person to look at: the result of save is not checked, so a
        // failed write does not fail the test.
        m->grab().save(testsupport::outputPath(QStringLiteral("dialogue-message.png")));
    });
    EXPECT_TRUE(montre);

    // The save prompt: the caution icon, "Oui", "Non", "Annuler".
    FntrEntreeMots* e = FntrEntreeMots::instance();
    montre = testsupport::pendantDialogue<QMessageBox>(
        [e] { Documents::sauverAvantChangement(e, QStringLiteral("Type1")); }, [](QMessageBox* m) {
            EXPECT_EQ(m->icon(), QMessageBox::Warning);
            EXPECT_EQ(m->text(), QStringLiteral("Enregistrer les modifications ?"));
            QStringList boutons;
            for (QAbstractButton* b : m->buttons())
                boutons << b->text();
            // The order of the buttons in a QMessageBox depends on the platform's layout; sorting
            // compares the labels alone, which is why the expected list is alphabetical.
            boutons.sort();
            EXPECT_EQ(boutons, (QStringList{"Annuler", "Non", "Oui"}));
            m->grab().save(testsupport::outputPath(QStringLiteral("dialogue-question.png")));
        });
    EXPECT_TRUE(montre);

    // A picture that a document names and that is missing: the caution icon,
    // the explanation under the message, "D'accord".
    QList<Dialogs::Demande> demandes;
    // From here on each request is recorded in demandes and answered with default replies instead
    // of being shown, so icon, text, explanation and buttons can be compared as plain values.
    Dialogs::setResponder([&demandes](const Dialogs::Demande& d) {
        demandes << d;
        return Dialogs::Reponses{};
    });
    // The result of a failed reading is made by hand: no document is needed to see how
    // appliquerLecture turns its message and explanation into a request.
    Documents::ResultatLecture r;
    r.statut = Documents::Statut::Endommage;
    r.message = QStringLiteral("L'image chat.png est introuvable.");
    r.explication = QString::fromUtf8("Localisez-la ou sélectionnez-en une nouvelle.");
    Documents::appliquerLecture(r, nullptr);
    // An ASSERT, since demandes[0] is read just below and must exist.
    ASSERT_EQ(demandes.size(), 1);
    EXPECT_EQ(demandes[0].icone, Dialogs::Icone::Attention);
    EXPECT_EQ(demandes[0].texte, r.message);
    EXPECT_EQ(demandes[0].explication, r.explication);
    EXPECT_EQ(demandes[0].boutons, QStringList{QStringLiteral("D'accord")});
}

TEST_F(DialoguesFrancais, TheOpenDialogIsFrench)
{
    // A folder holding a folder and a document, so that the list shows both
    // kinds of rows.
    QTemporaryDir dossier;
    ASSERT_TRUE(QDir(dossier.path()).mkdir(QStringLiteral("Grilles")));
    QFile f(dossier.filePath(QStringLiteral("liste.Kz1")));
    // Opening for writing and closing at once is enough to create the document, with no content.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    const bool montre = testsupport::pendantDialogue<QFileDialog>(
        [] { Dialogs::ouvrirFichier(QString(), {{QStringLiteral("Listes de mots"), {QStringLiteral("Kz1")}}}); },
        [&dossier](QFileDialog* d) {
            EXPECT_EQ(d->windowTitle(), QStringLiteral("Ouvrir"));
            // The folder "Grilles" is not expected in this list, which holds documents only; its
            // row still reaches textesVisibles through the view, with its own text in the type
            // column.
            EXPECT_EQ(testsupport::fichiersListes(d, dossier.path()), QStringList{QStringLiteral("liste.Kz1")});
            // The detailed view, with its columns.
            d->setViewMode(QFileDialog::Detail);
            attendreFrancais(textesVisibles(d), "ouvrir");
        });
    EXPECT_TRUE(montre);
    const bool enregistrer = testsupport::pendantDialogue<QFileDialog>(
        [] { Dialogs::enregistrerFichier(QString(), QStringLiteral("Sans titre.Kz1"), {}); },
        [](QFileDialog* d) {
            EXPECT_EQ(d->windowTitle(), QStringLiteral("Enregistrer sous"));
            attendreFrancais(textesVisibles(d), "enregistrer");
        });
    EXPECT_TRUE(enregistrer);
}

TEST_F(DialoguesFrancais, PrintAndPageSetupDialogsAreFrench)
{
    PageSetup setup;
    // Cancelling the dialog must give no print job, hence the expected nullptr.
    bool montre = testsupport::pendantDialogue<QPrintDialog>(
        [&setup] { EXPECT_EQ(PrintJob::begin(setup, nullptr, QStringLiteral("Grille")), nullptr); },
        [](QPrintDialog* d) {
            EXPECT_EQ(d->windowTitle(), QStringLiteral("Imprimer"));
            attendreFrancais(textesVisibles(d), "imprimer");
            d->grab().save(testsupport::outputPath(QStringLiteral("dialogue-imprimer.png")));
        });
    EXPECT_TRUE(montre);

    // A copy taken before the dialog opens. The two setups are compared after the cancel through
    // their settings strings, so a difference that those strings do not carry would go unseen.
    const PageSetup avant = setup;
    montre = testsupport::pendantDialogue<QPageSetupDialog>(
        [&setup] { EXPECT_FALSE(Printing::pageSetupDialog(setup, nullptr)); }, [](QPageSetupDialog* d) {
            EXPECT_EQ(d->windowTitle(), QStringLiteral("Format d'impression"));
            attendreFrancais(textesVisibles(d), "format d'impression");
            d->grab().save(testsupport::outputPath(QStringLiteral("dialogue-format-impression.png")));
        });
    EXPECT_TRUE(montre);
    // Cancelled: the page setup is as it was.
    EXPECT_EQ(setup.toSettingsString(), avant.toSettingsString());
}

TEST_F(DialoguesFrancais, TheColourDialogIsFrench)
{
    FntrPreferences::definirChoixCouleur({});
    FntrPreferences* p = FntrPreferences::instance();
    // Kept to show that cancelling the colour dialog leaves the preference as it was.
    const QColor avant = Services::CoulCasesPrefs;
    const bool montre = testsupport::pendantDialogue<QColorDialog>(
        [p] { p->PrefCouleurCases_MouseUp(0, 0); }, [](QColorDialog* d) {
            EXPECT_FALSE(d->windowTitle().isEmpty());
            attendreFrancais(textesVisibles(d), "couleur");
            d->grab().save(testsupport::outputPath(QStringLiteral("dialogue-couleur.png")));
        });
    EXPECT_TRUE(montre);
    EXPECT_EQ(Services::CoulCasesPrefs, avant);
}

// --- Every text Qt's dialogs show, whatever the system's language ------------

// Records each text that Qt asks to translate and that no installed
// translation turns into French (its translation is the English text itself).
class TextesSansFrancais : public QTranslator {
public:
    // Qt asks the translators from the last installed to the first, so this one sees each request
    // before the French ones. One installed later, while this object lives, would be asked first
    // and could hide texts from it.
    TextesSansFrancais() { QCoreApplication::installTranslator(this); }
    ~TextesSansFrancais() override { QCoreApplication::removeTranslator(this); }
    // No file is loaded here, and the base class would therefore call itself empty, though this
    // translator does have to be asked.
    bool isEmpty() const override { return false; }
    QString translate(const char* contexte, const char* source, const char* precision, int n) const override
    {
        // The lookup below comes back into this same method. While dedans_ is set it answers with
        // a null string, which tells Qt to go on to the next translator; without the guard the
        // call would recurse without end.
        if (dedans_ || !source || !*source)
            return QString();
        // Asked first (installed last): the other translations answer here.
        dedans_ = true;
        const QString traduit = QCoreApplication::translate(contexte, source, precision, n);
        dedans_ = false;
        // When no translator answers, Qt gives the source text back. "Cancel" comes back as
        // "Annuler" and is not kept; an untranslated "A4 Small" comes back unchanged and is kept
        // after its context and " / ". A translation identical to its source is kept too, which
        // memeEnFrancais sorts out later.
        if (traduit == QString::fromUtf8(source))
            manques_.insert(QString::fromUtf8(contexte) + QStringLiteral(" / ") + traduit);
        // Always null, even for a text just recorded: the spy only listens, and the dialogs show
        // what they would show without it.
        return QString();
    }
    QStringList manques() const
    {
        // A QSet has no fixed order; sorting keeps the failure message the same from one run to
        // the next.
        QStringList l = manques_.values();
        l.sort();
        return l;
    }

private:
    // translate is const in QTranslator, so what it notes down has to be mutable.
    mutable bool dedans_ = false;
    mutable QSet<QString> manques_;
};

// Texts that read the same in French: Qt's catalogue leaves them out.
bool memeEnFrancais(const QString& texte)
{
    // Compared with source texts as Qt asks for them, accelerator marks included, unlike the texts
    // that textesVisibles cleans: hence both "Options" and "&Options >>".
    static const QStringList memes = {
        "Options", "&Options >>", "&Options <<", "Copies", "Page", "Pages", "Portrait", "Orientation", "Type",
        "Standard", "Secret", "OK", "...", "mm", "Pica (P̸)", "Didot (DD)", "Legal", "Legal Extra", "Note",
        "Quarto", "Super A", "Super B", "A3 Extra", "A4 Extra", "A4 Plus", "A5 Extra", "B5 Extra", "PRC 16K",
        "PRC 32K", "Ledger / ANSI B", "ANSI C", "ANSI D", "ANSI E",
        // Key names of the shortcuts shown in the context menus.
        "+", "Alt", "Ctrl", "Num", "Pause", "Tab"};
    // Paper codes (A4, B5, JIS B5) and the pages-per-sheet choices ("4 (2x2)").
    static const QRegularExpression codes(QStringLiteral("^((JIS )?[AB]\\d+|\\d+ \\(\\dx\\d\\))$"));
    // Takes off the context, which is all that stands before the first " / ". The rest is kept
    // whole even if it has the separator in it: "X / Ledger / ANSI B" gives "Ledger / ANSI B",
    // which is in the list.
    const QString t = texte.section(QStringLiteral(" / "), 1);
    // The expression is anchored at both ends: "A4", "JIS B5" and "4 (2x2)" are accepted, while
    // "A4 Small" is not and stays reported.
    return memes.contains(t) || codes.match(t).hasMatch();
}

// Runs `commande`, which opens a modal window; `regarder` is called with the
// first visible window that `choisir` accepts, which is then closed.
void pendantFenetre(const std::function<void()>& commande, const std::function<bool(QWidget*)>& choisir,
                    const std::function<void(QWidget*)>& regarder)
{
    // A modal window keeps commande from returning until it is closed. The timer goes on firing
    // inside that window's own event loop, which is where the window can be found, looked at and
    // closed.
    QTimer minuterie;
    minuterie.setInterval(10);
    int essais = 0;
    QObject::connect(&minuterie, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->isVisible() && choisir(w)) {
                // Stopped before processEvents, which could otherwise deliver another timeout and
                // have the same window looked at twice. processEvents then lets pending layout and
                // painting finish before the look.
                minuterie.stop();
                QApplication::processEvents();
                regarder(w);
                // Rejecting the dialog ends its event loop and lets commande return.
                if (auto* d = qobject_cast<QDialog*>(w))
                    d->reject();
                // Leaves at once, since the list of windows being walked may be out of date after
                // the close.
                return;
            }
        }
        // Gives up after some 1500 rounds of 10 ms, about 15 seconds. regarder is then never
        // called and nothing here reports it, so a caller needs its own flag, such as
        // proprietesVues in ouvrirImpression.
        if (++essais > 1500)
            minuterie.stop();
    });
    // Has to start before commande, which blocks; the stop after it covers a command that returns
    // without having opened a matching window.
    minuterie.start();
    commande();
    minuterie.stop();
}

// The print dialog as the program opens it, with its options shown, then its
// printer properties window; each is looked at, then cancelled.
bool ouvrirImpression(const std::function<void(QWidget*)>& regarderDialogue,
                      const std::function<void(QWidget*)>& regarderProprietes)
{
    bool proprietesVues = false;
    PageSetup setup;
    const bool montre = testsupport::pendantDialogue<QPrintDialog>(
        [&setup] { EXPECT_EQ(PrintJob::begin(setup, nullptr, QStringLiteral("Grille")), nullptr); },
        [&](QPrintDialog* d) {
            // The button is recognised by the start of its raw text, mark included, because the
            // end changes between "&Options >>" and "&Options <<".
            QPushButton* options = nullptr;
            for (auto* b : d->findChildren<QPushButton*>())
                if (b->text().startsWith(QStringLiteral("&Options")))
                    options = b;
            // EXPECT and not ASSERT: a missing button is reported, and the rest of the dialog is
            // still looked at.
            EXPECT_NE(options, nullptr);
            if (options)
                options->click();
            // The tab of the options, double-sided printing among them.
            for (auto* onglets : d->findChildren<QTabWidget*>())
                for (int i = 0; i < onglets->count(); ++i)
                    if (onglets->tabText(i) == QStringLiteral("Options"))
                        onglets->setCurrentIndex(i);
            // Lets the dialog lay out the opened options and the newly chosen tab before it is
            // read and photographed.
            QApplication::processEvents();
            regarderDialogue(d);
            // Found by its object name, which does not change with the language as its label does.
            // If it is missing, the ASSERT leaves this callback, proprietesVues stays false and
            // the function returns false.
            auto* proprietes = d->findChild<QPushButton*>(QStringLiteral("properties"));
            ASSERT_NE(proprietes, nullptr);
            // The click opens a second modal window from within the first, so it needs a watcher
            // of its own. The print dialog is itself a visible top-level QDialog and must be
            // excluded, or it would be taken for the properties window and rejected.
            pendantFenetre([proprietes] { proprietes->click(); },
                           [d](QWidget* w) { return w != d && qobject_cast<QDialog*>(w); },
                           [&](QWidget* p) {
                               proprietesVues = true;
                               regarderProprietes(p);
                           });
        });
    // True only if both windows were seen; otherwise checks placed in the two callbacks could be
    // skipped without any failure.
    return montre && proprietesVues;
}

TEST_F(DialoguesFrancais, PrintOptionsAndPrinterPropertiesAreFrench)
{
    const bool vu = ouvrirImpression(
        [](QWidget* d) {
            const QStringList textes = textesVisibles(d);
            attendreFrancais(textes, "imprimer, options");
            // Labels that must be there word for word. attendreFrancais alone would also pass if
            // the options had stayed closed and their texts had not been collected.
            for (const char* attendu : {"Impression recto-verso", "Non", "Reliure côté long", "Reliure côté court"})
                EXPECT_TRUE(textes.contains(QString::fromUtf8(attendu))) << attendu;
            d->grab().save(testsupport::outputPath(QStringLiteral("dialogue-imprimer-options.png")));
        },
        [](QWidget* p) {
            EXPECT_EQ(p->windowTitle(), QStringLiteral("Propriétés de l'imprimante"));
            const QStringList textes = textesVisibles(p);
            attendreFrancais(textes, "propriétés de l'imprimante");
            EXPECT_TRUE(textes.contains(QStringLiteral("Avancé"))) << textes.join(QLatin1Char('|')).toStdString();
            EXPECT_TRUE(textes.contains(QStringLiteral("A4 réduit")));
            EXPECT_TRUE(textes.contains(QStringLiteral("Lettre Plus")));
            p->grab().save(testsupport::outputPath(QStringLiteral("dialogue-proprietes-imprimante.png")));
        });
    EXPECT_TRUE(vu);
}

TEST_F(DialoguesFrancais, PaperNamesAreFrench)
{
    const struct {
        QPageSize::PageSizeId format;
        const char* nom;
    } cas[] = {{QPageSize::A4Small, "A4 réduit"},     {QPageSize::LetterPlus, "Lettre Plus"},
               {QPageSize::LetterSmall, "Lettre réduite"}, {QPageSize::Statement, "Demi-lettre"},
               {QPageSize::ArchA, "Architecte A"},   {QPageSize::Prc32KBig, "PRC 32K grand"},
               {QPageSize::Letter, "Lettre / ANSI A"}, {QPageSize::A4, "A4"}};
    for (const auto& c : cas)
        EXPECT_EQ(QPageSize::name(c.format), QString::fromUtf8(c.nom));
    // Whole words only: "Architecte A" passes because a letter follows "Architect", and "in" is
    // caught as a unit standing alone but not inside another word.
    static const QRegularExpression anglais(
        QStringLiteral("\\b(Small|Letter|Architect|Big|Statement|Envelope|Custom|Postcard|German|in)\\b"));
    // Goes over every page size up to and including LastPageSize, so a name absent from the table
    // above is still searched for English words.
    for (int i = 0; i <= int(QPageSize::LastPageSize); ++i) {
        const QString nom = QPageSize::name(QPageSize::PageSizeId(i));
        EXPECT_FALSE(anglais.match(nom).hasMatch()) << nom.toStdString();
    }
}

TEST_F(DialoguesFrancais, FileDialogsWriteSizesAndDatesInFrench)
{
    QTemporaryDir dossier;
    const QDateTime quand(QDate(2024, 12, 17), QTime(10, 5));
    // The two sizes fall on either side of 1024 bytes: 2 is written in "octets", and 3000 / 1024 =
    // 2.93 in "Kio", with a decimal comma.
    for (const auto& [nom, taille] : {std::pair{"petit.Kz1", 2}, std::pair{"moyen.Kz1", 3000}}) {
        QFile f(dossier.filePath(QString::fromLatin1(nom)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(taille, 'x'));
        // The bytes must reach the file before its date is set: left in the buffer, they would be
        // written by close and the modification time would become the present one.
        ASSERT_TRUE(f.flush());
        ASSERT_TRUE(f.setFileTime(quand, QFileDevice::FileModificationTime));
        f.close();
    }
    // Built from an explicit French locale, so the expected date does not depend on the default or
    // system locale under test.
    const QString dateFrancaise = QLocale(QLocale::French, QLocale::France).toString(quand, QLocale::ShortFormat);
    auto regarder = [&dossier, &dateFrancaise](QFileDialog* d, const char* quoi, const QString& image) {
        EXPECT_EQ(testsupport::fichiersListes(d, dossier.path()).size(), 2) << quoi;
        d->setViewMode(QFileDialog::Detail);
        QApplication::processEvents();
        // The detailed view is found by the object name Qt gives it in its file dialog; its root
        // index is the folder on show.
        auto* vue = d->findChild<QAbstractItemView*>(QStringLiteral("treeView"));
        ASSERT_NE(vue, nullptr);
        const QAbstractItemModel* m = vue->model();
        QStringList lignes;
        for (int r = 0; r < m->rowCount(vue->rootIndex()); ++r) {
            const QModelIndex i = m->index(r, 0, vue->rootIndex());
            // Columns of Qt's file system model: 0 is the name, 1 the size, 3 the modification
            // date. Column 2, the type, is left to attendreFrancais.
            lignes << i.data().toString() + QLatin1Char('|') + i.siblingAtColumn(1).data().toString() +
                          QLatin1Char('|') + i.siblingAtColumn(3).data().toString();
        }
        // Makes the comparison independent of the order in which the dialog sorts its rows;
        // "moyen" comes before "petit".
        lignes.sort();
        EXPECT_EQ(lignes.join(QLatin1Char('\n')).toStdString(),
                  (QStringLiteral("moyen.Kz1|2,93 Kio|") + dateFrancaise + QStringLiteral("\npetit.Kz1|2 octets|") +
                   dateFrancaise)
                      .toStdString())
            << quoi;
        attendreFrancais(textesVisibles(d), quoi);
        d->grab().save(testsupport::outputPath(image));
    };
    EXPECT_TRUE(testsupport::pendantDialogue<QFileDialog>(
        [] { Dialogs::ouvrirFichier(QString(), {{QStringLiteral("Listes de mots"), {QStringLiteral("Kz1")}}}); },
        [&](QFileDialog* d) { regarder(d, "ouvrir", QStringLiteral("dialogue-ouvrir.png")); }));
    EXPECT_TRUE(testsupport::pendantDialogue<QFileDialog>(
        [] { Dialogs::enregistrerFichier(QString(), QStringLiteral("Sans titre.Kz1"), {}); },
        [&](QFileDialog* d) { regarder(d, "enregistrer", QStringLiteral("dialogue-enregistrer.png")); }));
}

TEST_F(DialoguesFrancais, OnlyADateAloneKeepsTheSystemsShortForm)
{
    // Qt's widgets read the system locale as French...
    EXPECT_EQ(QLocale::system().language(), QLocale::French);
    EXPECT_EQ(QLocale::system().formattedDataSize(2), QStringLiteral("2 octets"));
    EXPECT_EQ(QLocale::system().monthName(12, QLocale::ShortFormat), QStringLiteral("déc."));
    // ...but the short form of a date alone (the about box's build date) is
    // the one the system's settings give, as Qt reads them.
    QString nom = qEnvironmentVariable("LC_ALL");
    // The usual precedence for dates: LC_ALL wins over LC_TIME, which wins over LANG, and an empty
    // variable counts as unset.
    if (nom.isEmpty())
        nom = qEnvironmentVariable("LC_TIME");
    if (nom.isEmpty())
        nom = qEnvironmentVariable("LANG");
    // Cuts the encoding and then the modifier: "fr_CA.UTF-8" gives "fr_CA", and "de_DE@euro" gives
    // "de_DE".
    const QLocale systeme(nom.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0));
    const QDate date(2022, 8, 16);
    EXPECT_EQ(QLocale::system().toString(date, QLocale::ShortFormat), systeme.toString(date, QLocale::ShortFormat))
        << nom.toStdString();
}

TEST_F(DialoguesFrancais, NoTextOfQtsDialogsIsLeftInEnglish)
{
    ASSERT_GT(TraductionsProgramme::taille(), 10);
    // Must exist before the first dialog opens, since it only hears what is asked while it is
    // installed; its destructor takes it out again at the end of the test.
    TextesSansFrancais espion;
    // The looks are empty because opening is enough: the texts are asked for while Qt builds and
    // shows the windows.
    EXPECT_TRUE(ouvrirImpression([](QWidget*) {}, [](QWidget*) {}));
    PageSetup setup;
    EXPECT_TRUE(testsupport::pendantDialogue<QPageSetupDialog>(
        [&setup] { Printing::pageSetupDialog(setup, nullptr); }, [](QPageSetupDialog*) {}));
    QTemporaryDir dossier;
    QFile f(dossier.filePath(QStringLiteral("liste.Kz1")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("abc");
    f.close();
    EXPECT_TRUE(testsupport::pendantDialogue<QFileDialog>(
        [] { Dialogs::ouvrirFichier(QString(), {{QStringLiteral("Listes de mots"), {QStringLiteral("Kz1")}}}); },
        [&dossier](QFileDialog* d) {
            testsupport::fichiersListes(d, dossier.path());
            d->setViewMode(QFileDialog::Detail);
            QApplication::processEvents();
            // The result is dropped on purpose: reading the headings and cells makes the model ask
            // for their texts, and the spy hears those requests.
            textesVisibles(d);
        }));
    EXPECT_TRUE(testsupport::pendantDialogue<QFileDialog>(
        [] { Dialogs::enregistrerFichier(QString(), QStringLiteral("Sans titre.Kz1"), {}); },
        [](QFileDialog* d) { textesVisibles(d); }));
    FntrPreferences::definirChoixCouleur({});
    FntrPreferences* p = FntrPreferences::instance();
    EXPECT_TRUE(testsupport::pendantDialogue<QColorDialog>([p] { p->PrefCouleurCases_MouseUp(0, 0); },
                                                           [](QColorDialog*) {}));
    FntrEntreeMots* e = FntrEntreeMots::instance();
    // The temporary deletes the menu at once; building it has already asked for the texts of its
    // entries.
    std::unique_ptr<QMenu>(e->ChampTexte->createStandardContextMenu());
    QLineEdit ligne;
    std::unique_ptr<QMenu>(ligne.createStandardContextMenu());
    // Same idea: each call asks for the translation of one paper name, even of those that the
    // dialogs above did not show.
    for (int i = 0; i <= int(QPageSize::LastPageSize); ++i)
        QPageSize::name(QPageSize::PageSizeId(i));

    QStringList restes;
    // What remains is neither translated nor known to read the same in French. A new entry here
    // calls for a translation, or for a line in memeEnFrancais if the French word is identical.
    for (const QString& t : espion.manques())
        if (!memeEnFrancais(t))
            restes << t;
    EXPECT_TRUE(restes.isEmpty()) << restes.join(QLatin1Char('\n')).toStdString();
}

} // namespace
