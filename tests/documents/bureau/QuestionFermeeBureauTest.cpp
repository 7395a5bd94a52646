// A save question closed by the window manager's close box means "Annuler":
// the word-entry window's "Ouvrir" with a typed list not saved, the real
// question on a real desktop, closed from its frame. No open dialog follows
// and the list stays.
#include <gtest/gtest.h>
#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include "app/Services.h"
#include "entry/ui/FntrEntreeMots.h"
#include "support/Bureau.h"
#include "support/EtatFenetres.h"
#include "support/SeanceFenetres.h"

TEST(QuestionFermeeBureau, OuvrirQuestionClosedByItsBoxOpensNothing)
{
    ASSERT_TRUE(bureau::present()) << "à lancer par scripts/bureau";
    seance::demarrer();
    testsupport::demarrerFenetres();
    Dialogs::setResponder({});
    FntrEntreeMots* e = seance::entreeAvecMots();
    ASSERT_TRUE(bureau::attendreCadre(e));
    const QVector<QStringList> lignes = Services::ListeMots().allRows();
    const QString texte = e->texte();
    ASSERT_TRUE(Services::ModificationsNonEnregistrees());

    // While the question runs its own event loop: once it is on the screen,
    // framed, the window manager closes it. An open dialog, should one
    // follow, is noted and cancelled.
    QStringList vus;
    QPointer<QMessageBox> fermee;
    QTimer minuteur;
    minuteur.setInterval(50);
    QObject::connect(&minuteur, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* q = qobject_cast<QMessageBox*>(modal)) {
            if (!fermee && bureau::visibleALEcran(q) && bureau::bords(q).haut > 0) {
                vus << q->text();
                fermee = q;
                bureau::fermerParLeGestionnaire(q);
            }
        } else if (auto* d = qobject_cast<QFileDialog*>(modal)) {
            vus << QStringLiteral("open dialog");
            d->reject();
        }
    });
    minuteur.start();
    e->chooseMenu(QStringLiteral("FichierOuvrir"));
    minuteur.stop();
    EXPECT_EQ(vus, QStringList{QStringLiteral("Enregistrer les modifications ?")});
    EXPECT_EQ(Services::ListeMots().allRows(), lignes);
    EXPECT_EQ(e->texte(), texte);
    EXPECT_TRUE(Services::ModificationsNonEnregistrees());
    testsupport::fermerUneAUne();
}
