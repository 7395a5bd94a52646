// Word lists kept on an old Mac or on Windows: the French dictionary cut
// into files of 20 words, in capitals, in lower case and capitalised, each
// written in Mac OS Roman and in Windows-1252, is read in the encoding it was
// written in, every file of it.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <unistd.h>
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QStringList>
#include <QTemporaryDir>
#include <vector>
#include "app/Services.h"
#include "documents/CodecDocument.h"
#include "documents/ImportTexte.h"
#include "documents/LectureDocument.h"
#include "entry/LigneMots.h"
#include "platform/Encodings.h"
#include "platform/Random.h"
#include "support/ExemplesDocuments.h"
#include "support/TestSupport.h"

namespace {
QString S(const char16_t* s) { return QString::fromUtf16(s); }

// The French word list of the Debian package wfrench, which scripts/setup
// installs.
QStringList dictionnaire()
{
    QFile f(QStringLiteral("/usr/share/dict/french"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList mots;
    for (const QString& l : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n')))
        if (!l.trimmed().isEmpty())
            mots << l.trimmed();
    return mots;
}

QString capitalise(const QString& mot) { return mot.left(1).toUpper() + mot.mid(1); }
} // namespace

TEST(DictionnaireEncodage, EveryTwentyWordFileIsReadInTheEncodingItWasWrittenIn)
{
    const QStringList mots = dictionnaire();
    ASSERT_GT(mots.size(), 100000) << "Liste de mots fran\xC3\xA7" "ais absente (/usr/share/dict/french) : le "
                                      "paquet Debian wfrench, install\xC3\xA9 par scripts/setup, la fournit.";
    enum Forme { Capitales, Minuscules, Capitalise };
    int fichiers = 0, malLus = 0;
    for (qsizetype debut = 0; debut < mots.size(); debut += 20) {
        const QStringList morceau = mots.mid(debut, 20);
        for (Forme forme : {Capitales, Minuscules, Capitalise}) {
            QStringList lignes;
            for (const QString& m : morceau)
                lignes << (forme == Capitales ? m.toUpper() : forme == Minuscules ? m.toLower() : capitalise(m));
            const QString texte = lignes.join(QLatin1Char('\n')) + QLatin1Char('\n');
            for (const bool mac : {true, false}) {
                const QByteArray octets = mac ? Encodings::toMacRoman(texte) : Encodings::toWindows1252(texte);
                ++fichiers;
                if (Documents::TexteDepuisOctets(octets) != texte) {
                    if (++malLus <= 10)
                        ADD_FAILURE() << (mac ? "Mac OS Roman" : "Windows-1252") << " lu autrement : "
                                      << lignes.join(QLatin1Char(' ')).toStdString();
                }
            }
        }
    }
    EXPECT_EQ(malLus, 0) << "sur " << fichiers << " fichiers";
}

TEST(DictionnaireEncodage, AccentedCapitalsOfAnOldMacFile)
{
    // The words of a Mac OS Roman file in capitals open as written, and
    // "Recopier" builds their letter forms.
    const QString texte = S(u"\u00c9L\u00c9PHANT\nFOR\u00caT\nC\u0152UR\nGAR\u00c7ON\n");
    const QByteArray octets = Encodings::toMacRoman(texte);
    EXPECT_TRUE(Encodings::likelyMacRoman(octets));
    EXPECT_EQ(Documents::TexteDepuisOctets(octets), texte);
    Random rnd(1);
    const Services::LignesConstruites l = Services::LignesParRecopie(Documents::TexteDepuisOctets(octets), rnd);
    ASSERT_EQ(l.lignes.size(), 4);
    EXPECT_EQ(l.lignes[0][Services::kColSansAccents], S(u"ELEPHANT"));
    EXPECT_EQ(l.lignes[2][Services::kColSansAccents], S(u"COEUR"));
    // The same words written on Windows stay Windows-1252.
    EXPECT_EQ(Documents::TexteDepuisOctets(Encodings::toWindows1252(texte)), texte);
}

TEST(DictionnaireEncodage, PictureNameOfAMacDocumentIsShownWithItsAccents)
{
    // A picture name in Mac OS Roman bytes: decoded by the document's
    // encoding for the message that says it is missing.
    const QByteArray nom = Encodings::toMacRoman(S(u"\u00c9lodie.png"));
    EXPECT_EQ(Documents::DecoderCheminImage(nom, Documents::JeuCaracteres::MacRoman), S(u"\u00c9lodie.png"));
    EXPECT_EQ(Documents::DecoderCheminImage(QByteArray("/Images/") + nom, Documents::JeuCaracteres::MacRoman),
              S(u"/Images/\u00c9lodie.png"));
    EXPECT_EQ(Documents::DecoderCheminImage(Encodings::toMacRoman(S(u"FOR\u00caT.png")),
                                            Documents::JeuCaracteres::MacRoman),
              S(u"FOR\u00caT.png"));
}

TEST(DictionnaireEncodage, PictureStoredUnderEightBitBytesIsFoundUnderThem)
{
    // A picture whose file name is in Latin-1 bytes, named so by the
    // document: found under those very bytes, not reported missing.
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray png;
    QBuffer tampon(&png);
    ASSERT_TRUE(tampon.open(QIODevice::WriteOnly));
    ASSERT_TRUE(image.save(&tampon, "PNG"));
    for (const QByteArray& nom : {QByteArray("\xE9t\xE9.png"), QByteArray("\x83lodie.png")}) {
        SCOPED_TRACE(nom.toHex().toStdString());
        const QByteArray chemin = QFile::encodeName(dossier.path()) + '/' + nom;
        const int fd = ::open(chemin.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::write(fd, png.constData(), static_cast<size_t>(png.size())), png.size());
        ::close(fd);
        const QString fichier = dossier.filePath(QStringLiteral("Grille.Kz2"));
        {
            QFile f(fichier);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(exemples::quelvineAvecImage("Mac", chemin, nom));
        }
        testsupport::resetSharedState();
        const Documents::ResultatLecture r = Services::OuvrirFichierQuVi(fichier);
        ASSERT_TRUE(r.charge()) << r.explication.toStdString();
        EXPECT_FALSE(r.imageIntrouvable) << r.message.toStdString();
        EXPECT_EQ(Services::ImageQuVi.size(), QSize(4, 4));
        EXPECT_FALSE(Services::NomImage.contains(QChar(0xFFFD)));
        ::unlink(chemin.constData());
    }
    testsupport::resetSharedState();
}
