// Prose with names from other alphabets and letters Mac OS Roman lacks, as a
// user pastes it into the word-entry window: "Extraire" keeps every word's
// letters, the save asks before it writes "?" for the Greek and Cyrillic ones
// (and for nothing else), and the words that a document keeps reopen with
// the forms they had before the save. A mystery word written with ẞ is
// S-T-R-A-S-S-E down its grid and seven blanks on paper.
#include <gtest/gtest.h>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include "app/Services.h"
#include "documents/CodecDocument.h"
#include "documents/LectureDocument.h"
#include "documents/ui/CaracteresPerdus.h"
#include "entry/LigneMots.h"
#include "entry/ui/FntrEntreeMots.h"
#include "mystery/ui/FntrMotMystere.h"
#include "mystery/ui/FntrPlacementMotMystere.h"
#include "platform/Encodings.h"
#include "platform/Random.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Printing.h"
#include "support/FixtureFenetres.h"

using Dialogs::Demande;

namespace {
QString S(const char16_t* s) { return QString::fromUtf16(s); }

const char16_t* const kProse =
    u"Socrate (\u0421\u043e\u043a\u0440\u0430\u0442) parlait avec Platon (\u03a0\u03bb\u03ac\u03c4\u03c9\u03bd)\u202f; "
    u"\u00de\u00f3rr et l\u2019\u03a9mega, la STRA\u1e9eE du \uff42\uff41\uff4c\uff4c\uff4f\uff4e,\n"
    u"la di\ufb00\u00e9-\nrence de Saint-\n\u00c9tienne.";

class LettresDuMonde : public testsupport::FixtureFenetres {
protected:
    LettresDuMonde() : FixtureFenetres(0) {}

    static QStringList mots()
    {
        QStringList m;
        for (const QStringList& l : Services::ListeMots().allRows())
            m << l[Services::kColMot];
        return m;
    }
};
} // namespace

TEST_F(LettresDuMonde, ExtractKeepsTheLettersAndTheSaveAsksOnlyForThoseItCannotKeep)
{
    FntrEntreeMots* e = FntrEntreeMots::instance();
    e->show();
    e->collerTexte(S(kProse));
    e->BtnExtraire->click();

    const QStringList extraits = mots();
    for (const char16_t* attendu :
         {u"socrate", u"\u0441\u043e\u043a\u0440\u0430\u0442", u"platon", u"\u03c0\u03bb\u03ac\u03c4\u03c9\u03bd",
          u"th\u00f3rr", u"\u03a9mega", u"strasse", u"ballon", u"diff\u00e9rence", u"saint-\u00e9tienne"})
        EXPECT_TRUE(extraits.contains(S(attendu))) << S(attendu).toStdString() << " in "
                                                   << extraits.join(u'|').toStdString();
    for (const QStringList& l : Services::ListeMots().allRows()) {
        EXPECT_FALSE(l[Services::kColMot].startsWith(QLatin1Char('-')) || l[Services::kColMot].endsWith(QLatin1Char('-')))
            << l[Services::kColMot].toStdString();
        for (const QString& cellule : l)
            EXPECT_FALSE(cellule.contains(QLatin1Char('?'))) << cellule.toStdString();
    }
    const QVector<QStringList> avant = Services::ListeMots().allRows();

    // "Enregistrer sous...": the question names the Cyrillic and Greek
    // letters, each once whatever its case; Þ, Ω, ẞ and the full-width
    // letters have their equivalents and are not named.
    cheminSauver = dossier.filePath(QStringLiteral("Monde.Kz1"));
    e->chooseMenu(QStringLiteral("FichierEnregistrersous"));
    ASSERT_EQ(questions().size(), 1);
    EXPECT_EQ(questions().front(),
              Documents::QuestionCaracteresPerdus(S(u"\u0421\u043e\u043a\u0440\u0430\u0442\u03a0\u03bb\u03ac\u03c4\u03c9\u03bd")));
    ASSERT_TRUE(QFile::exists(cheminSauver));
    EXPECT_FALSE(Services::Dirty);

    // Reopened: the words kept whole have the forms they had.
    Services::ListeMots().deleteAllRows();
    const Documents::ResultatLecture r = Services::OuvrirFichierQuVi(cheminSauver);
    ASSERT_TRUE(r.charge()) << r.message.toStdString();
    ASSERT_EQ(Services::ListeMots().rows(), avant.size());
    int gardes = 0;
    for (int i = 0; i < avant.size(); ++i) {
        const QStringList& l = avant[i];
        if (!Encodings::charactersWithoutEquivalent(l[Services::kColMot]).isEmpty())
            continue;   // сократ and πλάτων, written as "?" as the question said
        ++gardes;
        const QStringList relue = Services::ListeMots().allRows()[i];
        SCOPED_TRACE(l[Services::kColMot].toStdString());
        EXPECT_EQ(relue[Services::kColMot], l[Services::kColMot]);
        for (int col : {Services::kColSansAccents, Services::kColMajuscules, Services::kColMinuscules,
                        Services::kColAnagrammeAlphabetique})
            EXPECT_EQ(relue[col], l[col]) << "colonne " << col;
    }
    EXPECT_EQ(gardes, avant.size() - 2);
}

