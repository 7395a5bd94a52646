// Printing the puzzles of documents opened one after the other, through the
// real windows: each puzzle window's print button, its print-options dialog
// (built once per run and shown again for the next document) and the printer
// dialog that the dialog's "Imprimer" opens.
#include <gtest/gtest.h>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <functional>
#include "anagrams/ui/FntrAnagrammes.h"
#include "app/Services.h"
#include "crossword/ui/FntrPlacementMotCroise.h"
#include "documents/ui/ChargementDocument.h"
#include "entry/ui/FntrEntreeMots.h"
#include "mystery/ui/FntrPlacementMotMystere.h"
#include "platform/ui/Printing.h"
#include "printing/ui/FntrPrepImpression.h"
#include "printing/ui/FntrPrepImpressionAnag.h"
#include "printing/ui/FntrPrepImpressionMCr.h"
#include "printing/ui/FntrPrepImpressionMoMy.h"
#include "quelvine/ui/FntrPlacementQuelvine.h"
#include "support/DialoguesReels.h"
#include "support/EtatFenetres.h"
#include "support/ExemplesDocuments.h"
#include "support/ReponsesDialogues.h"
#include "support/TestSupport.h"

using namespace Services;

namespace {

// The print-options dialog of a window, as its print button shows it.
struct Options {
    QWidget* dialogue = nullptr;
    QList<QLineEdit*> champs;  // the texts the dialog prints, in the order of `textes`
    QPushButton* imprimer = nullptr;
};

// One kind of puzzle: its document kind, the texts a document of that kind
// prints (set in the shared state before the document is written; `nom` is
// the document's name), and its window once the document is open.
struct CasImpression {
    const char* nom;
    const char* type;
    std::function<QStringList(const QString& nom)> textes;
    std::function<QWidget*()> fenetre;
    std::function<void(QWidget*)> boutonImprimer;
    std::function<Options()> options;
};

QStringList textesQuelvine(const QString& nom)
{
    TitreQuvi = nom + QStringLiteral(" titre");
    AnnonceQuVi = nom + QStringLiteral(" :");
    return {TitreQuvi, AnnonceQuVi};
}

QStringList textesMotsCroises(const QString& nom)
{
    TitreMoCr = nom + QStringLiteral(" titre");
    TitreColMcrH = nom + QStringLiteral(" horizontal");
    TitreColMcrV = nom + QStringLiteral(" vertical");
    return {TitreMoCr, TitreColMcrH, TitreColMcrV};
}

QStringList textesMotMystere(const QString& nom)
{
    TitreMoMy = nom + QStringLiteral(" titre");
    return {TitreMoMy};
}

// The anagram title is no part of a word list: it starts from the
// document's name.
QStringList textesAnagrammes(const QString& nom) { return {nom}; }

const std::vector<CasImpression>& cas()
{
    static const std::vector<CasImpression> c = {
        {"Quelvine", "Type2", textesQuelvine, [] { return static_cast<QWidget*>(FntrPlacementQuelvine::instance()); },
         [](QWidget* w) { static_cast<FntrPlacementQuelvine*>(w)->BtnImprimer->click(); },
         [] {
             FntrPrepImpression* d = FntrPrepImpression::instance();
             return Options{d, {d->ChampTitreQuVi, d->ChampAnnonceQuvi}, d->PushButton1};
         }},
        {"MotsCroises", "Type3", textesMotsCroises,
         [] { return static_cast<QWidget*>(FntrPlacementMotCroise::instance()); },
         [](QWidget* w) { static_cast<FntrPlacementMotCroise*>(w)->BtnImprimer->click(); },
         [] {
             FntrPrepImpressionMCr* d = FntrPrepImpressionMCr::instance();
             return Options{d, {d->ChampTitreMoCr, d->EditField1, d->EditField2}, d->PushButton1};
         }},
        {"MotMystere", "Type4", textesMotMystere,
         [] { return static_cast<QWidget*>(FntrPlacementMotMystere::instance()); },
         [](QWidget* w) { static_cast<FntrPlacementMotMystere*>(w)->BtnImprimer->click(); },
         [] {
             FntrPrepImpressionMoMy* d = FntrPrepImpressionMoMy::instance();
             return Options{d, {d->ChampTitreMoMy}, d->PushButton1};
         }},
        {"Anagrammes", "Type1", textesAnagrammes,
         [] {
             // From the word-entry window that the list opens in.
             FntrEntreeMots::instance()->BtnAnagrammes->click();
             return FntrAnagrammes::exists() ? static_cast<QWidget*>(FntrAnagrammes::instance()) : nullptr;
         },
         [](QWidget* w) { static_cast<FntrAnagrammes*>(w)->BtnImprimer1->click(); },
         [] {
             FntrPrepImpressionAnag* d = FntrPrepImpressionAnag::instance();
             return Options{d, {d->ChampTitreAnag}, d->PushButton1};
         }},
    };
    return c;
}

class ImpressionDocuments : public ::testing::TestWithParam<size_t>, protected testsupport::ReponsesDialogues {
protected:
    ImpressionDocuments() : ReponsesDialogues(1) {}  // "Non" to any question

