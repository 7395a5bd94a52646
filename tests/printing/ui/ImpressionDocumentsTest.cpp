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
#include <functional>
#include "app/Services.h"
#include "documents/ui/ChargementDocument.h"
#include "platform/ui/Printing.h"
#include "printing/ui/ImpressionFenetres.h"
#include "support/DialoguesReels.h"
#include "support/EtatFenetres.h"
#include "support/ExemplesDocuments.h"
#include "support/TestSupport.h"

using namespace Services;

namespace {

using namespace impressionfenetres;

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

// The texts of each kind (in the order of `sortes()`): set in the shared state
// before the document is written (`nom` is the document's name), in the
// order of the options dialog's fields.
QStringList textesDuDocument(size_t sorte, const QString& nom)
{
    static const std::function<QStringList(const QString&)> parSorte[] = {textesQuelvine, textesMotsCroises,
                                                                          textesMotMystere, textesAnagrammes};
    return parSorte[sorte](nom);
}

// The documents are written in `dossier`.
class ImpressionDocuments : public ImpressionFenetres {
protected:
    // A document of the case's kind named `nom`, holding its texts.
    QString document(const QString& nom, QStringList* textesImprimes)
    {
        const QString type = QString::fromLatin1(sorte().type);
        exemples::etatDuType(type);
        *textesImprimes = textesDuDocument(GetParam(), nom);
        const QString chemin = QDir(dossier.path()).filePath(nom + QStringLiteral(".Kz") + type.right(1));
        QFile f(chemin);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(exemples::octetsDuType(type));
        return chemin;
    }
};

// Two documents one after the other: the print-options dialog shows the
// texts of the document open now, and its "Imprimer" prints them, not those
// of the document printed before.
TEST_P(ImpressionDocuments, TheOptionsDialogShowsAndPrintsTheTextsOfTheOpenDocument)
{
    const Sorte& k = sorte();
    QStringList premiers, seconds;
    const QString a = document(QStringLiteral("Premier"), &premiers);
    const QString b = document(QStringLiteral("Second"), &seconds);
    testsupport::demarrerFenetres();

    int n = 0;
    for (const auto& [chemin, textes] : {std::pair{a, premiers}, std::pair{b, seconds}}) {
        SCOPED_TRACE(chemin.toStdString());
        QWidget* w = ouvrir(chemin);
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
    const Sorte& k = sorte();
    QStringList textesImprimes;
    const QString chemin = document(QStringLiteral("Premier"), &textesImprimes);
    testsupport::demarrerFenetres();
    QWidget* w = ouvrir(chemin);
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

INSTANTIATE_TEST_SUITE_P(QuatreSortes, ImpressionDocuments, ::testing::Range<size_t>(0, 4), nomDuCas);

} // namespace
