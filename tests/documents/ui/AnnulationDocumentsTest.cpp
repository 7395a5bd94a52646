// The word entry's undo history belongs to one document: whatever is opened
// into the window (a word list, a puzzle of any kind, an earlier document, a
// plain text) or started anew, Annuler never gives back the text of the
// document before, nor the empty field from before the opening.
#include <gtest/gtest.h>
#include <QAction>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <ostream>
#include "app/Services.h"
#include "auxiliary/ui/FntrAccueil_old.h"
#include "entry/ui/FntrEntreeMots.h"
#include "platform/ui/ListBox.h"
#include "support/EtatFenetres.h"
#include "support/ExemplesDocuments.h"
#include "support/FixtureFenetres.h"
#include "support/TestSupport.h"

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

class AnnulationDocuments : public testsupport::FixtureFenetres {
protected:
    AnnulationDocuments() : FixtureFenetres(1) {}  // "Non": nothing typed is saved

    // A file of the test's folder holding these bytes.
    QString fichier(const QString& nom, const QByteArray& octets)
    {
        const QString p = chemin(nom);
        QFile f(p);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(octets);
        return p;
    }

    // The bytes of a current document of the kind ("Type1" ... "Type4"),
    // made from a state that is then forgotten.
    static QByteArray documentActuel(const char* type)
    {
        exemples::etatDuType(QString::fromLatin1(type));
        // A grid without a picture: nothing to look for at the opening.
        Services::CheminFichierImage.clear();
        Services::NomImage.clear();
        const QByteArray b = exemples::octetsDuType(QString::fromLatin1(type));
        testsupport::etatDeDepart();
        Services::ListeMots().deleteAllRows();
        return b;
    }

    static bool annulerActif(FntrEntreeMots* e)
    {
        e->EnableMenuItems();
        QAction* a = e->menuItem(QStringLiteral("EditUndo"));
        return a && a->isEnabled();
    }

    // What the word entry shows, to compare before and after Annuler.
    struct Etat {
        QString texte;
        QVector<QStringList> lignes;
        QString nbMots;
        bool operator==(const Etat&) const = default;
        friend void PrintTo(const Etat& e, std::ostream* os)
        {
            *os << '"' << e.texte.toStdString() << "\", " << e.lignes.size() << " rows, \""
                << e.nbMots.toStdString() << '"';
        }
    };
    static Etat etat(FntrEntreeMots* e)
    {
        return {e->texte(), Services::ListeMots().allRows(), e->ChampNbMots->text()};
    }

    // Every way a user takes back the latest edit of the word entry: the
    // undo key in the field, then Édition › Annuler. Neither may change it.
    static void annulerPartout(FntrEntreeMots* e, const Etat& attendu)
    {
        FntrEntreeMots::montrer();
        e->ChampTexte->setFocus();
        EXPECT_FALSE(e->annulationPossible());
        EXPECT_FALSE(annulerActif(e));
        QTest::keyClick(e->ChampTexte, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(etat(e), attendu);
        e->EditUndo_Action();
        EXPECT_EQ(etat(e), attendu);
        e->chooseMenu(QStringLiteral("EditUndo"));
        EXPECT_EQ(etat(e), attendu);
    }
};

TEST_F(AnnulationDocuments, OpeningAnyDocumentStartsTheUndoHistoryAfresh)
{
    struct Cas {
        const char* nom;
        std::function<QByteArray()> octets;
    };
    const Cas cas[] = {
        {"liste.Kz1", [] { return documentActuel("Type1"); }},
        {"grille.Kz2", [] { return documentActuel("Type2"); }},
        {"croises.Kz3", [] { return documentActuel("Type3"); }},
        {"mystere.Kz4", [] { return documentActuel("Type4"); }},
        {"ancien.Kv1", [] { return exemples::ancienDocument("Type1", 310); }},
        {"ancien.Kv2", [] { return exemples::ancienDocument("Type2", 310); }},
        {"ancien.Kv3", [] { return exemples::ancienDocument("Type3", 310); }},
        {"ancien.Kv4", [] { return exemples::ancienDocument("Type4", 310); }},
        {"notes.txt", [] { return QByteArray("chat\tf\xC3\xA9lin\nporte\narbre\npomme\n"); }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        testsupport::fermerUneAUne();
        const QString p = fichier(S(c.nom), c.octets());

        // A list typed and built in the word entry, then the file opened
        // over it.
        FntrEntreeMots* e = FntrEntreeMots::instance();
        e->show();
        e->ChampTexte->setFocus();
        QTest::keyClicks(e->ChampTexte, S("tape avant"));
        e->BtnRecopier->click();
        ASSERT_EQ(Services::ListeMots().rows(), 1);
        ASSERT_TRUE(e->annulationPossible());
        cheminOuvrir = p;
        e->chooseMenu(QStringLiteral("FichierOuvrir"));
        ASSERT_TRUE(messages().isEmpty()) << messages().join(u'|').toStdString();
        ASSERT_NE(e->texte(), S("tape avant"));
        ASSERT_FALSE(e->texte().isEmpty());

        annulerPartout(e, etat(e));
        EXPECT_FALSE(e->texte().contains(S("tape")));
    }
}

TEST_F(AnnulationDocuments, ADocumentOpenedRightAfterStartUpCannotBeUndoneToAnEmptyField)
{
    struct Cas {
        const char* nom;
        const char* type;
    };
    for (const Cas& c : {Cas{"liste.Kz1", "Type1"}, Cas{"grille.Kz2", "Type2"}, Cas{"croises.Kz3", "Type3"},
                         Cas{"mystere.Kz4", "Type4"}}) {
        SCOPED_TRACE(c.nom);
        testsupport::fermerUneAUne();
        ASSERT_FALSE(FntrEntreeMots::exists());
        const QString p = fichier(S(c.nom), documentActuel(c.type));
        // The start window's "open a document" button.
        FntrAccueil_old* accueil = FntrAccueil_old::instance();
        accueil->show();
        cheminOuvrir = p;
        accueil->BevelButton2->click();
        ASSERT_TRUE(messages().isEmpty()) << messages().join(u'|').toStdString();
        ASSERT_TRUE(FntrEntreeMots::exists());
        FntrEntreeMots* e = FntrEntreeMots::instance();
        const Etat charge = etat(e);
        ASSERT_FALSE(charge.texte.isEmpty());
        ASSERT_EQ(charge.lignes.size(), 5);
        ASSERT_EQ(charge.nbMots, S("5 mots"));

        annulerPartout(e, charge);
    }
}

TEST_F(AnnulationDocuments, ANewListCannotBeUndoneToTheListGivenUp)
{
    testsupport::fermerUneAUne();
    cheminOuvrir = fichier(S("grille.Kz2"), documentActuel("Type2"));
    FntrAccueil_old* accueil = FntrAccueil_old::instance();
    accueil->show();
    accueil->BevelButton2->click();
    ASSERT_TRUE(FntrEntreeMots::exists());
    FntrEntreeMots* e = FntrEntreeMots::instance();
    FntrEntreeMots::montrer();
    QTest::keyClicks(e->ChampTexte, S("ajout "));
    ASSERT_TRUE(e->annulationPossible());
    // Fichier › Nouveau of the word entry ("Non" to the save question).
    e->chooseMenu(QStringLiteral("FichierNouveau"));
    ASSERT_TRUE(e->texte().isEmpty());
    ASSERT_EQ(Services::ListeMots().rows(), 0);

    annulerPartout(e, etat(e));
    EXPECT_FALSE(Services::Dirty);
}

} // namespace
