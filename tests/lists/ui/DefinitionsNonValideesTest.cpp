// A clue typed in the lists window and not yet validated is never dropped in
// silence: quitting, closing the puzzle's window or leaving the lists window
// asks about it, and "Oui" keeps it in the document that is then saved. The
// windows are driven as a user does: words typed, "Recopier", a puzzle
// placed and saved, "Listes", a clue typed in its cell and Return.
#include <gtest/gtest.h>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QtTest/qtestspontaneevent.h>
#include "app/Services.h"
#include "app/ui/FenetrePrincipale.h"
#include "crossword/ui/FntrPlacementMotCroise.h"
#include "documents/CodecDocument.h"
#include "entry/ui/FntrEntreeMots.h"
#include "lists/Listes.h"
#include "lists/ui/FntrListes.h"
#include "platform/ui/ListBox.h"
#include "quelvine/ui/FntrPlacementQuelvine.h"
#include "support/EtatFenetres.h"
#include "support/ListeTapee.h"
#include "support/ReponsesDialogues.h"
#include "support/TestSupport.h"

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

const QString kDefinition = S("Animal qui miaule");
const QString kQuestionListes = S("Conserver les définitions modifiées ?");
const QString kQuestionEnregistrer = S("Enregistrer les modifications ?");

enum class Puzzle { Quelvine, MotCroise };

struct Cas {
    Puzzle puzzle;
    const char* nom;
    const char* extension;
};
const Cas kCas[] = {{Puzzle::Quelvine, "Quelvine", ".Kz2"}, {Puzzle::MotCroise, "mots croisés", ".Kz3"}};

class DefinitionsNonValidees : public ::testing::Test, protected testsupport::ReponsesDialogues {
protected:
    DefinitionsNonValidees() : ReponsesDialogues(0) {}
    void SetUp() override
    {
        ASSERT_TRUE(dossier.isValid());
        testsupport::detruireTout();
        testsupport::demarrerFenetres();
        setFinBoucle([this] { ++fins; });
        repondreAuxDialogues();
    }
    void TearDown() override
    {
        setFinBoucle({});
        testsupport::detruireTout();
        Dialogs::setResponder({});
        testsupport::resetSharedState();
    }

    // The puzzle placed from a typed list, saved first when `enregistrer`
    // (then nothing is left unsaved), and its lists window opened.
    FenetrePrincipale* puzzlePlace(Puzzle p, bool enregistrer, const QString& fichier)
    {
        testsupport::detruireTout();
        testsupport::demarrerFenetres();
        demandes.clear();
        fins = 0;
        FntrEntreeMots* e = testsupport::listeTapee();
        FenetrePrincipale* w = nullptr;
        if (p == Puzzle::Quelvine) {
            e->BtnQuelvine->click();
            testsupport::placerGrille(FntrPlacementQuelvine::instance());
            w = FntrPlacementQuelvine::instance();
        } else {
            e->BtnMotCroise->click();
            FntrPlacementMotCroise* m = FntrPlacementMotCroise::instance();
            Services::NombreAuHasard.seed(1234);
            m->BtnPlacerMCr->click();
            w = m;
        }
        if (enregistrer) {
            cheminSauver = fichier;
            w->chooseMenu(QStringLiteral("FichierEnregistrersous"));
            EXPECT_TRUE(QFile::exists(fichier));
            EXPECT_FALSE(Services::ModificationsNonEnregistrees());
        }
        w->chooseMenu(QStringLiteral("QuelvineListes"));
        EXPECT_TRUE(FntrListes::exists() && FntrListes::instance()->isVisible());
        return w;
    }

    // The clue of the first row of the left list typed in its cell, then
    // Return; returns the row of the word table it belongs to.
    static int taperDefinition()
    {
        FntrListes* l = FntrListes::instance();
        ListBox* liste = l->ListeMotsRetenus;
        QAbstractItemModel* m = liste->model();
        liste->setFocus();
        liste->setCurrentIndex(m->index(0, 1));
        // The editor of an earlier edit goes first, so that the one found is this edit's.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        liste->edit(m->index(0, 1));
        QLineEdit* editeur = nullptr;
        for (QLineEdit* candidat : liste->findChildren<QLineEdit*>())
            if (candidat->isVisible())
                editeur = candidat;
        EXPECT_TRUE(editeur);
        if (!editeur)
            return -1;
        editeur->selectAll();
        QTest::keyClicks(editeur, kDefinition);
        QTest::keyClick(editeur, Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(liste->cell(0, 1), kDefinition);
        EXPECT_TRUE(l->isVisible()) << "Return ends the cell's edit only";
        return liste->cell(0, 2).toInt();
    }

    // The clue of that row of the word table in the document written at the path.
    static QString definitionEcrite(const QString& chemin, int ligne)
    {
        QFile f(chemin);
        if (!f.open(QIODevice::ReadOnly))
            return S("<absent>");
        const Documents::ResultatAnalyse a = Documents::AnalyserDocument(f.readAll());
        if (!a.ok() || ligne < 0 || ligne >= a.document.page.lignes.size())
            return S("<illisible>");
        return a.document.page.lignes[ligne].value(3);
    }

    static bool fermerParLeGestionnaire(QWidget* w)
    {
        QCloseEvent e;
        QSpontaneKeyEvent::setSpontaneous(&e);
        QApplication::instance()->notify(w, &e);
        return e.isAccepted();
    }

    QString chemin(const QString& nom) const { return QDir(dossier.path()).filePath(nom); }

    QTemporaryDir dossier;
    int fins = 0;
};

} // namespace

