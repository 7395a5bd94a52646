// A new puzzle never overwrites the one saved before it. Driven through the
// windows as a teacher making several puzzles from one list does: a word
// list typed, a puzzle composed and saved, the word entry and back (the
// puzzle window comes back blank), another puzzle composed, then Ctrl+S. A
// plain Save writes a file without a dialog only while the window's puzzle
// is the one that file holds; each puzzle window's title names that file.
#include <gtest/gtest.h>
#include <QWidget>
#include <QComboBox>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include "app/Services.h"
#include "app/Textes.h"
#include "app/ui/FenetrePrincipale.h"
#include "auxiliary/ui/FntrAccueil_old.h"
#include "crossword/ui/FntrPlacementMotCroise.h"
#include "documents/CodecDocument.h"
#include "documents/DonneesDocument.h"
#include "documents/EcritureDocument.h"
#include "documents/FichierPuzzle.h"
#include "documents/ui/DocumentEnCours.h"
#include "entry/ui/FntrEntreeMots.h"
#include "mystery/ui/FntrMotMystere.h"
#include "mystery/ui/FntrPlacementMotMystere.h"
#include "quelvine/ui/FntrPlacementQuelvine.h"
#include "support/FixtureFenetres.h"
#include "support/ListeTapee.h"
#include "support/SeanceFenetres.h"
#include "support/TestSupport.h"

using Dialogs::Demande;

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

QByteArray octets(const QString& chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The mystery word stored in a document, or a mark saying why there is none.
QString motMystereEcrit(const QString& chemin)
{
    const Documents::ResultatAnalyse a = Documents::AnalyserDocument(octets(chemin));
    return a.ok() ? a.document.corps.MotMystere : S("<illisible>");
}

// One kind of puzzle: its window reached from the word entry, a puzzle
// composed there (the n-th of the test: another seed, another mystery word),
// and the way back to the word entry.
struct Puzzle {
    const char* nom;
    const char* extension;
    QString (*nomFenetre)();
    std::function<FenetrePrincipale*(FntrEntreeMots*)> ouvrir;
    // The window's instance.
    std::function<FenetrePrincipale*()> fenetre;
    std::function<void(FenetrePrincipale*, int n)> composer;
    // "Placer" again, on the same settings (the same mystery word).
    std::function<void(FenetrePrincipale*)> recomposer;
    std::function<void(FenetrePrincipale*)> retourEntree;
};

// "Placer" in the Quelvine window with a seed; the free cells get random
// letters.
void placerQuelvine(FenetrePrincipale* w, std::uint64_t graine)
{
    seance::placer(static_cast<FntrPlacementQuelvine*>(w), graine);
}

const char* const kMotsMysteres[] = {"AUTOMNE", "PLUIE"};

const Puzzle kPuzzles[] = {
    {"mystery word", ".Kz4", [] { return Services::NomFenetre3(); },
     [](FntrEntreeMots* e) -> FenetrePrincipale* {
         e->BtnMotMystere->click();
         return FntrPlacementMotMystere::instance();
     },
     []() -> FenetrePrincipale* { return FntrPlacementMotMystere::instance(); },
     [](FenetrePrincipale* w, int n) {
         auto* m = static_cast<FntrPlacementMotMystere*>(w);
         Services::NombreAuHasard.seed(100 + n);
         m->BtnDefMotMystere->click();
         FntrMotMystere* d = FntrMotMystere::instance();
         d->ChampMotMystere->setText(S(kMotsMysteres[n]));
         d->BtnValiderMotMystere->click();
         m->BtnPlacerMoMy->click();
     },
     [](FenetrePrincipale* w) { static_cast<FntrPlacementMotMystere*>(w)->BtnPlacerMoMy->click(); },
     [](FenetrePrincipale* w) { static_cast<FntrPlacementMotMystere*>(w)->BtnEntreeMots->click(); }},
    {"Quelvine grid", ".Kz2", [] { return Services::NomFenetre1(); },
     [](FntrEntreeMots* e) -> FenetrePrincipale* {
         e->BtnQuelvine->click();
         return FntrPlacementQuelvine::instance();
     },
     []() -> FenetrePrincipale* { return FntrPlacementQuelvine::instance(); },
     [](FenetrePrincipale* w, int n) { placerQuelvine(w, 1234 + 7 * n); },
     [](FenetrePrincipale* w) { placerQuelvine(w, 99); },
     [](FenetrePrincipale* w) { static_cast<FntrPlacementQuelvine*>(w)->BtnEntreeMots->click(); }},
    {"crossword", ".Kz3", [] { return Services::NomFenetre2(); },
     [](FntrEntreeMots* e) -> FenetrePrincipale* {
         e->BtnMotCroise->click();
         return FntrPlacementMotCroise::instance();
     },
     []() -> FenetrePrincipale* { return FntrPlacementMotCroise::instance(); },
     [](FenetrePrincipale* w, int n) {
         Services::NombreAuHasard.seed(1234 + 7 * n);
         static_cast<FntrPlacementMotCroise*>(w)->BtnPlacerMCr->click();
     },
     [](FenetrePrincipale* w) {
         Services::NombreAuHasard.seed(99);
         static_cast<FntrPlacementMotCroise*>(w)->BtnPlacerMCr->click();
     },
     [](FenetrePrincipale* w) { static_cast<FntrPlacementMotCroise*>(w)->BtnEntreeMots->click(); }},
};

class NouveauPuzzle : public testsupport::FixtureFenetres {
protected:
    NouveauPuzzle() : FixtureFenetres(1) {}  // "Non" to any question

    // Ctrl+S in the window, as the user presses it.
    static void ctrlS(QWidget* w)
    {
        w->activateWindow();
        QTest::keyClick(w, Qt::Key_S, Qt::ControlModifier);
        QApplication::processEvents();
    }

    int dialoguesEnregistrer() const { return nombre(Demande::Genre::EnregistrerFichier); }

    // The title of a puzzle window whose plain Save writes that file.
    static QString titreAvec(const Puzzle& p, const QString& fichier)
    {
        return fichier + S(" — ") + p.nomFenetre();
    }
};

} // namespace

