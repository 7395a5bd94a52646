// Quitting and opening documents from every main window, as a user does it:
// the word list typed in the word-entry window, the other windows reached
// through its buttons and menus, File > Quit and File > Open chosen in the
// window's own menu bar, every dialog answered by the test. Quitting ends no
// event loop here: the test notes that the application would have quit.
#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <functional>
#include "anagrams/ui/FntrAnagrammes.h"
#include "app/Services.h"
#include "app/Textes.h"
#include "app/ui/Cablage.h"
#include "app/ui/FenetrePrincipale.h"
#include "auxiliary/ui/FntrAccueil_old.h"
#include "crossword/ui/FntrPlacementMotCroise.h"
#include "documents/CodecDocument.h"
#include "documents/Routage.h"
#include "entry/ui/FntrEntreeMots.h"
#include "lists/Listes.h"
#include "lists/ui/FntrListes.h"
#include "mystery/ui/FntrMotMystere.h"
#include "mystery/ui/FntrPlacementMotMystere.h"
#include "platform/ui/Dialogs.h"
#include "play/ui/FntrJeuQuelvine.h"
#include "quelvine/ui/FntrDebug.h"
#include "quelvine/ui/FntrMotACacher.h"
#include "quelvine/ui/FntrPlacementQuelvine.h"
#include "support/EtatFenetres.h"
#include "support/ListeTapee.h"
#include "support/ExemplesDocuments.h"
#include "support/ReponsesDialogues.h"
#include "support/TestSupport.h"

using Dialogs::Demande;

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

constexpr const char* kMots = testsupport::kMotsTapes;
constexpr int kNombreMots = testsupport::kNombreMotsTapes;

enum class Fenetre { Entree, Quelvine, MotCroise, MotMystere, Anagrammes, Jeu, Listes };

struct CasFenetre {
    Fenetre fenetre;
    const char* nom;
    // The kind of document that a "Oui" saves: the puzzle when the window
    // holds one that can be saved, else the word list.
    Documents::Genre genreEnregistre;
};

// Every main window, each reached as a user reaches it from a typed list.
const CasFenetre kFenetres[] = {
    {Fenetre::Entree, "saisie", Documents::Genre::Entree},
    {Fenetre::Quelvine, "Quelvine", Documents::Genre::Entree},
    {Fenetre::MotCroise, "mots croisés", Documents::Genre::Entree},
    {Fenetre::MotMystere, "mot mystère", Documents::Genre::Entree},
    {Fenetre::Anagrammes, "anagrammes", Documents::Genre::Entree},
    {Fenetre::Jeu, "jeu", Documents::Genre::Quelvine},
    {Fenetre::Listes, "listes", Documents::Genre::Quelvine},
};

class Quitter : public ::testing::Test, protected testsupport::ReponsesDialogues {
protected:
    Quitter() : ReponsesDialogues(0) {}

    void SetUp() override
    {
        testsupport::detruireTout();
        testsupport::demarrerFenetres();
        ASSERT_TRUE(dossier.isValid());
        setFinBoucle([this] { ++fins; });
        repondreAuxDialogues();
    }
    void TearDown() override
    {
        setFinBoucle({});
        setAvantQuitter({});
        Documents::setObservateur({});
        testsupport::detruireTout();
        Dialogs::setResponder({});
        testsupport::resetSharedState();
    }

    QString chemin(const QString& nom) const { return QDir(dossier.path()).filePath(nom); }

    static FntrEntreeMots* listeTapee() { return testsupport::listeTapee(); }
    static void placer(FntrPlacementQuelvine* q) { testsupport::placerGrille(q); }

    // The window of the case, reached from the word-entry window `e`. With
    // `enregistrerGrille`, the placed Quelvine grid is saved before the play
    // or lists window opens.
    FenetrePrincipale* atteindre(Fenetre f, FntrEntreeMots* e, bool enregistrerGrille = false)
    {
        switch (f) {
        case Fenetre::Entree:
            return e;
        case Fenetre::Quelvine:
            e->BtnQuelvine->click();
            return FntrPlacementQuelvine::instance();
        case Fenetre::MotCroise:
            e->BtnMotCroise->click();
            return FntrPlacementMotCroise::instance();
        case Fenetre::MotMystere:
            e->BtnMotMystere->click();
            return FntrPlacementMotMystere::instance();
        case Fenetre::Anagrammes:
            e->BtnAnagrammes->click();
            return FntrAnagrammes::instance();
        case Fenetre::Jeu:
        case Fenetre::Listes: {
            e->BtnQuelvine->click();
            FntrPlacementQuelvine* q = FntrPlacementQuelvine::instance();
            placer(q);
            if (enregistrerGrille) {
                cheminSauver = chemin(QStringLiteral("Grille.Kz2"));
                q->chooseMenu(QStringLiteral("FichierEnregistrersous"));
            }
            q->chooseMenu(f == Fenetre::Jeu ? QStringLiteral("QuelvineJouer") : QStringLiteral("QuelvineListes"));
            if (f == Fenetre::Jeu)
                return FntrJeuQuelvine::instance();
            return FntrListes::instance();
        }
        }
        return nullptr;
    }

