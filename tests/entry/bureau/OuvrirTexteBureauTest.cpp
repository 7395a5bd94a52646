// The teacher looks for her prepared list of words, a text file, from the
// word-entry window on a real desktop: Fichier › Ouvrir shows the real file
// dialog in the folder of her lists, and it lists the text file beside the
// documents, under « Documents Quelvine et fichiers texte »; under
// « Tous les fichiers », its last entry, a file whose name has no extension
// too. Screenshots of both go to the test output folder.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include "app/Services.h"
#include "entry/ui/FntrEntreeMots.h"
#include "platform/ui/Dialogs.h"
#include "support/Bureau.h"
#include "support/DialoguesReels.h"
#include "support/SeanceFenetres.h"

namespace {
QString nomSansDetails(const QString& filtre)
{
    const qsizetype i = filtre.indexOf(QLatin1Char('('));
    return (i < 0 ? filtre : filtre.left(i)).trimmed();
}
} // namespace

TEST(OuvrirTexteBureau, TheWordEntrysOpenDialogListsHerTextFile)
{
    ASSERT_TRUE(bureau::present()) << "à lancer par scripts/bureau";
    seance::demarrer();
    Dialogs::setResponder({});
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    for (const char* nom : {"ancienne liste.Kz1", "mots de la semaine.txt", "notes"}) {
        QFile f(QDir(dossier.path()).filePath(QString::fromUtf8(nom)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("chat --> animal\nchien --> ami\n");
    }
    // The dialog opens in the folder of the document she worked on.
    Services::CheminFichierOuvert = QDir(dossier.path()).filePath(QStringLiteral("ancienne liste.Kz1"));

    FntrEntreeMots* e = FntrEntreeMots::instance();
    e->show();
    ASSERT_TRUE(bureau::attendreCadre(e));

    QString filtreChoisi;
    QString dernierFiltre;
    QStringList listes;
    QStringList tous;
    const bool montre = testsupport::pendantDialogue<QFileDialog>(
        [e] { e->FichierOuvrir_Action(); },
        [&](QFileDialog* d) {
            EXPECT_TRUE(bureau::attendreCadre(d));
            filtreChoisi = nomSansDetails(d->selectedNameFilter());
            dernierFiltre = nomSansDetails(d->nameFilters().last());
            listes = testsupport::fichiersListes(d, dossier.path());
            bureau::capture(QStringLiteral("ouvrir-entree-fichiers-texte.png"));
            d->selectNameFilter(d->nameFilters().last());
            tous = testsupport::fichiersListes(d, dossier.path());
            bureau::capture(QStringLiteral("ouvrir-entree-tous-les-fichiers.png"));
        });
    ASSERT_TRUE(montre) << "no file dialog";
    EXPECT_EQ(filtreChoisi, QStringLiteral("Documents Quelvine et fichiers texte"));
    EXPECT_EQ(listes, (QStringList{QStringLiteral("ancienne liste.Kz1"), QStringLiteral("mots de la semaine.txt")}));
    EXPECT_EQ(dernierFiltre, QStringLiteral("Tous les fichiers"));
    EXPECT_EQ(tous, (QStringList{QStringLiteral("ancienne liste.Kz1"), QStringLiteral("mots de la semaine.txt"),
                                 QStringLiteral("notes")}));
    Services::Dirty = false;
    testsupport::detruireTout();
}
