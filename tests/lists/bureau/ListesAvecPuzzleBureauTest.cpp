// The lists window on a real desktop, with the puzzle window it belongs to:
// the puzzle window closed from its close box takes the lists window off the
// screen with it, and the title bar of a puzzle window names the file that a
// plain Save writes.
#include <gtest/gtest.h>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include "app/Services.h"
#include "app/Textes.h"
#include "auxiliary/ui/FntrAccueil_old.h"
#include "lists/ui/FntrListes.h"
#include "support/Bureau.h"
#include "support/EtatFenetres.h"
#include "support/ReponsesDialogues.h"
#include "support/SeanceFenetres.h"

namespace {

class ListesAvecPuzzleBureau : public ::testing::Test, public testsupport::ReponsesDialogues {
public:
    ListesAvecPuzzleBureau() : ReponsesDialogues(1) {}
    void SetUp() override
    {
        ASSERT_TRUE(bureau::present()) << "à lancer par scripts/bureau";
        seance::demarrer();
        testsupport::demarrerFenetres();
        ASSERT_TRUE(dossier.isValid());
        repondreAuxDialogues();
    }
    void TearDown() override
    {
        testsupport::fermerUneAUne();
        Dialogs::setResponder({});
    }
    QTemporaryDir dossier;
};

// The title as the window manager shows it.
QString titreALEcran(QWidget* w)
{
    return bureau::outil(QStringLiteral("xdotool"),
                         {QStringLiteral("getwindowname"), QString::number(w->winId())})
        .trimmed();
}

} // namespace

TEST_F(ListesAvecPuzzleBureau, ThePuzzleWindowsCloseBoxTakesTheListsWindowWithIt)
{
    FntrPlacementQuelvine* q = seance::grilleQuelvine(seance::entreeAvecMots());
    ASSERT_TRUE(bureau::attendreCadre(q));

    // Saved: the title bar names the file; nothing is left to ask about.
    cheminSauver = dossier.filePath(QStringLiteral("Grille du matin.Kz2"));
    ASSERT_TRUE(seance::choisir(q, QStringLiteral("FichierEnregistrer")));
    ASSERT_TRUE(QFile::exists(cheminSauver));
    EXPECT_TRUE(bureau::attendre([&] {
        return titreALEcran(q) == QStringLiteral("Grille du matin.Kz2 — ") + Services::NomFenetre1();
    })) << titreALEcran(q).toStdString();
    bureau::capture(QStringLiteral("grille-enregistree-titre.png"));

    ASSERT_TRUE(seance::choisir(q, QStringLiteral("QuelvineListes")));
    QPointer<FntrListes> listes = FntrListes::instance();
    ASSERT_TRUE(bureau::attendreCadre(listes));
    ASSERT_TRUE(bureau::visibleALEcran(listes));

    demandes.clear();
    QPointer<FntrPlacementQuelvine> grille = q;
    bureau::fermerParLeGestionnaire(q);
    EXPECT_TRUE(bureau::attendre([&] { return !grille || !bureau::visibleALEcran(grille); }))
        << "the Quelvine window stays";
    EXPECT_TRUE(bureau::attendre([&] { return !listes || !bureau::visibleALEcran(listes); }))
        << "the lists of the closed grid stay on the screen";
    EXPECT_FALSE(FntrListes::exists());
    EXPECT_TRUE(questions().isEmpty()) << questions().join(u'|').toStdString();
    // The start window comes back in their place.
    ASSERT_TRUE(FntrAccueil_old::exists());
    EXPECT_TRUE(bureau::attendreCadre(FntrAccueil_old::instance()));
    bureau::patienter(500);
    bureau::capture(QStringLiteral("listes-fermees-avec-la-grille.png"));
}
