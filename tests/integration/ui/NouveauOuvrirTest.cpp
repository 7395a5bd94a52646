// "Nouveau" and "Ouvrir" from every window that offers them, with a typed
// word list that was never saved: the words typed in the word-entry window,
// copied into its table, then a puzzle window, the play window or the start
// window reached as a user reaches it. Every dialog is answered by the test.
#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include "app/Services.h"
#include "app/ui/FenetrePrincipale.h"
#include "auxiliary/ui/FntrAccueil_old.h"
#include "crossword/ui/FntrPlacementMotCroise.h"
#include "entry/ui/FntrEntreeMots.h"
#include "mystery/ui/FntrPlacementMotMystere.h"
#include "platform/ui/Dialogs.h"
#include "play/ui/FntrJeuQuelvine.h"
#include "quelvine/ui/FntrDebug.h"
#include "quelvine/ui/FntrMotACacher.h"
#include "quelvine/ui/FntrPlacementQuelvine.h"
#include "support/EtatFenetres.h"
#include "support/ListeTapee.h"
#include "support/ReponsesDialogues.h"
#include "support/TestSupport.h"

using Dialogs::Demande;

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

constexpr int kNombreMots = testsupport::kNombreMotsTapes;

enum class Fenetre { Quelvine, MotCroise, MotMystere, Jeu, Accueil };
enum class Commande { Nouveau, Ouvrir };

struct Cas {
    Fenetre fenetre;
    Commande commande;
    const char* nom;
};

const Cas kCas[] = {
    {Fenetre::Quelvine, Commande::Nouveau, "Quelvine / Nouveau"},
    {Fenetre::Quelvine, Commande::Ouvrir, "Quelvine / Ouvrir"},
    {Fenetre::MotCroise, Commande::Nouveau, "mots croisés / Nouveau"},
    {Fenetre::MotCroise, Commande::Ouvrir, "mots croisés / Ouvrir"},
    {Fenetre::MotMystere, Commande::Nouveau, "mot mystère / Nouveau"},
    {Fenetre::MotMystere, Commande::Ouvrir, "mot mystère / Ouvrir"},
    {Fenetre::Jeu, Commande::Nouveau, "jeu / Nouveau"},
    {Fenetre::Jeu, Commande::Ouvrir, "jeu / Ouvrir"},
    {Fenetre::Accueil, Commande::Nouveau, "accueil / Créer une nouvelle grille"},
    {Fenetre::Accueil, Commande::Ouvrir, "accueil / Ouvrir un fichier Quelvine"},
};

class NouveauOuvrir : public ::testing::Test, protected testsupport::ReponsesDialogues {
protected:
    NouveauOuvrir() : ReponsesDialogues(2) {}

