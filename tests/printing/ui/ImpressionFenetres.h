#pragma once
// Printing through the real windows, for each of the four kinds of puzzle:
// the document kind, the puzzle's window once the document is open, the
// window's print button and its print-options dialog; and the fixture of the
// tests that print documents opened as from the desktop.
#include <gtest/gtest.h>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QList>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <functional>
#include <vector>
#include "anagrams/ui/FntrAnagrammes.h"
#include "crossword/ui/FntrPlacementMotCroise.h"
#include "documents/ui/ChargementDocument.h"
#include "entry/ui/FntrEntreeMots.h"
#include "mystery/ui/FntrPlacementMotMystere.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Printing.h"
#include "printing/ui/FntrPrepImpression.h"
#include "printing/ui/FntrPrepImpressionAnag.h"
#include "printing/ui/FntrPrepImpressionMCr.h"
#include "printing/ui/FntrPrepImpressionMoMy.h"
#include "quelvine/ui/FntrPlacementQuelvine.h"
#include "support/EtatFenetres.h"
#include "support/ExemplesDocuments.h"
#include "support/PannesEcriture.h"
#include "support/ReponsesDialogues.h"
#include "support/TestSupport.h"

namespace impressionfenetres {

// The print-options dialog of a window, as its print button shows it.
struct Options {
    QWidget* dialogue = nullptr;
    QList<QLineEdit*> champs;         // the texts the dialog prints, the title first
    QPushButton* imprimer = nullptr;
    QCheckBox* reponses = nullptr;    // "Imprimer aussi la réponse", where the dialog has it
    QLineEdit* titre() const { return champs.value(0); }
};

// One kind of puzzle: its document kind, its window once the document is
// open, the window's print button, and the options dialog.
struct Sorte {
    const char* nom;
    const char* type;
    std::function<QWidget*()> fenetre;
    std::function<void(QWidget*)> boutonImprimer;
    std::function<Options()> options;
};

// The four kinds, Quelvine and crossword first (the two whose dialog has
// "Imprimer aussi la réponse").
inline const std::vector<Sorte>& sortes()
{
    static const std::vector<Sorte> s = {
        {"Quelvine", "Type2", [] { return static_cast<QWidget*>(FntrPlacementQuelvine::instance()); },
         [](QWidget* w) { static_cast<FntrPlacementQuelvine*>(w)->BtnImprimer->click(); },
         [] {
             FntrPrepImpression* d = FntrPrepImpression::instance();
             return Options{d, {d->ChampTitreQuVi, d->ChampAnnonceQuvi}, d->PushButton1, d->CheckBox1};
         }},
        {"MotsCroises", "Type3", [] { return static_cast<QWidget*>(FntrPlacementMotCroise::instance()); },
         [](QWidget* w) { static_cast<FntrPlacementMotCroise*>(w)->BtnImprimer->click(); },
         [] {
             FntrPrepImpressionMCr* d = FntrPrepImpressionMCr::instance();
             return Options{d, {d->ChampTitreMoCr, d->EditField1, d->EditField2}, d->PushButton1,
                            d->BtnImprimerReponses};
         }},
        {"MotMystere", "Type4", [] { return static_cast<QWidget*>(FntrPlacementMotMystere::instance()); },
         [](QWidget* w) { static_cast<FntrPlacementMotMystere*>(w)->BtnImprimer->click(); },
         [] {
             FntrPrepImpressionMoMy* d = FntrPrepImpressionMoMy::instance();
             return Options{d, {d->ChampTitreMoMy}, d->PushButton1, nullptr};
         }},
        {"Anagrammes", "Type1",
         [] {
             // From the word-entry window that the list opens in.
             FntrEntreeMots::instance()->BtnAnagrammes->click();
             return FntrAnagrammes::exists() ? static_cast<QWidget*>(FntrAnagrammes::instance()) : nullptr;
         },
         [](QWidget* w) { static_cast<FntrAnagrammes*>(w)->BtnImprimer1->click(); },
         [] {
             FntrPrepImpressionAnag* d = FntrPrepImpressionAnag::instance();
             return Options{d, {d->ChampTitreAnag}, d->PushButton1, nullptr};
         }},
    };
    return s;
}

// One case a kind (the parameter is its index in `sortes()`), every question
// answered "Non"; no window before (the program starts once the test's
// documents are written) and none after, and no PDF output or range of pages
// left set.
class ImpressionFenetres : public ::testing::TestWithParam<size_t>, protected testsupport::ReponsesDialogues {
protected:
    ImpressionFenetres() : ReponsesDialogues(1) {}  // "Non" to any question

    void SetUp() override
    {
        ASSERT_TRUE(dossier.isValid());
        testsupport::detruireTout();
        repondreAuxDialogues();
    }
    void TearDown() override
    {
        Printing::setPdfOutput(QString());
        Printing::setPageRange({});
        testsupport::detruireTout();
        Dialogs::setResponder({});
        testsupport::resetSharedState();
    }

    const Sorte& sorte() const { return sortes()[GetParam()]; }

    // The document opened as from the desktop, and its puzzle's window.
    QWidget* ouvrir(const QString& chemin) const
    {
        EXPECT_TRUE(Documents::ouvrirFichierDocument(chemin));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QWidget* w = sorte().fenetre();
        EXPECT_TRUE(w && w->isVisible());
        return w;
    }

    QTemporaryDir dossier;  // the test's own folder
};

// The same, with an example document of the kind written in a folder of its
// own, opened as from the desktop, and its window's print-options dialog on
// the screen.
class ImpressionDocumentOuvert : public ImpressionFenetres {
protected:
    // The document opened, its puzzle's window, and the window's
    // print-options dialog shown.
    Options ouvrirEtPreparer()
    {
        const QString type = QString::fromLatin1(sorte().type);
        exemples::etatDuType(type);
        const QString chemin = QDir(documents.path()).filePath(QStringLiteral("Essai.Kz") + type.right(1));
        EXPECT_TRUE(pannes::ecrire(chemin, exemples::octetsDuType(type)));
        testsupport::demarrerFenetres();
        fenetre = ouvrir(chemin);
        if (!fenetre)
            return {};
        sorte().boutonImprimer(fenetre);
        const Options o = sorte().options();
        EXPECT_TRUE(o.dialogue->isVisible());
        // What opening said (a picture of the example document that is not
        // on this disk) is no part of the printing.
        demandes.clear();
        return o;
    }

    QTemporaryDir documents;  // where the document is
    QWidget* fenetre = nullptr;
};

// The name of a case: its kind's.
inline std::string nomDuCas(const ::testing::TestParamInfo<size_t>& i) { return sortes()[i.param].nom; }

} // namespace impressionfenetres