// The issue's own scenario, for each puzzle window: AUTOMNE saved as
// "Repro A", the word entry and back, PLUIE composed and Ctrl+S: the save
// dialog opens proposing "Repro A", and "Repro A" keeps the first puzzle.
TEST_F(NouveauPuzzle, CtrlSOfAPuzzleComposedAfterTheWindowCameBackBlankAsksForAFile)
{
    for (const Puzzle& p : kPuzzles) {
        SCOPED_TRACE(p.nom);
        const QString ext = QString::fromLatin1(p.extension);
        const QString reproA = chemin(S("Repro A") + ext);
        const QString reproB = chemin(S("Repro B") + ext);
        QFile::remove(reproA);
        QFile::remove(reproB);
        testsupport::fermerUneAUne();
        testsupport::demarrerFenetres();
        demandes.clear();

        FntrEntreeMots* e = testsupport::listeTapee();
        FenetrePrincipale* w = p.ouvrir(e);
        ASSERT_TRUE(w && w->isVisible());
        EXPECT_EQ(w->windowTitle(), p.nomFenetre()) << "a new puzzle names no file";
        p.composer(w, 0);
        ASSERT_TRUE(Services::Dirty);

        // The first Ctrl+S asks where to save the new puzzle.
        cheminSauver = reproA;
        ctrlS(w);
        ASSERT_EQ(dialoguesEnregistrer(), 1);
        ASSERT_TRUE(QFile::exists(reproA));
        EXPECT_FALSE(Services::Dirty);
        EXPECT_EQ(w->windowTitle(), titreAvec(p, S("Repro A") + ext));
        const QByteArray premier = octets(reproA);
        if (ext == S(".Kz4")) {
            EXPECT_EQ(motMystereEcrit(reproA), S("AUTOMNE"));
        }

        // To the word entry and back: the window comes back blank.
        p.retourEntree(w);
        ASSERT_TRUE(e->isVisible());
        w = p.ouvrir(e);
        ASSERT_TRUE(w && w->isVisible());
        EXPECT_EQ(w->windowTitle(), p.nomFenetre()) << "a blank window names no file";

        // Another puzzle, then Ctrl+S: the dialog, proposing the last name.
        p.composer(w, 1);
        ASSERT_TRUE(Services::Dirty);
        demandes.clear();
        cheminSauver.clear();  // the dialog cancelled
        ctrlS(w);
        const std::vector<Demande> dialogues = demandesDu(Demande::Genre::EnregistrerFichier);
        ASSERT_EQ(dialogues.size(), 1u) << "the new puzzle was written without a dialog";
        EXPECT_EQ(dialogues.front().nomPropose, S("Repro A") + ext);
        EXPECT_EQ(octets(reproA), premier) << "the finished puzzle was replaced";
        if (ext == S(".Kz4")) {
            EXPECT_EQ(motMystereEcrit(reproA), S("AUTOMNE"));
        }
        EXPECT_TRUE(Services::Dirty);
        EXPECT_EQ(w->windowTitle(), p.nomFenetre());

        // Saved under another name: from then on Ctrl+S writes that file
        // without a dialog, and the title names it.
        demandes.clear();
        cheminSauver = reproB;
        ctrlS(w);
        ASSERT_EQ(dialoguesEnregistrer(), 1);
        ASSERT_TRUE(QFile::exists(reproB));
        EXPECT_EQ(octets(reproA), premier);
        if (ext == S(".Kz4")) {
            EXPECT_EQ(motMystereEcrit(reproB), S("PLUIE"));
        }
        EXPECT_EQ(w->windowTitle(), titreAvec(p, S("Repro B") + ext));
        p.recomposer(w);
        ASSERT_TRUE(Services::Dirty);
        demandes.clear();
        cheminSauver.clear();
        ctrlS(w);
        EXPECT_EQ(dialoguesEnregistrer(), 0) << "the window's own puzzle, recomposed";
        EXPECT_FALSE(Services::Dirty);
        EXPECT_EQ(octets(reproA), premier);
        EXPECT_EQ(w->windowTitle(), titreAvec(p, S("Repro B") + ext));
    }
}

