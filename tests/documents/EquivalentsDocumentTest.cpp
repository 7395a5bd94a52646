// Characters that Mac OS Roman lacks, written to a document and read back:
// each comes back as its nearest equivalent, the invisible format characters
// are left out, and "?" stands only for what has no equivalent at all.
#include <gtest/gtest.h>
#include <QTemporaryDir>
#include <algorithm>
#include "app/Services.h"
#include "documents/CodecDocument.h"
#include "documents/DonneesDocument.h"
#include "documents/EcritureDocument.h"
#include "documents/LectureDocument.h"
#include "entry/LigneMots.h"
#include "platform/Encodings.h"
#include "platform/Random.h"
#include "support/TestSupport.h"

namespace {
// Takes text through a save and a reopening and compares what comes back with the equivalents
// expected. The first test sends each pair of the table below through the entry page and a one-row
// word list: it saves them, empties the list, reopens the file and compares. The second asks the
// encoder directly which characters would be lost. The third compares the forms kept beside each
// word (length key, capitals, anagrams and so on) before the save and after the reopening. The two
// tests that save work on the shared state of Services, so they reset it before they fill it and
// again at their end.
QString S(const char16_t* s) { return QString::fromUtf16(s); }

struct Famille {
    const char* nom;
    const char16_t* ecrit;
    // A "?" here also marks the family as one that loses characters: the test derives from it
    // whether a loss must be announced, so it may stand only where a character is really lost.
    const char16_t* relu;
};

// Each family of characters, as the user brings it and as it reopens.
const Famille kFamilles[] = {
    {"superscripts and modifier letters", u"XIX\u1d49 si\u00e8cle, 1\u02b3\u1d49, M\u1d50\u1d49, m\u00b2, m\u00b3",
     u"XIXe si\u00e8cle, 1re, Mme, m2, m3"},
    {"fractions", u"\u00bd \u00bc \u00be", u"1\u20442 1\u20444 3\u20444"},
    {"multiplication sign", u"3 \u00d7 4", u"3 x 4"},
    {"arrows", u"a \u2192 b \u2190 c \u21d2 d \u21d0 e \u2194 f \u21d4 g", u"a -> b <- c => d <= e <-> f <=> g"},
    {"numero sign", u"\u2116 5", u"No 5"},
    {"ligatures", u"e\ufb00et \ufb01n \ufb02euve o\ufb03ciel ra\ufb04e", u"effet fin fleuve officiel raffle"},
    {"full-width forms", u"\uff02cit\u00e9\uff02 \uff07a\uff07 \uff21\uff22", u"\"cit\u00e9\" 'a' AB"},
    {"primes", u"5\u2032 6\u2033 7\u2034", u"5' 6\" 7'''"},
    {"dashes", u"a\u2e3ab\u2e3bc\ufe58d\u2012e\u2015f", u"a\u2014\u2014b\u2014\u2014\u2014c\u2014d\u2013e\u2014f"},
    {"direction marks around a name", u"\u2068Marie\u2069 --> pr\u00e9nom", u"Marie --> pr\u00e9nom"},
    {"every direction and invisible format character",
     u"a\u202ab\u202bc\u202cd\u202de\u202ef\u2066g\u2067h\u2068i\u2069j\u061ck\u2061l\u2062m\u2063n\u2064o"
     u"\u200bp\u200cq\u200dr\u200es\u200ft\u2060u\ufeffv\u00adw",
     u"abcdefghijklmnopqrstuvw"},
    {"Latin letters with accents Mac OS Roman lacks", u"Dvo\u0159\u00e1k, \u0141\u00f3d\u017a, Nguy\u1ec5n",
     u"Dvor\u00e1k, L\u00f3dz, Nguyen"},
    {"accents as lone combining marks", u"q\u0303x", u"qx"},
    {"letters that Latin writes with two letters", u"STRA\u1e9eE \u00de\u00f3rr \u00fe",
     u"STRASSE TH\u00f3rr th"},
    {"letters of compatibility forms", u"\u0132ssel \u01c6ungla \uff42\uff41\uff4c\uff4c\uff4f\uff4e",
     u"IJssel dzungla ballon"},
    {"no equivalent: other alphabets and emoji", u"\u03b1\u03b2 \u043c\u0438\u0440 \U0001F600",
     u"?? ??? ?"},
};
} // namespace

TEST(EquivalentsDocument, EachFamilyWrittenToADocumentReadsBackAsItsEquivalent)
{
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    for (const Famille& f : kFamilles) {
        SCOPED_TRACE(f.nom);
        // Each family starts from a clean shared state, so that no row or text of the family
        // before can pass for its own.
        testsupport::resetSharedState();
        const QString ecrit = S(f.ecrit), relu = S(f.relu);
        const bool perte = relu.contains(QLatin1Char('?'));
        // The text of the entry page, a word of the table and its clue.
        Random rnd(1);
        Services::ListeMots().setAllRows({Services::ConstruireLigneMots(ecrit, ecrit, rnd)});
        const QString chemin = dossier.filePath(QStringLiteral("Familles.Kz1"));
        const Documents::PageEntree page{ecrit, Documents::TriMots::Aucun};
        // What would be lost is known before anything is written.
        const QString perdus = Documents::CaracteresSansEquivalent(
            Documents::CapturerEtat(QStringLiteral("Type1"), page));
        EXPECT_EQ(perdus.isEmpty(), !perte) << perdus.toStdString();
        const Documents::ResultatEcriture e = Documents::EcrireDocument(chemin, QStringLiteral("Type1"), page);
        ASSERT_TRUE(e.ecrit) << e.message.toStdString();

        // The list is emptied so that the row checked below can only come from the file.
        Services::ListeMots().deleteAllRows();
        const Documents::ResultatLecture r = Services::OuvrirFichierQuVi(chemin);
        ASSERT_TRUE(r.charge()) << r.message.toStdString();
        EXPECT_EQ(r.texteChamp, relu);
        // Stops here if the count is wrong, since the next lines read row 0.
        ASSERT_EQ(Services::ListeMots().rows(), 1);
        EXPECT_EQ(Services::ListeMots().cell(0, Services::kColMot), relu);
        EXPECT_EQ(Services::ListeMots().cell(0, Services::kColDefinition), relu);
        // Also in Windows-1252, which holds a few of them as bytes of its own.
        EXPECT_EQ(Encodings::toWindows1252(ecrit).count('?'), relu.count(QLatin1Char('?')));
    }
    testsupport::resetSharedState();
}

