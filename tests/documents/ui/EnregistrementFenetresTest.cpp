// Saving through the windows as a user does it, when the save fails for real
// (size limit, locked file, folder in the file's place, missing folder) and
// under names that hold full stops; the file dialogs are answered with paths
// in a temporary folder and the messages are captured.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QTemporaryDir>
#include <functional>
#include <iostream>
#include <vector>
#include <unistd.h>
#include "app/Services.h"
#include "app/ui/Cablage.h"
#include "app/ui/FenetrePrincipale.h"
#include "auxiliary/ui/FntrAccueil_old.h"
#include "crossword/ui/FntrPlacementMotCroise.h"
#include "documents/Routage.h"
#include "entry/LigneMots.h"
#include "entry/ui/FntrEntreeMots.h"
#include "lists/Listes.h"
#include "lists/ui/FntrListes.h"
#include "mystery/ui/FntrMotMystere.h"
#include "mystery/ui/FntrPlacementMotMystere.h"
#include "platform/Random.h"
#include "platform/ui/Dialogs.h"
#include "play/ui/FntrJeuQuelvine.h"
#include "quelvine/ui/FntrDebug.h"
#include "quelvine/ui/FntrMotACacher.h"
#include "quelvine/ui/FntrPlacementQuelvine.h"
#include "support/EtatFenetres.h"
#include "support/PannesEcriture.h"
#include "support/FixtureFenetres.h"
#include "support/TestSupport.h"

using Dialogs::Demande;

namespace {

QString S(const char16_t* s) { return QString::fromUtf16(s); }

class EnregistrementFenetres : public testsupport::FixtureFenetres {
protected:
    EnregistrementFenetres() : FixtureFenetres(1) {}  // "Non"

    FntrEntreeMots* listeTapee(const QString& texte)
    {
        FntrEntreeMots* e = FntrEntreeMots::instance();
        e->show();
        e->setTexte(texte);
        e->BtnRecopier->click();
        return e;
    }

    static QString dixMots()
    {
        return S(u"chat --> félin\nporte --> on l'ouvre\narbre\npomme --> fruit\nlune\nsoleil\nroute\nétoile\n"
                 u"nuage\nrivière");
    }

    // A finished Quelvine grid composed in its window with a fixed seed.
    FntrPlacementQuelvine* grilleQuelvine()
    {
        Random rnd(5);
        Services::ListeMots().deleteAllRows();
        for (const char16_t* m : {u"chat", u"porte", u"arbre", u"pomme", u"lune", u"soleil", u"route", u"étoile",
                                  u"nuage", u"île"})
            Services::ListeMots().addRow(Services::ConstruireLigneMots(S(m), S(u"déf. ") + S(m), rnd));
        Services::NbMotsEntree = Services::ListeMots().rows();
        Services::MenuQuViH = 10;
        Services::MenuQuViV = 9;
        FntrEntreeMots::instance()->hide();
        FntrPlacementQuelvine* q = FntrPlacementQuelvine::instance();
        q->show();
        Services::NombreAuHasard.seed(1234);
        q->BtnPlacerQV->click();
        if (FntrMotACacher::exists()) {
            FntrMotACacher* d = FntrMotACacher::instance();
            d->BtnAleatoire->click();
            d->BtnValiderMotACacher->click();
        }
        if (FntrDebug::exists())
            FntrDebug::instance()->close();
        return q;
    }
};

} // namespace

// ---------------------------------------------------------------------------
// Failed saves

