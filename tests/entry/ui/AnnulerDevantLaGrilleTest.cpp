// The word entry in front of a Quelvine grid held behind the play window,
// then a command that would rebuild the table without a word of the grid:
// « Inverser », « Brasser », the Edit menu's Annuler of a whole text pasted,
// « Recopier » of a text typed with a word changed, « Extraire » of a prose
// text. « Enregistrer les modifications ? » comes; "Annuler" leaves the
// field, the table, the undo history, the buttons, the menus, the unsaved
// mark, the random draws and the grid exactly as they were, whether the grid
// had unsaved changes or had just been saved; the next Annuler of the Edit
// menu still takes back the step it took back before. "Oui" saves the grid
// with the text and the table it was made from; "Oui" and "Non" give the
// grid up and rebuild the table from the text the field then shows. Keys
// typed during the command's long work, which come into the field while the
// question waits, are kept.
#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QToolButton>
#include <utility>
#include "app/Services.h"
#include "app/ui/FenetrePuzzle.h"
#include "documents/CodecDocument.h"
#include "entry/ui/FntrEntreeMots.h"
#include "platform/Random.h"
#include "platform/ui/ListBox.h"
#include "play/ui/FntrJeuQuelvine.h"
#include "quelvine/ui/FntrPlacementQuelvine.h"
#include "support/SeanceFenetres.h"
#include "support/Animaux.h"
#include "support/TestSupport.h"

using namespace Services;

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// The first twelve animals; `remplace` written `par`.
QString texteAnimaux(const QString& remplace = {}, const QString& par = {})
{
    return testsupport::texteAnimaux(12, remplace, par);
}

// The list of the week before, pasted over by the animals.
const QString kFournitures = S("cahier --> On y écrit\ncrayon --> Il dessine\nregle --> Elle trace\n"
                               "gomme --> Elle efface\ncartable --> Sac d'école\n");

const QString kProse = S("Le matin, la maîtresse raconte une histoire. Les enfants écoutent en silence, puis ils "
                         "dessinent le château du roi et la forêt profonde où chante un oiseau bleu.");

enum class Commande { Inverser, Brasser, AnnulerCollage, RecopierChange, Extraire };

struct Cas {
    const char* nom;
    Commande commande;
    bool enregistree;  // the grid saved just before the command
    bool choisie;      // a row of the table selected
    int bouton;        // the answer to the question: 0 "Oui", 1 "Non", 2 "Annuler"
};

const Cas kCas[] = {
    {"Inverser, Annuler", Commande::Inverser, false, false, 2},
    {"Brasser, Annuler", Commande::Brasser, false, false, 2},
    {"Annuler du collage, Annuler", Commande::AnnulerCollage, false, false, 2},
    {"Recopier un texte changé, Annuler", Commande::RecopierChange, false, false, 2},
    {"Extraire, Annuler", Commande::Extraire, false, false, 2},
    {"grille enregistrée, Inverser, Annuler", Commande::Inverser, true, false, 2},
    {"grille enregistrée, Brasser, Annuler", Commande::Brasser, true, false, 2},
    {"grille enregistrée, Annuler du collage, Annuler", Commande::AnnulerCollage, true, false, 2},
    {"ligne choisie, Inverser, Annuler", Commande::Inverser, false, true, 2},
    {"ligne choisie, Annuler du collage, Annuler", Commande::AnnulerCollage, false, true, 2},
    {"Inverser, Non", Commande::Inverser, false, false, 1},
    {"Brasser, Non", Commande::Brasser, false, false, 1},
    {"Annuler du collage, Non", Commande::AnnulerCollage, false, false, 1},
    {"Inverser, Oui", Commande::Inverser, false, false, 0},
    {"Brasser, Oui", Commande::Brasser, false, false, 0},
};

// Everything a user sees of the word entry and of the grid held, as text.
struct Etat {
    QString texte;
    int curseur = 0;
    int defilement = 0;
    QVector<QStringList> table;
    int annulations = 0;
    int retablissements = 0;
    QString boutons;
    QString menus;
    bool dirty = false;
    QString etiquettes;
    QString grille;
    int places = 0;
    bool tenue = false;
    double tirage = 0;

    bool operator==(const Etat&) const = default;
};

