// Long texts of every kind through the word-entry window as a user brings
// them: opened from a file, pasted, undone, made into a table by « Recopier »
// and « Extraire », saved; each gives what the routines give on the text (as
// on its pieces, tests/entry/GrosTextesTest.cpp), nothing is lost, and what
// the field could not hold is refused with a message before anything
// changes. « Annuler » in the progress window of a long command, an opening
// among them, leaves the text, the table, the open document and the random
// draws as they were.
#include <gtest/gtest.h>
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include "app/Services.h"
#include "documents/CodecDocument.h"
#include "documents/ui/EnregistrementDocument.h"
#include "entry/EntreeLogique.h"
#include "entry/LigneMots.h"
#include "entry/Nettoyage.h"
#include "entry/ui/FntrEntreeMots.h"
#include "entry/ui/TravailLong.h"
#include "platform/Encodings.h"
#include "platform/Random.h"
#include "platform/TextTableModel.h"
#include "platform/ui/Clipboard.h"
#include "support/FixtureFenetres.h"
#include "support/GrosTextes.h"
#include "support/TestSupport.h"

namespace {
using testsupport::GenreGrosTexte;
using testsupport::GrosTexte;

constexpr int kBlocs = 24;

class GrosTextesFenetre : public testsupport::FixtureFenetres {
protected:
    GrosTextesFenetre() : FixtureFenetres(0) {}
    void TearDown() override
    {
        TravailLong::setDelaiFenetre(1000);
        FixtureFenetres::TearDown();
    }
    static QVector<QStringList> tableau() { return Services::ListeMots().allRows(); }
};

// The rows as a multiset, without their random anagram.
QStringList empreinte(QVector<QStringList> lignes)
{
    QStringList r;
    for (QStringList& l : lignes) {
        if (l.size() > Services::kColAnagrammeHasard)
            l[Services::kColAnagrammeHasard].clear();
        if (l.size() > Services::kColCleHasard)
            l[Services::kColCleHasard].clear();
        r << l.join(QLatin1Char('\t'));
    }
    std::sort(r.begin(), r.end());
    return r;
}
} // namespace

TEST_F(GrosTextesFenetre, EveryCommandGivesWhatTheRoutinesGiveAndLosesNothing)
{
    FntrEntreeMots* e = FntrEntreeMots::instance();
    e->show();
    for (GenreGrosTexte genre : testsupport::tousLesGenres()) {
        SCOPED_TRACE(testsupport::nomGenre(genre));
        const GrosTexte g(genre);
        const QString texte = g.texte(kBlocs);
        demandes.clear();

        // Open, from a file of the kind's bytes.
        const QString fichier = chemin(QStringLiteral("gros.txt"));
        {
            QFile f(fichier);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(g.octets(kBlocs));
        }
        cheminOuvrir = fichier;
        e->chooseMenu(QStringLiteral("FichierOuvrir"));
        ASSERT_TRUE(messages().isEmpty()) << messages().join(u'|').toStdString();
        EXPECT_EQ(e->texte(), Services::TexteCompose(texte));

        // Paste over a short text, then undo, then paste again.
        e->ChampTexte->setPlainText(QStringLiteral("ancien texte"));
        Clipboard::setText(texte);
        e->EditionColler_Action();
        const QString colle = EntreeLogique::texteColle(texte);
        EXPECT_EQ(e->texte(), colle);
        e->chooseMenu(QStringLiteral("EditUndo"));
        EXPECT_EQ(e->texte(), QStringLiteral("ancien texte"));
        e->EditionColler_Action();
        ASSERT_EQ(e->texte(), colle);

        // « Recopier » and « Extraire »: the routines' rows (the window only
        // sorts them).
        Random r(11);
        e->BtnRecopier_Action();
        EXPECT_EQ(empreinte(tableau()), empreinte(Services::LignesParRecopie(colle, r).lignes));
        e->BtnExtraire_Action();
        EXPECT_EQ(empreinte(tableau()), empreinte(Services::LignesParExtraction(colle, r).lignes));
        EXPECT_EQ(e->texte(), colle);
        ASSERT_TRUE(messages().isEmpty()) << messages().join(u'|').toStdString();

        // The save of a text the page can hold: written as Mac OS Roman
        // writes it, the table of extracted words with it.
        Clipboard::setText(g.texte(2));
        e->EditionColler_Action();
        e->BtnExtraire_Action();
        cheminSauver = chemin(QStringLiteral("gros.Kz1"));
        QFile::remove(cheminSauver);
        ASSERT_TRUE(Documents::enregistrerDocument(QStringLiteral("Type1"), true, e));
        QFile f(cheminSauver);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const Documents::ResultatAnalyse a = Documents::AnalyserDocument(f.readAll());
        ASSERT_TRUE(a.ok()) << a.detail.toStdString();
        EXPECT_EQ(a.document.page.texte, Encodings::fromMacRoman(Encodings::toMacRoman(e->texte())));
        EXPECT_EQ(a.document.page.lignes.size(), Services::ListeMots().rows());
    }
}

