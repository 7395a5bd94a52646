// The grid being played is never lost through the word entry, on a small
// laptop's screen (a 30-pixel panel at the bottom), as a teacher does it with
// the mouse: a Quelvine grid placed and not saved; « Jouer » from the menu; the
// play window's word-entry icon; then the word entry's crossword or
// mystery-word icon. The question « Enregistrer les modifications ? » comes on
// the screen, in front of the word entry, and is answered by a real click:
// "Annuler" leaves the word entry, the grid and its hidden window as they
// were; "Non" gives the grid up and shows the new puzzle's window; "Oui"
// saves the grid as a Quelvine grid first. The question is captured. And
// Ctrl+S typed in that word entry saves the grid, as a Quelvine grid (a word
// list would not hold it, and left it marked saved): the crossword icon then
// asks nothing, and the file holds the grid.
//
// Named DISABLED_: run on the small screens only, as the other tests of the
// small screen (ctest runs it on each of them through scripts/bureau).
#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include "app/Services.h"
#include "app/Textes.h"
#include "crossword/ui/FntrPlacementMotCroise.h"
#include "documents/CodecDocument.h"
#include "entry/ui/FntrEntreeMots.h"
#include "mystery/ui/FntrPlacementMotMystere.h"
#include "play/ui/FntrJeuQuelvine.h"
#include "quelvine/ui/FntrPlacementQuelvine.h"
#include "support/Bureau.h"
#include "support/EtatFenetres.h"
#include "support/SeanceFenetres.h"

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

void eloignerPointeur()
{
    bureau::outil(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QStringLiteral("0"), QStringLiteral("0")});
}

void cliquer(QWidget* w)
{
    eloignerPointeur();
    bureau::cliquer(w, w->rect().center());
}

QMessageBox* boiteDeMessage()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* b = qobject_cast<QMessageBox*>(w); b && b->isVisible())
            return b;
    return nullptr;
}

QAbstractButton* boutonNomme(QWidget* fenetre, const QString& texte)
{
    for (QAbstractButton* b : fenetre->findChildren<QAbstractButton*>())
        if (b->text() == texte && b->isVisible())
            return b;
    return nullptr;
}

// A menu item chosen with the mouse: its menu's title in the bar, then the
// item in the menu that drops down.
void choisirALaSouris(FenetrePrincipale* f, const QString& menu, const QString& item)
{
    QMenuBar* barre = f->menuBar();
    QAction* titre = f->element(menu);
    ASSERT_TRUE(titre) << menu.toStdString();
    eloignerPointeur();
    bureau::cliquer(barre, barre->actionGeometry(titre).center());
    QMenu* m = titre->menu();
    ASSERT_TRUE(bureau::attendre([m] { return m->isVisible() && bureau::visibleALEcran(m); })) << menu.toStdString();
    QAction* a = f->menuItem(item);
    ASSERT_TRUE(a && a->isEnabled()) << item.toStdString();
    bureau::cliquer(m, m->actionGeometry(a).center());
}

// The letters of the shared grid, row by row.
QString lettres()
{
    QString t;
    for (int r = 1; r <= Services::NbCasesVert; ++r) {
        for (int c = 1; c <= Services::NbCasesHoriz; ++c)
            if (Services::ContenuCase(c, r) > 32)
                t += QChar(Services::ContenuCase(c, r));
        t += QLatin1Char('\n');
    }
    return t;
}

class PetitEcranGrilleJouee : public ::testing::Test {
public:
    void SetUp() override
    {
        ASSERT_TRUE(bureau::present()) << "à lancer par scripts/bureau";
        ASSERT_LE(QGuiApplication::primaryScreen()->geometry().height(), 800) << "à lancer sur un petit écran";
        ASSERT_TRUE(dossier.isValid());
        seance::demarrer();
        testsupport::demarrerFenetres();
        panneau_ = bureau::poserPanneau(30);
        ASSERT_TRUE(panneau_);
    }
    void TearDown() override
    {
        Dialogs::setResponder({});
        testsupport::fermerUneAUne();
        delete panneau_.data();
        seance::demarrer();
    }

protected:
    QTemporaryDir dossier;

private:
    QPointer<QWidget> panneau_;
};

} // namespace

