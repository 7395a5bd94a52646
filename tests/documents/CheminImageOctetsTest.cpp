// The picture path and name of a Quelvine grid document stored in the 8-bit
// encoding of an earlier system: shown with their accents, and saved again
// as the same bytes while the picture is unchanged.
#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>
#include "app/Services.h"
#include "documents/CodecDocument.h"
#include "documents/EcritureDocument.h"
#include "documents/LectureDocument.h"
#include "platform/Encodings.h"
#include "support/ExemplesDocuments.h"
#include "support/TestSupport.h"

using namespace Documents;
using namespace exemples;

namespace {

QByteArray contenu(const QString& chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool ecrire(const QString& chemin, const QByteArray& octets)
{
    QFile f(chemin);
    return f.open(QIODevice::WriteOnly) && f.write(octets) == octets.size();
}

// The two picture fields that end a Quelvine grid document.
QByteArray champsImage(const QByteArray& chemin, const QByteArray& nom)
{
    Octets o;
    o.p(chemin).p(nom);
    return o.data();
}

struct Cas {
    const char* nom;
    QByteArray createur;
    QByteArray octetsChemin;
    QByteArray octetsNom;
    const char16_t* chemin;   // as shown
    const char16_t* image;    // the name as shown
};

const Cas kCas[] = {
    {"Mac OS Roman", "Mac", "/Users/marie/Images/\x8Et\x8E.png", "\x8Et\x8E.png", u"/Users/marie/Images/été.png",
     u"été.png"},
    {"Windows-1252", "Win", "C:\\Images\\\xE9t\xE9 \x9C" "uvre.png", "\xE9t\xE9 \x9C" "uvre.png",
     u"C:\\Images\\été œuvre.png", u"été œuvre.png"},
    {"Latin-1 in a document tagged Mac", "Mac", "/photos/\xE9t\xE9.png", "\xE9t\xE9.png", u"/photos/été.png",
     u"été.png"},
    {"UTF-8 stays UTF-8 whatever the creator", "Win", "/photos/\xC3\xA9t\xC3\xA9.png", "\xC3\xA9t\xC3\xA9.png",
     u"/photos/été.png", u"été.png"},
};

class CheminImageOctets : public ::testing::TestWithParam<Cas> {
protected:
    void SetUp() override { testsupport::resetSharedState(); }
    void TearDown() override { testsupport::resetSharedState(); }
};

TEST_P(CheminImageOctets, ShownWithItsAccentsAndSavedAgainAsTheSameBytes)
{
    const Cas& k = GetParam();
    const QByteArray octets = quelvineAvecImage(k.createur, k.octetsChemin, k.octetsNom);
    ASSERT_FALSE(octets.isEmpty());
    QTemporaryDir dir;
    const QString fichier = dir.filePath(QStringLiteral("Grille.Kz2"));
    ASSERT_TRUE(ecrire(fichier, octets));

    testsupport::resetSharedState();
    const ResultatLecture r = Services::OuvrirFichierQuVi(fichier);
    ASSERT_TRUE(r.charge()) << r.explication.toStdString();
    EXPECT_EQ(Services::CheminFichierImage, QString::fromUtf16(k.chemin));
    EXPECT_EQ(Services::NomImage, QString::fromUtf16(k.image));
    // The picture is nowhere on this system: the message names it as stored.
    EXPECT_TRUE(r.imageIntrouvable);
    EXPECT_EQ(r.message, QStringLiteral("L'image %1 est introuvable.").arg(QString::fromUtf16(k.image)));

    // Saved again with the picture unchanged: the same bytes.
    const ResultatEcriture e = EcrireDocument(fichier, QStringLiteral("Type2"), pageExemple());
    ASSERT_TRUE(e.ecrit) << e.message.toStdString();
    const QByteArray enregistre = contenu(fichier);
    EXPECT_TRUE(enregistre.endsWith(champsImage(k.octetsChemin, k.octetsNom)));
    // And read back as the same texts.
    testsupport::resetSharedState();
    ASSERT_TRUE(LireDocumentDepuisOctets(enregistre, fichier, OptionsLecture{false}).charge());
    EXPECT_EQ(Services::CheminFichierImage, QString::fromUtf16(k.chemin));
    EXPECT_EQ(Services::NomImage, QString::fromUtf16(k.image));
}

TEST_P(CheminImageOctets, AnotherPictureIsSavedInTheSystemsBytes)
{
    const Cas& k = GetParam();
    QTemporaryDir dir;
    const QString fichier = dir.filePath(QStringLiteral("Grille.Kz2"));
    ASSERT_TRUE(ecrire(fichier, quelvineAvecImage(k.createur, k.octetsChemin, k.octetsNom)));
    testsupport::resetSharedState();
    ASSERT_TRUE(Services::OuvrirFichierQuVi(fichier).charge());
    // The "Image" button takes another picture.
    const QString autre = QString::fromUtf16(u"/home/marie/Images/forêt.png");
    Services::CheminFichierImage = autre;
    Services::NomImage = QString::fromUtf16(u"forêt.png");
    ASSERT_TRUE(EcrireDocument(fichier, QStringLiteral("Type2"), pageExemple()).ecrit);
    EXPECT_TRUE(contenu(fichier).endsWith(champsImage(autre.toUtf8(), QString::fromUtf16(u"forêt.png").toUtf8())));
    // A picture taken away is saved as none.
    ASSERT_TRUE(ecrire(fichier, quelvineAvecImage(k.createur, k.octetsChemin, k.octetsNom)));
    ASSERT_TRUE(Services::OuvrirFichierQuVi(fichier).charge());
    Services::CheminFichierImage.clear();
    Services::NomImage.clear();
    ASSERT_TRUE(EcrireDocument(fichier, QStringLiteral("Type2"), pageExemple()).ecrit);
    EXPECT_TRUE(contenu(fichier).endsWith(QByteArray(2, '\0')));
}

INSTANTIATE_TEST_SUITE_P(Encodages, CheminImageOctets, ::testing::ValuesIn(kCas),
                         [](const ::testing::TestParamInfo<Cas>& i) { return std::to_string(i.index); });

}  // namespace
