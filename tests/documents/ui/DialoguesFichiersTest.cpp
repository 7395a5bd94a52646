// The real open and save dialogs of every window, shown offscreen: what they
// list in a folder that holds one file of each kind, in mixed letter case.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include "app/Services.h"
#include "auxiliary/ui/FntrAccueil_old.h"
#include "crossword/ui/FntrPlacementMotCroise.h"
#include "documents/ui/EnregistrementDocument.h"
#include "entry/ui/FntrEntreeMots.h"
#include "mystery/ui/FntrPlacementMotMystere.h"
#include "platform/ui/Dialogs.h"
#include "play/ui/FntrJeuQuelvine.h"
#include "quelvine/ui/FntrPlacementQuelvine.h"
#include "support/ReserveQuelvine.h"
#include "support/DialoguesReels.h"
#include "support/TestSupport.h"

namespace {

const QStringList kDocuments = {"a.Kz1", "b.kZ2", "c.KZ3", "d.kz4", "e.Kv1", "f.kV2", "g.KV3", "h.kv4"};
const QStringList kTextes = {"i.txt", "j.TXT", "k.Text"};
const QStringList kImages = {"l.png", "m.JPG", "n.jfif", "o.JPE", "p.Jpeg", "q.PNG"};
// Never offered: the preference file, other documents, a picture that no
// reader of this system may read.
const QStringList kAutres = {"r.Kz0", "s.doc", "t.Kz5", "u.xyz"};

// The French names the dialogs may show, one per kind and the groupings.
const QStringList kNomsFrancais = {"Documents Quelvine", "Documents Quelvine et fichiers texte",
                                   "Listes de mots",     "Grilles Quelvine",
                                   "Mots croisés",       "Mots mystères",
                                   "Fichiers texte",     "Images",
                                   "Tous les fichiers"};

QString nomSansDetails(const QString& filtre)
{
    const qsizetype i = filtre.indexOf(QLatin1Char('('));
    return (i < 0 ? filtre : filtre.left(i)).trimmed();
}

class DialoguesFichiers : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::resetSharedState();
        Dialogs::setResponder({});
        ASSERT_TRUE(dossier.isValid());
        QStringList tous = kDocuments + kTextes + kImages + kAutres;
        if (QImageReader::supportedImageFormats().contains("gif"))
            tous << QStringLiteral("v.GIF");
        for (const QString& nom : tous) {
            QFile f(dossier.filePath(nom));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("x");
        }
        // A folder is always shown; it must not be taken for a file.
        QDir(dossier.path()).mkdir(QStringLiteral("sous-dossier.Kz1"));
    }
    void TearDown() override { Services::Dirty = false; }

    struct Vu {
        bool montre = false;
        QString titre;
        QStringList filtres;      // the entries' names, in order
        QString filtreChoisi;     // the preselected entry's name
        QStringList fichiers;     // what the dialog lists in the folder
    };

    // Runs the command, looks at its file dialog in the folder, then cancels it.
    Vu regarder(const std::function<void()>& commande, const QString& capture = QString())
    {
        Vu vu;
        vu.montre = testsupport::pendantDialogue<QFileDialog>(commande, [&](QFileDialog* d) {
            vu.titre = d->windowTitle();
            for (const QString& f : d->nameFilters())
                vu.filtres << nomSansDetails(f);
            vu.filtreChoisi = nomSansDetails(d->selectedNameFilter());
            vu.fichiers = testsupport::fichiersListes(d, dossier.path());
            if (!capture.isEmpty())
                d->grab().save(testsupport::outputPath(capture));
        });
        return vu;
    }

    QTemporaryDir dossier;
};

QStringList trie(QStringList l)
{
    l.sort();
    return l;
}

TEST_F(DialoguesFichiers, EveryOpenDialogListsEveryKindItsWindowAccepts)
{
    QStringList images = kImages;
    if (QImageReader::supportedImageFormats().contains("gif"))
        images << QStringLiteral("v.GIF");
    const QStringList jeu = {"b.kZ2", "f.kV2"};
    const struct {
        const char* fenetre;
        std::function<void()> commande;
        QStringList attendus;
        const char* premierFiltre;
        const char* titre;
        const char* capture;
    } cas[] = {
        {"accueil", [] { FntrAccueil_old::instance()->BevelButton2_Action(); }, kDocuments + kTextes,
         "Documents Quelvine et fichiers texte", "Ouvrir un fichier Quelvine", "dialogue-ouvrir.png"},
        {"entrée", [] { FntrEntreeMots::instance()->FichierOuvrir_Action(); }, kDocuments + kTextes,
         "Documents Quelvine et fichiers texte", "Ouvrir", "dialogue-ouvrir-entree.png"},
        {"quelvine", [] { FntrPlacementQuelvine::instance()->FichierOuvrir_Action(); }, kDocuments + kTextes,
         "Documents Quelvine et fichiers texte", "Ouvrir", nullptr},
        {"mots croisés", [] { FntrPlacementMotCroise::instance()->FichierOuvrir_Action(); }, kDocuments + kTextes,
         "Documents Quelvine et fichiers texte", "Ouvrir", nullptr},
        {"mot mystère", [] { FntrPlacementMotMystere::instance()->FichierOuvrir_Action(); }, kDocuments + kTextes,
         "Documents Quelvine et fichiers texte", "Ouvrir", nullptr},
        {"jeu", [] { FntrJeuQuelvine::instance()->FichierOuvrir_Action(); }, jeu, "Grilles Quelvine", "Ouvrir",
         nullptr},
        {"image", [] {
             FntrPlacementQuelvine* q = FntrPlacementQuelvine::instance();
             testsupport::faireReserve(q);
             q->BtnImage_Action();
         }, images, "Images",
         "Choisir une image", "dialogue-image.png"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.fenetre);
        Services::Dirty = false;
        const Vu vu = regarder(c.commande, c.capture ? QString::fromLatin1(c.capture) : QString());
        ASSERT_TRUE(vu.montre);
        EXPECT_EQ(vu.titre, QString::fromUtf8(c.titre));
        EXPECT_EQ(vu.filtreChoisi, QString::fromUtf8(c.premierFiltre));
        ASSERT_FALSE(vu.filtres.isEmpty());
        EXPECT_EQ(vu.filtres.first(), QString::fromUtf8(c.premierFiltre));
        for (const QString& nom : vu.filtres)
            EXPECT_TRUE(kNomsFrancais.contains(nom)) << nom.toStdString();
        EXPECT_EQ(vu.fichiers, trie(c.attendus));
    }
}

