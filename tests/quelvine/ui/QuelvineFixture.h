/*
 * Drives the real Quelvine placement window in tests, with every dialog answered from two fields
 * of the fixture instead of by a user. The windows and the Services data are global, so they are
 * cleared both before and after a test. A test first fills the word table with mots(), then either
 * places words through fenetre() or writes a ready grid with grilleRemplie(), which reads the
 * table's first three rows.
 */
#pragma once
#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include "app/Services.h"
#include "entry/LigneMots.h"
#include "platform/Random.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Printing.h"
#include "quelvine/DessinServices.h"
#include "quelvine/ui/FntrDebug.h"
#include "quelvine/ui/FntrMotACacher.h"
#include "quelvine/ui/FntrMotForce.h"
#include "quelvine/ui/FntrPlacementQuelvine.h"
#include "printing/ui/FntrPrepImpression.h"
#include "app/Textes.h"
#include "lists/Listes.h"
#include "quelvine/ui/NavigationQuelvine.h"
#include "platform/ui/Clipboard.h"
#include <QRegularExpression>
#include <QToolButton>
#include "support/EtatFenetres.h"
#include "support/TestSupport.h"

// Shared state reset, a word table, a responder that records what the
// dialogs ask, and a fresh Quelvine window at each test.
class QuelvineFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        fermerTout();
        testsupport::etatDeDepart();
        reponseQuestion = 1;  // "Non"
        cheminOuvrir.clear();
        // The lambda holds this, so TearDown must replace it before the fixture is destroyed. It
        // reads both fields at each call, so a test may change the answer between two dialogs.
        Dialogs::setResponder([this](const Dialogs::Demande& d) {
            demandes.push_back(d);
            Dialogs::Reponses r;
            r.bouton = reponseQuestion;
            r.chemin = cheminOuvrir;
            return r;
        });
        Printing::setPdfOutput(QString());
    }
    void TearDown() override
    {
        // Closed while the responder is still set, so that a question raised by closing gets an
        // answer.
        fermerTout();
        Dialogs::setResponder({});
        Printing::setPdfOutput(QString());
        Services::ListeMots().deleteAllRows();
    }
    // The list preparation that ends a placement.
    static void preparerListes()
    {
        Services::FenetreParent = Services::NomFenetre1();
        NavigationQuelvine::preparerListes();
    }
    static void fermerTout()
    {
        Listes::fermer();
        Services::NePasQuitter = false;
        if (FntrMotForce::exists())
            delete FntrMotForce::instance();
        if (FntrMotACacher::exists())
            delete FntrMotACacher::instance();
        if (FntrPlacementQuelvine::exists()) {
            Services::BoutonFermeturePresse = false;
            FntrPlacementQuelvine::instance()->close();
        }
        // processEvents() alone does not run deferred deletions outside an event loop; they are
        // sent here so that exists() does not find a dying window in the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    void mots(const QStringList& liste)
    {
        // A fixed seed makes the random parts of the rows the same at each run.
        Random rnd(7);
        for (const QString& m : liste)
            Services::ListeMots().addRow(Services::ConstruireLigneMots(m, QStringLiteral("déf. ") + m, rnd));
    }
    FntrPlacementQuelvine* fenetre() { return FntrPlacementQuelvine::instance(); }
    QStringList messages() const
    {
        QStringList out;
        for (const auto& d : demandes)
            out << d.texte;
        return out;
    }
    // A finished-looking grid: letters everywhere, a few words recorded.
    void grilleRemplie(int w, int h)
    {
        using namespace Services;
        NbCasesHoriz = w;
        NbCasesVert = h;
        DessinServices::InitialiserTableau();
        const QString lettres = QStringLiteral("QUELVINEPORTECHATARBRE");
        int k = 0;
        // k runs on from row to row: at width 8, row 1 is QUELVINE, row 2 PORTECHA, row 3
        // TARBREQU.
        for (int r = 1; r <= h; ++r)
            for (int c = 1; c <= w; ++c)
                ContenuCase(c, r) = lettres.at(k++ % lettres.size()).unicode();
        NbMotsRetenus = 3;
        // Start column and row, then end column and row: one word across, one down, one on a
        // rising diagonal read backwards. They reach column 6 and row 6, so the grid must be at
        // least 6 x 6.
        const int coord[3][4] = {{1, 1, 5, 1}, {2, 2, 2, 6}, {6, 6, 3, 3}};
        for (int n = 1; n <= 3; ++n) {
            for (int j = 0; j < 4; ++j)
                CoordMot(n, j) = coord[n - 1][j];
            // Words count from 1, table rows from 0.
            MotRetenuIndex(n) = n - 1;
            MotRetenu(n) = ListeMots().cell(n - 1, 0);
        }
        Quelvine = QStringLiteral("été");
        QuelvineMaj = QStringLiteral("ETE");
        for (int a = 1; a <= 3; ++a) {
            // Columns 3 to 5 of the bottom row.
            CoordQuelvine(a, 0) = a + 2;
            CoordQuelvine(a, 1) = h;
        }
    }
    std::vector<Dialogs::Demande> demandes;
    int reponseQuestion = 1;
    QString cheminOuvrir;
};