QString enClair(const Etat& e)
{
    QStringList premieres;
    for (const QStringList& l : e.table)
        premieres << l.value(0);
    return S("texte « %1 »\ncurseur %2, défilement %3\ntable %4\nannulations %5, rétablissements %6\n"
             "boutons %7, menus %8, modifié %9\nétiquettes %10\ngrille %11 mots, tenue %12, tirage %13\n%14")
        .arg(e.texte)
        .arg(e.curseur)
        .arg(e.defilement)
        .arg(premieres.join(u','))
        .arg(e.annulations)
        .arg(e.retablissements)
        .arg(e.boutons, e.menus)
        .arg(e.dirty)
        .arg(e.etiquettes)
        .arg(e.places)
        .arg(e.tenue)
        .arg(e.tirage)
        .arg(e.grille);
}

Etat etat(FntrEntreeMots* w)
{
    Etat e;
    e.texte = w->texte();
    e.curseur = w->ChampTexte->textCursor().position();
    e.defilement = w->ChampTexte->verticalScrollBar()->value();
    e.table = ListeMots().allRows();
    e.annulations = w->ChampTexte->document()->availableUndoSteps();
    e.retablissements = w->ChampTexte->document()->availableRedoSteps();
    for (QWidget* c : std::initializer_list<QWidget*>{
             w->BtnQuelvine, w->BtnMotCroise, w->BtnMotMystere, w->BtnAnagrammes, w->BtnEgal, w->GroupBox1,
             w->BtnAlpha, w->BtnAlphaInv, w->BtnLong, w->BtnLongInv, w->BtnHasard, w->BtnSupprimer, w->BtnInverser,
             w->BtnBrasser, w->BtnRecopier, w->BtnExtraire, w->MenuDefinitions, w->BtnMelanger1})
        e.boutons += c->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
    w->updateMenus();
    for (const char* m : {"EditUndo", "FichierEnregistrer", "FichierEnregistrersous", "FichierNouveau"})
        e.menus += w->menuItem(QString::fromLatin1(m))->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
    e.dirty = Dirty;
    e.etiquettes = w->ChampNbMots->text() + S(" / ") + w->ChampNbMotsTexte->text();
    for (int r = 1; r <= NbCasesVert; ++r) {
        for (int c = 1; c <= NbCasesHoriz; ++c)
            e.grille += ContenuCase(c, r) > 32 ? QChar(ContenuCase(c, r)) : QChar(u'.');
        e.grille += QLatin1Char('\n');
    }
    e.places = NbMotsRetenus;
    e.tenue = FenetrePuzzle::puzzleTenu() == FntrPlacementQuelvine::instance();
    Random copie = platform::plainRandom();
    e.tirage = copie.number();
    return e;
}

class AnnulerDevantLaGrille : public seance::Seance<> {
protected:
    void SetUp() override
    {
        seance::Seance<>::SetUp();
        ASSERT_TRUE(dossier.isValid());
    }

    // Every dialog answered from `bouton` and `chemin`; a question sees
    // `tape` typed into the field before it is answered, as the keys held
    // during a long work come in while it waits.
    void repondre()
    {
        Dialogs::setResponder([this](const Dialogs::Demande& d) {
            if (d.genre == Dialogs::Demande::Genre::Question) {
                questions << d.texte;
                if (!tape.isEmpty())
                    QTest::keyClicks(FntrEntreeMots::instance()->ChampTexte, std::exchange(tape, QString()));
            }
            Dialogs::Reponses r;
            r.bouton = bouton;
            r.chemin = chemin;
            return r;
        });
    }

    // The word entry with the animals, their Quelvine grid placed and
    // played, then the word entry in front of the game, active. `collage`:
    // the animals pasted over last week's list, both copied into the table
    // in turn. `enregistree`: the grid saved just before, to `chemin`.
    void devantLaGrille(bool collage, bool enregistree)
    {
        seance::demarrer();
        repondre();
        e = FntrEntreeMots::instance();
        FntrEntreeMots::montrer();
        if (collage) {
            // Annuler would give last week's list back and build its table.
            e->setTexte(kFournitures);
            e->BtnRecopier->click();
            e->collerTexte(texteAnimaux());
            e->BtnRecopier->click();
        } else {
            seance::entreeAvecMots(texteAnimaux());
        }
        ASSERT_EQ(ListeMots().rows(), 12);
        q = seance::grilleQuelvine(e, 3);
        ASSERT_TRUE(seance::choisir(q, S("QuelvineJouer")));
        FntrJeuQuelvine::instance()->BtnEntreeMots->click();
        ASSERT_TRUE(e->isVisible());
        ASSERT_EQ(FenetrePuzzle::puzzleTenu(), q);
        // The window active in front, its activation handled, as the user
        // finds it before the command.
        for (int i = 0; i < 100 && !e->isActiveWindow(); ++i) {
            e->activateWindow();
            QApplication::processEvents();
        }
        ASSERT_TRUE(e->isActiveWindow());
        QApplication::processEvents();
        if (enregistree) {
            ASSERT_TRUE(seance::choisir(e, S("FichierEnregistrersous")));
            ASSERT_TRUE(QFile::remove(chemin));
            ASSERT_FALSE(Dirty);
        } else {
            ASSERT_TRUE(Dirty);
        }
    }

