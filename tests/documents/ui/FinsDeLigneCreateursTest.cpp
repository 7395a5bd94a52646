// A document that another program wrote keeps the CR or CR LF line ends of
// its entry text when it is saved again, whatever its creator tag: opened,
// saved with "Enregistrer sous...", and the saved bytes read back.
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QFile>
#include <QPlainTextEdit>
#include <QTextCursor>
#include "app/Services.h"
#include "app/ui/FenetrePrincipale.h"
#include "crossword/ui/FntrPlacementMotCroise.h"
#include "documents/CodecDocument.h"
#include "documents/DonneesDocument.h"
#include "entry/ui/FntrEntreeMots.h"
#include "mystery/ui/FntrPlacementMotMystere.h"
#include "platform/Encodings.h"
#include "quelvine/ui/FntrPlacementQuelvine.h"
#include "support/EtatFenetres.h"
#include "support/ExemplesDocuments.h"
#include "support/FixtureFenetres.h"
#include "support/TestSupport.h"

namespace {
QString S(const char16_t* s) { return QString::fromUtf16(s); }

class FinsDeLigneCreateurs : public testsupport::FixtureFenetres {
protected:
    FinsDeLigneCreateurs() : FixtureFenetres(1) {}
};

// The entry text as a program of that creator writes it.
QByteArray texteDuCreateur(const QString& texte, const QByteArray& createur)
{
    switch (Documents::JeuDuCreateur(QString::fromLatin1(createur))) {
    case Documents::JeuCaracteres::MacRoman: return Encodings::toMacRoman(texte);
    case Documents::JeuCaracteres::Windows1252: return Encodings::toWindows1252(texte);
    case Documents::JeuCaracteres::Utf8: return Encodings::toUtf8(texte);
    case Documents::JeuCaracteres::Aucun: break;
    }
    return texte.toLatin1();   // each byte the character of its code
}

// A document of the kind with that creator tag and entry text: a word table
// written field by field, or one of the sample puzzles with its header and
// entry text replaced.
QByteArray document(const QString& type, const QByteArray& createur, const QByteArray& texte)
{
    if (type == QLatin1String("Type1")) {
        exemples::Octets o;
        o.raw("***QuVi***").i16(331).p(createur).p("Type1").i16(static_cast<int>(texte.size())).raw(texte);
        o.i16(1).p("chat\t04\tCHAT\tanimal\tCHAT\tchat\ttcah\tacht");
        o.b(false).b(false).b(false).b(true).b(false).b(false).i16(1);
        return o.data();
    }
    exemples::etatDuType(type);
    Services::CheminFichierImage.clear();   // no picture to look for
    Services::NomImage.clear();
    const QByteArray echantillon = exemples::octetsDuType(type);
    // Magic, version, creator "Mac", kind tag: then the entry text's length.
    const qsizetype debutTexte = 10 + 2 + 4 + 1 + type.size();
    const int longueur = (static_cast<unsigned char>(echantillon[debutTexte]) << 8) |
                         static_cast<unsigned char>(echantillon[debutTexte + 1]);
    exemples::Octets o;
    o.raw("***QuVi***").i16(331).p(createur).p(type.toLatin1()).i16(static_cast<int>(texte.size())).raw(texte);
    return o.data() + echantillon.mid(debutTexte + 2 + longueur);
}

// The window that saves a document of the kind.
FenetrePrincipale* fenetreDuType(const QString& type)
{
    switch (Documents::GenreDuType(type)) {
    case Documents::Genre::Quelvine: return FntrPlacementQuelvine::instance();
    case Documents::Genre::MotCroise: return FntrPlacementMotCroise::instance();
    case Documents::Genre::MotMystere: return FntrPlacementMotMystere::instance();
    default: return FntrEntreeMots::instance();
    }
}
} // namespace

