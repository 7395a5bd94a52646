// A grid is never shown, printed, copied or saved with a list other than the
// one it was made from. A Quelvine grid or a crossword is placed, its window
// is left hidden with it (by its own "Nouveau", or behind the play window),
// then the list is replaced: a new list typed after "Nouveau", a word-list
// document opened in the word entry, or "Nouveau" answered "Non" in the word
// entry standing in front of the game (the crossword left hidden earlier by
// its own "Nouveau"). The puzzle button of the word entry
// then opens the window on an empty grid of its size, with nothing to print,
// copy or save; the word entry's save writes the new list as a list.
#include <gtest/gtest.h>
#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QVector>
#include "app/Services.h"
#include "app/ui/FenetrePuzzle.h"
#include "crossword/ui/FntrPlacementMotCroise.h"
#include "entry/ui/FntrEntreeMots.h"
#include "play/ui/FntrJeuQuelvine.h"
#include "quelvine/ui/FntrPlacementQuelvine.h"
#include "support/ExemplesDocuments.h"
#include "support/SeanceFenetres.h"

using namespace Services;

namespace {

enum class Puzzle { Quelvine, MotCroise };
enum class Chemin { Nouveau, DocumentOuvert, NonDevantLeJeu };

struct Cas {
    Puzzle puzzle;
    Chemin chemin;
    const char* nom;
};

const Cas kCas[] = {
    {Puzzle::Quelvine, Chemin::Nouveau, "Quelvine / Nouveau"},
    {Puzzle::Quelvine, Chemin::DocumentOuvert, "Quelvine / liste ouverte"},
    {Puzzle::Quelvine, Chemin::NonDevantLeJeu, "Quelvine / Non devant le jeu"},
    {Puzzle::MotCroise, Chemin::Nouveau, "mots croisés / Nouveau"},
    {Puzzle::MotCroise, Chemin::DocumentOuvert, "mots croisés / liste ouverte"},
    {Puzzle::MotCroise, Chemin::NonDevantLeJeu, "mots croisés / Non devant le jeu"},
};

// The next week's list: none of its words is in the first one.
QString autresMots()
{
    return QStringLiteral("cahier --> On y écrit\ncrayon --> Il dessine\nregle --> Elle trace\ngomme --> Elle efface\n"
                          "cartable --> Sac d'école\ntableau --> Au mur\n");
}

class ListeRemplacee : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dossier.isValid());
        // A word-list document, made before the session starts from nothing.
        exemples::etatListe();
        liste = dossier.filePath(QStringLiteral("semaine.Kz1"));
        QFile f(liste);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_GT(f.write(exemples::octetsDuType(QStringLiteral("Type1"))), 0);
        f.close();
        lignesDuDocument = ListeMots().allRows();
        seance::demarrer();
        seance::repondreNon(&demandes, &chemin);
    }
    void TearDown() override
    {
        Dialogs::setResponder({});
        seance::demarrer();
    }

    // The puzzle of the case, placed from the first list.
    static FenetrePuzzle* placer(Puzzle p, FntrEntreeMots* e)
    {
        if (p == Puzzle::Quelvine)
            return seance::grilleQuelvine(e);
        e->BtnMotCroise->click();
        EXPECT_TRUE(FntrPlacementMotCroise::exists());
        FntrPlacementMotCroise* c = FntrPlacementMotCroise::instance();
        NombreAuHasard.seed(11);
        c->BtnPlacerMCr->click();
        EXPECT_GT(NbMotsHoriz + NbMotsVert, 0);
        EXPECT_TRUE(c->BtnImprimer->isEnabled());
        return c;
    }

    // The game played on the Quelvine grid of the word list, then the word
    // entry in front of it: the grid stays in the hidden Quelvine window.
    static FntrEntreeMots* devantLeJeu(FntrEntreeMots* e)
    {
        FntrPlacementQuelvine* q = seance::grilleQuelvine(e, 5);
        EXPECT_TRUE(seance::choisir(q, QStringLiteral("QuelvineJouer")));
        FntrJeuQuelvine* j = FntrJeuQuelvine::instance();
        EXPECT_TRUE(j->isVisible());
        j->BtnEntreeMots->click();
        EXPECT_TRUE(e->isVisible());
        EXPECT_TRUE(FntrPlacementQuelvine::exists());
        EXPECT_FALSE(FntrPlacementQuelvine::instance()->isVisible());
        return e;
    }

    QTemporaryDir dossier;
    QString liste;
    QVector<QStringList> lignesDuDocument;
    QStringList demandes;
    QString chemin;
};

