// A word list saved as plain text on another system, opened from the
// word-entry window: the field shows its words as they were written, and
// "Recopier" builds their letter forms from them.
#include <gtest/gtest.h>
#include <QFile>
#include <algorithm>
#include "app/Services.h"
#include "entry/LigneMots.h"
#include "entry/ui/FntrEntreeMots.h"
#include "platform/Encodings.h"
#include "support/EtatFenetres.h"
#include "support/FixtureFenetres.h"
#include "support/ParIconv.h"
#include "support/TestSupport.h"

namespace {
QString S(const char16_t* s) { return QString::fromUtf16(s); }

class ImportTexteFenetre : public testsupport::FixtureFenetres {
protected:
    ImportTexteFenetre() : FixtureFenetres(1) {}

    // The file written with those bytes and opened with "Ouvrir...".
    void ouvrir(const QString& nom, const QByteArray& octets)
    {
        const QString p = chemin(nom);
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(octets), octets.size());
        f.close();
        FntrEntreeMots* e = FntrEntreeMots::instance();
        e->show();
        cheminOuvrir = p;
        e->chooseMenu(QStringLiteral("FichierOuvrir"));
    }
    // A column of the word table, in alphabetical order.
    static QStringList colonne(int c)
    {
        QStringList r;
        for (int i = 0; i < Services::ListeMots().rows(); ++i)
            r << Services::ListeMots().cell(i, c);
        std::sort(r.begin(), r.end());
        return r;
    }
};
} // namespace

TEST_F(ImportTexteFenetre, ListsFromOtherSystemsShowTheirWordsAndForms)
{
    const QString avecAccents = S(u"c\u0153ur\ns\u0153ur\n\u0153uvre\nb\u0153uf\nv\u0153u\n\u00e9l\u00e8ve\n");
    const QString oeSeuls = S(u"c\u0153ur\n\u0153uvre\nv\u0153u\n\u0153il\nn\u0153ud\n");
    const QString utf16 = S(u"\u00e9l\u00e8ve\nch\u00e2teau\nC\u0152UR\n");
    const struct {
        const char* fichier;
        QByteArray octets;
        QString texte;
        QStringList formes;   // the forms without accents, in alphabetical order
    } cas[] = {
        {"latin9.txt", testsupport::parIconv(avecAccents, "ISO-8859-15"), avecAccents,
         {"BOEUF", "COEUR", "ELEVE", "OEUVRE", "SOEUR", "VOEU"}},
        {"latin9-oe.txt", testsupport::parIconv(oeSeuls, "ISO-8859-15"), oeSeuls, {"COEUR", "NOEUD", "OEIL", "OEUVRE", "VOEU"}},
        {"latin9-crlf.txt", testsupport::parIconv(QString(avecAccents).replace(QLatin1String("\n"), QLatin1String("\r\n")),
                                                  "ISO-8859-15"),
         avecAccents, {"BOEUF", "COEUR", "ELEVE", "OEUVRE", "SOEUR", "VOEU"}},
        {"utf16le.txt", testsupport::parIconv(utf16, "UTF-16LE"), utf16, {"CHATEAU", "COEUR", "ELEVE"}},
        {"utf16be.txt", testsupport::parIconv(utf16, "UTF-16BE"), utf16, {"CHATEAU", "COEUR", "ELEVE"}},
        {"utf16le-crlf.txt", testsupport::parIconv(QString(utf16).replace(QLatin1String("\n"), QLatin1String("\r\n")),
                                                   "UTF-16LE"),
         utf16, {"CHATEAU", "COEUR", "ELEVE"}},
        {"utf16le-bom.txt", QByteArray("\xFF\xFE") + testsupport::parIconv(utf16, "UTF-16LE"), utf16,
         {"CHATEAU", "COEUR", "ELEVE"}},
        // Windows-1252 and Mac OS Roman lists read as they always have.
        {"windows.txt", QByteArray("1\xBD litre\nl\xB4\xE9t\xE9\nc\x9C" "ur\n"), S(u"1\u00bd litre\nl\u00b4\u00e9t\u00e9\nc\u0153ur\n"),
         {"COEUR", "ETE", "LITRE"}},
        {"mac.txt", Encodings::toMacRoman(oeSeuls), oeSeuls, {"COEUR", "NOEUD", "OEIL", "OEUVRE", "VOEU"}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.fichier);
        ASSERT_FALSE(c.octets.isEmpty());
        testsupport::fermerUneAUne();
        ouvrir(QString::fromLatin1(c.fichier), c.octets);
        FntrEntreeMots* e = FntrEntreeMots::instance();
        EXPECT_EQ(e->texte(), c.texte);
        e->BtnExtraire->click();
        EXPECT_EQ(colonne(Services::kColSansAccents), c.formes);
    }
}

// A teacher's vocabulary list in another language of the Latin script, saved
// in an 8-bit encoding: the field shows its words as written, and "Extraire"
// makes them the words of the table (in small letters), not "dchen" or
// "strafle".
TEST_F(ImportTexteFenetre, ListsInOtherLatinLanguagesGiveTheirWordsToExtraire)
{
    const QString allemand = S(u"M\u00e4dchen\nsch\u00f6n\nGr\u00f6\u00dfe\nStra\u00dfe\n");
    const QString espagnol = S(u"ni\u00f1o\nlim\u00f3n\nma\u00f1ana\ncanci\u00f3n\n");
    const QString suedois = S(u"Malm\u00f6\n\u00e4pple\nsj\u00f6n\nm\u00e5nga\n");
    const struct {
        const char* fichier;
        QString texte;
        const char* codage;   // as iconv names it
    } cas[] = {
        {"allemand-windows1252.txt", allemand, "WINDOWS-1252"},
        {"allemand-mac.txt", allemand, "MACINTOSH"},
        {"espagnol-mac.txt", espagnol, "MACINTOSH"},
        {"espagnol-windows1252.txt", espagnol, "WINDOWS-1252"},
        {"suedois-latin1.txt", suedois, "ISO-8859-1"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.fichier);
        const QByteArray octets = testsupport::parIconv(c.texte, c.codage);
        ASSERT_FALSE(octets.isEmpty());
        testsupport::fermerUneAUne();
        ouvrir(QString::fromLatin1(c.fichier), octets);
        FntrEntreeMots* e = FntrEntreeMots::instance();
        EXPECT_EQ(e->texte(), c.texte);
        e->BtnExtraire->click();
        // Extraire gives its words in small letters.
        QStringList attendus = c.texte.toLower().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        std::sort(attendus.begin(), attendus.end());
        EXPECT_EQ(colonne(Services::kColMot).join(u' ').toStdString(), attendus.join(u' ').toStdString());
        e->resize(700, 450);
        const QString nom = QString::fromLatin1(c.fichier).section(u'.', 0, 0);
        EXPECT_TRUE(e->grab().toImage().save(testsupport::outputPath(QStringLiteral("extraire_%1.png").arg(nom))));
    }
}
