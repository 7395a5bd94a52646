// Whether another program changed the document's file is judged on the very
// bytes that this program wrote or read: another program that replaces the
// file in the moment between the write (or the read) and the program's note
// of it, with a file of the same size, is found out at the next save, which
// asks before it writes over the other program's work.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <unistd.h>
#include "app/Services.h"
#include "documents/EcritureDocument.h"
#include "documents/EmpreinteFichier.h"
#include "documents/LectureDocument.h"
#include "platform/ecriture/FichierAtomique.h"
#include "support/ExemplesDocuments.h"
#include "support/LiensPlantes.h"
#include "support/PannesEcriture.h"
#include "support/TestSupport.h"

using namespace Documents;
using namespace exemples;

namespace {

// The other program: the file becomes another one of the same size.
QByteArray remplacerParUnAutre(const QString& chemin)
{
    QByteArray autre = pannes::lire(chemin);
    if (autre.isEmpty())
        return autre;
    autre[autre.size() - 1] = static_cast<char>(autre[autre.size() - 1] ^ 0x55);
    QFile f(chemin);
    if (!f.open(QIODevice::WriteOnly) || f.write(autre) != autre.size())
        return QByteArray();
    return autre;
}

// Installs the other program's write in the moment before the program
// notes the file, for the life of the object.
class AutreProgrammeEntreDeux {
public:
    AutreProgrammeEntreDeux()
        : avant_(setEtapeAvantRetenue([this](const QString& chemin) {
              if (!fait_)
                  ecrit = remplacerParUnAutre(chemin);
              fait_ = true;
          }))
    {
    }
    ~AutreProgrammeEntreDeux() { setEtapeAvantRetenue(avant_); }
    AutreProgrammeEntreDeux(const AutreProgrammeEntreDeux&) = delete;
    AutreProgrammeEntreDeux& operator=(const AutreProgrammeEntreDeux&) = delete;
    QByteArray ecrit;

private:
    EtapeAvantRetenue avant_;
    bool fait_ = false;
};

// The next plain Save, whose question about the other program's file is
// answered "Annuler": how many times it was asked (once answered, nothing
// is written).
int questionsDuProchainEnregistrement(const QString& chemin)
{
    Services::Dirty = true;
    int questions = 0;
    const ResultatEnregistrement r = Services::EnregistrerFichierQuVi(
        QStringLiteral("Type1"), false, pageExemple(), [&](const QString&, const QString&) { return chemin; },
        [&](const QString&) {
            ++questions;
            return ChoixRemplacement::Annuler;
        });
    EXPECT_EQ(r.issue, questions ? IssueEnregistrement::Annule : IssueEnregistrement::Enregistre);
    return questions;
}

class Empreinte : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dossier.isValid());
        etatListe();
        chemin = dossier.filePath(QStringLiteral("Liste.Kz1"));
    }
    void TearDown() override { testsupport::resetSharedState(); }
    QTemporaryDir dossier;
    QString chemin;
};

} // namespace

TEST_F(Empreinte, AFileReplacedRightAfterTheSaveIsNotTakenForTheSavedOne)
{
    QByteArray autre;
    {
        const AutreProgrammeEntreDeux autreProgramme;
        const ResultatEcriture e = EcrireDocument(chemin, QStringLiteral("Type1"), pageExemple());
        ASSERT_TRUE(e.ecrit) << e.message.toStdString();
        autre = autreProgramme.ecrit;
    }
    ASSERT_FALSE(autre.isEmpty());
    ASSERT_EQ(pannes::lire(chemin), autre);
    EXPECT_EQ(questionsDuProchainEnregistrement(chemin), 1);
    EXPECT_EQ(pannes::lire(chemin), autre) << "the other program's file was written over unasked";
}

TEST_F(Empreinte, AFileReplacedRightAfterItWasReadIsNotTakenForTheOpenedOne)
{
    ASSERT_TRUE(EcrireDocument(chemin, QStringLiteral("Type1"), pageExemple()).ecrit);
    testsupport::resetSharedState();
    QByteArray autre;
    {
        const AutreProgrammeEntreDeux autreProgramme;
        const ResultatLecture r = Services::OuvrirFichierQuVi(chemin);
        ASSERT_TRUE(r.charge()) << r.message.toStdString();
        autre = autreProgramme.ecrit;
    }
    ASSERT_FALSE(autre.isEmpty());
    EXPECT_EQ(questionsDuProchainEnregistrement(chemin), 1);
    EXPECT_EQ(pannes::lire(chemin), autre) << "the other program's file was written over unasked";
}

// What the program itself wrote or read, and nobody changed since, is saved
// over without a question.
TEST_F(Empreinte, AFileNobodyElseChangedIsSavedWithoutAQuestion)
{
    ASSERT_TRUE(EcrireDocument(chemin, QStringLiteral("Type1"), pageExemple()).ecrit);
    EXPECT_EQ(questionsDuProchainEnregistrement(chemin), 0);
    ASSERT_TRUE(Services::EnregistrerFichierQuVi(QStringLiteral("Type1"), false, pageExemple(),
                                                 [&](const QString&, const QString&) { return chemin; })
                    .enregistre());
    testsupport::resetSharedState();
    ASSERT_TRUE(Services::OuvrirFichierQuVi(chemin).charge());
    EXPECT_EQ(questionsDuProchainEnregistrement(chemin), 0);
}