    QTemporaryDir dossier;
    int fins = 0;
};

// The document written at a path, decoded.
Documents::ResultatAnalyse documentEcrit(const QString& chemin)
{
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return Documents::AnalyserDocument(f.readAll());
}

} // namespace

// ---------------------------------------------------------------------------
// Quitting

TEST_F(Quitter, UnsavedWorkGoesThroughThePromptFromEveryWindow)
{
    const struct {
        int bouton;  // the final answer: 0 "Oui", 1 "Non"
        const char* nom;
    } reponses[] = {{0, "Oui"}, {1, "Non"}};
    for (const auto& reponse : reponses) {
        for (const CasFenetre& c : kFenetres) {
            SCOPED_TRACE(std::string(c.nom) + " / " + reponse.nom);
            testsupport::detruireTout();
            testsupport::demarrerFenetres();
            demandes.clear();
            fins = 0;
            FntrEntreeMots* e = listeTapee();
            QPointer<FenetrePrincipale> w = atteindre(c.fenetre, e);
            ASSERT_TRUE(w);
            ASSERT_TRUE(w->isVisible());
            const QVector<QStringList> lignes = Services::ListeMots().allRows();
            ASSERT_EQ(lignes.size(), kNombreMots);
            const QString texte = e->texte();
            ASSERT_TRUE(questions().isEmpty()) << questions().join(u'|').toStdString();

            // "Annuler": the program goes on with everything in place.
            bouton = 2;
            w->chooseMenu(QStringLiteral("FileQuit"));
            EXPECT_EQ(questions(), QStringList{S("Enregistrer les modifications ?")});
            ASSERT_FALSE(demandes.empty());
            EXPECT_EQ(demandes.back().boutons, (QStringList{S("Oui"), S("Non"), S("Annuler")}));
            EXPECT_EQ(fins, 0);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            ASSERT_TRUE(w);
            EXPECT_TRUE(w->isVisible());
            EXPECT_TRUE(FntrEntreeMots::exists());
            EXPECT_EQ(Services::ListeMots().allRows(), lignes);
            EXPECT_EQ(e->texte(), texte);
            EXPECT_TRUE(Services::ModificationsNonEnregistrees());

            // Asked again, the final answer.
            demandes.clear();
            bouton = reponse.bouton;
            const QString cible = chemin(QString::fromUtf8(c.nom) + QStringLiteral(" ") + reponse.nom);
            cheminSauver = cible;
            w->chooseMenu(QStringLiteral("FileQuit"));
            EXPECT_EQ(questions(), QStringList{S("Enregistrer les modifications ?")});
            EXPECT_EQ(fins, 1);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_FALSE(w) << "the windows close as the program quits";
            const QStringList sauvegardes = textes(Demande::Genre::EnregistrerFichier);
            if (reponse.bouton == 0) {
                // "Oui": saved through the save dialog, then quit. The file
                // holds the typed list.
                ASSERT_EQ(sauvegardes.size(), 1);
                const QString fichier = cible + Documents::ExtensionDuGenre(c.genreEnregistre);
                const Documents::ResultatAnalyse a = documentEcrit(fichier);
                ASSERT_TRUE(a.ok()) << fichier.toStdString();
                EXPECT_EQ(a.document.genre, c.genreEnregistre);
                EXPECT_EQ(static_cast<int>(a.document.page.lignes.size()), kNombreMots);
                EXPECT_TRUE(messages().isEmpty()) << messages().join(u'|').toStdString();
            } else {
                // "Non": nothing saved.
                EXPECT_TRUE(sauvegardes.isEmpty());
                EXPECT_TRUE(QDir(dossier.path()).entryList({QFileInfo(cible).fileName() + QStringLiteral("*")}).isEmpty());
            }
        }
    }
}

TEST_F(Quitter, SavedUnchangedDocumentQuitsWithoutAPrompt)
{
    for (const CasFenetre& c : kFenetres) {
        SCOPED_TRACE(c.nom);
        testsupport::detruireTout();
        testsupport::demarrerFenetres();
        fins = 0;
        FntrEntreeMots* e = listeTapee();
        cheminSauver = chemin(QStringLiteral("Liste.Kz1"));
        e->chooseMenu(QStringLiteral("FichierEnregistrersous"));
        ASSERT_TRUE(QFile::exists(cheminSauver));
        ASSERT_FALSE(Services::ModificationsNonEnregistrees());
        QPointer<FenetrePrincipale> w = atteindre(c.fenetre, e, true);
        ASSERT_TRUE(w);
        ASSERT_TRUE(w->isVisible());
        demandes.clear();
        bouton = 2;  // an "Annuler" would keep the program running
        w->chooseMenu(QStringLiteral("FileQuit"));
        EXPECT_TRUE(questions().isEmpty()) << questions().join(u'|').toStdString();
        EXPECT_EQ(fins, 1);
    }
}

