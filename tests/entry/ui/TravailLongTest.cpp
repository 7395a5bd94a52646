// A long command that cannot end: its work runs out of memory (std::bad_alloc
// on a huge text) or is asked to stop in the middle of the cleaning of
// « Extraire ». The program goes on, a French message says what happened,
// and the text and the table stay as they were.
#include <gtest/gtest.h>
#include <QApplication>
#include <QProgressDialog>
#include <QTimer>
#include <functional>
#include <new>
#include <stdexcept>
#include "app/Services.h"
#include "app/Textes.h"
#include "entry/LigneMots.h"
#include "entry/ui/FntrEntreeMots.h"
#include "entry/ui/TravailLong.h"
#include "platform/Random.h"
#include "platform/TextTableModel.h"
#include "support/FixtureFenetres.h"
#include "support/GrosTextes.h"
#include "support/TestSupport.h"

namespace {
class TravailLongFenetre : public testsupport::FixtureFenetres {
protected:
    TravailLongFenetre() : FixtureFenetres(0) {}
    void TearDown() override
    {
        TravailLong::setDelaiFenetre(1000);
        FixtureFenetres::TearDown();
    }
};
} // namespace

// Both with and without the progress window: the work throws, the command
// reports it as not done, the program lives on and says why in French.
TEST_F(TravailLongFenetre, AWorkThatFailsEndsItsCommandWithAMessageNotTheProgram)
{
    FntrEntreeMots* e = FntrEntreeMots::instance();
    e->show();
    const struct {
        const char* nom;
        int delai;
        std::function<void()> panne;
        bool memoire;
    } cas[] = {
        {"out of memory", 1000, [] { throw std::bad_alloc(); }, true},
        {"out of memory, progress window", 0, [] { throw std::bad_alloc(); }, true},
        {"another fault", 1000, [] { throw std::length_error("trop long"); }, false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        demandes.clear();
        TravailLong::setDelaiFenetre(c.delai);
        bool commencee = false;
        const bool fin = TravailLong::executer(e, QStringLiteral("Recopie du texte…"), [&](TravailLong::Avancement&) {
            commencee = true;
            c.panne();
        });
        EXPECT_TRUE(commencee);
        EXPECT_FALSE(fin);
        QApplication::processEvents();
        QApplication::processEvents();
        ASSERT_EQ(messages().size(), 1);
        EXPECT_TRUE(messages().front().startsWith(QStringLiteral("La mémoire manque"))) << messages().front().toStdString();
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
}

// The cleaning of « Extraire » hears « Annuler » between its steps, before
// the rows are built: stopped at any of them, the build gives nothing.
TEST_F(TravailLongFenetre, TheCleaningOfExtraireStopsBetweenItsSteps)
{
    const QString texte = testsupport::GrosTexte(testsupport::GenreGrosTexte::Compose).texte(4);
    // How often the build asks before it has made a row.
    int avant = 0;
    bool rangee = false;
    Random hasard(3);
    const Services::LignesConstruites tout =
        Services::LignesParExtraction(texte, Services::MotsAEliminer(), hasard, [&](qsizetype fait, qsizetype) {
            rangee = rangee || fait > 0;
            avant += !rangee;
            return true;
        });
    ASSERT_FALSE(tout.annulee);
    ASSERT_GT(tout.compte, 10);
    EXPECT_GE(avant, 8) << "la toilette du texte ne s'arrête nulle part";
    for (int arret = 1; arret <= avant; ++arret) {
        SCOPED_TRACE(arret);
        int demandesFaites = 0;
        Random h(3);
        const Services::LignesConstruites r =
            Services::LignesParExtraction(texte, Services::MotsAEliminer(), h, [&](qsizetype, qsizetype) {
                return ++demandesFaites < arret;
            });
        EXPECT_TRUE(r.annulee);
        EXPECT_TRUE(r.lignes.isEmpty());
        EXPECT_EQ(demandesFaites, arret) << "the build went on after being told to stop";
    }

    // Through the window: « Extraire » cancelled keeps the table as it was.
    FntrEntreeMots* e = FntrEntreeMots::instance();
    e->show();
    e->setTexte(QStringLiteral("chat --> animal\nchien --> ami\ncheval\nlapin\n"));
    e->BtnRecopier_Action();
    const QVector<QStringList> table = Services::ListeMots().allRows();
    e->setTexte(texte);
    TravailLong::setDelaiFenetre(0);
    QTimer::singleShot(0, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* p = qobject_cast<QProgressDialog*>(w); p && p->isVisible())
                Q_EMIT p->canceled();
    });
    e->BtnExtraire_Action();
    EXPECT_EQ(Services::ListeMots().allRows(), table);
    EXPECT_EQ(e->texte(), texte);
}