    void SetUp() override
    {
        ASSERT_TRUE(dossier.isValid());
        demarrer();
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

    void demarrer()
    {
        testsupport::detruireTout();
        testsupport::demarrerFenetres();
        demandes.clear();
        cheminOuvrir.clear();
        cheminSauver.clear();
        fins = 0;
    }

    // The start window's "Créer une nouvelle grille", then the words typed
    // and "Recopier": a list that was never saved.
    FntrEntreeMots* listeTapee()
    {
        FntrEntreeMots* e = testsupport::listeTapee();
        EXPECT_EQ(Services::ListeMots().rows(), kNombreMots);
        return e;
    }

    // The window of the case, reached from the word-entry window.
    QWidget* atteindre(Fenetre f, FntrEntreeMots* e)
    {
        switch (f) {
        case Fenetre::Quelvine:
            e->BtnQuelvine->click();
            return FntrPlacementQuelvine::instance();
        case Fenetre::MotCroise:
            e->BtnMotCroise->click();
            return FntrPlacementMotCroise::instance();
        case Fenetre::MotMystere:
            e->BtnMotMystere->click();
            return FntrPlacementMotMystere::instance();
        case Fenetre::Jeu: {
            // A grid placed, then "Jouer".
            e->BtnQuelvine->click();
            FntrPlacementQuelvine* q = FntrPlacementQuelvine::instance();
            testsupport::placerGrille(q);
            q->chooseMenu(QStringLiteral("QuelvineJouer"));
            return FntrJeuQuelvine::instance();
        }
        case Fenetre::Accueil:
            // The Quelvine window closed with its close box leads back to the
            // start window; the list stays in the hidden word-entry window.
            e->BtnQuelvine->click();
            FntrPlacementQuelvine::instance()->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return FntrAccueil_old::instance();
        }
        return nullptr;
    }

    // The command as the user gives it: the menu item, enabled by the
    // window's enabling pass, or the start window's button. The play
    // window's "Nouveau" item stays disabled: its handler is called as the
    // menu would call it.
    static void lancer(QWidget* w, Commande c)
    {
        if (auto* a = qobject_cast<FntrAccueil_old*>(w)) {
            (c == Commande::Nouveau ? a->BevelButton1 : a->BevelButton2)->click();
            return;
        }
        if (auto* j = qobject_cast<FntrJeuQuelvine*>(w); j && c == Commande::Nouveau) {
            EXPECT_FALSE(j->FichierNouveau_Action());
            return;
        }
        auto* f = qobject_cast<FenetrePrincipale*>(w);
        ASSERT_TRUE(f);
        const QString nom = c == Commande::Nouveau ? QStringLiteral("FichierNouveau") : QStringLiteral("FichierOuvrir");
        f->updateMenus();
        QAction* action = f->menuItem(nom);
        ASSERT_TRUE(action);
        ASSERT_TRUE(action->isEnabled()) << nom.toStdString();
        f->chooseMenu(nom);
    }

    QTemporaryDir dossier;
    int fins = 0;
};

} // namespace

