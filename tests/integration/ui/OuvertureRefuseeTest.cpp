// File > Open of every window, and the start window's open button, given a
// file that cannot be opened (missing, damaged, not a document): the window,
// its puzzle and the shared state stay exactly as they were, and a French
// message says why. Each window holds a document opened from the start
// window, as a user would have it.
#include <gtest/gtest.h>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <vector>
#include "app/Services.h"
#include "app/ui/Cablage.h"
#include "app/ui/FenetrePrincipale.h"
#include "auxiliary/ui/FntrAccueil_old.h"
#include "crossword/ui/FntrPlacementMotCroise.h"
#include "documents/Routage.h"
#include "entry/ui/FntrEntreeMots.h"
#include "lists/Listes.h"
#include "mystery/ui/FntrMotMystere.h"
#include "mystery/ui/FntrPlacementMotMystere.h"
#include "platform/ui/Dialogs.h"
#include "play/ui/FntrJeuQuelvine.h"
#include "quelvine/ui/FntrPlacementQuelvine.h"
#include "support/EtatFenetres.h"
#include "support/ExemplesDocuments.h"
#include "support/ReponsesDialogues.h"
#include "support/TestSupport.h"

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// What opening a document may change: the word table and the entry text,
// the document's name, kind and flags, the puzzle's grid and words.
struct Etat {
    QVector<QStringList> lignes;
    QString texteEntree;
    QString nom, chemin, type;
    bool dirty = false, jouer = false;
    int nbRetenus = 0, nbCasesH = 0, nbCasesV = 0;
    QString motMystere, quelvine;
    std::vector<int> cases;
    bool operator==(const Etat&) const = default;

    static Etat courant()
    {
        using namespace Services;
        Etat e;
        e.lignes = ListeMots().allRows();
        e.texteEntree = FntrEntreeMots::exists() ? FntrEntreeMots::instance()->texte() : QString();
        e.nom = NomFichierOuvert;
        e.chemin = CheminFichierOuvert;
        e.type = TypeFichier;
        e.dirty = Dirty;
        e.jouer = Jouer;
        e.nbRetenus = NbMotsRetenus;
        e.nbCasesH = NbCasesHoriz;
        e.nbCasesV = NbCasesVert;
        e.motMystere = MotMystere;
        e.quelvine = Quelvine;
        for (int c = 0; c <= ContenuCase.ubound1(); ++c)
            for (int r = 0; r <= ContenuCase.ubound2(); ++r)
                e.cases.push_back(ContenuCase(c, r));
        return e;
    }
};

enum class Fenetre { Accueil, Entree, Quelvine, MotCroise, MotMystere, Jeu };

class OuvertureRefusee : public ::testing::Test, protected testsupport::ReponsesDialogues {
protected:
    OuvertureRefusee() : ReponsesDialogues(1) {}  // "Non" to any question

    void SetUp() override
    {
        ASSERT_TRUE(dossier.isValid());
        // One document of each kind, written from a small finished puzzle.
        for (const char* type : {"Type1", "Type2", "Type3", "Type4"}) {
            exemples::etatDuType(QString::fromLatin1(type));
            QFile f(document(type));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(exemples::octetsDuType(QString::fromLatin1(type)));
        }
        // The refused files.
        ecrire(S("Abîmée.Kz2"), QByteArray("***QuVi***\x01", 11));
        ecrire(S("Notes.Kz3"), QByteArray("chat\nporte\narbre\npomme\n"));
        ecrire(S("Ancienne.Kv4"), QByteArray("***QuVi***") + QByteArray(3, '\xff'));
        repondreAuxDialogues();
    }
    void TearDown() override
    {
        testsupport::detruireTout();
        Dialogs::setResponder({});
        testsupport::resetSharedState();
    }

    QString chemin(const QString& nom) const { return QDir(dossier.path()).filePath(nom); }
    QString document(const char* type) const
    {
        return chemin(QStringLiteral("Doc%1.Kz%1").arg(QString::fromLatin1(type).right(1)));
    }
    void ecrire(const QString& nom, const QByteArray& octets)
    {
        QFile f(chemin(nom));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(octets);
    }