    void SetUp() override
    {
        ASSERT_TRUE(dossier.isValid());
        // The program starts once the documents are written.
        testsupport::detruireTout();
        repondreAuxDialogues();
    }
    void TearDown() override
    {
        Printing::setPdfOutput(QString());
        testsupport::detruireTout();
        Dialogs::setResponder({});
        testsupport::resetSharedState();
    }

    // A document of the case's kind named `nom`, holding its texts.
    QString document(const CasImpression& k, const QString& nom, QStringList* textes)
    {
        const QString type = QString::fromLatin1(k.type);
        exemples::etatDuType(type);
        *textes = k.textes(nom);
        const QString chemin = QDir(dossier.path()).filePath(nom + QStringLiteral(".Kz") + type.right(1));
        QFile f(chemin);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(exemples::octetsDuType(type));
        return chemin;
    }

    // The document opened as from the desktop, and its puzzle's window.
    static QWidget* ouvrir(const CasImpression& k, const QString& chemin)
    {
        EXPECT_TRUE(Documents::ouvrirFichierDocument(chemin));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QWidget* w = k.fenetre();
        EXPECT_TRUE(w && w->isVisible());
        return w;
    }

    QTemporaryDir dossier;
};

// Two documents one after the other: the print-options dialog shows the
// texts of the document open now, and its "Imprimer" prints them, not those
// of the document printed before.
TEST_P(ImpressionDocuments, TheOptionsDialogShowsAndPrintsTheTextsOfTheOpenDocument)
{
    const CasImpression& k = cas()[GetParam()];
    QStringList premiers, seconds;
    const QString a = document(k, QStringLiteral("Premier"), &premiers);
    const QString b = document(k, QStringLiteral("Second"), &seconds);
    testsupport::demarrerFenetres();

    int n = 0;
    for (const auto& [chemin, textes] : {std::pair{a, premiers}, std::pair{b, seconds}}) {
        SCOPED_TRACE(chemin.toStdString());
        QWidget* w = ouvrir(k, chemin);
        ASSERT_TRUE(w);
        k.boutonImprimer(w);
        const Options o = k.options();
        ASSERT_TRUE(o.dialogue->isVisible());
        ASSERT_EQ(o.champs.size(), textes.size());
        for (int i = 0; i < textes.size(); ++i)
            EXPECT_EQ(o.champs[i]->text().toStdString(), textes[i].toStdString());
        const QString pdf = testsupport::outputPath(
            QStringLiteral("documents-successifs-%1-%2.pdf").arg(QString::fromLatin1(k.nom)).arg(++n));
        QFile::remove(pdf);
        Printing::setPdfOutput(pdf);
        o.imprimer->click();
        EXPECT_FALSE(o.dialogue->isVisible());
        ASSERT_TRUE(QFile::exists(pdf));
        const QString texte = testsupport::texteDuPdf(pdf);
        EXPECT_TRUE(texte.contains(textes.first())) << texte.left(300).toStdString();
        if (n == 2) {
            EXPECT_FALSE(texte.contains(QStringLiteral("Premier"))) << texte.left(300).toStdString();
        }
    }
}

// The printer dialog opens over the puzzle window, whose options dialog has
// just hidden itself: without that window as its parent, it could open
// behind it.
TEST_P(ImpressionDocuments, ThePrinterDialogBelongsToThePuzzleWindow)
{
    const CasImpression& k = cas()[GetParam()];
    QStringList textes;
    const QString chemin = document(k, QStringLiteral("Premier"), &textes);
    testsupport::demarrerFenetres();
    QWidget* w = ouvrir(k, chemin);
    ASSERT_TRUE(w);
    k.boutonImprimer(w);
    const Options o = k.options();
    ASSERT_TRUE(o.dialogue->isVisible());
    // No PDF output: the real printer dialog shows, and is cancelled.
    Printing::setPdfOutput(QString());
    QWidget* parent = nullptr;
    const bool montre = testsupport::pendantDialogue<QPrintDialog>(
        [&o] { o.imprimer->click(); }, [&parent](QPrintDialog* d) { parent = d->parentWidget(); });
    EXPECT_TRUE(montre);
    EXPECT_EQ(parent, w);
    EXPECT_FALSE(o.dialogue->isVisible());
}

INSTANTIATE_TEST_SUITE_P(QuatreSortes, ImpressionDocuments, ::testing::Range<size_t>(0, 4),
                         [](const ::testing::TestParamInfo<size_t>& i) { return std::string(cas()[i.param].nom); });

} // namespace