TEST_F(PetitEcranGrilleJouee, DISABLED_LaGrilleDuJeuEstDemandeeAvantUnAutrePuzzle)
{
    enum class Reponse { Annuler, Non, Oui, EnregistrerDAbord };
    for (const Reponse reponse : {Reponse::Annuler, Reponse::Non, Reponse::Oui, Reponse::EnregistrerDAbord}) {
        const char* nomReponse = reponse == Reponse::Annuler ? "Annuler"
                                 : reponse == Reponse::Non   ? "Non"
                                 : reponse == Reponse::Oui   ? "Oui"
                                                             : "EnregistrerDAbord";
        SCOPED_TRACE(nomReponse);
        testsupport::fermerUneAUne();
        seance::demarrer();
        testsupport::demarrerFenetres();
        // The dialogs of the preparation answered by the test.
        seance::repondreNon();

        // A Quelvine grid placed, never saved.
        FntrPlacementQuelvine* q = seance::grilleQuelvine(seance::entreeAvecMots());
        ASSERT_TRUE(bureau::attendreCadre(q));
        ASSERT_TRUE(Services::Dirty);
        const QString grille = lettres();
        ASSERT_FALSE(grille.trimmed().isEmpty());

        // « Jouer », from the Quelvine menu.
        choisirALaSouris(q, S("QuViMenu"), S("QuelvineJouer"));
        ASSERT_TRUE(bureau::attendre([] { return FntrJeuQuelvine::exists() && FntrJeuQuelvine::instance()->isVisible(); }));
        FntrJeuQuelvine* j = FntrJeuQuelvine::instance();
        ASSERT_TRUE(bureau::attendreCadre(j));

        // The play window's word-entry icon: no question, the grid stays.
        cliquer(j->BtnEntreeMots);
        FntrEntreeMots* e = FntrEntreeMots::instance();
        ASSERT_TRUE(bureau::attendre([e] { return e->isVisible() && bureau::visibleALEcran(e); }));
        ASSERT_TRUE(bureau::attendreCadre(e));
        EXPECT_EQ(lettres(), grille);

        if (reponse == Reponse::EnregistrerDAbord) {
            // Ctrl+S in the word entry: the save dialog gets the file, and
            // no question may come.
            const QString fichier = QDir(dossier.path()).filePath(S("Enregistree.Kz2"));
            QStringList demandes;
            Dialogs::setResponder([fichier, &demandes](const Dialogs::Demande& d) {
                Dialogs::Reponses r;
                demandes << d.nomPropose + d.texte;
                if (d.genre == Dialogs::Demande::Genre::EnregistrerFichier)
                    r.chemin = fichier;
                r.bouton = 2;
                return r;
            });
            ASSERT_TRUE(bureau::attendre([e] { return bureau::activeALEcran(e); }));
            bureau::touches(S("ctrl+s"));
            EXPECT_TRUE(bureau::attendre([fichier] { return QFile::exists(fichier) && !Services::Dirty; }))
                << demandes.join(u'|').toStdString();
            EXPECT_EQ(demandes.size(), 1) << demandes.join(u'|').toStdString();
            // Then the crossword icon, with real message boxes: none comes.
            Dialogs::setResponder({});
            bool question = false;
            QTimer guetteur;
            guetteur.setInterval(50);
            QObject::connect(&guetteur, &QTimer::timeout, [&] {
                if (QMessageBox* boite = boiteDeMessage()) {
                    question = true;
                    boite->done(QDialog::Rejected);
                }
            });
            guetteur.start();
            cliquer(e->BtnMotCroise);
            EXPECT_TRUE(bureau::attendre(
                [] { return FntrPlacementMotCroise::exists() && FntrPlacementMotCroise::instance()->isVisible(); }));
            bureau::patienter(300);
            guetteur.stop();
            EXPECT_FALSE(question) << "une question après l'enregistrement";
            QFile f(fichier);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            const Documents::ResultatAnalyse a = Documents::AnalyserDocument(f.readAll());
            ASSERT_TRUE(a.ok());
            EXPECT_EQ(a.document.genre, Documents::Genre::Quelvine);
            QString lu;
            for (int r = 1; r <= a.document.corps.NbCasesVert; ++r) {
                for (int c = 1; c <= a.document.corps.NbCasesHoriz; ++c)
                    if (a.document.corps.ContenuCase(c, r) > 32)
                        lu += QChar(a.document.corps.ContenuCase(c, r));
                lu += QLatin1Char('\n');
            }
            EXPECT_EQ(lu, grille);
            continue;
        }

        // Another puzzle's icon: the question, answered by a click.
        QAbstractButton* icone = reponse == Reponse::Oui ? static_cast<QAbstractButton*>(e->BtnMotMystere)
                                                         : static_cast<QAbstractButton*>(e->BtnMotCroise);
        const QString fichier = QDir(dossier.path()).filePath(S("Jouee.Kz2"));
        bool vue = false, devant = false;
        QTimer guetteur;
        guetteur.setInterval(50);
        QObject::connect(&guetteur, &QTimer::timeout, [&] {
            QMessageBox* boite = boiteDeMessage();
            if (!boite)
                return;
            guetteur.stop();
            vue = true;
            bureau::attendreCadre(boite);
            EXPECT_EQ(boite->text(), Services::MsgEnregistrer());
            devant = bureau::attendre([&] { return bureau::devant(boite, e) && bureau::activeALEcran(boite); });
            if (reponse == Reponse::Annuler) {
                bureau::patienter(200);
                bureau::capture(S("grille-jouee-question.png"));
            }
            const QString texteBouton =
                reponse == Reponse::Oui ? Services::TxtOui() : reponse == Reponse::Non ? Services::TxtNon()
                                                                                          : Services::TxtAnnuler();
            QAbstractButton* b = boutonNomme(boite, texteBouton);
            EXPECT_TRUE(b) << texteBouton.toStdString();
            // "Oui" goes on to the save dialog, whose file the test gives.
            if (reponse == Reponse::Oui)
                Dialogs::setResponder([fichier](const Dialogs::Demande& d) {
                    Dialogs::Reponses r;
                    if (d.genre == Dialogs::Demande::Genre::EnregistrerFichier)
                        r.chemin = fichier;
                    return r;
                });
            if (b)
                cliquer(b);
            if (!bureau::attendre([boite] { return !boite->isVisible(); }))
                boite->done(QDialog::Rejected);
        });
        guetteur.start();
        // From now on, the program's questions are real message boxes.
        Dialogs::setResponder({});
        cliquer(icone);
        EXPECT_TRUE(bureau::attendre([&] { return vue && !boiteDeMessage(); })) << "aucune question";
        guetteur.stop();
        EXPECT_TRUE(devant) << "la question n'est pas devant l'entrée des mots";

        switch (reponse) {
        case Reponse::Annuler:
            // Everything as it was: the word entry, the grid and its window.
            EXPECT_TRUE(e->isVisible());
            EXPECT_FALSE(FntrPlacementMotCroise::exists());
            ASSERT_TRUE(FntrPlacementQuelvine::exists());
            EXPECT_EQ(lettres(), grille);
            EXPECT_TRUE(Services::Dirty);
            // Back to the Quelvine window: the grid is there.
            cliquer(e->BtnQuelvine);
            EXPECT_TRUE(bureau::attendre([] { return FntrPlacementQuelvine::instance()->isVisible(); }));
            EXPECT_EQ(lettres(), grille);
            EXPECT_TRUE(FntrPlacementQuelvine::instance()->BtnImprimer->isEnabled());
            break;
        case Reponse::Non:
            EXPECT_TRUE(bureau::attendre(
                [] { return FntrPlacementMotCroise::exists() && FntrPlacementMotCroise::instance()->isVisible(); }));
            EXPECT_FALSE(FntrPlacementQuelvine::exists());
            break;
        case Reponse::Oui: {
            EXPECT_TRUE(bureau::attendre(
                [] { return FntrPlacementMotMystere::exists() && FntrPlacementMotMystere::instance()->isVisible(); }));
            EXPECT_FALSE(FntrPlacementQuelvine::exists());
            // The file holds the grid, as a Quelvine grid.
            QFile f(fichier);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            const Documents::ResultatAnalyse a = Documents::AnalyserDocument(f.readAll());
            ASSERT_TRUE(a.ok());
            EXPECT_EQ(a.document.genre, Documents::Genre::Quelvine);
            QString lu;
            for (int r = 1; r <= a.document.corps.NbCasesVert; ++r) {
                for (int c = 1; c <= a.document.corps.NbCasesHoriz; ++c)
                    if (a.document.corps.ContenuCase(c, r) > 32)
                        lu += QChar(a.document.corps.ContenuCase(c, r));
                lu += QLatin1Char('\n');
            }
            EXPECT_EQ(lu, grille);
            break;
        }
        case Reponse::EnregistrerDAbord:
            break;   // tried above
        }
    }
}
