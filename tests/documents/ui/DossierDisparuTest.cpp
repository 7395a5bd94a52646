// A document whose folder is gone (its USB stick pulled out, its folder
// renamed or removed) while it is open: every command that saves it through
// the save dialog says so first, naming the folder, and only then opens the
// dialog, which cannot open there. Driven through the windows as a teacher
// drives them: the document opened as from the desktop, the folder renamed
// away, then the command; the dialogs are answered in place of the user.
#include <gtest/gtest.h>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QtTest/qtestspontaneevent.h>
#include <functional>
#include "anagrams/ui/FntrAnagrammes.h"
#include "app/Services.h"
#include "crossword/ui/FntrPlacementMotCroise.h"
#include "documents/ui/ChargementDocument.h"
#include "entry/ui/FntrEntreeMots.h"
#include "mystery/ui/FntrPlacementMotMystere.h"
#include "quelvine/ui/FntrPlacementQuelvine.h"
#include "support/ExemplesDocuments.h"
#include "support/FixtureFenetres.h"
#include "support/PannesEcriture.h"

using Dialogs::Demande;

namespace {

QString S(const char16_t* s) { return QString::fromUtf16(s); }

class DossierDisparu : public testsupport::FixtureFenetres {
protected:
    DossierDisparu() : FixtureFenetres(0) {}  // "Oui" to the save prompt
};

// One command that saves the open document through the save dialog.
struct Cas {
    const char* nom;
    const char* type;   // the document's kind
    // The window the document opens in (or one reached from it).
    std::function<FenetrePrincipale*()> fenetre;
    // The command, in that window.
    std::function<void(FenetrePrincipale*)> commande;
    bool prompt = false;   // the command asks « Enregistrer les modifications ? » first
};

FenetrePrincipale* saisie() { return FntrEntreeMots::instance(); }
FenetrePrincipale* grilleQuelvine() { return FntrPlacementQuelvine::instance(); }
FenetrePrincipale* motCroise() { return FntrPlacementMotCroise::instance(); }
FenetrePrincipale* motMystere() { return FntrPlacementMotMystere::instance(); }
FenetrePrincipale* anagrammes()
{
    FntrEntreeMots::instance()->BtnAnagrammes->click();
    return FntrAnagrammes::exists() ? FntrAnagrammes::instance() : nullptr;
}

std::function<void(FenetrePrincipale*)> menu(const char* article)
{
    return [article](FenetrePrincipale* w) { w->chooseMenu(QString::fromLatin1(article)); };
}

} // namespace