TEST_F(DefinitionsNonValidees, CtrlQInTheListsWindowAsksAndOuiSavesTheTypedClue)
{
    for (const Cas& c : kCas) {
        for (const bool dejaEnregistre : {true, false}) {
            SCOPED_TRACE(std::string(c.nom) + (dejaEnregistre ? " / saved first" : " / never saved"));
            const QString fichier = chemin(QStringLiteral("Grille") + QString::fromLatin1(c.extension));
            QFile::remove(fichier);
            puzzlePlace(c.puzzle, dejaEnregistre, fichier);
            const int ligne = taperDefinition();
            ASSERT_GE(ligne, 0);
            ASSERT_NE(Services::ListeMots().cell(ligne, 3), kDefinition) << "not before it is validated";
            demandes.clear();

            // "Annuler": the program goes on, the clue still typed.
            bouton = 2;
            QTest::keyClick(FntrListes::instance(), Qt::Key_Q, Qt::ControlModifier);
            EXPECT_EQ(questions(), QStringList{kQuestionEnregistrer});
            EXPECT_EQ(fins, 0);
            ASSERT_TRUE(FntrListes::exists());
            EXPECT_EQ(FntrListes::instance()->ListeMotsRetenus->cell(0, 1), kDefinition);

            // "Oui": the clue is in the saved document, then the program quits.
            demandes.clear();
            bouton = 0;
            cheminSauver = fichier;
            QTest::keyClick(FntrListes::instance(), Qt::Key_Q, Qt::ControlModifier);
            EXPECT_EQ(questions(), QStringList{kQuestionEnregistrer});
            EXPECT_EQ(fins, 1);
            EXPECT_EQ(definitionEcrite(fichier, ligne), kDefinition);
            EXPECT_TRUE(messages().isEmpty()) << messages().join(u'|').toStdString();
        }
    }
}

TEST_F(DefinitionsNonValidees, ClosingThePuzzleWindowAsksAboutTheTypedClue)
{
    for (const Cas& c : kCas) {
        SCOPED_TRACE(c.nom);
        const QString fichier = chemin(QStringLiteral("Fermeture") + QString::fromLatin1(c.extension));
        QPointer<FenetrePrincipale> w = puzzlePlace(c.puzzle, true, fichier);
        const int ligne = taperDefinition();
        ASSERT_GE(ligne, 0);
        demandes.clear();

        bouton = 2;
        EXPECT_FALSE(fermerParLeGestionnaire(w));
        EXPECT_EQ(questions(), QStringList{kQuestionEnregistrer});
        ASSERT_TRUE(w);
        EXPECT_TRUE(w->isVisible());

        demandes.clear();
        bouton = 0;
        cheminSauver = fichier;
        EXPECT_TRUE(fermerParLeGestionnaire(w));
        EXPECT_EQ(questions(), QStringList{kQuestionEnregistrer});
        EXPECT_EQ(definitionEcrite(fichier, ligne), kDefinition);
    }
}

TEST_F(DefinitionsNonValidees, LeavingTheListsWindowAsksWhetherToKeepTheTypedClue)
{
    for (const Cas& c : kCas) {
        SCOPED_TRACE(c.nom);
        puzzlePlace(c.puzzle, true, chemin(QStringLiteral("Listes") + QString::fromLatin1(c.extension)));
        FntrListes* l = FntrListes::instance();
        int ligne = taperDefinition();
        ASSERT_GE(ligne, 0);
        const QString avant = Services::ListeMots().cell(ligne, 3);
        demandes.clear();

        // "Annuler": the window stays with the clue typed.
        bouton = 2;
        l->BtnFermer->click();
        EXPECT_EQ(questions(), QStringList{kQuestionListes});
        ASSERT_FALSE(demandes.empty());
        EXPECT_EQ(demandes.back().boutons, (QStringList{S("Oui"), S("Non"), S("Annuler")}));
        EXPECT_TRUE(l->isVisible());
        EXPECT_EQ(l->ListeMotsRetenus->cell(0, 1), kDefinition);

        // "Non": the clue is given up, the list shows the table's again.
        demandes.clear();
        bouton = 1;
        l->BtnFermer->click();
        EXPECT_EQ(questions(), QStringList{kQuestionListes});
        EXPECT_FALSE(l->isVisible());
        EXPECT_EQ(l->ListeMotsRetenus->cell(0, 1), avant);
        EXPECT_EQ(Services::ListeMots().cell(ligne, 3), avant);
        EXPECT_FALSE(Services::ModificationsNonEnregistrees());

        // "Oui": kept in the document, which now has unsaved changes.
        FntrListes::afficher();
        ligne = taperDefinition();
        demandes.clear();
        bouton = 0;
        l->BtnFermer->click();
        EXPECT_EQ(questions(), QStringList{kQuestionListes});
        EXPECT_FALSE(l->isVisible());
        EXPECT_EQ(Services::ListeMots().cell(ligne, 3), kDefinition);
        EXPECT_TRUE(Services::Dirty);

        // Nothing typed since: leaving asks nothing.
        FntrListes::afficher();
        demandes.clear();
        l->BtnFermer->click();
        EXPECT_TRUE(questions().isEmpty());
        EXPECT_FALSE(l->isVisible());
    }
}