TEST_F(FinsDeLigneCreateurs, EntryTextKeepsItsLineEndsForEveryCreator)
{
    const struct {
        const char* type;
        const char* createur;
        const char* fin;
    } cas[] = {
        {"Type1", "Mac", "\r"},   {"Type1", "Mac", "\r\n"},  {"Type1", "Win", "\r"},  {"Type1", "Win", "\r\n"},
        {"Type1", "WIN", "\r\n"}, {"Type1", "Lux", "\r"},    {"Type1", "Lux", "\r\n"}, {"Type1", "lux", "\r"},
        {"Type1", "Abc", "\r"},   {"Type1", "Abc", "\r\n"},  {"Type1", "", "\r\n"},
        {"Type2", "Win", "\r\n"}, {"Type2", "Lux", "\r"},    {"Type2", "Mac", "\r"},
        {"Type3", "Win", "\r\n"}, {"Type3", "Lux", "\r\n"},  {"Type4", "Win", "\r"},  {"Type4", "Lux", "\r\n"},
    };
    const QString lignes[] = {S(u"chat --> animal"), S(u"\u00e9t\u00e9 --> saison"), S(u"c\u0153ur"),
                              S(u"lune")};
    for (const auto& c : cas) {
        const QString type = QString::fromLatin1(c.type);
        const QString fin = QString::fromLatin1(c.fin);
        SCOPED_TRACE(std::string(c.type) + " " + c.createur + " " + QByteArray(c.fin).toHex().toStdString());
        testsupport::fermerUneAUne();
        testsupport::resetSharedState();
        QString texte;
        for (const QString& l : lignes)
            texte += (texte.isEmpty() ? QString() : fin) + l;
        // "Abc" and "" texts are read byte for byte: plain ASCII and Latin-1.
        if (Documents::JeuDuCreateur(QString::fromLatin1(c.createur)) == Documents::JeuCaracteres::Aucun)
            texte.replace(S(u"c\u0153ur"), QStringLiteral("coeur"));
        const QString p = chemin(QStringLiteral("autre.Kz") + type.right(1));
        {
            QFile f(p);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(document(type, c.createur, texteDuCreateur(texte, c.createur)));
        }
        FntrEntreeMots* e = FntrEntreeMots::instance();
        e->show();
        cheminOuvrir = p;
        e->chooseMenu(QStringLiteral("FichierOuvrir"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_TRUE(messages().isEmpty()) << messages().join(u'|').toStdString();
        // The field shows four lines.
        EXPECT_EQ(e->texte(), QString(texte).replace(fin, QStringLiteral("\n")));
        // A line typed at the end (and a list copied from the text): the
        // document is changed.
        QTextCursor curseur = e->ChampTexte->textCursor();
        curseur.movePosition(QTextCursor::End);
        curseur.insertText(QStringLiteral("\nsoleil"));
        texte += fin + QStringLiteral("soleil");
        if (type == QLatin1String("Type1"))
            e->BtnRecopier->click();
        ASSERT_TRUE(Services::Dirty);

        cheminSauver = chemin(QStringLiteral("Sauve.Kz") + type.right(1));
        QFile::remove(cheminSauver);
        // The sample puzzles' texts are Mac OS Roman bytes, which another
        // creator's encoding may read as characters a document cannot keep:
        // "Enregistrer" all the same.
        bouton = 0;
        fenetreDuType(type)->chooseMenu(QStringLiteral("FichierEnregistrersous"));
        bouton = 1;
        ASSERT_TRUE(messages().isEmpty()) << messages().join(u'|').toStdString();
        QFile f(cheminSauver);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray octets = f.readAll();
        const Documents::ResultatAnalyse a = Documents::AnalyserDocument(octets);
        ASSERT_TRUE(a.ok()) << a.detail.toStdString();
        EXPECT_EQ(a.document.page.texte, texte);
        EXPECT_EQ(octets.count(c.fin), texte.count(fin));
        EXPECT_EQ(octets.count('\r'), texte.count(QLatin1Char('\r')));
    }
}
