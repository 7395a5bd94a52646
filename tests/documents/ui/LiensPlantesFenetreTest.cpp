// The word-entry window's Save and Save As of a document in a folder of the
// group, whose name a colleague took away and gave to a symbolic link to a
// file of the user's own: no question about replacing "classe.Kz1" comes,
// the refusal says what the link is and where it leads, nothing is written
// and the document stays changed. The window runs as the super-user, who
// saves; the link is another user's (planted by him, in a process of his
// own), in a folder of a third.
#include <gtest/gtest.h>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QTimer>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include "app/Services.h"
#include "entry/ui/FntrEntreeMots.h"
#include "support/DialoguesReels.h"
#include "support/FixtureFenetres.h"
#include "support/LiensPlantes.h"
#include "support/ListeTapee.h"
#include "support/PannesEcriture.h"

using namespace liens;

namespace {

class LiensPlantesFenetre : public testsupport::FixtureFenetres {
protected:
    LiensPlantesFenetre() : FixtureFenetres(0, true) {}
};

} // namespace

TEST_F(LiensPlantesFenetre, SaveRefusesALinkThatAColleaguePlantedWithoutAskingToReplace)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root: the folder and the link must belong to other users (1002, 1003 of group "
                        "2000) than the one who saves";
    const struct {
        const char* nom;
        bool existe;        // the link leads to a file of the user's
        const char* menu;
        int dialogues;      // save dialogs shown
    } cas[] = {
        {"Ctrl+S, link to a file of hers", true, "FichierEnregistrer", 0},
        {"Ctrl+S, link to a missing file of hers", false, "FichierEnregistrer", 1},
        {"Save As, link to a file of hers", true, "FichierEnregistrersous", 1},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        testsupport::detruireTout();
        testsupport::demarrerFenetres();
        const QString base = QFileInfo(dossier.path()).canonicalFilePath();
        ASSERT_EQ(::chmod(QFile::encodeName(base).constData(), 0755), 0);
        const QString maison = base + QStringLiteral("/maison");
        const QString partage = base + QStringLiteral("/partage");
        ASSERT_TRUE(QDir(partage).removeRecursively());
        ASSERT_TRUE(liens::dossier(maison, 0, 0, 0700));
        ASSERT_TRUE(liens::dossier(partage, kCoordinateur, kGroupe, 02775));
        const QString these = maison + QStringLiteral("/these.odt");
        const QString profil = maison + QStringLiteral("/.profile");
        ASSERT_TRUE(liens::fichier(these, "la thèse", 0, 0, 0600));
        QFile::remove(profil);
        const QString document = partage + QStringLiteral("/classe.Kz1");

        // The document saved in the folder of the group.
        FntrEntreeMots* e = testsupport::listeTapee();
        cheminSauver = document;
        e->chooseMenu(QStringLiteral("FichierEnregistrersous"));
        ASSERT_TRUE(QFileInfo(document).isFile());
        ASSERT_FALSE(Services::ModificationsNonEnregistrees());

        // A colleague puts a link in its place; one more word is typed here.
        const QString vers = c.existe ? these : profil;
        ASSERT_EQ(planter(kCollegue, document, vers).toStdString(), "");
        e->setTexte(e->texte() + QStringLiteral("girafe\n"));
        e->BtnRecopier->click();
        ASSERT_TRUE(Services::ModificationsNonEnregistrees());
        demandes.clear();
        bouton = 0;   // "Remplacer", were it asked
        e->chooseMenu(QString::fromLatin1(c.menu));

        EXPECT_TRUE(questions().isEmpty()) << questions().join(u'|').toStdString();
        EXPECT_EQ(nombre(Dialogs::Demande::Genre::EnregistrerFichier), c.dialogues);
        const QString message =
            S(u"Le document « classe.Kz1 » n'a pas été enregistré : « classe.Kz1 » est un lien symbolique vers "
              u"« %1 », posé par un autre utilisateur dans un dossier partagé ; il n'a pas été suivi. Rien n'a été "
              u"écrit ; enregistrez-le sous un autre nom ou dans un autre dossier.")
                .arg(vers);
        EXPECT_EQ(texte(messages()), message.toStdString());
        EXPECT_TRUE(Services::ModificationsNonEnregistrees());
        EXPECT_EQ(pannes::lire(these), QByteArray("la thèse"));
        EXPECT_FALSE(QFileInfo::exists(profil));
        EXPECT_EQ(texte(pannes::contenuDossier(maison)), "these.odt");
        EXPECT_EQ(versDuLien(document).toStdString(), vers.toStdString());
        EXPECT_EQ(texte(pannes::contenuDossier(partage)), "classe.Kz1");
    }
}

