// « Extraire » in the word-entry window on a page of prose with elided
// words and compounds written with an apostrophe: typed, pasted or opened
// from a text file of any encoding, the table holds each compound whole
// (« chef-d’œuvre », « presqu’île », « c’est-à-dire »), never a piece of it
// (« chef-d », « trompe-l », « est-à-dire »), and no word that begins or
// ends with a hyphen.
#include <gtest/gtest.h>
#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include "app/Services.h"
#include "app/Textes.h"
#include "entry/LigneMots.h"
#include "entry/Nettoyage.h"
#include "entry/ui/FntrEntreeMots.h"
#include "platform/ui/Clipboard.h"
#include "support/FixtureFenetres.h"
#include "support/PageApostrophes.h"
#include "support/ParIconv.h"

namespace {
QString S(const char16_t* s) { return QString::fromUtf16(s); }

class ApostrophesFenetre : public testsupport::FixtureFenetres {
protected:
    ApostrophesFenetre() : FixtureFenetres(1) {}

    // The words of the table, in alphabetical order (the window sorts its
    // rows, the longest first).
    static QStringList motsDeLaTable()
    {
        QStringList r;
        for (const QStringList& l : Services::ListeMots().allRows())
            r << l[Services::kColMot];
        r.sort();
        return r;
    }
    // The words that the extraction gives, in the same order.
    static QStringList enOrdre(QStringList mots)
    {
        mots.sort();
        return mots;
    }

    // Writes the bytes to a file of the test folder and opens it through the
    // word-entry window's Fichier > Ouvrir, every other window closed first;
    // false, the failure said, where the file cannot be written or the
    // window shows a message.
    bool ouvrirFichier(const QString& nom, const QByteArray& octets)
    {
        testsupport::fermerUneAUne();
        const QString p = chemin(nom);
        QFile f(p);
        if (!f.open(QIODevice::WriteOnly) || f.write(octets) != octets.size()) {
            ADD_FAILURE() << "cannot write " << p.toStdString();
            return false;
        }
        f.close();
        FntrEntreeMots::instance()->show();
        cheminOuvrir = p;
        FntrEntreeMots::instance()->chooseMenu(QStringLiteral("FichierOuvrir"));
        if (!messages().isEmpty()) {
            ADD_FAILURE() << messages().join(u'|').toStdString();
            return false;
        }
        return true;
    }

    // What the table must hold for the page: each compound whole, no piece.
    static void verifier(const QStringList& mots)
    {
        for (const char16_t* attendu :
             {u"chef-d\u2019\u0153uvre", u"c\u2019est-\u00e0-dire", u"trompe-l\u2019\u0153il", u"presqu\u2019\u00eele",
              u"prud\u2019homme", u"jusqu'au-boutiste", u"rendez-vous", u"viendra-t-il", u"porte-avions",
              u"diff\u00e9rence", u"\u00e9l\u00e8ves", u"enfance", u"arbre"})
            EXPECT_TRUE(mots.contains(S(attendu))) << S(attendu).toStdString() << " in "
                                                   << mots.join(u'|').toStdString();
        for (const char16_t* piece : {u"chef-d", u"trompe-l", u"est-\u00e0-dire", u"prud", u"presqu", u"jusqu",
                                      u"lorsqu", u"quelqu", u"va-t", u"t-il", u"aujourd", u"hui"})
            EXPECT_FALSE(mots.contains(S(piece))) << S(piece).toStdString() << " in " << mots.join(u'|').toStdString();
        for (const QString& m : mots) {
            for (QChar bord : {m.front(), m.back()})
                EXPECT_FALSE(Services::EstTrait(bord.unicode()) || bord == QLatin1Char('\'') || bord == QChar(0x2019))
                    << m.toStdString();
        }
        // The letter forms of a compound hold its letters only.
        for (const QStringList& l : Services::ListeMots().allRows()) {
            if (l[Services::kColMot] == S(u"chef-d\u2019\u0153uvre")) {
                EXPECT_EQ(l[Services::kColSansAccents], S(u"CHEFDOEUVRE"));
                EXPECT_EQ(l[Services::kColMajuscules], S(u"CHEFD\u0152UVRE"));
            }
        }
    }
};
} // namespace