TEST_F(Quitter, CtrlQInAPuzzleWindowAsksAboutTheTypedList)
{
    // "type words, Recopier, crossword button, Ctrl+Q", and the same from the
    // Quelvine and mystery-word buttons.
    for (const Fenetre f : {Fenetre::MotCroise, Fenetre::Quelvine, Fenetre::MotMystere}) {
        SCOPED_TRACE(static_cast<int>(f));
        testsupport::detruireTout();
        testsupport::demarrerFenetres();
        demandes.clear();
        fins = 0;
        QPointer<FenetrePrincipale> w = atteindre(f, listeTapee());
        ASSERT_TRUE(w);
        bouton = 2;
        QTest::keyClick(w, Qt::Key_Q, Qt::ControlModifier);
        EXPECT_EQ(questions(), QStringList{S("Enregistrer les modifications ?")});
        EXPECT_EQ(fins, 0);
        ASSERT_TRUE(w);
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(Services::ListeMots().rows(), kNombreMots);
    }
}

TEST_F(Quitter, OnTheFirstRunTheTypedTextIsNotLostEither)
{
    // No preference file yet: what a new user types reaches the prompt too,
    // before any "Recopier" and after a list of one line that opens no puzzle.
    for (const char* texte : {kMots, "une seule ligne de mots qui ne fera jamais une grille"}) {
        SCOPED_TRACE(texte);
        testsupport::detruireTout();
        testsupport::demarrerFenetres();
        demandes.clear();
        fins = 0;
        Services::PremierDemarrage = true;
        FntrAccueil_old::instance()->BevelButton1_Action();
        QPointer<FntrEntreeMots> e = FntrEntreeMots::instance();
        e->setTexte(S(texte));
        bouton = 2;
        QTest::keyClick(e, Qt::Key_Q, Qt::ControlModifier);
        EXPECT_EQ(questions(), QStringList{S("Enregistrer les modifications ?")});
        EXPECT_EQ(fins, 0);
        ASSERT_TRUE(e);
        EXPECT_EQ(e->texte(), S(texte));
    }
}

TEST_F(Quitter, MovingBetweenWindowsAsksNothingNewAndTheQuitStillAsks)
{
    FntrEntreeMots* e = listeTapee();
    // Word entry, Quelvine grid, crossword, mystery word and back: with no
    // puzzle made, no window asks anything on the way.
    e->BtnQuelvine->click();
    FntrPlacementQuelvine::instance()->BtnMotCroise->click();
    ASSERT_TRUE(FntrPlacementMotCroise::exists());
    FntrPlacementMotCroise::instance()->BtnMotMystereQuVi->click();
    ASSERT_TRUE(FntrPlacementMotMystere::exists());
    FntrPlacementMotMystere::instance()->BtnEntreeMots->click();
    EXPECT_TRUE(questions().isEmpty()) << questions().join(u'|').toStdString();
    ASSERT_TRUE(e->isVisible());

    // A grid placed, then left with "Non": the question asked on the way is
    // about the grid; the typed list is still unsaved at the quit.
    e->BtnQuelvine->click();
    FntrPlacementQuelvine* q = FntrPlacementQuelvine::instance();
    placer(q);
    bouton = 1;
    q->BtnEntreeMots->click();
    EXPECT_EQ(questions(), QStringList{S("Enregistrer les modifications ?")});
    ASSERT_TRUE(e->isVisible());
    demandes.clear();
    bouton = 2;
    e->chooseMenu(QStringLiteral("FileQuit"));
    EXPECT_EQ(questions(), QStringList{S("Enregistrer les modifications ?")});
    EXPECT_EQ(fins, 0);
    // Saved from the word entry: now the quit asks nothing.
    cheminSauver = chemin(QStringLiteral("Liste"));
    e->chooseMenu(QStringLiteral("FichierEnregistrer"));
    ASSERT_TRUE(QFile::exists(cheminSauver + QStringLiteral(".Kz1")));
    demandes.clear();
    e->chooseMenu(QStringLiteral("FileQuit"));
    EXPECT_TRUE(questions().isEmpty());
    EXPECT_EQ(fins, 1);
}

TEST_F(Quitter, StartWindowQuitAsksAboutAListLeftInTheWordEntry)
{
    // The Quelvine window closed with its close box leads back to the start
    // window; the typed list is still in the hidden word-entry window.
    FntrEntreeMots* e = listeTapee();
    e->BtnQuelvine->click();
    FntrPlacementQuelvine::instance()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(FntrAccueil_old::exists());
    FntrAccueil_old* accueil = FntrAccueil_old::instance();
    ASSERT_TRUE(accueil->isVisible());
    demandes.clear();
    bouton = 2;
    accueil->PushButton1->click();
    EXPECT_EQ(questions(), QStringList{S("Enregistrer les modifications ?")});
    EXPECT_EQ(fins, 0);
    EXPECT_EQ(Services::ListeMots().rows(), kNombreMots);
    bouton = 1;
    accueil->PushButton1->click();
    EXPECT_EQ(fins, 1);
}