TEST_F(NouveauOuvrir, AnUnsavedTypedListIsAskedAboutFirst)
{
    for (const Cas& c : kCas) {
        SCOPED_TRACE(c.nom);
        demarrer();
        FntrEntreeMots* e = listeTapee();
        QPointer<QWidget> w = atteindre(c.fenetre, e);
        ASSERT_TRUE(w);
        ASSERT_TRUE(w->isVisible());
        ASSERT_TRUE(Services::ModificationsNonEnregistrees());
        const QVector<QStringList> lignes = Services::ListeMots().allRows();
        ASSERT_EQ(lignes.size(), kNombreMots);
        const QString texte = e->texte();
        demandes.clear();

        // "Annuler": the window, the list and its unsaved state stay.
        bouton = 2;
        lancer(w, c.commande);
        EXPECT_EQ(questions(), QStringList{S("Enregistrer les modifications ?")});
        ASSERT_FALSE(demandes.empty());
        EXPECT_EQ(demandes.front().boutons, (QStringList{S("Oui"), S("Non"), S("Annuler")}));
        EXPECT_EQ(nombre(Demande::Genre::OuvrirFichier), 0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_TRUE(w);
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(Services::ListeMots().allRows(), lignes);
        EXPECT_EQ(e->texte(), texte);
        EXPECT_TRUE(Services::ModificationsNonEnregistrees());

        // "Non": the command goes on.
        demandes.clear();
        bouton = 1;
        lancer(w, c.commande);
        EXPECT_EQ(questions(), QStringList{S("Enregistrer les modifications ?")});
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (c.commande == Commande::Nouveau) {
            // An empty list in the word entry, nothing left to ask about...
            EXPECT_TRUE(e->isVisible());
            EXPECT_TRUE(e->texte().isEmpty());
            EXPECT_EQ(Services::ListeMots().rows(), 0);
            EXPECT_FALSE(Services::ModificationsNonEnregistrees());
            EXPECT_FALSE(w && w->isVisible());
            // ...and the new list starts its own undo history: "Annuler" in
            // the word entry never brings the list given up back into it.
            e->updateMenus();
            ASSERT_TRUE(e->menuItem(QStringLiteral("EditUndo")));
            EXPECT_FALSE(e->menuItem(QStringLiteral("EditUndo"))->isEnabled());
            e->EditUndo_Action();
            EXPECT_TRUE(e->texte().isEmpty());
            EXPECT_EQ(Services::ListeMots().rows(), 0);
            EXPECT_FALSE(Services::ModificationsNonEnregistrees());
        } else {
            // The open dialog shows; cancelled, it leaves everything as it
            // was, still unsaved.
            EXPECT_EQ(nombre(Demande::Genre::OuvrirFichier), 1);
            ASSERT_TRUE(w);
            EXPECT_TRUE(w->isVisible());
            EXPECT_EQ(Services::ListeMots().allRows(), lignes);
            EXPECT_EQ(e->texte(), texte);
            EXPECT_TRUE(Services::ModificationsNonEnregistrees());
        }
        EXPECT_EQ(fins, 0);
    }
}

TEST_F(NouveauOuvrir, OuiSavesTheListBeforeTheCommandGoesOn)
{
    for (const Cas& c : kCas) {
        SCOPED_TRACE(c.nom);
        demarrer();
        FntrEntreeMots* e = listeTapee();
        QPointer<QWidget> w = atteindre(c.fenetre, e);
        ASSERT_TRUE(w);
        demandes.clear();
        bouton = 0;
        const QString cible = QDir(dossier.path()).filePath(QString::fromUtf8(c.nom).replace(u'/', u'-'));
        cheminSauver = cible;
        lancer(w, c.commande);
        EXPECT_EQ(questions(), QStringList{S("Enregistrer les modifications ?")});
        EXPECT_EQ(nombre(Demande::Genre::EnregistrerFichier), 1);
        const QStringList ecrits = QDir(dossier.path()).entryList({QFileInfo(cible).fileName() + QStringLiteral(".*")});
        EXPECT_EQ(ecrits.size(), 1) << ecrits.join(u'|').toStdString();
        EXPECT_FALSE(Services::ModificationsNonEnregistrees());
        if (c.commande == Commande::Nouveau) {
            EXPECT_TRUE(e->isVisible());
            EXPECT_EQ(Services::ListeMots().rows(), 0);
        } else {
            EXPECT_EQ(nombre(Demande::Genre::OuvrirFichier), 1);
            EXPECT_EQ(Services::ListeMots().rows(), kNombreMots);
        }
    }
}

TEST_F(NouveauOuvrir, NothingUnsavedMeansNoQuestion)
{
    // The list saved first: every command goes on at once.
    for (const Cas& c : kCas) {
        SCOPED_TRACE(c.nom);
        demarrer();
        FntrEntreeMots* e = listeTapee();
        const QString nom = QString::fromUtf8(c.nom).replace(u'/', u'-');
        cheminSauver = QDir(dossier.path()).filePath(QStringLiteral("Liste ") + nom);
        e->chooseMenu(QStringLiteral("FichierEnregistrersous"));
        ASSERT_FALSE(Services::ModificationsNonEnregistrees());
        QPointer<QWidget> w = atteindre(c.fenetre, e);
        ASSERT_TRUE(w);
        // The play window's grid was placed since: save it too.
        if (Services::ModificationsNonEnregistrees()) {
            ASSERT_EQ(c.fenetre, Fenetre::Jeu);
            cheminSauver = QDir(dossier.path()).filePath(QStringLiteral("Grille ") + nom);
            FntrPlacementQuelvine::instance()->FichierEnregistrersous_Action();
            ASSERT_FALSE(Services::ModificationsNonEnregistrees());
        }
        demandes.clear();
        lancer(w, c.commande);
        EXPECT_TRUE(questions().isEmpty()) << questions().join(u'|').toStdString();
        if (c.commande == Commande::Nouveau)
            EXPECT_EQ(Services::ListeMots().rows(), 0);
        else
            EXPECT_EQ(nombre(Demande::Genre::OuvrirFichier), 1);
    }
}