TEST_F(ListeRemplacee, ThePuzzleWindowShownWithAnotherListStartsOnAnEmptyGrid)
{
    for (const Cas& c : kCas) {
        SCOPED_TRACE(c.nom);
        seance::demarrer();
        FntrEntreeMots* e = seance::entreeAvecMots();
        FenetrePuzzle* w = placer(c.puzzle, e);
        ASSERT_TRUE(w);
        // The size its menus show: the size of its next grid.
        const auto menus = [](FenetrePuzzle* f) {
            if (auto* q = qobject_cast<FntrPlacementQuelvine*>(f))
                return q->MenuCasesHoriz->currentText() + QLatin1Char('x') + q->MenuCasesVert->currentText();
            auto* m = qobject_cast<FntrPlacementMotCroise*>(f);
            return m->MenuCasesHoriz->currentText() + QLatin1Char('x') + m->MenuCasesVert->currentText();
        };
        const QString taille = menus(w);

        // The window is left hidden with its grid, then the list is replaced.
        switch (c.chemin) {
        case Chemin::Nouveau:
            ASSERT_TRUE(seance::choisir(w, QStringLiteral("FichierNouveau")));
            ASSERT_TRUE(e->isVisible());
            e->setTexte(autresMots());
            e->BtnRecopier->click();
            break;
        case Chemin::DocumentOuvert:
            ASSERT_TRUE(seance::choisir(w, QStringLiteral("FichierNouveau")));
            ASSERT_TRUE(e->isVisible());
            chemin = liste;
            ASSERT_TRUE(seance::choisir(e, QStringLiteral("FichierOuvrir")));
            ASSERT_EQ(ListeMots().allRows(), lignesDuDocument);
            break;
        case Chemin::NonDevantLeJeu:
            if (c.puzzle == Puzzle::MotCroise) {
                // The crossword is left hidden by its "Nouveau"; a list is
                // typed again and its Quelvine grid played.
                ASSERT_TRUE(seance::choisir(w, QStringLiteral("FichierNouveau")));
                e->setTexte(seance::texteMots());
                e->BtnRecopier->click();
            }
            devantLeJeu(e);
            // "Nouveau" in the word entry, answered "Non": the grid played is
            // given up with its list.
            demandes.clear();
            ASSERT_TRUE(seance::choisir(e, QStringLiteral("FichierNouveau")));
            EXPECT_EQ(demandes, QStringList{QString::fromUtf8("Enregistrer les modifications ?")});
            e->setTexte(autresMots());
            e->BtnRecopier->click();
            break;
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_TRUE(e->isVisible());
        ASSERT_GT(ListeMots().rows(), 3);
        // The word entry's save writes the list, not a grid of another list.
        EXPECT_EQ(FenetrePuzzle::typeDocumentTenu(QStringLiteral("Type1")), QStringLiteral("Type1"));
        EXPECT_FALSE(seance::choisir(e, QStringLiteral("QuelvineJouer")));

        // The puzzle button: an empty grid of the size last chosen.
        demandes.clear();
        FenetrePuzzle* v = nullptr;
        if (c.puzzle == Puzzle::Quelvine) {
            e->BtnQuelvine->click();
            ASSERT_TRUE(FntrPlacementQuelvine::exists());
            FntrPlacementQuelvine* q = FntrPlacementQuelvine::instance();
            v = q;
            EXPECT_EQ(q->EtatPlacement, 0);
            EXPECT_FALSE(q->BtnImprimer->isEnabled());
            EXPECT_TRUE(q->BtnPlacerQV->isEnabled());
            EXPECT_EQ(NbMotsRetenus, 0);
            for (const char* item : {"QuelvineCopierGrille", "QuelvineCopierTexte", "QuelvineJouer"})
                EXPECT_FALSE(seance::choisir(q, QString::fromLatin1(item))) << item;
        } else {
            e->BtnMotCroise->click();
            ASSERT_TRUE(FntrPlacementMotCroise::exists());
            FntrPlacementMotCroise* m = FntrPlacementMotCroise::instance();
            v = m;
            EXPECT_FALSE(m->BtnImprimer->isEnabled());
            EXPECT_EQ(NbMotsHoriz + NbMotsVert, 0);
            for (const char* item : {"QuelvineCopierGrille", "QuelvineCopierTexte"})
                EXPECT_FALSE(seance::choisir(m, QString::fromLatin1(item))) << item;
        }
        ASSERT_TRUE(v->isVisible());
        EXPECT_EQ(menus(v), taille);
        EXPECT_FALSE(e->isVisible());
        // Ctrl+P and Ctrl+S have nothing to put out: no dialog, no file.
        EXPECT_FALSE(seance::choisir(v, QStringLiteral("FichierImprimer")));
        EXPECT_FALSE(seance::choisir(v, QStringLiteral("FichierEnregistrer")));
        EXPECT_FALSE(seance::choisir(v, QStringLiteral("FichierEnregistrersous")));
        EXPECT_TRUE(demandes.isEmpty()) << demandes.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(FenetrePuzzle::puzzleTenu(), v);
    }
}

// Back to the window with the same list, after a look at its words: the
// grid is kept, as it was.
TEST_F(ListeRemplacee, TheSameListKeepsTheGrid)
{
    FntrEntreeMots* e = seance::entreeAvecMots();
    devantLeJeu(e);
    const QStringList mots = seance::motsPlaces();
    ASSERT_FALSE(mots.isEmpty());
    e->BtnQuelvine->click();
    FntrPlacementQuelvine* q = FntrPlacementQuelvine::instance();
    EXPECT_TRUE(q->isVisible());
    EXPECT_TRUE(q->BtnImprimer->isEnabled());
    EXPECT_EQ(seance::motsPlaces(), mots);
}

} // namespace
