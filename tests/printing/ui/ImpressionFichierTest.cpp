// Printing to a file through the real windows: each puzzle window's print
// button, its print-options dialog and its "Imprimer". Printing to a file is
// a write like the others (the earlier file stays as it was, no file is left
// half-written, a French message names the cause, a file-size limit never
// ends the program), and only the pages chosen in the printer dialog print.
#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <csignal>
#include <functional>
#include <sys/resource.h>
#include "app/Services.h"
#include "documents/ui/ChargementDocument.h"
#include "platform/ui/Printing.h"
#include "printing/ui/ImpressionFenetres.h"
#include "support/DialoguesReels.h"
#include "support/EtatFenetres.h"
#include "support/ExemplesDocuments.h"
#include "support/PannesEcriture.h"
#include "support/TestSupport.h"

namespace {

using namespace impressionfenetres;

QString empreinte(const QByteArray& octets)
{
    return QString::fromLatin1(QCryptographicHash::hash(octets, QCryptographicHash::Sha1).toHex());
}

// The PDF files go to `dossier`.
class ImpressionFichier : public ImpressionDocumentOuvert {
protected:
    // "Imprimer" of the options dialog, printing to that file.
    void imprimer(const Options& o, const QString& pdf)
    {
        Printing::setPdfOutput(pdf);
        o.imprimer->click();
    }
};

// What a print to a file left, as a child process reports it: the messages
// shown, the fingerprint of the file, and the names in its folder.
QStringList constat(const QStringList& messages, const QString& pdf)
{
    return {messages.join(QLatin1Char('\n')), empreinte(pannes::lire(pdf)),
            pannes::contenuDossier(QFileInfo(pdf).absolutePath()).join(QLatin1Char('/'))};
}

} // namespace