// A puzzle opened from its file is that file's: Ctrl+S writes it again
// without a dialog, and the title names it. Once the window starts a new
// puzzle on it ("Nouvelle" or another grid size in the Quelvine window, a
// new mystery word), the next Ctrl+S asks where to save, proposing the
// document's name, and the file keeps the puzzle it held.
TEST_F(NouveauPuzzle, AnOpenedPuzzleIsSavedInPlaceUntilTheWindowStartsANewOne)
{
    struct Cas {
        const char* nom;
        int puzzle;  // index in kPuzzles
        // Starts a new puzzle in the window and composes it.
        std::function<void(FenetrePrincipale*)> nouveau;
    };
    const Cas cas[] = {
        {"a new mystery word", 0,
         [](FenetrePrincipale* w) {
             auto* m = static_cast<FntrPlacementMotMystere*>(w);
             m->BtnDefMotMystere->click();
             FntrMotMystere* d = FntrMotMystere::instance();
             d->ChampMotMystere->setText(S("PLUIE"));
             d->BtnValiderMotMystere->click();
             m->BtnPlacerMoMy->click();
         }},
        {"\"Nouvelle\" in the Quelvine window", 1,
         [](FenetrePrincipale* w) {
             static_cast<FntrPlacementQuelvine*>(w)->BtnEffacerReserves->click();
             placerQuelvine(w, 555);
         }},
        {"another grid size in the Quelvine window", 1,
         [](FenetrePrincipale* w) {
             auto* q = static_cast<FntrPlacementQuelvine*>(w);
             q->MenuCasesHoriz->setCurrentIndex((q->MenuCasesHoriz->currentIndex() + 1) % q->MenuCasesHoriz->count());
             placerQuelvine(w, 556);
         }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const Puzzle& p = kPuzzles[c.puzzle];
        const QString ext = QString::fromLatin1(p.extension);
        const QString fichier = chemin(S("Ouvert") + ext);
        QFile::remove(fichier);
        testsupport::fermerUneAUne();
        testsupport::demarrerFenetres();

        // A puzzle saved, then opened again through the window's "Ouvrir...".
        FenetrePrincipale* w = p.ouvrir(testsupport::listeTapee());
        p.composer(w, 0);
        cheminSauver = fichier;
        w->chooseMenu(QStringLiteral("FichierEnregistrersous"));
        ASSERT_TRUE(QFile::exists(fichier));
        cheminOuvrir = fichier;
        w->chooseMenu(QStringLiteral("FichierOuvrir"));
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        w = p.fenetre();
        ASSERT_TRUE(w->isVisible());
        EXPECT_EQ(w->windowTitle(), titreAvec(p, S("Ouvert") + ext));

        // Recomposed: still that file's puzzle, saved in place.
        p.recomposer(w);
        ASSERT_TRUE(Services::Dirty);
        demandes.clear();
        cheminSauver.clear();
        ctrlS(w);
        EXPECT_EQ(dialoguesEnregistrer(), 0);
        EXPECT_FALSE(Services::Dirty);
        const QByteArray tenu = octets(fichier);

        // A new puzzle in the same window.
        c.nouveau(w);
        EXPECT_EQ(w->windowTitle(), p.nomFenetre());
        ASSERT_TRUE(Services::Dirty);
        demandes.clear();
        ctrlS(w);
        const std::vector<Demande> dialogues = demandesDu(Demande::Genre::EnregistrerFichier);
        ASSERT_EQ(dialogues.size(), 1u);
        EXPECT_EQ(dialogues.front().nomPropose, S("Ouvert") + ext);
        EXPECT_EQ(octets(fichier), tenu);
        EXPECT_TRUE(Services::Dirty);
    }
}

// "Nouveau" hides the Quelvine and crossword windows with their puzzle; a new
// word list is made meanwhile. Shown again from the word entry, the window's
// puzzle is no longer the one of a file: Ctrl+S asks where to save.
TEST_F(NouveauPuzzle, APuzzleWindowShownAgainAfterANewListAsksForAFile)
{
    for (const int i : {1, 2}) {
        const Puzzle& p = kPuzzles[i];
        SCOPED_TRACE(p.nom);
        const QString ext = QString::fromLatin1(p.extension);
        const QString fichier = chemin(S("Avant Nouveau") + ext);
        QFile::remove(fichier);
        testsupport::fermerUneAUne();
        testsupport::demarrerFenetres();

        FntrEntreeMots* e = testsupport::listeTapee();
        FenetrePrincipale* w = p.ouvrir(e);
        p.composer(w, 0);
        cheminSauver = fichier;
        ctrlS(w);
        ASSERT_TRUE(QFile::exists(fichier));
        const QByteArray tenu = octets(fichier);

        w->chooseMenu(QStringLiteral("FichierNouveau"));
        ASSERT_TRUE(e->isVisible());
        e->setTexte(S("lune\nsoleil\netoile\ncomete\nplanete\ngalaxie\n"));
        e->BtnRecopier->click();
        FenetrePrincipale* w2 = p.ouvrir(e);
        EXPECT_EQ(w2->windowTitle(), p.nomFenetre());
        p.recomposer(w2);
        demandes.clear();
        cheminSauver.clear();
        ctrlS(w2);
        EXPECT_EQ(dialoguesEnregistrer(), 1);
        EXPECT_EQ(octets(fichier), tenu);
    }
}

// The word entry's own Save keeps its rule: the list read from, or saved to,
// a ".Kz1" file is saved there again; a new list ("Nouveau", or the start
// window's new grid) goes through the dialog, and the earlier list's file
// keeps it.
TEST_F(NouveauPuzzle, ANewWordListIsNeverSavedOverTheEarlierList)
{
    const QString fichier = chemin(S("Liste.Kz1"));
    FntrEntreeMots* e = testsupport::listeTapee();
    EXPECT_FALSE(e->windowTitle().contains(S("Liste")));
    cheminSauver = fichier;
    ctrlS(e);
    ASSERT_EQ(dialoguesEnregistrer(), 1);
    ASSERT_TRUE(QFile::exists(fichier));
    e->setTexte(e->texte() + S("ruisseau\n"));
    e->BtnRecopier->click();
    demandes.clear();
    ctrlS(e);
    EXPECT_EQ(dialoguesEnregistrer(), 0) << "the same list, saved in place";
    const QByteArray tenu = octets(fichier);

    for (const bool parAccueil : {false, true}) {
        SCOPED_TRACE(parAccueil ? "start window" : "Nouveau");
        if (parAccueil) {
            cheminOuvrir = fichier;
            e->chooseMenu(QStringLiteral("FichierOuvrir"));
            FntrAccueil_old::instance()->BevelButton1_Action();
        } else {
            e->chooseMenu(QStringLiteral("FichierNouveau"));
        }
        e = FntrEntreeMots::instance();
        e->setTexte(S("lune\nsoleil\netoile\ncomete\n"));
        e->BtnRecopier->click();
        demandes.clear();
        cheminSauver.clear();
        ctrlS(e);
        const std::vector<Demande> dialogues = demandesDu(Demande::Genre::EnregistrerFichier);
        ASSERT_EQ(dialogues.size(), 1u);
        EXPECT_EQ(octets(fichier), tenu);
    }
}

// The rule itself, on the shared state: which file a plain Save writes
// without a dialog.
TEST(EnregistrementDirect, APlainSaveWritesOnlyTheFileThatHoldsTheWindowsPuzzle)
{
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const auto fichier = [&](const char* nom) {
        const QString c = QDir::toNativeSeparators(dossier.filePath(QString::fromLatin1(nom)));
        QFile f(c);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        return c;
    };
    const QString grille = fichier("Grille.Kz2");
    const QString autreGrille = fichier("Autre.Kz2");
    const QString mots = fichier("Mots.kz3");
    const QString liste = fichier("Liste.Kz1");
    const QString ancien = fichier("Ancien.Kv4");
    const QString parti = QDir::toNativeSeparators(dossier.filePath(QStringLiteral("Parti.Kz4")));

    struct Cas {
        const char* nom;
        const char* type;
        QString ouvert;          // Services::CheminFichierOuvert
        QString puzzle;          // the file that holds the kind's puzzle
        bool direct;             // written without a dialog
    };
    const Cas cas[] = {
        {"the puzzle read from or saved to the file", "Type2", grille, grille, true},
        {"a new puzzle", "Type2", grille, QString(), false},
        {"a puzzle held in another file", "Type2", grille, autreGrille, false},
        {"extension in other letter case", "Type3", mots, mots, true},
        {"a file of another kind", "Type3", grille, grille, false},
        {"an earlier-format file", "Type4", ancien, ancien, false},
        {"a file that is gone", "Type4", parti, parti, false},
        {"the word list of its file", "Type1", liste, QString(), true},
        {"the word list and a file of a puzzle", "Type1", grille, grille, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        testsupport::resetSharedState();
        Services::CheminFichierOuvert = c.ouvert;
        Services::NomFichierOuvert = Documents::NomDocumentDuFichier(c.ouvert);
        Services::FichierPuzzleQuelvine = c.puzzle;
        Services::FichierPuzzleMotCroise = c.puzzle;
        Services::FichierPuzzleMotMystere = c.puzzle;
        EXPECT_EQ(Documents::fichierEnregistrementDirect(QString::fromLatin1(c.type)), c.direct ? c.ouvert : QString());
        EXPECT_EQ(Documents::titreFenetrePuzzle(S("Fenêtre"), QString::fromLatin1(c.type)),
                  c.direct ? QFileInfo(c.ouvert).fileName() + S(" — Fenêtre") : S("Fenêtre"));
    }

    // A save makes the written file the one of its kind's puzzle only.
    testsupport::resetSharedState();
    Services::FichierPuzzleQuelvine = grille;
    int dialogues = 0;
    const QString ecrit = dossier.filePath(QStringLiteral("Croise.Kz3"));
    const Documents::ResultatEnregistrement r = Services::EnregistrerFichierQuVi(
        QStringLiteral("Type3"), false, Documents::PageEntree{},
        [&](const QString&, const QString&) {
            ++dialogues;
            return ecrit;
        });
    ASSERT_TRUE(r.enregistre()) << r.message.toStdString();
    EXPECT_EQ(dialogues, 1);
    EXPECT_EQ(Services::FichierPuzzleMotCroise, Services::CheminFichierOuvert);
    EXPECT_EQ(Services::FichierPuzzleQuelvine, grille);
    EXPECT_EQ(Documents::fichierEnregistrementDirect(QStringLiteral("Type3")), Services::CheminFichierOuvert);
    EXPECT_TRUE(Documents::fichierEnregistrementDirect(QStringLiteral("Type2")).isEmpty());
    testsupport::resetSharedState();
}
