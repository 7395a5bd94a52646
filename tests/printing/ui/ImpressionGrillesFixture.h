#pragma once
// Shared set-up of the tests that print the crossword and the mystery word
// from their real windows to PDF files: the printing routines wired as the
// application wires them, every question answered "Non", fixed fonts and
// seed, and no puzzle window or list left over from another test.
#include <QRadioButton>
#include <QColor>
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QTest>
#include <algorithm>
#include <initializer_list>
#include "crossword/OutilsMCr.h"
#include "crossword/ui/FntrPlacementMotCroise.h"
#include "lists/Listes.h"
#include "lists/ui/FntrListes.h"
#include "mystery/MoMyTestSupport.h"
#include "mystery/ui/FntrMotMystere.h"
#include "mystery/ui/FntrPlacementMotMystere.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Printing.h"
#include "printing/ui/ImpressionMotsFixture.h"

class ImpressionGrillesFixture : public ImpressionMotsFixture {
protected:
    void SetUp() override
    {
        ImpressionMotsFixture::SetUp();
        fermerFenetres();
        Services::PoliceGrille = QStringLiteral("DejaVu Sans");
        Services::PoliceTexte = QStringLiteral("DejaVu Sans");
        platform::plainRandom().seed(12);
        Dialogs::setResponder([](const Dialogs::Demande&) {
            Dialogs::Reponses r;
            r.bouton = 1;
            return r;
        });
        ImpressionRappels::definirImpressionMotsCroises(
            [] { FntrPlacementMotCroise::instance()->ImprimerPageMCr(); });
        ImpressionRappels::definirImpressionMotMystere(
            [] { FntrPlacementMotMystere::instance()->ImprimerPageMoMy(); });
        ImpressionRappels::definirPremieresLettresMotMystere([] {
            return FntrPlacementMotMystere::exists() && FntrPlacementMotMystere::instance()->BtnPremLettre->isChecked();
        });
    }
    void TearDown() override
    {
        fermerFenetres();
        Dialogs::setResponder({});
        Printing::setPdfOutput(QString());
        ImpressionMotsFixture::TearDown();
    }
    static void fermerFenetres()
    {
        Services::NePasQuitter = false;
        Services::BoutonFermeturePresse = false;
        Services::Dirty = false;
        if (FntrPlacementMotCroise::exists())
            FntrPlacementMotCroise::instance()->close();
        if (FntrPlacementMotMystere::exists())
            FntrPlacementMotMystere::instance()->close();
        if (FntrListes::exists())
            FntrListes::instance()->close();
        Listes::fermer();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The next print goes to this file of the test output folder, removed
    // beforehand.
    static QString pdfVide(const QString& nom)
    {
        const QString pdf = testsupport::outputPath(nom);
        QFile::remove(pdf);
        Printing::setPdfOutput(pdf);
        return pdf;
    }
    // A crossword of 40 French words placed in its window.
    static FntrPlacementMotCroise* grilleMotsCroises()
    {
        testmcr::remplirTable(testmcr::motsFrancais(40, 31));
        FntrPlacementMotCroise* w = FntrPlacementMotCroise::instance();
        w->BtnPlacerMCr_Action();
        return w;
    }
    // A mystery-word grid for "jardin", defined and placed through its window
    // and the definition dialog.
    static FntrPlacementMotMystere* grilleMotMystere()
    {
        momytest::remplirTable(momytest::motsCourants());
        FntrPlacementMotMystere* w = FntrPlacementMotMystere::instance();
        QTest::mouseClick(w->BtnDefMotMystere, Qt::LeftButton);
        FntrMotMystere* def = FntrMotMystere::instance();
        def->ChampMotMystere->setText(QStringLiteral("jardin"));
        QTest::mouseClick(def->BtnValiderMotMystere, Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return w;
    }
    // The pixels of these colours on the first page of the PDF, whose picture
    // is kept in the test output folder under `nom`.
    static int pixelsDesCouleurs(const QString& pdf, const QString& nom, std::initializer_list<QColor> couleurs)
    {
        const QString prefixe = testsupport::imagesDuPdf(pdf, nom, {QStringLiteral("-singlefile")});
        const QImage page(prefixe + QStringLiteral(".png"));
        EXPECT_FALSE(page.isNull());
        int n = 0;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x)
                n += std::find(couleurs.begin(), couleurs.end(), QColor(page.pixel(x, y))) != couleurs.end();
        return n;
    }
};
