// A clue typed in the lists window and not yet validated is never dropped in
// silence: quitting, closing the puzzle's window or leaving the lists window
// asks about it, and "Oui" keeps it in the document that is then saved. The
// windows are driven as a user does: words typed, "Recopier", a puzzle
// placed and saved, "Listes", a clue typed in its cell and Return.
#include <gtest/gtest.h>
#include <QApplication>
#include <QCloseEvent>
#include <QAbstractButton>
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
#include "mystery/ui/FntrMotMystere.h"
#include "mystery/ui/FntrPlacementMotMystere.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/ListBox.h"
#include "play/ui/FntrJeuQuelvine.h"
#include "quelvine/ui/FntrPlacementQuelvine.h"
#include "support/EtatFenetres.h"
#include "support/ListeTapee.h"
#include "support/ReponsesDialogues.h"
#include "support/SeanceFenetres.h"
#include "support/TestSupport.h"

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

const QString kDefinition = S("Animal qui miaule");
const QString kQuestionListes = S("Conserver les définitions modifiées ?");
const QString kQuestionEnregistrer = S("Enregistrer les modifications ?");

enum class Puzzle { Quelvine, MotCroise, MotMystere };

struct Cas {
    Puzzle puzzle;
    const char* nom;
    const char* extension;
};
const Cas kCas[] = {{Puzzle::Quelvine, "Quelvine", ".Kz2"},
                    {Puzzle::MotCroise, "mots croisés", ".Kz3"},
                    {Puzzle::MotMystere, "mot mystère", ".Kz4"}};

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
        } else if (p == Puzzle::MotCroise) {
            e->BtnMotCroise->click();
            FntrPlacementMotCroise* m = FntrPlacementMotCroise::instance();
            Services::NombreAuHasard.seed(1234);
            m->BtnPlacerMCr->click();
            w = m;
        } else {
            e->BtnMotMystere->click();
            FntrPlacementMotMystere* m = FntrPlacementMotMystere::instance();
            Services::NombreAuHasard.seed(1234);
            m->BtnDefMotMystere->click();
            FntrMotMystere* d = FntrMotMystere::instance();
            d->ChampMotMystere->setText(QStringLiteral("AUTOMNE"));
            d->BtnValiderMotMystere->click();
            m->BtnPlacerMoMy->click();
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
    static int taperDefinition(const QString& definition = kDefinition)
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
        QTest::keyClicks(editeur, definition);
        QTest::keyClick(editeur, Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(liste->cell(0, 1), definition);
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

    // "Placer" again in the puzzle's window, with another seed.
    static void placerDeNouveau(Puzzle p, FenetrePrincipale* w)
    {
        if (p == Puzzle::Quelvine) {
            seance::placer(static_cast<FntrPlacementQuelvine*>(w), 98765);
        } else if (p == Puzzle::MotCroise) {
            Services::NombreAuHasard.seed(98765);
            static_cast<FntrPlacementMotCroise*>(w)->BtnPlacerMCr->click();
        } else {
            Services::NombreAuHasard.seed(98765);
            static_cast<FntrPlacementMotMystere*>(w)->BtnPlacerMoMy->click();
        }
    }

    // The navigation buttons of the puzzle's window: to the word entry, and
    // to the other two puzzle windows.
    static QList<QAbstractButton*> boutonsNavigation(Puzzle p, FenetrePrincipale* w)
    {
        if (p == Puzzle::Quelvine) {
            auto* q = static_cast<FntrPlacementQuelvine*>(w);
            return {q->BtnEntreeMots, q->BtnMotCroise, q->BtnMotMystere};
        }
        if (p == Puzzle::MotCroise) {
            auto* c = static_cast<FntrPlacementMotCroise*>(w);
            return {c->BtnEntreeMots, c->BtnMotMystereQuVi, c->BtnQuelvine};
        }
        auto* m = static_cast<FntrPlacementMotMystere*>(w);
        return {m->BtnEntreeMots, m->BtnQuelvine, m->BtnMotCroiseQuVi};
    }

    // The grid's cells.
    static QVector<int> cases()
    {
        QVector<int> v;
        for (int col = 1; col <= Services::NbCasesHoriz; ++col)
            for (int rang = 1; rang <= Services::NbCasesVert; ++rang)
                v << Services::ContenuCase(col, rang);
        return v;
    }

    static bool listesAffichees() { return FntrListes::exists() && FntrListes::instance()->isVisible(); }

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

// "Copier les mots" copies the words and closes the lists window: a clue
// typed there is asked about first, as when leaving the lists window. "Oui"
// keeps it in the copy and in the document that the next quit saves; "Non"
// gives it up; "Annuler" copies nothing and keeps the window.
TEST_F(DefinitionsNonValidees, CopyingTheWordsAsksAboutTheTypedClue)
{
    for (const Cas& c : kCas) {
        SCOPED_TRACE(c.nom);
        const QString fichier = chemin(QStringLiteral("Copie") + QString::fromLatin1(c.extension));
        FenetrePrincipale* w = puzzlePlace(c.puzzle, true, fichier);
        int ligne = taperDefinition();
        ASSERT_GE(ligne, 0);
        const QString avant = Services::ListeMots().cell(ligne, 3);

        Clipboard::setText(QStringLiteral("rien"));
        demandes.clear();
        bouton = 2;
        w->chooseMenu(QStringLiteral("QuelvineCopierTexte"));
        EXPECT_EQ(questions(), QStringList{kQuestionListes});
        EXPECT_EQ(Clipboard::text(), QStringLiteral("rien")) << "\"Annuler\" stops the copy";
        ASSERT_TRUE(listesAffichees());
        EXPECT_EQ(FntrListes::instance()->ListeMotsRetenus->cell(0, 1), kDefinition);

        demandes.clear();
        bouton = 1;
        w->chooseMenu(QStringLiteral("QuelvineCopierTexte"));
        EXPECT_EQ(questions(), QStringList{kQuestionListes});
        EXPECT_NE(Clipboard::text(), QStringLiteral("rien"));
        EXPECT_FALSE(Clipboard::text().contains(kDefinition));
        EXPECT_FALSE(listesAffichees());
        EXPECT_EQ(Services::ListeMots().cell(ligne, 3), avant);
        EXPECT_FALSE(Services::Dirty);

        w->chooseMenu(QStringLiteral("QuelvineListes"));
        ligne = taperDefinition();
        demandes.clear();
        bouton = 0;
        w->chooseMenu(QStringLiteral("QuelvineCopierTexte"));
        EXPECT_EQ(questions(), QStringList{kQuestionListes});
        EXPECT_TRUE(Clipboard::text().contains(kDefinition)) << Clipboard::text().toStdString();
        EXPECT_FALSE(listesAffichees());
        EXPECT_EQ(Services::ListeMots().cell(ligne, 3), kDefinition);
        EXPECT_TRUE(Services::Dirty);

        // The next quit saves the clue.
        demandes.clear();
        cheminSauver = fichier;
        QTest::keyClick(w, Qt::Key_Q, Qt::ControlModifier);
        EXPECT_EQ(questions(), QStringList{kQuestionEnregistrer});
        EXPECT_EQ(fins, 1);
        EXPECT_EQ(definitionEcrite(fichier, ligne), kDefinition);
    }
}

// "Placer" again while the lists window shows a typed clue refills the lists
// for the new puzzle: the clue is asked about first. "Annuler" places
// nothing; "Oui" keeps the clue in the word list (the new lists show it);
// "Non" gives it up.
TEST_F(DefinitionsNonValidees, PlacingAgainAsksAboutTheTypedClue)
{
    for (const Cas& c : kCas) {
        SCOPED_TRACE(c.nom);
        FenetrePrincipale* w =
            puzzlePlace(c.puzzle, true, chemin(QStringLiteral("Placer") + QString::fromLatin1(c.extension)));
        int ligne = taperDefinition();
        ASSERT_GE(ligne, 0);
        const QString avant = Services::ListeMots().cell(ligne, 3);
        const QVector<int> grille = cases();

        demandes.clear();
        bouton = 2;
        placerDeNouveau(c.puzzle, w);
        EXPECT_EQ(questions(), QStringList{kQuestionListes});
        EXPECT_EQ(cases(), grille) << "\"Annuler\" places nothing";
        EXPECT_FALSE(Services::Dirty);
        ASSERT_TRUE(listesAffichees());
        EXPECT_EQ(FntrListes::instance()->ListeMotsRetenus->cell(0, 1), kDefinition);

        demandes.clear();
        bouton = 1;
        placerDeNouveau(c.puzzle, w);
        EXPECT_EQ(questions(), QStringList{kQuestionListes});
        EXPECT_EQ(Services::ListeMots().cell(ligne, 3), avant);
        EXPECT_TRUE(Services::Dirty);
        EXPECT_FALSE(Listes::editionsEnAttente());

        if (!listesAffichees())
            w->chooseMenu(QStringLiteral("QuelvineListes"));
        ligne = taperDefinition();
        demandes.clear();
        bouton = 0;
        placerDeNouveau(c.puzzle, w);
        EXPECT_EQ(questions(), QStringList{kQuestionListes});
        EXPECT_EQ(Services::ListeMots().cell(ligne, 3), kDefinition);
        EXPECT_FALSE(Listes::editionsEnAttente());
        // The new lists take the clue from the word list wherever they show
        // its word (a Quelvine grid lists every word, placed or rejected).
        int montree = 0;
        for (const Listes::Cote cote : {Listes::Cote::Retenus, Listes::Cote::Rejetes})
            for (const Listes::LigneListe& l : Listes::lignesEnOrdre(cote, Listes::modeDe(Services::FenetreParent)))
                if (l.ligneTable == ligne) {
                    EXPECT_EQ(l.definition, kDefinition);
                    ++montree;
                }
        if (c.puzzle == Puzzle::Quelvine) {
            EXPECT_EQ(montree, 1);
        }
    }
}

// The navigation buttons close the puzzle's window: a clue typed in the lists
// window is asked about first ("Oui" keeps it, and the save question that
// follows for the puzzle now changed saves it; "Annuler" stays), and the
// lists window closes with its puzzle.
TEST_F(DefinitionsNonValidees, TheNavigationButtonsAskAboutTheTypedClue)
{
    for (const Cas& c : kCas) {
        for (int b = 0; b < 3; ++b) {
            SCOPED_TRACE(std::string(c.nom) + " / button " + std::to_string(b));
            const QString fichier = chemin(QStringLiteral("Navigation") + QString::number(b) +
                                           QString::fromLatin1(c.extension));
            QFile::remove(fichier);
            QPointer<FenetrePrincipale> w = puzzlePlace(c.puzzle, true, fichier);
            const QByteArray enregistre = [&] {
                QFile f(fichier);
                return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
            }();
            int ligne = taperDefinition();
            ASSERT_GE(ligne, 0);
            const QString avant = Services::ListeMots().cell(ligne, 3);

            demandes.clear();
            bouton = 2;
            boutonsNavigation(c.puzzle, w)[b]->click();
            EXPECT_EQ(questions(), QStringList{kQuestionListes});
            ASSERT_TRUE(w);
            EXPECT_TRUE(w->isVisible());
            ASSERT_TRUE(listesAffichees());
            EXPECT_EQ(FntrListes::instance()->ListeMotsRetenus->cell(0, 1), kDefinition);

            if (b == 1) {
                // "Non": the clue is given up; nothing else was changed.
                demandes.clear();
                bouton = 1;
                boutonsNavigation(c.puzzle, w)[b]->click();
                EXPECT_EQ(questions(), QStringList{kQuestionListes});
                EXPECT_EQ(Services::ListeMots().cell(ligne, 3), avant);
            } else {
                // "Oui": the clue is kept, and the puzzle, changed by it, is
                // saved through the save question.
                demandes.clear();
                bouton = 0;
                cheminSauver = fichier;
                boutonsNavigation(c.puzzle, w)[b]->click();
                EXPECT_EQ(questions(), (QStringList{kQuestionListes, kQuestionEnregistrer}));
                EXPECT_EQ(Services::ListeMots().cell(ligne, 3), kDefinition);
                EXPECT_EQ(definitionEcrite(fichier, ligne), kDefinition);
            }
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_TRUE(!w || !w->isVisible()) << "the puzzle window closes";
            EXPECT_FALSE(listesAffichees()) << "the lists window closes with its puzzle";
            if (b == 1) {
                QFile f(fichier);
                ASSERT_TRUE(f.open(QIODevice::ReadOnly));
                EXPECT_EQ(f.readAll(), enregistre);
            }
        }
    }
}

// The lists window shows the words of its puzzle: when the puzzle's window
// closes (close box, "Nouveau", a navigation button), the lists window
// closes with it, asking nothing when no clue was typed.
TEST_F(DefinitionsNonValidees, TheListsWindowClosesWithItsPuzzleWindow)
{
    enum class Sortie { CaseFermeture, Nouveau, Navigation };
    for (const Cas& c : kCas) {
        for (const Sortie s : {Sortie::CaseFermeture, Sortie::Nouveau, Sortie::Navigation}) {
            SCOPED_TRACE(std::string(c.nom) + " / way out " + std::to_string(static_cast<int>(s)));
            QPointer<FenetrePrincipale> w =
                puzzlePlace(c.puzzle, true, chemin(QStringLiteral("Sortie") + QString::fromLatin1(c.extension)));
            ASSERT_TRUE(listesAffichees());
            demandes.clear();
            bouton = 2;
            switch (s) {
            case Sortie::CaseFermeture:
                EXPECT_TRUE(fermerParLeGestionnaire(w));
                break;
            case Sortie::Nouveau:
                w->chooseMenu(QStringLiteral("FichierNouveau"));
                break;
            case Sortie::Navigation:
                boutonsNavigation(c.puzzle, w)[0]->click();
                break;
            }
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_TRUE(questions().isEmpty()) << questions().join(u'|').toStdString();
            // (The close event sent in place of the window manager's leaves
            // the hiding to the window system.)
            if (s != Sortie::CaseFermeture) {
                EXPECT_TRUE(!w || !w->isVisible());
            }
            EXPECT_FALSE(listesAffichees()) << "the lists of a closed puzzle stay on the screen";
        }
    }
}

namespace {

QByteArray contenu(const QString& chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool enregistrerActif(FenetrePrincipale* w)
{
    w->updateMenus();
    QAction* a = w->menuItem(QStringLiteral("FichierEnregistrer"));
    return a && a->isEnabled();
}

} // namespace

// A clue typed in the lists window and not validated makes the document
// count as changed: "Enregistrer" is enabled in the lists window and in the
// puzzle's window, and the save asks first whether to keep the clue.
// "Annuler" writes nothing and leaves the clue typed; "Non" saves the
// document without it; "Oui" saves it. Ctrl+S is pressed in the lists window
// or Fichier › Enregistrer chosen in the puzzle's window; the document was
// saved before or never was (then the save dialog names the file).
TEST_F(DefinitionsNonValidees, SavingAsksAboutTheTypedClue)
{
    enum class Depuis { CtrlSListes, MenuPuzzle };
    const char* nomsDepuis[] = {"Ctrl+S in the lists window", "Fichier > Enregistrer of the puzzle window"};
    for (const Cas& c : kCas) {
        for (const Depuis depuis : {Depuis::CtrlSListes, Depuis::MenuPuzzle}) {
            for (const bool dejaEnregistre : {true, false}) {
                SCOPED_TRACE(std::string(c.nom) + " / " + nomsDepuis[static_cast<int>(depuis)] +
                             (dejaEnregistre ? " / saved first" : " / never saved"));
                const QString fichier = chemin(QStringLiteral("Ctrl-S") + QString::fromLatin1(c.extension));
                QFile::remove(fichier);
                FenetrePrincipale* w = puzzlePlace(c.puzzle, dejaEnregistre, fichier);
                const QByteArray avantEnregistrement = contenu(fichier);
                auto enregistrer = [&] {
                    cheminSauver = fichier;
                    demandes.clear();
                    if (depuis == Depuis::MenuPuzzle) {
                        EXPECT_TRUE(enregistrerActif(w));
                        w->chooseMenu(QStringLiteral("FichierEnregistrer"));
                    } else {
                        QTest::keyClick(FntrListes::instance(), Qt::Key_S, Qt::ControlModifier);
                    }
                };

                int ligne = taperDefinition();
                ASSERT_GE(ligne, 0);
                const QString avant = Services::ListeMots().cell(ligne, 3);
                ASSERT_NE(avant, kDefinition);
                EXPECT_TRUE(enregistrerActif(FntrListes::instance()));
                EXPECT_TRUE(enregistrerActif(w));

                // "Annuler": nothing written, the clue still typed.
                bouton = 2;
                enregistrer();
                EXPECT_EQ(questions(), QStringList{kQuestionListes});
                EXPECT_EQ(nombre(Dialogs::Demande::Genre::EnregistrerFichier), 0);
                EXPECT_EQ(QFile::exists(fichier), dejaEnregistre);
                EXPECT_EQ(contenu(fichier), avantEnregistrement);
                ASSERT_TRUE(listesAffichees());
                EXPECT_EQ(FntrListes::instance()->ListeMotsRetenus->cell(0, 1), kDefinition);

                // "Non": the document is saved without the clue.
                bouton = 1;
                enregistrer();
                EXPECT_EQ(questions(), QStringList{kQuestionListes});
                EXPECT_EQ(nombre(Dialogs::Demande::Genre::EnregistrerFichier), dejaEnregistre ? 0 : 1);
                ASSERT_TRUE(QFile::exists(fichier));
                EXPECT_EQ(definitionEcrite(fichier, ligne), avant);
                EXPECT_EQ(Services::ListeMots().cell(ligne, 3), avant);
                EXPECT_EQ(FntrListes::instance()->ListeMotsRetenus->cell(0, 1), avant);
                EXPECT_FALSE(Services::ModificationsNonEnregistrees());
                EXPECT_FALSE(enregistrerActif(w)) << "nothing left to save";

                // "Oui": the clue is saved in the document's file.
                ASSERT_TRUE(listesAffichees());
                ligne = taperDefinition();
                bouton = 0;
                enregistrer();
                EXPECT_EQ(questions(), QStringList{kQuestionListes});
                EXPECT_EQ(nombre(Dialogs::Demande::Genre::EnregistrerFichier), 0);
                EXPECT_EQ(definitionEcrite(fichier, ligne), kDefinition);
                EXPECT_EQ(Services::ListeMots().cell(ligne, 3), kDefinition);
                EXPECT_FALSE(Listes::editionsEnAttente());
                EXPECT_FALSE(Services::ModificationsNonEnregistrees());
                EXPECT_FALSE(enregistrerActif(w));
                EXPECT_TRUE(messages().isEmpty()) << messages().join(u'|').toStdString();
            }
        }
    }
}

// "Jouer" leaves the Quelvine window for the play window: a clue typed in
// the lists window is asked about first, as by the other ways out.
// "Annuler" stays; "Non" plays without it; "Oui" plays with it (the play
// list shows the clues of the words to find). Back from play, "Enregistrer"
// is as it was before: disabled for a saved grid, enabled for a changed one,
// and a clue validated then makes it enabled and is saved.
TEST_F(DefinitionsNonValidees, PlayingAsksAboutTheTypedClue)
{
    const QString fichier = chemin(QStringLiteral("Jeu.Kz2"));
    auto* q = static_cast<FntrPlacementQuelvine*>(puzzlePlace(Puzzle::Quelvine, true, fichier));
    const QByteArray enregistre = contenu(fichier);
    int ligne = taperDefinition();
    ASSERT_GE(ligne, 0);
    const QString avant = Services::ListeMots().cell(ligne, 3);
    auto jeuMontre = [] { return FntrJeuQuelvine::exists() && FntrJeuQuelvine::instance()->isVisible(); };
    auto definitionsDuJeu = [] {
        QStringList d;
        ListBox* l = FntrJeuQuelvine::instance()->ListeJeuRetenus;
        for (int r = 0; r < l->listCount(); ++r)
            d << l->cell(r, 1);
        return d;
    };
    auto revenir = [q] {
        FntrJeuQuelvine::instance()->BtnQuelvine1->click();
        ASSERT_TRUE(q->isVisible());
    };

    // "Annuler": no game, the Quelvine window and the typed clue stay.
    demandes.clear();
    bouton = 2;
    EXPECT_TRUE(seance::choisir(q, QStringLiteral("QuelvineJouer")));
    EXPECT_EQ(questions(), QStringList{kQuestionListes});
    EXPECT_FALSE(jeuMontre());
    EXPECT_TRUE(q->isVisible());
    ASSERT_TRUE(listesAffichees());
    EXPECT_EQ(FntrListes::instance()->ListeMotsRetenus->cell(0, 1), kDefinition);

    // "Non": played without the clue; back, the saved grid has nothing to save.
    demandes.clear();
    bouton = 1;
    EXPECT_TRUE(seance::choisir(q, QStringLiteral("QuelvineJouer")));
    EXPECT_EQ(questions(), QStringList{kQuestionListes});
    ASSERT_TRUE(jeuMontre());
    EXPECT_FALSE(definitionsDuJeu().contains(kDefinition)) << definitionsDuJeu().join(u'|').toStdString();
    EXPECT_EQ(Services::ListeMots().cell(ligne, 3), avant);
    revenir();
    EXPECT_FALSE(enregistrerActif(q));
    EXPECT_EQ(contenu(fichier), enregistre);

    // "Oui": played with the clue; back, the changed grid can be saved.
    if (!listesAffichees()) {
        ASSERT_TRUE(seance::choisir(q, QStringLiteral("QuelvineListes")));
    }
    ligne = taperDefinition();
    demandes.clear();
    bouton = 0;
    EXPECT_TRUE(seance::choisir(q, QStringLiteral("QuelvineJouer")));
    EXPECT_EQ(questions(), QStringList{kQuestionListes});
    ASSERT_TRUE(jeuMontre());
    EXPECT_TRUE(definitionsDuJeu().contains(kDefinition)) << definitionsDuJeu().join(u'|').toStdString();
    revenir();
    EXPECT_TRUE(enregistrerActif(q));
    demandes.clear();
    EXPECT_TRUE(seance::choisir(q, QStringLiteral("FichierEnregistrer")));
    EXPECT_TRUE(questions().isEmpty()) << questions().join(u'|').toStdString();
    EXPECT_EQ(definitionEcrite(fichier, ligne), kDefinition);
    EXPECT_FALSE(enregistrerActif(q));

    // After a game, a clue typed and validated in the lists window makes the
    // grid changed, and Ctrl+S saves it.
    EXPECT_TRUE(seance::choisir(q, QStringLiteral("QuelvineJouer")));
    revenir();
    EXPECT_FALSE(enregistrerActif(q));
    if (!listesAffichees()) {
        ASSERT_TRUE(seance::choisir(q, QStringLiteral("QuelvineListes")));
    }
    const QString autre = S("Chat de gouttiere");
    ligne = taperDefinition(autre);
    FntrListes::instance()->BtnModifier->click();
    EXPECT_EQ(Services::ListeMots().cell(ligne, 3), autre);
    EXPECT_TRUE(enregistrerActif(q));
    demandes.clear();
    QTest::keyClick(q, Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(questions().isEmpty()) << questions().join(u'|').toStdString();
    EXPECT_EQ(definitionEcrite(fichier, ligne), autre);
    EXPECT_TRUE(messages().isEmpty()) << messages().join(u'|').toStdString();
}

// The lists window stays open during a game: a clue typed and validated
// there then goes into the grid being played, which counts as changed, and
// is saved when the user is back in the Quelvine window.
TEST_F(DefinitionsNonValidees, AClueValidatedDuringAGameGoesIntoTheGrid)
{
    const QString fichier = chemin(QStringLiteral("Pendant.Kz2"));
    auto* q = static_cast<FntrPlacementQuelvine*>(puzzlePlace(Puzzle::Quelvine, true, fichier));
    ASSERT_TRUE(seance::choisir(q, QStringLiteral("QuelvineJouer")));
    ASSERT_TRUE(FntrJeuQuelvine::exists() && FntrJeuQuelvine::instance()->isVisible());
    if (!listesAffichees())
        FntrListes::afficher();
    const int ligne = taperDefinition();
    ASSERT_GE(ligne, 0);
    FntrListes::instance()->BtnModifier->click();
    EXPECT_EQ(Services::ListeMots().cell(ligne, 3), kDefinition);
    FntrJeuQuelvine::instance()->BtnQuelvine1->click();
    ASSERT_TRUE(q->isVisible());
    EXPECT_TRUE(enregistrerActif(q));
    demandes.clear();
    QTest::keyClick(q, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(definitionEcrite(fichier, ligne), kDefinition);
    EXPECT_TRUE(messages().isEmpty()) << messages().join(u'|').toStdString();
}