TEST_F(ApostrophesFenetre, TypedOrPastedPageGivesEachCompoundWhole)
{
    FntrEntreeMots* e = FntrEntreeMots::instance();
    e->show();
    e->resize(760, 520);
    QApplication::processEvents();
    const QString page = testsupport::pageApostrophes();
    // The words as the program's own list of useless words leaves them.
    const QStringList attendus = enOrdre(Services::MotsExtraits(page, Services::MotsAEliminer()));

    // Typed.
    e->ChampTexte->setPlainText(page);
    ASSERT_TRUE(e->BtnExtraire->isEnabled());
    QTest::mouseClick(e->BtnExtraire, Qt::LeftButton, {}, QPoint(8, e->BtnExtraire->height() / 2));
    const QStringList tapes = motsDeLaTable();
    EXPECT_EQ(tapes.join(u'|').toStdString(), attendus.join(u'|').toStdString());
    verifier(tapes);
    QApplication::processEvents();
    e->grab().save(testsupport::outputPath(QStringLiteral("apostrophes-extraits.png")));

    // Pasted over the whole text, with the line ends of another system.
    Clipboard::setText(QString(page).replace(QLatin1Char('\n'), QStringLiteral("\r\n")));
    QTest::keyClick(e->ChampTexte, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(e->ChampTexte, Qt::Key_V, Qt::ControlModifier);
    e->BtnExtraire->click();
    EXPECT_EQ(motsDeLaTable().join(u'|').toStdString(), attendus.join(u'|').toStdString());

    // In capitals: the same words.
    e->ChampTexte->setPlainText(page.toUpper());
    e->BtnExtraire->click();
    EXPECT_EQ(motsDeLaTable().join(u'|').toStdString(), attendus.join(u'|').toStdString());
}

TEST_F(ApostrophesFenetre, PageOpenedFromATextFileOfAnyEncodingGivesEachCompoundWhole)
{
    const QString page = testsupport::pageApostrophes();
    const QStringList attendus = enOrdre(Services::MotsExtraits(page, Services::MotsAEliminer()));
    const struct {
        const char* fichier;
        QByteArray octets;
    } cas[] = {
        {"utf8.txt", page.toUtf8()},
        {"utf8-bom.txt", "\xEF\xBB\xBF" + page.toUtf8()},
        {"utf16.txt", testsupport::parIconv(page, "UTF-16")},
        {"windows1252.txt", testsupport::parIconv(QString(page).replace(QLatin1Char('\n'), QStringLiteral("\r\n")),
                                                  "WINDOWS-1252")},
        {"macroman.txt", testsupport::parIconv(QString(page).replace(QLatin1Char('\n'), QLatin1Char('\r')),
                                               "MACINTOSH")},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.fichier);
        ASSERT_FALSE(c.octets.isEmpty());
        ASSERT_TRUE(ouvrirFichier(QString::fromLatin1(c.fichier), c.octets));
        FntrEntreeMots* e = FntrEntreeMots::instance();
        EXPECT_EQ(e->texte(), page);
        ASSERT_TRUE(e->BtnExtraire->isEnabled());
        e->BtnExtraire->click();
        const QStringList mots = motsDeLaTable();
        EXPECT_EQ(mots.join(u'|').toStdString(), attendus.join(u'|').toStdString());
        verifier(mots);
    }
}

// A text file typed in a word processor whose only characters above ASCII
// are its apostrophes and quotes (’ ‘), saved in Windows-1252 or Mac OS
// Roman: the field shows it as written and the table holds the words with
// their apostrophe, never « aujourdíhui », « fotoís » or « PRESQUÕÎLE ».
TEST_F(ApostrophesFenetre, FileWhoseOnlySpecialCharacterIsTheApostropheOpensAsWritten)
{
    const QString page = S(u"Aujourd\u2019hui, jusqu\u2019ici, quelqu\u2019un a dit \u2018bonjour\u2019.\n"
                           u"Don\u2019t forget: it\u2019s the teacher\u2019s list.\n"
                           u"Het is \u2018mooi\u2019 weer, zei hij over de foto\u2019s.\n"
                           u"Nel corso dell\u2019anno, l\u2019insegnante.\n"
                           u"PRESQU\u2019\u00celE ET AUJOURD\u2019HUI\n");
    // The last line holds Î: the file then has one letter beside the
    // apostrophes, as a list in capitals often has.
    for (const char* codage : {"WINDOWS-1252", "MACINTOSH"}) {
        for (bool seulementApostrophes : {true, false}) {
            SCOPED_TRACE(std::string(codage) + (seulementApostrophes ? ", apostrophes only" : ", with Î"));
            const QString texte = seulementApostrophes ? page.section(QLatin1Char('\n'), 0, 3) + QLatin1Char('\n') : page;
            const QString finDeLigne = QString::fromLatin1(qstrcmp(codage, "MACINTOSH") == 0 ? "\r" : "\r\n");
            const QByteArray octets = testsupport::parIconv(QString(texte).replace(QLatin1Char('\n'), finDeLigne), codage);
            ASSERT_FALSE(octets.isEmpty());
            ASSERT_TRUE(ouvrirFichier(
                QStringLiteral("apostrophes-%1-%2.txt").arg(QString::fromLatin1(codage)).arg(seulementApostrophes),
                octets));
            FntrEntreeMots* e = FntrEntreeMots::instance();
            e->resize(760, 520);
            EXPECT_EQ(e->texte().toStdString(), texte.toStdString());
            e->BtnExtraire->click();
            const QStringList mots = motsDeLaTable();
            for (const char16_t* attendu : {u"bonjour", u"teacher", u"mooi", u"foto", u"insegnante"})
                EXPECT_TRUE(mots.contains(S(attendu))) << S(attendu).toStdString() << " in "
                                                       << mots.join(u'|').toStdString();
            for (const QString& m : mots)
                for (QChar c : m)
                    EXPECT_FALSE(QStringView(u"\u00ed\u00eb\u00d5\u00cd\u00cb").contains(c)) << m.toStdString();
            EXPECT_EQ(mots.contains(S(u"presqu\u2019\u00eele")), !seulementApostrophes) << mots.join(u'|').toStdString();
            QApplication::processEvents();
            e->grab().save(testsupport::outputPath(
                QStringLiteral("apostrophes-seules-%1-%2.png").arg(QString::fromLatin1(codage)).arg(seulementApostrophes)));
        }
    }
}