    // A new run of the program: the start window, then a document of the
    // window's kind opened with its open button, and the window reached.
    QWidget* preparer(Fenetre f)
    {
        testsupport::detruireTout();
        testsupport::demarrerFenetres();
        FntrAccueil_old* accueil = FntrAccueil_old::instance();
        const char* type = f == Fenetre::Entree                                  ? "Type1"
                           : f == Fenetre::MotCroise                             ? "Type3"
                           : f == Fenetre::MotMystere                            ? "Type4"
                           : f == Fenetre::Quelvine || f == Fenetre::Jeu ? "Type2"
                                                                                 : nullptr;
        if (!type)
            return accueil;
        cheminOuvrir = document(type);
        accueil->BevelButton2_Action();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        switch (f) {
        case Fenetre::Entree: return FntrEntreeMots::instance();
        case Fenetre::Quelvine: return FntrPlacementQuelvine::instance();
        case Fenetre::MotCroise: return FntrPlacementMotCroise::instance();
        case Fenetre::MotMystere: return FntrPlacementMotMystere::instance();
        case Fenetre::Jeu:
            FntrPlacementQuelvine::instance()->chooseMenu(QStringLiteral("QuelvineJouer"));
            return FntrJeuQuelvine::instance();
        default: return nullptr;
        }
    }

    // The window's open command.
    static void ouvrir(QWidget* w)
    {
        if (auto* accueil = qobject_cast<FntrAccueil_old*>(w))
            accueil->BevelButton2_Action();
        else
            static_cast<FenetrePrincipale*>(w)->chooseMenu(QStringLiteral("FichierOuvrir"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QTemporaryDir dossier;
};

} // namespace

TEST_F(OuvertureRefusee, WindowPuzzleAndSharedStateStayAsTheyWere)
{
    const struct {
        Fenetre fenetre;
        const char* nom;
    } fenetres[] = {{Fenetre::Quelvine, "Quelvine"}, {Fenetre::MotCroise, "mots croisés"},
                    {Fenetre::MotMystere, "mot mystère"}, {Fenetre::Jeu, "jeu"},
                    {Fenetre::Entree, "saisie"},          {Fenetre::Accueil, "accueil"}};
    const struct {
        const char* fichier;
        const char* message;
    } fichiers[] = {{"Absente.Kz2", "est introuvable"},
                    {"Abîmée.Kz2", "est endommagé"},
                    {"Notes.Kz3", "n'est pas un document Quelvine"},
                    {"Ancienne.Kv4", "est endommagé"}};
    for (const auto& f : fenetres) {
        for (const auto& fichier : fichiers) {
            SCOPED_TRACE(std::string(f.nom) + " / " + fichier.fichier);
            QPointer<QWidget> w = preparer(f.fenetre);
            ASSERT_TRUE(w);
            ASSERT_TRUE(w->isVisible());
            // (The Quelvine grid's picture is not there: said once, at its load.)
            if (f.fenetre == Fenetre::MotMystere) {
                ASSERT_FALSE(Services::MotMystere.isEmpty());
            }
            if (f.fenetre == Fenetre::Jeu) {
                ASSERT_TRUE(Services::Jouer);
            }
            const Etat avant = Etat::courant();
            QStringList visibles;
            for (QWidget* t : QApplication::topLevelWidgets())
                if (t->isVisible())
                    visibles << t->metaObject()->className();

            demandes.clear();
            cheminOuvrir = chemin(S(fichier.fichier));
            ouvrir(w);

            ASSERT_EQ(messages().size(), 1);
            EXPECT_TRUE(messages()[0].contains(S(fichier.message))) << messages()[0].toStdString();
            EXPECT_TRUE(messages()[0].contains(S(fichier.fichier))) << messages()[0].toStdString();
            ASSERT_TRUE(w) << "the window is still there";
            EXPECT_TRUE(w->isVisible());
            EXPECT_TRUE(Etat::courant() == avant);
            QStringList apres;
            for (QWidget* t : QApplication::topLevelWidgets())
                if (t->isVisible())
                    apres << t->metaObject()->className();
            EXPECT_EQ(apres, visibles);
        }
    }
}

TEST_F(OuvertureRefusee, ASoundDocumentStillReplacesThePuzzleWindow)
{
    // The mystery word, then a crossword document opened over it: the
    // mystery-word window gives way to the crossword window.
    QPointer<QWidget> w = preparer(Fenetre::MotMystere);
    cheminOuvrir = document("Type3");
    ouvrir(w);
    EXPECT_FALSE(w);
    ASSERT_TRUE(FntrPlacementMotCroise::exists());
    EXPECT_TRUE(FntrPlacementMotCroise::instance()->isVisible());
    EXPECT_EQ(Services::TypeFichier, QStringLiteral("Type3"));
    EXPECT_TRUE(messages().isEmpty()) << messages().join(u'|').toStdString();
    // A word table opened from the crossword window: the word-entry window
    // shows it and the crossword window goes.
    QPointer<QWidget> c = FntrPlacementMotCroise::instance();
    cheminOuvrir = document("Type1");
    ouvrir(c);
    EXPECT_FALSE(c);
    EXPECT_TRUE(FntrEntreeMots::instance()->isVisible());
    EXPECT_EQ(Services::TypeFichier, QStringLiteral("Type1"));
}