// A folder that a colleague owns is his to fill: the group folder that he
// made (1002:2000, 2775), where he takes the document's name, and a folder of
// his own (his, 0755) that he puts in the place of the user's "cm2" in the
// school's folder of the group (root:2000, 2775), after he renamed hers away.
// His link leads to her thesis or to a missing file of hers: Save and Save As
// refuse it without a question, and nothing is written anywhere.
TEST_F(LiensPlantesFenetre, SaveRefusesALinkInAFolderThatAColleagueOwns)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root: the folders and the link must belong to another user (1002 of group 2000) than "
                        "the one who saves";
    enum class Dossier { DuCollegue, MisALaPlace };
    const struct {
        const char* nom;
        Dossier dossier;
        bool existe;
        const char* menu;
        int dialogues;
    } cas[] = {
        {"his folder of the group, Ctrl+S, link to her thesis", Dossier::DuCollegue, true, "FichierEnregistrer", 0},
        {"his folder of the group, Ctrl+S, link to a missing file of hers", Dossier::DuCollegue, false,
         "FichierEnregistrer", 1},
        {"his folder of the group, Save As, link to her thesis", Dossier::DuCollegue, true, "FichierEnregistrersous",
         1},
        {"his folder in place of hers, Ctrl+S, link to her thesis", Dossier::MisALaPlace, true, "FichierEnregistrer",
         0},
        {"his folder in place of hers, Ctrl+S, link to a missing file of hers", Dossier::MisALaPlace, false,
         "FichierEnregistrer", 1},
        {"his folder in place of hers, Save As, link to a missing file of hers", Dossier::MisALaPlace, false,
         "FichierEnregistrersous", 1},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        testsupport::detruireTout();
        testsupport::demarrerFenetres();
        const QString base = QFileInfo(dossier.path()).canonicalFilePath();
        ASSERT_EQ(::chmod(QFile::encodeName(base).constData(), 0755), 0);
        const QString maison = base + QStringLiteral("/maison");
        const QString ecole = base + QStringLiteral("/ecole");
        ASSERT_TRUE(QDir(ecole).removeRecursively());
        ASSERT_TRUE(liens::dossier(maison, 0, 0, 0700));
        const QString these = maison + QStringLiteral("/these.odt");
        const QString secret = maison + QStringLiteral("/.bash_aliases");
        ASSERT_TRUE(liens::fichier(these, "la thèse", 0, 0, 0600));
        QFile::remove(secret);
        QString dossierDocument;
        QString nom;
        if (c.dossier == Dossier::DuCollegue) {
            ASSERT_TRUE(liens::dossier(ecole, 0, 0, 0755));
            dossierDocument = ecole + QStringLiteral("/partage-collegue");
            ASSERT_TRUE(liens::dossier(dossierDocument, kCollegue, kGroupe, 02775));
            nom = QStringLiteral("liste.Kz1");
        } else {
            ASSERT_TRUE(liens::dossier(ecole, 0, kGroupe, 02775));
            dossierDocument = ecole + QStringLiteral("/cm2");
            ASSERT_TRUE(liens::dossier(dossierDocument, 0, kGroupe, 02775));
            nom = QStringLiteral("classe2.Kz1");
        }
        const QString document = dossierDocument + QLatin1Char('/') + nom;

        // The document saved in the folder.
        FntrEntreeMots* e = testsupport::listeTapee();
        cheminSauver = document;
        e->chooseMenu(QStringLiteral("FichierEnregistrersous"));
        ASSERT_TRUE(QFileInfo(document).isFile());
        ASSERT_FALSE(Services::ModificationsNonEnregistrees());

        // The colleague comes; one more word is typed here.
        const QString vers = c.existe ? these : secret;
        if (c.dossier == Dossier::DuCollegue) {
            ASSERT_EQ(planter(kCollegue, document, vers).toStdString(), "");
        } else {
            ASSERT_EQ(remplacerDossier(kCollegue, dossierDocument, nom, vers).toStdString(), "");
        }
        e->setTexte(e->texte() + QStringLiteral("girafe\n"));
        e->BtnRecopier->click();
        ASSERT_TRUE(Services::ModificationsNonEnregistrees());
        demandes.clear();
        bouton = 0;   // "Remplacer", were it asked
        e->chooseMenu(QString::fromLatin1(c.menu));

        EXPECT_TRUE(questions().isEmpty()) << questions().join(u'|').toStdString();
        EXPECT_EQ(nombre(Dialogs::Demande::Genre::EnregistrerFichier), c.dialogues);
        const QString message =
            S(u"Le document « %1 » n'a pas été enregistré : « %1 » est un lien symbolique vers « %2 », posé par un "
              u"autre utilisateur dans un dossier partagé ; il n'a pas été suivi. Rien n'a été écrit ; "
              u"enregistrez-le sous un autre nom ou dans un autre dossier.")
                .arg(nom, vers);
        // Where the dialog opens, his folder stands in the place of hers: she
        // is told so first, and the dialog opens on a folder of her own.
        const bool sonDossierMontre = c.dossier == Dossier::MisALaPlace && c.dialogues > 0;
        const QStringList attendus =
            sonDossierMontre ? QStringList{S(u"Le dossier « cm2 » du document a été remplacé par un autre depuis son "
                                             u"ouverture."),
                                           message}
                             : QStringList{message};
        EXPECT_EQ(texte(messages()), texte(attendus));
        if (sonDossierMontre) {
            const std::vector<Dialogs::Demande> d = demandesDu(Dialogs::Demande::Genre::EnregistrerFichier);
            ASSERT_EQ(d.size(), 1u);
            EXPECT_NE(QFileInfo(d[0].dossier).canonicalFilePath().toStdString(),
                      QFileInfo(dossierDocument).canonicalFilePath().toStdString());
        }
        EXPECT_TRUE(Services::ModificationsNonEnregistrees());
        EXPECT_EQ(pannes::lire(these), QByteArray("la thèse"));
        EXPECT_FALSE(QFileInfo::exists(secret));
        EXPECT_EQ(texte(pannes::contenuDossier(maison)), "these.odt");
        EXPECT_EQ(versDuLien(document).toStdString(), vers.toStdString());
        EXPECT_EQ(texte(pannes::contenuDossier(dossierDocument)), nom.toStdString());
    }
}