// A colleague replaces the document's folder on its path (he renames it
// away and puts another folder under its name) in the moment after the save
// completed the document in it: the document there holds what was saved, and
// the save says so (it saved the whole document into its own file). Once the folder is back under
// its name, the next save takes the file for the one it wrote and asks
// nothing about another program's changes. The document is hers (replaced)
// or a colleague's (written in place); the teacher (1001) saves in a process
// of her own, in the school's folder of the group (root:2000, 2775).
TEST(EmpreinteDossierRemplace, ADocumentCompleteBeforeItsFolderWasReplacedIsNotTakenForAnotherProgramsWork)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root: the teacher (1001, of group 2000) saves, in a process of her own, a document "
                        "that may be a colleague's (1002)";
    for (const bool surPlace : {false, true}) {
        SCOPED_TRACE(surPlace ? "a colleague's document, written in place" : "her document, replaced");
        testsupport::resetSharedState();
        etatListe();
        QTemporaryDir racine;
        ASSERT_TRUE(racine.isValid());
        const QString base = QFileInfo(racine.path()).canonicalFilePath();
        ASSERT_EQ(::chmod(QFile::encodeName(base).constData(), 0755), 0);
        const QString maison = base + QStringLiteral("/maison");
        const QString partage = base + QStringLiteral("/partage");
        const QString classe = partage + QStringLiteral("/classe");
        ASSERT_TRUE(liens::dossier(maison, liens::kProfesseur, liens::kProfesseur, 0700));
        ASSERT_TRUE(liens::dossier(partage, 0, liens::kGroupe, 02775));
        ASSERT_TRUE(liens::dossier(classe, liens::kProfesseur, liens::kGroupe, 02775));
        const QString document = classe + QStringLiteral("/classe.Kz1");
        if (surPlace)
            ASSERT_TRUE(liens::fichier(document, "avant", liens::kCollegue, liens::kGroupe, 0664));

        const pannes::Rapport r = pannes::dansUnEnfant([&] { return liens::devenir(liens::kProfesseur, maison); }, [&] {
            int questions = 0;
            const auto enregistrer = [&](bool sousNom, const QString& mot) {
                Services::Dirty = true;
                PageEntree page = pageExemple();
                page.texte += mot + QLatin1Char('\n');
                return Services::EnregistrerFichierQuVi(
                    QStringLiteral("Type1"), sousNom, page, [&](const QString&, const QString&) { return document; },
                    [&](const QString&) {
                        ++questions;
                        return ChoixRemplacement::Remplacer;
                    });
            };
            const ResultatEnregistrement premier = enregistrer(true, QStringLiteral("girafe"));
            // The colleague comes in the moment after the document is complete.
            bool fait = false;
            platform::setSuiviEcriture([&](platform::EtapeEcriture etape, const QString&) {
                if (etape != platform::EtapeEcriture::DocumentEcrit || fait)
                    return;
                fait = true;
                QDir(partage).rename(QStringLiteral("classe"), QStringLiteral("classe-ancien"));
                QDir(partage).mkdir(QStringLiteral("classe"));
            });
            const ResultatEnregistrement second = enregistrer(false, QStringLiteral("zebre"));
            platform::setSuiviEcriture({});
            const QByteArray ecrit = pannes::lire(partage + QStringLiteral("/classe-ancien/classe.Kz1"));
            // Her folder back under its name.
            QDir(partage).rmdir(QStringLiteral("classe"));
            QDir(partage).rename(QStringLiteral("classe-ancien"), QStringLiteral("classe"));
            const ResultatEnregistrement troisieme = enregistrer(false, QStringLiteral("lion"));
            return QStringList{premier.message, second.enregistre() ? QStringLiteral("enregistré") : second.message,
                               ecrit.contains("zebre") ? QStringLiteral("zebre écrit") : QStringLiteral("zebre perdu"),
                               troisieme.enregistre() ? QStringLiteral("enregistré") : troisieme.message,
                               QString::number(questions)};
        });

        ASSERT_TRUE(r.termine) << r.probleme.toStdString();
        EXPECT_EQ(liens::texte(r.valeurs),
                  liens::texte({QString(), QStringLiteral("enregistré"), QStringLiteral("zebre écrit"), QStringLiteral("enregistré"), QStringLiteral("0")}));
        EXPECT_TRUE(pannes::lire(document).contains("lion"));
        EXPECT_EQ(QFileInfo(document).ownerId(), surPlace ? liens::kCollegue : liens::kProfesseur);
        EXPECT_EQ(liens::texte(pannes::contenuDossier(partage)), "classe");
    }
    testsupport::resetSharedState();
}