    // The insertion point inside the field, as a user leaves it.
    void curseurA(int position)
    {
        QTextCursor curseur = e->ChampTexte->textCursor();
        curseur.setPosition(position);
        e->ChampTexte->setTextCursor(curseur);
    }

    QTemporaryDir dossier;
    QStringList questions;
    int bouton = 1;
    QString chemin;
    QString tape;
    FntrEntreeMots* e = nullptr;
    FntrPlacementQuelvine* q = nullptr;
};

} // namespace

TEST_F(AnnulerDevantLaGrille, AnnulerLaissesTheFieldTheTableAndTheGridAsTheyWere)
{
    for (const Cas& c : kCas) {
        SCOPED_TRACE(c.nom);
        chemin = dossier.filePath(S("grille%1.Kz2").arg(&c - kCas));
        devantLaGrille(c.commande == Commande::AnnulerCollage, c.enregistree);
        if (HasFatalFailure())
            return;
        switch (c.commande) {
        case Commande::RecopierChange:
            e->ChampTexte->setPlainText(texteAnimaux(S("mouton"), S("zèbre")));
            break;
        case Commande::Extraire:
            e->ChampTexte->setPlainText(kProse);
            break;
        default:
            break;
        }
        if (c.choisie) {
            e->ListeMots->setSelected(2, true);
            ASSERT_FALSE(e->BtnRecopier->isEnabled());
        }
        curseurA(20);
        const Etat avant = etat(e);

        questions.clear();
        bouton = c.bouton;
        switch (c.commande) {
        case Commande::Inverser:
            e->BtnInverser->click();
            break;
        case Commande::Brasser:
            e->BtnBrasser->click();
            break;
        case Commande::AnnulerCollage:
            ASSERT_TRUE(seance::choisir(e, S("EditUndo")));
            break;
        case Commande::RecopierChange:
            e->BtnRecopier->click();
            break;
        case Commande::Extraire:
            e->BtnExtraire->click();
            break;
        }
        bouton = 1;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(questions, QStringList{S("Enregistrer les modifications ?")});

        if (c.bouton == 0) {
            // "Oui": the grid is saved with the text and the table it was
            // made from, as the user saw them when asked.
            QFile f(chemin);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << "nothing saved";
            const Documents::ResultatAnalyse a = Documents::AnalyserDocument(f.readAll());
            ASSERT_TRUE(a.ok());
            EXPECT_EQ(a.document.genre, Documents::Genre::Quelvine);
            EXPECT_EQ(a.document.corps.NbMotsRetenus, avant.places);
            QString texte = a.document.page.texte;
            texte.replace(QLatin1Char('\t'), S(" --> "));
            texte.replace(QLatin1Char('\r'), QLatin1Char('\n'));
            EXPECT_EQ(texte.toStdString(), avant.texte.toStdString());
            QStringList mots, motsAvant;
            for (const QStringList& l : a.document.page.lignes)
                mots << l.value(0);
            for (const QStringList& l : avant.table)
                motsAvant << l.value(0);
            EXPECT_EQ(mots, motsAvant);
        }
        if (c.bouton != 2) {
            // "Oui" and "Non": the grid is given up, the table is the text's.
            EXPECT_EQ(FenetrePuzzle::puzzleTenu(), nullptr);
            EXPECT_NE(e->texte(), avant.texte);
            const QString texte = e->texte();
            const QVector<QStringList> table = ListeMots().allRows();
            e->BtnRecopier->click();
            EXPECT_EQ(ListeMots().rows(), table.size());
            for (int r = 0; r < ListeMots().rows() && r < table.size(); ++r)
                EXPECT_EQ(ListeMots().cell(r, 0), table[r].value(0));
            EXPECT_EQ(e->texte(), texte);
            continue;
        }
        const Etat apres = etat(e);
        EXPECT_TRUE(apres == avant) << "before:\n"
                                    << enClair(avant).toStdString() << "\nafter:\n"
                                    << enClair(apres).toStdString();

        // The undo history is the one it was: its latest step is still the
        // one to take back, and taking it back gives the grid up with "Non".
        const QString attendu = c.commande == Commande::AnnulerCollage ? kFournitures : QString();
        if (c.commande == Commande::AnnulerCollage || c.commande == Commande::Inverser ||
            c.commande == Commande::Brasser) {
            questions.clear();
            ASSERT_TRUE(seance::choisir(e, S("EditUndo")));
            EXPECT_EQ(e->texte().toStdString(), attendu.toStdString());
        }
    }
}