namespace {

// The text of each message box that Qt's own widgets show while this lives
// (Qt's file dialog asks itself before it lets a file be replaced), each
// answered « Non » (Escape) at once.
class BoitesDeQt {
public:
    BoitesDeQt()
    {
        minuterie_.setInterval(10);
        QObject::connect(&minuterie_, &QTimer::timeout, [this] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (auto* b = qobject_cast<QMessageBox*>(w); b && b->isVisible()) {
                    textes << b->text();
                    b->reject();
                }
            }
        });
        minuterie_.start();
    }
    QStringList textes;

private:
    QTimer minuterie_;
};

} // namespace

// « Enregistrer sous » on the name of the document, that a colleague gave to
// his link to her thesis: whether the user chooses the name in the real save
// dialog, or types it without its extension (the program adds it), nothing
// asks whether the file « classe.Kz1 » should be replaced: the refusal of the
// link comes first, and nothing is written. Her own file of that name is
// asked about once, in the program's own words, and replaced on « Oui ».
TEST_F(LiensPlantesFenetre, SaveAsAsksNothingAboutAColleaguesLinkAndOnceAboutHerOwnFile)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root: the folder and the link must belong to other users (1002, 1003 of group "
                        "2000) than the one who saves";
    const struct {
        const char* nom;
        bool lien;           // the colleague's link to her thesis has the name; otherwise her own file
        bool dialogueReel;   // Qt's save dialog, where the name is chosen with its extension
    } cas[] = {
        {"his link, the name chosen in the real dialog", true, true},
        {"his link, the name typed without its extension", true, false},
        {"her own file, the name chosen in the real dialog", false, true},
        {"her own file, the name typed without its extension", false, false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        testsupport::detruireTout();
        testsupport::demarrerFenetres();
        repondreAuxDialogues();
        const QString base = QFileInfo(dossier.path()).canonicalFilePath();
        ASSERT_EQ(::chmod(QFile::encodeName(base).constData(), 0755), 0);
        const QString maison = base + QStringLiteral("/maison");
        const QString partage = base + QStringLiteral("/partage");
        ASSERT_TRUE(QDir(partage).removeRecursively());
        ASSERT_TRUE(liens::dossier(maison, 0, 0, 0700));
        ASSERT_TRUE(liens::dossier(partage, kCoordinateur, kGroupe, 02775));
        const QString these = maison + QStringLiteral("/these.odt");
        ASSERT_TRUE(liens::fichier(these, "la thèse", 0, 0, 0600));
        const QString document = partage + QStringLiteral("/classe.Kz1");

        // The document saved in the folder of the group; then, maybe, the
        // colleague's link in its place; one more word typed here.
        FntrEntreeMots* e = testsupport::listeTapee();
        cheminSauver = document;
        e->chooseMenu(QStringLiteral("FichierEnregistrersous"));
        ASSERT_TRUE(QFileInfo(document).isFile());
        if (c.lien)
            ASSERT_EQ(planter(kCollegue, document, these).toStdString(), "");
        e->setTexte(e->texte() + QStringLiteral("girafe\n"));
        e->BtnRecopier->click();
        demandes.clear();
        bouton = 0;   // « Oui », where asked

        BoitesDeQt boites;
        if (c.dialogueReel) {
            Dialogs::setResponder({});
            const bool montre = testsupport::pendantDialogue<QFileDialog>(
                [e] { e->chooseMenu(QStringLiteral("FichierEnregistrersous")); },
                [&](QFileDialog* d) {
                    d->selectFile(document);
                    // What comes after the dialog is answered as before.
                    repondreAuxDialogues();
                    // « Enregistrer », as the user presses it.
                    QMetaObject::invokeMethod(d, "accept", Qt::DirectConnection);
                });
            EXPECT_TRUE(montre);
        } else {
            cheminSauver = partage + QStringLiteral("/classe");
            e->chooseMenu(QStringLiteral("FichierEnregistrersous"));
        }

        EXPECT_EQ(texte(boites.textes), "") << "Qt's own question";
        if (c.lien) {
            EXPECT_EQ(texte(questions()), "");
            EXPECT_EQ(texte(messages()),
                      S(u"Le document « classe.Kz1 » n'a pas été enregistré : « classe.Kz1 » est un lien symbolique "
                        u"vers « %1 », posé par un autre utilisateur dans un dossier partagé ; il n'a pas été suivi. "
                        u"Rien n'a été écrit ; enregistrez-le sous un autre nom ou dans un autre dossier.")
                          .arg(these)
                          .toStdString());
            EXPECT_TRUE(Services::ModificationsNonEnregistrees());
            EXPECT_EQ(versDuLien(document).toStdString(), these.toStdString());
        } else {
            EXPECT_EQ(texte(questions()), "Le fichier « classe.Kz1 » existe déjà. Voulez-vous le remplacer ?");
            EXPECT_EQ(texte(messages()), "");
            EXPECT_FALSE(Services::ModificationsNonEnregistrees());
            EXPECT_TRUE(pannes::lire(document).contains("girafe"));
        }
        EXPECT_EQ(pannes::lire(these), QByteArray("la thèse"));
        EXPECT_EQ(texte(pannes::contenuDossier(maison)), "these.odt");
        EXPECT_EQ(texte(pannes::contenuDossier(partage)), "classe.Kz1");
    }
}
