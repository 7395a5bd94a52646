// The teacher's list in front of the Quelvine grid she plays, on a real
// desktop: back from the game to the list, she clicks « Inverser », then
// « Brasser »; each time the real « Enregistrer les modifications ? » comes
// (the grid would lose its words), and she clicks its « Annuler ». The field
// shows the text the grid was made from, the table holds the same rows and
// the grid stays. Screenshots of the question and of the field after
// « Annuler » go to the test output folder.
#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <utility>
#include "app/Services.h"
#include "app/ui/FenetrePuzzle.h"
#include "entry/ui/FntrEntreeMots.h"
#include "play/ui/FntrJeuQuelvine.h"
#include "quelvine/ui/FntrPlacementQuelvine.h"
#include "support/Animaux.h"
#include "support/Bureau.h"
#include "support/DialoguesReels.h"
#include "support/SeanceBureau.h"
#include "support/SeanceFenetres.h"

namespace {
QString S(const char* s) { return QString::fromUtf8(s); }

// The first eight animals.
const QString kAnimaux = testsupport::texteAnimaux(8);

class AnnulerDevantLaGrilleBureau : public bureau::SeanceBureau {};
} // namespace

TEST_F(AnnulerDevantLaGrilleBureau, TheFieldShowsTheTextOfTheGridAfterAnnuler)
{
    FntrEntreeMots* e = seance::entreeAvecMots(kAnimaux);
    FntrPlacementQuelvine* q = seance::grilleQuelvine(e);
    ASSERT_TRUE(bureau::attendreCadre(q));
    ASSERT_TRUE(seance::choisir(q, S("QuelvineJouer")));
    ASSERT_TRUE(bureau::attendre([] { return FntrJeuQuelvine::exists() && FntrJeuQuelvine::instance()->isVisible(); }));
    FntrJeuQuelvine* j = FntrJeuQuelvine::instance();
    ASSERT_TRUE(bureau::attendreCadre(j));
    bureau::cliquer(j->BtnEntreeMots, j->BtnEntreeMots->rect().center());
    ASSERT_TRUE(bureau::attendre([e] { return e->isVisible() && bureau::visibleALEcran(e); }));
    ASSERT_TRUE(bureau::attendreCadre(e));
    ASSERT_EQ(FenetrePuzzle::puzzleTenu(), q);
    ASSERT_TRUE(Services::Dirty);
    const QString texte = e->texte();
    const QVector<QStringList> table = Services::ListeMots().allRows();
    const int places = Services::NbMotsRetenus;

    // The real question, answered with the mouse.
    Dialogs::setResponder({});
    const std::pair<QPushButton*, const char*> commandes[] = {{e->BtnInverser, "inverser"}, {e->BtnBrasser, "brasser"}};
    for (const auto& paire : commandes) {
        QPushButton* const bouton = paire.first;
        const char* const commande = paire.second;
        const QString nom = S(commande);
        SCOPED_TRACE(commande);
        QString question;
        bool repondu = false;
        const bool vue = testsupport::pendantDialogue<QMessageBox>(
            [&] {
                bureau::cliquer(bouton, bouton->rect().center());
                bureau::attendre([&] { return repondu; });
            },
            [&](QMessageBox* d) {
                QPointer<QMessageBox> garde(d);
                EXPECT_TRUE(bureau::attendreCadre(d));
                question = d->text();
                bureau::capture(S("annuler-devant-la-grille-question-") + nom + S(".png"));
                QAbstractButton* annuler = nullptr;
                for (QAbstractButton* b : d->buttons())
                    if (b->text() == S("Annuler"))
                        annuler = b;
                if (annuler) {
                    bureau::cliquer(annuler, annuler->rect().center());
                    bureau::attendre([&] { return !garde || !garde->isVisible(); });
                }
                repondu = true;
            });
        ASSERT_TRUE(vue) << "no question";
        EXPECT_EQ(question, S("Enregistrer les modifications ?"));
        bureau::patienter(200);
        bureau::capture(S("annuler-devant-la-grille-champ-") + nom + S(".png"));
        EXPECT_EQ(e->texte().toStdString(), texte.toStdString());
        EXPECT_EQ(Services::ListeMots().allRows(), table);
        EXPECT_EQ(FenetrePuzzle::puzzleTenu(), q);
        EXPECT_EQ(Services::NbMotsRetenus, places);
        EXPECT_TRUE(Services::Dirty);
    }
    repondreAuxDialogues();
}