TEST_F(DialoguesFichiers, OneKindHasOneNameInEveryWindow)
{
    // The puzzle windows, the word-entry window and the start window name
    // the kinds alike, after their grouping entry, « Tous les fichiers » last.
    Services::Dirty = false;
    const Vu entree = regarder([] { FntrEntreeMots::instance()->FichierOuvrir_Action(); });
    const Vu accueil = regarder([] { FntrAccueil_old::instance()->BevelButton2_Action(); });
    const Vu croises = regarder([] { FntrPlacementMotCroise::instance()->FichierOuvrir_Action(); });
    ASSERT_TRUE(entree.montre && accueil.montre && croises.montre);
    const QStringList attendus{"Documents Quelvine et fichiers texte", "Fichiers texte", "Listes de mots",
                               "Grilles Quelvine", "Mots croisés", "Mots mystères", "Tous les fichiers"};
    EXPECT_EQ(entree.filtres, attendus);
    EXPECT_EQ(accueil.filtres, attendus);
    EXPECT_EQ(croises.filtres, attendus);
}

TEST_F(DialoguesFichiers, EveryOpenThatTakesPlainTextListsEveryFileUnderItsLastEntry)
{
    // A list of words may be in a file of any name: every Ouvrir whose file
    // goes to the plain-text import when it is not a document lists, under
    // « Tous les fichiers », every file of the folder, a name without an
    // extension among them.
    {
        QFile f(dossier.filePath(QStringLiteral("liste")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("chat\nchien\n");
    }
    QStringList tous = QDir(dossier.path()).entryList(QDir::Files);
    tous.sort();
    const struct {
        const char* fenetre;
        std::function<void()> commande;
    } cas[] = {
        {"accueil", [] { FntrAccueil_old::instance()->BevelButton2_Action(); }},
        {"entrée", [] { FntrEntreeMots::instance()->FichierOuvrir_Action(); }},
        {"quelvine", [] { FntrPlacementQuelvine::instance()->FichierOuvrir_Action(); }},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.fenetre);
        Services::Dirty = false;
        QStringList listes;
        QString derniere;
        ASSERT_TRUE(testsupport::pendantDialogue<QFileDialog>(c.commande, [&](QFileDialog* d) {
            derniere = nomSansDetails(d->nameFilters().last());
            d->selectNameFilter(d->nameFilters().last());
            listes = testsupport::fichiersListes(d, dossier.path());
        }));
        EXPECT_EQ(derniere, QStringLiteral("Tous les fichiers"));
        EXPECT_EQ(listes, tous);
        EXPECT_TRUE(listes.contains(QStringLiteral("liste")));
    }
}

TEST_F(DialoguesFichiers, TheSaveDialogKeepsTheKindBeingSaved)
{
    FntrEntreeMots* w = FntrEntreeMots::instance();
    Vu vu = regarder([w] { Documents::enregistrerDocument(QStringLiteral("Type1"), true, w); },
                     QStringLiteral("dialogue-enregistrer.png"));
    ASSERT_TRUE(vu.montre);
    EXPECT_EQ(vu.titre, QStringLiteral("Enregistrer sous"));
    EXPECT_EQ(vu.filtres, QStringList{QStringLiteral("Listes de mots")});
    // The word lists of the folder, whatever the case of their extension;
    // nothing was written.
    EXPECT_EQ(vu.fichiers, QStringList{QStringLiteral("a.Kz1")});
    EXPECT_FALSE(QFile::exists(dossier.filePath(QStringLiteral("Sans titre.Kz1"))));

    vu = regarder([w] { Documents::enregistrerDocument(QStringLiteral("Type3"), true, w); });
    EXPECT_EQ(vu.filtres, QStringList{QStringLiteral("Mots croisés")});
    EXPECT_EQ(vu.fichiers, QStringList{QStringLiteral("c.KZ3")});
}

} // namespace