// A saved word list, changed, then saved again through the window's File
// menu while the save cannot succeed: the file on the disk stays as it was,
// nothing is left beside it, the list stays marked changed with its name, and
// the message says why in French.
TEST_F(EnregistrementFenetres, FailedSaveFromTheWordEntryWindowKeepsTheFileAndSaysWhy)
{
    struct Cas {
        const char* nom;
        // Runs the save as the case needs; returns what the window side did.
        std::function<pannes::Rapport(const std::function<QStringList()>& enregistrer, const QString& fichier)> panne;
        const char* commande;
        const char16_t* nomChoisi;   // answer of the save dialog (Save As)
        const char16_t* message;     // empty: the read-only file system's, where the lock fell back to it
        bool fichierRemplaceParDossier = false;
    };
    const Cas cas[] = {
        {"file-size limit (a full disk)",
         [](const std::function<QStringList()>& enregistrer, const QString&) {
             pannes::Rapport r;
             r.probleme = pannes::sousLimiteTaille(64, [&] { r.valeurs = enregistrer(); });
             r.termine = r.probleme.isEmpty();
             return r;
         },
         "FichierEnregistrer", u"", u"Le document « Liste.Kz1 » n'a pas pu être enregistré : le fichier est trop grand."},
        {"locked file",
         [](const std::function<QStringList()>& enregistrer, const QString& fichier) {
             // The window saves to its recorded file: no other folder will do.
             const pannes::EssaiSousVerrou essai =
                 pannes::sousVerrou(fichier, [&](const QString&) { return enregistrer(); }, false);
             pannes::Rapport r = essai.rapport;
             if (essai.mode != pannes::ModeVerrou::Verrouille)
                 r.valeurs << QStringLiteral("lecture seule");
             return r;
         },
         "FichierEnregistrer", u"", u"Le fichier est verrouillé !"},
        {"folder in the file's place",
         [](const std::function<QStringList()>& enregistrer, const QString& fichier) {
             QFile::remove(fichier);
             QDir().mkdir(fichier);
             pannes::Rapport r;
             r.termine = true;
             r.valeurs = enregistrer();
             return r;
         },
         "FichierEnregistrer", u"", u"« Liste.Kz1 » n'est pas un fichier et ne peut pas être remplacé.", true},
        {"missing folder",
         [](const std::function<QStringList()>& enregistrer, const QString&) {
             pannes::Rapport r;
             r.termine = true;
             r.valeurs = enregistrer();
             return r;
         },
         "FichierEnregistrersous", u"absent/Autre",
         u"Le document « Autre.Kz1 » n'a pas pu être enregistré : le dossier n'existe pas."},
    };
    QStringList sautes;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        testsupport::fermerUneAUne();
        QDir(chemin(QStringLiteral("Liste.Kz1"))).removeRecursively();
        QFile::remove(chemin(QStringLiteral("Liste.Kz1")));
        demandes.clear();
        FntrEntreeMots* e = listeTapee(dixMots());
        cheminSauver = chemin(QStringLiteral("Liste.Kz1"));
        e->chooseMenu(QStringLiteral("FichierEnregistrersous"));
        ASSERT_TRUE(QFileInfo(cheminSauver).isFile());
        const QByteArray enregistre = pannes::lire(cheminSauver);
        const QString cheminEnregistre = Services::CheminFichierOuvert;

        // A change, then the save that fails.
        e->setTexte(dixMots() + S(u"\nmaison --> on l'habite\njardin"));
        e->BtnRecopier->click();
        Services::Dirty = true;
        const QStringList avant = pannes::contenuDossier(dossier.path());
        demandes.clear();
        cheminSauver = *c.nomChoisi ? chemin(S(c.nomChoisi)) : QString();
        const QString commande = QString::fromLatin1(c.commande);
        const auto enregistrer = [this, e, commande] {
            e->chooseMenu(commande);
            return QStringList{messages().join(QLatin1Char('|')), Services::Dirty ? QStringLiteral("1") : QStringLiteral("0"),
                               e->windowTitle(), Services::NomFichierOuvert, Services::CheminFichierOuvert,
                               QString::number(nombre(Demande::Genre::EnregistrerFichier))};
        };
        const pannes::Rapport r = c.panne(enregistrer, chemin(QStringLiteral("Liste.Kz1")));
        if (!r.termine && r.probleme.startsWith(QLatin1String("no real way")) && ::geteuid() != 0) {
            // The writers meet a locked file in the logic tests, on a folder
            // the system mounted read-only; the window cannot be sent there.
            // The other cases still run; the test then says which it left out.
            sautes << QStringLiteral("%1 : %2").arg(QLatin1String(c.nom), r.probleme);
            continue;
        }
        ASSERT_TRUE(r.termine) << r.probleme.toStdString();
        ASSERT_GE(r.valeurs.size(), 6);
        const QString attendu =
            r.valeurs.size() > 6 ? S(u"Le document « Liste.Kz1 » n'a pas pu être enregistré : le disque est en lecture seule.")
                                 : S(c.message);
        EXPECT_EQ(r.valeurs[0], attendu);
        EXPECT_TRUE(pannes::sansTexteAnglais(r.valeurs[0])) << r.valeurs[0].toStdString();
        EXPECT_EQ(r.valeurs[1], QStringLiteral("1")) << "the list no longer counts as changed";
        EXPECT_EQ(r.valeurs[2], QStringLiteral("Liste"));
        EXPECT_EQ(r.valeurs[3], QStringLiteral("Liste"));
        EXPECT_EQ(r.valeurs[4], cheminEnregistre);
        // A plain Save of a named document asks for no file.
        EXPECT_EQ(r.valeurs[5], commande == QLatin1String("FichierEnregistrer") ? QStringLiteral("0") : QStringLiteral("1"));
        if (c.fichierRemplaceParDossier) {
            EXPECT_TRUE(pannes::contenuDossier(chemin(QStringLiteral("Liste.Kz1"))).isEmpty());
        } else {
            EXPECT_EQ(pannes::lire(chemin(QStringLiteral("Liste.Kz1"))), enregistre) << "the saved file changed";
            EXPECT_EQ(pannes::contenuDossier(dossier.path()), avant) << "a file was left in the folder";
        }
    }
    if (!sautes.isEmpty())
        GTEST_SKIP() << "needs root (a locked file, a read-only mount), cases left out: " << sautes.join(QStringLiteral(" ; ")).toStdString();
}