// Keys typed during the long work of a command come into the field once the
// work is over, while its question waits: nothing typed is lost, and the
// table is the one of the text the field then shows, or the one it was.
TEST_F(AnnulerDevantLaGrille, KeysTypedWhileTheQuestionWaitsAreKept)
{
    const struct {
        const char* nom;
        Commande commande;
        bool enregistree;
        int bouton;
    } cas[] = {
        {"Inverser, Non", Commande::Inverser, false, 1},
        {"Brasser, Non", Commande::Brasser, false, 1},
        {"Inverser, Annuler", Commande::Inverser, false, 2},
        {"grille enregistrée, Annuler du collage, Annuler", Commande::AnnulerCollage, true, 2},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        chemin = dossier.filePath(S("grille.Kz2"));
        devantLaGrille(c.commande == Commande::AnnulerCollage, c.enregistree);
        if (HasFatalFailure())
            return;
        // Typed inside « sur » of the first line.
        curseurA(20);
        const QVector<QStringList> tableAvant = ListeMots().allRows();
        const QString texteAvant = e->texte();
        questions.clear();
        bouton = c.bouton;
        tape = S("x");
        switch (c.commande) {
        case Commande::Inverser:
            e->BtnInverser->click();
            break;
        case Commande::Brasser:
            e->BtnBrasser->click();
            break;
        default:
            ASSERT_TRUE(seance::choisir(e, S("EditUndo")));
            break;
        }
        bouton = 1;
        EXPECT_EQ(questions, QStringList{S("Enregistrer les modifications ?")});
        EXPECT_TRUE(tape.isEmpty());
        // Where the insertion point was: inside « sur », or where the undo
        // left it.
        EXPECT_EQ(e->texte().count(u'x'), 1) << e->texte().toStdString();
        if (c.commande != Commande::AnnulerCollage)
            EXPECT_TRUE(e->texte().contains(S("sxur"))) << e->texte().toStdString();
        EXPECT_TRUE(Dirty) << "the typing is unsaved work";
        if (c.bouton == 2) {
            EXPECT_EQ(ListeMots().allRows(), tableAvant);
            EXPECT_EQ(FenetrePuzzle::puzzleTenu(), q);
            if (c.commande == Commande::Inverser) {
                EXPECT_EQ(e->texte().toStdString(), texteAvant.left(20).toStdString() + "x" +
                                                         texteAvant.mid(20).toStdString());
            } else {
                // The typing undone, alone: the table stays, nothing asked.
                questions.clear();
                ASSERT_TRUE(seance::choisir(e, S("EditUndo")));
                EXPECT_EQ(e->texte().toStdString(), kFournitures.toStdString());
                EXPECT_EQ(ListeMots().allRows(), tableAvant);
                EXPECT_EQ(questions, QStringList{});
            }
            continue;
        }
        // Given up: the table is the text's, the typing in it (in a word
        // or in a clue, as the draw swapped its line).
        EXPECT_EQ(FenetrePuzzle::puzzleTenu(), nullptr);
        QStringList mots;
        for (const QStringList& l : ListeMots().allRows())
            mots << l.value(0) + S(" / ") + l.value(3);
        EXPECT_TRUE(mots.join(u'|').contains(S("sxur"))) << mots.join(u'|').toStdString();
        const QString texte = e->texte();
        e->BtnRecopier->click();
        QStringList recopies;
        for (const QStringList& l : ListeMots().allRows())
            recopies << l.value(0) + S(" / ") + l.value(3);
        EXPECT_EQ(recopies, mots);
        EXPECT_EQ(e->texte(), texte);
    }
}
