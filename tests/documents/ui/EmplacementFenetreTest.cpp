// The word-entry window's Ctrl+S of a document in the teacher's subfolder of
// a school's folder of the group, where a colleague (another user, in a
// process of his own) put his folder in the place of hers, or moved her own
// link onto her document's name, before her Ctrl+S or while it runs: no
// question about "another program", a message that says what changed, the
// save dialog opening on her own documents folder, and never a byte of hers
// in his folder or through her link. The window runs as the super-user, who
// is the teacher here.
#include <gtest/gtest.h>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <functional>
#include <string>
#include <unistd.h>
#include "app/Services.h"
#include "entry/ui/FntrEntreeMots.h"
#include "support/EchangeDossiers.h"
#include "support/FixtureFenetres.h"
#include "support/GestesCollegue.h"
#include "support/LiensPlantes.h"
#include "support/ListeTapee.h"
#include "support/PannesEcriture.h"

using namespace gestes;

namespace {

class EmplacementFenetre : public testsupport::FixtureFenetres {
protected:
    EmplacementFenetre() : FixtureFenetres(0, true) {}

    void SetUp() override
    {
        if (::geteuid() != 0)
            GTEST_SKIP() << "needs root: the colleague (1002 of group 2000) acts in a process of his own on the "
                            "folders of the group";
        FixtureFenetres::SetUp();
    }

    // Her document saved from the window into G/sub, the word list changed
    // since.
    bool ouvrirSonDocument(const QString& racine, Ecole& e)
    {
        testsupport::detruireTout();
        testsupport::demarrerFenetres();
        if (!e.construire(racine, 0, "à remplacer"))
            return false;
        w = testsupport::listeTapee();
        cheminSauver = e.document;
        w->FichierEnregistrersous_Action();
        e.octets = pannes::lire(e.document);
        // What she does next: nothing asked yet, and she cancels the save
        // dialog.
        demandes.clear();
        bouton = 0;   // "Remplacer", were it asked
        cheminSauver.clear();
        return !Services::ModificationsNonEnregistrees();
    }
    const std::function<bool(const QString&, Ecole&)> preparer = [this](const QString& r, Ecole& e) {
        return ouvrirSonDocument(r, e);
    };

    FntrEntreeMots* w = nullptr;

    void changer(int i)
    {
        w->setTexte(w->texte() + QStringLiteral("girafe%1\n").arg(i));
        w->BtnRecopier->click();
    }
};

// Where the save dialog must open: the user's documents folder, or her home.
QString sesDocuments()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QFileInfo(documents).isDir() ? QFileInfo(documents).absoluteFilePath()
                                                                 : QDir::homePath();
}

} // namespace

TEST_F(EmplacementFenetre, CtrlSBeforeWhichHisFolderTookHerPlaceSaysSoAndOffersHerDocumentsFolder)
{
    pourChaqueGeste(true, preparer, [this](Geste g, const Ecole&) {
        changer(0);
        ASSERT_TRUE(Services::ModificationsNonEnregistrees());
        w->FichierEnregistrer_Action();

        EXPECT_TRUE(questions().isEmpty()) << questions().join(u'|').toStdString();
        EXPECT_EQ(liens::texte(messages()), messageAttendu(g).toStdString());
        const std::vector<Dialogs::Demande> dialogues = demandesDu(Dialogs::Demande::Genre::EnregistrerFichier);
        ASSERT_EQ(dialogues.size(), 1u);
        EXPECT_EQ(dialogues[0].dossier.toStdString(), sesDocuments().toStdString());
        EXPECT_TRUE(Services::ModificationsNonEnregistrees());
    });
}

// He swaps his folder with hers (her link with her document) again and
// again while she presses Ctrl+S: every save went into her own file, or was
// refused with the message that says what changed; none landed in his
// folder or through her link.
TEST_F(EmplacementFenetre, CtrlSWhileHeSwapsHisFolderWithHersNeverSavesIntoHis)
{
    static constexpr int kFois = 20;
    pourChaqueGeste(false, preparer, [this](Geste g, const Ecole& e) {
        int enregistres = 0;
        {
            const auto [a, b] = nomsEchanges(e, g);
            echanges::EchangeurDeDossiers echangeur(liens::kCollegue, {liens::kGroupe}, a, b);
            ASSERT_TRUE(echangeur.probleme.isEmpty()) << echangeur.probleme.toStdString();
            for (int i = 0; i < kFois; ++i) {
                changer(i + 1);
                w->FichierEnregistrer_Action();
                if (!Services::ModificationsNonEnregistrees())
                    ++enregistres;
            }
            EXPECT_GT(echangeur.arreter(), 0);
        }
        EXPECT_TRUE(questions().isEmpty()) << questions().join(u'|').toStdString();
        for (const QString& m : messages())
            EXPECT_EQ(m.toStdString(), messageAttendu(g).toStdString());
        EXPECT_EQ(enregistres + nombre(Dialogs::Demande::Genre::EnregistrerFichier), kFois);
    });
}
