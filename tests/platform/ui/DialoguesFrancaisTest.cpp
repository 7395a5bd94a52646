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
#include <QLibraryInfo>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QTemporaryDir>
#include "app/Services.h"
#include "app/Textes.h"
#include "documents/LectureDocument.h"
#include "documents/ui/ChargementDocument.h"
#include "documents/ui/EnregistrementDocument.h"
#include "entry/ui/FntrEntreeMots.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Printing.h"
#include "platform/ui/TraductionQt.h"
#include "preferences/ui/FntrPreferences.h"
#include "quelvine/ui/FntrPlacementQuelvine.h"
#include "support/DialoguesReels.h"
#include "support/TestSupport.h"

namespace {

// Every text a dialog shows: its title, labels, buttons, group titles and
// the rows of its pop-ups, without the accelerator marks.
QStringList textesVisibles(QWidget* dialogue)
{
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
    for (auto* c : dialogue->findChildren<QComboBox*>())
        if (c->isVisibleTo(dialogue))
            for (int i = 0; i < c->count(); ++i)
                textes << c->itemText(i);
    // Tooltips, list headings and the rows of the lists (the file dialog's
    // "Type" column among them).
    for (auto* w : dialogue->findChildren<QWidget*>())
        if (w->isVisibleTo(dialogue))
            textes << w->toolTip();
    for (auto* v : dialogue->findChildren<QAbstractItemView*>()) {
        if (!v->isVisibleTo(dialogue) || !v->model())
            continue;
        const QAbstractItemModel* m = v->model();
        const QModelIndex racine = v->rootIndex();
        for (int c = 0; c < m->columnCount(racine); ++c) {
            textes << m->headerData(c, Qt::Horizontal).toString();
            for (int r = 0; r < std::min(m->rowCount(racine), 20); ++r)
                textes << m->index(r, c, racine).data().toString();
        }
    }
    for (QString& t : textes)
        t.remove(QLatin1Char('&'));
    textes.removeAll(QString());
    return textes;
}

// English words of Qt's dialogs that must not show once the French
// translation is loaded.
const QStringList kAnglais = {"Cancel",     "Open",          "Save",         "Print",         "Page Setup",
                              "Look in:",   "File name:",    "Files of type:", "Paper",       "Landscape",
                              "Margins",    "Basic colors",  "Custom colors", "Hue:",         "Pick Screen Color",
                              "Yes",        "No",            "Folder",        "Properties",   "Printer",
                              "Detail View", "List View",    "Back",          "Forward",      "Parent Directory"};

void attendreFrancais(const QStringList& textes, const char* dialogue)
{
    EXPECT_FALSE(textes.isEmpty()) << dialogue;
    for (const QString& t : textes)
        EXPECT_FALSE(kAnglais.contains(t.trimmed())) << dialogue << ": " << t.toStdString();
    EXPECT_TRUE(textes.contains(QStringLiteral("Annuler")) || textes.contains(QString::fromUtf8("D'accord")))
        << dialogue << ": " << textes.join(QStringLiteral(" | ")).toStdString();
}

class DialoguesFrancais : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::resetSharedState();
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
    ASSERT_TRUE(QFile::exists(TraductionQt::dossierQt() + QStringLiteral("/qtbase_fr.qm")))
        << "qt6-translations-l10n is not installed";
    EXPECT_TRUE(TraductionQt::installer());
    EXPECT_EQ(QLocale().language(), QLocale::French);
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Annuler"));
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Open"), QStringLiteral("Ouvrir"));
}

TEST_F(DialoguesFrancais, WithoutTheTranslationFileTheProgramRunsOn)
{
    QTemporaryDir vide;
    EXPECT_FALSE(TraductionQt::installer(vide.path()));
    EXPECT_FALSE(TraductionQt::installer(QStringLiteral("/nulle/part")));
    // The French already loaded stays; the program's own texts never depend on it.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Annuler"));
    bool montre = testsupport::pendantDialogue<QMessageBox>(
        [] { Dialogs::message(QStringLiteral("Bonjour")); }, [](QMessageBox* m) {
            ASSERT_EQ(m->buttons().size(), 1);
            EXPECT_EQ(m->buttons().first()->text(), QStringLiteral("D'accord"));
        });
    EXPECT_TRUE(montre);
}

TEST_F(DialoguesFrancais, TheTextFieldsContextMenuIsFrench)
{
    FntrEntreeMots* w = FntrEntreeMots::instance();
    std::unique_ptr<QMenu> menu(w->ChampTexte->createStandardContextMenu());
    QStringList textes;
    for (QAction* a : menu->actions())
        if (!a->isSeparator())
            textes << a->text().remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0);
    for (const char* anglais : {"Undo", "Redo", "Cut", "Copy", "Paste", "Delete", "Select All"})
        EXPECT_FALSE(textes.contains(QString::fromLatin1(anglais))) << anglais;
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
            boutons.sort();
            EXPECT_EQ(boutons, (QStringList{"Annuler", "Non", "Oui"}));
            m->grab().save(testsupport::outputPath(QStringLiteral("dialogue-question.png")));
        });
    EXPECT_TRUE(montre);

    // A picture that a document names and that is missing: the caution icon,
    // the explanation under the message, "D'accord".
    QList<Dialogs::Demande> demandes;
    Dialogs::setResponder([&demandes](const Dialogs::Demande& d) {
        demandes << d;
        return Dialogs::Reponses{};
    });
    Documents::ResultatLecture r;
    r.statut = Documents::Statut::Endommage;
    r.message = QStringLiteral("L'image chat.png est introuvable.");
    r.explication = QString::fromUtf8("Localisez-la ou sélectionnez-en une nouvelle.");
    Documents::appliquerLecture(r, nullptr);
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
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    const bool montre = testsupport::pendantDialogue<QFileDialog>(
        [] { Dialogs::ouvrirFichier(QString(), {{QStringLiteral("Listes de mots"), {QStringLiteral("Kz1")}}}); },
        [&dossier](QFileDialog* d) {
            EXPECT_EQ(d->windowTitle(), QStringLiteral("Ouvrir"));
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
    bool montre = testsupport::pendantDialogue<QPrintDialog>(
        [&setup] { EXPECT_EQ(PrintJob::begin(setup, nullptr, QStringLiteral("Grille")), nullptr); },
        [](QPrintDialog* d) {
            EXPECT_EQ(d->windowTitle(), QStringLiteral("Imprimer"));
            attendreFrancais(textesVisibles(d), "imprimer");
            d->grab().save(testsupport::outputPath(QStringLiteral("dialogue-imprimer.png")));
        });
    EXPECT_TRUE(montre);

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

} // namespace