TEST_F(GrosTextesFenetre, WhatTheFieldCannotHoldIsRefusedBeforeAnythingChanges)
{
    FntrEntreeMots* e = FntrEntreeMots::instance();
    e->show();
    const struct {
        const char* nom;
        QString texte;
        const char* debut;
    } cas[] = {
        {"line ends only", QString(EntreeLogique::kLignesMaxTexte + 1, QLatin1Char('\n')),
         "Le texte compte trop de lignes"},
        {"one long line", QString(EntreeLogique::kLongueurMaxLigne + 1, QLatin1Char('a')),
         "Le texte a une ligne trop longue"},
        {"over the import's size", QString(EntreeLogique::kTailleMaxTexte + 1, QLatin1Char('a')),
         "Le texte est trop volumineux"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        e->ChampTexte->setPlainText(QStringLiteral("chat --> animal"));
        e->ChampTexte->moveCursor(QTextCursor::End);
        demandes.clear();
        Clipboard::setText(c.texte);
        // The paste command, then the field's own paste, as a drop or the
        // middle button give it: the text at the cursor.
        e->EditionColler_Action();
        e->ChampTexte->paste();
        ASSERT_EQ(messages().size(), 2);
        EXPECT_TRUE(messages()[0].startsWith(QString::fromUtf8(c.debut))) << messages()[0].toStdString();
        EXPECT_TRUE(messages()[0].contains(QStringLiteral("collé")));
        EXPECT_TRUE(messages()[1].startsWith(QString::fromUtf8(c.debut))) << messages()[1].toStdString();
        EXPECT_TRUE(messages()[1].contains(QStringLiteral("déposé")));
        EXPECT_EQ(e->texte(), QStringLiteral("chat --> animal"));
    }
    // Within the limits, the field's paste inserts at the cursor.
    demandes.clear();
    Clipboard::setText(QStringLiteral("\nchien\tami"));
    e->ChampTexte->paste();
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_EQ(e->texte(), QStringLiteral("chat --> animal\nchien --> ami"));
}

namespace {
// Clicks « Annuler » in the progress window shown now (or only notes that
// one was shown), when the loop next runs: within the long command.
struct FenetreProgres {
    bool vue = false;
    QString libelle;
    QString bouton;
    void attendre(bool annuler)
    {
        QTimer::singleShot(0, [this, annuler] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* p = qobject_cast<QProgressDialog*>(w);
                if (!p || !p->isVisible())
                    continue;
                vue = true;
                libelle = p->findChild<QLabel*>()->text();
                bouton = p->findChild<QPushButton*>()->text();
                if (annuler)
                    QTest::mouseClick(p->findChild<QPushButton*>(), Qt::LeftButton);
            }
        });
    }
};

void ecrireFichier(const QString& chemin, const QByteArray& octets)
{
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(octets), octets.size());
}
} // namespace