// Each command that would save the document: the message about its folder
// comes first, then the save dialog (cancelled here); nothing is written
// and the document keeps its changes and its file's path.
TEST_F(DossierDisparu, EveryCommandThatSavesSaysTheFolderIsGoneBeforeItsDialog)
{
    const Cas cas[] = {
        {"Enregistrer, word list", "Type1", saisie, menu("FichierEnregistrer")},
        {"Enregistrer, Quelvine grid", "Type2", grilleQuelvine, menu("FichierEnregistrer")},
        {"Enregistrer, crossword", "Type3", motCroise, menu("FichierEnregistrer")},
        {"Enregistrer, mystery word", "Type4", motMystere, menu("FichierEnregistrer")},
        {"Enregistrer, anagrams window", "Type1", anagrammes, menu("FichierEnregistrer")},
        {"Enregistrer sous, word list", "Type1", saisie, menu("FichierEnregistrersous")},
        // Its menu item is built invisible: the handler, as the item would run it.
        {"Exporter, Quelvine grid", "Type2", grilleQuelvine,
         [](FenetrePrincipale* w) { static_cast<FntrPlacementQuelvine*>(w)->QuelvineExporter_Action(); }},
        {"Nouveau, « Oui » to the save prompt", "Type1", saisie, menu("FichierNouveau"), true},
        {"Quitter with unsaved changes, « Oui »", "Type1", saisie, menu("FileQuit"), true},
        {"Quitter from the crossword, « Oui »", "Type3", motCroise, menu("FileQuit"), true},
        {"close box of the Quelvine window, « Oui »", "Type2", grilleQuelvine,
         [](FenetrePrincipale* w) {
             // A spontaneous close, as the window manager sends it.
             QCloseEvent e;
             QSpontaneKeyEvent::setSpontaneous(&e);
             QApplication::instance()->notify(w, &e);
             EXPECT_FALSE(e.isAccepted()) << "the window closed without its save";
         },
         true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        testsupport::fermerUneAUne();
        testsupport::demarrerFenetres();
        // The document on its stick.
        const QString type = QString::fromLatin1(c.type);
        const QString cle = chemin(QStringLiteral("cle"));
        const QString classe = QDir(cle).filePath(QStringLiteral("classe"));
        ASSERT_TRUE(QDir().mkpath(classe));
        exemples::etatDuType(type);
        const QString document = QDir(classe).filePath(QStringLiteral("Essai.Kz") + type.right(1));
        ASSERT_TRUE(pannes::ecrire(document, exemples::octetsDuType(type)));
        ASSERT_TRUE(Documents::ouvrirFichierDocument(document));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        FenetrePrincipale* w = c.fenetre();
        ASSERT_TRUE(w);
        w->show();

        // The stick pulled out: its folder is gone.
        const QString retiree = chemin(QStringLiteral("cle-retiree"));
        ASSERT_TRUE(QDir().rename(cle, retiree));
        Services::Dirty = true;
        Services::ListeNonEnregistree = true;
        demandes.clear();
        cheminSauver.clear();
        c.commande(w);

        // The message, then the dialog.
        const QString attendu =
            S(u"Le dossier « %1 » du document « Essai » n'existe plus (un support retiré, un dossier renommé ou "
              u"supprimé). Choisissez où enregistrer le fichier.")
                .arg(QDir::toNativeSeparators(QFileInfo(classe).absoluteFilePath()));
        QStringList vus;
        for (const Demande& d : demandes)
            vus << QStringLiteral("%1:%2").arg(static_cast<int>(d.genre)).arg(d.texte);
        int message = -1, dialogue = -1;
        for (int i = 0; i < static_cast<int>(demandes.size()); ++i) {
            if (message < 0 && demandes[i].genre == Demande::Genre::Message && demandes[i].texte == attendu)
                message = i;
            if (dialogue < 0 && demandes[i].genre == Demande::Genre::EnregistrerFichier)
                dialogue = i;
        }
        EXPECT_GE(message, 0) << "no message about the folder; dialogs: " << vus.join(QStringLiteral(" | ")).toStdString();
        ASSERT_GE(dialogue, 0) << "no save dialog";
        EXPECT_LT(message, dialogue) << "the message comes after the dialog";
        EXPECT_EQ(messages().size(), 1) << messages().join(u'|').toStdString();
        EXPECT_EQ(questions().size(), c.prompt ? 1 : 0) << questions().join(u'|').toStdString();
        // The dialog cancelled: nothing saved, nothing lost.
        EXPECT_TRUE(Services::Dirty);
        EXPECT_EQ(Services::CheminFichierOuvert.toStdString(), QDir::toNativeSeparators(document).toStdString());
        EXPECT_TRUE(pannes::fichiersSous(retiree).contains(QStringLiteral("classe/Essai.Kz") + type.right(1)))
            << pannes::fichiersSous(retiree).join(u'|').toStdString();

        Services::Dirty = false;
        Services::ListeNonEnregistree = false;
        ASSERT_TRUE(QDir(retiree).removeRecursively());
    }
}

// The folder back (the stick put in again): the plain Save writes the file
// without a dialog and without a message; a document without a file, and one
// whose file alone was deleted, get the dialog without a message.
TEST_F(DossierDisparu, NoMessageWhileTheFolderIsThere)
{
    const QString classe = chemin(QStringLiteral("cle/classe"));
    ASSERT_TRUE(QDir().mkpath(classe));
    exemples::etatDuType(QStringLiteral("Type1"));
    const QString document = QDir(classe).filePath(QStringLiteral("Essai.Kz1"));
    ASSERT_TRUE(pannes::ecrire(document, exemples::octetsDuType(QStringLiteral("Type1"))));
    ASSERT_TRUE(Documents::ouvrirFichierDocument(document));
    FenetrePrincipale* w = saisie();
    w->show();

    // Renamed away, then back.
    ASSERT_TRUE(QDir().rename(chemin(QStringLiteral("cle")), chemin(QStringLiteral("cle-retiree"))));
    ASSERT_TRUE(QDir().rename(chemin(QStringLiteral("cle-retiree")), chemin(QStringLiteral("cle"))));
    Services::Dirty = true;
    demandes.clear();
    w->chooseMenu(QStringLiteral("FichierEnregistrer"));
    EXPECT_TRUE(demandes.empty()) << messages().join(u'|').toStdString();
    EXPECT_FALSE(Services::Dirty);

    // The file alone deleted: its folder is there, the dialog opens in it.
    ASSERT_TRUE(QFile::remove(document));
    Services::Dirty = true;
    demandes.clear();
    w->chooseMenu(QStringLiteral("FichierEnregistrer"));
    EXPECT_TRUE(messages().isEmpty()) << messages().join(u'|').toStdString();
    ASSERT_EQ(nombre(Demande::Genre::EnregistrerFichier), 1);
    EXPECT_EQ(QFileInfo(demandes.back().dossier).canonicalFilePath().toStdString(),
              QFileInfo(classe).canonicalFilePath().toStdString());
}
