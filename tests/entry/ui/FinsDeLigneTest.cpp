// The entry text of an earlier document, or of a document another program
// wrote, with CR or CR LF line ends: the window shows its lines, and a save
// writes the text back with the line ends it was read with.
#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>
#include <QTextCursor>
#include "app/Services.h"
#include "documents/CodecDocument.h"
#include "documents/ui/EnregistrementDocument.h"
#include "entry/ui/FntrEntreeMots.h"
#include "platform/ui/Dialogs.h"
#include "support/EtatFenetres.h"
#include "support/ExemplesDocuments.h"
#include "support/FixtureFenetres.h"
#include "support/TestSupport.h"

namespace {
QString S(const char16_t* s) { return QString::fromUtf16(s); }

// The test body leans on what the base class gives it: the folder in dossier, the paths in
// cheminOuvrir and cheminSauver that answer the file dialogs, and the texts gathered by
// messages().
class FinsDeLigne : public testsupport::FixtureFenetres {
protected:
    FinsDeLigne() : FixtureFenetres(1) {}
};

// A list document of the current format written by another program.
QByteArray documentDAutreCreateur(const QByteArray& texte)
{
    exemples::Octets o;
    // The size written before the text is a byte count, so it has to grow with the line ends: the
    // three lines used below are 33 bytes, which makes 35 with CR and 37 with CR LF.
    o.raw("***QuVi***").i16(331).p("Abc").p("Type1").i16(static_cast<int>(texte.size())).raw(texte);
    o.i16(1).p("chat\t04\tCHAT\tanimal\tCHAT\tchat\ttcah\tacht");
    o.b(false).b(false).b(false).b(true).b(false).b(false).i16(1);
    return o.data();
}
} // namespace

TEST_F(FinsDeLigne, TheTextKeepsItsLineEndsThroughTheWindowAndASave)
{
    const struct {
        const char* nom;
        const char* fichier;
        const char* fin;
        bool ancien;
    } cas[] = {
        {"earlier document, CR", "ancien.Kv1", "\r", true},
        {"earlier document, CR LF", "ancien.Kv1", "\r\n", true},
        {"another creator, CR", "autre.Kz1", "\r", false},
        {"another creator, CR LF", "autre.Kz1", "\r\n", false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        testsupport::fermerUneAUne();
        const QByteArray fin(c.fin);
        const QByteArray texte = "chat --> animal" + fin + "ete --> saison" + fin + "lune";
        const QString p = dossier.filePath(QString::fromLatin1(c.fichier));
        {
            // The inner block destroys f, which flushes and closes the file, before the window
            // opens the same path.
            QFile f(p);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.ancien ? exemples::enteteAncien(310, "Type1", {"chat\t04\tCHAT\tanimal\tCHAT\tchat\ttcah\tacht"},
                                                      texte)
                                   .data()
                             : documentDAutreCreateur(texte));
        }
        FntrEntreeMots* e = FntrEntreeMots::instance();
        e->show();
        // The path has to be set before the menu command runs, because the open dialog is answered
        // from it.
        cheminOuvrir = p;
        e->chooseMenu(QStringLiteral("FichierOuvrir"));
        ASSERT_TRUE(messages().isEmpty()) << messages().join(u'|').toStdString();
        // The window shows three lines.
        EXPECT_EQ(e->texte(), S(u"chat --> animal\nete --> saison\nlune"));
        // A line typed at the end.
        QTextCursor curseur = e->ChampTexte->textCursor();
        curseur.movePosition(QTextCursor::End);
        curseur.insertText(QStringLiteral("\nsoleil"));
        // Rebuilding the table gives a fourth row, soleil. Saving from the menu needs unsaved
        // changes and at least four rows, and the document's own text would give only three.
        e->BtnRecopier->click();

        cheminSauver = dossier.filePath(QStringLiteral("Sauve.Kz1"));
        // The four cases save under one name, so the file of the previous case is removed;
        // otherwise a save that wrote nothing would go unnoticed.
        QFile::remove(cheminSauver);
        e->chooseMenu(QStringLiteral("FichierEnregistrersous"));
        QFile f(cheminSauver);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const Documents::ResultatAnalyse a = Documents::AnalyserDocument(f.readAll());
        ASSERT_TRUE(a.ok()) << a.detail.toStdString();
        const QString finLue = QString::fromLatin1(c.fin);
        // The line feed typed before soleil must also come back as the document's own line end,
        // not only the two ends that were read.
        EXPECT_EQ(a.document.page.texte, S(u"chat --> animal") + finLue + S(u"ete --> saison") + finLue +
                                             S(u"lune") + finLue + S(u"soleil"));
    }
}

// A paste replaces the whole text, so the CR ends of the opened document go with it and the save
// writes line feeds.
TEST_F(FinsDeLigne, APasteOrANewTextHasLineFeeds)
{
    const QString p = dossier.filePath(QStringLiteral("ancien.Kv1"));
    {
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(exemples::enteteAncien(310, "Type1", {"chat\t04\tCHAT\tanimal\tCHAT\tchat\ttcah\tacht"},
                                       "un\rdeux\rtrois")
                    .data());
    }
    FntrEntreeMots* e = FntrEntreeMots::instance();
    e->show();
    cheminOuvrir = p;
    e->chooseMenu(QStringLiteral("FichierOuvrir"));
    // One paste mixes CR LF and CR, so that both are seen to become a line feed within the same
    // text.
    e->collerTexte(QStringLiteral("quatre\r\ncinq\rsix"));
    e->BtnRecopier->click();
    cheminSauver = dossier.filePath(QStringLiteral("Colle.Kz1"));
    // The save is called directly: three rows are too few for the menu command, which needs four.
    ASSERT_TRUE(Documents::enregistrerDocument(QStringLiteral("Type1"), true, e));
    QFile f(cheminSauver);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(Documents::AnalyserDocument(f.readAll()).document.page.texte, S(u"quatre\ncinq\nsix"));
}