// "Enregistrer" after the saved file vanished (its folder removed, or the
// file deleted) asks where to save, proposing the document's name, once a
// message said that the folder is gone (DossierDisparuTest); cancelled, it
// changes nothing; answered, it saves there, and a later "Enregistrer"
// rewrites the new file without asking.
TEST_F(EnregistrementFenetres, SaveAfterTheFileVanishedAsksWhereToSave)
{
    struct Cas {
        const char* nom;
        bool dossierEnleve;   // the whole folder goes, else the file alone
        bool grille;          // from the Quelvine window, else the word-entry window
    };
    const Cas cas[] = {
        {"folder removed, word list", true, false},
        {"file deleted, word list", false, false},
        {"folder removed, Quelvine grid", true, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        testsupport::fermerUneAUne();
        testsupport::resetSharedState();
        demandes.clear();
        const QString extension = c.grille ? QStringLiteral(".Kz2") : QStringLiteral(".Kz1");
        ASSERT_TRUE(QDir(dossier.path()).mkpath(QStringLiteral("classe")));
        FenetrePrincipale* w = nullptr;
        if (c.grille)
            w = grilleQuelvine();
        else
            w = listeTapee(dixMots());
        cheminSauver = chemin(QStringLiteral("classe/Liste"));
        w->chooseMenu(QStringLiteral("FichierEnregistrersous"));
        ASSERT_TRUE(QFileInfo(chemin(QStringLiteral("classe/Liste") + extension)).isFile());
        const QString enregistre = Services::CheminFichierOuvert;
        if (c.dossierEnleve)
            ASSERT_TRUE(QDir(chemin(QStringLiteral("classe"))).removeRecursively());
        else
            ASSERT_TRUE(QFile::remove(chemin(QStringLiteral("classe/Liste") + extension)));
        Services::Dirty = true;
        // Where the folder went, the dialog opens elsewhere: the user is told.
        const QStringList disparu =
            c.dossierEnleve ? QStringList{S(u"Le dossier « %1 » du document « Liste » n'existe plus (un support "
                                            u"retiré, un dossier renommé ou supprimé). Choisissez où enregistrer "
                                            u"le fichier.")
                                              .arg(QDir::toNativeSeparators(chemin(QStringLiteral("classe"))))}
                            : QStringList{};

        // Cancelled: nothing written, nothing changed.
        demandes.clear();
        cheminSauver.clear();
        w->chooseMenu(QStringLiteral("FichierEnregistrer"));
        ASSERT_EQ(nombre(Demande::Genre::EnregistrerFichier), 1) << "Enregistrer did nothing";
        EXPECT_EQ(demandes.back().nomPropose, QStringLiteral("Liste") + extension);
        EXPECT_EQ(messages().join(u'|').toStdString(), disparu.join(u'|').toStdString());
        EXPECT_TRUE(Services::Dirty);
        EXPECT_EQ(Services::CheminFichierOuvert, enregistre);

        // Answered: saved there.
        demandes.clear();
        cheminSauver = chemin(QStringLiteral("Nouveau"));
        w->chooseMenu(QStringLiteral("FichierEnregistrer"));
        EXPECT_EQ(nombre(Demande::Genre::EnregistrerFichier), 1);
        EXPECT_EQ(messages().join(u'|').toStdString(), disparu.join(u'|').toStdString());
        const QString nouveau = chemin(QStringLiteral("Nouveau") + extension);
        ASSERT_TRUE(QFileInfo(nouveau).isFile());
        EXPECT_FALSE(Services::Dirty);
        EXPECT_EQ(Services::NomFichierOuvert, QStringLiteral("Nouveau"));
        EXPECT_EQ(FntrEntreeMots::instance()->windowTitle(), QStringLiteral("Nouveau"));

        // The next Save rewrites the new file without a dialog: a new file
        // takes the name (the file is not changed here from outside, which
        // the save would ask about).
        struct stat avant {};
        ASSERT_EQ(::stat(QFile::encodeName(nouveau).constData(), &avant), 0);
        demandes.clear();
        Services::Dirty = true;
        w->chooseMenu(QStringLiteral("FichierEnregistrer"));
        EXPECT_EQ(nombre(Demande::Genre::EnregistrerFichier), 0);
        EXPECT_TRUE(questions().isEmpty()) << questions().join(u'|').toStdString();
        EXPECT_FALSE(Services::Dirty);
        struct stat apres {};
        ASSERT_EQ(::stat(QFile::encodeName(nouveau).constData(), &apres), 0);
        EXPECT_NE(apres.st_ino, avant.st_ino) << "the file was rewritten";
        EXPECT_GT(QFileInfo(nouveau).size(), 0);
        QFile::remove(nouveau);
    }
}

// ---------------------------------------------------------------------------
// Names with full stops

// A word list saved under each name, then saved again and opened again from
// every window that opens documents.
TEST_F(EnregistrementFenetres, NamesWithFullStopsSaveAndOpenFromEveryWindow)
{
    struct Nom {
        const char16_t* tape;      // what the user types in the save dialog
        const char16_t* fichier;   // the file written
        const char16_t* document;  // the document's name, the window's title
    };
    const Nom noms[] = {
        {u"Grille du 12.03.2024", u"Grille du 12.03.2024.Kz1", u"Grille du 12.03.2024"},
        {u"Liste.txt", u"Liste.txt.Kz1", u"Liste.txt"},
        {u"mots.KZ1", u"mots.KZ1", u"mots"},
        {u"Liste.Kz2", u"Liste.Kz2.Kz1", u"Liste.Kz2"},
        {u"Simple", u"Simple.Kz1", u"Simple"},
    };
    // The ways a document is opened; each leaves the word-entry window on the screen.
    const std::pair<const char*, std::function<void(const QString&)>> ouvertures[] = {
        {"start window",
         [this](const QString& p) {
             cheminOuvrir = p;
             FntrAccueil_old* a = FntrAccueil_old::instance();
             a->show();
             a->BevelButton2->click();
         }},
        {"word-entry window",
         [this](const QString& p) {
             cheminOuvrir = p;
             FntrEntreeMots* e = FntrEntreeMots::instance();
             e->show();
             e->chooseMenu(QStringLiteral("FichierOuvrir"));
         }},
        {"Quelvine window",
         [this](const QString& p) {
             cheminOuvrir = p;
             FntrPlacementQuelvine* w = FntrPlacementQuelvine::instance();
             w->show();
             w->chooseMenu(QStringLiteral("FichierOuvrir"));
         }},
        {"crossword window",
         [this](const QString& p) {
             cheminOuvrir = p;
             FntrPlacementMotCroise* w = FntrPlacementMotCroise::instance();
             w->show();
             w->chooseMenu(QStringLiteral("FichierOuvrir"));
         }},
        {"mystery-word window",
         [this](const QString& p) {
             cheminOuvrir = p;
             FntrPlacementMotMystere* w = FntrPlacementMotMystere::instance();
             w->show();
             w->chooseMenu(QStringLiteral("FichierOuvrir"));
         }},
        {"desktop", [](const QString& p) { Documents::transmettre(Documents::destinationBureau(QFileInfo(p).fileName()), p); }},
    };

    for (const Nom& n : noms) {
        SCOPED_TRACE(QString::fromUtf16(n.tape).toStdString());
        testsupport::fermerUneAUne();
        testsupport::resetSharedState();
        demandes.clear();
        FntrEntreeMots* e = listeTapee(dixMots());
        cheminSauver = chemin(S(n.tape));
        e->chooseMenu(QStringLiteral("FichierEnregistrersous"));
        const QString fichier = chemin(S(n.fichier));
        ASSERT_TRUE(QFileInfo(fichier).isFile()) << pannes::contenuDossier(dossier.path()).join(u'|').toStdString();
        EXPECT_EQ(Services::NomFichierOuvert, S(n.document));
        EXPECT_EQ(e->windowTitle(), S(n.document));
        EXPECT_FALSE(Services::Dirty);
        EXPECT_TRUE(messages().isEmpty()) << messages().join(u'|').toStdString();

        // Changed, then saved again: no dialog, the same file.
        e->setTexte(dixMots() + S(u"\njardin"));
        e->BtnRecopier->click();
        Services::Dirty = true;
        const int dialogues = nombre(Demande::Genre::EnregistrerFichier);
        e->chooseMenu(QStringLiteral("FichierEnregistrer"));
        EXPECT_EQ(nombre(Demande::Genre::EnregistrerFichier), dialogues);
        EXPECT_FALSE(Services::Dirty);
        const QVector<QStringList> lignes = Services::ListeMots().allRows();
        ASSERT_EQ(lignes.size(), 11);

        // Save As proposes the name again with the extension.
        cheminSauver.clear();
        Services::Dirty = true;
        e->chooseMenu(QStringLiteral("FichierEnregistrersous"));
        EXPECT_EQ(demandes.back().nomPropose, S(n.document) + QStringLiteral(".Kz1"));
        Services::Dirty = false;

        for (const auto& [ou, ouvrir] : ouvertures) {
            SCOPED_TRACE(ou);
            testsupport::fermerUneAUne();
            Services::ListeMots().deleteAllRows();
            Services::NomFichierOuvert.clear();
            Services::CheminFichierOuvert.clear();
            demandes.clear();
            ouvrir(fichier);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_TRUE(messages().isEmpty()) << messages().join(u'|').toStdString();
            ASSERT_TRUE(FntrEntreeMots::exists());
            EXPECT_TRUE(FntrEntreeMots::instance()->isVisible());
            EXPECT_EQ(Services::ListeMots().rows(), lignes.size());
            EXPECT_EQ(Services::NomFichierOuvert, S(n.document));
            EXPECT_EQ(FntrEntreeMots::instance()->windowTitle(), S(n.document));
        }
    }
}

// A Quelvine grid under a dated name: its file keeps the name whole, a later
// Save rewrites it without a dialog, and it opens again from the play window
// and from the start window.
TEST_F(EnregistrementFenetres, QuelvineGridUnderADatedName)
{
    FntrPlacementQuelvine* q = grilleQuelvine();
    ASSERT_TRUE(q->BtnImprimer->isEnabled());
    const int nbMots = Services::NbMotsRetenus;
    ASSERT_GT(nbMots, 0);
    cheminSauver = chemin(S(u"Grille du 12.03.2024"));
    q->chooseMenu(QStringLiteral("FichierEnregistrersous"));
    const QString fichier = chemin(S(u"Grille du 12.03.2024.Kz2"));
    ASSERT_TRUE(QFileInfo(fichier).isFile());
    EXPECT_EQ(Services::NomFichierOuvert, S(u"Grille du 12.03.2024"));
    EXPECT_EQ(FntrEntreeMots::instance()->windowTitle(), S(u"Grille du 12.03.2024"));

    demandes.clear();
    Services::Dirty = true;
    q->chooseMenu(QStringLiteral("FichierEnregistrer"));
    EXPECT_EQ(nombre(Demande::Genre::EnregistrerFichier), 0);
    EXPECT_FALSE(Services::Dirty);
    EXPECT_EQ(pannes::contenuDossier(dossier.path()), QStringList{S(u"Grille du 12.03.2024.Kz2")});

    // From the play window.
    testsupport::fermerUneAUne();
    Services::NbMotsRetenus = 0;
    FntrJeuQuelvine::reprendre();
    FntrJeuQuelvine* j = FntrJeuQuelvine::instance();
    cheminOuvrir = fichier;
    j->chooseMenu(QStringLiteral("FichierOuvrir"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(messages().isEmpty()) << messages().join(u'|').toStdString();
    EXPECT_EQ(Services::NbMotsRetenus, nbMots);
    EXPECT_EQ(Services::NomFichierOuvert, S(u"Grille du 12.03.2024"));

    // From the start window.
    testsupport::fermerUneAUne();
    Services::NbMotsRetenus = 0;
    FntrAccueil_old* a = FntrAccueil_old::instance();
    a->show();
    a->BevelButton2->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(messages().isEmpty()) << messages().join(u'|').toStdString();
    ASSERT_TRUE(FntrPlacementQuelvine::exists());
    EXPECT_TRUE(FntrPlacementQuelvine::instance()->isVisible());
    EXPECT_EQ(Services::NbMotsRetenus, nbMots);
}

// ---------------------------------------------------------------------------
// The text export

TEST_F(EnregistrementFenetres, TextExportNamesAndFailures)
{
    FntrPlacementQuelvine* q = grilleQuelvine();
    ASSERT_TRUE(q->BtnImprimer->isEnabled());
    demandes.clear();

    // A dated name gets ".txt"; the empty title becomes the name.
    Services::TitreQuvi.clear();
    cheminSauver = chemin(S(u"Grille du 12.03.2024"));
    q->QuelvineExporter_Action();
    const QString exporte = chemin(S(u"Grille du 12.03.2024.txt"));
    ASSERT_TRUE(QFileInfo(exporte).isFile());
    EXPECT_EQ(Services::TitreQuvi, S(u"Grille du 12.03.2024"));
    EXPECT_TRUE(pannes::lire(exporte).startsWith(S(u"GRILLE DU 12.03.2024\n").toUtf8()));
    // ".txt" in other letters is the extension already.
    cheminSauver = chemin(S(u"Mots.TXT"));
    q->QuelvineExporter_Action();
    EXPECT_TRUE(QFileInfo(chemin(S(u"Mots.TXT"))).isFile());
    EXPECT_TRUE(messages().isEmpty()) << messages().join(u'|').toStdString();
    const QStringList avant = pannes::contenuDossier(dossier.path());

    // Into a missing folder.
    demandes.clear();
    cheminSauver = chemin(S(u"absent/Grille"));
    q->QuelvineExporter_Action();
    EXPECT_EQ(messages(), QStringList{S(u"Le fichier « Grille.txt » n'a pas pu être écrit : le dossier n'existe pas.")});

    // Over a locked export.
    const QByteArray ecrit = pannes::lire(exporte);
    demandes.clear();
    cheminSauver = exporte;
    const pannes::EssaiSousVerrou essai = pannes::sousVerrou(
        exporte,
        [&](const QString&) {
            q->QuelvineExporter_Action();
            return messages();
        },
        false);
    if (!essai.rapport.termine && essai.rapport.probleme.startsWith(QLatin1String("no real way")) && ::geteuid() != 0) {
        // The logic tests meet a locked export on a folder the system mounted read-only.
        GTEST_SKIP() << "needs root (a locked file, a read-only mount) for a locked export: " << essai.rapport.probleme.toStdString();
    }
    ASSERT_TRUE(essai.rapport.termine) << essai.rapport.probleme.toStdString();
    EXPECT_EQ(essai.rapport.valeurs,
              QStringList{essai.mode == pannes::ModeVerrou::Verrouille ? S(u"Le fichier est verrouillé !")
                                           : S(u"Le fichier « Grille du 12.03.2024.txt » n'a pas pu être écrit : "
                                               u"le disque est en lecture seule.")});
    EXPECT_EQ(pannes::lire(exporte), ecrit);
    EXPECT_EQ(pannes::contenuDossier(dossier.path()), avant);
}

// An export that fails leaves the grid's title as it was: the next export
// (and the printed page) takes its title from the file really written, not
// from the name of the export that failed.
TEST_F(EnregistrementFenetres, FailedTextExportKeepsTheTitle)
{
    struct Cas {
        const char* nom;
        const char16_t* nomChoisi;
        std::function<void(const std::function<void()>& exporter)> panne;
        const char16_t* message;
    };
    const Cas cas[] = {
        {"missing folder", u"absent/Essai", [](const std::function<void()>& exporter) { exporter(); },
         u"Le fichier « Essai.txt » n'a pas pu être écrit : le dossier n'existe pas."},
        {"file-size limit (a full disk)", u"Essai",
         [](const std::function<void()>& exporter) {
             // Nothing else writes a file while the limit holds.
             ASSERT_EQ(pannes::sousLimiteTaille(16, exporter), QString());
         },
         u"Le fichier « Essai.txt » n'a pas pu être écrit : le fichier est trop grand."},
        {"folder in the file's place", u"Essai.txt",
         [this](const std::function<void()>& exporter) {
             ASSERT_TRUE(QDir().mkdir(chemin(QStringLiteral("Essai.txt"))));
             exporter();
             QDir(chemin(QStringLiteral("Essai.txt"))).removeRecursively();
         },
         u"Le fichier « Essai.txt » n'a pas pu être écrit : un dossier porte ce nom."},
    };
    FntrPlacementQuelvine* q = grilleQuelvine();
    ASSERT_TRUE(q->BtnImprimer->isEnabled());
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        for (const char16_t* titre : {u"", u"Ma grille"}) {
            Services::TitreQuvi = S(titre);
            demandes.clear();
            cheminSauver = chemin(S(c.nomChoisi));
            c.panne([q] { q->QuelvineExporter_Action(); });
            EXPECT_EQ(messages(), QStringList{S(c.message)});
            EXPECT_EQ(Services::TitreQuvi, S(titre)) << "the failed export changed the title";
            EXPECT_FALSE(QFileInfo(chemin(QStringLiteral("Essai.txt"))).isFile());
        }

        // The next export that succeeds names the grid after its own file.
        Services::TitreQuvi.clear();
        demandes.clear();
        cheminSauver = chemin(QStringLiteral("Grille"));
        q->QuelvineExporter_Action();
        EXPECT_TRUE(messages().isEmpty()) << messages().join(u'|').toStdString();
        EXPECT_EQ(Services::TitreQuvi, QStringLiteral("Grille"));
        EXPECT_TRUE(pannes::lire(chemin(QStringLiteral("Grille.txt"))).startsWith("GRILLE\n"));
        QFile::remove(chemin(QStringLiteral("Grille.txt")));
    }
}

// The real message box of a failed save, as the user sees it (saved as a
// picture in the test output folder): a saved list, changed, saved again
// past a file-size limit.
TEST_F(EnregistrementFenetres, FailedSaveMessageBoxAsShown)
{
    FntrEntreeMots* e = listeTapee(dixMots());
    cheminSauver = chemin(QStringLiteral("Liste.Kz1"));
    e->chooseMenu(QStringLiteral("FichierEnregistrersous"));
    const QByteArray enregistre = pannes::lire(cheminSauver);
    ASSERT_FALSE(enregistre.isEmpty());
    e->setTexte(dixMots() + S(u"\njardin"));
    e->BtnRecopier->click();
    Services::Dirty = true;

    Dialogs::setResponder({});
    QString texte;
    QImage image;
    // Answers the box once it is up: reads it, takes its picture, closes it.
    QTimer minuterie;
    minuterie.setInterval(20);
    QObject::connect(&minuterie, &QTimer::timeout, [&] {
        auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!boite)
            return;
        texte = boite->text();
        image = boite->grab().toImage();
        boite->accept();
    });
    minuterie.start();
    // Nothing else writes a file while the limit holds: the box is read in memory.
    ASSERT_EQ(pannes::sousLimiteTaille(64, [&] { e->chooseMenu(QStringLiteral("FichierEnregistrer")); }), QString());
    minuterie.stop();

    EXPECT_EQ(texte, S(u"Le document « Liste.Kz1 » n'a pas pu être enregistré : le fichier est trop grand."));
    EXPECT_TRUE(Services::Dirty);
    EXPECT_EQ(pannes::lire(chemin(QStringLiteral("Liste.Kz1"))), enregistre);
    EXPECT_EQ(pannes::contenuDossier(dossier.path()), QStringList{QStringLiteral("Liste.Kz1")});
    ASSERT_FALSE(image.isNull());
    EXPECT_TRUE(image.save(testsupport::outputPath(QStringLiteral("enregistrement_refuse.png"))));
}
