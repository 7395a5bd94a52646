// The print-options dialogs keep their word: "Annuler" gives every text
// field back what it showed, so that the next "Imprimer" prints the texts as
// they were; and a range of pages past the last page prints nothing and says
// so in French.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include "app/Services.h"
#include "documents/ui/ChargementDocument.h"
#include "platform/ui/Printing.h"
#include "printing/ui/ImpressionFenetres.h"
#include "printing/ui/ImpressionRappels.h"
#include "support/ExemplesDocuments.h"
#include "support/PannesEcriture.h"
#include "support/TestSupport.h"

namespace {

using namespace impressionfenetres;

class DialoguesTenus : public ImpressionDocumentOuvert {
protected:
    static QPushButton* annuler(const Options& o)
    {
        for (QPushButton* b : o.dialogue->findChildren<QPushButton*>())
            if (b->text() == QStringLiteral("Annuler"))
                return b;
        return nullptr;
    }
};

// Every field edited, then "Annuler": the fields show their texts again,
// at once and at the next showing, and the next "Imprimer" prints those.
TEST_P(DialoguesTenus, CancelGivesTheTextFieldsBackAndTheNextPrintPrintsThem)
{
    const Options o = ouvrirEtPreparer();
    ASSERT_TRUE(o.dialogue && !o.champs.isEmpty());
    QPushButton* bouton = annuler(o);
    ASSERT_TRUE(bouton);
    QStringList avant;
    for (QLineEdit* c : o.champs)
        avant << c->text();
    for (int i = 0; i < o.champs.size(); ++i)
        o.champs[i]->setText(QStringLiteral("Texte annulé %1").arg(i));
    bouton->click();
    EXPECT_FALSE(o.dialogue->isVisible());
    for (int i = 0; i < o.champs.size(); ++i)
        EXPECT_EQ(o.champs[i]->text(), avant[i]) << i;

    sorte().boutonImprimer(fenetre);
    ASSERT_TRUE(o.dialogue->isVisible());
    for (int i = 0; i < o.champs.size(); ++i)
        EXPECT_EQ(o.champs[i]->text(), avant[i]) << i;
    const QString pdf = testsupport::outputPath(QStringLiteral("annuler-%1.pdf").arg(QString::fromLatin1(sorte().nom)));
    QFile::remove(pdf);
    Printing::setPdfOutput(pdf);
    o.imprimer->click();
    const QString texte = testsupport::texteDuPdf(pdf);
    EXPECT_FALSE(texte.contains(QStringLiteral("annulé"))) << texte.left(400).toStdString();
    // The title as it was, its first words at least (a long one is cut).
    EXPECT_TRUE(texte.simplified().contains(avant[0].simplified().left(8))) << avant[0].toStdString();
}

// A range of pages past the last page: nothing is printed, no file is
// written, and the window says that the range holds no page.
TEST_P(DialoguesTenus, ARangePastTheLastPageSaysItHoldsNoPage)
{
    const Options o = ouvrirEtPreparer();
    ASSERT_TRUE(o.imprimer);
    const QString pdf = testsupport::outputPath(QStringLiteral("plage-vide-%1.pdf").arg(QString::fromLatin1(sorte().nom)));
    QFile::remove(pdf);
    QPageRanges plage;
    plage.addRange(50, 60);
    Printing::setPageRange(plage);
    Printing::setPdfOutput(pdf);
    o.imprimer->click();
    EXPECT_FALSE(QFile::exists(pdf));
    ASSERT_EQ(messages().size(), 1) << messages().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(messages().first().startsWith(QStringLiteral("Rien n'a été imprimé : vous avez choisi les pages de 50 à 60")))
        << messages().first().toStdString();

    // A range that holds a page prints it and says nothing.
    demandes.clear();
    QPageRanges premiere;
    premiere.addRange(1, 1);
    Printing::setPageRange(premiere);
    sorte().boutonImprimer(fenetre);
    o.imprimer->click();
    EXPECT_EQ(testsupport::pagesDuPdf(pdf), 1);
    EXPECT_TRUE(messages().isEmpty()) << messages().join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(QuatreSortes, DialoguesTenus, ::testing::Range<size_t>(0, 4), nomDuCas);

// The message names the range chosen and the pages the print holds.
TEST(MessagePlageSansPage, NamesTheRangeAndThePages)
{
    struct Cas {
        int de, a, pages;
        const char* attendu;
    };
    const Cas cas[] = {
        {5, 6, 4, "Rien n'a été imprimé : vous avez choisi les pages de 5 à 6, mais l'impression ne compte que 4 pages."},
        {3, 3, 2, "Rien n'a été imprimé : vous avez choisi la page 3, mais l'impression ne compte que 2 pages."},
        {2, 9, 1, "Rien n'a été imprimé : vous avez choisi les pages de 2 à 9, mais l'impression ne compte qu'une page."},
    };
    for (const Cas& c : cas) {
        QPageRanges p;
        p.addRange(c.de, c.a);
        EXPECT_EQ(ImpressionRappels::MessagePlageSansPage(p, c.pages), QString::fromUtf8(c.attendu));
    }
}

} // namespace