TEST(EquivalentsDocument, OnlyCharactersWithoutAnyEquivalentAreReported)
{
    // An equivalent may be longer than its character (the numero sign becomes "No") or empty (the
    // direction marks around x); neither counts as a loss.
    EXPECT_EQ(Encodings::charactersWithoutEquivalent(S(u"Caf\u00e9 \u00d7 \u2116 \u2192 \u0159 \ufb01 \u2068x\u2069")),
              QString());
    // Each lost character is named once, in the order of its first appearance: the second alpha is
    // not repeated, the spaces and the é are left out, and the emoji comes back whole, with both
    // halves of its surrogate pair.
    EXPECT_EQ(Encodings::charactersWithoutEquivalent(S(u"\u03b1\u03b2\u03b1 \u0436 \U0001F600 \u4e2d \u00e9")),
              S(u"\u03b1\u03b2\u0436\U0001F600\u4e2d"));
}

TEST(EquivalentsDocument, AWordsFormsAreTheSameBeforeASaveAndAfterReopeningIt)
{
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    testsupport::resetSharedState();
    // Words whose every character a document keeps, as itself or as its
    // nearest equivalent.
    const QStringList mots{S(u"\u0132sselmeer"), S(u"\uff42\uff41\uff4c\uff4c\uff4f\uff4e"), S(u"\u01c6ungla"),
                           S(u"\u00de\u00f3rr"), S(u"STRA\u1e9eE"), S(u"Stra\u00dfe"), S(u"\u0141\u00f3d\u017a"),
                           S(u"Dvo\u0159\u00e1k"), S(u"\u2068Marie\u2069"), S(u"\u03a9mega"), S(u"\u00b5m"),
                           S(u"\u0178ves"), S(u"C\u0153ur"), S(u"XIX\u1d49 si\u00e8cle"), S(u"\u2116\u00a05"),
                           S(u"porte\u2011avions")};
    Random rnd(4);
    QVector<QStringList> avant;
    for (const QString& m : mots)
        avant.push_back(Services::ConstruireLigneMots(m, m, rnd));
    Services::ListeMots().setAllRows(avant);
    const QString chemin = dossier.filePath(QStringLiteral("Formes.Kz1"));
    // Rows are compared by index below, so the page asks for no sorting: row i of the reopened
    // list must still be the word mots[i].
    const Documents::PageEntree page{mots.join(QLatin1Char('\n')), Documents::TriMots::Aucun};
    // The comparison below rests on this: a letter turned into "?" would change the forms of its
    // word.
    EXPECT_EQ(Documents::CaracteresSansEquivalent(Documents::CapturerEtat(QStringLiteral("Type1"), page)), QString());
    const Documents::ResultatEcriture e = Documents::EcrireDocument(chemin, QStringLiteral("Type1"), page);
    ASSERT_TRUE(e.ecrit) << e.message.toStdString();

    Services::ListeMots().deleteAllRows();
    const Documents::ResultatLecture r = Services::OuvrirFichierQuVi(chemin);
    ASSERT_TRUE(r.charge()) << r.message.toStdString();
    // avant and the reopened rows are read with the same index, so their counts must agree first.
    ASSERT_EQ(Services::ListeMots().rows(), mots.size());
    // An anagram at random depends on the generator, and the seeds differ here (4 before the save,
    // 5 for the row built again). Only the letters are compared, sorted, whatever their order;
    // toUcs4 keeps a surrogate pair together as one letter.
    const auto lettresTriees = [](const QString& s) {
        QList<uint> l = s.toUcs4();
        std::sort(l.begin(), l.end());
        return l;
    };
    for (int i = 0; i < mots.size(); ++i) {
        SCOPED_TRACE(mots[i].toStdString());
        const QStringList relue = Services::ListeMots().allRows()[i];
        // The forms the row was read with, and those its reopened word gives.
        Random r2(5);
        // Built from the word as it was reopened, which may be spelled otherwise than in mots:
        // "Łódź" comes back as "Lódz". Both spellings must give the same forms, or a row built
        // after reopening would differ from the one that was saved.
        const QStringList refaite = Services::ConstruireLigneMots(relue[Services::kColMot], relue[Services::kColMot], r2);
        for (int col : {Services::kColCleLongueur, Services::kColSansAccents, Services::kColMajuscules,
                        Services::kColMinuscules, Services::kColAnagrammeAlphabetique}) {
            EXPECT_EQ(relue[col], avant[i][col]) << "colonne " << col;
            EXPECT_EQ(refaite[col], avant[i][col]) << "colonne " << col;
        }
        EXPECT_EQ(lettresTriees(relue[Services::kColAnagrammeHasard]),
                  lettresTriees(avant[i][Services::kColAnagrammeHasard]));
        EXPECT_EQ(lettresTriees(refaite[Services::kColAnagrammeHasard]),
                  lettresTriees(avant[i][Services::kColAnagrammeHasard]));
    }
    testsupport::resetSharedState();
}
