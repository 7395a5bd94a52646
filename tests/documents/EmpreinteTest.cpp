// Whether another program changed the document's file is judged on the very
// bytes that this program wrote or read: another program that replaces the
// file in the moment between the write (or the read) and the program's note
// of it, with a file of the same size, is found out at the next save, which
// asks before it writes over the other program's work.
#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>
#include "app/Services.h"
#include "documents/EcritureDocument.h"
#include "documents/EmpreinteFichier.h"
#include "documents/LectureDocument.h"
#include "support/ExemplesDocuments.h"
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