TEST_F(LettresDuMonde, TheMysteryWordPrintsItsLettersAndOneBlankForEach)
{
    Services::PoliceGrille = QStringLiteral("DejaVu Sans");
    Services::PoliceTexte = QStringLiteral("DejaVu Serif");
    Services::ColonneDefinitions = Services::kColDefinition;
    Services::TypeAccents = 1;
    Services::NumColonne = Services::kColMajuscules;
    Random rnd(3);
    QVector<QStringList> lignes;
    for (const char16_t* m : {u"sardine --> poisson", u"tortue --> reptile", u"rivi\u00e8re --> cours d\u2019eau",
                              u"\u0421\u043e\u043a\u0440\u0430\u0442 --> philosophe", u"maison --> abri",
                              u"cerise --> fruit"}) {
        const Services::MotEtDefinition md = Services::DecouperLigne(S(m));
        lignes.push_back(Services::ConstruireLigneMots(md.mot, md.definition, rnd));
    }
    Services::ListeMots().setAllRows(lignes);
    Services::NbMotsEntree = static_cast<int>(lignes.size());

    FntrPlacementMotMystere* w = FntrPlacementMotMystere::instance();
    w->show();
    QTest::mouseClick(w->BtnDefMotMystere, Qt::LeftButton);
    FntrMotMystere* d = FntrMotMystere::instance();
    d->ChampMotMystere->setText(S(u"STRA\u1e9eE"));
    QTest::mouseClick(d->BtnValiderMotMystere, Qt::LeftButton);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    ASSERT_EQ(Services::NbCasesVert, 7);
    QString colonne;
    for (int y = 1; y <= Services::NbCasesVert; ++y)
        colonne.append(QChar(static_cast<char16_t>(Services::ContenuCase(Services::NumColMotMyst, y))));
    EXPECT_EQ(colonne, S(u"STRASSE"));

    const QString pdf = testsupport::outputPath(QStringLiteral("mot-mystere-strasse.pdf"));
    QFile::remove(pdf);
    Printing::setPdfOutput(pdf);
    Services::TitreMoMy = S(u"La rue");
    Services::ImpressionReponses = true;
    w->ImprimerPageMoMy();
    Printing::setPdfOutput(QString());
    ASSERT_TRUE(QFile::exists(pdf));
    const QStringList pages =
        testsupport::texteDuPdf(pdf, {QStringLiteral("-layout")}).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    ASSERT_GE(pages.size(), 2);
    // Seven blanks on the puzzle page, no letter of the word, and no "?" anywhere.
    EXPECT_EQ(pages[0].count(QLatin1Char('_')), 7) << pages[0].toStdString();
    EXPECT_FALSE(pages[0].contains(QChar(0x1E9E))) << pages[0].toStdString();
    EXPECT_TRUE(pages[1].contains(S(u"STRA\u1e9eE"))) << pages[1].toStdString();
    for (const QString& p : pages)
        EXPECT_FALSE(p.contains(QLatin1Char('?'))) << p.toStdString();
    testsupport::imagesDuPdf(pdf, QStringLiteral("mot-mystere-strasse-page"),
                             {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("2")});
}
