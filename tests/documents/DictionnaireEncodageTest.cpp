// Word lists kept on an old Mac, on Windows or on a Unix system: the French
// dictionary cut into files of 20 words, in capitals, in lower case and
// capitalised, each written in Mac OS Roman, Windows-1252, ISO-8859-15 and
// UTF-16 without its byte-order mark, is read in the encoding it was written
// in, every file of it.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <map>
#include <string>
#include <unistd.h>
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QStringList>
#include <QTemporaryDir>
#include <QVector>
#include <vector>
#include "app/Services.h"
#include "documents/CodecDocument.h"
#include "documents/ImportTexte.h"
#include "documents/LectureDocument.h"
#include "entry/LigneMots.h"
#include "platform/Encodings.h"
#include "platform/Random.h"
#include "support/ExemplesDocuments.h"
#include "support/ParIconv.h"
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

enum class Codage { MacRoman, Windows1252, Latin9, Utf16LE, Utf16BE };

QByteArray encoder(const QString& texte, Codage c)
{
    switch (c) {
    case Codage::MacRoman: return Encodings::toMacRoman(texte);
    case Codage::Windows1252: return Encodings::toWindows1252(texte);
    case Codage::Latin9: return testsupport::parIconv(texte, "ISO-8859-15");
    case Codage::Utf16LE: return testsupport::parIconv(texte, "UTF-16LE");
    case Codage::Utf16BE: return testsupport::parIconv(texte, "UTF-16BE");
    }
    return {};
}

const char* nom(Codage c)
{
    switch (c) {
    case Codage::MacRoman: return "Mac OS Roman";
    case Codage::Windows1252: return "Windows-1252";
    case Codage::Latin9: return "ISO-8859-15";
    case Codage::Utf16LE: return "UTF-16LE";
    case Codage::Utf16BE: return "UTF-16BE";
    }
    return "";
}

// Each file of words, in capitals, in lower case and capitalised, one word a
// line, written in every encoding and read back: the number of files read
// otherwise than written (the first ten reported).
int malLus(const QVector<QStringList>& fichiers)
{
    enum Forme { Capitales, Minuscules, Capitalise };
    int lus = 0, malLus = 0;
    std::map<std::string, int> parCodage;
    for (const QStringList& morceau : fichiers) {
        for (Forme forme : {Capitales, Minuscules, Capitalise}) {
            QStringList lignes;
            for (const QString& m : morceau)
                lignes << (forme == Capitales ? m.toUpper() : forme == Minuscules ? m.toLower() : capitalise(m));
            const QString texte = lignes.join(QLatin1Char('\n')) + QLatin1Char('\n');
            for (Codage codage : {Codage::MacRoman, Codage::Windows1252, Codage::Latin9, Codage::Utf16LE,
                                  Codage::Utf16BE}) {
                const QByteArray octets = encoder(texte, codage);
                if (octets.isNull()) {
                    ADD_FAILURE() << nom(codage) << " n'a pas ces mots : " << texte.toStdString();
                    continue;
                }
                ++lus;
                const QString lu = Documents::TexteDepuisOctets(octets);
                if (lu == texte)
                    continue;
                ++parCodage[nom(codage)];
                if (++malLus <= 10)
                    ADD_FAILURE() << nom(codage) << " lu autrement : " << lignes.join(QLatin1Char(' ')).toStdString()
                                  << " -> " << QString(lu).replace(QLatin1Char('\n'), QLatin1Char(' ')).toStdString();
            }
        }
    }
    if (malLus > 0) {
        std::string detail;
        for (const auto& [codage, n] : parCodage)
            detail += " " + codage + " : " + std::to_string(n) + ";";
        ADD_FAILURE() << malLus << " sur " << lus << " fichiers lus autrement (" << detail << " )";
    }
    return malLus;
}
} // namespace

TEST(DictionnaireEncodage, EveryTwentyWordFileIsReadInTheEncodingItWasWrittenIn)
{
    const QStringList mots = dictionnaire();
    ASSERT_GT(mots.size(), 100000) << "Liste de mots fran\xC3\xA7" "ais absente (/usr/share/dict/french) : le "
                                      "paquet Debian wfrench, install\xC3\xA9 par scripts/setup, la fournit.";
    QVector<QStringList> fichiers;
    for (qsizetype debut = 0; debut < mots.size(); debut += 20)
        fichiers << mots.mid(debut, 20);
    EXPECT_EQ(malLus(fichiers), 0);
}

TEST(DictionnaireEncodage, WordsWrittenWithTheLigatureOE)
{
    // The word list writes "coeur" and "oeil"; French writes them with the
    // ligature. The files that hold such words, and files of nothing else
    // (ISO-8859-15 tells its œ from Windows-1252's ½ and Mac OS Roman's Ω by
    // these words alone).
    const QStringList mots = dictionnaire();
    ASSERT_GT(mots.size(), 100000);
    QVector<QStringList> fichiers;
    QStringList seuls;
    for (qsizetype debut = 0; debut < mots.size(); debut += 20) {
        QStringList morceau = mots.mid(debut, 20);
        bool ligature = false;
        for (QString& m : morceau) {
            const QString avant = m;
            m.replace(QLatin1String("oeu"), S(u"\u0153u")).replace(QLatin1String("oei"), S(u"\u0153i"));
            if (m != avant) {
                ligature = true;
                seuls << m;
            }
        }
        if (ligature)
            fichiers << morceau;
    }
    ASSERT_GT(seuls.size(), 200);
    for (qsizetype debut = 0; debut < seuls.size(); debut += 20)
        fichiers << seuls.mid(debut, 20);
    for (const QString& m : seuls)
        fichiers << QStringList{m};
    EXPECT_EQ(malLus(fichiers), 0);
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
