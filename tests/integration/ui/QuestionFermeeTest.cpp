// A save question closed by its box or by Escape means "Annuler": the
// word-entry window's "Ouvrir" with a list typed and not saved offers "Oui",
// "Non" and "Annuler", and a question closed otherwise opens nothing over the
// list. Answered by the test, then by the real message box and its Escape key.
#include <gtest/gtest.h>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include "app/Services.h"
#include "app/ui/FenetrePrincipale.h"
#include "entry/ui/FntrEntreeMots.h"
#include "support/EtatFenetres.h"
#include "support/ListeTapee.h"
#include "support/FixtureFenetres.h"
#include "support/TestSupport.h"

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

class QuestionFermee : public testsupport::FixtureFenetres {
protected:
    QuestionFermee() : FixtureFenetres(0, true) {}

};

} // namespace

TEST_F(QuestionFermee, OuvrirWithAnUnsavedListOffersAnnulerAndAClosedQuestionOpensNothing)
{
    // Another document to open, saved from another list.
    const QString autre = QDir(dossier.path()).filePath(QStringLiteral("Autre.Kz1"));
    FntrEntreeMots* e = testsupport::listeTapee();
    e->setTexte(S("chat\nchien\ncheval\nchèvre\nmouton\n"));
    e->BtnRecopier->click();
    cheminSauver = autre;
    e->chooseMenu(QStringLiteral("FichierEnregistrersous"));
    ASSERT_TRUE(QFile::exists(autre));

    const struct {
        int bouton;  // -1: closed by its box or Escape
        const char* nom;
    } reponses[] = {{2, "Annuler"}, {-1, "closed"}};
    for (const auto& r : reponses) {
        SCOPED_TRACE(r.nom);
        testsupport::detruireTout();
        testsupport::demarrerFenetres();
        e = testsupport::listeTapee();
        const QVector<QStringList> lignes = Services::ListeMots().allRows();
        const QString texte = e->texte();
        ASSERT_TRUE(Services::ModificationsNonEnregistrees());
        demandes.clear();
        bouton = r.bouton;
        cheminOuvrir = autre;
        e->chooseMenu(QStringLiteral("FichierOuvrir"));
        EXPECT_EQ(questions(), QStringList{S("Enregistrer les modifications ?")});
        ASSERT_FALSE(demandes.empty());
        EXPECT_EQ(demandes.front().boutons, (QStringList{S("Oui"), S("Non"), S("Annuler")}));
        EXPECT_EQ(nombre(Dialogs::Demande::Genre::OuvrirFichier), 0) << "no open dialog";
        EXPECT_EQ(nombre(Dialogs::Demande::Genre::EnregistrerFichier), 0);
        EXPECT_EQ(Services::ListeMots().allRows(), lignes);
        EXPECT_EQ(e->texte(), texte);
        EXPECT_TRUE(Services::ModificationsNonEnregistrees());
    }

    // "Non" still opens the other document in place of the list.
    testsupport::detruireTout();
    testsupport::demarrerFenetres();
    e = testsupport::listeTapee();
    demandes.clear();
    bouton = 1;
    e->chooseMenu(QStringLiteral("FichierOuvrir"));
    EXPECT_EQ(nombre(Dialogs::Demande::Genre::OuvrirFichier), 1);
    EXPECT_EQ(Services::NomFichierOuvert, S("Autre"));
}

TEST_F(QuestionFermee, EscapeInTheRealQuestionIsAnnuler)
{
    FntrEntreeMots* e = testsupport::listeTapee();
    const QVector<QStringList> lignes = Services::ListeMots().allRows();
    Dialogs::setResponder({});
    // The real dialogs: the question gets Escape; an open dialog, should one
    // show, is noted and cancelled.
    QStringList vus;
    QTimer minuteur;
    minuteur.setInterval(20);
    QObject::connect(&minuteur, &QTimer::timeout, [&vus] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* q = qobject_cast<QMessageBox*>(modal)) {
            vus << q->text() + QLatin1Char('|') + QString::number(q->buttons().size());
            QTest::keyClick(q, Qt::Key_Escape);
        } else if (auto* d = qobject_cast<QFileDialog*>(modal)) {
            vus << QStringLiteral("open dialog");
            d->reject();
        }
    });
    minuteur.start();
    e->chooseMenu(QStringLiteral("FichierOuvrir"));
    minuteur.stop();
    EXPECT_EQ(vus, QStringList{S("Enregistrer les modifications ?|3")});
    EXPECT_EQ(Services::ListeMots().allRows(), lignes);
    EXPECT_TRUE(Services::ModificationsNonEnregistrees());
}
