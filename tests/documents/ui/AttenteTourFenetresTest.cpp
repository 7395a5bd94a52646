// Saving a document that another program holds open and locked (a lock taken
// through a descriptor open for reading only): the window lives on while the
// save waits its turn. A dialog says what the save waits for, the window
// repaints meanwhile, no second save starts from the keyboard, and
// « Annuler » ends the save with nothing written and the document still
// changed; when the other program lets go, the save completes.
#include <gtest/gtest.h>
#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <sys/file.h>
#include "app/Services.h"
#include "entry/ui/FntrEntreeMots.h"
#include "platform/ecriture/FichierAtomique.h"
#include "platform/ui/AttenteTourFenetre.h"
#include "support/FixtureFenetres.h"
#include "support/PannesEcriture.h"
#include "support/VerrouAutreProgramme.h"

namespace {

QString S(const char16_t* s) { return QString::fromUtf16(s); }

// Counts the paint events of a widget.
class CompteurPeintures : public QObject {
public:
    int peintures = 0;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            ++peintures;
        return QObject::eventFilter(o, e);
    }
};

// The dialog of the wait, when it shows.
QWidget* dialogueAttente()
{
    const QWidgetList fenetres = QApplication::topLevelWidgets();
    for (QWidget* w : fenetres)
        if (w->objectName() == Dialogs::kNomDialogueAttente && w->isVisible())
            return w;
    return nullptr;
}

class AttenteTourFenetres : public testsupport::FixtureFenetres {
protected:
    AttenteTourFenetres() : FixtureFenetres(1) {}
    void SetUp() override
    {
        FixtureFenetres::SetUp();
        // As the program does at start-up.
        Dialogs::installerAttenteTour();
    }
    void TearDown() override
    {
        platform::setAttenteTour({});
        platform::setSuiviEcriture({});
        FixtureFenetres::TearDown();
    }
};

} // namespace

TEST_F(AttenteTourFenetres, TheWindowLivesWhileASaveWaitsForAnotherProgramsLock)
{
    enum class Fin { Annuler, Liberation };
    struct Cas {
        const char* nom;
        int verrou;
        Fin fin;
    };
    const Cas cas[] = {
        {"shared lock, Annuler", LOCK_SH, Fin::Annuler},
        {"exclusive lock, Annuler", LOCK_EX, Fin::Annuler},
        {"shared lock, let go while waiting", LOCK_SH, Fin::Liberation},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        testsupport::fermerUneAUne();
        const QString fichier = chemin(QStringLiteral("classe.Kz1"));
        QFile::remove(fichier);
        FntrEntreeMots* e = FntrEntreeMots::instance();
        e->show();
        e->setTexte(S(u"chat --> félin\nporte\narbre\npomme"));
        e->BtnRecopier->click();
        cheminSauver = fichier;
        e->chooseMenu(QStringLiteral("FichierEnregistrersous"));
        ASSERT_FALSE(Services::Dirty);
        const QByteArray enregistre = pannes::lire(fichier);
        ASSERT_FALSE(enregistre.isEmpty());

        // A change, then Ctrl+S while another program holds the document.
        e->setTexte(S(u"chat --> félin\nporte\narbre\npomme\nmaison"));
        e->BtnRecopier->click();
        Services::Dirty = true;
        const QStringList avant = pannes::contenuDossier(dossier.path());
        demandes.clear();
        testsupport::VerrouAutreProgramme autre(fichier, c.verrou);
        ASSERT_TRUE(autre.tenu()) << autre.probleme.toStdString();
        int attentes = 0;
        platform::setSuiviEcriture([&attentes](platform::EtapeEcriture etape, const QString&) {
            attentes += etape == platform::EtapeEcriture::AttenteTour;
        });

        CompteurPeintures compteur;
        e->installEventFilter(&compteur);
        QString texte;
        bool modal = false, repeint = false;
        int peinturesAvant = -1;
        int etape = 0;
        QTimer minuteur;
        minuteur.setInterval(20);
        QObject::connect(&minuteur, &QTimer::timeout, [&] {
            QWidget* d = dialogueAttente();
            if (etape == 0 && d) {
                if (auto* l = d->findChild<QLabel*>())
                    texte = l->text();
                modal = QApplication::activeModalWidget() == d;
                // The window is asked to repaint, and a second Ctrl+S is
                // typed at it: the dialog holds the keys back.
                peinturesAvant = compteur.peintures;
                e->update();
                QTest::keyClick(e->windowHandle(), Qt::Key_S, Qt::ControlModifier);
                etape = 1;
            } else if (etape == 1 && compteur.peintures > peinturesAvant) {
                repeint = true;
                if (c.fin == Fin::Annuler) {
                    if (auto* b = d ? d->findChild<QPushButton*>(QStringLiteral("Annuler")) : nullptr)
                        QTest::mouseClick(b, Qt::LeftButton);
                } else {
                    autre.lacher();
                }
                etape = 2;
            }
        });
        minuteur.start();
        e->activateWindow();
        QApplication::setActiveWindow(e);
        QTest::keyClick(e->windowHandle(), Qt::Key_S, Qt::ControlModifier);
        minuteur.stop();
        e->removeEventFilter(&compteur);
        platform::setSuiviEcriture({});

        EXPECT_EQ(attentes, 1) << "the save waited once, and no second save started";
        EXPECT_EQ(texte, S(u"Un autre programme tient « classe.Kz1 » ouvert et verrouillé. Enregistrement en attente…"));
        EXPECT_TRUE(modal) << "the dialog holds the other windows' input back";
        EXPECT_TRUE(repeint) << "the window did not repaint while the save waited";
        EXPECT_EQ(etape, 2);
        EXPECT_EQ(dialogueAttente(), nullptr) << "the dialog stays after the save";
        EXPECT_TRUE(messages().isEmpty()) << messages().join(QLatin1Char('|')).toStdString();
        if (c.fin == Fin::Annuler) {
            EXPECT_TRUE(Services::Dirty) << "the document no longer counts as changed";
            EXPECT_EQ(pannes::lire(fichier), enregistre);
            EXPECT_EQ(pannes::contenuDossier(dossier.path()), avant) << "a file was left in the folder";
        } else {
            EXPECT_FALSE(Services::Dirty);
            EXPECT_NE(pannes::lire(fichier), enregistre);
            EXPECT_TRUE(pannes::lire(fichier).contains("maison"));
        }
    }
}
