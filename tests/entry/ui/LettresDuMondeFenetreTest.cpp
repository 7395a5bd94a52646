// Prose with names from other alphabets and letters Mac OS Roman lacks, as a
// user pastes it into the word-entry window: "Extraire" keeps every word's
// letters, the save asks before it writes "?" for the Greek and Cyrillic ones
// (and for nothing else), and the words that a document keeps reopen with
// the forms they had before the save.
#include <gtest/gtest.h>
#include <QFile>
#include "app/Services.h"
#include "documents/CodecDocument.h"
#include "documents/LectureDocument.h"
#include "documents/ui/CaracteresPerdus.h"
#include "entry/LigneMots.h"
#include "entry/ui/FntrEntreeMots.h"
#include "platform/Encodings.h"
#include "platform/ui/Dialogs.h"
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