// A file-size limit and a full disk while a puzzle prints over an earlier
// PDF: the earlier PDF stays byte for byte, nothing else appears beside it,
// the window says why in French, and the program goes on (the file-size
// limit's signal, left to its default here, does not end it).
TEST_P(ImpressionFichier, FailedPrintToAFileKeepsTheEarlierFileAndSaysWhy)
{
    const Options o = ouvrirEtPreparer();
    ASSERT_TRUE(o.imprimer);
    const QString d = dossier.path();
    const QString pdf = QDir(d).filePath(QStringLiteral("Ancien.pdf"));
    imprimer(o, pdf);
    ASSERT_TRUE(messages().isEmpty()) << messages().join(QLatin1Char('\n')).toStdString();
    const QByteArray ancien = pannes::lire(pdf);
    ASSERT_GE(testsupport::pagesDuPdf(pdf), 1);
    const QStringList avant = pannes::contenuDossier(d);

    // The same puzzle under another title: written, the file would change.
    sorte().boutonImprimer(fenetre);
    o.titre()->setText(QStringLiteral("Un autre titre"));
    const struct {
        const char* nom;
        std::function<QString()> panne;
        const char* cause;
    } cas[] = {
        {"file-size limit",
         [] {
             struct sigaction parDefaut {};
             parDefaut.sa_handler = SIG_DFL;
             sigemptyset(&parDefaut.sa_mask);
             ::sigaction(SIGXFSZ, &parDefaut, nullptr);
             struct rlimit limite {};
             ::getrlimit(RLIMIT_FSIZE, &limite);
             limite.rlim_cur = 4096;
             return ::setrlimit(RLIMIT_FSIZE, &limite) == 0 ? QString() : QStringLiteral("setrlimit");
         },
         "le fichier est trop grand"},
        {"full disk", [] { return pannes::refuserCommeDisquePlein(); }, "le disque est plein"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        demandes.clear();
        const pannes::Rapport r = pannes::dansUnEnfant(c.panne, [&] {
            imprimer(o, pdf);
            return constat(messages(), pdf);
        });
        ASSERT_TRUE(r.termine) << "the program did not survive: " << r.probleme.toStdString();
        EXPECT_EQ(r.valeurs.value(0).toStdString(),
                  QStringLiteral("Le fichier « Ancien.pdf » n'a pas pu être écrit : %1.")
                      .arg(QString::fromUtf8(c.cause))
                      .toStdString());
        EXPECT_EQ(r.valeurs.value(1), empreinte(ancien)) << "the earlier PDF changed";
        EXPECT_EQ(r.valeurs.value(2), avant.join(QLatin1Char('/'))) << "a file was left beside the PDF";
        EXPECT_EQ(pannes::lire(pdf), ancien);
    }

    // A real full disk (a small disk of its own), where the system lets a
    // child process mount one: the pages are made whole, the disk refuses them.
    const pannes::Rapport r = pannes::dansUnEnfant(
        [&] {
            if (QString erreur = pannes::monterPetitDisque(d, 1024); !erreur.isEmpty())
                return erreur;
            if (!pannes::ecrire(pdf, ancien))
                return QStringLiteral("earlier file");
            return pannes::remplirDisque(QDir(d).filePath(QStringLiteral("remplissage"))) ? QString()
                                                                                           : QStringLiteral("filling");
        },
        [&] {
            imprimer(o, pdf);
            return constat(messages(), pdf);
        });
    if (r.termine) {
        EXPECT_EQ(r.valeurs.value(0), QStringLiteral("Le fichier « Ancien.pdf » n'a pas pu être écrit : le disque est plein."));
        EXPECT_EQ(r.valeurs.value(1), empreinte(ancien));
        EXPECT_EQ(r.valeurs.value(2), QStringLiteral("Ancien.pdf/remplissage"));
    }
}

// The folder of the file gone, or a folder where the file was: nothing is
// made, the window says why.
TEST_P(ImpressionFichier, PrintToAFileWhoseFolderIsGoneOrWhoseNameIsAFolder)
{
    const Options o = ouvrirEtPreparer();
    ASSERT_TRUE(o.imprimer);
    const QString d = dossier.path();
    const QString absent = QDir(d).filePath(QStringLiteral("absent/Grille.pdf"));
    imprimer(o, absent);
    EXPECT_EQ(messages(), QStringList{QStringLiteral("Le fichier « Grille.pdf » n'a pas pu être écrit : le dossier n'existe pas.")});
    EXPECT_TRUE(pannes::contenuDossier(d).isEmpty());

    const QString sousDossier = QDir(d).filePath(QStringLiteral("Grille.pdf"));
    ASSERT_TRUE(QDir().mkdir(sousDossier));
    demandes.clear();
    sorte().boutonImprimer(fenetre);
    imprimer(o, sousDossier);
    EXPECT_EQ(messages(), QStringList{QStringLiteral("Le fichier « Grille.pdf » n'a pas pu être écrit : un dossier porte ce nom.")});
    EXPECT_TRUE(QFileInfo(sousDossier).isDir());
    EXPECT_TRUE(pannes::contenuDossier(sousDossier).isEmpty());
    EXPECT_EQ(pannes::contenuDossier(d), QStringList{QStringLiteral("Grille.pdf")});
}

// The printer dialog offers the range of pages, which is printed as chosen;
// it offers no selection and no current page, which mean nothing here.
TEST_P(ImpressionFichier, ThePrinterDialogOffersTheRangeOfPages)
{
    const Options o = ouvrirEtPreparer();
    ASSERT_TRUE(o.imprimer);
    Printing::setPdfOutput(QString());
    bool plage = false, selection = true, pageCourante = true;
    const bool montre = testsupport::pendantDialogue<QPrintDialog>([&o] { o.imprimer->click(); }, [&](QPrintDialog* d) {
        plage = d->testOption(QAbstractPrintDialog::PrintPageRange);
        selection = d->testOption(QAbstractPrintDialog::PrintSelection);
        pageCourante = d->testOption(QAbstractPrintDialog::PrintCurrentPage);
    });
    EXPECT_TRUE(montre);
    EXPECT_TRUE(plage);
    EXPECT_FALSE(selection);
    EXPECT_FALSE(pageCourante);
}

// Printing to a file from the printer dialog proposes the document's folder
// and name, as "Enregistrer sous" does, never the home folder.
TEST_P(ImpressionFichier, ThePrinterDialogProposesTheDocumentsFolderAndName)
{
    const Options o = ouvrirEtPreparer();
    ASSERT_TRUE(o.imprimer);
    Printing::setPdfOutput(QString());
    QString propose;
    const bool montre = testsupport::pendantDialogue<QPrintDialog>([&o] { o.imprimer->click(); }, [&](QPrintDialog* d) {
        auto* imprimantes = d->findChild<QComboBox*>(QStringLiteral("printers"));
        auto* nomFichier = d->findChild<QLineEdit*>(QStringLiteral("filename"));
        if (!imprimantes || !nomFichier)
            return;
        // The name stays once printing to a file is chosen.
        imprimantes->setCurrentIndex(imprimantes->count() - 1);
        propose = nomFichier->text();
    });
    ASSERT_TRUE(montre);
    EXPECT_EQ(QFileInfo(propose).absolutePath(), QFileInfo(documents.path()).absoluteFilePath());
    EXPECT_EQ(QFileInfo(propose).fileName(), QStringLiteral("Essai.pdf"));
}

INSTANTIATE_TEST_SUITE_P(QuatreSortes, ImpressionFichier, ::testing::Range<size_t>(0, 4), nomDuCas);

namespace {

class PagesChoisies : public ImpressionFichier {};

// The text of one page of a PDF file.
QString textePage(const QString& pdf, int page)
{
    return testsupport::texteDuPdf(pdf, {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                         QString::number(page)});
}

} // namespace

// A puzzle printed with its answer page: each page chosen alone ("de 2 à 2"
// is the answer page) prints alone, as it prints among all the pages.
TEST_P(PagesChoisies, OnlyTheChosenPagesPrint)
{
    const Options o = ouvrirEtPreparer();
    ASSERT_TRUE(o.imprimer && o.reponses);
    const QString nom = QString::fromLatin1(sorte().nom);
    o.reponses->setChecked(true);
    const QString toutes = testsupport::outputPath(QStringLiteral("pages-toutes-%1.pdf").arg(nom));
    QFile::remove(toutes);
    imprimer(o, toutes);
    const int nombre = testsupport::pagesDuPdf(toutes);
    ASSERT_GE(nombre, 2);
    EXPECT_NE(textePage(toutes, 1), textePage(toutes, 2));

    for (int page = 1; page <= nombre; ++page) {
        SCOPED_TRACE(page);
        QPageRanges choisies;
        choisies.addRange(page, page);
        Printing::setPageRange(choisies);
        const QString pdf = testsupport::outputPath(QStringLiteral("pages-%1-%2.pdf").arg(nom).arg(page));
        QFile::remove(pdf);
        sorte().boutonImprimer(fenetre);
        o.reponses->setChecked(true);
        imprimer(o, pdf);
        EXPECT_EQ(testsupport::pagesDuPdf(pdf), 1);
        EXPECT_EQ(textePage(pdf, 1), textePage(toutes, page));
        testsupport::imagesDuPdf(pdf, QStringLiteral("pages-%1-%2").arg(nom).arg(page));
    }
    EXPECT_TRUE(messages().isEmpty()) << messages().join(QLatin1Char('\n')).toStdString();
}

// The range as the printer dialog's "Pages de 2 à 2" gives it, printing to a
// file from the dialog itself: the answer page alone.
TEST_P(PagesChoisies, TheRangeChosenInThePrinterDialogPrints)
{
    const Options o = ouvrirEtPreparer();
    ASSERT_TRUE(o.imprimer && o.reponses);
    const QString nom = QString::fromLatin1(sorte().nom);
    o.reponses->setChecked(true);
    const QString toutes = testsupport::outputPath(QStringLiteral("dialogue-toutes-%1.pdf").arg(nom));
    QFile::remove(toutes);
    imprimer(o, toutes);
    ASSERT_GE(testsupport::pagesDuPdf(toutes), 2);

    const QString pdf = testsupport::outputPath(QStringLiteral("dialogue-page-2-%1.pdf").arg(nom));
    QFile::remove(pdf);
    sorte().boutonImprimer(fenetre);
    o.reponses->setChecked(true);
    Printing::setPdfOutput(QString());
    bool rempli = false;
    const bool montre = testsupport::pendantDialogue<QPrintDialog>([&o] { o.imprimer->click(); }, [&](QPrintDialog* d) {
        // Printing to a file (the last printer of the list), pages 2 to 2.
        auto* imprimantes = d->findChild<QComboBox*>(QStringLiteral("printers"));
        auto* nomFichier = d->findChild<QLineEdit*>(QStringLiteral("filename"));
        auto* radioPlage = d->findChild<QRadioButton*>(QStringLiteral("printRange"));
        auto* de = d->findChild<QSpinBox*>(QStringLiteral("from"));
        auto* a = d->findChild<QSpinBox*>(QStringLiteral("to"));
        auto* boutons = d->findChild<QDialogButtonBox*>();
        if (!imprimantes || !nomFichier || !radioPlage || !de || !a || !boutons)
            return;
        imprimantes->setCurrentIndex(imprimantes->count() - 1);
        nomFichier->setText(pdf);
        if (!radioPlage->isEnabled())
            return;
        radioPlage->setChecked(true);
        a->setValue(2);
        de->setValue(2);
        rempli = true;
        boutons->button(QDialogButtonBox::Ok)->click();
    });
    ASSERT_TRUE(montre);
    ASSERT_TRUE(rempli) << "the printer dialog offers no range of pages to print to a file";
    EXPECT_EQ(testsupport::pagesDuPdf(pdf), 1);
    EXPECT_EQ(textePage(pdf, 1), textePage(toutes, 2));
    testsupport::imagesDuPdf(pdf, QStringLiteral("dialogue-page-2-%1").arg(nom));
    EXPECT_TRUE(messages().isEmpty()) << messages().join(QLatin1Char('\n')).toStdString();
}

// The two puzzles whose dialog has "Imprimer aussi la réponse".
INSTANTIATE_TEST_SUITE_P(AvecReponses, PagesChoisies, ::testing::Values(size_t(0), size_t(1)), nomDuCas);