TEST_F(GrosTextesFenetre, AnnulerInTheProgressWindowLeavesEverythingAsItWas)
{
    FntrEntreeMots* e = FntrEntreeMots::instance();
    e->show();
    e->ChampTexte->setPlainText(QStringLiteral("chat --> animal\nchien --> ami\ncheval\nlapin"));
    e->BtnRecopier_Action();
    const QVector<QStringList> avant = tableau();
    ASSERT_EQ(avant.size(), 4);
    const QString texte = GrosTexte(GenreGrosTexte::UneMarqueSeule).texte(8);
    e->ChampTexte->setPlainText(texte);

    // The progress window at once, and « Annuler » pressed in it.
    TravailLong::setDelaiFenetre(0);
    for (const char* commande : {"Recopier", "Extraire"}) {
        SCOPED_TRACE(commande);
        const Random hasard = platform::plainRandom();
        FenetreProgres fenetre;
        fenetre.attendre(true);
        if (QByteArray(commande) == "Recopier")
            e->BtnRecopier_Action();
        else
            e->BtnExtraire_Action();
        ASSERT_TRUE(fenetre.vue);
        EXPECT_EQ(fenetre.bouton, QStringLiteral("Annuler"));
        EXPECT_TRUE(fenetre.libelle.endsWith(QStringLiteral("du texte…"))) << fenetre.libelle.toStdString();
        EXPECT_EQ(tableau(), avant);
        EXPECT_EQ(e->texte(), texte);
        Random copie = hasard;
        EXPECT_EQ(platform::plainRandom().number(), copie.number());
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }

    // A long list of words and clues swapped: « Annuler » in the progress
    // window of its table leaves the text unswapped, with its undo history.
    QString liste;
    for (int i = 0; i < 40000; ++i)
        liste += QStringLiteral("mot%1 --> définition %1\n").arg(i);
    e->ChampTexte->setPlainText(liste);
    e->ChampTexte->insertPlainText(QStringLiteral("x"));
    const int etapes = e->ChampTexte->document()->availableUndoSteps();
    const QString listeTapee = e->texte();
    for (const char* commande : {"Inverser", "Brasser"}) {
        SCOPED_TRACE(commande);
        const Random hasard = platform::plainRandom();
        FenetreProgres fenetre;
        fenetre.attendre(true);
        if (QByteArray(commande) == "Inverser")
            e->BtnInverser_Action();
        else
            e->BtnBrasser_Action();
        ASSERT_TRUE(fenetre.vue);
        EXPECT_EQ(tableau(), avant);
        EXPECT_TRUE(e->texte() == listeTapee) << e->texte().left(60).toStdString();
        EXPECT_EQ(e->ChampTexte->document()->availableUndoSteps(), etapes);
        Random copie = hasard;
        EXPECT_EQ(platform::plainRandom().number(), copie.number());
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
    e->ChampTexte->setPlainText(texte);

    // Left to its end, the same command with its progress window builds the
    // table as without it.
    platform::plainRandom().seed(5);
    e->BtnRecopier_Action();
    const QVector<QStringList> avecFenetre = tableau();
    TravailLong::setDelaiFenetre(1000);
    platform::plainRandom().seed(5);
    e->BtnRecopier_Action();
    EXPECT_EQ(tableau(), avecFenetre);
    EXPECT_GT(avecFenetre.size(), 4);
}

TEST_F(GrosTextesFenetre, AnnulerWhileAFileOpensLeavesEverythingAsItWas)
{
    FntrEntreeMots* e = FntrEntreeMots::instance();
    e->show();
    // A word list saved as a document, and a long text with a lone mark.
    const QString liste = chemin(QStringLiteral("liste.Kz1"));
    e->ChampTexte->setPlainText(QStringLiteral("chat --> animal\nchien --> ami\ncheval\nlapin\nsouris"));
    e->BtnRecopier_Action();
    cheminSauver = liste;
    ASSERT_TRUE(Documents::enregistrerDocument(QStringLiteral("Type1"), true, e));
    const QVector<QStringList> lignesListe = tableau();
    const QString texteListe = e->texte();
    const testsupport::GrosTexte g(GenreGrosTexte::UneMarqueSeule);
    const QString texte = chemin(QStringLiteral("long.txt"));
    ecrireFichier(texte, g.octets(kBlocs));

    // What the window holds before: a text opened from a file, its table.
    const QString petit = chemin(QStringLiteral("petit.txt"));
    ecrireFichier(petit, QByteArray("pomme --> fruit\npoire\nprune\ncerise\n"));
    cheminOuvrir = petit;
    e->chooseMenu(QStringLiteral("FichierOuvrir"));
    e->BtnRecopier_Action();
    Services::Dirty = false;
    Services::ListeNonEnregistree = false;
    const QString texteAvant = e->texte();
    QVector<QStringList> avant = tableau();
    const QString cheminAvant = Services::CheminFichierOuvert;
    const QString nomAvant = Services::NomFichierOuvert;
    const QString titreAvant = e->windowTitle();
    ASSERT_EQ(avant.size(), 4);
    ASSERT_TRUE(cheminAvant.endsWith(QStringLiteral("petit.txt")));
    demandes.clear();

    TravailLong::setDelaiFenetre(0);
    const struct {
        const char* nom;
        QString fichier;
        QString texte;
        QVector<QStringList> lignes;
    } cas[] = {
        {"plain text", texte, Services::TexteCompose(g.texte(kBlocs)), {}},
        {"word list", liste, texteListe, lignesListe},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        // « Annuler » in the progress window of the opening.
        const Random hasard = platform::plainRandom();
        FenetreProgres fenetre;
        fenetre.attendre(true);
        cheminOuvrir = c.fichier;
        e->chooseMenu(QStringLiteral("FichierOuvrir"));
        ASSERT_TRUE(fenetre.vue);
        EXPECT_EQ(fenetre.libelle, QStringLiteral("Ouverture du fichier…"));
        EXPECT_EQ(fenetre.bouton, QStringLiteral("Annuler"));
        EXPECT_TRUE(messages().isEmpty()) << messages().join(u'|').toStdString();
        EXPECT_EQ(e->texte(), texteAvant);
        EXPECT_EQ(tableau(), avant);
        EXPECT_EQ(Services::CheminFichierOuvert, cheminAvant);
        EXPECT_EQ(Services::NomFichierOuvert, nomAvant);
        EXPECT_EQ(e->windowTitle(), titreAvant);
        EXPECT_FALSE(Services::ModificationsNonEnregistrees());
        Random copie = hasard;
        EXPECT_EQ(platform::plainRandom().number(), copie.number());
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);

        // Left to its end, the opening with its progress window gives what
        // it gives without it.
        FenetreProgres ouverture;
        ouverture.attendre(false);
        e->chooseMenu(QStringLiteral("FichierOuvrir"));
        EXPECT_TRUE(ouverture.vue);
        EXPECT_TRUE(messages().isEmpty()) << messages().join(u'|').toStdString();
        EXPECT_EQ(e->texte(), c.texte);
        EXPECT_EQ(empreinte(tableau()), empreinte(c.lignes));
        EXPECT_TRUE(Services::CheminFichierOuvert.endsWith(QFileInfo(c.fichier).fileName()));
        EXPECT_FALSE(e->annulationPossible());
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        // Typed at its start, then undone: the field's history goes on.
        e->ChampTexte->setFocus();
        QTest::keyClicks(e->ChampTexte, QStringLiteral("zut "));
        EXPECT_EQ(e->texte(), QStringLiteral("zut ") + c.texte);
        e->chooseMenu(QStringLiteral("EditUndo"));
        EXPECT_EQ(e->texte(), c.texte);
        Services::Dirty = false;
        Services::ListeNonEnregistree = false;

        // Back to the state before, for the next case.
        cheminOuvrir = petit;
        TravailLong::setDelaiFenetre(1000);
        e->chooseMenu(QStringLiteral("FichierOuvrir"));
        e->BtnRecopier_Action();
        TravailLong::setDelaiFenetre(0);
        Services::Dirty = false;
        Services::ListeNonEnregistree = false;
        ASSERT_EQ(e->texte(), texteAvant);
        ASSERT_EQ(empreinte(tableau()), empreinte(avant));
        avant = tableau();
        demandes.clear();
    }
}

TEST_F(GrosTextesFenetre, ACopyFromTheFieldIsPlainText)
{
    // Plain text alone: a rich copy of a long text would be turned into HTML
    // and OpenDocument at its first paste, the window deaf meanwhile.
    FntrEntreeMots* e = FntrEntreeMots::instance();
    e->show();
    e->ChampTexte->setPlainText(QStringLiteral("chat --> animal\nchien\n\nl’été"));
    e->ChampTexte->selectAll();
    e->ChampTexte->copy();
    const QMimeData* m = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->formats(), QStringList{QStringLiteral("text/plain")});
    EXPECT_EQ(m->text(), QStringLiteral("chat --> animal\nchien\n\nl’été"));
    // Pasted back whole, with the same lines.
    e->EditionColler_Action();
    EXPECT_EQ(e->texte(), QStringLiteral("chat --> animal\nchien\n\nl’été"));
}
