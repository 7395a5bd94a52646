// Long texts of every kind through the word-entry window as a user brings
// them: opened from a file, pasted, undone, made into a table by « Recopier »
// and « Extraire », saved; each gives what the routines give on the text (as
// on its pieces, tests/entry/GrosTextesTest.cpp), nothing is lost, and what
// the field could not hold is refused with a message before anything
// changes. « Annuler » in the progress window of a long command leaves the
// text, the table and the random draws as they were.
#include <gtest/gtest.h>
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QFile>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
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
        {"line ends only", QString(EntreeLogique::kLignesMaxTexte, QLatin1Char('\n')), "Le texte compte trop de lignes"},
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
        QString libelle;
        QString bouton;
        bool vue = false;
        QTimer::singleShot(0, [&] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* p = qobject_cast<QProgressDialog*>(w);
                if (!p || !p->isVisible())
                    continue;
                vue = true;
                libelle = p->findChild<QLabel*>()->text();
                bouton = p->findChild<QPushButton*>()->text();
                QTest::mouseClick(p->findChild<QPushButton*>(), Qt::LeftButton);
            }
        });
        if (QByteArray(commande) == "Recopier")
            e->BtnRecopier_Action();
        else
            e->BtnExtraire_Action();
        ASSERT_TRUE(vue);
        EXPECT_EQ(bouton, QStringLiteral("Annuler"));
        EXPECT_TRUE(libelle.endsWith(QStringLiteral("du texte…"))) << libelle.toStdString();
        EXPECT_EQ(tableau(), avant);
        EXPECT_EQ(e->texte(), texte);
        Random copie = hasard;
        EXPECT_EQ(platform::plainRandom().number(), copie.number());
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }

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
